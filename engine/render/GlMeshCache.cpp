/*
 * Turns CPU meshes into GL vertex and index buffers and keeps them while the mesh lives. Buffers
 * finds or creates an entry by the mesh's address, then compares the mesh with the copy kept from
 * the last upload and rebuilds both GL buffers when they differ. The entry's weak_ptr tells
 * whether that address still belongs to the same mesh. Entries hold bare GL names, so each must
 * pass through Delete, with the context current, before it is dropped.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>
#include <cstring>

#include "engine/render/GlFrame.h"

namespace ow {
namespace {

struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t rgba[4];
  float uv[2];
};

// Compares bytes, so a float going from 0.0 to -0.0 counts as a change. The empty test keeps null
// pointers out of memcmp.
template <typename T>
bool SameContents(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

MeshVertex MakeVertex(const Mesh& m, size_t i, Vector3 normal) {
  MeshVertex v{};
  v.position[0] = m.positions[i].x;
  v.position[1] = m.positions[i].y;
  v.position[2] = m.positions[i].z;
  v.normal[0] = normal.x;
  v.normal[1] = normal.y;
  v.normal[2] = normal.z;
  GlColorBytes(v.rgba, i < m.colors.size() ? m.colors[i] : Color::White());
  // A vertex without a uv gets (0, 0), which the flip below stores as (0, 1).
  Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{};
  v.uv[0] = uv.x;
  v.uv[1] = 1.0f - uv.y;  // the image's row 0 is its top
  return v;
}

// The mesh's triangles as GL draws them; those with a corner out of range are left out.
void BuildTriangles(const Mesh& m, std::vector<MeshVertex>& vertices, std::vector<GLuint>& indices) {
  const size_t count = m.positions.size();
  const bool smooth = m.normals.size() == count;
  if (smooth) {
    vertices.reserve(count);
    for (size_t i = 0; i < count; ++i) vertices.push_back(MakeVertex(m, i, m.normals[i]));
  }
  // A trailing incomplete triple is ignored: with 7 indices, t takes 0 and 3 and the loop ends at
  // 6.
  for (size_t t = 0; t + 3 <= m.indices.size(); t += 3) {
    const int a = m.indices[t], bi = m.indices[t + 1], c = m.indices[t + 2];
    auto valid = [&](int i) { return i >= 0 && static_cast<size_t>(i) < count; };
    if (!valid(a) || !valid(bi) || !valid(c)) continue;
    if (smooth) {
      indices.insert(indices.end(), {static_cast<GLuint>(a), static_cast<GLuint>(bi), static_cast<GLuint>(c)});
      continue;
    }
    // Without normals each triangle is shaded flat: its corners are its own.
    const Vector3 pa = m.positions[static_cast<size_t>(a)];
    const Vector3 n =
        Vector3::Cross(m.positions[static_cast<size_t>(bi)] - pa, m.positions[static_cast<size_t>(c)] - pa)
            .Normalized();
    for (int k : {a, bi, c}) {
      // Taken before the push, the size is the index of the vertex about to be added; a second
      // flat triangle gets 3, 4 and 5.
      indices.push_back(static_cast<GLuint>(vertices.size()));
      vertices.push_back(MakeVertex(m, static_cast<size_t>(k), n));
    }
  }
}

}  // namespace

const GlMeshBuffers& GlMeshCache::Buffers(const std::shared_ptr<const Mesh>& mesh, std::uint64_t frame,
                                          GLuint instanceBuffer, bool& dirty) {
  auto& slot = _meshes[mesh.get()];
  if (slot && slot->owner.lock() != mesh) {
    // Another mesh now lives where a freed one did.
    Delete(*slot);
    slot.reset();
  }
  if (!slot) slot = Create(mesh, instanceBuffer);
  Entry& b = *slot;
  // An edit made after the frame's first call waits for the next frame. A new entry starts with
  // checkedFrame 0, so frame numbers must begin above 0 for it to be filled.
  if (b.checkedFrame == frame) return b;
  b.checkedFrame = frame;
  if (Unchanged(b, *mesh)) return b;
  dirty = true;
  Fill(b, *mesh);
  return b;
}

std::unique_ptr<GlMeshCache::Entry> GlMeshCache::Create(const std::shared_ptr<const Mesh>& mesh,
                                                        GLuint instanceBuffer) {
  auto slot = std::make_unique<Entry>();
  slot->owner = mesh;
  glGenVertexArrays(1, &slot->vao);
  glGenBuffers(1, &slot->vbo);
  glGenBuffers(1, &slot->ibo);
  glBindVertexArray(slot->vao);
  glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), GlBufferOffset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), GlBufferOffset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                        GlBufferOffset(offsetof(MeshVertex, rgba)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), GlBufferOffset(offsetof(MeshVertex, uv)));
  // Attribute pointers capture the buffer bound when they are set, so this instance buffer stays
  // tied to the vertex array; passing another one to Buffers later leaves an existing entry as it
  // was.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Four matrix columns and a tint go to locations 4 to 8; c = 4 reads from byte 64 of the
  // instance. Divisor 1 advances them per instance, not per vertex.
  for (int c = 0; c < 5; ++c) {
    const auto location = static_cast<GLuint>(4 + c);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(GlMeshInstance),
                          GlBufferOffset(static_cast<size_t>(c) * 4 * sizeof(float)));
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  return slot;
}

// The index count test makes a new entry fail even against an empty mesh, whose arrays would all
// match, so Fill still runs.
bool GlMeshCache::Unchanged(const Entry& b, const Mesh& m) {
  return b.vbo && SameContents(b.positions, m.positions) && SameContents(b.normals, m.normals) &&
         SameContents(b.colors, m.colors) && SameContents(b.uvs, m.uvs) && SameContents(b.indices, m.indices) &&
         b.indexCount > 0;
}

void GlMeshCache::Fill(Entry& b, const Mesh& m) {
  b.positions = m.positions;
  b.normals = m.normals;
  b.colors = m.colors;
  b.uvs = m.uvs;
  b.indices = m.indices;
  std::vector<MeshVertex> vertices;
  std::vector<GLuint> indices;
  BuildTriangles(m, vertices, indices);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The element buffer binding is part of the vertex array, so binding the array directs the
  // upload to this entry's ibo. The names stay the same, so the pointers set in Create remain
  // valid.
  glBindVertexArray(b.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  b.indexCount = static_cast<GLsizei>(indices.size());
}

void GlMeshCache::Delete(Entry& entry) {
  glDeleteVertexArrays(1, &entry.vao);
  glDeleteBuffers(1, &entry.vbo);
  glDeleteBuffers(1, &entry.ibo);
}

void GlMeshCache::DropExpired() {
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (it->second->owner.expired()) {
      Delete(*it->second);
      it = _meshes.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::ReleaseAll() {
  for (auto& [mesh, entry] : _meshes) Delete(*entry);
  _meshes.clear();
}

}  // namespace ow
