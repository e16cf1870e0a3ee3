/*
 * Converts points between world, camera, viewport and screen space and keeps enabled cameras in
 * RenderRegistry's list. A world point is moved into camera space by the object's pose, divided by
 * the view's half extent at its depth, shifted by the lens and scaled to pixels; the reverse
 * conversions undo those steps in the opposite order, and rays are built from them. The registry's
 * list stays in enable order, which decides the camera Main() finds first.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"

namespace ow {
namespace {

// Keeps a point on the camera plane from dividing by zero.
float SafeDepth(float z) {
  // The sign survives the clamp, so a point just behind the camera stays behind: -1e-9 becomes
  // -1e-6, while 0 counts as in front.
  constexpr float MIN_DEPTH = 1e-6f;
  if (std::fabs(z) >= MIN_DEPTH) return z;
  return z < 0 ? -MIN_DEPTH : MIN_DEPTH;
}

}  // namespace

Camera* Camera::Main() {
  if (!Engine::Exists()) return nullptr;
  for (Camera* c : RenderRegistry::Get().Cameras())
    if (c->isMain) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  if (!Engine::Exists()) return {};
  // Sorts a copy, because Main() needs the registry's own list in enable order.
  std::vector<Camera*> all = RenderRegistry::Get().Cameras();
  std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return all;
}

void Camera::OnEnable() {
  // A second entry in the list would make AllCameras() return this camera twice.
  if (_registered) return;
  _registered = true;
  RenderRegistry& registry = RenderRegistry::Get();
  _enableOrder = registry.NextEnableOrder();
  registry.Cameras().push_back(this);
}

void Camera::OnDisable() { Unregister(); }

Camera::~Camera() { Unregister(); }

// Runs from both OnDisable() and the destructor; the flag turns the later call into a no-op. The
// destructor's call keeps a dangling pointer out of the registry.
void Camera::Unregister() {
  if (!_registered) return;
  _registered = false;
  RenderRegistry* registry = FindSystem<RenderRegistry>();
  if (!registry) return;
  auto& r = registry->Cameras();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::SetPixelSize(int width, int height) {
  // Negative sizes become 0, and the two sides fall back separately: (800, 0) gives a width of 800
  // with the surface's height.
  _pixelWidth = std::max(width, 0);
  _pixelHeight = std::max(height, 0);
}

int Camera::PixelWidth() const { return _pixelWidth > 0 ? _pixelWidth : Graphics::Instance().Width(); }
int Camera::PixelHeight() const { return _pixelHeight > 0 ? _pixelHeight : Graphics::Instance().Height(); }

float Camera::Aspect() const {
  int h = PixelHeight();
  return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  return t.Rotation().Inverse() * (world - t.Position());
}

Vector3 Camera::CameraToWorldPoint(Vector3 view) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * view;
}

Vector3 Camera::CameraToViewportPoint(Vector3 view) const {
  float halfHeight, halfWidth;
  if (orthographic) {
    halfHeight = orthographicSize;
    halfWidth = orthographicSize * Aspect();
    return {view.x / halfWidth * 0.5f + 0.5f + lensShift.x, view.y / halfHeight * 0.5f + 0.5f + lensShift.y, view.z};
  }
  // At 60 degrees and a depth of 10 the half height is about 5.77, so y = 2.887 lands at 0.75
  // without lens shift. The returned z is the unclamped one; its sign tells callers that a point
  // lies behind the camera, where x and y come out mirrored.
  float z = SafeDepth(view.z);
  float t = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f);
  halfHeight = t * z;
  halfWidth = halfHeight * Aspect();
  return {view.x / halfWidth * 0.5f + 0.5f + lensShift.x, view.y / halfHeight * 0.5f + 0.5f + lensShift.y, view.z};
}

// The projector is a snapshot: take a new one after the camera moves or its lens or output size
// changes.
Camera::ScreenProjector Camera::ScreenProjection() const {
  const Transform& t = GetTransform();
  ScreenProjector p;
  p.position = t.Position();
  p.inverseRotation = t.Rotation().Inverse();
  p.orthographic = orthographic;
  p.tanHalf = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f);
  p.orthographicSize = orthographicSize;
  p.aspect = Aspect();
  p.lensShift = lensShift;
  p.pixelWidth = static_cast<float>(PixelWidth());
  p.pixelHeight = static_cast<float>(PixelHeight());
  return p;
}

// Repeats the projection in CameraToViewportPoint(), so a change to either must be made in both.
Vector3 Camera::ScreenProjector::operator()(Vector3 world) const {
  const Vector3 view = inverseRotation * (world - position);
  float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect;
  if (!orthographic) {
    halfHeight = tanHalf * SafeDepth(view.z);
    halfWidth = halfHeight * aspect;
  }
  const float vx = view.x / halfWidth * 0.5f + 0.5f + lensShift.x, vy = view.y / halfHeight * 0.5f + 0.5f + lensShift.y;
  return {vx * pixelWidth, vy * pixelHeight, view.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return CameraToViewportPoint(WorldToCameraPoint(world)); }

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  float w = static_cast<float>(std::max(PixelWidth(), 1)), h = static_cast<float>(std::max(PixelHeight(), 1));
  return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // The lens shift comes off before 0..1 is mapped to -1..1: with a shift of 0.05, 0.8 becomes
  // 0.75 and then 0.5.
  float nx = (v.x - lensShift.x) * 2.0f - 1.0f, ny = (v.y - lensShift.y) * 2.0f - 1.0f;
  Vector3 view;
  if (orthographic) {
    view = {nx * orthographicSize * Aspect(), ny * orthographicSize, v.z};
  } else {
    float t = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f);
    // The extent grows with v.z, so a z of 0 gives the camera's position whatever x and y are.
    view = {nx * t * Aspect() * v.z, ny * t * v.z, v.z};
  }
  return CameraToWorldPoint(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return {nearPoint, GetTransform().Forward().Normalized()};
  // A second point one unit deeper gives the direction, lens shift included.
  Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

float Camera::WorldUnitsPerPixel(float distance) const {
  float h = static_cast<float>(std::max(PixelHeight(), 1));
  if (orthographic) return 2.0f * orthographicSize / h;
  float t = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f);
  // At 60 degrees, a distance of 10 and 1000 pixels of height this is about 0.0115.
  return 2.0f * t * std::max(distance, 1e-6f) / h;
}

}  // namespace ow
