/*
 * Checks the effects built from FxTemplates: labels that pop up over a canvas, and the ore burst.
 * The label tests go through Lend, which hides a new copy, places it and shows it again, so what a
 * label does on activation sees its final position. Most then compare position, scale and alpha
 * with the expected pose, and some count tweens and text measurements to show that work is reused
 * or put off. The burst test needs no canvas and compares only colours.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRegistry.h"
#include "game/feedback/FxPopLabel.h"
#include "game/feedback/FxTemplates.h"
#include "game/feedback/OreExplosionFx.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class FxTemplatesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    GameObject* canvasObject = GameObject::Create("Hud");
    _canvas = canvasObject->AddComponent<UICanvas>();
  }

  // Lends a copy the way the effects manager does: placed first, then activated.
  GameObject* Lend(const Template& recipe, Vector3 at) {
    GameObject* copy = Instantiate(recipe, &_canvas->GetTransform());
    // Switching the copy off first makes the SetActive(true) below a real change of state, so the
    // activation work runs after the position is set.
    copy->SetActive(false);
    copy->GetTransform().SetPosition(at);
    copy->SetActive(true);
    return copy;
  }

  UICanvas* _canvas = nullptr;
};

TEST_F(FxTemplatesTest, ALabelLentAtTheScreenEdgeMovesInUntilItsTextFits) {
  // Size is in canvas units and positions are in screen units, so the width is scaled before it is
  // added to the origin.
  const float right = _canvas->ScreenOrigin().x + _canvas->Size().x * _canvas->ScaleFactor();
  for (float x : {0.0f, right}) {
    SCOPED_TRACE(x);
    GameObject* label = Lend(FxTemplates::GreatLabel(), {x, 600, 0});
    auto* pop = label->GetComponent<FxPopLabel>();
    // Half the drawn width in screen units: a preferred width of 100 at scale 1.5 gives 75, so
    // with the screen origin at 0 a label lent at x 0 must end at 75 or more.
    float half = pop->face->PreferredSize().x * 0.5f * _canvas->ScaleFactor();
    // A width measured as zero would let the label pass both bounds without moving.
    EXPECT_GT(half, 10);
    float at = label->GetTransform().Position().x;
    EXPECT_GE(at - half, _canvas->ScreenOrigin().x);
    EXPECT_LE(at + half, right);
    EXPECT_FLOAT_EQ(label->GetTransform().Position().y, 600);
  }
  GameObject* middle = Lend(FxTemplates::GreatLabel(), {right * 0.5f, 600, 0});
  EXPECT_FLOAT_EQ(middle->GetTransform().Position().x, right * 0.5f);
}

TEST_F(FxTemplatesTest, TheGreatLabelPopsOnKeptTweensReplayedAtEveryLend) {
  GameObject* label = Lend(FxTemplates::GreatLabel(), {360, 600, 0});
  auto* pop = label->GetComponent<FxPopLabel>();
  ASSERT_NE(pop->content, nullptr);
  Transform& content = *pop->content;
  // Counted after the first activation, so it includes the tweens made then; the first pass checks
  // that lend and the second a replay.
  const int kept = Tweens::ActiveCount();
  for (int lend = 0; lend < 2; ++lend) {
    SCOPED_TRACE(lend);
    if (lend > 0) label->SetActive(true);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(pop->group->alpha, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), kept) << "no tween made for a lend";
    // At 0.3 s the rise from -50 to 50 and the growth from 0 to 1 are over; at 0.5 s the label is
    // still opaque, and by 0.8 s it has faded out. The second pass must start again at alpha 1.
    StepSeconds(0.3f);
    EXPECT_NEAR(content.LocalPosition().y, 50.0f, 1e-3f);
    EXPECT_NEAR(content.LocalScale().x, 1.0f, 1e-3f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(pop->group->alpha, 1.0f);
    StepSeconds(0.3f);
    EXPECT_NEAR(pop->group->alpha, 0.0f, 1e-3f);
    // Returned to its pool, the copy keeps its tweens for the next lend.
    label->SetActive(false);
    EXPECT_EQ(Tweens::ActiveCount(), kept);
  }
  // It rises around a point above the hit, so it ends clear of the wheel.
  EXPECT_GT(content.Position().y, label->GetTransform().Position().y);
}

TEST_F(FxTemplatesTest, ALabelInFramesDrawnOnDemandIsPlacedAndPosedOnlyForAFrameDrawn) {
  auto& render = GetEngine().AddSystem<RenderSystem>(SdlGraphics::CreateOffscreen(360, 640));
  // One copy lent as in a window (tweens), one where nobody looks at the frames, both at
  // the screen's left edge and in the same frame.
  GameObject* shown = Lend(FxTemplates::CoinGold(), {0, 600, 0});
  // Set between the two lends because the choice is made on activation: the first label already
  // runs tweens, the second waits for a frame to be read.
  render.drawOnDemand = true;
  const long measures = UIRegistry::Get().Counts().textMeasures;
  GameObject* unseen = Lend(FxTemplates::CoinGold(), {0, 600, 0});
  auto* pop = unseen->GetComponent<FxPopLabel>();
  EXPECT_TRUE(Tweens::IsTweening(shown->GetComponent<FxPopLabel>()));
  EXPECT_FALSE(Tweens::IsTweening(pop)) << "no tweens played for frames nobody draws";
  Step(20);
  EXPECT_EQ(UIRegistry::Get().Counts().textMeasures, measures) << "no text measured for them";
  EXPECT_FLOAT_EQ(unseen->GetTransform().Position().x, 0);
  EXPECT_FLOAT_EQ(unseen->GetTransform().LocalScale().x, pop->popScale);

  // A frame read: placed like the window's copy, and posed where its tweens are now,
  // within the frame by which the window's copy started later.
  std::vector<std::uint32_t> pixels;
  render.ReadPixels(pixels);
  auto* shownPop = shown->GetComponent<FxPopLabel>();
  EXPECT_GT(unseen->GetTransform().Position().x, 0);
  EXPECT_FLOAT_EQ(unseen->GetTransform().Position().x, shown->GetTransform().Position().x);
  EXPECT_NEAR(unseen->GetTransform().LocalScale().x, shown->GetTransform().LocalScale().x, 0.02f);
  // A thirtieth of the rise is allowed for the different start: 2 units for a rise of 60.
  EXPECT_NEAR(pop->content->LocalPosition().y, shownPop->content->LocalPosition().y, pop->rise / 30);
  EXPECT_FLOAT_EQ(pop->group->alpha, 1);

  // Past its end it shows its last pose.
  StepSeconds(1.2f);
  render.ReadPixels(pixels);
  EXPECT_FLOAT_EQ(unseen->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(pop->content->LocalPosition().y, pop->rise);
  EXPECT_FLOAT_EQ(pop->group->alpha, 0);
  EXPECT_FLOAT_EQ(pop->group->alpha, shownPop->group->alpha);
}

TEST_F(FxTemplatesTest, ACoinLabelReadsLeftToRightInEveryLanguageAndOnEveryCopy) {
  GameObject* label = Lend(FxTemplates::CoinGold(), {360, 600, 0});
  auto* pop = label->GetComponent<FxPopLabel>();
  pop->SetText(Format(FxTemplates::COIN_LABEL, 250));
  EXPECT_EQ(pop->face->GetText(), "+250<sprite name=\"coin_o\">");
  EXPECT_EQ(pop->face->direction, TextDirection::LeftToRight);
  // An empty outline would make the loop below pass without checking a copy.
  ASSERT_FALSE(pop->outline.empty());
  for (Text* copy : pop->outline) EXPECT_EQ(copy->GetText(), pop->face->GetText());
}

TEST_F(FxTemplatesTest, TheOreBurstTakesTheBlockColour) {
  GameObject* burst = Instantiate(FxTemplates::OreExplosion());
  auto* fx = burst->GetComponent<OreExplosionFx>();
  Material block;
  block.SetMainColor(Color::FromHex(0x5BA8FFFF));
  fx->TakeMaterial(block);
  EXPECT_EQ(fx->chunks->GetMaterial().MainColor(), block.MainColor());
  EXPECT_NE(fx->dust->GetMaterial().MainColor(), block.MainColor());  // a paler wash
}

}  // namespace
}  // namespace ow::game
