#pragma once

#include <optional>

namespace ow {

// The writing systems labels pick a font for. Latin also covers Cyrillic, Greek, digits
// and symbols (DejaVu Sans has them all).
enum class TextScript { Latin, Arabic, Devanagari };

class TextScripts {
 public:
  static constexpr int COUNT = 3;
  // The script a character belongs to; none for characters any font may show (spaces,
  // digits, punctuation), which take the script of the text around them.
  static std::optional<TextScript> Of(char32_t c);
  // The ISO 15924 tag HarfBuzz shapes with: "Latn", "Arab", "Deva".
  static const char* Tag(TextScript script);
  static bool RightToLeft(TextScript script) { return script == TextScript::Arabic; }
};

}  // namespace ow
