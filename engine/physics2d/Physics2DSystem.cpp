#include "engine/physics2d/Physics2DSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DBodies.h"
#include "engine/physics2d/Physics2DPairs.h"
#include "engine/physics2d/Physics2DPose.h"
#include "engine/physics2d/Physics2DQueries.h"
#include "engine/physics2d/Physics2DShapes.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace ow {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr size_t FEW_BODIES = 16;

using Pose = Pose2D;
b2Vec2 ToB2(Vector2 v) { return Pose2D::ToB2(v); }
Vector2 FromB2(b2Vec2 v) { return Pose2D::FromB2(v); }

bool IsLayer(int layer) { return layer >= 0 && layer < GameObject::LAYER_COUNT; }

}  // namespace

// Compares live values with those recorded at the last build or update. The transform's version
// stands in for its pose, so the usual case computes no world pose.
bool Physics2DSystem::Unchanged(const Collider2D& c) {
  const GameObject& go = c.GetGameObject();
  return go.GetTransform().Version() == c._version && go.Layer() == c._layer && c.isTrigger == c._builtTrigger &&
         c.offset == c._builtOffset && Physics2DShapes::Size(c) == c._builtSize;
}

// Box2D asks this filter before it makes a contact, and again after a Refilter. A pair in which
// either fixture has no collider falls back to Box2D's own category and mask test.
class Physics2DSystem::Filter : public b2ContactFilter {
 public:
  explicit Filter(const Physics2DSystem& system) : _system(system) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = Pose2D::ColliderOf(a);
    const Collider2D* cb = Pose2D::ColliderOf(b);
    if (!ca || !cb) return b2ContactFilter::ShouldCollide(a, b);
    return _system.PairAllowed(*ca, *cb);
  }

 private:
  const Physics2DSystem& _system;
};

Physics2DSystem::Physics2DSystem() : _filter(std::make_unique<Filter>(*this)) {
  // All bits set: at the start each layer collides with every layer, itself included.
  std::fill(std::begin(_layerMasks), std::end(_layerMasks), 0xFFFFFFFFu);
}

Physics2DSystem::~Physics2DSystem() {
  while (!_worlds.empty()) DropWorld(*_worlds.back());
}

Physics2DSystem* Physics2DSystem::Find() {
  return Engine::Exists() ? Engine::Current().GetSystem<Physics2DSystem>() : nullptr;
}

Physics2DSystem* Physics2DSystem::Require() {
  Physics2DSystem* system = Find();
  // Once per engine: an engine without 2D physics says so once, not once per collider.
  if (!system && Engine::Exists() && Engine::Current().FirstReport("physics2d.missing")) {
    Log::Error("Physics2D: no Physics2DSystem has been added to the engine; 2D physics is off");
  }
  return system;
}

bool Physics2DSystem::PairAllowed(const Collider2D& a, const Collider2D& b) const {
  // Shapes of one body never meet; this also keeps a kinematic body's trigger, which has
  // a body of its own, from reporting the body it belongs to.
  if (a._rigidbody && a._rigidbody == b._rigidbody) return false;
  return ShouldCollide(a._layer, b._layer);
}

void Physics2DSystem::SetGravity(Vector2 gravity) {
  // Kept as well as passed on, because WorldFor gives it to worlds created later.
  _gravity = gravity;
  for (auto& w : _worlds) w->world->SetGravity(ToB2(gravity));
}

void Physics2DSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  for (int layer : {a, b}) {
    if (!IsLayer(layer)) {
      Log::Error("Physics2D.IgnoreLayerCollision: layer {0} is outside 0..31", layer);
      return;
    }
  }
  // Both masks change together, so ShouldCollide gives the same answer in either order. Ignoring 3
  // and 5 clears bit 5 of mask 3 and bit 3 of mask 5.
  if (ignore) {
    _layerMasks[a] &= ~(1u << b);
    _layerMasks[b] &= ~(1u << a);
  } else {
    _layerMasks[a] |= 1u << b;
    _layerMasks[b] |= 1u << a;
  }
  RefilterAll();
}

