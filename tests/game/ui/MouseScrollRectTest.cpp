/*
 * Feeds wheel events straight to a scroll rect and checks that the sign of the delta picks the
 * direction while its size is ignored.
 */
#include <gtest/gtest.h>

#include "game/ui/MouseScrollRect.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::game {
namespace {

// A 400 × 300 view over a 1000-high column, anchored at the view's top.
class MouseScrollRectTest : public ow::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UICanvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect("view", canvas->GetTransform(), {0, 0}, {400, 300});
    view->GetGameObject().AddComponent<Image>();
    scroll = view->GetGameObject().AddComponent<MouseScrollRect>();
    content = RectTransform::Create("content", &view->GetTransform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    // With top anchors and pivot, y = 0 shows the column's top and a larger y scrolls down.
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->viewport = view;
    scroll->scrollSensitivity = 40;
    Step();
  }
  MouseScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(MouseScrollRectTest, EveryWheelEventMovesOneSteadyStepWhateverItsSize) {
  // Offsets build up from case to case, since the content is not reset: 40, 80, unchanged for a
  // zero delta, then back to 40 and 0. Even 1e-30 counts as a full step.
  const struct { float delta, offset; } cases[] = {{-0.2f, 40}, {-3.5f, 80}, {0, 80}, {2.5f, 40}, {1e-30f, 0}};
  for (const auto& c : cases) {
    PointerEventData data;
    data.scrollDelta = {0, c.delta};
    scroll->OnScroll(data);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.offset) << c.delta;
  }
}

}  // namespace
}  // namespace ow::game
