#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace ow {

// A triangle list. Front faces wind clockwise as seen from the front, so the face
// normal cross(b − a, c − a) points out of them (the world is left-handed). Texture
// coordinates run 0..1 with v = 0 at the bottom of the image. Colours and uvs are
// optional (white, zero); without normals every triangle is shaded flat.
class Mesh {
 public:
  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<Vector3> normals;
  std::vector<int> indices;

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds GetBounds() const;
  // Indices outside the vertex list are dropped (with the rest of their triangle).
  bool IsValid() const;
  void SetColor(Color c) { colors.assign(positions.size(), c); }

  // All centred on the origin.
  static std::shared_ptr<Mesh> Cube(float size = 1.0f);
  static std::shared_ptr<Mesh> Box(Vector3 size);
  // A box whose edges and corners are cut at `bevel`, so light catches them.
  static std::shared_ptr<Mesh> BeveledBox(Vector3 size, float bevel);
  // In the x/y plane, facing −z (towards a camera that looks along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 32);
  // Axis along y, with caps.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);

  // Appends a triangle wound so its face normal points along `outward`.
  void AddTriangle(int a, int b, int c, Vector3 outward);
};

}  // namespace ow
