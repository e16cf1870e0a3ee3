/*
 * Runs the lobby: it turns the player's progress and the state of the merge board into button
 * states, and turns clicks into purchases, level starts and screen changes. Show computes the
 * offers for the current level, and UpdateButtons refreshes the buttons after each board or coin
 * change. Event and profile listeners are attached only while the component is enabled. The shared
 * flag _isBusy blocks further actions while a rewarded ad or the move to gameplay is under way.
 */
#include "game/lobby/LobbyUI.h"

#include <cassert>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/lobby/ComingSoonPanel.h"
#include "game/lobby/NewPickaxeDialog.h"
#include "game/lobby/TutorialController.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/merge/BuyWeaponButton.h"
#include "game/merge/MergeController.h"
#include "game/merge/StartGameButton.h"
#include "game/offline/OfflineCoinsButton.h"
#include "game/offline/OfflineCoinsDialog.h"
#include "game/progression/PlayerUpgradesUI.h"
#include "game/services/AdPlacement.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GAHelper.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::game {

ScreenNavigator& LobbyUI::Messages() const {
  assert(gameMessageManager && "the lobby's builder hands the lobby the screen navigator");
  return *gameMessageManager;
}

AdsManager& LobbyUI::Ads() const {
  assert(adsManager && "the lobby's builder hands the lobby the ads manager");
  return *adsManager;
}

// True on level 1 with an attempt count of 0 or 1; a count of 2 or any later level ends it.
bool LobbyUI::IsTutorialVisit() const {
  const PlayerData& profile = Profile();
  return profile.CurrentWin == 1 && profile.CurrentAttempt <= 1;
}

// Must mirror OnDisable exactly, or a disabled lobby would still be called. Events that were not
// set are skipped in both.
void LobbyUI::OnEnable() {
  Profile().AddListener(*this);
  for (ScriptableEvent* e : {onGridChange, onNewMaxWeapon, onGiftboxClick})
    if (e) e->Subscribe(this);
}

void LobbyUI::OnDisable() {
  Profile().RemoveListener(*this);
  for (ScriptableEvent* e : {onGridChange, onNewMaxWeapon, onGiftboxClick})
    if (e) e->Unsubscribe(this);
}

void LobbyUI::Show() {
  SingleScreen::Show();
  // Starting a game leaves the flag set, so it has to be cleared here or the lobby would ignore
  // most clicks after the player returns.
  _isBusy = false;
  if (playerDataUI) playerDataUI->ShowCurrencies();
  if (mainMenuParent) mainMenuParent->SetActive(true);

  const PlayerData& profile = Profile();
  assert(gameBalance && "the lobby's builder hands the lobby the balance");
  const DiggerGameBalance& balance = *gameBalance;
  // The ids and the price are kept until the next Show, so the price shown is also the price
  // charged. They must be set before UpdateButtons, which compares the coins with it.
  _weaponId = balance.GetWeaponId(profile.CurrentWin);
  _weaponPrice = balance.GetWeaponPrice(profile.CurrentWin);
  _rvWeaponId = balance.GetRVWeaponId(profile.CurrentWin);
  if (buyWeaponButton) buyWeaponButton->Init(_weaponPrice, _weaponId);
  if (rvWeaponButton) rvWeaponButton->Init(0, _rvWeaponId);
  _weaponName = Format(WEAPON_NAME_FORMAT, _weaponId);
  UpdateButtons();

  if (levelLabel) {
    LocalizationManager::UpdateArabic(levelLabel);
    levelLabel->SetText(Format(LocalizationManager::GetText(LocalizationKeys::LEVEL_0), profile.CurrentWin));
  }
  if (IsTutorialVisit() && tutorialController) tutorialController->OnLobbyShow();
  // Shows a dialog that was waiting for the lobby, once everything behind it is up to date.
  if (newWeaponDialog) newWeaponDialog->ShowPending();
}

// Safe to call repeatedly, since it derives all states anew. Without a board both the buy and the
// start button are off. Coins equal to the price are enough: 100 coins buy a pickaxe for 100.
void LobbyUI::UpdateButtons() {
  const PlayerData& profile = Profile();
  const bool free = mergeController && mergeController->CanAddNumber();
  const bool ready = mergeController && mergeController->CanStartGame();
  if (buyWeaponButton) buyWeaponButton->UpdateState(profile.Coins >= _weaponPrice && free);
  if (startGameButton) startGameButton->UpdateState(ready);
  if (rvWeaponButton) {
    rvWeaponButton->UpdateState(free);
    // No ad network pays out a pickaxe yet, so the offer is never shown.
    rvWeaponButton->GetGameObject().SetActive(false);
  }
  // The start button is animated only when the board is full and a game can start, as there is
  // nothing left to buy then.
  ShowGoToArena(ready && !free);
  const bool laterLevel = profile.CurrentWin > 1;
  for (GameObject* button : {skinsButton, shopButton, upgradesButton, offlineCoinsButton})
    if (button) button->SetActive(laterLevel);
  if (playerUpgradesUI) playerUpgradesUI->UpdateMark();
}

// Events are told apart by address. On a grid change the buttons are refreshed before the tutorial
// moves on, so its next step sees their current state.
void LobbyUI::OnEvent(ScriptableEvent& e) {
  if (&e == onGridChange) {
    UpdateButtons();
    if (IsTutorialVisit() && tutorialController) tutorialController->NextStep();
  } else if (&e == onNewMaxWeapon) {
    if (newWeaponDialog) newWeaponDialog->Show(e.IntParameter);
  } else if (&e == onGiftboxClick) {
    if (giftboxDialog) giftboxDialog->SetActive(true);
  }
}

