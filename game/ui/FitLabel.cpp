#include "game/ui/FitLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow::game {

Text* FitLabel::Label() {
  if (Text* found = _label.Get()) return found;
  Text* found = GetComponent<Text>();
  if (!found) return nullptr;
  _label = found;
  _baseFontSize = found->fontSize;
  _baseWrap = found->wrap;
  found->beforeDraw = [self = Ref<FitLabel>(this)] {
    FitLabel* fit = self.Get();
    if (!fit || !fit->_waiting) return;
    fit->_waiting = false;
    if (Text* label = fit->_label.Get(); label && fit->IsActiveAndEnabled()) fit->Refit(*label);
  };
  return found;
}

void FitLabel::LateUpdate(float /*dt*/) {
  Text* label = Label();
  if (!label) return;
  const RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
  if (render && render->drawOnDemand) {
    _waiting = true;
    return;
  }
  Refit(*label);
}

void FitLabel::OnDestroy() {
  if (Text* label = _label.Get()) label->beforeDraw = nullptr;
}

void FitLabel::Refit(Text& label) {
  // The box and the scales can only have changed when the UI did.
  const std::uint64_t version = Engine::Current().WatchedVersion();
  if (version == _version && label.GetText() == _fitted) return;
  _version = version;
  RectTransform* rect = label.GetRectTransform();
  if (!rect) return;
  const Vector3 scale = GetTransform().LocalScale();
  const Vector2 room = rect->Size();
  // The scale on screen: the canvas's (which the text renders at) and the parents'.
  const float screenScale = GetTransform().LossyScale().x;
  // A parent's pulse changes the scale on screen by a little every frame; only whole
  // pixels of the text could change with it.
  const bool sameScreenScale = std::abs(screenScale - _screenScale) <= std::abs(_screenScale) * SCREEN_SCALE_SLACK;
  if (label.GetText() == _fitted && scale.x == _scaleX && scale.y == _scaleY && room.x == _roomX && room.y == _roomY &&
      sameScreenScale)
    return;
  _fitted = label.GetText();
  _scaleX = scale.x;
  _scaleY = scale.y;
  _roomX = room.x;
  _roomY = room.y;
  _screenScale = screenScale;
  Fit(label, room.x, room.y, std::abs(scale.x), std::abs(scale.y));
}

void FitLabel::Fit(Text& label, float roomX, float roomY, float scaleX, float scaleY) {
  label.fontSize = _baseFontSize;
  label.wrap = _baseWrap;
  label.wrapWidth = 0;
  if (_fitted.empty() || roomX <= 0 || scaleX <= 0 || scaleY <= 0) return;
  // Lines of an enlarged label break where they reach the rect's edge on screen.
  const float wrapWidth = roomX / scaleX;
  if (scaleX != 1) label.wrapWidth = wrapWidth;
  const float low = std::min(minFontSize, _baseFontSize);
  if (_baseWrap) {
    const Text::Measurement wrapped = label.MeasureAt(_baseFontSize, wrapWidth);
    if (wrapped.size.x * scaleX <= roomX && wrapped.size.y * scaleY <= roomY) return;
    const float size = LargestWrapped(label, low, _baseFontSize, roomX, roomY, scaleX, scaleY);
    label.fontSize = size > 0 ? size : low;
    return;
  }
  const float needed = label.PreferredSize().x * scaleX;
  if (needed <= roomX) return;
  // The width of a text is close to proportional to its size; hinting and whole pixels
  // make up the rest, taken off a step at a time.
  float oneLine = _baseFontSize * roomX / needed;
  for (int step = 0; step < 4 && oneLine > low; ++step) {
    const float width = label.MeasureAt(oneLine, 0).size.x * scaleX;
    if (width <= roomX) break;
    oneLine = std::max(low, oneLine * roomX / width - 0.5f);
  }
  if (oneLine >= _baseFontSize * SMALL_SHRINK) {
    label.fontSize = oneLine;
    return;
  }
  // Wrapped when one line would pass the floor, or when lines fit at a clearly larger size.
  const float wrapped = LargestWrapped(label, low, _baseFontSize, roomX, roomY, scaleX, scaleY);
  const bool pastFloor = oneLine < std::max(low, _baseFontSize * shrinkFloor);
  if (wrapped > oneLine && (pastFloor || wrapped >= oneLine * WRAP_GAIN)) {
    label.fontSize = wrapped;
    label.wrap = true;
    label.wrapWidth = wrapWidth;
    return;
  }
  label.fontSize = std::max(low, oneLine);
}

float FitLabel::LargestWrapped(Text& label, float low, float high, float roomX, float roomY, float scaleX,
                               float scaleY) {
  auto fits = [&](float size) {
    const Text::Measurement m = label.MeasureAt(size, roomX / scaleX);
    return m.size.x * scaleX <= roomX && m.size.y * scaleY <= roomY;
  };
  if (!fits(low)) return 0;
  // Halving the range down to a unit of size.
  float good = low, bad = high;
  if (fits(high)) return high;
  while (bad - good > 1) {
    const float mid = std::floor((good + bad) * 0.5f);
    if (mid <= good) break;
    (fits(mid) ? good : bad) = mid;
  }
  return good;
}

}  // namespace ow::game
