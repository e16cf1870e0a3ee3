/*
 * Paints a theme's landscape into the upper left quarter of a square texture and shares the
 * finished picture through the render cache. The icon name is turned into an index into NAMES, and
 * that number picks the sign to draw; the sky colours come from the theme record and the ground
 * colours from the level theme of its texture. Painting runs from back to front, sky and ground,
 * then the sign, then loose spots, and the corners are cut out of the finished pixels last. Shared
 * only registers the work under a key, and Make does it when the texture is needed.
 */
#include "game/art/ThemeIconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"
#include "game/art/LevelThemes.h"
#include "game/catalogue/LevelSkin.h"

namespace ow::game {
namespace {

// The order is part of the code: the index is the `place` that DrawSign switches on, and entry 0
// stands in for unknown names.
constexpr std::array<std::string_view, 5> NAMES = {"theme_meadow", "theme_desert", "theme_glacier", "theme_volcano",
                                                   "theme_crystal"};

Color Darker(Color c, float by) { return Color(c.r * by, c.g * by, c.b * by, 1); }

// Fills the pixels whose centres lie inside or on an edge. The three side tests must agree in
// sign, whichever sign that is, so the corners may be given in either order. The box is clamped to
// the canvas, so corners may lie outside it.
void Triangle(ArtCanvas& c, Vector2 a, Vector2 b, Vector2 d, Color color) {
  auto side = [](Vector2 p, Vector2 q, Vector2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, d.y})));
  const int y1 = std::min(c.Height() - 1, static_cast<int>(std::max({a.y, b.y, d.y})));
  const int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, d.x})));
  const int x1 = std::min(c.Width() - 1, static_cast<int>(std::max({a.x, b.x, d.x})));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float s0 = side(a, b, p), s1 = side(b, d, p), s2 = side(d, a, p);
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) c.Blend(x, y, color);
    }
}

int IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<int>(i);
  return -1;
}

