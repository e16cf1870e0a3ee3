// Skill levels bought on the upgrades screen act where the skills act: on the board, at
// level start and when a block pays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/OreKiller.h"
#include "game/digging/PickaxeIngame.h"
#include "game/level/DigLevelController.h"
#include "game/merge/MergeController.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/GameScenes.h"
#include "game/startup/ServicesCore.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/SingleScreen.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class SkillUpgradesFlowTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<PreferencesStore>(DataDir());
    engine.AddSystem<InputSystem>().SetOutputSize(720, 1280);
    engine.AddSystem<Physics2DSystem>();
    engine.AddSystem<Physics3DSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameScenes();
  }
  // Level 2 with coins to spare, two bronze pickaxes on the board and a wooden one on the
  // wheel; every skill's first level worth `chance` percent for 10 coins.
  void LaunchWithSkillsAt(int chance) {
    PreferencesStore& store = PreferencesStore::Instance();
    store.SetInt("current_win", 2);
    store.SetInt("coins", 1000);
    store.SetString("owned_weapons", "4_4_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0");
    store.SetString("upgrades", "0_0_0_0_0");
    SceneManager::LoadScene("ApplicationLaunch");
    for (int frame = 0; frame < 120 && SceneManager::GetActiveScene().Name() != "Main"; ++frame) Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    PlayerSkillsData& skills = DataAssets::Get<PlayerSkillsData>();
    skills.prices = {0, 10};
    for (std::vector<int>* table : {&skills.luck, &skills.crit, &skills.goldRush, &skills.luckyMerge})
      *table = {0, chance};
    StepSeconds(1.5f);  // the fade-in takes touches until it has cleared
  }
  static GameObject* Find(const std::string& name) { return SceneManager::GetActiveScene().Find(name); }
  void Click(const std::string& name) {
    GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(object->ActiveInHierarchy()) << name;
    object->GetComponent<Button>()->onClick.Invoke();
    Step(2);
  }
  static ScreenType Shown() {
    auto* controller = SceneManager::GetActiveScene().FindComponent<ModalScreensController>();
    SingleScreen* screen = controller ? controller->CurrentScreen() : nullptr;
    return screen ? screen->GetScreenType() : ScreenType::Count;
  }
  static PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }
  // A finger drags the pickaxe of one board cell onto another.
  void DragCell(MergeController& board, int from, int to) {
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto screen = [&](int cell) {
      Vector3 p = camera->WorldToScreenPoint(board.grid[static_cast<size_t>(cell)]->Position());
      return Vector2{p.x, p.y};
    };
    InputScript& finger = GetEngine().GetSystem<InputSystem>()->Script();
    board.OnControlPointerDown();
    finger.PointerDown(screen(from));
    Step();
    for (int i = 1; i <= 3; ++i) {
      finger.PointerMove(screen(from) + (screen(to) - screen(from)) * (static_cast<float>(i) / 3.0f));
      Step();
    }
    finger.PointerUp(screen(to));
    Step();
    StepSeconds(0.5f);
  }
};

TEST_F(SkillUpgradesFlowTest, BoughtLevelsActWithTheirChance) {
  for (int chance : {0, 100}) {
    SCOPED_TRACE("chance " + std::to_string(chance));
    if (chance > 0) {
      Restart();
      RegisterGameScenes();
    }
    LaunchWithSkillsAt(chance);

    Click("UpgradesButton");
    ASSERT_EQ(Shown(), ScreenType::PlayerUpgrades);
    for (const char* skill : {"LuckyPickaxe", "Crit", "GoldRush", "LuckyMerge"})
      Click(std::string("UpgradeButton_") + skill);
    EXPECT_EQ(Profile().Upgrades, (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(Profile().Coins, 960);
    Click("UpgradesCloseButton");
    ASSERT_EQ(Shown(), ScreenType::Lobby);

    // Lucky merge: two bronze pickaxes give iron, or skip to the tier after it.
    auto* board = SceneManager::GetActiveScene().FindComponent<MergeController>();
    ASSERT_NE(board, nullptr);
    DragCell(*board, 0, 1);
    EXPECT_EQ(Profile().OwnedWeapons[0], 0);
    EXPECT_EQ(Profile().OwnedWeapons[1], chance == 100 ? 6 : 5);

    // Lucky purchase: every bought pickaxe arrives as a gift box, or none does.
    for (int i = 0; i < 3; ++i) Click("BuyButton");
    int boxes = 0, bought = 0;
    for (int cell = 0; cell < MergeController::FIELD_SIZE; ++cell) {
      const int entry = Profile().OwnedWeapons[static_cast<size_t>(cell)];
      boxes += entry == -1 ? 1 : 0;
      bought += entry > 0 && cell != 1 ? 1 : 0;
    }
    EXPECT_EQ(boxes, chance == 100 ? 3 : 0);
    EXPECT_EQ(bought, chance == 100 ? 0 : 3);

    // Crit: the wheel's pickaxes take the chance when the level starts.
    Click("StartButton");
    StepSeconds(0.5f);
    ASSERT_EQ(Shown(), ScreenType::Gameplay);
    auto* level = SceneManager::GetActiveScene().FindComponent<DigLevelController>();
    ASSERT_TRUE(level && level->player);
    PickaxeIngame* slot = level->player->slots[0];
    ASSERT_TRUE(slot && slot->HasWeapon());
    EXPECT_EQ(slot->CritChance(), chance);

    // Double coins: a destroyed block pays twice its reward, or once.
    ASSERT_NE(level->oreKiller, nullptr);
    const int reward = DataAssets::Get<DiggerBlocksDB>().Get(1).reward;
    ASSERT_GT(reward, 0);
    const int before = Profile().Coins;
    for (int i = 0; i < 5; ++i) level->oreKiller->GiveReward(1, {0, 0, 0});
    EXPECT_EQ(Profile().Coins - before, 5 * reward * (chance == 100 ? 2 : 1));
  }
}

}  // namespace
}  // namespace ow::game
