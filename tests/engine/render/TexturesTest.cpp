/*
 * Checks colour packing, the generated images and the pixel storage of Texture. The first test
 * compares ColorByte with a plain lround formula over a dense set of floats. The next three sample
 * chosen pixels of the gradients, shapes and noise, where the right colour can be worked out by
 * hand. The last three build Texture objects directly, two of them with painters that count their
 * calls, to pin down when pixels are painted, dropped, painted again or kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/Textures.h"

namespace ow {
namespace {

// Compares channel by channel. The default tolerance is one and a half byte steps, so a colour
// that went through 8-bit storage still matches: 0.5 comes back as 128/255, about 0.502.
void ExpectColor(Color actual, Color expected, float tolerance = 1.5f / 255.0f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// The bytes a channel becomes are the ones lround gave: the art tests compare pixels.
TEST(TexturesTest, ColourBytesRoundAsLroundDid) {
  // The clamp comes first, so the infinities reach lround as 0 or 1. NaN would pass through the
  // clamp unchanged, which is why it is left out of the list and checked by itself below.
  auto expected = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::vector<float> values{0.0f,
                            -0.0f,
                            -1.0f,
                            1.0f,
                            2.0f,
                            1e-30f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
  // Around every half-way point, ulp by ulp, where a rounding shortcut would slip.
  for (int n = 0; n < 255; ++n) {
    // The product with 255 lands on n + 0.5 here, where the byte changes: for n = 0, v is about
    // 0.00196 and the result goes from 0 to 1.
    float v = (static_cast<float>(n) + 0.5f) / 255.0f;
    // Walks 64 floats down, so the 128 values pushed next run from 64 below the half-way point to
    // 63 above it.
    for (int i = 0; i < 64; ++i) v = std::nextafter(v, 0.0f);
    for (int i = 0; i < 128; ++i, v = std::nextafter(v, 2.0f)) values.push_back(v);
  }
  for (int i = 0; i <= 200000; ++i) values.push_back(static_cast<float>(i) / 200000.0f);
  // ASSERT stops at the first mismatch; with more than 200,000 values, EXPECT could flood the
  // output.
  for (float v : values) ASSERT_EQ(expected(v), ColorByte(v)) << v;
  EXPECT_EQ(0, ColorByte(std::numeric_limits<float>::quiet_NaN()));
  // Red is the top byte and alpha the lowest: 1 gives FF, 128/255 gives 80, 0.25 * 255 = 63.75
  // rounds to 64 (40 in hex), and alpha 0 gives 00.
  EXPECT_EQ(0xFF804000u, PackColor(Color(1, 128.0f / 255.0f, 0.25f, 0)));
}

TEST(TexturesTest, GradientsAtKnownPixels) {
  // Without the last argument the blend runs down the rows. Of 11 rows, row 5 is 5/10 of the way,
  // hence half red and half blue.
  auto v = Textures::LinearGradient(4, 11, Color::Red(), Color::Blue());
  ExpectColor(v->GetPixelColor(0, 0), Color::Red());
  ExpectColor(v->GetPixelColor(3, 10), Color::Blue());
  ExpectColor(v->GetPixelColor(2, 5), Color(0.5f, 0, 0.5f));
  // Passing false turns the blend along x: column 1 of 5 is 1/4 of the way, so 0.25.
  auto h = Textures::LinearGradient(5, 2, Color::Black(), Color::White(), false);
  ExpectColor(h->GetPixelColor(0, 1), Color::Black());
  ExpectColor(h->GetPixelColor(4, 0), Color::White());
  ExpectColor(h->GetPixelColor(1, 0), Color(0.25f, 0.25f, 0.25f));

  auto r = Textures::RadialGradient(64, Color::White(), Color::Clear());
  EXPECT_GT(r->GetPixelColor(31, 31).a, 0.95f);
  ExpectColor(r->GetPixelColor(0, 0), Color::Clear());
  // The top middle pixel lies close to the rim, where a trace of the inner colour may remain, so
  // the tolerance is widened to about ten byte steps.
  ExpectColor(r->GetPixelColor(32, 0), Color::Clear(), 0.04f);
}

TEST(TexturesTest, ShapesCoverTheirInsideOnly) {
  auto c = Textures::Circle(32, Color::Yellow());
  ExpectColor(c->GetPixelColor(16, 16), Color::Yellow());
  EXPECT_EQ(c->GetPixelColor(0, 0).a, 0.0f);
  EXPECT_EQ(c->GetPixelColor(31, 31).a, 0.0f);
  float edge = c->GetPixelColor(0, 16).a;
  EXPECT_GT(edge, 0.0f);
  EXPECT_LT(edge, 1.0f) << "the rim is smoothed";

  auto rr = Textures::RoundedRect(40, 20, 8, Color::White(), 2, Color::Red());
  EXPECT_EQ(rr->GetPixelColor(0, 0).a, 0.0f) << "corner cut away";
  ExpectColor(rr->GetPixelColor(20, 10), Color::White());
  ExpectColor(rr->GetPixelColor(20, 0), Color::Red(), 0.02f);
  ExpectColor(rr->GetPixelColor(0, 10), Color::Red(), 0.02f);

  // Cells are 4 pixels wide and the colour follows the parity of x/4 + y/4: (4, 4) gives 1 + 1,
  // even, so black; (3, 7) gives 0 + 1, odd, so white.
  auto ch = Textures::Checker(8, 8, 4, Color::Black(), Color::White());
  ExpectColor(ch->GetPixelColor(0, 0), Color::Black());
  ExpectColor(ch->GetPixelColor(4, 0), Color::White());
  ExpectColor(ch->GetPixelColor(4, 4), Color::Black());
  ExpectColor(ch->GetPixelColor(3, 7), Color::White());
}

TEST(TexturesTest, NoiseIsRepeatableAndInRange) {
  Color lo(0.2f, 0.2f, 0.2f), hi(0.8f, 0.8f, 0.8f);
  // The fourth argument is the seed: equal seeds must give equal pixels, and 43 instead of 42 must
  // change them.
  auto a = Textures::ValueNoise(32, 32, 8, 42, lo, hi);
  auto b = Textures::ValueNoise(32, 32, 8, 42, lo, hi);
  auto c = Textures::ValueNoise(32, 32, 8, 43, lo, hi);
  EXPECT_EQ(a->Pixels(), b->Pixels());
  EXPECT_NE(a->Pixels(), c->Pixels());
  float min = 1, max = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Both end colours are grey, so one channel is enough to judge the range.
      float g = a->GetPixelColor(x, y).g;
      min = std::min(min, g);
      max = std::max(max, g);
    }
  EXPECT_GE(min, 0.2f - 1e-2f);
  EXPECT_LE(max, 0.8f + 1e-2f);
  EXPECT_GT(max - min, 0.1f) << "not flat";
}

TEST(TexturesTest, PixelAccessOutsideTheImageIsHarmless) {
  Texture t(3, 2);
  t.SetPixel(5, 5, 0xFFFFFFFFu);
  t.SetPixel(-1, 0, 0xFFFFFFFFu);
  EXPECT_EQ(t.GetPixel(3, 0), 0u);
  t.SetPixelColor(2, 1, Color(1, 0.5f, 0, 1));
  // The 0.5 of green is 127.5 in bytes and rounds up to 128, which is 80 in hex.
  EXPECT_EQ(t.GetPixel(2, 1), 0xFF8000FFu);
  // One value is given for four pixels; the rest are filled with 0, so the size still matches
  // width times height.
  Texture shortData(2, 2, {0x11223344u});
  EXPECT_EQ(shortData.Pixels().size(), 4u);
  EXPECT_EQ(shortData.GetPixel(1, 1), 0u);
}

TEST(TexturesTest, AGeneratedImageLetsGoOfItsPixelsAndPaintsThemAgainWhenNeeded) {
  int paints = 0;
  auto painter = [&paints] {
    ++paints;
    return std::vector<std::uint32_t>{0xFF0000FFu, 0x00FF0080u, 0x0000FFFFu, 0xFFFFFFFFu};
  };
  Texture generated(2, 2, painter);
  // A copy, not a reference, since the texture's own pixels are about to be released.
  const std::vector<std::uint32_t> first = generated.Pixels();
  // The second pixel's alpha is 80 in hex, which is enough to make the whole image not opaque.
  EXPECT_FALSE(generated.IsOpaque());
  generated.ReleasePixels();
  EXPECT_FALSE(generated.HoldsPixels());
  EXPECT_TRUE(generated.IsPainted());
  EXPECT_FALSE(generated.IsOpaque()) << "known without painting again";
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(generated.Pixels(), first) << "painted again, the same";
  EXPECT_EQ(paints, 2);

  // Written to, the pixels are the only copy and stay; as do an image's given pixels.
  generated.SetPixel(0, 0, 0x123456FFu);
  generated.ReleasePixels();
  EXPECT_TRUE(generated.HoldsPixels());
  EXPECT_EQ(generated.GetPixel(0, 0), 0x123456FFu);
  Texture given(2, 2, first);
  given.ReleasePixels();
  EXPECT_EQ(given.Pixels(), first);
  // Releasing an image that was not painted yet must not run its painter, so the count stays at 2.
  Texture unpainted(2, 2, painter);
  unpainted.ReleasePixels();
  EXPECT_FALSE(unpainted.IsPainted());
  EXPECT_EQ(paints, 2);
}

TEST(TexturesTest, GeneratedImagesArePaintedOnceAtTheirFirstUse) {
  int paints = 0;
  Texture lazy(2, 2, [&paints] {
    ++paints;
    return std::vector<std::uint32_t>{0x000000FFu};
  });
  EXPECT_FALSE(lazy.IsPainted());
  EXPECT_EQ(lazy.Width(), 2);
  EXPECT_EQ(paints, 0);
  // The painter has to run before the write lands; painting later would overwrite the new pixel.
  lazy.SetPixel(1, 1, 0xFF0000FFu);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(lazy.GetPixel(1, 1), 0xFF0000FFu) << "a write before the first read is kept";
  EXPECT_EQ(lazy.GetPixel(0, 0), 0x000000FFu);
  EXPECT_EQ(lazy.Pixels().size(), 4u) << "a short painting is padded";
  // The padding pixels are 0, alpha included, so the image is not opaque although the painter's
  // one pixel is.
  EXPECT_FALSE(lazy.IsOpaque());
  EXPECT_EQ(paints, 1);

  auto panel = Textures::RoundedRect(300, 200, 40, Color::White(), 4, Color::Red());
  EXPECT_FALSE(panel->IsPainted()) << "a panel nobody draws costs no pixels";
  auto same = Textures::RoundedRect(300, 200, 40, Color::White(), 4, Color::Red());
  EXPECT_EQ(same->Pixels(), panel->Pixels());
  ExpectColor(panel->GetPixelColor(150, 100), Color::White());
}

}  // namespace
}  // namespace ow
