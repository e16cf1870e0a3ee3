#include "game/art/DiggerFace.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {

std::shared_ptr<Texture> DiggerFace::Shared(Color headColor, int size) {
  char key[128];
  std::snprintf(key, sizeof key, "digger-face %a %a %a %a %d", static_cast<double>(headColor.r),
                static_cast<double>(headColor.g), static_cast<double>(headColor.b), static_cast<double>(headColor.a),
                size);
  // Painted when a face is first drawn: a headless run never paints one.
  return RenderRegistry::Cached(key, [&] {
    return Textures::Deferred(std::max(size, 16), std::max(size, 16), [=] { return Make(headColor, size); });
  });
}

std::shared_ptr<Texture> DiggerFace::Make(Color headColor, int size) {
  size = std::max(size, 16);
  float s = static_cast<float>(size);
  ArtCanvas c(size, size, Color::Clear());
  Color skin = headColor.WithAlpha(1);
  Color outline = Color(skin.r * 0.45f, skin.g * 0.35f, skin.b * 0.3f, 1);
  Color ink = Color::FromHex(0x2B1B14FF);
  float cx = s * 0.5f, cy = s * 0.56f, r = s * 0.4f;

  c.Disc(cx, cy, r + s * 0.025f, outline);
  c.Disc(cx, cy, r, skin);
  // Soft light from the upper left.
  c.Ellipse(cx - r * 0.3f, cy - r * 0.35f, r * 0.45f, r * 0.3f, -30, Color::White().WithAlpha(0.18f));

  // The helmet: a yellow dome over the top half with a brim and a lamp.
  Color helmet = Color::FromHex(0xFFC629FF);
  c.Ellipse(cx, cy - r * 0.42f, r * 1.02f, r * 0.7f, 0, Color::FromHex(0xB07F0AFF));
  c.Ellipse(cx, cy - r * 0.45f, r * 0.97f, r * 0.64f, 0, helmet);
  // Cut the dome's lower half back to the face so only a cap remains.
  for (int y = static_cast<int>(cy - r * 0.12f); y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      bool inFace = dx * dx + dy * dy <= r * r;
      Color p = c.Get(x, y);
      if (p == helmet || p == Color::FromHex(0xB07F0AFF)) c.Blend(x, y, inFace ? skin : Color::Clear(), 1);
    }
  c.Ellipse(cx, cy - r * 0.12f, r * 1.08f, r * 0.12f, 0, Color::FromHex(0xE0A412FF));
  c.Ellipse(cx - r * 0.35f, cy - r * 0.72f, r * 0.28f, r * 0.1f, -25, Color::White().WithAlpha(0.45f));
  c.Disc(cx, cy - r * 0.6f, r * 0.2f, Color::FromHex(0x6B6B73FF));
  c.Disc(cx, cy - r * 0.6f, r * 0.14f, Color::FromHex(0xFFF6C2FF));
  c.Disc(cx - r * 0.04f, cy - r * 0.64f, r * 0.05f, Color::White());

  // Eyes: white, a large dark pupil looking slightly up, two highlights.
  for (int side = -1; side <= 1; side += 2) {
    float ex = cx + static_cast<float>(side) * r * 0.36f, ey = cy + r * 0.18f;
    c.Ellipse(ex, ey, r * 0.2f, r * 0.24f, 0, ink);
    c.Ellipse(ex, ey, r * 0.17f, r * 0.21f, 0, Color::White());
    c.Disc(ex + r * 0.02f, ey - r * 0.02f, r * 0.12f, ink);
    c.Disc(ex - r * 0.03f, ey - r * 0.07f, r * 0.045f, Color::White());
    c.Disc(ex + r * 0.06f, ey + r * 0.04f, r * 0.02f, Color::White());
    // Cheeks.
    c.Ellipse(cx + static_cast<float>(side) * r * 0.6f, cy + r * 0.5f, r * 0.15f, r * 0.09f, 0,
              Color::FromHex(0xFF6F7DFF).WithAlpha(0.5f));
    // Eyebrows, raised in a cheerful arch.
    c.Arc(ex, ey - r * 0.02f, r * 0.3f, 235, 305, s * 0.018f, ink);
  }

  // A wide open grin with a tongue.
  float my = cy + r * 0.52f;
  c.Ellipse(cx, my + r * 0.06f, r * 0.3f, r * 0.2f, 0, ink);
  for (int y = static_cast<int>(my - r * 0.2f); y < static_cast<int>(my + r * 0.02f); ++y)
    for (int x = static_cast<int>(cx - r * 0.35f); x < static_cast<int>(cx + r * 0.35f); ++x)
      if (c.Get(x, y) == ink) c.Blend(x, y, skin, 1);
  c.Ellipse(cx, my + r * 0.16f, r * 0.15f, r * 0.07f, 0, Color::FromHex(0xF0646EFF));
  c.Line(cx - r * 0.3f, my + r * 0.02f, cx + r * 0.3f, my + r * 0.02f, s * 0.01f, ink);
  return c.Result();
}

}  // namespace ow::game
