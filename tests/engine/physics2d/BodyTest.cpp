/*
 * Checks how 2D bodies respond to gravity, kinematic moves, transform writes, forces and changes
 * of ownership, by stepping a small scene and reading the results back. The tests build bodies
 * through one helper, set their fields before the first step, and then advance the engine in 0.02
 * s frames, so expected values follow from that step length. Collider lookups and the system's
 * statistics show where the shapes ended up and which body owns them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

class BodyTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<Physics2DSystem>(); }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  void Steps(int n) { Step(n, 0.02f); }
  // Type and fields may still be changed after this returns, as long as no step has run. The box
  // keeps its default unit size, so bodies closer than 1 would touch.
  Rigidbody2D* Body(Rigidbody2D::BodyType type, Vector2 at = {}) {
    GameObject* go = GameObject::Create("body");
    go->GetTransform().SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    go->AddComponent<BoxCollider2D>();
    return rb;
  }
};

TEST_F(BodyTest, GravityMovesOnlyDynamicSimulatedBodies) {
  struct Row {
    const char* name;
    Rigidbody2D::BodyType type;
    float gravityScale;
    bool simulated;
    bool falls;
  };
  const Row table[] = {
      {"dynamic", Rigidbody2D::BodyType::Dynamic, 1, true, true},
      {"dynamic without gravity", Rigidbody2D::BodyType::Dynamic, 0, true, false},
      {"dynamic not simulated", Rigidbody2D::BodyType::Dynamic, 1, false, false},
      {"kinematic", Rigidbody2D::BodyType::Kinematic, 1, true, false},
      {"static", Rigidbody2D::BodyType::Static, 1, true, false},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    Rigidbody2D* rb = Body(row.type, {10, 0});
    rb->gravityScale = row.gravityScale;
    rb->simulated = row.simulated;
    Steps(50);  // one second
    float y = rb->GetTransform().Position().y;
    if (row.falls) {
      // An exact fall is 4.905. Updating velocity before position in 0.02 s steps would give 9.81
      // × 0.0004 × 1275 = 5.003, so the tolerance leaves room for stepping error.
      EXPECT_NEAR(y, -0.5f * 9.81f, 0.15f);
      EXPECT_NEAR(rb->Velocity().y, -9.81f, 0.01f);
      EXPECT_FLOAT_EQ(rb->GetTransform().Position().x, 10);
    } else {
      EXPECT_FLOAT_EQ(y, 0);
    }
    // The next row starts at the same spot and would otherwise collide with this body.
    DestroyImmediate(&rb->GetGameObject());
  }
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* floating = Body(Rigidbody2D::BodyType::Dynamic);
  Steps(10);
  EXPECT_FLOAT_EQ(floating->GetTransform().Position().y, 0);
}

TEST_F(BodyTest, KinematicMovesArriveInOneStepAndKeepTheirOwnVelocity) {
  struct Row {
    const char* name;
    Vector2 target;
    float degrees;
  };
  // Short moves go by velocity (contacts on the way are solved), long ones teleport.
  const Row table[] = {{"short", {0.6f, 0.8f}, 45}, {"long", {30, -4}, 170}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    Rigidbody2D* rb = Body(Rigidbody2D::BodyType::Kinematic);
    rb->MovePosition(row.target);
    rb->MoveRotation(row.degrees);
    Steps(1);
    EXPECT_NEAR(rb->GetTransform().Position().x, row.target.x, 1e-4f);
    EXPECT_NEAR(rb->GetTransform().Position().y, row.target.y, 1e-4f);
    EXPECT_NEAR(rb->GetTransform().EulerAngles().z, row.degrees, 1e-2f);
    // The short move covers 1 unit in 0.02 s, which is 50 units per second, yet that speed must
    // not show up as the body's own velocity.
    EXPECT_EQ(rb->Velocity(), Vector2::Zero());
    EXPECT_EQ(rb->AngularVelocity(), 0);
    Steps(5);
    EXPECT_NEAR(rb->Position().x, row.target.x, 1e-4f) << "the move's velocity lasted one step";
    // One unit per second for 50 steps adds 1 to x: 0.6 becomes 1.6 and 30 becomes 31.
    rb->SetVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(rb->Position().x, row.target.x + 1, 1e-3f);
    DestroyImmediate(&rb->GetGameObject());
  }
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBodyAndItsChildShapes) {
  Rigidbody2D* rb = Body(Rigidbody2D::BodyType::Dynamic);
  rb->gravityScale = 0;
  GameObject* arm = GameObject::Create("arm", &rb->GetTransform());
  arm->GetTransform().SetLocalPosition({2, 0, 0});
  arm->AddComponent<BoxCollider2D>();
  // Puts the shapes into the world at the old pose first, so the next step has to notice the
  // transform writes.
  Steps(1);
  rb->GetTransform().SetPosition({5, 5, 0});
  rb->GetTransform().SetEulerAngles({0, 0, 90});
  Steps(1);
  EXPECT_NEAR(rb->Position().x, 5, 1e-4f);
  EXPECT_NEAR(rb->Rotation(), 90, 1e-3f);
  // The arm turned with its body: from (5, 5) it now sits 2 above.
  EXPECT_NE(Physics2D::OverlapPoint({5, 7}), nullptr);
  // The arm would be here if only the position had been taken over and not the rotation.
  EXPECT_EQ(Physics2D::OverlapPoint({7, 5}), nullptr);
  EXPECT_EQ(arm->GetComponent<BoxCollider2D>()->AttachedRigidbody(), rb);
}

TEST_F(BodyTest, ForcesAndImpulsesScaleWithMass) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* light = Body(Rigidbody2D::BodyType::Dynamic);
  Rigidbody2D* heavy = Body(Rigidbody2D::BodyType::Dynamic, {0, 10});
  heavy->mass = 4;
  // An impulse changes velocity by impulse / mass: 2 / 1 = 2 for the light body and 2 / 4 = 0.5
  // for the heavy one.
  for (Rigidbody2D* rb : {light, heavy}) rb->AddForce({2, 0}, ForceMode2D::Impulse);
  Steps(1);
  EXPECT_NEAR(light->Velocity().x, 2, 1e-4f);
  EXPECT_NEAR(heavy->Velocity().x, 0.5f, 1e-4f);
  // Adds 50 × 0.02 / 1 = 1 to the 2 already there.
  light->AddForce({50, 0});  // for one step of 0.02 s
  Steps(1);
  EXPECT_NEAR(light->Velocity().x, 3, 1e-4f);
}

TEST_F(BodyTest, RestingBlocksTakenIntoABodyAndBackStayInTheWorld) {
  GameObject* level = GameObject::Create("level");
  for (int i = 0; i < 3; ++i) {
    GameObject* block = GameObject::Create("block", &level->GetTransform());
    block->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
    block->AddComponent<BoxCollider2D>();
  }
  Steps(2);
  auto* physics = Physics2DSystem::Find();
  ASSERT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 3);
  auto* rb = level->AddComponent<Rigidbody2D>();
  rb->bodyType = Rigidbody2D::BodyType::Static;  // never moves, so never writes its transform
  Steps(1);
  EXPECT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 0) << "shapes of a body are checked every step";
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0})->AttachedRigidbody(), rb);
  // Disabling the body hands its shapes back to the world: the point is still covered, but by a
  // collider with no body, and the three blocks count as resting again.
  rb->SetEnabled(false);
  Steps(2);
  ASSERT_NE(Physics2D::OverlapPoint({2, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0})->AttachedRigidbody(), nullptr);
  EXPECT_EQ(physics->GetStats(GetEngine().ActiveScene()).resting, 3);
}

}  // namespace
}  // namespace ow
