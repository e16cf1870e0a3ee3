/*
 * Builds the level's world through the scene manager and checks what stands in it: the blocks laid
 * out from an override text, the pickaxes mounted on the wheel, the digger's face, and a block's
 * look before and after a hit. Each test first puts its level text into LevelOverride and loads
 * the profile, because the world is built from those shared data assets. Open then loads the scene
 * and keeps the controller in the game field, through which the tests reach the player and send
 * level events.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/OreBox.h"
#include "game/digging/PickaxeIngame.h"
#include "game/digging/WeaponVisual.h"
#include "game/level/DigLevelController.h"
#include "game/level/DiggerMood.h"
#include "game/level/LevelOverride.h"
#include "game/level/LevelSceneBuilder.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class LevelSceneBuilderTest : public ow::test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<InputSystem>();
    engine.AddSystem<UISystem>();
    engine.AddSystem<PreferencesStore>(DataDir());
    engine.AddSystem<Physics2DSystem>();
    engine.AddSystem<Physics3DSystem>();
    engine.AddSystem<TweenSystem>();
  }
  void SetUp() override { EngineTest::SetUp(); }
  // The level's world alone, as Main builds it, over the shipped catalogues.
  DigLevelController* Open() {
    // The loader stores the controller in game, so a scene that was not built by the end of the
    // two steps leaves game null. That is why the tests assert on Open's result before they use
    // it.
    SceneManager::Register("LevelWorld", [this](Scene& scene) {
      game = LevelSceneBuilder::BuildWorld(scene, GameContext::Of(GetEngine()), {});
    });
    SceneManager::LoadScene("LevelWorld");
    Step(2);
    return game;
  }
  // Looks only at the direct children of the first child of the root named "Level", and skips
  // those without an OreBox. The result follows the child order, so blocks[0] is the first ore box
  // under that parent.
  std::vector<OreBox*> Blocks() const {
    std::vector<OreBox*> all;
    for (GameObject* root : SceneManager::GetActiveScene().RootObjects())
      if (root->Name() == "Level")
        for (Transform* child : root->GetTransform().GetChild(0)->Children())
          if (auto* ore = child->GetGameObject().GetComponent<OreBox>()) all.push_back(ore);
    return all;
  }

  DigLevelController* game = nullptr;
};

TEST_F(LevelSceneBuilderTest, LaysOutTheOverrideWithOneSharedLookPerBlockAndArmsFromTheWheelSlots) {
  // Two rows of three cells make the 6 bricks, and the two letters make the 2 looks expected
  // below.
  DataAssets::Get<LevelOverride>().Set("test.level", "aab\nbba\n");
  PlayerData& profile = DataAssets::Get<PlayerData>();
  // Loading comes before the assignment, so that loaded data cannot replace the cells set here.
  profile.LoadData();
  // Board cells hold pickaxes too; only the wheel's slots (9..16) go on the wheel.
  profile.OwnedWeapons = {3, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 5, 0, 0, 0, 0, 7};
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(game->TotalBricks(), 6);
  EXPECT_EQ(game->LevelNumber(), 1);

  std::vector<OreBox*> blocks = Blocks();
  ASSERT_EQ(blocks.size(), 6u);
  // The set holds addresses, so two blocks with equal but separate materials would count as two
  // looks and fail the check.
  std::set<const Material*> looks;
  for (OreBox* block : blocks) {
    EXPECT_EQ(block->GetGameObject().Layer(), OreBox::BLOCK_LAYER);
    looks.insert(block->mesh->SharedMaterial().get());
  }
  EXPECT_EQ(looks.size(), 2u) << "one look per block id, shared by its blocks";

  // Slots without a WeaponVisual are skipped, so the list holds ids in slot order: cell 9 gives 2,
  // cell 11 gives 5 and cell 16 gives 7. The two 3s in cells 0 and 1 must not appear.
  std::vector<int> mounted;
  for (PickaxeIngame* slot : game->player->slots)
    if (auto* visual = slot->GetTransform().GetChild(0)->GetGameObject().GetComponentInChildren<WeaponVisual>(true))
      mounted.push_back(visual->WeaponId());
  EXPECT_EQ(mounted, (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(game->player->GetAliveWeaponsCount(), 0) << "armed when the level starts, not before";
}

// The face wears the skin's shared head until something moves it: a moment of surprise
// at a critical hit, then glad for good at the win, which a later crit does not cut into.
TEST_F(LevelSceneBuilderTest, TheDiggersFaceIsSurprisedByACritAndGladAtAWin) {
  using Mood = FaceSkinArt::Mood;
  DataAssets::Get<LevelOverride>().Set("test.level", "aab\n");
  DataAssets::Get<PlayerData>().LoadData();
  ASSERT_NE(Open(), nullptr);
  auto* mood = SceneManager::GetActiveScene().FindComponent<DiggerMood>();
  ASSERT_NE(mood, nullptr);
  // Checked first because the test calls this callback itself below.
  ASSERT_TRUE(game->player->onCriticalHit);
  auto& skins = DataAssets::Get<SkinsCollection>();
  // Reads the face again at each call, so it follows a change of material as well as one of
  // texture.
  auto shown = [&] { return mood->face->SharedMaterial()->MainTexture(); };
  EXPECT_EQ(mood->face->SharedMaterial(), skins.HeadMaterial());

  game->OnGameStart();
  game->player->onCriticalHit();
  EXPECT_EQ(mood->Current(), Mood::Surprised);
  EXPECT_EQ(shown(), skins.TextureNamed("head_miner_surprised"));
  // The extra tenth of a second puts the check past the end of the surprise, not on its edge.
  StepSeconds(DiggerMood::SURPRISE_SECONDS + 0.1f);
  EXPECT_EQ(mood->Current(), Mood::Calm);
  // Calm means the skin's shared head material itself is back on the face, not a copy that looks
  // the same.
  EXPECT_EQ(mood->face->SharedMaterial(), skins.HeadMaterial());

  game->OnLevelEnd(LevelResultType::Complete, 0);
  EXPECT_EQ(shown(), skins.TextureNamed("head_miner_glad"));
  game->player->onCriticalHit();
  // The wait also catches a surprise that would start late or a fall back to calm after it.
  StepSeconds(1);
  EXPECT_EQ(mood->Current(), Mood::Glad);
}

// A block draws itself until its first hit, then through a body child that the punch
// shakes: always exactly one drawn look, the block's own, and the collider stays put.
TEST_F(LevelSceneBuilderTest, ABlockHandsItsLookToAShakenBodyAtItsFirstHit) {
  DataAssets::Get<LevelOverride>().Set("test.level", "ab\n");
  DataAssets::Get<PlayerData>().LoadData();
  ASSERT_NE(Open(), nullptr);
  std::vector<OreBox*> blocks = Blocks();
  ASSERT_EQ(blocks.size(), 2u);
  OreBox& block = *blocks[0];
  // Gathers the renderers afresh at each call, the block's own object included, because the first
  // hit changes which one draws.
  auto drawn = [&block] {
    std::vector<MeshRenderer*> all;
    block.GetGameObject().GetComponentsInChildren(all, false);
    return all;
  };
  const Material* look = block.mesh->SharedMaterial().get();
  ASSERT_NE(look, nullptr);
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(&drawn()[0]->GetGameObject(), &block.GetGameObject());
  EXPECT_EQ(block.GetTransform().ChildCount(), 0) << "no object below an unhit block";

  const Vector3 at = block.GetTransform().Position();
  block.OnHit(1, false);
  // A few frames let the punch get under way, so that the body's scale has left one when it is
  // read.
  Step(3);
  ASSERT_EQ(drawn().size(), 1u);
  MeshRenderer* body = drawn()[0];
  EXPECT_EQ(body->GetGameObject().Name(), "Body");
  // The mesh field now points to the body's renderer, so code that goes through the field still
  // reaches the one that draws.
  EXPECT_EQ(body, block.mesh);
  EXPECT_EQ(body->SharedMaterial().get(), look);
  EXPECT_EQ(block.shakeTarget, &body->GetTransform());
  EXPECT_NE(body->GetTransform().LocalScale(), Vector3::One()) << "the punch shakes the body";
  EXPECT_EQ(block.GetTransform().Position(), at);

  block.OnHit(1, false);
  Step(3);
  EXPECT_EQ(drawn().size(), 1u) << "later hits make no second body";
  EXPECT_EQ(block.GetTransform().ChildCount(), 1);
}

TEST_F(LevelSceneBuilderTest, AMalformedOverrideIsNamedByThePathGiven) {
  // The first row sets the width to 3. The second has one character, so two of its cells stay
  // empty and 3 + 1 = 4 bricks are left. The message counts rows from 1, hence the 2 after the
  // path.
  DataAssets::Get<LevelOverride>().Set("qa/broken.level", "abc\nd");
  DataAssets::Get<PlayerData>().LoadData();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(game->TotalBricks(), 4);
  EXPECT_TRUE(Logs().Contains(
      "DiggerGameBalance: qa/broken.level:2: line is 1 characters, shorter than the first (3); the rest is empty"))
      << ::testing::PrintToString(Logs().Errors());
}

}  // namespace
}  // namespace ow::game
