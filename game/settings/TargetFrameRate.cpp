/*
 * Applies the stored frame rate at start and swaps it on request; the mode is read from Time, not
 * from a field.
 */
#include "game/settings/TargetFrameRate.h"

#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/TextKeys.h"

namespace ow::game {

void TargetFrameRate::Start() {
  // Vsync would tie frames to the display's refresh instead of the target rate.
  Time::SetVSyncCount(0);
  Time::SetTargetFrameRate(PreferencesStore::Instance().GetInt(TextKeys::PREFS_TARGET_FPS, HIGH_FPS_CAP));
}

bool TargetFrameRate::IsBatterySavingMode() const { return Time::TargetFrameRate() == LOW_FPS_CAP; }

void TargetFrameRate::ChangeMode() {
  // Any rate other than 30 counts as not saving, so the switch goes to 30.
  const int rate = IsBatterySavingMode() ? HIGH_FPS_CAP : LOW_FPS_CAP;
  Time::SetTargetFrameRate(rate);
  PreferencesStore& store = PreferencesStore::Instance();
  store.SetInt(TextKeys::PREFS_TARGET_FPS, rate);
  store.Flush();
}

}  // namespace ow::game
