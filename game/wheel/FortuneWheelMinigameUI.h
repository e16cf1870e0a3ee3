#pragma once

#include <string_view>
#include <vector>

#include "game/core/events/AnimationCurve.h"
#include "game/ui/SingleScreen.h"

namespace ow {
class GameObject;
class Text;
class Transform;
}  // namespace ow

namespace ow::game {

class AdsManager;
class CoinsEffect;
class FortuneWheelManager;
class PlayerDataUI;
class RandomObjectsAnimator;
class ScreenNavigator;
class ScriptableEvent;

// The fortune wheel screen. The free-spin button spins once, then a 600-second wait shows
// on the timer; while at least MIN_AD_SECONDS of it remain, one spin per load of Main can
// be had for a rewarded video. The reward is chosen before the wheel moves: the disc
// turns backwards `fullCircles` times past the chosen sector's angle and OVERSHOOT
// degrees more along `timeCurve` in the physics step, ticking the pointer every
// TICK_DEGREES, then settles back the short way and pays the sector's coins. Close works
// only while idle.
class FortuneWheelMinigameUI final : public SingleScreen {
 public:
  enum class State { Idle, Ad, Spinning, Settling };

  static constexpr const char* TIMER_FORMAT = "{0:d2}:{1:d2}";
  static constexpr const char* TIMER_FULL = "10:00";
  static constexpr const char* SECTOR_FORMAT = "{0}<sprite name=\"coin\">";
  static constexpr std::string_view SOFT_SOURCE = "fortune_wheel";
  static constexpr float OVERSHOOT = 7;
  static constexpr float TICK_DEGREES = 30;
  static constexpr float FIRST_TICK_DEGREES = 15;
  static constexpr float SETTLE_SECONDS = 0.5f;
  static constexpr int MIN_AD_SECONDS = 20;
  static constexpr int SHOWN_SECONDS_CAP = 600;
  static constexpr int FLYING_COINS = 10;

  FortuneWheelManager* wheelManager = nullptr;
  Transform* circle = nullptr;  // the disc, turned about z
  Transform* pointer = nullptr;
  int fullCircles = 5;
  float spinTime = 4;
  AnimationCurve timeCurve = AnimationCurve::Linear(0, 0, 1, 1);
  GameObject* spinButton = nullptr;
  GameObject* adsSpinButton = nullptr;
  GameObject* timerObject = nullptr;  // holds timerLabel; the timer runs while it is active
  Text* timerLabel = nullptr;
  RandomObjectsAnimator* spinButtonAnimator = nullptr;
  RandomObjectsAnimator* adsButtonAnimator = nullptr;
  RandomObjectsAnimator* timerAnimator = nullptr;
  Transform* sectorsParent = nullptr;  // child i shows reward i; its first child holds the amount
  std::vector<Transform*> sectors;     // filled at Init
  CoinsEffect* coinsEffect = nullptr;
  PlayerDataUI* playerDataUI = nullptr;
  AdsManager* adsManager = nullptr;
  ScriptableEvent* onFreeSpinUsed = nullptr;  // optional
  ScreenNavigator* closer = nullptr;

  ScreenType GetScreenType() const override { return ScreenType::LuckyWheelMinigame; }
  void Init() override;
  void Show() override;
  // The back key does what the close button does: nothing unless idle.
  bool OnBackKey() override;

  void TurnWheel();
  void OnAdsButtonClick();
  void RewardedAdsDidFinish(bool success);
  void Close();

  State GetState() const;
  bool AdsWatched() const { return _adsWatched; }
  float StartAngle() const { return _startAngle; }
  int FinalAngleIndex() const { return _finalAngleIndex; }
  // Pointer ticks since the screen was made.
  int TickCount() const { return _ticks; }

  void FixedUpdate(float dt) override;
  void OnDisable() override;
  // A spin under way when the app loses focus or quits pays its coins there and then:
  // the game may be killed before the wheel stops.
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void ShowButtons();
  void UpdateTimer();
  void StepWheel(float dt);
  void StartSpin(bool freeSpin);
  void KickPointer();
  void OnSettled();
  void PayReward();
  void CommitReward();
  float SectorAngle(std::size_t index) const;

  bool _isStarted = false;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  float _finalAngle = 0;
  int _finalAngleIndex = 0;
  float _prevAngle = 0;
  bool _isBusy = false;
  bool _isSettling = false;
  bool _adsWatched = false;
  bool _rewardCommitted = true;  // false from a spin's start until its coins are saved
  int _ticks = 0;
};

}  // namespace ow::game