bool Physics2DSystem::GetIgnoreLayerCollision(int a, int b) const {
  // Checked first because ShouldCollide indexes and shifts by the layers without a range check.
  if (!IsLayer(a) || !IsLayer(b)) return false;
  return !ShouldCollide(a, b);
}

void Physics2DSystem::RefilterAll() {
  // Every contact has a body that is not static, so refiltering those bodies' shapes
  // reaches every existing contact and every pair the broad phase can find.
  for (auto& w : _worlds)
    for (b2Body* body = w->world->GetBodyList(); body; body = body->GetNext())
      if (body->GetType() != b2_staticBody)
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

Physics2DWorld* Physics2DSystem::FindWorld(const Scene& scene) const {
  for (const auto& w : _worlds)
    if (w->scene == &scene) return w.get();
  return nullptr;
}

Physics2DWorld& Physics2DSystem::WorldFor(Scene& scene) {
  if (Physics2DWorld* w = FindWorld(scene)) return *w;
  // The vector owns worlds through pointers, so growing it leaves references to existing worlds
  // valid.
  _worlds.push_back(std::make_unique<Physics2DWorld>(scene, _gravity, *_filter));
  return *_worlds.back();
}

void Physics2DSystem::DropWorld(Physics2DWorld& world, std::vector<Collider2D*>* left) {
  // One visit per collider: a level holds tens of thousands, more than the caches do.
  auto drop = [&](Collider2D& c) {
    if (left && &c.GetGameObject().GetScene() != world.scene) left->push_back(&c);
    c._world = nullptr;
    c._index = -1;
    c._fixture = nullptr;
    c._ownBody = nullptr;
    c._rigidbody = nullptr;
    c._home = Collider2D::Home::None;
  };
  for (Collider2D* c : world.watched) drop(*c);
  for (Rigidbody2D* rb : world.bodies) {
    rb->_velocity = FromB2(rb->_body->GetLinearVelocity());
    rb->_angularVelocity = rb->_body->GetAngularVelocity();
    rb->_world = nullptr;
    rb->_index = -1;
    rb->_body = nullptr;
  }
  // With no other batch of resting shapes, no object's transform hook passes to one.
  const bool alone = std::none_of(_worlds.begin(), _worlds.end(),
                                  [&](const auto& w) { return w.get() != &world && w->resting.Size() > 0; });
  world.resting.Clear(alone, drop);
  auto it = std::find_if(_worlds.begin(), _worlds.end(), [&](const auto& w) { return w.get() == &world; });
  _worlds.erase(it);
}

void Physics2DSystem::OnSceneUnloading(Scene& scene) {
  Physics2DWorld* world = FindWorld(scene);
  if (!world) return;
  // Objects moved to another scene (kept across loads) take their shapes with them;
  // everything else goes with the world, without exit calls.
  auto stays = [&](const Component& c) { return &c.GetGameObject().GetScene() == &scene; };
  std::vector<Rigidbody2D*> movingBodies;
  for (Rigidbody2D* rb : world->bodies)
    if (!stays(*rb)) movingBodies.push_back(rb);
  _triggers.DropIf([&](Collider2D* a, Collider2D* b) {
    if (!a || !b) return true;
    bool inWorld = a->_world == world || b->_world == world;
    return inWorld && (stays(*a) || stays(*b));
  });
  std::vector<Collider2D*> movingColliders;
  DropWorld(*world, &movingColliders);
  for (Rigidbody2D* rb : movingBodies) AddBody(*rb);
  for (Collider2D* c : movingColliders) Attach(*c, WorldFor(c->GetGameObject().GetScene()), true);
}

void Physics2DSystem::SyncTransforms() {
  for (auto& w : _worlds) SyncColliders(*w, true);
}

void Physics2DSystem::OnQuit() {
  while (!_worlds.empty()) DropWorld(*_worlds.back());
  _triggers.Clear();
}

void Physics2DSystem::AddCollider(Collider2D& collider) {
  if (collider._world) return;
  Attach(collider, WorldFor(collider.GetGameObject().GetScene()), false);
}

// Order matters: _world is set before FindRigidbody, which accepts only bodies of the same world,
// and Build comes last because it reads both _world and _rigidbody. Clearing _stepped lets the
// collider be placed before its first sync without that counting as a move.
void Physics2DSystem::Attach(Collider2D& c, Physics2DWorld& world, bool keepId) {
  c._world = &world;
  world.Enlist(c, false);
  if (!keepId) {
    c._id = _nextId++;
    c._moving = c._movedBefore = false;
  }
  c._stepped = false;
  c._version = c.GetTransform().Version();
  c._layer = c.GetGameObject().Layer();
  c._rigidbody = FindRigidbody(c);
  Physics2DShapes::Build(c);
}

void Physics2DSystem::Detach(Collider2D& c) {
  // Comes first, while _rigidbody still names the body whose mass has to be updated.
  Physics2DShapes::Unbuild(c);
  c._world->Delist(c);
  c._world = nullptr;
  c._index = -1;
  c._rigidbody = nullptr;
}

void Physics2DSystem::RemoveCollider(Collider2D& collider) {
  if (!collider._world) return;
  Detach(collider);
  _triggers.Forget(collider, true);
}

Rigidbody2D* Physics2DSystem::FindRigidbody(const Collider2D& c) const {
  // Only a body in the collider's world counts, and a level has thousands of shapes but
  // a few bodies: an object's components are searched only when one of them is on it.
  if (!c._world) return nullptr;
  const std::vector<Rigidbody2D*>& bodies = c._world->bodies;
  const bool fewBodies = bodies.size() <= FEW_BODIES;
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
    const GameObject& go = t->GetGameObject();
    if (fewBodies) {
      // A moving trigger asks at every step: the one body of the world on the object is
      // the object's body, without searching its components.
      Rigidbody2D* only = nullptr;
      int found = 0;
      for (Rigidbody2D* rb : bodies) {
        if (&rb->GetGameObject() != &go) continue;
        only = rb;
        ++found;
      }
      if (found == 0) continue;
      if (found == 1 && only->_body) return only;
    }
    Rigidbody2D* rb = go.GetComponent<Rigidbody2D>();
    if (rb && rb->_body && rb->_world == c._world) return rb;
  }
  return nullptr;
}

