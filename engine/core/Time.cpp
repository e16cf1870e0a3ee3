/*
 * Forwards each read and write to the clock of the current engine, looked up again at every call,
 * so nothing is stored here. Setters hold their values to a lower bound, except the target frame
 * rate, which is kept as given because -1 has a meaning.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace ow {
namespace {
Engine::Clock& C() { return Engine::Current().GetClock(); }
}  // namespace

float Time::DeltaTime() { return C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
// A step shorter than a tenth of a millisecond would stall the loop; keep it sane.
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(scale, 0.0f); }
// Both times are scaled, so a time scale of 0 holds this still.
float Time::TimeSinceLevelLoad() { return C().time - C().levelLoadTime; }
float Time::TotalTime() { return C().time; }
float Time::UnscaledTime() { return C().unscaledTime; }
// Asks the engine directly, so it moves on within a frame.
double Time::RealtimeSinceStartup() { return Engine::Current().Realtime() - C().realtimeStart; }
std::int64_t Time::FrameCount() { return C().frameCount; }
bool Time::InFixedStep() { return C().inFixedStep; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
int Time::VSyncCount() { return C().vSyncCount; }
void Time::SetVSyncCount(int count) { C().vSyncCount = std::max(count, 0); }

}  // namespace ow
