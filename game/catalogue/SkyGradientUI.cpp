/*
 * Stores two sky colours and pushes them to the object's renderers; after writing the fields
 * directly, call Apply.
 */
#include "game/catalogue/SkyGradientUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/Image.h"

namespace ow::game {

void SkyGradientUI::SetGradient(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
  Apply();
}

void SkyGradientUI::Apply() {
  // Image takes the bottom colour first, SkyGradient the top.
  if (auto* image = GetGameObject().GetComponent<Image>()) image->SetVerticalGradient(bottomColor, topColor);
  if (auto* sky = GetGameObject().GetComponent<SkyGradient>()) sky->SetGradient(topColor, bottomColor);
}

}  // namespace ow::game
