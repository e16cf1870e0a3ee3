/*
 * Draws triangles straight into a 32 × 32 array of packed RGBA pixels and checks which pixels
 * changed and to what. Each test makes its own buffer, fills it through the rasterizer bound to
 * it, and reads pixels back singly or by counting a colour. Covered are edges, shared diagonals,
 * texture sampling, tint, blending, clipping and coordinates that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Textures.h"

namespace ow {
namespace {

constexpr int SIZE = 32;
constexpr std::uint32_t BACKGROUND = 0x000000FFu, RED = 0xFF0000FFu, GREEN = 0x00FF00FFu;

using Corner = SoftwareRasterizer::Corner;

Corner At(float x, float y, float u = 0, float v = 0, std::uint8_t alpha = 255) {
  return {x, y, 255, 255, 255, alpha, u, v};
}

// The order of the members matters: raster takes the address of the pixels, so they must be
// declared, and thus built, first. The vector must not be resized afterwards, or that address
// would no longer hold.
struct Buffer {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t{SIZE} * SIZE, BACKGROUND);
  SoftwareRasterizer raster{pixels.data(), SIZE, SIZE, SIZE};
  std::uint32_t operator()(int x, int y) const {
    return pixels[static_cast<size_t>(y) * SIZE + static_cast<size_t>(x)];
  }
  int Count(std::uint32_t c) const {
    int n = 0;
    for (std::uint32_t p : pixels) n += p == c ? 1 : 0;
    return n;
  }
};

TEST(SoftwareRasterizerTest, RectanglesOfTwoHalvesCoverExactlyTheirPixels) {
  // Wide, square, and tall and thin (filled column by column): no gap on the shared
  // diagonal, nothing outside.
  struct Case {
    float x0, y0, x1, y1;
  };
  for (Case c : {Case{2, 3, 30, 7}, Case{4, 4, 20, 20}, Case{10, 1, 12, 31}, Case{5.5f, 2.5f, 6.5f, 29.5f}}) {
    Buffer b;
    const Corner tl = At(c.x0, c.y0), tr = At(c.x1, c.y0), br = At(c.x1, c.y1), bl = At(c.x0, c.y1);
    b.raster.Fill(tl, tr, br, nullptr);
    b.raster.Fill(tl, br, bl, nullptr);
    int inside = 0;
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // A pixel belongs to the rectangle when its centre lies inside or exactly on an edge, the
        // right and bottom ones too. The last case runs from x 5.5 to 6.5 and y 2.5 to 29.5, so it
        // owns columns 5 and 6 and rows 2 to 29: 56 pixels.
        const bool in = px >= c.x0 && px <= c.x1 && py >= c.y0 && py <= c.y1;
        inside += in ? 1 : 0;
        EXPECT_EQ(b(x, y) != BACKGROUND, in) << "pixel " << x << ", " << y << " of " << c.x0 << ", " << c.y0;
      }
    EXPECT_EQ(b.Count(0xFFFFFFFFu), inside);
  }
}

TEST(SoftwareRasterizerTest, AFanAroundACentreLeavesNoGaps) {
  Buffer b;
  const float cx = 16.3f, cy = 15.7f, r = 12;
  // The flat sides of a 13-sided polygon come as near to the centre as r × cos(π / 13), about 0.97
  // r, so the 0.95 r tested below lies wholly inside it.
  constexpr int SLICES = 13;
  for (int i = 0; i < SLICES; ++i) {
    // The end angle of one slice and the start angle of the next come from the same expression, so
    // neighbours share exactly equal corners.
    float a0 = 6.2831853f * static_cast<float>(i) / SLICES, a1 = 6.2831853f * static_cast<float>(i + 1) / SLICES;
    b.raster.Fill(At(cx, cy), At(cx + r * std::cos(a0), cy + r * std::sin(a0)),
                  At(cx + r * std::cos(a1), cy + r * std::sin(a1)), nullptr);
  }
  // Every pixel well inside the polygon is covered.
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x)
      if (std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) < r * 0.95f) {
        EXPECT_NE(b(x, y), BACKGROUND) << x << ", " << y;
      }
}

TEST(SoftwareRasterizerTest, TexelsAreSampledModulatedAndBlended) {
  auto checker = Textures::Checker(2, 2, 1, Color::Red(), Color::Green());
  Buffer b;
  const Corner tl = At(0, 0, 0, 0), tr = At(32, 0, 1, 0), br = At(32, 32, 1, 1), bl = At(0, 32, 0, 1);
  b.raster.Fill(tl, tr, br, checker.get());
  b.raster.Fill(tl, br, bl, checker.get());
  EXPECT_EQ(b(4, 4), RED) << "texel (0, 0) is the top left";
  EXPECT_EQ(b(28, 4), GREEN);
  EXPECT_EQ(b(4, 28), GREEN);
  EXPECT_EQ(b(28, 28), RED);

  // A grey tint halves the colour; a half see-through white goes half over what is there.
  Corner grey[3] = {At(0, 0, 0.1f, 0.1f), At(16, 0, 0.1f, 0.1f), At(0, 16, 0.1f, 0.1f)};
  // 255 × 128 / 255 = 128, so the red texel comes out as 0x80. The coordinates stay at 0.1 on all
  // three corners, which keeps the sampling inside texel (0, 0).
  for (Corner& k : grey) k.r = k.g = k.b = 128;
  b.raster.Fill(grey[0], grey[1], grey[2], checker.get());
  EXPECT_EQ(b(2, 2), 0x800000FFu);
  b.raster.Fill(At(16, 16, 0, 0, 128), At(32, 16, 0, 0, 128), At(16, 32, 0, 0, 128), nullptr, true);
  const std::uint32_t mixed = b(18, 18);  // white at half over red
  EXPECT_EQ(mixed >> 24, 255u);
  EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 128, 2);
  EXPECT_EQ(mixed & 0xFF, 255u) << "an opaque surface stays opaque";
  b.raster.Fill(At(0, 0, 0, 0, 0), At(32, 0, 0, 0, 0), At(0, 32, 0, 0, 0), nullptr, true);
  EXPECT_EQ(b(2, 2), 0x800000FFu) << "fully transparent leaves the pixel alone";
}

TEST(SoftwareRasterizerTest, ClipAndWildCoordinatesStayInsideTheBuffer) {
  Buffer b;
  // The arguments are two corners, not a corner and a size: 8 to 16 both ways gives the 64 pixels
  // counted below.
  b.raster.SetClip(8, 8, 16, 16);
  b.raster.Fill(At(-100, -100), At(200, -100), At(-100, 200), nullptr);
  EXPECT_EQ(b.Count(0xFFFFFFFFu), 64) << "only the clip rectangle";
  b.raster.ResetClip();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (Corner wild : {At(nan, 3), At(inf, 3), At(-inf, 3), At(3e30f, -3e30f), At(5, 5, nan, inf)}) {
    Buffer w;
    w.raster.Fill(wild, At(20, 2), At(2, 20), nullptr);
    w.raster.Fill(At(1, 1, 0, 0), At(30, 1, 1e30f, 0), At(1, 30, 0, -1e30f), Textures::Solid(2, 2, Color::Red()).get());
  }
  // Degenerate triangles draw nothing.
  Buffer d;
  // The three corners lie on the line y = x, which also runs through pixel centres, so a fill that
  // only tested edges inclusively would paint the diagonal.
  d.raster.Fill(At(1, 1), At(20, 20), At(30, 30), nullptr);
  EXPECT_EQ(d.Count(BACKGROUND), SIZE * SIZE);
}

}  // namespace
}  // namespace ow
