/*
 * The tests paint a LevelPainter's themes onto sky and ground objects and read the colours and
 * textures back. Theme ids count from 1, and an id outside the list falls back to the first theme.
 * ApplyLevelSkin recolours a sky object and swaps the texture on one shared ground material, while
 * LevelPainterMono calls the same painting from the scene with an id it asks for each time. The
 * painter and its ground material must outlive the objects that use them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/LevelPainterMono.h"
#include "game/catalogue/SkyGradientUI.h"
#include "game/context/DataAssets.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// Each theme gets its own shades: theme 2 has a red top of 0.2 and a green bottom of 0.2. A wrong
// theme, or top and bottom swapped, therefore shows in a colour comparison.
LevelPainter ThreeThemes() {
  LevelPainter painter;
  for (int id = 1; id <= 3; ++id) {
    LevelSkin skin;
    skin.id = id;
    skin.skyTop = Color(0.1f * static_cast<float>(id), 0, 0, 1);
    skin.skyBottom = Color(0, 0.1f * static_cast<float>(id), 0, 1);
    painter.skins.push_back(skin);
  }
  return painter;
}

TEST(LevelPainter, ThemeIdsOutsideTheListPaintTheFirst) {
  LevelPainter painter = ThreeThemes();
  // The list holds ids 1 to 3, so 0 and -1 fall below it and 4 and 99 above it.
  for (int id : {0, -1, 4, 99}) EXPECT_EQ(painter.GetSkinById(id).id, 1) << id;
  for (int id : {1, 2, 3}) EXPECT_EQ(painter.GetSkinById(id).id, id);
  EXPECT_EQ(LevelPainter().GetSkinById(1).skyTop, Color::White());  // no themes: a white sky
}

class LevelPainterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
};

TEST_F(LevelPainterTest, PaintingPutsTheSkyOnTheGradientAndTheTextureOnTheSharedGround) {
  LevelPainter painter = ThreeThemes();
  auto drawn = Textures::Solid(2, 2, Color::Black());
  // Only theme 2 has a texture. The null returned for other themes drives the painter to its own
  // replacement.
  painter.groundTextures = [&](const LevelSkin& skin) { return skin.id == 2 ? drawn : nullptr; };
  GameObject* sky = GameObject::Create("Sky");
  auto* image = sky->AddComponent<Image>();
  auto* full = sky->AddComponent<SkyGradient>();
  sky->AddComponent<SkyGradientUI>();
  // Taken before any painting, so the later checks can tell a changed texture on this material
  // from a new material.
  const std::shared_ptr<Material> ground = painter.GroundMaterial();

  painter.ApplyLevelSkin(2, sky);
  ASSERT_TRUE(image->cornerColors.has_value());
  const LevelSkin two = painter.GetSkinById(2);
  // lower-left, upper-left, upper-right, lower-right
  EXPECT_EQ((*image->cornerColors)[0], two.skyBottom);
  EXPECT_EQ((*image->cornerColors)[1], two.skyTop);
  EXPECT_EQ((*image->cornerColors)[2], two.skyTop);
  EXPECT_EQ((*image->cornerColors)[3], two.skyBottom);
  EXPECT_EQ(full->topColor, two.skyTop);
  EXPECT_EQ(full->bottomColor, two.skyBottom);
  EXPECT_EQ(ground->MainTexture(), drawn);

  painter.ApplyLevelSkin(3, sky);  // no drawn texture: the stand-in noise
  EXPECT_EQ(painter.GroundMaterial(), ground);
  ASSERT_NE(ground->MainTexture(), nullptr);
  EXPECT_NE(ground->MainTexture(), drawn);
  EXPECT_EQ(full->topColor, painter.GetSkinById(3).skyTop);

  painter.ApplyLevelSkin(1, nullptr);  // no sky object: only the ground changes
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<SkyGradientUI>()->SetGradient(Color::Black(), Color::White());  // nothing to paint
  EXPECT_EQ(full->topColor, painter.GetSkinById(3).skyTop);
}

TEST_F(LevelPainterTest, TheComponentPaintsTheChosenThemeAtStartAndOnRequest) {
  DataAssets::Get<LevelPainter>() = ThreeThemes();
  GameObject* sky = GameObject::Create("Sky");
  auto* full = sky->AddComponent<SkyGradient>();
  sky->AddComponent<SkyGradientUI>();
  int chosen = 3;
  auto* mono = GameObject::Create("Painter")->AddComponent<LevelPainterMono>();
  mono->skyObject = sky;
  mono->levelPainter = &DataAssets::Get<LevelPainter>();
  // The id is a function, not a number, and chosen is captured by reference, so each paint sees
  // its current value.
  mono->themeId = [&] { return chosen; };
  Step();
  EXPECT_EQ(full->topColor, DataAssets::Get<LevelPainter>().GetSkinById(3).skyTop);
  // Changing the number paints nothing by itself; PaintLevel has to ask for it again.
  chosen = 2;
  mono->PaintLevel();
  EXPECT_EQ(full->topColor, DataAssets::Get<LevelPainter>().GetSkinById(2).skyTop);
}

TEST(LevelPainter, TheShippedThemesAreFiveOrMoreInPlace) {
  LevelPainter painter;
  painter.Load();
  ASSERT_GE(painter.GetAllSkins().size(), 5u);
  for (std::size_t i = 0; i < painter.skins.size(); ++i) EXPECT_EQ(painter.skins[i].id, static_cast<int>(i) + 1);
}

}  // namespace
}  // namespace ow::game
