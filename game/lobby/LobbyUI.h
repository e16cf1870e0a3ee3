#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/ui/SingleScreen.h"

namespace ow {
class GameObject;
class Text;
}  // namespace ow

namespace ow::game {

class AdsManager;
class BuyWeaponButton;
class ComingSoonPanel;
class DiggerGameBalance;
class ScreenNavigator;
class MergeController;
class NewPickaxeDialog;
class OfflineCoinsButton;
class OfflineCoinsDialog;
class PlayerUpgradesUI;
class PlayerDataUI;
class StartGameButton;
class TutorialController;
class UnitSkinsUI;

// The lobby screen around the merge board: the level and the coins, the level's pickaxe
// for coins, the start of the level, the dialogs for a new pickaxe and a gift box, and
// the buttons of the other lobby features, shown from the second level on. It is a
// profile listener and listens to the board's events exactly while enabled.
class LobbyUI final : public SingleScreen, public PlayerData::IPlayerDataListener, public ScriptableEvent::IListener {
 public:
  static constexpr int FIRST_PRICE = 100;
  static constexpr const char* WEAPON_NAME_FORMAT = "pickaxe_{0}";
  static constexpr const char* BUY_ITEM_TYPE = "pickaxe_button";

  MergeController* mergeController = nullptr;
  PlayerDataUI* playerDataUI = nullptr;
  BuyWeaponButton* buyWeaponButton = nullptr;
  BuyWeaponButton* rvWeaponButton = nullptr;
  NewPickaxeDialog* newWeaponDialog = nullptr;
  GameObject* skinsButton = nullptr;
  GameObject* shopButton = nullptr;
  GameObject* upgradesButton = nullptr;
  GameObject* offlineCoinsButton = nullptr;
  GameObject* giftboxDialog = nullptr;
  Text* levelLabel = nullptr;
  GameObject* mainMenuParent = nullptr;
  ScriptableEvent* onGridChange = nullptr;
  ScriptableEvent* onNewMaxWeapon = nullptr;
  ScriptableEvent* onGiftboxClick = nullptr;
  StartGameButton* startGameButton = nullptr;
  // Handed over by the lobby's builder.
  ScreenNavigator* gameMessageManager = nullptr;
  const DiggerGameBalance* gameBalance = nullptr;
  AdsManager* adsManager = nullptr;
  TutorialController* tutorialController = nullptr;
  // Opened by the upgrades button; told to refresh its mark with the lobby's buttons.
  PlayerUpgradesUI* playerUpgradesUI = nullptr;
  // The pot on offlineCoinsButton, which opens the offline coins dialog.
  OfflineCoinsButton* offlineCoins = nullptr;
  OfflineCoinsDialog* offlineCoinsDialog = nullptr;
  // Opened by the skins button.
  UnitSkinsUI* unitSkinsUI = nullptr;
  // Opened by the shop button; without one the button opens the coming-soon panel.
  SingleScreen* shopScreen = nullptr;
  // Opened by the daily tasks button.
  SingleScreen* dailyTasksUI = nullptr;
  // Features whose screens are not in the game yet open this panel.
  ComingSoonPanel* comingSoonPanel = nullptr;
  // Features whose screens are in the game: the screen each feature key opens.
  std::map<std::string, ScreenType, std::less<>> featureScreens;

  ScreenType GetScreenType() const override { return ScreenType::Lobby; }
  void Show() override;
  // Closes the new pickaxe dialog, the offline coins dialog (unless it is busy) or the
  // coming-soon panel; the lobby itself is the first
  // screen, and the gift box picker stays until it is stopped (its box is being opened).
  bool OnBackKey() override;
  void UpdateButtons();

  void OnEvent(ScriptableEvent& e) override;
  void OnPlayerDataChanged(PlayerData& data, PlayerData::DataType dataType, int amount) override;

  void OnBuyWeaponButtonClick();
  void OnBuyWeaponForAdsClick();
  void RewardedAdsDidFinish(bool success);
  void OnStartGameClick();
  void OnControlPointerDown();
  void ShowGoToArena(bool value);
  // A lobby feature button: its screen, or the coming-soon panel named by `featureKey`.
  static constexpr const char* UPGRADES_FEATURE = "upgrades";
  static constexpr const char* OFFLINE_COINS_FEATURE = "offline_coins";
  static constexpr const char* SKINS_FEATURE = "skins";
  static constexpr const char* FORTUNE_WHEEL_FEATURE = "fortune_wheel";
  static constexpr const char* FORTUNE_WHEEL_BUTTON = "FortuneWheelButton";
  static constexpr const char* SHOP_FEATURE = "shop";
  static constexpr const char* DAILY_TASKS_FEATURE = "daily_tasks";
  void OnFeatureClick(const std::string& featureKey);
  void OnSettingsClick();

  int WeaponPrice() const { return _weaponPrice; }
  int WeaponId() const { return _weaponId; }
  int RVWeaponId() const { return _rvWeaponId; }
  const std::string& WeaponName() const { return _weaponName; }
  bool IsLobbyBusy() const { return _isBusy; }
  // The object name of the dialog open over the lobby, "None" when there is none.
  std::string OpenDialogName() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsTutorialVisit() const;
  ScreenNavigator& Messages() const;
  AdsManager& Ads() const;

  int _weaponPrice = FIRST_PRICE;
  int _weaponId = 1;
  int _rvWeaponId = 1;
  std::string _weaponName;
  bool _isBusy = false;
};

}  // namespace ow::game
