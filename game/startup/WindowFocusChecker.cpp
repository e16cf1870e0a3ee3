#include "game/startup/WindowFocusChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AdsManager.h"
#include "game/settings/TargetFrameRate.h"

namespace ow::game {

// Runs before any Start in the scene, so a stored choice applied by TargetFrameRate
// in the same scene wins.
void WindowFocusChecker::Awake() { Time::SetTargetFrameRate(TargetFrameRate::HIGH_FPS_CAP); }

void WindowFocusChecker::OnApplicationFocus(bool focus) {
  _isFocus = focus;
  AdsManager::OnAppFocus(focus);
  if (!focus) SaveData();
}

void WindowFocusChecker::OnApplicationQuit() {
  Log::Info("Application Quit");
  SaveData();
}

// A press while marked unfocused means the player is back, even when the platform
// never said so (a game inside a web page regains focus this way). Here there is no
// page to focus and no UI event system of our own to tell, so the press only marks the
// focus and tells the ads manager; it does not save.
void WindowFocusChecker::Update(float /*dt*/) {
  if (_isFocus || !Input::GetMouseButtonDown(0)) return;
  _isFocus = true;
  AdsManager::OnAppFocus(true);
}

void WindowFocusChecker::SaveData() {
  if (!playerData) return;
  if (playerData->SaveData()) playerData->CloudSave();
}

}  // namespace ow::game
