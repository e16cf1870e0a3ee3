#include "engine/ui/Screen.h"

#include "engine/render/Graphics.h"

namespace ow {

namespace {
std::optional<Rect> g_safeArea;
}

int Screen::Width() { return Graphics::Instance().Width(); }
int Screen::Height() { return Graphics::Instance().Height(); }

Rect Screen::SafeArea() {
  if (g_safeArea) return *g_safeArea;
  return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetSafeArea(std::optional<Rect> area) { g_safeArea = area; }

}  // namespace ow
