/*
 * Checks where rectangles and canvases end up on a fake screen whose size the tests change.
 * Rectangles are placed by anchors, pivot, size and position, then read back in canvas units or in
 * pixels, both measured from the lower left. The canvas scale links the two, and comes either from
 * the reference resolution or from the safe frame inside the screen's insets. After a change of
 * screen size the canvas has to be refreshed, directly or by a step, before its scale and size are
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

class LayoutTest : public UiTest {};

// Compares with a small tolerance, since scales such as 1080 / 720 lead to sizes that floats
// cannot hold exactly.
void ExpectRect(Rect expected, Rect actual, const char* what) {
  EXPECT_NEAR(expected.x, actual.x, 0.01f) << what;
  EXPECT_NEAR(expected.y, actual.y, 0.01f) << what;
  EXPECT_NEAR(expected.width, actual.width, 0.01f) << what;
  EXPECT_NEAR(expected.height, actual.height, 0.01f) << what;
}

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // canvas units from the canvas's lower-left corner
  };
  // The parent spans x 160..560 and y 540..740 of the 720 x 1280 canvas.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {310, 615, 100, 50}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {170, 560, 100, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {450, 680, 100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {170, 560, 380, 160}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {160, 710, 400, 30}},
      {"pivot at the upper-left corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 50}, {0, 0}, {360, 590, 100, 50}},
      {"stretched across, pivot off-centre",
       {0, 0.5f},
       {1, 0.5f},
       {0.25f, 0},
       {-100, 40},
       {0, 10},
       {185, 650, 300, 40}},
  };
  UICanvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("parent", canvas->GetTransform(), {0, 0}, {400, 200});
  for (const Case& c : cases) {
    // Size delta is added to the span between the anchors. In the last case that span is the
    // parent's 400, so the width is 400 - 100 = 300. The pivot sits a quarter along the parent, at
    // 160 + 100 = 260, and a quarter of the rectangle, 75, lies left of it, which puts the left
    // edge at 185.
    RectTransform* r = RectTransform::Create(c.name, &parent->GetTransform());
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(c.expected, r->CanvasRect(), c.name);
    EXPECT_EQ(c.anchoredPosition, r->AnchoredPosition()) << c.name;
  }
}

TEST_F(LayoutTest, OffsetsMoveOneEdgeAndKeepTheOther) {
  UICanvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("parent", canvas->GetTransform(), {0, 0}, {400, 200});
  RectTransform* r = RectTransform::Create("panel", &parent->GetTransform());
  r->Stretch();
  r->SetOffsetMin({10, 20});
  // Must move only the upper-right corner. The lower left stays at 160 + 10 and 540 + 20, while
  // the right edge goes to 560 - 30 = 530, leaving a width of 360.
  r->SetOffsetMax({-30, -40});
  ExpectRect({170, 560, 360, 140}, r->CanvasRect(), "offsets");
  EXPECT_EQ(Vector2(10, 20), r->OffsetMin());
  EXPECT_EQ(Vector2(-30, -40), r->OffsetMax());
}

TEST_F(LayoutTest, CanvasScalesFromTheReferenceResolution) {
  struct Case {
    int width, height;
    float match;
    float scale;
    Vector2 size;
  };
  // Match 0 follows the width alone: 1080 / 720 = 1.5, and 1280 / 1.5 gives the height of 853.333.
  // Match 1 follows the height alone. At 0.5 the landscape ratios 1280 / 720 and 720 / 1280
  // multiply to 1, so the scale is 1.
  const Case cases[] = {
      {720, 1280, 0.5f, 1, {720, 1280}}, {1440, 2560, 0.5f, 2, {720, 1280}}, {1080, 1280, 0, 1.5f, {720, 853.333f}},
      {1080, 1280, 1, 1, {1080, 1280}},  {1280, 720, 0.5f, 1, {1280, 720}},  // landscape window: the geometric mean
  };
  UICanvas* canvas = MakeCanvas();
  for (const Case& c : cases) {
    screen.Resize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    // Applies the new screen size and match value at once, without running a frame.
    canvas->Refresh();
    EXPECT_NEAR(c.scale, canvas->ScaleFactor(), 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    EXPECT_NEAR(c.size.x, canvas->Size().x, 0.01f);
    EXPECT_NEAR(c.size.y, canvas->Size().y, 0.01f);
  }
}

TEST_F(LayoutTest, ScreenRectIsInPixelsFromTheBottomLeft) {
  screen.Resize(1440, 2560);
  UICanvas* canvas = MakeCanvas();
  RectTransform* r = RectTransform::Create("badge", &canvas->GetTransform());
  r->SetAnchors({0, 1}, {0, 1});
  r->SetPivot({0, 1});
  r->SetSizeDelta({100, 100});
  r->SetAnchoredPosition({20, -20});
  // The scale is 2. In canvas units the bottom edge is 1280 - 20 - 100 = 1160, which is pixel
  // 2320, and the top edge is pixel 2520, so the two points below fall just inside and just
  // outside it.
  ExpectRect({40, 2320, 200, 200}, r->ScreenRect(), "screen");
  ExpectRect({20, 1160, 100, 100}, r->CanvasRect(), "canvas");
  EXPECT_TRUE(r->ContainsScreenPoint({45, 2515}));
  EXPECT_FALSE(r->ContainsScreenPoint({45, 2525}));
}

TEST_F(LayoutTest, ResizingKeepsAnchoredPositions) {
  UICanvas* canvas = MakeCanvas();
  RectTransform* corner = RectTransform::Create("corner", &canvas->GetTransform());
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({100, 50});
  corner->SetAnchoredPosition({-10, -10});
  RectTransform* inner = RectTransform::Create("inner", &corner->GetTransform());
  inner->SetAnchors({0, 0}, {0, 0});
  inner->SetPivot({0, 0});
  inner->SetSizeDelta({10, 10});
  inner->SetAnchoredPosition({5, 5});

  screen.Resize(1080, 1280);  // wider: scale 1.22, the canvas 883 units wide
  Step();
  // Read after the step, so the expected rectangles follow the canvas's new size. The corner's
  // left edge is 10 + 100 = 110 from the right side, and the inner one starts 5 further in.
  Vector2 size = canvas->Size();
  EXPECT_EQ(Vector2(-10, -10), corner->AnchoredPosition());
  ExpectRect({size.x - 110, size.y - 60, 100, 50}, corner->CanvasRect(), "corner after resize");
  ExpectRect({size.x - 105, size.y - 55, 10, 10}, inner->CanvasRect(), "inner after resize");

  // A parent changing size keeps its children where they are anchored.
  corner->SetSizeDelta({200, 100});
  ExpectRect({size.x - 205, size.y - 105, 10, 10}, inner->CanvasRect(), "inner after parent resize");
}

TEST_F(LayoutTest, SafeAreaIsTheWholeScreenUnlessSet) {
  EXPECT_EQ((Rect{0, 0, 720, 1280}), Screen::SafeArea());
  Screen::SetSafeArea(Rect{0, 40, 720, 1200});
  EXPECT_EQ((Rect{0, 40, 720, 1200}), Screen::SafeArea());
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(720, Screen::Width());
  EXPECT_EQ(1280, Screen::Height());
}

// A canvas fitted to the safe frame keeps the whole portrait reference on every shape,
// clear of the insets, centred where the screen is wider than the frame allows.
TEST_F(LayoutTest, AFittedCanvasKeepsTheReferenceWholeInTheSafeFrame) {
  UICanvas* canvas = MakeCanvas();
  canvas->fitsSafeFrame = true;
  struct Case {
    const char* name;
    int width, height;
    ScreenInsets insets;
    Vector2 origin;  // screen pixels of the canvas's lower left
    float scale;
    Vector2 size;  // canvas units
  };
  // Insets are listed top, bottom, left, right. The scale is the smaller of the width and height
  // ratios, and the frame is at most 3:4 wide. In landscape 720 / 1280 = 0.5625 and the frame is
  // 540 pixels wide, so it starts at (1280 - 540) / 2 = 370. With side insets the 1140 pixels
  // between them centre on 670, which moves the start to 400.
  const Case cases[] = {
      {"reference phone", 720, 1280, {}, {0, 0}, 1, {720, 1280}},
      {"tall phone keeps the width", 1080, 2400, {}, {0, 0}, 1.5f, {720, 1600}},
      {"notch band at the top", 1080, 2400, {120, 60, 0, 0}, {0, 60}, 1.5f, {720, 1480}},
      {"tablet 3:4 keeps the height", 1536, 2048, {}, {0, 0}, 1.6f, {960, 1280}},
      {"landscape: a centred 3:4 frame", 1280, 720, {}, {370, 0}, 0.5625f, {960, 1280}},
      {"landscape with side insets", 1280, 720, {0, 0, 100, 40}, {400, 0}, 0.5625f, {960, 1280}},
  };
  for (const Case& c : cases) {
    screen.Resize(c.width, c.height);
    Screen::SetSafeInsets(c.insets);
    Step();
    EXPECT_NEAR(c.scale, canvas->ScaleFactor(), 1e-4f) << c.name;
    EXPECT_NEAR(c.origin.x, canvas->ScreenOrigin().x, 0.01f) << c.name;
    EXPECT_NEAR(c.origin.y, canvas->ScreenOrigin().y, 0.01f) << c.name;
    EXPECT_NEAR(c.size.x, canvas->Size().x, 0.01f) << c.name;
    EXPECT_NEAR(c.size.y, canvas->Size().y, 0.01f) << c.name;
  }
  // Insets follow a resize; a safe area set as a rectangle wins over them.
  Screen::SetSafeInsets(ScreenInsets{100, 0, 0, 0});
  screen.Resize(720, 1380);
  // No step runs after the resize, so the area has to follow the new height at once: 1380 less the
  // top inset of 100 leaves 1280.
  EXPECT_EQ((Rect{0, 0, 720, 1280}), Screen::SafeArea());
  Screen::SetSafeArea(Rect{0, 40, 720, 1200});
  EXPECT_EQ((Rect{0, 40, 720, 1200}), Screen::SafeArea());
  Screen::SetSafeArea(std::nullopt);
  Screen::SetSafeInsets(std::nullopt);
}

// In a landscape window a backdrop that fills the fitted canvas reaches the screen's
// sides; a panel inside it, or a canvas over the whole screen, draws where it is.
TEST_F(LayoutTest, ABackdropOfAFittedCanvasFillsTheWholeScreen) {
  screen.Resize(1280, 720);
  UICanvas* canvas = MakeCanvas();
  canvas->fitsSafeFrame = true;
  RectTransform* backdrop = RectTransform::Create("Backdrop", &canvas->GetTransform());
  backdrop->Stretch();
  backdrop->GetGameObject().AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
  RectTransform* panel = RectTransform::Create("Panel", &backdrop->GetTransform());
  panel->SetSizeDelta({400, 300});
  panel->GetGameObject().AddComponent<Image>();
  // Drops the calls recorded so far, so that the next step leaves just one frame: the backdrop
  // first, then the panel inside it.
  screen.calls.clear();
  Step();
  ASSERT_EQ(2u, screen.calls.size());
  // Returns the leftmost and rightmost pixel of a draw call, as x and y of the result.
  auto span = [](const FakeGraphics::Call& call) {
    float lo = call.vertices[0].position.x, hi = lo;
    for (const Vertex& v : call.vertices) {
      lo = std::min(lo, v.position.x);
      hi = std::max(hi, v.position.x);
    }
    return Vector2{lo, hi};
  };
  // The fitted canvas itself covers only pixels 370 to 910, so reaching 0 and 1280 shows that the
  // backdrop is drawn wider than its rectangle.
  EXPECT_NEAR(0, span(screen.calls[0]).x, 0.5f);
  EXPECT_NEAR(1280, span(screen.calls[0]).y, 0.5f);
  // The panel: 400 canvas units at 0.5625 pixels each, about the middle.
  EXPECT_NEAR(640 - 112.5f, span(screen.calls[1]).x, 0.5f);
  EXPECT_NEAR(640 + 112.5f, span(screen.calls[1]).y, 0.5f);

  canvas->fitsSafeFrame = false;
  screen.calls.clear();
  Step();
  ASSERT_EQ(2u, screen.calls.size());
  EXPECT_NEAR(0, span(screen.calls[0]).x, 0.5f);
  EXPECT_NEAR(1280, span(screen.calls[0]).y, 0.5f);
  // The canvas now covers the whole screen at scale 1, so half of the panel's 400 units is 200
  // pixels.
  EXPECT_NEAR(640 - 200, span(screen.calls[1]).x, 0.5f);
}

// What the UI keeps belongs to the engine: a new one starts without it.
TEST_F(LayoutTest, ARestartStartsWithoutTheLastRunsCanvasesOrSafeArea) {
  MakeCanvas();
  Screen::SetSafeArea(Rect{0, 40, 720, 1200});
  // Makes sure there is a canvas to lose, or the check after the restart would prove nothing.
  ASSERT_EQ(1u, UICanvas::ActiveCanvases().size());
  Restart();
  EXPECT_TRUE(UICanvas::ActiveCanvases().empty());
  EXPECT_EQ((Rect{0, 0, 720, 1280}), Screen::SafeArea());
}

}  // namespace
}  // namespace ow::test
