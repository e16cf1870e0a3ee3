#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/LevelGrid.h"

namespace ow::game {

// Reads a level grid: lines split at line feeds, each trimmed of white space at both
// ends; the first line's length is the width and the number of lines the height;
// "a".."z" are blocks 1..26, any other character an empty cell; the first line on top.
//
// What the plain format leaves open is settled so that every text gives a grid:
//  - line breaks (and lines of only white space) at the end of the text are dropped, as
//    editors add them; so are the same at the start, since a level never begins with an
//    empty row on purpose;
//  - a line shorter than the first is filled with empty cells, and is a problem;
//  - characters past the width are ignored;
//  - a text of no lines gives a 0 × 0 grid, and is a problem;
//  - a UTF-8 byte-order mark at the start of the text is skipped.
class LevelText {
 public:
  static constexpr int MAX_SIDE = 1000;  // wider or taller grids are cut, and a problem

  struct Problem {
    int line = 0;  // 1-based line of the text
    std::string message;
  };

  static LevelGrid Parse(std::string_view text, std::vector<Problem>* problems = nullptr);
  // The id of one character: "a" is 1, "z" is 26, anything else 0.
  static int BlockId(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0; }
};

}  // namespace ow::game
