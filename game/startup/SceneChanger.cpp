/*
 * Loads either scene by its stored name, and recognises the lobby by comparing the active scene's
 * name with sceneLobby.
 */
#include "game/startup/SceneChanger.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace ow::game {

void SceneChanger::LaunchApp() const { SceneManager::LoadScene(sceneAppLaunch); }

void SceneChanger::GoToLobby() const { SceneManager::LoadScene(sceneLobby); }

bool SceneChanger::IsInLobby() const { return SceneManager::GetActiveScene().Name() == sceneLobby; }

}  // namespace ow::game
