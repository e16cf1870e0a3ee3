/*
 * Draws a pickaxe mesh into a square texture on the CPU. The model's points are first tilted and
 * fitted into a canvas SUPERSAMPLE times the final size; its front faces are then drawn with a
 * depth test, averaged down to the final size, and laid over a halo and an outline. Each stage
 * hands a plain row-by-row array to the next and keeps nothing between calls. The canvas side has
 * to be exactly size * SUPERSAMPLE, as both the drawing and the averaging index by it.
 */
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
// Taken off on both sides, so the model's longer side fills 1 - 2 * 0.09 = 0.82 of the square.
constexpr float MARGIN = 0.09f;  // of the size, left for the outline and the halo
constexpr float OUTLINE = 0.022f;
constexpr Color OUTLINE_COLOR = Color::FromHex(0x2B1A0EFF);

// The infinite starting depth lets the first triangle that covers a pixel win it; a pixel no
// triangle covers stays clear.
struct Pixel {
  Color color = Color::Clear();
  float depth = std::numeric_limits<float>::infinity();
};

// Turns a point about the z axis, leaving z alone so the depth order holds. At -40 degrees the
// handle's top (0, 1) goes to about (0.64, 0.77): up and to the right.
Vector3 Tilt(Vector3 p, float c, float s) { return {p.x * c - p.y * s, p.x * s + p.y * c, p.z}; }

// Twice the signed area of the triangle a, b, p. Its sign tells on which side of the line a-b the
// point p lies.
float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Lays `top` over `under` with alpha kept apart from colour. Two half-transparent layers give a =
// 0.75, with the top weighing 0.5 / 0.75 = 2/3 and the one below 1/3.
void Over(Color& under, Color top) {
  float a = top.a + under.a * (1 - top.a);
  // Two clear layers have no colour to mix, and the division by `a` below would fail.
  if (a <= 0) {
    under = Color::Clear();
    return;
  }
  Color mixed = (top * top.a + under * (under.a * (1 - top.a))) * (1 / a);
  under = mixed.WithAlpha(a);
}

// The model tilted and fitted into a square of `big` pixels, y down.
struct View {
  std::vector<Vector3> points;  // the mesh's positions, tilted
  Vector2 lo, hi, offset;
  float scale = 1;

  // Flips y: the highest point, hi.y, lands on offset.y near the top row, and lower points get
  // larger rows.
  Vector2 Project(Vector3 p) const { return Vector2{offset.x + (p.x - lo.x) * scale, offset.y + (hi.y - p.y) * scale}; }
};

View MakeView(const Mesh& mesh, float tiltDegrees, int big) {
  const float rad = tiltDegrees * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  View view;
  view.points.resize(mesh.positions.size());
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (size_t i = 0; i < view.points.size(); ++i) {
    view.points[i] = Tilt(mesh.positions[i], c, s);
    lo = {std::min(lo.x, view.points[i].x), std::min(lo.y, view.points[i].y)};
    hi = {std::max(hi.x, view.points[i].x), std::max(hi.y, view.points[i].y)};
  }
  const float inner = static_cast<float>(big) * (1 - 2 * MARGIN);
  // One scale serves both axes, so the longer side decides and the proportions hold. The small
  // floor keeps a mesh without any extent from dividing by zero.
  const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
  const float scale = inner / extent;
  // Centred in the square.
  view.offset = {(static_cast<float>(big) - (hi.x - lo.x) * scale) * 0.5f,
                 (static_cast<float>(big) - (hi.y - lo.y) * scale) * 0.5f};
  view.lo = lo;
  view.hi = hi;
  view.scale = scale;
  return view;
}

// How bright a face turned to `normal` is drawn.
float FaceShade(Vector3 normal) {
  // Points toward the light: up, left and to the viewer, who is on the -z side. A face turned
  // straight at the viewer gets 0.55 + 0.55 * 0.71, about 0.94. Faces seen edge-on gain up to 0.25
  // from the rim term, so the result can pass 1 and is clamped when drawn.
  const Vector3 light = Vector3{-0.45f, 0.65f, -0.8f}.Normalized();
  const float lambert = std::max(0.0f, Vector3::Dot(normal, light));
  const float rim = std::pow(1 - std::min(1.0f, std::fabs(normal.z)), 2.0f) * 0.25f;
  return 0.55f + 0.55f * lambert + rim;
}

// One triangle into the depth-tested canvas, its corners' colours blended across it.
void DrawTriangle(std::vector<Pixel>& canvas, int big, const View& view, Vector3 pa, Vector3 pb, Vector3 pc, Color ca,
                  Color cb, Color cCol, float shade) {
  const Vector2 a = view.Project(pa), b = view.Project(pb), cc = view.Project(pc);
  const float area = Edge(a, b, cc);
  // A triangle seen edge-on covers no pixels, and its area is the divisor of the weights below.
  if (std::fabs(area) < 1e-6f) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, cc.x}))));
  const int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, cc.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, cc.y}))));
  const int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, cc.y}))));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Each weight belongs to the corner opposite its edge. Dividing by the signed area makes all
      // three positive inside for either winding, and they add up to 1, so they also blend depth
      // and colour.
      const float wa = Edge(b, cc, p) / area, wb = Edge(cc, a, p) / area, wc = Edge(a, b, p) / area;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      const float depth = wa * pa.z + wb * pb.z + wc * pc.z;
      Pixel& px = canvas[static_cast<size_t>(y) * static_cast<size_t>(big) + static_cast<size_t>(x)];
      // The viewer looks along +z, so a smaller z is nearer. At equal depth the triangle drawn
      // first stays.
      if (depth >= px.depth) continue;
      px.depth = depth;
      Color lit = (ca * wa + cb * wb + cCol * wc) * shade;
      // Alpha is set to 1 whatever the mesh colour holds: a canvas pixel is either fully covered
      // or clear, and soft edges come from the averaging alone.
      px.color = Color(std::min(lit.r, 1.0f), std::min(lit.g, 1.0f), std::min(lit.b, 1.0f), 1);
    }
  }
}