// The sign of each place, drawn over the ground line at `groundY` of a quarter of side q.
void DrawSign(ArtCanvas& c, int place, float q, float groundY, const LevelTheme& ground) {
  // All measures are fractions of q, and y grows downward, so a height is subtracted from groundY.
  // With q = 128 the ground is at 94.72, and a cactus 0.42 high reaches up to about row 41.
  const float cx = q * 0.5f;
  switch (place) {
    case 1:  // a cactus under a big sun
      c.Disc(q * 0.75f, q * 0.25f, q * 0.13f, Color::FromHex(0xFFE066FF));
      c.Line(cx - q * 0.08f, groundY, cx - q * 0.08f, groundY - q * 0.42f, q * 0.12f, Color::FromHex(0x2E8B57FF));
      c.Line(cx - q * 0.2f, groundY - q * 0.3f, cx - q * 0.2f, groundY - q * 0.18f, q * 0.07f,
             Color::FromHex(0x2E8B57FF));
      c.Line(cx - q * 0.2f, groundY - q * 0.18f, cx - q * 0.08f, groundY - q * 0.18f, q * 0.07f,
             Color::FromHex(0x2E8B57FF));
      c.Line(cx + q * 0.05f, groundY - q * 0.34f, cx + q * 0.05f, groundY - q * 0.24f, q * 0.07f,
             Color::FromHex(0x2E8B57FF));
      break;
    case 2:  // ice peaks with snow caps
      Triangle(c, {q * 0.05f, groundY}, {q * 0.62f, groundY}, {q * 0.33f, groundY - q * 0.5f},
               Color::FromHex(0x9CCBE8FF));
      Triangle(c, {q * 0.4f, groundY}, {q * 0.98f, groundY}, {q * 0.7f, groundY - q * 0.4f},
               Color::FromHex(0xB9DDF2FF));
      // The caps come after both peaks so as to lie on top of them. Their bases follow the slopes:
      // at height 0.34 the left peak spans about 0.24 to 0.42, which are the cap's own corners.
      Triangle(c, {q * 0.24f, groundY - q * 0.34f}, {q * 0.42f, groundY - q * 0.34f}, {q * 0.33f, groundY - q * 0.5f},
               Color::FromHex(0xFFFFFFFF));
      Triangle(c, {q * 0.62f, groundY - q * 0.27f}, {q * 0.78f, groundY - q * 0.27f}, {q * 0.7f, groundY - q * 0.4f},
               Color::FromHex(0xFFFFFFFF));
      break;
    case 3:  // a volcano with lava
      Triangle(c, {q * 0.1f, groundY}, {q * 0.9f, groundY}, {cx, groundY - q * 0.5f}, Color::FromHex(0x3A2A2AFF));
      Triangle(c, {cx - q * 0.1f, groundY - q * 0.38f}, {cx + q * 0.1f, groundY - q * 0.38f}, {cx, groundY - q * 0.5f},
               ground.accent);
      c.Line(cx, groundY - q * 0.4f, cx - q * 0.12f, groundY - q * 0.12f, q * 0.05f, ground.accent);
      // Three puffs of smoke side by side, the middle one higher: heights 0.58, 0.65 and 0.58
      // above the ground.
      for (int i = 0; i < 3; ++i)
        c.Disc(cx + (static_cast<float>(i) - 1) * q * 0.1f, groundY - q * (0.58f + 0.07f * static_cast<float>(i % 2)),
               q * 0.06f, Color::FromHex(0x6B5A5AFF).WithAlpha(0.8f));
      break;
    case 4:  // crystals under a moon
      c.Disc(q * 0.78f, q * 0.22f, q * 0.1f, Color::FromHex(0xF4F1DEFF));
      // A dark disc set a little right of and above the moon covers most of it and leaves a
      // crescent at the lower left.
      c.Disc(q * 0.83f, q * 0.19f, q * 0.09f, Color::FromHex(0x0B1033FF).WithAlpha(0.9f));
      // Each entry is the crystal's centre, height and half width. The right half is painted again
      // in a darker shade, so the crystal seems to have two faces.
      for (auto [x, h, w] :
           {std::array{0.3f, 0.42f, 0.09f}, std::array{0.5f, 0.55f, 0.11f}, std::array{0.68f, 0.36f, 0.08f}}) {
        Triangle(c, {q * (x - w), groundY}, {q * (x + w), groundY}, {q * x, groundY - q * h}, ground.accent);
        Triangle(c, {q * x, groundY}, {q * (x + w), groundY}, {q * x, groundY - q * h}, Darker(ground.accent, 0.7f));
      }
      break;
    // Also serves place 0, which has no case of its own.
    default:  // a flower on green grass under the sun
      c.Disc(q * 0.78f, q * 0.24f, q * 0.12f, Color::FromHex(0xFFE066FF));
      c.Line(cx, groundY, cx, groundY - q * 0.3f, q * 0.04f, Color::FromHex(0x3DA35AFF));
      c.Ellipse(cx + q * 0.06f, groundY - q * 0.13f, q * 0.07f, q * 0.035f, -30, Color::FromHex(0x3DA35AFF));
      for (int i = 0; i < 5; ++i) {
        float a = static_cast<float>(i) * 72 * Mathf::DEG2RAD;
        c.Disc(cx + std::cos(a) * q * 0.07f, groundY - q * 0.33f + std::sin(a) * q * 0.07f, q * 0.06f,
               Color::FromHex(0xFF6FA8FF));
      }
      // Drawn after the five petals, which stand 72 degrees apart, so it covers their inner ends.
      c.Disc(cx, groundY - q * 0.33f, q * 0.045f, Color::FromHex(0xFFD23FFF));
      break;
  }
}

}  // namespace

std::span<const std::string_view> ThemeIconArt::Names() { return NAMES; }

bool ThemeIconArt::Has(std::string_view iconName) { return IndexOf(iconName) >= 0; }

