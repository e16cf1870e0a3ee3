#include "game/feedback/FxPopLabel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Systems.h"
#include "engine/render/RenderSystem.h"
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

void FxPopLabel::PlaceOnScreen() {
  RenderSystem* render = FindSystem<RenderSystem>();
  if (!render || !render->drawOnDemand) {
    KeepOnScreen();
    return;
  }
  // Measuring the text (the first time, loading the font) waited for a frame nobody may
  // ever draw: in a simulation it was most of some levels' time. Placed just before the
  // UI of the next frame drawn, a screenshot shows the label where a window does.
  if (_waitingOverlay != 0) return;
  _waitingOverlay = render->AddOverlay(
      [self = Ref<FxPopLabel>(this)](Graphics&) {
        FxPopLabel* label = self.Get();
        if (!label) return;
        label->StopWaiting();
        if (label->IsActiveAndEnabled()) label->KeepOnScreen();
      },
      UISystem::OVERLAY_ORDER - 1);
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
  const float half = (face->PreferredSize().x * 0.5f + SCREEN_MARGIN) * scale;
  const float left = canvas->ScreenOrigin().x, right = left + canvas->Size().x * scale;
  Transform& root = GetTransform();
  Vector3 at = root.Position();
  if (right - left < half * 2) {
    at.x = (left + right) * 0.5f;
  } else {
    at.x = std::clamp(at.x, left + half, right - half);
  }
  root.SetPosition(at);
}

void FxPopLabel::OnEnable() {
  if (!key.empty()) Write(LocalizationManager::GetText(key), true);
  PlaceOnScreen();
  if (!animate) return;
  Tweens::Kill(this);
  Transform& root = GetTransform();
  root.SetLocalScale(Vector3::One() * popScale);
  Tween::Scale(root, 1.0f, POP_TIME).SetEase(Ease::OutBack, 2.2f).SetTarget(this);
  if (content) {
    content->SetLocalPosition(Vector3::Zero());
    Tween::LocalMoveY(*content, rise, duration).SetEase(Ease::OutCubic).SetTarget(this);
  }
  if (CanvasGroup* g = group) {
    g->alpha = 1;
    Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, duration * FADE_PART)
        .SetEase(Ease::InQuad)
        .SetDelay(duration * (1 - FADE_PART))
        .SetTarget(this);
  }
}

void FxPopLabel::OnDisable() {
  StopWaiting();
  Tweens::Kill(this);
}

void FxPopLabel::OnDestroy() { StopWaiting(); }

}  // namespace ow::game
