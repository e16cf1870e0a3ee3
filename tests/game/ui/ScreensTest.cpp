/*
 * Drives the screen controller, scene fader, video disabler and the sound and vibration switches
 * through a running engine, and checks what becomes visible, stored, played or pulsed. Requests go
 * through the ScreenNavigator or straight to the controller; one stays pending until a later step
 * shows the new screen, so tests call Step before they look for it. Screens are added before
 * StartController, which hands the list over and runs the first frame. The switch tests record
 * sounds in a null audio backend and pulses in a haptics observer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/SoundManagerLoader.h"
#include "game/feedback/Vibrator.h"
#include "game/settings/SoundUI.h"
#include "game/settings/TapticsUI.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"
#include "game/ui/SwitchButton.h"
#include "game/ui/VideoUIDisabler.h"
#include "game/uikit/SoundButton.h"
#include "tests/game/ui/UiKitFixture.h"

namespace ow::game {
namespace {

// A screen of any type, counting what the controller asks of it.
class PlainScreen final : public SingleScreen {
 public:
  ScreenType type = ScreenType::Lobby;
  int shows = 0;
  bool takesBack = false;  // deals with the back key itself
  int backKeys = 0;
  ScreenType GetScreenType() const override { return type; }
  // The return value says whether the screen used the key; false leaves it to the controller to go
  // back.
  bool OnBackKey() override {
    ++backKeys;
    return takesBack;
  }
  // The base does the real showing; the count tells a first showing from a return.
  void Show() override {
    SingleScreen::Show();
    ++shows;
  }
};

using Types = std::vector<ScreenType>;
constexpr ScreenType LOBBY = ScreenType::Lobby, SHOP = ScreenType::Shop, SETTINGS = ScreenType::Settings;

class ScreensTest : public test::UiKitFixture {
 protected:
  // Call this before StartController, which hands over only the screens added so far. The order of
  // calls matters when two screens share a type, because the first one wins.
  PlainScreen* AddScreen(ScreenType type, float hideDelay = 0) {
    auto* screen = Make("Screen" + std::to_string(static_cast<int>(type)))->AddComponent<PlainScreen>();
    screen->type = type;
    screen->hideDelay = hideDelay;
    screens.push_back(screen);
    return screen;
  }
  // The controller starts, and shows its default screen, on the next frame.
  ModalScreensController* StartController() {
    controller = Make("Controller")->AddComponent<ModalScreensController>();
    // The navigator and the screens have to be in place before the step, as the controller looks
    // for its default screen when it starts.
    controller->messagesManager = &GameContext::Of(GetEngine()).Get<ScreenNavigator>();
    for (PlainScreen* s : screens) controller->screens.emplace_back(s);
    Step();
    return controller;
  }
  // Tests send requests here and expect the controller to answer, so this has to be the navigator
  // that StartController handed over.
  ScreenNavigator& Messages() { return DataAssets::Get<ScreenNavigator>(); }

  std::vector<PlainScreen*> screens;
  ModalScreensController* controller = nullptr;
};

TEST_F(ScreensTest, StartShowsTheDefaultScreenAndBackWalksTheHistory) {
  PlainScreen* lobby = AddScreen(LOBBY);
  PlainScreen* shop = AddScreen(SHOP);
  StartController();
  EXPECT_EQ(controller->History(), Types{LOBBY});
  EXPECT_TRUE(lobby->GetGameObject().ActiveSelf());
  EXPECT_FALSE(shop->GetGameObject().ActiveSelf());

  Messages().ShowShop();
  Step();
  EXPECT_EQ(controller->History(), (Types{LOBBY, SHOP}));
  EXPECT_EQ(controller->CurrentScreen(), shop);
  Messages().OnSingleScreenBackButtonClick();
  Step();
  EXPECT_EQ(controller->History(), Types{LOBBY});
  EXPECT_TRUE(lobby->GetGameObject().ActiveSelf());
  EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
  // Once at the start and once on the way back: returning goes through Show again instead of just
  // activating the object.
  EXPECT_EQ(lobby->shows, 2);
}

class BackKeyTest : public ScreensTest {
 protected:
  // The back key reaches the controller through this system. The plain ScreensTest cases call the
  // controller or the navigator directly and do without it.
  void InstallSystems(Engine& engine) override { engine.AddSystem<InputSystem>(); }
  void PressBack() {
    GetEngine().GetSystem<InputSystem>()->Script().KeyDown(KeyCode::Escape).At(1).KeyUp(KeyCode::Escape);
    Step(3);
  }
};

TEST_F(BackKeyTest, BackGoesToTheScreenBeforeUnlessTheScreenTakesIt) {
  PlainScreen* lobby = AddScreen(LOBBY);
  lobby->takesBack = true;
  PlainScreen* settings = AddScreen(SETTINGS);
  StartController();
  PressBack();  // the first screen keeps it
  EXPECT_EQ(lobby->backKeys, 1);
  EXPECT_EQ(controller->CurrentScreen(), lobby);
  EXPECT_EQ(controller->History(), Types{LOBBY});

  Messages().ShowSettings();
  Step();
  settings->SetBusy(true);  // in the middle of something of its own
  PressBack();
  EXPECT_EQ(controller->CurrentScreen(), settings);
  // A busy screen isn't even asked: OnBackKey is not called, so the count stays 0 and the
  // controller doesn't move.
  EXPECT_EQ(settings->backKeys, 0);
  settings->SetBusy(false);
  PressBack();
  EXPECT_EQ(settings->backKeys, 1);
  // OnBackKey returned false this time, so the controller takes the last entry off, [Lobby,
  // Settings] to [Lobby], and shows the lobby.
  EXPECT_EQ(controller->CurrentScreen(), lobby);
  EXPECT_FALSE(settings->GetGameObject().ActiveSelf());
  EXPECT_EQ(controller->History(), Types{LOBBY});
}

TEST_F(ScreensTest, BackWithOneOrNoEntryShowsTheDefaultScreen) {
  AddScreen(LOBBY);
  AddScreen(SHOP);
  StartController();
  // Changed after the start, so that falling back to the default can be told apart from staying on
  // the lobby, the only entry.
  controller->defaultScreen = SHOP;
  controller->OnButtonBackClick();  // [Lobby] -> []
  Step();
  EXPECT_EQ(controller->History(), Types{SHOP});
  // Now there is no entry to take off at all, and the default screen must still come up.
  controller->EraseHistory();
  controller->defaultScreen = LOBBY;
  controller->OnButtonBackClick();
  Step();
  EXPECT_EQ(controller->History(), Types{LOBBY});
}

TEST_F(ScreensTest, OnlyTheLastRequestOfAFrameIsCarriedOut) {
  AddScreen(LOBBY);
  PlainScreen* shop = AddScreen(SHOP);
  PlainScreen* settings = AddScreen(SETTINGS);
  StartController();
  controller->ShowScreen(SHOP);
  // Replaces the pending shop before a step could show it, so the shop gets neither a Show nor a
  // history entry.
  controller->ShowScreen(SETTINGS);
  EXPECT_EQ(controller->History(), Types{LOBBY});  // nothing switches inside ShowScreen
  Step();
  EXPECT_EQ(controller->History(), (Types{LOBBY, SETTINGS}));
  EXPECT_EQ(shop->shows, 0);
  EXPECT_EQ(settings->shows, 1);
}

TEST_F(ScreensTest, WithoutAHideDelayTheOldScreenGoesAtOnceAndTheNewOneComesNextStep) {
  PlainScreen* lobby = AddScreen(LOBBY);
  PlainScreen* shop = AddScreen(SHOP);
  StartController();
  controller->ShowScreen(SHOP);
  EXPECT_FALSE(lobby->GetGameObject().ActiveSelf());
  // Until the next step neither screen is visible: the lobby went inside ShowScreen, and the shop
  // waits for the controller.
  EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
  Step();
  EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
}

TEST_F(ScreensTest, AScreenWithAHideDelayStaysUpThatLongAndTheNextComesTheFrameAfter) {
  PlainScreen* lobby = AddScreen(LOBBY, 0.5f);
  PlainScreen* shop = AddScreen(SHOP);
  StartController();
  StepSeconds(2);  // an idle hide timer never hides the shown screen
  EXPECT_TRUE(lobby->GetGameObject().ActiveSelf());
  controller->ShowScreen(SHOP);
  EXPECT_TRUE(lobby->HideDelayIsActive());
  int frames = 0;
  // The limit of 100 frames ends the loop if the lobby never hides. The shop has to stay hidden
  // through the whole wait, so that the two screens don't overlap.
  while (lobby->GetGameObject().ActiveSelf() && frames < 100) {
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
    Step();
    ++frames;
  }
  // Time passes in whole frames, so the count may differ from 0.5 s by up to two of them.
  EXPECT_NEAR(static_cast<float>(frames) * FRAME, 0.5f, 2 * FRAME);
  EXPECT_FALSE(lobby->HideDelayIsActive());
  // The hide ran in the timer's update; the controller's next step shows the shop.
  if (!shop->GetGameObject().ActiveSelf()) Step();
  EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
  EXPECT_EQ(controller->History(), (Types{LOBBY, SHOP}));
}

TEST_F(ScreensTest, RequestingTheCurrentScreenHidesAndShowsItAgain) {
  PlainScreen* lobby = AddScreen(LOBBY, 0.25f);
  StartController();
  controller->ShowScreen(LOBBY);
  // Long enough for the 0.25 s hide delay and the step after it that shows the screen again.
  StepSeconds(0.4f);
  EXPECT_TRUE(lobby->GetGameObject().ActiveSelf());
  EXPECT_EQ(lobby->shows, 2);
  // A repeated request isn't merged with the last entry, so going back once from here would lead
  // to the same screen.
  EXPECT_EQ(controller->History(), (Types{LOBBY, LOBBY}));
}

TEST_F(ScreensTest, AnUnansweredTypeStaysPendingUntilReplacedAndTheFirstOfATypeWins) {
  PlainScreen* lobby = AddScreen(LOBBY);
  PlainScreen* twin = AddScreen(LOBBY);
  AddScreen(SHOP);
  StartController();
  EXPECT_EQ(twin->shows, 0);
  // No screen here has this type. The request stays pending, there is no current screen, and the
  // history gets no entry, as the check after the next request shows.
  Messages().ShowGameLogo();
  Step(3);
  EXPECT_EQ(controller->PendingScreen(), ScreenType::GameLogo);
  EXPECT_EQ(controller->CurrentScreen(), nullptr);
  Messages().ShowSingleScreenByType(LOBBY);
  Step();
  EXPECT_EQ(controller->CurrentScreen(), lobby);
  EXPECT_EQ(controller->History(), (Types{LOBBY, LOBBY}));

  controller->DebugShowScreen();  // Count: hides, shows nothing
  Step();
  EXPECT_FALSE(lobby->GetGameObject().ActiveSelf());
  // Unlike the GameLogo request, this one leaves CurrentScreen on the lobby, although the lobby is
  // hidden.
  EXPECT_EQ(controller->CurrentScreen(), lobby);
}

TEST_F(ScreensTest, AConnectedObjectShowsAndHidesWithItsScreenAndShowClearsBusy) {
  PlainScreen* lobby = AddScreen(LOBBY);
  AddScreen(SHOP);
  GameObject* banner = Make("Banner");
  lobby->connectedObject = banner;
  // Set before the start, so that the first Show has a busy state to clear.
  lobby->SetBusy(true);
  StartController();
  EXPECT_TRUE(banner->ActiveSelf());
  EXPECT_FALSE(lobby->IsBusy());
  controller->ShowScreen(SHOP);
  EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(ScreensTest, RequestsWithoutALiveControllerAreDropped) {
  AddScreen(LOBBY);
  StartController();
  // The navigator outlives the controller, so the requests below have to do nothing instead of
  // reaching a destroyed object.
  DestroyImmediate(&controller->GetGameObject());
  Messages().ShowShop();
  Messages().OnSingleScreenBackButtonClick();
  EXPECT_EQ(Messages().Controller(), nullptr);
}

TEST_F(ScreensTest, TheFaderAppearsFromPartlyClearThenReloadsAndDisappearsToClear) {
  GameObject* root = Make("Fader");
  auto* group = root->AddComponent<CanvasGroup>();
  auto* fader = root->AddComponent<SceneFaderUI>();
  fader->root = root;
  fader->canvasGroup = group;
  int reloads = 0;
  // Only counts the calls, so that no scene is loaded over the one under test.
  fader->reloadScene = [&] { ++reloads; };
  // The fader sits on the root it switches off, so Appear is called on an inactive object and has
  // to activate it before the fade can run.
  root->SetActive(false);

  fader->Appear();
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_FLOAT_EQ(group->alpha, 0.4f);
  Step();
  EXPECT_GT(group->alpha, 0.4f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(reloads, 1);

  fader->Disappear();
  // The fade out starts from full alpha, and the root goes inactive once alpha has come down to 0.
  EXPECT_FLOAT_EQ(group->alpha, 1);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ScreensTest, TheVideoDisablerClearsImagesKeepingTheirColourAndHidesObjects) {
  auto* image = Make("Logo")->AddComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 0.8f);
  GameObject* hud = Make("Hud");
  auto* disabler = Make("Disabler")->AddComponent<VideoUIDisabler>();
  disabler->imagesToHide = {image};
  disabler->objectsToHide = {hud};
  Step();
  // Only alpha goes from 0.8 to 0. The other channels must survive, so that the image can be shown
  // again by restoring alpha alone.
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_FALSE(hud->ActiveSelf());
}

class SwitchesTest : public test::UiKitFixture {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<PreferencesStore>(DataDir());
    // With null passed in, the system runs on the null backend, which the cast in Plays depends
    // on.
    audio = &engine.AddSystem<AudioSystem>(nullptr);
  }
  void SetUp() override {
    UiKitFixture::SetUp();
    // The callback holds a pointer to this fixture, so TearDown has to clear it; left in place, a
    // later pulse would write to a destroyed vector.
    Haptics::SetObserver([this](int ms) { pulses.push_back(ms); });
    SoundEffect click;
    click.effectType = SoundEffectType::button_click;
    click.audioClips = {AudioClip::FromFloat("click", std::vector<float>(10, 0.0f), 1, 1000)};
    click.poolSize = 2;
    settings.delayMuteModifier = 0;
    settings.soundEffects = {click};
    // The scene's loader builds the sound manager from a template. The manager keeps a pointer to
    // the fixture's settings, so they must be filled in before LoadScene and stay alive while the
    // manager does.
    SceneManager::Register("Settings", [this](Scene&) {
      auto* loader = GameObject::Create("Loader")->AddComponent<SoundManagerLoader>();
      loader->soundManagerTemplate =
          Template{"SoundManager", [this](GameObject& root) {
                     auto* m = root.AddComponent<SoundManager>();
                     m->settings = &settings;
                     m->effectSourceTemplate = Template{"Source", [](GameObject& g) { g.AddComponent<AudioSource>(); }};
                   }};
    });
    SceneManager::LoadScene("Settings");
  }
  void TearDown() override {
    UiKitFixture::TearDown();
    Haptics::SetObserver({});
  }
  // A switch with its two looks and a press sound, under a settings component.
  template <typename T>
  T* MakeSwitch(const char* name) {
    GameObject* object = Make(name);
    // Inactive while the parts are put together, so that the owner finds its switchButton already
    // set when it wakes. T needs a switchButton field.
    object->SetActive(false);
    auto* toggle = object->AddComponent<SwitchButton>();
    toggle->onObject = Make("On", object);
    toggle->offObject = Make("Off", object);
    object->AddComponent<SoundButton>();
    auto* owner = object->AddComponent<T>();
    owner->switchButton = toggle;
    object->SetActive(true);
    return owner;
  }
  size_t Plays() { return static_cast<NullAudioBackend&>(audio->Backend()).Plays().size(); }

  SoundManagerSettings settings;
  AudioSystem* audio = nullptr;
  std::vector<int> pulses;
};

TEST_F(SwitchesTest, TheSoundSwitchStoresTheChoiceAndClicksOnlyWhenTurnedOn) {
  auto* sound = MakeSwitch<SoundUI>("SoundSwitch");
  Step();
  EXPECT_TRUE(sound->switchButton->IsOn());
  sound->OnSoundToggle();
  EXPECT_FALSE(sound->switchButton->IsOn());
  EXPECT_EQ(Plays(), 0u);
  // The fallback of 1 differs from the expected 0, so only a stored value passes. The check after
  // the second toggle does the same with a fallback of 0.
  EXPECT_EQ(PreferencesStore::Instance().GetInt("sound", 1), 0);
  sound->OnSoundToggle();
  EXPECT_TRUE(sound->switchButton->IsOn());
  EXPECT_EQ(Plays(), 1u);
  EXPECT_EQ(PreferencesStore::Instance().GetInt("sound", 0), 1);
}

TEST_F(SwitchesTest, TheVibrationSwitchVibratesOnceWhenTurnedOn) {
  auto* taptics = MakeSwitch<TapticsUI>("VibrationSwitch");
  EXPECT_TRUE(taptics->switchButton->IsOn());
  taptics->OnButtonClick();
  EXPECT_FALSE(taptics->switchButton->IsOn());
  EXPECT_TRUE(pulses.empty());
  taptics->OnButtonClick();
  // Exactly one pulse, so neither waking the switch nor turning it off vibrated.
  EXPECT_EQ(pulses, std::vector<int>{Vibrator::UPGRADE_MILLIS});
  EXPECT_EQ(PreferencesStore::Instance().GetInt("vibro", 0), 1);
}

TEST_F(SwitchesTest, WithoutASoundManagerTheSoundSwitchDoesNothing) {
  // Taken away before the switch is made, so the switch wakes without a manager too. SetState then
  // gives it a known look that the toggle must leave alone.
  SoundManager::SetInstance(nullptr);
  auto* sound = MakeSwitch<SoundUI>("SoundSwitch");
  sound->switchButton->SetState(true);
  sound->OnSoundToggle();
  EXPECT_TRUE(sound->switchButton->IsOn());
  EXPECT_EQ(PreferencesStore::Instance().GetInt("sound", 1), 1);
}

}  // namespace
}  // namespace ow::game
