#include "engine/physics3d/LayerMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Physics3DSystem.h"

namespace ow {
namespace {

// The names of the running engine's physics, else the built-in ones.
const Physics3DSystem::LayerNames& Names() {
  static const Physics3DSystem::LayerNames BUILT_IN = Physics3DSystem::BuiltInLayerNames();
  const Physics3DSystem* system = Physics3DSystem::Find();
  return system ? system->GetLayerNames() : BUILT_IN;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= GameObject::LAYER_COUNT) return {};
  return Names()[static_cast<size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Error("LayerMask: no layer is named '{0}'", std::string(name));
      continue;
    }
    mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= GameObject::LAYER_COUNT) {
    Log::Error("LayerMask: layer {0} is outside 0..31", layer);
    return;
  }
  if (Physics3DSystem* system = Physics3DSystem::Require()) system->SetLayerName(layer, std::move(name));
}

}  // namespace ow
