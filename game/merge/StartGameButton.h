#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// The lobby's start button: usable or not as the lobby says, and a slow pulse that
// invites the tap.
class StartGameButton final : public Component {
 public:
  static constexpr float PULSE_FROM = 1.05f;
  static constexpr float PULSE_TO = 0.85f;
  static constexpr float PULSE_SECONDS = 1.0f;

  std::array<GameObject*, 2> states{};  // 0: can be used, 1: cannot

  void UpdateState(bool value);
  void ShowAnimation(bool value);

  void OnDestroy() override { _tweener.Kill(); }

 private:
  Tween _tweener;
};

}  // namespace ow::game
