/*
 * Checks ray casts against box and plane colliders in a real engine, and the table that turns
 * layer names into mask bits. Each test starts from an empty scene, places colliders through the
 * fixture, casts rays and compares names, distances, points and normals with values worked out by
 * hand. Layer names are reached through static calls and last until the engine restarts, so the
 * last test also covers what a restart resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/PlaneCollider.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

// Layer numbers serve as bit positions in a mask: 1u << WATER is 16 and 1u << BLOCKS is 1024.
constexpr int WATER = 4;
constexpr int BLOCKS = 10;

class RaycastTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<Physics3DSystem>(); }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  // The box keeps its default size of 1, so its faces lie half a unit from `at`: a box at z = 3 is
  // entered at 2.5 by a ray from the origin along +z.
  BoxCollider* Box(const char* name, Vector3 at, int layer = BLOCKS) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(at);
    return go->AddComponent<BoxCollider>();
  }
  // Keeps the order of the hits, so comparing the result with a list of names checks the sorting
  // as well as the set.
  static std::vector<std::string> Names(std::span<const RaycastHit> hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->GetGameObject().Name());
    return names;
  }
};

// Each row runs against the same four boxes. A ray along +z from the origin enters them at 2.5,
// 5.5 and 8.5 and passes "aside", whose x runs from 4.5 to 5.5.
TEST_F(RaycastTest, HitsAreSortedAndFilteredByLayerAndDistance) {
  // Along +z from the origin: boxes (size 1) at z = 9, 3 and 6, registered out of order.
  Box("far", {0, 0, 9});
  Box("near", {0, 0, 3});
  Box("water", {0, 0, 6}, WATER);
  Box("aside", {5, 0, 6});
  // `expected` and `distances` run in parallel: entry i of both describes the i-th nearest hit.
  struct Row {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    std::uint32_t mask;
    std::vector<std::string> expected;
    std::vector<float> distances;
  };
  // The limit is inclusive: 5.5 still reaches the water box, whose face is exactly 5.5 away, while
  // 2.4 falls short of the first face at 2.5. The sideways ray starts at x = -10 and meets faces
  // at x = -0.5 and 4.5, hence 9.5 and 14.5.
  const std::vector<Row> table = {
      {"every layer", {0, 0, 0}, {0, 0, 1}, 100, Physics::ALL_LAYERS, {"near", "water", "far"}, {2.5f, 5.5f, 8.5f}},
      {"direction need not be unit",
       {0, 0, 0},
       {0, 0, 7},
       100,
       Physics::ALL_LAYERS,
       {"near", "water", "far"},
       {2.5f, 5.5f, 8.5f}},
      {"water only", {0, 0, 0}, {0, 0, 1}, 100, 1u << WATER, {"water"}, {5.5f}},
      {"blocks only", {0, 0, 0}, {0, 0, 1}, 100, 1u << BLOCKS, {"near", "far"}, {2.5f, 8.5f}},
      {"short ray", {0, 0, 0}, {0, 0, 1}, 5.5f, Physics::ALL_LAYERS, {"near", "water"}, {2.5f, 5.5f}},
      {"too short", {0, 0, 0}, {0, 0, 1}, 2.4f, Physics::ALL_LAYERS, {}, {}},
      {"starting inside a box skips it",
       {0, 0, 3},
       {0, 0, 1},
       100,
       Physics::ALL_LAYERS,
       {"water", "far"},
       {2.5f, 5.5f}},
      {"backwards", {0, 0, 12}, {0, 0, -1}, 100, Physics::ALL_LAYERS, {"far", "water", "near"}, {2.5f, 5.5f, 8.5f}},
      {"sideways", {-10, 0, 6}, {1, 0, 0}, 100, Physics::ALL_LAYERS, {"water", "aside"}, {9.5f, 14.5f}},
      {"no direction", {0, 0, 0}, {0, 0, 0}, 100, Physics::ALL_LAYERS, {}, {}},
      {"no layers", {0, 0, 0}, {0, 0, 1}, 100, 0, {}, {}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    // Eight slots for four boxes, so the buffer never cuts the list and a missing name means a
    // missed hit.
    RaycastHit hits[8];
    int n = Physics::Raycast(row.origin, row.direction, hits, row.maxDistance, row.mask);
    std::span<const RaycastHit> found(hits, static_cast<size_t>(n));
    EXPECT_EQ(Names(found), row.expected);
    // Bounded by both sizes, so a wrong number of hits is reported by the check above instead of
    // being indexed out of range here.
    for (size_t i = 0; i < found.size() && i < row.distances.size(); ++i) {
      EXPECT_NEAR(found[i].distance, row.distances[i], 1e-4f);
      // Distances are in world units, not multiples of the direction's length: with direction (0,
      // 0, 7) the first hit is still at z = 2.5.
      Vector3 expectedPoint = row.origin + row.direction.Normalized() * row.distances[i];
      EXPECT_NEAR(Vector3::Distance(found[i].point, expectedPoint), 0, 1e-4f);
      // A dot product of -1 means the normal points straight back along the ray, which holds
      // because the rays in the table meet their faces head-on.
      EXPECT_NEAR(Vector3::Dot(found[i].normal, row.direction.Normalized()), -1, 1e-4f);
    }
  }
}

TEST_F(RaycastTest, ABufferSmallerThanTheHitsKeepsTheNearest) {
  // Created farthest first, at z = 10 down to 2, so a cast that filled the buffer in creation
  // order would return box5 and box4.
  for (int i = 5; i >= 1; --i) Box(("box" + std::to_string(i)).c_str(), {0, 0, 2.0f * static_cast<float>(i)});
  RaycastHit two[2];
  ASSERT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, two), 2);
  EXPECT_EQ(Names(two), (std::vector<std::string>{"box1", "box2"}));
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>()), 0);
  RaycastHit one;
  // Looking back from z = 20, the nearest box is the one at z = 10, which is box5.
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 20}, {0, 0, -1}}, one));
  EXPECT_EQ(one.collider->GetGameObject().Name(), "box5");
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 20}, {0, 0, 1}}, one));
}

TEST_F(RaycastTest, TurnedAndScaledBoxesAndOneSidedPlanes) {
  BoxCollider* turned = Box("turned", {0, 0, 0});
  turned->GetTransform().SetEulerAngles({0, 45, 0});
  RaycastHit hit;
  // The cube's corner points at the ray; 0.2 to the side, the ray meets the face whose
  // normal is the cube's turned +x axis.
  ASSERT_TRUE(Physics::Raycast(Ray{{0.2f, 0, -5}, {0, 0, 1}}, hit));
  // The turned cube's outline is |x| + |z| = 0.7071. At x = 0.2 the ray meets it at z = -0.5071,
  // which is 4.4929 from z = -5.
  EXPECT_NEAR(hit.distance, 5 + 0.2f - 0.70710678f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, 0.70710678f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -0.70710678f, 1e-4f);
  // The next box stands at the same place, so this one has to be gone before the next cast.
  DestroyImmediate(&turned->GetGameObject());

  BoxCollider* wide = Box("wide", {0, 0, 0});
  wide->GetTransform().SetLocalScale({4, 1, 1});
  wide->center = {0.25f, 0, 0};  // local: scaled to 1 in the world
  ASSERT_TRUE(Physics::Raycast(Ray{{10, 0, 0}, {-1, 0, 0}}, hit));
  // The centre moves to 0.25 * 4 = 1 and the half width is 2, so the right face is at x = 3, 7
  // away from x = 10.
  EXPECT_NEAR(hit.distance, 10 - 3, 1e-4f);
  EXPECT_NEAR(hit.normal.x, 1, 1e-4f);
  DestroyImmediate(&wide->GetGameObject());

  GameObject* ground = GameObject::Create("ground");
  ground->GetTransform().SetPosition({0, -1, 0});
  auto* plane = ground->AddComponent<PlaneCollider>();
  ASSERT_TRUE(Physics::Raycast(Ray{{3, 4, 0}, {0, -1, 0}}, hit));
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  EXPECT_EQ(hit.normal, Vector3::Up());
  EXPECT_FALSE(Physics::Raycast(Ray{{3, -4, 0}, {0, 1, 0}}, hit)) << "from behind";
  EXPECT_FALSE(Physics::Raycast(Ray{{3, 4, 0}, {1, 0, 0}}, hit)) << "along it";
  // Measured from the plane's centre, a size of 4 reaches 2 each way: x = 3, hit before, is now
  // outside and x = 1.9 is inside.
  plane->size = {4, 4};
  EXPECT_FALSE(Physics::Raycast(Ray{{3, 4, 0}, {0, -1, 0}}, hit)) << "beyond its edge";
  EXPECT_TRUE(Physics::Raycast(Ray{{1.9f, 4, 0}, {0, -1, 0}}, hit));
  // The ray is the one that has just hit, so the miss can come from the disabled collider alone.
  plane->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Ray{{1.9f, 4, 0}, {0, -1, 0}}, hit)) << "disabled colliders are not hit";
}

// An unknown name gives layer -1 but adds no bit to a mask, so a mask made of unknown names is 0
// and hits nothing.
TEST_F(RaycastTest, LayerNamesMakeMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 4);
  EXPECT_EQ(LayerMask::GetMask({"Ground", "UI"}), (1u << 4) | (1u << 5));
  EXPECT_EQ(LayerMask::NameToLayer("Block"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Block"}), 0u);
  EXPECT_TRUE(Logs().Contains("LayerMask: no layer is named 'Block'"));
  LayerMask::SetLayerName(BLOCKS, "Block");
  // "Default" is layer 0 and gives bit 1, so the mask is 1024 + 1 = 1025.
  EXPECT_EQ(LayerMask::GetMask({"Block", "Default"}), (1u << BLOCKS) | 1u);
  EXPECT_EQ(LayerMask::LayerToName(BLOCKS), "Block");
  LayerMask::SetLayerName(BLOCKS, "");
  EXPECT_EQ(LayerMask::NameToLayer("Block"), -1);
  // Named again so that the -1 after the restart comes from the new engine's own table.
  LayerMask::SetLayerName(BLOCKS, "Block");
  Restart();
  EXPECT_EQ(LayerMask::NameToLayer("Block"), -1) << "a new engine starts from the built-in names";
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // A mask has 32 bits, so layer 40 has no bit to stand for it; the call logs the range and does
  // not crash.
  LayerMask::SetLayerName(40, "Nowhere");
  EXPECT_TRUE(Logs().Contains("LayerMask: layer 40 is outside 0..31"));
}

}  // namespace
}  // namespace ow
