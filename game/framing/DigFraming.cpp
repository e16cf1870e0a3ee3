#include "game/framing/DigFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace ow::game {

namespace {

constexpr float DEFAULT_FIELD_OF_VIEW = 50;
constexpr float DEFAULT_ASPECT = 9.0f / 16.0f;

// A range a value is kept in; an empty one (lo above hi) keeps its middle.
float Keep(float value, float lo, float hi) { return lo <= hi ? std::clamp(value, lo, hi) : (lo + hi) * 0.5f; }

}  // namespace

Vector2 DigFraming::HalfView() const {
  const Camera* cam = camera.Get();
  float fov = cam ? cam->fieldOfView : DEFAULT_FIELD_OF_VIEW;
  float aspect = cam ? cam->Aspect() : DEFAULT_ASPECT;
  float halfHeight = distance * std::tan(fov * Mathf::DEG2RAD * 0.5f);
  return {halfHeight * aspect, halfHeight};
}

std::optional<Rect> DigFraming::StandingBlocks() const {
  GameObject* root = blocks.Get();
  if (!root) return std::nullopt;
  bool any = false;
  Vector2 lo, hi;
  for (Transform* child : root->GetTransform().Children()) {
    if (!child->GetGameObject().ActiveSelf()) continue;
    Vector3 p = child->Position();
    if (!any) {
      lo = hi = {p.x, p.y};
      any = true;
    }
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!any) return std::nullopt;
  // A block is a unit cube about its centre.
  return Rect{lo.x - 0.5f, lo.y - 0.5f, hi.x - lo.x + 1, hi.y - lo.y + 1};
}

Vector3 DigFraming::Aim(Vector3 wheel) const {
  Vector2 half = HalfView();
  float band = 2 * half.y * hudTop;
  Vector2 lo{wheel.x - wheelRadius, wheel.y - wheelRadius}, hi{wheel.x + wheelRadius, wheel.y + wheelRadius};
  if (std::optional<Rect> standing = StandingBlocks()) {
    lo = {std::min(lo.x, standing->x), std::min(lo.y, standing->y)};
    hi = {std::max(hi.x, standing->Max().x), std::max(hi.y, standing->Max().y)};
  }
  // The free part of the view runs from its bottom to the HUD's band: its centre lies
  // half the band below the view's.
  Vector2 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f + band * 0.5f};
  centre.x = Keep(centre.x, wheel.x - half.x + margin, wheel.x + half.x - margin);
  centre.y = Keep(centre.y, wheel.y - half.y + band + margin, wheel.y + half.y - margin);
  return {centre.x, centre.y, wheel.z - distance};
}

}  // namespace ow::game
