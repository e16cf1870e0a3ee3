#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ow {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

// Bidirectional text through FriBidi: embedding levels per code point for a paragraph,
// then the runs of one line in visual (left to right on screen) order. Each run keeps its
// characters in logical order; a right-to-left run is shaped right to left by the font,
// so "level 12" in Arabic shows the number the right way round.
class Bidi {
 public:
  struct Paragraph {
    std::vector<std::uint8_t> levels;  // one per code point; odd = right to left
    bool rightToLeft = false;          // the paragraph's base direction
  };
  struct Run {
    size_t start = 0, end = 0;  // code point range in the paragraph, logical order
    int level = 0;
    bool RightToLeft() const { return (level & 1) != 0; }
  };
  struct TextRun {
    std::string text;  // UTF-8, logical order
    bool rightToLeft = false;
  };

  // Auto takes the direction of the first strong character (left to right without one).
  static Paragraph Analyze(std::u32string_view text, TextDirection base = TextDirection::Auto);
  // The level runs of [start, end) of one line, reordered for display.
  static std::vector<Run> VisualRuns(const std::vector<std::uint8_t>& levels, size_t start, size_t end);
  // One line of text split into its runs in visual order.
  static std::vector<TextRun> VisualOrder(std::string_view utf8, TextDirection base = TextDirection::Auto);
};

}  // namespace ow
