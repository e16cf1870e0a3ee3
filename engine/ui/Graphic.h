#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace ow {

class RectTransform;

// Something drawn in a UI rect: an image or a text label. `color` tints it (its alpha
// multiplies with the canvas groups above); `raycastTarget` makes it catch the pointer,
// whatever its alpha, so a clear image still makes a touch area.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  RectTransform* GetRectTransform() const;

  // Draws with the combined alpha of the groups above. Called by the canvas in order.
  virtual void DrawUI(Graphics& graphics, float groupAlpha) = 0;
  // True when a screen point hits this graphic; the rect by default.
  virtual bool HitTest(Vector2 screen) const;

 protected:
  // A quad over `local` (in the rect's local space) with corner colours in the order
  // lower-left, upper-left, upper-right, lower-right; `uv` in texture space (row 0 on top).
  static void DrawQuad(Graphics& graphics, const Transform& transform, Rect local, const Texture* texture, Rect uv,
                       const Color corners[4]);
  // The same with one texture coordinate per corner, in the corners' order.
  static void DrawQuad(Graphics& graphics, const Transform& transform, Rect local, const Texture* texture,
                       const Vector2 uvs[4], const Color corners[4]);
};

}  // namespace ow
