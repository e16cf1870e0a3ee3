/*
 * Steps the engine with small fixed time steps and checks the colour, rotation or position that
 * looping animations leave on their objects at chosen points of a cycle. The fixture opens an
 * empty scene for each test, and the tests build their own objects and set the fields before the
 * first step. Random start times are switched off where a sine is measured, so that the phase
 * follows from the elapsed time alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/BernoulliLemniscateAnimation.h"
#include "game/ui/CurvedRotationAnimation.h"
#include "game/ui/SinColorAnimation.h"
#include "game/ui/SinRotationAnimation.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class LoopAnimationsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
};

TEST_F(LoopAnimationsTest, SinColorStartsAtTheMidColourRisingAndCyclesAtItsSpeed) {
  GameObject* object = GameObject::Create("Glow");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  auto* glow = object->AddComponent<SinColorAnimation>();
  glow->sprite = sprite;
  glow->minColor = Color(0, 0, 0, 0);
  glow->maxColor = Color(1, 0.5f, 0, 1);
  glow->speed = 2;
  glow->randomizeStartTime = false;
  const float dt = 0.0125f;  // a quarter of the 0.5 s cycle is 10 frames
  Step(1, dt);
  // One frame moves the phase by 0.0125 * 2 = 0.025 of a cycle, so red should be 0.5 + 0.5 * sin(9
  // degrees), about 0.578.
  EXPECT_NEAR(sprite->color.r, 0.5f + 0.5f * std::sin(2 * 3.14159265f * 0.025f) * 1, 0.01f);
  EXPECT_GT(sprite->color.r, 0.5f);
  Step(9, dt);  // a quarter cycle in: the top
  EXPECT_NEAR(sprite->color.r, 1, 1e-3f);
  EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(sprite->color.a, 1, 1e-3f);
  Step(20, dt);  // three quarters: the bottom
  EXPECT_NEAR(sprite->color.a, 0, 1e-3f);
  Step(10, dt);  // a whole cycle: the mid colour again
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
}

TEST_F(LoopAnimationsTest, SinPhasesPersistAcrossDisableAndEnable) {
  GameObject* object = GameObject::Create("Rock");
  auto* rock = object->AddComponent<SinRotationAnimation>();
  rock->amplitude = {0, 0, 20};
  rock->randomizeStartTime = false;
  Step(15, 0.01f);  // phase 0.15
  object->SetActive(false);
  // Time spent inactive must not move the phase: counting these 0.4 s would end the test at phase
  // 0.65, about -16 degrees, instead of 20.
  Step(40, 0.01f);
  object->SetActive(true);
  Step(10, 0.01f);  // phase 0.25: the full swing
  EXPECT_NEAR(Mathf::DeltaAngle(0, object->GetTransform().LocalEulerAngles().z), 20, 0.05f);
}

TEST_F(LoopAnimationsTest, CurvedRotationFollowsTheCurveUnclampedOverOneSecond) {
  GameObject* object = GameObject::Create("Swing");
  auto* swing = object->AddComponent<CurvedRotationAnimation>();
  swing->startRotate = {0, 0, 0};
  swing->endRotate = {0, 0, 40};
  // The curve is t - 0.25, so t 0.25 gives 0 degrees and t 0.75 gives 0.5 * 40 = 20.
  swing->progressCurve = AnimationCurve::Linear(0, -0.25f, 1, 0.75f);
  Step(1, 0.25f);
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 0, 0.01f);
  Step(2, 0.25f);  // t 0.75: 0.5 of the way
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 20, 0.01f);
  Step(2, 0.25f);  // t wraps from 1.25 to 0.25
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 0, 0.01f);
}

TEST_F(LoopAnimationsTest, LemniscateStartsOnTheRightAndCrossesFasterWithTheInnerFactor) {
  auto crossingTime = [&](float factor) {
    GameObject* object = GameObject::Create("Eight");
    object->GetTransform().SetLocalPosition({0, 0, 7});
    auto* eight = object->AddComponent<BernoulliLemniscateAnimation>();
    eight->xScale = 3;
    eight->yScale = 2;
    eight->innerRadiusSpeedFactor = factor;
    const float dt = 0.001f;
    Step(1, dt);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 3, 1e-3f);
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().z, 7);
    int inside = 0;
    while (eight->Time() < 3.0f) {
      // Read before the step, because the time at the start of a frame decides whether that frame
      // counts as crossing. The window runs from pi/4 to 3pi/4, so factor 1 needs about 1571
      // frames of 0.001 s and factor 2 about half as many.
      bool crossing = eight->Time() >= 0.7853982f && eight->Time() <= 2.35619455575943f;
      Step(1, dt);
      if (crossing) ++inside;
    }
    Destroy(object);
    return static_cast<float>(inside) * dt;
  };
  float plain = crossingTime(1);
  float fast = crossingTime(2);
  EXPECT_NEAR(plain, 3.14159265f / 2, 0.01f);
  EXPECT_NEAR(fast, plain / 2, 0.01f);
}

}  // namespace
}  // namespace ow::game
