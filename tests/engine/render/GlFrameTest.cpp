/*
 * Checks how a frame's drawing calls are recorded as a list of commands with shared vertex and
 * instance arrays. Nothing here needs a GL context: the tests feed triangles, clips and meshes to
 * a GlFrame and inspect the commands it has built. They cover when a run of triangles is merged or
 * split, how clip rectangles are converted, how meshes are grouped into instances and what the
 * frame's hash reacts to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/GlFrame.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/Mesh.h"

namespace ow {
namespace {

// One triangle at depth 5 in a given colour.
std::vector<Vertex> Triangle(Color color = Color::White()) {
  std::vector<Vertex> v(3);
  v[0].position = {0, 0};
  v[1].position = {10, 0};
  v[2].position = {0, 10};
  for (Vertex& x : v) {
    x.color = color;
    x.depth = 5;
  }
  return v;
}

// Passes three vertices and no indices, so each call adds exactly three to a batch's count.
void Add(GlFrame& frame, GLuint texture, Color color = Color::White()) {
  const std::vector<Vertex> v = Triangle(color);
  frame.AddTriangles(texture, v.data(), 3, nullptr, 0);
}

WorldView View() {
  WorldView view;
  view.projection = Matrix4x4::Perspective(60, 1, 0.3f, 100);
  view.light = SceneLight::Default();
  return view;
}

TEST(GlFrameTest, TrianglesBatchByTextureUntilAClipOrTheWorldBreaksTheRun) {
  GlFrame frame;
  frame.Begin(Color::Black());
  Add(frame, 1);
  Add(frame, 1);
  Add(frame, 2);
  frame.Clip(Rect{0, 0, 5, 5}, 100);
  Add(frame, 2);
  frame.BeginWorld(View());
  Add(frame, 2);
  frame.EndWorld();
  Add(frame, 2);
  // Closes the run that is still open; the last triangle has no later command after it to end its
  // batch.
  frame.Flush();

  struct Step {
    GlCommand::Kind kind;
    GLuint texture;
    int first, count;
    bool inWorld;
  };
  // Ranges run on across commands: two triangles of texture 1 take 0 to 5, then each single one
  // starts at 6, 9, 12 and 15. Texture 2 is used four times in a row yet gives four batches,
  // because a clip and the two ends of the world lie between them.
  const std::vector<Step> expected = {
      {GlCommand::CLEAR, 0, 0, 0, false},    {GlCommand::SPRITES, 1, 0, 6, false},
      {GlCommand::SPRITES, 2, 6, 3, false},  {GlCommand::CLIP, 0, 0, 0, false},
      {GlCommand::SPRITES, 2, 9, 3, false},  {GlCommand::BEGIN_WORLD, 0, 0, 0, false},
      {GlCommand::SPRITES, 2, 12, 3, true},  {GlCommand::END_WORLD, 0, 0, 0, false},
      {GlCommand::SPRITES, 2, 15, 3, false},
  };
  const auto& commands = frame.Commands();
  ASSERT_EQ(commands.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(commands[i].kind, expected[i].kind);
    // For the other kinds the zeros in the table are only fillers, so nothing past the kind is
    // compared.
    if (expected[i].kind != GlCommand::SPRITES) continue;
    EXPECT_EQ(commands[i].texture, expected[i].texture);
    EXPECT_EQ(commands[i].first, expected[i].first);
    EXPECT_EQ(commands[i].count, expected[i].count);
    EXPECT_EQ(commands[i].inWorld, expected[i].inWorld);
  }
  // Only world triangles keep their depth; the world's batch carries the projection's
  // depth row, the others the row that puts them in front.
  for (size_t v = 0; v < frame.Vertices().size(); ++v) EXPECT_EQ(frame.Vertices()[v].z, v / 3 == 4 ? 5.0f : 0.0f);
  EXPECT_NE(commands[6].values[0], 0.0f);
  EXPECT_EQ(commands[8].values[1], -1.0f);

  // Starting again on the same object drops everything recorded before and leaves just the new
  // clear.
  frame.Begin(Color::White());
  EXPECT_EQ(frame.Commands().size(), 1u);
  EXPECT_TRUE(frame.Vertices().empty() && frame.Indices().empty() && !frame.InWorld());
}

TEST(GlFrameTest, ClipRectanglesCoverWholePixelsCountedFromTheBottom) {
  struct Case {
    Rect rect;
    float x, y, w, h;
  };
  // The input counts y down from the top of an output 100 high, the result up from the bottom. In
  // the second case y runs from 20.2 to 25.2 and widens to 20 to 26, so the height is 6 and the
  // lower edge 100 - 26 = 74. In the third the bottom edge is 10 - 5 = 5, giving 95, and the
  // negative size becomes 0.
  const Case cases[] = {
      {{10, 20, 30, 40}, 10, 40, 30, 40},
      {{10.5f, 20.2f, 5, 5}, 10, 74, 6, 6},  // fractional edges grow outward
      {{10, 10, -5, -5}, 10, 95, 0, 0},      // an inside-out rectangle shows nothing
  };
  for (const Case& c : cases) {
    GlFrame frame;
    frame.Begin(Color::Black());
    frame.Clip(c.rect, 100);
    const GlCommand& clip = frame.Commands().back();
    ASSERT_EQ(clip.kind, GlCommand::CLIP);
    EXPECT_EQ(clip.values[0], c.x);
    EXPECT_EQ(clip.values[1], c.y);
    EXPECT_EQ(clip.values[2], c.w);
    EXPECT_EQ(clip.values[3], c.h);
  }
  GlFrame frame;
  // An empty optional lifts the clip and is recorded as a command of its own, not as a rectangle
  // of the full size.
  frame.Clip(std::nullopt, 100);
  EXPECT_EQ(frame.Commands().back().kind, GlCommand::NO_CLIP);
}

TEST(GlFrameTest, MeshesGroupByTextureMeshAndStateAndASkippedGroupLeavesNoInstances) {
  const std::shared_ptr<const Mesh> cube = Mesh::Cube(), empty = Mesh::Quad();
  const GlMeshBuffers cubeBuffers{1, 2, 3, 36};
  // The red value works as a name tag: it travels into the instance's tint, so the checks below
  // can tell which draw ended up where.
  auto draw = [](const std::shared_ptr<const Mesh>& mesh, float red, bool lit) {
    MeshDraw d;
    d.mesh = mesh;
    d.tint = {red, 0, 0, 1};
    d.lit = lit;
    return d;
  };
  const std::vector<MeshDraw> draws = {draw(cube, 0.1f, true), draw(empty, 0.2f, true), draw(cube, 0.3f, true),
                                       draw(cube, 0.4f, false)};
  GlFrame frame;
  frame.Begin(Color::Black());
  // The callback finds the texture and buffers for a group from one of its draws; returning false
  // drops the group. The quad's group is dropped that way, so four draws leave three instances.
  frame.AddMeshes(draws.data(), static_cast<int>(draws.size()),
                  [&](const MeshDraw& first, GLuint& texture, const GlMeshBuffers*& buffers) {
                    if (first.mesh != cube) return false;
                    texture = 7;
                    buffers = &cubeBuffers;
                    return true;
                  });
  std::vector<const GlCommand*> meshes;
  for (const GlCommand& c : frame.Commands())
    if (c.kind == GlCommand::MESHES) meshes.push_back(&c);
  ASSERT_EQ(meshes.size(), 2u);
  ASSERT_EQ(frame.Instances().size(), 3u);
  // Unlit sorts before lit; within a group the draws keep their order.
  EXPECT_FALSE(meshes[0]->lit);
  EXPECT_EQ(meshes[0]->count, 1);
  EXPECT_TRUE(meshes[1]->lit);
  EXPECT_EQ(meshes[1]->count, 2);
  // Instance ranges follow on without a gap, which shows that the skipped group left no hole in
  // the array.
  EXPECT_EQ(meshes[0]->first + meshes[0]->count, meshes[1]->first);
  EXPECT_EQ(frame.Instances()[static_cast<size_t>(meshes[0]->first)].tint[0], 0.4f);
  EXPECT_EQ(frame.Instances()[static_cast<size_t>(meshes[1]->first)].tint[0], 0.1f);
  EXPECT_EQ(frame.Instances()[static_cast<size_t>(meshes[1]->first) + 1].tint[0], 0.3f);
  EXPECT_EQ(meshes[1]->texture, 7u);
  // The command keeps the pointer it was given, so the buffers have to outlive the frame's
  // commands.
  EXPECT_EQ(meshes[1]->mesh, &cubeBuffers);
}

TEST(GlFrameTest, TheHashSeesEveryChangeThatAltersThePicture) {
  struct Change {
    const char* name;
    Color color;
    GLuint texture;
    int width;
    bool clip;
  };
  // Builds a new frame on each call, so equal hashes can come only from equal content, not from
  // reusing one object.
  auto hash = [](const Change& c) {
    GlFrame frame;
    frame.Begin(Color::Black());
    if (c.clip) frame.Clip(Rect{1, 1, 4, 4}, 100);
    Add(frame, c.texture, c.color);
    frame.Flush();
    // The output width appears in none of the recorded calls, so it has to be passed to the hash
    // separately.
    return frame.Hash(c.width, 100);
  };
  const Change base{"the same frame", Color::White(), 1, 100, false};
  // Without this check, a hash that came out different on each call would pass all the comparisons
  // below.
  EXPECT_EQ(hash(base), hash(base));
  const Change changes[] = {
      {"a vertex colour", Color::Red(), 1, 100, false},
      {"the texture", Color::White(), 2, 100, false},
      {"the output size", Color::White(), 1, 120, false},
      {"a clip", Color::White(), 1, 100, true},
  };
  for (const Change& c : changes) EXPECT_NE(hash(c), hash(base)) << c.name;
}

}  // namespace
}  // namespace ow
