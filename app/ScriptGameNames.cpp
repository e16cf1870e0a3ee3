/*
 * Registers the names through which a script reads the state of the game: profile, level, merge
 * board, lobby, services, shop and current screen. Each name defined here is bound to a callback
 * that looks up its source when the name is read, through DataAssets, the engine or the active
 * scene, so no component pointer is kept between reads and a change of scene is followed. Small
 * helpers turn a PlayerData field or a level getter into such a callback. The answer is a
 * ScriptValue, a success flag with a text; where a source is missing, some names fail with a
 * reason and others succeed with a word such as "None".
 */
#include "app/ScriptGameNames.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptNames.h"
#include "engine/script/ScriptPlaces.h"
#include "game/arenascene/ArenaScriptNames.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/framing/OffscreenPointers.h"
#include "game/level/DigLevelController.h"
#include "game/lobby/LobbyUI.h"
#include "game/merge/MergeController.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/pause/LevelPauseScriptNames.h"
#include "game/purchasing/PurchasingSystem.h"
#include "game/services/AdsManager.h"
#include "game/services/StandInAdNetwork.h"
#include "game/shop/IapShop.h"
#include "game/tasks/TaskScriptNames.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"
#include "game/wheel/FortuneWheelScriptNames.h"

namespace ow::app {
namespace {

using game::DataAssets;
using game::PlayerData;

// Joins the values with underscores: 3, 0 and 12 give "3_0_12". A single value has no underscore,
// and an empty list gives an empty text.
std::string List(const std::vector<int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '_';
    text += std::to_string(values[i]);
  }
  return text;
}

// The base of Int, Flag and Ints. The callback captures `read` by value because it outlives this
// call, and it fetches the profile on each read, so a script sees changes made since registration.
void Profile(const char* property, const std::function<std::string(const PlayerData&)>& read) {
  ScriptNames::Register(std::string("profile.") + property, [read](const ScriptContext&, std::string_view) {
    return ScriptValue{true, read(DataAssets::Get<PlayerData>())};
  });
}

// The member pointer says which field to read, not from which object, so it can be bound before
// the profile is needed: "Coins" becomes profile.Coins and reads whatever the profile holds at
// that time.
void Int(const char* property, int PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return std::to_string(p.*field); });
}

void Flag(const char* property, bool PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return std::string(p.*field ? "true" : "false"); });
}

// An empty list is still a successful read, with an empty text.
void Ints(const char* property, std::vector<int> PlayerData::*field) {
  Profile(property, [field](const PlayerData& p) { return List(p.*field); });
}

// The level of the open scene; names read nothing outside a level.
void Level(const char* name, const std::function<std::string(const game::DigLevelController&)>& read) {
  // Unlike a profile name, this lookup can fail: the value then carries false, with the reason as
  // its text.
  ScriptNames::Register(name, [read](const ScriptContext&, std::string_view) {
    const auto* level = SceneManager::GetActiveScene().FindComponent<game::DigLevelController>(true);
    if (!level) return ScriptValue{false, "no level in this scene"};
    return ScriptValue{true, read(*level)};
  });
}

// "None" covers a level still being played, including one brought back by a revive. Once the level
// is complete, whatever is not a win reads "NoAmmo".
std::string ResultName(const game::DigLevelController& level) {
  if (!level.IsGameComplete()) return "None";
  return level.IsWin() ? "Complete" : "NoAmmo";
}

// The merge board of the open scene, if it has one.
game::MergeController* Board() {
  // Tested first so that Current is asked only while an engine exists. Both callers take null to
  // mean that there is no board.
  if (!Engine::Exists()) return nullptr;
  return Engine::Current().ActiveScene().FindComponent<game::MergeController>();
}

// Accepts a text only if the whole of it is a decimal index from 0 to PLACE_COUNT - 1. "3" gives
// 3, while an empty text, "3x", "+3" and "-1" give nothing.
std::optional<int> PlaceIndex(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int shows in `ec`; trailing characters show in `end`, since from_chars
  // stops at the first one it cannot use and still reports success.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value >= game::MergeController::PLACE_COUNT) return std::nullopt;
  return value;
}

