/*
 * Fades a canvas group in and then calls the reload, or out and then hides the root. Both
 * directions go through Fade, which keeps one tween and runs the follow-up when it completes.
 */
#include "game/ui/SceneFaderUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ow::game {

void SceneFaderUI::Appear() {
  Fade(APPEAR_START_ALPHA, 1, [this] {
    if (reloadScene) reloadScene();
  });
}

void SceneFaderUI::Disappear() {
  Fade(1, 0, [this] {
    if (GameObject* r = root.Get()) r->SetActive(false);
  });
}

void SceneFaderUI::Fade(float from, float to, std::function<void()> done) {
  if (GameObject* r = root.Get()) r->SetActive(true);
  CanvasGroup* group = canvasGroup.Get();
  // With nothing to fade the follow-up still runs, at once, so a reload is not lost.
  if (!group) {
    done();
    return;
  }
  group->alpha = from;
  _tween.Kill();
  // The tween may outlast the group, so it holds a reference and checks it at each access.
  Ref<CanvasGroup> held(group);
  _tween = Tween::To([held] { return held ? held->alpha : 0.0f; },
                     [held](float alpha) {
                       if (CanvasGroup* g = held.Get()) g->alpha = alpha;
                     },
                     to, FADE_SECONDS);
  _tween.SetTarget(static_cast<const Object*>(this)).OnComplete(std::move(done));
}

// The follow-ups capture this component, so the tween must not outlive it.
void SceneFaderUI::OnDestroy() { _tween.Kill(); }

}  // namespace ow::game
