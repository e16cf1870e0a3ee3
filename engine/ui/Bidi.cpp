/*
 * Turns text into runs in display order. Analyze has FriBidi give each code point an embedding
 * level; VisualRuns groups equal neighbours and reverses groups until they read left to right on
 * screen. VisualOrder chains the two for one line, decoding UTF-8 first because the indexes count
 * code points, not bytes.
 */
#include "engine/ui/Bidi.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace ow {

Bidi::Paragraph Bidi::Analyze(std::u32string_view text, TextDirection base) {
  Paragraph p;
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  // Filled before FriBidi runs, so the failure return below still gives one level per code point.
  p.levels.assign(text.size(), 0);
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (base == TextDirection::LeftToRight) direction = FRIBIDI_PAR_LTR;
  if (base == TextDirection::RightToLeft) direction = FRIBIDI_PAR_RTL;
  if (text.empty()) {
    p.rightToLeft = base == TextDirection::RightToLeft;
    return p;
  }
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  // The requested base goes in through direction and the resolved one comes back in it, which
  // rightToLeft reads below. The result is the highest level plus one, so 0 can only mean failure.
  FriBidiLevel result =
      fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data());
  if (result == 0) {
    // FriBidi only fails on allocation; show the text left to right rather than nothing.
    p.rightToLeft = false;
    return p;
  }
  for (size_t i = 0; i < text.size(); ++i) p.levels[i] = static_cast<std::uint8_t>(levels[i]);
  p.rightToLeft = FRIBIDI_IS_RTL(direction);
  return p;
}

std::vector<Bidi::Run> Bidi::VisualRuns(const std::vector<std::uint8_t>& levels, size_t start, size_t end) {
  std::vector<Run> runs;
  // An end past the levels is cut back, and a start at or beyond it gives no runs.
  end = std::min(end, levels.size());
  for (size_t i = start; i < end;) {
    size_t j = i + 1;
    while (j < end && levels[j] == levels[i]) ++j;
    runs.push_back({i, j, levels[i]});
    i = j;
  }
  if (runs.empty()) return runs;
  // With no odd level, lowestOdd stays at 255 and the reversing loop does not run.
  int highest = 0, lowestOdd = 255;
  for (const Run& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level & 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  // Reverse every stretch at or above each level, from the highest level down to the
  // lowest odd one.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    // Take runs A, B, C, D with levels 0, 1, 2, 1. Level 2 reverses C alone, which changes
    // nothing; level 1 reverses B C D, giving A D C B.
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return runs;
}

std::vector<Bidi::TextRun> Bidi::VisualOrder(std::string_view utf8, TextDirection base) {
  std::u32string text = Utf8::Decode(utf8);
  Paragraph p = Analyze(text, base);
  std::vector<TextRun> out;
  for (const Run& r : VisualRuns(p.levels, 0, text.size()))
    out.push_back({Utf8::Encode(std::u32string_view(text).substr(r.start, r.end - r.start)), r.RightToLeft()});
  return out;
}

}  // namespace ow