// The quoted names are what scripts write, and nothing ties them to the fields: renaming a field
// leaves the script name as it was, and changing a text here breaks the scripts that use it.
void RegisterProfileNames() {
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
  // These two are methods rather than fields, so they go through Profile with a callback of their
  // own.
  Profile("DaysReg", [](const PlayerData& p) { return std::to_string(p.DaysReg()); });
  Profile("IsLoaded", [](const PlayerData& p) { return std::string(p.IsLoaded() ? "true" : "false"); });
}

void RegisterLevelNames() {
  Level("level.number", [](const game::DigLevelController& l) { return std::to_string(l.LevelNumber()); });
  Level("level.blocks_total", [](const game::DigLevelController& l) { return std::to_string(l.TotalBricks()); });
  Level("level.blocks_left", [](const game::DigLevelController& l) { return std::to_string(l.BricksLeft()); });
  Level("level.result", ResultName);
  Level("level.offscreen_arrows", [](const game::DigLevelController&) {
    // Level has already made sure that there is a level; one without pointers counts as 0 arrows
    // rather than as a failed read.
    auto* pointers = SceneManager::GetActiveScene().FindComponent<game::OffscreenPointers>();
    return std::to_string(pointers ? pointers->Shown() : 0);
  });
  game::LevelPauseScriptNames::Register();
  Level("wheel.armed", [](const game::DigLevelController& l) {
    // A level whose player is not set also reads 0, so a script cannot tell it from a wheel with
    // no weapons left.
    return std::to_string(l.player ? l.player->GetAliveWeaponsCount() : 0);
  });
}

// board.<i> is registered as a prefix with two callbacks. The first reads the entry; the second
// only tells whether the suffix is a valid place, without looking at the profile, so a name can be
// valid and its read still fail.
void RegisterBoardNames() {
  // board.<i>: the profile's entry at merge index i (0 empty, -1 gift box, else a pickaxe id).
  ScriptNames::RegisterPrefix(
      "board.",
      [](const ScriptContext&, std::string_view index) {
        // Reads the profile and not the board in the scene, so it answers even where no board is
        // open.
        const std::vector<int>& owned = DataAssets::Get<PlayerData>().OwnedWeapons;
        auto i = PlaceIndex(index);
        // The owned list may be shorter than the board: with 5 entries, index 5 fails here even if
        // the board has such a place.
        if (!i || static_cast<size_t>(*i) >= owned.size())
          return ScriptValue::Fail("no board entry " + std::string(index));
        return ScriptValue{true, std::to_string(owned[static_cast<size_t>(*i)])};
      },
      [](std::string_view index) { return PlaceIndex(index).has_value(); });
  // board.held: the place of the pickaxe a finger has raised, -1 when none is raised.
  ScriptNames::Register("board.held", [](const ScriptContext&, std::string_view) {
    // Needs the live board, because a raised pickaxe is a state of the drag and is not read from
    // the profile.
    game::MergeController* board = Board();
    if (!board) return ScriptValue::Fail("no merge board in this scene");
    return ScriptValue{true, std::to_string(board->SourceCell())};
  });
  // drag-slot drags between the open board's places.
  ScriptPlaces::Register([](int index) -> std::optional<Vector3> {
    game::MergeController* board = Board();
    // The index is checked against PLACE_COUNT before it is used on the grid, since the conversion
    // to size_t below would turn a negative one into a huge index.
    if (!board || index < 0 || index >= game::MergeController::PLACE_COUNT) return std::nullopt;
    const Transform* place = board->grid[static_cast<size_t>(index)];
    // A place that is not set in the grid gives no position, the same answer as an index out of
    // range.
    if (!place) return std::nullopt;
    return place->Position();
  });
}

// The lobby's dialogs and features.
void RegisterLobbyNames() {
  // The dialog open over the lobby ("NewPickaxeDialog", "GiftBoxPicker", "ComingSoonPanel",
  // "OfflineCoinsDialog"), "None" when there is none or no lobby.
  ScriptNames::Register("dialog", [](const ScriptContext&, std::string_view) {
    const game::ModalScreensController* controller = DataAssets::Get<game::ScreenNavigator>().Controller();
    // Finds the lobby by its type among the controller's screens, whether or not it is the one
    // shown now. A null screen casts to null and is passed over.
    if (controller)
      for (const Ref<game::SingleScreen>& screen : controller->screens)
        if (const auto* lobby = dynamic_cast<const game::LobbyUI*>(screen.Get()))
          return ScriptValue{true, lobby->OpenDialogName()};
    return ScriptValue{true, "None"};
  });
  // The offline pot: coins in it now, coins per second, the most it holds.
  ScriptNames::Register("offline.pot", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, std::to_string(DataAssets::Get<game::PlayerOfflineCoins>().GetOfflineReward())};
  });
  ScriptNames::Register("offline.rate", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, ToInvariant(DataAssets::Get<game::PlayerOfflineCoins>().GetRewardPerSecond())};
  });
  ScriptNames::Register("offline.cap", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, std::to_string(DataAssets::Get<game::PlayerOfflineCoins>().GetMaxReward())};
  });
}

