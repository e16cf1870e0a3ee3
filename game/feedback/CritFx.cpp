/*
 * Plays the rise, growth and fade of a pop-up label each time its object is enabled, on tweens
 * that are built on the first enable and restarted later.
 */
#include "game/feedback/CritFx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ow::game {

namespace {
constexpr float POP_TIME = 0.25f;
constexpr float FADE_DELAY = 0.5f;
}  // namespace

void CritFx::OnEnable() {
  Transform& t = GetTransform();
  // The start pose is set before the tweens run, and alpha returns to 1 because the last play
  // faded it out.
  t.SetLocalPosition(Vector3{0, -deltaY, 0});
  t.SetLocalScale(Vector3{0, 0, 0});
  if (canvas) canvas->alpha = 1;
  if (_yTween.IsValid()) {
    _yTween.Restart();
    _scaleTween.Restart();
    _fadeTween.Restart();
    return;
  }
  // With deltaY 50 the label moves from -50 to 50 in 0.25 s, starts fading at 0.5 s and is gone at
  // 0.75 s. Without auto-kill the finished tweens stay available for Restart.
  _yTween = Tween::LocalMoveY(t, deltaY, POP_TIME).SetEase(Ease::OutBack).SetAutoKill(false);
  _scaleTween = Tween::Scale(t, 1.0f, POP_TIME).SetEase(Ease::OutBack).SetAutoKill(false);
  if (canvas) {
    CanvasGroup* group = canvas;
    _fadeTween = Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, POP_TIME)
                     .SetDelay(FADE_DELAY)
                     .SetEase(Ease::InOutSine)
                     .SetTarget(group)
                     .SetAutoKill(false);
  }
}

// Finished tweens are kept alive too, so they have to be killed here.
void CritFx::OnDestroy() {
  _yTween.Kill();
  _scaleTween.Kill();
  _fadeTween.Kill();
}

}  // namespace ow::game
