#pragma once

#include <string>

namespace ow::game {

// The names of the game's two scenes and the loads between them (a data asset).
class SceneChanger {
 public:
  std::string sceneAppLaunch = "ApplicationLaunch";
  std::string sceneLobby = "Main";

  // Each replaces the open scene.
  void LaunchApp() const;
  void GoToLobby() const;
  bool IsInLobby() const;
};

}  // namespace ow::game
