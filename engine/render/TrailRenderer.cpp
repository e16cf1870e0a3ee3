#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace ow {
namespace {

struct RibbonPoint {
  Vector2 output;
  float halfWidth;  // pixels
  Color color;
  float depth;  // in camera space
};
// Scratch of the one trail being collected: emptied on entry, holding nothing between
// calls, kept only so drawing does not allocate every frame.
std::vector<RibbonPoint> g_ribbon;

}  // namespace

void TrailRenderer::Clear() { _points.clear(); }

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // A pooled object comes back somewhere else: no ribbon across the gap.
  _points.clear();
}

void TrailRenderer::LateUpdate(float dt) {
  _clock += dt;
  while (!_points.empty() && _clock - _points.front().birth > time) _points.pop_front();
  if (!emitting) return;
  Vector3 p = GetTransform().Position();
  if (_points.empty() || Vector3::Distance(_points.back().position, p) >= minVertexDistance)
    _points.push_back({p, _clock});
}

void TrailRenderer::Collect(RenderView& view) {
  if (time <= 0) return;
  const Material& material = DrawMaterial();
  const Color tint = material.MainColor();
  // Newest first: the object itself, then the kept points back to the oldest.
  g_ribbon.clear();
  auto add = [&](Vector3 world, float age) {
    Vector3 v = view.ToCamera(world);
    if (!view.InDepthRange(v.z)) return;
    float t = Mathf::Clamp01(age / time);
    float width = Mathf::LerpUnclamped(startWidth, endWidth, t);
    g_ribbon.push_back({view.ToOutput(v), 0.5f * width / view.camera.WorldUnitsPerPixel(v.z),
                        Color::Lerp(startColor, endColor, t) * tint, v.z});
  };
  Vector3 head = GetTransform().Position();
  add(head, 0);
  for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
    if (it == _points.rbegin() && Vector3::Distance(it->position, head) < 1e-4f) continue;
    add(it->position, _clock - it->birth);
  }
  if (g_ribbon.size() < 2) return;

  std::shared_ptr<Texture> texture = material.MainTexture();
  view.list.BeginItem(texture.get(), sortingOrder, view.ToCamera(head).z, EnableOrder());
  const size_t n = g_ribbon.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 prev = g_ribbon[i > 0 ? i - 1 : i].output, next = g_ribbon[i + 1 < n ? i + 1 : i].output;
    Vector2 along = (next - prev).Normalized();
    Vector2 side{-along.y, along.x};
    side = side * g_ribbon[i].halfWidth;
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    view.list.AddVertex({g_ribbon[i].output + side, g_ribbon[i].color, {u, 0}, g_ribbon[i].depth});
    view.list.AddVertex({g_ribbon[i].output - side, g_ribbon[i].color, {u, 1}, g_ribbon[i].depth});
  }
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    int a = i * 2;
    view.list.AddTriangle(a, a + 1, a + 3);
    view.list.AddTriangle(a, a + 3, a + 2);
  }
  view.list.EndItem();
}

}  // namespace ow
