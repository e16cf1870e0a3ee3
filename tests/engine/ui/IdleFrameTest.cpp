/*
 * Counts the UI's hover tests, layout rebuilds and text measures to show that they happen only
 * when something they depend on has changed. Build makes a small scene and steps it until it
 * rests; a test then reads the registry's counters, makes a change, steps or asks a question, and
 * compares the counters again. Hover is worked out on demand, so asking IsPointerOverUI can itself
 * raise its counter, and the order of reading and asking matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRegistry.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

// A resting pointer over a small screen: a row laid out by a group, a button-sized image
// under the pointer, a label. Frames where nothing changes must do none of the UI's
// per-frame work; each kind of change must bring back exactly the work it needs.
class IdleFrameTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Build();
  }
  // Kept apart from SetUp because the table tests restart the engine for every case and need a
  // fresh scene, with the member pointers set again.
  void Build() {
    UICanvas* canvas = MakeCanvas();
    RectTransform* row = MakeRect("row", canvas->GetTransform(), {0, -300}, {600, 100});
    group = row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    first = MakeImage("first", row->GetTransform(), {}, {100, 100});
    second = MakeImage("second", row->GetTransform(), {}, {100, 100});
    target = MakeImage("target", canvas->GetTransform(), {0, 0}, {200, 200});
    label = MakeRect("label", canvas->GetTransform(), {0, 300}, {400, 60})->GetGameObject().AddComponent<Text>();
    label->SetText("Idle");
    pointer->Move(CENTRE);
    // Lets the first layout settle, so that its work does not show up in the counts of a test.
    Step(3);
  }

  UIRegistry::WorkCounts Counts() { return UIRegistry::Get().Counts(); }

  static constexpr Vector2 CENTRE{360, 640};
  HorizontalLayoutGroup* group = nullptr;
  Image* first = nullptr;
  Image* second = nullptr;
  Image* target = nullptr;
  Text* label = nullptr;
};

TEST_F(IdleFrameTest, FramesWithNothingChangedTestNoHoverAndPlaceNothing) {
  // Asking here also gets a pending hover test out of the way before the counters are copied.
  ASSERT_TRUE(ui->IsPointerOverUI());
  const UIRegistry::WorkCounts before = Counts();
  Step(10);
  EXPECT_EQ(before.hoverTests, Counts().hoverTests);
  EXPECT_EQ(before.layoutRebuilds, Counts().layoutRebuilds);
  EXPECT_EQ(before.textMeasures, Counts().textMeasures);
  EXPECT_TRUE(ui->IsPointerOverUI());
}

TEST_F(IdleFrameTest, EachChangeBringsTheWorkBackOnce) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool overUiAfter;
  };
  const Case cases[] = {
      {"pointer moved off",
       [this] {
         pointer->Move({10, 10});
       },
       false},
      {"target moved away",
       [this] {
         target->GetTransform().SetLocalPosition({-300, 500, 0});
       },
       false},
      {"target hidden", [this] { target->GetGameObject().SetActive(false); }, false},
      {"target image disabled", [this] { target->SetEnabled(false); }, false},
      {"target destroyed", [this] { Destroy(&target->GetGameObject()); }, false},
      {"target resized",
       [this] {
         target->GetRectTransform()->SetSizeDelta({200, 200});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build();
    c.change();
    // Read after the change and before the steps. Six frames must add nothing, and the first
    // question afterwards must add exactly one test, however the scene was changed.
    const long hoverBefore = Counts().hoverTests;
    Step(6);
    EXPECT_EQ(hoverBefore, Counts().hoverTests) << "tested before anyone asked";
    EXPECT_EQ(c.overUiAfter, ui->IsPointerOverUI());
    EXPECT_EQ(hoverBefore + 1, Counts().hoverTests);
  }
}

// A label asked for its size again (a fitted label under a parent that scales) measures
// only when something the measure depends on changed, and then gives the new size.
TEST_F(IdleFrameTest, ALabelIsMeasuredAgainOnlyWhenItsTextOrSettingsChanged) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool measures;
    bool wider;
  };
  // A new box or the same text leaves the preferred size alone, so the kept one is returned. Rich
  // text and line spacing force a measure, but this one plain line need not get wider, so the new
  // size is left unchecked for them.
  const std::vector<Case> cases = {
      {"nothing", [] {}, false, false},
      {"its box",
       [this] {
         label->GetRectTransform()->SetSizeDelta({100, 20});
       },
       false, false},
      {"the same text set again", [this] { label->SetText("Idle"); }, false, false},
      {"the text", [this] { label->SetText("Idle and more"); }, true, true},
      {"the font size", [this] { label->fontSize = 60; }, true, true},
      {"rich text off", [this] { label->richText = false; }, true, false},
      {"the line spacing", [this] { label->lineSpacing = 2; }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build();
    // Asked before the counter is read, so the label's first measure is not taken for one caused
    // by the change.
    const Vector2 before = label->PreferredSize();
    const long measures = Counts().textMeasures;
    c.change();
    const Vector2 after = label->PreferredSize();
    EXPECT_EQ(measures + (c.measures ? 1 : 0), Counts().textMeasures);
    if (c.wider) {
      EXPECT_GT(after.x, before.x);
    } else if (!c.measures) {
      EXPECT_EQ(before, after);
    }
  }
}

TEST_F(IdleFrameTest, LayoutFollowsItsChildrenAfterRestingFrames) {
  Step(5);
  const long rebuilds = Counts().layoutRebuilds;
  first->GetGameObject().SetActive(false);
  Step();
  EXPECT_EQ(rebuilds + 1, Counts().layoutRebuilds);
  // With the first child hidden the second moves to the row's start. Once the first is back, the
  // second begins at 100 + 10 spacing = 110 and, now 150 wide, ends at 260.
  EXPECT_FLOAT_EQ(0, second->GetRectTransform()->OffsetMin().x);
  second->GetRectTransform()->SetSizeDelta({150, 100});
  first->GetGameObject().SetActive(true);
  Step(5);
  EXPECT_FLOAT_EQ(110, second->GetRectTransform()->OffsetMin().x);
  EXPECT_FLOAT_EQ(260, second->GetRectTransform()->OffsetMax().x);
  const long settled = Counts().layoutRebuilds;
  Step(5);
  EXPECT_EQ(settled, Counts().layoutRebuilds);
}

TEST_F(IdleFrameTest, ARestingPointerSeesWhatAppearsUnderIt) {
  target->GetGameObject().SetActive(false);
  Step();
  ASSERT_FALSE(ui->IsPointerOverUI());
  // Rests with nothing under the pointer, so the answer kept from these frames has to be dropped
  // when the target returns, though the pointer itself has not moved.
  Step(3);
  target->GetGameObject().SetActive(true);
  Step();
  EXPECT_TRUE(ui->IsPointerOverUI());
  // Added to the canvas after the target and over the same point, so it lies on top and must
  // become the entered object.
  Image* cover = MakeImage("cover", *label->GetTransform().Parent(), {0, 0}, {50, 50});
  Step();
  EXPECT_EQ(&cover->GetGameObject(), ui->Pointer().pointerEnter.Get());
}

}  // namespace
}  // namespace ow::test
