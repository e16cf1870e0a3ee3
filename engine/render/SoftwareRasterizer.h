#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace ow {

class Texture;

// Fills triangles straight into a 32-bit RGBA pixel buffer: the software renderer's
// path for meshes, whose triangles SDL's generic filler (blending, per pixel barycentrics
// over the whole bounding box) draws several times slower. Nearest texel sampling, colour
// modulated by the vertices' colour as SDL does; see-through ones are blended as SDL blends.
class SoftwareRasterizer {
 public:
  struct Corner {
    float x, y;               // output pixels, origin top left
    std::uint8_t r, g, b, a;  // a counts only when blending
    float u, v;               // 0..1 over the texture
  };

  // Pixels 0xRRGGBBAA, `pitch` pixels a row; drawing stays inside the clip rectangle.
  SoftwareRasterizer(std::uint32_t* pixels, int width, int height, int pitch);
  void SetClip(int x0, int y0, int x1, int y1);  // half-open, clamped to the buffer
  void ResetClip();

  // `texture` null fills with the corners' colours. Unblended, the result is written
  // opaque (for an opaque texture and colours); blended, it goes over what is there.
  void Fill(const Corner& a, const Corner& b, const Corner& c, const Texture* texture, bool blend = false);

 private:
  // Rows run along y, or along x for a triangle given with x and y swapped.
  template <bool TRANSPOSED>
  void FillOriented(const Corner& a, const Corner& b, const Corner& c, const Texture* texture, bool blend);

  std::uint32_t* _pixels;
  int _width, _height, _pitch;
  int _clipX0 = 0, _clipY0 = 0, _clipX1 = 0, _clipY1 = 0;
};

}  // namespace ow
