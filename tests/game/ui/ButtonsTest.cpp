/*
 * Checks button behaviour by calling pointer and click handlers directly and moving time on with
 * Step and StepSeconds, so blocks, cooldowns and hide delays run without real input. The first
 * tests need only objects made by the shared fixture. The sound tests load a scene that builds a
 * SoundManager, then read back the clip names its backend was asked to play. The rewarded video
 * tests put a hand-driven ad network behind the shared AdsManager: a button requests a video, the
 * network holds it open, and the test ends it by lowering the showing flag and calling the
 * manager's close or reward entry point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/SoundManagerLoader.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/services/IAdNetwork.h"
#include "game/ui/FlyingText.h"
#include "game/ui/MaterialButton.h"
#include "game/ui/OneButtonDialogUI.h"
#include "game/ui/PricedButton.h"
#include "game/ui/RewardedVideoButton.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SimpleSlider.h"
#include "game/ui/SingleScreen.h"
#include "game/ui/SpriteButton.h"
#include "game/ui/SwitchButton.h"
#include "game/ui/TextParent.h"
#include "game/uikit/SoundButton.h"
#include "tests/game/ui/UiKitFixture.h"

namespace ow::game {
namespace {

using ButtonsTest = test::UiKitFixture;

// The block ends on release or after one second, whichever comes first. The presses at 0 s, 0.9 s
// and 1.05 s give two downs, because only the middle one falls inside the block.
TEST_F(ButtonsTest, AScaleButtonPressBlocksASecondPressUntilReleaseOrOneSecond) {
  auto* button = Make("Button")->AddComponent<ScaleButton>();
  int downs = 0, ups = 0;
  button->onPointerDown.Add([&] { ++downs; });
  button->onPointerUp.Add([&] { ++ups; });

  button->OnPointerDown(pointer);
  EXPECT_EQ(button->GetTransform().LocalScale(), button->pressed);
  button->OnPointerDown(pointer);  // a second finger
  StepSeconds(0.9f);
  button->OnPointerDown(pointer);
  EXPECT_EQ(downs, 1);
  StepSeconds(0.15f);
  button->OnPointerDown(pointer);  // a second after the first, still not released
  EXPECT_EQ(downs, 2);

  button->OnPointerUp(pointer);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(button->GetTransform().LocalScale(), button->normal);
  button->OnPointerDown(pointer);  // the release lifted the block at once
  EXPECT_EQ(downs, 3);
  button->OnPointerUp(pointer);
  // Presses after the first reuse the one unblock sequence.
  button->OnPointerDown(pointer);
  // Half a second is inside the block begun by the fourth press, so the count stays at 4. If the
  // unblock sequence were not restarted by each press, an earlier one could lift this block too
  // soon.
  StepSeconds(0.5f);
  button->OnPointerDown(pointer);
  EXPECT_EQ(downs, 4);
}

// Both pointer callbacks feed one counter, so zero calls proves that neither the press nor the
// release got through while the button was disabled.
TEST_F(ButtonsTest, ADisabledScaleButtonShowsPressedAndIgnoresThePointerUntilEnabledAgain) {
  GameObject* object = Make("Button");
  auto* button = object->AddComponent<ScaleButton>();
  int calls = 0;
  button->onPointerDown.Add([&] { ++calls; });
  button->onPointerUp.Add([&] { ++calls; });
  button->Enable(false);
  button->OnPointerDown(pointer);
  button->OnPointerUp(pointer);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(object->GetTransform().LocalScale(), button->pressed);

  // The state outlives a disable: enabling the object again re-applies it.
  object->SetActive(false);
  // Writes a scale from outside while the object is inactive. The pressed scale seen after
  // activation can then only come from the button applying its state again, not from a value left
  // untouched.
  object->GetTransform().SetLocalScale({2, 2, 2});
  object->SetActive(true);
  EXPECT_EQ(object->GetTransform().LocalScale(), button->pressed);
  button->Enable(true);
  button->OnPointerDown(pointer);
  EXPECT_EQ(calls, 1);
}

// The release never arrives here, so something other than OnPointerUp has to lift the block. Both
// components are checked because each keeps a block of its own.
TEST_F(ButtonsTest, APressCutShortByADisableDoesNotBlockTheNextOne) {
  GameObject* object = Make("Button");
  auto* button = object->AddComponent<ScaleButton>();
  auto* sound = object->AddComponent<SoundButton>();
  int downs = 0;
  button->onPointerDown.Add([&] { ++downs; });
  button->OnPointerDown(pointer);
  sound->OnPointerDown(pointer);
  object->SetActive(false);  // the screen hides before the finger lifts
  // Two seconds is longer than the one-second block, but they pass while the object is inactive. A
  // countdown that stopped together with the object would leave the button stuck after it comes
  // back.
  StepSeconds(2);
  object->SetActive(true);
  EXPECT_FALSE(button->IsBlocked());
  EXPECT_FALSE(sound->IsBlocked());
  button->OnPointerDown(pointer);
  EXPECT_EQ(downs, 2);
}

// The three looks are separate child objects, and exactly one of them is active in each state that
// is checked.
TEST_F(ButtonsTest, ASpriteButtonShowsOneLookPerState) {
  GameObject* object = Make("Tab");
  auto* button = object->AddComponent<SpriteButton>();
  GameObject* normal = Make("Normal", object);
  GameObject* pressed = Make("Pressed", object);
  GameObject* disabled = Make("Disabled", object);
  button->normal = normal;
  button->pressed = pressed;
  button->disabled = disabled;
  // Reads the looks in the order normal, pressed, disabled. ActiveSelf is each child's own flag,
  // so the state of the parent has no influence on the result.
  auto looks = [&] { return std::vector<bool>{normal->ActiveSelf(), pressed->ActiveSelf(), disabled->ActiveSelf()}; };
  button->ToggleState(ButtonState::Normal);
  EXPECT_EQ(looks(), (std::vector<bool>{true, false, false}));
  button->OnPointerDown(pointer);
  EXPECT_EQ(looks(), (std::vector<bool>{false, true, false}));
  button->OnPointerUp(pointer);
  button->Enable(false);
  // A press on a disabled button must not bring up the pressed look, so the disabled child has to
  // remain the only active one.
  button->OnPointerDown(pointer);
  EXPECT_EQ(looks(), (std::vector<bool>{false, false, true}));
}

// Covers three passive displays that hold no logic beyond showing the value they are given. They
// share one object, and the price label is used again by the TextParent part.
TEST_F(ButtonsTest, StateDisplaysFollowWhatTheyAreTold) {
  GameObject* object = Make("Displays");
  auto* toggle = object->AddComponent<SwitchButton>();
  GameObject* on = Make("On", object);
  GameObject* off = Make("Off", object);
  toggle->onObject = on;
  toggle->offObject = off;
  toggle->SetState(false);
  EXPECT_TRUE(!on->ActiveSelf() && off->ActiveSelf());
  toggle->SetState(true);
  EXPECT_TRUE(on->ActiveSelf() && !off->ActiveSelf());

  auto* priced = object->AddComponent<PricedButton>();
  GameObject* coin = Make("Coin", object);
  auto* price = Make("Price", object)->AddComponent<Text>();
  priced->priceObjects = {coin};
  priced->priceLabels = {price};
  // A price of zero hides the coin but still writes the label, with the prefix in front of the
  // number: "$" and 0 give "$0". An empty prefix leaves the bare number, as with 250 below.
  priced->InitWithPrice(0, "$");
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_EQ(price->GetText(), "$0");
  priced->InitWithPrice(250, "");
  EXPECT_TRUE(coin->ActiveSelf());
  EXPECT_EQ(price->GetText(), "250");

  auto* holder = object->AddComponent<TextParent>();
  holder->label = price;
  // Only the {0} placeholder is replaced. The sprite tag and its quotes must reach the label
  // unchanged, since the tag belongs to the text and not to the format.
  holder->SetTextFormat("+{0}<sprite name=\"coin_o\">", 75);
  EXPECT_EQ(price->GetText(), "+75<sprite name=\"coin_o\">");
}

TEST_F(ButtonsTest, AMaterialButtonPaintsItsChoiceAndReportsItsId) {
  GameObject* object = Make("Material");
  auto* button = object->AddComponent<MaterialButton>();
  auto* back = Make("Back", object)->AddComponent<Image>();
  auto* frame = Make("Frame", object)->AddComponent<Image>();
  auto* icon = Make("Icon", object)->AddComponent<Image>();
  button->backs = {back};
  button->frames = {frame};
  button->icons = {icon};
  button->OnButtonClick();  // no callback yet: nothing happens
  int clicked = -1;
  // Init hands over the id, the icon colours and the callback together. The id 7 differs from the
  // starting value -1, so the last check fails both when the callback is not run and when it gets
  // another id.
  button->Init(7, {Color(0, 1, 0, 1)}, [&](int id) { clicked = id; });
  EXPECT_EQ(icon->color, Color(0, 1, 0, 1));
  button->SetActive();
  EXPECT_EQ(back->color, button->activeBackColor);
  EXPECT_EQ(frame->color, button->activeFrameColor);
  button->SetNormal();
  EXPECT_EQ(back->color, button->normalBackColor);
  button->OnButtonClick();
  EXPECT_EQ(clicked, 7);
}

// The width is the fraction times maxWidth, with no upper limit: 0.25 * 200 = 50 and 1.5 * 200 =
// 300. The height must remain at the 24 set here.
TEST_F(ButtonsTest, ASliderFillFollowsTheFractionUnclamped) {
  RectTransform* fill = RectTransform::Create("Fill", nullptr);
  // The starting width of 10 matches none of the expected widths, so a SetValue that did nothing
  // would fail in every case.
  fill->SetSizeDelta({10, 24});
  auto* slider = fill->GetGameObject().AddComponent<SimpleSlider>();
  slider->fill = fill->GetGameObject().AddComponent<Image>();
  slider->maxWidth = 200;
  const struct { float value, width; } cases[] = {{0.25f, 50}, {1.5f, 300}, {0, 0}};
  for (const auto& c : cases) {
    slider->SetValue(c.value);
    EXPECT_FLOAT_EQ(fill->Size().x, c.width) << c.value;
    EXPECT_FLOAT_EQ(fill->Size().y, 24);
  }
}

// Show activates the object and replaces the stored callback instead of queueing it. After two
// calls to Show one click therefore records only 2, and a click before the first Show does
// nothing.
TEST_F(ButtonsTest, ADialogRunsTheLastCallbackItWasShownWith) {
  GameObject* object = Make("Dialog");
  object->SetActive(false);
  auto* dialog = object->AddComponent<OneButtonDialogUI>();
  dialog->OnButtonClick();  // nothing stored yet
  std::vector<int> calls;
  dialog->Show([&] { calls.push_back(1); });
  dialog->Show([&] { calls.push_back(2); });
  EXPECT_TRUE(object->ActiveSelf());
  dialog->OnButtonClick();
  EXPECT_EQ(calls, std::vector<int>{2});
  EXPECT_TRUE(object->ActiveSelf());  // the callback decides whether it closes
}

// The first text would hide at 1.0 s. The second, shown at 0.6 s, moves that to 1.6 s, so the
// object is still active at 1.2 s and gone at 1.7 s.
TEST_F(ButtonsTest, AFlyingTextHidesAfterItsTimeAndASecondShowRestartsTheWait) {
  GameObject* object = Make("Flying");
  auto* text = object->AddComponent<FlyingText>();
  text->label = object->AddComponent<Text>();
  text->hideTime = 1;
  text->ShowText("+5");
  StepSeconds(0.6f);
  text->ShowText("+7");
  StepSeconds(0.6f);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(text->label->GetText(), "+7");
  StepSeconds(0.5f);
  EXPECT_FALSE(object->ActiveSelf());
}

// Gives the sound tests a working SoundManager with one clip for each of two effect types. The
// clip names "click" and "back" are what the tests compare, so they must remain distinct.
class SoundButtonTest : public test::UiKitFixture {
 protected:
  // The AudioSystem gets no backend of its own. Played() casts whatever backend the system then
  // holds to NullAudioBackend, so passing another kind here would make that cast invalid.
  void InstallSystems(Engine& engine) override { audio = &engine.AddSystem<AudioSystem>(nullptr); }
  void SetUp() override {
    UiKitFixture::SetUp();
    SoundEffect click;
    click.effectType = SoundEffectType::button_click;
    click.audioClips = {AudioClip::FromFloat("click", std::vector<float>(10, 0.0f), 1, 1000)};
    click.poolSize = 4;
    // Copies click so that the pool size carries over; only the effect type and the clips are
    // replaced.
    SoundEffect back = click;
    back.effectType = SoundEffectType::button_click_back;
    back.audioClips = {AudioClip::FromFloat("back", std::vector<float>(10, 0.0f), 1, 1000)};
    settings.delayMuteModifier = 0;
    settings.soundEffects = {click, back};
    // The builder runs when the scene is loaded, so the settings have to be filled in before
    // LoadScene. It captures the fixture, and the manager gets a pointer to the fixture's
    // settings, which therefore must outlive the manager.
    SceneManager::Register("Sounds", [this](Scene&) {
      auto* loader = GameObject::Create("Loader")->AddComponent<SoundManagerLoader>();
      loader->soundManagerTemplate =
          Template{"SoundManager", [this](GameObject& root) {
                     auto* m = root.AddComponent<SoundManager>();
                     m->settings = &settings;
                     m->effectSourceTemplate = Template{"Source", [](GameObject& g) { g.AddComponent<AudioSource>(); }};
                   }};
    });
    SceneManager::LoadScene("Sounds");
  }
  // Returns the clip names in the order in which the backend recorded them. The list covers the
  // whole test, so later checks include the sounds from earlier steps.
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& p : static_cast<NullAudioBackend&>(audio->Backend()).Plays()) names.push_back(p.clip);
    return names;
  }

  SoundManagerSettings settings;
  AudioSystem* audio = nullptr;
};

// A second press without a release is silent even though a frame has passed. Releases are not
// blocked in the same way: two in a row play "back" twice, which gives click, click, back, back
// over the whole test.
TEST_F(SoundButtonTest, ClicksOnPressOnlyOnceUntilReleasedAndNeverIgnoresARelease) {
  auto* button = Make("Button")->AddComponent<SoundButton>();
  button->OnPointerDown(pointer);
  Step();
  button->OnPointerDown(pointer);
  Step();
  button->OnPointerUp(pointer);  // the default up sound is none
  EXPECT_EQ(Played(), std::vector<std::string>{"click"});

  button->pointerUpSoundType = SoundEffectType::button_click_back;
  button->OnPointerDown(pointer);
  Step();
  button->OnPointerUp(pointer);
  button->OnPointerUp(pointer);
  EXPECT_EQ(Played(), (std::vector<std::string>{"click", "click", "back", "back"}));
}

// Takes away the manager that SetUp loaded, then tries both ways to the sound, the pointer event
// and the direct call. Neither may fail or reach the backend.
TEST_F(SoundButtonTest, IsSilentWithoutASoundManager) {
  SoundManager::SetInstance(nullptr);
  auto* button = Make("Button")->AddComponent<SoundButton>();
  button->OnPointerDown(pointer);
  button->PlayDownSound();
  EXPECT_TRUE(Played().empty());
}

// Answers nothing by itself: the test answers through the manager's entry points.
class HeldNetwork final : public IAdNetwork {
 public:
  // Keeps the video open until the test lowers the flag, and records each placement so that a test
  // can tell whether a refused request got as far as the network.
  void ShowRewarded(AdPlacement placement) override {
    showing = true;
    placements.push_back(placement);
  }
  bool IsShowingRewarded() const override { return showing; }
  void ShowInterstitial() override {}
  bool showing = false;
  std::vector<AdPlacement> placements;
};

// Supplies only the screen type. The busy state that the tests look at comes from SingleScreen
// itself.
class TestScreen final : public SingleScreen {
 public:
  ScreenType GetScreenType() const override { return ScreenType::Shop; }
};

// Connects the shared AdsManager to a HeldNetwork. The tests steer the network through the flag
// and report the outcome through the manager, as a real network's answer would arrive.
class RewardedButtonTest : public test::UiKitFixture {
 protected:
  void SetUp() override {
    UiKitFixture::SetUp();
    ads = &DataAssets::Get<AdsManager>();
    auto held = std::make_unique<HeldNetwork>();
    // The raw pointer is taken before ownership moves to the manager. It stays usable only while
    // the manager keeps this network.
    network = held.get();
    ads->SetNetwork(std::move(held));
    Make("AdsManager")->AddComponent<AdsManagerMono>()->adsManager = &DataAssets::Get<AdsManager>();
    Step();  // the manager reads its settings as it starts
    // Has to come after the step above, because the settings read at start would otherwise replace
    // this cooldown.
    ads->rvClickCooldown = 2.5f;
  }
  // The object stays inactive until the looks and the period are set, so the button's first
  // activation already finds them. Each call overwrites the normal and disabled members, which
  // then refer to the latest button only.
  RewardedVideoButton* MakeButton(GameObject* parent) {
    GameObject* object = Make("Video", parent);
    object->SetActive(false);
    auto* button = object->AddComponent<RewardedVideoButton>();
    normal = Make("Normal", object);
    disabled = Make("Disabled", object);
    button->normalButton = normal;
    button->disabledButton = disabled;
    button->updateStatePeriod = 1;
    object->SetActive(true);
    return button;
  }

  AdsManager* ads = nullptr;
  HeldNetwork* network = nullptr;
  GameObject* normal = nullptr;
  GameObject* disabled = nullptr;
};

// The lock lasts 2.5 s and the button checks once a second. The checks near 1 s and 2 s report
// false, the one near 3 s reports true, and the next three seconds add nothing.
TEST_F(RewardedButtonTest, WhileLockedShowsTheDisabledLookAndChecksAgainEveryPeriod) {
  ads->ShowRewarded();  // starts the lock
  // With the video no longer showing, the cooldown alone keeps the button locked.
  network->showing = false;
  std::vector<bool> updates;
  RewardedVideoButton* button = MakeButton(nullptr);
  // Attached after the button was activated, so the list holds only the periodic checks and not
  // the look chosen on activation.
  button->OnStateUpdateCallback = [&](bool available) { updates.push_back(available); };
  EXPECT_TRUE(disabled->ActiveSelf());
  EXPECT_FALSE(normal->ActiveSelf());
  StepSeconds(1.1f);
  EXPECT_EQ(updates, std::vector<bool>{false});
  StepSeconds(1.0f);
  EXPECT_EQ(updates, (std::vector<bool>{false, false}));
  StepSeconds(1.0f);  // the lock ran out at 2.5 s: the check near 3 s finds it
  EXPECT_EQ(updates, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(normal->ActiveSelf());
  StepSeconds(3.0f);
  EXPECT_EQ(updates.size(), 3u);  // no polling once available
}

TEST_F(RewardedButtonTest, AVideoRewardsItsScreenOnlyOnSuccessAndClearsBusyEitherWay) {
  GameObject* screenObject = Make("Shop");
  auto* screen = screenObject->AddComponent<TestScreen>();
  RewardedVideoButton* button = MakeButton(screenObject);
  button->screen = screen;
  int rewards = 0;
  ASSERT_TRUE(button->RequestVideo(AdPlacement::fortune_wheel_spin, [&] { ++rewards; }));
  EXPECT_TRUE(screen->IsBusy());
  // A request made while a video is showing is refused. It must not reach the network, so one
  // placement is recorded, and its callback must not be run either.
  EXPECT_FALSE(button->RequestVideo(AdPlacement::fortune_wheel_spin, [&] { ++rewards; }));
  EXPECT_EQ(network->placements, std::vector<AdPlacement>{AdPlacement::fortune_wheel_spin});
  network->showing = false;
  ads->OnRewardedClose();
  EXPECT_FALSE(screen->IsBusy());
  EXPECT_EQ(rewards, 0);
  // The finish callback has to be empty after the answer. One left behind could pay out the first
  // request when the second video ends.
  EXPECT_FALSE(static_cast<bool>(ads->RewardedAdsDidFinish));

  // Waits past the 2.5 s cooldown, without which the next request would be refused.
  StepSeconds(3);
  ASSERT_TRUE(button->RequestVideo(AdPlacement::revive, [&] { ++rewards; }));
  network->showing = false;
  ads->OnRewardedReward();
  EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedButtonTest, AnAnswerAfterTheScreenWentReachesNobody) {
  GameObject* screenObject = Make("Shop");
  auto* screen = screenObject->AddComponent<TestScreen>();
  RewardedVideoButton* button = MakeButton(screenObject);
  button->screen = screen;
  int rewards = 0;
  ASSERT_TRUE(button->RequestVideo(AdPlacement::revive, [&] { ++rewards; }));
  // The screen and the button go away with the old scene, so the test uses neither pointer after
  // this. Only the counter and the manager's callback show that the reward reached nobody.
  OpenEmptyScene("Reloaded");  // the scene reloads while the video plays
  network->showing = false;
  ads->OnRewardedReward();
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(static_cast<bool>(ads->RewardedAdsDidFinish));
}

TEST_F(RewardedButtonTest, TheNoVideoNoticePlaysAgainOnEachClick) {
  RewardedVideoButton* button = MakeButton(nullptr);
  GameObject* notice = Make("NoVideo", &button->GetGameObject());
  button->noAdsLabel = notice;
  // The label was assigned when the button was already active. Switching the object off and on
  // runs the activation again with the label in place, and that is what hides the notice.
  button->GetGameObject().SetActive(false);
  button->GetGameObject().SetActive(true);
  EXPECT_FALSE(notice->ActiveSelf());
  int clicks = 0;
  button->OnNoAdsClickCallback = [&] { ++clicks; };
  button->OnNoAdsClick();
  EXPECT_TRUE(notice->ActiveSelf());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ow::game
