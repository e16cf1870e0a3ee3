#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace ow {
class Transform;
}

namespace ow::game {

class DeathMatchGameStatistics;

// The burst that throws a broken pickaxe off the wheel under 3D physics, and the one that
// sends an arena orb flying, shrinking and gone.
class BrickExploder {
 public:
  float brickTorgueRange = 30;  // each torque axis is drawn from 0 to this
  float explosionForce = 1;
  float explosionRadius = 10;

  // Gives `t`'s object a 3D body (adding one when it has none), gravity on, then the
  // burst from `explosionPosition` and a random spin.
  void ExplodePickaxe(Transform& t, Vector3 explosionPosition) const;

  float disappearDelay = 1;
  float disappearDelayRange = 0.2f;
  float disappearTime = 1;
  float disappearTimeRange = 1;
  Ease disappearEase = Ease::InBack;
  DeathMatchGameStatistics* stats = nullptr;
  // Replaces destroying the brick at the end; `finalize` is true for a burst's last brick.
  std::function<void(Transform&, bool)> OnCubeDestroyCallback;

  // Counts the brick, then after `delay` throws it from `explosionPosition` (radius
  // grenadeRadius x factor), lets it fall, shrinks it to nothing and destroys it.
  void ExplodeBrick(Transform& t, Vector3 explosionPosition, float delay, float grenadeRadius, float force,
                    float factor, bool finalize) const;
};

}  // namespace ow::game
