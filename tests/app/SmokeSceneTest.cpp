/*
 * Runs the smoke scene on a 360 by 640 offscreen surface and checks it from both ends: scripted
 * taps go in through the input system and show up in the counter and its label, and rendered
 * pixels are read back to judge the picture. The fixture loads the scene, and each test then steps
 * the engine before looking objects up.
 */
#include <gtest/gtest.h>

#include "app/ClickCounter.h"
#include "app/EngineSystems.h"
#include "app/SmokeScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Systems.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace ow::app {
namespace {

// The smoke scene with the host's systems on a small offscreen surface.
class SmokeSceneTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    Options options;
    options.headless = true;
    InstallEngineSystems(engine, options, SdlGraphics::CreateOffscreen(360, 640));
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The scene is loaded by name, so it has to be registered first.
    SmokeScene::Register();
    SceneManager::LoadScene(SmokeScene::NAME);
  }
};

TEST_F(SmokeSceneTest, AClickOnTheButtonCountsOnce) {
  Step();
  Scene& scene = GetEngine().ActiveScene();
  auto* counter = scene.FindComponent<ClickCounter>();
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->label);
  EXPECT_EQ(counter->label->GetText(), "Clicks: 0");
  Vector2 centre = counter->GetComponent<RectTransform>()->ScreenRect().Center();
  GetEngine().GetSystem<InputSystem>()->Script().Tap(centre);
  Step(3);
  EXPECT_EQ(counter->Clicks(), 1);
  EXPECT_EQ(counter->label->GetText(), "Clicks: 1");
  // Same x as the button's centre, with only y moved, so the count staying at 1 shows that the hit
  // test looks at height too.
  GetEngine().GetSystem<InputSystem>()->Script().Tap({centre.x, 20});
  Step(3);
  EXPECT_EQ(counter->Clicks(), 1) << "a tap beside the button";
  EXPECT_TRUE(Logs().Errors().empty());
}

TEST_F(SmokeSceneTest, TheCubeSpinsAndTheFrameShowsSkyCubeAndText) {
  Step();
  GameObject* cube = GetEngine().ActiveScene().Find("Cube");
  ASSERT_NE(cube, nullptr);
  Quaternion before = cube->GetTransform().Rotation();
  Step(30);
  EXPECT_GT(Quaternion::Angle(before, cube->GetTransform().Rotation()), 20.0f);

  std::vector<std::uint32_t> px;
  ASSERT_TRUE(FindSystem<RenderSystem>()->ReadPixels(px));
  // Pixels are stored row by row, 360 to a row: (180, 330) is index 330 * 360 + 180 = 118980. The
  // width must match the surface made in InstallSystems.
  auto at = [&](int x, int y) { return UnpackColor(px[static_cast<size_t>(y) * 360 + static_cast<size_t>(x)]); };
  Color sky = at(5, 5), centre = at(180, 330);
  EXPECT_GT(sky.b, sky.r) << "blue sky at the top";
  EXPECT_GT(centre.r, centre.b + 0.2f) << "the golden cube in the middle";
  // The title's light letters on the dark card: some pixels near white.
  int bright = 0;
  for (int y = 30; y < 110; ++y)
    for (int x = 40; x < 320; ++x)
      if (Color c = at(x, y); c.r > 0.9f && c.g > 0.85f) ++bright;
  // The scan covers 80 rows of 280 pixels, 22400 in all; a low threshold tolerates thin,
  // antialiased letters.
  EXPECT_GT(bright, 50);
}

}  // namespace
}  // namespace ow::app
