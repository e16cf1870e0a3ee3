#include "game/feedback/FxPopLabel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

namespace {
constexpr float POP_TIME = 0.3f;
constexpr float FADE_PART = 0.35f;  // of the duration, at its end
}  // namespace

void FxPopLabel::SetText(const std::string& text) {
  if (face) {
    LocalizationManager::UpdateArabic(face);
    face->SetText(text);
  }
  for (Text* copy : outline) {
    LocalizationManager::UpdateArabic(copy);
    copy->SetText(text);
  }
}

void FxPopLabel::OnEnable() {
  if (!key.empty()) SetText(LocalizationManager::GetText(key));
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

void FxPopLabel::OnDisable() { Tweens::Kill(this); }

}  // namespace ow::game
