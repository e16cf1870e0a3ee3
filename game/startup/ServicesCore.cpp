/*
 * Plays an asynchronous start-up by counting frames. InitializeAsync gives a task the frame it
 * completes on; the caller polls it and then asks GetResult for the outcome. The latest task and
 * its environment are kept as shared state, which IsInitialized and Environment read.
 */
#include "game/startup/ServicesCore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/context/DataAssets.h"

namespace ow::game {
namespace {
struct State {
  std::shared_ptr<ServicesCore::Initialization> last;
  std::string environment;
};
// Kept by the running engine's game context, so a new engine starts uninitialised.
State& GetState() { return DataAssets::Get<State>(); }
}  // namespace

ServicesCore::Settings& ServicesCore::StandIn() { return DataAssets::Get<Settings>(); }

bool ServicesCore::Initialization::IsCompleted() const {
  // The first true answer is remembered, so a completed task stays completed even when no engine
  // exists any more.
  if (!_completed && Engine::Exists() && Time::FrameCount() >= _completesOnFrame) _completed = true;
  return _completed;
}

void ServicesCore::Initialization::GetResult() const {
  if (!IsCompleted()) throw std::runtime_error("ServicesCore: the initialization has not completed");
  if (!_failure.empty()) throw std::runtime_error(_failure);
}

std::shared_ptr<ServicesCore::Initialization> ServicesCore::InitializeAsync(const InitializationOptions& options) {
  const Settings& settings = StandIn();
  // Both checks throw before the state is touched, so an earlier initialisation stays in force.
  if (!settings.startFailure.empty()) throw std::runtime_error(settings.startFailure);
  if (options.environmentName.empty()) throw std::runtime_error("ServicesCore: the environment name is empty");
  auto task = std::make_shared<Initialization>();
  // Two frames asked for on frame 10 complete on frame 12; zero or a negative number completes at
  // once.
  task->_completesOnFrame = Time::FrameCount() + std::max(settings.framesToComplete, 0);
  task->_failure = settings.initFailure;
  // A second call replaces the remembered task, while holders of the earlier one can still poll
  // it.
  GetState() = State{task, options.environmentName};
  return task;
}

bool ServicesCore::IsInitialized() {
  const auto& last = GetState().last;
  return last && last->IsCompleted() && last->_failure.empty();
}
const std::string& ServicesCore::Environment() { return GetState().environment; }

void ServicesCore::Reset() {
  GetState() = State{};
  StandIn() = Settings{};
}

}  // namespace ow::game
