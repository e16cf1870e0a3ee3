#pragma once

#include <cstdint>

namespace ow {

// Frame time, as the engine's loop sets it. All values are seconds.
class Time {
 public:
  static float DeltaTime();          // scaled frame time (fixed step length inside FixedUpdate)
  static float UnscaledDeltaTime();  // frame time ignoring the time scale
  static float FixedDeltaTime();     // physics step length
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);  // clamped at 0
  static float TimeSinceLevelLoad();      // scaled time since the active scene opened
  static float TotalTime();               // scaled time since start-up
  static float UnscaledTime();            // unscaled time since start-up
  static double RealtimeSinceStartup();   // real time, unaffected by the time scale or pauses
  static std::int64_t FrameCount();
  static bool InFixedStep();

  // Display pacing, honoured by the window host (the headless host ignores both).
  static int TargetFrameRate();  // -1: as fast as the platform allows
  static void SetTargetFrameRate(int fps);
  static int VSyncCount();  // 0: off
  static void SetVSyncCount(int count);

  static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
  static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;  // a stall never runs more physics than this
};

}  // namespace ow
