#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow::test {

// A headless engine per test: a simulated clock that moves only when frames are stepped,
// a date the test may hold still, a fixed seed, captured log lines and a fresh temporary save folder.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;

  EngineTest();
  ~EngineTest() override;
  // Makes the engine; fixtures that override SetUp call this first.
  void SetUp() override;
  // Ends the engine (its components' OnDisable and OnDestroy run) while the test's own
  // members are still alive.
  void TearDown() override;
  // Called on every new engine (SetUp and Restart): add the systems the test needs,
  // for example a PreferencesStore over DataDir().
  virtual void InstallSystems(Engine& /*engine*/) {}

  Engine& GetEngine() { return *_engine; }
  // Runs `frames` frames of `dt` seconds each (unscaled), moving the clock with them.
  void Step(int frames = 1, float dt = FRAME);
  // Steps whole frames of `dt` until at least `seconds` have passed.
  void StepSeconds(float seconds, float dt = FRAME);
  // Moves the real-time clock without running a frame (time spent outside the game).
  void AdvanceClock(double seconds) { _clock += seconds; }
  // The UTC date the engine's wall clock reads (DateTimeUtils in the game): held still at
  // `date`, this engine's and those after a Restart, until set again. Until then the
  // system clock.
  void SetDate(WallClock::Date date) { _date = date; }
  LogCapture& Logs() { return *_logs; }
  const std::string& DataDir() const { return _dir.Path(); }
  // A scene with this name is registered, built empty and opened.
  Scene& OpenEmptyScene(const std::string& name = "Test");
  // Replaces the engine with a fresh one over the same data folder (a restart).
  void Restart();

 private:
  void MakeEngine();

  TempDir _dir;
  double _clock = 0;
  std::optional<WallClock::Date> _date;
  std::unique_ptr<LogCapture> _logs;
  std::unique_ptr<Engine> _engine;
};

}  // namespace ow::test
