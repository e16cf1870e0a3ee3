/*
 * Checks the label in every late update, but measures it again only when its text or horizontal
 * scale has changed.
 */
#include "game/ui/FitLabel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow::game {

void FitLabel::LateUpdate(float /*dt*/) {
  Text* found = _label.Get();
  if (!found) {
    found = GetComponent<Text>();
    if (!found) return;
    _label = found;
    _baseFontSize = found->fontSize;
  }
  Text& label = *found;
  const float scaleX = GetTransform().LocalScale().x;
  if (label.GetText() == _fitted && scaleX == _scaleX) return;
  _fitted = label.GetText();
  _scaleX = scaleX;
  RectTransform* rect = label.GetRectTransform();
  if (!rect) return;
  // Measured at the built size, as measuring an already shrunk font would make the result depend
  // on the previous text.
  label.fontSize = _baseFontSize;
  const float needed = label.PreferredSize().x * scaleX;
  const float room = rect->Size().x;
  // With a base of 40, a needed width of 400 and room for 300, the size becomes 30.
  if (needed > room && needed > 0) label.fontSize = std::max(minFontSize, _baseFontSize * room / needed);
}

}  // namespace ow::game
