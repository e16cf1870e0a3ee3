/*
 * Checks how a sequence places child tweens, gaps and callbacks on one timeline and then drives
 * them itself. The tests build a sequence, step the engine in exact quarter seconds and compare
 * two floats, x and y, and a log of callback names with values worked out by hand. A child reads
 * its start when its turn comes, so the order of children decides the values. Building has to
 * finish before the first step, because a started sequence refuses changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace ow::test {
namespace {

class SequenceTest : public TweenFixture {
 protected:
  float x = 0, y = 0;
  std::vector<std::string> events;
  // Linear, so that expected values follow from simple proportions. The start is not given: the
  // getter supplies whatever x holds when the tween begins.
  Tween X(float end, float duration) {
    return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
  }
  Tween Y(float end, float duration) {
    return Tween::To([this] { return y; }, [this](float v) { y = v; }, end, duration).SetEase(Ease::Linear);
  }
  // Returns a callback that appends its name, so the contents of events show which callbacks ran,
  // how often and in what order.
  std::function<void()> Note(std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksShareOneTimeline) {
  Sequence s = Sequence::Create();
  s.Append(X(1, 1))      // 0 .. 1
      .Append(X(3, 1))   // 1 .. 2, starts from where the first one left x
      .Join(Y(2, 0.5f))  // 1 .. 1.5
      .InsertCallback(0.5f, Note("half"))
      .AppendInterval(0.5f)  // 2 .. 2.5
      .AppendCallback(Note("end"));
  s.OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

  // Rows are half a second apart. At 1.5 s, the third row, x is halfway from 1 to 3 and so 2,
  // while y has just reached its end at 2.
  const struct {
    float x, y;
    std::vector<std::string> events;
  } expected[] = {
      {0.5f, 0, {"half"}}, {1, 0, {"half"}}, {2, 2, {"half"}}, {3, 2, {"half"}}, {3, 2, {"half", "end", "complete"}},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Step(2, QUARTER);
    EXPECT_FLOAT_EQ(x, expected[i].x);
    EXPECT_FLOAT_EQ(y, expected[i].y);
    EXPECT_EQ(events, expected[i].events);
  }
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildrenAreDrivenByTheSequenceOnly) {
  int childDone = 0;
  Tween child = X(1, 1).OnComplete([&] { ++childDone; });
  // The interval is in place before the child is appended, so the child runs from 0.5 to 1.5 s.
  // After four quarters it is half done, and after six it is finished.
  Sequence s = Sequence::Create().PrependInterval(0.5f).Append(child);
  Step(1, QUARTER);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "only the sequence is on the system";
  // Pause and Kill on a child are ignored while a sequence owns it; otherwise a child could drop
  // out and leave the timeline with a hole.
  child.Pause();
  child.Kill();
  EXPECT_TRUE(child.IsActive()) << "the child's own controls do nothing";
  Step(3, QUARTER);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(2, QUARTER);
  EXPECT_EQ(childDone, 1);
  EXPECT_FALSE(child.IsActive()) << "killed with its sequence";
}

TEST_F(SequenceTest, PrependIntervalPushesEverythingLater) {
  Sequence s = Sequence::Create();
  // Prepending shifts what is already there, callbacks included: the tween and the callback at 0
  // both move to 1 s, which the fourth quarter reaches exactly.
  s.Append(X(1, 1)).InsertCallback(0, Note("start")).PrependInterval(1.0f);
  Step(2, QUARTER);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(x, 0.0f);
  Step(2, QUARTER);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, LoopsRestartAndYoyo) {
  struct Case {
    LoopType type;
    float xAt[4];  // at 1.5, 2.5, 3.5 and 4 s: two children of one second, two loops
    int startCallbacks;
  };
  const Case cases[] = {
      {LoopType::Restart, {1.5f, 0.5f, 1.5f, 2.0f}, 2},
      {LoopType::Yoyo, {1.5f, 1.5f, 0.5f, 0.0f}, 1},  // backwards, callbacks stay quiet
      {LoopType::Incremental, {1.5f, 0.5f, 1.5f, 2.0f}, 2},
  };
  // Steps between the samples: 6, 4, 4 and 2 quarters add up to 1.5, 2.5, 3.5 and 4 s.
  const int quarters[4] = {6, 4, 4, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    x = 0;
    int starts = 0;
    Sequence s = Sequence::Create();
    s.Append(X(1, 1)).Append(X(2, 1)).InsertCallback(0, [&] { ++starts; }).SetLoops(2, c.type);
    for (int i = 0; i < 4; ++i) {
      Step(quarters[i], QUARTER);
      EXPECT_FLOAT_EQ(x, c.xAt[i]) << "step " << i;
    }
    EXPECT_EQ(starts, c.startCallbacks);
    EXPECT_FALSE(s.IsActive());
  }
}

TEST_F(SequenceTest, BigStepsStillPassEveryChildInOrder) {
  Sequence s = Sequence::Create();
  s.Append(X(1, 0.1f)).AppendCallback(Note("a")).Append(X(5, 0.1f)).AppendCallback(Note("b")).Append(Y(1, 0.1f));
  // One step of 0.2 s covers both x tweens and reaches both callbacks. The second step runs past
  // the end at 0.3 s and must not fire them again.
  Step(1, 0.2f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
  Step(1, 0.2f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SequenceTest, KeptSequenceRestartsItsChildrenFromTheirStarts) {
  Sequence s = Sequence::Create();
  s.Append(X(1, 0.5f)).Append(X(4, 0.5f)).Join(Y(3, 0.5f)).SetAutoKill(false).SetDelay(0.25f);
  // Five quarters are the 0.25 s delay plus the full second of children.
  Step(5, QUARTER);
  EXPECT_FLOAT_EQ(x, 4.0f);
  EXPECT_TRUE(s.IsComplete());
  s.Restart();
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  // Restart waits out the delay again: of these two quarters one is delay and one plays, which is
  // half of the first child. Two more reach the middle of the second, 1 + 3 x 0.5 = 2.5.
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(x, 2.5f) << "the second child starts from 1 again";
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeft) {
  int childDone = 0;
  Sequence s = Sequence::Create();
  s.Append(X(1, 1)).AppendCallback(Note("mid")).Append(X(2, 1).OnComplete([&] { ++childDone; }));
  Step(1, QUARTER);
  // Called at 0.25 s, this has to finish the first child, run the callback and then play the
  // second child to its end, with that child's own on-complete.
  s.Complete();
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_EQ(events, std::vector<std::string>{"mid"});
  EXPECT_EQ(childDone, 1);
}

TEST_F(SequenceTest, NestedSequenceAndDelayedChild) {
  Sequence inner = Sequence::Create();
  inner.Append(Y(1, 0.5f)).Append(Y(0, 0.5f));
  Sequence outer = Sequence::Create();
  outer.Append(X(1, 0.5f).SetDelay(0.5f)).Append(inner);
  // A child's delay counts towards its length: 0.5 s delay and 0.5 s move, then the inner second,
  // make 2.
  EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
  Step(3, QUARTER);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(3, QUARTER);
  EXPECT_FLOAT_EQ(y, 1.0f);
  Step(2, QUARTER);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RefusedChanges) {
  Tween child = X(1, 1);
  Sequence s = Sequence::Create().Append(child);
  // The child already belongs to s, so this append is refused with a log line and the other
  // sequence stays empty, with a duration of 0.
  Sequence other = Sequence::Create().Append(child);
  EXPECT_TRUE(Logs().Contains("Tween: only a new tween that is in no sequence can join one"));
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);

  // An endless child would give the sequence no end, so it counts as a single loop: 1 + 1 = 2
  // seconds.
  Tween endless = Y(1, 1).SetLoops(-1);
  s.Append(endless);
  EXPECT_TRUE(Logs().Contains("Tween: an endless tween inside a sequence plays one loop"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

  Step(1, QUARTER);
  // The first step has started the sequence, so the interval is dropped and the duration stays at
  // 2.
  s.AppendInterval(5);
  EXPECT_TRUE(Logs().Contains("Tween: a sequence cannot change once it has started"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
}

TEST_F(SequenceTest, DelayedCallRunsOnce) {
  int calls = 0;
  Tween::DelayedCall(0.5f, [&] { ++calls; });
  Step(1, QUARTER);
  EXPECT_EQ(calls, 0);
  Step(4, QUARTER);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ow::test
