#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TriggerDispatcher.h"

namespace ow {

class Component;
class GameObject;
class Rigidbody2D;
class Scene;
struct Physics2DWorld;

// The 2D physics of the engine: one physics world per scene (the kept scene has its
// own), stepped in the fixed step. A step:
//  1. applies changed component fields, transforms moved by game code, MovePosition
//     targets and forces to the bodies and shapes;
//  2. steps every world;
//  3. writes dynamic and kinematic bodies back to their transforms;
//  4. compares the touching trigger pairs with the previous step's and calls
//     OnTriggerEnter2D / OnTriggerExit2D (see TriggerDispatcher).
// Disabling a collider (or its object, or destroying it) removes its shape and tells its
// pairs' both sides at once that they exited. Unloading a scene drops its world without
// calls.
class Physics2DSystem : public EngineSystem {
 public:
  Physics2DSystem();
  ~Physics2DSystem() override;

  // The engine's system, or null when the engine has none.
  static Physics2DSystem* Find();

  void FixedStep(float dt) override;
  void OnSceneUnloading(Scene& scene) override;
  // Drops every world without calls: nothing is simulated after the application quits,
  // and the level's shapes need not be taken out one by one.
  void OnQuit() override;

  // Applies every collider's transform and fields now, the resting ones included: the
  // way to apply a field changed on a resting shape that has not moved.
  void SyncTransforms();

  Vector2 Gravity() const { return _gravity; }
  void SetGravity(Vector2 gravity);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool ShouldCollide(int layerA, int layerB) const { return (_layerMasks[layerA] >> layerB & 1u) != 0; }

  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask);
  Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask);

  // What a scene's world holds, for tests and diagnostics.
  struct Stats {
    int bodies = 0;        // every body, the shared static one included
    int staticShapes = 0;  // shapes on the scene's shared static body
    int ownBodies = 0;     // bodies of moving colliders and body triggers
    int resting = 0;       // static solid shapes looked at only when their transform changes
  };
  Stats GetStats(const Scene& scene) const;

  // Wall time of the steps while `timeSteps` is on, for benchmarks: handing moved and
  // changed shapes to the library (`sync`), and the library's own step (`step`). Off, a
  // step reads no clock.
  struct StepTimes {
    double sync = 0;  // seconds
    double step = 0;  // seconds
    long steps = 0;
  };
  bool timeSteps = false;
  const StepTimes& Times() const { return _times; }

  // Called by the components.
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  // Find(), writing one error line the first time there is none.
  static Physics2DSystem* Require();

 private:
  class Filter;

  Physics2DWorld& WorldFor(Scene& scene);
  Physics2DWorld* FindWorld(const Scene& scene) const;
  // Lets go of a world and everything in it; the colliders whose objects have left its
  // scene are added to `left`, when given.
  void DropWorld(Physics2DWorld& world, std::vector<Collider2D*>* left = nullptr);
  void SyncBodies(Physics2DWorld& world, float dt);
  void SyncColliders(Physics2DWorld& world, bool everything);
  void UpdateCollider(Collider2D& c);
  void RehomeAttached(Rigidbody2D& body);
  Rigidbody2D* FindRigidbody(const Collider2D& c) const;
  void RefilterAll();
  void Attach(Collider2D& c, Physics2DWorld& world, bool keepId);
  void Detach(Collider2D& c);
  bool PairAllowed(const Collider2D& a, const Collider2D& b) const;
  static bool ShouldRest(const Collider2D& c);
  static bool Unchanged(const Collider2D& c);

  std::vector<std::unique_ptr<Physics2DWorld>> _worlds;
  std::unique_ptr<Filter> _filter;
  Vector2 _gravity{0, -9.81f};
  std::uint32_t _layerMasks[32];
  std::uint32_t _nextId = 1;
  TriggerDispatcher _triggers;
  StepTimes _times;
};

}  // namespace ow
