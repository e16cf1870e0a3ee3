/*
 * Sorts characters into scripts by code point range and names each script's shaping tag; text
 * layout uses the result to split text into runs.
 */
#include "engine/ui/TextScript.h"

namespace ow {

std::optional<TextScript> TextScripts::Of(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
    // Arabic-Indic digits are Arabic too, so they come from the Arabic font.
    return TextScript::Arabic;
  }
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return TextScript::Devanagari;
  // The multiplication and division signs (0x00D7, 0x00F7) lie among the accented letters but stay
  // neutral. The last range is Greek and Cyrillic.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
      (c >= 0x0370 && c <= 0x052F)) {
    return TextScript::Latin;
  }
  return std::nullopt;
}

const char* TextScripts::Tag(TextScript script) {
  switch (script) {
    case TextScript::Arabic:
      return "Arab";
    case TextScript::Devanagari:
      return "Deva";
    case TextScript::Latin:
      break;
  }
  return "Latn";
}

}  // namespace ow
