#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class Graphic;
}

namespace ow::game {

// A pop-up label: it fades in from 0.4, grows from 0.75 and flies from startPos to
// targetPos, then fades out while drifting 50 units further up, and deactivates its
// object at the end (so enabling it again replays it when animateOnEnable is set).
class DoFlyingTextAnimation final : public Component {
 public:
  static constexpr float START_ALPHA = 0.4f;
  static constexpr float START_SCALE = 0.75f;
  static constexpr float DRIFT = 50.0f;

  bool animateOnEnable = false;
  bool animateOnStart = false;
  float fadeInDuration = 1.0f;
  float fadeOutDuration = 0.5f;
  Vector3 startPos{};
  Vector3 targetPos{};
  Graphic* label = nullptr;  // a text label on this object or below it

  void Animate();
  // Stops the label's and the object's tweens where they stand.
  void DoKill();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeOut();
};

}  // namespace ow::game
