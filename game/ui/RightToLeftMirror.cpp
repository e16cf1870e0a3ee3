/*
 * Flips the listed rects whenever the language changes to or from Arabic. Apply runs on every late
 * update but acts only when the wanted state differs from the stored one. That check is essential:
 * Flip is its own inverse, so a repeated call would undo the mirroring.
 */
#include "game/ui/RightToLeftMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {
namespace {

TextAnchor Mirrored(TextAnchor anchor) {
  const int value = static_cast<int>(anchor);
  // Anchor values are taken as rows of three columns: 3 becomes 5, 5 becomes 3, and the middle
  // column stays.
  const int column = value % 3;
  return column == 1 ? anchor : static_cast<TextAnchor>(value - column + (2 - column));
}

void Flip(RectTransform& rect) {
  const Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
  const Vector2 position = rect.AnchoredPosition();
  // The old max gives the new min, which keeps them in order: 0 to 0.25 becomes 0.75 to 1.
  rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  rect.SetPivot({1 - rect.Pivot().x, rect.Pivot().y});
  rect.SetAnchoredPosition({-position.x, position.y});
  std::vector<Text*> labels;
  rect.GetGameObject().GetComponentsInChildren<Text>(labels, true);
  // A label sitting on the rect itself keeps the pivot mirrored above; a second flip would restore
  // the old one.
  for (Text* label : labels) {
    label->alignment = Mirrored(label->alignment);
    // Labels grow from the edge their text starts at (enlarged scripts).
    if (RectTransform* own = label->GetRectTransform(); own && own != &rect)
      own->SetPivot({1 - own->Pivot().x, own->Pivot().y});
  }
}

}  // namespace

void RightToLeftMirror::Apply() {
  const bool wanted = LocalizationManager::IsArabic();
  if (wanted == _mirrored) return;
  _mirrored = wanted;
  for (const Ref<RectTransform>& rect : rects) {
    if (RectTransform* r = rect.Get()) Flip(*r);
  }
}

}  // namespace ow::game
