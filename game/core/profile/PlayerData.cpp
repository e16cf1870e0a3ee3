/*
 * Keeps the player's progress in plain fields, filled from the preferences store at load and
 * written back in groups. LoadLocalData runs first: it holds bad numbers at usable limits and
 * fills up short lists, so the gameplay methods can change fields directly. Those methods pass
 * changes on through listeners for coins and experience and through named events for the features
 * above. The save methods only set keys in the store; their flag decides whether a flush follows,
 * which lets several groups share one flush. A wipe empties the store and runs the same load
 * again.
 */
#include "game/core/profile/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/StringUtils.h"

namespace ow::game {
namespace {

// What start-up connects to the profile, kept by the running engine's game context.
struct ProfileHooks {
  // Empty until start-up sets it, so the load tests it before calling.
  std::function<void(PlayerData&)> analyticsRegistration;
  std::function<void()> wipeNotification;
};
// Returned by reference, so the setter and the load work on the same slot.
std::function<void(PlayerData&)>& AnalyticsRegistration() {
  return DataAssets::Get<ProfileHooks>().analyticsRegistration;
}
std::function<void()>& WipeNotification() { return DataAssets::Get<ProfileHooks>().wipeNotification; }

PreferencesStore& Store() { return PreferencesStore::Instance(); }

constexpr int INT_LIMIT = std::numeric_limits<int>::max();

// Coins and experience never leave 0..INT_LIMIT: a sum past either end stops there, so
// no balance wraps and the difference of two balances always fits an int.
int Saturated(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_LIMIT)); }

// Stops at the int maximum, because overflowing a signed int is undefined.
int Incremented(int value) { return value < INT_LIMIT ? value + 1 : value; }

// The stored value of `key` when it is a whole number, of whatever size a double holds
// (stored as a number or as text); std::nullopt for anything else.
std::optional<double> StoredWholeNumber(const PreferencesStore& store, std::string_view key) {
  std::optional<std::string> text = store.ValueText(key);
  if (!text) return std::nullopt;
  // A view into the local text: trimming moves its ends and copies nothing.
  std::string_view t = *text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so "+5" needs this to read as 5.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The end check refuses "12abc", the finite check refuses "inf" and "nan", which std::from_chars
  // accepts, and the truncation check refuses "1.5". "1e3" passes as 1000.
  if (t.empty() || error != std::errc() || end != t.data() + t.size() || !std::isfinite(value) ||
      std::trunc(value) != value)
    return std::nullopt;
  return value;
}

}  // namespace

