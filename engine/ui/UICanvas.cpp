#include "engine/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRegistry.h"

namespace ow {

void UICanvas::EnsureFresh() const {
  if (!_initialized) const_cast<UICanvas*>(this)->Refresh();
}

float UICanvas::ScaleFactor() const {
  EnsureFresh();
  return _scale;
}

Vector2 UICanvas::Size() const {
  EnsureFresh();
  return _size;
}

Vector2 UICanvas::ScreenOrigin() const {
  EnsureFresh();
  Vector3 p = GetTransform().Position();
  return {p.x - _size.x * 0.5f * _scale, p.y - _size.y * 0.5f * _scale};
}

Vector2 UICanvas::ScreenToCanvas(Vector2 screen) const {
  Vector2 origin = ScreenOrigin();
  float s = _scale > 0 ? _scale : 1;
  return {(screen.x - origin.x) / s, (screen.y - origin.y) / s};
}

void UICanvas::Refresh() {
  Vector2 screen{static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(std::max(Screen::Height(), 1))};
  if (_initialized && screen == _screen && referenceResolution == _appliedReference &&
      matchWidthOrHeight == _appliedMatch) {
    return;
  }
  Vector2 reference{std::max(referenceResolution.x, 1.0f), std::max(referenceResolution.y, 1.0f)};
  float match = Mathf::Clamp01(matchWidthOrHeight);
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  auto apply = [&] {
    _initialized = true;
    _screen = screen;
    _appliedReference = referenceResolution;
    _appliedMatch = matchWidthOrHeight;
    _scale = scale;
    _size = {screen.x / scale, screen.y / scale};
    Transform& t = GetTransform();
    t.SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale({scale, scale, 1});
  };
  if (!_initialized)
    apply();
  else
    RectTransform::KeepAnchoredPositions(GetTransform(), false, apply);
}

void UICanvas::Awake() {
  GetTransform().SetWatched(true);
  Refresh();
}

void UICanvas::OnEnable() {
  UIRegistry& registry = UIRegistry::Get();
  _enableOrder = registry.NextEnableOrder();
  registry.CanvasEnabled(*this);
}

void UICanvas::OnDisable() { UIRegistry::Get().CanvasDisabled(*this); }

std::vector<UICanvas*> UICanvas::ActiveCanvases() {
  std::vector<UICanvas*> out = UIRegistry::Get().Canvases();
  std::stable_sort(out.begin(), out.end(), [](const UICanvas* a, const UICanvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->_enableOrder < b->_enableOrder;
  });
  return out;
}

}  // namespace ow
