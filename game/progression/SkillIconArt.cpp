/*
 * Draws the skill icons, the upgrade arrow and the star row from discs, ellipses and thick strokes
 * on an ArtCanvas. Later shapes cover earlier ones, so outlines come from drawing a slightly
 * larger shape in ink first and the coloured one over it. The helpers place shapes as fractions of
 * the side s or of a radius r, with y growing downwards. Make runs one helper through
 * IconArt::Square, while Stars and UpgradeArrow build their own transparent canvas and return its
 * result.
 */
#include "game/progression/SkillIconArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/IconArt.h"

namespace ow::game {
namespace {

constexpr Color ORANGE = Color::FromHex(0xFF8A3DFF);
constexpr Color YELLOW = Color::FromHex(0xFFE45CFF);
constexpr Color GREEN_DARK = Color::FromHex(0x23A24BFF);

// Concentric discs go from largest to smallest, since each covers the middle of the last. The ink
// rim is a fixed 3 units beyond r, so it looks heavier on a small coin.
void Coin(ArtCanvas& c, float x, float y, float r) {
  c.Disc(x, y, r + 3, ICON_INK);
  c.Disc(x, y, r, ICON_GOLD_DARK);
  c.Disc(x, y, r * 0.8f, ICON_GOLD);
  c.Disc(x, y, r * 0.45f, ICON_GOLD_DARK.WithAlpha(0.45f));
  c.Ellipse(x - r * 0.32f, y - r * 0.32f, r * 0.3f, r * 0.16f, -35, ICON_WHITE.WithAlpha(0.75f));
}

// A four-pointed twinkle.
void Sparkle(ArtCanvas& c, float x, float y, float r) {
  c.Line(x - r, y, x + r, y, r * 0.28f, ICON_WHITE);
  c.Line(x, y - r, x, y + r, r * 0.28f, ICON_WHITE);
  c.Disc(x, y, r * 0.25f, ICON_WHITE);
}

// The stalk is drawn first so the leaves hide its upper end. Leaf centres lie 0.95 r from the
// middle, which puts neighbours about 1.34 r apart: less than 2 r, so they overlap.
void Clover(ArtCanvas& c, float cx, float cy, float r) {
  const float d = r * 0.95f;
  const float at[4][2] = {{0, -d}, {d, 0}, {0, d}, {-d, 0}};
  c.Line(cx, cy, cx + r * 0.9f, cy + r * 2.0f, r * 0.32f + 5, ICON_INK);
  c.Line(cx, cy, cx + r * 0.9f, cy + r * 2.0f, r * 0.32f, GREEN_DARK);
  // Leaf by leaf, each outlined over the one before, so the four stay apart.
  for (const auto& p : at) {
    const float x = cx + p[0], y = cy + p[1];
    c.Disc(x, y, r + 4, ICON_INK);
    c.Disc(x, y, r, ICON_GREEN);
    c.Line(x, y, cx + p[0] * 0.35f, cy + p[1] * 0.35f, r * 0.16f, GREEN_DARK);
    c.Ellipse(x - r * 0.35f, y - r * 0.35f, r * 0.3f, r * 0.15f, -35, ICON_WHITE.WithAlpha(0.6f));
  }
  c.Disc(cx, cy, r * 0.3f, GREEN_DARK);
}

void GiftBox(ArtCanvas& c, float s) {
  IconArt::GiftBox(c, s,
                   {.box = {0.2f, 0.58f, 0.72f, 0.58f, 0.44f},
                    .lid = {0.15f, 0.4f, 0.77f, 0.4f, 0.15f},
                    .ribbon = {0.46f, 0.33f, 0.46f, 0.8f, 0.13f},
                    .bow = {0.35f, 0.57f, 0.24f, 0.12f, 0.07f}});
  // Drawn after the box so that it lies on top of it.
  Clover(c, s * 0.76f, s * 0.66f, s * 0.09f);
}

void Burst(ArtCanvas& c, float s) {
  const float cx = s * 0.5f, cy = s * 0.5f;
  // All the ink goes down before any orange. Outlining ray by ray would leave ink lines across the
  // rays already coloured.
  for (int pass = 0; pass < 2; ++pass) {
    const Color color = pass == 0 ? ICON_INK : ORANGE;
    const float grow = pass == 0 ? 6.0f : 0.0f;
    for (int k = 0; k < 10; ++k) {
      // Ten rays stand 36 degrees apart; the -90 turns the first one straight up. Even rays are
      // long and odd ones short: at s = 128 they reach about 59 and 46.
      const float a = (static_cast<float>(k) * 36 - 90) * Mathf::DEG2RAD;
      const float reach = (k % 2 == 0 ? 0.46f : 0.36f) * s;
      c.Line(cx, cy, cx + std::cos(a) * reach, cy + std::sin(a) * reach, s * 0.12f + grow, color);
    }
    // The radius takes half of grow, so the ink disc shows 3 units beyond the orange one.
    c.Disc(cx, cy, s * 0.28f + grow * 0.5f, color);
  }
  c.Disc(cx, cy, s * 0.22f, YELLOW);
  // The bolt: three strokes, outlined.
  const float bolt[4][2] = {{0.58f, 0.2f}, {0.42f, 0.52f}, {0.6f, 0.5f}, {0.44f, 0.82f}};
  // Both passes walk the whole bolt, joining point i to i + 1, so no ink is left across the joints
  // of the white strokes.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 3; ++i)
      c.Line(s * bolt[i][0], s * bolt[i][1], s * bolt[i + 1][0], s * bolt[i + 1][1],
             pass == 0 ? s * 0.11f + 6 : s * 0.11f, pass == 0 ? ICON_INK : ICON_WHITE);
}

void TwoCoins(ArtCanvas& c, float s) {
  Coin(c, s * 0.38f, s * 0.6f, s * 0.26f);
  // The centres are 0.3 s apart and the radii 0.26 s, so this second coin overlaps the first and
  // appears in front.
  Coin(c, s * 0.62f, s * 0.42f, s * 0.26f);
  Sparkle(c, s * 0.2f, s * 0.24f, s * 0.09f);
  Sparkle(c, s * 0.84f, s * 0.8f, s * 0.08f);
}

void Clock(ArtCanvas& c, float s) {
  const float cx = s * 0.42f, cy = s * 0.44f;
  c.Disc(cx, cy, s * 0.36f + 4, ICON_INK);
  c.Disc(cx, cy, s * 0.36f, ICON_BLUE);
  c.Disc(cx, cy, s * 0.28f, ICON_WHITE);
  // Steps of 3 leave four marks, at 0, 90, 180 and 270 degrees.
  for (int k = 0; k < 12; k += 3) {
    const float a = static_cast<float>(k) * 30 * Mathf::DEG2RAD;
    c.Disc(cx + std::cos(a) * s * 0.22f, cy + std::sin(a) * s * 0.22f, s * 0.025f, ICON_INK);
  }
  c.Line(cx, cy, cx, cy - s * 0.18f, s * 0.055f, ICON_INK);
  c.Line(cx, cy, cx + s * 0.13f, cy + s * 0.06f, s * 0.055f, ICON_INK);
  c.Disc(cx, cy, s * 0.04f, ICON_RED);
  Coin(c, s * 0.74f, s * 0.74f, s * 0.18f);
}

// Whether a point lies inside a five-pointed star (outer radius 1, inner 0.45) centred
// at the origin, one point up.
bool InStar(float x, float y) {
  constexpr float INNER = 0.45f;
  const float r = std::sqrt(x * x + y * y);
  // The tips touch radius 1, so a point farther out needs no trigonometry. The 396 used for the
  // fold is 360 + 36: the 360 keeps the fmod argument positive for negative angles, the 36 puts a
  // tip in the middle of its 72 degree sector.
  if (r > 1) return false;
  // The direction folded into 0..36 degrees from the nearest point (0 is straight up).
  const float a = std::abs(std::fmod(std::atan2(x, -y) * Mathf::RAD2DEG + 396.0f, 72.0f) - 36.0f) * Mathf::DEG2RAD;
  // The edge runs straight from the point (0, 1) to the notch beside it; the ray meets it
  // at this distance (the denominator stays below 0 for every folded direction).
  const float ex = INNER * std::sin(36 * Mathf::DEG2RAD), ey = INNER * std::cos(36 * Mathf::DEG2RAD) - 1;
  // Straight up, a is 0 and the limit is -ex / -ex = 1, the tip; at 36 degrees it comes to 0.45,
  // the notch.
  return r <= -ex / (std::sin(a) * ey - std::cos(a) * ex);
}

}  // namespace

std::shared_ptr<Texture> SkillIconArt::Stars(int width, int height) {
  // The lower bounds keep cell and radius above 0, as both are divided by below.
  width = std::max(width, 10);
  height = std::max(height, 2);
  ArtCanvas c(width, height, Color::Clear());
  const float cell = static_cast<float>(width) / 5;
  const float radius = std::min(cell, static_cast<float>(height)) * 0.46f;
  // Four samples a pixel for a smooth edge; the outline is the star a little larger.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The cap keeps rounding at the right edge from naming a sixth star.
      const int star = std::min(4, static_cast<int>(static_cast<float>(x) / cell));
      const float cx = cell * (static_cast<float>(star) + 0.5f), cy = static_cast<float>(height) * 0.53f;
      float outline = 0, fill = 0;
      for (int s = 0; s < 4; ++s) {
        const int column = s % 2, row = s / 2;  // the four samples of the pixel, 2 x 2
        const float px = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(column) - cx) / radius;
        const float py = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(row) - cy) / radius;
        // Shrinking the coordinates by 0.82 tests against a star 1 / 0.82, about 1.22 times, as
        // large: the outline.
        outline += InStar(px * 0.82f, py * 0.82f) ? 0.25f : 0;
        fill += InStar(px, py) ? 0.25f : 0;
      }
      // Ink goes first, so a pixel the fill covers only by a quarter or a half blends into the
      // outline rather than into the transparent ground.
      if (outline > 0) c.Blend(x, y, ICON_INK, outline);
      if (fill > 0) c.Blend(x, y, static_cast<float>(y) < cy ? YELLOW : ICON_GOLD, fill);
    }
  return c.Result();
}

