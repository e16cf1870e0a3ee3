/*
 * Loads the data files of an assets folder, checks them against each other and against the art,
 * and prints the problems with their count. RunDataCheck drives it: it starts a headless engine,
 * catches error lines in a log sink while the catalogues load, then checks what was loaded, so the
 * loads have to come first. The checks of levels, themes and skins report through the log and are
 * counted by their lines, while CheckTexts returns a count. DataRulesTables stands apart and
 * writes out the rule tables of the data files.
 */
#include "app/DataCheck.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
#include "game/art/FaceSkinArt.h"
#include "game/art/LevelThemes.h"
#include "game/art/ThemeIconArt.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/LevelText.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/GameContext.h"
#include "game/feedback/FxManagerSettings.h"
#include "game/feedback/SoundManagerSettings.h"
#include "game/localization/LocalizationCheck.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/CSVTableCheck.h"
#include "game/purchasing/StandInStoreSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsSettings.h"
#include "game/shop/ShopCatalogue.h"
#include "game/tasks/TaskTableCheck.h"
#include "game/ui/AnimationCurves.h"
#include "game/wheel/FortuneWheelManager.h"

namespace ow::app {
namespace {

using namespace ow::game;

constexpr int BLOCK_KINDS = 26;  // level grids name blocks "a" to "z"

// A picture a record names: missing, or one the art does not draw, is one line.
void CheckPicture(std::string_view file, const std::string& field, const std::string& name, bool drawn) {
  if (name.empty())
    Log::Error("DataFile: {0}: field \"{1}\" is missing; a texture name is needed", file, field);
  else if (!drawn)
    Log::Error("DataFile: {0}: field \"{1}\" is \"{2}\", a texture the game does not draw", file, field, name);
}

// Each theme's id is its place in the list (the theme with id k is the k-th), used
// once; its ground and its icon are ones the art draws.
void CheckThemes(const std::vector<LevelSkin>& themes) {
  if (themes.empty())
    Log::Error("DataFile: themes.json: field \"themes\" is empty; every level would have a white sky");
  std::set<int> ids;
  for (std::size_t i = 0; i < themes.size(); ++i) {
    // A repeated id is reported as a repeat only, even if it suits its place. Ids 1, 3, 3 give two
    // lines: the second theme should be 2, and the third is a repeat, although 3 is right for its
    // place.
    if (!ids.insert(themes[i].id).second)
      Log::Error("DataFile: themes.json: field \"themes[{0}].id\" is {1}, an id an earlier theme has", i, themes[i].id);
    else if (themes[i].id != static_cast<int>(i) + 1)
      Log::Error("DataFile: themes.json: field \"themes[{0}].id\" is {1}; the theme at this place is {2}", i,
                 themes[i].id, i + 1);
    // The art draws the ground of each texture name it knows; any other is drawn as earth.
    if (!LevelThemes::HasTexture(themes[i].textureName))
      Log::Error("DataFile: themes.json: field \"themes[{0}].texture\" is \"{1}\", a ground the game does not draw", i,
                 themes[i].textureName);
    CheckPicture("themes.json", "themes[" + std::to_string(i) + "].icon", themes[i].icon,
                 ThemeIconArt::Has(themes[i].icon));
  }
}

// Ids used once, the default skin among them, and every picture one the art draws.
void CheckSkins(const SkinsCollection& skins) {
  if (!skins.GetSkinById(skins.GetDefaultSkinId()))
    Log::Error("DataFile: skins.json: field \"defaultSkinId\" names skin {0}, which the skin list does not hold",
               skins.GetDefaultSkinId());
  std::set<int> ids;
  const std::vector<UnitSkinData>& all = skins.GetAllSkins();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const UnitSkinData& skin = all[i];
    const std::string at = "skins[" + std::to_string(i) + "]";
    if (!ids.insert(skin.id).second)
      Log::Error("DataFile: skins.json: field \"{0}.id\" is {1}, an id an earlier skin has", at, skin.id);
    CheckPicture("skins.json", at + ".icon", skin.icon, FaceSkinArt::Has(skin.icon));
    CheckPicture("skins.json", at + ".headTexture", skin.headTex, FaceSkinArt::Has(skin.headTex));
    CheckPicture("skins.json", at + ".handTexture", skin.handTex, FaceSkinArt::Has(skin.handTex));
  }
}

// Needs the catalogues loaded. It returns nothing: RunDataCheck counts the error lines logged from
// here, so each problem has to be exactly one Log::Error line, and an error line logged for any
// other reason would count as a problem.
void CheckCrossReferences(GameContext& context, const std::string& assetsDir) {
  const auto& pickaxes = context.Get<PickaxesDB>();
  const auto& blocks = context.Get<DiggerBlocksDB>();
  const auto& balance = context.Get<DiggerGameBalance>();
  const auto& skins = context.Get<SkinsCollection>();
  const auto& skills = context.Get<PlayerSkillsData>();
  const std::string balanceFile(DiggerGameBalance::FILE_NAME);

  // 0 is passed over without a report; any other id has to lie between 1 and GetMaxId(). With a
  // highest id of 16, both 17 and -1 are reported.
  auto checkPickaxe = [&](int id, const std::string& field) {
    if (id != 0 && (id < 1 || id > pickaxes.GetMaxId()))
      Log::Error("DataFile: {0}: field \"{1}\" names pickaxe {2}, which pickaxes.json does not hold", balanceFile,
                 field, id);
  };
  checkPickaxe(balance.maxWeaponId, "maxWeaponId");
  checkPickaxe(balance.rvWeaponId, "rvWeaponId");
  for (size_t i = 0; i < balance.levels.size(); ++i) {
    const LevelData& level = balance.levels[i];
    std::string at = "levels[" + std::to_string(i) + "]";
    checkPickaxe(level.weaponId, at + ".weaponId");
    checkPickaxe(level.rvWeaponId, at + ".rvWeaponId");
    // Only one branch runs for a level, so a missing name or file is not reported a second time as
    // bad text. A source that is not a plain file name skips the existence test, so no path is
    // built from it, and goes on to the branches below. The last branch parses the text only for
    // its list of problems and drops the result.
    if (level.source.empty()) {
      Log::Error("DataFile: {0}: field \"{1}.source\" is missing; the level has no blocks", balanceFile, at);
    } else if (DiggerGameBalance::IsPlainFileName(level.source) &&
               !std::filesystem::exists(assetsDir + "/levels/" + level.source)) {
      Log::Error("DataFile: {0}: field \"{1}.source\" names levels/{2}, which does not exist", balanceFile, at,
                 level.source);
    } else if (!level.textError.empty()) {
      Log::Error("DataFile: {0}: field \"{1}.source\": {2}", balanceFile, at, level.textError);
    } else {
      std::vector<LevelText::Problem> problems;
      LevelText::Parse(level.text, &problems);
      for (const LevelText::Problem& problem : problems)
        Log::Error("Level: levels/{0}:{1}: {2}", level.source, problem.line, problem.message);
    }
  }
  if (balance.levels.empty())
    Log::Error("DataFile: {0}: field \"levels\" is empty; every level would have no blocks", balanceFile);
  // With 40 levels, 0 to 39 are valid. For an empty list the upper bound is left out, since the
  // empty list has just been reported, but a negative index still gets its own line.
  if (balance.cycledLevelIndex < 0 ||
      (!balance.levels.empty() && balance.cycledLevelIndex >= static_cast<int>(balance.levels.size())))
    Log::Error("DataFile: {0}: field \"cycledLevelIndex\" is outside the level list", balanceFile);

  // Reading every block id reports the holes (one error line per missing id).
  for (int id = 1; id <= BLOCK_KINDS; ++id) blocks.Get(id);

  CheckThemes(context.Get<LevelPainter>().GetAllSkins());
  CheckSkins(skins);
  if (skills.GetPrices().empty()) Log::Error("DataFile: skills.json: field \"prices\" is empty");
}

// The localization file has every key the code and the data files name, in every
// language, and every shipped semicolon table reads as it was meant.
int CheckTexts(GameContext& context, const std::string& assetsDir) {
  // Starts from the keys the code uses and adds those named by the skins, shop items and store
  // prices. Empty names are left out, because a field that names no text needs none in the file.
  std::vector<std::string> keys(LocalizationKeys::ALL.begin(), LocalizationKeys::ALL.end());
  for (const UnitSkinData& skin : context.Get<SkinsCollection>().GetAllSkins())
    if (!skin.localizationKey.empty()) keys.push_back(skin.localizationKey);
  for (const ConsumableItem& item : context.Get<ShopCatalogue>().items)
    for (const std::string& key : {item.Name, item.Desc})
      if (!key.empty()) keys.push_back(key);
  for (const StandInStoreSettings::Price& price : context.Get<StandInStoreSettings>().prices)
    if (!price.titleKey.empty()) keys.push_back(price.titleKey);
  // These three checks return their counts, and RunDataCheck adds the sum instead of counting
  // lines.
  return LocalizationCheck::CheckFile(assetsDir + "/" + LocalizationManager::RESOURCE_FILE, "Strings.xml", keys) +
         CSVTableCheck::CheckFolder(assetsDir + "/tables") + TaskTableCheck::CheckFile(assetsDir);
}

}  // namespace

