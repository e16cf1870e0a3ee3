#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/b2_timer.h>

#include "engine/physics2d/Collider2D.h"

// Box2D times each part of every step for b2World::GetProfile, which nothing here reads,
// and its timer asks the system clock (gettimeofday) a dozen times a step. The library
// calls its timer through the dynamic linker, so these definitions, linked into the
// program with the worlds that step, take the place of its own: the timers are off and
// the profile reads zero.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace ow {

Physics2DWorld::Physics2DWorld(Scene& owner, Vector2 gravity, b2ContactFilter& filter)
    : scene(&owner), world(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})) {
  world->SetContactFilter(&filter);
  // A default definition gives a static body at the origin.
  b2BodyDef def;
  staticBody = world->CreateBody(&def);
}

// The resting batch lets go of its transforms before the shapes' world goes.
Physics2DWorld::~Physics2DWorld() { resting.Clear(); }

std::vector<Collider2D*> Physics2DWorld::AllColliders() const {
  std::vector<Collider2D*> all = watched;
  all.insert(all.end(), resting.All().begin(), resting.All().end());
  return all;
}

void Physics2DWorld::Enlist(Collider2D& c, bool rest) {
  if (rest) {
    resting.Add(c);
    return;
  }
  c._resting = false;
  c._index = static_cast<int>(watched.size());
  watched.push_back(&c);
}

void Physics2DWorld::Delist(Collider2D& c) {
  if (c._resting) {
    resting.Remove(c);
    return;
  }
  // The last collider fills the gap, so order is not kept.
  size_t index = static_cast<size_t>(c._index);
  watched[index] = watched.back();
  watched[index]->_index = static_cast<int>(index);
  watched.pop_back();
  c._index = -1;
}

}  // namespace ow