// Takes effect at the next load; setting it after the profile has loaded does not register that
// profile by itself.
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
  // With a stored day of -2147483648 and today being day 739000, the difference is 2148222648,
  // which is past the int maximum and comes back as 2147483647.
  const std::int64_t days = std::int64_t{DateTimeUtils::GetNowDayFrom0001YearUTC()} - _dayReg;
  return static_cast<int>(
      std::clamp<std::int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One bad piece gives up the whole stored list: "1_x_3" yields the default, not 1, 0, 3. The
// default itself goes through the lenient parser, so it has to be well formed.
std::vector<int> PlayerData::ReadList(std::string_view key, std::string_view defaultList) const {
  std::string text = Store().GetString(key, defaultList);
  if (auto list = StringUtils::TryStringToIntList(text)) return std::move(*list);
  Log::Error("PlayerData: stored \"{0}\" is not a valid list (\"{1}\"); using the default", key, Excerpt(text));
  return StringUtils::StringToIntList(defaultList);
}

int PlayerData::ReadInt(std::string_view key, int defaultValue, int lowest, int highest) const {
  PreferencesStore& store = Store();
  // Compared as doubles, which hold each int exactly and much larger numbers too. With limits 0
  // and 2147483647, a stored 5000000000 becomes 2147483647 and a stored -3 becomes 0.
  if (std::optional<double> number = StoredWholeNumber(store, key); number && (*number < lowest || *number > highest)) {
    const int held = *number < lowest ? lowest : highest;
    Log::Error("PlayerData: stored \"{0}\" ({1}) is outside {2}..{3}; using {4}", key,
               Excerpt(store.ValueText(key).value_or("")), lowest, highest, held);
    return held;
  }
  // Reached by a number inside the limits, a missing key and text that is no whole number. The
  // default is not checked against the limits, so callers pass one that lies within them.
  return store.GetInt(key, defaultValue);
}

void PlayerData::WriteList(std::string_view key, const std::vector<int>& list) {
  Store().SetString(key, StringUtils::IntListToString(list));
}

void PlayerData::LoadLocalData() {
  if (_isLoadedLocal) return;
  // Set before anything is read, so a registered function that calls LoadData from inside this
  // load returns at once instead of starting it again.
  _isLoadedLocal = true;
  Log::Info("Local Data Load Start");
  PreferencesStore& store = Store();

  // Numbers outside what the game can count with (a damaged or edited save) are held at
  // the nearest usable value: levels from 1, balances and counters from 0.
  CurrentWin = debugWin > 0 ? debugWin : ReadInt(TextKeys::PREFS_CURRENT_WIN, 1, 1, INT_LIMIT);
  CurrentAttempt = ReadInt(TextKeys::PREFS_CURRENT_ATTEMPT, 0, 0, INT_LIMIT);

  // A debug balance goes into Coins itself, so the next SaveCoins stores it over the saved
  // balance.
  Coins = debugCoins > 0 ? debugCoins : ReadInt(TextKeys::PREFS_COINS, 200, 0, INT_LIMIT);
  TotalCoinsGainedEvents = ReadInt(TextKeys::PREFS_COINS_GAINED, 0, 0, INT_LIMIT);
  TotalCoinsSpentEvents = ReadInt(TextKeys::PREFS_COINS_SPENT, 0, 0, INT_LIMIT);
  CurrentEXP = ReadInt(TextKeys::PREFS_EXP, 0, 0, INT_LIMIT);
  TotalExp = ReadInt(TextKeys::PREFS_TOTAL_EXP, 0, 0, INT_LIMIT);
  Stars = ReadInt(TextKeys::PREFS_STARS, 0, 0, INT_LIMIT);

  // One key feeds two flags: AppRated needs exactly 1, while IsGameRated accepts any positive
  // number. A stored 2 gives false and true.
  int rated = store.GetInt(TextKeys::PREFS_RATED_APP, 0);
  AppRated = rated == 1;
  TutorialCompleted = store.GetInt(TextKeys::PREFS_TUTORIAL, 0) == 1;
  IsGameRated = rated > 0;

  LastRVWeaponWin = ReadInt(TextKeys::PREFS_RV_WEAPON_WIN, 0, 0, INT_LIMIT);
  LastSkinsShopWin = ReadInt(TextKeys::PREFS_SKINS_SHOP_WIN, 1, 0, INT_LIMIT);

  CurrentSkin = store.GetInt(TextKeys::PREFS_FACE_ID, Skins().GetDefaultSkinId());
  BackSkin = store.GetInt(TextKeys::PREFS_HAT_ID, 1);
  Skins().ApplySkinById(CurrentSkin);
  // Read back, so a later SaveOwnedSkins keeps what an earlier run stored.
  OwnedSkins = ReadList(TextKeys::PREFS_SKINS, "");

  OwnedWeapons = ReadList(TextKeys::PREFS_OWNED_WEAPONS, DEFAULT_OWNED_WEAPONS);
  // A list no longer than the wheel cannot hold the board as well, so it is replaced as a whole.
  // The default puts pickaxe 1 at index 9, the first wheel slot, and leaves the other sixteen
  // places empty.
  if (OwnedWeapons.size() <= static_cast<size_t>(MAX_EQUIPPED_WEAPONS)) {
    OwnedWeapons = StringUtils::StringToIntList(DEFAULT_OWNED_WEAPONS);
  } else if (OwnedWeapons.size() < static_cast<size_t>(OWNED_WEAPONS_LENGTH)) {
    // A list that holds the board but not every wheel slot keeps what it has; the missing
    // slots are empty, so code that walks the wheel never reads past the list.
    OwnedWeapons.resize(OWNED_WEAPONS_LENGTH, 0);
  }

  RevealedWeapons = ReadList(TextKeys::PREFS_REVEALED_WEAPONS, DEFAULT_REVEALED_WEAPONS);

  Upgrades = ReadList(TextKeys::PREFS_UPGRADES, DEFAULT_UPGRADES);
  // Skills missing from a shorter stored list start at level 0; a longer list keeps its extra
  // entries.
  if (Upgrades.size() < static_cast<size_t>(PlayerSkillsData::MAX_UPGRADES_COUNT))
    Upgrades.resize(PlayerSkillsData::MAX_UPGRADES_COUNT, 0);
  // No skill table holds more levels than this, so a higher level buys and gives nothing.
  constexpr int MAX_LEVEL = PlayerSkillsData::MAX_TABLE_LENGTH - 1;
  for (size_t i = 0; i < Upgrades.size(); ++i) {
    // A level is used as a table index, so it must stay between 0 and the last index: a stored -2
    // becomes 0.
    const int held = std::clamp(Upgrades[i], 0, MAX_LEVEL);
    if (held == Upgrades[i]) continue;
    Log::Error("PlayerData: stored \"{0}\" entry {1} ({2}) is outside 0..{3}; using {4}", TextKeys::PREFS_UPGRADES, i,
               Upgrades[i], MAX_LEVEL, held);
    Upgrades[i] = held;
  }
  NewWeaponPending = ReadInt(TextKeys::PREFS_NEW_WEAPON_PENDING, 0, 0, INT_LIMIT);

  // Called once the fields above are filled, so the registered function sees loaded values; the
  // registration day follows below.
  if (const auto& registration = AnalyticsRegistration()) registration(*this);

  _dayReg = store.GetInt(PREFS_DAYS_REG, 0);
  // 0 means no day has been recorded. Today is then stored and flushed at once, so the first day
  // survives a run that ends without another save.
  if (_dayReg == 0) {
    _dayReg = DateTimeUtils::GetNowDayFrom0001YearUTC();
    store.SetInt(PREFS_DAYS_REG, _dayReg);
    store.Flush();
  }
  Log::Info("Local Data Load End");
}

bool PlayerData::SaveData() {
  // Before the load the fields still hold their initial values, and writing those would replace
  // the stored progress.
  if (!_isLoadedLocal) return false;
  // Each group is written without a flush, so the single flush below covers them all and its
  // result decides the return value.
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

// With false the change stays in the store until some later flush.
void PlayerData::Finalize(bool value) {
  if (value) Store().Flush();
}

// The order matters. The store is emptied first so that the load finds only defaults, and the
// loaded flag must be cleared or LoadLocalData would return at once and leave the old progress in
// the fields. The notification comes last, when the profile and the store already hold the fresh
// state.
void PlayerData::WipePlayer() {
  Store().DeleteAll();
  _isLoadedLocal = false;
  LoadLocalData();
  Store().Flush();
  if (const auto& notification = WipeNotification()) notification();
}

void PlayerData::Report(const char* eventName, int amount) {
  if (!GameContext::Find()) return;
  ScriptableEvent& e = ScriptableEvents::Get(eventName);
  // The amount travels on the event object itself, so it has to be set before Invoke.
  e.IntParameter = amount;
  e.Invoke();
}

void PlayerData::AddCoins(int value, bool saveProgress) {
  // Added in 64 bits, then held: 2147483000 plus 1000 ends at 2147483647. Listeners get the
  // requested amount, not the real change: with 5 coins, adding -8 leaves 0 and passes on -8.
  Coins = Saturated(std::int64_t{Coins} + value);
  NotifyListeners(DataType::Cash, value);
  if (value > 0) Report(REPORT_COINS_GAINED, value);
  if (saveProgress) SaveCoins(false);
}

void PlayerData::SpendCoins(int value, bool saveProgress) {
  // The lowest int has no positive counterpart, so negating it would overflow; the int maximum
  // stands in for it.
  AddCoins(value == std::numeric_limits<int>::min() ? INT_LIMIT : -value, saveProgress);
  NotifyListeners(DataType::Cash, value);
  // Counts purchases, not coins: a price of 30 raises it by 1.
  TotalCoinsSpentEvents = Incremented(TotalCoinsSpentEvents);
  if (value > 0) Report(REPORT_COINS_SPENT, value);
  // AddCoins has already stored the new balance, but with the old purchase counter; this call
  // stores the raised one.
  if (saveProgress) SaveCoins(false);
}

// AddCoins leaves this counter alone, so a gain is counted only when the caller calls this as
// well.
void PlayerData::AddTotalCoinsGainedEvents() {
  TotalCoinsGainedEvents = Incremented(TotalCoinsGainedEvents);
  SaveCoins(false);
}

// The three totals rise together and part later: ResetExp clears only CurrentEXP and SpendStars
// lowers only Stars. Adding 50 to 10, 200 and 30 gives 60, 250 and 80.
void PlayerData::AddEXP(int value, bool saveProgress) {
  CurrentEXP = Saturated(std::int64_t{CurrentEXP} + value);
  TotalExp = Saturated(std::int64_t{TotalExp} + value);
  Stars = Saturated(std::int64_t{Stars} + value);
  NotifyListeners(DataType::Exp, value);
  // Flushes as well, unlike AddCoins; without saveProgress nothing is written to the store.
  if (saveProgress) SaveExp(true);
}

void PlayerData::ResetExp(bool saveProgress) {
  CurrentEXP = 0;
  // The values are set in the store either way; here saveProgress only decides about the flush.
  // SpendStars does the same.
  SaveExp(saveProgress);
  NotifyListeners(DataType::Exp, 0);
}

void PlayerData::SpendStars(int value, bool saveProgress) {
  Stars = Saturated(std::int64_t{Stars} - value);
  SaveExp(saveProgress);
  NotifyListeners(DataType::Exp, value);
}

void PlayerData::OnGameLevelStart() {
  // Not stored here: OnLose or SaveData writes the count, and OnWin sets it back to 0.
  if (CurrentAttempt < std::numeric_limits<int>::max()) ++CurrentAttempt;
  Report(REPORT_LEVEL_STARTED, 1);
}

void PlayerData::OnLose() {
  Report(REPORT_LEVEL_LOST, 1);
  SaveCurrentAttempt(true);
}

void PlayerData::OnWin() {
  // The last int level is replayed rather than wrapping to a negative level number.
  CurrentWin = Incremented(CurrentWin);
  // The writes below use fixed indices up to the first wheel slot, so the list must have its full
  // length first.
  if (OwnedWeapons.size() < static_cast<size_t>(OWNED_WEAPONS_LENGTH)) OwnedWeapons.resize(OWNED_WEAPONS_LENGTH);
  // Clears board and wheel alike. The index just after the board cells is the first wheel slot,
  // which receives the pickaxe for the level number raised above.
  std::fill(OwnedWeapons.begin(), OwnedWeapons.end(), 0);

  // Holds the cells still free for a gift. Each drawn cell is erased, so the three gifts land in
  // different cells: with nine cells, drawing position 0 three times picks cells 0, 1 and 2.
  std::vector<int> cells(MAX_OWNED_WEAPONS);
  std::iota(cells.begin(), cells.end(), 0);
  for (int gift = 0; gift < 3; ++gift) {
    int pick = Random::Range(0, static_cast<int>(cells.size()));
    OwnedWeapons[static_cast<size_t>(cells[static_cast<size_t>(pick)])] = -1;
    cells.erase(cells.begin() + pick);
  }
  // The level's pickaxe, never past the top of the catalogue.
  OwnedWeapons[MAX_OWNED_WEAPONS] = DataAssets::Get<PickaxesDB>().ClampId(Balance().GetWeaponId(CurrentWin));
  CurrentAttempt = 0;
  Report(REPORT_LEVEL_WON, 1);

  SaveCurrentAttempt(false);
  SaveCurrentWin(false);
  // Only the last of the three saves flushes, so attempt, level and board go out together.
  SaveOwnedNumbers(true);
}

void PlayerData::SetNewWeaponPending(int weaponId, bool finalize) {
  // A negative id counts as 0, meaning no reward is pending.
  NewWeaponPending = std::max(0, weaponId);
  Store().SetInt(TextKeys::PREFS_NEW_WEAPON_PENDING, NewWeaponPending);
  Finalize(finalize);
}

void PlayerData::SetWeaponRevealed(int weaponId, bool finalize) {
  if (weaponId >= 1) {
    // Grows the list just far enough, with zeros in the gap: with ten entries, revealing id 12
    // adds two and marks only the last.
    if (RevealedWeapons.size() < static_cast<size_t>(weaponId))
      RevealedWeapons.resize(static_cast<size_t>(weaponId), 0);
    RevealedWeapons[static_cast<size_t>(weaponId - 1)] = 1;
  }
  SaveRevealedWeapons(finalize);
}

bool PlayerData::IsWeaponRevealed(int weaponId) const {
  // An id past the end of the list counts as not revealed. The first test keeps 0 and negative ids
  // from turning into huge unsigned indices.
  return weaponId >= 1 && static_cast<size_t>(weaponId - 1) < RevealedWeapons.size() &&
         RevealedWeapons[static_cast<size_t>(weaponId - 1)] == 1;
}

// Takes no coins and does not look at the skill tables; it only raises the level by one.
void PlayerData::UpgradeSkill(int skillIndex, bool finalize) {
  if (skillIndex >= 0 && static_cast<size_t>(skillIndex) < Upgrades.size())
    Upgrades[static_cast<size_t>(skillIndex)] = Incremented(Upgrades[static_cast<size_t>(skillIndex)]);
  Report(REPORT_SKILL_UPGRADED, skillIndex);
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
  // The same key as SaveAppRated uses, so the next load sets AppRated too.
  Store().SetInt(TextKeys::PREFS_RATED_APP, 1);
  Store().Flush();
}

void PlayerData::OnRVWeaponClaim() {
  LastRVWeaponWin = CurrentWin;
  // SaveData does not write this key, so it is stored and flushed right here; OnSkinsShopOpen does
  // the same for its own.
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
  // Adding the same listener twice keeps one entry, so it is told once per change.
  if (!IsListening(&listener)) _listeners.emplace_back(&listener);
}

void PlayerData::RemoveListener(IPlayerDataListener& listener) {
  std::erase_if(_listeners, [&](const auto& ref) { return !ref || ref.Get() == &listener; });
}

void PlayerData::NotifyListeners(DataType dataType, int value) {
  // Walks a copy, since a listener may add or remove entries from inside its callback and that
  // would invalidate iterators into the live list. Each entry is checked against the live list
  // just before its call.
  const std::vector<Ref<IPlayerDataListener>> walk = _listeners;
  for (const auto& ref : walk)
    if (IPlayerDataListener* l = ref.Get(); l && IsListening(l)) l->OnPlayerDataChanged(*this, dataType, value);
}

}  // namespace ow::game
