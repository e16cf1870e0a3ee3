/*
 * Paints the parts of a wheel into textures, pixel by pixel or with canvas lines and discs. Each
 * public getter makes a key from its parameters and hands the matching Make method to Shared, so
 * equal requests get one cached texture. The sector, the dividers and the rim use the same square
 * and centre, so they line up when stacked. Angles start straight up and grow clockwise, hence
 * sine for x and cosine for y.
 */
#include "game/wheel/FortuneWheelArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "game/art/ArtCanvas.h"

namespace ow::game {

namespace {
constexpr float HALF = FortuneWheelArt::SIZE * 0.5f;
// The rim's soft edge reaches one pixel past this radius, and the margin of two keeps it inside
// the texture.
constexpr float WHEEL_RADIUS = HALF - 2;
constexpr float RIM_INNER = HALF * 0.86f;
constexpr Color GOLD_LIGHT = Color::FromHex(0xFFE9A0FF);
constexpr Color GOLD = Color::FromHex(0xF5B731FF);
constexpr Color GOLD_DARK = Color::FromHex(0xA8650FFF);
constexpr Color RIM_EDGE = Color::FromHex(0x5A2A0AFF);
constexpr Color BULB_LIT = Color::FromHex(0xFFFBE0FF);
constexpr Color BULB_GLOW = Color::FromHex(0xFFF3A0FF);
constexpr Color BULB_OFF = Color::FromHex(0xE09A3AFF);
constexpr Color POINTER_TOP = Color::FromHex(0xFF5A4EFF);
constexpr Color POINTER_BOTTOM = Color::FromHex(0xC81E2EFF);

Color Mix(Color a, Color b, float t) { return a * (1 - t) + b * t; }

// The key must hold every parameter that changes the picture, or two variants would share one
// texture. The inner lambda holds `make` by reference, so it has to run before Shared returns.
std::shared_ptr<Texture> Shared(const std::string& key, int width, int height,
                                const std::function<std::shared_ptr<Texture>()>& make) {
  return RenderRegistry::Cached(key, [width, height, &make] { return Textures::Deferred(width, height, make); });
}

// Pixel centre relative to the hub, y up.
Vector2 FromHub(int x, int y) { return {static_cast<float>(x) + 0.5f - HALF, HALF - (static_cast<float>(y) + 0.5f)}; }
}  // namespace

std::shared_ptr<Texture> FortuneWheelArt::Sector(int sectors) {
  return Shared("fortune-sector " + std::to_string(sectors), SIZE, SIZE, [sectors] { return MakeSector(sectors); });
}
std::shared_ptr<Texture> FortuneWheelArt::Dividers(int sectors) {
  return Shared("fortune-dividers " + std::to_string(sectors), SIZE, SIZE, [sectors] { return MakeDividers(sectors); });
}
std::shared_ptr<Texture> FortuneWheelArt::Rim(int bulbs, bool evenLit) {
  return Shared("fortune-rim " + std::to_string(bulbs) + (evenLit ? " even" : " odd"), SIZE, SIZE,
                [bulbs, evenLit] { return MakeRim(bulbs, evenLit); });
}
std::shared_ptr<Texture> FortuneWheelArt::Hub() {
  return Shared("fortune-hub", SIZE / 2, SIZE / 2, [] { return MakeHub(); });
}
std::shared_ptr<Texture> FortuneWheelArt::Pointer() {
  return Shared("fortune-pointer", POINTER_WIDTH, POINTER_HEIGHT, [] { return MakePointer(); });
}

std::shared_ptr<Texture> FortuneWheelArt::MakeSector(int sectors) {
  ArtCanvas canvas(SIZE, SIZE, Color::Clear());
  const float half = Mathf::PI / static_cast<float>(std::max(sectors, 1));
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const Vector2 p = FromHub(x, y);
      const float r = std::sqrt(p.x * p.x + p.y * p.y);
      // The wedge runs up to 4 pixels past the rim's inner radius, so no gap shows where the rim's
      // soft edge begins.
      if (r > RIM_INNER + 4) continue;
      const float away = std::abs(std::atan2(p.x, p.y));  // from straight up
      // A pixel of smoothing on both straight edges and on the round one.
      const float side = (half - away) * r;
      // Angle times radius turns `side` into a distance in pixels. On a straight edge it is 0 and
      // the coverage 0.5, half a pixel inside it is 1, half a pixel outside 0, so neighbouring
      // sectors share the edge evenly.
      const float coverage = std::clamp(side + 0.5f, 0.0f, 1.0f) * std::clamp(RIM_INNER + 4 - r, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      // t is 0 at the centre and 1 at the rim's inner radius. The light climbs from 0.72 to about
      // 0.99 at t = 0.92, then dips to about 0.94 at t = 1.
      const float t = r / RIM_INNER;
      // Darker at the hub, a soft bright band towards the rim.
      const float light = 0.72f + 0.28f * std::sqrt(t) - 0.08f * std::max(0.0f, t - 0.92f) * 10;
      canvas.Blend(x, y, Color{light, light, light, 1}, coverage);
    }
  return canvas.Result();
}

std::shared_ptr<Texture> FortuneWheelArt::MakeDividers(int sectors) {
  ArtCanvas canvas(SIZE, SIZE, Color::Clear());
  const int count = std::max(sectors, 1);
  // With 8 sectors the first divider lies at 0.5 * 360 / 8 = 22.5 degrees, the same half angle at
  // which MakeSector ends its wedge.
  for (int i = 0; i < count; ++i) {
    // Between sector i (straight up, then turning) and the next one.
    const float a = (static_cast<float>(i) + 0.5f) * 2 * Mathf::PI / static_cast<float>(count);
    const float dx = std::sin(a), dy = -std::cos(a);
    canvas.Line(HALF + dx * 30, HALF + dy * 30, HALF + dx * (RIM_INNER - 2), HALF + dy * (RIM_INNER - 2), 7, GOLD_DARK);
    // Drawn second and half as wide, the light line leaves 1.75 pixels of dark gold on each side.
    canvas.Line(HALF + dx * 30, HALF + dy * 30, HALF + dx * (RIM_INNER - 2), HALF + dy * (RIM_INNER - 2), 3.5f,
                GOLD_LIGHT);
  }
  return canvas.Result();
}

std::shared_ptr<Texture> FortuneWheelArt::MakeRim(int bulbs, bool evenLit) {
  ArtCanvas canvas(SIZE, SIZE, Color::Clear());
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const Vector2 p = FromHub(x, y);
      const float r = std::sqrt(p.x * p.x + p.y * p.y);
      if (r < RIM_INNER - 1 || r > WHEEL_RADIUS + 1) continue;
      const float coverage = std::clamp(r - (RIM_INNER - 1), 0.0f, 1.0f) * std::clamp(WHEEL_RADIUS + 1 - r, 0.0f, 1.0f);
      // A rounded golden band, lit from the top, edged darker on both sides.
      const float across = (r - RIM_INNER) / (WHEEL_RADIUS - RIM_INNER);
      // The bevel peaks at 1 where `across` is 0.45. Scaled by 1.6 and clamped below, it gives
      // full gold from about 0.26 to 0.64 and darkens towards both edges.
      const float bevel = 1 - std::abs(across - 0.45f) * 2;
      // 1 at the top of the wheel, 0.5 at the sides and 0 at the bottom.
      const float top = 0.5f + 0.5f * p.y / std::max(r, 1.0f);
      Color color = Mix(GOLD_DARK, Mix(GOLD, GOLD_LIGHT, top * 0.7f), std::clamp(bevel * 1.6f, 0.0f, 1.0f));
      if (across < 0.08f || across > 0.9f) color = RIM_EDGE;
      canvas.Blend(x, y, color, coverage);
    }
  const float bulbRadius = (RIM_INNER + WHEEL_RADIUS) * 0.5f;
  for (int i = 0; i < bulbs; ++i) {
    const float a = static_cast<float>(i) * 2 * Mathf::PI / static_cast<float>(std::max(bulbs, 1));
    const float cx = HALF + std::sin(a) * bulbRadius, cy = HALF - std::cos(a) * bulbRadius;
    // The two variants light opposite bulbs: 0, 2, 4 when evenLit, otherwise 1, 3, 5. With an odd
    // number of bulbs the last one matches bulb 0 beside it.
    const bool lit = (i % 2 == 0) == evenLit;
    if (lit) canvas.Disc(cx, cy, 15, BULB_GLOW.WithAlpha(0.45f));
    canvas.Disc(cx, cy, 10, RIM_EDGE);
    canvas.Disc(cx, cy, 8, lit ? BULB_LIT : BULB_OFF);
    canvas.Disc(cx - 2.5f, cy - 2.5f, 2.5f, Color::White().WithAlpha(lit ? 0.9f : 0.5f));
  }
  return canvas.Result();
}

