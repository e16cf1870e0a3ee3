#include "game/level/LevelProgressUI.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

void LevelProgressUI::Init(int currentLevel) {
  if (RectTransform* fill = fillImage.Get()) {
    // The bar is built full; a fresh level has nothing dug yet, so it starts empty.
    if (_maxWidth <= 0) _maxWidth = fill->Size().x;
    SetFillWidth(*fill, 0);
  }
  if (Text* label = currentLevelLabel.Get()) {
    LocalizationManager::UpdateArabic(label);
    label->SetText(Format(LocalizationManager::GetText(LocalizationKeys::LEVEL_0), currentLevel));
  }
}

void LevelProgressUI::SetFillWidth(RectTransform& fill, float width) {
  // The size delta is relative to the anchors' span, so move it by the difference.
  Vector2 size = fill.SizeDelta();
  size.x += width - fill.Size().x;
  fill.SetSizeDelta(size);
}

void LevelProgressUI::UpdateProgress(float currentPercent) {
  RectTransform* fill = fillImage.Get();
  if (!fill) return;
  SetFillWidth(*fill, (1.0f - currentPercent) * _maxWidth);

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
