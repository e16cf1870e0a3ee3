/*
 * Events and callback lists are fired here while their listeners come, go and die, and a text log
 * shows who ran and in what order. A ScriptableEvent calls its subscribed listeners directly;
 * ScriptableEventsListener ties such events to callback lists for as long as it is enabled, and
 * MonoEventsCaller runs its lists from the object's lifecycle. Both kinds of list must survive
 * edits made by the very callbacks they are running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/events/CallbackList.h"
#include "game/core/events/MonoEvent.h"
#include "game/core/events/MonoEventsCaller.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/core/events/ScriptableEventsListener.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// Writes one "tag:event:parameter" entry per call, then runs the optional hook. Logging comes
// first, so the call is recorded even if the hook edits the event. The log is held by reference
// and must outlive the recorder.
struct Recorder : ScriptableEvent::IListener {
  explicit Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
  void OnEvent(ScriptableEvent& e) override {
    _log.push_back(_tag + ":" + e.name + ":" + std::to_string(e.IntParameter));
    if (onEvent) onEvent(e);
  }
  std::function<void(ScriptableEvent&)> onEvent;

 private:
  std::vector<std::string>& _log;
  std::string _tag;
};

TEST(ScriptableEventTest, ListenersAreCalledOnceEachInSubscriptionOrder) {
  ScriptableEvent event("grid");
  std::vector<std::string> log;
  Recorder a(log, "a"), b(log, "b");
  event.Subscribe(&b);
  event.Subscribe(&a);
  // The repeated subscription neither adds b a second time nor moves it behind a.
  event.Subscribe(&b);
  event.IntParameter = 7;
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"b:grid:7", "a:grid:7"}));
  EXPECT_EQ(event.IntParameter, 7);

  log.clear();
  event.Unsubscribe(&b);
  event.Unsubscribe(&b);
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a:grid:7"}));
}

TEST(ScriptableEventTest, ListenerTellsEventsApartAndDeadListenersAreSkipped) {
  ScriptableEvent merged("merged"), tapped("tapped");
  std::vector<std::string> log;
  Recorder a(log, "a");
  std::string which;
  // Events are told apart by address, so one listener can serve several of them.
  a.onEvent = [&](ScriptableEvent& e) { which = (&e == &tapped) ? "tapped" : "merged"; };
  merged.Subscribe(&a);
  tapped.Subscribe(&a);
  {
    Recorder gone(log, "gone");
    // The listener leaves its scope while still subscribed; calling it afterwards would touch dead
    // memory and add a "gone" entry.
    tapped.Subscribe(&gone);
  }
  tapped.Invoke();
  EXPECT_EQ(which, "tapped");
  EXPECT_EQ(log, (std::vector<std::string>{"a:tapped:0"}));
  ScriptableEvent empty;
  empty.Invoke();
}

TEST(ScriptableEventTest, NamedEventsAreSharedAssets) {
  // Shared assets last as long as their engine, so one is created before the first named event is
  // fetched.
  Engine engine;
  ScriptableEvent& grid = ScriptableEvents::Get("grid_changed");
  EXPECT_EQ(&ScriptableEvents::Get("grid_changed"), &grid);
  EXPECT_NE(&ScriptableEvents::Get("gift_box_tapped"), &grid);
  EXPECT_EQ(grid.name, "grid_changed");
}

TEST(ScriptableEventTest, ChangesDuringInvokeTakeEffectSafely) {
  ScriptableEvent event("e");
  std::vector<std::string> log;
  Recorder a(log, "a"), c(log, "c");
  // Held on the heap so that a's hook can destroy it in the middle of an invoke.
  auto b = std::make_unique<Recorder>(log, "b");
  Recorder late(log, "late");
  // a unsubscribes c, destroys b and subscribes a newcomer, all during one invoke.
  a.onEvent = [&](ScriptableEvent& e) {
    e.Unsubscribe(&c);
    b.reset();
    e.Subscribe(&late);
  };
  event.Subscribe(&a);
  event.Subscribe(b.get());
  event.Subscribe(&c);
  event.Invoke();
  // Removal counts at once, so c is not called although it was subscribed when the invoke began.
  // Additions wait, so late is first called by the next invoke.
  EXPECT_EQ(log, (std::vector<std::string>{"a:e:0"}));
  log.clear();
  // Without this the second invoke would run the same edits again.
  a.onEvent = nullptr;
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a:e:0", "late:e:0"}));
}

class EventComponentsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
};

TEST_F(EventComponentsTest, CallbackListRunsInOrderSkipsDestroyedTargetsAndToleratesEdits) {
  std::vector<std::string> log;
  auto* target = GameObject::Create("Target")->AddComponent<MonoEvent>();
  target->callback.Add([&] { log.push_back("target"); });
  CallbackList list;
  list.Add([&] { log.push_back("first"); });
  // Bound to a component instead of a plain lambda, so the list can notice when its target is
  // destroyed and pass over the entry.
  list.Add(target, &MonoEvent::CallEvent);
  list.Add([&] {
    log.push_back("editor");
    list.Clear();
  });
  list.Add([&] { log.push_back("last"); });
  list.Invoke();
  // The clear made by the third callback does not cut the running pass short: "last" still runs,
  // and the list is empty only for later invokes.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "target", "editor", "last"}));
  EXPECT_TRUE(list.Empty());

  log.clear();
  list.Add(target, &MonoEvent::CallEvent);
  list.Add([&] { log.push_back("after"); });
  DestroyImmediate(&target->GetGameObject());
  list.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
  CallbackList().Invoke();
}

TEST_F(EventComponentsTest, ListenerComponentRunsEveryMatchingEntryInArrayOrder) {
  ScriptableEvent gift("gift"), other("other");
  std::vector<std::string> log;
  GameObject* host = GameObject::Create("Listener");
  // Inactive before the component is added, so the entries can be filled in before it subscribes
  // to their events.
  host->SetActive(false);
  auto* listener = host->AddComponent<ScriptableEventsListener>();
  listener->listeners.resize(3);
  listener->listeners[0].targetEvent = &gift;
  listener->listeners[0].callback.Add([&] { log.push_back("first " + std::to_string(gift.IntParameter)); });
  listener->listeners[1].targetEvent = &other;
  listener->listeners[1].callback.Add([&] { log.push_back("other"); });
  // The same event appears at 0 and 2 with another between them, which shows that both entries run
  // and that the middle one stays silent.
  listener->listeners[2].targetEvent = &gift;
  listener->listeners[2].callback.Add([&] { log.push_back("second"); });

  gift.Invoke();
  EXPECT_TRUE(log.empty());  // not subscribed while inactive
  host->SetActive(true);
  gift.IntParameter = 4;
  gift.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first 4", "second"}));

  log.clear();
  listener->SetEnabled(false);
  gift.Invoke();
  other.Invoke();
  EXPECT_TRUE(log.empty());
  // Enabled again before the destruction, so destroying the object has a live subscription to end.
  listener->SetEnabled(true);
  DestroyImmediate(host);
  gift.Invoke();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventComponentsTest, MonoEventsCallerFollowsTheLifecycle) {
  std::vector<std::string> log;
  // The recipe fills the lists before the object wakes; callbacks added after Instantiate would
  // miss awake and enable.
  Template recipe{"Caller", [&](GameObject& root) {
                    auto* caller = root.AddComponent<MonoEventsCaller>();
                    caller->onAwake.Add([&] { log.push_back("awake"); });
                    caller->onEnable.Add([&] { log.push_back("enable"); });
                    caller->onStart.Add([&] { log.push_back("start"); });
                    caller->onUpdate.Add([&] { log.push_back("update"); });
                    caller->onApplicationUnfocus.Add([&] { log.push_back("unfocus"); });
                    caller->onApplicationQuit.Add([&] { log.push_back("quit"); });
                    caller->onDestroy.Add([&] { log.push_back("destroy"); });
                  }};
  GameObject* object = Instantiate(recipe);
  // Two steps give one start but two updates.
  Step(2);
  GetEngine().NotifyFocus(false);
  // Regaining focus adds nothing to the log, since the unfocus list runs only when focus is lost.
  GetEngine().NotifyFocus(true);
  GetEngine().Quit();
  DestroyImmediate(object);
  EXPECT_EQ(log,
            (std::vector<std::string>{"awake", "enable", "start", "update", "update", "unfocus", "quit", "destroy"}));
}

}  // namespace
}  // namespace ow::game
