/*
 * Tests the screen where the player picks a face skin or a level theme. Open stores a level in the
 * preferences, loads the profile from them and builds the screen with a chosen number of skins.
 * Clicks then change the profile, the shared materials and the painted level straight away, while
 * the choice itself is saved when the screen starts to hide. Several tests open a second
 * PreferencesStore on the same folder to see what has really been written.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/LevelPainterMono.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/PlayerData.h"
#include "game/skins/SkinButton.h"
#include "game/skins/SkinsTabButton.h"
#include "game/skins/UnitSkinBehaviour.h"
#include "game/skins/UnitSkinIcon.h"
#include "game/skins/UnitSkinsScreen.h"
#include "game/skins/UnitSkinsUI.h"
#include "game/ui/SpriteButton.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// The real skins screen over `count` face skins (ids 101 on) whose textures are plain
// stand-ins by name, the shipped themes, a level painter bound to the profile's theme,
// and a mark standing in for the lobby's.
class UnitSkinsTest : public ow::test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    Prepare();
  }
  // A scene with the catalogues and a canvas, again after each restart.
  void Prepare() {
    OpenEmptyScene();
    DiggingCatalogues::LoadAll(GameContext::Of(GetEngine()));
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<UICanvas>();
    canvas = &canvasObject->GetTransform();
  }

  // Builds the screen for a player on `level` who last opened it on level `lastShopWin`. The
  // preferences are written before the profile is loaded, and the painter and mark are handed over
  // before or by Init, which sets the mark's visibility.
  UnitSkinsUI& Open(int level, int skinCount, int lastShopWin = 1) {
    SkinsCollection& skins = DataAssets::Get<SkinsCollection>();
    skins.defaultSkinId = 101;
    // Clearing first leaves exactly `skinCount` skins, so positions and unlock levels can be
    // worked out by hand.
    skins.skins.clear();
    for (int i = 0; i < skinCount; ++i) {
      const std::string n = std::to_string(101 + i);
      skins.skins.push_back({"", 101 + i, "icon_" + n, "head_" + n, "hands_" + n});
    }
    skins.SetTextures([this](std::string_view name) { return Drawn(name); });
    PreferencesStore::Instance().SetInt(TextKeys::PREFS_CURRENT_WIN, level);
    PreferencesStore::Instance().SetInt(TextKeys::PREFS_SKINS_SHOP_WIN, lastShopWin);
    PlayerData& profile = DataAssets::Get<PlayerData>();
    profile.LoadLocalData();
    paint = GameObject::Create("Level")->AddComponent<LevelPainterMono>();
    paint->levelPainter = &DataAssets::Get<LevelPainter>();
    // Asks the profile at the time of the call, so a theme chosen later is seen without binding
    // again.
    paint->themeId = [&profile] { return profile.BackSkin; };
    mark = GameObject::Create("Mark");
    screen = UnitSkinsScreen::Build(*canvas, GameContext::Of(GetEngine()), paint);
    screen->alarmMark = mark;
    screen->Init();
    return *screen;
  }
  // Gives the same texture object for the same name. Tests can therefore compare pointers to learn
  // which skin a material shows.
  std::shared_ptr<Texture> Drawn(std::string_view name) {
    auto& texture = textures[std::string(name)];
    if (!texture) texture = std::make_shared<Texture>(4, 4);
    return texture;
  }
  SkinButton& Skin(int id) {
    for (SkinButton* b : screen->SkinButtons())
      if (b->GetSkinId() == id) return *b;
    // This marks the test as failed but does not stop it, so some button still has to be returned
    // as the reference.
    ADD_FAILURE() << "no button for skin " << id;
    return *screen->SkinButtons().front();
  }
  bool InUse(SkinButton& b) { return b.inUseMark.Get()->ActiveSelf(); }
  PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }

  std::map<std::string, std::shared_ptr<Texture>> textures;
  Transform* canvas = nullptr;
  UnitSkinsUI* screen = nullptr;
  LevelPainterMono* paint = nullptr;
  GameObject* mark = nullptr;
};

TEST_F(UnitSkinsTest, FaceSkinsUnlockSixALevelFromLevelTwo) {
  struct Case {
    int level;
    int firstLocked;  // position of the first locked button; 14: none
  };
  // Six skins open per level from level 2 on: level 3 gives 2 x 6 = 12, so position 12 is the
  // first locked one, and level 4 gives 18, more than the 14 there are.
  for (Case c : {Case{3, 12}, Case{4, 14}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // A restart and a fresh scene for each case keep the first screen and its buttons out of the
    // second.
    Restart();
    Prepare();
    Open(c.level, 14).Show();
    ASSERT_EQ(screen->SkinButtons().size(), 14u);
    for (int i = 0; i < 14; ++i) {
      SkinButton& b = *screen->SkinButtons()[static_cast<size_t>(i)];
      EXPECT_EQ(b.IsLocked(), i >= c.firstLocked) << i;
      EXPECT_EQ(b.lockedByLevelPlate.Get()->ActiveSelf(), i >= c.firstLocked) << i;
    }
    if (c.firstLocked < 14) {
      // Id 113 sits at position 113 - 101 = 12, the first that has to wait for level 4, as its
      // label says.
      SkinButton& locked = Skin(113);
      EXPECT_EQ(locked.lockedByLevelLabel->GetText(), "Lv.4");
      EXPECT_EQ(locked.icon->color.a, 0.5f);
      EXPECT_EQ(locked.GetGameObject().Name(), "SkinButton_113");
      // A locked skin cannot be chosen.
      locked.OnButtonClick();
      EXPECT_EQ(Profile().CurrentSkin, 101);
      EXPECT_FALSE(InUse(locked));
    }
  }
}

TEST_F(UnitSkinsTest, TheMarkShowsOnTheEarlyLevelsUntilTheScreenIsOpenedThere) {
  struct Case {
    int level, lastShopWin;
    bool shown;
  };
  // With 12 skins the mark belongs to levels up to 3.
  for (Case c : {Case{2, 1, true}, Case{3, 2, true}, Case{3, 1, true}, Case{2, 2, false}, Case{3, 3, false},
                 Case{4, 1, false}, Case{9, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + " after " + std::to_string(c.lastShopWin));
    EXPECT_EQ(UnitSkinsUI::MarkVisible(c.level, c.lastShopWin, 12), c.shown);
  }
  Open(2, 12);
  EXPECT_TRUE(mark->ActiveSelf());
  screen->Show();
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_EQ(Profile().LastSkinsShopWin, 2);
  // A second store reads the file itself, which proves that opening the screen saved the visit at
  // once.
  EXPECT_EQ(std::make_unique<PreferencesStore>(DataDir())->GetInt(TextKeys::PREFS_SKINS_SHOP_WIN), 2);
  screen->Init();  // the next lobby on the same level
  EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(UnitSkinsTest, AChoiceShowsAtOnceAndIsWrittenWhenTheScreenCloses) {
  Open(3, 12).Show();
  SkinsCollection& skins = DataAssets::Get<SkinsCollection>();
  EXPECT_TRUE(InUse(Skin(101)));

  // The selected skin again: nothing changes, nothing is written.
  screen->OnSkinButtonClick(101);
  EXPECT_FALSE(PreferencesStore::Instance().HasKey(TextKeys::PREFS_FACE_ID));
  EXPECT_FALSE(PreferencesStore::Instance().HasPendingChanges());

  Skin(105).OnButtonClick();
  EXPECT_EQ(Profile().CurrentSkin, 105);
  // The head and hand materials take the new textures before anything is saved.
  EXPECT_EQ(skins.HeadMaterial()->MainTexture(), Drawn("head_105"));
  EXPECT_EQ(skins.HandMaterial()->MainTexture(), Drawn("hands_105"));
  EXPECT_TRUE(InUse(Skin(105)));
  EXPECT_FALSE(InUse(Skin(101)));

  screen->ShowThemes();
  ASSERT_EQ(screen->ThemeButtons().size(), 5u);
  EXPECT_TRUE(screen->ThemeButtons()[2]->IsLocked());  // the glacier from level 6
  // At level 3 the click on this locked button is ignored, so the profile stays on theme 1.
  screen->ThemeButtons()[2]->OnButtonClick();
  EXPECT_EQ(Profile().BackSkin, 1);
  // Calling the screen directly goes past the lock held by the button, which lets the test choose
  // this theme without reaching level 6.
  screen->OnThemeButtonClick(2);
  EXPECT_EQ(Profile().BackSkin, 2);
  EXPECT_EQ(DataAssets::Get<LevelPainter>().PaintedSkinId(), 2);  // repainted at once
  // Neither choice is in the store yet, though the profile and materials already show both.
  EXPECT_FALSE(PreferencesStore::Instance().HasKey(TextKeys::PREFS_FACE_ID));

  // Starting to hide is what writes the choices; face and theme are saved together.
  screen->StartHide();
  auto onDisk = std::make_unique<PreferencesStore>(DataDir());
  EXPECT_EQ(onDisk->GetInt(TextKeys::PREFS_FACE_ID), 105);
  EXPECT_EQ(onDisk->GetInt(TextKeys::PREFS_HAT_ID), 2);
}

// The tab in use has its button disabled, and switching tabs swaps both the visible panel and
// which button is disabled.
TEST_F(UnitSkinsTest, TheSelectedTabIgnoresClicks) {
  Open(3, 12).Show();
  EXPECT_TRUE(screen->skinsRoot.Get()->ActiveSelf());
  screen->skinsTab->OnButtonClick();  // already shown
  EXPECT_EQ(screen->skinsTab->spriteButton->State(), ButtonState::Disabled);
  screen->themesTab->OnButtonClick();
  EXPECT_TRUE(screen->themesRoot.Get()->ActiveSelf());
  EXPECT_FALSE(screen->skinsRoot.Get()->ActiveSelf());
  EXPECT_EQ(screen->themesTab->spriteButton->State(), ButtonState::Disabled);
  EXPECT_EQ(screen->skinsTab->spriteButton->State(), ButtonState::Normal);
}

TEST_F(UnitSkinsTest, ABehaviourAppliesASkinOnlyWhenItChanges) {
  Open(2, 12);
  SkinsCollection& skins = DataAssets::Get<SkinsCollection>();
  auto* behaviour = GameObject::Create("Digger")->AddComponent<UnitSkinBehaviour>();
  behaviour->skinsCollection = &skins;
  behaviour->ApplySkinById(104);
  EXPECT_EQ(skins.AppliedSkinId(), 104);
  // The behaviour compares with the id it applied last, not with what the shared materials show.
  // Asking for 104 again therefore does nothing, and 102 stays.
  skins.ApplySkinById(102);  // someone else changes the materials
  behaviour->ApplySkinById(104);
  EXPECT_EQ(skins.AppliedSkinId(), 102);
  // Applying by data also updates the remembered id, so both ways in share one notion of the
  // current skin.
  behaviour->ApplySkinByData(skins.GetSkinById(103));
  EXPECT_EQ(behaviour->CurrentSkinId(), 103);
  behaviour->ApplySkinById(999);  // no such skin: the materials stay
  EXPECT_EQ(skins.AppliedSkinId(), 103);
}

// One texture, four colours: a face skin icon and a theme icon show different quarters.
TEST_F(UnitSkinsTest, TheTwoIconKindsShowDifferentQuartersOfOneTexture) {
  OpenEmptyScene();
  auto texture = std::make_shared<Texture>(2, 2);
  const Color upperLeft = Color::FromHex(0xFF0000FF), upperRight = Color::FromHex(0x00FF00FF),
              lowerLeft = Color::FromHex(0x0000FFFF), lowerRight = Color::FromHex(0xFFFF00FF);
  texture->SetPixelColor(0, 0, upperLeft);
  texture->SetPixelColor(1, 0, upperRight);
  texture->SetPixelColor(0, 1, lowerLeft);
  texture->SetPixelColor(1, 1, lowerRight);
  // Shows the icon and returns the colour at the middle of the part it displays.
  auto shown = [&](bool skin) {
    GameObject* object = GameObject::Create("Icon");
    auto* image = object->AddComponent<Image>();
    image->sprite = texture;
    object->AddComponent<UnitSkinIcon>()->SetSkin(skin);
    EXPECT_TRUE(image->vertexUvs.has_value());
    // An expectation does not end the lambda, so this return keeps the code below from reading
    // corners that are not there.
    if (!image->vertexUvs) return Color::Clear();
    Vector2 centre{0, 0};
    // Averaging the four corners gives the centre of the quarter. For the lower right one that is
    // (0.75, 0.75), which times 2 is 1.5 and is cut to pixel (1, 1).
    for (Vector2 uv : *image->vertexUvs) centre = centre + uv * 0.25f;
    const Color seen = texture->GetPixelColor(static_cast<int>(centre.x * 2), static_cast<int>(centre.y * 2));
    // Deactivating the object must take the icon's texture coordinates off the image again, not
    // leave them behind.
    object->SetActive(false);
    EXPECT_FALSE(image->vertexUvs.has_value());  // disabled, the image shows the whole texture
    return seen;
  };
  EXPECT_EQ(shown(true), lowerRight);
  EXPECT_EQ(shown(false), upperLeft);
}

}  // namespace
}  // namespace ow::game
