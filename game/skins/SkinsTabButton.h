#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ow::game {

class SpriteButton;

// One tab of the skins screen. The selected tab shows its sprite button's disabled look
// and ignores clicks; the other calls back with its index.
class SkinsTabButton final : public Component {
 public:
  SpriteButton* spriteButton = nullptr;
  int tabIndex = 0;

  void SetCallback(std::function<void(int)> callback) { _clickCallback = std::move(callback); }
  void SetActive(bool value);
  void OnButtonClick();

 private:
  std::function<void(int)> _clickCallback;
};

}  // namespace ow::game
