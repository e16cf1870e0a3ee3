#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"

namespace ow {

// A mesh on the GPU: its vertex array (with the instance attributes of the shared
// instance buffer) and its triangles.
struct GlMeshBuffers {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

// The GL buffers of every mesh drawn, filled again when a mesh's contents change (an edit
// in place included) and freed once the mesh is gone.
class GlMeshCache {
 public:
  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The mesh's buffers, checked against its contents once per frame; dirty is set when
  // they were filled again.
  const GlMeshBuffers& Buffers(const std::shared_ptr<const Mesh>& mesh, std::uint64_t frame, GLuint instanceBuffer,
                               bool& dirty);
  // Frees the buffers of meshes that no longer exist.
  void DropExpired();
  void ReleaseAll();

 private:
  struct Entry : GlMeshBuffers {
    std::weak_ptr<const Mesh> owner;
    std::uint64_t checkedFrame = 0;
    // What was uploaded, to see an edit made in place.
    std::vector<Vector3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
  };
  static std::unique_ptr<Entry> Create(const std::shared_ptr<const Mesh>& mesh, GLuint instanceBuffer);
  static void Delete(Entry& entry);
  static bool Unchanged(const Entry& entry, const Mesh& mesh);
  static void Fill(Entry& entry, const Mesh& mesh);

  std::unordered_map<const Mesh*, std::unique_ptr<Entry>> _meshes;
};

}  // namespace ow
