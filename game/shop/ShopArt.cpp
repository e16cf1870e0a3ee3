/*
 * Paints the shop's two pictures pixel by pixel into new textures, without reading an image file.
 * CoinPile stacks rows of overlapping coins on a canvas, and Ribbon computes each pixel's colour
 * directly. Both depend only on constants and the tier, so a caller may keep one result and reuse
 * it.
 */
#include "game/shop/ShopArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {
namespace {

constexpr Color RIM = Color::FromHex(0xB86E0CFF);
constexpr Color FACE = Color::FromHex(0xFFC93CFF);
constexpr Color INNER = Color::FromHex(0xFFE37AFF);
constexpr Color SHINE = Color::FromHex(0xFFFBE6FF);
constexpr Color SHADOW = Color::FromHex(0x00000040);
constexpr Color RIBBON_TOP = Color::FromHex(0xFF5A6AFF);
constexpr Color RIBBON_BOTTOM = Color::FromHex(0xC8223AFF);
constexpr Color RIBBON_EDGE = Color::FromHex(0x8E1226FF);

// Paints back to front: the lowered rim shows under the face as the coin's thickness, so the order
// of the four ellipses matters.
void Coin(ArtCanvas& canvas, float cx, float cy, float rx, float ry) {
  canvas.Ellipse(cx, cy + ry * 0.55f, rx, ry, 0, RIM);
  canvas.Ellipse(cx, cy, rx, ry, 0, FACE);
  canvas.Ellipse(cx, cy, rx * 0.68f, ry * 0.62f, 0, INNER);
  canvas.Ellipse(cx - rx * 0.35f, cy - ry * 0.3f, rx * 0.22f, ry * 0.18f, 0, SHINE);
}

void Sparkle(ArtCanvas& canvas, float cx, float cy, float size) {
  canvas.Line(cx - size, cy, cx + size, cy, 2.2f, SHINE);
  canvas.Line(cx, cy - size, cx, cy + size, 2.2f, SHINE);
  canvas.Disc(cx, cy, size * 0.3f, SHINE);
}

}  // namespace

std::shared_ptr<Texture> ShopArt::CoinPile(int tier) {
  // An out-of-range tier gets the nearest pile, which also bounds the width: at tier 4 six coins
  // span 5 * 25.375 + 29 = 155.9 of the 160 pixels, leaving about 2 on each side for the jitter.
  tier = std::clamp(tier, 0, 4);
  ArtCanvas canvas(PILE_WIDTH, PILE_HEIGHT, Color::Clear());
  const int bottom = tier + 2;
  const float rx = 14.5f, ry = 8.5f;
  const float step = rx * 1.75f;
  const float base = PILE_HEIGHT - 16.0f;
  canvas.Ellipse(PILE_WIDTH * 0.5f, base + ry * 0.9f, step * static_cast<float>(bottom) * 0.5f + 6, ry * 1.3f, 0,
                 SHADOW);
  // Goes from the bottom row up, so higher coins cover the ones behind them. Tier 0 draws 2 + 1 =
  // 3 coins, tier 4 draws 6 + 5 + 4 + 3 + 2 + 1 = 21.
  for (int row = 0; row < bottom; ++row) {
    const int count = bottom - row;
    const float y = base - static_cast<float>(row) * ry * 1.5f;
    const float left = PILE_WIDTH * 0.5f - step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
      // A little disorder, the same on every run, so the pile looks poured.
      const float jitter =
          (ArtCanvas::Random(static_cast<std::uint32_t>(tier), static_cast<std::uint32_t>(row * 16 + i)) - 0.5f) * 4;
      Coin(canvas, left + step * static_cast<float>(i) + jitter, y + jitter * 0.4f, rx, ry);
    }
  }
  if (tier >= 2) {
    const float top = base - static_cast<float>(bottom - 1) * ry * 1.5f;
    Sparkle(canvas, PILE_WIDTH * 0.5f + 20, top - 6, 7);
    Sparkle(canvas, PILE_WIDTH * 0.5f - step * static_cast<float>(bottom) * 0.4f, base - 22, 5);
  }
  if (tier >= 4) Sparkle(canvas, PILE_WIDTH * 0.5f + step * static_cast<float>(bottom) * 0.38f, base - 34, 6);
  return canvas.Result();
}

std::shared_ptr<Texture> ShopArt::Ribbon() {
  auto texture = std::make_shared<Texture>(RIBBON_WIDTH, RIBBON_HEIGHT);
  const float half = RIBBON_HEIGHT * 0.5f;
  // Depth of the notch in pixels. The cut narrows inwards: 9 pixels from an end it reaches 15
  // above and below the middle, and at 18 it closes.
  constexpr float NOTCH = 18;
  for (int y = 0; y < RIBBON_HEIGHT; ++y)
    for (int x = 0; x < RIBBON_WIDTH; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float fromEdge = std::min(fx, RIBBON_WIDTH - fx);
      // The tails' notches: a triangle cut into each end.
      if (fromEdge < NOTCH && std::abs(fy - half) < (NOTCH - fromEdge) * half / NOTCH) continue;
      const float t = fy / RIBBON_HEIGHT;
      Color c = Color::Lerp(RIBBON_TOP, RIBBON_BOTTOM, t);
      if (y < 3 || y >= RIBBON_HEIGHT - 3) c = RIBBON_EDGE;
      // The folds where the tails meet the band.
      if (std::abs(fromEdge - NOTCH - 6) < 1.2f) c = RIBBON_EDGE;
      texture->SetPixelColor(x, y, c);
    }
  return texture;
}

}  // namespace ow::game
