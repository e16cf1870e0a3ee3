#include "game/ui/PlayerDataUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/context/DataAssets.h"
#include "game/ui/SmoothValueLabel.h"

namespace ow::game {

PlayerData& PlayerDataUI::Profile() const { return playerData ? *playerData : DataAssets::Get<PlayerData>(); }

void PlayerDataUI::OnEnable() {
  // Profile() is resolved again on disable, so playerData must stay the same while enabled for the
  // removal to reach the profile listened to here.
  Profile().AddListener(*this);
  // Changes made while disabled were not heard, so the balance is written at once, without
  // counting.
  ShowCurrencies();
}

void PlayerDataUI::OnDisable() {
  Profile().RemoveListener(*this);
  _coinS.Kill();
}

void PlayerDataUI::ShowCurrencies() {
  ShowCurrencies(Profile(), false);
  if (GameObject* counter = coinsObject.Get()) counter->SetActive(true);
}

void PlayerDataUI::ShowCurrencies(PlayerData& data, bool animate) {
  _shownCoins = data.Coins;
  if (SmoothValueLabel* label = coinsLabel.Get()) label->SetValue(static_cast<float>(data.Coins), animate);
}

void PlayerDataUI::OnPlayerDataChanged(PlayerData& data, PlayerData::DataType dataType, int amount) {
  if (dataType != PlayerData::DataType::Cash) return;
  // A spend is told twice, as -v and then +v with the balance already lowered; the
  // second is no gain, so the spend's own bounce plays on instead of a gain bounce.
  const bool echoOfSpend = amount > 0 && data.Coins <= _shownCoins;
  ShowCurrencies(data, true);
  if (!echoOfSpend) BounceCoins(amount > 0);
}

void PlayerDataUI::BounceCoins(bool positiveAnimation) {
  GameObject* counter = coinsObject.Get();
  if (!counter) return;
  Transform& t = counter->GetTransform();
  // Starts from full size, even if an earlier bounce left the scale part way.
  t.SetLocalScale({1, 1, 1});
  // An earlier bounce runs on: the newer one overrides the scale it writes.
  _coinS = Sequence::Create();
  _coinS.Append(Tween::Scale(t, {0.95f, 0.9f, 1}, 0.1f).SetEase(Ease::InOutSine))
      .Append(Tween::Scale(t, {1.05f, 1.1f, 1}, 0.25f).SetEase(Ease::InOutSine))
      .Append(Tween::Scale(t, {1, 1, 1}, 0.15f).SetEase(Ease::OutBack));
  if (positiveAnimation) _coinS.SetDelay(GAIN_BOUNCE_DELAY);
  _coinS.Play();
}

void PlayerDataUI::Show(bool value) { GetGameObject().SetActive(value); }

}  // namespace ow::game
