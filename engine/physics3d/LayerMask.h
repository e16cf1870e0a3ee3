#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ow {

// Names of the 32 object layers, and masks made from them. The built-in names are
// "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2), "Ground" (4) and "UI" (5);
// the game names the others it uses. The names are kept by the engine's Physics3DSystem,
// so each engine starts from the built-in ones; without that system the built-in names
// are read and naming a layer writes an error line.
class LayerMask {
 public:
  static int NameToLayer(std::string_view name);   // -1 for a name no layer has
  static std::string_view LayerToName(int layer);  // empty for an unnamed layer
  // The mask of the named layers; an unknown name writes an error line and adds nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  // An empty name unnames the layer; a layer outside 0..31 writes an error line.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace ow
