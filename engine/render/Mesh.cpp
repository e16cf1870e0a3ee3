/*
 * Builds simple solids and flat shapes as triangle lists, and measures and checks such lists. Each
 * builder fills a fresh shared mesh: it appends positions with their texture coordinates, then
 * passes vertex numbers and a rough outward direction to AddTriangle, which settles the winding.
 * Vertices must therefore be in place before the triangles that use them. White is set last
 * because SetColor makes one colour per position existing at that moment.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace ow {

// Gives the middle and half size of the box around every position, including positions no triangle
// uses. A mesh without positions gives default bounds.
Bounds Mesh::GetBounds() const {
  if (positions.empty()) return {};
  Vector3 lo = positions[0], hi = positions[0];
  for (const Vector3& p : positions)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], p[i]);
      hi[i] = std::max(hi[i], p[i]);
    }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Only reports and changes nothing. An empty index list passes, since 0 is a multiple of 3.
bool Mesh::IsValid() const {
  if (indices.size() % 3 != 0) return false;
  for (int i : indices)
    if (i < 0 || i >= VertexCount()) return false;
  return true;
}

// The indices are used to read positions unchecked, so the vertices must already exist.
void Mesh::AddTriangle(int a, int b, int c, Vector3 outward) {
  auto at = [&](int i) { return positions[static_cast<size_t>(i)]; };
  Vector3 n = Vector3::Cross(at(b) - at(a), at(c) - at(a));
  // Only the sign counts, so outward need not be unit length. A zero result, as from a triangle
  // without area, keeps the given order.
  if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

std::shared_ptr<Mesh> Mesh::Cube(float size) { return Box({size, size, size}); }

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
  auto mesh = std::make_shared<Mesh>();
  Vector3 h = size * 0.5f;
  // One quad per face: the face's normal and two axes spanning it.
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    // The helper axis must not be parallel to n, or the cross product below would be zero; the y
    // faces therefore take x.
    Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    Vector3 v = Vector3::Cross(n, u);
    // Faces share no vertices, so each corner can carry its own face's normal and texture
    // coordinates.
    int base = mesh->VertexCount();
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      Vector3 p = n + u * c[0] + v * c[1];
      // p is a corner of the cube from −1 to 1, stretched here. With size (2, 4, 6), the +x face's
      // first corner (1, −1, −1) becomes (1, −2, −3).
      mesh->positions.push_back(Vector3::Scale(p, h));
      mesh->normals.push_back(n);
      mesh->uvs.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
    }
    mesh->AddTriangle(base, base + 1, base + 2, n);
    mesh->AddTriangle(base, base + 2, base + 3, n);
  }
  mesh->SetColor(Color::White());
  return mesh;
}

std::shared_ptr<Mesh> Mesh::BeveledBox(Vector3 size, float bevel) {
  auto mesh = std::make_shared<Mesh>();
  Vector3 h = size * 0.5f;
  // Stopping at 95% of the smallest half size keeps every face from shrinking to nothing: size (2,
  // 4, 6) with bevel 5 gives b = 0.95 and inner (0.05, 1.05, 2.05).
  float b = Mathf::Clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  Vector3 inner = h - Vector3(b, b, b);
  // Each corner of the box becomes three points, one on each face meeting there;
  // faces, edge strips and corner triangles join those points. The shape is convex,
  // so winding each triangle away from the centre gives the right front faces.
  auto point = [&](int sx, int sy, int sz, int axis) {
    Vector3 p{inner.x * static_cast<float>(sx), inner.y * static_cast<float>(sy), inner.z * static_cast<float>(sz)};
    float s = axis == 0 ? static_cast<float>(sx) : axis == 1 ? static_cast<float>(sy) : static_cast<float>(sz);
    // Only the chosen axis reaches the full half size. For a cube of size 2 with bevel 0.2,
    // point(1, 1, 1, 0) is (1, 0.8, 0.8).
    p[axis] = h[axis] * s;
    return p;
  };
  auto addFlat = [&](const std::vector<Vector3>& pts) {
    // The average point serves as the outward direction too, which works because the box is
    // centred on the origin. No normals are stored, so the pieces are shaded flat.
    Vector3 centre;
    for (const Vector3& p : pts) centre += p;
    centre = centre / static_cast<float>(pts.size());
    // Planar texture coordinates over the two axes the piece faces least.
    int facing = 0;
    // Dividing by the half size compares the axes fairly on a long box; an exact tie keeps the
    // lower axis.
    for (int a = 1; a < 3; ++a)
      if (std::fabs(centre[a]) / h[a] > std::fabs(centre[facing]) / h[facing]) facing = a;
    int ua = facing == 0 ? 2 : 0, va = facing == 1 ? 2 : 1;
    int base = mesh->VertexCount();
    for (const Vector3& p : pts) {
      mesh->positions.push_back(p);
      mesh->uvs.push_back({Mathf::InverseLerp(-h[ua], h[ua], p[ua]), Mathf::InverseLerp(-h[va], h[va], p[va])});
    }
    // A fan from the first point, so pts must run in order around a convex outline.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
      mesh->AddTriangle(base, base + static_cast<int>(i), base + static_cast<int>(i) + 1, centre);
  };
  const int signs[2] = {-1, 1};
  for (int axis = 0; axis < 3; ++axis)
    for (int s : signs) {
      int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
      std::vector<Vector3> face;
      const int loop[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& l : loop) {
        int sg[3];
        sg[axis] = s;
        sg[a1] = l[0];
        sg[a2] = l[1];
        face.push_back(point(sg[0], sg[1], sg[2], axis));
      }
      addFlat(face);
    }
  // Edge strips: along each axis, between the two faces that meet at that edge.
  for (int axis = 0; axis < 3; ++axis) {
    int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
    for (int s1 : signs)
      for (int s2 : signs) {
        int lo[3], hi[3];
        lo[axis] = -1;
        hi[axis] = 1;
        lo[a1] = hi[a1] = s1;
        lo[a2] = hi[a2] = s2;
        // The points go along one face's edge and back along the other's, so the outline doesn't
        // cross itself.
        addFlat({point(lo[0], lo[1], lo[2], a1), point(hi[0], hi[1], hi[2], a1), point(hi[0], hi[1], hi[2], a2),
                 point(lo[0], lo[1], lo[2], a2)});
      }
  }
  for (int sx : signs)
    for (int sy : signs)
      for (int sz : signs) addFlat({point(sx, sy, sz, 0), point(sx, sy, sz, 1), point(sx, sy, sz, 2)});
  mesh->SetColor(Color::White());
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  auto mesh = std::make_shared<Mesh>();
  float w = width * 0.5f, hh = height * 0.5f;
  mesh->positions = {{-w, -hh, 0}, {-w, hh, 0}, {w, hh, 0}, {w, -hh, 0}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->normals.assign(4, Vector3::Back());
  mesh->AddTriangle(0, 1, 2, Vector3::Back());
  mesh->AddTriangle(0, 2, 3, Vector3::Back());
  mesh->SetColor(Color::White());
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Disc(float radius, int segments) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than three rim points would enclose no area.
  segments = std::max(segments, 3);
  mesh->positions.push_back(Vector3::Zero());
  mesh->uvs.push_back({0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    float c = std::cos(a), s = std::sin(a);
    mesh->positions.push_back({c * radius, s * radius, 0});
    mesh->uvs.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  // The modulo closes the rim: with 32 segments the last triangle joins vertices 32 and 1.
  for (int i = 0; i < segments; ++i) mesh->AddTriangle(0, 1 + i, 1 + (i + 1) % segments, Vector3::Back());
  mesh->normals.assign(mesh->positions.size(), Vector3::Back());
  mesh->SetColor(Color::White());
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  float hh = height * 0.5f;
  auto add = [&](Vector3 p, Vector3 n, Vector2 uv) {
    mesh->positions.push_back(p);
    mesh->normals.push_back(n);
    mesh->uvs.push_back(uv);
    return mesh->VertexCount() - 1;
  };
  // Side: a ring of vertex pairs with smooth normals; the seam repeats the first pair.
  int side = mesh->VertexCount();
  // One pair more than segments, because the seam needs both u = 0 and u = 1 at the same place.
  for (int i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    float a = 2.0f * Mathf::PI * t;
    Vector3 n{std::cos(a), 0, std::sin(a)};
    add({n.x * radius, -hh, n.z * radius}, n, {t, 0});
    add({n.x * radius, hh, n.z * radius}, n, {t, 1});
  }
  for (int i = 0; i < segments; ++i) {
    int a = side + i * 2, b = a + 1, c = a + 2, d = a + 3;
    // The sum points through the middle of this side panel. At least three segments keep it from
    // cancelling to zero, as two opposite points would.
    Vector3 out = mesh->positions[static_cast<size_t>(a)] + mesh->positions[static_cast<size_t>(c)];
    out.y = 0;
    mesh->AddTriangle(a, b, d, out);
    mesh->AddTriangle(a, d, c, out);
  }
  // The caps get their own rim vertices, since their normals point along y while the side's point
  // outwards.
  for (float y : {-hh, hh}) {
    Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
    int centre = add({0, y, 0}, n, {0.5f, 0.5f});
    int first = mesh->VertexCount();
    for (int i = 0; i < segments; ++i) {
      float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      add({std::cos(a) * radius, y, std::sin(a) * radius}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) mesh->AddTriangle(centre, first + i, first + (i + 1) % segments, n);
  }
  mesh->SetColor(Color::White());
  return mesh;
}

}  // namespace ow
