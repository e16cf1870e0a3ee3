/*
 * Runs a level from spawn to result. Start loads the profile, spawns the blocks and sets the
 * counts; OnGameStart hands over to the player and starts the session clock. Killed blocks and
 * broken pickaxes are then reported here, and these, like giving up, lead into OnLevelEnd, which
 * settles win or loss, stops play and starts the timer that brings up the results. _gameComplete,
 * _isWin and _levelLeft decide there which later results still count; Revive clears the first two
 * so the level can end again.
 */
#include "game/level/DigLevelController.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkillType.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/events/SessionTimer.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/core/profile/SkillEffects.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/OreKiller.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/SoundManager.h"
#include "game/level/CameraController.h"
#include "game/level/DigLevelHud.h"
#include "game/level/DiggerMood.h"
#include "game/level/InputReset.h"
#include "game/level/SmoothFollow.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::game {

PlayerData& DigLevelController::Profile() const {
  assert(playerData && "the level's builder hands the controller the profile");
  return *playerData;
}

Camera* DigLevelController::MainCamera() const { return _mainCamera.Get(); }

// A follower set on the controller wins; otherwise one is looked for from the camera upwards.
// Before Start there is no camera to search from.
SmoothFollow* DigLevelController::Follow() const {
  if (SmoothFollow* f = cameraFollow.Get()) return f;
  Camera* camera = MainCamera();
  return camera ? camera->GetGameObject().GetComponentInParent<SmoothFollow>() : nullptr;
}

CameraController* DigLevelController::CameraRig() const {
  if (CameraController* c = cameraController.Get()) return c;
  Camera* camera = MainCamera();
  return camera ? camera->GetGameObject().GetComponentInParent<CameraController>() : nullptr;
}

void DigLevelController::Start() {
  _mainCamera = Camera::Main();
  if (FxManager* fx = FxManager::Instance(); fx && gameUI) fx->SetGameUITransform(&gameUI->GetTransform());
  PlayerData& profile = Profile();
  // Loaded first, since the level to spawn is read from CurrentWin.
  profile.LoadData();
  profile.AddListener(*this);
  _levelNumber = profile.CurrentWin;

  DiggerLevelViewGenerator* generator =
      levelGenerator ? levelGenerator : GetGameObject().GetComponent<DiggerLevelViewGenerator>();
  // The generator gets one less than CurrentWin: 3 spawns index 2. Without a generator the count
  // is 0.
  int count = generator ? generator->SpawnLevel(profile.CurrentWin - 1) : 0;
  _totalBricksCount = _currentBricksCount = count;
  // A level without blocks can only be lost; its share left stays 1.
  _currentPercent = count > 0 ? static_cast<float>(_currentBricksCount) / static_cast<float>(_totalBricksCount) : 1;
}

void DigLevelController::OnDestroy() { Profile().RemoveListener(*this); }

void DigLevelController::OnGameStart() {
  PlayerData& profile = Profile();
  _started = true;
  _playerStartCoins = profile.Coins;
  if (SmoothFollow* follow = Follow(); follow && player) follow->SetTarget(&player->GetTransform());
  assert(skillsData && "the level's builder hands the controller the skill table");
  int critChance = SkillEffects(profile, *skillsData).Value(SkillType::Crit);
  if (player) player->OnGameStart(this, critChance);
  profile.CloudSave();
  if (CameraController* rig = CameraRig()) rig->ShowWinConfetti(false);
  if (sessionTimer) sessionTimer->LevelStart();
  AnalyticsManager::OnLevelStart();
}

// The share is updated before the HUD is told, so the new one is there to read: 50 left of 200 is
// 0.25. The last block ends the level as a win.
void DigLevelController::OnBrickKill() {
  _currentBricksCount -= 1;
  _currentPercent =
      _totalBricksCount > 0 ? static_cast<float>(_currentBricksCount) / static_cast<float>(_totalBricksCount) : 0;
  if (gameUI) gameUI->OnBrickDestroy();
  if (_currentBricksCount <= 0) OnLevelEnd(LevelResultType::Complete, 0);
}

