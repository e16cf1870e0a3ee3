/*
 * Registers the showcase scenes and the game's own, and names the one a run opens by default.
 */
#include "app/SceneList.h"

#include "app/BlocksScene.h"
#include "app/FxScene.h"
#include "app/MergeScene.h"
#include "app/ResultsScene.h"
#include "app/SmokeScene.h"
#include "engine/core/SceneManager.h"
#include "game/startup/GameScenes.h"

namespace ow::app {

void RegisterAllScenes() {
  SmokeScene::Register();
  FxScene::Register();
  BlocksScene::Register();
  MergeScene::Register();
  ResultsScene::Register();
  game::RegisterGameScenes();
}

std::string StartSceneName() {
  // Asks the registry, so called before RegisterAllScenes it falls back to the smoke scene.
  return SceneManager::IsRegistered("ApplicationLaunch") ? "ApplicationLaunch" : SmokeScene::NAME;
}

}  // namespace ow::app
