#include "game/ui/FitLabel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow::game {

void FitLabel::LateUpdate(float /*dt*/) {
  if (!_label) {
    _label = GetComponent<Text>();
    if (!_label) return;
    _baseFontSize = _label->fontSize;
  }
  Text& label = *_label;
  const float scaleX = GetTransform().LocalScale().x;
  if (label.GetText() == _fitted && scaleX == _scaleX) return;
  _fitted = label.GetText();
  _scaleX = scaleX;
  RectTransform* rect = label.GetRectTransform();
  if (!rect) return;
  label.fontSize = _baseFontSize;
  const float needed = label.PreferredSize().x * scaleX;
  const float room = rect->Size().x;
  if (needed > room && needed > 0) label.fontSize = std::max(minFontSize, _baseFontSize * room / needed);
}

}  // namespace ow::game
