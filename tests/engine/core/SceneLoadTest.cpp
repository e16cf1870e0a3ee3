#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

class SceneLoadTest : public EngineTest {
 protected:
  std::vector<std::string> journal;  // outlives the engine's objects
};

TEST_F(SceneLoadTest, AsyncLoadReportsProgressFrameByFrameThenActivates) {
  OpenEmptyScene("Launch");
  std::vector<SceneManager::BuildStep> steps;
  steps.reserve(4);
  for (int i = 0; i < 4; ++i)
    steps.push_back([this, i](Scene&) {
      GameObject::Create("part" + std::to_string(i))->AddComponent<Recorder>(journal, "P" + std::to_string(i));
    });
  SceneManager::Register("Main", steps);

  auto op = SceneManager::LoadSceneAsync("Main");
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  std::vector<float> seen;
  while (!op->IsDone()) {
    Step();
    seen.push_back(op->Progress());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), op->IsDone() ? "Main" : "Launch");
    ASSERT_LT(seen.size(), 10u);
  }
  const std::vector<float> expected{0.225f, 0.45f, 0.675f, 0.9f, 1.0f};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6f) << "frame " << i;
  // Nothing of the new scene woke while it was being built.
  EXPECT_EQ(journal.front(), "P0.Awake");
  EXPECT_EQ(journal.size(), 8u);  // Awake and OnEnable of four parts, all at activation
  EXPECT_EQ(SceneManager::GetActiveScene().ObjectCount(), 4u);
}

// A scene built over several frames holds its components until it opens; one destroyed
// on an earlier frame has been freed by then, and is neither woken nor read.
TEST_F(SceneLoadTest, ComponentDestroyedWhileItsSceneIsBuiltNeverWakes) {
  OpenEmptyScene("Launch");
  Recorder* doomed = nullptr;
  Recorder* kept = nullptr;
  SceneManager::Register("Main",
                         std::vector<SceneManager::BuildStep>{
                             [&](Scene&) {
                               GameObject* go = GameObject::Create("doomed");
                               doomed = go->AddComponent<Recorder>(journal, "D");
                               go->AddComponent<Recorder>(journal, "E");
                             },
                             [&](Scene&) { kept = GameObject::Create("kept")->AddComponent<Recorder>(journal, "K"); },
                             [&](Scene&) { DestroyImmediate(&doomed->GetGameObject()); },
                             [](Scene&) {},
                         });
  auto op = SceneManager::LoadSceneAsync("Main");
  for (int i = 0; i < 10 && !op->IsDone(); ++i) Step();
  ASSERT_TRUE(op->IsDone());
  ASSERT_NE(kept, nullptr);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "K.Awake");
  for (const std::string& line : journal) EXPECT_EQ(line.front(), 'K') << line;
}

// With a budget, a frame runs steps while its part of real time lasts, and opens the
// scene in the same frame when the build is done within it.
TEST_F(SceneLoadTest, AStepBudgetBuildsSeveralStepsAFrame) {
  struct Case {
    double budget;
    double stepSeconds;  // real time each step takes
    std::vector<float> progress;
  };
  const Case cases[] = {
      {1.0, 0.0, {1.0f}},
      {0.05, 0.02, {0.675f, 1.0f}},  // three steps fill the budget, the fourth opens it
      {0.01, 0.02, {0.225f, 0.45f, 0.675f, 0.9f, 1.0f}},
  };
  for (const Case& c : cases) {
    OpenEmptyScene("Launch");
    std::vector<SceneManager::BuildStep> steps(4, [this, &c](Scene&) {
      GameObject::Create("part");
      AdvanceClock(c.stepSeconds);
    });
    SceneManager::Register("Main", steps);
    auto op = SceneManager::LoadSceneAsync("Main");
    op->stepBudget = c.budget;
    std::vector<float> seen;
    while (!op->IsDone() && seen.size() < 10) {
      Step();
      seen.push_back(op->Progress());
    }
    ASSERT_EQ(seen.size(), c.progress.size()) << "budget " << c.budget;
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.progress[i], 1e-6f) << "frame " << i;
    EXPECT_EQ(SceneManager::GetActiveScene().ObjectCount(), 4u);
  }
}

TEST_F(SceneLoadTest, ActivationCanBeHeldAt90Percent) {
  OpenEmptyScene("Launch");
  SceneManager::Register("Main", [](Scene&) { GameObject::Create("x"); });
  auto op = SceneManager::LoadSceneAsync("Main");
  op->allowSceneActivation = false;
  // One frame is enough for the single build step; the others show that the load waits for
  // permission.
  Step(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
}

TEST_F(SceneLoadTest, LoadDuringAFrameWaitsForTheEndOfIt) {
  OpenEmptyScene("A");
  auto* r = GameObject::Create("a")->AddComponent<Recorder>(journal, "A");
  SceneManager::Register("B", [](Scene&) { GameObject::Create("b"); });
  // Asked for inside Update: the frame still goes on to A.LateUpdate, then A is unloaded and B
  // opened before Step returns.
  r->onUpdate = [] { SceneManager::LoadScene("B"); };
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
  EXPECT_EQ(journal.back(), "A.OnDestroy");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "A.LateUpdate"), journal.end());
}