std::shared_ptr<Texture> FortuneWheelArt::MakeHub() {
  const int size = SIZE / 2;
  const float c = static_cast<float>(size) * 0.5f;
  ArtCanvas canvas(size, size, Color::Clear());
  // Lowered by 4 with a radius of c - 4, the shadow ends exactly at the bottom of the texture.
  canvas.Disc(c, c + 4, c - 4, Color::Black().WithAlpha(0.35f));  // its shadow on the wheel
  canvas.Disc(c, c, c - 6, RIM_EDGE);
  canvas.Disc(c, c, c - 12, GOLD_DARK);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Here y grows downwards, unlike in FromHub, so adding c * 0.3 to both offsets puts the
      // brightest point up and to the left.
      const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r > c - 18) continue;
      // A dome lit from the upper left.
      const float light =
          std::clamp(1 - std::sqrt((dx + c * 0.3f) * (dx + c * 0.3f) + (dy + c * 0.3f) * (dy + c * 0.3f)) / (c * 1.3f),
                     0.0f, 1.0f);
      canvas.Blend(x, y, Mix(GOLD, GOLD_LIGHT, light), std::clamp(c - 18 - r + 0.5f, 0.0f, 1.0f));
    }
  for (int i = 0; i < 8; ++i) {
    // The half step of 22.5 degrees leaves no stud straight up; they are centred on the dark ring
    // around the dome.
    const float a = static_cast<float>(i) * Mathf::PI / 4 + Mathf::PI / 8;
    canvas.Disc(c + std::sin(a) * (c - 15), c - std::cos(a) * (c - 15), 5, GOLD_LIGHT);
  }
  canvas.Disc(c - c * 0.28f, c - c * 0.3f, c * 0.14f, Color::White().WithAlpha(0.55f));
  return canvas.Result();
}

