/*
 * Throws objects about with rigid bodies: a pickaxe at once, a brick through a timed sequence of
 * delay, burst, fall, shrinking and removal. The sequence goes on after ExplodeBrick has returned,
 * so its callbacks use copied settings and a checked handle to the brick.
 */
#include "game/digging/BrickExploder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/digging/DeathMatchGameStatistics.h"

namespace ow::game {

void BrickExploder::ExplodePickaxe(Transform& t, Vector3 explosionPosition) const {
  GameObject& object = t.GetGameObject();
  auto* body = object.GetComponent<Rigidbody>();
  if (!body) body = object.AddComponent<Rigidbody>();
  body->useGravity = true;
  body->isKinematic = false;
  body->AddExplosionForce(explosionForce, explosionPosition, explosionRadius);
  Vector3 torque{Random::Range(0.0f, brickTorgueRange), Random::Range(0.0f, brickTorgueRange),
                 Random::Range(0.0f, brickTorgueRange)};
  body->AddTorque(torque, ForceMode::Impulse);
}

void BrickExploder::ExplodeBrick(Transform& t, Vector3 explosionPosition, float delay, float grenadeRadius, float force,
                                 float factor, bool finalize) const {
  // Counted at the call, before the delay starts.
  if (stats) stats->OnBrickDestroyed();
  GameObject& object = t.GetGameObject();
  // Tests false once the object is gone; both callbacks check it before touching the brick.
  Ref<GameObject> brick = &object;
  float torqueRange = brickTorgueRange;
  // With the default settings the wait is 1 to 1.2 and the shrinking takes 1 to 2, so bricks of
  // one burst do not vanish in step.
  float wait = disappearDelay + Random::Range(0.0f, disappearDelayRange);
  float shrink = disappearTime + Random::Range(0.0f, disappearTimeRange);
  std::function<void(Transform&, bool)> onDestroy = OnCubeDestroyCallback;
  Sequence::Create()
      .AppendInterval(delay)
      .AppendCallback([brick, explosionPosition, force, grenadeRadius, factor, torqueRange] {
        if (!brick) return;
        auto* body = brick->GetComponent<Rigidbody>();
        if (!body) body = brick->AddComponent<Rigidbody>();
        body->useGravity = true;
        body->isKinematic = false;
        // A grenade radius of 4 with factor 1.5 reaches 6.
        body->AddExplosionForce(force, explosionPosition, grenadeRadius * factor);
        Vector3 torque{Random::Range(0.0f, torqueRange), Random::Range(0.0f, torqueRange),
                       Random::Range(0.0f, torqueRange)};
        body->AddTorque(torque, ForceMode::Impulse);
      })
      .AppendInterval(wait)
      .Append(Tween::Scale(t, 0.0f, shrink).SetEase(disappearEase).SetTarget(&object))
      .AppendCallback([brick, finalize, onDestroy] {
        if (!brick) return;
        // A callback set when the burst began takes over the removal, so it must dispose of the
        // brick itself.
        if (onDestroy)
          onDestroy(brick->GetTransform(), finalize);
        else
          Destroy(brick.Get());
      })
      .SetTarget(&object);
}

}  // namespace ow::game
