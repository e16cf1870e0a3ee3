/*
 * Translates between layer names and numbers by a linear search of a table with one name per
 * layer, and builds bit masks from the results. The table is the running engine's LayerNames, or
 * the built-in one when there is no engine.
 */
#include "engine/physics3d/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/LayerNames.h"

namespace ow {
namespace {

const LayerNames::Table& Names() { return Engine::Exists() ? LayerNames::Get().Names() : LayerNames::BuiltIn(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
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
    // With the built-in names, "Default" and "Water" give 1 | 16 = 17.
    mask |= 1u << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= GameObject::LAYER_COUNT) {
    Log::Error("LayerMask: layer {0} is outside 0..31", layer);
    return;
  }
  if (!Engine::Exists()) {
    Log::Error("LayerMask: no engine is running, layer {0} keeps its name", layer);
    return;
  }
  LayerNames::Get().Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace ow
