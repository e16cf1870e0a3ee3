/*
 * Looks for mistakes in table text that the parser would accept silently, logs them and returns
 * their count. `CheckFolder` loads each table file and adds up the results of `Check`, which tests
 * line ends first, then the header, then the rows.
 */
#include "game/meta/CSVTableCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/meta/CSVTable.h"

namespace ow::game {

namespace {
// As for the data files: a screenful of lines, then the count of the rest.
constexpr int MAX_LINES = 20;
// 16 MiB, or 16,777,216 bytes.
constexpr std::size_t MAX_FILE_BYTES = 16u << 20;
}  // namespace

int CSVTableCheck::Check(std::string_view text, std::string_view fileName) {
  const std::string file(fileName);
  int problems = 0;
  // Counts every problem but logs just the first `MAX_LINES`, so the returned total stays exact.
  auto report = [&](int line, const std::string& what) {
    if (++problems <= MAX_LINES) Log::Error("CSVTable: {0} line {1}: {2}", file, line, what);
  };
  // This has to come before parsing: with merged lines, the later checks would report misleading
  // rows and line numbers. One bare line feed therefore ends the check with a count of 1.
  for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
    if (i == 0 || text[i - 1] != '\r') {
      Log::Error("CSVTable: {0}: lines end in a bare line feed; the table reads them as one line (save with CR LF)",
                 file);
      return 1;
    }
  }
  CSVTable table(text);
  if (table.Header().empty()) {
    Log::Error("CSVTable: {0}: the table has no header line", file);
    return 1;
  }
  std::unordered_map<std::string, int> columns;
  for (size_t j = 0; j < table.Header().size(); ++j) {
    const std::string& name = table.Header()[j];
    if (name.empty())
      report(table.HeaderLine(), "column " + std::to_string(j + 1) + " has no name");
    else if (!columns.emplace(name, 0).second)
      report(table.HeaderLine(), "column \"" + name + "\" is there twice");
  }
  std::unordered_map<std::string, int> keys;
  for (size_t i = 0; i < table.Rows().size(); ++i) {
    const CSVTable::Row& row = table.Rows()[i];
    const int line = table.RowLine(i);
    if (row.front().empty()) {
      // `emplace` leaves an existing entry alone, so a third repeat still names the line of the
      // first.
      report(line, "the row has no key");
    } else if (auto [first, added] = keys.emplace(row.front(), line); !added) {
      report(line, "key \"" + row.front() + "\" is there twice (first on line " + std::to_string(first->second) + ")");
    }
    // A trailing ";" from a spreadsheet export is harmless; cells that would be lost are not.
    bool lost = false;
    // With a two-column header, "a;1;;" has two extra cells but both are empty, so it passes;
    // "a;1;x" is reported.
    for (size_t j = table.Header().size(); j < row.size(); ++j) lost = lost || !row[j].empty();
    if (lost)
      report(line, "the row has " + std::to_string(row.size()) + " cells, the header " +
                       std::to_string(table.Header().size()) + "; the last are ignored");
  }
  // With 23 problems, 20 are logged one by one and this line tells of 3 more.
  if (problems > MAX_LINES) Log::Error("CSVTable: {0}: … and {1:N0} more problems in {0}", file, problems - MAX_LINES);
  return problems;
}

int CSVTableCheck::CheckFolder(const std::string& folder) {
  std::error_code ec;
  // The `error_code` overload reports failure without throwing, so a missing folder simply gives
  // 0.
  if (!std::filesystem::is_directory(folder, ec)) return 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  // Directory iteration has no set order; sorting keeps the log in the same order between runs.
  std::sort(files.begin(), files.end());
  int problems = 0;
  for (const auto& path : files) {
    std::string text;
    // A file that cannot be loaded counts as one problem, and the remaining files are still
    // checked.
    if (TextFile::Load(path.string(), MAX_FILE_BYTES, text) != TextFile::Result::Read) {
      Log::Error("CSVTable: {0} is unreadable or larger than {1} bytes", path.filename().string(), MAX_FILE_BYTES);
      ++problems;
      continue;
    }
    problems += Check(text, "tables/" + path.filename().string());
  }
  return problems;
}

}  // namespace ow::game
