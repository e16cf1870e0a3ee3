#include "game/startup/ApplicationLoader.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/ProfileConnections.h"
#include "game/startup/ServicesCore.h"

namespace ow::game {

namespace {
struct LoaderStarted {
  bool isMobile = false;
};
}  // namespace

bool ApplicationLoader::IsMobile() { return DataAssets::Get<LoaderStarted>().isMobile; }

std::string ApplicationLoader::ProgressText(float progress) {
  return Format(LocalizationManager::GetText(LocalizationKeys::LOADING_PROGRESS),
                Mathf::RoundToInt(static_cast<double>(progress) * 100.0));
}

void ApplicationLoader::ShowProgress(float progress) {
  SetFillWidth(progress * _maxWidth);
  SetFillText(ProgressText(progress));
}

void ApplicationLoader::OnEnable() {
  if (fillImage) _maxWidth = fillImage->Size().x;
  SetFillWidth(0);
  SetFillText(ProgressText(0));
}

// The width itself, whatever the anchors add to the size delta; the height stays.
void ApplicationLoader::SetFillWidth(float width) {
  if (!fillImage) return;
  Vector2 sizeDelta = fillImage->SizeDelta();
  sizeDelta.x += width - fillImage->Size().x;
  fillImage->SetSizeDelta(sizeDelta);
}

void ApplicationLoader::SetFillText(std::string text) {
  if (fillValue) fillValue->SetText(std::move(text));
}

void ApplicationLoader::Start() {
  // The catalogues are read from the data files once, here, before anything uses them.
  if (context) DiggingCatalogues::LoadAll(*context);
  if (pickaxesDB) pickaxesDB->RebuildDB();
  // Before the load, which is when the profile hands itself to analytics.
  ProfileConnections::Connect();
  if (playerData) playerData->LoadLocalData();
  AnalyticsManager::Initialize();
  DataAssets::Get<LoaderStarted>().isMobile = true;
  InitializeServices();
}

// The only step that waits: the services finish initialising on a later frame, and
// the result is picked up here on the main thread. The scene load does not wait for it.
void ApplicationLoader::InitializeServices() {
  try {
    auto task = ServicesCore::InitializeAsync({environment});
    StartRoutine([task] {
      if (!task->IsCompleted()) return true;
      try {
        task->GetResult();
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      return false;
    });
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void ApplicationLoader::Update(float /*dt*/) {
  if (_busy) return;
  _busy = true;
  AnalyticsManager::OnGameStart();
  StartRoutine([this] { return LoadSceneStep(); });
}

bool ApplicationLoader::LoadSceneStep() {
  if (!_load) {
    _load = SceneManager::LoadSceneAsync(MAIN_SCENE);
    // In a window, Main is built in as few frames as a frame's time allows, so a fast
    // machine shows the lobby without waiting one frame per step. Headless runs, and
    // sessions recorded or replayed (their clock is the session's), build one step a
    // frame: the same frames on every run, and as sessions recorded before were built.
    const EngineOptions& options = Engine::Current().Options();
    if (!options.headless && !options.realtimeClock) _load->stepBudget = STEP_BUDGET;
  }
  if (_load->IsDone()) return false;
  ShowProgress(_load->Progress());
  return true;
}

}  // namespace ow::game
