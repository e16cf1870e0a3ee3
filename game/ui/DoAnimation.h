#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace ow::game {

// The base of the configurable tween animations (move, rotate, scale, fade). A variant
// sets its start state and launches its tween in DoAnimate(); the base decides when
// that happens (at start and/or on every enable), completes the running tweens before a
// restart and kills them where they stand when the component is disabled.
class DoAnimation : public Component {
 public:
  Vector3 startValue{};
  Vector3 targetValue{};
  float duration = 1;
  Ease easeType = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  bool animateOnStart = true;
  bool animateOnEnable = false;
  int loops = -1;  // -1: endless
  float startDelay = 0;
  bool ignoreTimeScale = false;  // true: plays on while the game is paused

  void StartAnimation() { StartAnimation(true); }
  // Completes the running tweens first only when `doComplete`.
  void StartAnimation(bool doComplete);
  // Jumps this animation's running tweens to their end state.
  void CompleteTweens();
  virtual void DoAnimate() {}

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The key the variant's tweens are filed under; the variant's own component by default.
  virtual const Object* TweenOwner() const { return this; }
  // Applies duration-independent settings (easing, loops, delay, owner) to a new tween.
  void Configure(Tween& tween) const;
};

}  // namespace ow::game