void Physics2DSystem::AddBody(Rigidbody2D& body) {
  if (body._world) return;
  Physics2DWorld& world = WorldFor(body.GetGameObject().GetScene());
  body._world = &world;
  body._index = static_cast<int>(world.bodies.size());
  world.bodies.push_back(&body);
  // The body must exist before RehomeAttached, since FindRigidbody ignores a Rigidbody2D without
  // one.
  Physics2DBodies::Create(body);
  RehomeAttached(body);
}

void Physics2DSystem::RehomeAttached(Rigidbody2D& rb) {
  // The colliders that belong to it now, or did: those below it and those that named it.
  std::vector<Collider2D*> below;
  rb.GetGameObject().GetComponentsInChildren(below, true);
  if (rb._world)
    for (Collider2D* c : rb._world->watched)  // shapes of bodies never rest
      if (c->_rigidbody == &rb && std::find(below.begin(), below.end(), c) == below.end()) below.push_back(c);
  for (Collider2D* c : below) {
    if (!c->_world) continue;
    Rigidbody2D* owner = FindRigidbody(*c);
    // Covers a change of owner and a change of home under the same owner, such as a trigger whose
    // body turned kinematic and which now needs a body of its own.
    if (owner != c->_rigidbody || Physics2DShapes::Home(*c) != c->_home) {
      c->_rigidbody = owner;
      Physics2DShapes::Build(*c);
      // Taken into a body, it leaves the resting batch now rather than at its next move:
      // the body finds its shapes among the watched ones when it goes.
      if (c->_resting && !ShouldRest(*c)) {
        c->_world->Delist(*c);
        c->_world->Enlist(*c, false);
      }
    }
  }
}