// Focus and quit are dispatched between frames; a load asked for there must not free the
// asking component while it is still inside its hook.
TEST_F(SceneLoadTest, LoadFromAHookBetweenFramesWaitsForTheNextFrameBoundary) {
  struct Case {
    const char* hook;
    // Points to the Recorder field that holds the action, so one loop can test both hooks.
    std::function<void()> Recorder::*action;
    std::function<void(Engine&)> dispatch;
  };
  const Case cases[] = {
      {"Unfocus", &Recorder::onFocus, [](Engine& e) { e.NotifyFocus(false); }},
      {"Quit", &Recorder::onQuit, [](Engine& e) { e.Quit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    // Starts over for each case, so a lost focus or a quit does not carry into the next.
    Restart();
    journal.clear();
    OpenEmptyScene("A");
    auto* r = GameObject::Create("a")->AddComponent<Recorder>(journal, "A");
    SceneManager::Register("B", [](Scene&) { GameObject::Create("b"); });
    Step();
    // Recorder runs this action first and then writes its line through its own members, so a load
    // carried out at once would leave it using a destroyed object.
    r->*c.action = [] { SceneManager::LoadScene("B"); };
    c.dispatch(GetEngine());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
    EXPECT_EQ(journal.back(), std::string("A.") + c.hook);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
    EXPECT_EQ(journal.back(), "A.OnDestroy");
  }
}

// Adding a component is a dispatch too: its Awake runs inside AddComponent.
TEST_F(SceneLoadTest, LoadFromAwakeOfAComponentAddedBetweenFramesWaitsForTheFrameBoundary) {
  struct LoadsInAwake : Component {
    void Awake() override {
      SceneManager::LoadScene("B");
      // This write needs the component to be alive after LoadScene returns.
      woke = true;  // still inside its own hook
    }
    bool woke = false;
  };
  OpenEmptyScene("A");
  SceneManager::Register("B", [](Scene&) {});
  // Held as a Ref because the component is gone after the Step below, where a raw pointer would
  // dangle.
  Ref<LoadsInAwake> c(GameObject::Create("a")->AddComponent<LoadsInAwake>());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
  EXPECT_TRUE(c->woke);
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
  EXPECT_FALSE(c);
}

// A build step that asks for another scene abandons the one being built.
TEST_F(SceneLoadTest, LoadFromABuildStepReplacesTheSceneBeingBuilt) {
  int laterSteps = 0;
  SceneManager::Register("B", [](Scene&) { GameObject::Create("b"); });
  SceneManager::Register("A", std::vector<SceneManager::BuildStep>{
                                  [](Scene&) { SceneManager::LoadScene("B"); },
                                  [&laterSteps](Scene&) { ++laterSteps; },
                              });
  SceneManager::LoadScene("A");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
  // The second step of A would raise this count if building went on after the request for B.
  EXPECT_EQ(laterSteps, 0);
}

// A scene's own Awake may ask for the next scene (a launch scene that forwards at once):
// the first finishes opening, the second follows at the next frame boundary.
TEST_F(SceneLoadTest, LoadFromAwakeOfTheOpeningSceneFollowsIt) {
  SceneManager::Register("Next", [](Scene&) { GameObject::Create("n"); });
  SceneManager::Register("Launch", [this](Scene&) {
    // During a build AddComponent returns before Awake runs, so onAwake is set in time.
    GameObject::Create("l")->AddComponent<Recorder>(journal, "L")->onAwake = [] { SceneManager::LoadScene("Next"); };
  });
  SceneManager::LoadScene("Launch");
  // Launch is open even though its Awake has already asked for Next.
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Launch");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Next");
  EXPECT_EQ(journal.back(), "L.OnDestroy");
}

TEST_F(SceneLoadTest, UnknownSceneIsAnErrorAndChangesNothing) {
  OpenEmptyScene("A");
  SceneManager::LoadScene("Nowhere");
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // The handle exists and is already done, so a loop that waits on it ends at once.
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "A");
  // One error from each of the two calls.
  EXPECT_EQ(Logs().Errors().size(), 2u);
  EXPECT_TRUE(Logs().Contains("Scene 'Nowhere' couldn't be loaded because it has not been registered"));
}

TEST_F(SceneLoadTest, FindAndRootOrder) {
  Scene& scene = OpenEmptyScene("A");
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* deep = GameObject::Create("deep", &GameObject::Create("mid", &b->GetTransform())->GetTransform());
  // Find looks below the roots: deep sits under mid, which sits under b.
  EXPECT_EQ(scene.Find("deep"), deep);
  b->GetTransform().SetSiblingIndex(0);
  // Index 0 puts b ahead of a although it was created later.
  EXPECT_EQ(scene.RootObjects(), (std::vector<GameObject*>{b, a}));
  deep->GetTransform().SetParent(nullptr);
  // Detaching turns deep into a root and places it after the others: b, a, deep.
  EXPECT_EQ(scene.RootObjects().back(), deep);
}

}  // namespace
}  // namespace ow::test
