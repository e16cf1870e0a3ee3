/*
 * Runs the wheel screen from button press to payout. TurnWheel or a finished video calls
 * StartSpin, which fixes the reward and target angle; StepWheel then moves the disc in each
 * physics step until spinTime has passed, and hands over to a settling tween whose end calls
 * OnSettled. The flags _isStarted, _isSettling and _isBusy carry the state between these calls and
 * guard the buttons. Coins go through CommitReward, which pays once per spin, whether it is
 * reached from the settle or earlier from a loss of focus or a quit.
 */
#include "game/wheel/FortuneWheelMinigameUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/Vibrator.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/RandomObjectsAnimator.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/TextParent.h"
#include "game/wheel/FortuneWheelManager.h"

namespace ow::game {

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
void Appear(RandomObjectsAnimator* animator) {
  if (animator) animator->Appear();
}
}  // namespace

// The manager's data must be loaded by now, since labels and angles are set only here. Child order
// ties sector i to reward i; the list is cleared first so that a second call doesn't append the
// children again.
void FortuneWheelMinigameUI::Init() {
  SingleScreen::Init();
  sectors.clear();
  if (!sectorsParent || !wheelManager) return;
  for (int i = 0; i < sectorsParent->ChildCount(); ++i) sectors.push_back(sectorsParent->GetChild(i));
  const std::vector<FortuneWheelReward>& rewards = wheelManager->GetRewards();
  for (std::size_t i = 0; i < sectors.size(); ++i) {
    sectors[i]->SetLocalEulerAngles({0, 0, SectorAngle(i)});
    auto* label = sectors[i]->GetGameObject().GetComponentInChildren<TextParent>(true);
    if (label && i < rewards.size()) label->SetTextFormat(SECTOR_FORMAT, rewards[i].value);
  }
}

float FortuneWheelMinigameUI::SectorAngle(std::size_t index) const {
  const std::vector<float>& angles = wheelManager->GetSectorAngles();
  if (index < angles.size()) return angles[index];
  // Fewer angles than sectors (the data check reports it): the rest spread evenly.
  const std::size_t count = std::max<std::size_t>(1, sectors.size());
  // With 8 sectors and 6 angles, index 6 gets 360 * 7 / 8 = 315 degrees and index 7 gets 360.
  return 360.0f * static_cast<float>(index + 1) / static_cast<float>(count);
}

void FortuneWheelMinigameUI::Show() {
  SingleScreen::Show();
  if (playerDataUI) playerDataUI->ShowCurrencies();
  // Without the stored count, StartSpin would pick from the beginning of the scripted order.
  if (wheelManager) wheelManager->LoadProgress();
  _isBusy = false;
  ShowButtons();
}

// Hides all three objects, then brings back what the wait calls for: the spin button at 0 seconds,
// otherwise the timer, joined by the video button if enough time is left. At 19 seconds the timer
// appears alone.
void FortuneWheelMinigameUI::ShowButtons() {
  SetActive(spinButton, false);
  SetActive(adsSpinButton, false);
  SetActive(timerObject, false);
  const int remaining = wheelManager ? wheelManager->GetTimeRemaining() : 0;
  if (remaining == 0) {
    Appear(spinButtonAnimator);
    return;
  }
  Appear(timerAnimator);
  if (remaining >= MIN_AD_SECONDS && !_adsWatched) Appear(adsButtonAnimator);
}

bool FortuneWheelMinigameUI::OnBackKey() { return GetState() != State::Idle; }

// _isBusy is also set during a spin and its settle, so it is tested last; on its own it means a
// video is under way.
FortuneWheelMinigameUI::State FortuneWheelMinigameUI::GetState() const {
  if (_isStarted) return State::Spinning;
  if (_isSettling) return State::Settling;
  return _isBusy ? State::Ad : State::Idle;
}

void FortuneWheelMinigameUI::TurnWheel() {
  // Busy covers the settle and a video under way; the button is hidden then, but a spin
  // started over a settle would be paid by the settle's end.
  if (_isStarted || _isBusy || !wheelManager || !wheelManager->IsFreeSpinAvailable()) return;
  StartSpin(true);
}

