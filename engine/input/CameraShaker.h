#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {

// Shakes the object it sits on (the camera) by offsetting its local position and
// rotation. Each ShakeOnce fades in to full strength, fades out again and is removed;
// shakes running together add up. The offsets follow smooth Perlin noise, faster with
// more roughness. While no shake runs the object sits exactly at its rest pose; if
// something else moves the object during a shake, the new pose becomes the rest pose.
class CameraShaker : public Component {
 public:
  // How far one unit of magnitude moves the camera (world units per axis) and turns it
  // (degrees per axis).
  Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
  Vector3 rotationInfluence{1.0f, 1.0f, 1.0f};
  bool useUnscaledTime = false;

  // magnitude: strength; roughness: noise speed (about shakes per second);
  // fadeInTime / fadeOutTime in seconds (0 or below: at once).
  void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  // Ends every shake; the rest pose comes back on the next LateUpdate.
  void StopAll() { _shakes.clear(); }
  int ActiveShakeCount() const { return static_cast<int>(_shakes.size()); }
  Vector3 PositionOffset() const { return _positionOffset; }
  Vector3 RotationOffset() const { return _rotationOffset; }

  void LateUpdate(float dt) override;
  void OnDisable() override;

  // Smooth noise in -1..1, 0 at every whole number (exposed for tests).
  static float PerlinNoise(float x);

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    float age = 0, tick = 0;
    Vector3 seed;
  };
  void Restore();

  std::vector<Shake> _shakes;
  std::uint32_t _seedCounter = 0;
  bool _applied = false;
  Vector3 _restPosition;
  Quaternion _restRotation;
  Vector3 _writtenPosition;
  Quaternion _writtenRotation;
  Vector3 _positionOffset;
  Vector3 _rotationOffset;
};

}  // namespace ow
