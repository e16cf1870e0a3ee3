/*
 * Chooses the one hint the lobby shows for the profile's attempt number. OnLobbyShow may first
 * grant coins, then calls NextStep, which clears whatever hint is up and hands over to the first
 * part for attempt 0 or the second for attempt 1. Each part asks the board what can be merged and
 * ends in TapHint or DragHint. Apart from the flag that ends the second part, no progress is
 * stored: each call works the step out anew from the profile and the board, so NextStep has to run
 * again after either changes.
 */
#include "game/lobby/TutorialController.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/lobby/TutorialPointer.h"
#include "game/lobby/TutorialPointerClicker.h"
#include "game/localization/Localize.h"
#include "game/merge/MergeController.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PlayerDataUI.h"

namespace ow::game {

PlayerData& TutorialController::Profile() const {
  assert(playerData && "the lobby's builder hands the tutorial the profile");
  return *playerData;
}

// Holds for attempts 0 and 1 of the first level. NextStep reads only the attempt, so telling the
// level apart is left to the caller.
bool TutorialController::IsTutorialTime() const {
  const PlayerData& profile = Profile();
  return profile.CurrentWin == 1 && profile.CurrentAttempt < 2;
}

int TutorialController::CalculatePlayerPower() const {
  assert(db && "the lobby's builder hands the tutorial the catalogue");
  const PickaxesDB& catalogue = *db;
  // Summed wide: 17 pickaxes at the largest damage the catalogue allows pass the int range.
  std::int64_t power = 0;
  // Entries of zero or less add nothing and are not looked up in the catalogue.
  for (int entry : Profile().OwnedWeapons)
    if (entry > 0) power += catalogue.Get(entry).dmg;
  return static_cast<int>(std::min<std::int64_t>(power, std::numeric_limits<int>::max()));
}

void TutorialController::OnLobbyShow() {
  PlayerData& profile = Profile();
  // A player who lost the first attempt with no coins and too weak a wheel could never
  // get past the level: they get the coins for one more pickaxe.
  if (profile.CurrentAttempt == 1 && profile.Coins < BUG_COINS && CalculatePlayerPower() <= WEAK_POWER) {
    // Raised first, because the analytics call below sends the new count.
    profile.AddTotalCoinsGainedEvents();
    profile.AddCoins(BUG_COINS, true);
    AnalyticsManager::SoftGained(BUG_COINS_SOURCE, BUG_COINS, profile.TotalCoinsGainedEvents);
    CoinsEffect* coins = coinsEffect.Get();
    PlayerDataUI* counter = coinCounter.Get();
    if (coins && counter && counter->GetCoinIcon() && buyWeaponButton)
      coins->ShowEffect(buyWeaponButton->Position(), counter->GetCoinIcon()->Position(), FLOWN_COINS);
  }
  // Comes after the grant, so that the buy hint already sees the new coins.
  NextStep();
}

void TutorialController::NextStep() {
  if (tapFinger) {
    tapFinger->GetGameObject().SetActive(false);
    tapFinger->Show(false);
  }
  if (tutorialPointer) tutorialPointer->Show(false, Vector3::Zero(), Vector3::Zero());
  if (blackBack) blackBack->GetGameObject().SetActive(false);
  ShowHintText(nullptr);

  switch (Profile().CurrentAttempt) {
    case 0:
      NextStepFirstPart();
      break;
    case 1:
      NextStepSecondPart();
      break;
    default:
      break;
  }
}

void TutorialController::NextStepFirstPart() {
  if (!mergeController) return;
  // A pair on the board is merged as soon as it is there, coins left or not: merging is
  // what the tutorial is for.
  if (mergeController->CanMergeGrid()) {
    DragHint(mergeController->GetMergePosI(), mergeController->GetMergePosJ(), MERGE_HINT);
  } else if (Profile().Coins > 0) {
    TapHint(buyWeaponButton, BUY_HINT);
  } else if (mergeController->HasWeaponInTheField()) {
    DragHint(mergeController->GetMergePosI(), mergeController->GetDefaultPlayerSlot(), EQUIP_HINT);
  } else {
    TapHint(startGameButton, START_HINT);
  }
}

void TutorialController::NextStepSecondPart() {
  // Nothing in this class clears the flag: once it is set, NextStep still hides the old hint but
  // the second part shows no other.
  if (_secondPartIsOver || !mergeController) return;
  if (mergeController->CanMergeInventory()) {
    DragHint(mergeController->GetMergePosJ(), mergeController->GetMergePosI(), MERGE_HINT);
    _secondPartIsOver = true;
  } else if (mergeController->CanMergeGridToInventory()) {
    DragHint(mergeController->GetMergePosI(), mergeController->GetMergePosJ(), MERGE_HINT);
  } else if (Profile().Coins > 0 && CalculatePlayerPower() <= WEAK_POWER) {
    // With coins in hand, a power of 3 still gets this hint and a power of 4 gets none.
    TapHint(buyWeaponButton, BUY_HINT);
  }
}

void TutorialController::TapHint(Transform* target, const char* hintKey) {
  if (!target) return;
  ShowBlackBack(*target);
  ShowHintText(hintKey);
  if (!tapFinger) return;
  tapFinger->Show(true);
  const Transform* point = target->Find(TAP_POINT);
  tapFinger->GetTransform().SetPosition((point ? point : target)->Position());
}

void TutorialController::DragHint(Vector3 from, Vector3 to, const char* hintKey) {
  if (tutorialPointer) tutorialPointer->Show(true, from, to);
  ShowHintText(hintKey);
}

void TutorialController::ShowHintText(const char* key) {
  if (hintPanel) hintPanel->SetActive(key != nullptr);
  if (!key || !hintLabel) return;
  hintLabel->key = key;
  hintLabel->OnLanguageChanged();
}

void TutorialController::ShowBlackBack(Transform& target) {
  if (!blackBack) return;
  blackBack->GetGameObject().SetActive(true);
  // Only among siblings: a target elsewhere in the tree cannot be lifted above it.
  if (blackBack->Parent() != target.Parent()) return;
  // Both indices are read afresh on each pass because a move can shift the target: from 5, with
  // the target at 2, the back goes to 4, 3 and 2, which pushes the target up to 3 and ends the
  // loop.
  while (blackBack->GetSiblingIndex() > target.GetSiblingIndex())
    blackBack->SetSiblingIndex(blackBack->GetSiblingIndex() - 1);
}

}  // namespace ow::game
