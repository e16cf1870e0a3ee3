/*
 * Checks what reaches the drawing back end, and in what order, when a scene of sprites, meshes,
 * sky and overlays is stepped. A recorder stands in for the back end and keeps the clears,
 * vertices and draw calls, so each test sets up a scene, calls Step and reads the recorder.
 * Colours serve as labels that tell which object a vertex came from. Later tests cover culling and
 * clipping, the list of enabled renderers, sprite texture coordinates and drawing frames only on
 * demand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace ow {
namespace {

class DrawOrderTest : public test::RenderFixture {
 protected:
  // Squares are enabled as they are created, so the order of calls is also the enable order, which
  // the tests set against the order of depth.
  SpriteRenderer* Square(Vector3 position, Color c) {
    auto* s = Make<SpriteRenderer>("Square", position);
    s->color = c;
    return s;
  }
  // The colour of each quad (two triangles) in drawing order.
  std::vector<Color> QuadColors() const {
    std::vector<Color> out;
    auto all = recorder->AllVertices();
    // Each quad arrives as six vertices, and the first one's colour stands for the whole quad.
    // Writing the bound as i + 5 < size, not i < size - 5, keeps the unsigned size from wrapping
    // round when nothing was drawn.
    for (size_t i = 0; i + 5 < all.size(); i += 6) out.push_back(all[i].color);
    return out;
  }
};

TEST_F(DrawOrderTest, FartherRenderersDrawFirst) {
  Square({0, 0, -2}, Color::Red());  // nearest, enabled first
  Square({0, 0, 5}, Color::Blue());  // farthest
  Square({0, 0, 1}, Color::Green());
  Step();
  // Farthest first lets nearer squares paint over those behind them; creation order would have
  // given red, blue, green.
  EXPECT_EQ(QuadColors(), (std::vector<Color>{Color::Blue(), Color::Green(), Color::Red()}));
}

TEST_F(DrawOrderTest, SortingOrderComesBeforeDepthAndSkyBeforeAll) {
  auto* front = Square({0, 0, -2}, Color::Red());
  front->sortingOrder = -1;
  Square({0, 0, 5}, Color::Blue());
  auto* sky = GameObject::Create("Sky")->AddComponent<SkyGradient>();
  sky->SetGradient(Color::White(), Color::Black());
  Step();
  auto colors = QuadColors();
  // The sky counts as one quad here, and its first vertex carries the first gradient colour, which
  // is why white is expected at index 0.
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors[0], Color::White()) << "the sky is behind everything";
  EXPECT_EQ(colors[1], Color::Red()) << "a lower sorting order draws earlier even when nearer";
  EXPECT_EQ(colors[2], Color::Blue());
  EXPECT_EQ(recorder->clears.back(), camera->backgroundColor);
}

TEST_F(DrawOrderTest, BackFacesAreCulled) {
  auto* cube = Make<MeshRenderer>("Cube", {0, 0, 0});
  cube->mesh = Mesh::Cube();
  Step();
  // Each visible face adds two triangles, so the count is twice the number of faces turned toward
  // the camera.
  EXPECT_EQ(recorder->TriangleCount(), 2) << "square on: only the front face";
  cube->GetTransform().SetEulerAngles({0, 45, 0});
  Step();
  EXPECT_EQ(recorder->TriangleCount(), 4) << "edge on: two faces";
  cube->GetTransform().SetEulerAngles({35, 45, 0});
  Step();
  EXPECT_EQ(recorder->TriangleCount(), 6) << "corner on: three faces";

  cube->mesh = Mesh::Quad();
  cube->GetTransform().SetEulerAngles({0, 180, 0});
  Step();
  EXPECT_EQ(recorder->TriangleCount(), 0) << "a quad seen from behind";
  // Turning culling off brings back both triangles of the same quad in the same pose, which shows
  // that facing alone had removed them.
  cube->GetMaterial().cullBack = false;
  Step();
  EXPECT_EQ(recorder->TriangleCount(), 2);
}

TEST_F(DrawOrderTest, MeshesOutsideTheViewAreSkippedAndOnesAtItsEdgeDrawn) {
  // The camera at z = -10 sees ±5.8 units up and down and ±2.9 across at z = 0 (60°, 100 × 200).
  auto* cube = Make<MeshRenderer>("Cube", {0, 0, 0});
  cube->mesh = Mesh::Cube();
  struct Case {
    Vector3 at;
    float scale;
    bool drawn;
    const char* why;
  };
  // Taking the cube as one unit wide, scale 6 at y = 8 reaches from 5 to 11, and 5 is inside 5.8;
  // scale 3 at x = 3.5 reaches from 2 to 5, and 2 is inside 2.9. A test on the centre alone would
  // drop both.
  for (const Case& c : {Case{{0, 8, 0}, 1, false, "above the view"}, Case{{0, -8, 0}, 1, false, "below it"},
                        Case{{9, 0, 0}, 1, false, "beside it"}, Case{{0, 0, -11}, 1, false, "behind the camera"},
                        Case{{0, 8, 0}, 6, true, "its centre is out, its lower half in view"},
                        Case{{3.5f, 0, 0}, 3, true, "its centre is out, its left edge in view"}}) {
    cube->GetTransform().SetPosition(c.at);
    cube->GetTransform().SetLocalScale(Vector3::One() * c.scale);
    // Both kinds of back end: triangles for the software one, whole meshes for GL.
    recorder->takesMeshes = false;
    Step();
    EXPECT_EQ(recorder->TriangleCount() > 0, c.drawn) << c.why;
    // The object has not moved since the last step, so both ways of drawing must come to the same
    // decision. The flag stays set after the loop body, which is why each case starts by clearing
    // it.
    recorder->takesMeshes = true;
    Step();
    EXPECT_EQ(recorder->meshesDrawn, c.drawn ? 1 : 0) << c.why << ", as a whole mesh";
  }
}

TEST_F(DrawOrderTest, LitFacesTakeTheLightUnlitOnesTheirColour) {
  auto* cube = Make<MeshRenderer>("Cube", {0, 0, 0});
  cube->mesh = Mesh::Cube(2);
  cube->GetTransform().SetEulerAngles({35, 45, 0});
  Step();
  auto v = recorder->AllVertices();
  // Three visible faces of two triangles make 18 vertices, so 0, 6 and 12 each start another group
  // of six.
  ASSERT_EQ(v.size(), 18u);
  EXPECT_FALSE(v[0].color == v[6].color && v[6].color == v[12].color) << "each face has its own angle to the light";
  cube->GetMaterial().lit = false;
  cube->GetMaterial().SetMainColor(Color(0.2f, 0.4f, 0.6f, 1));
  Step();
  for (const Vertex& p : recorder->AllVertices()) EXPECT_EQ(p.color, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(DrawOrderTest, TrianglesOfOneMeshDrawFarthestFirst) {
  // Two parallel squares in one mesh, the near one listed first.
  auto mesh = std::make_shared<Mesh>();
  // The near square is added first, so drawing in index order would put red before blue and fail
  // the checks below.
  for (float z : {0.0f, 3.0f}) {
    int base = mesh->VertexCount();
    for (Vector3 p : {Vector3(-1, -1, z), Vector3(-1, 1, z), Vector3(1, 1, z), Vector3(1, -1, z)}) {
      mesh->positions.push_back(p);
      mesh->colors.push_back(z == 0 ? Color::Red() : Color::Blue());
    }
    // Indices count from the mesh's first vertex, so the second square has to start at base 4.
    // Both squares face back toward the camera, or culling would remove them.
    mesh->AddTriangle(base, base + 1, base + 2, Vector3::Back());
    mesh->AddTriangle(base, base + 2, base + 3, Vector3::Back());
  }
  auto* r = Make<MeshRenderer>("Pair", {0, 0, 0});
  r->mesh = mesh;
  r->GetMaterial().lit = false;
  Step();
  auto v = recorder->AllVertices();
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].color, Color::Blue());
  EXPECT_EQ(v[11].color, Color::Red());
}

TEST_F(DrawOrderTest, GeometryCrossingTheNearPlaneIsClippedNotLost) {
  // A floor reaching from in front of the camera to far behind it.
  auto* floor = Make<MeshRenderer>("Floor", {0, -1, -10});
  // Turned flat and centred under the camera, the 40 unit length runs from z = -30 to z = 10, so
  // the floor passes beneath the eye and has to be cut at the near plane.
  floor->mesh = Mesh::Quad(4, 40);
  floor->GetTransform().SetEulerAngles({90, 0, 0});
  floor->GetMaterial().cullBack = false;
  Step();
  auto v = recorder->AllVertices();
  ASSERT_FALSE(v.empty());
  for (const Vertex& p : v) {
    // Without the cut, a vertex level with the eye would be divided by a depth of zero, and one
    // behind it would come out mirrored into the upper half. Output y grows downward, so the lower
    // half of the 200 pixels starts at 100.
    EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
    EXPECT_GE(p.position.y, 100.0f - 1e-3f) << "a floor below the eye stays in the lower half";
  }
}

TEST_F(DrawOrderTest, CullingMaskAndDisabledRenderersHideThings) {
  auto* a = Square({0, 0, 0}, Color::Red());
  auto* b = Square({0, 0, 1}, Color::Blue());
  b->GetGameObject().SetLayer(5);
  // The mask holds one bit per layer; clearing bit 5 hides only the objects on layer 5.
  camera->cullingMask = ~(1u << 5);
  Step();
  EXPECT_EQ(QuadColors(), (std::vector<Color>{Color::Red()}));
  a->SetEnabled(false);
  Step();
  EXPECT_TRUE(QuadColors().empty());
}

TEST_F(DrawOrderTest, RenderersStayInEnableOrderThroughRemovalsAndReturns) {
  std::vector<SpriteRenderer*> squares;
  squares.reserve(6);
  for (int i = 0; i < 6; ++i) squares.push_back(Square({0, 0, 0}, Color::White()));
  squares[1]->SetEnabled(false);
  squares[5]->SetEnabled(false);  // the last one
  DestroyImmediate(&squares[3]->GetGameObject());
  squares[1]->SetEnabled(true);  // back at the end, as newly enabled
  SpriteRenderer* extra = Square({0, 0, 0}, Color::White());
  squares[2]->SetEnabled(false);
  // Traced: 0 1 2 3 4 5 loses 1, 5 and 3, leaving 0 2 4; then 1 and extra join at the end, and 2
  // leaves. A removal that moved the last entry into the gap would break this order.
  const std::vector<Renderer*> expected{squares[0], squares[4], squares[1], extra};
  EXPECT_EQ(Renderer::All(), expected);
  squares[2]->SetEnabled(true);
  squares[0]->SetEnabled(false);
  const std::vector<Renderer*> later{squares[4], squares[1], extra, squares[2]};
  EXPECT_EQ(Renderer::All(), later);
}

TEST_F(DrawOrderTest, SpritesShowTheirRectFromThePivotAndFlip) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(100, 50);
  // The 50 pixel square at 50 pixels per unit is one unit wide, which the camera shows as 50
  // output pixels. With its pivot at the output's centre, (50, 100), it reaches up and right to
  // (100, 50).
  sprite->rect = {50, 0, 50, 50};  // the right half
  sprite->pivot = {0, 0};
  sprite->pixelsPerUnit = 50;
  camera->orthographic = true;
  camera->orthographicSize = 2;  // 200 pixels over 4 units: 50 a unit
  auto* s = Make<SpriteRenderer>("Sprite", {0, 0, 0});
  s->sprite = sprite;
  Step();
  auto v = recorder->AllVertices();
  ASSERT_EQ(v.size(), 6u);
  // The quad's corner nearest the output's bottom left sits at the pivot, the centre.
  auto corner = [&](float x, float y) {
    for (const Vertex& p : v)
      if (std::fabs(p.position.x - x) < 1e-3f && std::fabs(p.position.y - y) < 1e-3f) return p.uv;
    ADD_FAILURE() << "no corner at " << x << "," << y;
    return Vector2{};
  };
  EXPECT_EQ(corner(50, 100), Vector2(0.5f, 1)) << "bottom left of the rect";
  EXPECT_EQ(corner(100, 50), Vector2(1, 0)) << "top right";
  s->flipX = true;
  Step();
  v = recorder->AllVertices();
  // Flipping leaves the quad where it is and swaps the texture coordinates: the same corner now
  // shows u = 1 in place of 0.5.
  EXPECT_EQ(corner(50, 100), Vector2(1, 1));
  s->flipY = true;
  Step();
  v = recorder->AllVertices();
  EXPECT_EQ(corner(50, 100), Vector2(1, 0));
  EXPECT_EQ(recorder->calls.at(0).texture, sprite->texture.get());
}

TEST_F(DrawOrderTest, OverlaysDrawAfterTheWorldInOrder) {
  Square({0, 0, 0}, Color::Red());
  std::vector<int> seen;
  auto mark = [&](int id, Color c) {
    // The returned function runs later, during Step, so id and c are copied into it, while seen is
    // shared by reference and must outlive the drawing.
    return [&seen, id, c](Graphics& g) {
      seen.push_back(id);
      Vertex tri[3] = {{{0, 0}, c, {}}, {{1, 0}, c, {}}, {{0, 1}, c, {}}};
      g.DrawTriangles(nullptr, tri, 3, nullptr, 0);
    };
  };
  render->AddOverlay(mark(2, Color::Green()), 10);
  int removed = render->AddOverlay(mark(3, Color::Black()), 0);
  render->AddOverlay(mark(1, Color::Blue()), -5);
  render->RemoveOverlay(removed);
  Step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  auto all = recorder->AllVertices();
  // Six vertices of the red square and three from each of the two overlays that are left; the
  // overlays therefore start at 6 and 9.
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all[0].color, Color::Red());
  EXPECT_EQ(all[6].color, Color::Blue());
  EXPECT_EQ(all[9].color, Color::Green());
}

TEST_F(DrawOrderTest, OnDemandDrawsOnlyTheFramesSomethingReads) {
  render->drawOnDemand = true;
  auto* square = Square({0, 0, 0}, Color::Red());
  Step(3);
  EXPECT_TRUE(recorder->clears.empty()) << "nobody looked at these frames";
  EXPECT_EQ(render->FramesDrawn(), 0);

  render->RequestScreenshot((std::filesystem::path(DataDir()) / "shot.png").string());
  // The pending screenshot is what makes this step draw; the three before it had no reader.
  Step();
  EXPECT_EQ(recorder->clears.size(), 1u);

  // Reading draws the state as it is now, not the last frame that was drawn.
  square->color = Color::Blue();
  Step();
  std::vector<std::uint32_t> px;
  render->ReadPixels(px);
  // The step above drew nothing, so the first read draws the frame itself, and the second finds it
  // already drawn.
  EXPECT_EQ(recorder->clears.size(), 2u);
  EXPECT_EQ(QuadColors(), std::vector<Color>{Color::Blue()});
  render->ReadPixels(px);
  EXPECT_EQ(recorder->clears.size(), 2u) << "that frame is drawn already";
}

}  // namespace
}  // namespace ow
