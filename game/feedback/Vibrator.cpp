/*
 * Sends haptic pulses of fixed length when the vibration switch is on. The switch and the lengths
 * live in a VibratorState owned by the engine, and the calls that depend on them run Init first,
 * which does its work once per engine or after Reset.
 */
#include "game/feedback/Vibrator.h"

#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/TextKeys.h"
#include "game/feedback/VibratorState.h"

namespace ow::game {

namespace {

// Without an engine there is no game to vibrate for: the switch reads off, nothing pulses.
VibratorState* State() { return Engine::Exists() ? &Engine::Current().EnsureSystem<VibratorState>() : nullptr; }

}  // namespace

void Vibrator::Init() {
  VibratorState* state = State();
  if (!state || state->inited) return;
  // The order must follow VibrationType's values, because Vibrate uses the value as the index:
  // PickaxeKill is 1 and gets 50.
  state->timers = {BLOCK_KILL_MILLIS, PICKAXE_KILL_MILLIS, UPGRADE_MILLIS};
  Haptics::Initialize();
  int stored = PreferencesStore::HasInstance() ? PreferencesStore::Instance().GetInt(TextKeys::PREFS_VIBRO_ON, 1) : 1;
  state->enabled = stored == 1;
  state->inited = true;
}

bool Vibrator::IsEnabled() {
  Init();
  VibratorState* state = State();
  return state && state->enabled;
}

void Vibrator::Enable(bool value) {
  // Must run before the switch is set; a first Init afterwards would overwrite the new value with
  // the stored one.
  Init();
  if (VibratorState* state = State()) state->enabled = value;
  SaveState();
}

void Vibrator::SaveState() {
  if (!PreferencesStore::HasInstance()) return;
  PreferencesStore::Instance().SetInt(TextKeys::PREFS_VIBRO_ON, IsEnabled() ? 1 : 0);
  PreferencesStore::Instance().Flush();
}

void Vibrator::Vibrate(VibrationType vibrationType) {
  Init();
  VibratorState* state = State();
  if (!state || !state->enabled) return;
  auto i = static_cast<int>(vibrationType);
  // Keeps a value cast from outside the enumeration from indexing past the lengths.
  if (i < 0 || i >= static_cast<int>(state->timers.size())) return;
  int millis = state->timers[static_cast<size_t>(i)];
  if (millis > 0) VibrateByMillis(millis);
}

void Vibrator::VibrateByMillis(int millis) { Haptics::Vibrate(millis); }

void Vibrator::Reset() {
  if (VibratorState* state = State()) {
    state->timers = {};
    state->enabled = true;
    state->inited = false;
  }
}

}  // namespace ow::game
