#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace ow::game {

// Gathers posed copies of small meshes into one mesh, each copy in one vertex colour,
// so a model of several parts draws as one renderer. Every copy keeps its normals
// (turned with it) or, without them, is shaded flat.
class MeshBuilder {
 public:
  // `uv` set: every vertex of the copy samples that one texel (parts that must not show
  // the texture point at a plain corner of it); unset: the copy keeps its own uvs.
  void Append(const Mesh& part, Vector3 position, Quaternion rotation, Vector3 scale, Color color,
              const Vector2* uv = nullptr);
  std::shared_ptr<Mesh> Build() { return _mesh; }

  // A pointed crystal along +y: a prism of `sides` faces with a pyramid tip, its base
  // at the origin.
  static std::shared_ptr<Mesh> Crystal(float radius, float height, int sides = 6);
  // A wedge along +x from the origin, `length` long, tapering from a `height` × `depth`
  // root to a point: a pick's blade.
  static std::shared_ptr<Mesh> Spike(float length, float height, float depth);

 private:
  std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
};

}  // namespace ow::game
