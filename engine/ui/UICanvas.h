#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {

// A screen-space canvas: the root of a UI tree, drawn over the world. Its units are
// pixels of the portrait reference resolution, scaled to the screen the way a canvas
// scaler does: scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match), so
// match 0 keeps the reference width, 1 the height, 0.5 (the default) balances both.
// Its object is placed with the pivot at the screen centre and scaled by that factor,
// so world positions under it are screen pixels (origin bottom left, y up). Keep canvas
// objects at the root of the scene: the canvas sets its own local position and scale.
// Canvases draw in `sortingOrder` (ties: the order they were enabled), higher on top.
// A canvas that `fitsSafeFrame` covers the screen's safe frame (Screen::SafeFrame of
// `maxAspect`) instead of the whole screen, and scales so the whole reference fits in it
// (the smaller of the two ratios; `matchWidthOrHeight` is then unused): a portrait
// layout stays whole and centred on a tall phone, a tablet, a landscape window, and
// clear of notches.
class UICanvas final : public Component {
 public:
  Vector2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  bool fitsSafeFrame = false;
  float maxAspect = 0.75f;

  float ScaleFactor() const;
  // The canvas size in canvas units.
  Vector2 Size() const;
  // The screen pixel of the canvas's lower-left corner.
  Vector2 ScreenOrigin() const;
  Vector2 ScreenToCanvas(Vector2 screen) const;
  // Picks up the screen size and the scaler settings; done every frame by the UI system.
  void Refresh();

  // Enabled canvases, lowest sorting order first.
  static std::vector<UICanvas*> ActiveCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureFresh() const;

  mutable bool _initialized = false;
  float _scale = 1;
  Vector2 _size;
  Rect _frame;
  Vector2 _appliedReference;
  float _appliedMatch = -1;
  bool _appliedFits = false;
  long _enableOrder = 0;
};

}  // namespace ow
