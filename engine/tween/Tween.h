#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace ow {

class Transform;
class Sequence;

// A handle to one tween, and the functions that make tweens:
//   Tween::Move(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(f);
// New tweens play at once on the running engine's TweenSystem (added to the engine the
// first time a tween is made if the host did not add one). They start from the values
// they find when their delay ends, and are killed when they complete unless
// SetAutoKill(false) keeps them for Restart.
// Transform tweens have their transform as target and are killed quietly when its game
// object is destroyed.
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;

  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // Only the alpha of a colour; the other channels are left as they are each frame.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration);

  // World position, all axes or one; the other axes stay free for other tweens.
  static Tween Move(Transform& transform, Vector3 end, float duration);
  static Tween MoveX(Transform& transform, float end, float duration);
  static Tween MoveY(Transform& transform, float end, float duration);
  static Tween MoveZ(Transform& transform, float end, float duration);
  static Tween LocalMove(Transform& transform, Vector3 end, float duration);
  static Tween LocalMoveX(Transform& transform, float end, float duration);
  static Tween LocalMoveY(Transform& transform, float end, float duration);
  static Tween LocalMoveZ(Transform& transform, float end, float duration);
  // Local scale, per axis or uniform.
  static Tween Scale(Transform& transform, Vector3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);
  static Tween ScaleX(Transform& transform, float end, float duration);
  static Tween ScaleY(Transform& transform, float end, float duration);
  static Tween ScaleZ(Transform& transform, float end, float duration);
  // Rotation to Euler angles in degrees, world or local.
  static Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

  // Punches of the local position, local scale and local rotation (Euler degrees).
  // `vibrato`: swings per second; `elasticity` 0..1: how far each swing back goes past
  // the start, relative to the swing's strength.
  static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                     float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween Punch(std::function<float()> getter, std::function<void(float)> setter, float punch, float duration,
                     int vibrato = 10, float elasticity = 1.0f);

  // Calls `callback` once after `delay` seconds (scaled time unless SetUpdate(true)).
  static Tween DelayedCall(float delay, std::function<void()> callback);

  // Engine use: a handle to `core`, which is put on the running TweenSystem.
  static Tween Launch(std::shared_ptr<TweenCore> core);

 private:
  friend class Sequence;
  explicit Tween(std::shared_ptr<TweenCore> core) : TweenHandle<Tween>(std::move(core)) {}
};

}  // namespace ow
