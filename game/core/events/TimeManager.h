#pragma once

#include "engine/core/Component.h"
#include "game/core/events/AnimationCurve.h"

namespace ow::game {

// A slow-motion effect on the global time scale: after DoSlomotion() the scale dips to
// `slowdownFactor` and comes back along `animationCurve` over `slowdownDuration`
// seconds of real time, the physics step following the scale.
class TimeManager : public Component {
 public:
  float slowdownFactor = 0.05f;
  float slowdownDuration = 2;
  // Depth of the effect over its progress: 1 full slowdown, 0 normal speed.
  AnimationCurve animationCurve = AnimationCurve::Linear(0, 1, 1, 0);

  void DoSlomotion() { _progress = 0; }
  float Progress() const { return _progress; }

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  float _defaultFixedDeltaTime = 0.02f;
  float _progress = 1;
};

}  // namespace ow::game
