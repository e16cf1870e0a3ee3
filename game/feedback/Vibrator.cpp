#include "game/feedback/Vibrator.h"

#include "engine/platform/Haptics.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/profile/TextKeys.h"

namespace ow::game {

std::array<int, 3> Vibrator::_timers{};
bool Vibrator::_enabled = true;
bool Vibrator::_inited = false;

void Vibrator::Init() {
  if (_inited) return;
  _timers = {BLOCK_KILL_MILLIS, PICKAXE_KILL_MILLIS, UPGRADE_MILLIS};
  Haptics::Initialize();
  int stored = PreferencesStore::HasInstance() ? PreferencesStore::Instance().GetInt(TextKeys::PREFS_VIBRO_ON, 1) : 1;
  _enabled = stored == 1;
  _inited = true;
}

bool Vibrator::IsEnabled() {
  Init();
  return _enabled;
}

void Vibrator::Enable(bool value) {
  Init();
  _enabled = value;
  SaveState();
}

void Vibrator::SaveState() {
  if (!PreferencesStore::HasInstance()) return;
  PreferencesStore::Instance().SetInt(TextKeys::PREFS_VIBRO_ON, _enabled ? 1 : 0);
  PreferencesStore::Instance().Flush();
}

void Vibrator::Vibrate(VibrationType vibrationType) {
  Init();
  if (!_enabled) return;
  auto i = static_cast<int>(vibrationType);
  if (i < 0 || i >= static_cast<int>(_timers.size())) return;
  int millis = _timers[static_cast<size_t>(i)];
  if (millis > 0) VibrateByMillis(millis);
}

void Vibrator::VibrateByMillis(int millis) { Haptics::Vibrate(millis); }

void Vibrator::Reset() {
  _enabled = true;
  _inited = false;
  _timers = {};
}

}  // namespace ow::game
