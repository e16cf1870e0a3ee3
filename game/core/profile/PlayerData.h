#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/board/MergeBoard.h"

namespace ow::game {

class DiggerGameBalance;
class SkinsCollection;

// The player profile: one shared data asset (DataAssets::Get<PlayerData>()) that loads
// itself once from the preferences store, writes each group of fields back under fixed
// keys and tells listeners when coins or experience change.
class PlayerData {
 public:
  enum class DataType { Cash = 0, Exp = 1 };

  // Told of coin and experience changes. A listener removes itself when it is disabled;
  // one destroyed without doing so is skipped, since the profile only keeps a checked
  // handle to it. Implementers may be deleted as themselves, so the destructor is
  // protected and virtual.
  class IPlayerDataListener : public Trackable {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
   public:
    virtual void OnPlayerDataChanged(PlayerData& playerData, DataType dataType, int amount) = 0;

   protected:
    virtual ~IPlayerDataListener() = default;
  };

  static constexpr int MAX_EQUIPPED_WEAPONS = MergeBoard::SLOT_COUNT;  // wheel slots
  static constexpr int MAX_OWNED_WEAPONS = MergeBoard::CELL_COUNT;     // board cells
  static constexpr const char* DEFAULT_EQUIPPED_WEAPONS = "1_0_0_0_0_0_0_0";
  static constexpr const char* DEFAULT_GRID_WEAPONS = "0_0_0_0_0_0_0_0_0";
  static constexpr const char* DEFAULT_REVEALED_WEAPONS = "1_1_1_0_0_0_0_0_0_0";
  static constexpr const char* DEFAULT_UPGRADES = "0_0_0_0_0";
  static constexpr const char* DEFAULT_OWNED_WEAPONS = "0_0_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0";
  static constexpr const char* PREFS_DAYS_REG = "PREFS_DAYS_REG";
  // Named events (ScriptableEvents) the profile raises for features above it that count
  // what the player does, before it saves the change: a level started, won or lost, coins
  // gained (IntParameter: the amount), coins spent (the price) and a skill bought (its index).
  static constexpr const char* REPORT_LEVEL_STARTED = "profile_level_started";
  static constexpr const char* REPORT_LEVEL_WON = "profile_level_won";
  static constexpr const char* REPORT_LEVEL_LOST = "profile_level_lost";
  static constexpr const char* REPORT_COINS_GAINED = "profile_coins_gained";
  static constexpr const char* REPORT_COINS_SPENT = "profile_coins_spent";
  static constexpr const char* REPORT_SKILL_UPGRADED = "profile_skill_upgraded";
  // Board cells then wheel slots.
  static constexpr int OWNED_WEAPONS_LENGTH = MergeBoard::PLACE_COUNT;

  // Configuration. Null references mean the shared assets of DataAssets.
  DiggerGameBalance* gameBalance = nullptr;
  SkinsCollection* skinsCollection = nullptr;
  int debugWin = -1;    // > 0: replaces the stored level number at load
  int debugCoins = -1;  // > 0: replaces the stored coin balance at load

  // Profile state.
  int CurrentWin = 1;
  int CurrentAttempt = 0;
  int CurrentEXP = 0;
  int TotalExp = 0;
  int Coins = 0;
  int TotalCoinsGainedEvents = 0;
  int TotalCoinsSpentEvents = 0;
  int Stars = 0;
  int LastRVWeaponWin = 1;
  int LastSkinsShopWin = 1;
  int CurrentSkin = 101;
  int BackSkin = 1;
  bool AppRated = false;
  bool TutorialCompleted = false;
  bool IsGameRated = false;
  std::vector<int> OwnedSkins;  // "owned_skins", read back when the profile loads
  // The merge board's 17 places in MergeBoard's order: 0 (empty), -1 (gift box) or a
  // pickaxe id.
  std::vector<int> OwnedWeapons;
  // Entry id - 1 is 1 when pickaxe id has been shown to the player.
  std::vector<int> RevealedWeapons;
  // Upgrade level per skill, indexed by SkillType.
  std::vector<int> Upgrades;
  // The pickaxe whose discovery reward is offered and not yet paid, 0 for none. Stored so
  // that a reward on screen when the game is killed or closed is offered again.
  int NewWeaponPending = 0;

