#pragma once

#include "engine/core/Component.h"

namespace ow {
class GameObject;
}

namespace ow::game {

class ScreenNavigator;

// Shows the lobby's part of the world (the board and its controller) except while the
// level is played or its results show, so the settings and other screens opened from
// the lobby keep the board in view behind them. Hiding the board disables its
// controller, which saves the board.
class LobbyWorldView final : public Component {
 public:
  GameObject* world = nullptr;
  ScreenNavigator* messages = nullptr;  // null: the world is left as it is

  void LateUpdate(float dt) override;
};

}  // namespace ow::game
