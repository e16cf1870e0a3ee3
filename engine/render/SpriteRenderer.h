#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ow {

// A sprite as a flat quad in its object's x/y plane, seen from either side and never
// lit. Colour = color × "_MainColor"; the sprite's texture is drawn, or the material's
// "_MainTex" when the sprite has none. Without a sprite it draws a `size` quad of colour.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1, 1};  // world size when there is no sprite

  void Collect(RenderView& view) override;
};

}  // namespace ow