// The tables come out in the order of the add calls. A further data file needs its own add here
// and its own load in RunDataCheck, as neither list is made from the other.
std::string DataRulesTables() {
  std::string out;
  auto add = [&](std::string_view file, std::span<const DataRule> rules) {
    if (!out.empty()) out += '\n';
    out += DataFile::RulesTable(file, rules);
  };
  add(PickaxesDB::FILE_NAME, PickaxesDB::Rules());
  add(DiggerBlocksDB::FILE_NAME, DiggerBlocksDB::Rules());
  add(PlayerSkillsData::FILE_NAME, PlayerSkillsData::Rules());
  add(DiggerGameBalance::FILE_NAME, DiggerGameBalance::Rules());
  add(SkinsCollection::FILE_NAME, SkinsCollection::Rules());
  add(LevelPainter::FILE_NAME, LevelPainter::Rules());
  add(SoundManagerSettings::FILE_NAME, SoundManagerSettings::Rules());
  add(FxManagerSettings::FILE_NAME, FxManagerSettings::Rules());
  add(AnimationCurves::FILE_NAME, AnimationCurves::Rules());
  add(AdsManager::SETTINGS_FILE, AdsManager::SettingsRules());
  add(AnalyticsSettings::FILE_NAME, AnalyticsSettings::Rules());
  add(FortuneWheelManager::FILE_NAME, FortuneWheelManager::Rules());
  add(ShopCatalogue::FILE_NAME, ShopCatalogue::Rules());
  add(StandInStoreSettings::FILE_NAME, StandInStoreSettings::Rules());
  return out;
}

