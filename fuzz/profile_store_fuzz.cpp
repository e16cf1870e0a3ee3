// A save written by anyone: the bytes become rows of the store (every key the profile
// reads, or any other, with a value of any SQLite type), and the profile loads from it
// without a fault, within its documented shapes and ranges, and counts on from the
// loaded values at the int limits without a fault.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/PlayerData.h"

namespace {

using ow::game::TextKeys;

// A fuzz byte picks a key by position; random text would hardly ever spell one the profile reads.
// Adding or moving a key changes what a stored input means.
const char* const KEYS[] = {
    TextKeys::PREFS_CURRENT_WIN,
    TextKeys::PREFS_CURRENT_ATTEMPT,
    TextKeys::PREFS_COINS,
    TextKeys::PREFS_COINS_GAINED,
    TextKeys::PREFS_COINS_SPENT,
    TextKeys::PREFS_EXP,
    TextKeys::PREFS_TOTAL_EXP,
    TextKeys::PREFS_STARS,
    TextKeys::PREFS_RATED_APP,
    TextKeys::PREFS_TUTORIAL,
    TextKeys::PREFS_RV_WEAPON_WIN,
    TextKeys::PREFS_SKINS_SHOP_WIN,
    TextKeys::PREFS_FACE_ID,
    TextKeys::PREFS_HAT_ID,
    TextKeys::PREFS_OWNED_WEAPONS,
    TextKeys::PREFS_REVEALED_WEAPONS,
    TextKeys::PREFS_UPGRADES,
    TextKeys::PREFS_SKINS,
    ow::game::PlayerData::PREFS_DAYS_REG,
    TextKeys::PREFS_NEW_WEAPON_PENDING,
};
constexpr std::size_t KEY_COUNT = sizeof(KEYS) / sizeof(KEYS[0]);

// Reads the fuzz bytes front to back; past the end everything is zero.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}
  bool Empty() const { return _pos >= _size; }
  std::uint8_t Byte() { return Empty() ? 0 : _data[_pos++]; }
  // The first byte ends up highest: a lone 01 at the end of the input gives 0x0100000000000000, as
  // the seven missing bytes read as zero. Built unsigned, so shifting into the top bit is no
  // signed overflow.
  std::int64_t Int() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | Byte();
    return static_cast<std::int64_t>(v);
  }
  std::string Text() {
    // A length byte of 70 asks for 70 % 64 = 6 characters; the text is shorter if the input ends
    // first.
    std::size_t n = Byte() % 64;
    std::string out;
    while (n-- > 0 && !Empty()) out.push_back(static_cast<char>(Byte()));
    return out;
  }

 private:
  const std::uint8_t* _data;
  std::size_t _size;
  std::size_t _pos = 0;
};

// The folder's name is made on the first call and reused by every input of the process; the log is
// silenced in the same one-time step.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string path = (std::filesystem::temp_directory_path() / "ow-profile-fuzz-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so path has to be a writable
    // string.
    if (!::mkdtemp(path.data())) std::abort();
    ow::Log::SetSink([](ow::LogLevel, std::string_view) {});
    return path;
  }();
  return folder;
}

