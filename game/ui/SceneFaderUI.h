#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace ow {
class CanvasGroup;
}

namespace ow::game {

// The full-screen fade around a reload of the main scene: Appear fades in from
// APPEAR_START_ALPHA and then reloads, Disappear fades out from opaque as the new
// scene opens.
class SceneFaderUI : public Component {
 public:
  static constexpr float APPEAR_START_ALPHA = 0.4f;
  static constexpr float FADE_SECONDS = 0.25f;

  Ref<GameObject> root;
  Ref<CanvasGroup> canvasGroup;
  // Runs once the fader is opaque: the scene builder binds the main scene's reload
  // (SceneChanger::GoToLobby) here.
  std::function<void()> reloadScene;

  void Appear();
  void Disappear();

  void OnDestroy() override;

 private:
  void Fade(float from, float to, std::function<void()> done);

  Tween _tween;
};

}  // namespace ow::game
