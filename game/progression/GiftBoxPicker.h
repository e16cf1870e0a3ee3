#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace ow {
class Image;
class Text;
class Texture;
class Transform;
}  // namespace ow

namespace ow::game {

class DiggerGameBalance;
class PickaxesDB;
class PlayerData;
class ScriptableEvent;
class TimerBehaviour;

// The gift box picker: a pointer sweeps to and fro over five sectors, and where the
// player stops it decides which pickaxe the box holds: the level's own at the ends, one
// better in the middle sectors, two better at the centre. The choice goes out as the
// integer parameter of claimRewardEvent, and the picker closes. No sector pays past the
// catalogue's top pickaxe: a sector that would gives the top pickaxe plus the level's
// pickaxe price in coins for each tier it would have gone past the top.
class GiftBoxPicker final : public Component {
 public:
  static constexpr float POINTER_RANGE = 235;  // the pointer sweeps from -235 to 235
  static constexpr float MIDDLE_EDGE = 125;    // inside this (from either side): one better
  static constexpr float CENTRE_EDGE = 25;     // inside this, both ends included: two better
  static constexpr float CLAIM_DELAY = 0.5f;
  static constexpr float ICON_PUNCH = 0.5f;
  static constexpr float ICON_PUNCH_TIME = 0.5f;
  static constexpr int ICON_SIZE = 192;

  // Handed over by its builder.
  PlayerData* playerData = nullptr;
  const DiggerGameBalance* gameBalance = nullptr;
  const PickaxesDB* pickaxesBD = nullptr;
  Ref<Image> weaponIcon;
  Ref<GameObject> pointer;  // only its local x matters
  float pointerTime = 1;
  Ease easeType = Ease::InOutSine;
  ScriptableEvent* claimRewardEvent = nullptr;
  Ref<TimerBehaviour> timer;  // null: one is added to this object at the first need
  Ref<GameObject> goodFx;
  Ref<GameObject> perfectFx;
  // Shows the coins the sector under the pointer pays with its pickaxe; hidden when none.
  Ref<Text> bonusLabel;
  static constexpr const char* BONUS_FORMAT = "+{0}<sprite name=\"coin_o\">";
  // Optional small pictures of what the sectors pay, shown along the sector bar.
  struct SectorIcon {
    int index = 0;
    Ref<Image> image;
  };
  std::vector<SectorIcon> sectorIcons;

  // Sector index under a pointer at local x: 0 at the ends, 1 in the middle, 2 at the centre.
  static int SectorAt(float localX);

  void OnNextButtonClick();
  void ClaimReward();
  void SetBusy(bool value) { _isBusy = value; }
  bool IsBusy() const { return _isBusy; }
  int GetCurrentRewardIndex() const;
  void UpdateRewardButton();
  // Pickaxe id per sector index, built on the first enable.
  const std::array<int, 3>& Rewards() const { return _rewards; }
  // Coins paid with the pickaxe, per sector index (0 below the catalogue's top).
  const std::array<int, 3>& BonusCoins() const { return _bonusCoins; }
  int PreviousRewardIndex() const { return _prevRewardIndex; }
  // The catalogue id each sector's icon was drawn from (ids past the catalogue draw its
  // largest pickaxe).
  const std::array<int, 3>& IconIds() const { return _iconIds; }

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void BuildRewards();
  TimerBehaviour& Timer();

  int _prevRewardIndex = -1;
  bool _isBusy = false;
  bool _rewardsBuilt = false;
  std::array<int, 3> _rewards{};
  std::array<int, 3> _bonusCoins{};
  std::array<int, 3> _iconIds{};
  std::array<std::shared_ptr<Texture>, 3> _icons{};
  Tween _pointerTween;
  Tween _iconPunch;
};

}  // namespace ow::game
