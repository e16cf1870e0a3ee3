/*
 * Keeps the pause flag and volume in plain, unsynchronised variables; the setters notify nobody,
 * so AudioSystem has to poll them.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace ow {
namespace {
bool g_paused = false;
float g_volume = 1.0f;
}  // namespace

void AudioListener::SetPause(bool paused) { g_paused = paused; }
bool AudioListener::IsPaused() { return g_paused; }
void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }
float AudioListener::Volume() { return g_volume; }

}  // namespace ow