int RunDataCheck(const std::string& assetsDir) {
  EngineOptions options;
  options.headless = true;
  options.assetsDir = assetsDir;
  Engine engine(options);
  GameContext& context = GameContext::Of(engine);

  // Printed lines and problems differ: the reader logs at most a screenful per file and
  // counts the rest, so the loaders' problems are its count.
  std::vector<std::string> lines;
  // The sink keeps error lines and drops all others without passing them to `previous`. It refers
  // to the local `lines`, so the former sink has to be put back before this function returns.
  Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) lines.emplace_back(line);
  });
  // The total may already hold problems from earlier loads, so only the difference belongs to this
  // run.
  const std::size_t before = DataFile::TotalProblems();
  DiggingCatalogues::LoadAll(context);
  context.Get<SoundManagerSettings>().Load();
  context.Get<FxManagerSettings>().Load();
  context.Get<AnimationCurves>().Load();
  context.Get<AdsManager>().LoadSettings();
  // A temporary is enough: the settings are loaded for the problems the reader finds, then
  // dropped.
  AnalyticsSettings().Load();
  context.Get<FortuneWheelManager>().Load();
  context.Get<ShopCatalogue>().Load();
  context.Get<StandInStoreSettings>().Load();
  std::size_t problems = DataFile::TotalProblems() - before;
  // Marks where the loaders' lines end. Their problems are already in the count, so only lines
  // after this mark are added to it.
  const std::size_t loaderLines = lines.size();
  CheckCrossReferences(context, assetsDir);
  context.Get<FortuneWheelManager>().CheckCrossReferences();
  // If the loaders count 50 problems but log 20 lines, and the cross-checks log 3 more, the sum is
  // 50 + (23 - 20) = 53. This has to come before CheckTexts, or any lines it logs would be counted
  // here as well as in its return value.
  problems += lines.size() - loaderLines;
  problems += static_cast<std::size_t>(CheckTexts(context, assetsDir));
  Log::SetSink(std::move(previous));

  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  std::printf("data check: %zu problem%s in %s\n", problems, problems == 1 ? "" : "s", assetsDir.c_str());
  // Returns 0 or 1 and not the count, because an exit status keeps only the low 8 bits: 256
  // problems would read as 0, a success.
  return problems == 0 ? 0 : 1;
}

}  // namespace ow::app
