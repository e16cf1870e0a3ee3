/*
 * Maps between screen pixels and canvas units by centring the canvas's transform on its frame and
 * scaling it. Refresh picks the frame, derives scale and size from the reference resolution, and
 * returns early when nothing it depends on changed. The getters run it only if it has not run yet;
 * after that, screen or setting changes take effect at the next Refresh. Enabled canvases are kept
 * by the UIRegistry and listed here in sorted order.
 */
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
  // The transform sits at the frame's centre, so half the size in pixels leads back to the corner
  // with the smallest x and y.
  return {p.x - _size.x * 0.5f * _scale, p.y - _size.y * 0.5f * _scale};
}

Vector2 UICanvas::ScreenToCanvas(Vector2 screen) const {
  Vector2 origin = ScreenOrigin();
  // Read after ScreenOrigin, which makes sure the scale has been computed.
  float s = _scale > 0 ? _scale : 1;
  return {(screen.x - origin.x) / s, (screen.y - origin.y) / s};
}

void UICanvas::Refresh() {
  Rect frame = fitsSafeFrame ? Screen::SafeFrame(maxAspect)
                             : Rect{0, 0, static_cast<float>(std::max(Screen::Width(), 1)),
                                    static_cast<float>(std::max(Screen::Height(), 1))};
  // At least one pixel, which keeps the logarithms and the divisions by scale finite.
  frame.width = std::max(frame.width, 1.0f);
  frame.height = std::max(frame.height, 1.0f);
  if (_initialized && frame == _frame && referenceResolution == _appliedReference &&
      matchWidthOrHeight == _appliedMatch && fitsSafeFrame == _appliedFits) {
    return;
  }
  Vector2 reference{std::max(referenceResolution.x, 1.0f), std::max(referenceResolution.y, 1.0f)};
  float scale = 1;
  if (fitsSafeFrame) {
    // The smaller ratio lets the whole reference area fit: 1000 by 2000 in a frame of 500 by 1500
    // gives 0.5 and a canvas of 1000 by 3000.
    scale = std::min(frame.width / reference.x, frame.height / reference.y);
  } else {
    float match = Mathf::Clamp01(matchWidthOrHeight);
    float logWidth = std::log2(frame.width / reference.x);
    float logHeight = std::log2(frame.height / reference.y);
    // Blending logarithms treats doubling and halving alike: ratios 1 and 4 at match 0.5 give 2,
    // not 2.5.
    scale = std::exp2(logWidth + (logHeight - logWidth) * match);
  }
  auto apply = [&] {
    _initialized = true;
    _frame = frame;
    _appliedReference = referenceResolution;
    _appliedMatch = matchWidthOrHeight;
    _appliedFits = fitsSafeFrame;
    _scale = scale;
    _size = {frame.width / scale, frame.height / scale};
    Transform& t = GetTransform();
    Vector2 centre = frame.Center();
    t.SetLocalPosition({centre.x, centre.y, 0});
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
  // Sorts a copy, so the registry's own list keeps its order.
  std::vector<UICanvas*> out = UIRegistry::Get().Canvases();
  std::stable_sort(out.begin(), out.end(), [](const UICanvas* a, const UICanvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->_enableOrder < b->_enableOrder;
  });
  return out;
}

}  // namespace ow
