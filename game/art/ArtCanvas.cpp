/*
 * Paints smooth-edged shapes straight onto a shared texture. Ellipse and Line scan a bounding box,
 * turn each pixel centre's distance from the edge into a coverage of 0 to 1 and pass it to Blend;
 * Disc and Arc are built on those two. Blend drops pixels outside the canvas, so shapes may hang
 * over its edges. Call order matters, as each shape is laid over what is already there.
 */
#include "game/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ow::game {

ArtCanvas::ArtCanvas(int width, int height, Color fill)
    : _texture(std::make_shared<Texture>(std::max(width, 1), std::max(height, 1))) {
  std::fill(_texture->MutablePixels().begin(), _texture->MutablePixels().end(), PackColor(fill));
}

// Paints into the given texture itself, not a copy, so its other holders see the result. Null is
// replaced by a 1 x 1 texture, so the other methods need no null check.
ArtCanvas::ArtCanvas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {
  if (!_texture) _texture = std::make_shared<Texture>(1, 1);
}

void ArtCanvas::Blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  float a = Mathf::Clamp01(color.a * coverage);
  if (a <= 0) return;
  Color under = Get(x, y);
  // White at a = 0.5 over opaque black gives outA = 0.5 + 1 * 0.5 = 1 and a mid grey. Dividing by
  // outA undoes the weighting, so a faint pixel on a clear canvas keeps its full colour and only
  // its alpha is low.
  float outA = a + under.a * (1 - a);
  Color out =
      outA > 0 ? (color.WithAlpha(1) * a + under.WithAlpha(1) * (under.a * (1 - a))) * (1.0f / outA) : Color::Clear();
  _texture->SetPixelColor(x, y, out.WithAlpha(outA));
}

void ArtCanvas::Disc(float cx, float cy, float radius, Color color) { Ellipse(cx, cy, radius, radius, 0, color); }

void ArtCanvas::Ellipse(float cx, float cy, float rx, float ry, float degrees, Color color) {
  rx = std::max(rx, 0.01f);
  ry = std::max(ry, 0.01f);
  float reach = std::max(rx, ry) + 1;
  float c = std::cos(degrees * Mathf::DEG2RAD), s = std::sin(degrees * Mathf::DEG2RAD);
  float small = std::min(rx, ry);
  for (int y = static_cast<int>(std::floor(cy - reach)); y <= static_cast<int>(std::ceil(cy + reach)); ++y)
    for (int x = static_cast<int>(std::floor(cx - reach)); x <= static_cast<int>(std::ceil(cx + reach)); ++x) {
      float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // In the ellipse's own turned axes, scaled by the radii, the rim lies at length 1.
      float u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
      // Distance outside the edge in pixels, approximately, for a one-pixel smooth rim.
      float edge = (std::sqrt(u * u + v * v) - 1) * small;
      Blend(x, y, color, Mathf::Clamp01(0.5f - edge));
    }
}

void ArtCanvas::Line(float x0, float y0, float x1, float y1, float width, Color color) {
  float r = std::max(width * 0.5f, 0.25f);
  float dx = x1 - x0, dy = y1 - y0;
  float length2 = dx * dx + dy * dy;
  int left = static_cast<int>(std::floor(std::min(x0, x1) - r - 1));
  int right = static_cast<int>(std::ceil(std::max(x0, x1) + r + 1));
  int top = static_cast<int>(std::floor(std::min(y0, y1) - r - 1));
  int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + r + 1));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
      // Clamping t to the segment's ends is what rounds the caps. A line of zero length takes t =
      // 0 and becomes a dot.
      float t = length2 > 0 ? Mathf::Clamp01((px * dx + py * dy) / length2) : 0;
      float ex = px - dx * t, ey = py - dy * t;
      Blend(x, y, color, Mathf::Clamp01(r + 0.5f - std::sqrt(ex * ex + ey * ey)));
    }
}

void ArtCanvas::Arc(float cx, float cy, float radius, float from, float to, float width, Color color) {
  // One chord per 6 degrees or so: 200 to 330 gives 130 / 6 = 21 steps.
  int steps = std::max(4, static_cast<int>(std::fabs(to - from) / 6));
  float px = cx + std::cos(from * Mathf::DEG2RAD) * radius, py = cy + std::sin(from * Mathf::DEG2RAD) * radius;
  for (int i = 1; i <= steps; ++i) {
    float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::DEG2RAD;
    float x = cx + std::cos(a) * radius, y = cy + std::sin(a) * radius;
    // Drawn as separate strokes; overlapping caps would darken a translucent arc, so
    // arcs are meant for opaque colours.
    Line(px, py, x, y, width, color);
    px = x;
    py = y;
  }
}

void ArtCanvas::Tint(Color by) {
  for (auto& p : _texture->MutablePixels()) {
    Color c = UnpackColor(p);
    p = PackColor(Color(c.r * by.r, c.g * by.g, c.b * by.b, c.a));
  }
}

float ArtCanvas::Random(std::uint32_t seed, std::uint32_t index) {
  std::uint32_t h = seed * 0x9E3779B1u + index * 0x85EBCA77u + 0x165667B1u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace ow::game
