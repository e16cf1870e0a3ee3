#pragma once

#include "engine/core/Math.h"

namespace ow {
class Camera;
}

namespace ow::game {

class CameraUtils {
 public:
  // The camera's screen point of a world position. A point behind the camera (or within
  // 1e-5 of it) is first brought just in front of it along the forward axis, so a hint
  // aimed at it still lands on the screen's side of it instead of mirrored through the
  // centre.
  static Vector3 WorldToScreenPointNormalized(const Camera& cam, Vector3 worldPosition);
};

}  // namespace ow::game
