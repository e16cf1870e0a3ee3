/*
 * Reads the output size from the graphics instance and keeps the safe area in the UI registry.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIRegistry.h"

namespace ow {

int Screen::Width() { return Graphics::Instance().Width(); }
int Screen::Height() { return Graphics::Instance().Height(); }

Rect Screen::SafeArea() {
  // Without an engine, or with no area set, the full output is returned.
  if (Engine::Exists())
    if (const std::optional<Rect>& area = UIRegistry::Get().SafeArea()) return *area;
  return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetSafeArea(std::optional<Rect> area) {
  if (Engine::Exists()) UIRegistry::Get().SetSafeArea(area);
}

}  // namespace ow
