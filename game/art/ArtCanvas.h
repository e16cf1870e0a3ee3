#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace ow::game {

// Drawing on a texture for the game's art: blended discs, lines and fills, with an own
// counter-based random so every picture is the same on every run and never touches the
// game's random generator. Coordinates are pixels from the top left.
class ArtCanvas {
 public:
  ArtCanvas(int width, int height, Color fill);
  explicit ArtCanvas(std::shared_ptr<Texture> texture);

  int Width() const { return _texture->Width(); }
  int Height() const { return _texture->Height(); }
  std::shared_ptr<Texture> Result() { return _texture; }

  Color Get(int x, int y) const { return _texture->GetPixelColor(x, y); }
  // Lays `color` over the pixel by its alpha times `coverage`.
  void Blend(int x, int y, Color color, float coverage = 1.0f);
  // A disc with a smoothed edge.
  void Disc(float cx, float cy, float radius, Color color);
  // An ellipse, turned by `degrees`.
  void Ellipse(float cx, float cy, float rx, float ry, float degrees, Color color);
  // A round-capped stroke.
  void Line(float x0, float y0, float x1, float y1, float width, Color color);
  // An arc of a circle from `from` to `to` degrees (0 to the right, clockwise on screen).
  void Arc(float cx, float cy, float radius, float from, float to, float width, Color color);
  // Multiplies every pixel's colour (not alpha) by `by`.
  void Tint(Color by);

  // 0..1, the same for the same seed and index.
  static float Random(std::uint32_t seed, std::uint32_t index);

 private:
  std::shared_ptr<Texture> _texture;
};

}  // namespace ow::game
