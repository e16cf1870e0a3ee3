/*
 * Ties the base direction of the label on the same object to the enabled state; disabling sets
 * Auto, whatever was set before.
 */
#include "engine/ui/RightToLeftText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ow {

void RightToLeftText::OnEnable() {
  if (Text* label = GetComponent<Text>()) label->direction = TextDirection::RightToLeft;
}

void RightToLeftText::OnDisable() {
  if (Text* label = GetComponent<Text>()) label->direction = TextDirection::Auto;
}

}  // namespace ow