void DigLevelController::OnPlayerWeaponBroken() {
  // Sent before the check, so it goes out even for the pickaxe whose loss ends the level.
  if (pickaxeBrokenEvent) pickaxeBrokenEvent->Invoke();
  if (player && player->GetAliveWeaponsCount() == 0) OnLevelEnd(LevelResultType::NoAmmo, 0);
}

void DigLevelController::OnLevelEnd(LevelResultType result, float delay) {
  // A level given up stays given up: the blocks that were dying when it was left are
  // paid, but the last of them does not turn it into a win.
  if (_levelLeft && result == LevelResultType::Complete) return;
  // After the end only one change is taken: a loss becomes a win when the last block still dies.
  // The old timer is stopped so that the win gets its own delay. A repeated result, or a loss
  // after a win, is dropped.
  if (_gameComplete) {
    if (result != LevelResultType::Complete || _isWin) return;
    if (gameEndTimer) gameEndTimer->StopTimer();
  }
  _isWin = result == LevelResultType::Complete;
  _gameComplete = true;

  if (sessionTimer) {
    sessionTimer->LevelEnd();
    Log::Info("Level time: {0}", sessionTimer->GetLevelTime());
  }
  if (gameUI) gameUI->OnLevelEnd();
  if (inputReset) inputReset->ResetControls();
  if (player) player->StopDigging();
  if (DiggerMood* face = mood.Get()) face->Show(_isWin ? FaceSkinArt::Mood::Glad : FaceSkinArt::Mood::Sad);

  if (_isWin) {
    delay += gameEndDelayWin;
    if (CameraController* rig = CameraRig()) rig->ShowWinConfetti(true);
    if (SoundManager* sound = SoundManager::Instance())
      sound->PlaySoundAtPosition(Vector3{}, SoundEffectType::character_upgrade, false);
  } else {
    delay += gameEndDelayLose;
  }
  if (gameEndTimer) {
    ScreenNavigator* messages = gameMessagesManager;
    gameEndTimer->StartTimer(delay, [messages] {
      if (messages) messages->ShowLevelCompletedUI();
    });
  }
}

void DigLevelController::OnLevelLeave() {
  // Set before OnLevelEnd and KillAllNow, so a last block dying from here on can't count as a win.
  // A level that had already ended isn't marked, and the OnLevelEnd call then changes nothing.
  if (!_gameComplete) _levelLeft = true;
  _reviveUsed = true;
  // OnLevelEnd adds gameEndDelayLose back, which leaves 0.1 s: with a delay of 2, -1.9 + 2.
  OnLevelEnd(LevelResultType::NoAmmo, 0.1f - gameEndDelayLose);
  // The results come before the killer's delay would run out: pay the blocks already
  // dug now, so nothing is paid after the results have booked the level's coins.
  if (_levelLeft) {
    if (oreKiller) oreKiller->KillAllNow();
  }
}

void DigLevelController::Revive() {
  _reviveUsed = true;
  if (DiggerMood* face = mood.Get()) face->Show(FaceSkinArt::Mood::Calm);
  if (player) player->Revive();
  if (gameMessagesManager) gameMessagesManager->ShowGameplay();
  // Lets OnLevelEnd take the next result as a first one. The block counts are kept, so the dig
  // goes on from what is left.
  _gameComplete = false;
  _isWin = false;
}

void DigLevelController::OnPlayerDataChanged(PlayerData& /*data*/, PlayerData::DataType /*dataType*/, int /*amount*/) {}

void DigLevelController::OnApplicationFocus(bool focus) {
  Log::Info("OnAppFocus: {0}", focus ? "True" : "False");
  AnalyticsManager::OnApplicationFocus(focus);
}

}  // namespace ow::game
