#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlGraphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "tests/support/EngineTest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ow {
namespace {

// The GL driver keeps allocations for the life of the process (its shader cache,
// threads); the leak check looks away while a GL back end lives, as the host does.
class DriverAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  DriverAllocations() = default;
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

// Declared first, so the leak check looks away until the back end is gone.
class GlGraphicsTest : public ::testing::Test {
 protected:
  DriverAllocations _quiet;
};

std::unique_ptr<GlGraphics> MakeGl(int width, int height) { return GlGraphics::CreateOffscreen(width, height); }

#define REQUIRE_GL(g) \
  if (!(g)) GTEST_SKIP() << "no GL context can be had here (SDL offscreen video driver with EGL)"

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
};

Rgba At(const std::vector<std::uint32_t>& px, int width, int x, int y) {
  std::uint32_t p = px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF)};
}

bool Near(Rgba p, Rgba want, int tolerance = 3) {
  return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
         std::abs(p.b - want.b) <= tolerance;
}

std::string Text(Rgba p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

void Quad(Graphics& g, const Texture* texture, Rect r, Color c, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
  Vertex v[4] = {{{r.x, r.y}, c, uv0},
                 {{r.x + r.width, r.y}, c, {uv1.x, uv0.y}},
                 {{r.x + r.width, r.y + r.height}, c, uv1},
                 {{r.x, r.y + r.height}, c, {uv0.x, uv1.y}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  g.DrawTriangles(texture, v, 4, idx, 6);
}

// Pixels a steep white edge over black leaves in between: with one sample a pixel and no
// smoothing each is either colour, so only anti-aliasing makes them.
int Between(const std::vector<std::uint32_t>& px, int x0, int x1) {
  int between = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = x0; x < x1; ++x)
      if (Rgba p = At(px, 64, x, y); p.r > 20 && p.r < 235) ++between;
  return between;
}

TEST_F(GlGraphicsTest, EdgesAreSmoothedEitherWayAndShrunkTexturesAverage) {
  for (GlAntialiasing mode : {GlAntialiasing::Multisample, GlAntialiasing::EdgeFilter}) {
    SCOPED_TRACE(mode == GlAntialiasing::Multisample ? "multisample" : "edge filter");
    auto g = GlGraphics::CreateOffscreen(64, 64, mode);
    REQUIRE_GL(g);
    EXPECT_EQ(g->Antialiasing(), mode);
    EXPECT_EQ(g->Samples(), mode == GlAntialiasing::Multisample ? 4 : 0);
    std::vector<std::uint32_t> px;

    // The same steep edge in the world (left half) and as an overlay (right half), both
    // over black. The edge filter smooths the world alone: the overlays (the UI, text)
    // are drawn on top of the filtered picture and keep their own edges.
    g->Clear(Color::Black());
    g->BeginWorld(WorldView{});
    Vertex world[3] = {{{2, 0}, Color::White(), {}}, {{12, 64}, Color::White(), {}}, {{26, 0}, Color::White(), {}}};
    g->DrawTriangles(nullptr, world, 3, nullptr, 0);
    g->EndWorld();
    Vertex overlay[3] = {{{38, 0}, Color::White(), {}}, {{48, 64}, Color::White(), {}}, {{62, 0}, Color::White(), {}}};
    g->DrawTriangles(nullptr, overlay, 3, nullptr, 0);
    ASSERT_TRUE(g->ReadPixels(px));
    EXPECT_GT(Between(px, 0, 32), 32) << "the world's edges cross 64 rows";
    if (mode == GlAntialiasing::EdgeFilter) {
      EXPECT_EQ(Between(px, 34, 64), 0) << "the overlay is not filtered";
    }
    EXPECT_EQ(At(px, 64, 14, 10).r, 255);
    EXPECT_EQ(At(px, 64, 50, 10).r, 255);
    EXPECT_EQ(At(px, 64, 2, 60).r, 0);

    // Two-texel checks shown at a quarter of their size, each pixel centred on a texel of
    // one colour: only the mipmap's average gives purple rather than that one colour.
    auto checker = Textures::Checker(64, 64, 2, Color::Red(), Color::Blue());
    checker->linearFilter = true;
    g->Clear(Color::Black());
    const float half = 0.5f / 64.0f;
    Quad(*g, checker.get(), {0, 0, 16, 16}, Color::White(), {half, half}, {1 + half, 1 + half});
    ASSERT_TRUE(g->ReadPixels(px));
    for (auto [x, y] : {std::pair{4, 4}, {9, 6}, {12, 12}}) {
      Rgba p = At(px, 64, x, y);
      EXPECT_TRUE(Near(p, {128, 0, 128}, 12)) << x << "," << y << " is " << Text(p);
    }
  }
}

TEST(GlAntialiasingTest, AutomaticFiltersOnSoftwareRasterisersAndAHandChoiceStands) {
  struct Case {
    GlAntialiasing wanted;
    const char* renderer;
    GlAntialiasing chosen;
  };
  const Case cases[] = {
      {GlAntialiasing::Automatic, "llvmpipe (LLVM 15.0.6, 256 bits)", GlAntialiasing::EdgeFilter},
      {GlAntialiasing::Automatic, "softpipe", GlAntialiasing::EdgeFilter},
      {GlAntialiasing::Automatic, "SwiftShader Device (Subzero)", GlAntialiasing::EdgeFilter},
      {GlAntialiasing::Automatic, "Microsoft Basic Render Driver (Software)", GlAntialiasing::EdgeFilter},
      {GlAntialiasing::Automatic, "Mali-G78", GlAntialiasing::Multisample},
      {GlAntialiasing::Automatic, "Adreno (TM) 650", GlAntialiasing::Multisample},
      {GlAntialiasing::Automatic, "", GlAntialiasing::Multisample},
      {GlAntialiasing::Multisample, "llvmpipe (LLVM 15.0.6, 256 bits)", GlAntialiasing::Multisample},
      {GlAntialiasing::EdgeFilter, "Mali-G78", GlAntialiasing::EdgeFilter},
  };
  for (const Case& c : cases) EXPECT_EQ(GlGraphics::ChooseAntialiasing(c.wanted, c.renderer), c.chosen) << c.renderer;
}

TEST_F(GlGraphicsTest, BatchesConsecutiveDrawsByTexture) {
  auto g = MakeGl(64, 64);
  REQUIRE_GL(g);
  auto a = Textures::Solid(2, 2, Color::Red());
  auto b = Textures::Solid(2, 2, Color::Green());
  g->Clear(Color::Black());
  for (int i = 0; i < 1000; ++i) Quad(*g, a.get(), {static_cast<float>(i % 60), 0, 4, 4}, Color::White());
  for (int i = 0; i < 10; ++i) Quad(*g, b.get(), {0, 30, 8, 8}, Color::White());
  Quad(*g, a.get(), {40, 40, 8, 8}, Color::White());
  std::vector<std::uint32_t> px;
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_EQ(g->DrawCalls(), 3) << "one per run of the same texture";
  EXPECT_TRUE(Near(At(px, 64, 44, 44), {255, 0, 0}));
  EXPECT_TRUE(Near(At(px, 64, 4, 34), {0, 255, 0}));
}

TEST_F(GlGraphicsTest, AFrameLikeTheLastRunsAgainOnlyWhenATextureChanged) {
  auto g = MakeGl(16, 16);
  REQUIRE_GL(g);
  auto texture = Textures::Solid(2, 2, Color::Red());
  std::vector<std::uint32_t> px;
  auto frame = [&](Color clear) {
    g->Clear(clear);
    Quad(*g, texture.get(), {0, 0, 8, 8}, Color::White());
    g->Present();
    EXPECT_TRUE(g->ReadPixels(px));
  };
  frame(Color::Black());
  EXPECT_TRUE(Near(At(px, 16, 4, 4), {255, 0, 0}));
  // The same calls over a texture whose pixels changed.
  for (std::uint32_t& p : texture->MutablePixels()) p = 0x00FF00FFu;
  frame(Color::Black());
  EXPECT_TRUE(Near(At(px, 16, 4, 4), {0, 255, 0}));
  frame(Color::Blue());
  EXPECT_TRUE(Near(At(px, 16, 12, 12), {0, 0, 255})) << "a different clear is a different frame";
}

// A fade at its darkest hides the screens under it: they are dropped from the frame and
// their textures neither painted nor uploaded until a frame shows them.
TEST_F(GlGraphicsTest, AFullScreenOpaqueCoverDropsWhatItHides) {
  auto g = MakeGl(16, 16);
  REQUIRE_GL(g);
  const Rect whole{0, 0, 16, 16}, lowerHalf{0, 8, 16, 8};
  // (12, 15) is in the panel, and outside a cover a pixel short and the clip rectangle.
  struct Case {
    const char* name;
    Rect cover;
    Color color;
    bool clipped;
    bool hides;
    Rgba probe;
  };
  const Case cases[] = {
      {"opaque over the whole output", whole, Color::Blue(), false, true, {0, 0, 255}},
      {"larger than the output", {-4, -4, 24, 24}, Color::Blue(), false, true, {0, 0, 255}},
      {"see-through", whole, Color(0, 0, 1, 0.5f), false, false, {128, 0, 128}},
      {"a pixel short", {0, 0, 16, 15}, Color::Blue(), false, false, {255, 0, 0}},
      {"inside a clip rectangle", whole, Color::Blue(), true, false, {255, 0, 0}},
  };
  std::vector<std::uint32_t> px;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = std::make_shared<Texture>(2, 2, [] { return std::vector<std::uint32_t>(4, 0xFF0000FFu); });
    g->Clear(Color::Black());
    Quad(*g, panel.get(), lowerHalf, Color::White());
    if (c.clipped) g->SetClipRect(Rect{0, 0, 8, 16});
    Quad(*g, nullptr, c.cover, c.color);
    g->SetClipRect(std::nullopt);
    ASSERT_TRUE(g->ReadPixels(px));
    EXPECT_EQ(panel->IsPainted(), !c.hides);
    EXPECT_TRUE(Near(At(px, 16, 12, 15), c.probe)) << Text(At(px, 16, 12, 15));
    // Shown in the next frame, the panel that was hidden uploads then.
    g->Clear(Color::Black());
    Quad(*g, panel.get(), lowerHalf, Color::White());
    ASSERT_TRUE(g->ReadPixels(px));
    EXPECT_TRUE(Near(At(px, 16, 8, 12), {255, 0, 0})) << Text(At(px, 16, 8, 12));
  }
  // Two triangles over the whole output that are not its two halves leave part of it.
  auto panel = std::make_shared<Texture>(2, 2, [] { return std::vector<std::uint32_t>(4, 0xFF0000FFu); });
  g->Clear(Color::Black());
  Quad(*g, panel.get(), lowerHalf, Color::White());
  const Color blue = Color::Blue();
  Vertex v[4] = {{{0, 0}, blue, {}}, {{16, 0}, blue, {}}, {{16, 16}, blue, {}}, {{0, 16}, blue, {}}};
  const int sharingAnEdge[6] = {0, 1, 2, 0, 1, 3};
  g->DrawTriangles(nullptr, v, 4, sharingAnEdge, 6);
  ASSERT_TRUE(g->ReadPixels(px));
  EXPECT_TRUE(panel->IsPainted());
  EXPECT_FALSE(panel->HoldsPixels()) << "GL holds the generated image; it paints again if need be";
  EXPECT_TRUE(Near(At(px, 16, 8, 14), {255, 0, 0})) << Text(At(px, 16, 8, 14));
  EXPECT_TRUE(Near(At(px, 16, 8, 2), {0, 0, 255})) << Text(At(px, 16, 8, 2));
}

// A whole engine drawing into GL: a camera at (0, 0, −10) looking along +z.
class GlSceneTest : public test::EngineTest {
 protected:
  // Made in SetUp and gone after TearDown, once the engine and its back end are.
  static void SetUpTestSuite() { quiet = std::make_unique<DriverAllocations>(); }
  static void TearDownTestSuite() { quiet.reset(); }
  static inline std::unique_ptr<DriverAllocations> quiet;
  static constexpr int SIZE = 96;
  void InstallSystems(Engine& engine) override {
    // Multisampled, so a pixel inside a small see-through quad is its colour alone; the
    // edge filter would blend a quad a few pixels wide with what lies around it.
    auto g = GlGraphics::CreateOffscreen(SIZE, SIZE, GlAntialiasing::Multisample);
    gl = g.get();
    if (g) render = &engine.AddSystem<RenderSystem>(std::move(g));
  }
  void SetUp() override {
    EngineTest::SetUp();
    if (!gl) return;
    OpenEmptyScene();
    GameObject* o = GameObject::Create("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    Camera* camera = o->AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
    camera->fieldOfView = 30;
  }
  MeshRenderer* Box(Vector3 position, Vector3 size, Color color, float yaw = 0) {
    GameObject* o = GameObject::Create("Box");
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Box(size);
    r->SetSharedMaterial(std::make_shared<Material>(color));
    r->GetMaterial().lit = false;
    return r;
  }
  std::vector<std::uint32_t> Frame() {
    Step();
    std::vector<std::uint32_t> px;
    EXPECT_TRUE(render->ReadPixels(px));
    return px;
  }

  GlGraphics* gl = nullptr;
  RenderSystem* render = nullptr;
};

TEST_F(GlSceneTest, BoxesPassingThroughEachOtherShowTheNearerOnEachSide) {
  REQUIRE_GL(gl);
  // Two thin slabs crossing in an X seen from above, centred on the same point, so no
  // order of whole objects can be right: the red one is nearer on the left, the blue
  // one on the right.
  Box({0, 0, 0}, {3, 1.5f, 0.1f}, Color::Red(), -45);
  Box({0, 0, 0}, {3, 1.5f, 0.1f}, Color::Blue(), 45);
  std::vector<std::uint32_t> px = Frame();
  const int mid = SIZE / 2;
  for (int x : {mid - 20, mid - 8}) EXPECT_TRUE(Near(At(px, SIZE, x, mid), {255, 0, 0})) << x;
  for (int x : {mid + 8, mid + 20}) EXPECT_TRUE(Near(At(px, SIZE, x, mid), {0, 0, 255})) << x;
}

TEST_F(GlSceneTest, SpritesAreHiddenBehindMeshesAndTheUiDrawsAboveTheWorld) {
  REQUIRE_GL(gl);
  Box({0, 0, 0}, {1, 1, 1}, Color::Red());
  // A sprite behind the box, and one half see-through in front of its lower part.
  GameObject* back = GameObject::Create("Back");
  back->GetTransform().SetPosition({0, 0, 3});
  auto* behind = back->AddComponent<SpriteRenderer>();
  behind->size = {8, 8};
  behind->color = Color::Green();
  GameObject* front = GameObject::Create("Front");
  front->GetTransform().SetPosition({0, -0.3f, -1});
  auto* before = front->AddComponent<SpriteRenderer>();
  before->size = {0.3f, 0.3f};
  before->color = Color(0, 0, 1, 0.5f);
  // A mesh whose texture is half see-through blends like a sprite.
  MeshRenderer* glass = Box({-0.25f, 0.25f, -1}, {1, 1, 1}, Color::White());
  glass->mesh = Mesh::Quad(0.2f, 0.2f);
  glass->GetMaterial().SetMainTexture(Textures::Solid(2, 2, Color(0, 1, 0, 0.5f)));
  // The UI: a quad over the box's upper left.
  render->AddOverlay([](Graphics& g) { Quad(g, nullptr, {36, 36, 6, 6}, Color::White()); });

  std::vector<std::uint32_t> px = Frame();
  const int mid = SIZE / 2;
  EXPECT_TRUE(Near(At(px, SIZE, mid + 4, mid - 4), {255, 0, 0})) << "the box, over the sprite behind it";
  EXPECT_TRUE(Near(At(px, SIZE, 5, 5), {0, 255, 0})) << "the sprite behind, around the box";
  Rgba blended = At(px, SIZE, mid, mid + 6);
  EXPECT_TRUE(Near(blended, {128, 0, 128}, 6)) << "half blue over the box: " << Text(blended);
  EXPECT_TRUE(Near(At(px, SIZE, 38, 38), {255, 255, 255})) << "the UI above the world";
  Rgba glassy = At(px, SIZE, 44, 44);
  EXPECT_TRUE(Near(glassy, {128, 128, 0}, 6)) << "a see-through texture over the box: " << Text(glassy);
}

TEST_F(GlSceneTest, MeshesAreLitPerPixelAndInstanced) {
  REQUIRE_GL(gl);
  std::shared_ptr<Mesh> cube = Mesh::Cube(0.4f);
  auto material = std::make_shared<Material>(Color(0.8f, 0.8f, 0.8f));
  const float places[5] = {-1.2f, -0.6f, 0, 0.6f, 1.2f};
  for (float x : places)
    for (float y : places) {
      GameObject* o = GameObject::Create("Cube");
      o->GetTransform().SetPosition({x, y, 0});
      o->GetTransform().SetRotation(Quaternion::Euler(30, 40, 0));
      auto* r = o->AddComponent<MeshRenderer>();
      r->mesh = cube;
      r->SetSharedMaterial(material);
    }
  std::vector<std::uint32_t> px = Frame();
  EXPECT_EQ(gl->DrawCalls(), 1) << "25 cubes of one mesh and material";
  // Faces turned differently to the light differ in brightness, and none is black.
  int lo = 255, hi = 0;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x)
      if (Rgba p = At(px, SIZE, x, y); p.r > 10) {
        lo = std::min(lo, p.r);
        hi = std::max(hi, p.r);
      }
  EXPECT_GT(hi - lo, 60);
  EXPECT_GT(lo, 10);
}

}  // namespace
}  // namespace ow
