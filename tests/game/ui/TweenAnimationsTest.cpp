/*
 * Builds objects with tween components, runs the engine for set times and compares position,
 * scale, angle or alpha with values worked out from the duration and ease. Fields are filled in
 * while the object is inactive, and SetActive(true) then wakes the components. Animations begin on
 * enable, on start, or when StartAnimation or a controller's Animate is called. Several tests also
 * ask Tweens what is still running, because a tween left behind after a disable or a restart would
 * go on pulling at the same property.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DoAnimationController.h"
#include "game/ui/DoFadeAnimation.h"
#include "game/ui/DoFlyingTextAnimation.h"
#include "game/ui/DoMoveAnimation.h"
#include "game/ui/DoRotateAnimation.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/NotificationAnimation.h"
#include "game/ui/TweenMoveAnimation.h"
#include "game/ui/TweenScaleAnimation.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class TweenAnimationsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  // Inactive, so fields are set before the components wake; Show() activates it.
  GameObject* Make(const char* name = "Animated") {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
};

TEST_F(TweenAnimationsTest, EndlessYoyoMoveSwingsUntilDisabledAndRestartsFromStartOnEnable) {
  GameObject* object = Make();
  auto* move = object->AddComponent<DoMoveAnimation>();
  move->startValue = {0, 0, 0};
  move->targetValue = {100, 0, 0};
  move->duration = 0.5f;
  move->easeType = Ease::Linear;
  move->loopType = LoopType::Yoyo;
  move->animateOnEnable = true;
  move->animateOnStart = false;
  object->SetActive(true);

  // Linear motion covers 100 units in 0.5 s, so 0.25 s gives 50. The tolerance of 4 units equals
  // 0.02 s of travel.
  StepSeconds(0.25f);
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 50, 4);
  StepSeconds(0.5f);  // 0.75 s: on the way back
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 50, 4);
  StepSeconds(0.25f);  // 1 s: home again, and out once more
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0, 4);
  StepSeconds(0.25f);
  float stoppedAt = object->GetTransform().LocalPosition().x;

  // At 1.25 s the object is about half-way out again. Disabling has to kill the tween there
  // without completing it, or the position would jump.
  object->SetActive(false);
  EXPECT_FALSE(Tweens::IsTweening(move));
  Step(10);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, stoppedAt);

  object->SetActive(true);
  // Checked without a step: enabling itself writes the start value.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0);
  StepSeconds(0.25f);
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 50, 4);
}

TEST_F(TweenAnimationsTest, RestartCompletesTheRunningTweenUnlessToldNotTo) {
  GameObject* object = Make();
  auto* scale = object->AddComponent<DoScaleAnimation>();
  scale->startValue = {1, 1, 1};
  scale->targetValue = {2, 2, 2};
  scale->loops = 1;
  scale->animateOnStart = false;
  object->SetActive(true);
  float completions = 0;
  scale->StartAnimation();
  Step(5);
  // A restart that completes jumps the old tween to its end before setting the start.
  Tween::DelayedCall(5, [&] { ++completions; }).SetTarget(static_cast<const Object*>(scale));
  // The delayed call has the component as its target and a delay longer than the test runs, so the
  // count can rise only when a restart completes the tweens of that target. Passing false leaves
  // the call waiting.
  scale->StartAnimation(false);
  EXPECT_EQ(completions, 0);
  scale->StartAnimation(true);
  EXPECT_EQ(completions, 1);
  // The start value is written after the old tween has been completed; the other way round, the
  // scale would be left at 2.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2);
}

TEST_F(TweenAnimationsTest, StartDelayAndRotationTheShortWay) {
  GameObject* object = Make();
  auto* rotate = object->AddComponent<DoRotateAnimation>();
  rotate->startValue = {0, 0, 350};
  rotate->targetValue = {0, 0, 10};
  rotate->duration = 0.4f;
  rotate->loops = 1;
  rotate->easeType = Ease::Linear;
  rotate->startDelay = 0.5f;
  object->SetActive(true);
  StepSeconds(0.4f);
  // Still inside the 0.5 s delay, yet the start angle is already applied.
  EXPECT_NEAR(Mathf::DeltaAngle(object->GetTransform().LocalEulerAngles().z, 350), 0, 0.01f);
  StepSeconds(0.3f);  // 0.2 s into the turn: half of the 20 degrees through 0
  // Turning the long way from 350 down to 10 would be near 180 at this moment. DeltaAngle is used
  // because an angle just below 360 is as close to 0 as one just above it.
  EXPECT_NEAR(Mathf::DeltaAngle(object->GetTransform().LocalEulerAngles().z, 0), 0, 2.5f);
}

TEST_F(TweenAnimationsTest, FadeDrivesTheCanvasGroupAndBelongsToIt) {
  GameObject* object = Make();
  auto* group = object->AddComponent<CanvasGroup>();
  auto* fade = object->AddComponent<DoFadeAnimation>();
  // The fade takes its alpha range from x.
  fade->startValue = {0, 0, 0};
  fade->targetValue = {1, 0, 0};
  fade->easeType = Ease::Linear;
  fade->loops = 1;
  object->SetActive(true);
  Step();
  EXPECT_LT(group->alpha, 0.1f);
  StepSeconds(0.5f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  // The tween is registered on the group, not on the fade component, so killing by group finds
  // exactly one and alpha stops where it is.
  EXPECT_EQ(Tweens::Kill(group), 1);
  float stopped = group->alpha;
  Step(5);
  EXPECT_FLOAT_EQ(group->alpha, stopped);
}

TEST_F(TweenAnimationsTest, FadeWithoutAGroupDoesNothing) {
  GameObject* object = Make();
  object->AddComponent<DoFadeAnimation>()->targetValue = {1, 0, 0};
  object->SetActive(true);
  // Waking, stepping and disabling all happen without a CanvasGroup, and none of them may fail or
  // leave a tween behind.
  Step(3);
  object->SetActive(false);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenAnimationsTest, ControllerStartsEveryAnimationInTheSameFrame) {
  GameObject* object = Make();
  auto* move = object->AddComponent<DoMoveAnimation>();
  auto* scale = object->AddComponent<DoScaleAnimation>();
  auto* rotate = object->AddComponent<DoRotateAnimation>();
  // Their own start is switched off, so the tweens found after the first step can only come from
  // the controller.
  for (DoAnimation* a : std::initializer_list<DoAnimation*>{move, scale, rotate}) {
    a->animateOnStart = false;
    a->loops = 1;
  }
  move->targetValue = {10, 0, 0};
  scale->startValue = {1, 1, 1};
  scale->targetValue = {3, 3, 3};
  rotate->targetValue = {0, 0, 90};
  auto* controller = object->AddComponent<DoAnimationController>();
  controller->animateOnStart = true;
  object->SetActive(true);

  Step();
  EXPECT_TRUE(Tweens::IsTweening(move));
  EXPECT_TRUE(Tweens::IsTweening(scale));
  EXPECT_TRUE(Tweens::IsTweening(rotate));
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 10);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 3);

  // Mid-way, a second Animate completes the running tweens once and starts all again.
  controller->Animate();
  StepSeconds(0.5f);
  controller->Animate();
  // Read without a step, so these are the start values written by Animate itself and not an early
  // point of the new tweens.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(Tweens::IsTweening(rotate));
}

TEST_F(TweenAnimationsTest, ControllerRestartCompletesTheTweensOfEveryAnimation) {
  GameObject* object = Make();
  auto* move = object->AddComponent<DoMoveAnimation>();
  auto* scale = object->AddComponent<DoScaleAnimation>();
  for (DoAnimation* a : std::initializer_list<DoAnimation*>{move, scale}) {
    a->animateOnStart = false;
    a->easeType = Ease::Linear;
    a->loopType = LoopType::Yoyo;
  }
  move->targetValue = {10, 0, 0};
  scale->startValue = {1, 1, 1};
  scale->targetValue = {3, 3, 3};
  auto* controller = object->AddComponent<DoAnimationController>();
  object->SetActive(true);

  // Each round is cut short after 0.3 s. If restarts piled up instead, three rounds of two
  // animations would leave six tweens.
  for (int i = 0; i < 3; ++i) {
    controller->Animate();
    StepSeconds(0.3f);
  }
  // One endless tween per animation; an old scale tween left running would drag the
  // scale away from the 0.5 s point of the newest one.
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  StepSeconds(0.2f);
  // 0.3 + 0.2 = 0.5 s after the last Animate, half of the way from 1 to 3.
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 2, 0.1f);
}

TEST_F(TweenAnimationsTest, TweenMoveRunsOnceAtStartAndNotOnReEnable) {
  GameObject* object = Make();
  auto* move = object->AddComponent<TweenMoveAnimation>();
  move->startPos = {0, 0, 0};
  move->targetPos = {0, 100, 0};
  move->easeType = Ease::Linear;
  move->loops = 1;
  object->SetActive(true);
  StepSeconds(0.5f);
  object->SetActive(false);
  float stopped = object->GetTransform().LocalPosition().y;
  // The animation belongs to the component's start, which happens once in its life, so enabling
  // again must not bring it back. The full second below gives a wrong restart time to show.
  object->SetActive(true);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, stopped);
}

TEST_F(TweenAnimationsTest, TweenScaleRestartsOnEnable) {
  GameObject* object = Make();
  auto* scale = object->AddComponent<TweenScaleAnimation>();
  scale->startScale = {0.5f, 0.5f, 0.5f};
  scale->targetScale = {1, 1, 1};
  scale->animateOnStart = false;
  scale->animateOnEnable = true;
  scale->loops = 1;
  object->SetActive(true);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);
  object->SetActive(false);
  object->SetActive(true);
  // The finished run had left the scale at 1, so 0.5 before the next step shows that enabling
  // rewinds at once.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(TweenAnimationsTest, NotificationLiftsGrowsWigglesAndComesBack) {
  GameObject* object = Make();
  object->GetTransform().SetLocalPosition({0, 40, 0});
  auto* badge = object->AddComponent<NotificationAnimation>();
  object->SetActive(true);
  Step();
  // After one frame the badge is already tilted, before it lifts. DeltaAngle treats 345 and -15 as
  // the same angle.
  EXPECT_NEAR(Mathf::DeltaAngle(object->GetTransform().EulerAngles().z, -15), 0, 0.01f);
  // A wait of 1 s and a lift of 0.75 s: y rises by 10 from 40 to 50, and the scale grows from 1 to
  // 1.25.
  StepSeconds(1.0f + 0.75f);
  EXPECT_NEAR(object->GetTransform().LocalPosition().y, 50, 0.5f);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.25f, 0.02f);
  StepSeconds(0.75f + 0.75f);  // three wiggles, then back down
  EXPECT_NEAR(object->GetTransform().LocalPosition().y, 40, 0.5f);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 1, 0.02f);
  // The new round waits 1 s again, so this is about 0.5 s into its lift.
  StepSeconds(1.5f);  // the loop begins again
  EXPECT_GT(object->GetTransform().LocalPosition().y, 41);
  object->SetActive(false);
  EXPECT_FALSE(Tweens::IsTweening(badge));
}

TEST_F(TweenAnimationsTest, NotificationLeftMidLiftComesBackToItsRestPose) {
  GameObject* object = Make();
  object->GetTransform().SetLocalPosition({0, 40, 0});
  object->AddComponent<NotificationAnimation>();
  Transform& transform = object->GetTransform();
  // Each visit ends during the lift. If the component took the pose it finds on enabling as its
  // rest pose, height and scale would creep up from visit to visit, so both are checked right
  // after enabling, before a step.
  for (int visit = 0; visit < 4; ++visit) {
    object->SetActive(true);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 40) << "visit " << visit;
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1) << "visit " << visit;
    StepSeconds(1.0f + 0.4f);  // part of the way up
    EXPECT_GT(transform.LocalPosition().y, 41);
    object->SetActive(false);
  }
  object->SetActive(true);
  StepSeconds(1.0f + 0.75f);
  // After four broken-off visits a complete lift must still end at 40 + 10 and at 1.25, no higher.
  EXPECT_NEAR(transform.LocalPosition().y, 50, 0.5f);
  EXPECT_NEAR(transform.LocalScale().x, 1.25f, 0.02f);
}

TEST_F(TweenAnimationsTest, FlyingTextFadesInFliesFadesOutAndDeactivates) {
  GameObject* object = Make();
  auto* label = object->AddComponent<Text>();
  auto* fly = object->AddComponent<DoFlyingTextAnimation>();
  fly->label = label;
  fly->startPos = {0, 0, 0};
  fly->targetPos = {0, 100, 0};
  fly->animateOnEnable = true;
  object->SetActive(true);
  // Alpha and scale are set while enabling, so no frame shows the text with its old look.
  EXPECT_FLOAT_EQ(label->Alpha(), DoFlyingTextAnimation::START_ALPHA);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, DoFlyingTextAnimation::START_SCALE);
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(label->Alpha(), 1);
  StepSeconds(0.45f);
  EXPECT_NEAR(object->GetTransform().LocalPosition().y, 100, 2);
  StepSeconds(0.3f);
  EXPECT_LT(label->Alpha(), 0.6f);
  // At 1.3 s the text has flown on past its target of 100 while it fades, instead of waiting
  // there.
  EXPECT_GT(object->GetTransform().LocalPosition().y, 110);
  StepSeconds(0.3f);
  // By 1.6 s the animation has switched off its own object, and no tween may outlast it.
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  object->SetActive(true);  // replays
  // The first run ended beyond 110 and faded, so a replay has to reset both position and alpha
  // while enabling.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(label->Alpha(), DoFlyingTextAnimation::START_ALPHA);
}

}  // namespace
}  // namespace ow::game
