/*
 * Runs camera shakes frame by frame and checks that the camera moves, that shakes expire on time
 * and that the pose comes back exactly. The fixture puts the camera in a rest pose away from the
 * origin, so a reset to zero would not pass for a return to rest. The noise function is tested on
 * its own, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/CameraShaker.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

class CameraShakerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    camera = GameObject::Create("Camera");
    camera->GetTransform().SetLocalPosition(REST);
    camera->GetTransform().SetLocalEulerAngles({10, 20, 0});
    restRotation = camera->GetTransform().LocalRotation();
    shaker = camera->AddComponent<CameraShaker>();
  }

  // Steps frame by frame, remembering the largest distance from the rest position.
  float StepAndMeasure(float seconds) {
    float largest = 0;
    // Time is computed from the frame number and not summed up, so rounding errors do not build up
    // over a long run.
    for (int frame = 0; static_cast<float>(frame) * FRAME < seconds; ++frame) {
      Step();
      largest = std::max(largest, Vector3::Distance(camera->GetTransform().LocalPosition(), REST));
    }
    return largest;
  }

  static constexpr Vector3 REST{1, 2, 3};
  GameObject* camera = nullptr;
  CameraShaker* shaker = nullptr;
  Quaternion restRotation;
};

TEST_F(CameraShakerTest, ShakeMovesTheCameraThenReturnsExactlyToRest) {
  // The last two arguments add up to 0.6 seconds. The shake is therefore still active after 0.5
  // seconds and gone after 0.7.
  shaker->ShakeOnce(0.6f, 3, 0.1f, 0.5f);
  EXPECT_GT(StepAndMeasure(0.5f), 0.01f);
  EXPECT_EQ(shaker->ActiveShakeCount(), 1);
  StepAndMeasure(0.2f);
  EXPECT_EQ(shaker->ActiveShakeCount(), 0);
  EXPECT_EQ(camera->GetTransform().LocalPosition(), REST);
  EXPECT_EQ(camera->GetTransform().LocalRotation(), restRotation);
}

TEST_F(CameraShakerTest, ShakesAddUpAndEachEndsOnItsOwn) {
  shaker->ShakeOnce(0.5f, 4, 0, 0.2f);
  // This one lasts 1.1 seconds and the first 0.2, so one remains at 0.3 and at 0.8 seconds, and
  // none at 1.2.
  shaker->ShakeOnce(0.5f, 4, 0.1f, 1.0f);
  StepAndMeasure(0.3f);
  EXPECT_EQ(shaker->ActiveShakeCount(), 1);
  EXPECT_GT(StepAndMeasure(0.5f), 0.0f);
  StepAndMeasure(0.4f);
  EXPECT_EQ(shaker->ActiveShakeCount(), 0);
  EXPECT_EQ(camera->GetTransform().LocalPosition(), REST);
  EXPECT_EQ(camera->GetTransform().LocalRotation(), restRotation);
}

TEST_F(CameraShakerTest, APlacementDuringAShakeBecomesTheRestPose) {
  shaker->ShakeOnce(1, 3, 0, 0.3f);
  Step(5);
  camera->GetTransform().SetLocalPosition({5, 5, 5});
  StepAndMeasure(0.4f);
  EXPECT_EQ(camera->GetTransform().LocalPosition(), Vector3(5, 5, 5));
}

TEST_F(CameraShakerTest, DisablingMidShakeRestoresRest) {
  shaker->ShakeOnce(1, 3, 0, 1);
  Step(10);
  ASSERT_NE(camera->GetTransform().LocalPosition(), REST);
  shaker->SetEnabled(false);
  // No Step comes between the disabling and this check, so the pose must be restored at once and
  // not on a later update.
  EXPECT_EQ(camera->GetTransform().LocalPosition(), REST);
  EXPECT_EQ(shaker->ActiveShakeCount(), 0);
}

TEST(PerlinNoise, StaysInRangeIsZeroOnTheLatticeAndIsSmooth) {
  float previous = CameraShaker::PerlinNoise(0);
  float largestJump = 0, largest = 0;
  for (int i = 1; i < 20000; ++i) {
    float x = static_cast<float>(i) * 0.01f;
    float v = CameraShaker::PerlinNoise(x);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    largestJump = std::max(largestJump, std::fabs(v - previous));
    largest = std::max(largest, std::fabs(v));
    previous = v;
  }
  EXPECT_LT(largestJump, 0.1f);
  // Guards against a function that is always zero, which would pass the range, smoothness and
  // lattice checks.
  EXPECT_GT(largest, 0.3f);
  for (int i = 0; i < 300; ++i) EXPECT_NEAR(CameraShaker::PerlinNoise(static_cast<float>(i)), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace ow
