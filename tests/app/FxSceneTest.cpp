/*
 * Plays the effects showcase scene in a headless engine that draws offscreen, and checks which
 * pooled effects are out and that repeated rounds do not enlarge the pools. Each test steps once
 * after loading, then moves time on by the showcase's own constants and reads the state of the
 * effects manager and the coins effect.
 */
#include <gtest/gtest.h>

#include "app/EngineSystems.h"
#include "app/FxScene.h"
#include "app/FxShowcase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SdlGraphics.h"
#include "game/context/DataAssets.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/OreExplosionFx.h"
#include "tests/support/EngineTest.h"

namespace ow::app {
namespace {

using game::FxType;

class FxSceneTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    Options options;
    options.headless = true;
    InstallEngineSystems(engine, options, SdlGraphics::CreateOffscreen(360, 640));
  }
  // The scene is loaded by name, so it is registered first.
  void SetUp() override {
    EngineTest::SetUp();
    FxScene::Register();
    SceneManager::LoadScene(FxScene::NAME);
  }
};

TEST_F(FxSceneTest, EveryRoundLendsEachEffectAndTheBurstsTakeTheirBlocksColour) {
  Step();
  auto* manager = game::FxManager::Instance();
  ASSERT_NE(manager, nullptr);
  // A little past the start of the first round, while its effects are still lent out.
  StepSeconds(FxShowcase::FIRST_ROUND + 0.2f);
  EXPECT_EQ(manager->ActiveCount(), 5);  // the hit label, two bursts, the coin label, the lucky label

  Scene& scene = GetEngine().ActiveScene();
  Color sapphire = scene.Find("Sapphire Block")->GetComponent<MeshRenderer>()->GetMaterial().MainColor();
  bool tinted = false;
  // Labels have no `OreExplosionFx` and are skipped; one burst in exactly the sapphire block's
  // colour is enough.
  for (int i = 0; i < manager->ActiveCount(); ++i)
    if (auto* burst = manager->ActiveObject(i)->GetComponent<game::OreExplosionFx>())
      tinted = tinted || burst->chunks->GetMaterial().MainColor() == sapphire;
  EXPECT_TRUE(tinted);

  auto* coins = scene.FindComponent<game::CoinsEffect>();
  int flying = 0;
  for (const game::CoinTweener& coin : coins->Tweeners()) flying += coin.coinO.Get()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(flying, FxShowcase::COINS);
}

TEST_F(FxSceneTest, RoundAfterRoundReusesThePoolsWithoutAWord) {
  Step();
  auto* manager = game::FxManager::Instance();
  const FxType types[] = {FxType::GreatLabel, FxType::CoinGold, FxType::OreExplosion, FxType::LuckyLabel};
  std::vector<int> sizes;
  // Sizes are noted before the first round, so growth in that round or the three periods after it
  // shows.
  for (FxType type : types) sizes.push_back(manager->PoolSize(type));
  StepSeconds(FxShowcase::FIRST_ROUND + FxShowcase::PERIOD * 3);
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(manager->PoolSize(types[i]), sizes[i]);
  EXPECT_EQ(GetEngine().ActiveScene().FindComponent<game::CoinsEffect>()->Tweeners().size(), 16u);
  EXPECT_TRUE(Logs().Errors().empty());
}

}  // namespace
}  // namespace ow::app
