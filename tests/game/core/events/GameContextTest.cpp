#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "game/context/DataAssets.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/events/ScriptableEvents.h"

namespace ow::game {
namespace {

struct Counter {
  int value = 0;
};

struct Probe : ScriptableEvent::IListener {
  int heard = 0;
  void OnEvent(ScriptableEvent& /*e*/) override { ++heard; }
};

// What one engine run leaves in the shared instances must not reach the next run, and a
// handle kept past its engine must read empty instead of pointing at freed memory.
TEST(GameContextTest, SharedInstancesEndWithTheirEngine) {
  std::weak_ptr<Counter> watched;
  Probe probe;
  {
    Engine engine;
    Counter& counter = DataAssets::Get<Counter>();
    counter.value = 5;
    EXPECT_EQ(&DataAssets::Get<Counter>(), &counter);
    watched = DataAssets::Watch<Counter>();
    EXPECT_EQ(watched.lock().get(), &counter);
    ScriptableEvents::Get("grid_changed").Subscribe(&probe);
  }
  EXPECT_TRUE(watched.expired());

  Engine next;
  EXPECT_EQ(DataAssets::Get<Counter>().value, 0);
  ScriptableEvents::Get("grid_changed").Invoke();
  EXPECT_EQ(probe.heard, 0);
}

}  // namespace
}  // namespace ow::game
