/*
 * Checks where the vertical, horizontal and grid layout groups place their children. MakeGroup
 * creates the parent rect with the layout under test, Child appends rects to it in sibling order,
 * and Box reads a result in canvas units with y pointing up. The group must exist before Child is
 * called, and each change to a layout's fields is followed by a Step before the boxes are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

// A 400 x 300 group in the middle of the canvas (canvas units x 160..560, y 490..790).
class LayoutGroupTest : public UiTest {
 protected:
  template <typename T>
  T* MakeGroup() {
    UICanvas* canvas = MakeCanvas();
    group = MakeRect("group", canvas->GetTransform(), {0, 0}, {400, 300});
    return group->GetGameObject().AddComponent<T>();
  }
  RectTransform* Child(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* r = RectTransform::Create("child", &group->GetTransform());
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    return r;
  }
  static Rect Box(RectTransform* r) { return r->CanvasRect(); }

  RectTransform* group = nullptr;
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksFromTheTopInsideItsPaddingAndSkipsInactiveChildren) {
  auto* layout = MakeGroup<VerticalLayoutGroup>();
  layout->padding = {10, 20, 30, 40};
  layout->spacing = 5;
  // The corner pivot must not shift the box: a and b have different pivots but line up on the same
  // left edge.
  RectTransform* a = Child({100, 50}, {0, 0});
  RectTransform* hidden = Child({100, 80});
  hidden->GetGameObject().SetActive(false);
  RectTransform* b = Child({200, 60});
  Step();
  EXPECT_EQ(Box(a), (Rect{170, 710, 100, 50}));  // top at 790 - 30
  EXPECT_EQ(Box(b), (Rect{170, 645, 200, 60}));  // 5 below a
  // The padding is left, right, top, bottom. The width is 10 + 200 + 20 and the height 30 + 50 + 5
  // + 60 + 40; the inactive child adds neither its height nor a gap.
  EXPECT_EQ(layout->ContentSize(), (Vector2{230, 185}));

  // Centred, the block moves to the middle of the inner rect; forced, children fill the width.
  layout->childAlignment = TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = true;
  hidden->GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(Box(a), (Rect{170, 695, 370, 50}));  // a 200 block in 230: 15 from the top
  // It takes its sibling place between a and b once active: 695 - 5 - 80 = 610.
  EXPECT_EQ(Box(hidden).y, 610);
  EXPECT_EQ(Box(b).width, 370);
}

TEST_F(LayoutGroupTest, AHorizontalGroupLinesChildrenUpLeftToRightByItsAlignment) {
  auto* layout = MakeGroup<HorizontalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = TextAnchor::LowerRight;
  RectTransform* a = Child({100, 50});
  RectTransform* b = Child({60, 100});
  Step();
  // The row is 100 + 10 + 60 = 170 wide and ends at the group's right edge, so it starts at 560 -
  // 170 = 390.
  EXPECT_EQ(Box(a), (Rect{390, 490, 100, 50}));
  EXPECT_EQ(Box(b), (Rect{500, 490, 60, 100}));
  layout->childForceExpandHeight = true;
  Step();
  EXPECT_EQ(Box(a), (Rect{390, 490, 100, 300}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCellsAndFitsColumnsToTheWidth) {
  auto* layout = MakeGroup<GridLayoutGroup>();
  layout->cellSize = {120, 80};
  layout->spacing = {20, 10};
  std::vector<RectTransform*> cells;
  cells.reserve(5);
  // The children's own 10 x 10 size is replaced by the cell size.
  for (int i = 0; i < 5; ++i) cells.push_back(Child({10, 10}));
  Step();
  EXPECT_EQ(layout->ColumnCount(), 3);  // 3 × 120 + 2 × 20 = 400
  EXPECT_EQ(Box(cells[0]), (Rect{160, 710, 120, 80}));
  EXPECT_EQ(Box(cells[2]), (Rect{440, 710, 120, 80}));
  // The fourth cell wraps to the second row, one cell and one gap down: 790 - 80 - 10 - 80 = 620.
  EXPECT_EQ(Box(cells[3]), (Rect{160, 620, 120, 80}));
  EXPECT_EQ(layout->ContentSize(), (Vector2{400, 170}));

  // A fixed count takes the place of fitting columns to the width. Five cells now need three rows,
  // and the last starts at 790 - 2 × 90 - 80 = 530.
  layout->columns = 2;
  layout->childAlignment = TextAnchor::UpperCenter;
  Step();
  EXPECT_EQ(Box(cells[1]).x, 370);  // the two-cell row, 260 wide, centred: from 230
  EXPECT_EQ(Box(cells[4]).y, 530);
}

}  // namespace
}  // namespace ow::test
