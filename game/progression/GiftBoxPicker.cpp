/*
 * Runs a timing game for a pickaxe. Enabling starts the pointer's sweep and, the first time, works
 * out the rewards from the profile's current level; each update then shows the prize under the
 * pointer. The button stops the sweep, fixes the sector and starts a timer, whose end pays any
 * bonus coins, raises the claim event and closes the picker. _prevRewardIndex carries the choice
 * from click to claim, and _isBusy turns away further clicks meanwhile.
 */
#include "game/progression/GiftBoxPicker.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/PickaxeIcon.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/SoundManager.h"
#include "game/services/AnalyticsManager.h"

namespace ow::game {

namespace {
constexpr const char* BONUS_SOURCE = "gift_box_bonus";
}  // namespace

// The narrow band is tested first, since the middle band contains it: x = 25 gives 2, x = -100
// gives 1 and x = 200 gives 0. An x exactly on an edge belongs to the better sector.
int GiftBoxPicker::SectorAt(float localX) {
  if (localX >= -CENTRE_EDGE && localX <= CENTRE_EDGE) return 2;
  if (localX >= -MIDDLE_EDGE && localX <= MIDDLE_EDGE) return 1;
  return 0;
}

TimerBehaviour& GiftBoxPicker::Timer() {
  if (!timer) {
    auto* t = GetGameObject().AddComponent<TimerBehaviour>();
    t->SetEnabled(false);
    timer = t;
  }
  return *timer;
}

void GiftBoxPicker::BuildRewards() {
  assert(playerData && gameBalance && pickaxesBD && "the picker's builder wires it");
  const PlayerData& profile = *playerData;
  const DiggerGameBalance& balance = *gameBalance;
  const PickaxesDB& catalogue = *pickaxesBD;
  const int base = catalogue.ClampId(balance.GetWeaponId(profile.CurrentWin));
  const int price = std::max(0, balance.GetWeaponPrice(profile.CurrentWin));
  for (int i = 0; i < 3; ++i) {
    const int id = catalogue.ClampId(base + i);
    // With a top id of 10 and a base of 9 the sectors give 9, 10 and 10. The last wanted 11, so
    // pastTop is 1 and it adds one price in coins.
    _rewards[static_cast<size_t>(i)] = id;
    // Tiers the sector would have gone past the top are paid in coins instead.
    const int pastTop = base + i - id;
    // Dividing the int maximum tests for overflow before the product is formed; a price too large
    // for it pays 0. The pastTop > 0 test must come first, as it keeps the division from dividing
    // by zero.
    _bonusCoins[static_cast<size_t>(i)] =
        pastTop > 0 && price <= std::numeric_limits<int>::max() / pastTop ? pastTop * price : 0;
    PickaxeData record = catalogue.Get(id);
    _iconIds[static_cast<size_t>(i)] = record.id;
    // The drawing lambda copies the record, because a deferred draw can run after this loop step
    // has ended. The key is made of id and size, so sectors clamped to the same pickaxe share one
    // entry.
    _icons[static_cast<size_t>(i)] = RenderRegistry::Cached(
        "pickaxe-icon " + std::to_string(record.id) + " " + std::to_string(ICON_SIZE), [&record] {
          return Textures::Deferred(ICON_SIZE, ICON_SIZE, [record] { return PickaxeIcon::Make(record, ICON_SIZE); });
        });
  }
  for (const SectorIcon& s : sectorIcons) {
    if (Image* small = s.image.Get(); small && s.index >= 0 && s.index < 3)
      small->sprite = _icons[static_cast<size_t>(s.index)];
  }
  _rewardsBuilt = true;
}

void GiftBoxPicker::OnEnable() {
  _isBusy = false;
  // -1 matches no sector, so the next update refreshes the icon and label even if the pointer is
  // in the sector it last stopped in.
  _prevRewardIndex = -1;
  if (GameObject* moving = pointer.Get()) {
    Transform& p = moving->GetTransform();
    p.SetLocalPosition({-POINTER_RANGE, p.LocalPosition().y, 0});
    _pointerTween.Kill();
    _pointerTween =
        Tween::LocalMoveX(p, POINTER_RANGE, pointerTime).SetEase(easeType).SetLoops(-1, LoopType::Yoyo).SetTarget(this);
  }
  if (!_rewardsBuilt) BuildRewards();
  if (GameObject* fx = goodFx.Get()) fx->SetActive(false);
  if (GameObject* fx = perfectFx.Get()) fx->SetActive(false);
}

void GiftBoxPicker::OnDisable() {
  _pointerTween.Kill();
  _iconPunch.Kill(true);
}

int GiftBoxPicker::GetCurrentRewardIndex() const {
  const GameObject* p = pointer.Get();
  return SectorAt(p ? p->GetTransform().LocalPosition().x : -POINTER_RANGE);
}

void GiftBoxPicker::UpdateRewardButton() {
  const int index = GetCurrentRewardIndex();
  // Runs each frame, but touches the icon and label only when the pointer crosses into another
  // sector.
  if (index == _prevRewardIndex) return;
  _prevRewardIndex = index;
  if (Image* icon = weaponIcon.Get()) icon->sprite = _icons[static_cast<size_t>(index)];
  if (Text* label = bonusLabel.Get()) {
    const int bonus = _bonusCoins[static_cast<size_t>(index)];
    if (bonus > 0) label->SetText(Format(BONUS_FORMAT, bonus));
    label->GetGameObject().SetActive(bonus > 0);
  }
}

void GiftBoxPicker::Update(float /*dt*/) { UpdateRewardButton(); }

void GiftBoxPicker::OnNextButtonClick() {
  if (_isBusy) return;
  _isBusy = true;
  if (Image* icon = weaponIcon.Get()) {
    Transform& t = icon->GetTransform();
    _iconPunch.Kill(true);
    _iconPunch = Tween::PunchScale(t, {ICON_PUNCH, ICON_PUNCH, ICON_PUNCH}, ICON_PUNCH_TIME, 5, 1).SetTarget(this);
  }
  // The claim comes CLAIM_DELAY later, and by then the picker may have been destroyed; the Ref
  // turns that case into no claim.
  Ref<GiftBoxPicker> self(this);
  Timer().StartTimer(CLAIM_DELAY, [self] {
    if (GiftBoxPicker* picker = self.Get()) picker->ClaimReward();
  });
  _pointerTween.Kill();
  // The sector the pointer stopped in is the one claimed, even if no frame has looked
  // at it since the last move.
  UpdateRewardButton();
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::pickaxe_merge, false);
  if (_prevRewardIndex == 1) {
    if (GameObject* fx = goodFx.Get()) fx->SetActive(true);
  } else if (_prevRewardIndex == 2) {
    if (GameObject* fx = perfectFx.Get()) fx->SetActive(true);
  }
}

void GiftBoxPicker::ClaimReward() {
  // Normally the index fixed by the click. It is still -1 if the claim is called before any update
  // since enabling, and then the pointer's position decides.
  const int index = _prevRewardIndex >= 0 ? _prevRewardIndex : GetCurrentRewardIndex();
  if (const int bonus = _bonusCoins[static_cast<size_t>(index)]; bonus > 0) {
    // Written before the box opens: the board's commit of the new pickaxe carries the
    // coins in the same transaction, so a crash keeps both or neither.
    PlayerData& profile = *playerData;
    profile.AddCoins(bonus, true);
    AnalyticsManager::SoftGained(BONUS_SOURCE, bonus, profile.TotalCoinsGainedEvents);
  }
  // The id travels in the event's own field, so it has to be set before Invoke.
  if (claimRewardEvent) {
    claimRewardEvent->IntParameter = _rewards[static_cast<size_t>(index)];
    claimRewardEvent->Invoke();
  }
  _isBusy = false;
  GetGameObject().SetActive(false);
}

}  // namespace ow::game
