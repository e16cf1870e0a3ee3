/*
 * Stores an id, a colour and a callback for one choice, and repaints its images when the choice
 * changes state.
 */
#include "game/ui/MaterialButton.h"

#include "engine/ui/Image.h"

namespace ow::game {

// Colours only the icons; backs and frames keep their look until SetNormal or SetActive is called.
void MaterialButton::Init(int materialId, const ColorData& data, std::function<void(int)> clickCallback) {
  materialData = data;
  for (const Ref<Image>& icon : icons) {
    if (Image* i = icon.Get()) i->color = data.uiColor;
  }
  _materialId = materialId;
  _clickCallback = std::move(clickCallback);
}

void MaterialButton::OnButtonClick() {
  if (_clickCallback) _clickCallback(_materialId);
}

void MaterialButton::Paint(Color back, Color frame) {
  for (const Ref<Image>& image : backs) {
    if (Image* i = image.Get()) i->color = back;
  }
  for (const Ref<Image>& image : frames) {
    if (Image* i = image.Get()) i->color = frame;
  }
}

}  // namespace ow::game
