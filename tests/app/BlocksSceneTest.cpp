/*
 * Opens the blocks scene on an engine with the application's own systems installed and checks that
 * the catalogues' entries appear in it as objects. Drawing goes to an offscreen surface, so no
 * window is needed.
 */
#include <gtest/gtest.h>

#include "app/BlocksScene.h"
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "tests/support/EngineTest.h"

namespace ow::app {
namespace {

class BlocksSceneTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    Options options;
    options.headless = true;
    InstallEngineSystems(engine, options, SdlGraphics::CreateOffscreen(180, 320));
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The scene is loaded by name, so it must be registered first, and both need the engine that
    // the base SetUp prepares.
    BlocksScene::Register();
    SceneManager::LoadScene(BlocksScene::NAME);
  }
};

// The scene reads the catalogues itself, so it shows every block and tier even when
// opened first, and draws without a word in the log.
TEST_F(BlocksSceneTest, ShowsEveryBlockAndTierFromTheCatalogues) {
  // Runs a few frames before looking, so that drawing problems have had the chance to reach the
  // log checked at the end.
  Step(3);
  Scene& scene = GetEngine().ActiveScene();
  for (const game::BlockData& block : game::DataAssets::Get<game::DiggerBlocksDB>().data) {
    GameObject* object = scene.Find(block.name);
    ASSERT_NE(object, nullptr) << block.name;
    EXPECT_NE(object->GetComponent<MeshRenderer>(), nullptr) << block.name;
  }
  for (const game::PickaxeData& tier : game::DataAssets::Get<game::PickaxesDB>().data)
    EXPECT_NE(scene.Find(tier.name), nullptr) << tier.name;
  // Pins the size, because the loops above would pass without checking anything if a catalogue
  // were empty.
  EXPECT_EQ(game::DataAssets::Get<game::DiggerBlocksDB>().data.size(), 26u);
  EXPECT_NE(scene.Find("Digger Face")->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_TRUE(Logs().Errors().empty());
}

}  // namespace
}  // namespace ow::app
