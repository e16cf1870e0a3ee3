#pragma once

#include <string>
#include <string_view>

namespace ow::game {

// The check of one shipped semicolon table, for `orewheel --validate-data`: it has a
// header, its lines end in CR LF, no column name or row key is empty or repeated, and no
// row has more cells than the header (they would be dropped). Short rows are allowed.
// Each problem is one error line naming the file and its line.
class CSVTableCheck {
 public:
  // Returns the number of problems found.
  static int Check(std::string_view text, std::string_view fileName);
  // Every *.csv file in `folder`, by name; a missing folder holds no tables.
  static int CheckFolder(const std::string& folder);
};

}  // namespace ow::game
