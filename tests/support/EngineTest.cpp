/*
 * Builds an engine whose clocks read the fixture's own fields, so time, date and save folder carry
 * over when Restart replaces the engine.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenSystem.h"

namespace ow::test {

EngineTest::EngineTest() : _logs(std::make_unique<LogCapture>()) {}

EngineTest::~EngineTest() {
  // The engine goes first, so lines it logs while ending still reach the capture.
  _engine.reset();
  _logs.reset();
}

void EngineTest::SetUp() { MakeEngine(); }

void EngineTest::TearDown() { _engine.reset(); }

void EngineTest::MakeEngine() {
  EngineOptions options;
  options.seed = 12345;
  options.headless = true;
  options.dataDir = _dir.Path();
  const char* assets = std::getenv("OREWHEEL_ASSETS");
  options.assetsDir = assets ? assets : OREWHEEL_SOURCE_ASSETS;
  options.realtimeClock = [this] { return _clock; };
  options.dateClock = [this] { return _date ? *_date : WallClock::SystemNow(); };
  _engine = std::make_unique<Engine>(std::move(options));
  _engine->AddSystem<TweenSystem>();  // as the host does: tweens run after Update
  InstallSystems(*_engine);
}

void EngineTest::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    _clock += dt;
    _engine->Frame(dt);
  }
}

void EngineTest::StepSeconds(float seconds, float dt) {
  // Rounds up: 0.25 s at 0.1 s a frame gives 2.5 + 0.999, so 3 frames.
  int frames = static_cast<int>(seconds / dt + 0.999f);
  Step(frames, dt);
}

Scene& EngineTest::OpenEmptyScene(const std::string& name) {
  SceneManager::Register(name, [](Scene&) {});
  SceneManager::LoadScene(name);
  return _engine->ActiveScene();
}

void EngineTest::Restart() {
  _engine->Quit();
  // Ended before the next is made, so two engines never share the folder.
  _engine.reset();
  MakeEngine();
}

}  // namespace ow::test
