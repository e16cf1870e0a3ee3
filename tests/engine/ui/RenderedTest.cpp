#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SdlGraphics.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRegistry.h"
#include "tests/engine/ui/UiTest.h"

namespace ow::test {
namespace {

// Draws through the software renderer and reads the pixels back.
class RenderedTest : public EngineTest {
 protected:
  void SetUp() override {
    graphics = SdlGraphics::CreateOffscreen(360, 640);
    if (!graphics) GTEST_SKIP() << "no software renderer";
    EngineTest::SetUp();
  }
  void InstallSystems(Engine& engine) override {
    Graphics::SetInstance(graphics.get());
    ui = &engine.AddSystem<UISystem>(std::make_unique<ManualPointerSource>());
  }
  // Output pixel (origin top left) of the last drawing.
  std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * 360 + static_cast<size_t>(x)]; }
  void Render() {
    graphics->Clear(Color::Black());
    ui->DrawCanvases(*graphics);
    ASSERT_TRUE(graphics->ReadPixels(pixels));
  }
  // Bright pixels inside an output rect.
  int BrightPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (((Pixel(x, y) >> 8) & 0xFF) > 128) ++n;
    return n;
  }

  std::unique_ptr<SdlGraphics> graphics;
  UISystem* ui = nullptr;
  std::vector<std::uint32_t> pixels;
};

TEST_F(RenderedTest, ImagesGradientsAndLabelsReachThePixels) {
  if (UIRegistry::Get().Fonts().FontFile(TextScript::Latin).empty()) GTEST_SKIP() << "no fonts installed";
  UICanvas* canvas = GameObject::Create("Canvas")->AddComponent<UICanvas>();  // scale 0.5
  RectTransform* bar = RectTransform::Create("bar", &canvas->GetTransform());
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({0, 200});  // the top 100 output pixels
  bar->GetGameObject().AddComponent<Image>()->SetVerticalGradient(Color::Blue(), Color::Red());

  RectTransform* box = RectTransform::Create("label", &canvas->GetTransform());
  box->SetSizeDelta({600, 200});  // output x 30..330, y 270..370
  Text* label = box->GetGameObject().AddComponent<Text>();
  label->fontSize = 60;
  label->alignment = TextAnchor::MiddleCenter;
  label->SetText("\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 12");
  box->GetGameObject().AddComponent<RightToLeftText>();
  Render();

  std::uint32_t top = Pixel(180, 1), bottom = Pixel(180, 98);
  EXPECT_GT(top >> 24, 200u);               // red at the top of the bar
  EXPECT_GT((bottom >> 8) & 0xFF, 200u);    // blue at its foot
  EXPECT_EQ(0x000000FFu, Pixel(180, 150));  // nothing between
  EXPECT_GT(BrightPixels(30, 270, 330, 370), 150);
  EXPECT_EQ(0, BrightPixels(0, 400, 360, 640));

  // Hiding the label with its alpha leaves no trace.
  label->color.a = 0;
  Render();
  EXPECT_EQ(0, BrightPixels(30, 270, 330, 370));
}

// The coin's rings blend into each other over a pixel instead of stepping from one
// colour to the next, at every size a screen asks for.
TEST(CoinPicture, RingEdgesAreBlendedNotStairStepped) {
  for (int size : {48, 64, 96, 128}) {
    auto coin = SpriteAtlas::MakeCoin(size);
    const float r = static_cast<float>(size) * 0.5f;
    const Color centre = coin->GetPixelColor(size / 2, size / 2);
    int onEdge = 0, stepped = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
        // Pixels whose centre lies within a third of a pixel of the rim's inner edge.
        if (std::abs(std::sqrt(dx * dx + dy * dy) - 0.82f * r) > 0.33f || dy > 0) continue;
        ++onEdge;
        const Color c = coin->GetPixelColor(x, y);
        const Color rim = coin->GetPixelColor(size / 2, 0);
        if (c == centre || (std::abs(c.g - rim.g) < 0.01f && std::abs(c.r - rim.r) < 0.01f)) ++stepped;
      }
    EXPECT_GT(onEdge, size / 4) << size;
    EXPECT_EQ(stepped, 0) << size;
  }
}

}  // namespace
}  // namespace ow::test
