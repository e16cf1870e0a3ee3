#include "game/ui/SimpleSlider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ow::game {

void SimpleSlider::UpdateGraphics() {
  Image* image = fill.Get();
  RectTransform* rect = image ? image->GetRectTransform() : nullptr;
  if (!rect) return;
  // Sets the width itself, whatever the anchors stretch it by.
  const float stretch = rect->Size().x - rect->SizeDelta().x;
  rect->SetSizeDelta({maxWidth * value - stretch, rect->SizeDelta().y});
}

}  // namespace ow::game
