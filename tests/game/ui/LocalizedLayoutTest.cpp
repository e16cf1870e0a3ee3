/*
 * Checks how labels adapt to their rects and how a row adapts to a right-to-left language.
 * FitLabel works during a frame, so each test changes a text, size or scale, steps, and then reads
 * the font size and the wrapping. Shared measurement counters show when fitting is skipped. One
 * fixture renders offscreen on demand, where fitting waits until pixels are read. The mirror test
 * switches the global language and compares anchors, pivot, position and alignment in both
 * directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/ui/ManualPointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UISystem.h"
#include "game/localization/LocalizationManager.h"
#include "game/ui/FitLabel.h"
#include "game/ui/RightToLeftMirror.h"
#include "tests/game/ui/UiKitFixture.h"

namespace ow::game {
namespace {

using LocalizedLayoutTest = test::UiKitFixture;

// The built font size of 40 is the upper limit and 18 the lower. Shrinking on one line is accepted
// down to three quarters, 40 * 0.75 = 30; below that the label wraps if the rect has the height
// for it.
TEST_F(LocalizedLayoutTest, ALabelTooWideForItsRectShrinksAndGrowsBackWhenTheTextFits) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<UICanvas>();
  RectTransform* rect = RectTransform::Create("Label", &canvas->GetTransform());
  rect->SetSizeDelta({200, 60});
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->fontSize = 40;
  label->wrap = false;
  rect->GetGameObject().AddComponent<FitLabel>();
  label->SetText("Hi");
  Step();
  EXPECT_FLOAT_EQ(label->fontSize, 40);

  label->SetText("A label too wide");
  Step();
  EXPECT_LT(label->fontSize, 40);
  EXPECT_FALSE(label->wrap);
  EXPECT_LE(label->PreferredSize().x, 200.0f);
  // Past three quarters of its size it wraps instead, as large as its lines fit the rect.
  label->SetText("A label far, far, far too wide for any rect");
  Step();
  EXPECT_TRUE(label->wrap);
  EXPECT_GE(label->fontSize, 18);
  Text::Measurement lines = label->MeasureAt(label->fontSize, 200);
  EXPECT_GE(lines.lines, 2);
  EXPECT_LE(lines.size.x, 200.0f);
  EXPECT_LE(lines.size.y, 60.0f);
  // One size larger no longer fits the 60 units of height, so the chosen size is the largest
  // possible to within one unit, not merely one that fits.
  EXPECT_GT(label->MeasureAt(label->fontSize + 1, 200).size.y, 60.0f);
  // A rect one line high cannot take more lines: one line, never below its smallest size.
  rect->SetSizeDelta({200, 30});
  Step();
  EXPECT_FALSE(label->wrap);
  EXPECT_FLOAT_EQ(label->fontSize, 18);
  rect->SetSizeDelta({200, 60});

  // Enlarged (as Hindi and Arabic labels are), it shrinks by the scale too.
  label->SetText("Twelve chars");
  Step();
  const float plain = label->fontSize;
  rect->GetTransform().SetLocalScale({1.25f, 1.25f, 1});
  Step();
  // The label's own width is multiplied by its scale to get the width on screen. The limit allows
  // two percent over the rect, 200 * 1.02 = 204.
  EXPECT_LE(label->PreferredSize().x * 1.25f, 200 * 1.02f);
  EXPECT_LE(label->fontSize, plain);

  rect->GetTransform().SetLocalScale({1, 1, 1});
  label->SetText("Hi");
  Step();
  // Returns to exactly 40 after all the shrinking, so the fit must start from the built size and
  // not from the last fitted one.
  EXPECT_FLOAT_EQ(label->fontSize, 40);
}

TEST_F(LocalizedLayoutTest, ALabelIsMeasuredOnlyWhenItsTextOrBoxChanges) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<UICanvas>();
  RectTransform* rect = RectTransform::Create("Label", &canvas->GetTransform());
  rect->SetSizeDelta({400, 60});
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->fontSize = 40;
  label->wrap = false;
  rect->GetGameObject().AddComponent<FitLabel>();
  label->SetText("Twelve chars");
  Step();
  // The text has to fit at full size first. Otherwise the smaller size expected after narrowing
  // the box would prove nothing.
  ASSERT_FLOAT_EQ(label->fontSize, 40);
  // The counter is shared by all labels, so the test compares it before and after five idle frames
  // instead of expecting a fixed number.
  const long measured = UIRegistry::Get().Counts().textMeasures;
  Step(5);
  EXPECT_EQ(measured, UIRegistry::Get().Counts().textMeasures);

  // A narrower box with the same text shrinks the label.
  rect->SetSizeDelta({250, 60});
  Step();
  EXPECT_LT(label->fontSize, 40);
  EXPECT_LE(label->PreferredSize().x, 250.0f);
}

// The wrap width is in the label's own units, before scaling: 160 / 1.25 = 128, which covers 160
// again on screen. Wrapping at 160 units would run to 200 on screen, past the end of the rect.
TEST_F(LocalizedLayoutTest, AnEnlargedLabelWrapsWhereItsRectEndsOnScreen) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<UICanvas>();
  RectTransform* rect = RectTransform::Create("Label", &canvas->GetTransform());
  rect->SetSizeDelta({160, 100});
  rect->GetTransform().SetLocalScale({1.25f, 1.3f, 1});
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->fontSize = 30;
  label->wrap = false;
  rect->GetGameObject().AddComponent<FitLabel>();
  label->SetText("Highest level");
  Step();
  ASSERT_TRUE(label->wrap);
  EXPECT_FLOAT_EQ(label->wrapWidth, 160 / 1.25f);
  const TextLayoutResult& layout = label->Layout();
  EXPECT_EQ(layout.lineCount, 2);
  // The layout size is in pixels. Dividing by PixelScale brings it back to label units, and the
  // scale of each axis then gives the size on screen.
  EXPECT_LE(layout.size.x / label->PixelScale() * 1.25f, 160.0f);
  EXPECT_LE(layout.size.y / label->PixelScale() * 1.3f, 100.0f);

  // Back at its own scale with room for the text, it is one line at its built size.
  rect->GetTransform().SetLocalScale({1, 1, 1});
  rect->SetSizeDelta({400, 100});
  Step();
  EXPECT_FALSE(label->wrap);
  // A wrap width of 0 means that no width of its own is set, so the value used while enlarged must
  // not stay behind.
  EXPECT_FLOAT_EQ(label->wrapWidth, 0);
  EXPECT_FLOAT_EQ(label->fontSize, 30);
}

// Headless, with frames drawn only when something reads them (a simulation).
class OnDemandLayoutTest : public test::UiKitFixture {
 protected:
  // The graphics are created before the base SetUp because InstallSystems moves them into the
  // RenderSystem. Without a renderer the skip returns early, before any engine setup, and the test
  // body does not run.
  void SetUp() override {
    graphics = SdlGraphics::CreateOffscreen(360, 640);
    if (!graphics) GTEST_SKIP() << "no software renderer";
    UiKitFixture::SetUp();
  }
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<UISystem>(std::make_unique<ManualPointerSource>());
    render = &engine.AddSystem<RenderSystem>(std::move(graphics));
    render->drawOnDemand = true;
  }
  std::unique_ptr<SdlGraphics> graphics;
  RenderSystem* render = nullptr;
};

TEST_F(OnDemandLayoutTest, ACounterNobodyDrawsIsFittedOnlyWhenAFrameShowsIt) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<UICanvas>();
  RectTransform* rect = RectTransform::Create("Label", &canvas->GetTransform());
  rect->SetSizeDelta({200, 60});
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->fontSize = 40;
  label->wrap = false;
  rect->GetGameObject().AddComponent<FitLabel>();
  const long measured = UIRegistry::Get().Counts().textMeasures;
  // Each of the ten frames gets a different text, so a label that was fitted every frame would
  // raise the counter ten times.
  for (int coins = 1000000; coins < 1000010; ++coins) {
    label->SetText("Coins " + std::to_string(coins));
    Step();
  }
  EXPECT_EQ(measured, UIRegistry::Get().Counts().textMeasures) << "a counting label measured at every frame";
  EXPECT_FLOAT_EQ(label->fontSize, 40);

  std::vector<std::uint32_t> pixels;
  // Reading the pixels forces a frame to be drawn, and that draw is what fits the label. The font
  // size may change only from here on.
  ASSERT_TRUE(render->ReadPixels(pixels));
  EXPECT_LT(label->fontSize, 40) << "the frame drawn shows the label fitted";
  EXPECT_LE(label->PreferredSize().x, 200 * 1.02f);
}

// Mirroring swaps sides on the x axis only: the anchor goes from 0 to 1, the pivot from 0.2 to 1 -
// 0.2 = 0.8 and the position from 40 to -40, while each y value stays the same. The text alignment
// changes sides as well.
TEST_F(LocalizedLayoutTest, ARowMirrorsWhileTheLanguageIsArabicAndComesBack) {
  RectTransform* row = RectTransform::Create("Row", nullptr);
  row->SetSizeDelta({500, 100});
  RectTransform* caption = RectTransform::Create("Caption", &row->GetTransform());
  caption->SetAnchors({0, 0.5f}, {0, 0.5f});
  caption->SetPivot({0.2f, 0.5f});
  caption->SetAnchoredPosition({40, 3});
  auto* text = caption->GetGameObject().AddComponent<Text>();
  text->alignment = TextAnchor::MiddleLeft;
  auto* mirror = row->GetGameObject().AddComponent<RightToLeftMirror>();
  // The mirror sits on the row but moves only the rects listed here.
  mirror->rects = {caption};

  LocalizationManager::SetLanguage("AR");
  Step();
  EXPECT_TRUE(mirror->IsMirrored());
  EXPECT_EQ(caption->AnchorMin(), (Vector2{1, 0.5f}));
  EXPECT_EQ(caption->Pivot(), (Vector2{0.8f, 0.5f}));
  EXPECT_EQ(caption->AnchoredPosition(), (Vector2{-40, 3}));
  EXPECT_EQ(text->alignment, TextAnchor::MiddleRight);

  LocalizationManager::SetLanguage("EN");
  // The change back is applied during a frame too, and it has to restore the original values
  // exactly, or repeated language changes would make the layout drift.
  Step();
  EXPECT_EQ(caption->AnchorMin(), (Vector2{0, 0.5f}));
  EXPECT_EQ(caption->AnchoredPosition(), (Vector2{40, 3}));
  EXPECT_EQ(text->alignment, TextAnchor::MiddleLeft);
}

}  // namespace
}  // namespace ow::game
