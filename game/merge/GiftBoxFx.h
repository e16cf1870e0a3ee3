#pragma once

#include "engine/core/Component.h"

namespace ow {
class Transform;
}

namespace ow::game {

// The gift box's look on the board: it drops in with a turn and opens by shrinking while
// its lid flies off.
class GiftBoxFx final : public Component {
 public:
  static constexpr float SECONDS = 0.5f;
  static constexpr float LID_FLIGHT_Z = -5.0f;

  Transform* body = nullptr;
  Transform* top = nullptr;

  void Show();
  // The open animation, with its click sound.
  void Hide();
  // A closed box as loaded from a save: whole, upright, no animation.
  void ShowClosed();

  void OnDestroy() override;

 private:
  void KillTweens();
};

}  // namespace ow::game
