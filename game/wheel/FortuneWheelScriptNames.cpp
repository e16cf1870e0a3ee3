/*
 * Gives scripts named read-only values about the fortune wheel. Each handler looks up the manager,
 * the preferences or the scene when it is asked, not when it is registered, so Register needs none
 * of them in place and answers follow the current state.
 */
#include "game/wheel/FortuneWheelScriptNames.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/script/ScriptNames.h"
#include "game/context/DataAssets.h"
#include "game/wheel/FortuneWheelManager.h"
#include "game/wheel/FortuneWheelMinigameUI.h"

namespace ow::game {

namespace {
const char* StateName(FortuneWheelMinigameUI::State state) {
  switch (state) {
    case FortuneWheelMinigameUI::State::Ad:
      return "Ad";
    case FortuneWheelMinigameUI::State::Spinning:
      return "Spinning";
    case FortuneWheelMinigameUI::State::Settling:
      return "Settling";
    // A state added to the enum reads as Idle until it gets its own case.
    default:
      return "Idle";
  }
}
}  // namespace

void FortuneWheelScriptNames::Register() {
  ScriptNames::Register("fortune.free_in", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, std::to_string(DataAssets::Get<FortuneWheelManager>().GetTimeRemaining())};
  });
  ScriptNames::Register("fortune.spins", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true,
                       std::to_string(PreferencesStore::Instance().GetInt(FortuneWheelManager::PREFS_FORTUNE_SPIN, 0))};
  });
  ScriptNames::Register("fortune.state", [](const ScriptContext&, std::string_view) {
    const auto* screen = Engine::Current().ActiveScene().FindComponent<FortuneWheelMinigameUI>(true);
    // A failure rather than "Idle", so a script can tell a missing wheel from a resting one.
    if (!screen) return ScriptValue::Fail("no fortune wheel in this scene");
    return ScriptValue{true, StateName(screen->GetState())};
  });
}

}  // namespace ow::game
