#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class Camera;
}  // namespace ow

namespace ow::game {

// On a perspective camera: keeps at least the view a portrait screen of
// `referenceAspect` shows. A taller screen (9:19.5, 9:21) widens the vertical field of
// view so the sides stay in sight; a wider one keeps `fieldOfView` and shows more to
// the sides. With a safe area (a notch, a gesture bar) the view fits it as the UI does.
class ViewFit final : public Component {
 public:
  float fieldOfView = 50;  // vertical, degrees, at the reference aspect or wider
  float referenceAspect = 9.0f / 16.0f;

  // The vertical field of view that keeps the reference's width at `aspect`.
  static float FieldOfViewFor(float fieldOfView, float referenceAspect, float aspect);

  void Awake() override;
  void LateUpdate(float dt) override;

 private:
  struct Fitted {
    float width, height;
    Rect safe;
    float aspect, fieldOfView, referenceAspect;
    bool operator==(const Fitted&) const = default;
  };
  void Apply();
  void Fit(Camera& camera, float width, float height, Rect safe) const;

  std::optional<Fitted> _fitted;  // what the camera was last fitted for
  float _fittedFov = 0;
  Vector2 _fittedShift;
};

}  // namespace ow::game
