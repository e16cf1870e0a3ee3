#include "game/feedback/FxPopLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/EaseFunctions.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

namespace {
constexpr float POP_TIME = 0.3f;
constexpr float POP_OVERSHOOT = 2.2f;
constexpr float FADE_PART = 0.35f;      // of the duration, at its end
constexpr float SCREEN_MARGIN = 16.0f;  // canvas units kept free beside a label
}  // namespace

void FxPopLabel::SetText(const std::string& text) { Write(text, false); }

void FxPopLabel::Write(const std::string& text, bool localized) {
  // Only words of the language read right to left; "+250" and a coin stay in that order.
  auto prepare = [localized, &text](Text* label) {
    if (localized)
      LocalizationManager::UpdateArabic(label);
    else
      label->direction = TextDirection::LeftToRight;
    label->SetText(text);
  };
  if (face) prepare(face);
  for (Text* copy : outline) prepare(copy);
}

void FxPopLabel::WaitForDraw(RenderSystem& render) {
  if (_waitingOverlay != 0) return;
  _waitingOverlay = render.AddOverlay(
      [self = Ref<FxPopLabel>(this)](Graphics&) {
        if (FxPopLabel* label = self.Get()) label->ShowDrawnFrame();
      },
      UISystem::OVERLAY_ORDER - 1);
}

void FxPopLabel::ShowDrawnFrame() {
  if (!IsActiveAndEnabled()) {
    StopWaiting();
    return;
  }
  if (!_placed) {
    _placed = true;
    KeepOnScreen();
  }
  if (_animating) {
    const float elapsed = Time::TotalTime() - _animationStart;
    ShowAnimationAt(elapsed);
    _animating = elapsed < std::max(POP_TIME, duration);
  }
  if (!_animating) StopWaiting();
}

void FxPopLabel::ShowAnimationAt(float elapsed) {
  // The curves of the tweens a drawn label plays, read at one time.
  auto progress = [](Ease ease, float t, float length, float overshoot) {
    return EaseFunctions::Evaluate(ease, length > 0 ? t / length : 1.0f, overshoot, NAN);
  };
  const Vector3 from = Vector3::One() * popScale;
  GetTransform().SetLocalScale(from +
                               (Vector3::One() - from) * progress(Ease::OutBack, elapsed, POP_TIME, POP_OVERSHOOT));
  if (content) {
    Vector3 at = content->LocalPosition();
    at.y = rise * progress(Ease::OutCubic, elapsed, duration, NAN);
    content->SetLocalPosition(at);
  }
  const float fadeDelay = duration * (1 - FADE_PART);
  if (group && elapsed >= fadeDelay)
    group->alpha = 1.0f - progress(Ease::InQuad, elapsed - fadeDelay, duration * FADE_PART, NAN);
}

void FxPopLabel::StopWaiting() {
  if (_waitingOverlay == 0) return;
  if (RenderSystem* render = FindSystem<RenderSystem>()) render->RemoveOverlay(_waitingOverlay);
  _waitingOverlay = 0;
}

void FxPopLabel::KeepOnScreen() {
  RectTransform* rect = face ? face->GetRectTransform() : nullptr;
  UICanvas* canvas = rect ? rect->Canvas() : nullptr;
  if (!canvas) return;
  const float scale = canvas->ScaleFactor();
  // Half the room the text needs, in screen pixels: a 200 unit wide text at scale 2 needs (100 +
  // 16) * 2 = 232 on each side of its centre.
  const float half = (face->PreferredSize().x * 0.5f + SCREEN_MARGIN) * scale;
  const float left = canvas->ScreenOrigin().x, right = left + canvas->Size().x * scale;
  Transform& root = GetTransform();
  Vector3 at = root.Position();
  // A label wider than the screen is centred; std::clamp needs its lower bound not to exceed the
  // upper one.
  if (right - left < half * 2) {
    at.x = (left + right) * 0.5f;
  } else {
    at.x = std::clamp(at.x, left + half, right - half);
  }
  root.SetPosition(at);
}

void FxPopLabel::OnEnable() {
  if (!key.empty()) Write(LocalizationManager::GetText(key), true);
  if (_tweened) Tweens::Kill(this);
  _tweened = false;
  Transform& root = GetTransform();
  if (animate) {
    root.SetLocalScale(Vector3::One() * popScale);
    if (content) content->SetLocalPosition(Vector3::Zero());
    if (group) group->alpha = 1;
  }
  if (RenderSystem* render = FindSystem<RenderSystem>(); render && render->drawOnDemand) {
    // Where frames are drawn only when something reads them, the label is placed and
    // posed just before the UI of a frame drawn: measuring its text (the first time,
    // loading the font) and playing its tweens for frames nobody sees was most of some
    // simulated levels' time. The tweens would have started moving in this frame.
    _placed = false;
    _animating = animate;
    _animationStart =
        Time::TotalTime() - std::min(Time::UnscaledDeltaTime(), Time::MAXIMUM_DELTA_TIME) * Time::TimeScale();
    WaitForDraw(*render);
    return;
  }
  KeepOnScreen();
  if (!animate) return;
  _tweened = true;
  Tween::Scale(root, 1.0f, POP_TIME).SetEase(Ease::OutBack, POP_OVERSHOOT).SetTarget(this);
  if (content) Tween::LocalMoveY(*content, rise, duration).SetEase(Ease::OutCubic).SetTarget(this);
  if (CanvasGroup* g = group) {
    Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, duration * FADE_PART)
        .SetEase(Ease::InQuad)
        .SetDelay(duration * (1 - FADE_PART))
        .SetTarget(this);
  }
}

void FxPopLabel::OnDisable() {
  StopWaiting();
  if (_tweened) Tweens::Kill(this);
  _tweened = false;
}

void FxPopLabel::OnDestroy() { StopWaiting(); }

}  // namespace ow::game