void FortuneWheelMinigameUI::OnAdsButtonClick() {
  if (_isBusy || _isStarted || _adsWatched || !adsManager || !adsManager->IsRewardedAdsAvailable()) return;
  adsManager->CurrentAdPlacement = AdPlacement::fortune_wheel_spin;
  // The answer may come after this screen is gone (a reload): it then reaches nobody.
  Ref<Component> self(this);
  adsManager->RewardedAdsDidFinish = [self, this](bool success) {
    if (self) RewardedAdsDidFinish(success);
  };
  // Set before the video is requested: an answer arriving inside ShowRewarded clears the flag, and
  // setting it afterwards would leave the screen busy.
  _isBusy = true;
  adsManager->ShowRewarded();
}

void FortuneWheelMinigameUI::RewardedAdsDidFinish(bool success) {
  _isBusy = false;
  if (adsManager) adsManager->RewardedAdsDidFinish = nullptr;
  if (!success) return;
  // Set only on success, so a video that failed or was cut short can be tried again.
  _adsWatched = true;
  StartSpin(false);
}

void FortuneWheelMinigameUI::StartSpin(bool freeSpin) {
  if (!wheelManager || wheelManager->GetRewards().empty() || !circle) return;
  _currentLerpRotationTime = 0;
  // Asked before OnSpin below, which moves the count to the next scripted entry.
  _finalAngleIndex = wheelManager->GetNextRewardIndex();
  // Negative, so the disc turns backwards. A sector at 90 degrees with 5 full circles gives -(90 +
  // 1800 + 7) = -1897.
  _finalAngle =
      -(SectorAngle(static_cast<std::size_t>(_finalAngleIndex)) + static_cast<float>(fullCircles) * 360 + OVERSHOOT);
  // Starting 15 degrees ahead makes the first tick come after 15 degrees of turning instead of 30.
  _prevAngle = _startAngle + FIRST_TICK_DEGREES;
  _isStarted = true;
  SetActive(spinButton, false);
  SetActive(adsSpinButton, false);
  // A spin won by video leaves the running wait as it is.
  if (freeSpin) {
    wheelManager->OnFreeSpin();
    if (onFreeSpinUsed) onFreeSpinUsed->Invoke();
  }
  wheelManager->OnSpin();
  _rewardCommitted = false;
  _isBusy = true;
}

void FortuneWheelMinigameUI::FixedUpdate(float dt) {
  UpdateTimer();
  StepWheel(dt);
}

void FortuneWheelMinigameUI::UpdateTimer() {
  if (!timerObject || !timerObject->ActiveSelf() || !wheelManager) return;
  const int remaining = wheelManager->GetTimeRemaining();
  // 75 seconds show as 01:15; a longer wait than the cap stays at 10:00 until it falls below it.
  const int shown = std::min(remaining, SHOWN_SECONDS_CAP);
  if (timerLabel) timerLabel->SetText(Format(TIMER_FORMAT, shown / 60, shown % 60));
  if (remaining == 0) ShowButtons();
}

void FortuneWheelMinigameUI::StepWheel(float dt) {
  if (!_isStarted) return;
  _currentLerpRotationTime += dt;
  if (_currentLerpRotationTime > spinTime) {
    _isStarted = false;
    _isSettling = true;
    // fmod keeps the sign: -1897 becomes -97, and adding the overshoot gives -90, the chosen
    // sector's angle undone. The tween therefore turns only 7 degrees, and the value is also where
    // the next spin starts.
    _startAngle = std::fmod(_finalAngle, 360.0f) + OVERSHOOT;
    Tween::LocalRotate(*circle, {0, 0, _startAngle}, SETTLE_SECONDS, RotateMode::Fast)
        .SetEase(Ease::InOutSine)
        .OnComplete([self = Ref<Component>(this), this] {
          if (self) OnSettled();
        });
  }
  // Still reached in the step that ends the spin. At p = 1 the new _startAngle cancels out below,
  // so the disc stands at _finalAngle when the settle begins.
  const float fraction = spinTime > 0 ? _currentLerpRotationTime / spinTime : 1;
  // The clamp keeps a curve with values outside 0 to 1 from carrying the disc beyond either end of
  // the turn.
  const float p = std::clamp(timeCurve.Evaluate(fraction), 0.0f, 1.0f);
  const float angle = _startAngle + (_finalAngle - _startAngle) * p;
  circle->SetLocalEulerAngles({0, 0, angle});
  // Measured from the angle of the last tick, and at most one tick per step, however far the disc
  // moved.
  if (_isStarted && std::abs(_prevAngle - angle) > TICK_DEGREES) {
    _prevAngle = angle;
    KickPointer();
  }
}

