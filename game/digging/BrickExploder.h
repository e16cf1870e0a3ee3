#pragma once

#include "engine/core/Math.h"

namespace ow {
class Transform;
}

namespace ow::game {

// The burst that throws a broken pickaxe off the wheel under 3D physics.
class BrickExploder {
 public:
  float brickTorgueRange = 30;  // each torque axis is drawn from 0 to this
  float explosionForce = 1;
  float explosionRadius = 10;

  // Gives `t`'s object a 3D body (adding one when it has none), gravity on, then the
  // burst from `explosionPosition` and a random spin.
  void ExplodePickaxe(Transform& t, Vector3 explosionPosition) const;
};

}  // namespace ow::game