// Each row takes a pick byte, the text of a free key if picked, a type byte and the value.
// Stopping at 64 rows keeps a long input from making a slow run.
void WriteRows(const std::string& file, Bytes& in) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
  // The value column has no declared type, so SQLite keeps the bound type as it is, and the
  // profile can meet text or a blob where it expects a number.
  sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  // The key is the primary key, so a repeated one replaces the earlier row instead of failing.
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", -1, &insert, nullptr);
  for (int row = 0; row < 64 && !in.Empty(); ++row) {
    std::uint8_t pick = in.Byte();
    // Picks below 0xF0 name a known key: 25 % 20 = 5 gives PREFS_EXP.
    std::string key = pick < 0xF0 ? KEYS[pick % KEY_COUNT] : in.Text();
    sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    switch (in.Byte() % 5) {
      case 0:
        sqlite3_bind_int64(insert, 2, in.Int());
        break;
      case 1: {
        std::int64_t bits = in.Int();
        double d;
        // Copies the bits instead of converting the number, so infinities and extreme exponents
        // turn up as well. SQLite stores a NaN as NULL.
        std::memcpy(&d, &bits, sizeof d);
        sqlite3_bind_double(insert, 2, d);
        break;
      }
      case 2: {
        std::string text = in.Text();
        // SQLITE_TRANSIENT makes SQLite take its own copy: the string is gone at the end of this
        // case, before sqlite3_step runs.
        sqlite3_bind_text(insert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
      case 3: {
        std::string blob = in.Text();
        sqlite3_bind_blob(insert, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        break;
      }
      default:
        sqlite3_bind_null(insert, 2);
        break;
    }
    sqlite3_step(insert);
    // A statement must be reset before it is bound again. Old bindings survive the reset, but each
    // row sets both parameters.
    sqlite3_reset(insert);
  }
  // Finalized first, since sqlite3_close refuses to close a connection with an open statement.
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  // Each input starts from an empty folder, so no rows carry over and CREATE TABLE does not meet
  // an existing table.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Bytes in(data, size);
  WriteRows(folder + "/" + ow::PreferencesStore::FILE_NAME, in);

  ow::EngineOptions options;
  // A fixed seed, so a failing input fails the same way when replayed.
  options.seed = 1;
  options.headless = true;
  options.dataDir = folder;
  options.assetsDir = OREWHEEL_SOURCE_ASSETS;
  {
    // The enclosing block destroys the engine and its store before the next input removes their
    // folder.
    ow::Engine engine(std::move(options));
    engine.AddSystem<ow::PreferencesStore>(folder);
    ow::game::PlayerData& profile = ow::game::DataAssets::Get<ow::game::PlayerData>();
    profile.LoadLocalData();
    // What the board and the wheel index into.
    if (profile.OwnedWeapons.size() < static_cast<std::size_t>(ow::game::PlayerData::OWNED_WEAPONS_LENGTH))
      std::abort();
    if (profile.Upgrades.size() < static_cast<std::size_t>(ow::game::PlayerSkillsData::MAX_UPGRADES_COUNT))
      std::abort();
    // The ranges the game counts with.
    if (profile.CurrentWin < 1 || profile.CurrentAttempt < 0 || profile.Coins < 0 || profile.CurrentEXP < 0 ||
        profile.TotalExp < 0 || profile.Stars < 0 || profile.TotalCoinsGainedEvents < 0 ||
        profile.TotalCoinsSpentEvents < 0 || profile.NewWeaponPending < 0)
      std::abort();
    for (int level : profile.Upgrades)
      if (level < 0 || level >= ow::game::PlayerSkillsData::MAX_TABLE_LENGTH) std::abort();
    (void)profile.DaysReg();
    // Counting on from whatever loaded, at the limits (UBSan stops on any overflow).
    constexpr int MAX = std::numeric_limits<int>::max();
    // MIN has no positive counterpart in an int, so code that simply negates the amount overflows
    // on it.
    constexpr int MIN = std::numeric_limits<int>::min();
    profile.AddCoins(MAX, false);
    profile.SpendCoins(MIN, false);
    profile.AddTotalCoinsGainedEvents();
    profile.AddEXP(MAX, false);
    profile.SpendStars(MIN, false);
    profile.OnGameLevelStart();
    for (int skill = 0; skill < ow::game::PlayerSkillsData::MAX_UPGRADES_COUNT; ++skill)
      profile.UpgradeSkill(skill, false);
    // The loaded amounts are at least 0, so adding MAX must stop at exactly MAX, and the calls
    // since then must not have moved it.
    if (profile.Coins != MAX || profile.TotalExp != MAX) std::abort();
    profile.SpendCoins(MAX, false);
    // Even from MAX, adding MIN would give -1, so the experience must stop at 0.
    profile.AddEXP(MIN, false);
    if (profile.Coins != 0 || profile.CurrentEXP != 0) std::abort();
    (void)profile.SaveData();
    engine.Quit();
  }
  return 0;
}
