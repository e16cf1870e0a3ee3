/*
 * Hands a pickaxe over to 3D physics: its body is found or added and made dynamic first, then
 * pushed and spun.
 */
#include "game/digging/BrickExploder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Rigidbody.h"

namespace ow::game {

void BrickExploder::ExplodePickaxe(Transform& t, Vector3 explosionPosition) const {
  GameObject& object = t.GetGameObject();
  auto* body = object.GetComponent<Rigidbody>();
  // Reusing a body that is already there means a second burst acts on the same one.
  if (!body) body = object.AddComponent<Rigidbody>();
  body->useGravity = true;
  body->isKinematic = false;
  body->AddExplosionForce(explosionForce, explosionPosition, explosionRadius);
  Vector3 torque{Random::Range(0.0f, brickTorgueRange), Random::Range(0.0f, brickTorgueRange),
                 Random::Range(0.0f, brickTorgueRange)};
  body->AddTorque(torque, ForceMode::Impulse);
}

}  // namespace ow::game
