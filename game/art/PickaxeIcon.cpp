#include "game/art/PickaxeIcon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/art/PickaxeArt.h"

namespace ow::game {

namespace {

// Drawn this many times larger and averaged down, for smooth edges.
constexpr int SUPERSAMPLE = 3;
constexpr float MARGIN = 0.09f;  // of the size, left for the outline and the halo
constexpr float OUTLINE = 0.022f;
constexpr Color OUTLINE_COLOR = Color::FromHex(0x2B1A0EFF);

struct Pixel {
  Color color = Color::Clear();
  float depth = std::numeric_limits<float>::infinity();
};

Vector3 Tilt(Vector3 p, float c, float s) { return {p.x * c - p.y * s, p.x * s + p.y * c, p.z}; }

float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

void Over(Color& under, Color top) {
  float a = top.a + under.a * (1 - top.a);
  if (a <= 0) {
    under = Color::Clear();
    return;
  }
  Color mixed = (top * top.a + under * (under.a * (1 - top.a))) * (1 / a);
  under = mixed.WithAlpha(a);
}

}  // namespace

std::shared_ptr<Texture> PickaxeIcon::Make(const PickaxeData& pickaxe, int size) {
  size = std::max(size, 8);
  PickaxeLook look = PickaxeArt::Make(pickaxe);
  const Mesh& mesh = *look.mesh;
  const float rad = TILT_DEGREES * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);

  std::vector<Vector3> points(mesh.positions.size());
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (size_t i = 0; i < points.size(); ++i) {
    points[i] = Tilt(mesh.positions[i], c, s);
    lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
    hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
  }
  const int big = size * SUPERSAMPLE;
  const float inner = static_cast<float>(big) * (1 - 2 * MARGIN);
  const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
  const float scale = inner / extent;
  // Centred in the square, y down.
  const Vector2 offset{(static_cast<float>(big) - (hi.x - lo.x) * scale) * 0.5f,
                       (static_cast<float>(big) - (hi.y - lo.y) * scale) * 0.5f};
  auto project = [&](Vector3 p) { return Vector2{offset.x + (p.x - lo.x) * scale, offset.y + (hi.y - p.y) * scale}; };

  const Vector3 light = Vector3{-0.45f, 0.65f, -0.8f}.Normalized();
  std::vector<Pixel> canvas(static_cast<size_t>(big) * static_cast<size_t>(big));
  const bool hasColors = mesh.colors.size() == mesh.positions.size();
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const int ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= mesh.VertexCount() || ib >= mesh.VertexCount() || ic >= mesh.VertexCount())
      continue;
    const Vector3 pa = points[static_cast<size_t>(ia)], pb = points[static_cast<size_t>(ib)],
                  pc = points[static_cast<size_t>(ic)];
    const Vector3 normal = Vector3::Cross(pb - pa, pc - pa).Normalized();
    if (normal.z > 0.02f) continue;  // faces away from the viewer
    const float lambert = std::max(0.0f, Vector3::Dot(normal, light));
    const float rim = std::pow(1 - std::min(1.0f, std::fabs(normal.z)), 2.0f) * 0.25f;
    const float shade = 0.55f + 0.55f * lambert + rim;

    const Vector2 a = project(pa), b = project(pb), cc = project(pc);
    const float area = Edge(a, b, cc);
    if (std::fabs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, cc.x}))));
    const int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, cc.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, cc.y}))));
    const int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, cc.y}))));
    const Color ca = hasColors ? mesh.colors[static_cast<size_t>(ia)] : pickaxe.color;
    const Color cb = hasColors ? mesh.colors[static_cast<size_t>(ib)] : pickaxe.color;
    const Color cCol = hasColors ? mesh.colors[static_cast<size_t>(ic)] : pickaxe.color;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float wa = Edge(b, cc, p) / area, wb = Edge(cc, a, p) / area, wc = Edge(a, b, p) / area;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float depth = wa * pa.z + wb * pb.z + wc * pc.z;
        Pixel& px = canvas[static_cast<size_t>(y) * static_cast<size_t>(big) + static_cast<size_t>(x)];
        if (depth >= px.depth) continue;
        px.depth = depth;
        Color lit = (ca * wa + cb * wb + cCol * wc) * shade;
        px.color = Color(std::min(lit.r, 1.0f), std::min(lit.g, 1.0f), std::min(lit.b, 1.0f), 1);
      }
    }
  }

  // Averaged down to the final size.
  std::vector<Color> model(static_cast<size_t>(size) * static_cast<size_t>(size));
  const float samples = static_cast<float>(SUPERSAMPLE * SUPERSAMPLE);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color sum{0, 0, 0, 0};
      for (int dy = 0; dy < SUPERSAMPLE; ++dy) {
        for (int dx = 0; dx < SUPERSAMPLE; ++dx) {
          const Color& p = canvas[static_cast<size_t>(y * SUPERSAMPLE + dy) * static_cast<size_t>(big) +
                                  static_cast<size_t>(x * SUPERSAMPLE + dx)]
                               .color;
          sum = sum + Color(p.r * p.a, p.g * p.a, p.b * p.a, p.a);
        }
      }
      const float alpha = sum.a / samples;
      model[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
          alpha > 0 ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha) : Color::Clear();
    }
  }

  // Halo, then the outline (the model's shape grown by a few pixels), then the model.
  auto texture = std::make_shared<Texture>(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  const int grow = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * OUTLINE)));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color out = Color::Clear();
      if (look.glow.a > 0) {
        const float dx = (static_cast<float>(x) + 0.5f - half) / half;
        const float dy = (static_cast<float>(y) + 0.5f - half) / half;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < 1) Over(out, look.glow.WithAlpha(look.glow.a * 0.55f * (1 - d) * (1 - d)));
      }
      float edge = 0;
      for (int oy = -grow; oy <= grow; ++oy) {
        for (int ox = -grow; ox <= grow; ++ox) {
          const int sx = x + ox, sy = y + oy;
          if (sx < 0 || sy < 0 || sx >= size || sy >= size || ox * ox + oy * oy > grow * grow) continue;
          edge = std::max(edge, model[static_cast<size_t>(sy) * static_cast<size_t>(size) + static_cast<size_t>(sx)].a);
        }
      }
      if (edge > 0) Over(out, OUTLINE_COLOR.WithAlpha(edge));
      Over(out, model[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)]);
      texture->SetPixelColor(x, y, out);
    }
  }
  return texture;
}

}  // namespace ow::game
