/*
 * Projects world points to the screen, first shifting those behind the camera along its forward
 * axis.
 */
#include "game/lobby/CameraUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ow::game {
namespace {

constexpr float NEAR_POINT = 1e-5f;
constexpr float BEHIND_PUSH = 1.01f;

}  // namespace

Vector3 CameraUtils::WorldToScreenPointNormalized(const Camera& cam, Vector3 worldPosition) {
  const Transform& t = cam.GetTransform();
  const Vector3 origin = t.Position();
  const Vector3 forward = t.Forward();
  const Vector3 d = worldPosition - origin;
  const float along = Vector3::Dot(forward, d);
  // With along = -5 the shift is +5.05 along forward, leaving the point 0.05 in front; its
  // sideways offset is kept.
  if (along <= 0 || d.Magnitude() < NEAR_POINT) worldPosition = origin + d - forward * (BEHIND_PUSH * along);
  return cam.WorldToScreenPoint(worldPosition);
}

}  // namespace ow::game
