#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/Graphics.h"

namespace ow {

struct GlMeshBuffers;

// A vertex of the sprite stream: output pixels, camera-space depth for world triangles.
struct GlSpriteVertex {
  float x, y, z;
  std::uint8_t rgba[4];
  float u, v;
};

// One instance of a mesh: its model matrix (column-major) and tint.
struct GlMeshInstance {
  float model[16];
  float tint[4];
};

// One recorded step of a frame. Plain values only, so a frame can be compared with the
// last one that ran.
struct GlCommand {
  enum Kind { CLEAR, CLIP, NO_CLIP, BEGIN_WORLD, END_WORLD, SPRITES, MESHES };
  Kind kind = CLEAR;
  GLuint texture = 0;
  int first = 0, count = 0;  // indices of SPRITES, instances of MESHES
  bool lit = false, cull = false, inWorld = false;
  float values[32] = {};  // CLEAR: colour; CLIP: x, y, w, h; BEGIN_WORLD: see BeginWorld
  const GlMeshBuffers* mesh = nullptr;
};

// The frame as recorded since Clear: the sprite stream, the mesh instances and the steps
// that draw them. It runs when it is shown or read, and only when it differs from what
// already ran. Triangles of consecutive calls with the same texture form one batch.
class GlFrame {
 public:
  // The texture and buffers a group of meshes draws with; false skips the group.
  using MeshResolver = std::function<bool(const MeshDraw& first, GLuint& texture, const GlMeshBuffers*& buffers)>;

  void Begin(Color clear);
  void AddTriangles(GLuint texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Ends the open batch of triangles as a recorded step.
  void Flush();
  // What is recorded so far is hidden by opaque triangles over the whole output that come
  // next: it goes, all but the clear. Only outside the world and a clip rectangle.
  void Cover();
  // The GL names of the textures the recorded steps draw with, sorted, once each.
  void DrawnTextures(std::vector<GLuint>& names) const;
  // rect in output pixels (row 0 on top) of an output outputHeight pixels high.
  void Clip(std::optional<Rect> rect, int outputHeight);
  void BeginWorld(const WorldView& view);
  void EndWorld();
  // Grouped by texture, mesh and state, so each group is one instanced draw.
  void AddMeshes(const MeshDraw* draws, int count, const MeshResolver& resolve);
  std::uint64_t Hash(int width, int height) const;

  bool InWorld() const { return _inWorld; }
  bool Clipped() const { return _clipped; }
  const std::vector<GlSpriteVertex>& Vertices() const { return _vertices; }
  const std::vector<GLuint>& Indices() const { return _indices; }
  const std::vector<GlMeshInstance>& Instances() const { return _instances; }
  const std::vector<GlCommand>& Commands() const { return _commands; }

 private:
  std::vector<GlSpriteVertex> _vertices;
  std::vector<GLuint> _indices;
  std::vector<GlMeshInstance> _instances;
  std::vector<GlCommand> _commands;
  GLuint _batchTexture = 0;
  size_t _batchStart = 0;  // first index of the open batch
  bool _inWorld = false;
  bool _clipped = false;
  float _depthRow[4] = {0, -1, 0, 1};
  std::vector<int> _order;
};

// GL takes offsets into the bound buffer as pointers.
inline const void* GlBufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Colour channels as bytes, each clamped to 0..1 and rounded.
void GlColorBytes(std::uint8_t out[4], Color c);

}  // namespace ow
