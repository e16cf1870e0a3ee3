/*
 * Runs tweens on a live engine and compares the values they write with ones worked out by hand. A
 * test builds a tween, sets its ease, delay, loops or callbacks on the returned handle, then moves
 * time on with Step, during which the tween writes to a transform or through a setter. Complete,
 * Restart, Rewind and From show their result before the next step. Linear ease keeps the midway
 * values simple; tests that leave the ease unset look at end values or at the default curve.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace ow::test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The tween's getter and setter both reach this one field through the fixture, so a test that
// starts a second tween on it must first let the earlier one finish or kill it, or both would
// write to it.
class TweenTest : public TweenFixture {
 protected:
  float value = 0;
  Tween FloatTo(float end, float duration) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

TEST_F(TweenTest, MovesAlongItsEaseAndLandsExactlyOnTheTarget) {
  Transform& t = MakeObject();
  t.SetPosition({1, 2, 3});
  int completed = 0;
  // Halfway through the linear ease x is 1 + (3 - 1) / 2 = 2 and y is 2 + (6 - 2) / 2 = 4. The end
  // is compared without a tolerance, so the last step has to write the target itself.
  Tween tween = Tween::Move(t, {3, 6, 3}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(t.Position().x, 2.0f);
  EXPECT_FLOAT_EQ(t.Position().y, 4.0f);
  EXPECT_TRUE(tween.IsPlaying());
  Step(2, QUARTER);
  EXPECT_EQ(t.Position(), Vector3(3, 6, 3));
  EXPECT_EQ(completed, 1);
  // The handle still reports completion after the system has dropped the tween, so IsComplete and
  // IsActive answer different questions.
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsActive()) << "auto-kill removes a finished tween";
  Step(4, QUARTER);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnsetEaseIsOutQuad) {
  FloatTo(1.0f, 1.0f);
  Step(2, QUARTER);
  // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, where linear would give 0.5. The handle is
  // thrown away, which does not stop the tween.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsTakenWhenItEnds) {
  Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(1, QUARTER);
  value = 2.0f;  // changed during the delay: the tween must start from here
  // This step ends the delay exactly, with nothing left over, so the tween stands at its start.
  // Half a second later it is midway from 2 to 10, at 6; a start taken at creation would give 5.
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
  EXPECT_TRUE(tween.IsPlaying());
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(value, 6.0f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f) << "elapsed time leaves the delay out";
}

TEST_F(TweenTest, DelayLeftoverCarriesIntoTheTween) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.125f);
  // The step is longer than the delay: 0.25 - 0.125 leaves 0.125 s, which must count towards the
  // tween in the same frame.
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    float expected[6];  // after each half second, 0 to 1 over one second, three loops
  };
  // At a whole second between loops, Restart already shows the start of the next loop, so it reads
  // 0 there and reaches 1 only when the last loop ends. Yoyo turns round and ends its third loop
  // forwards, at 1. Incremental adds the full distance once per loop and ends at 3.
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
      {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
      {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    int completed = 0;
    Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completed; });
    for (int i = 0; i < 6; ++i) {
      Step(2, QUARTER);
      EXPECT_FLOAT_EQ(value, c.expected[i]) << "at " << static_cast<float>(i + 1) * 0.5f << " s";
      EXPECT_EQ(completed, i == 5 ? 1 : 0);
    }
    // The count is the index of the loop the tween stopped in, starting from 0, so three finished
    // loops report 2.
    EXPECT_EQ(tween.CompletedLoops(), 2);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 3.0f);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Step(5, QUARTER);  // a quarter of the way back: the value of 0.75 s forwards
  // The way back reads the same curve in reverse: 0.75 * 0.75 = 0.5625. Easing the return afresh
  // would give 1 - 0.25 * 0.25 = 0.9375.
  EXPECT_FLOAT_EQ(value, 0.5625f);
}

TEST_F(TweenTest, EndlessLoopsRunOnAndCompleteEndsTheCurrentLoop) {
  int completed = 0;
  Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Step(42, QUARTER);  // 10.5 s: halfway through loop 10
  EXPECT_TRUE(tween.IsPlaying());
  // Loops count from 0 and the even ones run forwards, so half of loop 10 gives 0.5.
  EXPECT_EQ(tween.CompletedLoops(), 10);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step(4, QUARTER);  // 11.5 s: halfway forwards on loop 11
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 0.0f) << "loop 11 plays backwards, so it ends at the start";
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStartWithItsDelay) {
  Transform& t = MakeObject();
  int completed = 0;
  Tween tween =
      Tween::LocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] {
        ++completed;
      });
  // Two seconds cover the 0.5 s delay and the 1 s move, with time to spare. Without
  // SetAutoKill(false) there would be no tween left to restart below.
  Step(8, QUARTER);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 4.0f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "a kept tween stays on the system";

  tween.Restart();
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.0f) << "restart shows the start at once";
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.0f) << "and waits out the delay again";
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f);
  Step(2, QUARTER);
  EXPECT_EQ(completed, 2);

  tween.Restart(false);
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f) << "without the delay";
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  Step(1, QUARTER);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  Step(4, QUARTER);
  EXPECT_FLOAT_EQ(value, 0.25f);
  tween.Play();
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, RewindGoesBackAndWaits) {
  Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Step(2, QUARTER);
  tween.Rewind();
  EXPECT_FLOAT_EQ(value, 0.0f);
  // A rewound tween must not run on by itself; it moves again only after Play.
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(value, 0.0f);
  tween.Play();
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, CompleteAndKill) {
  struct Case {
    const char* name;
    void (*act)(Tween&);
    float expected;
    int completions;
  };
  // The tween runs for a quarter second first, so a plain kill leaves the value at 8 / 4 = 2 with
  // no completion, while the other two jump to 8 and complete once.
  const Case cases[] = {
      {"complete", [](Tween& t) { t.Complete(); }, 8.0f, 1},
      {"kill", [](Tween& t) { t.Kill(); }, 2.0f, 0},
      {"kill completing", [](Tween& t) { t.Kill(true); }, 8.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    int completed = 0, updates = 0;
    Tween tween =
        FloatTo(8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    Step(1, QUARTER);
    c.act(tween);
    // Taken after the action, so an update that the action itself runs is not counted as a late
    // one.
    const int updatesAfter = updates;
    Step(4, QUARTER);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(completed, c.completions);
    EXPECT_EQ(updates, updatesAfter) << "nothing runs after the tween is gone";
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, CompleteBeforeItStartsJumpsToTheEnd) {
  Transform& t = MakeObject();
  t.SetLocalScale({2, 2, 2});
  Tween tween = Tween::Scale(t, 5.0f, 1.0f).SetDelay(3.0f);
  // No step has run and the delay is still pending, yet completing must apply the end value.
  tween.Complete();
  EXPECT_EQ(t.LocalScale(), Vector3(5, 5, 5));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroUnscaledRunsOn) {
  float scaled = 0, unscaled = 0;
  Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Time::SetTimeScale(0.5f);
  // At half speed these 0.5 s add 0.25 to the scaled tween, while the unscaled one takes the full
  // 0.5 and finishes.
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
  value = 3.0f;
  FloatTo(2.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
  Step(4, QUARTER);
  EXPECT_FLOAT_EQ(value, 5.0f);

  value = 3.0f;
  // From swaps the ends: the value jumps to 10 and travels back to the 3 it held, passing 6.5
  // midway.
  FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(value, 10.0f) << "from shows its start at once";
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(value, 6.5f);
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxesFree) {
  Transform& parent = MakeObject("parent");
  parent.SetPosition({10, 0, 0});
  Transform& t = GameObject::Create("child", &parent)->GetTransform();
  t.SetLocalPosition({0, 0, 0});
  Tween::MoveX(t, 12.0f, 1.0f).SetEase(Ease::Linear);  // world x
  Tween::LocalMoveY(t, 4.0f, 1.0f).SetEase(Ease::Linear);
  Tween::ScaleZ(t, 3.0f, 1.0f).SetEase(Ease::Linear);
  // Each tween may write only its own axis, or one would undo another. The child starts at world x
  // 10, so halfway to 12 it stands at 11, which is local x 1 under the parent.
  Step(2, QUARTER);
  ExpectNear(t.Position(), {11, 2, 0});
  ExpectNear(t.LocalPosition(), {1, 2, 0});
  EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 2));
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
  Transform& parent = MakeObject("parent");
  parent.SetPosition({10, 0, 0});
  Transform& a = GameObject::Create("a", &parent)->GetTransform();
  Transform& b = GameObject::Create("b", &parent)->GetTransform();
  Tween::Move(a, {1, 1, 1}, 0.5f);
  Tween::LocalMove(b, {1, 1, 1}, 0.5f);
  Step(2, QUARTER);
  ExpectNear(a.Position(), {1, 1, 1});
  EXPECT_EQ(b.LocalPosition(), Vector3(1, 1, 1));
}

// Degrees between a rotation and the rotation by `z` degrees about z.
float OffZ(const Quaternion& q, float z) { return Quaternion::Angle(q, Quaternion::Euler(0, 0, z)); }

TEST_F(TweenTest, RotationTakesTheShortWayOrTheWholeWay) {
  Transform& shortWay = MakeObject("short");
  Transform& wholeWay = MakeObject("whole");
  shortWay.SetLocalEulerAngles({0, 0, 350});
  Tween::LocalRotate(shortWay, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Tween::LocalRotate(wholeWay, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // The short way covers 20 degrees from 350 through 0 to 10, so 2/8 s gives 355 and 5/8 s gives
  // 2.5. The other turns 720 degrees, but 360 and 720 look the same as no turn; the samples at 180
  // and 450 show that it really moves.
  const struct {
    int eighths;  // of a second since the start
    float shortZ, wholeZ;
  } samples[] = {{2, 355, 180}, {4, 0, 360}, {5, 2.5f, 450}, {8, 10, 720}};
  int now = 0;
  for (const auto& s : samples) {
    SCOPED_TRACE(s.eighths);
    Step(s.eighths - now, 0.125f);
    now = s.eighths;
    EXPECT_LT(OffZ(shortWay.LocalRotation(), s.shortZ), 0.1f) << "through 0, not through 180";
    EXPECT_LT(OffZ(wholeWay.LocalRotation(), s.wholeZ), 0.1f);
  }
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
  Transform& t = MakeObject();
  Tween::LocalRotate(t, {0, 0, 90}, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  // One and a half loops of 90 degrees make 135; without the increment the rotation would be back
  // at 45.
  Step(3, QUARTER);
  EXPECT_LT(OffZ(t.LocalRotation(), 135), 0.1f);
  Step(3, QUARTER);
  EXPECT_LT(OffZ(t.LocalRotation(), 270), 0.1f);
}

TEST_F(TweenTest, WorldRotationUnderARotatedParent) {
  Transform& parent = MakeObject("parent");
  parent.SetEulerAngles({0, 0, 90});
  Transform& t = GameObject::Create("child", &parent)->GetTransform();
  Tween::Rotate(t, {0, 0, 30}, 0.5f);
  // The target is in world space, so the parent's 90 degrees are taken off and the local angle
  // becomes 30 - 90 = -60.
  Step(2, QUARTER);
  EXPECT_LT(OffZ(t.Rotation(), 30), 0.1f);
  EXPECT_LT(OffZ(t.LocalRotation(), -60), 0.1f);
}

TEST_F(TweenTest, VectorAndColourValues) {
  Vector2 v2;
  Color colour(1, 0, 0, 1);
  Color faded(0.2f, 0.4f, 0.6f, 1.0f);
  Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, -2), 1.0f).SetEase(Ease::Linear);
  Tween::To([&] { return colour; }, [&](Color c) { colour = c; }, Color(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
  Tween::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Step(2, QUARTER);
  EXPECT_EQ(v2, Vector2(2, -1));
  EXPECT_EQ(colour, Color(0.5f, 0, 0.5f, 0.5f));
  EXPECT_EQ(faded, Color(0.2f, 0.4f, 0.6f, 0.5f)) << "only the alpha moves";
}

TEST_F(TweenTest, ZeroDurationFinishesOnItsFirstFrame) {
  int completed = 0;
  FloatTo(7.0f, 0.0f).OnComplete([&] { ++completed; });
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(value, 7.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EmptyAndKilledHandlesAreSafe) {
  Tween empty;
  empty.SetEase(Ease::OutBack).SetDelay(1).SetLoops(2).OnComplete([] {});
  empty.Play();
  empty.Restart();
  empty.Complete();
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());
  EXPECT_FLOAT_EQ(empty.Elapsed(), 0.0f);

  Tween killed = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  Step(1, QUARTER);
  killed.Kill();
  // This frame tests the handle after the system has dropped the tween, not just after the kill.
  // The calls below must neither revive it nor move the value from 0.25.
  Step(1, QUARTER);  // the system lets go of it
  killed.Restart();
  killed.Complete();
  killed.OnComplete([] { FAIL() << "a killed tween runs nothing"; });
  killed.Play();
  Step(4, QUARTER);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(killed.IsActive());
}

}  // namespace
}  // namespace ow::test
