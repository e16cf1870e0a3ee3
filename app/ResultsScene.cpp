/*
 * Builds a scene that plays the screens closing a level, one after the other, on a timer. Build
 * loads the catalogues and the profile into the GameContext, creates two level controllers and the
 * two screens, and hands them to a ResultsShowcase. From then on its Update walks a one-way chain
 * of phases: end the won level, open the picker, end the lost level, wait for a revive, end the
 * lost level again. The showcase and both controllers share the one PlayerData of the context. The
 * fader loads this same scene by name, which starts the chain afresh.
 */
#include "app/ResultsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/GameContext.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/level/DigLevelController.h"
#include "game/progression/GiftBoxPicker.h"
#include "game/progression/LevelCompletedScreen.h"
#include "game/progression/ProgressionScreens.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::app {

namespace {

constexpr int EARNED_ON_WIN = 245;
constexpr int EARNED_ON_LOSS = 60;
constexpr float SHARE_DUG_ON_LOSS = 0.65f;

// Plays the outcomes one after the other on the real screens.
class ResultsShowcase final : public Component, public game::ScriptableEvent::IListener {
 public:
  // Points at the context's PlayerData; the showcase does not own it.
  game::PlayerData* profile = nullptr;
  Ref<game::DigLevelController> won;
  Ref<game::DigLevelController> lost;
  Ref<game::LevelCompletedScreen> screen;
  Ref<game::GiftBoxPicker> picker;
  // OnEnable subscribes only if this is already set, so it has to be assigned before the component
  // is enabled for claims to be logged.
  game::ScriptableEvent* claimEvent = nullptr;

  void OnEnable() override {
    if (claimEvent) claimEvent->Subscribe(this);
  }
  void OnDisable() override {
    if (claimEvent) claimEvent->Unsubscribe(this);
  }
  void OnEvent(game::ScriptableEvent& e) override {
    // Only logs the claim; the phases do not depend on it.
    Log::Info("Results showcase: the gift box holds pickaxe {0}", e.IntParameter);
  }

  void Update(float dt) override {
    // Counts from the first Update, not from the start of a phase, so PICKER_AT and LOSS_AT are
    // moments on one common timeline.
    _time += dt;
    game::LevelCompletedScreen* results = screen.Get();
    game::GiftBoxPicker* gift = picker.Get();
    // Without both screens no phase advances, though the time above still runs on.
    if (!results || !gift) return;
    if (_phase == Phase::Start) {
      // The phase moves on before the level is looked up, so an outcome plays at most once even
      // when its level is gone.
      _phase = Phase::Won;
      if (game::DigLevelController* level = won.Get()) End(*level, EARNED_ON_WIN, 0, true);
    } else if (_phase == Phase::Won && _time >= ResultsScene::PICKER_AT) {
      _phase = Phase::Picker;
      results->Hide();
      gift->GetGameObject().SetActive(true);
    } else if (_phase == Phase::Picker && _time < ResultsScene::LOSS_AT) {
      // Between 3 and 8 seconds an inactive picker means it was closed. The closed time adds up
      // over updates until it reaches 1.5 seconds, then the picker opens again and the count
      // restarts.
      if (!gift->GetGameObject().ActiveSelf()) {
        _closedFor += dt;
        if (_closedFor >= ResultsScene::PICKER_REOPEN) {
          _closedFor = 0;
          gift->GetGameObject().SetActive(true);
        }
      }
    } else if (_phase == Phase::Picker) {
      _phase = Phase::Lost;
      // Closes the picker even if it was reopened just before, so it does not stay over the
      // results of the loss.
      gift->GetGameObject().SetActive(false);
      if (game::DigLevelController* level = lost.Get()) {
        // The cast drops the fraction: 101 blocks give 65.65, so 65 are dug.
        const int dig = static_cast<int>(static_cast<float>(level->TotalBricks()) * SHARE_DUG_ON_LOSS);
        End(*level, EARNED_ON_LOSS, dig, false);
      }
    } else if (_phase == Phase::Lost) {
      game::DigLevelController* level = lost.Get();
      // Until the revive is used and the level is in play again, the chain rests in this phase,
      // however long the results stay open.
      if (level && level->IsReviveUsed() && !level->IsGameComplete()) {
        // What the gameplay screen does in the game: the digger is back in the level.
        _phase = Phase::Revived;
        // The revive comes at a moment the player picks, so the next step is timed from here and
        // not from the common timeline.
        _revivedAt = _time;
        results->Hide();
        Log::Info("Results showcase: revived, back in the level");
      }
    } else if (_phase == Phase::Revived && _time - _revivedAt >= ResultsScene::REVIVED_FOR) {
      _phase = Phase::LostAgain;
      // No coins and a single block this time. LostAgain has no branch in Update, so the chain
      // ends here.
      if (game::DigLevelController* level = lost.Get()) End(*level, 0, 1, false);
    }
  }

 private:
  enum class Phase { Start, Won, Picker, Lost, Revived, LostAgain };

