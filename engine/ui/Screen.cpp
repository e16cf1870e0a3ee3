/*
 * Reports the output size and works out the area to lay the game out in. An explicit safe area
 * wins over insets, which are applied to the current size at each call. Both settings live in
 * UIRegistry, so without an engine the setters do nothing and the whole screen is returned.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIRegistry.h"

namespace ow {

int Screen::Width() { return Graphics::Instance().Width(); }
int Screen::Height() { return Graphics::Instance().Height(); }

Rect Screen::Inset(Rect area, ScreenInsets insets) {
  // Negative insets count as zero. On a width of 100, a left inset of 150 becomes 99 and leaves a
  // width of 1.
  float left = std::clamp(insets.left, 0.0f, std::max(area.width - 1, 0.0f));
  float bottom = std::clamp(insets.bottom, 0.0f, std::max(area.height - 1, 0.0f));
  float width = std::max(area.width - left - std::max(insets.right, 0.0f), 1.0f);
  float height = std::max(area.height - bottom - std::max(insets.top, 0.0f), 1.0f);
  return {area.x + left, area.y + bottom, width, height};
}

Rect Screen::SafeArea() {
  Rect whole{0, 0, static_cast<float>(std::max(Width(), 1)), static_cast<float>(std::max(Height(), 1))};
  if (!Engine::Exists()) return whole;
  UIRegistry& registry = UIRegistry::Get();
  if (const std::optional<Rect>& area = registry.SafeArea()) return *area;
  if (const std::optional<ScreenInsets>& insets = registry.SafeInsets()) return Inset(whole, *insets);
  return whole;
}

void Screen::SetSafeArea(std::optional<Rect> area) {
  if (Engine::Exists()) UIRegistry::Get().SetSafeArea(area);
}

void Screen::SetSafeInsets(std::optional<ScreenInsets> insets) {
  if (Engine::Exists()) UIRegistry::Get().SetSafeInsets(insets);
}

Rect Screen::SafeFrame(float maxAspect) {
  Rect safe = SafeArea();
  // A safe area of 1000 by 1000 with a limit of 0.5 becomes 500 wide, moved 250 right.
  if (maxAspect <= 0 || safe.width <= safe.height * maxAspect) return safe;
  float width = safe.height * maxAspect;
  return {safe.x + (safe.width - width) * 0.5f, safe.y, width, safe.height};
}

}  // namespace ow
