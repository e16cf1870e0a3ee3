/*
 * Checks the system that steps the tweens: when in a frame it runs, what happens when callbacks
 * change the list it is walking, and how tweens end with their target or with the engine. Tweens
 * register on creation, move between Update and LateUpdate, and leave when finished or killed.
 * Most tests count callbacks as well as values, since a wrongly run callback often leaves the
 * value untouched. The last two tests do without the fixture, to cover an engine with no tween
 * system yet and no engine at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace ow::test {
namespace {

class TweenSystemTest : public TweenFixture {
 protected:
  // Holds the variable by reference, so it must outlive the tween. With the defaults and a start
  // of 0, the value equals the seconds played.
  Tween Counter(float& v, float end = 1.0f, float duration = 1.0f) {
    return Tween::To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
  }
};

// Starts a tween in its first Update and records what LateUpdate sees.
struct Starter : Component {
  float value = 0;
  // Starts at -1, a value the tween does not produce, so a LateUpdate that did not run cannot pass
  // for one that saw 0.
  float seenInLate = -1;
  bool started = false;
  void Update(float) override {
    if (started) return;
    started = true;
    // The tween captures `this`, so it is linked to the component and dies with it.
    Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(this);
  }
  void LateUpdate(float) override { seenInLate = value; }
};

struct Owner : Component {};

TEST_F(TweenSystemTest, TweensRunAfterUpdateAndBeforeLateUpdate) {
  auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(starter->value, 0.25f) << "a tween made in Update moves on the same frame";
  EXPECT_FLOAT_EQ(starter->seenInLate, 0.25f);
}

TEST_F(TweenSystemTest, TweensMadeInCallbacksJoinAfterTheWalk) {
  float a = 0, b = 0;
  Tween second;
  // The first tween lasts exactly one step, so the second is made while the system is still
  // walking its list; it is held back until the next step.
  Counter(a, 1.0f, 0.25f).OnComplete([&] { second = Counter(b); });
  Step(1, QUARTER);
  ASSERT_TRUE(second.IsActive());
  EXPECT_FLOAT_EQ(second.Elapsed(), 0.0f) << "it does not move in the frame it was made in";
  Step(1, QUARTER);
  EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenSystemTest, KillingFromCallbacks) {
  float own = 0, other = 0, later = 0;
  int ownUpdates = 0, completions = 0;
  // The handles are declared before the callbacks that capture them by reference, and are filled
  // in before the first step runs those callbacks.
  Tween self;
  Tween victim;
  // Killed from its own on-update on its last frame: its on-complete must not run.
  self = Counter(own, 1.0f, 0.25f).OnUpdate([&] {
    ++ownUpdates;
    self.Kill();
    victim.Kill();
  });
  self.OnComplete([&] { ++completions; });
  // The order of creation matters: the victim's turn comes after the killer's, so it must be
  // skipped although the walk has already begun. The bystander behind it still has to get its
  // turn.
  victim = Counter(other);  // after the killer on the list
  Tween bystander = Counter(later);
  Step(4, QUARTER);
  EXPECT_EQ(ownUpdates, 1);
  EXPECT_EQ(completions, 0);
  // The value is written before on-update runs, so the tween reaches 1 although it kills itself in
  // that callback.
  EXPECT_FLOAT_EQ(own, 1.0f);
  EXPECT_FLOAT_EQ(other, 0.0f) << "killed before its turn in the same walk";
  EXPECT_FLOAT_EQ(later, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // Killing everything from inside an on-complete, and the tween restarting itself.
  float looped = 0;
  int rounds = 0;
  Tween again = Counter(looped, 1.0f, 0.5f);
  // Three rounds of half a second fit in the 2 s stepped below. Restarting must revive a tween
  // that is about to be removed, and KillAll must cope with being called from within the walk.
  again.OnComplete([&] {
    if (++rounds < 3) {
      again.Restart();
    } else {
      Tweens::KillAll();
    }
  });
  // Ten seconds long, so only KillAll can have ended it by the time it is checked.
  Tween other2 = Counter(other, 5.0f, 10.0f);
  Step(8, QUARTER);
  EXPECT_EQ(rounds, 3);
  EXPECT_FALSE(again.IsActive());
  EXPECT_FALSE(other2.IsActive());
}

TEST_F(TweenSystemTest, PerTargetCompleteAndKill) {
  Transform& a = MakeObject("a");
  Transform& b = MakeObject("b");
  auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
  float faded = 1.0f;
  int aDone = 0, bDone = 0, fadeDone = 0;
  Tween::LocalMoveX(a, 4.0f, 1.0f).OnComplete([&] { ++aDone; });
  Tween::Scale(a, 2.0f, 1.0f).OnComplete([&] { ++aDone; });
  Tween::LocalMoveX(b, 4.0f, 1.0f).OnComplete([&] { ++bDone; });
  // A getter and setter pair names no object, so the link to the owner has to be set by hand. The
  // transform tweens are found by their transform without it.
  Tween fade = Counter(faded, 0.0f).SetTarget(owner).OnComplete([&] { ++fadeDone; });
  Step(1, QUARTER);

  // Returns how many tweens it completed: the move and the scale on a, but not the move on b.
  EXPECT_EQ(Tweens::Complete(&a), 2);
  EXPECT_EQ(aDone, 2);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 4.0f);
  EXPECT_EQ(a.LocalScale(), Vector3(2, 2, 2));

  const float bWhereKilled = b.LocalPosition().x;
  EXPECT_TRUE(Tweens::IsTweening(&b));
  // A plain kill leaves b where it stood and skips on-complete; with true, as for the owner below,
  // the tween jumps to its end and on-complete runs first.
  EXPECT_EQ(Tweens::Kill(&b), 1);
  EXPECT_FALSE(Tweens::IsTweening(&b));
  EXPECT_EQ(Tweens::Kill(owner, true), 1);
  EXPECT_EQ(fadeDone, 1);
  EXPECT_FLOAT_EQ(faded, 0.0f);
  Step(4, QUARTER);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, bWhereKilled);
  EXPECT_EQ(bDone, 0);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(Tweens::Kill(&b), 0);
}

TEST_F(TweenSystemTest, TweenOnADestroyedObjectIsKilledQuietly) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate);
    GameObject* object = GameObject::Create("doomed");
    int calls = 0;
    Tween move =
        Tween::Move(object->GetTransform(), {5, 5, 5}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveY(object->GetTransform(), 3.0f, 0.5f)).Append(Tween::ScaleX(object->GetTransform(), 2, 1));
    Step(1, QUARTER);
    const int callsBefore = calls;
    if (immediate) {
      DestroyImmediate(object);
    } else {
      Destroy(object);  // goes at the end of the frame
    }
    Step(8, QUARTER);
    // Destroy takes effect at the end of the frame, so the tween still updates once in the next
    // step. DestroyImmediate leaves no object for that update, hence no extra call.
    EXPECT_EQ(calls, callsBefore + (immediate ? 0 : 1)) << "no callbacks once it is gone";
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(s.IsActive()) << "the sequence plays on without touching the object, then ends";
    EXPECT_TRUE(Logs().Errors().empty());
  }
}

TEST_F(TweenSystemTest, TweenLinkedToAComponentDiesWithIt) {
  auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
  float v = 0;
  int completed = 0;
  Tween t = Counter(v).SetTarget(owner).OnComplete([&] { ++completed; });
  Step(1, QUARTER);
  DestroyImmediate(owner);
  Step(4, QUARTER);
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenSystemTest, HandlesOutliveTheEngineAndCyclesAreBroken) {
  float v = 0;
  auto kept = std::make_shared<Tween>();
  // The callback holds a handle to its own tween: a cycle the system must break.
  *kept = Counter(v).SetAutoKill(false).OnComplete([kept] { kept->Restart(); });
  Step(1, QUARTER);
  // This restarts the engine, not a tween. The handle survives it but is inactive, so the calls
  // below change nothing and v stays at 0.25.
  Restart();
  EXPECT_FALSE(kept->IsActive());
  kept->Restart();
  kept->Complete();
  EXPECT_FLOAT_EQ(v, 0.25f);
  kept.reset();
}

// A bare engine, without the tween system the harness installs.
TEST(LazyTweenSystemTest, TheFirstTweenAddsTheSystem) {
  LogCapture logs;
  Engine engine{EngineOptions{}};
  SceneManager::Register("Empty", [](Scene&) {});
  SceneManager::LoadScene("Empty");
  EXPECT_EQ(engine.GetSystem<TweenSystem>(), nullptr);
  int marker = 0;
  // The marker is just an address no tween is linked to. A query must answer 0 without creating
  // the system as a side effect.
  EXPECT_EQ(Tweens::Kill(static_cast<const void*>(&marker)), 0) << "asking makes no system";
  EXPECT_EQ(engine.GetSystem<TweenSystem>(), nullptr);
  float v = 0;
  // Creating a tween is what adds the system, in time for the very next frame to move it.
  Tween::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  EXPECT_NE(engine.GetSystem<TweenSystem>(), nullptr);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST(NoEngineTweenTest, WithoutAnEngineATweenLogsAndStaysStill) {
  LogCapture logs;
  float v = 0;
  Tween t = Tween::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f);
  EXPECT_TRUE(logs.Contains("Tween: no engine is running, the tween will not play"));
  // Complete works on the tween itself and needs no system, so the value still reaches its end.
  t.Complete();  // it can still be driven by hand
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(Tweens::KillAll(), 0);
}

}  // namespace
}  // namespace ow::test
