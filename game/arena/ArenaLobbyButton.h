#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class PlayerData;

// The lobby's round arena button, shown from level `OPEN_LEVEL` on: it saves the profile
// and opens the arena scene.
class ArenaLobbyButton {
 public:
  static constexpr int OPEN_LEVEL = 3;
  static constexpr const char* SCENE_NAME = "arena";

  static GameObject* Build(Transform& parent, PlayerData& profile);
};

}  // namespace ow::game
