#pragma once

namespace ow::game {

// The look a press-feedback button shows.
enum class ButtonState { Normal = 0, Pressed = 1, Disabled = 2 };

}  // namespace ow::game
