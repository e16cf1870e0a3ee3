#pragma once

#include "engine/core/Component.h"

namespace ow {
class GameObject;
class RectTransform;
class Transform;
}  // namespace ow

namespace ow::game {

class PlayerData;

// The lobby's round arena button, shown from level `OPEN_LEVEL` on: it saves the profile
// and opens the arena scene. It sits under the left column of features, or, on a screen
// too short for that (a landscape window), in the top row beside the coin counter.
class ArenaLobbyButton : public Component {
 public:
  static constexpr int OPEN_LEVEL = 3;
  static constexpr float COLUMN_HEIGHT = 900;  // canvas units the column needs
  static constexpr const char* SCENE_NAME = "arena";

  static GameObject* Build(Transform& parent, PlayerData& profile);

  void LateUpdate(float dt) override;

 private:
  RectTransform* _rect = nullptr;
  const RectTransform* _screen = nullptr;
};

}  // namespace ow::game
