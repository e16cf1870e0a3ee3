#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace ow {

// Draws a mesh with its object's transform. Colour = vertex colour × "_MainColor",
// times the scene's light when the material is lit; "_MainTex" textures it. Triangles
// are clipped at the camera's near plane and drawn farthest first.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  void Collect(RenderView& view) override;
};

}  // namespace ow
