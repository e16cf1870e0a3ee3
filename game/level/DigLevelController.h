#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/IDigLevelEvents.h"
#include "game/level/LevelResultType.h"

namespace ow {
class Camera;
}

namespace ow::game {

class CameraController;
class DigLevelHud;
class DiggerMood;
class DiggerLevelViewGenerator;
class DiggerWheel;
class ScreenNavigator;
class InputReset;
class OreKiller;
class PlayerSkillsData;
class ScriptableEvent;
class SessionTimer;
class SmoothFollow;
class TimerBehaviour;

// Runs one digging level in the main scene: lays it out when the scene starts (the
// lobby shows meanwhile), arms the wheel when the gameplay screen shows, counts the
// blocks, ends the level as Complete or NoAmmo and asks for the results screen after
// a delay. The results screen reads the outcome and may revive the player.
// Its builder hands it the profile, the skill table, the screen navigator and the level's
// block killer.
class DigLevelController final : public Component, public IDigLevelEvents, public PlayerData::IPlayerDataListener {
 public:
  PlayerData* playerData = nullptr;
  const PlayerSkillsData* skillsData = nullptr;
  DigLevelHud* gameUI = nullptr;
  InputReset* inputReset = nullptr;
  SessionTimer* sessionTimer = nullptr;
  TimerBehaviour* gameEndTimer = nullptr;
  float gameEndDelayWin = 2;
  float gameEndDelayLose = 2;
  ScriptableEvent* pickaxeBrokenEvent = nullptr;
  ScreenNavigator* gameMessagesManager = nullptr;
  DiggerWheel* player = nullptr;
  OreKiller* oreKiller = nullptr;
  DiggerLevelViewGenerator* levelGenerator = nullptr;  // null: the one on this object
  // The rig that carries the main camera; empty: found from the main camera's parent.
  Ref<SmoothFollow> cameraFollow;
  Ref<CameraController> cameraController;
  Ref<DiggerMood> mood;  // optional: the digger's face, glad at a win, sad at a loss

  float CurrentPercent() const { return _currentPercent; }
  bool IsWin() const { return _isWin; }
  bool IsReviveUsed() const { return _reviveUsed; }
  bool IsGameComplete() const { return _gameComplete; }
  int GetPlayerStartCoins() const { return _playerStartCoins; }
  int TotalBricks() const { return _totalBricksCount; }
  int BricksLeft() const { return _currentBricksCount; }
  bool IsStarted() const { return _started; }
  bool IsLeft() const { return _levelLeft; }        // the player gave the level up
  int LevelNumber() const { return _levelNumber; }  // CurrentWin when the level was laid out

  void OnGameStart();
  void OnBrickKill() override;
  void OnPlayerWeaponBroken() override;
  // Ends the level and stops the wheel; the results screen is asked for `delay` plus the
  // result's own delay later. A win that comes while a loss is pending replaces it
  // (unless the level was left); anything else that comes after the end is ignored.
  void OnLevelEnd(LevelResultType result, float delay);
  // Gives the level up: a loss whose results come 0.1 s later, and no revive. The wheel
  // stops at once, the blocks it had already broken are paid at once, and the level can
  // no longer be won.
  void OnLevelLeave();
  void Revive();

  void OnPlayerDataChanged(PlayerData& data, PlayerData::DataType dataType, int amount) override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

 private:
  PlayerData& Profile() const;
  Camera* MainCamera() const;
  SmoothFollow* Follow() const;
  CameraController* CameraRig() const;

  Ref<Camera> _mainCamera;
  bool _gameComplete = false;
  bool _isWin = false;
  bool _reviveUsed = false;
  bool _started = false;
  bool _levelLeft = false;
  int _totalBricksCount = 0;
  int _currentBricksCount = 0;
  float _currentPercent = 1;
  int _playerStartCoins = 0;
  int _levelNumber = 0;
};

}  // namespace ow::game
