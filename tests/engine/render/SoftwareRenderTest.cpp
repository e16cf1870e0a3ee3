/*
 * Renders without a window and compares the pixels read back with colours worked out by hand. The
 * first tests drive the SDL back end directly: clear, draw, then ReadPixels, covering texture
 * uploads, clipping, hidden draws, flips, gradients, blending and kept images. The headless
 * fixture goes through the engine instead, with a camera and one sprite, and checks where world
 * positions land and how screenshots are written. Pixels are packed with red in the highest byte
 * and alpha in the lowest.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

constexpr std::uint32_t RED = 0xFF0000FFu, BLUE = 0x0000FFFFu, GREEN = 0x00FF00FFu, WHITE = 0xFFFFFFFFu;

// Rows follow each other without padding, top row first. Nothing checks the range, so x must stay
// below the width and y below the height.
std::uint32_t At(const std::vector<std::uint32_t>& px, int width, int x, int y) {
  return px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

TEST(SoftwareRenderTest, DrawsATriangleIntoKnownPixels) {
  auto g = SdlGraphics::CreateOffscreen(64, 64);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Width(), 64);
  g->Clear(Color::Blue());
  // The upper-left half of the output, in top-left pixel coordinates.
  Vertex tri[3] = {{{0, 0}, Color::Red(), {}}, {{64, 0}, Color::Red(), {}}, {{0, 64}, Color::Red(), {}}};
  // With no indices the vertices are taken in order, three to a triangle.
  g->DrawTriangles(nullptr, tri, 3, nullptr, 0);
  std::vector<std::uint32_t> px;
  ASSERT_TRUE(g->ReadPixels(px));
  ASSERT_EQ(px.size(), 64u * 64u);
  EXPECT_EQ(At(px, 64, 5, 5), RED);
  EXPECT_EQ(At(px, 64, 20, 30), RED);
  // The slanted edge is the line x + y = 64: (20, 30) adds up to 50 and is inside, (40, 40) adds
  // up to 80 and is outside.
  EXPECT_EQ(At(px, 64, 60, 60), BLUE);
  EXPECT_EQ(At(px, 64, 40, 40), BLUE);
}

TEST(SoftwareRenderTest, TexturesUploadAgainWhenChangedAndClipRestricts) {
  auto g = SdlGraphics::CreateOffscreen(32, 32);
  ASSERT_TRUE(g);
  auto tex = Textures::Checker(2, 2, 1, Color::Red(), Color::Green());
  // Without smoothing between texels, each 16-pixel block has one exact colour, which lets the
  // checks below ask for equality.
  tex->linearFilter = false;
  Vertex quad[4] = {{{0, 0}, Color::White(), {0, 0}},
                    {{32, 0}, Color::White(), {1, 0}},
                    {{32, 32}, Color::White(), {1, 1}},
                    {{0, 32}, Color::White(), {0, 1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  std::vector<std::uint32_t> px;

  g->Clear(Color::Blue());
  g->DrawTriangles(tex.get(), quad, 4, idx, 6);
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_EQ(At(px, 32, 4, 4), RED) << "texel (0, 0) is the top left";
  EXPECT_EQ(At(px, 32, 28, 4), GREEN);
  EXPECT_EQ(At(px, 32, 28, 28), RED);
  EXPECT_EQ(g->UploadedTextureCount(), 1);

  // No call tells the back end about this write; the next draw has to notice it by itself.
  tex->MutablePixels()[0] = WHITE;
  g->Clear(Color::Blue());
  // Covers columns 0 to 15, so the sample at x = 28 keeps the blue of the clear. The clip is
  // lifted again before the pixels are read.
  g->SetClipRect(Rect{0, 0, 16, 32});
  g->DrawTriangles(tex.get(), quad, 4, idx, 6);
  g->SetClipRect(std::nullopt);
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_EQ(At(px, 32, 4, 4), WHITE) << "the changed pixel was uploaded";
  EXPECT_EQ(At(px, 32, 28, 4), BLUE) << "outside the clip rectangle";

  tex.reset();
  EXPECT_EQ(g->UploadedTextureCount(), 0) << "a texture that goes releases its upload";
  // Now the opposite order of destruction: the texture outlives the back end, so it must not keep
  // a handle to something that is gone.
  auto survivor = Textures::Solid(2, 2, Color::Red());
  g->DrawTriangles(survivor.get(), quad, 4, idx, 6);
  g.reset();
  EXPECT_EQ(survivor->backendHandle, nullptr) << "a backend that goes first forgets its uploads";
}

// A fade at its darkest hides the screens under it: they are neither painted nor
// uploaded. A texture that goes before the frame is shown is still in the picture.
TEST(SoftwareRenderTest, AFullScreenCoverDropsWhatItHidesAndATextureThatGoesStillShows) {
  auto g = SdlGraphics::CreateOffscreen(16, 16);
  ASSERT_TRUE(g);
  // The vertices live only until this lambda returns, so DrawTriangles cannot hold on to their
  // address for drawing later.
  auto quad = [&](const Texture* texture, Rect r, Color c) {
    Vertex v[4] = {{{r.x, r.y}, c, {0, 0}},
                   {{r.x + r.width, r.y}, c, {1, 0}},
                   {{r.x + r.width, r.y + r.height}, c, {1, 1}},
                   {{r.x, r.y + r.height}, c, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    g->DrawTriangles(texture, v, 4, idx, 6);
  };
  // The texture is given a function instead of pixels, so IsPainted tells whether anything has
  // needed the picture yet. The function returns 2 × 2 = 4 texels.
  auto panel = [] { return std::make_shared<Texture>(2, 2, [] { return std::vector<std::uint32_t>(4, RED); }); };
  std::vector<std::uint32_t> px;

  auto hidden = panel();
  g->Clear(Color::Black());
  quad(hidden.get(), {0, 8, 16, 8}, Color::White());
  // Opaque, untextured and as large as the output: drawn after the panel, it leaves nothing of it
  // to see.
  quad(nullptr, {0, 0, 16, 16}, Color::Blue());
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_FALSE(hidden->IsPainted());
  EXPECT_EQ(hidden->backendHandle, nullptr) << "no copy of it was made";
  EXPECT_EQ(At(px, 16, 8, 12), BLUE);

  auto shown = panel();
  g->Clear(Color::Black());
  quad(shown.get(), {0, 8, 16, 8}, Color::White());
  // Rows 0 to 14 are covered and row 15 is not, so the panel under it must still be painted and
  // drawn.
  quad(nullptr, {0, 0, 16, 15}, Color::Blue());  // a pixel short of the whole output
  // Goes between the draw and the read, so the picture must not depend on the texture object still
  // being there.
  shown.reset();
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_EQ(At(px, 16, 8, 15), RED);
  EXPECT_EQ(At(px, 16, 8, 12), BLUE);
  hidden.reset();
  EXPECT_EQ(g->UploadedTextureCount(), 0);
}

TEST(SoftwareRenderTest, UprightQuadsKeepTheirFlipTintAndBlend) {
  // Upright quads are drawn as blits; the picture must be what the vertices describe:
  // the texture flipped both ways by its coordinates, tinted, blended half over blue.
  std::vector<std::uint32_t> rgba;
  // Red and green run in opposite directions over the 16 texels and blue repeats every four, so
  // all texels differ and a wrong flip or a swapped axis shows up as a wrong colour.
  rgba.reserve(16);
  for (int i = 0; i < 16; ++i)
    rgba.push_back(PackColor(
        Color(static_cast<float>(i) / 15.0f, 1 - static_cast<float>(i) / 15.0f, static_cast<float>(i % 4) / 3.0f, 1)));
  Texture tex(4, 4, rgba);
  tex.linearFilter = false;
  auto g = SdlGraphics::CreateOffscreen(40, 40);
  g->Clear(Color::Blue());
  const Color tint(1, 0.8f, 0.6f, 0.5f);
  // The top-left corner carries texture coordinate (1, 1) and the bottom-right (0, 0), which turns
  // the picture both ways. 32 pixels over 4 texels make blocks of 8 pixels.
  Vertex quad[4] = {{{4, 4}, tint, {1, 1}}, {{36, 4}, tint, {0, 1}}, {{36, 36}, tint, {0, 0}}, {{4, 36}, tint, {1, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  g->DrawTriangles(&tex, quad, 4, idx, 6);
  std::vector<std::uint32_t> px;
  ASSERT_TRUE(g->ReadPixels(px));
  for (int ty = 0; ty < 4; ++ty)
    for (int tx = 0; tx < 4; ++tx) {
      // The output texel block (tx, ty) shows texture texel (3 − tx, 3 − ty).
      Color source =
          UnpackColor(rgba[static_cast<size_t>(3 - ty) * 4 + static_cast<size_t>(3 - tx)]) * Color(1, 0.8f, 0.6f, 1);
      // The tint's alpha of 0.5 is applied here and so left out of the source above. For block (0,
      // 0) the source is texel 15, (1, 0, 1), tinted to (1, 0, 0.6); half of it over blue gives
      // (0.5, 0, 0.8).
      Color expected = Color::Lerp(Color::Blue(), source, 0.5f);
      // Samples the middle of each block, away from its borders: block 0 spans pixels 4 to 11 and
      // is read at 8, block 3 is read at 32.
      Color got = UnpackColor(At(px, 40, 4 + tx * 8 + 4, 4 + ty * 8 + 4));
      EXPECT_NEAR(got.r, expected.r, 3 / 255.0f) << tx << "," << ty;
      EXPECT_NEAR(got.g, expected.g, 3 / 255.0f) << tx << "," << ty;
      EXPECT_NEAR(got.b, expected.b, 3 / 255.0f) << tx << "," << ty;
    }
  EXPECT_EQ(At(px, 40, 2, 2), BLUE) << "nothing outside the quad";
}

// Runs whole engine frames into a 60 × 120 output that needs no window. The set-up builds a scene
// with a blue background and one red square off centre, so a picture turned upside down differs
// from the right one. A test calls Step to draw a frame before it reads pixels or takes a
// screenshot.
class HeadlessFrameTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    render = &engine.AddSystem<RenderSystem>(SdlGraphics::CreateOffscreen(60, 120));
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    GameObject* cam = GameObject::Create("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 6;  // 12 units over 120 pixels: 10 pixels a unit
    c->backgroundColor = Color::Blue();
    GameObject* s = GameObject::Create("Square");
    s->GetTransform().SetPosition({0, 3, 0});  // above the middle
    square = s->AddComponent<SpriteRenderer>();
    square->size = {2, 2};
    square->color = Color::Red();
  }
  RenderSystem* render = nullptr;
  SpriteRenderer* square = nullptr;
};

TEST_F(HeadlessFrameTest, WorldYUpLandsInTheUpperRowsOfTheOutput) {
  Step();
  std::vector<std::uint32_t> px;
  ASSERT_TRUE(render->ReadPixels(px));
  ASSERT_EQ(px.size(), 60u * 120u);
  // World y = 3 is 30 pixels above the centre row 60: output row 30.
  EXPECT_EQ(At(px, 60, 30, 30), RED);
  // Row 90 is world y = −3, the mirror place of the square, and would be red if y were not turned
  // over. The square spans y 2 to 4, which is rows 20 to 40, so row 45 is just below it.
  EXPECT_EQ(At(px, 60, 30, 90), BLUE);
  EXPECT_EQ(At(px, 60, 30, 45), BLUE) << "the square is 20 pixels tall";
  EXPECT_EQ(At(px, 60, 2, 2), BLUE);
}

TEST_F(HeadlessFrameTest, ScreenshotsArePngsOfTheOutputSize) {
  Step();
  std::string now = DataDir() + "/now.png", next = DataDir() + "/next.png";
  // This one writes the frame already drawn, at once, while the request below waits for the next
  // Step.
  ASSERT_TRUE(render->CaptureScreenshot(now));
  render->RequestScreenshot(next);
  EXPECT_FALSE(std::filesystem::exists(next)) << "written when the next frame is drawn";
  Step();
  EXPECT_FALSE(render->HasPendingScreenshot());
  for (const std::string& path : {now, next}) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr) << path;
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 120);
    // Loading with 4 channels forces four bytes a pixel whatever the file holds, so column 30 of
    // row 30 starts at byte (30 × 60 + 30) × 4 = 7320.
    const unsigned char* p = data + std::ptrdiff_t{30 * 60 + 30} * 4;
    EXPECT_EQ(p[0], 255);
    // Blue tells the square from the background: with the rows stored bottom up, this place would
    // show the blue at world y = −3.
    EXPECT_EQ(p[2], 0) << "the red square, row 0 on top";
    stbi_image_free(data);
  }
}

TEST_F(HeadlessFrameTest, AScreenshotThatCannotBeWrittenSaysSo) {
  Step();
  std::string path = DataDir() + "/missing/dir/shot.png";
  EXPECT_FALSE(render->CaptureScreenshot(path));
  // Counted before the second attempt, which fails on the same path and could add errors of its
  // own.
  ASSERT_EQ(Logs().Errors().size(), 1u);
  EXPECT_EQ(Logs().Errors()[0].rfind("Screenshot: cannot write " + path + ": ", 0), 0u) << Logs().Errors()[0];

  // A request has no return value to carry the failure, since the writing happens in a later
  // frame; LastScreenshotFailed holds the outcome, and a later success clears it.
  render->RequestScreenshot(path);
  Step();
  EXPECT_TRUE(render->LastScreenshotFailed()) << "a requested frame that cannot be written is told";
  render->RequestScreenshot(DataDir() + "/fine.png");
  Step();
  EXPECT_FALSE(render->LastScreenshotFailed());
}

TEST(SoftwareRenderTest, ARectColouredByRowIsTheGradientItDescribes) {
  // A sky: an upright rectangle, red along its top, blue along its bottom, drawn as a
  // blit of a gradient strip; the same colours on a triangle pair that is no rectangle
  // stay geometry.
  auto g = SdlGraphics::CreateOffscreen(32, 64);
  ASSERT_TRUE(g);
  Vertex sky[4] = {{{0, 0}, Color::Red(), {}},
                   {{32, 0}, Color::Red(), {}},
                   {{32, 64}, Color::Blue(), {}},
                   {{0, 64}, Color::Blue(), {}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  g->Clear(Color::Green());
  g->DrawTriangles(nullptr, sky, 4, idx, 6);
  std::vector<std::uint32_t> px;
  ASSERT_TRUE(g->ReadPixels(px));
  auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  std::uint32_t top = At(px, 32, 16, 0), middle = At(px, 32, 16, 32), bottom = At(px, 32, 16, 63);
  // Row 0 has its centre at 0.5 / 64 of the way down, so red is about 253 and blue about 2. Row 32
  // is at 32.5 / 64, about 125 red; the margins leave room for how a gradient strip is sampled.
  EXPECT_GT(channel(top, 24), 240);
  EXPECT_LT(channel(top, 8), 15);
  EXPECT_GT(channel(bottom, 8), 240);
  EXPECT_LT(channel(bottom, 24), 15);
  EXPECT_NEAR(channel(middle, 24), 128, 12);
  EXPECT_NEAR(channel(middle, 8), 128, 12);
  EXPECT_EQ(At(px, 32, 0, 32), At(px, 32, 31, 32)) << "one colour across each row";

  // Two halves that do not cover the rectangle (one triangle twice) are not a gradient.
  const int twice[6] = {0, 1, 2, 0, 1, 2};
  g->Clear(Color::Green());
  g->DrawTriangles(nullptr, sky, 4, twice, 6);
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_EQ(At(px, 32, 2, 60), GREEN) << "the lower-left corner is not covered";
}

TEST(SoftwareRenderTest, AnOpaqueTextureDrawnHalfTransparentStillBlends) {
  auto g = SdlGraphics::CreateOffscreen(16, 16);
  ASSERT_TRUE(g);
  auto red = Textures::Solid(4, 4, Color::Red());
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  std::vector<std::uint32_t> px;
  // The same texture is drawn opaque first and then at half, so whether to blend cannot be settled
  // by the texture's own pixels alone; the alpha of the vertices counts too.
  for (float alpha : {1.0f, 0.5f}) {
    Color tint = Color::White().WithAlpha(alpha);
    Vertex quad[4] = {
        {{0, 0}, tint, {0, 0}}, {{16, 0}, tint, {1, 0}}, {{16, 16}, tint, {1, 1}}, {{0, 16}, tint, {0, 1}}};
    g->Clear(Color::Blue());
    g->DrawTriangles(red.get(), quad, 4, idx, 6);
    ASSERT_TRUE(g->ReadPixels(px));
    std::uint32_t c = At(px, 16, 8, 8);
    if (alpha == 1.0f) {
      EXPECT_EQ(c, RED);
    } else {
      // Half of 255 is about 128 in both channels: red from the texture in the top byte, blue from
      // the clear in the third.
      EXPECT_NEAR(static_cast<int>(c >> 24), 128, 8) << "half red";
      EXPECT_NEAR(static_cast<int>((c >> 8) & 0xFF), 128, 8) << "over half blue";
    }
  }
}

// A quad from (x0, y0) to (x1, y1) in output pixels, one colour at the top and one at the bottom.
struct Quad {
  Vertex v[4];
  Quad(float x0, float y0, float x1, float y1, Color top, Color bottom = Color::Clear()) {
    // Color::Clear() stands for "same as the top", so a bottom of exactly that colour cannot be
    // asked for. The fade at the end of the next test uses green with zero alpha instead.
    if (bottom == Color::Clear()) bottom = top;
    v[0] = {{x0, y0}, top, {0, 0}};
    v[1] = {{x1, y0}, top, {1, 0}};
    v[2] = {{x1, y1}, bottom, {1, 1}};
    v[3] = {{x0, y1}, bottom, {0, 1}};
  }
};

// Scaled blits and shaded panels are kept as images once drawn alike in two frames
// running; every frame here must show what was asked for, the first after a change too.
TEST(SoftwareRenderTest, KeptImagesNeverShowAStalePicture) {
  auto g = SdlGraphics::CreateOffscreen(64, 64);
  ASSERT_TRUE(g);
  auto tex = Textures::Solid(4, 4, Color::White());
  tex->linearFilter = false;
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  std::vector<std::uint32_t> px;
  // Blending and shading round a little differently on each path: channels within 10.
  auto frames = [&](const Quad& q, int x, int y, std::uint32_t expected, const char* what) {
    // Two equal frames make an image worth keeping and the third can then use it, so both the
    // direct and the kept path are compared with the same colour.
    for (int frame = 0; frame < 3; ++frame) {
      // Without a clear in each frame, see-through panels would add up and a moved quad would
      // leave its old pixels behind.
      g->Clear(Color::Blue());
      g->DrawTriangles(tex.get(), q.v, 4, idx, 6);
      ASSERT_TRUE(g->ReadPixels(px));
      const std::uint32_t got = At(px, 64, x, y);
      for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((expected >> shift) & 0xFF), 10)
            << what << ", frame " << frame << std::hex << ": 0x" << got << " for 0x" << expected;
    }
  };
  frames(Quad(8, 8, 40, 40, Color::White()), 20, 20, WHITE, "scaled four times");
  // The count must stay at 4 × 4 = 16 texels, as the texture keeps its size.
  tex->MutablePixels().assign(16, GREEN);
  frames(Quad(8, 8, 40, 40, Color::White()), 20, 20, GREEN, "the texture changed");
  // A tint multiplies by channel: (0, 1, 0) times (1, 0, 0) leaves nothing, while alpha stays
  // full.
  frames(Quad(8, 8, 40, 40, Color::Red()), 20, 20, 0x000000FFu, "tinted red: green goes black");
  tex->MutablePixels().assign(16, WHITE);
  frames(Quad(8, 8, 40, 40, Color::Red()), 20, 20, RED, "tinted red");
  frames(Quad(8, 8, 56, 56, Color::Red()), 50, 50, RED, "grown");
  // (10, 10) was inside the quad from 8 to 56 and lies outside the one from 24 to 56, so red here
  // could only come from the earlier place.
  frames(Quad(24, 24, 56, 56, Color::Red()), 10, 10, BLUE, "moved: the old place is clear");
  frames(Quad(24, 24, 56, 56, Color::Red()), 30, 30, RED, "moved: the new place is drawn");

  // A see-through panel shaded from top to bottom.
  tex->MutablePixels().assign(16, 0xFFFFFF80u);
  // Row 8 is the first row of the quad, so its colour is nearly the top one. The texel alpha 0x80
  // is about half: red 128, and blue 255 × (1 − 128 / 255) = 127.
  frames(Quad(8, 8, 40, 40, Color::Red(), Color::Green()), 20, 8, 0x80007FFFu, "half red over blue at the top");
  frames(Quad(8, 8, 40, 40, Color::White(), Color::Green()), 20, 8, 0x8080FFFFu, "the top colour changed");
  // Column 8 was the quad's first column until now and is the one it has just left.
  frames(Quad(9, 8, 41, 40, Color::White(), Color::Green()), 8, 20, BLUE, "moved a pixel right");
  // The vertex alpha of 0 multiplies the texel's half to 0, so only the cleared blue may remain,
  // whatever was kept from the frames before.
  frames(Quad(9, 8, 41, 40, Color::White().WithAlpha(0), Color::Green().WithAlpha(0)), 20, 20, BLUE, "faded out");
}

}  // namespace
}  // namespace ow
