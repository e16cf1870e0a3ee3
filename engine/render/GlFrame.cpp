/*
 * Records a frame as a list of commands that refer to shared vertex, index and instance arrays,
 * without calling GL. Triangles gather in an open batch, which Flush turns into a command; the
 * clip, world and mesh steps flush first, so commands keep the order of the calls. Begin starts a
 * frame and puts its clear in front. After a last Flush the frame is ready to be hashed, streamed
 * and played.
 */
#include "engine/render/GlFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>

namespace ow {
namespace {

// Takes eight bytes at a time and the rest singly: 20 bytes make two words and four single steps.
// The memcpy reads a word whatever the alignment of the data.
std::uint64_t Mix(std::uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 0x100000001B3ull;
    // A product carries bits only upward; the shift brings high bits back down to the low half.
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

std::uint8_t Byte(float v) { return ColorByte(v); }

}  // namespace

void GlColorBytes(std::uint8_t out[4], Color c) {
  out[0] = Byte(c.r);
  out[1] = Byte(c.g);
  out[2] = Byte(c.b);
  out[3] = Byte(c.a);
}

void GlFrame::Begin(Color clear) {
  _inWorld = false;
  _clipped = false;
  // Clearing keeps the capacity, so later frames reuse the memory.
  _vertices.clear();
  _indices.clear();
  _instances.clear();
  _commands.clear();
  _batchStart = 0;
  GlCommand c;
  c.kind = GlCommand::CLEAR;
  c.values[0] = clear.r;
  c.values[1] = clear.g;
  c.values[2] = clear.b;
  c.values[3] = clear.a;
  _commands.push_back(c);
}

void GlFrame::AddTriangles(GLuint texture, const Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount) {
  // The old batch must close before _batchTexture changes, as Flush stamps that name on its
  // command.
  if (texture != _batchTexture) Flush();
  _batchTexture = texture;
  // Callers count indices from their own first vertex, the stream from the frame's: with 4
  // vertices stored, 0, 1, 2 become 4, 5, 6.
  const auto base = static_cast<GLuint>(_vertices.size());
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    GlSpriteVertex out{v.position.x, v.position.y, _inWorld ? v.depth : 0.0f, {}, v.uv.x, v.uv.y};
    GlColorBytes(out.rgba, v.color);
    _vertices.push_back(out);
  }
  if (indices) {
    // An incomplete last triangle is dropped, 8 indices giving 6, since a leftover would shift the
    // triangles of later calls in the batch.
    for (int k = 0; k < indexCount - indexCount % 3; ++k) _indices.push_back(base + static_cast<GLuint>(indices[k]));
  } else {
    for (int k = 0; k < vertexCount - vertexCount % 3; ++k) _indices.push_back(base + static_cast<GLuint>(k));
  }
}

void GlFrame::Flush() {
  // An empty batch records nothing, so an extra flush does no harm. The world flag and depth row
  // are read here, not when the triangles came, hence the flush before either changes.
  if (_indices.size() > _batchStart) {
    GlCommand c;
    c.kind = GlCommand::SPRITES;
    c.texture = _batchTexture;
    c.first = static_cast<int>(_batchStart);
    c.count = static_cast<int>(_indices.size() - _batchStart);
    c.inWorld = _inWorld;
    std::memcpy(c.values, _depthRow, sizeof _depthRow);
    _commands.push_back(c);
  }
  _batchStart = _indices.size();
}

// The open batch goes too, unflushed. _batchStart has to return to 0 with the emptied indices, or
// Flush could take the next batch for an empty one.
void GlFrame::Cover() {
  _vertices.clear();
  _indices.clear();
  _instances.clear();
  _commands.resize(std::min<size_t>(_commands.size(), 1));  // the clear
  _batchStart = 0;
}

void GlFrame::DrawnTextures(std::vector<GLuint>& names) const {
  names.clear();
  for (const GlCommand& c : _commands)
    if (c.kind == GlCommand::SPRITES || c.kind == GlCommand::MESHES) names.push_back(c.texture);
  // unique drops only equal neighbours, so the sort comes first: 7, 3, 7 becomes 3, 7, 7 and then
  // 3, 7.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
}

void GlFrame::Clip(std::optional<Rect> rect, int outputHeight) {
  Flush();
  _clipped = rect.has_value();
  GlCommand c;
  c.kind = rect ? GlCommand::CLIP : GlCommand::NO_CLIP;
  if (rect) {
    // Edges round outward, so partly covered pixels stay inside: x 10.4 with width 5.2 gives 10 to
    // 16.
    int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
    int x1 = static_cast<int>(std::ceil(rect->x + rect->width));
    int y1 = static_cast<int>(std::ceil(rect->y + rect->height));
    // Output pixels count from the top, GL's from the bottom.
    c.values[0] = static_cast<float>(x0);
    // In an output 100 high, a rect from row 20 to row 50 starts at 50 in GL.
    c.values[1] = static_cast<float>(outputHeight - y1);
    // glScissor rejects negative sizes, so an inverted rect becomes an empty one.
    c.values[2] = static_cast<float>(std::max(x1 - x0, 0));
    c.values[3] = static_cast<float>(std::max(y1 - y0, 0));
  }
  _commands.push_back(c);
}

// BEGIN_WORLD carries the view-projection matrix in values 0..15, then the camera
// position, the light direction, the light colour and the ambient colour.
void GlFrame::BeginWorld(const WorldView& view) {
  Flush();
  _inWorld = true;
  const Matrix4x4& p = view.projection;
  // Kept for the sprite batches that follow: their vertices carry a camera-space depth, and Flush
  // hands these projection entries on with each batch.
  _depthRow[0] = p.At(2, 2);
  _depthRow[1] = p.At(2, 3);
  _depthRow[2] = p.At(3, 2);
  _depthRow[3] = p.At(3, 3);
  GlCommand c;
  c.kind = GlCommand::BEGIN_WORLD;
  const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
  std::memcpy(c.values, viewProjection.m, sizeof viewProjection.m);
  const Vector3 d = view.light.direction.Normalized();
  const float rest[12] = {view.cameraPosition.x,
                          view.cameraPosition.y,
                          view.cameraPosition.z,
                          d.x,
                          d.y,
                          d.z,
                          view.light.light.r,
                          view.light.light.g,
                          view.light.light.b,
                          view.light.ambient.r,
                          view.light.ambient.g,
                          view.light.ambient.b};
  std::memcpy(c.values + 16, rest, sizeof rest);
  _commands.push_back(c);
}

void GlFrame::EndWorld() {
  Flush();
  _inWorld = false;
  _depthRow[0] = 0;
  _depthRow[1] = -1;
  _depthRow[2] = 0;
  _depthRow[3] = 1;
  GlCommand c;
  c.kind = GlCommand::END_WORLD;
  _commands.push_back(c);
}

void GlFrame::AddMeshes(const MeshDraw* draws, int count, const MeshResolver& resolve) {
  Flush();
  _order.resize(static_cast<size_t>(count));
  std::iota(_order.begin(), _order.end(), 0);
  // Tint and model matrix are left out, as they vary per instance. Meshes compare by address,
  // which groups equal ones but gives the groups no meaningful order.
  auto key = [&](int i) {
    const MeshDraw& d = draws[i];
    return std::make_tuple(d.texture, d.mesh.get(), d.lit, d.cullBack);
  };
  // Sorts indices, so the caller's array stays as it is. Textures 2, 1, 2 on one mesh with equal
  // state give the order 1, 0, 2 and two commands, of one and two instances.
  std::stable_sort(_order.begin(), _order.end(), [&](int a, int b) { return key(a) < key(b); });
  size_t i = 0;
  while (i < _order.size()) {
    const MeshDraw& first = draws[_order[i]];
    const size_t start = _instances.size();
    size_t j = i;
    for (; j < _order.size() && key(_order[j]) == key(_order[i]); ++j) {
      const MeshDraw& d = draws[_order[j]];
      GlMeshInstance inst{};
      std::memcpy(inst.model, d.localToWorld.m, sizeof inst.model);
      inst.tint[0] = d.tint.r;
      inst.tint[1] = d.tint.g;
      inst.tint[2] = d.tint.b;
      inst.tint[3] = d.tint.a;
      _instances.push_back(inst);
    }
    // Moves on before resolve can skip the group, or the continue would repeat it forever. A
    // skipped group also takes its instances back out.
    i = j;
    GlCommand c;
    if (!resolve(first, c.texture, c.mesh)) {
      _instances.resize(start);
      continue;
    }
    c.kind = GlCommand::MESHES;
    c.first = static_cast<int>(start);
    c.count = static_cast<int>(_instances.size() - start);
    c.lit = first.lit;
    c.cull = first.cullBack;
    _commands.push_back(c);
  }
}

std::uint64_t GlFrame::Hash(int width, int height) const {
  std::uint64_t h = 0xCBF29CE484222325ull;
  const int size[2] = {width, height};
  h = Mix(h, size, sizeof size);
  for (const GlCommand& c : _commands) {
    // Fields are copied out because padding inside GlCommand may hold any bytes. The closing zero
    // rounds them up to three whole words.
    const int ints[6] = {static_cast<int>(c.kind),
                         static_cast<int>(c.texture),
                         c.first,
                         c.count,
                         (c.lit ? 1 : 0) | (c.cull ? 2 : 0) | (c.inWorld ? 4 : 0),
                         0};
    h = Mix(h, ints, sizeof ints);
    h = Mix(h, c.values, sizeof c.values);
    // Only the address counts here, so a change inside the mesh buffers has to be noticed by the
    // caller.
    const auto mesh = reinterpret_cast<std::uintptr_t>(c.mesh);
    h = Mix(h, &mesh, sizeof mesh);
  }
  h = Mix(h, _vertices.data(), _vertices.size() * sizeof(GlSpriteVertex));
  h = Mix(h, _indices.data(), _indices.size() * sizeof(GLuint));
  h = Mix(h, _instances.data(), _instances.size() * sizeof(GlMeshInstance));
  return h;
}

}  // namespace ow
