#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace ow {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace ow

namespace ow::game {

class SwitchButton;

// Builders for the look every screen shares: rounded panels with a vertical gradient,
// localized labels, press-feedback buttons and on/off switches. Sizes are canvas units
// (720 × 1280); `anchor` is the point of the parent the rect is placed from.
class UIKit {
 public:
  static constexpr Color CREAM = Color::FromHex(0xFFF4DDFF);
  static constexpr Color GOLD = Color::FromHex(0xFFE08AFF);
  static constexpr Color INK = Color::FromHex(0x3A1E00FF);
  static constexpr Color NAVY_TOP = Color::FromHex(0x35558FFF);
  static constexpr Color NAVY_BOTTOM = Color::FromHex(0x1E2F57FF);
  static constexpr Color ORANGE_TOP = Color::FromHex(0xFFC857FF);
  static constexpr Color ORANGE_BOTTOM = Color::FromHex(0xF08C1EFF);
  static constexpr Color GREEN_TOP = Color::FromHex(0x7BE08AFF);
  static constexpr Color GREEN_BOTTOM = Color::FromHex(0x2FAF4FFF);
  static constexpr Color GREY_TOP = Color::FromHex(0xA3A9BDFF);
  static constexpr Color GREY_BOTTOM = Color::FromHex(0x6B7188FF);

  struct ButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
  };
  struct SwitchParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    SwitchButton* toggle = nullptr;
  };

  static RectTransform* Rect(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size);
  // A rounded rectangle, `top` to `bottom`, with an optional edge of `border` units in a
  // darker shade of the same colours.
  static Image* Panel(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color top, Color bottom, float radius, float border = 0);
  // A label filling `parent`'s rect (less `inset` on each side) that shows the text of
  // `key` in the current language; an empty key leaves the text to the caller.
  static Text* Label(std::string_view name, Transform& parent, std::string_view key, float fontSize, Color color,
                     TextAnchor alignment = TextAnchor::MiddleCenter, float inset = 0);
  // A rounded gradient button that shrinks and clicks when pressed, labelled with `key`.
  static ButtonParts MakeButton(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position,
                                Vector2 size, std::string_view key, float fontSize, Color top = ORANGE_TOP,
                                Color bottom = ORANGE_BOTTOM, Color labelColor = INK);
  // A pill switch: green with the knob on the right and "On", or grey with the knob on
  // the left and "Off".
  static SwitchParts MakeSwitch(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position);
};

}  // namespace ow::game