std::shared_ptr<Texture> SkillIconArt::Make(SkillType skill, int size) {
  return IconArt::Square(size, [skill](ArtCanvas& canvas, float s) {
    // There is no default case: a value outside the enum draws nothing.
    switch (skill) {
      case SkillType::LuckyPickaxe:
        GiftBox(canvas, s);
        break;
      case SkillType::Crit:
        Burst(canvas, s);
        break;
      case SkillType::GoldRush:
        TwoCoins(canvas, s);
        break;
      case SkillType::LuckyMerge:
        Clover(canvas, s * 0.47f, s * 0.42f, s * 0.15f);
        break;
      case SkillType::CoinsMiner:
        Clock(canvas, s);
        break;
    }
  });
}

std::shared_ptr<Texture> SkillIconArt::UpgradeArrow(int size) {
  size = std::max(size, 8);
  ArtCanvas c(size, size, Color::Clear());
  const float s = static_cast<float>(size);
  for (int pass = 0; pass < 2; ++pass) {
    const Color color = pass == 0 ? ICON_INK : ICON_GREEN;
    // Here the outline scales with the picture: at 48 the ink strokes are 4.8 wider than the green
    // ones.
    const float grow = pass == 0 ? s * 0.1f : 0.0f;
    c.Line(s * 0.5f, s * 0.84f, s * 0.5f, s * 0.38f, s * 0.24f + grow, color);
    c.Line(s * 0.5f, s * 0.16f, s * 0.2f, s * 0.46f, s * 0.18f + grow, color);
    c.Line(s * 0.5f, s * 0.16f, s * 0.8f, s * 0.46f, s * 0.18f + grow, color);
  }
  return c.Result();
}

}  // namespace ow::game
