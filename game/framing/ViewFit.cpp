#include "game/framing/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

namespace ow::game {

float ViewFit::FieldOfViewFor(float fieldOfView, float referenceAspect, float aspect) {
  if (aspect <= 0 || referenceAspect <= 0 || aspect >= referenceAspect) return fieldOfView;
  float halfTan = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f) * referenceAspect / aspect;
  return 2 * std::atan(halfTan) * Mathf::RAD2DEG;
}

void ViewFit::Awake() { Apply(); }

void ViewFit::LateUpdate(float /*dt*/) { Apply(); }

void ViewFit::Apply() {
  auto* camera = GetGameObject().GetComponent<Camera>();
  if (!camera) return;
  const float width = static_cast<float>(std::max(camera->PixelWidth(), 1));
  const float height = static_cast<float>(std::max(camera->PixelHeight(), 1));
  const Rect safe = Screen::SafeArea();
  // The fit changes only with the screen, the safe area or the settings: a frame that
  // changed none of them and finds the camera as it was left has nothing to do.
  const Fitted inputs{width, height, safe, camera->Aspect(), fieldOfView, referenceAspect};
  if (_fitted && inputs == *_fitted && camera->fieldOfView == _fittedFov && camera->lensShift == _fittedShift) return;
  Fit(*camera, width, height, safe);
  _fitted = inputs;
  _fittedFov = camera->fieldOfView;
  _fittedShift = camera->lensShift;
}

void ViewFit::Fit(Camera& camera, float width, float height, Rect safe) const {
  if (safe.width <= 0 || safe.height <= 0) {
    camera.fieldOfView = FieldOfViewFor(fieldOfView, referenceAspect, camera.Aspect());
    camera.lensShift = {0, 0};
    return;
  }
  // The UI is laid out in the safe area; the world is framed there too, so what the UI
  // points at (the board under the buy button) stays where it is drawn. The view keeps
  // the safe area's share of the height and centres on it.
  const float safeFov = FieldOfViewFor(fieldOfView, referenceAspect, safe.width / safe.height);
  const float halfTan = std::tan(safeFov * Mathf::DEG2RAD * 0.5f) * height / safe.height;
  camera.fieldOfView = 2 * std::atan(halfTan) * Mathf::RAD2DEG;
  camera.lensShift = {(safe.x + safe.width * 0.5f) / width - 0.5f, (safe.y + safe.height * 0.5f) / height - 0.5f};
}

}  // namespace ow::game
