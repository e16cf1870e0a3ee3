#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/profile/PlayerData.h"

namespace ow::game {

class SmoothValueLabel;

// The coin counter: follows the profile's balance with a smoothly counting label and a
// short squash-and-stretch bounce; a gain bounces once the coins flying to the counter
// have had time to arrive, a spending at once. It is a profile listener exactly while
// enabled. Effects fly coins to GetCoinIcon().
class PlayerDataUI : public Component, public PlayerData::IPlayerDataListener {
 public:
  static constexpr float GAIN_BOUNCE_DELAY = 0.75f;

  Ref<SmoothValueLabel> coinsLabel;  // optional
  Ref<GameObject> coinsObject;       // the counter that bounces
  Ref<GameObject> coinIcon;
  PlayerData* playerData = nullptr;  // null: the shared profile

  void ShowCurrencies();
  void ShowCurrencies(PlayerData& data, bool animate);
  void BounceCoins(bool positiveAnimation);
  void Show(bool value);
  Transform* GetCoinIcon() const { return coinIcon ? &coinIcon->GetTransform() : nullptr; }
  const Sequence& BounceSequence() const { return _coinS; }

  void OnPlayerDataChanged(PlayerData& data, PlayerData::DataType dataType, int amount) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PlayerData& Profile() const;

  Sequence _coinS;
  int _shownCoins = 0;  // the balance the counter was last told of
};

}  // namespace ow::game
