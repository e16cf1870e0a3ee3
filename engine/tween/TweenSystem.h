#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace ow {

class TweenCore;

// Runs every root tween and sequence once per frame, after components' Update. The
// list is never changed while it is walked: tweens made during the walk (in callbacks)
// join after it and first move on the next frame; killed ones leave after it. A tween
// whose target object is gone is killed quietly, without callbacks.
class TweenSystem : public EngineSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;

  void AfterUpdate(float dt, float unscaledDt) override;

  // The running engine's tween system, added when it has none. Without an engine it
  // logs an error and returns null; while the engine shuts down it returns null quietly
  // once the system is gone.
  static TweenSystem* Ensure();

  void Add(std::shared_ptr<TweenCore> tween);
  int Complete(const void* target);
  int Kill(const void* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const void* target) const;
  int ActiveCount() const;

 private:
  template <typename Match>
  std::vector<std::shared_ptr<TweenCore>> Collect(Match match) const;
  void Tidy();

  std::vector<std::shared_ptr<TweenCore>> _active;
  std::vector<std::shared_ptr<TweenCore>> _joining;
};

}  // namespace ow
