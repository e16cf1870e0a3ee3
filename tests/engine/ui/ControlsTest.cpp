/*
 * Drives a ScrollRect and a FloatingJoystick with simulated pointer input and checks where their
 * rects end up. Each fixture's Build makes a canvas, adds the control and wires its public fields.
 * A test then gives input to the inherited pointer, calls Step to run frames, and reads the
 * resulting positions back. A press, move or release that must be seen separately gets a frame of
 * its own. Pointer positions are screen pixels from the bottom left, which equal canvas units
 * while the canvas scale is 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

// A 400 x 300 viewport in the middle of the screen (x 160..560, y 490..790) over a
// content column 1000 high, anchored to the viewport's top.
class ScrollTest : public UiTest {
 protected:
  // The content stretches across the view and hangs from its top edge, so its anchored y is 0 at
  // the top of the list and grows as the list moves up. The largest offset is contentHeight minus
  // the view's 300, so 700 by default.
  void Build(float contentHeight = 1000) {
    UICanvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect("view", canvas->GetTransform(), {0, 0}, {400, 300});
    // Gives the viewport a graphic that the pointer can hit where no row lies under it.
    view->GetGameObject().AddComponent<Image>();
    scroll = view->GetGameObject().AddComponent<ScrollRect>();
    content = RectTransform::Create("content", &view->GetTransform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->viewport = view;
    scroll->scrollSensitivity = 40;
  }
  float Offset() const { return content->AnchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, WheelNotchesMoveSteadyStepsAndClampAtTheEnds) {
  Build();
  // This local type hides the inherited Step method inside the test, so the calls below have to be
  // written UiTest::Step.
  struct Step {
    float notches;
    float offset;  // how far the content has moved up
  };
  // Each row starts from the offset the previous one left, so their order matters. The offset
  // changes by -40 per notch and is held to 0..700: from 120, -30 notches would give 1320 and stop
  // at 700.
  const Step steps[] = {
      {+1, 0},                // already at the top
      {-1, 40},               // towards the player: further down the list
      {-1, 80},               // the same step again
      {-3, 200},              // three notches in one frame: three steps
      {+2, 120}, {-30, 700},  // the bottom end: 1000 - 300
      {-1, 700}, {+100, 0},
  };
  for (const Step& s : steps) {
    pointer->Move({360, 640});
    pointer->Scroll(s.notches);
    UiTest::Step();
    EXPECT_FLOAT_EQ(s.offset, Offset()) << "after " << s.notches << " notches";
  }
  // The normalized position runs opposite to the offset: 1 is the top and 0 the bottom, so 0.5
  // gives 700 / 2 = 350.
  EXPECT_FLOAT_EQ(1, scroll->VerticalNormalizedPosition());
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(700, Offset());
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(350, Offset());

  // The wheel only scrolls the view under the pointer.
  pointer->Move({10, 10});
  pointer->Scroll(-1);
  UiTest::Step();
  EXPECT_FLOAT_EQ(350, Offset());
}

TEST_F(ScrollTest, ShortContentStaysAtTheTop) {
  // Content 200 high in a view of 300 leaves no range to scroll, so 0 is the one valid offset.
  Build(200);
  pointer->Move({360, 640});
  pointer->Scroll(-2);
  UiTest::Step();
  EXPECT_FLOAT_EQ(0, Offset());
  // Sets an offset out of range directly, so that ClampContent has something to bring back.
  content->SetAnchoredPosition({0, 50});
  scroll->ClampContent();
  EXPECT_FLOAT_EQ(0, Offset());
}

TEST_F(ScrollTest, ViewportClipsDrawingAndThePointer) {
  Build();
  // Build adds no mask itself; the ScrollRect is expected to come with one.
  EXPECT_TRUE(scroll->GetComponent<RectMask2D>());
  // The content's centre is at y 290 on screen; the row at y 340..440, under the viewport.
  Image* row = MakeImage("row", content->GetTransform(), {0, 100}, {400, 100});
  row->GetGameObject().AddComponent<Button>();
  screen.calls.clear();
  UiTest::Step();
  // One call for the viewport's image and one for the row: the row is still submitted although it
  // lies wholly outside the clip, so calls[1] is the row.
  ASSERT_EQ(2u, screen.calls.size());
  ASSERT_TRUE(screen.calls[1].clip);
  EXPECT_EQ((Rect{160, 490, 400, 300}), *screen.calls[1].clip);  // output pixels, top-left origin
  EXPECT_FALSE(screen.clipChanges.back());                       // cleared after the canvas

  // Outside the viewport the pointer misses the row as well.
  EXPECT_EQ(nullptr, UISystem::RaycastObject({360, 400}));
  // With the mask off, the same point hits the row, which shows that the mask alone was hiding it
  // from the pointer.
  scroll->GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_EQ(row->GetGameObject().Name(), UISystem::RaycastObject({360, 400})->Name());
}

TEST_F(ScrollTest, DraggingScrollsAndCancelsTheClickBelow) {
  Build();
  Image* row = MakeImage("row", content->GetTransform(), {0, 400}, {400, 100});  // y 640..740 on screen
  Button* button = row->GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  pointer->Press({360, 700});
  UiTest::Step();
  pointer->Move({360, 705});  // under the drag threshold
  UiTest::Step();
  pointer->Release({360, 705});
  UiTest::Step();
  EXPECT_EQ(1, clicks);
  EXPECT_FLOAT_EQ(0, Offset());

  // The list follows the full distance from the press, including the part spent crossing the drag
  // threshold: 850 - 700 = 150. The press began on the button, but once it has become a drag its
  // release must not click.
  pointer->Press({360, 700});
  UiTest::Step();
  pointer->Move({360, 760});
  UiTest::Step();
  pointer->Move({360, 850});
  UiTest::Step();
  EXPECT_FLOAT_EQ(150, Offset());
  pointer->Release({360, 850});
  UiTest::Step();
  EXPECT_EQ(1, clicks);

  pointer->Press({360, 700});
  UiTest::Step();
  // A move of 1300 units exceeds the whole range of 700, so the result is the end of the list
  // wherever the drag began.
  pointer->Move({360, 2000});  // far past the end
  UiTest::Step();
  pointer->Release();
  UiTest::Step();
  EXPECT_FLOAT_EQ(700, Offset());
}

TEST_F(ScrollTest, AFlungListGlidesOnSlowsDownAndStopsAtTheEnd) {
  // Build runs once per pass and points scroll and content at a new list. The range is 3000 - 300
  // = 2700, and the drag covers 150 of it at 30 a frame.
  for (bool inertia : {false, true}) {
    SCOPED_TRACE(inertia);
    Build(3000);
    scroll->inertia = inertia;
    pointer->Press({360, 500});
    UiTest::Step();
    for (int step = 1; step <= 5; ++step) {
      pointer->Move({360, 500 + 30.0f * static_cast<float>(step)});
      UiTest::Step();
    }
    pointer->Release();
    UiTest::Step();
    const float released = Offset();
    UiTest::Step();
    const float first = Offset() - released;
    UiTest::Step(30);
    const float later = Offset();
    UiTest::Step();
    const float step = Offset() - later;
    // Without inertia the list must stay exactly where the release left it, 32 frames later.
    if (!inertia) {
      EXPECT_FLOAT_EQ(Offset(), released);
      continue;
    }
    EXPECT_GT(first, 15);  // most of the fling's speed of 30 units a frame
    EXPECT_GT(step, 0);
    // The movement per frame has to be less than half of what it was about 30 frames earlier, so
    // the glide slows instead of running at a constant speed.
    EXPECT_LT(step, first / 2);
    UiTest::Step(600);
    // The velocity has to reach exactly zero, not just become small, or the list would keep
    // creeping.
    EXPECT_FLOAT_EQ(scroll->Velocity().Magnitude(), 0);
    const float rest = Offset();
    UiTest::Step(5);
    EXPECT_FLOAT_EQ(Offset(), rest);
  }
}

TEST_F(ScrollTest, AGlideStopsAtTheEndOfTheList) {
  // Five moves of 40 take the list exactly to its end at 200, so the fling has no room left and
  // its speed must be dropped, not kept.
  Build(500);
  pointer->Press({360, 500});
  UiTest::Step();
  for (int step = 1; step <= 5; ++step) {
    pointer->Move({360, 500 + 40.0f * static_cast<float>(step)});
    UiTest::Step();
  }
  pointer->Release();
  UiTest::Step(3);
  EXPECT_FLOAT_EQ(200, Offset());  // 500 - 300: the bottom end
  EXPECT_FLOAT_EQ(0, scroll->Velocity().y);
}

class JoystickTest : public UiTest {
 protected:
  // The area covers the canvas with a clear image, which is invisible but still catches the
  // pointer. The stick's fields are set before the Step, so its first frame already has them.
  void Build() {
    UICanvas* canvas = MakeCanvas();
    RectTransform* area = RectTransform::Create("area", &canvas->GetTransform());
    area->Stretch();
    area->GetGameObject().AddComponent<Image>()->color = Color::Clear();
    stick = area->GetGameObject().AddComponent<FloatingJoystick>();
    background = MakeRect("background", area->GetTransform(), {0, 0}, {200, 200});
    // The knob is a centred child of the background, so its anchored position is its distance from
    // the point of the press.
    knob = MakeRect("knob", background->GetTransform(), {0, 0}, {80, 80});
    stick->background = background;
    stick->handle = knob;
    stick->radius = 100;
    UiTest::Step();
  }
  FloatingJoystick* stick = nullptr;
  RectTransform* background = nullptr;
  RectTransform* knob = nullptr;
};

TEST_F(JoystickTest, StickAppearsWhereThePointerGoesDownAndFollowsWithinItsRadius) {
  Build();
  EXPECT_FALSE(background->GetGameObject().ActiveSelf());
  pointer->Press({200, 300});
  Step();
  EXPECT_TRUE(background->GetGameObject().ActiveSelf());
  // The background's 200 x 200 rect is centred on the press at 200, 300, so its lower-left corner
  // is at 100, 200.
  EXPECT_EQ((Rect{100, 200, 200, 200}), background->ScreenRect());
  EXPECT_EQ(Vector2::Zero(), stick->Direction());

  struct Case {
    Vector2 to;
    float horizontal, vertical;
    Vector2 knob;
  };
  // The direction is the distance from the press divided by the radius of 100, with its length
  // held to 1. Moving to 500, 600 is 300 along both axes, longer than the radius, so it keeps its
  // angle and shrinks to 0.7071 each way.
  const Case cases[] = {
      {{250, 300}, 0.5f, 0, {50, 0}},
      {{200, 230}, 0, -0.7f, {0, -70}},
      {{200, 900}, 0, 1, {0, 100}},  // held at the rim
      {{500, 600}, 0.70710677f, 0.70710677f, {70.710677f, 70.710677f}},
      {{203, 300}, 0.03f, 0, {3, 0}},  // small moves count at once, no drag threshold
  };
  for (const Case& c : cases) {
    pointer->Move(c.to);
    Step();
    EXPECT_NEAR(c.horizontal, stick->Horizontal(), 1e-4f) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(c.vertical, stick->Vertical(), 1e-4f) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(c.knob.x, knob->AnchoredPosition().x, 1e-3f);
    EXPECT_NEAR(c.knob.y, knob->AnchoredPosition().y, 1e-3f);
  }
  pointer->Release();
  Step();
  EXPECT_EQ(Vector2::Zero(), stick->Direction());
  EXPECT_EQ(Vector2::Zero(), knob->AnchoredPosition());
  EXPECT_FALSE(background->GetGameObject().ActiveSelf());
}

TEST_F(JoystickTest, RadiusIsInCanvasUnitsAndTheDeadZoneHoldsZero) {
  screen.Resize(1440, 2560);  // canvas scale 2
  Build();
  stick->deadZone = 0.2f;
  pointer->Press({400, 400});
  Step();
  pointer->Move({430, 400});  // 15 canvas units: inside the dead zone
  Step();
  EXPECT_EQ(Vector2::Zero(), stick->Direction());
  pointer->Move({500, 400});  // 50 canvas units
  Step();
  // 100 pixels are 50 canvas units, and 50 / 100 gives 0.5. The dead zone only cuts off small
  // values: it does not rescale larger ones, which would give (0.5 - 0.2) / 0.8 = 0.375.
  EXPECT_NEAR(0.5f, stick->Horizontal(), 1e-5f);
}

}  // namespace
}  // namespace ow::test
