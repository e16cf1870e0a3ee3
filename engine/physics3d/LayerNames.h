#pragma once

#include <array>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"

namespace ow {

// The names of the layers for as long as an engine runs: the built-in ones, and those the
// game gives with LayerMask::SetLayerName. A new engine starts from the built-in names.
class LayerNames final : public EngineSystem {
 public:
  using Table = std::array<std::string, GameObject::LAYER_COUNT>;

  static const Table& BuiltIn();
  // The running engine's names, added on first use. The engine must exist.
  static LayerNames& Get();

  Table& Names() { return _names; }

 private:
  Table _names = BuiltIn();
};

}  // namespace ow
