#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ow {

// One piece of a label's text after its tags are read: plain text in one colour, or an
// inline sprite by name.
struct RichSegment {
  enum class Kind { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;            // the text, or the sprite's name
  std::optional<Color> color;  // from a <color> tag; none: the label's colour
  bool operator==(const RichSegment&) const = default;
};

// Reads the tags labels understand:
//  - <sprite name="coin_o"> (quotes optional) : an inline icon from the sprite atlas;
//  - <color=#RRGGBB>, <color=#RRGGBBAA> or <color="#..."> ... </color> : nested colours.
// Anything else that looks like a tag, and a tag that is not well formed, stays in the
// text as written, so a typo shows on screen instead of silently eating words.
class RichTextParser {
 public:
  static std::vector<RichSegment> Parse(std::string_view text);
  // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
  static std::optional<Color> ParseHexColor(std::string_view value);
};

}  // namespace ow
