/*
 * Checks coin bursts: when each coin leaves and lands, how it scales, where it ends and how the
 * pool grows. The first three tests switch the component off and call FixedUpdate by hand, while
 * the last leaves it enabled and lets the engine's own steps carry the coins between two canvas
 * objects. Results are read from the pooled coins in Tweeners(), where an inactive object means
 * the coin is not in flight.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxTemplates.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class CoinsEffectTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }

  // Flown by hand through FixedUpdate, so the steps can be fine.
  CoinsEffect* MakeEffect(int poolSize) {
    GameObject* object = GameObject::Create("Coins");
    // Kept inactive until the template and pool size are set, because the pool is made on
    // activation from those values.
    object->SetActive(false);
    auto* effect = object->AddComponent<CoinsEffect>();
    // An empty coin is enough, as the tests read only its transform and active state.
    effect->coinTemplate = {"Coin", [](GameObject&) {}};
    effect->poolSize = poolSize;
    object->SetActive(true);
    // Stops the engine from stepping the effect as well, which would add to the time the tests
    // count by hand.
    effect->SetEnabled(false);
    return effect;
  }

  static GameObject& Coin(CoinsEffect* effect, size_t i) { return *effect->Tweeners()[i].coinO.Get(); }
};

TEST_F(CoinsEffectTest, ABurstOfThreeLeavesFiftyMillisecondsApartAndEachFlightTakesItsTime) {
  CoinsEffect* effect = MakeEffect(16);
  ASSERT_EQ(effect->Tweeners().size(), 16u);
  const Vector3 from{100, 200, 0}, to{600, 1200, 0};
  effect->ShowEffect(from, to, 3);
  EXPECT_EQ(effect->Tweeners().size(), 16u);

  // Two hundred steps of 5 ms cover one second of flight.
  const float dt = 0.005f;
  // Minus one means "not seen yet". Real times start at dt, so each entry is written once, and a
  // coin that never lands fails the checks below.
  float departed[3] = {-1, -1, -1}, arrived[3] = {-1, -1, -1};
  for (int step = 1; step <= 200; ++step) {
    effect->FixedUpdate(dt);
    float now = static_cast<float>(step) * dt;
    for (size_t i = 0; i < 3; ++i) {
      GameObject& coin = Coin(effect, i);
      if (departed[i] < 0 && coin.GetTransform().Position() != from) departed[i] = now;
      // Relies on a coin being active while it waits for its turn; otherwise it would be recorded
      // as landed on the first step.
      if (arrived[i] < 0 && !coin.ActiveSelf()) {
        arrived[i] = now;
        EXPECT_EQ(coin.GetTransform().Position(), to);
        EXPECT_FLOAT_EQ(coin.GetTransform().LocalScale().x, 1);
      }
    }
  }
  // With coins 50 ms apart, the second is first seen away from the start at 0.055 s. That first
  // move already contains one step of flight, so dt is added back when the flight is measured. The
  // tolerance is one step plus a little for float rounding.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // A coin moves on the first step after its delay has run out.
    EXPECT_NEAR(departed[i], static_cast<float>(i) * CoinsEffect::COIN_INTERVAL + dt, dt * 1.01f);
    EXPECT_NEAR(arrived[i] - departed[i] + dt, CoinsEffect::FLIGHT_TIME, dt * 1.01f);
  }
  for (size_t i = 3; i < 16; ++i) EXPECT_FALSE(Coin(effect, i).ActiveSelf());
}

TEST_F(CoinsEffectTest, CoinsRiseToTheTargetHeightFirstAndGrowFromHalfSize) {
  CoinsEffect* effect = MakeEffect(1);
  effect->ShowEffect(Vector3{0, 0, 0}, Vector3{100, 400, 0}, 1);
  effect->FixedUpdate(0.01f);
  Vector3 early = Coin(effect, 0).GetTransform().Position();
  EXPECT_GT(early.y, early.x * 3);  // up before sideways
  EXPECT_LT(Coin(effect, 0).GetTransform().LocalScale().x, 0.6f);
  EXPECT_GE(Coin(effect, 0).GetTransform().LocalScale().x, 0.5f);
}

TEST_F(CoinsEffectTest, TheCoinPoolGrowsOneAtATimeUpToAThousandBusyCoins) {
  CoinsEffect* effect = MakeEffect(2);
  // Two coins are ready and five are asked for, so three are added. No time passes before the next
  // burst, so those five are still busy and count towards the limit.
  effect->ShowEffect(Vector3{}, Vector3{0, 10, 0}, 5);
  EXPECT_EQ(effect->Tweeners().size(), 5u);
  effect->ShowEffect(Vector3{}, Vector3{0, 10, 0}, CoinsEffect::MAX_INSPECTED);
  EXPECT_EQ(effect->Tweeners().size(), static_cast<size_t>(CoinsEffect::MAX_INSPECTED));
}

TEST_F(CoinsEffectTest, FliesBetweenTwoScreenObjectsInPhysicsSteps) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<UICanvas>();
  RectTransform* source = RectTransform::Create("Sector", &canvas->GetTransform());
  source->SetAnchoredPosition({-200, -300});
  RectTransform* counter = RectTransform::Create("Coin Counter", &canvas->GetTransform());
  counter->SetAnchors({1, 1}, {1, 1});
  counter->SetAnchoredPosition({-120, -80});
  GameObject* object = GameObject::Create("Coins", &canvas->GetTransform());
  object->SetActive(false);
  auto* effect = object->AddComponent<CoinsEffect>();
  effect->coinTemplate = FxTemplates::Coin();
  object->SetActive(true);

  effect->ShowEffect(source->GetTransform(), counter->GetTransform(), 10);
  // Has to cover nine launch intervals plus one full flight, since the tenth coin leaves last.
  StepSeconds(0.9f);
  for (const CoinTweener& coin : effect->Tweeners()) EXPECT_FALSE(coin.coinO.Get()->ActiveSelf());
  Vector3 end = effect->Tweeners()[9].coinO.Get()->GetTransform().Position();
  EXPECT_NEAR(end.x, counter->GetTransform().Position().x, 1e-3f);
  EXPECT_NEAR(end.y, counter->GetTransform().Position().y, 1e-3f);
}

}  // namespace
}  // namespace ow::game
