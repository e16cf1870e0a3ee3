/*
 * Checks when a RandomObjectsAnimator triggers its three child buttons and how its list treats
 * repeated, null and destroyed entries. The animator starts disabled, so that tests can advance
 * its delays by hand through UpdateDT, while Step and StepSeconds run the engine itself. A child
 * counts as fired when its object becomes active, so the timing checks depend on Appear hiding the
 * children first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/RandomObjectsAnimator.h"
#include "game/ui/TriggerAnimator.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class RandomObjectsAnimatorTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    GameObject* group = GameObject::Create("Buttons");
    _animator = group->AddComponent<RandomObjectsAnimator>();
    _animator->SetEnabled(false);  // driven by hand through UpdateDT
    for (int i = 0; i < 3; ++i) {
      GameObject* child = GameObject::Create("Button", &group->GetTransform());
      _children.push_back(child->AddComponent<TriggerAnimator>());
      _animator->AddObject(child);
    }
  }

  // Steps UpdateDT in 0.01 s steps until `seconds`, noting when each child fires.
  std::vector<float> FireTimes(float seconds) {
    std::vector<float> fired(_children.size(), -1);
    // A child that never fires keeps -1, and one that is already active on entry is reported at
    // 0.01. The small margin keeps float rounding from dropping the last step.
    for (int step = 1; static_cast<float>(step) * 0.01f <= seconds + 1e-4f; ++step) {
      _animator->UpdateDT(0.01f);
      for (size_t i = 0; i < _children.size(); ++i)
        if (fired[i] < 0 && _children[i]->GetGameObject().ActiveSelf()) fired[i] = static_cast<float>(step) * 0.01f;
    }
    return fired;
  }

  RandomObjectsAnimator* _animator = nullptr;
  std::vector<TriggerAnimator*> _children;
};

TEST_F(RandomObjectsAnimatorTest, InOrderEntriesFireAtTheirDelaysAndMachinesStopAfterwards) {
  _animator->random = false;
  _animator->minAppearDelay = 0.2f;
  _animator->appearDelay = 0.5f;
  _animator->Appear();
  for (TriggerAnimator* child : _children) EXPECT_FALSE(child->GetGameObject().ActiveSelf());

  std::vector<float> fired = FireTimes(3.0f);
  // Entry i is due at 0.2 + i * 0.5 s, which gives 0.2, 0.7 and 1.2; the tolerance allows for
  // firing one step late.
  EXPECT_NEAR(fired[0], 0.2f, 0.011f);
  EXPECT_NEAR(fired[1], 0.7f, 0.011f);
  EXPECT_NEAR(fired[2], 1.2f, 0.011f);
  for (TriggerAnimator* child : _children) {
    EXPECT_EQ(child->State(), TriggerAnimator::APPEAR);
    EXPECT_TRUE(child->Enabled());
  }
  // Brings the total to 3.12 s, just past the stop time. The returned times are ignored, since the
  // children are already active.
  FireTimes(0.12f);  // 1 + 0.2 + 0.7 + 1.2 = 3.1 s after Appear
  for (TriggerAnimator* child : _children) {
    EXPECT_FALSE(child->Enabled());
    EXPECT_TRUE(child->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(child->GetTransform().LocalScale().x, 1);  // grown fully, never left half-way
  }
}

TEST_F(RandomObjectsAnimatorTest, AnEntryWithNoDelayFiresAtOnceAndOnlyOnce) {
  _animator->random = false;
  _animator->minAppearDelay = 0;
  _animator->appearDelay = 0.5f;
  _animator->Appear();
  EXPECT_TRUE(_children[0]->GetGameObject().ActiveSelf());
  Step(3);
  float scale = _children[0]->GetTransform().LocalScale().x;
  // Growth must have begun by now, otherwise the equality below would also hold after a restart
  // from zero.
  EXPECT_GT(scale, 0);
  // A second trigger would restart the growth from nothing.
  _animator->UpdateDT(0.02f);
  EXPECT_FLOAT_EQ(_children[0]->GetTransform().LocalScale().x, scale);
}

TEST_F(RandomObjectsAnimatorTest, RandomDelaysStayInRangeAndDisappearShrinksEveryEntry) {
  _animator->minAppearDelay = 0.1f;
  _animator->appearDelay = 0.4f;
  _animator->Appear();
  // The lower bound also catches a child that never fired, as its time stays -1. The upper one
  // leaves room for one step beyond 0.4 s.
  for (float t : FireTimes(0.5f)) {
    EXPECT_GE(t, 0.1f - 1e-4f);
    EXPECT_LE(t, 0.41f + 1e-4f);
  }
  _animator->disappearDelay = 0.25f;
  _animator->Disappear();
  EXPECT_EQ(_animator->CurrentTrigger(), TriggerAnimator::DISAPPEAR);
  // First the hand-driven time lets the delays of up to 0.25 s run out, then engine frames give
  // the last child time to shrink.
  FireTimes(0.3f);
  StepSeconds(0.3f);
  for (TriggerAnimator* child : _children) {
    EXPECT_EQ(child->State(), TriggerAnimator::DISAPPEAR);
    EXPECT_NEAR(child->GetTransform().LocalScale().x, 0, 1e-4f);
  }
}

TEST_F(RandomObjectsAnimatorTest, AnimatorsAreListedOnceAndGoneEntriesAreSkipped) {
  // These two calls name children already listed in SetUp and the third passes null, so the list
  // has to stay at three entries.
  _animator->AddAnimator(_children[1]);
  _animator->AddObject(&_children[2]->GetGameObject());
  _animator->AddObject(nullptr);
  EXPECT_EQ(_animator->appearList.size(), 3u);

  DestroyImmediate(&_children[1]->GetGameObject());
  _animator->random = false;
  _animator->Appear();
  FireTimes(3.5f);
  EXPECT_TRUE(_children[2]->GetGameObject().ActiveSelf());

  _animator->ResetAnimators();
  EXPECT_TRUE(_animator->appearList.empty());
}

TEST_F(RandomObjectsAnimatorTest, AppearOnEnableAndPhysicsStepsDriveIt) {
  _animator->random = false;
  _animator->minAppearDelay = 0.1f;
  _animator->appearDelay = 0.1f;
  _animator->appearOnEnable = true;
  // The fields are set first because enabling starts the appearance at once. The entries are due
  // at 0.1, 0.2 and 0.3 s, within the 0.35 s of engine time.
  _animator->SetEnabled(true);
  EXPECT_FALSE(_children[0]->GetGameObject().ActiveSelf());
  StepSeconds(0.35f);
  for (TriggerAnimator* child : _children) EXPECT_TRUE(child->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace ow::game
