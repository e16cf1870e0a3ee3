/*
 * Publishes profile and level values to scripts as text under fixed names. Register binds each
 * name to a callback, and the helpers differ only in where the callback looks: the stored
 * PlayerData, or the level controller in the active scene. Nothing is read while registering. Each
 * lookup happens when a callback runs, so a script sees the value of that moment.
 */
#include "app/ScriptGameNames.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptNames.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/level/DMGameController.h"
#include "game/ui/GameMessagesManager.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/SingleScreen.h"

namespace ow::app {
namespace {

using game::DataAssets;
using game::PlayerData;

// The separator goes before every element but the first, so {1, 4, 7} gives "1_4_7" and an empty
// list gives an empty string.
std::string List(const std::vector<int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '_';
    text += std::to_string(values[i]);
  }
  return text;
}

// The callback outlives this call, so it captures read by value; capturing the reference would
// leave it dangling. The property pointer is used only to build the name here.
void Profile(const char* property, const std::function<std::string(const PlayerData&)>& read) {
  ScriptNames::Register(std::string("profile.") + property, [read](const ScriptContext&, std::string_view) {
    return ScriptValue{true, read(DataAssets::Get<PlayerData>())};
  });
}

// Takes a pointer to member rather than a value, so the field is read afresh from the profile each
// time.
void Int(const char* property, int PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return std::to_string(p.*field); });
}

void Flag(const char* property, bool PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return std::string(p.*field ? "true" : "false"); });
}

void Ints(const char* property, std::vector<int> PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return List(p.*field); });
}

// The level of the open scene; names read nothing outside a level.
void Level(const char* name, const std::function<std::string(const game::DMGameController&)>& read) {
  ScriptNames::Register(name, [read](const ScriptContext&, std::string_view) {
    // Searched for on every read, so no pointer to a controller is kept across a scene change.
    const auto* level = SceneManager::GetActiveScene().FindComponent<game::DMGameController>(true);
    if (!level) return ScriptValue{false, "no level in this scene"};
    return ScriptValue{true, read(*level)};
  });
}

// Completion is tested first, so a level still being played gives "None". Any finished level that
// is not a win gives "NoAmmo".
std::string ResultName(const game::DMGameController& level) {
  if (!level.IsGameComplete()) return "None";
  return level.IsWin() ? "Complete" : "NoAmmo";
}

}  // namespace

// Each script name is a string paired by hand with its member. Renaming a field leaves the script
// name as it was, and the compiler cannot notice a mismatched pair.
void ScriptGameNames::Register() {
  Int("CurrentWin", &PlayerData::CurrentWin);
  Int("CurrentAttempt", &PlayerData::CurrentAttempt);
  Int("CurrentEXP", &PlayerData::CurrentEXP);
  Int("TotalExp", &PlayerData::TotalExp);
  Int("Coins", &PlayerData::Coins);
  Int("TotalCoinsGainedEvents", &PlayerData::TotalCoinsGainedEvents);
  Int("TotalCoinsSpentEvents", &PlayerData::TotalCoinsSpentEvents);
  Int("Stars", &PlayerData::Stars);
  Int("LastRVWeaponWin", &PlayerData::LastRVWeaponWin);
  Int("LastSkinsShopWin", &PlayerData::LastSkinsShopWin);
  Int("CurrentSkin", &PlayerData::CurrentSkin);
  Int("BackSkin", &PlayerData::BackSkin);
  Flag("AppRated", &PlayerData::AppRated);
  Flag("TutorialCompleted", &PlayerData::TutorialCompleted);
  Flag("IsGameRated", &PlayerData::IsGameRated);
  Ints("OwnedSkins", &PlayerData::OwnedSkins);
  Ints("OwnedWeapons", &PlayerData::OwnedWeapons);
  Ints("RevealedWeapons", &PlayerData::RevealedWeapons);
  Ints("Upgrades", &PlayerData::Upgrades);
  // DaysReg and IsLoaded are methods, not fields, so they go through Profile with their own
  // lambdas.
  Profile("DaysReg", [](const PlayerData& p) { return std::to_string(p.DaysReg()); });
  Profile("IsLoaded", [](const PlayerData& p) { return std::string(p.IsLoaded() ? "true" : "false"); });
  Level("level.number", [](const game::DMGameController& l) { return std::to_string(l.LevelNumber()); });
  Level("level.blocks_total", [](const game::DMGameController& l) { return std::to_string(l.TotalBricks()); });
  Level("level.blocks_left", [](const game::DMGameController& l) { return std::to_string(l.BricksLeft()); });
  Level("level.result", ResultName);
  Level("wheel.armed", [](const game::DMGameController& l) {
    // A level without a player wheel counts as 0 armed instead of failing the read.
    return std::to_string(l.player ? l.player->GetAliveWeaponsCount() : 0);
  });
  // The screen shown now ("Settings"); "none" between screens and outside Main.
  ScriptNames::Register("screen", [](const ScriptContext&, std::string_view) {
    const game::ModalScreensController* controller = DataAssets::Get<game::GameMessagesManager>().Controller();
    const game::SingleScreen* current = controller ? controller->CurrentScreen() : nullptr;
    // A current screen whose object is inactive also counts as "none". This is returned as a
    // successful value, unlike the level names, which fail when there is no level.
    if (!current || !current->GetGameObject().ActiveInHierarchy()) return ScriptValue{true, "none"};
    return ScriptValue{true, std::string(game::ScreenTypeName(current->GetScreenType()))};
  });
}

}  // namespace ow::app
