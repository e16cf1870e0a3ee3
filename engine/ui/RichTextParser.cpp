/*
 * Splits a label's string into text and sprite segments in one left-to-right pass. Each '<' either
 * starts a complete tag, which changes a stack of colours or adds a sprite, or goes back into the
 * text. Pieces pass through a builder that joins neighbouring text of equal colour, so a rejected
 * tag leaves no seam. Segments own copies of their characters, so the result can outlive the input
 * view.
 */
#include "engine/ui/RichTextParser.h"

#include <cctype>

namespace ow {

namespace {

// The casts matter because isspace is undefined for negative values, which bytes of UTF-8 text can
// be where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A value written bare or between double quotes; none when a quote is left open.
std::optional<std::string_view> Unquote(std::string_view v) {
  v = Trim(v);
  if (v.empty()) return std::nullopt;
  if (v.front() == '"') {
    // The size test stops a lone quote from counting as both the opening and the closing one.
    if (v.size() < 2 || v.back() != '"') return std::nullopt;
    v = v.substr(1, v.size() - 2);
  }
  if (v.find('"') != std::string_view::npos) return std::nullopt;
  return v;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Builder {
 public:
  void Text(std::string_view s, std::optional<Color> color) {
    if (s.empty()) return;
    // For "a < b" the parser hands over "a ", "<" and " b"; joining them here gives one segment.
    if (!_out.empty() && _out.back().kind == RichSegment::Kind::Text && _out.back().color == color) {
      _out.back().text.append(s);
      return;
    }
    _out.push_back({RichSegment::Kind::Text, std::string(s), color});
  }
  void Sprite(std::string_view name) { _out.push_back({RichSegment::Kind::Sprite, std::string(name), std::nullopt}); }
  std::vector<RichSegment> Take() { return std::move(_out); }

 private:
  std::vector<RichSegment> _out;
};

}  // namespace

std::optional<Color> RichTextParser::ParseHexColor(std::string_view value) {
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  std::uint32_t rgba = 0;
  for (size_t i = 1; i < value.size(); ++i) {
    int d = HexDigit(value[i]);
    if (d < 0) return std::nullopt;
    rgba = (rgba << 4) | static_cast<std::uint32_t>(d);
  }
  // Six digits get full alpha as the low byte: #FF8000 becomes 0xFF8000FF. Eight digits already
  // fill the 32 bits.
  if (value.size() == 7) rgba = (rgba << 8) | 0xFF;
  return Color::FromHex(rgba);
}

std::vector<RichSegment> RichTextParser::Parse(std::string_view text) {
  Builder out;
  std::vector<Color> colors;
  auto current = [&]() -> std::optional<Color> {
    if (colors.empty()) return std::nullopt;
    return colors.back();
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      out.Text(text.substr(i), current());
      break;
    }
    out.Text(text.substr(i, open - i), current());
    size_t close = text.find('>', open + 1);
    size_t nextOpen = text.find('<', open + 1);
    // A second '<' before the next '>' means the first one opened nothing: in "a<b</color>" the
    // first '<' is text and "</color>" is still read as a tag.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      // Not a tag: keep the '<' and go on after it.
      out.Text(text.substr(open, 1), current());
      i = open + 1;
      continue;
    }
    std::string_view inner = text.substr(open + 1, close - open - 1);
    std::string_view whole = text.substr(open, close - open + 1);
    bool understood = false;
    if (StartsWith(inner, "sprite ")) {
      std::string_view rest = Trim(inner.substr(7));
      if (StartsWith(rest, "name=")) {
        auto name = Unquote(rest.substr(5));
        // Unquote trims only outside the quotes, so a space just inside them also fails this test
        // and the tag stays as text.
        if (name && !name->empty() && name->find(' ') == std::string_view::npos) {
          out.Sprite(*name);
          understood = true;
        }
      }
    } else if (StartsWith(inner, "color=")) {
      auto value = Unquote(inner.substr(6));
      if (value) {
        if (auto c = ParseHexColor(*value)) {
          colors.push_back(*c);
          understood = true;
        }
      }
    } else if (inner == "/color") {
      // A closing tag with no open colour is shown as text; a colour never closed runs to the end
      // of the string.
      if (!colors.empty()) {
        colors.pop_back();
        understood = true;
      }
    }
    if (!understood) out.Text(whole, current());
    i = close + 1;
  }
  return out.Take();
}

}  // namespace ow
