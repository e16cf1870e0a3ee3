#include "game/digging/level/LevelProgressUI.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

void LevelProgressUI::Init(int currentLevel) {
  if (RectTransform* fill = fillImage.Get()) _maxWidth = fill->Size().x;
  if (Text* label = currentLevelLabel.Get()) {
    LocalizationManager::UpdateArabic(label);
    label->SetText(Format(LocalizationManager::GetText(LocalizationKeys::LEVEL_0), currentLevel));
  }
}

void LevelProgressUI::UpdateProgress(float currentPercent) {
  RectTransform* fill = fillImage.Get();
  if (!fill) return;
  // A fill stretched along its parent keeps its width in the size delta relative to
  // the parent; set the width as an absolute size through the offsets instead.
  Vector2 size = fill->SizeDelta();
  float width = (1.0f - currentPercent) * _maxWidth;
  size.x += width - fill->Size().x;
  fill->SetSizeDelta(size);

  Transform& t = GetTransform();
  t.SetLocalScale({1, 1, 1});
  if (!_tweener.IsActive()) {
    _tweener = Tween::PunchScale(t, {PUNCH, PUNCH, PUNCH}, PUNCH_TIME, 5, 1.0f).SetAutoKill(false);
  } else {
    _tweener.Restart();
  }
}

void LevelProgressUI::OnDisable() {
  _tweener.Kill();
  _tweener = Tween{};
}

}  // namespace ow::game
