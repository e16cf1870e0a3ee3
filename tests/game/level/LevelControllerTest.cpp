/*
 * Drives a dig level from the lobby to its results and checks the level controller at each turn:
 * arming the wheel, counting blocks and coins, ending in a win, a loss or a leave, and reviving.
 * LevelTest::Build wires the scene, StartLevel asks for the gameplay screen, and tests then hit
 * blocks or break pickaxes by direct calls and advance time in fixed steps. Breaking a block and
 * showing the results both take a delay, so many checks sit just before or just after such a
 * moment. Steering, hints and the camera rig are tested in the same scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/CameraShaker.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/catalogue/BlockData.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/DataAssets.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/events/SessionTimer.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/InputControls.h"
#include "game/digging/OreBox.h"
#include "game/digging/OreKiller.h"
#include "game/digging/PickaxeIngame.h"
#include "game/digging/SimpleRotationAnimation.h"
#include "game/level/CameraController.h"
#include "game/level/DigLevelController.h"
#include "game/level/DigLevelHud.h"
#include "game/level/InputReset.h"
#include "game/level/JoystickGameStarter.h"
#include "game/level/JoystickHandler.h"
#include "game/level/LevelProgressUI.h"
#include "game/level/LevelResultsUI.h"
#include "game/level/SmoothFollow.h"
#include "game/localization/LocalizationLoader.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// Fifty steps make a second, so the eight steps that tests wait for the killer cover 0.16 s, past
// its 0.125.
constexpr float STEP = 0.02f;
// Width of the full bar; tests expect the dug share of it, so 10 of 40 blocks give 50.
constexpr float BAR_WIDTH = 200;

// One screen of the lobby's place: the controller's default.
class LobbyStandIn final : public SingleScreen {
 public:
  ScreenType GetScreenType() const override { return ScreenType::Lobby; }
};

// A level scene wired the way the main scene wires it: the controller with its layout
// and timers, the wheel, the gameplay screen with its progress bar, joystick area and
// hints, and the stand-in results, all under one screens controller. The wheel waits
// far from the blocks unless a test moves it.
class LevelTest : public ow::test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    input = &engine.AddSystem<InputSystem>();
    engine.AddSystem<UISystem>();
    engine.AddSystem<PreferencesStore>(DataDir());
    engine.AddSystem<Physics2DSystem>();
    engine.AddSystem<Physics3DSystem>();
    engine.AddSystem<TweenSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    auto& blocks = DataAssets::Get<DiggerBlocksDB>();
    // One kind of block: 10 hp, 5 wear to the pickaxe that hits it, and 7 coins when it breaks.
    blocks.data = {{1, 10, 5, 7, "stone", Color::White()}};
    blocks.RebuildDB();
    auto& pickaxes = DataAssets::Get<PickaxesDB>();
    // A pickaxe has 20 hp and deals 3, so one touch leaves a fresh block at 7 and the pickaxe at
    // 15.
    pickaxes.data = {{1, 20, 3, 0, "wood", Color::White()}};
    pickaxes.RebuildDB();
    AnalyticsManager::ConnectToProfile();
    AnalyticsManager::Initialize();
    auto& skills = DataAssets::Get<PlayerSkillsData>();
    // With crit and gold rush at zero, damage and pay stay at the table's values, which the tests
    // compare exactly.
    skills.crit = {0};
    skills.goldRush = {0};
    Profile().LoadData();
    // The level label is checked as English text, such as "Level 1".
    LocalizationLoader::LoadLanguage("en");
  }

  static PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }
  ScreenNavigator& Messages() { return DataAssets::Get<ScreenNavigator>(); }
  void Steps(int n) { Step(n, STEP); }
  void Seconds(float s) { StepSeconds(s, STEP); }

  // Builds the scene over `levelText`, with `pickaxes` wooden pickaxes on the wheel, and
  // lets it start: the level is laid out and the lobby shows.
  void Build(const std::string& levelText, int pickaxes = 1, bool mobile = false) {
    // This is the only level in the list; the hint tests also play it with the profile on level 2.
    balance.levels = {LevelData{"test.txt", levelText, "", 0, 0, 0}};
    balance.cycledLevelIndex = 0;

    // Objects wake as they are made outside a scene build: place and configure them under
    // an inactive holder first, as the scene builder does before the scene wakes.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    wheelObject = DiggerWheelBuilder::Build(GameContext::Of(GetEngine()), &controls, &holder->GetTransform());
    wheelObject->GetTransform().SetPosition({0, 50, 0});
    wheel = wheelObject->GetComponent<DiggerWheel>();
    // The start position matches the place set above, so the wheel stays clear of the blocks
    // whichever of the two a start uses.
    wheel->startPosition = {0, 50, 0};
    // Only the first slots get a model; once the level starts, the alive count equals `pickaxes`.
    for (int i = 0; i < pickaxes; ++i)
      DiggerWheelBuilder::BuildPickaxeModel(1, Color::White(),
                                            wheel->slots[static_cast<size_t>(i)]->GetTransform().GetChild(0));

    GameObject* rigObject = GameObject::Create("CameraRig", &holder->GetTransform());
    follow = rigObject->AddComponent<SmoothFollow>();
    rig = rigObject->AddComponent<CameraController>();
    // The device is the test's choice. The flag is captured by value because the function outlives
    // this call to Build.
    rig->isMobile = [mobile] { return mobile; };
    confetti = GameObject::Create("Confetti", &rigObject->GetTransform());
    confetti->SetActive(false);
    rig->winEffect = confetti;
    holder->SetActive(true);

    GameObject* level = GameObject::Create("Level");
    auto* generator = level->AddComponent<DiggerLevelViewGenerator>();
    generator->gameBalance = &balance;
    generator->blocksDB = &DataAssets::Get<DiggerBlocksDB>();
    // The template reads `killer` through `this` when a block is made, so it can be set here
    // although the killer is created further down. The blocks must not be laid out before that.
    generator->blockTemplate = [this](GameObject& block, const BlockData& data) {
      block.SetLayer(OreBox::BLOCK_LAYER);
      block.AddComponent<BoxCollider2D>();
      auto* ore = block.AddComponent<OreBox>();
      ore->killer = killer;
      ore->SetData(data.id, data.hp, data.dmg, nullptr);
    };
    GameContext& context = GameContext::Of(GetEngine());
    killer = level->AddComponent<OreKiller>();
    killer->playerData = &Profile();
    killer->db = &context.Get<DiggerBlocksDB>();
    killer->skillsData = &context.Get<PlayerSkillsData>();
    game = level->AddComponent<DigLevelController>();
    game->playerData = &Profile();
    game->skillsData = &context.Get<PlayerSkillsData>();
    game->gameMessagesManager = &Messages();
    game->oreKiller = killer;
    game->inputReset = level->AddComponent<InputReset>();
    game->inputReset->inputControls = &controls;
    game->sessionTimer = level->AddComponent<SessionTimer>();
    game->gameEndTimer = GameObject::Create("GameEndTimer", &level->GetTransform())->AddComponent<TimerBehaviour>();
    // Off until a level end needs it, so no results fall due before then.
    game->gameEndTimer->SetEnabled(false);
    game->pickaxeBrokenEvent = &pickaxeBroken;
    game->player = wheel;
    game->cameraFollow = follow;
    game->cameraController = rig;
    // The controller and the killer point at each other, so this link waits until both exist.
    killer->gameController = game;

    GameObject* screens = GameObject::Create("Screens");
    lobby = GameObject::Create("Lobby", &screens->GetTransform())->AddComponent<LobbyStandIn>();
    RectTransform* hudRect = RectTransform::Create("Gameplay", &screens->GetTransform());
    hud = hudRect->GetGameObject().AddComponent<DigLevelHud>();
    hud->gameController = game;
    hud->isMobile = [mobile] { return mobile; };
    game->gameUI = hud;
    joystickArea = GameObject::Create("JoystickArea", &hudRect->GetTransform());
    auto* handler = joystickArea->AddComponent<JoystickHandler>();
    handler->inputControls = &controls;
    joystickArea->SetActive(false);
    hud->userInputUI = joystickArea;
    RectTransform* plate = RectTransform::Create("LevelPanel", &hudRect->GetTransform());
    progress = plate->GetGameObject().AddComponent<LevelProgressUI>();
    RectTransform* label = RectTransform::Create("Label", &plate->GetTransform());
    progress->currentLevelLabel = label->GetGameObject().AddComponent<Text>();
    fill = RectTransform::Create("Fill", &plate->GetTransform());
    // Both anchors sit on the plate's left edge and the pivot is on the left, so the size delta's
    // x is the bar's width and the bar grows to the right.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetPivot({0, 0.5f});
    fill->SetSizeDelta({BAR_WIDTH, 0});
    progress->fillImage = fill;
    hud->unitsCounter = progress;
    hintGroup = GameObject::Create("Hints", &hudRect->GetTransform());
    mobileHint = GameObject::Create("Mobile", &hintGroup->GetTransform());
    pcHint = GameObject::Create("Keys", &hintGroup->GetTransform());
    hud->mobileTutorial = mobileHint;
    hud->pcTutorial = pcHint;
    GameObject::Create("Starter", &hudRect->GetTransform())->AddComponent<JoystickGameStarter>()->inputControls =
        &controls;
    results = GameObject::Create("Results", &screens->GetTransform())->AddComponent<LevelResultsUI>();
    results->gameController = game;

    auto* controller = screens->AddComponent<ModalScreensController>();
    controller->messagesManager = &Messages();
    controller->screens = {lobby, hud, results};
    screensController = controller;
    Steps(1);
  }
  // Asks for the gameplay screen through the navigator that the level and the screens controller
  // share, then takes one step so that the start has run when a test looks.
  void StartLevel() {
    Messages().ShowGameplay();
    Steps(1);
  }
  // With no screen up it returns Count, which matches no expected screen, so a check fails instead
  // of reading through a null.
  ScreenType Shown() const {
    const SingleScreen* current = screensController->CurrentScreen();
    return current ? current->GetScreenType() : ScreenType::Count;
  }
  // Looks at the level object's direct children and keeps those with an OreBox, which leaves out
  // the timer's object. Take the list before breaking blocks: the pointers are raw and a broken
  // block may be gone afterwards.
  std::vector<OreBox*> Blocks() const {
    std::vector<OreBox*> all;
    for (Transform* child : game->GetTransform().Children())
      if (auto* ore = child->GetGameObject().GetComponent<OreBox>()) all.push_back(ore);
    return all;
  }
  // Counts lines, not occurrences, over the whole captured log, so an expected 1 also rules out a
  // repeated report.
  int LogCount(const std::string& text) {
    int n = 0;
    for (const std::string& line : Logs().Texts())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
  // Tests pass this collider to OnTriggerEnter2D themselves, so a hit needs no overlap and no
  // physics step.
  Collider2D& BodyOf(OreBox* block) const { return *block->GetComponent<BoxCollider2D>(); }
  // Breaks a slot's pickaxe the way play does: one hit on a rock far off the level that
  // wears it out at once.
  void Break(PickaxeIngame& slot) {
    // Made on first use and kept for later breaks. It is not a child of the level, so Blocks does
    // not list it.
    if (!rock) {
      GameObject* go = GameObject::Create("Rock");
      go->SetLayer(OreBox::BLOCK_LAYER);
      go->GetTransform().SetPosition({-100, -100, 0});
      go->AddComponent<BoxCollider2D>();
      rock = go->AddComponent<OreBox>();
      // Wear of 1000 is far past a pickaxe's 20 hp, while a million hp lets the rock outlast the
      // few touches a test makes.
      rock->SetData(1, 1000000, 1000, nullptr);
    }
    slot.OnTriggerEnter2D(BodyOf(rock));
  }

  InputSystem* input = nullptr;
  OreBox* rock = nullptr;
  // The controls, the event and the balance live in the fixture, and scene components hold
  // pointers to them; the raw pointers around them lead into the engine's scene and systems.
  InputControls controls;
  ScriptableEvent pickaxeBroken{"pickaxe_broken"};
  DiggerGameBalance balance;
  GameObject* wheelObject = nullptr;
  DiggerWheel* wheel = nullptr;
  SmoothFollow* follow = nullptr;
  CameraController* rig = nullptr;
  GameObject* confetti = nullptr;
  OreKiller* killer = nullptr;
  DigLevelController* game = nullptr;
  LobbyStandIn* lobby = nullptr;
  DigLevelHud* hud = nullptr;
  GameObject* joystickArea = nullptr;
  LevelProgressUI* progress = nullptr;
  RectTransform* fill = nullptr;
  GameObject* hintGroup = nullptr;
  GameObject* mobileHint = nullptr;
  GameObject* pcHint = nullptr;
  LevelResultsUI* results = nullptr;
  ModalScreensController* screensController = nullptr;
};

// Five rows of eight blocks.
const std::string FORTY = "aaaaaaaa\naaaaaaaa\naaaaaaaa\naaaaaaaa\naaaaaaaa\n";

TEST_F(LevelTest, FortyBlocksFillTheBarAndTheLastOneWinsWithResultsTwoSecondsLater) {
  Build(FORTY);
  EXPECT_EQ(game->TotalBricks(), 40);
  EXPECT_FLOAT_EQ(game->CurrentPercent(), 1);
  EXPECT_EQ(Shown(), ScreenType::Lobby);
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 0);  // armed only when the level starts

  int coinsBefore = Profile().Coins;
  StartLevel();
  EXPECT_EQ(Shown(), ScreenType::Gameplay);
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 1);
  EXPECT_TRUE(joystickArea->ActiveSelf());
  EXPECT_EQ(follow->Target(), &wheelObject->GetTransform());
  EXPECT_EQ(game->GetPlayerStartCoins(), coinsBefore);
  EXPECT_EQ(LogCount("AM: level_start"), 1);
  EXPECT_EQ(progress->currentLevelLabel->GetText(), "Level 1");
  EXPECT_FLOAT_EQ(fill->Size().x, 0);  // nothing dug yet

  // Taken once before any hit, so the indexes stay good while blocks disappear.
  std::vector<OreBox*> blocks = Blocks();
  ASSERT_EQ(blocks.size(), 40u);
  // Ten hits of 100 against 10 hp break ten blocks, which pay 7 coins each: the 70 checked below.
  for (int i = 0; i < 10; ++i) blocks[static_cast<size_t>(i)]->OnHit(100, false);
  Steps(8);  // the killer's 0.125 s
  EXPECT_EQ(game->BricksLeft(), 30);
  // The percent is the share left, 30 / 40, while the bar shows the share dug, a quarter of 200.
  EXPECT_FLOAT_EQ(game->CurrentPercent(), 0.75f);
  EXPECT_FLOAT_EQ(fill->Size().x, BAR_WIDTH * 0.25f);
  EXPECT_EQ(Profile().Coins, coinsBefore + 70);

  for (size_t i = 10; i < blocks.size(); ++i) blocks[i]->OnHit(100, false);
  Steps(8);
  EXPECT_TRUE(game->IsGameComplete());
  EXPECT_TRUE(game->IsWin());
  EXPECT_FLOAT_EQ(fill->Size().x, BAR_WIDTH);
  EXPECT_TRUE(confetti->ActiveSelf());
  EXPECT_FALSE(joystickArea->ActiveSelf());
  EXPECT_EQ(LogCount("Level time: "), 1);

  // The win came 0.125 s or a little more into the 0.16 s just stepped, so this wait ends before
  // its two seconds are up and the next one passes them.
  Seconds(1.9f);
  EXPECT_EQ(Shown(), ScreenType::Gameplay);
  Seconds(0.2f);
  EXPECT_EQ(Shown(), ScreenType::LevelCompleted);
  // The stand-in results report the win once and move the profile to the next level.
  EXPECT_EQ(results->CoinsEarned(), 280);
  EXPECT_EQ(Profile().CurrentWin, 2);
  EXPECT_EQ(LogCount("AM: level_finish"), 1);
  // Read from the store as well, since the profile in memory alone would not show that the win was
  // stored.
  EXPECT_EQ(PreferencesStore::Instance().GetInt("current_win", 0), 2);
}

TEST_F(LevelTest, AWinWhileALossIsPendingReplacesIt) {
  Build("a\n");
  StartLevel();
  OreBox* last = Blocks().at(0);
  last->OnHit(1, false);  // damaged, still there

  Break(*wheel->slots[0]);  // the last pickaxe breaks off
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 0);
  EXPECT_TRUE(game->IsGameComplete());
  EXPECT_FALSE(game->IsWin());
  EXPECT_FALSE(confetti->ActiveSelf());
  // A second loss report changes nothing: the results stay due 2 s after the first.
  Seconds(0.5f);
  game->OnLevelEnd(LevelResultType::NoAmmo, 0);
  // A restarted timer would show 2 here; 2 - 0.5 leaves 1.5.
  EXPECT_NEAR(game->gameEndTimer->TimeLeft(), 1.5f, 0.05f);

  Seconds(0.5f);
  // The block is hit one second after the loss, so the win lands about 1.14 s after it. The loss
  // would have shown its results at 2 s, the win shows them at about 3.14; the waits below stop
  // near 2.66 and 3.26.
  last->OnHit(100, false);
  Steps(8);
  EXPECT_TRUE(game->IsWin());
  EXPECT_TRUE(confetti->ActiveSelf());
  Seconds(1.5f);  // past the loss's moment
  EXPECT_EQ(Shown(), ScreenType::Gameplay);
  Seconds(0.6f);
  EXPECT_EQ(Shown(), ScreenType::LevelCompleted);
  EXPECT_EQ(Profile().CurrentWin, 2);
  // A late loss after the win is ignored.
  game->OnLevelEnd(LevelResultType::NoAmmo, 0);
  EXPECT_TRUE(game->IsWin());
}

TEST_F(LevelTest, LeavingShowsTheResultsAfterATenthAsALossWithoutRevive) {
  Build(FORTY);
  StartLevel();
  hud->OnLevelLeave();
  EXPECT_TRUE(game->IsReviveUsed());
  EXPECT_TRUE(game->IsGameComplete());
  EXPECT_FALSE(game->IsWin());
  // The two waits end at 0.06 and 0.14 s, either side of the 0.1 s a leave takes.
  Seconds(0.06f);
  EXPECT_EQ(Shown(), ScreenType::Gameplay);
  Seconds(0.08f);
  EXPECT_EQ(Shown(), ScreenType::LevelCompleted);
  EXPECT_EQ(Profile().CurrentWin, 1);
  EXPECT_EQ(LogCount("AM: level_finish"), 1);
}

TEST_F(LevelTest, ALeftLevelPaysWhatWasDugAtOnceAndIsNeverWonAfterwards) {
  Build("a\n");
  StartLevel();
  int coins = Profile().Coins;
  Blocks().at(0)->OnHit(100, false);  // the last block is dying as the player leaves
  // No time passes between the hit and the leave, so the killer's 0.125 s cannot have run: the
  // leave itself must settle the dying block.
  hud->OnLevelLeave();
  // Paid at the leave, before the results book the level's coins; it was the last block,
  // but the level stays given up.
  EXPECT_EQ(Profile().Coins, coins + 7);
  EXPECT_EQ(game->BricksLeft(), 0);
  EXPECT_FALSE(game->IsWin());
  EXPECT_FALSE(confetti->ActiveSelf());
  Seconds(0.14f);
  ASSERT_EQ(Shown(), ScreenType::LevelCompleted);
  EXPECT_EQ(results->CoinsEarned(), 7);
  // Longer than the two seconds a win takes to show, so a late win would have come through by now.
  Seconds(4);
  EXPECT_EQ(Shown(), ScreenType::LevelCompleted);
  EXPECT_EQ(Profile().Coins, coins + 7);
  EXPECT_EQ(Profile().CurrentWin, 1);
  EXPECT_EQ(LogCount("AM: level_finish"), 1);  // the fail, and no complete after it
}

enum class LevelEnd { Leave, Win, Loss };

// Runs one body for each way a level ends, with the same expectations up to the revive, which only
// the loss goes on to.
class EndedLevelTest : public LevelTest, public ::testing::WithParamInterface<LevelEnd> {};

TEST_P(EndedLevelTest, StopsTheWheelAndItsDiggingUntilARevive) {
  // With two pickaxes a loss needs both broken, and slot 0 is still alive after a leave or a win.
  Build("a\n", 2);
  StartLevel();
  Steps(5);
  ASSERT_TRUE(wheel->rotator->Enabled());
  PickaxeIngame& slot = *wheel->slots[0];
  switch (GetParam()) {
    case LevelEnd::Leave:
      hud->OnLevelLeave();
      break;
    case LevelEnd::Win:
      Blocks().at(0)->OnHit(100, false);
      Steps(8);
      break;
    case LevelEnd::Loss:
      Break(*wheel->slots[1]);
      Break(slot);
      break;
  }
  ASSERT_TRUE(game->IsGameComplete());
  EXPECT_FALSE(wheel->rotator->Enabled());
  Quaternion turned = wheel->rotator->GetTransform().LocalRotation();
  Seconds(0.5f);
  Quaternion later = wheel->rotator->GetTransform().LocalRotation();
  // A turn about the z axis changes just z and w, so these two tell whether the wheel moved.
  EXPECT_FLOAT_EQ(later.z, turned.z);
  EXPECT_FLOAT_EQ(later.w, turned.w);

  // A pickaxe still on the wheel touching a block hits nothing.
  if (!slot.IsDead()) {
    float hp = slot.hp;
    Break(slot);
    EXPECT_EQ(rock->HP(), 1000000);
    EXPECT_FLOAT_EQ(slot.hp, hp);
  }
  if (GetParam() != LevelEnd::Loss) return;
  Seconds(2);
  game->Revive();
  Steps(1);
  EXPECT_TRUE(wheel->rotator->Enabled());
  slot.OnTriggerEnter2D(BodyOf(rock));
  EXPECT_LT(rock->HP(), 1000000);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedLevelTest, ::testing::Values(LevelEnd::Leave, LevelEnd::Win, LevelEnd::Loss));

TEST_F(LevelTest, ReviveRestoresThePickaxesKeepsTheBlocksAndDoesNotStartAgain) {
  Build("aa\n", 2);
  StartLevel();
  OreBox* block = Blocks().at(0);
  PickaxeIngame& first = *wheel->slots[0];
  PickaxeIngame& second = *wheel->slots[1];
  first.OnTriggerEnter2D(BodyOf(block));  // 3 damage dealt, 5 wear taken
  EXPECT_EQ(block->HP(), 7);
  EXPECT_FLOAT_EQ(first.hp, 15);
  Break(second);
  Break(first);
  EXPECT_TRUE(game->IsGameComplete());
  Seconds(2.1f);
  ASSERT_EQ(Shown(), ScreenType::LevelCompleted);

  int startCoins = game->GetPlayerStartCoins();
  // Changes the balance, so a start balance taken again at the revive would differ from the one
  // saved above.
  Profile().AddCoins(50, false);
  game->Revive();
  Steps(2);
  EXPECT_EQ(Shown(), ScreenType::Gameplay);
  EXPECT_FALSE(game->IsGameComplete());
  EXPECT_TRUE(game->IsReviveUsed());
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 2);
  EXPECT_FLOAT_EQ(first.hp, first.MaxHp());
  EXPECT_FLOAT_EQ(second.hp, 20);
  // The 3 damage from before the loss stays: a revive mends pickaxes, not blocks.
  EXPECT_EQ(block->HP(), 7);
  EXPECT_TRUE(joystickArea->ActiveSelf());
  // Not a new level: no second start report, the start balance kept.
  EXPECT_EQ(LogCount("AM: level_start"), 1);
  EXPECT_EQ(game->GetPlayerStartCoins(), startCoins);

  // Ended again, the results come again.
  Break(second);
  Break(first);
  Seconds(2.1f);
  EXPECT_EQ(Shown(), ScreenType::LevelCompleted);
}

TEST_F(LevelTest, KeysSteerTheWheelWithThePointerUpAndReleasingThemStopsIt) {
  Build(FORTY);
  StartLevel();
  float x0 = wheelObject->GetTransform().Position().x;
  input->Script().KeyDown(KeyCode::RightArrow);
  Steps(30);
  float inputX = 0, inputY = 0;
  controls.GetInput(inputX, inputY);
  EXPECT_GT(inputX, 0.5f);
  EXPECT_FLOAT_EQ(inputY, 0);
  EXPECT_TRUE(controls.HasInput());
  float x1 = wheelObject->GetTransform().Position().x;
  EXPECT_GT(x1, x0 + 0.5f);

  input->Script().KeyUp(KeyCode::RightArrow);
  Steps(2);
  controls.GetInput(inputX, inputY);
  EXPECT_EQ(inputX, 0);
  EXPECT_FALSE(controls.HasInput());
  // Measured two steps after the release, once the input has reached zero; from here on the wheel
  // may not drift.
  float x2 = wheelObject->GetTransform().Position().x;
  Steps(20);
  EXPECT_FLOAT_EQ(wheelObject->GetTransform().Position().x, x2);

  input->Script().KeyDown(KeyCode::W);
  Steps(20);
  controls.GetInput(inputX, inputY);
  EXPECT_GT(inputY, 0.5f);
  input->Script().KeyUp(KeyCode::W);
  // The level's end zeroes the steering at once.
  input->Script().KeyDown(KeyCode::A);
  Steps(10);
  game->OnLevelLeave();
  controls.GetInput(inputX, inputY);
  EXPECT_EQ(inputX, 0);
  // A is still held down through these steps.
  Steps(5);
  controls.GetInput(inputX, inputY);
  EXPECT_EQ(inputX, 0);  // the joystick area is off, so nothing writes the keys again
}

// One profile level and device, with the hints expected for them.
struct HintCase {
  int level;
  bool mobile;
  bool mobileHintShown, pcHintShown;
};

class SteeringHintTest : public LevelTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SteeringHintTest, ShowsOnTheFirstLevelOnlyAndGoesAtTheFirstMove) {
  HintCase c = GetParam();
  // Set before Build, so the scene already finds this level in the profile when it starts.
  Profile().CurrentWin = c.level;
  Build(FORTY, 1, c.mobile);
  StartLevel();
  EXPECT_EQ(mobileHint->ActiveSelf(), c.mobileHintShown);
  EXPECT_EQ(pcHint->ActiveSelf(), c.pcHintShown);
  EXPECT_EQ(progress->currentLevelLabel->GetText(), "Level " + std::to_string(c.level));
  Steps(5);
  // The group itself is on even on level 2, where both hints inside it are off.
  EXPECT_TRUE(hintGroup->ActiveSelf());  // no input yet
  input->Script().KeyDown(KeyCode::DownArrow);
  Steps(3);
  EXPECT_FALSE(hintGroup->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, SteeringHintTest,
                         ::testing::Values(HintCase{1, false, false, true}, HintCase{1, true, true, false},
                                           HintCase{2, false, false, false}));

TEST_F(LevelTest, CameraShakesOncePerEventPushesBackAndSitsByDevice) {
  Build(FORTY, 1, true);
  EXPECT_FLOAT_EQ(rig->GetTransform().LocalPosition().y, rig->mobileY);
  GameObject* cameraObject = GameObject::Create("Camera", &rig->GetTransform());
  auto* shaker = cameraObject->AddComponent<CameraShaker>();
  rig->shaker = shaker;
  ScriptableEvent push{"push"};
  // The rig reacts to events only while enabled, as the end of this test checks, so its lists are
  // swapped while it is off and taken up on enabling.
  rig->SetEnabled(false);
  // The same event is listed twice, yet one invoke must start a single shake.
  rig->shakeEvents = {&pickaxeBroken, &pickaxeBroken};
  rig->moveEvents = {&push};
  rig->SetEnabled(true);

  StartLevel();
  Break(*wheel->slots[0]);  // the controller invokes the pickaxe event
  EXPECT_EQ(shaker->ActiveShakeCount(), 1);
  Seconds(1.0f);
  EXPECT_EQ(shaker->ActiveShakeCount(), 0);  // faded in and out

  follow->SetTarget(nullptr);  // let the push be seen alone
  float z = rig->GetTransform().Position().z;
  push.Invoke();
  Seconds(0.6f);
  EXPECT_NEAR(rig->GetTransform().Position().z, z - CameraController::MOVE_BACK, 1e-4f);

  rig->SetEnabled(false);
  pickaxeBroken.Invoke();
  EXPECT_EQ(shaker->ActiveShakeCount(), 0);
}

TEST_F(LevelTest, TheRigFollowsTheWheelSmoothlyAndSticksOnRequest) {
  Build(FORTY);
  follow->offset = {0, -2.5f, -20};
  follow->SetTarget(&wheelObject->GetTransform());
  // The wheel waits at (0, 50, 0), so the goal is (0, 47.5, -20).
  Vector3 goal = wheelObject->GetTransform().Position() + follow->offset;
  Vector3 start = follow->GetTransform().Position();
  Steps(5);
  Vector3 early = follow->GetTransform().Position();
  EXPECT_GT((early - start).Magnitude(), 0.01f);
  EXPECT_GT((goal - early).Magnitude(), 1.0f);  // on its way, not there
  Seconds(3);
  EXPECT_LT((goal - follow->GetTransform().Position()).Magnitude(), 0.05f);

  wheelObject->GetTransform().SetPosition({30, 0, 0});
  // No step follows, so the jump has to happen inside the call: y becomes 0 - 2.5.
  follow->StickToTarget();
  Vector3 stuck = follow->GetTransform().Position();
  EXPECT_FLOAT_EQ(stuck.x, 30);
  EXPECT_FLOAT_EQ(stuck.y, -2.5f);
}

TEST_F(LevelTest, ALevelWithoutBlocksCanOnlyBeLost) {
  Build("...\n");
  EXPECT_EQ(game->TotalBricks(), 0);
  StartLevel();
  // With zero blocks left out of zero, the level must not count as finished at its start.
  EXPECT_FALSE(game->IsGameComplete());
  Break(*wheel->slots[0]);
  EXPECT_TRUE(game->IsGameComplete());
  EXPECT_FALSE(game->IsWin());
}

}  // namespace
}  // namespace ow::game
