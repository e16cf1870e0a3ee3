#include "game/core/profile/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/StringUtils.h"
#include "game/core/profile/TextKeys.h"
#include "game/digging/DiggerGameBalance.h"
#include "game/digging/PlayerSkillsData.h"
#include "game/digging/SkinsCollection.h"

namespace ow::game {
namespace {

std::function<void(PlayerData&)>& AnalyticsRegistration() {
  static std::function<void(PlayerData&)> registration;
  return registration;
}

std::function<void()>& WipeNotification() {
  static std::function<void()> notification;
  return notification;
}

PreferencesStore& Store() { return PreferencesStore::Instance(); }

}  // namespace

void PlayerData::SetAnalyticsRegistration(std::function<void(PlayerData&)> registration) {
  AnalyticsRegistration() = std::move(registration);
}

void PlayerData::SetWipeNotification(std::function<void()> notification) {
  WipeNotification() = std::move(notification);
}

DiggerGameBalance& PlayerData::Balance() const {
  return gameBalance ? *gameBalance : DataAssets::Get<DiggerGameBalance>();
}

SkinsCollection& PlayerData::Skins() const {
  return skinsCollection ? *skinsCollection : DataAssets::Get<SkinsCollection>();
}

// The stored day is not checked, so a damaged value may lie anywhere in the int range:
// the difference is taken wide and held at the nearest int.
int PlayerData::DaysReg() const {
  const std::int64_t days = std::int64_t{DateTimeUtils::GetNowDayFrom0001YearUTC()} - _dayReg;
  return static_cast<int>(
      std::clamp<std::int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<int> PlayerData::ReadList(std::string_view key, std::string_view defaultList) const {
  std::string text = Store().GetString(key, defaultList);
  if (auto list = StringUtils::TryStringToIntList(text)) return std::move(*list);
  Log::Error("PlayerData: stored \"{0}\" is not a valid list (\"{1}\"); using the default", key, Excerpt(text));
  return StringUtils::StringToIntList(defaultList);
}

void PlayerData::WriteList(std::string_view key, const std::vector<int>& list) {
  Store().SetString(key, StringUtils::IntListToString(list));
}

void PlayerData::LoadLocalData() {
  if (_isLoadedLocal) return;
  _isLoadedLocal = true;
  Log::Info("Local Data Load Start");
  PreferencesStore& store = Store();

  CurrentWin = debugWin > 0 ? debugWin : store.GetInt(TextKeys::PREFS_CURRENT_WIN, 1);
  CurrentAttempt = store.GetInt(TextKeys::PREFS_CURRENT_ATTEMPT, 0);

  Coins = debugCoins > 0 ? debugCoins : store.GetInt(TextKeys::PREFS_COINS, 200);
  TotalCoinsGainedEvents = store.GetInt(TextKeys::PREFS_COINS_GAINED, 0);
  TotalCoinsSpentEvents = store.GetInt(TextKeys::PREFS_COINS_SPENT, 0);
  CurrentEXP = store.GetInt(TextKeys::PREFS_EXP, 0);
  TotalExp = store.GetInt(TextKeys::PREFS_TOTAL_EXP, 0);
  Stars = store.GetInt(TextKeys::PREFS_STARS, 0);

  int rated = store.GetInt(TextKeys::PREFS_RATED_APP, 0);
  AppRated = rated == 1;
  TutorialCompleted = store.GetInt(TextKeys::PREFS_TUTORIAL, 0) == 1;
  IsGameRated = rated > 0;

  LastRVWeaponWin = store.GetInt(TextKeys::PREFS_RV_WEAPON_WIN, 0);
  LastSkinsShopWin = store.GetInt(TextKeys::PREFS_SKINS_SHOP_WIN, 1);

  CurrentSkin = store.GetInt(TextKeys::PREFS_FACE_ID, Skins().GetDefaultSkinId());
  BackSkin = store.GetInt(TextKeys::PREFS_HAT_ID, 1);
  Skins().ApplySkinById(CurrentSkin);

  OwnedWeapons = ReadList(TextKeys::PREFS_OWNED_WEAPONS, DEFAULT_OWNED_WEAPONS);
  if (OwnedWeapons.size() <= static_cast<size_t>(MAX_EQUIPPED_WEAPONS)) {
    OwnedWeapons = StringUtils::StringToIntList(DEFAULT_OWNED_WEAPONS);
  } else if (OwnedWeapons.size() < static_cast<size_t>(OWNED_WEAPONS_LENGTH)) {
    // A list that holds the board but not every wheel slot keeps what it has; the missing
    // slots are empty, so code that walks the wheel never reads past the list.
    OwnedWeapons.resize(OWNED_WEAPONS_LENGTH, 0);
  }

  RevealedWeapons = ReadList(TextKeys::PREFS_REVEALED_WEAPONS, DEFAULT_REVEALED_WEAPONS);

  Upgrades = ReadList(TextKeys::PREFS_UPGRADES, DEFAULT_UPGRADES);
  if (Upgrades.size() < static_cast<size_t>(PlayerSkillsData::MAX_UPGRADES_COUNT))
    Upgrades.resize(PlayerSkillsData::MAX_UPGRADES_COUNT, 0);
  NewWeaponPending = store.GetInt(TextKeys::PREFS_NEW_WEAPON_PENDING, 0);

  if (const auto& registration = AnalyticsRegistration()) registration(*this);

  _dayReg = store.GetInt(PREFS_DAYS_REG, 0);
  if (_dayReg == 0) {
    _dayReg = DateTimeUtils::GetNowDayFrom0001YearUTC();
    store.SetInt(PREFS_DAYS_REG, _dayReg);
    store.Flush();
  }
  Log::Info("Local Data Load End");
}

bool PlayerData::SaveData() {
  if (!_isLoadedLocal) return false;
  SaveCurrentWin(false);
  SaveCoins(false);
  SaveExp(false);
  SaveOwnedNumbers(false);
  SaveTutorial(false);
  SaveCurrentSkin(false);
  SaveCurrentAttempt(false);
  SaveRevealedWeapons(false);
  SaveUpgrades(false);
  if (!Store().Flush()) return false;
  Log::Info("Local Data Saved");
  return true;
}

void PlayerData::SaveCurrentWin(bool finalize) {
  Store().SetInt(TextKeys::PREFS_CURRENT_WIN, CurrentWin);
  Finalize(finalize);
}

void PlayerData::SaveCurrentAttempt(bool finalize) {
  Store().SetInt(TextKeys::PREFS_CURRENT_ATTEMPT, CurrentAttempt);
  Finalize(finalize);
}

void PlayerData::SaveCoins(bool finalize) {
  PreferencesStore& store = Store();
  store.SetInt(TextKeys::PREFS_COINS, Coins);
  store.SetInt(TextKeys::PREFS_COINS_SPENT, TotalCoinsSpentEvents);
  store.SetInt(TextKeys::PREFS_COINS_GAINED, TotalCoinsGainedEvents);
  Finalize(finalize);
}

void PlayerData::SaveExp(bool finalize) {
  PreferencesStore& store = Store();
  store.SetInt(TextKeys::PREFS_EXP, CurrentEXP);
  store.SetInt(TextKeys::PREFS_TOTAL_EXP, TotalExp);
  store.SetInt(TextKeys::PREFS_STARS, Stars);
  Finalize(finalize);
}

void PlayerData::SaveTutorial(bool finalize) {
  Store().SetInt(TextKeys::PREFS_TUTORIAL, TutorialCompleted ? 1 : 0);
  Finalize(finalize);
}

void PlayerData::SaveAppRated(bool finalize) {
  Store().SetInt(TextKeys::PREFS_RATED_APP, AppRated ? 1 : 0);
  Finalize(finalize);
}

void PlayerData::SaveCurrentSkin(bool finalize) {
  Store().SetInt(TextKeys::PREFS_FACE_ID, CurrentSkin);
  Store().SetInt(TextKeys::PREFS_HAT_ID, BackSkin);
  Finalize(finalize);
}

void PlayerData::SaveOwnedNumbers(bool finalize) {
  WriteList(TextKeys::PREFS_OWNED_WEAPONS, OwnedWeapons);
  Finalize(finalize);
}

void PlayerData::SaveRevealedWeapons(bool finalize) {
  WriteList(TextKeys::PREFS_REVEALED_WEAPONS, RevealedWeapons);
  Finalize(finalize);
}

void PlayerData::SaveUpgrades(bool finalize) {
  WriteList(TextKeys::PREFS_UPGRADES, Upgrades);
  Finalize(finalize);
}

void PlayerData::SaveOwnedSkins(bool finalize) {
  WriteList(TextKeys::PREFS_SKINS, OwnedSkins);
  Finalize(finalize);
}

void PlayerData::Finalize(bool value) {
  if (value) Store().Flush();
}

void PlayerData::WipePlayer() {
  Store().DeleteAll();
  _isLoadedLocal = false;
  LoadLocalData();
  Store().Flush();
  if (const auto& notification = WipeNotification()) notification();
}

void PlayerData::AddCoins(int value, bool saveProgress) {
  Coins += value;
  NotifyListeners(DataType::Cash, value);
  if (saveProgress) SaveCoins(false);
}

void PlayerData::SpendCoins(int value, bool saveProgress) {
  AddCoins(-value, saveProgress);
  NotifyListeners(DataType::Cash, value);
  ++TotalCoinsSpentEvents;
  if (saveProgress) SaveCoins(false);
}

void PlayerData::AddTotalCoinsGainedEvents() {
  ++TotalCoinsGainedEvents;
  SaveCoins(false);
}

void PlayerData::AddEXP(int value, bool saveProgress) {
  CurrentEXP += value;
  TotalExp += value;
  Stars += value;
  NotifyListeners(DataType::Exp, value);
  if (saveProgress) SaveExp(true);
}

void PlayerData::ResetExp(bool saveProgress) {
  CurrentEXP = 0;
  SaveExp(saveProgress);
  NotifyListeners(DataType::Exp, 0);
}

void PlayerData::SpendStars(int value, bool saveProgress) {
  Stars = std::max(0, Stars - value);
  SaveExp(saveProgress);
  NotifyListeners(DataType::Exp, value);
}

void PlayerData::OnWin() {
  // The last int level is replayed rather than wrapping to a negative level number.
  if (CurrentWin < std::numeric_limits<int>::max()) ++CurrentWin;
  if (OwnedWeapons.size() < static_cast<size_t>(OWNED_WEAPONS_LENGTH)) OwnedWeapons.resize(OWNED_WEAPONS_LENGTH);
  std::fill(OwnedWeapons.begin(), OwnedWeapons.end(), 0);

  std::vector<int> cells(MAX_OWNED_WEAPONS);
  std::iota(cells.begin(), cells.end(), 0);
  for (int gift = 0; gift < 3; ++gift) {
    int pick = Random::Range(0, static_cast<int>(cells.size()));
    OwnedWeapons[static_cast<size_t>(cells[static_cast<size_t>(pick)])] = -1;
    cells.erase(cells.begin() + pick);
  }
  OwnedWeapons[MAX_OWNED_WEAPONS] = Balance().GetWeaponId(CurrentWin);
  CurrentAttempt = 0;

  SaveCurrentAttempt(false);
  SaveCurrentWin(false);
  SaveOwnedNumbers(true);
}

void PlayerData::SetNewWeaponPending(int weaponId, bool finalize) {
  NewWeaponPending = std::max(0, weaponId);
  Store().SetInt(TextKeys::PREFS_NEW_WEAPON_PENDING, NewWeaponPending);
  Finalize(finalize);
}

void PlayerData::SetWeaponRevealed(int weaponId, bool finalize) {
  if (weaponId >= 1) {
    if (RevealedWeapons.size() < static_cast<size_t>(weaponId))
      RevealedWeapons.resize(static_cast<size_t>(weaponId), 0);
    RevealedWeapons[static_cast<size_t>(weaponId - 1)] = 1;
  }
  SaveRevealedWeapons(finalize);
}

bool PlayerData::IsWeaponRevealed(int weaponId) const {
  return weaponId >= 1 && static_cast<size_t>(weaponId - 1) < RevealedWeapons.size() &&
         RevealedWeapons[static_cast<size_t>(weaponId - 1)] == 1;
}

void PlayerData::UpgradeSkill(int skillIndex, bool finalize) {
  if (skillIndex >= 0 && static_cast<size_t>(skillIndex) < Upgrades.size()) ++Upgrades[static_cast<size_t>(skillIndex)];
  SaveUpgrades(finalize);
}

bool PlayerData::IsSkinOwned(int skinId) const {
  return std::find(OwnedSkins.begin(), OwnedSkins.end(), skinId) != OwnedSkins.end();
}

void PlayerData::SetTutorialComplete(bool value) {
  TutorialCompleted = value;
  SaveTutorial(true);
}

void PlayerData::SetAppRated() {
  AppRated = true;
  SaveAppRated(true);
}

void PlayerData::OnGameRated() {
  IsGameRated = true;
  Store().SetInt(TextKeys::PREFS_RATED_APP, 1);
  Store().Flush();
}

void PlayerData::OnRVWeaponClaim() {
  LastRVWeaponWin = CurrentWin;
  Store().SetInt(TextKeys::PREFS_RV_WEAPON_WIN, LastRVWeaponWin);
  Store().Flush();
}

void PlayerData::OnSkinsShopOpen() {
  LastSkinsShopWin = CurrentWin;
  Store().SetInt(TextKeys::PREFS_SKINS_SHOP_WIN, LastSkinsShopWin);
  Store().Flush();
}

bool PlayerData::IsListening(const IPlayerDataListener* listener) const {
  return std::any_of(_listeners.begin(), _listeners.end(), [&](const auto& ref) { return ref.Get() == listener; });
}

void PlayerData::AddListener(IPlayerDataListener& listener) {
  // Entries of listeners destroyed without removing themselves are dropped here.
  std::erase_if(_listeners, [](const auto& ref) { return !ref; });
  if (!IsListening(&listener)) _listeners.emplace_back(&listener);
}

void PlayerData::RemoveListener(IPlayerDataListener& listener) {
  std::erase_if(_listeners, [&](const auto& ref) { return !ref || ref.Get() == &listener; });
}

void PlayerData::NotifyListeners(DataType dataType, int value) {
  const std::vector<Ref<IPlayerDataListener>> walk = _listeners;
  for (const auto& ref : walk)
    if (IPlayerDataListener* l = ref.Get(); l && IsListening(l)) l->OnPlayerDataChanged(*this, dataType, value);
}

}  // namespace ow::game
