/*
 * Parses the whole text once in the constructor, into a header and rows of trimmed cells, with a
 * parallel list of line numbers. The lookups then scan those rows from the top.
 */
#include "game/meta/CSVTable.h"

#include <algorithm>

namespace ow::game {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool Ignored(std::string_view trimmed) {
  if (trimmed.rfind(CSVTable::COMMENT, 0) == 0) return true;
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c == ' ' || c == CSVTable::DELIMITER; });
}

// The last cell is added even when empty, so "a;;b" gives three cells and "a;" two. A row thus has
// at least one cell, which the `front()` calls elsewhere rely on.
CSVTable::Row Cells(std::string_view line) {
  CSVTable::Row cells;
  size_t start = 0;
  for (;;) {
    size_t at = line.find(CSVTable::DELIMITER, start);
    cells.emplace_back(CSVTable::Trim(line.substr(start, at == std::string_view::npos ? at : at - start)));
    if (at == std::string_view::npos) return cells;
    start = at + 1;
  }
}

}  // namespace

std::string_view CSVTable::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

CSVTable::CSVTable(std::string_view text) {
  const std::string_view lineEnd = LINE_DELIMITER;
  bool haveHeader = false;
  int lineNumber = 1;
  size_t start = 0;
  // Text ending in CR LF leaves `start` equal to the size; that last pass sees an empty line and
  // stops.
  while (start <= text.size()) {
    size_t at = text.find(lineEnd, start);
    std::string_view line = text.substr(start, at == std::string_view::npos ? at : at - start);
    if (!line.empty() && !Ignored(Trim(line))) {
      if (!haveHeader) {
        _header = Cells(line);
        _headerLine = lineNumber;
        haveHeader = true;
      } else {
        _rows.push_back(Cells(line));
        // Pushed together with the row, so one index serves both lists.
        _rowLines.push_back(lineNumber);
      }
    }
    if (at == std::string_view::npos) break;
    start = at + lineEnd.size();
    // Skipped lines count too, which keeps the numbers equal to those an editor shows.
    ++lineNumber;
  }
}

std::string CSVTable::GetValue(std::string_view rowName, std::string_view columnName,
                               std::string_view defaultValue) const {
  // A repeated column name resolves to its first column here, while `GetAll` keeps the later cell.
  auto column = std::find(_header.begin(), _header.end(), columnName);
  auto row = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.front() == rowName; });
  if (column == _header.end() || row == _rows.end()) return std::string(defaultValue);
  auto index = static_cast<size_t>(column - _header.begin());
  return index < row->size() ? (*row)[index] : std::string(defaultValue);
}

std::vector<std::string> CSVTable::GetKeys() const {
  std::vector<std::string> keys;
  keys.reserve(_rows.size());
  for (const Row& row : _rows) keys.push_back(row.front());
  return keys;
}

bool CSVTable::HasKey(std::string_view key) const {
  return std::any_of(_rows.begin(), _rows.end(), [&](const Row& row) { return row.front() == key; });
}

CSVTable::RowMaps CSVTable::GetAll() const {
  RowMaps result;
  // Maps a key to its index in `result`. With keys a, b, a, the third row replaces the map at
  // index 0 and the order stays a, b.
  std::unordered_map<std::string, size_t> place;
  for (const Row& row : _rows) {
    RowMap map;
    for (size_t j = 0; j < row.size() && j < _header.size(); ++j) map[_header[j]] = row[j];
    auto [it, added] = place.try_emplace(row.front(), result.size());
    if (added)
      result.emplace_back(row.front(), std::move(map));
    else
      result[it->second].second = std::move(map);
  }
  return result;
}

}  // namespace ow::game