void Physics2DSystem::RemoveBody(Rigidbody2D& rb) {
  if (!rb._world) return;
  b2Body* body = rb._body;
  rb._velocity = FromB2(body->GetLinearVelocity());
  rb._angularVelocity = body->GetAngularVelocity();
  // Hand its shapes to their next home while the body still exists.
  rb._body = nullptr;
  // Searching the watched list is enough because shapes of bodies never rest. Build changes no
  // list, so the index stays good during the loop.
  for (size_t i = 0; i < rb._world->watched.size(); ++i) {
    Collider2D* c = rb._world->watched[i];
    if (c->_rigidbody != &rb) continue;
    // With _body already null the search passes over this body and gives the next one up, or null.
    c->_rigidbody = FindRigidbody(*c);
    Physics2DShapes::Build(*c);
  }
  // DestroyBody would destroy any fixture still attached and leave its collider with a dangling
  // pointer, so it waits until the loop has moved them all.
  rb._world->world->DestroyBody(body);
  auto& list = rb._world->bodies;
  size_t index = static_cast<size_t>(rb._index);
  // The last body fills the gap and takes over its index. If this body is itself the last, it is
  // written onto itself and then popped.
  list[index] = list.back();
  list[index]->_index = static_cast<int>(index);
  list.pop_back();
  rb._world = nullptr;
  rb._index = -1;
  rb._movingLinear = rb._movingAngular = false;
}

void Physics2DSystem::FixedStep(float dt) {
  if (dt <= 0) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = timeSteps ? Clock::now() : Clock::time_point{};
  for (auto& w : _worlds) {
    SyncBodies(*w, dt);
    SyncColliders(*w, false);
  }
  const Clock::time_point synced = timeSteps ? Clock::now() : Clock::time_point{};
  for (auto& w : _worlds) {
    if (w->newShapes) Physics2DPairs::FindNew(*w->world);
    w->newShapes = false;
    w->world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  }
  if (timeSteps) {
    _times.sync += std::chrono::duration<double>(synced - start).count();
    _times.step += std::chrono::duration<double>(Clock::now() - synced).count();
    ++_times.steps;
  }
  for (auto& w : _worlds) Physics2DBodies::WriteBack(*w);
  for (auto& w : _worlds) _triggers.Collect(*w->world);
  _triggers.EndStep();
}

void Physics2DSystem::SyncBodies(Physics2DWorld& world, float dt) {
  for (size_t i = 0; i < world.bodies.size(); ++i) {
    Rigidbody2D& rb = *world.bodies[i];
    // Changed fields can alter where attached shapes belong, so they are rehomed before moves are
    // applied to the body.
    if (Physics2DBodies::ApplyFields(rb)) RehomeAttached(rb);
    Physics2DBodies::ApplyMoves(rb, dt);
  }
}

void Physics2DSystem::SyncColliders(Physics2DWorld& world, bool everything) {
  // The common case reads the transform's version and layer and the collider's own
  // fields, and moves on.
  for (size_t i = 0; i < world.watched.size();) {
    Collider2D& c = *world.watched[i];
    if (!Unchanged(c)) UpdateCollider(c);
    // Set after UpdateCollider, so a move found in the first sync still counts as placement, and
    // before ShouldRest, which requires it.
    c._stepped = true;
    if (ShouldRest(c)) {
      world.Delist(c);  // the last one takes its place at i
      world.Enlist(c, true);
    } else {
      ++i;
    }
  }
  // A resting shape that has become a trigger, joined a body or started moving goes back to the
  // watched list; the others stay where they are.
  auto check = [&](Collider2D& c) {
    if (!Unchanged(c)) UpdateCollider(c);
    if (!ShouldRest(c)) {
      world.Delist(c);
      world.Enlist(c, false);
    }
  };
  world.resting.TakeQueued(check);
  if (!everything) return;
  // Backwards, so that a collider leaving the batch moves one already seen into its place.
  for (size_t i = world.resting.Size(); i-- > 0;) check(*world.resting.All()[i]);
}

// Only a solid shape on the static body that has been through a sync may rest.
bool Physics2DSystem::ShouldRest(const Collider2D& c) {
  return c._home == Collider2D::Home::Static && !c.isTrigger && c._stepped;
}

