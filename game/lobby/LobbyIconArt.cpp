/*
 * Paints the lobby's icons in code. Make passes IconArt::Square a callback that picks one helper
 * by LobbyIcon, and the helper draws on the canvas it is given. Shapes are placed as fractions of
 * the side s, so they scale with the icon, while the ink margins are mostly fixed amounts.
 * Painting runs back to front: ink silhouettes go down first and the colour over them leaves an
 * outline, so the order of calls matters.
 */
#include "game/lobby/LobbyIconArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/IconArt.h"

namespace ow::game {
namespace {

constexpr Color PURPLE = Color::FromHex(0xA567F2FF);

// A coin seen from the front: a rim, a face and a shine.
void Coin(ArtCanvas& c, float x, float y, float r) {
  c.Disc(x, y, r + 2, ICON_INK);
  c.Disc(x, y, r, ICON_GOLD_DARK);
  c.Disc(x, y, r * 0.8f, ICON_GOLD);
  c.Ellipse(x - r * 0.3f, y - r * 0.3f, r * 0.3f, r * 0.18f, -35, ICON_WHITE.WithAlpha(0.7f));
}

// Two passes draw the same shape, first larger in ink and then in grey. Finishing the whole
// silhouette first keeps ink edges from cutting across the joints between teeth and body.
void Gear(ArtCanvas& c, float s) {
  const float cx = s * 0.5f, cy = s * 0.5f;
  for (int pass = 0; pass < 2; ++pass) {
    const Color color = pass == 0 ? ICON_INK : Color::FromHex(0xDDE3EEFF);
    const float grow = pass == 0 ? 3.0f : 0.0f;
    for (int k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * 45 * Mathf::DEG2RAD;
      // Each tooth is a thick line from the centre, its inner part hidden by the body disc. The
      // width grows by twice the margin because it covers both sides, while the disc's radius
      // grows by it once.
      c.Line(cx, cy, cx + std::cos(a) * s * 0.4f, cy + std::sin(a) * s * 0.4f, s * 0.16f + grow * 2, color);
    }
    c.Disc(cx, cy, s * 0.3f + grow, color);
  }
  c.Disc(cx, cy, s * 0.13f + 3, ICON_INK);
  c.Disc(cx, cy, s * 0.13f, Color::FromHex(0x6B7188FF));
}

void Palette(ArtCanvas& c, float s) {
  c.Ellipse(s * 0.5f, s * 0.52f, s * 0.42f + 3, s * 0.34f + 3, -15, ICON_INK);
  c.Ellipse(s * 0.5f, s * 0.52f, s * 0.42f, s * 0.34f, -15, Color::FromHex(0xF5D7A1FF));
  // The thumb hole.
  c.Disc(s * 0.62f, s * 0.68f, s * 0.08f + 3, ICON_INK);
  c.Disc(s * 0.62f, s * 0.68f, s * 0.08f, Color::FromHex(0xB98E55FF));
  const Color dots[] = {ICON_RED, ICON_BLUE, ICON_GREEN, ICON_GOLD, PURPLE};
  const float at[][2] = {{0.3f, 0.4f}, {0.45f, 0.3f}, {0.63f, 0.34f}, {0.76f, 0.48f}, {0.3f, 0.62f}};
  // Colours and positions are paired by index, so both arrays must keep five entries to match this
  // bound.
  for (int i = 0; i < 5; ++i) {
    c.Disc(s * at[i][0], s * at[i][1], s * 0.075f + 2, ICON_INK);
    c.Disc(s * at[i][0], s * at[i][1], s * 0.075f, dots[i]);
  }
}

void CoinStack(ArtCanvas& c, float s) {
  // Goes from the bottom coin (y = 0.78s) up to the top one (0.39s), so each coin overlaps the one
  // below and only the top face stays whole.
  for (int i = 0; i < 4; ++i) {
    const float y = s * (0.78f - 0.13f * static_cast<float>(i));
    c.Ellipse(s * 0.42f, y, s * 0.3f + 3, s * 0.12f + 3, 0, ICON_INK);
    c.Ellipse(s * 0.42f, y, s * 0.3f, s * 0.12f, 0, ICON_GOLD_DARK);
    c.Ellipse(s * 0.42f, y - 3, s * 0.28f, s * 0.1f, 0, ICON_GOLD);
  }
  Coin(c, s * 0.72f, s * 0.34f, s * 0.17f);
}

void ArrowUp(ArtCanvas& c, float s) {
  for (int pass = 0; pass < 2; ++pass) {
    const Color color = pass == 0 ? ICON_INK : ICON_GREEN;
    // Added to the line width, so the outline shows 3 on each side.
    const float grow = pass == 0 ? 6.0f : 0.0f;
    c.Line(s * 0.5f, s * 0.86f, s * 0.5f, s * 0.35f, s * 0.22f + grow, color);
    c.Line(s * 0.5f, s * 0.14f, s * 0.18f, s * 0.46f, s * 0.16f + grow, color);
    c.Line(s * 0.5f, s * 0.14f, s * 0.82f, s * 0.46f, s * 0.16f + grow, color);
  }
  c.Line(s * 0.45f, s * 0.8f, s * 0.45f, s * 0.42f, s * 0.05f, ICON_WHITE.WithAlpha(0.5f));
}

void Clock(ArtCanvas& c, float s) {
  c.Disc(s * 0.44f, s * 0.46f, s * 0.36f + 3, ICON_INK);
  c.Disc(s * 0.44f, s * 0.46f, s * 0.36f, ICON_BLUE);
  c.Disc(s * 0.44f, s * 0.46f, s * 0.28f, ICON_WHITE);
  c.Line(s * 0.44f, s * 0.46f, s * 0.44f, s * 0.27f, s * 0.06f, ICON_INK);
  c.Line(s * 0.44f, s * 0.46f, s * 0.58f, s * 0.52f, s * 0.06f, ICON_INK);
  // Drawn last so that the coin covers the clock's lower right edge.
  Coin(c, s * 0.74f, s * 0.74f, s * 0.17f);
}

// Fills the sectors pixel by pixel over an ink disc, then puts the hub and the pointer on top.
void Wheel(ArtCanvas& c, float s) {
  const float cx = s * 0.5f, cy = s * 0.5f, r = s * 0.4f;
  c.Disc(cx, cy, r + 4, ICON_INK);
  const Color sectors[] = {ICON_RED, ICON_GOLD, ICON_BLUE, ICON_GREEN, PURPLE, Color::FromHex(0xFF8A3DFF)};
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // Measured from the pixel's centre, hence the half.
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      float a = std::atan2(dy, dx) * Mathf::RAD2DEG + 180;
      // The angle runs from 0 to 360, split into 60-degree sectors starting at the left. Straight
      // right of the hub atan2 gives 0, so 180 / 60 picks sector 3, green. Exactly 360 would give
      // 6, past the array, so the clamp keeps it in the last sector.
      const int k = std::clamp(static_cast<int>(a / 60), 0, 5);
      // Softens the rim: a pixel at d = r is blended at half strength over the ink, and one at
      // least half a pixel further in gets the full colour.
      c.Blend(x, y, sectors[k], Mathf::Clamp01(r - d + 0.5f));
    }
  c.Disc(cx, cy, s * 0.09f + 2, ICON_INK);
  c.Disc(cx, cy, s * 0.09f, ICON_WHITE);
  // The wheel's top edge is at 0.1s, so the pointer, reaching down to about 0.2s, overlaps the
  // sectors and has to come after them.
  c.Line(cx, s * 0.02f, cx, s * 0.2f, s * 0.12f + 4, ICON_INK);
  c.Line(cx, s * 0.04f, cx, s * 0.18f, s * 0.12f, ICON_WHITE);
}

void Checklist(ArtCanvas& c, float s) {
  c.Line(s * 0.5f, s * 0.4f, s * 0.5f, s * 0.6f, s * 0.66f + 6, ICON_INK);
  c.Line(s * 0.5f, s * 0.4f, s * 0.5f, s * 0.6f, s * 0.66f, ICON_WHITE);
  c.Line(s * 0.4f, s * 0.08f, s * 0.6f, s * 0.08f, s * 0.12f + 4, ICON_INK);
  c.Line(s * 0.4f, s * 0.08f, s * 0.6f, s * 0.08f, s * 0.12f, ICON_GOLD_DARK);
  for (int row = 0; row < 3; ++row) {
    // Rows sit at 0.33s, 0.53s and 0.73s. Each tick is two strokes meeting at its low point, 0.06s
    // below the row's line.
    const float y = s * (0.33f + 0.2f * static_cast<float>(row));
    c.Line(s * 0.26f, y, s * 0.33f, y + s * 0.06f, s * 0.06f, ICON_GREEN);
    c.Line(s * 0.33f, y + s * 0.06f, s * 0.44f, y - s * 0.06f, s * 0.06f, ICON_GREEN);
    c.Line(s * 0.52f, y, s * 0.74f, y, s * 0.05f, Color::FromHex(0x9AA3B8FF));
  }
}

void Gift(ArtCanvas& c, float s) {
  IconArt::GiftBox(c, s,
                   {.box = {0.22f, 0.5f, 0.78f, 0.5f, 0.5f},
                    .lid = {0.16f, 0.34f, 0.84f, 0.34f, 0.16f},
                    .ribbon = {0.5f, 0.26f, 0.5f, 0.76f, 0.14f},
                    .bow = {0.38f, 0.62f, 0.18f, 0.13f, 0.08f}});
}

}  // namespace

// The callback holds its own copy of icon. The switch has no default, so a new LobbyIcon needs a
// case here or nothing is drawn for it.
std::shared_ptr<Texture> LobbyIconArt::Make(LobbyIcon icon, int size) {
  return IconArt::Square(size, [icon](ArtCanvas& canvas, float s) {
    switch (icon) {
      case LobbyIcon::Settings:
        Gear(canvas, s);
        break;
      case LobbyIcon::Skins:
        Palette(canvas, s);
        break;
      case LobbyIcon::Shop:
        CoinStack(canvas, s);
        break;
      case LobbyIcon::Upgrades:
        ArrowUp(canvas, s);
        break;
      case LobbyIcon::OfflineCoins:
        Clock(canvas, s);
        break;
      case LobbyIcon::FortuneWheel:
        Wheel(canvas, s);
        break;
      case LobbyIcon::DailyTasks:
        Checklist(canvas, s);
        break;
      case LobbyIcon::Gift:
        Gift(canvas, s);
        break;
    }
  });
}

}  // namespace ow::game
