#include "game/ui/FitLabel.h"

#include <algorithm>

#include "engine/core/Engine.h"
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
  // The box and the scales can only have changed when the UI did.
  const std::uint64_t version = Engine::Current().WatchedVersion();
  if (version == _version && label.GetText() == _fitted) return;
  _version = version;
  RectTransform* rect = label.GetRectTransform();
  if (!rect) return;
  const float scaleX = GetTransform().LocalScale().x;
  const float room = rect->Size().x;
  // The scale on screen: the canvas's (which the text renders at) and the parents'.
  const float screenScale = GetTransform().LossyScale().x;
  if (label.GetText() == _fitted && scaleX == _scaleX && room == _room && screenScale == _screenScale) return;
  _fitted = label.GetText();
  _scaleX = scaleX;
  _room = room;
  _screenScale = screenScale;
  label.fontSize = _baseFontSize;
  const float needed = label.PreferredSize().x * scaleX;
  if (needed > room && needed > 0) label.fontSize = std::max(minFontSize, _baseFontSize * room / needed);
}

}  // namespace ow::game
