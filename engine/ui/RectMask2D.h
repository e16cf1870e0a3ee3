#pragma once

#include "engine/core/Component.h"

namespace ow {

// Clips everything below this object to its rectangle, for drawing and for the pointer
// (scroll view viewports). Nested masks clip to their overlap. The clip is the screen
// box of the rect, so a rotated mask clips to the box around it.
class RectMask2D final : public Component {};

}  // namespace ow
