#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace ow {

class Texture;

// Fills opaque triangles straight into a 32-bit RGBA pixel buffer: the software renderer's
// path for meshes, whose triangles SDL's generic filler (blending, per pixel barycentrics
// over the whole bounding box) draws several times slower. Nearest texel sampling, colour
// modulated by the vertices' colour as SDL does; the result is written opaque.
class SoftwareRasterizer {
 public:
  struct Corner {
    float x, y;                // output pixels, origin top left
    std::uint8_t r, g, b, a;   // a is ignored: only opaque triangles come here
    float u, v;                // 0..1 over the texture
  };

  // Pixels 0xRRGGBBAA, `pitch` pixels a row; drawing stays inside the clip rectangle.
  SoftwareRasterizer(std::uint32_t* pixels, int width, int height, int pitch);
  void SetClip(int x0, int y0, int x1, int y1);  // half-open, clamped to the buffer
  void ResetClip();

  // `texture` null fills with the corners' colours; otherwise its pixels must be opaque.
  void Fill(const Corner& a, const Corner& b, const Corner& c, const Texture* texture);

 private:
  // Rows run along y, or along x for a triangle given with x and y swapped.
  template <bool TRANSPOSED>
  void FillOriented(const Corner& a, const Corner& b, const Corner& c, const Texture* texture);

  std::uint32_t* _pixels;
  int _width, _height, _pitch;
  int _clipX0 = 0, _clipY0 = 0, _clipX1 = 0, _clipY1 = 0;
};

}  // namespace ow
