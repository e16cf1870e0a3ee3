/*
 * Checks single pieces of the lobby without building its screen: the screen points of world
 * points, the two tutorial hands, the new pickaxe dialog, the coming soon panel and the drawn hand
 * picture. The objects are made by hand, and where a piece needs references the test sets its
 * public fields before calling Show. The hand tests step the clock by the classes' own durations,
 * so they keep up when a timing changes. The dialog tests work on the profile and catalogue shared
 * through the data assets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/art/TutorialHandArt.h"
#include "game/context/TextKeys.h"
#include "game/lobby/CameraUtils.h"
#include "game/lobby/ComingSoonPanel.h"
#include "game/lobby/NewPickaxeDialog.h"
#include "game/lobby/TutorialPointer.h"
#include "game/lobby/TutorialPointerClicker.h"
#include "game/merge/MergeArt.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace ow::game {
namespace {

class LobbyPiecesTest : public test::LobbyFixture {
 protected:
  // The fixed 720 by 1280 size puts the middle of the screen at x = 360, the value the side check
  // below relies on.
  Camera* MakeCamera(Vector3 position) {
    GameObject* object = Make("Main Camera");
    object->GetTransform().SetPosition(position);
    auto* cam = object->AddComponent<Camera>();
    cam->SetPixelSize(720, 1280);
    return cam;
  }
};

TEST_F(LobbyPiecesTest, ScreenPointOfAPointInFrontIsTheCamerasOwn) {
  Camera* cam = MakeCamera({0, 0, -10});
  // With the camera at z = -10 this point lies 13 units ahead of it, so the helper has nothing to
  // correct and must return the plain projection, depth included.
  const Vector3 world{1.5f, -2, 3};
  const Vector3 got = CameraUtils::WorldToScreenPointNormalized(*cam, world);
  const Vector3 want = cam->WorldToScreenPoint(world);
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.z, want.z);
}

TEST_F(LobbyPiecesTest, PointsBehindOrAtTheCameraAreBroughtJustInFront) {
  Camera* cam = MakeCamera({0, 0, -10});
  // The camera stands at z = -10, so the cases lie 5 units behind it, 1 unit behind it and exactly
  // in its plane, where a plain projection would divide by a depth of zero.
  struct Case {
    Vector3 world;
    bool rightOfCentre;
  };
  // Behind the camera a plain projection mirrors the point through the centre; moved in
  // front it stays on its own side.
  for (const Case& c : {Case{{4, 0, -15}, true}, Case{{-4, 0, -11}, false}, Case{{3, 0, -10}, true}}) {
    const Vector3 got = CameraUtils::WorldToScreenPointNormalized(*cam, c.world);
    EXPECT_GE(got.z, 0) << c.world.x << " " << c.world.z;
    EXPECT_EQ(got.x > 360, c.rightOfCentre) << c.world.x << " " << c.world.z;
    EXPECT_TRUE(std::isfinite(got.x) && std::isfinite(got.y));
  }
  // The camera's own position has no left or right side, so only finite coordinates are asked for.
  const Vector3 atCamera = CameraUtils::WorldToScreenPointNormalized(*cam, {0, 0, -10});
  EXPECT_TRUE(std::isfinite(atCamera.x) && std::isfinite(atCamera.y));
}

class TutorialHandsTest : public LobbyPiecesTest {
 protected:
  void SetUp() override {
    LobbyPiecesTest::SetUp();
    // Kept in a field because the drag test works out the expected pixels with the same camera.
    cam = MakeCamera({0, 0, -10});
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<UICanvas>();
    canvasT = &canvas->GetTransform();
  }
  Camera* cam = nullptr;
  Transform* canvasT = nullptr;
};

TEST_F(TutorialHandsTest, DraggingHandSlidesFromStartToTargetWithAGrowingTrail) {
  RectTransform* root = RectTransform::Create("Pointer", canvasT);
  RectTransform* line = RectTransform::Create("Line", &root->GetTransform());
  // The width of 50 is there to be cleared: Show must bring the trail to length 0 and leave its
  // thickness of 20 alone.
  line->SetSizeDelta({50, 20});
  RectTransform* finger = RectTransform::Create("Finger", &root->GetTransform());
  auto* pointer = root->GetGameObject().AddComponent<TutorialPointer>();
  pointer->fingerT = &finger->GetTransform();
  pointer->line = line;

  const Vector3 from{-2, -3, 0}, to{2, 1, 0};
  pointer->Show(true, from, to);
  const Vector3 start = cam->WorldToScreenPoint(from), target = cam->WorldToScreenPoint(to);
  EXPECT_TRUE(root->GetGameObject().ActiveSelf());
  EXPECT_NEAR(root->GetTransform().Position().x, start.x, 0.01f);
  EXPECT_NEAR(root->GetTransform().Position().y, start.y, 0.01f);
  EXPECT_FLOAT_EQ(line->SizeDelta().x, 0);
  EXPECT_FLOAT_EQ(line->SizeDelta().y, 20);
  // atan2 gives -180 to 180 degrees once multiplied by 57.29578, the degrees in a radian, while
  // the angle read back is expected from 0 to 360. A slope of -30 is therefore compared as 330.
  const float degrees = std::atan2(target.y - start.y, target.x - start.x) * 57.29578f;
  EXPECT_NEAR(line->GetTransform().LocalEulerAngles().z, degrees < 0 ? degrees + 360 : degrees, 0.01f);

  // Pressed, moved, let go: at the end of the move the hand is on the target and the
  // trail reaches it.
  StepSeconds(TutorialPointer::PRESS_SECONDS + TutorialPointer::MOVE_SECONDS);
  const Vector3 hand = finger->GetTransform().Position();
  // Two pixels of slack allow for a last frame that does not land exactly on the end of the move.
  EXPECT_NEAR(hand.x, target.x, 2);
  EXPECT_NEAR(hand.y, target.y, 2);
  // Depth is left out because the trail lies flat on the screen.
  const float distance = Vector2{target.x - start.x, target.y - start.y}.Magnitude();
  EXPECT_NEAR(line->SizeDelta().x, distance, 2);

  // Looping: the next round starts from the start point again.
  StepSeconds(TutorialPointer::PRESS_SECONDS + 0.05f);
  // The local position is measured from the root, which stands on the start point, so a small
  // offset means the hand is back near the start.
  EXPECT_LT(finger->GetTransform().LocalPosition().Magnitude(), distance * 0.1f);

  pointer->Show(false, from, to);
  EXPECT_FALSE(root->GetGameObject().ActiveSelf());
  // Hiding must also end the animation, or the loop would go on moving a hidden hand.
  EXPECT_FALSE(pointer->Animation().IsActive());
}

TEST_F(TutorialHandsTest, TappingHandPressesAndRestsInALoop) {
  RectTransform* root = RectTransform::Create("TapFinger", canvasT);
  RectTransform* finger = RectTransform::Create("Finger", &root->GetTransform());
  // A wrong scale and offset are set on purpose, so the checks show that Show puts the finger into
  // its own starting pose.
  finger->GetTransform().SetLocalScale({2, 2, 2});
  finger->GetTransform().SetLocalPosition({5, 5, 0});
  auto* clicker = root->GetGameObject().AddComponent<TutorialPointerClicker>();
  clicker->fingerT = &finger->GetTransform();

  clicker->Show(true);
  EXPECT_EQ(finger->GetTransform().LocalPosition(), Vector3::Zero());
  StepSeconds(TutorialPointerClicker::STEP_SECONDS);
  EXPECT_NEAR(finger->GetTransform().LocalScale().x, TutorialPointerClicker::PRESS_SCALE, 0.02f);
  // One step brings the press and two more bring the finger back to scale 1, so a round lasts
  // three steps and the fourth belongs to the next press.
  StepSeconds(TutorialPointerClicker::STEP_SECONDS * 2);
  EXPECT_NEAR(finger->GetTransform().LocalScale().x, 1, 0.02f);
  StepSeconds(TutorialPointerClicker::STEP_SECONDS);  // the next press is under way
  EXPECT_LT(finger->GetTransform().LocalScale().x, 0.9f);
  EXPECT_TRUE(clicker->Animation().IsPlaying());

  // Shown again it starts over rather than stacking a second loop.
  clicker->Show(true);
  // The scale was below 0.9 a moment ago, so an exact 1 right after Show proves the restart.
  EXPECT_FLOAT_EQ(finger->GetTransform().LocalScale().x, 1);
  // The object is switched off directly here, without Show(false), and the loop must end all the
  // same.
  root->GetGameObject().SetActive(false);
  EXPECT_FALSE(clicker->Animation().IsActive());
}

class NewPickaxeDialogTest : public LobbyPiecesTest {
 protected:
  void SetUp() override {
    LobbyPiecesTest::SetUp();
    GameObject* object = Make("NewPickaxeDialog");
    dialog = object->AddComponent<NewPickaxeDialog>();
    dialog->rewardLabel = Make("Reward", object)->AddComponent<Text>();
    dialog->weaponIcon = Make("Icon", object)->AddComponent<Image>();
    dialog->congratsFx = Make("Congrats", object);
    dialog->db = &DataAssets::Get<PickaxesDB>();
    dialog->playerData = &Profile();
    dialog->art = &DataAssets::Get<MergeArt>();
    // Hidden only after the wiring, so that Show has to open the dialog itself.
    object->SetActive(false);
  }
  NewPickaxeDialog* dialog = nullptr;
};

TEST_F(NewPickaxeDialogTest, PaysTheDiscoveryRewardOnceAndRevealsThePickaxe) {
  const int reward = DataAssets::Get<PickaxesDB>().Get(4).discoverReward;
  // Without a reward the dialog does not open, as the next test shows, and the checks below would
  // mean nothing.
  ASSERT_GT(reward, 0);
  // Taken before Show, so the difference covers opening and both closing clicks together.
  const int coins = Profile().Coins, gained = Profile().TotalCoinsGainedEvents;

  dialog->Show(4);
  EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
  EXPECT_EQ(dialog->rewardLabel->GetText(), std::to_string(reward) + "<sprite name=\"coin_o\">");
  EXPECT_NE(dialog->weaponIcon->sprite, nullptr);
  EXPECT_TRUE(dialog->congratsFx->ActiveSelf());

  dialog->OnCloseButtonClick();
  // A second click, as from a double tap, must not pay again: the coins rise by one reward and the
  // gain counter by one.
  dialog->OnCloseButtonClick();
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  EXPECT_EQ(Profile().Coins, coins + reward);
  EXPECT_EQ(Profile().TotalCoinsGainedEvents, gained + 1);
  EXPECT_TRUE(Profile().IsWeaponRevealed(4));
  // Both are on disk at once, so a crash right after keeps the reward and the mark.
  PreferencesStore disk(DataDir());
  // The second store reads the folder itself, so values held only in memory do not count. The
  // fallback of -1 makes a missing key fail.
  EXPECT_EQ(disk.GetInt(TextKeys::PREFS_COINS, -1), coins + reward);
  // The entries run from pickaxe 1 to 10, so the fourth one is the mark for pickaxe 4.
  EXPECT_EQ(disk.GetString(TextKeys::PREFS_REVEALED_WEAPONS, ""), "1_1_1_1_0_0_0_0_0_0");
}

TEST_F(NewPickaxeDialogTest, APickaxeWithoutARewardNeverOpensIt) {
  PickaxesDB& db = DataAssets::Get<PickaxesDB>();
  // Index 4 holds pickaxe 5, since ids start at 1. RebuildDB follows the edit so that lookups by
  // id take it in.
  db.data[4].discoverReward = 0;
  db.RebuildDB();
  dialog->Show(5);
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Profile().IsWeaponRevealed(5));
}

TEST_F(LobbyPiecesTest, ComingSoonPanelNamesTheFeatureAndCloses) {
  GameObject* object = Make("ComingSoonPanel");
  auto* panel = object->AddComponent<ComingSoonPanel>();
  object->SetActive(false);
  // The panel's object is inactive at this point, so Show has to switch it on as well as keep the
  // key.
  panel->Show("shop");
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(panel->FeatureKey(), "shop");
  panel->OnCloseButtonClick();
  EXPECT_FALSE(object->ActiveSelf());
}

// Runs without an engine fixture, as the picture is made from code alone. Comparing all pixels of
// two calls catches any chance or leftover state in the drawing.
TEST(LobbyArtTest, TheHandIsDrawnAndTheSameTwice) {
  const auto hand = TutorialHandArt::Make();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->Width(), TutorialHandArt::SIZE);
  // The fingertip is drawn: something opaque lies a few pixels into the finger from it.
  const int tipX = static_cast<int>(TutorialHandArt::FINGERTIP.x * TutorialHandArt::SIZE) + 3;
  // The fingertip's height is a fraction counted from the bottom while pixel rows count from the
  // top, hence 1 - y. With a size of 100 and a height of 0.75 this gives row 25, and 6 more rows
  // lead into the finger at row 31.
  const int tipY = static_cast<int>((1 - TutorialHandArt::FINGERTIP.y) * TutorialHandArt::SIZE) + 6;
  EXPECT_GT(hand->GetPixelColor(tipX, tipY).a, 0.5f);
  EXPECT_EQ(hand->Pixels(), TutorialHandArt::Make()->Pixels());
}

}  // namespace
}  // namespace ow::game
