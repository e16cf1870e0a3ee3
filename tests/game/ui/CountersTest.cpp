/*
 * Checks the path a number takes to the screen: rounding and formatting, animation over time, and
 * the coin counter that follows the player profile. The pure rounding tests need no scene. The
 * label tests advance frames of a chosen length, so the value in each frame can be worked out
 * exactly. The coin tests change a PlayerData and watch both the label text and the vertical
 * scale, which shows the bounce. Values move linearly, and the displayed integer is the rounded
 * current value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/profile/PlayerData.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/ShownInteger.h"
#include "game/ui/SmoothValue.h"
#include "game/ui/SmoothValueLabel.h"
#include "tests/game/ui/UiKitFixture.h"

namespace ow::game {
namespace {

// A half goes to the even neighbour, so 1.5 and 2.5 both give 2 while 3.5 gives 4. Values outside
// the int range stop at INT_MAX or INT_MIN, because converting them directly would be undefined.
TEST(ShownIntegerTest, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    float value;
    int shown;
  } cases[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2},        {3.5f, 4},         {-2.5f, -2},
               {-0.4f, 0}, {2.51f, 3}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {99.49f, 99}};
  for (const auto& c : cases) EXPECT_EQ(ShownInteger::Of(c.value), c.shown) << c.value;
}

// An empty format writes the bare number. Doubled braces stand for literal ones, so "{{{0}}}" with
// 3 becomes "{3}", and a placeholder with another index, such as {1}, is left as it is.
TEST(ShownIntegerTest, WritesTheFormatWithTheIntegerAsArgumentZero) {
  const struct {
    const char* format;
    int value;
    const char* text;
  } cases[] = {{"", 12, "12"},
               {"x{0}", 12, "x12"},
               {"{0}<sprite name=\"coin_o\">", -7, "-7<sprite name=\"coin_o\">"},
               {"{{{0}}}", 3, "{3}"},
               {"+{0} / {0}", 5, "+5 / 5"},
               {"{1}", 5, "{1}"}};
  // Starts with old text and is shared by the cases, so a Write that appended instead of replacing
  // would fail at once.
  std::string out = "left over";
  for (const auto& c : cases) {
    ShownInteger::Write(out, c.format, c.value);
    EXPECT_EQ(out, c.text) << c.format;
  }
}

class CountersTest : public test::UiKitFixture {
 protected:
  // Puts the Text and the counter on one object and leaves the label member pointing at the newest
  // Text. A test that calls this twice can check only the latest label through it.
  SmoothValueLabel* MakeLabel(float smoothTime, std::string format = "") {
    GameObject* object = Make("Counter");
    label = object->AddComponent<Text>();
    auto* counter = object->AddComponent<SmoothValueLabel>();
    counter->smoothTime = smoothTime;
    counter->SetFormatString(std::move(format));
    return counter;
  }
  Text* label = nullptr;
};

TEST_F(CountersTest, AnAnimatedChangePassesThroughEachIntegerOnceAndWritesOnlyOnChanges) {
  SmoothValueLabel* counter = MakeLabel(1);
  counter->SetValue(0, false);
  EXPECT_EQ(label->GetText(), "0");  // the first write happens even for 0
  EXPECT_EQ(counter->Writes(), 1);

  counter->SetValue(10, true);
  std::vector<std::string> seen;
  // The 70 frames have to outlast the one-second run. Comparing the write count around each step
  // records a frame only if it wrote, so a repeated or skipped integer would show up in the list.
  for (int frame = 0; frame < 70; ++frame) {
    const int before = counter->Writes();
    Step();
    if (counter->Writes() != before) seen.push_back(label->GetText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // One write for the initial 0 and ten for the integers 1 to 10.
  EXPECT_EQ(counter->Writes(), 11);
}

// Four steps of 0.25 s add up to exactly 1 in floating point, so the fourth frame must land on 100
// itself. The animated SetValue writes nothing at once, which is why the label still reads x0
// before the first step.
TEST_F(CountersTest, ReachesTheTargetOnTheFrameTheSmoothTimeRunsOut) {
  SmoothValueLabel* counter = MakeLabel(1, "x{0}");
  counter->SetValue(0, false);
  counter->SetValue(100, true);
  EXPECT_EQ(label->GetText(), "x0");
  std::vector<std::string> seen;
  for (int frame = 0; frame < 4; ++frame) {
    Step(1, 0.25f);
    seen.push_back(label->GetText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"x25", "x50", "x75", "x100"}));
  EXPECT_FALSE(counter->IsAnimating());
}

TEST_F(CountersTest, ANewChangeMidwayStartsFromTheShownValueAndTakesTheFullTime) {
  SmoothValueLabel* counter = MakeLabel(1);
  counter->SetValue(0, false);
  counter->SetValue(100, true);
  Step(2, 0.25f);  // at 50
  counter->SetValue(0, true);
  Step(1, 0.25f);
  EXPECT_EQ(label->GetText(), "38");  // 50 → 0 a quarter of the way: 37.5, half to even
  // At 0.75 s the second run is at 12.5 and still moving. Had it kept the half second left over
  // from the first run, it would already be finished.
  Step(2, 0.25f);
  EXPECT_TRUE(counter->IsAnimating());
  Step(1, 0.25f);
  EXPECT_EQ(label->GetText(), "0");
}

TEST_F(CountersTest, WithoutASmoothTimeAnAnimatedChangeIsImmediate) {
  for (float smoothTime : {0.0f, -1.0f}) {
    SmoothValueLabel* counter = MakeLabel(smoothTime);
    counter->SetValue(42, true);
    EXPECT_EQ(label->GetText(), "42");
    EXPECT_FALSE(counter->IsAnimating());
  }
}

// The single override serves both listener interfaces, since they declare the same method.
struct Recorder final : SmoothValue::IListener, SmoothValueLabel::IListener {
  void OnValueChanged(float value) override { values.push_back(value); }
  std::vector<float> values;
};

// Going from 8 to 0 over four quarter-second steps reports 6, 4, 2 and 0. Neither the plain set
// before it nor the frames after the end may add a value.
TEST_F(CountersTest, SmoothValueTellsItsListenerEveryAnimatedFrameAndNothingOnAPlainSet) {
  auto* value = Make("Value")->AddComponent<SmoothValue>();
  value->smoothTime = 1;
  Recorder recorder;
  value->SetListener(&recorder);
  value->SetValue(8, false);
  EXPECT_TRUE(recorder.values.empty());
  value->SetValue(0, true);
  Step(4, 0.25f);
  EXPECT_EQ(recorder.values, (std::vector<float>{6, 4, 2, 0}));
  Step(2, 0.25f);
  EXPECT_EQ(recorder.values.size(), 4u);
}

// Builds the UI under an inactive root and activates it last, so PlayerDataUI already has its
// profile and label when it is enabled. The profile starts at 40 coins, the base for the totals
// below.
class CoinCounterTest : public test::UiKitFixture {
 protected:
  void SetUp() override {
    UiKitFixture::SetUp();
    profile.Coins = 40;
    GameObject* root = Make("PlayerDataUI");
    root->SetActive(false);
    counterObject = Make("Coins", root);
    counterObject->AddComponent<Text>();
    label = counterObject->AddComponent<SmoothValueLabel>();
    label->smoothTime = 0.5f;
    ui = root->AddComponent<PlayerDataUI>();
    ui->playerData = &profile;
    ui->coinsLabel = label;
    ui->coinsObject = counterObject;
    root->SetActive(true);
  }
  float ScaleY() const { return counterObject->GetTransform().LocalScale().y; }

  PlayerData profile;
  GameObject* counterObject = nullptr;
  SmoothValueLabel* label = nullptr;
  PlayerDataUI* ui = nullptr;
};

// The count takes 0.5 s, but the bounce begins later, between 0.7 s and 0.85 s. At 0.7 s the label
// therefore already reads 50 while the scale is still 1.
TEST_F(CoinCounterTest, AGainCountsUpAndBouncesOnlyAfterTheCoinsArrive) {
  EXPECT_EQ(label->GetLabel()->GetText(), "40");
  profile.AddCoins(10, false);
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(ScaleY(), 1);
  EXPECT_EQ(label->GetLabel()->GetText(), "50");
  StepSeconds(0.15f);
  EXPECT_LT(ScaleY(), 1);  // squashing
  StepSeconds(1);
  EXPECT_FLOAT_EQ(ScaleY(), 1);
}

TEST_F(CoinCounterTest, ASpendingBouncesAtOnceAndExperienceMovesNothing) {
  profile.AddEXP(5, false);
  Step(3);
  EXPECT_FLOAT_EQ(ScaleY(), 1);
  EXPECT_FALSE(label->IsAnimating());

  profile.AddCoins(-15, false);
  Step(3);
  EXPECT_LT(ScaleY(), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(label->GetLabel()->GetText(), "25");
}

// The bounce of a purchase is over well before 0.9 s, when a gain would have started its own. A
// scale of 1 at that point shows that the spending did not set off a second, delayed bounce.
TEST_F(CoinCounterTest, APurchaseBouncesAsASpendingAndNeverAsAGain) {
  profile.SpendCoins(15, false);
  Step(3);
  EXPECT_LT(ScaleY(), 1);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(ScaleY(), 1);
  EXPECT_EQ(label->GetLabel()->GetText(), "25");
  StepSeconds(0.3f);  // past the delay a gain would wait
  EXPECT_FLOAT_EQ(ScaleY(), 1);

  profile.AddCoins(5, false);  // a real gain after it still waits for its coins
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(ScaleY(), 1);
  StepSeconds(0.15f);
  EXPECT_LT(ScaleY(), 1);
}

// The count from 40 to 39 has barely begun when the UI is disabled, so the text still rounds to
// 40. On enabling it jumps straight to 40 - 1 + 100 = 139, with no frame in between.
TEST_F(CoinCounterTest, ListensOnlyWhileEnabledAndStopsItsBounceWhereItIs) {
  profile.AddCoins(-1, false);
  Step(3);
  const float squashed = ScaleY();
  ui->GetGameObject().SetActive(false);
  profile.AddCoins(100, false);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(ScaleY(), squashed);
  EXPECT_EQ(label->GetLabel()->GetText(), "40");
  ui->GetGameObject().SetActive(true);
  EXPECT_EQ(label->GetLabel()->GetText(), "139");
}

// The bounce acts on coinsObject, so it must not depend on the label being set.
TEST_F(CoinCounterTest, WithoutALabelItStillBounces) {
  ui->coinsLabel = nullptr;
  profile.AddCoins(-1, false);
  Step(3);
  EXPECT_LT(ScaleY(), 1);
}

}  // namespace
}  // namespace ow::game
