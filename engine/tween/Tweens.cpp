/*
 * Static front for the tween system: calls look it up with FindSystem and pass their arguments on.
 * When the lookup gives null, counts are 0 and IsTweening is false.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/tween/TweenSystem.h"

namespace ow {

int Tweens::Complete(const void* target) {
  TweenSystem* system = FindSystem<TweenSystem>();
  return system ? system->Complete(target) : 0;
}

// Casting from Object gives the same address that TweenHandle::SetTarget stores. A derived class
// with several bases may have another address, and a key made from that would match nothing.
int Tweens::Complete(const Object* target) { return Complete(static_cast<const void*>(target)); }

int Tweens::Kill(const void* target, bool complete) {
  TweenSystem* system = FindSystem<TweenSystem>();
  return system ? system->Kill(target, complete) : 0;
}

int Tweens::Kill(const Object* target, bool complete) { return Kill(static_cast<const void*>(target), complete); }

int Tweens::KillAll(bool complete) {
  TweenSystem* system = FindSystem<TweenSystem>();
  return system ? system->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const void* target) {
  TweenSystem* system = FindSystem<TweenSystem>();
  return system && system->IsTweening(target);
}

bool Tweens::IsTweening(const Object* target) { return IsTweening(static_cast<const void*>(target)); }

int Tweens::ActiveCount() {
  TweenSystem* system = FindSystem<TweenSystem>();
  return system ? system->ActiveCount() : 0;
}

}  // namespace ow
