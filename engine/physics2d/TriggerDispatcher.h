#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"

class b2World;

namespace ow {

class Component;

// The touching trigger pairs of the 2D physics and the OnTriggerEnter2D /
// OnTriggerExit2D calls made for them. The pairs are read from each world's contact list
// after the step rather than from the library's begin/end callbacks: those miss a trigger
// flag switched during a contact and fire from inside the step, where nothing may be
// changed.
//
// Each side of a pair is told: every enabled component of the object that holds the
// collider and, when the collider belongs to a body on another object, of that object
// too, each with the other side's collider. A pair enters once and exits once. Calls are
// made in pair order, exits before enters, so that they do not depend on the library's
// lists. Once the buffers have grown to the game's busiest step, delivering allocates
// nothing.
class TriggerDispatcher {
 public:
  TriggerDispatcher() = default;
  TriggerDispatcher(const TriggerDispatcher&) = delete;
  TriggerDispatcher& operator=(const TriggerDispatcher&) = delete;

  // Collect the touching pairs of every world after the step, then call EndStep.
  void Collect(b2World& world);
  // Exits of the pairs that were not collected this step, then enters of the new ones.
  void EndStep();
  // Drops the collider's pairs; with `tell`, both sides are told that they exited.
  void Forget(const Collider2D& c, bool tell);
  // Drops the pairs `drop` picks, without calls.
  void DropIf(const std::function<bool(Collider2D* a, Collider2D* b)>& drop);
  void Clear();

 private:
  struct Pair {
    Ref<Collider2D> a, b;  // a has the lower id
    std::uint32_t generation = 0;
    std::uint64_t stamp = 0;
    bool toldA = false, toldB = false;
  };
  struct Event {
    bool enter = true;
    std::uint64_t key = 0;
    Pair pair;
  };
  using Events = std::vector<Event>;

  // Callbacks may disable colliders, which delivers their exits from inside a delivery:
  // each depth of delivery has a buffer of its own, kept for the next step.
  Events& AcquireEvents();
  void ReleaseEvents() { _events[--_eventsDepth].clear(); }
  void Deliver(const Events& events);
  void Tell(Collider2D& self, const Ref<Collider2D>& other, bool enter);

  std::uint32_t _nextGeneration = 1;
  std::uint64_t _stamp = 0;
  // Pair nodes come back to the pool when a pair ends and are reused for the next one.
  std::pmr::unsynchronized_pool_resource _pairMemory;
  std::pmr::unordered_map<std::uint64_t, Pair> _pairs{&_pairMemory};
  Events _entered;
  std::deque<Events> _events;
  size_t _eventsDepth = 0;
  std::deque<std::vector<Ref<Component>>> _receivers;
  size_t _receiversDepth = 0;
};

}  // namespace ow
