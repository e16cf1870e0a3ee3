/*
 * Parses a level's text into a grid of block ids. The text is split into trimmed lines, blank
 * lines at both ends are dropped, and the remaining line count and the first line's length set the
 * size. Malformed input does not stop the parse: problems go to the optional list and a grid still
 * comes back.
 */
#include "game/catalogue/LevelText.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace ow::game {

namespace {

// Unlike std::isspace, this does not depend on the locale and accepts negative char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Narrows the view without copying, so the result is valid only while the original text lives.
std::string_view Trim(std::string_view line) {
  while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
  return line;
}

struct Line {
  std::string_view text;  // trimmed
  int number = 0;         // 1-based in the whole text
};

}  // namespace

LevelGrid LevelText::Parse(std::string_view text, std::vector<Problem>* problems) {
  auto report = [&](int line, std::string message) {
    if (problems) problems->push_back({line, std::move(message)});
  };

  // A byte-order mark that some editors write at the start of a UTF-8 file is not a cell.
  constexpr std::string_view BOM = "\xEF\xBB\xBF";
  if (text.starts_with(BOM)) text.remove_prefix(BOM.size());

  std::vector<Line> lines;
  int number = 0;
  // The <= gives the text after the last newline a line of its own, even an empty one: "ab\n"
  // yields "ab" and "". Stepping to end + 1 then ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Numbered before blank lines are dropped, so reports match the lines of the file.
    lines.push_back({Trim(text.substr(start, end - start)), ++number});
    start = end + 1;
  }
  auto blank = [](const Line& l) { return l.text.empty(); };
  while (!lines.empty() && blank(lines.back())) lines.pop_back();
  // Blank lines between filled ones stay and become empty rows; removing them would shift the
  // blocks above.
  auto first = std::find_if_not(lines.begin(), lines.end(), blank);
  lines.erase(lines.begin(), first);

  LevelGrid grid;
  if (lines.empty()) {
    report(1, "the level has no lines");
    return grid;
  }
  if (lines.size() > static_cast<std::size_t>(MAX_SIDE)) {
    // The first surplus line has index MAX_SIDE, and its number must be read before resize
    // discards it.
    report(lines[MAX_SIDE].number, Format("the level has more than {0} lines; the rest are ignored", MAX_SIDE));
    lines.resize(MAX_SIDE);
  }
  grid.height = static_cast<int>(lines.size());
  grid.width = static_cast<int>(std::min<std::size_t>(lines.front().text.size(), MAX_SIDE));
  if (lines.front().text.size() > static_cast<std::size_t>(MAX_SIDE))
    report(lines.front().number, Format("the first line is longer than {0}; the rest is ignored", MAX_SIDE));
  // Starts every cell at 0, so cells that a short line does not reach stay empty.
  grid.cells.assign(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height), 0);

  for (int r = 0; r < grid.height; ++r) {
    const Line& line = lines[static_cast<std::size_t>(r)];
    const int length = static_cast<int>(std::min<std::size_t>(line.text.size(), MAX_SIDE));
    if (length < grid.width)
      report(line.number,
             Format("line is {0} characters, shorter than the first ({1}); the rest is empty", length, grid.width));
    // With a width of 5, the line "ab" fills two cells and leaves three at 0; a line of 7 is cut
    // to 5, which keeps the writes inside its row.
    const int columns = std::min(length, grid.width);
    int* row = grid.cells.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(grid.width);
    for (int c = 0; c < columns; ++c) row[c] = BlockId(line.text[static_cast<std::size_t>(c)]);
  }
  return grid;
}

}  // namespace ow::game