void LobbyUI::OnPlayerDataChanged(PlayerData& /*data*/, PlayerData::DataType dataType, int /*amount*/) {
  if (dataType == PlayerData::DataType::Cash) UpdateButtons();
}

void LobbyUI::OnBuyWeaponButtonClick() {
  PlayerData& profile = Profile();
  // The same conditions that light the button are checked again, so a press while it is off spends
  // nothing.
  if (!mergeController || profile.Coins < _weaponPrice || !mergeController->CanAddNumber()) return;
  // The coins are written (not yet flushed) so that the board's commit of the new
  // pickaxe carries them in the same transaction: a crash keeps both or neither.
  profile.SpendCoins(_weaponPrice, true);
  AnalyticsManager::SoftSpend(BUY_ITEM_TYPE, _weaponName, _weaponPrice, profile.TotalCoinsSpentEvents);
  mergeController->OnPlayerBoughtWeapon(_weaponId);
}

void LobbyUI::OnBuyWeaponForAdsClick() {
  AdsManager& ads = Ads();
  if (_isBusy || !ads.IsRewardedAdsAvailable() || !mergeController || !mergeController->CanAddNumber()) return;
  // Set before the ad is requested, because the answer clears it and could come at once.
  _isBusy = true;
  ads.CurrentAdPlacement = AdPlacement::fortune_wheel_spin;
  // The answer may come after this lobby is gone (a reload): it then reaches nobody.
  Ref<Component> self(this);
  ads.RewardedAdsDidFinish = [self, this](bool success) {
    if (self) RewardedAdsDidFinish(success);
  };
  ads.ShowRewarded();
}

void LobbyUI::RewardedAdsDidFinish(bool success) {
  // Cleared before any early return, so a cancelled ad or a full board does not leave the lobby
  // blocked.
  _isBusy = false;
  Ads().RewardedAdsDidFinish = nullptr;
  if (!success || !mergeController) return;
  // The board may have filled while the video ran.
  if (!mergeController->CanAddNumber()) return;
  mergeController->AddWeapon(_rvWeaponId, -1);
  Profile().OnRVWeaponClaim();
  GAHelper::OnExtraPickaxeBought(Profile().CurrentWin);
  UpdateButtons();
}

void LobbyUI::OnStartGameClick() {
  if (_isBusy || !mergeController || !mergeController->CanStartGame()) return;
  PlayerData& profile = Profile();
  // Read before the attempt is counted: this start ends the tutorial's visit.
  const bool tutorial = IsTutorialVisit();
  // The attempt is counted and saved before the ad and the change of screen, so an interruption
  // there does not lose it.
  profile.OnGameLevelStart();
  profile.SaveData();
  Ads().TryToShowInterstitial(tutorial);
  _isBusy = true;
  Messages().ShowGameplay();
}

void LobbyUI::OnControlPointerDown() {
  if (mergeController) mergeController->OnControlPointerDown();
}

void LobbyUI::ShowGoToArena(bool value) {
  if (startGameButton) startGameButton->ShowAnimation(value);
}

void LobbyUI::OnFeatureClick(const std::string& featureKey) {
  // The first match wins. A feature whose screen is not connected falls through to the coming-soon
  // panel, while one that is connected swallows the click when the lobby is busy.
  if (featureKey == UPGRADES_FEATURE && playerUpgradesUI) {
    if (!_isBusy) Messages().ShowPlayerUpgradesUI();
    return;
  }
  if (featureKey == OFFLINE_COINS_FEATURE && offlineCoins) {
    if (!_isBusy) offlineCoins->OnButtonClick();
    return;
  }
  if (featureKey == SKINS_FEATURE && unitSkinsUI) {
    if (!_isBusy) Messages().ShowUnitSkinsUI();
    return;
  }
  // Looked up before the shop and daily tasks, so a screen registered under one of their keys
  // takes precedence.
  if (auto screen = featureScreens.find(featureKey); screen != featureScreens.end()) {
    if (!_isBusy) Messages().ShowSingleScreenByType(screen->second);
    return;
  }
  if (featureKey == SHOP_FEATURE && shopScreen) {
    if (!_isBusy) Messages().ShowShop();
    return;
  }
  if (featureKey == DAILY_TASKS_FEATURE && dailyTasksUI) {
    if (!_isBusy) Messages().ShowDailyTasks();
    return;
  }
  if (comingSoonPanel) comingSoonPanel->Show(featureKey);
}

std::string LobbyUI::OpenDialogName() const {
  // The order decides which name is reported when several are open.
  const GameObject* dialogs[] = {newWeaponDialog ? &newWeaponDialog->GetGameObject() : nullptr, giftboxDialog,
                                 comingSoonPanel ? &comingSoonPanel->GetGameObject() : nullptr,
                                 offlineCoinsDialog ? &offlineCoinsDialog->GetGameObject() : nullptr};
  for (const GameObject* dialog : dialogs)
    if (dialog && dialog->ActiveInHierarchy()) return dialog->Name();
  return "None";
}

bool LobbyUI::OnBackKey() {
  // Closes at most one dialog per press, through the same method as its close button, so closing
  // has the same effects either way. The result is true even when nothing was open.
  if (newWeaponDialog && newWeaponDialog->GetGameObject().ActiveInHierarchy())
    newWeaponDialog->OnCloseButtonClick();
  else if (comingSoonPanel && comingSoonPanel->GetGameObject().ActiveInHierarchy())
    comingSoonPanel->OnCloseButtonClick();
  else if (offlineCoinsDialog && offlineCoinsDialog->GetGameObject().ActiveInHierarchy())
    offlineCoinsDialog->OnCloseButtonClick();
  return true;
}

void LobbyUI::OnSettingsClick() { Messages().ShowSettings(); }

}  // namespace ow::game