std::shared_ptr<Texture> FortuneWheelArt::MakePointer() {
  ArtCanvas canvas(POINTER_WIDTH, POINTER_HEIGHT, Color::Clear());
  const float w = POINTER_WIDTH, h = POINTER_HEIGHT;
  const float cx = w * 0.5f, cy = w * 0.5f, radius = w * 0.5f - 4;
  const float tipY = h - 3;
  // A drop: the round head and the two tangents down to the tip, filled per pixel.
  auto inside = [&](float x, float y, float grow) {
    const float dx = x - cx, dy = y - cy;
    if (dx * dx + dy * dy <= (radius + grow) * (radius + grow)) return true;
    if (y < cy || y > tipY + grow) return false;
    // The width shrinks in a straight line from the full radius at the head's centre to 0 at the
    // tip; halfway down it is half the radius.
    const float halfWidth = (radius + grow) * (tipY - y) / (tipY - cy);
    return std::abs(dx) <= halfWidth;
  };
  for (int y = 0; y < POINTER_HEIGHT; ++y)
    for (int x = 0; x < POINTER_WIDTH; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      if (inside(px, py + 3, 0)) canvas.Blend(x, y, Color::Black().WithAlpha(0.3f));  // shadow
      if (!inside(px, py, 0)) continue;
      // The same shape drawn in by 6 pixels is the red body; what lies between the two outlines
      // becomes the golden border.
      const bool body = inside(px, py, -6);
      const float t = py / h;
      canvas.Blend(x, y, body ? Mix(POINTER_TOP, POINTER_BOTTOM, t) : Mix(GOLD_LIGHT, GOLD_DARK, t));
    }
  canvas.Disc(cx, cy, 13, GOLD_DARK);
  canvas.Disc(cx, cy, 10, GOLD_LIGHT);
  canvas.Disc(cx - 14, cy - 14, 7, Color::White().WithAlpha(0.5f));
  return canvas.Result();
}

}  // namespace ow::game
