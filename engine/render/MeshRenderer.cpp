#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"

namespace ow {
namespace {

struct ClipVertex {
  Vector3 view;
  Color color;
  Vector2 uv;
};

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
  return {Vector3::LerpUnclamped(a.view, b.view, t), Color::LerpUnclamped(a.color, b.color, t),
          a.uv + (b.uv - a.uv) * t};
}

// The part of a triangle in front of the near plane: 0, 3 or 4 vertices.
int ClipNear(const ClipVertex in[3], float nearZ, ClipVertex out[4]) {
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % 3];
    bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
    if (aIn) out[n++] = a;
    if (aIn != bIn) out[n++] = Mix(a, b, (nearZ - a.view.z) / (b.view.z - a.view.z));
  }
  return n;
}

struct Polygon {
  float depth;
  int count;
  Vertex v[4];
};

// True when the mesh's bounding sphere lies wholly outside the camera's view: nothing of
// it would be drawn, so its vertices need no work.
bool OutsideView(const RenderView& view, const Matrix4x4& toView, const Bounds& bounds) {
  const Vector3 c = toView.MultiplyPoint3x4(bounds.center);
  const float scale =
      std::max({toView.MultiplyVector({1, 0, 0}).Magnitude(), toView.MultiplyVector({0, 1, 0}).Magnitude(),
                toView.MultiplyVector({0, 0, 1}).Magnitude()});
  const float r = bounds.extents.Magnitude() * scale;
  const Camera& camera = view.camera;
  if (c.z + r < camera.nearClipPlane || c.z - r > camera.farClipPlane) return true;
  if (camera.orthographic) {
    const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * view.aspect;
    return std::fabs(c.x - 2 * camera.lensShift.x * halfWidth) - r > halfWidth ||
           std::fabs(c.y - 2 * camera.lensShift.y * halfHeight) - r > halfHeight;
  }
  // Distance outside each side plane through the eye (x = (2·shift ± 1)·tx·z, likewise
  // y); the planes of a shifted view lean further, which the radii allow for.
  const float tx = view.tanHalfFov * view.aspect, ty = view.tanHalfFov;
  const float sx = 2 * camera.lensShift.x, sy = 2 * camera.lensShift.y;
  const float lx = tx * (1 + std::fabs(sx)), ly = ty * (1 + std::fabs(sy));
  const float rx = r * std::sqrt(1 + lx * lx), ry = r * std::sqrt(1 + ly * ly);
  return std::fabs(c.x - sx * tx * c.z) - tx * c.z > rx || std::fabs(c.y - sy * ty * c.z) - ty * c.z > ry;
}

// Scratch of the one mesh being collected: sized or emptied on entry, holding nothing
// between calls, kept only so drawing does not allocate every frame.
std::vector<Vector3> g_world, g_view;
std::vector<Vector2> g_output;  // the vertices in output pixels, for those in front of the near plane
std::vector<Polygon> g_polygons;

// What every triangle of the one mesh being collected shares.
struct MeshPass {
  const Mesh& mesh;
  const Material& material;
  const Matrix4x4& local;
  Color tint;
  bool smooth;
  Vector3 normalScale;
  SceneLight sceneLight;
  float nearZ, farZ;
};

// The part of triangle t in front of the camera as a polygon, unless it is wholly out of
// the view's depth range, clipped away or a culled back face.
bool CollectTriangle(const RenderView& view, const MeshPass& pass, size_t t, Polygon& poly) {
  const Mesh& m = pass.mesh;
  const Material& material = pass.material;
  const Matrix4x4& local = pass.local;
  const Color tint = pass.tint;
  const bool smooth = pass.smooth;
  const Vector3 normalScale = pass.normalScale;
  const SceneLight& sceneLight = pass.sceneLight;
  const float nearZ = pass.nearZ, farZ = pass.farZ;
  const size_t count = m.positions.size();
  int idx[3];
  bool valid = true;
  for (int k = 0; k < 3; ++k) {
    idx[k] = m.indices[t * 3 + static_cast<size_t>(k)];
    if (idx[k] < 0 || static_cast<size_t>(idx[k]) >= count) valid = false;
  }
  if (!valid) return false;
  const Vector3& za = g_view[static_cast<size_t>(idx[0])];
  const Vector3& zb = g_view[static_cast<size_t>(idx[1])];
  const Vector3& zc = g_view[static_cast<size_t>(idx[2])];
  if (za.z < nearZ && zb.z < nearZ && zc.z < nearZ) return false;
  if (za.z > farZ && zb.z > farZ && zc.z > farZ) return false;
  // Wholly in front of the near plane: the triangle is itself, so a back face is known
  // before any lighting (the same test as below on the same projected corners).
  const bool unclipped = za.z >= nearZ && zb.z >= nearZ && zc.z >= nearZ;
  if (unclipped && material.cullBack) {
    Vector2 a = g_output[static_cast<size_t>(idx[0])], b = g_output[static_cast<size_t>(idx[1])],
            c = g_output[static_cast<size_t>(idx[2])];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
  }

  Vector3 faceNormal;
  if (material.lit && !smooth) {
    const Vector3& wa = g_world[static_cast<size_t>(idx[0])];
    faceNormal = Vector3::Cross(g_world[static_cast<size_t>(idx[1])] - wa, g_world[static_cast<size_t>(idx[2])] - wa)
                     .Normalized();
  }
  // A flat triangle is lit once for its three corners.
  Color faceLight = Color::White();
  if (material.lit && !smooth) faceLight = sceneLight.Lighting(faceNormal);
  ClipVertex corners[3];
  for (int k = 0; k < 3; ++k) {
    size_t i = static_cast<size_t>(idx[k]);
    Color c = i < m.colors.size() ? m.colors[i] * tint : tint;
    if (material.lit) {
      Color light = faceLight;
      if (smooth)
        light = sceneLight.Lighting(local.MultiplyVector(Vector3::Scale(m.normals[i], normalScale)).Normalized());
      c = {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
    }
    Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{};
    corners[k] = {g_view[i], c, {uv.x, 1.0f - uv.y}};
  }
  ClipVertex clipped[4];
  int n = ClipNear(corners, nearZ, clipped);
  if (n < 3) return false;
  poly.count = n;
  float depth = 0;
  for (int k = 0; k < n; ++k) {
    poly.v[k] = unclipped
                    ? Vertex{g_output[static_cast<size_t>(idx[k])], clipped[k].color, clipped[k].uv, clipped[k].view.z}
                    : view.At(clipped[k].view, clipped[k].color, clipped[k].uv);
    depth += clipped[k].view.z;
  }
  poly.depth = depth / static_cast<float>(n);
  if (material.cullBack && !unclipped) {
    Vector2 a = poly.v[0].position, b = poly.v[1].position, c = poly.v[2].position;
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Front faces wind clockwise on screen, which reads as positive in output pixels (y down).
    if (area <= 0) return false;
  }
  return true;
}

}  // namespace

