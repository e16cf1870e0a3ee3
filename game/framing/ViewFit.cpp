#include "game/framing/ViewFit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace ow::game {

float ViewFit::FieldOfViewFor(float fieldOfView, float referenceAspect, float aspect) {
  if (aspect <= 0 || referenceAspect <= 0 || aspect >= referenceAspect) return fieldOfView;
  float halfTan = std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f) * referenceAspect / aspect;
  return 2 * std::atan(halfTan) * Mathf::RAD2DEG;
}

void ViewFit::Awake() { Apply(); }

void ViewFit::LateUpdate(float /*dt*/) { Apply(); }

void ViewFit::Apply() {
  if (auto* camera = GetGameObject().GetComponent<Camera>())
    camera->fieldOfView = FieldOfViewFor(fieldOfView, referenceAspect, camera->Aspect());
}

}  // namespace ow::game
