#include "app/ScriptGameNames.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/script/ScriptNames.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/profile/PlayerData.h"

namespace ow::app {
namespace {

using game::DataAssets;
using game::PlayerData;

std::string List(const std::vector<int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '_';
    text += std::to_string(values[i]);
  }
  return text;
}

void Profile(const char* property, const std::function<std::string(const PlayerData&)>& read) {
  ScriptNames::Register(std::string("profile.") + property, [read](const ScriptContext&, std::string_view) {
    return ScriptValue{true, read(DataAssets::Get<PlayerData>())};
  });
}

void Int(const char* property, int PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return std::to_string(p.*field); });
}

void Flag(const char* property, bool PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return std::string(p.*field ? "true" : "false"); });
}

void Ints(const char* property, std::vector<int> PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return List(p.*field); });
}

}  // namespace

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
  Profile("DaysReg", [](const PlayerData& p) { return std::to_string(p.DaysReg()); });
  Profile("IsLoaded", [](const PlayerData& p) { return std::string(p.IsLoaded() ? "true" : "false"); });
}

}  // namespace ow::app
