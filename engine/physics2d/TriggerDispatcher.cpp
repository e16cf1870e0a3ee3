/*
 * Turns the sensor contacts of the Box2D worlds into one enter and one exit per collider pair.
 * Collect runs for each world after its step and marks the pairs it sees; one EndStep then
 * follows, which treats unmarked pairs as ended and hands exits and enters to Deliver, and Deliver
 * calls the components through Tell. A callback can come back in through Forget, so the buffers
 * are stacked by depth and the pair table is searched again before each enter call.
 */
#include "engine/physics2d/TriggerDispatcher.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DPose.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace ow {
namespace {

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  // The smaller id goes in the upper half, so both orders give one key: (7, 3) and (3, 7) both
  // become 3 * 2^32 + 7.
  return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

bool InKeyOrder(const auto& x, const auto& y) { return x.key < y.key; }

}  // namespace

void TriggerDispatcher::Collect(b2World& world) {
  for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching()) continue;
    b2Fixture* fa = k->GetFixtureA();
    b2Fixture* fb = k->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) continue;
    Collider2D* a = Pose2D::ColliderOf(fa);
    Collider2D* b = Pose2D::ColliderOf(fb);
    if (!a || !b || a == b) continue;
    if (a->_id > b->_id) std::swap(a, b);
    // Two colliders can touch through several fixtures, but just the first contact inserts the
    // pair and queues an enter.
    auto [it, inserted] = _pairs.try_emplace(PairKey(a->_id, b->_id));
    Pair& pair = it->second;
    if (inserted) {
      pair.a = a;
      pair.b = b;
      pair.generation = _nextGeneration++;
      _entered.push_back({true, it->first, pair});
    }
    // With _stamp at 7 this writes 8; EndStep then raises _stamp to 8, and a pair still at 7 was
    // not touching.
    pair.stamp = _stamp + 1;
  }
}

void TriggerDispatcher::EndStep() {
  ++_stamp;
  Events& events = AcquireEvents();
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (it->second.stamp != _stamp) {
      events.push_back({false, it->first, it->second});
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(events.begin(), events.end(), InKeyOrder<Event, Event>);
  // Exits first: a trigger that moved from one block to the next leaves before it enters.
  const size_t exits = events.size();
  events.insert(events.end(), _entered.begin(), _entered.end());
  _entered.clear();
  std::sort(events.begin() + static_cast<std::ptrdiff_t>(exits), events.end(), InKeyOrder<Event, Event>);
  Deliver(events);
  ReleaseEvents();
}

void TriggerDispatcher::Forget(const Collider2D& c, bool tell) {
  Events& exits = AcquireEvents();
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    std::uint64_t key = it->first;
    if (static_cast<std::uint32_t>(key >> 32) == c._id || static_cast<std::uint32_t>(key) == c._id) {
      exits.push_back({false, key, it->second});
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
  if (tell) {
    std::sort(exits.begin(), exits.end(), InKeyOrder<Event, Event>);
    Deliver(exits);
  }
  ReleaseEvents();
}

void TriggerDispatcher::DropIf(const std::function<bool(Collider2D* a, Collider2D* b)>& drop) {
  std::erase_if(_pairs, [&](const auto& entry) { return drop(entry.second.a.Get(), entry.second.b.Get()); });
}

void TriggerDispatcher::Clear() {
  _pairs.clear();
  _entered.clear();
}

TriggerDispatcher::Events& TriggerDispatcher::AcquireEvents() {
  // A deque keeps references to its elements valid when it grows at the end, so an outer delivery
  // can go on reading its buffer while a nested one adds another.
  if (_eventsDepth == _events.size()) _events.emplace_back();
  Events& events = _events[_eventsDepth++];
  events.clear();
  return events;
}

void TriggerDispatcher::Deliver(const Events& events) {
  // Callbacks may disable, destroy or create colliders, which changes _pairs: every
  // lookup is made afresh, and an enter whose pair has gone since is dropped.
  for (const Event& e : events) {
    if (!e.enter) {
      // A side that never heard the enter, because the pair ended during delivery, gets no exit
      // either.
      if (e.pair.toldA && e.pair.a && e.pair.b) Tell(*e.pair.a, e.pair.b, false);
      if (e.pair.toldB && e.pair.a && e.pair.b) Tell(*e.pair.b, e.pair.a, false);
      continue;
    }
    for (int side = 0; side < 2; ++side) {
      auto it = _pairs.find(e.key);
      if (it == _pairs.end() || it->second.generation != e.pair.generation) break;
      Pair& pair = it->second;
      Collider2D* a = pair.a.Get();
      Collider2D* b = pair.b.Get();
      if (!a || !b) break;
      if (side == 0) {
        // Set before the call: the callback may erase the pair, which leaves this reference
        // dangling, and the exit made then must already know that this side was told.
        pair.toldA = true;
        Tell(*a, Ref<Collider2D>(b), true);
      } else {
        pair.toldB = true;
        Tell(*b, Ref<Collider2D>(a), true);
      }
    }
  }
}

void TriggerDispatcher::Tell(Collider2D& self, const Ref<Collider2D>& other, bool enter) {
  if (_receiversDepth == _receivers.size()) _receivers.emplace_back();
  std::vector<Ref<Component>>& receivers = _receivers[_receiversDepth++];
  receivers.clear();
  GameObject& owner = self.GetGameObject();
  for (const auto& c : owner.Components()) receivers.emplace_back(c.get());
  if (self._rigidbody && &self._rigidbody->GetGameObject() != &owner)
    for (const auto& c : self._rigidbody->GetGameObject().Components()) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    Collider2D* o = other.Get();
    if (!o) break;
    Component* r = ref.Get();
    if (!r || !r->IsActiveAndEnabled()) continue;
    if (enter) {
      r->OnTriggerEnter2D(*o);
    } else {
      r->OnTriggerExit2D(*o);
    }
  }
  // Drops the references so that destroyed objects' lives are not held until the next call.
  receivers.clear();
  --_receiversDepth;
}

}  // namespace ow
