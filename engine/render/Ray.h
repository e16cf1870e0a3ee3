#pragma once

#include "engine/core/Math.h"

namespace ow {

// A half line: where it starts and the unit direction it goes.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ow
