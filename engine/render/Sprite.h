#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace ow {

// A picture cut from a texture: the rectangle in texture pixels (origin top left), the
// pivot (0..1 over the rectangle, from the bottom left) and how many pixels make one
// world unit.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;  // empty: the whole texture
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                        std::string name = {});
  Rect PixelRect() const;     // rect, or the whole texture
  Vector2 WorldSize() const;  // in world units
  Rect UvRect() const;        // 0..1 over the texture, top left origin
};

}  // namespace ow