std::shared_ptr<Texture> ThemeIconArt::Make(const LevelSkin& theme) {
  // An unknown name gives -1, which becomes 0, the first entry of NAMES.
  const int place = std::max(0, IndexOf(theme.icon));
  const LevelTheme& ground = LevelThemes::ForTexture(theme.textureName);
  ArtCanvas c(SIZE, SIZE, Color::Clear());
  const float q = static_cast<float>(SIZE) * 0.5f;
  const float groundY = q * 0.74f;
  const int quarter = SIZE / 2;
  for (int y = 0; y < quarter; ++y) {
    // Reaches the lower sky colour just at the ground line. With q = 128, rows 0 to 94 are sky and
    // the ground begins at row 95.
    const float t = std::min(1.0f, static_cast<float>(y) / groundY);
    const Color sky = Color::Lerp(theme.skyTop, theme.skyBottom, t);
    for (int x = 0; x < quarter; ++x) {
      if (static_cast<float>(y) < groundY) {
        c.Blend(x, y, sky);
        continue;
      }
      // The noise is asked for by place and pixel position, not by any running state, so the order
      // of painting does not matter.
      const float noise =
          ArtCanvas::Random(static_cast<std::uint32_t>(place + 7), static_cast<std::uint32_t>(y * 97 + x));
      // A noise of 0 gives a blend of 0.35 and a noise of 1 gives 0.75, so the ground stays off
      // both extreme colours.
      c.Blend(x, y, Color::Lerp(ground.groundLow, ground.groundHigh, 0.35f + noise * 0.4f));
    }
  }
  if (place == 0) c.Line(0, groundY, q, groundY, q * 0.06f, ground.accent);
  DrawSign(c, place, q, groundY, ground);
  for (int i = 0; i < 6; ++i)
    c.Disc(ArtCanvas::Random(31, static_cast<std::uint32_t>(i)) * q,
           groundY + q * 0.06f + ArtCanvas::Random(37, static_cast<std::uint32_t>(i)) * q * 0.18f, q * 0.025f,
           ground.accent.WithAlpha(0.8f));
  // Rounded corners, to sit in the buttons' rounded frames.
  std::shared_ptr<Texture> result = c.Result();
  // The corners are cut by lowering the alpha of finished pixels, since painting over them with a
  // clear colour would remove nothing.
  const float radius = q * 0.14f;
  for (int y = 0; y < quarter; ++y)
    for (int x = 0; x < quarter; ++x) {
      // How far the pixel's centre lies beyond the inner rectangle, whose corners are the centres
      // of the rounding circles; 0 between them. Only where both dx and dy are large does the
      // distance exceed the radius.
      const float dx =
          std::max({radius - (static_cast<float>(x) + 0.5f), static_cast<float>(x) + 0.5f - (q - radius), 0.0f});
      const float dy =
          std::max({radius - (static_cast<float>(y) + 0.5f), static_cast<float>(y) + 0.5f - (q - radius), 0.0f});
      const float outside = std::sqrt(dx * dx + dy * dy) - radius;
      if (outside <= -0.5f) continue;
      Color p = result->GetPixelColor(x, y);
      // Softens the rim over one pixel: a centre lying right on the circle keeps half its alpha,
      // and one half a pixel outside keeps none.
      p.a *= std::clamp(0.5f - outside, 0.0f, 1.0f);
      result->SetPixelColor(x, y, p);
    }
  return result;
}

std::shared_ptr<Texture> ThemeIconArt::Shared(const LevelSkin& theme) {
  // Without an engine there is nothing to remember earlier reports, so the error is then logged on
  // each call.
  if (!Has(theme.icon) && (!Engine::Exists() || Engine::Current().FirstReport("theme icon " + theme.icon)))
    Log::Error("Unknown theme icon \"{0}\": drawn as \"{1}\"", theme.icon, std::string(NAMES[0]));
  // The painter runs later, when the caller's record may be gone, so it holds its own copy.
  LevelSkin copy = theme;
  // The sky colours are not in the key; the id is what keeps apart themes with the same icon and
  // ground.
  const std::string key = "theme-icon " + std::to_string(theme.id) + " " + theme.icon + " " + theme.textureName;
  return RenderRegistry::Cached(key, [&] { return Textures::Deferred(SIZE, SIZE, [copy] { return Make(copy); }); });
}

}  // namespace ow::game
