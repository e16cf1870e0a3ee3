/*
 * The canvas groups are combined afresh at each click, so a change to a group needs no notice
 * here.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ow {

bool Button::IsInteractable() const { return interactable && CanvasGroup::Combined(GetGameObject()).interactable; }

void Button::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace ow