  // Plays one outcome in the order a level goes through: started, coins booked, blocks dug, ended,
  // and only then shown, so the screen opens on a finished level.
  void End(game::DigLevelController& level, int earned, int dig, bool win) {
    // End runs twice on the lost level, so a level that already reports being started is not
    // started again.
    if (!level.IsStarted()) level.OnGameStart();
    if (profile) profile->AddCoins(earned, false);
    // Stops with one block left whatever `dig` asks for, so a loss never clears the level: asked
    // for 5 with 3 left, it digs 2.
    for (int i = 0; i < dig && level.BricksLeft() > 1; ++i) level.OnBrickKill();
    level.OnLevelEnd(win ? game::LevelResultType::Complete : game::LevelResultType::NoAmmo, 0);
    if (game::LevelCompletedScreen* results = screen.Get()) {
      // The screen was built for the won level, so it has to be pointed at the level that just
      // ended before it is shown.
      results->gameController = &level;
      results->Show();
    }
  }

  float _time = 0;
  float _closedFor = 0;
  float _revivedAt = 0;
  Phase _phase = Phase::Start;
};

// A level controller over the current level's layout without block objects: it counts
// the blocks so the loss shows a real share dug.
game::DigLevelController* Level(Scene& scene, const char* name, game::GameContext& context) {
  GameObject* object = scene.CreateGameObject(name);
  GameObject* blocks = GameObject::Create("Blocks", &object->GetTransform());
  blocks->SetActive(false);
  auto* generator = object->AddComponent<game::DiggerLevelViewGenerator>();
  generator->levelRoot = blocks;
  generator->blocksDB = &context.Get<game::DiggerBlocksDB>();
  generator->gameBalance = &context.Get<game::DiggerGameBalance>();
  // The template leaves the block it is handed untouched, so nothing visible is added to it.
  generator->blockTemplate = [](GameObject&, const game::BlockData&) {};
  auto* level = object->AddComponent<game::DigLevelController>();
  level->playerData = &context.Get<game::PlayerData>();
  level->skillsData = &context.Get<game::PlayerSkillsData>();
  level->gameMessagesManager = &context.Get<game::ScreenNavigator>();
  return level;
}

game::SceneFaderUI* Fader(Scene& scene) {
  GameObject* canvasObject = scene.CreateGameObject("FaderCanvas");
  // The fader has a canvas and sorting order of its own, so its layer does not depend on the
  // screens' canvas.
  canvasObject->AddComponent<UICanvas>()->sortingOrder = 100;
  RectTransform* root = RectTransform::Create("SceneFader", &canvasObject->GetTransform());
  root->Stretch();
  root->GetGameObject().AddComponent<Image>()->color = Color::FromHex(0x0B1020FF);
  auto* fader = root->GetGameObject().AddComponent<game::SceneFaderUI>();
  fader->root = &root->GetGameObject();
  fader->canvasGroup = root->GetGameObject().AddComponent<CanvasGroup>();
  // Loads by name, so Register must have run before the fader gets here.
  fader->reloadScene = [] { SceneManager::LoadScene(ResultsScene::NAME); };
  // Switched off last, once the fader holds its root and canvas group, so the opaque image does
  // not cover the scene from the start.
  root->GetGameObject().SetActive(false);
  return fader;
}

}  // namespace

void ResultsScene::Register() { SceneManager::Register(NAME, Build); }

void ResultsScene::Build(Scene& scene) {
  RenderSettings::Reset();
  game::GameContext& context = game::GameContext::Of(Engine::Current());
  game::DiggingCatalogues::LoadAll(context);
  // Runs on every build, so a reload of the showcase reads the profile from its local data again.
  context.Get<game::PlayerData>().LoadLocalData();

  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->backgroundColor = Color::FromHex(0x2E4A7AFF);
  scene.CreateGameObject("Sky")->AddComponent<SkyGradient>()->SetGradient(Color::FromHex(0x3B6FD8FF),
                                                                          Color::FromHex(0xF9C98BFF));
  scene.CreateGameObject("AdsManager")->AddComponent<game::AdsManagerMono>()->adsManager =
      &context.Get<game::AdsManager>();

  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<UICanvas>();
  Transform& canvas = canvasObject->GetTransform();

  auto* showcase = scene.CreateGameObject("ResultsShowcase")->AddComponent<ResultsShowcase>();
  showcase->profile = &context.Get<game::PlayerData>();
  showcase->won = Level(scene, "WonLevel", context);
  showcase->lost = Level(scene, "LostLevel", context);
  // Built around the won level because that outcome plays first; End swaps in the other level
  // later.
  game::LevelCompletedScreen* results =
      game::ProgressionScreens::BuildLevelCompleted(canvas, context, showcase->won.Get(), Fader(scene));
  // Init is called once here, since End only calls Show, and does so for each outcome.
  results->Init();
  showcase->screen = results;
  showcase->picker = game::ProgressionScreens::BuildGiftBoxPicker(canvas, context, nullptr);
  // The event belongs to the picker, so the picker has to be built before this line.
  showcase->claimEvent = showcase->picker->claimRewardEvent;
}

}  // namespace ow::app
