#include "engine/script/ScriptPlaces.h"

#include <utility>

namespace ow {

namespace {
// Process-wide, like the names registry: scripts are read before the engine exists.
ScriptPlaces::Locator& Current() {
  static ScriptPlaces::Locator locator;
  return locator;
}
}  // namespace

void ScriptPlaces::Register(Locator locator) { Current() = std::move(locator); }

std::optional<Vector3> ScriptPlaces::Locate(int index) {
  const Locator& locator = Current();
  return locator ? locator(index) : std::nullopt;
}

}  // namespace ow
