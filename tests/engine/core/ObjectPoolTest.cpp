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
  for (size_t i = 2; i < first.size(); ++i)
    EXPECT_LT(first[i - 2], first[i]) << "object and component " << i / 2;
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