void FortuneWheelMinigameUI::KickPointer() {
  ++_ticks;
  if (!pointer) return;
  // The previous punch may still be running; stopping it and resetting the rotation keeps leftover
  // tilt from adding up over quick ticks.
  Tweens::Kill(pointer);
  pointer->SetLocalRotation(Quaternion::Identity());
  Tween::PunchRotation(*pointer, {0, 0, 20}, 0.25f, 1, 1);
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(pointer->Position(), SoundEffectType::pickaxe_merge, true);
}

void FortuneWheelMinigameUI::OnSettled() {
  _isSettling = false;
  _isBusy = false;
  PayReward();
  // The wait may have run out while the wheel was turning, as in a video spin started near its
  // end.
  if (wheelManager && wheelManager->GetTimeRemaining() == 0) {
    Appear(spinButtonAnimator);
    return;
  }
  // A placeholder until UpdateTimer, which runs only while the timer object is active, writes the
  // real time.
  if (timerLabel) timerLabel->SetText(TIMER_FULL);
  SetActive(timerObject, true);
  if (!_adsWatched) Appear(adsButtonAnimator);
}

void FortuneWheelMinigameUI::CommitReward() {
  if (_rewardCommitted || !wheelManager) return;
  // Marked before paying, so the later call from PayReward adds nothing when a loss of focus has
  // already paid. It starts out true, so losing focus before the first spin pays nothing.
  _rewardCommitted = true;
  const std::vector<FortuneWheelReward>& rewards = wheelManager->GetRewards();
  if (_finalAngleIndex < 0 || static_cast<std::size_t>(_finalAngleIndex) >= rewards.size()) return;
  const int value = rewards[static_cast<std::size_t>(_finalAngleIndex)].value;
  PlayerData& profile = Profile();
  profile.AddCoins(value, true);
  // The coins are committed now: a spin whose payout was shown survives a crash.
  PreferencesStore::Instance().Flush();
  AnalyticsManager::SoftGained(SOFT_SOURCE, value, profile.TotalCoinsGainedEvents);
}

void FortuneWheelMinigameUI::OnApplicationFocus(bool focused) {
  if (!focused) CommitReward();
}

void FortuneWheelMinigameUI::OnApplicationQuit() { CommitReward(); }

// The effects play even if the coins were saved earlier; only the payment is skipped then.
void FortuneWheelMinigameUI::PayReward() {
  CommitReward();
  const std::vector<FortuneWheelReward>& rewards = wheelManager->GetRewards();
  if (_finalAngleIndex < 0 || static_cast<std::size_t>(_finalAngleIndex) >= rewards.size()) return;
  if (static_cast<std::size_t>(_finalAngleIndex) < sectors.size()) {
    Transform* sector = sectors[static_cast<std::size_t>(_finalAngleIndex)];
    if (sector->ChildCount() > 0) {
      Transform& amount = *sector->GetChild(0);
      Tween::PunchScale(amount, {0.1f, 0.1f, 0.1f}, 0.25f, 1, 1);
      Transform* coinIcon = playerDataUI ? playerDataUI->GetCoinIcon() : nullptr;
      if (coinsEffect && coinIcon) coinsEffect->ShowEffect(amount, *coinIcon, FLYING_COINS);
    }
  }
  Vibrator::Vibrate(VibrationType::Upgrade);
}

void FortuneWheelMinigameUI::Close() {
  if (GetState() != State::Idle) return;
  if (closer) closer->OnSingleScreenBackButtonClick();
}

// Stops the pointer's punch and the disc's settle, so neither goes on turning a disabled screen.
void FortuneWheelMinigameUI::OnDisable() {
  if (pointer) Tweens::Kill(pointer);
  if (circle) Tweens::Kill(circle);
}

}  // namespace ow::game
