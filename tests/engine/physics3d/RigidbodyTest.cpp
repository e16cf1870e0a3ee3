/*
 * Checks the motion of 3D bodies against closed formulas: gravity, kinematic bodies, explosion
 * forces, torque, speed limits and drag. Impulses change the velocity within the call, whereas
 * plain forces wait for the next step, so some checks read the velocity before stepping and others
 * after it. Most bodies have no collider, which lets them share space without touching.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

// Compares each component on its own. A tolerance of 0 demands equal values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RigidbodyTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<Physics3DSystem>(); }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  void Steps(int n) { Step(n, 0.02f); }
  Rigidbody* Body(Vector3 at = {}) {
    GameObject* go = GameObject::Create("body");
    go->GetTransform().SetPosition(at);
    return go->AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyTest, GravityAndKinematicBodies) {
  Rigidbody* falling = Body();
  Rigidbody* floating = Body({5, 0, 0});
  floating->useGravity = false;
  floating->velocity = {1, 0, 0};
  Rigidbody* kinematic = Body({10, 0, 0});
  kinematic->isKinematic = true;
  // A kinematic body keeps the velocity it is given but is not moved by it, so its position must
  // stay exactly at x = 10.
  kinematic->velocity = {1, 0, 0};
  kinematic->AddForce({0, 100, 0}, ForceMode::Impulse);
  kinematic->AddExplosionForce(100, {10, -1, 0}, 5, 0, ForceMode::VelocityChange);
  kinematic->AddTorque({0, 0, 100}, ForceMode::Impulse);
  Steps(50);  // one second
  // Velocity first, then position: after n steps y = -g × dt² × n(n + 1) / 2.
  EXPECT_NEAR(falling->GetTransform().Position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
  EXPECT_NEAR(falling->velocity.y, -9.81f, 1e-3f);
  ExpectNear(floating->GetTransform().Position(), {6, 0, 0}, 1e-4f);
  ExpectNear(kinematic->GetTransform().Position(), {10, 0, 0}, 0);
  EXPECT_EQ(kinematic->GetTransform().Rotation(), Quaternion::Identity());
  EXPECT_EQ(kinematic->velocity, (Vector3{1, 0, 0})) << "forces on a kinematic body do nothing";
  Physics::SetGravity({0, 0, 0});
  // Turning gravity off stops the acceleration only; the body would go on falling at its last
  // speed.
  falling->velocity = {};
  Vector3 before = falling->GetTransform().Position();
  Steps(10);
  EXPECT_EQ(falling->GetTransform().Position(), before);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayAndFallsOffWithDistance) {
  Physics::SetGravity({0, 0, 0});
  struct Row {
    const char* name;
    Vector3 body;
    float radius, upwards;
    Vector3 expected;  // velocity of a body of mass 2 after an impulse of 10
  };
  // The strength is 10 × (1 - distance / radius) / mass: at 3 of 10 that is 10 × 0.7 / 2 = 3.5.
  // The upwards value lowers the apparent centre by 4, which turns the direction to (3, 4) / 5,
  // but the falloff still uses the real distance of 3. A radius of 0 switches the falloff off,
  // giving 10 / 2 = 5 at any distance.
  const Row table[] = {
      {"straight out, 3 of 10 away", {3, 0, 0}, 10, 0, {3.5f, 0, 0}},
      {"behind the centre", {0, 0, -5}, 10, 0, {0, 0, -2.5f}},
      {"upwards modifier lifts", {3, 0, 0}, 10, 4, Vector3{3, 4, 0} / 5 * 3.5f},
      {"beyond the radius", {0, 12, 0}, 10, 0, {}},
      {"no radius, no falloff", {0, 40, 0}, 0, 0, {0, 5, 0}},
      {"at the centre goes up", {0, 0, 0}, 10, 0, {0, 5, 0}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    Rigidbody* rb = Body(Vector3{100, 100, 100} + row.body);
    rb->mass = 2;
    rb->AddExplosionForce(10, {100, 100, 100}, row.radius, row.upwards, ForceMode::Impulse);
    // Read without a step, since an impulse acts at once.
    ExpectNear(rb->velocity, row.expected, 1e-4f);
  }
  // As a force it acts over the next step: 10 × 0.7 / 2 × 0.02.
  Rigidbody* pushed = Body({3, 0, 0});
  pushed->mass = 2;
  pushed->AddExplosionForce(10, {0, 0, 0}, 10);
  // The default mode is a lasting force, so the velocity is unchanged until the step runs.
  EXPECT_EQ(pushed->velocity, Vector3::Zero());
  Steps(1);
  ExpectNear(pushed->velocity, {0.07f, 0, 0}, 1e-5f);
  Steps(1);
  ExpectNear(pushed->velocity, {0.07f, 0, 0}, 1e-5f);  // a force lasts one step
}

TEST_F(RigidbodyTest, TorqueImpulsesSpinAboutTheirAxisWithinTheLimit) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody* rb = Body();
  // With drag the spin would decay and the angle after one second would no longer be exactly one
  // radian.
  rb->angularDrag = 0;
  rb->GetGameObject().AddComponent<BoxCollider>()->size = {2, 1, 1};
  // A solid 2 × 1 × 1 box of mass 1 has inertia 5/12 about z.
  rb->AddTorque({0, 0, 5.0f / 12.0f}, ForceMode::Impulse);
  ExpectNear(rb->angularVelocity, {0, 0, 1}, 1e-5f);
  Steps(50);
  // One radian per second for 50 × 0.02 s turns the body by one radian, about 57.3 degrees.
  EXPECT_NEAR(rb->GetTransform().EulerAngles().z, Mathf::RAD2DEG, 1e-2f);
  EXPECT_NEAR(rb->GetTransform().EulerAngles().x, 0, 1e-3f);
  // Far more than the limit allows; the step is expected to scale the spin down to
  // maxAngularVelocity.
  rb->AddTorque({30, 30, 30}, ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb->angularVelocity.Magnitude(), rb->maxAngularVelocity, 1e-4f);
  rb->drag = 1;
  rb->velocity = {1, 0, 0};
  Steps(1);
  // Drag divides the velocity by 1 + drag × dt, giving 0.98039. Multiplying by 1 - drag × dt would
  // give 0.98, which this tolerance rejects.
  EXPECT_NEAR(rb->velocity.x, 1 / 1.02f, 1e-5f);
}

}  // namespace
}  // namespace ow
