/*
 * Registers the launch and lobby scenes with SceneManager, under names read from the shared
 * SceneChanger. The launch scene is built by a single function, the lobby by a list of steps, and
 * both start with AddAlwaysPresent. Components are wired to the instances DataAssets owns, so the
 * loader is given the same SceneChanger that supplied the names here.
 */
#include "game/core/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/ApplicationLoader.h"
#include "game/core/DataAssets.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneChanger.h"
#include "game/core/SingletonUpdater.h"
#include "game/core/TargetFrameRate.h"
#include "game/core/WindowFocusChecker.h"
#include "game/digging/PickaxesDB.h"

namespace ow::game {
namespace {

// Every scene watches focus and quit, so the profile is saved whichever one is open.
void AddAlwaysPresent(Scene& scene) {
  GameObject* app = scene.CreateGameObject("Application");
  // The component gets a plain pointer that does not keep the profile alive, so
  // DataAssets::Clear() must not run while the scene is in use.
  app->AddComponent<WindowFocusChecker>()->playerData = &DataAssets::Get<PlayerData>();
  app->AddComponent<TargetFrameRate>();
}

void BuildLaunch(Scene& scene) {
  AddAlwaysPresent(scene);
  GameObject* loaderObject = scene.CreateGameObject("ApplicationLoader");
  // The fields are filled after AddComponent returns, so the constructor of ApplicationLoader
  // cannot rely on them.
  auto* loader = loaderObject->AddComponent<ApplicationLoader>();
  loader->playerData = &DataAssets::Get<PlayerData>();
  loader->pickaxesDB = &DataAssets::Get<PickaxesDB>();
  loader->sceneChanger = &DataAssets::Get<SceneChanger>();
  loader->fillWidth = 600;
}

}  // namespace

void RegisterGameScenes() {
  const SceneChanger& names = DataAssets::Get<SceneChanger>();
  SceneManager::Register(names.sceneAppLaunch, BuildLaunch);
  // Built over several frames behind the loading bar.
  SceneManager::Register(names.sceneLobby, std::vector<SceneManager::BuildStep>{
                                               AddAlwaysPresent,
                                               [](Scene& scene) { scene.CreateGameObject("Main Camera"); },
                                               [](Scene& scene) { scene.CreateGameObject("Lobby"); },
                                               [](Scene& scene) {
                                                 // ManagedUpdateMono and ManagedFixedUpdateMono
                                                 // register with this class; BuildLaunch adds no such
                                                 // component.
                                                 scene.CreateGameObject("SingletonUpdater")
                                                     ->AddComponent<SingletonUpdater>();
                                               },
                                           });
}

}  // namespace ow::game
