/*
 * Checks a task table for mistakes, logging each with its line and returning how many were found,
 * so 0 means none. CheckFile reads the table the game uses and hands its text to Check. The
 * columns are checked first, because the row checks need all three.
 */
#include "game/tasks/TaskTableCheck.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/meta/CSVTable.h"
#include "game/meta/ParsingUtils.h"
#include "game/tasks/TaskActionType.h"
#include "game/tasks/TaskManager.h"

namespace ow::game {
namespace {

// The same limit as TaskManager's, so a table too large for the game fails here too.
constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

// The text must be a number from end to end: "3.5", "3x" and " 3" give no value.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<size_t> Column(const CSVTable::Row& header, std::string_view name) {
  for (size_t j = 0; j < header.size(); ++j)
    if (header[j] == name) return j;
  return std::nullopt;
}

}  // namespace

int TaskTableCheck::Check(std::string_view text, std::string_view fileName) {
  const std::string file(fileName);
  int problems = 0;
  // Counts and logs in one step, so the returned number matches the lines logged.
  auto report = [&](int line, const std::string& what) {
    ++problems;
    Log::Error("Tasks: {0} line {1}: {2}", file, line, what);
  };
  CSVTable table(text);
  const auto id = Column(table.Header(), "id");
  const auto type = Column(table.Header(), "type");
  const auto count = Column(table.Header(), "count");
  for (const char* name : {"id", "type", "count"})
    if (!Column(table.Header(), name))
      report(table.HeaderLine(), std::string("the table has no column \"") + name + "\"");
  // Reached after the loop, so all missing columns are reported in one run.
  if (!id || !type || !count) return problems;

  const auto names = ParsingUtils::CreateEnumData<TaskActionType>();
  // A row shorter than the header gives empty text, which the checks below report, instead of a
  // read past its end.
  auto cell = [](const CSVTable::Row& row, size_t j) { return j < row.size() ? row[j] : std::string(); };
  int expected = 1;
  for (size_t i = 0; i < table.Rows().size(); ++i) {
    const CSVTable::Row& row = table.Rows()[i];
    const int line = table.RowLine(i);
    if (auto value = WholeNumber(cell(row, *id)); !value) {
      report(line, "id \"" + cell(row, *id) + "\" is not a whole number");
    } else {
      if (*value != expected)
        report(line, "id " + std::to_string(*value) + " where " + std::to_string(expected) +
                         " comes next; a set stops at a gap");
      // Follows the id found, so one gap is reported once: in 1, 2, 5, 6 only the 5 is reported.
      // An unreadable id leaves the expected number alone, so in 1, x, 3 both x and 3 are
      // reported.
      expected = *value + 1;
    }
    if (!names.contains(cell(row, *type))) report(line, "type \"" + cell(row, *type) + "\" is not a task type");
    if (auto value = WholeNumber(cell(row, *count)); !value)
      report(line, "count \"" + cell(row, *count) + "\" is not a whole number");
    else if (*value < 1)
      report(line, "count " + std::to_string(*value) + " is below 1; the task could never be complete");
  }
  if (table.Rows().empty()) report(table.HeaderLine(), "the table has no tasks");
  return problems;
}

// A file that cannot be read counts as one problem, so the result is never 0 for it.
int TaskTableCheck::CheckFile(const std::string& assetsDir) {
  std::string text;
  const std::string name = TaskManager::SOURCE_FILE;
  if (TextFile::Load(assetsDir + "/" + name, MAX_FILE_BYTES, text) != TextFile::Result::Read) {
    Log::Error("Tasks: {0} is missing, unreadable or larger than {1} bytes", name, MAX_FILE_BYTES);
    return 1;
  }
  return Check(text, name);
}

}  // namespace ow::game
