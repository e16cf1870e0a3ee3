/*
 * Supplies the built-in layer names from a table built once on first use, and finds or adds the
 * running engine's own table.
 */
#include "engine/physics3d/LayerNames.h"

#include "engine/core/Engine.h"

namespace ow {

const LayerNames::Table& LayerNames::BuiltIn() {
  static const Table NAMES = [] {
    Table n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return NAMES;
}

LayerNames& LayerNames::Get() { return Engine::Current().EnsureSystem<LayerNames>(); }

}  // namespace ow
