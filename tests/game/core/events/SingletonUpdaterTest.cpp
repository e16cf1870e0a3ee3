/*
 * Tests the updater that calls managed components itself, in the order in which they registered.
 * Enabling a component registers it and disabling or destroying it takes it out, so the tests
 * drive registration through the component state and read the result from a log of tags and time
 * steps. Half of them change the registrations while the updater is walking its entries, where
 * nobody still due may be skipped and nobody may be called twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/events/SingletonUpdater.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// The components have no link to the fixture, so they log through this pointer. It is valid only
// from SetUp to TearDown, and a managed update outside that span would dereference null.
std::vector<std::string>* g_log = nullptr;

struct Ticker : ManagedUpdateMono {
  std::string tag;
  // Runs after the log entry is written, so a ticker that disables itself here has still been
  // recorded.
  std::function<void()> onUpdate;
  void ManagedUpdate(float dT) override {
    g_log->push_back(tag + " " + ToInvariant(dT));
    if (onUpdate) onUpdate();
  }
};
struct Stepper : ManagedFixedUpdateMono {
  void ManagedFixedUpdate(float dT) override { g_log->push_back("fixed " + ToInvariant(dT)); }
};
struct Closer : ManagedLateUpdateMono {
  void ManagedLateUpdate(float dT) override { g_log->push_back("late " + ToInvariant(dT)); }
};

class SingletonUpdaterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log = &_log;
    OpenEmptyScene();
    GameObject::Create("Updater")->AddComponent<SingletonUpdater>();
  }
  void TearDown() override {
    test::EngineTest::TearDown();
    g_log = nullptr;
  }
  Ticker* AddTicker(const std::string& tag) {
    auto* t = GameObject::Create(tag)->AddComponent<Ticker>();
    t->tag = tag;
    return t;
  }
  std::vector<std::string> _log;
};

TEST_F(SingletonUpdaterTest, DispatchesEachKindWithItsTimeStep) {
  GameObject* host = GameObject::Create("Managed");
  auto* ticker = host->AddComponent<Ticker>();
  ticker->tag = "update";
  host->AddComponent<Stepper>();
  host->AddComponent<Closer>();
  Time::SetFixedDeltaTime(0.25f);
  Step(1, 0.25f);
  // A frame as long as the fixed step gives exactly one physics step, and it comes before the
  // update.
  EXPECT_EQ(_log, (std::vector<std::string>{"fixed 0.25", "update 0.25", "late 0.25"}));

  _log.clear();
  Time::SetTimeScale(0.5f);
  // Each frame adds 0.25 * 0.5 = 0.125 s of game time, so the fixed step of 0.25 s is reached only
  // in the second frame.
  Step(2, 0.25f);
  // Half speed: one physics step in two frames, always a whole step long.
  EXPECT_EQ(_log, (std::vector<std::string>{"update 0.125", "late 0.125", "fixed 0.25", "update 0.125", "late 0.125"}));
}

TEST_F(SingletonUpdaterTest, RegistrationFollowsEnabledStateWithoutDuplicates) {
  Ticker* a = AddTicker("a");
  Ticker* b = AddTicker("b");
  // Already registered by being enabled, so this must not lead to a second call per frame.
  SingletonUpdater::Register(a);
  EXPECT_TRUE(SingletonUpdater::IsRegistered(a));
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"a 0.25", "b 0.25"}));

  _log.clear();
  a->SetEnabled(false);
  EXPECT_FALSE(SingletonUpdater::IsRegistered(a));
  a->SetEnabled(true);  // re-enabled objects go to the end
  b->GetGameObject().SetActive(false);
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"a 0.25"}));

  _log.clear();
  DestroyImmediate(&a->GetGameObject());
  b->GetGameObject().SetActive(true);
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"b 0.25"}));
}

TEST_F(SingletonUpdaterTest, ChangesDuringTheWalkSkipNobody) {
  Ticker* a = AddTicker("a");
  Ticker* b = AddTicker("b");
  Ticker* c = AddTicker("c");
  // b, mid-walk: unregisters a (already called) and adds d, which joins this pass.
  b->onUpdate = [&] {
    a->SetEnabled(false);
    auto* d = b->GetGameObject().AddComponent<Ticker>();
    d->tag = "d";
    b->onUpdate = nullptr;
  };
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"a 0.25", "b 0.25", "c 0.25", "d 0.25"}));

  _log.clear();
  // c, mid-walk, destroys the object of b and d (an entry after it) and leaves.
  c->onUpdate = [&] {
    DestroyImmediate(&b->GetGameObject());
    c->SetEnabled(false);
  };
  // Registered after d, so it stands behind the entries that c removes and would be the one
  // skipped if the walk lost its place.
  Ticker* e = AddTicker("e");
  e->onUpdate = [] {};
  Step(1, 0.25f);
  // Here b ran before c destroyed it, while d was still waiting and is never called.
  EXPECT_EQ(_log, (std::vector<std::string>{"b 0.25", "c 0.25", "e 0.25"}));
  _log.clear();
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"e 0.25"}));
}

TEST_F(SingletonUpdaterTest, LeavingAndComingBackDuringTheWalkIsOneCall) {
  Ticker* a = AddTicker("a");
  Ticker* b = AddTicker("b");
  Ticker* c = AddTicker("c");
  // a toggles itself, and toggles c before c's turn; b toggles a, already called.
  const auto toggle = [](Ticker* t) {
    t->SetEnabled(false);
    t->SetEnabled(true);
  };
  // The first call of a raises this to 1, so both hooks toggle only during the first pass and the
  // second one shows the resulting order undisturbed.
  int passes = 0;
  a->onUpdate = [&] {
    if (passes++ > 0) return;
    toggle(a);
    toggle(c);
  };
  b->onUpdate = [&] {
    if (passes == 1) toggle(a);
  };
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"a 0.25", "b 0.25", "c 0.25"}));

  // Toggling between frames moves an entry to the end, but leaving and returning within one walk
  // does not.
  _log.clear();
  Step(1, 0.25f);
  EXPECT_EQ(_log, (std::vector<std::string>{"a 0.25", "b 0.25", "c 0.25"})) << "each kept its place";
}

}  // namespace
}  // namespace ow::game