  // Whole days since the first start.
  int DaysReg() const;
  bool IsLoaded() const { return _isLoadedLocal; }

  // Set by the analytics facade so the load can register the profile with it (the
  // profile does not depend on the services library). Unset, registration is skipped.
  static void SetAnalyticsRegistration(std::function<void(PlayerData&)> registration);
  // Told after WipePlayer has emptied the store, for features that keep stored switches
  // of their own in memory (the profile does not depend on them). Unset, nobody is told.
  static void SetWipeNotification(std::function<void()> notification);

  // Loads once per process; later calls do nothing.
  void LoadLocalData();
  void LoadData() { LoadLocalData(); }
  // Writes the whole profile and flushes. False before the first load, or when the
  // flush failed (the store keeps the changes for its next flush).
  bool SaveData();
  void SaveCurrentWin(bool finalize);
  void SaveCurrentAttempt(bool finalize);
  void SaveCoins(bool finalize);
  void SaveExp(bool finalize);
  void SaveTutorial(bool finalize);
  void SaveAppRated(bool finalize);
  void SaveCurrentSkin(bool finalize);
  void SaveOwnedNumbers(bool finalize);
  void SaveRevealedWeapons(bool finalize);
  void SaveUpgrades(bool finalize);
  void SaveOwnedSkins(bool finalize);
  void Finalize(bool value);
  // Deletes every key of the store (other features' keys too), loads the defaults and flushes.
  void WipePlayer();
  // The hook for a remote save; there is none yet.
  void CloudSave() {}

  // Coins, experience and stars saturate at 0 and at the int maximum.
  void AddCoins(int value, bool saveProgress);
  // Does not check the balance: callers compare Coins with the price first.
  void SpendCoins(int value, bool saveProgress);
  void AddTotalCoinsGainedEvents();
  void AddEXP(int value, bool saveProgress);
  void ResetExp(bool saveProgress);
  void SpendStars(int value, bool saveProgress);

  void OnGameLevelStart();
  // Next level: empty board with three gift boxes, the level's pickaxe alone on the wheel.
  void OnWin();
  void OnLose();

  // Ids below 1 are ignored.
  void SetWeaponRevealed(int weaponId, bool finalize);
  // 0 clears it.
  void SetNewWeaponPending(int weaponId, bool finalize);
  bool IsWeaponRevealed(int weaponId) const;
  void UpgradeSkill(int skillIndex, bool finalize);
  void SetCurrentSkinId(int value) { CurrentSkin = value; }
  void SetBackSkin(int value) { BackSkin = value; }
  bool IsSkinOwned(int skinId) const;
  void AddSkin(int /*skinType*/, int /*skinId*/) {}
  void OnWeaponRewarded(int /*weaponId*/) {}
  void SetTutorialComplete(bool value);
  void SetAppRated();
  void OnGameRated();
  void OnRVWeaponClaim();
  void OnSkinsShopOpen();

  void AddListener(IPlayerDataListener& listener);
  void RemoveListener(IPlayerDataListener& listener);
  // In registration order. A listener added during the walk is first told of the next
  // change; one removed during the walk is not told any more.
  void NotifyListeners(DataType dataType, int value);
  void OnAwake() { _listeners.clear(); }

 private:
  DiggerGameBalance& Balance() const;
  SkinsCollection& Skins() const;
  std::vector<int> ReadList(std::string_view key, std::string_view defaultList) const;
  // A whole number stored outside lowest..highest (even past 64 bits) is held at the
  // nearer end with one error line; anything else reads as PreferencesStore::GetInt.
  int ReadInt(std::string_view key, int defaultValue, int lowest, int highest) const;
  void WriteList(std::string_view key, const std::vector<int>& list);
  bool IsListening(const IPlayerDataListener* listener) const;
  // Raises the named event when an engine runs.
  static void Report(const char* eventName, int amount);

  bool _isLoadedLocal = false;
  int _dayReg = 0;
  std::vector<Ref<IPlayerDataListener>> _listeners;
};

}  // namespace ow::game
