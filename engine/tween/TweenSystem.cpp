#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace ow {
namespace {
bool IsRoot(const TweenCore& t) { return !t.IsKilled() && !t.IsNested(); }
}  // namespace

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() {
  // Moving the lists out first leaves both members empty, so anything that Release sets off does
  // not meet a half-destroyed list.
  auto active = std::move(_active);
  auto joining = std::move(_joining);
  for (auto* list : {&active, &joining}) {
    for (auto& t : *list) {
      t->MarkKilled();
      if (!t->IsNested()) t->Release();
    }
  }
}

TweenSystem* TweenSystem::Ensure() {
  if (!Engine::Exists()) {
    Log::Error("Tween: no engine is running, the tween will not play");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  if (TweenSystem* system = engine.GetSystem<TweenSystem>()) return system;
  if (engine.IsShuttingDown()) return nullptr;
  return &engine.AddSystem<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) _joining.push_back(std::move(tween));
}

void TweenSystem::AfterUpdate(float dt, float unscaledDt) {
  // New tweens move on in the frame they were made. Those killed or taken into a sequence
  // since the last pass are skipped below and dropped after it.
  if (!_joining.empty()) Tidy();
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& t = *_active[i];
    if (!IsRoot(t)) continue;
    if (!t.TargetAlive()) {
      t.MarkKilled();
      continue;
    }
    t.Advance(t.ignoreTimeScale ? unscaledDt : dt);
  }
  Tidy();
}

// Drops killed tweens (releasing what they hold) and those a sequence took over, then
// lets the new ones in.
void TweenSystem::Tidy() {
  auto leave = [](const std::shared_ptr<TweenCore>& t) {
    // Nested is tested before killed: a tween that a sequence took over leaves the list without
    // Release, even when it is already killed.
    if (t->IsNested()) return true;
    if (!t->IsKilled()) return false;
    t->Release();
    return true;
  };
  _active.erase(std::remove_if(_active.begin(), _active.end(), leave), _active.end());
  for (auto& t : _joining)
    if (!leave(t)) _active.push_back(std::move(t));
  _joining.clear();
}

template <typename Match>
std::vector<std::shared_ptr<TweenCore>> TweenSystem::Collect(Match match) const {
  std::vector<std::shared_ptr<TweenCore>> found;
  for (const auto* list : {&_active, &_joining})
    for (const auto& t : *list)
      if (IsRoot(*t) && match(*t)) found.push_back(t);
  return found;
}

// Matches are collected first: their callbacks may make or kill other tweens.
int TweenSystem::Complete(const void* target) {
  auto found = Collect([target](const TweenCore& t) { return t.target == target; });
  // The copied pointers keep each match alive through the callbacks. The count is fixed at
  // collection: with three matches the result is 3, even if the first callback kills the second.
  for (auto& t : found) t->Complete();
  return static_cast<int>(found.size());
}

int TweenSystem::Kill(const void* target, bool complete) {
  auto found = Collect([target](const TweenCore& t) { return t.target == target; });
  for (auto& t : found) t->Kill(complete);
  return static_cast<int>(found.size());
}

int TweenSystem::KillAll(bool complete) {
  auto found = Collect([](const TweenCore&) { return true; });
  for (auto& t : found) t->Kill(complete);
  return static_cast<int>(found.size());
}

bool TweenSystem::IsTweening(const void* target) const {
  // A matching tween that is not playing gives false here, though ActiveCount still counts it.
  return !Collect([target](const TweenCore& t) { return t.target == target && t.IsPlaying(); }).empty();
}

int TweenSystem::ActiveCount() const {
  return static_cast<int>(Collect([](const TweenCore&) { return true; }).size());
}

}  // namespace ow
