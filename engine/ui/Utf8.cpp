/*
 * Converts between UTF-8 and code points. Decode never fails: it puts U+FFFD in place of bytes it
 * cannot read and goes on.
 */
#include "engine/ui/Utf8.h"

namespace ow {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  // Each code point uses at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b0 = static_cast<unsigned char>(text[i]);
    // Number of continuation bytes the lead byte promises; each adds six bits. E2 82 AC starts
    // with 2, then gives 0x82, then 0x20AC.
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      c = b0 & 0x07;
    } else {
      out.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    // A broken sequence becomes one U+FFFD, covering the continuation bytes it has.
    int valid = 0;
    for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k) {
      auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((b & 0xC0) != 0x80) break;
      c = (c << 6) | (b & 0x3F);
      ++valid;
    }
    // E2 82 41 has one of two continuation bytes, so it gives one U+FFFD, skips two bytes and
    // reads 41 as "A". Surrogates and values above 0x10FFFF are replaced whole.
    if (valid < extra || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(REPLACEMENT);
      i += static_cast<size_t>(valid) + 1;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Expects a code point of at most 0x10FFFF. 0x20AC takes the three-byte branch: E2, 82, AC.
void Utf8::Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

}  // namespace ow
