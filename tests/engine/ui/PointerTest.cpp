/*
 * Tests the path from a screen position to a UI object and its handlers, plus the order and
 * opacity in which that UI is drawn. PointerTest builds canvases on a 720 x 1280 fake screen and
 * moves a hand-driven pointer, so a press or release takes effect at the following Step.
 * InputPointerTest sends scripted touches through InputSystem instead, covering the same clicks
 * end to end. Pointer positions have y growing upwards from the bottom left, while the recorded
 * vertices have it growing downwards from the top left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

using ::testing::ElementsAre;

class PointerTest : public UiTest {
 protected:
  // The colours of the quads drawn in the last frame, in order.
  std::vector<Color> DrawnColors() {
    // Calls pile up from frame to frame, so the old ones go first and exactly one Step is
    // recorded. The calls stay in the screen afterwards, and tests may still read their vertices.
    screen.calls.clear();
    Step();
    std::vector<Color> out;
    // One draw call is taken as one quad, and its first vertex stands for the colour of the whole
    // quad.
    for (const auto& c : screen.calls) out.push_back(c.vertices[0].color);
    return out;
  }
  std::string HitName(Vector2 at) {
    // Asks the UI directly, without a pointer or a frame, so changes made just before the call
    // must already count. No hit gives the text "none", which keeps expectations plain strings.
    GameObject* hit = UISystem::RaycastObject(at);
    return hit ? hit->Name() : "none";
  }
};

// Counts the events an object receives.
class Probe final : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override { ++downs; }
  void OnPointerUp(PointerEventData&) override { ++ups; }
  void OnPointerClick(PointerEventData& data) override {
    ++clicks;
    lastPress = data.pressPosition;
  }
  int downs = 0, ups = 0, clicks = 0;
  Vector2 lastPress;
};

// Drawing goes depth first: a parent, then its children, then the next sibling. Moving b to the
// front of its siblings therefore takes its child c along, and red, green, blue becomes green,
// blue, red.
TEST_F(PointerTest, SiblingOrderDecidesDrawingOrder) {
  UICanvas* canvas = MakeCanvas();
  Image* a = MakeImage("a", canvas->GetTransform(), {-50, 0}, {200, 200});
  Image* b = MakeImage("b", canvas->GetTransform(), {50, 0}, {200, 200});
  Image* c = MakeImage("c", b->GetTransform(), {0, 0}, {50, 50});
  Image* hidden = MakeImage("hidden", canvas->GetTransform(), {0, 0}, {50, 50});
  a->color = Color::Red();
  b->color = Color::Green();
  c->color = Color::Blue();
  // Overlaps the others but is inactive, so it must add no fourth colour to either frame.
  hidden->GetGameObject().SetActive(false);
  EXPECT_THAT(DrawnColors(), ElementsAre(Color::Red(), Color::Green(), Color::Blue()));
  b->GetTransform().SetAsFirstSibling();
  EXPECT_THAT(DrawnColors(), ElementsAre(Color::Green(), Color::Blue(), Color::Red()));
  // Vertices are in output pixels, top-left origin: b's quad starts at its lower-left corner.
  const Vertex& v = screen.calls[0].vertices[0];
  // The centre of b is 50 right of the screen's middle, at x 410, and half its width of 200 leaves
  // 310. Its lower edge is 100 below the middle, which is 640 + 100 = 740 counted from the top.
  EXPECT_FLOAT_EQ(310, v.position.x);
  EXPECT_FLOAT_EQ(740, v.position.y);
}

TEST_F(PointerTest, CanvasGroupAlphaMultipliesDownTheTree) {
  UICanvas* canvas = MakeCanvas();
  RectTransform* outer = MakeRect("outer", canvas->GetTransform(), {0, 0}, {400, 400});
  outer->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = MakeRect("inner", outer->GetTransform(), {0, 0}, {200, 200});
  CanvasGroup* innerGroup = inner->GetGameObject().AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  Image* direct = MakeImage("direct", outer->GetTransform(), {0, 0}, {10, 10});
  Image* deep = MakeImage("deep", inner->GetTransform(), {0, 0}, {10, 10});
  deep->color = Color::White().WithAlpha(0.8f);
  // The group inner was created first and would be drawn first; this makes drawn[0] the direct
  // image and drawn[1] the deep one in the checks below.
  direct->GetTransform().SetAsFirstSibling();

  std::vector<Color> drawn = DrawnColors();
  ASSERT_EQ(2u, drawn.size());
  EXPECT_FLOAT_EQ(0.5f, drawn[0].a);
  // The image's own 0.8 times both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(0.2f, drawn[1].a);

  // Cuts the chain at this group: outer no longer counts, but the group's own alpha still does,
  // giving 0.8 * 0.5 = 0.4.
  innerGroup->ignoreParentGroups = true;
  drawn = DrawnColors();
  ASSERT_EQ(2u, drawn.size());
  EXPECT_FLOAT_EQ(0.4f, drawn[1].a);

  innerGroup->alpha = 0;
  EXPECT_EQ(1u, DrawnColors().size());  // nothing to see is not drawn
  // A disabled group loses its zero alpha and its ignoreParentGroups flag together. The outer
  // group applies again, so 0.4 now comes from outer's 0.5 and not from inner's.
  innerGroup->SetEnabled(false);
  drawn = DrawnColors();
  ASSERT_EQ(2u, drawn.size());
  EXPECT_FLOAT_EQ(0.4f, drawn[1].a);
}

TEST_F(PointerTest, HitTestingFindsTheTopmostTarget) {
  UICanvas* canvas = MakeCanvas();
  // In screen pixels: back spans x 160..460, front x 260..560, both y 490..790.
  Image* back = MakeImage("back", canvas->GetTransform(), {-50, 0}, {300, 300});
  MakeImage("child", back->GetTransform(), {-100, 0}, {50, 50});
  Image* front = MakeImage("front", canvas->GetTransform(), {50, 0}, {300, 300});
  Image* small = MakeImage("small", canvas->GetTransform(), {0, 300}, {200, 200});
  small->GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // spans x 310..410, y 890..990

  struct Case {
    const char* name;
    Vector2 at;
    // Runs just before its case is checked. The scene is shared and changes are not undone, so
    // each case starts from what the earlier ones left and the order of the table matters.
    std::function<void()> setup;
    const char* expected;
  };
  // The child's centre is at x 360 - 50 - 100 = 210, left of front's edge at 260. The point {300,
  // 900} lies in small's unscaled span of 260..460 but outside the scaled 310..410.
  const Case cases[] = {
      {"overlap goes to the later sibling", {360, 640}, [] {}, "front"},
      {"only the back", {170, 640}, [] {}, "back"},
      {"a child of the back", {210, 640}, [] {}, "child"},
      {"outside everything", {10, 10}, [] {}, "none"},
      {"inside the scaled rect", {320, 900}, [] {}, "small"},
      {"outside the scaled rect, inside the unscaled one", {300, 900}, [] {}, "none"},
      {"the front stops catching", {360, 640}, [&] { front->raycastTarget = false; }, "back"},
      {"a group that does not block",
       {360, 640},
       [&] {
         // Takes back the previous case's change, so that only the group can be what lets the ray
         // through.
         front->raycastTarget = true;
         front->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       "back"},
      {"a clear image still catches",
       {360, 640},
       [&] {
         front->GetComponent<CanvasGroup>()->blocksRaycasts = true;
         front->color = Color::Clear();
       },
       "front"},
      {"an inactive object does not", {360, 640}, [&] { front->GetGameObject().SetActive(false); }, "back"},
  };
  for (const Case& c : cases) {
    c.setup();
    EXPECT_EQ(c.expected, HitName(c.at)) << c.name;
  }

  // The popup covers the whole screen, so only the order of the two canvases decides the hit. At
  // {170, 640} the first canvas offers back, which shows again once the overlay is sorted below
  // it.
  UICanvas* overlay = MakeCanvas("Overlay");
  overlay->sortingOrder = 1;
  MakeImage("popup", overlay->GetTransform(), {0, 0}, {720, 1280});
  EXPECT_EQ("popup", HitName({170, 640}));
  overlay->sortingOrder = -1;
  EXPECT_EQ("back", HitName({170, 640}));
}

TEST_F(PointerTest, ButtonClicksOnlyWhenPressAndReleaseAreOnIt) {
  struct Case {
    const char* name;
    Vector2 down, up;
    // True leaves out the Step between press and release, so both reach the UI in a single frame.
    bool sameFrame;
    // The release goes to the object that was pressed, wherever the pointer is by then: leaving
    // the button still gives one up but no click, and a press begun elsewhere gives neither.
    int clicks, ups;
  };
  // The button spans x 310..410, y 590..690 (screen pixels).
  const Case cases[] = {
      {"down and up on it", {360, 640}, {365, 645}, false, 1, 1},
      {"a tap inside one frame", {360, 640}, {360, 640}, true, 1, 1},
      {"down on it, up elsewhere", {360, 640}, {600, 100}, false, 0, 1},
      {"down elsewhere, up on it", {600, 100}, {360, 640}, false, 0, 0},
  };
  for (const Case& c : cases) {
    UICanvas* canvas = MakeCanvas();
    Image* image = MakeImage("button", canvas->GetTransform(), {0, 0}, {100, 100});
    Button* button = image->GetGameObject().AddComponent<Button>();
    // Sits on the same object as the button, showing that a click reaches every handler there and
    // not just the first.
    Probe* probe = image->GetGameObject().AddComponent<Probe>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    pointer->Press(c.down);
    if (!c.sameFrame) Step();
    pointer->Release(c.up);
    Step();
    EXPECT_EQ(c.clicks, clicks) << c.name;
    EXPECT_EQ(c.clicks, probe->clicks) << c.name;
    EXPECT_EQ(c.ups, probe->ups) << c.name;
    // Each case builds its own canvas at the same place; a leftover button would compete for the
    // next case's presses.
    DestroyImmediate(&canvas->GetGameObject());
  }
}

// In screen pixels under spans x 310..410, over 330..430 and the label 350..370. So x 360 meets
// all three and x 315 only under.
TEST_F(PointerTest, TheButtonOnTopTakesTheClick) {
  UICanvas* canvas = MakeCanvas();
  Image* under = MakeImage("under", canvas->GetTransform(), {0, 0}, {100, 100});
  Button* underButton = under->GetGameObject().AddComponent<Button>();
  Image* over = MakeImage("over", canvas->GetTransform(), {20, 0}, {100, 100});
  Button* overButton = over->GetGameObject().AddComponent<Button>();
  std::vector<std::string> log;
  underButton->onClick.AddListener([&] { log.push_back("under"); });
  overButton->onClick.AddListener([&] { log.push_back("over"); });
  // The label on the button passes the click up to the button.
  Image* label = MakeImage("label", over->GetTransform(), {-20, 0}, {20, 20});
  (void)label;

  Tap({360, 640});  // both buttons and the label
  Tap({315, 640});  // only the lower button
  EXPECT_THAT(log, ElementsAre("over", "under"));
  // Pressed on one button and released on the other: neither clicks.
  pointer->Press({315, 640});
  Step();
  // This point lies inside both buttons, but over is on top there, so the release does not count
  // as being on under.
  pointer->Release({400, 640});
  Step();
  EXPECT_THAT(log, ElementsAre("over", "under"));

  // Now under is drawn last and covers over together with its label, so the same tap changes its
  // receiver.
  over->GetTransform().SetAsFirstSibling();
  Tap({360, 640});
  EXPECT_THAT(log, ElementsAre("over", "under", "under"));
}

// The button's own flag and a group on an ancestor each block the click alone, so they are
// switched off one at a time. The last tap proves that the listener works once both allow it.
TEST_F(PointerTest, NonInteractableButtonsSwallowTheClickSilently) {
  UICanvas* canvas = MakeCanvas();
  Image* image = MakeImage("button", canvas->GetTransform(), {0, 0}, {100, 100});
  Button* button = image->GetGameObject().AddComponent<Button>();
  CanvasGroup* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->interactable = false;
  Tap({360, 640});
  button->interactable = true;
  group->interactable = false;
  Tap({360, 640});
  EXPECT_EQ(0, clicks);
  group->interactable = true;
  Tap({360, 640});
  EXPECT_EQ(1, clicks);
}

TEST(UIEventTest, InvokesInOrderAndToleratesChangesWhileRunning) {
  UIEvent event;
  std::vector<int> calls;
  event.AddListener([&] { calls.push_back(1); });
  int second = event.AddListener([&] {
    calls.push_back(2);
    event.AddListener([&] { calls.push_back(3); });  // from the next Invoke on
  });
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre(1, 2));
  // Without the removal this listener would run again and add a further one. The one it added
  // during the first Invoke stays, hence 1 and 3.
  event.RemoveListener(second);
  calls.clear();
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre(1, 3));
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(0, event.ListenerCount());
  EXPECT_THAT(calls, ElementsAre(1, 3));
}

// The listener destroys its own button while the click is being delivered, so the UI must not hold
// on to the pressed object afterwards. The Ref turns false once its object is gone.
TEST_F(PointerTest, ADestroyedPressTargetIsForgotten) {
  UICanvas* canvas = MakeCanvas();
  Image* image = MakeImage("button", canvas->GetTransform(), {0, 0}, {100, 100});
  Button* button = image->GetGameObject().AddComponent<Button>();
  Ref<GameObject> object(&image->GetGameObject());
  button->onClick.AddListener([object] { DestroyImmediate(object.Get()); });
  Tap({360, 640});
  EXPECT_FALSE(object);
  Tap({360, 640});  // nothing left to hit: no crash under the sanitizers
  EXPECT_FALSE(ui->IsPointerOverUI());
}

class InputPointerTest : public FakeScreenTest {
 protected:
  // The base call puts the fake screen in place first. InputSystem gets the same 720 x 1280 size,
  // so scripted positions and canvas positions agree.
  void InstallSystems(Engine& engine) override {
    FakeScreenTest::InstallSystems(engine);
    input = &engine.AddSystem<InputSystem>();
    input->SetOutputSize(720, 1280);
    engine.AddSystem<UISystem>();
  }
  InputSystem* input = nullptr;
};

TEST_F(InputPointerTest, ScriptedTapsReachButtonsThroughTheEngineInput) {
  UICanvas* canvas = GameObject::Create("Canvas")->AddComponent<UICanvas>();
  RectTransform* r = RectTransform::Create("button", &canvas->GetTransform());
  r->GetGameObject().AddComponent<Image>();
  Button* button = r->GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // A tap over two frames clicks, a press released off the button does not, and a tap
  // whose down and up arrive in one frame clicks.
  input->Script().Tap({360, 640}).At(3).PointerDown({360, 640}).At(4).PointerUp({10, 10});
  input->Script().At(6).PointerDown({360, 640}).PointerUp({360, 640});
  // Runs past the last scripted event, in frame 6, so that every tap has been handled before
  // counting.
  Step(9);
  EXPECT_EQ(2, clicks);
}

TEST_F(InputPointerTest, AFingerGoneOnWithinItsFirstFramePressesWhatItWentDownOn) {
  UICanvas* canvas = GameObject::Create("Canvas")->AddComponent<UICanvas>();
  RectTransform* r = RectTransform::Create("button", &canvas->GetTransform());
  r->GetGameObject().AddComponent<Image>();
  Probe* probe = r->GetGameObject().AddComponent<Probe>();
  // Down on the button and 300 pixels on before the frame reads the input, as a fast
  // flick arrives: the button is pressed, and left, so it does not click.
  input->Script().At(1).PointerDown({360, 640}).PointerMove({360, 340}).At(3).PointerUp({360, 340});
  Step(2);
  EXPECT_EQ(1, probe->downs);
  // The press position stays where the finger went down while the pointer position follows the
  // move. Choosing the target from the latter would miss the button.
  EXPECT_EQ((Vector2{360, 640}), input->PressPosition(0));
  EXPECT_EQ((Vector2{360, 340}), input->PointerPosition());
  Step(3);
  EXPECT_EQ(1, probe->ups);
  EXPECT_EQ(0, probe->clicks);
}

}  // namespace
}  // namespace ow::test
