#include "engine/physics2d/Physics2DPairs.h"

#include <box2d/box2d.h>

namespace ow {
namespace {

// The step's first search, handed to the broad phase in place of the contact manager.
struct NewPairsSearch {
  b2ContactManager* manager = nullptr;
  b2AABB dynamicBounds{b2Vec2(0, 0), b2Vec2(0, 0)};  // the fattened boxes of every dynamic body's shapes
  bool anyDynamic = false;
  bool everyProxy = false;  // a dynamic shape's box was not found: search as Box2D does

  void AddPair(void* proxyA, void* proxyB) { manager->AddPair(proxyA, proxyB); }
};

// Finds the broad phase's box of one fixture child.
struct FatBoxOf {
  const b2BroadPhase* broadPhase;
  const b2Fixture* fixture;
  int32 child;
  const b2AABB* found = nullptr;

  bool QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
    if (proxy->fixture != fixture || proxy->childIndex != child) return true;
    found = &broadPhase->GetFatAABB(proxyId);
    return false;
  }
};

}  // namespace
}  // namespace ow

// Box2D's UpdatePairs (b2_broad_phase.h) with one early skip: a moved proxy whose fat box
// meets no dynamic body's fat box can only pair with shapes of bodies that are not
// dynamic, and b2ContactManager::AddPair drops such pairs before it looks at anything
// else. The pairs that remain reach AddPair in the order the library's own search gives.
// A specialization for a type of ours, so the library's instantiation is left as it is.
template <>
void b2BroadPhase::UpdatePairs<ow::NewPairsSearch>(ow::NewPairsSearch* search) {
  m_pairCount = 0;
  for (int32 i = 0; i < m_moveCount; ++i) {
    m_queryProxyId = m_moveBuffer[i];
    if (m_queryProxyId == e_nullProxy) continue;
    const b2AABB& fatAABB = m_tree.GetFatAABB(m_queryProxyId);
    if (!search->everyProxy && (!search->anyDynamic || !b2TestOverlap(fatAABB, search->dynamicBounds))) continue;
    m_tree.Query(this, fatAABB);
  }
  for (int32 i = 0; i < m_pairCount; ++i) {
    const b2Pair& pair = m_pairBuffer[i];
    search->AddPair(m_tree.GetUserData(pair.proxyIdA), m_tree.GetUserData(pair.proxyIdB));
  }
  for (int32 i = 0; i < m_moveCount; ++i) {
    if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
  }
  m_moveCount = 0;
}

namespace ow {

void Physics2DPairs::FindNew(b2World& world) {
  // The world hands out its contact manager read-only; the search is the step's own work.
  auto& manager = const_cast<b2ContactManager&>(world.GetContactManager());
  b2BroadPhase& broadPhase = manager.m_broadPhase;
  NewPairsSearch search;
  search.manager = &manager;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        FatBoxOf box{&broadPhase, f, child};
        broadPhase.Query(&box, f->GetAABB(child));
        if (!box.found) {
          search.everyProxy = true;
          continue;
        }
        if (search.anyDynamic) {
          search.dynamicBounds.Combine(*box.found);
        } else {
          search.dynamicBounds = *box.found;
          search.anyDynamic = true;
        }
      }
    }
  }
  broadPhase.UpdatePairs(&search);
}

}  // namespace ow