// Brings one collider up to date by the cheapest means that will do: recording the new version,
// moving its own body, refiltering, or building the shape again.
void Physics2DSystem::UpdateCollider(Collider2D& c) {
  const Transform& t = c.GetTransform();
  const bool layerChanged = c.GetGameObject().Layer() != c._layer;
  c._layer = c.GetGameObject().Layer();
  bool rebuild =
      c.isTrigger != c._builtTrigger || c.offset != c._builtOffset || Physics2DShapes::Size(c) != c._builtSize;
  if (t.Version() != c._version) {
    c._version = t.Version();
    Rigidbody2D* owner = FindRigidbody(c);
    if (owner != c._rigidbody) {
      c._rigidbody = owner;
      rebuild = true;
    }
    if (!rebuild) {
      Pose world = Pose::World(t);
      // A collider homed on a body always has it: a change of body rebuilds, and a body that
      // goes takes its colliders' home with it.
      // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
      Pose place = c._home == Collider2D::Home::Rigidbody ? world.RelativeTo(*c._rigidbody->_body) : world;
      bool moved = !Pose2D::Near(place.position, c._placePosition) || !Pose2D::NearAngle(place.angle, c._placeAngle);
      // Scale is part of the shape's geometry, so moving a body cannot apply it.
      if (!Pose2D::Near(place.scale, c._placeScale)) {
        rebuild = true;
      } else if (moved) {
        switch (c._home) {
          case Collider2D::Home::Static:
            // Placing a fresh collider before its first step is not a move, and a solid
            // one moved once (a level put in place) is only rebuilt where it now is.
            if (c._stepped && !c._rigidbody) {
              // For a solid collider the first move after a sync only sets _movedBefore and
              // rebuilds it on the static body. The second sets _moving, so Home answers Own and
              // Build gives it a kinematic body. A trigger gets its own body at the first move.
              if (c.isTrigger || c._movedBefore) c._moving = true;
              c._movedBefore = true;
            }
            rebuild = true;
            break;
          case Collider2D::Home::Own:
            // The shape is centred on its own body's frame, so moving the body is enough and the
            // fixture is kept.
            c._ownBody->SetTransform(ToB2(place.position), place.angle);
            c._placePosition = place.position;
            c._placeAngle = place.angle;
            break;
          case Collider2D::Home::Rigidbody:
            // The shape shifted within its body, and a fixture's local placement is fixed when it
            // is created.
            rebuild = true;
            break;
          case Collider2D::Home::None:
            c._placePosition = place.position;
            c._placeAngle = place.angle;
            break;
        }
      }
    }
  }
  // Catches a home that changed with no field or pose change of the collider itself, such as its
  // body being built as another type.
  if (!rebuild && Physics2DShapes::Home(c) != c._home) rebuild = true;
  if (rebuild) {
    // Build makes a fresh fixture that is filtered with the new layer, so only a kept fixture
    // needs Refilter.
    Physics2DShapes::Build(c);
  } else if (layerChanged && c._fixture) {
    c._fixture->Refilter();
  }
}

// Only the active and the persistent scene are searched. A scene without a world gives null, which
// the query skips.
RaycastHit2D Physics2DSystem::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  Engine& engine = Engine::Current();
  return Physics2DQueries::Raycast({FindWorld(engine.ActiveScene()), FindWorld(engine.PersistentScene())}, origin,
                                   direction, distance, layerMask);
}

Collider2D* Physics2DSystem::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
  Engine& engine = Engine::Current();
  return Physics2DQueries::OverlapPoint({FindWorld(engine.ActiveScene()), FindWorld(engine.PersistentScene())}, point,
                                        layerMask);
}

Physics2DSystem::Stats Physics2DSystem::GetStats(const Scene& scene) const {
  Stats stats;
  const Physics2DWorld* world = FindWorld(scene);
  if (!world) return stats;
  stats.bodies = world->world->GetBodyCount();
  for (const b2Fixture* f = world->staticBody->GetFixtureList(); f; f = f->GetNext()) ++stats.staticShapes;
  // Watched colliders are enough here: a resting shape is on the static body and has none of its
  // own.
  for (const Collider2D* c : world->watched)
    if (c->_ownBody) ++stats.ownBodies;
  stats.resting = static_cast<int>(world->resting.Size());
  return stats;
}

}  // namespace ow
