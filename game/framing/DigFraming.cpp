#include "game/framing/DigFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UICanvas.h"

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

float DigFraming::HudShare() const {
  const UICanvas* canvas = hud.Get();
  float height = static_cast<float>(Screen::Height());
  if (!canvas || height <= 0) return hudTop;
  float scale = canvas->ScaleFactor();
  float bottom = canvas->ScreenOrigin().y + (canvas->Size().y - hudUnits) * scale;
  return Mathf::Clamp01((height - bottom) / height);
}

std::optional<Rect> DigFraming::StandingBlocks() const {
  GameObject* root = blocks.Get();
  if (!root) return std::nullopt;
  const Transform& rootTransform = root->GetTransform();
  if (_standingOf.Get() == root && _standingVersion == rootTransform.Version() &&
      _standingChildren == rootTransform.ChildrenVersion())
    return _standing;
  _standingOf = root;
  _standingVersion = rootTransform.Version();
  _standingChildren = rootTransform.ChildrenVersion();
  _standing = Walk(*root);
  return _standing;
}

std::optional<Rect> DigFraming::Walk(const GameObject& root) {
  bool any = false;
  Vector2 lo, hi;
  for (Transform* child : root.GetTransform().Children()) {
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

float DigFraming::Centre(float lo, float hi, float wheel, float half, float band) const {
  // The free part of the view runs from its bottom to the HUD's band: its centre lies
  // half the band below the view's. What fits is centred in it; what does not is followed
  // along with the wheel, never past the blocks' far ends.
  float free = half - band * 0.5f;
  float centre = hi - lo <= 2 * free ? (lo + hi) * 0.5f : Keep(wheel, lo + free, hi - free);
  return Keep(centre + band * 0.5f, wheel - half + band + margin, wheel + half - margin);
}

Vector3 DigFraming::Aim(Vector3 wheel) const {
  Vector2 half = HalfView();
  Vector2 lo{wheel.x - wheelRadius, wheel.y - wheelRadius}, hi{wheel.x + wheelRadius, wheel.y + wheelRadius};
  if (std::optional<Rect> standing = StandingBlocks()) {
    lo = {std::min(lo.x, standing->x), std::min(lo.y, standing->y)};
    hi = {std::max(hi.x, standing->Max().x), std::max(hi.y, standing->Max().y)};
  }
  return {Centre(lo.x, hi.x, wheel.x, half.x, 0), Centre(lo.y, hi.y, wheel.y, half.y, 2 * half.y * HudShare()),
          wheel.z - distance};
}

}  // namespace ow::game
