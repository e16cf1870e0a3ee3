#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ow::game {

// A table of semicolon-separated rows that designers edit by hand:
//  - lines end at CR LF ("\r\n"; a lone LF or CR ends nothing); empty lines are dropped;
//  - a line is skipped when nothing but spaces and ";" is left of it after trimming, or
//    when it starts with "//" after trimming;
//  - the first line left is the header (the column names), every later one a row;
//  - cells are cut at every ";" (no quoting, no escaping), empty cells stay, and every
//    cell is trimmed of white space at both ends;
//  - a row's first cell is its key; names and keys compare exactly.
// Rows may be shorter or longer than the header.
class CSVTable {
 public:
  static constexpr char DELIMITER = ';';
  static constexpr const char* LINE_DELIMITER = "\r\n";
  static constexpr const char* COMMENT = "//";

  using Row = std::vector<std::string>;
  // Column name -> cell of one row.
  using RowMap = std::unordered_map<std::string, std::string>;
  // Row key -> row map, in the order the keys first appear.
  using RowMaps = std::vector<std::pair<std::string, RowMap>>;

  explicit CSVTable(std::string_view text);

  // The cell of the first row whose key is `rowName` in the column `columnName`;
  // `defaultValue` when there is no such row or column, or the row is too short.
  std::string GetValue(std::string_view rowName, std::string_view columnName, std::string_view defaultValue) const;
  // Every row's key in row order, repeats kept.
  std::vector<std::string> GetKeys() const;
  bool HasKey(std::string_view key) const;
  // Each row as a map from column name to cell: cells past the header are left out, and
  // columns a short row does not reach are absent. A repeated column name keeps the later
  // cell; a repeated row key keeps the later row, in the place of the first.
  RowMaps GetAll() const;

  const Row& Header() const { return _header; }
  const std::vector<Row>& Rows() const { return _rows; }
  // The file line (from 1) of the header and of row `index`.
  int HeaderLine() const { return _headerLine; }
  int RowLine(size_t index) const { return _rowLines[index]; }

  static std::string_view Trim(std::string_view text);

 private:
  Row _header;
  std::vector<Row> _rows;
  int _headerLine = 0;
  std::vector<int> _rowLines;
};

}  // namespace ow::game