void RegisterServiceNames() {
  // Interstitials the stand-in advertising network has shown in this run.
  ScriptNames::Register("ads.interstitials", [](const ScriptContext&, std::string_view) {
    auto* standIn = dynamic_cast<game::StandInAdNetwork*>(&DataAssets::Get<game::AdsManager>().Network());
    if (!standIn) return ScriptValue::Fail("no stand-in advertising network");
    return ScriptValue{true, std::to_string(standIn->InterstitialShownCount())};
  });
  // The face skin on the digger's materials and the theme painted on the level, as shown.
  ScriptNames::Register("skin.face", [](const ScriptContext&, std::string_view) {
    // Asks the collection for the skin it applied, not the profile for the one chosen, so a script
    // can compare this with profile.CurrentSkin.
    return ScriptValue{true, std::to_string(DataAssets::Get<game::SkinsCollection>().AppliedSkinId())};
  });
  ScriptNames::Register("skin.theme", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, std::to_string(DataAssets::Get<game::LevelPainter>().PaintedSkinId())};
  });
}

void RegisterShopNames() {
  // The coin shop of Main: whether its store is ready, the purchases the store holds
  // unconfirmed, and the celebrations its purchases played.
  auto shop = []() -> const game::IapShop* {
    // Searched anew on each read, so the shop pointer is never held longer than one callback. The
    // lambda captures nothing, which makes it cheap to copy into the two names below.
    const game::ModalScreensController* controller = DataAssets::Get<game::ScreenNavigator>().Controller();
    if (controller)
      for (const Ref<game::SingleScreen>& screen : controller->screens)
        if (const auto* found = dynamic_cast<const game::IapShop*>(screen.Get())) return found;
    return nullptr;
  };
  ScriptNames::Register("shop.ready", [shop](const ScriptContext&, std::string_view) {
    const game::IapShop* found = shop();
    // No shop is a failed read, while a shop whose store is not ready is a successful "false"; a
    // script waiting for the store can tell them apart.
    if (!found) return ScriptValue::Fail("no shop");
    return ScriptValue{true, found->IsReady() ? "true" : "false"};
  });
  ScriptNames::Register("shop.celebrations", [shop](const ScriptContext&, std::string_view) {
    const game::IapShop* found = shop();
    if (!found) return ScriptValue::Fail("no shop");
    return ScriptValue{true, std::to_string(found->Celebrations())};
  });
  ScriptNames::Register("shop.pending", [](const ScriptContext&, std::string_view) {
    // Asked of the purchasing service and not of the shop screen, so it needs no shop to be found.
    return ScriptValue{true, std::to_string(game::PurchasingSystem::Of(Engine::Current()).Service().PendingCount())};
  });
}

}  // namespace

// For the names defined here this only stores callbacks, so no level, board or shop has to exist
// yet.
void ScriptGameNames::Register() {
  RegisterProfileNames();
  RegisterLevelNames();
  RegisterBoardNames();
  RegisterLobbyNames();
  RegisterServiceNames();
  RegisterShopNames();
  // The screen shown now ("Settings"); "none" between screens and outside Main.
  ScriptNames::Register("screen", [](const ScriptContext&, std::string_view) {
    const game::ModalScreensController* controller = DataAssets::Get<game::ScreenNavigator>().Controller();
    const game::SingleScreen* current = controller ? controller->CurrentScreen() : nullptr;
    // The controller can still name a current screen whose object, or a parent of it, is inactive;
    // that counts as no screen shown.
    if (!current || !current->GetGameObject().ActiveInHierarchy()) return ScriptValue{true, "none"};
    return ScriptValue{true, std::string(game::ScreenTypeName(current->GetScreenType()))};
  });
  game::FortuneWheelScriptNames::Register();
  game::TaskScriptNames::Register();
  game::ArenaScriptNames::Register();
}

}  // namespace ow::app
