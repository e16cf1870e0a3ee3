/*
 * Merges transformed copies of small meshes into one and builds two pointed solids to use as
 * parts. Append bakes position, rotation, scale and colour into the vertices, so the parts need no
 * transforms of their own afterwards. Its two paths both leave the mesh with one colour, uv and
 * normal per position, which later appends rely on.
 */
#include "game/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace ow::game {

void MeshBuilder::Append(const Mesh& part, Vector3 position, Quaternion rotation, Vector3 scale, Color color,
                         const Vector2* uv) {
  // Taken before anything is added: it is both the offset for the part's indices and the length
  // the flat path cuts back to.
  int base = _mesh->VertexCount();
  bool hasNormals = part.normals.size() == part.positions.size();
  // Meshes without normals are shaded flat; once one part has them the whole mesh needs
  // them, so flat parts get their face normals written per vertex below.
  for (size_t i = 0; i < part.positions.size(); ++i) {
    _mesh->positions.push_back(position + rotation * Vector3::Scale(part.positions[i], scale));
    Color vertex = i < part.colors.size() ? part.colors[i] * color : color;
    _mesh->colors.push_back(vertex);
    _mesh->uvs.push_back(uv ? *uv : (i < part.uvs.size() ? part.uvs[i] : Vector2{}));
    if (hasNormals) {
      Vector3 n = part.normals[i];
      // Normals are divided by the scale so they stay perpendicular on stretched parts: with scale
      // (2, 1, 1), a normal (0.71, 0.71, 0) becomes about (0.45, 0.89, 0). An axis scaled to zero
      // drops its component instead of dividing by zero.
      Vector3 inv{scale.x != 0 ? n.x / scale.x : 0, scale.y != 0 ? n.y / scale.y : 0, scale.z != 0 ? n.z / scale.z : 0};
      _mesh->normals.push_back((rotation * inv).Normalized());
    }
  }
  if (!hasNormals) {
    // Flat parts are split per triangle so each keeps its own face normal.
    _mesh->positions.resize(static_cast<size_t>(base));
    // Normals need no cut, since the loop above added none for this part.
    _mesh->colors.resize(static_cast<size_t>(base));
    _mesh->uvs.resize(static_cast<size_t>(base));
    // Indices left over after the last full triple are ignored.
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
      Vector3 p[3];
      int v[3];
      for (int k = 0; k < 3; ++k) {
        v[k] = part.indices[t + static_cast<size_t>(k)];
        p[k] = position + rotation * Vector3::Scale(part.positions[static_cast<size_t>(v[k])], scale);
      }
      // The corner order decides which way the normal faces.
      Vector3 normal = Vector3::Cross(p[1] - p[0], p[2] - p[0]).Normalized();
      for (int k = 0; k < 3; ++k) {
        auto s = static_cast<size_t>(v[k]);
        _mesh->positions.push_back(p[k]);
        _mesh->colors.push_back(s < part.colors.size() ? part.colors[s] * color : color);
        _mesh->uvs.push_back(uv ? *uv : (s < part.uvs.size() ? part.uvs[s] : Vector2{}));
        _mesh->normals.push_back(normal);
        // The position must already be pushed for this to be its index. Nothing is shared here: a
        // part of 12 triangles becomes 36 vertices.
        _mesh->indices.push_back(_mesh->VertexCount() - 1);
      }
    }
    return;
  }
  for (int index : part.indices) _mesh->indices.push_back(base + index);
}

std::shared_ptr<Mesh> MeshBuilder::Crystal(float radius, float height, int sides) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than three sides would enclose no volume.
  sides = std::max(sides, 3);
  float shaft = height * 0.68f;
  auto ring = [&](float y) {
    int first = mesh->VertexCount();
    for (int i = 0; i < sides; ++i) {
      float a = static_cast<float>(i) / static_cast<float>(sides) * 2.0f * Mathf::PI;
      mesh->positions.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
    }
    return first;
  };
  int bottom = ring(0);
  int top = ring(shaft);
  mesh->positions.push_back({0, height, 0});
  int tip = mesh->VertexCount() - 1;
  mesh->positions.push_back({0, 0, 0});
  int foot = mesh->VertexCount() - 1;
  for (int i = 0; i < sides; ++i) {
    int j = (i + 1) % sides;
    // The middle of the face between corners i and j, 30 degrees for the first of six, so `out`
    // points straight away from that face.
    float a = (static_cast<float>(i) + 0.5f) / static_cast<float>(sides) * 2.0f * Mathf::PI;
    Vector3 out{std::cos(a), 0, std::sin(a)};
    mesh->AddTriangle(bottom + i, bottom + j, top + j, out);
    mesh->AddTriangle(bottom + i, top + j, top + i, out);
    // The upward share is there because tip faces lean toward the top.
    mesh->AddTriangle(top + i, top + j, tip, out + Vector3{0, 0.6f, 0});
    mesh->AddTriangle(bottom + i, foot, bottom + j, {0, -1, 0});
  }
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Spike(float length, float height, float depth) {
  auto mesh = std::make_shared<Mesh>();
  float h = height * 0.5f, d = depth * 0.5f;
  // Four root corners centred on the x axis, then the point, so turning a spike pivots it about
  // its root's middle.
  mesh->positions = {{0, -h, -d}, {0, h, -d}, {0, h, d}, {0, -h, d}, {length, 0, 0}};
  mesh->AddTriangle(0, 1, 4, {0, 0, -1});
  mesh->AddTriangle(1, 2, 4, {0, 1, 0});
  mesh->AddTriangle(2, 3, 4, {0, 0, 1});
  mesh->AddTriangle(3, 0, 4, {0, -1, 0});
  // Two triangles close the square root.
  mesh->AddTriangle(0, 3, 2, {-1, 0, 0});
  mesh->AddTriangle(0, 2, 1, {-1, 0, 0});
  return mesh;
}

}  // namespace ow::game
