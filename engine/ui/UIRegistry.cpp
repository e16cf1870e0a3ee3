/*
 * Keeps the enabled canvases as plain pointers it does not own, so each must be taken out before
 * it is destroyed.
 */
#include "engine/ui/UIRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace ow {

UIRegistry& UIRegistry::Get() { return Engine::Current().EnsureSystem<UIRegistry>(); }

void UIRegistry::CanvasEnabled(UICanvas& canvas) { _canvases.push_back(&canvas); }

void UIRegistry::CanvasDisabled(UICanvas& canvas) {
  _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
}

}  // namespace ow
