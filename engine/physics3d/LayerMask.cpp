#include "engine/physics3d/LayerMask.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ow {
namespace {

std::array<std::string, GameObject::LAYER_COUNT>& Names() {
  static std::array<std::string, GameObject::LAYER_COUNT> names = [] {
    std::array<std::string, GameObject::LAYER_COUNT> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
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
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace ow