void MeshRenderer::Collect(RenderView& view) {
  if (!mesh || mesh->positions.empty()) return;
  const Mesh& m = *mesh;
  const Material& material = DrawMaterial();
  const Matrix4x4& local = GetTransform().LocalToWorldMatrix();
  const Color tint = material.MainColor();
  const Matrix4x4 toView = view.worldToCamera * local;
  const Bounds bounds = m.GetBounds();
  // Culled on every back end: one outside the view is not handed to the GL one either.
  if (OutsideView(view, toView, bounds)) return;
  // Opaque meshes go whole to a backend with a depth buffer; see-through ones (by
  // colour or texture) stay sorted triangles, blended over them.
  if (view.drawsMeshes && tint.a >= 1.0f) {
    std::shared_ptr<Texture> texture = material.MainTexture();
    if (!texture || texture->IsOpaque()) {
      if (m.indices.size() < 3) return;
      view.list.AddMesh({mesh, local, tint, texture.get(), material.lit, material.cullBack});
      return;
    }
  }
  const size_t count = m.positions.size();
  g_world.resize(count);
  g_view.resize(count);
  g_output.resize(count);
  const float nearPlane = view.camera.nearClipPlane;
  for (size_t i = 0; i < count; ++i) {
    g_world[i] = local.MultiplyPoint3x4(m.positions[i]);
    g_view[i] = toView.MultiplyPoint3x4(m.positions[i]);
    if (g_view[i].z >= nearPlane) g_output[i] = view.ToOutput(g_view[i]);
  }
  const bool smooth = m.normals.size() == count;
  Vector3 scale = GetTransform().LossyScale();
  auto safeInverseSquare = [](float s) { return s * s > 1e-12f ? 1.0f / (s * s) : 0.0f; };
  Vector3 normalScale{safeInverseSquare(scale.x), safeInverseSquare(scale.y), safeInverseSquare(scale.z)};

  const MeshPass pass{m,
                      material,
                      local,
                      tint,
                      smooth,
                      normalScale,
                      RenderSettings::Light(),
                      view.camera.nearClipPlane,
                      view.camera.farClipPlane};
  g_polygons.clear();
  const size_t triangles = m.indices.size() / 3;
  for (size_t t = 0; t < triangles; ++t) {
    Polygon poly;
    if (CollectTriangle(view, pass, t, poly)) g_polygons.push_back(poly);
  }
  if (g_polygons.empty()) return;
  std::stable_sort(g_polygons.begin(), g_polygons.end(),
                   [](const Polygon& a, const Polygon& b) { return a.depth > b.depth; });

  Vector3 centre = view.ToCamera(local.MultiplyPoint3x4(bounds.center));
  std::shared_ptr<Texture> texture = material.MainTexture();
  view.list.BeginItem(texture.get(), sortingOrder, centre.z, EnableOrder());
  for (const Polygon& p : g_polygons) {
    int first = view.list.AddVertex(p.v[0]);
    for (int k = 1; k < p.count; ++k) view.list.AddVertex(p.v[k]);
    for (int k = 1; k + 1 < p.count; ++k) view.list.AddTriangle(first, first + k, first + k + 1);
  }
  view.list.EndItem();
}

}  // namespace ow
