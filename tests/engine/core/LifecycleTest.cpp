/*
 * Pins down the order in which the engine calls component hooks, and when objects really go away.
 * Recorder components write each hook into a shared journal, and tests build a scene, step frames
 * and compare the journal with the expected sequence. The other tests cover weak references,
 * routines, persistent objects, focus and quit. The last one checks the order in which an engine
 * destroys its systems. Two timings run through all of this: Awake waits until a scene or template
 * has been built, and Destroy waits until the end of the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Systems.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

using ::testing::ElementsAreArray;

// The journal and helpers are public because the case table's builders are plain lambdas that get
// the fixture as an argument.
class LifecycleTest : public EngineTest {
 public:
  std::vector<std::string> journal;

  // The journal without the per-step hooks that only add noise to ordering checks.
  std::vector<std::string> Main() const {
    std::vector<std::string> out;
    for (const auto& e : journal)
      if (e.find("FixedUpdate") == std::string::npos && e.find("LateUpdate") == std::string::npos) out.push_back(e);
    return out;
  }
  // The recorder is handed the fixture's own journal, so hooks of different objects end up in one
  // common order.
  Recorder* Add(GameObject* go, const std::string& name) { return go->AddComponent<Recorder>(journal, name); }
};

// One scene and the journal it should produce over two frames, with an optional action between
// them.
struct LifecycleCase {
  // Also used as the name under which the scene is registered and loaded, so it has to be unique
  // in the table.
  const char* name;
  // Runs inside the scene build; returns what the test does after the first frame.
  std::function<std::function<void()>(LifecycleTest&, std::vector<std::string>&)> build;
  std::vector<std::string> expected;
};

TEST_F(LifecycleTest, HookOrderTable) {
  const std::vector<LifecycleCase> cases = {
      {"every Awake and OnEnable of a load run before any Start",
       [](LifecycleTest& t, auto&) {
         t.Add(GameObject::Create("a"), "A");
         t.Add(GameObject::Create("b"), "B");
         return std::function<void()>();
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update", "A.Update",
        "B.Update"}},
      {"creation inside another's Awake wakes the new object at once",
       [](LifecycleTest& t, auto&) {
         Recorder* a = t.Add(GameObject::Create("a"), "A");
         // The hook is set after the component was added and still takes effect, because Awake is
         // held back until the scene build returns. C is enabled before A is, so it also starts
         // and updates ahead of A.
         a->onAwake = [&t] { t.Add(GameObject::Create("c"), "C"); };
         return std::function<void()>();
       },
       {"A.Awake", "C.Awake", "C.OnEnable", "A.OnEnable", "C.Start", "A.Start", "C.Update", "A.Update", "C.Update",
        "A.Update"}},
      {"disabling a parent disables its children's components; enabling again skips Awake",
       [](LifecycleTest& t, auto& j) {
         GameObject* parent = GameObject::Create("parent");
         t.Add(GameObject::Create("child", &parent->GetTransform()), "C");
         // The returned action runs after the build function has ended, so it holds a Ref by value
         // instead of a reference to the local pointer.
         Ref<GameObject> ref(parent);
         return std::function<void()>([ref, &j] {
           j.push_back("--");
           // Both switches happen between two frames, so the journal shows the pair of hooks with
           // no second Awake or Start.
           ref->SetActive(false);
           ref->SetActive(true);
         });
       },
       {"C.Awake", "C.OnEnable", "C.Start", "C.Update", "--", "C.OnDisable", "C.OnEnable", "C.Update"}},
      {"an object created inactive wakes when first activated",
       [](LifecycleTest& t, auto& j) {
         GameObject* go = GameObject::Create("sleeper");
         // Turned off before the component is added, so nothing is recorded until the action turns
         // it on after the first frame.
         go->SetActive(false);
         t.Add(go, "S");
         Ref<GameObject> ref(go);
         return std::function<void()>([ref, &j] {
           j.push_back("--");
           ref->SetActive(true);
         });
       },
       {"--", "S.Awake", "S.OnEnable", "S.Start", "S.Update"}},
      {"a component added disabled wakes but neither enables nor starts",
       [](LifecycleTest& t, auto& j) {
         Recorder* r = t.Add(GameObject::Create("x"), "X");
         // Awake has not run yet at this point, so the component is already disabled when its turn
         // comes: it wakes, but OnEnable and Start wait until it is enabled.
         r->SetEnabled(false);
         Ref<Recorder> ref(r);
         return std::function<void()>([ref, &j] {
           j.push_back("--");
           ref->SetEnabled(true);
         });
       },
       {"X.Awake", "--", "X.OnEnable", "X.Start", "X.Update"}},
      {"Destroy during an update lets the frame finish, then disables and destroys",
       [](LifecycleTest& t, auto&) {
         Recorder* a = t.Add(GameObject::Create("a"), "A");
         Recorder* b = t.Add(GameObject::Create("b"), "B");
         Ref<GameObject> victim(&b->GetGameObject());
         // B comes after A and still gets its update in this frame. On the second frame the Ref is
         // empty, so Destroy is given null and must accept it.
         a->onUpdate = [victim] { Destroy(victim.Get()); };
         return std::function<void()>();
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update", "B.OnDisable",
        "B.OnDestroy", "A.Update"}},
      {"DestroyImmediate during an update removes the object before its own update",
       [](LifecycleTest& t, auto&) {
         Recorder* a = t.Add(GameObject::Create("a"), "A");
         Recorder* b = t.Add(GameObject::Create("b"), "B");
         Ref<GameObject> victim(&b->GetGameObject());
         // Here B is gone before its turn, so B.Update is missing from the expected list even
         // though it had already started.
         a->onUpdate = [victim] { DestroyImmediate(victim.Get()); };
         return std::function<void()>();
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.OnDisable",
        "B.OnDestroy", "A.Update"}},
  };

  for (const LifecycleCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenEmptyScene("Blank");  // unloads the previous case's scene before the journal starts
    journal.clear();
    std::function<void()> after;
    // The registered function refers to locals of this loop pass, so this scene must not be loaded
    // again once the pass is over.
    SceneManager::Register(c.name, [&](Scene&) { after = c.build(*this, journal); });
    SceneManager::LoadScene(c.name);
    Step();
    // Empty for cases that do nothing between the two frames.
    if (after) after();
    Step();
    EXPECT_THAT(Main(), ElementsAreArray(c.expected));
  }
}

TEST_F(LifecycleTest, StepHooksRunInFrameOrder) {
  OpenEmptyScene();
  Add(GameObject::Create("a"), "A");
  // Drops Awake and OnEnable, which were recorded when the component was added, so the comparison
  // begins at Start.
  journal.clear();
  GetEngine().GetClock().fixedDeltaTime = FRAME;  // exactly one fixed step per frame
  Step();
  EXPECT_THAT(journal, ElementsAreArray({"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
  OpenEmptyScene();
  Template recipe{"Block", [this](GameObject& root) {
                    Recorder* r = Add(&root, "R");
                    // Set after the component was added, yet Awake already sees it as hp10: waking
                    // waits until the whole recipe has run, then goes from parent to child.
                    r->configured = "hp10";
                    Add(GameObject::Create("child", &root.GetTransform()), "C");
                  }};
  GameObject* made = Instantiate(recipe, Vector3{1, 2, 3}, Quaternion::Identity());
  ASSERT_NE(made, nullptr);
  EXPECT_THAT(journal, ElementsAreArray({"R.Awake:hp10", "R.OnEnable", "C.Awake", "C.OnEnable"}));
  EXPECT_EQ(made->GetTransform().Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(made->Name(), "Block");
}

TEST_F(LifecycleTest, RefsReadEmptyOnceTheObjectIsGone) {
  OpenEmptyScene();
  GameObject* go = GameObject::Create("a");
  Recorder* r = Add(go, "A");
  GameObject* child = GameObject::Create("child", &go->GetTransform());
  // Refs to the object, its child, its component and the component's base type must all turn empty
  // together.
  Ref<GameObject> goRef(go), childRef(child);
  Ref<Recorder> compRef(r);
  Ref<Component> baseRef = compRef;

  Destroy(go);
  EXPECT_TRUE(goRef);  // deferred: still here until the end of the frame
  EXPECT_TRUE(go->IsDestroying());
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(childRef);  // children go with their parent
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(compRef.Get(), nullptr);

  GameObject* other = GameObject::Create("b");
  Recorder* r2 = Add(other, "B");
  Ref<Recorder> r2Ref(r2);
  // Given a component, this removes just that one; its object stays in the scene, as the count of
  // 1 shows.
  DestroyImmediate(r2);
  EXPECT_FALSE(r2Ref);
  EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GetEngine().ActiveScene().ObjectCount(), 1u);
}

// A Ref's flag is made when the first Ref asks for it: one made from an object already
// destroyed, whose memory waits for the end of the frame, reads empty too.
TEST_F(LifecycleTest, RefsTakenAfterTheObjectWentReadEmpty) {
  OpenEmptyScene();
  GameObject* go = GameObject::Create("a");
  Recorder* r = Add(go, "A");
  Ref<Recorder> early(r);
  DestroyImmediate(go);
  EXPECT_FALSE(early);
  // The raw pointers may be used here only because the memory is kept until the frame ends; after
  // the Step below they must not be touched.
  EXPECT_FALSE(Ref<GameObject>(go));
  EXPECT_FALSE(Ref<Recorder>(r));
  EXPECT_FALSE(Ref<Component>(r));
  Step();
}

TEST_F(LifecycleTest, DestroyingTwiceAndInsideOnDestroyIsSafe) {
  OpenEmptyScene();
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Recorder* ra = Add(a, "A");
  Ref<GameObject> bRef(b);
  Add(b, "B");
  // Two requests from the object's own update must still lead to a single OnDestroy.
  ra->onUpdate = [&] {
    Destroy(a);
    Destroy(a);
  };
  // A's OnDestroy destroys B in the same end-of-frame pass.
  struct Chain : Component {
    Ref<GameObject> next;
    // Runs while the end-of-frame pass is already destroying A, so the pass has to pick up objects
    // that are added to it meanwhile.
    void OnDestroy() override { Destroy(next.Get()); }
  };
  a->AddComponent<Chain>()->next = bRef;
  // A single step is enough for both objects; B must not be left over for the next frame.
  Step();
  EXPECT_FALSE(bRef);
  EXPECT_EQ(GetEngine().ActiveScene().ObjectCount(), 0u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnDestroy"), 1);
}

TEST_F(LifecycleTest, OnlyOverriddenStepHooksAreDispatched) {
  OpenEmptyScene();
  auto* u = GameObject::Create("u")->AddComponent<UpdateOnly>();
  Step(3);
  EXPECT_EQ(u->updates, 3);
  // A disabled component has to leave the update list and come back when enabled, so the count
  // stays at 3 for one frame and then reaches 4.
  u->SetEnabled(false);
  Step();
  EXPECT_EQ(u->updates, 3);
  u->SetEnabled(true);
  Step();
  EXPECT_EQ(u->updates, 4);
}

TEST_F(LifecycleTest, FocusAndQuitReachLiveComponentsOnly) {
  OpenEmptyScene();
  Add(GameObject::Create("a"), "A");
  GameObject* off = GameObject::Create("off");
  Add(off, "Off");
  // Its component has been awake already, so it is left out of the notifications for being
  // inactive and not for being new.
  off->SetActive(false);
  Step();
  journal.clear();
  GetEngine().NotifyFocus(false);
  GetEngine().NotifyFocus(true);
  GetEngine().Quit();
  GetEngine().Quit();  // once only
  EXPECT_THAT(journal, ElementsAreArray({"A.Unfocus", "A.Focus", "A.Quit"}));
  EXPECT_TRUE(GetEngine().HasQuit());
}

TEST_F(LifecycleTest, RoutinesRunFromTheNextFrameUntilDoneOrDeactivated) {
  OpenEmptyScene();
  GameObject* go = GameObject::Create("r");
  auto* c = go->AddComponent<UpdateOnly>();
  int runs = 0;
  // Returning true asks for another run. The third run returns false, so five frames still give
  // three runs, and none happens inside StartRoutine itself.
  c->StartRoutine([&] { return ++runs < 3; });
  EXPECT_EQ(runs, 0);
  Step(5);
  EXPECT_EQ(runs, 3);

  int other = 0;
  // This one always asks for more, so only deactivation can end it. Activating the object again
  // must not revive it, hence 2 after four frames.
  c->StartRoutine([&] { return ++other > 0; });
  Step(2);
  go->SetActive(false);
  go->SetActive(true);
  Step(2);
  EXPECT_EQ(other, 2);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
  OpenEmptyScene("First");
  GameObject* keep = GameObject::Create("keep");
  Add(keep, "K");
  // Takes the object out of the fate of its scene; the other object, created the same way, shows
  // what happens without this call.
  DontDestroyOnLoad(keep);
  Ref<GameObject> keepRef(keep);
  Ref<GameObject> goneRef(GameObject::Create("gone"));
  SceneManager::Register("Second", [](Scene&) {});
  SceneManager::LoadScene("Second");
  Step();
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "K.OnDestroy"), 0);
}

TEST_F(LifecycleTest, SceneUnloadDisablesAndDestroysEverything) {
  OpenEmptyScene("First");
  Add(GameObject::Create("a"), "A");
  Step();
  // What is left to record is the unload alone, which has to disable a component before destroying
  // it.
  journal.clear();
  OpenEmptyScene("Second");
  EXPECT_THAT(journal, ElementsAreArray({"A.OnDisable", "A.OnDestroy"}));
}

// Each system records, while it is destroyed, which systems it can still find.
template <int N>
struct Probe final : EngineSystem {
  explicit Probe(std::vector<std::string>& log) : _log(log) {}
  ~Probe() override {
    // Writes its own number, then a digit for each system still found and a dash for each one
    // gone. It looks itself up too, so a system must remain findable while its destructor runs.
    _log.push_back(std::to_string(N) + ":" + (FindSystem<Probe<0>>() ? "0" : "-") +
                   (FindSystem<Probe<1>>() ? "1" : "-") + (FindSystem<Probe<2>>() ? "2" : "-"));
  }
  std::vector<std::string>& _log;
};

TEST(EngineTeardownTest, SystemsGoNewestFirstAndStayFindableUntilDestroyed) {
  // Declared outside the block because the probes keep a reference to it and write to it while the
  // engine is being destroyed.
  std::vector<std::string> log;
  {
    Engine engine;
    engine.AddSystem<Probe<0>>(log);
    engine.AddSystem<Probe<1>>(log);
    engine.AddSystem<Probe<2>>(log);
  }
  // Probe 2 goes first and finds all three, probe 1 then misses 2, and probe 0 finds just itself.
  EXPECT_THAT(log, ElementsAreArray({"2:012", "1:01-", "0:0--"}));
}

}  // namespace
}  // namespace ow::test
