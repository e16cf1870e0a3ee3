#include "game/lobby/LobbyIconArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtCanvas.h"

namespace ow::game {
namespace {

constexpr Color INK = Color::FromHex(0x2B1B14FF);
constexpr Color WHITE = Color::FromHex(0xFFFFFFFF);
constexpr Color GOLD = Color::FromHex(0xFFC629FF);
constexpr Color GOLD_DARK = Color::FromHex(0xC98A0BFF);
constexpr Color RED = Color::FromHex(0xFF4F5EFF);
constexpr Color BLUE = Color::FromHex(0x3E8EF7FF);
constexpr Color GREEN = Color::FromHex(0x3DD66BFF);
constexpr Color PURPLE = Color::FromHex(0xA567F2FF);

// A coin seen from the front: a rim, a face and a shine.
void Coin(ArtCanvas& c, float x, float y, float r) {
  c.Disc(x, y, r + 2, INK);
  c.Disc(x, y, r, GOLD_DARK);
  c.Disc(x, y, r * 0.8f, GOLD);
  c.Ellipse(x - r * 0.3f, y - r * 0.3f, r * 0.3f, r * 0.18f, -35, WHITE.WithAlpha(0.7f));
}

void Gear(ArtCanvas& c, float s) {
  const float cx = s * 0.5f, cy = s * 0.5f;
  for (int pass = 0; pass < 2; ++pass) {
    const Color color = pass == 0 ? INK : Color::FromHex(0xDDE3EEFF);
    const float grow = pass == 0 ? 3.0f : 0.0f;
    for (int k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * 45 * Mathf::DEG2RAD;
      c.Line(cx, cy, cx + std::cos(a) * s * 0.4f, cy + std::sin(a) * s * 0.4f, s * 0.16f + grow * 2, color);
    }
    c.Disc(cx, cy, s * 0.3f + grow, color);
  }
  c.Disc(cx, cy, s * 0.13f + 3, INK);
  c.Disc(cx, cy, s * 0.13f, Color::FromHex(0x6B7188FF));
}

void Palette(ArtCanvas& c, float s) {
  c.Ellipse(s * 0.5f, s * 0.52f, s * 0.42f + 3, s * 0.34f + 3, -15, INK);
  c.Ellipse(s * 0.5f, s * 0.52f, s * 0.42f, s * 0.34f, -15, Color::FromHex(0xF5D7A1FF));
  // The thumb hole.
  c.Disc(s * 0.62f, s * 0.68f, s * 0.08f + 3, INK);
  c.Disc(s * 0.62f, s * 0.68f, s * 0.08f, Color::FromHex(0xB98E55FF));
  const Color dots[] = {RED, BLUE, GREEN, GOLD, PURPLE};
  const float at[][2] = {{0.3f, 0.4f}, {0.45f, 0.3f}, {0.63f, 0.34f}, {0.76f, 0.48f}, {0.3f, 0.62f}};
  for (int i = 0; i < 5; ++i) {
    c.Disc(s * at[i][0], s * at[i][1], s * 0.075f + 2, INK);
    c.Disc(s * at[i][0], s * at[i][1], s * 0.075f, dots[i]);
  }
}

void CoinStack(ArtCanvas& c, float s) {
  for (int i = 0; i < 4; ++i) {
    const float y = s * (0.78f - 0.13f * static_cast<float>(i));
    c.Ellipse(s * 0.42f, y, s * 0.3f + 3, s * 0.12f + 3, 0, INK);
    c.Ellipse(s * 0.42f, y, s * 0.3f, s * 0.12f, 0, GOLD_DARK);
    c.Ellipse(s * 0.42f, y - 3, s * 0.28f, s * 0.1f, 0, GOLD);
  }
  Coin(c, s * 0.72f, s * 0.34f, s * 0.17f);
}

void ArrowUp(ArtCanvas& c, float s) {
  for (int pass = 0; pass < 2; ++pass) {
    const Color color = pass == 0 ? INK : GREEN;
    const float grow = pass == 0 ? 6.0f : 0.0f;
    c.Line(s * 0.5f, s * 0.86f, s * 0.5f, s * 0.35f, s * 0.22f + grow, color);
    c.Line(s * 0.5f, s * 0.14f, s * 0.18f, s * 0.46f, s * 0.16f + grow, color);
    c.Line(s * 0.5f, s * 0.14f, s * 0.82f, s * 0.46f, s * 0.16f + grow, color);
  }
  c.Line(s * 0.45f, s * 0.8f, s * 0.45f, s * 0.42f, s * 0.05f, WHITE.WithAlpha(0.5f));
}

void Clock(ArtCanvas& c, float s) {
  c.Disc(s * 0.44f, s * 0.46f, s * 0.36f + 3, INK);
  c.Disc(s * 0.44f, s * 0.46f, s * 0.36f, BLUE);
  c.Disc(s * 0.44f, s * 0.46f, s * 0.28f, WHITE);
  c.Line(s * 0.44f, s * 0.46f, s * 0.44f, s * 0.27f, s * 0.06f, INK);
  c.Line(s * 0.44f, s * 0.46f, s * 0.58f, s * 0.52f, s * 0.06f, INK);
  Coin(c, s * 0.74f, s * 0.74f, s * 0.17f);
}

void Wheel(ArtCanvas& c, float s) {
  const float cx = s * 0.5f, cy = s * 0.5f, r = s * 0.4f;
  c.Disc(cx, cy, r + 4, INK);
  const Color sectors[] = {RED, GOLD, BLUE, GREEN, PURPLE, Color::FromHex(0xFF8A3DFF)};
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      float a = std::atan2(dy, dx) * Mathf::RAD2DEG + 180;
      const int k = std::clamp(static_cast<int>(a / 60), 0, 5);
      c.Blend(x, y, sectors[k], Mathf::Clamp01(r - d + 0.5f));
    }
  c.Disc(cx, cy, s * 0.09f + 2, INK);
  c.Disc(cx, cy, s * 0.09f, WHITE);
  c.Line(cx, s * 0.02f, cx, s * 0.2f, s * 0.12f + 4, INK);
  c.Line(cx, s * 0.04f, cx, s * 0.18f, s * 0.12f, WHITE);
}

void Checklist(ArtCanvas& c, float s) {
  c.Line(s * 0.5f, s * 0.4f, s * 0.5f, s * 0.6f, s * 0.66f + 6, INK);
  c.Line(s * 0.5f, s * 0.4f, s * 0.5f, s * 0.6f, s * 0.66f, WHITE);
  c.Line(s * 0.4f, s * 0.08f, s * 0.6f, s * 0.08f, s * 0.12f + 4, INK);
  c.Line(s * 0.4f, s * 0.08f, s * 0.6f, s * 0.08f, s * 0.12f, GOLD_DARK);
  for (int row = 0; row < 3; ++row) {
    const float y = s * (0.33f + 0.2f * static_cast<float>(row));
    c.Line(s * 0.26f, y, s * 0.33f, y + s * 0.06f, s * 0.06f, GREEN);
    c.Line(s * 0.33f, y + s * 0.06f, s * 0.44f, y - s * 0.06f, s * 0.06f, GREEN);
    c.Line(s * 0.52f, y, s * 0.74f, y, s * 0.05f, Color::FromHex(0x9AA3B8FF));
  }
}

void Gift(ArtCanvas& c, float s) {
  c.Line(s * 0.22f, s * 0.5f, s * 0.78f, s * 0.5f, s * 0.5f + 6, INK);
  c.Line(s * 0.22f, s * 0.5f, s * 0.78f, s * 0.5f, s * 0.5f, RED);
  c.Line(s * 0.16f, s * 0.34f, s * 0.84f, s * 0.34f, s * 0.16f + 6, INK);
  c.Line(s * 0.16f, s * 0.34f, s * 0.84f, s * 0.34f, s * 0.16f, Color::FromHex(0xFF7A86FF));
  c.Line(s * 0.5f, s * 0.26f, s * 0.5f, s * 0.76f, s * 0.14f, GOLD);
  c.Ellipse(s * 0.38f, s * 0.18f, s * 0.13f + 3, s * 0.08f + 3, 25, INK);
  c.Ellipse(s * 0.62f, s * 0.18f, s * 0.13f + 3, s * 0.08f + 3, -25, INK);
  c.Ellipse(s * 0.38f, s * 0.18f, s * 0.13f, s * 0.08f, 25, GOLD);
  c.Ellipse(s * 0.62f, s * 0.18f, s * 0.13f, s * 0.08f, -25, GOLD);
}

}  // namespace

std::shared_ptr<Texture> LobbyIconArt::Make(LobbyIcon icon, int size) {
  size = std::max(size, 16);
  ArtCanvas canvas(size, size, Color::Clear());
  const float s = static_cast<float>(size);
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
  return canvas.Result();
}

}  // namespace ow::game
