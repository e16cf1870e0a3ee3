#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

struct Small final : Component {
  int value = 0;
};
struct Big final : Component {
  char bytes[4096] = {};
};

class ObjectPoolTest : public EngineTest {};

std::vector<const void*> BuildRow(int count) {
  std::vector<const void*> places;
  places.reserve(2 * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("block" + std::to_string(i));
    places.push_back(go);
    places.push_back(go->AddComponent<Small>());
  }
  return places;
}

// A level's objects and components lie in the order they were made, and the next level
// built in their place takes the same places in the same order: the passes that remove a
// level walk its memory forwards.
TEST_F(ObjectPoolTest, ALevelBuiltAgainTakesThePlacesOfTheLastInTheOrderTheyWereMade) {
  OpenEmptyScene("Empty");
  const size_t liveBefore = GetEngine().Objects().LiveCount();
  std::vector<const void*> first, second;
  std::vector<const void*>* into = &first;
  SceneManager::Register("Level", [&](Scene&) { *into = BuildRow(300); });
  SceneManager::LoadScene("Level");
  EXPECT_EQ(GetEngine().Objects().LiveCount(), liveBefore + 600);
  for (size_t i = 2; i < first.size(); ++i) EXPECT_LT(first[i - 2], first[i]) << "object and component " << i / 2;
  SceneManager::LoadScene("Empty");
  EXPECT_EQ(GetEngine().Objects().LiveCount(), liveBefore);
  const size_t chunks = GetEngine().Objects().ChunkCount();

  into = &second;
  SceneManager::LoadScene("Level");
  EXPECT_EQ(second, first);
  EXPECT_EQ(GetEngine().Objects().ChunkCount(), chunks) << "a level built again needs no new memory";
}

// A component too large for the pool comes from the heap and goes back to it.
TEST_F(ObjectPoolTest, ComponentsAboveThePooledSizesLiveOnTheHeap) {
  OpenEmptyScene();
  const size_t live = GetEngine().Objects().LiveCount();
  GameObject* go = GameObject::Create("holder");
  Big* big = go->AddComponent<Big>();
  big->bytes[4095] = 7;
  EXPECT_EQ(GetEngine().Objects().LiveCount(), live + 1);  // the object only
  DestroyImmediate(go);
  Step();
  EXPECT_EQ(GetEngine().Objects().LiveCount(), live);
}

// An object holds its first components in itself and the rest on the heap; either way
// they keep the order they were added in, through a removal from the middle, and are
// told and destroyed in it.
TEST_F(ObjectPoolTest, ComponentsKeepTheirOrderPastTheOnesHeldInTheObject) {
  OpenEmptyScene();
  std::vector<std::string> journal;
  GameObject* go = GameObject::Create("many");
  std::vector<Recorder*> added;
  added.reserve(7);
  for (int i = 0; i < 7; ++i) added.push_back(go->AddComponent<Recorder>(journal, "R" + std::to_string(i)));
  DestroyImmediate(added[1]);
  DestroyImmediate(added[5]);
  std::vector<Recorder*> found;
  go->GetComponents(found);
  EXPECT_EQ(found, (std::vector<Recorder*>{added[0], added[2], added[3], added[4], added[6]}));
  journal.clear();
  DestroyImmediate(go);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"R0.OnDisable", "R2.OnDisable", "R3.OnDisable", "R4.OnDisable", "R6.OnDisable",
                                      "R0.OnDestroy", "R2.OnDestroy", "R3.OnDestroy", "R4.OnDestroy", "R6.OnDestroy"}));
  Step();
}

// An object kept past its engine is freed into the pool it came from, which goes with
// it; one made with no engine running comes from the heap.
TEST(ObjectPoolLifeTest, ObjectsOutliveTheirEngineAndNeedNoneToBeMade) {
  std::unique_ptr<Small> kept;
  {
    Engine engine;
    kept = std::make_unique<Small>();
    kept->value = 3;
  }
  EXPECT_EQ(kept->value, 3);
  kept.reset();
  auto loose = std::make_unique<Small>();
  loose->value = 4;
  EXPECT_EQ(loose->value, 4);
}

TEST(ObjectPoolLifeTest, PlacesOfEverySizeAreAlignedAndApart) {
  auto* pool = new ObjectPool;
  std::vector<std::pair<void*, size_t>> places;
  places.reserve(24);
  for (size_t size : {1u, 15u, 16u, 17u, 200u, 1024u, 1025u, 5000u})
    for (int i = 0; i < 3; ++i) {
      void* p = ObjectPool::Allocate(pool, size);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << size;
      std::memset(p, 0xab, size);
      places.emplace_back(p, size);
    }
  EXPECT_EQ(pool->LiveCount(), 18u);  // sizes above 1 KB are the heap's
  pool->Retire();                     // still in use: it waits for the last place
  for (auto [p, size] : places) ObjectPool::Free(p, size);
}

}  // namespace
}  // namespace ow::test
