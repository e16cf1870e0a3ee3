/*
 * Moves small box colliders onto and off blocks in a Physics2DSystem and compares the exact order
 * of the enter and exit lines. TriggerLog components on the objects append to the fixture's
 * journal, and Take() drains it, so a check covers what happened since the previous one. The two
 * table tests rebuild the engine between rows, because destroyed objects, ignored layers and
 * disabled colliders must not carry over. The later tests read body and shape counts, load a
 * scene, and query with rays and points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/engine/physics2d/TriggerLog.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;
constexpr int BLOCK_LAYER = 10;
constexpr int PICK_LAYER = 8;

// The members are public because the free builder functions and the table's lambdas below use Pick
// and journal through a TriggerTest reference.
class TriggerTest : public test::EngineTest {
 public:
  void InstallSystems(Engine& engine) override { physics = &engine.AddSystem<Physics2DSystem>(); }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  // One physics step per frame.
  void Steps(int n) { Step(n, 0.02f); }
  // The journal lines written since the last call.
  Journal Take() {
    Journal out = std::move(journal);
    journal.clear();
    return out;
  }

  // A block has no Rigidbody2D. Its box keeps the default size, which reaches 0.5 to each side:
  // the ray test hits the block at x = 3 after 2.5.
  GameObject* Block(const char* name, Vector2 at, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(BLOCK_LAYER);
    go->GetTransform().SetPosition(at);
    go->AddComponent<BoxCollider2D>()->isTrigger = trigger;
    go->AddComponent<test::TriggerLog>(journal, name);
    return go;
  }
  // With a null parent the local position is the world position. The box is 0.4 wide, so from x =
  // -3 a gap of 3 - 0.2 - 0.5 = 2.3 remains to a block at the origin.
  GameObject* Pick(const char* name, Transform* parent, Vector3 local, bool trigger = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(PICK_LAYER);
    go->GetTransform().SetLocalPosition(local);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {0.4f, 0.4f};
    box->isTrigger = trigger;
    go->AddComponent<test::TriggerLog>(journal, name);
    return go;
  }

  Physics2DSystem* physics = nullptr;
  Journal journal;
};

// A mover that approaches the block at the origin, stays, and leaves again.
struct Pairing {
  const char* name;
  std::function<GameObject*(TriggerTest&)> build;  // returns the object that moves
  std::function<void(GameObject& mover, bool onto)> move;
  // Null for rows that only move. Otherwise it changes the pair during the overlap, and that
  // change stays in force when the mover returns.
  std::function<void(TriggerTest&, GameObject& mover, GameObject& block)> whileInside;
  // Lines expected after moving on, after three more steps inside, and after moving off. Rows that
  // end the contact through whileInside expect the exits in inside and nothing in leaving.
  Journal entering, inside, leaving;
};

void Teleport(GameObject& mover, bool onto) { mover.GetTransform().SetPosition(onto ? Vector3{} : Vector3{-3, 0, 0}); }
void Glide(GameObject& mover, bool onto) {
  mover.GetComponent<Rigidbody2D>()->MovePosition(onto ? Vector2{} : Vector2{-3, 0});
}
// The wheel at (-1.5, 0) carries the pick 1.5 above it; a quarter turn clockwise puts
// the pick on the block.
void Spin(GameObject& wheel, bool onto) { wheel.GetTransform().SetLocalEulerAngles({0, 0, onto ? -90.0f : 0.0f}); }

// A null type builds a wheel without a Rigidbody2D, leaving the pick as a collider with no body
// above it. Otherwise the pick's shape belongs to the wheel's body, and the wheel's own log is
// told about the pick's contacts too.
GameObject* Wheel(TriggerTest& t, Rigidbody2D::BodyType* type, bool trigger = true) {
  GameObject* wheel = GameObject::Create("wheel");
  wheel->GetTransform().SetPosition({-1.5f, 0, 0});
  wheel->AddComponent<test::TriggerLog>(t.journal, "wheel");
  // The circle added here reaches x = -1.5 + 1.6 = 0.1 and so lies over the block from the start.
  // That writes no lines, as neither of the two is a trigger.
  if (type) {
    auto* rb = wheel->AddComponent<Rigidbody2D>();
    rb->bodyType = *type;
    // The body's own shape covers its pick: shapes of one body never report each other.
    wheel->AddComponent<CircleCollider2D>()->radius = 1.6f;
  }
  // Turned by -90 degrees, the offset (0, 1.5) becomes (1.5, 0), and -1.5 + 1.5 puts the pick at
  // the origin.
  t.Pick("pick", &wheel->GetTransform(), {0, 1.5f, 0}, trigger);
  return wheel;
}

GameObject* BodyMover(TriggerTest& t, Rigidbody2D::BodyType type, bool trigger) {
  GameObject* go = t.Pick("pick", nullptr, {-3, 0, 0}, trigger);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->bodyType = type;
  // Without this a dynamic mover would fall away from y = 0 during the waiting steps.
  rb->gravityScale = 0;
  return go;
}

// Of the two colliders' objects, the one created first is told first, and the loop below makes the
// block before the mover.
const Journal BOTH_ENTER = {"block enter pick", "pick enter block"};
const Journal BOTH_EXIT = {"block exit pick", "pick exit block"};

TEST_F(TriggerTest, BodyTypePairingsAgainstAStaticBlock) {
  static Rigidbody2D::BodyType kinematic = Rigidbody2D::BodyType::Kinematic;
  const std::vector<Pairing> table = {
      {"body-less child trigger turned by its parent",
       [](TriggerTest& t) { return Wheel(t, nullptr); },
       Spin,
       nullptr,
       BOTH_ENTER,
       {},
       BOTH_EXIT},
      {"trigger child of a kinematic body, turned with it",
       [](TriggerTest& t) { return Wheel(t, &kinematic); },
       Spin,
       nullptr,
       {"block enter pick", "pick enter block", "wheel enter block"},
       {},
       {"block exit pick", "pick exit block", "wheel exit block"}},
      {"kinematic trigger moved by MovePosition",
       [](TriggerTest& t) { return BodyMover(t, Rigidbody2D::BodyType::Kinematic, true); },
       Glide,
       nullptr,
       BOTH_ENTER,
       {},
       BOTH_EXIT},
      {"dynamic trigger",
       [](TriggerTest& t) { return BodyMover(t, Rigidbody2D::BodyType::Dynamic, true); },
       Glide,
       nullptr,
       BOTH_ENTER,
       {},
       BOTH_EXIT},
      {"non-trigger dynamic body",
       [](TriggerTest& t) { return BodyMover(t, Rigidbody2D::BodyType::Dynamic, false); },
       Glide,
       nullptr,
       {},
       {},
       {}},
      {"body-less trigger moved by its own transform",
       [](TriggerTest& t) {
         return t.Pick("pick", nullptr, {-3, 0, 0});
       },
       Teleport,
       nullptr,
       BOTH_ENTER,
       {},
       BOTH_EXIT},
      {"trigger switched off mid-contact",
       [](TriggerTest& t) { return Wheel(t, nullptr); },
       Spin,
       [](TriggerTest&, GameObject& mover, GameObject&) {
         // The mover is the wheel, so the pick is reached as its child 0. The overlap itself goes
         // on; losing the trigger flag alone must produce the exits.
         mover.GetTransform().GetChild(0)->GetGameObject().GetComponent<BoxCollider2D>()->isTrigger = false;
       },
       BOTH_ENTER,
       BOTH_EXIT,
       {}},
      {"block collider disabled mid-contact",
       [](TriggerTest& t) { return Wheel(t, nullptr); },
       Spin,
       [](TriggerTest&, GameObject&, GameObject& block) { block.GetComponent<BoxCollider2D>()->SetEnabled(false); },
       BOTH_ENTER,
       BOTH_EXIT,
       {}},
      {"trigger object deactivated mid-contact",
       [](TriggerTest& t) { return Wheel(t, nullptr); },
       Spin,
       [](TriggerTest&, GameObject& mover, GameObject&) {
         // The pick is still told of the exit, although its object is inactive by then.
         mover.GetTransform().GetChild(0)->GetGameObject().SetActive(false);
       },
       BOTH_ENTER,
       BOTH_EXIT,
       {}},
      {"layer pair ignored",
       [](TriggerTest& t) {
         // Set before the pick exists, so the pair never starts. Later rows rely on the rebuilt
         // engine ignoring no layers again.
         Physics2D::IgnoreLayerCollision(PICK_LAYER, BLOCK_LAYER);
         return Wheel(t, nullptr);
       },
       Spin,
       nullptr,
       {},
       {},
       {}},
      {"layer pair ignored mid-contact",
       [](TriggerTest& t) { return Wheel(t, nullptr); },
       Spin,
       [](TriggerTest&, GameObject&, GameObject&) { Physics2D::IgnoreLayerCollision(PICK_LAYER, BLOCK_LAYER); },
       BOTH_ENTER,
       BOTH_EXIT,
       {}},
      {"static trigger zone and a dynamic body",
       [](TriggerTest& t) {
         // The roles are swapped here: the solid mover carries the body and the block becomes the
         // trigger. The block was created before build ran, so Find can reach it.
         GameObject* go = BodyMover(t, Rigidbody2D::BodyType::Dynamic, false);
         SceneManager::GetActiveScene().Find("block")->GetComponent<BoxCollider2D>()->isTrigger = true;
         return go;
       },
       Glide,
       nullptr,
       BOTH_ENTER,
       {},
       BOTH_EXIT},
  };
  for (const Pairing& row : table) {
    SCOPED_TRACE(row.name);
    // The test framework has already called SetUp once and calls TearDown after the body, so this
    // order keeps the calls paired.
    TearDown();  // a fresh engine per row
    SetUp();
    journal.clear();
    GameObject* block = Block("block", {0, 0});
    GameObject* mover = row.build(*this);
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());
    row.move(*mover, true);
    Steps(3);
    EXPECT_EQ(Take(), row.entering);
    if (row.whileInside) row.whileInside(*this, *mover, *block);
    // Rows without a change check here that a lasting overlap reports nothing more.
    Steps(3);
    EXPECT_EQ(Take(), row.inside);
    row.move(*mover, false);
    Steps(40);  // long enough for a body that may sleep to fall asleep
    EXPECT_EQ(Take(), row.leaving);
    row.move(*mover, true);
    Steps(3);
    if (row.whileInside) {
      EXPECT_THAT(Take(), IsEmpty()) << "nothing reports again after the change";
    } else {
      EXPECT_EQ(Take(), row.entering) << "a resting mover reports again when it comes back";
    }
  }
}

TEST_F(TriggerTest, APairEntersOnceWhileItStaysAndShapesChangeHome) {
  Block("a", {0, 0});
  Block("b", {1, 0});
  GameObject* pick = Pick("pick", nullptr, {-3, 0, 0});
  // At x = 0.5 the width of 1.6 spans -0.3 to 1.3, which overlaps a (-0.5 to 0.5) and b (0.5 to
  // 1.5).
  pick->GetComponent<BoxCollider2D>()->size = {1.6f, 0.4f};
  Steps(2);
  pick->GetTransform().SetPosition({0.5f, 0, 0});  // over both blocks
  Steps(10);
  EXPECT_THAT(Take(), ElementsAre("a enter pick", "pick enter a", "b enter pick", "pick enter b"));
  // Giving it a body and changing the body's type rebuilds its shape elsewhere; the
  // overlap goes on, so nothing is reported.
  auto* rb = pick->AddComponent<Rigidbody2D>();
  rb->bodyType = Rigidbody2D::BodyType::Kinematic;
  Steps(3);
  rb->bodyType = Rigidbody2D::BodyType::Dynamic;
  // Set before the next step, or the now dynamic pick would start to fall off the blocks.
  rb->gravityScale = 0;
  Steps(3);
  rb->SetEnabled(false);
  Steps(3);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, DestroyingObjectsInsideTheCallbacksIsSafe) {
  struct Row {
    const char* name;
    const char* destroyer;  // whose enter callback destroys
    bool destroySelf;
    // An exit goes to those already told of the enter. When "a" destroys the pick in its callback,
    // the pick has not heard of the enter yet, so neither "pick enter a" nor "pick exit a"
    // appears, and b reports nothing. When the pick destroys "a", both were told, both get exits,
    // and the pair with b then starts normally.
    Journal expected;
  };
  // "a" has the lower id and is told first.
  const std::vector<Row> table = {
      {"block destroys the pick", "a", false, {"a enter pick", "a exit pick"}},
      {"pick destroys the block",
       "pick",
       false,
       {"a enter pick", "pick enter a", "a exit pick", "pick exit a", "b enter pick", "pick enter b"}},
      {"block destroys itself", "a", true, {"a enter pick", "a exit pick", "b enter pick", "pick enter b"}},
      {"pick destroys itself", "pick", true, {"a enter pick", "pick enter a", "a exit pick", "pick exit a"}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    journal.clear();
    GameObject* a = Block("a", {0, 0});
    GameObject* b = Block("b", {1, 0});
    GameObject* pick = Pick("pick", nullptr, {-3, 0, 0});
    pick->GetComponent<BoxCollider2D>()->size = {1.6f, 0.4f};
    std::string destroyer = row.destroyer;
    bool self = row.destroySelf;
    for (GameObject* go : {a, b, pick}) {
      auto* log = go->GetComponent<test::TriggerLog>();
      if (go->Name() != destroyer) continue;
      // A Ref turns empty once its object is destroyed. The pick's callback can run a second time
      // for b, after "a" is gone, and the test of target makes that call do nothing.
      Ref<GameObject> target = self ? go : (go == pick ? a : pick);
      log->onEnter = [target](Collider2D&) {
        if (target) DestroyImmediate(target.Get());
      };
    }
    Steps(1);
    pick->GetTransform().SetPosition({0.5f, 0, 0});
    Steps(3);
    EXPECT_EQ(Take(), row.expected);
  }
}

TEST_F(TriggerTest, StaticCollidersShareOneBodyAndMovingOnesGetTheirOwn) {
  GameObject* level = GameObject::Create("level");
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("block", &level->GetTransform());
    go->AddComponent<BoxCollider2D>();
    // Placed after the collider woke, before any step: still a static block.
    const int column = i % 10, row = i / 10;
    // Block i lands at (i % 10, i / 10): block 0 at (0, 0) and block 99 at (9, 9), the two changed
    // below.
    go->GetTransform().SetLocalPosition({static_cast<float>(column), static_cast<float>(row), 0});
  }
  GameObject* wheel = Wheel(*this, nullptr);
  Steps(2);
  Physics2DSystem::Stats stats = physics->GetStats(GetEngine().ActiveScene());
  EXPECT_EQ(stats.bodies, 1);
  // The 100 blocks and the wheel's pick, which has not moved yet.
  EXPECT_EQ(stats.staticShapes, 101);
  Spin(*wheel, true);
  Steps(1);
  stats = physics->GetStats(GetEngine().ActiveScene());
  // Moving the trigger once is enough to take it off the shared body and give it its own.
  EXPECT_EQ(stats.staticShapes, 100);
  EXPECT_EQ(stats.ownBodies, 1);
  EXPECT_TRUE(wheel->GetTransform().GetChild(0)->GetGameObject().GetComponent<BoxCollider2D>()->IsMoving());
  // The placement check found where each block really is.
  EXPECT_NE(Physics2D::OverlapPoint({9, 9}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({12, 9}), nullptr);
  EXPECT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 100);

  // A resting block that moves is seen at the next step; one that turns into a trigger
  // without moving, on request. A solid block moved once stays on the static body; moved
  // again, it is a moving collider.
  GameObject* moved = &level->GetTransform().GetChild(99)->GetGameObject();
  moved->GetTransform().SetLocalPosition({12, 9, 0});
  BoxCollider2D* zone = level->GetTransform().GetChild(0)->GetGameObject().GetComponent<BoxCollider2D>();
  zone->isTrigger = true;
  Steps(1);
  EXPECT_NE(Physics2D::OverlapPoint({12, 9}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
  stats = physics->GetStats(GetEngine().ActiveScene());
  // The step saw the moved block but not the new trigger, which has kept its place, so both still
  // count as resting.
  EXPECT_EQ(stats.resting, 100);
  EXPECT_EQ(stats.ownBodies, 1);
  Physics2D::SyncTransforms();
  EXPECT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 99) << "the new trigger is checked every step";
  moved->GetTransform().SetLocalPosition({20, 20, 0});
  Physics2D::SyncTransforms();
  EXPECT_NE(Physics2D::OverlapPoint({20, 20}), nullptr);
  stats = physics->GetStats(GetEngine().ActiveScene());
  // The own bodies are now those of the wheel's pick and the block moved twice.
  EXPECT_EQ(stats.ownBodies, 2);
  EXPECT_EQ(stats.resting, 98);
}

TEST_F(TriggerTest, RestingBlocksMovedByGameCodeReportAtTheNextStep) {
  Block("a", {0, 0});
  GameObject* level = GameObject::Create("level");
  // The level object lies at the origin, so becoming its child leaves c at (0, 3). Moving the
  // level to (5, -3) later brings c to (5, 0), onto the pick.
  Block("c", {0, 3})->GetTransform().SetParent(&level->GetTransform());
  GameObject* twin = Block("twin", {3, 0});
  twin->AddComponent<CircleCollider2D>()->radius = 0.3f;  // two resting shapes on one transform
  GameObject* pick = Pick("pick", nullptr, {-3, 0, 0});
  Steps(2);
  pick->GetTransform().SetPosition({5, 0, 0});  // a moving trigger from now on, over nothing
  Steps(2);
  // These are a, c, and the box and circle of twin: four shapes on three transforms.
  ASSERT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 4);
  EXPECT_THAT(Take(), IsEmpty());

  GameObject* a = SceneManager::GetActiveScene().Find("a");
  a->GetTransform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("a enter pick", "pick enter a"));
  EXPECT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 4) << "moved once, it still rests";

  level->GetTransform().SetPosition({5, -3, 0});
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("c enter pick", "pick enter c")) << "moved with its parent";

  // The circle leaving the batch must not stop the box on the same transform being told.
  twin->GetComponent<CircleCollider2D>()->SetEnabled(false);
  twin->GetTransform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_THAT(Take(), ElementsAre("twin enter pick", "pick enter twin"));

  // Moved, then disabled before the step: it exits at once and the step forgets it.
  a->GetTransform().SetPosition({0, 0, 0});
  a->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_THAT(Take(), ElementsAre("a exit pick", "pick exit a"));
  Steps(1);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, SceneLoadsDropTheWorldQuietlyAndKeptObjectsGoOn) {
  SceneManager::Register("Next", [](Scene&) {});
  Block("block", {0, 0});
  GameObject* kept = Pick("kept", nullptr, {-3, 0, 0});
  DontDestroyOnLoad(kept);
  GameObject* keptBlock = Block("keptBlock", {5, 0});
  DontDestroyOnLoad(keptBlock);
  // This pick starts on the same spot as kept and both are triggers, yet no line is expected: two
  // body-less colliders that have not moved do not report each other.
  Pick("pick", nullptr, {-3, 0, 0});
  Steps(1);
  GetEngine().ActiveScene().Find("pick")->GetTransform().SetPosition({0, 0, 0});
  kept->GetTransform().SetPosition({5, 0, 0});
  Steps(2);
  EXPECT_THAT(Take(),
              ElementsAre("block enter pick", "pick enter block", "kept enter keptBlock", "keptBlock enter kept"));
  SceneManager::LoadScene("Next");
  Steps(2);
  EXPECT_THAT(Take(), IsEmpty()) << "the unloaded scene reports no exits, the kept pair stays";
  // The exits show that the pair outlived the load, since an exit needs an earlier enter.
  kept->GetTransform().SetPosition({-3, 0, 0});
  Steps(2);
  EXPECT_THAT(Take(), ElementsAre("kept exit keptBlock", "keptBlock exit kept"));
}

TEST_F(TriggerTest, LayerMatrixIsSymmetricAndChecksItsLayers) {
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 7));
  Physics2D::IgnoreLayerCollision(3, 7);
  // Set as (3, 7) and read as (7, 3): the order of the layers does not matter, and clearing the
  // pair swapped works too.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(7, 3));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 3));
  Physics2D::IgnoreLayerCollision(7, 3, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 7));
  Physics2D::IgnoreLayerCollision(32, 1);
  EXPECT_TRUE(Logs().Contains("Physics2D.IgnoreLayerCollision: layer 32 is outside 0..31"));
}

TEST_F(TriggerTest, RaycastAndOverlapPointHonourLayersAndDistance) {
  Block("near", {3, 0});
  Block("far", {6, 0});
  // This block lies between the origin and "near", so a ray without a mask meets it first, and the
  // ray with the block mask has to look past it.
  GameObject* hidden = Block("hidden", {1.5f, 0});
  hidden->SetLayer(2);
  GameObject* ball = GameObject::Create("ball");
  ball->GetTransform().SetPosition({0, 3, 0});
  ball->AddComponent<CircleCollider2D>()->radius = 1;
  Steps(1);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, 1u << BLOCK_LAYER);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->GetGameObject().Name(), "hidden");
  // Just short of the 2.5 to the face of "near".
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f, 1u << BLOCK_LAYER));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
  // The offset (0.5, 0.5) is 0.71 from the centre, inside radius 1. The next point, offset by
  // (0.9, 0.9), is 1.27 away: inside the circle's bounding box but outside the circle.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 3.5f}), ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 3.9f}), nullptr);
  // The point is on "far", but the mask asks for layer 2 and "far" is on layer 10.
  EXPECT_EQ(Physics2D::OverlapPoint({6.2f, 0.2f}, 1u << 2), nullptr);
}

}  // namespace
}  // namespace ow
