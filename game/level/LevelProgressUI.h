#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace ow {
class RectTransform;
class Text;
}  // namespace ow

namespace ow::game {

// The level label and the bar that fills as blocks go. The fill is pinned to its left
// edge, so only its width changes.
class LevelProgressUI final : public Component {
 public:
  static constexpr float PUNCH = 0.15f;
  static constexpr float PUNCH_TIME = 0.2f;

  Ref<Text> currentLevelLabel;
  Ref<RectTransform> fillImage;

  // Keeps the fill's current width as the full bar, empties it and shows "level_0"
  // for the level.
  void Init(int currentLevel);
  // The fill's width = (1 - currentPercent) of the full bar, with a small punch.
  void UpdateProgress(float currentPercent);
  float MaxWidth() const { return _maxWidth; }

  void OnDisable() override;

 private:
  static void SetFillWidth(RectTransform& fill, float width);

  float _maxWidth = 0;
  Tween _tweener;
};

}  // namespace ow::game
