#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/DataRule.h"

namespace ow {

// One JSON data file of assets/data, read field by field against the file's table of
// rules (see DataRule). Every read returns a value the game can use: a field that is
// missing, of the wrong type, outside its range or too long gives one error line naming
// the file, the field and what was expected, and the rule's default:
//   DataFile: pickaxes.json: field "pickaxes[3].hp" is missing; using the default 1
//   DataFile: pickaxes.json: field "pickaxes[3].hp" is -5, outside 1..1000000000; using the default 1
// A file that did not load (missing, unreadable, too large, too deeply nested or not JSON)
// has logged its one error line; its reads give the defaults silently.
//
// At most MAX_LINES problems of one file are logged; the reader logs the rest as one
// line with their count when it goes ("... and 999980 more problems in blocks.json").
// TotalProblems() counts every problem, logged or not, for the data check.
class DataFile {
 public:
  static constexpr std::size_t MAX_LINES = 20;
  static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;
  static constexpr std::size_t MAX_DEPTH = 64;

  // Reads <AssetsFolder::Current()>/data/<fileName>.
  static DataFile Open(std::string_view fileName, std::span<const DataRule> rules);
  // The same for a file anywhere; `fileName` is the name used in the error lines.
  static DataFile OpenPath(const std::string& path, std::string_view fileName, std::span<const DataRule> rules);
  // The file's text itself (tests, tools, fuzzing).
  static DataFile Parse(std::string_view text, std::string_view fileName, std::span<const DataRule> rules);

  // A reader with nothing loaded: every read gives its default silently.
  DataFile(std::string fileName, std::span<const DataRule> rules);
  ~DataFile();
  DataFile(DataFile&& other) noexcept;
  DataFile& operator=(DataFile&&) = delete;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  bool IsLoaded() const;
  const std::string& FileName() const { return _fileName; }
  std::span<const DataRule> Rules() const { return _rules; }

  // `field` is a rule's field; `index` fills its "[]" (the element of the list).
  int Int(std::string_view field, std::size_t index = 0) const;
  double Number(std::string_view field, std::size_t index = 0) const;
  float Float(std::string_view field, std::size_t index = 0) const { return static_cast<float>(Number(field, index)); }
  bool Bool(std::string_view field, std::size_t index = 0) const;
  std::string Text(std::string_view field, std::size_t index = 0) const;
  Color ColorValue(std::string_view field, std::size_t index = 0) const;
  // Elements outside the range take the rule's default one by one; past maxLength the
  // array is cut after one error line.
  std::vector<int> Ints(std::string_view field, std::size_t index = 0) const;
  std::vector<std::string> Texts(std::string_view field, std::size_t index = 0) const;
  // The number of elements of a list, at most its maxLength; 0 when it is absent or bad.
  std::size_t Size(std::string_view field) const;
  // Whether the field is present, without logging.
  bool Has(std::string_view field, std::size_t index = 0) const;
  // Whether the field is present and an array, without logging.
  bool HasArray(std::string_view field, std::size_t index = 0) const;

  // A problem the loader finds itself (a name that refers to nothing): one line
  // "DataFile: <file>: field "<field>" <problem>", counted and capped like the others.
  void Report(std::string_view field, std::size_t index, std::string_view problem) const;

  static std::size_t TotalProblems();

  // The rules of one file as a Markdown table, for docs/data-files.md.
  static std::string RulesTable(std::string_view fileName, std::span<const DataRule> rules);

 private:
  struct Document;

  const DataRule* RuleOf(std::string_view field, DataType type) const;
  void Problem(const std::string& line) const;

  std::string _fileName;
  std::span<const DataRule> _rules;
  std::unique_ptr<const Document> _document;
  mutable std::size_t _problems = 0;
};

}  // namespace ow
