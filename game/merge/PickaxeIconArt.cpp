/*
 * Draws a mesh to a texture in software. Make tilts the vertices, fits their bounds to the canvas,
 * turns each front-facing triangle into a Face with pixel corners and one flat colour, sorts the
 * faces by depth and has Fill paint them in that order. There is no depth buffer, so the paint
 * order alone decides what covers what.
 */
#include "game/merge/PickaxeIconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/digging/art/ArtCanvas.h"
#include "game/digging/art/PickaxeArt.h"

namespace ow::game {
namespace {

constexpr float MARGIN = 0.1f;
constexpr float TILT_DEGREES = -35;  // the handle leans to the lower left, as icons of tools do
const Vector3 LIGHT = Vector3{-0.4f, 0.6f, -0.7f}.Normalized();

struct Face {
  std::array<Vector3, 3> p;
  Color color;
  float depth;
};

// Twice the signed area of the triangle a, b, (x, y); the sign tells which side of the line the
// point is on.
float Edge(Vector3 a, Vector3 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

void Fill(ArtCanvas& canvas, const Face& f) {
  const float minX = std::floor(std::min({f.p[0].x, f.p[1].x, f.p[2].x}));
  const float maxX = std::ceil(std::max({f.p[0].x, f.p[1].x, f.p[2].x}));
  const float minY = std::floor(std::min({f.p[0].y, f.p[1].y, f.p[2].y}));
  const float maxY = std::ceil(std::max({f.p[0].y, f.p[1].y, f.p[2].y}));
  const float area = Edge(f.p[0], f.p[1], f.p[2].x, f.p[2].y);
  // A triangle seen edge-on covers no pixels, and its area is the divisor below.
  if (std::fabs(area) < 1e-6f) return;
  for (float y = minY; y <= maxY; ++y)
    for (float x = minX; x <= maxX; ++x) {
      // Four samples a pixel smooth the edges.
      int inside = 0;
      for (float sy : {0.25f, 0.75f})
        for (float sx : {0.25f, 0.75f}) {
          // Dividing by the signed area makes the weights positive inside for either winding. For
          // corners (0,0), (4,0), (0,4) the area is 16, and the point (1,1) gets 8/16, 4/16 and
          // the remaining 0.25, so it is inside.
          const float w0 = Edge(f.p[1], f.p[2], x + sx, y + sy) / area;
          const float w1 = Edge(f.p[2], f.p[0], x + sx, y + sy) / area;
          const float w2 = 1 - w0 - w1;
          if (w0 >= 0 && w1 >= 0 && w2 >= 0) ++inside;
        }
      if (inside > 0) canvas.Blend(static_cast<int>(x), static_cast<int>(y), f.color, static_cast<float>(inside) / 4);
    }
}

}  // namespace

std::shared_ptr<Texture> PickaxeIconArt::Make(const PickaxeData& pickaxe, int size) {
  size = std::max(size, 16);
  ArtCanvas canvas(size, size, Color::Clear());
  const PickaxeLook look = PickaxeArt::Make(pickaxe);
  if (!look.mesh || look.mesh->positions.empty()) return canvas.Result();
  const Mesh& mesh = *look.mesh;

  const Quaternion tilt = Quaternion::Euler({0, 0, TILT_DEGREES});
  std::vector<Vector3> turned(mesh.positions.size());
  for (size_t i = 0; i < turned.size(); ++i) turned[i] = tilt * mesh.positions[i];
  Vector3 lo = turned[0], hi = turned[0];
  for (const Vector3& v : turned) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  const float s = static_cast<float>(size);
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  // At size 160 the longer side spans 128 pixels, so an extent of 2 gives a scale of 64; a model
  // without extent keeps 1 and avoids dividing by zero.
  const float scale = extent > 0 ? s * (1 - 2 * MARGIN) / extent : 1;
  const Vector3 centre = (lo + hi) * 0.5f;
  auto toPixels = [&](Vector3 v) {
    // Pixel rows count downward, so y is flipped; z stays in model units for sorting.
    return Vector3{s * 0.5f + (v.x - centre.x) * scale, s * 0.5f - (v.y - centre.y) * scale, v.z};
  };

  if (look.glow.a > 0) {
    // The discs overlap, so the glow builds up from one layer at the rim to six at the centre.
    for (int ring = 6; ring >= 1; --ring)
      canvas.Disc(s * 0.5f, s * 0.5f, s * 0.08f * static_cast<float>(ring), look.glow.WithAlpha(0.12f));
  }

  std::vector<Face> faces;
  faces.reserve(mesh.indices.size() / 3);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= mesh.VertexCount() || b >= mesh.VertexCount() || c >= mesh.VertexCount())
      continue;
    const Vector3 normal = Vector3::Cross(turned[b] - turned[a], turned[c] - turned[a]).Normalized();
    if (normal.z >= 0) continue;  // faces away from the viewer, who looks along +z
    Color color = Color::White();
    if (!mesh.colors.empty()) {
      auto at = [&](int k) { return k < static_cast<int>(mesh.colors.size()) ? mesh.colors[k] : Color::White(); };
      color = (at(a) + at(b) + at(c)) * (1.0f / 3);
    }
    // Brightness runs from 0.55 for faces turned from the light to 1 for those facing it.
    const float light = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal, LIGHT));
    color = Color(color.r * light, color.g * light, color.b * light, 1);
    faces.push_back({{toPixels(turned[a]), toPixels(turned[b]), toPixels(turned[c])},
                     color,
                     (turned[a].z + turned[b].z + turned[c].z) / 3});
  }
  // Far faces first, so nearer ones cover them.
  std::stable_sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.depth > y.depth; });
  for (const Face& f : faces) Fill(canvas, f);
  return canvas.Result();
}

}  // namespace ow::game
