#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ow::game {

// What a model drawn in code is drawn with: its mesh under its material.
struct MeshLook {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};

}  // namespace ow::game