// The model's front faces on a `big` square; `color` where the mesh has no colours.
std::vector<Pixel> DrawModel(const Mesh& mesh, const View& view, Color color, int big) {
  std::vector<Pixel> canvas(static_cast<size_t>(big) * static_cast<size_t>(big));
  // Vertex colours count only when there is one for each position; otherwise indexing them by
  // vertex could run past their end.
  const bool hasColors = mesh.colors.size() == mesh.positions.size();
  const std::vector<Vector3>& points = view.points;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const int ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= mesh.VertexCount() || ib >= mesh.VertexCount() || ic >= mesh.VertexCount())
      continue;
    const Vector3 pa = points[static_cast<size_t>(ia)], pb = points[static_cast<size_t>(ib)],
                  pc = points[static_cast<size_t>(ic)];
    // Taken from the tilted points, so the light stays fixed to the picture and does not turn with
    // the model.
    const Vector3 normal = Vector3::Cross(pb - pa, pc - pa).Normalized();
    if (normal.z > 0.02f) continue;  // faces away from the viewer
    const float shade = FaceShade(normal);
    const Color ca = hasColors ? mesh.colors[static_cast<size_t>(ia)] : color;
    const Color cb = hasColors ? mesh.colors[static_cast<size_t>(ib)] : color;
    const Color cCol = hasColors ? mesh.colors[static_cast<size_t>(ic)] : color;
    DrawTriangle(canvas, big, view, pa, pb, pc, ca, cb, cCol, shade);
  }
  return canvas;
}

// Averaged down to the final size.
std::vector<Color> Downsample(const std::vector<Pixel>& canvas, int size) {
  const int big = size * SUPERSAMPLE;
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
          // Colours are summed weighted by alpha, so clear samples do not darken an edge. With 3
          // of 9 samples opaque red the sums are r = 3 and a = 3: the pixel is pure red with alpha
          // 1/3.
          sum = sum + Color(p.r * p.a, p.g * p.a, p.b * p.a, p.a);
        }
      }
      const float alpha = sum.a / samples;
      model[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
          alpha > 0 ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha) : Color::Clear();
    }
  }
  return model;
}

// The strongest coverage of the model within `grow` pixels of (x, y): its outline.
float OutlineAt(const std::vector<Color>& model, int size, int x, int y, int grow) {
  float edge = 0;
  for (int oy = -grow; oy <= grow; ++oy) {
    for (int ox = -grow; ox <= grow; ++ox) {
      const int sx = x + ox, sy = y + oy;
      // Keeps the search inside the image and within a circle: for `grow` 2 the offset (1, 1)
      // counts, as 2 <= 4, but (2, 2) does not, as 8 > 4.
      if (sx < 0 || sy < 0 || sx >= size || sy >= size || ox * ox + oy * oy > grow * grow) continue;
      edge = std::max(edge, model[static_cast<size_t>(sy) * static_cast<size_t>(size) + static_cast<size_t>(sx)].a);
    }
  }
  return edge;
}

// Halo, then the outline (the model's shape grown by a few pixels), then the model.
std::shared_ptr<Texture> Compose(const std::vector<Color>& model, int size, Color glow) {
  auto texture = std::make_shared<Texture>(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  // At size 128 this is 2.8, rounded to 3 pixels; small icons still get 1.
  const int grow = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * OUTLINE)));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color out = Color::Clear();
      if (glow.a > 0) {
        const float dx = (static_cast<float>(x) + 0.5f - half) / half;
        const float dy = (static_cast<float>(y) + 0.5f - half) / half;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Fades with the square of the distance and reaches zero at the half-width, so the halo is
        // not cut off by the image's sides. Halfway out it has 0.55 * 0.25, about 0.14 of the
        // glow's alpha.
        if (d < 1) Over(out, glow.WithAlpha(glow.a * 0.55f * (1 - d) * (1 - d)));
      }
      const float edge = OutlineAt(model, size, x, y, grow);
      if (edge > 0) Over(out, OUTLINE_COLOR.WithAlpha(edge));
      Over(out, model[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)]);
      texture->SetPixelColor(x, y, out);
    }
  }
  return texture;
}

}  // namespace

// Sizes below 8 are raised to 8, so the texture may be larger than asked for.
std::shared_ptr<Texture> PickaxeIcon::Make(const PickaxeData& pickaxe, int size) {
  size = std::max(size, 8);
  PickaxeLook look = PickaxeArt::Make(pickaxe);
  const int big = size * SUPERSAMPLE;
  const View view = MakeView(*look.mesh, TILT_DEGREES, big);
  const std::vector<Pixel> canvas = DrawModel(*look.mesh, view, pickaxe.color, big);
  const std::vector<Color> model = Downsample(canvas, size);
  return Compose(model, size, look.glow);
}

}  // namespace ow::game
