#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/RestingColliders.h"

namespace ow {

class Collider2D;
class Rigidbody2D;
class Scene;

// The Box2D world of one scene and the engine's components in it.
struct Physics2DWorld {
  Physics2DWorld(Scene& owner, Vector2 gravity, b2ContactFilter& filter);
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;
  ~Physics2DWorld();

  std::vector<Collider2D*> AllColliders() const;
  // Puts the collider in the resting batch or in the list checked at every step.
  void Enlist(Collider2D& c, bool rest);
  void Delist(Collider2D& c);

  Scene* scene;
  std::unique_ptr<b2World> world;
  b2Body* staticBody = nullptr;  // holds every collider that has no body and does not move
  bool newShapes = false;        // fixtures were made since the last step
  // Checked at every step: triggers, shapes of bodies, moving and new colliders.
  std::vector<Collider2D*> watched;
  RestingColliders resting;
  std::vector<Rigidbody2D*> bodies;
};

}  // namespace ow
