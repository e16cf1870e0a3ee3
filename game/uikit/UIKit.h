#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLayout.h"

namespace ow {
class GameObject;
class Image;
class RectTransform;
class Text;
class Texture;
class Transform;
}  // namespace ow

namespace ow::game {

class PlayerDataUI;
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
  static constexpr Color DIALOG_BACKDROP = Color::FromHex(0x0A0F1ECC);
  // The wooden plates of balances and badges, and the rows of a list on a navy panel.
  static constexpr Color PLATE_TOP = Color::FromHex(0x4A3322FF);
  static constexpr Color PLATE_BOTTOM = Color::FromHex(0x2E1F14FF);
  static constexpr Color ROW_TOP = Color::FromHex(0x4F72B5FF);
  static constexpr Color ROW_BOTTOM = Color::FromHex(0x3D5C9CFF);

  struct ButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
  };
  // The shell every modal dialog shares: a stretched "Backdrop" that dims the screen below
  // and takes every touch that misses the panel, a navy "Panel" that pops in each time it
  // shows, and an orange "Title" ribbon on its top edge showing `titleKey`.
  struct DialogStyle {
    Vector2 panelPosition;
    Vector2 panelSize;
    std::string_view titleKey;
    float titleSize = 54;
    Vector2 ribbonSize{470, 112};
    Color backdrop = DIALOG_BACKDROP;
  };
  struct DialogParts {
    Image* panel = nullptr;
    Image* ribbon = nullptr;
    Text* title = nullptr;
  };
  // A balance in the top left corner: the plate's and the amount's names and colours, and
  // how long the amount takes to count to a new balance.
  struct CoinCounterStyle {
    std::string_view plateName = "CoinCounter";
    std::string_view amountName = "Coins";
    Color top = PLATE_TOP;
    Color bottom = PLATE_BOTTOM;
    Color ink = GOLD;
    float countSeconds = 0.5f;
  };
  struct SwitchParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    SwitchButton* toggle = nullptr;
  };

  static RectTransform* Rect(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size);
  // A rect filling `parent`, in one colour (a backdrop).
  static Image* Fill(std::string_view name, Transform& parent, Color color);
  // `sprite` in a rect of its own; it lets touches through.
  static Image* Picture(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                        std::shared_ptr<Texture> sprite);
  // Calls `method` on `target` at each click of `button`, while `target` lives.
  template <typename T>
  static void OnClick(Button* button, T* target, void (T::*method)()) {
    button->onClick.AddListener([ref = Ref<T>(target), method] {
      if (T* t = ref.Get()) (t->*method)();
    });
  }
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
  // The dialog shell (see DialogStyle) under `root`, whose rect should fill the screen.
  static DialogParts MakeDialog(Transform& root, const DialogStyle& style);
  // Grows `object` from `from` times its size to its size each time it is enabled.
  static void PopIn(GameObject& object, float from = 0.85f, float seconds = 0.25f);
  // A pill switch: green with the knob on the right and "On", or grey with the knob on
  // the left and "Off".
  static SwitchParts MakeSwitch(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position);
  // The balance (see CoinCounterStyle) under `parent`: a coin and the amount on a plate,
  // counted by a PlayerDataUI on `owner` (null: on the plate).
  static PlayerDataUI* MakeCoinCounter(Transform& parent, GameObject* owner, const CoinCounterStyle& style);
};

}  // namespace ow::game
