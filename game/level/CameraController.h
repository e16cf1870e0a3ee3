#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/events/ScriptableEvent.h"

namespace ow {
class CameraShaker;
}

namespace ow::game {

// On the camera rig: shakes the camera on some level events, pushes the rig back on
// others, and shows the win confetti.
class CameraController final : public Component, public ScriptableEvent::IListener {
 public:
  static constexpr float MOVE_BACK = 0.5f;  // world units and seconds of one push back

  std::vector<ScriptableEvent*> shakeEvents;
  std::vector<ScriptableEvent*> moveEvents;
  float magnitude = 0.6f;
  float roughness = 3;
  float fadeIn = 0.1f;
  float fadeOut = 0.5f;
  Ref<GameObject> winEffect;
  float mobileY = -3;
  float pcY = -2.5f;
  Ref<CameraShaker> shaker;        // on the camera under the rig
  std::function<bool()> isMobile;  // unset: a desktop

  void ShowWinConfetti(bool value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(ScriptableEvent& e) override;

 private:
  Tween _move;
};

}  // namespace ow::game
