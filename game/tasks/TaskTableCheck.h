#pragma once

#include <string>
#include <string_view>

namespace ow::game {

// The check of the daily task table for `orewheel --validate-data`, over what the
// semicolon table check already says: columns "id", "type" and "count" are there, the ids
// run 1, 2, 3, … in row order (a gap shortens a set), every type is a task type and every
// count is 1 or more. Each problem is one error line naming the file and its line.
class TaskTableCheck {
 public:
  // Returns the number of problems found.
  static int Check(std::string_view text, std::string_view fileName);
  // The table the game reads, under `assetsDir`; a missing file is one problem.
  static int CheckFile(const std::string& assetsDir);
};

}  // namespace ow::game
