/*
 * Turns a JSON text into a tree and hands out its fields one at a time, each checked against a
 * rule, with a default for whatever fails the check. Loading goes Open, OpenPath, Parse: Parse
 * limits the size, passes the text through Prepare, limits the nesting, and keeps the tree only if
 * the parser accepts it. A typed read then finds its rule with RuleOf, lets Field look the value
 * up through PathOf and FindPath, and checks type and range itself. Error lines about the data go
 * through Problem, which keeps a count per reader and one for the whole process.
 */
#include "engine/data/DataFile.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/AssetsFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace ow {

// The JSON library's destructor may allocate while it takes a deep tree apart; running out
// of memory there ends the run as it would anywhere else.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct DataFile::Document {
  // The header only declares this struct, so code that includes it does not need the JSON library.
  // The unique_ptr to it needs the full type to delete it, so the destructor and the move
  // constructor have to stay in this file.
  nlohmann::json root;
};

namespace {

using Json = nlohmann::json;

// Shared by all readers in the process, hence atomic. Nothing here sets it back to zero, so a
// caller that wants the count of one load compares the values before and after.
std::atomic<std::size_t> totalProblems{0};

// Whole numbers print as such (1500, not 1.5e+03); others by their shortest text.
std::string NumberText(double value) {
  // The 1e15 bound keeps the cast to long long in range. The largest double fails it and prints as
  // 1.79769e+308, while 0.25 fails the floor test and prints as 0.25.
  if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string RangeText(const DataRule& rule) { return NumberText(rule.min) + ".." + NumberText(rule.max); }

// Writes a default as the error lines and the rules table show it: texts in quotes, colours bare,
// and the three array types as "(empty)".
std::string DefaultText(const DataRule& rule) {
  switch (rule.type) {
    case DataType::Int:
    case DataType::Number:
      return NumberText(rule.defaultValue);
    case DataType::Bool:
      return rule.defaultValue != 0 ? "true" : "false";
    case DataType::Text: {
      std::string quoted(1, '"');
      quoted.append(rule.defaultText).push_back('"');
      return quoted;
    }
    case DataType::Color:
      return std::string(rule.defaultText);
    default:
      return "(empty)";
  }
}

// The phrases have to fit after "is not" in the wrong-type line as well as stand alone in the
// rules table.
std::string TypeText(DataType type) {
  switch (type) {
    case DataType::Int:
      return "an integer";
    case DataType::Number:
      return "a number";
    case DataType::Bool:
      return "true or false";
    case DataType::Text:
      return "a text";
    case DataType::Color:
      return "a colour text #RRGGBB or #RRGGBBAA";
    case DataType::Ints:
      return "an array of integers";
    case DataType::Texts:
      return "an array of texts";
    case DataType::List:
      return "an array";
  }
  return "a value";
}

// The parser gives up on a whole file for one number beyond a double (1e999, a
// 400-digit integer). Such numbers become the largest double, which every rule's range
// then rejects with the field's name. Also measures the nesting, which the parser and
// the value's destructor would follow on the stack.
std::string Prepare(std::string_view text, std::size_t& depthOut) {
  std::string out;
  out.reserve(text.size());
  std::size_t depth = 0;
  depthOut = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // A string is copied whole, so digits, brackets and slashes inside it are neither rewritten
    // nor counted. A backslash skips two characters, so an escaped quote does not end the string.
    if (c == '"') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2u : 1u;
      // The scan can stop past the end when the closing quote is missing or a backslash is the
      // last character. The cut keeps substr in range and leaves the broken string for the parser
      // to reject.
      end = std::min(end + 1, text.size());
      out.append(text.substr(i, end - i));
      i = end;
    } else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      std::size_t end = text[i + 1] == '/' ? text.find('\n', i) : text.find("*/", i + 2);
      end = end == std::string_view::npos ? text.size() : end + (text[i + 1] == '/' ? 0 : 2);
      out.append(text.substr(i, end - i));
      i = end;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      // Takes the whole run of characters a number can hold without checking its form. A malformed
      // run such as 1-2 is passed on unchanged, and the parser rejects it.
      std::size_t end = text.find_first_not_of("0123456789+-.eE", i);
      if (end == std::string_view::npos) end = text.size();
      std::string token(text.substr(i, end - i));
      double value = std::strtod(token.c_str(), nullptr);
      // strtod gives infinity for a number beyond a double, so 1e999 is replaced and -1e999 gets
      // the negative text. All other numbers keep their own spelling.
      if (std::isinf(value)) {
        out += value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
      } else {
        out += token;
      }
      i = end;
    } else {
      // depthOut keeps the deepest level, not the number of brackets: [[1],[2]] gives 2. A closer
      // without an opener leaves depth at 0, since the unsigned counter would otherwise wrap
      // round.
      if (c == '[' || c == '{') depthOut = std::max(depthOut, ++depth);
      if ((c == ']' || c == '}') && depth > 0) --depth;
      out += c;
      ++i;
    }
  }
  return out;
}

// Walks a path such as pickaxes[3].hp: the key pickaxes, element 3, then the key hp. Any step that
// does not fit the tree gives null, be it a missing key, an index past the end or a key asked of a
// non-object. The pointer leads into the tree and is valid only as long as the document; an empty
// path gives the root.
const Json* FindPath(const Json& root, std::string_view path) {
  const Json* node = &root;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      std::size_t close = path.find(']', i);
      if (close == std::string_view::npos || !node->is_array()) return nullptr;
      std::size_t index = 0;
      auto r = std::from_chars(path.data() + i + 1, path.data() + close, index);
      // The digits must fill the brackets completely. An unfilled "[]" has none, so from_chars
      // fails and the path finds nothing.
      if (r.ec != std::errc() || r.ptr != path.data() + close || index >= node->size()) return nullptr;
      node = &(*node)[index];
      i = close + 1;
      continue;
    }
    std::size_t end = path.find_first_of(".[", i);
    if (end == std::string_view::npos) end = path.size();
    if (!node->is_object()) return nullptr;
    auto it = node->find(std::string(path.substr(i, end - i)));
    if (it == node->end()) return nullptr;
    node = &*it;
    i = end;
  }
  return node;
}

// Fills only the first "[]": pickaxes[].hp with index 3 becomes pickaxes[3].hp. A field without
// one ignores the index.
std::string PathOf(std::string_view field, std::size_t index) {
  std::size_t at = field.find("[]");
  if (at == std::string_view::npos) return std::string(field);
  return std::string(field.substr(0, at)) + "[" + std::to_string(index) + "]" + std::string(field.substr(at + 2));
}

std::optional<Color> ParseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t rgba = 0;
  auto r = std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16);
  // from_chars stops at the first character that is not a hex digit, so the end has to be checked
  // as well, or #12345G would pass as a shorter number.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  // Six digits carry no alpha, so they move up one byte and get full alpha: #FF8000 becomes
  // 0xFF8000FF.
  if (text.size() == 7) rgba = (rgba << 8) | 0xFFu;
  return Color::FromHex(rgba);
}

std::string TooLargeLine(std::string_view fileName) {
  return Format("DataFile: {0} is larger than {1} bytes; using the defaults", fileName,
                static_cast<long long>(DataFile::MAX_FILE_BYTES));
}

}  // namespace

DataFile DataFile::Open(std::string_view fileName, std::span<const DataRule> rules) {
  return OpenPath(AssetsFolder::Current() + "/data/" + std::string(fileName), fileName, rules);
}

// The path only finds the file and appears in the line for one that cannot be read; fileName is
// what the reader keeps for its later error lines.
DataFile DataFile::OpenPath(const std::string& path, std::string_view fileName, std::span<const DataRule> rules) {
  std::string text;
  switch (TextFile::Load(path, MAX_FILE_BYTES, text)) {
    case TextFile::Result::Read:
      return Parse(text, fileName, rules);
    case TextFile::Result::TooLarge: {
      DataFile file(std::string(fileName), rules);
      file.Problem(TooLargeLine(fileName));
      return file;
    }
    case TextFile::Result::Unreadable:
      break;
  }
  DataFile file(std::string(fileName), rules);
  file.Problem(Format("DataFile: {0} is missing or unreadable ({1}); using the defaults", fileName, path));
  return file;
}

DataFile DataFile::Parse(std::string_view text, std::string_view fileName, std::span<const DataRule> rules) {
  DataFile file(std::string(fileName), rules);
  // Parse can be called with a text that did not pass through TextFile::Load and its limit, so the
  // size is checked here too.
  if (text.size() > MAX_FILE_BYTES) {
    file.Problem(TooLargeLine(fileName));
    return file;
  }
  std::size_t depth = 0;
  const std::string content = Prepare(text, depth);
  // This has to come before Json::parse, because parsing and destroying a deep tree is what the
  // limit protects the stack from.
  if (depth > MAX_DEPTH) {
    file.Problem(Format("DataFile: {0} nests deeper than {1} levels; using the defaults", fileName,
                        static_cast<long long>(MAX_DEPTH)));
    return file;
  }
  try {
    // The tree is built in a local and moved into the reader only once parsing succeeds. After an
    // exception _document stays null, which is what IsLoaded and the silent defaults go by.
    auto document = std::make_unique<Document>();
    document->root = Json::parse(content, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    file._document = std::move(document);
  } catch (const Json::parse_error& e) {
    // The parser counts bytes; people count lines.
    std::size_t end = std::min(static_cast<std::size_t>(e.byte), content.size());
    // Counts newlines up to the byte where the parser stopped. The offset belongs to the prepared
    // text, but Prepare keeps every newline, so the line number fits the original file too.
    int line =
        1 + static_cast<int>(std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    // When the last byte read is itself a newline, the error belongs to the line it ends. For
    // {"a": tru followed by a newline, the count gives 2 and this brings it back to 1.
    if (end > 0 && content[end - 1] == '\n') --line;
    file.Problem(Format("DataFile: {0} is not valid JSON (line {1}); using the defaults", fileName, line));
  } catch (const Json::exception&) {
    file.Problem(Format("DataFile: {0} is not valid JSON; using the defaults", fileName));
  }
  return file;
}

// Only the span is stored, so the rule table, and the texts its string_views point to, must
// outlive the reader.
DataFile::DataFile(std::string fileName, std::span<const DataRule> rules)
    : _fileName(std::move(fileName)), _rules(rules) {}

DataFile::DataFile(DataFile&& other) noexcept
    : _fileName(std::move(other._fileName)),
      _rules(other._rules),
      _document(std::move(other._document)),
      _problems(other._problems) {
  // The count moves along with the document. Without this reset the moved-from reader would log
  // the closing summary a second time when it is destroyed.
  other._problems = 0;
}

DataFile::~DataFile() {
  // With 25 problems, 20 were logged as they came and this line accounts for the other 5. It
  // bypasses Problem, so it does not add to the total.
  if (_problems > MAX_LINES) {
    Log::Error("DataFile: {0}: … and {1:N0} more problems in {0}", _fileName, _problems - MAX_LINES);
  }
}

bool DataFile::IsLoaded() const { return _document != nullptr; }

std::size_t DataFile::TotalProblems() { return totalProblems.load(); }

// Const because the reads are const; the count it changes is mutable. Unlike the total, _problems
// is a plain number, so two threads must not read through one DataFile at the same time.
void DataFile::Problem(const std::string& line) const {
  ++totalProblems;
  if (++_problems <= MAX_LINES) Log::Error(line);
}

void DataFile::Report(std::string_view field, std::size_t index, std::string_view problem) const {
  Problem(Format("DataFile: {0}: field \"{1}\" {2}", _fileName, PathOf(field, index), problem));
}

// The first rule with the field's name decides, and a later one with the same name is not looked
// at. An Int rule also serves a Number read, but not the other way round. On null the typed reads
// return a plain zero, empty or white value, as there is no default to take.
const DataRule* DataFile::RuleOf(std::string_view field, DataType type) const {
  for (const DataRule& rule : _rules) {
    if (rule.field != field) continue;
    if (rule.type == type || (type == DataType::Number && rule.type == DataType::Int)) return &rule;
    break;
  }
  // A loader that reads a field its table does not hold is a fault of the game, not of
  // the data; it still gets a value.
  Problem(Format("DataFile: {0}: no rule of that type for field \"{1}\"", _fileName, field));
  return nullptr;
}

namespace {

// Accepts 1500 and 1500.0 alike, and returns nothing for 1.5 or a value that is not a number. The
// result is a double, so callers can compare it with the rule's range before casting to int.
std::optional<double> WholeNumber(const Json& v) {
  if (v.is_number_integer()) {
    // Unsigned values are read as such, because one above the int64 range would turn negative if
    // read as signed.
    if (v.is_number_unsigned()) return static_cast<double>(v.get<std::uint64_t>());
    return static_cast<double>(v.get<std::int64_t>());
  }
  // The largest double stands for a number too large to read (see Prepare); it is
  // reported as out of range, not as a fraction.
  if (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>()) return v.get<double>();
  return std::nullopt;
}

using Reporter = std::function<void(const std::string&)>;

// One field's read: its value, or null after the line of a missing required field.
struct Field {
  // The rule, file name and reporter are held by reference, so a Field must not outlive the read
  // that creates it.
  const DataRule& rule;
  const std::string& fileName;
  const Reporter& report;
  std::string path;
  const Json* value = nullptr;

  Field(const Json* root, const DataRule& r, std::size_t index, const std::string& file, const Reporter& rep)
      : rule(r), fileName(file), report(rep), path(PathOf(r.field, index)) {
    // No document means the load has already logged its line, so value stays null without another.
    // Callers treat a null value as "return the default, the reporting is done".
    if (!root) return;
    value = FindPath(*root, path);
    if (!value && !rule.optional)
      report(
          Format("DataFile: {0}: field \"{1}\" is missing; using the default {2}", fileName, path, DefaultText(rule)));
  }

  void WrongType() const {
    report(Format("DataFile: {0}: field \"{1}\" is not {2}; using the default {3}", fileName, path, TypeText(rule.type),
                  DefaultText(rule)));
  }
  // `at` is separate from the field's path so that Ints can name a single element, such as
  // levels[2].
  void OutOfRange(std::string_view at, double number) const {
    report(Format("DataFile: {0}: field \"{1}\" is {2}, outside {3}; using the default {4}", fileName, at,
                  NumberText(number), RangeText(rule), NumberText(rule.defaultValue)));
  }
  // The array's length, cut to the rule's maxLength after one line.
  std::size_t Length() const {
    // Callers check that the value is an array first; value must not be null here.
    std::size_t count = value->size();
    if (count <= rule.maxLength) return count;
    report(Format("DataFile: {0}: field \"{1}\" holds {2:N0} elements, more than {3}; reading the first {3}", fileName,
                  path, count, static_cast<long long>(rule.maxLength)));
    return rule.maxLength;
  }
};

}  // namespace

int DataFile::Int(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Int);
  if (!rule) return 0;
  const int fallback = static_cast<int>(rule->defaultValue);
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return fallback;
  std::optional<double> number = WholeNumber(*f.value);
  if (!number) {
    f.WrongType();
    return fallback;
  }
  // The check must come before the cast below, since casting a double outside int's range is
  // undefined. For the same reason a rule's min and max have to lie within int.
  if (*number < rule->min || *number > rule->max) {
    f.OutOfRange(f.path, *number);
    return fallback;
  }
  return static_cast<int>(*number);
}

double DataFile::Number(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Number);
  if (!rule) return 0;
  // An Int rule goes through Int, so a fraction is still refused when the caller asks for a
  // Number.
  if (rule->type == DataType::Int) return Int(field, index);
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return rule->defaultValue;
  if (!f.value->is_number()) {
    f.WrongType();
    return rule->defaultValue;
  }
  double number = f.value->get<double>();
  // Written as a negated "inside" test so that a NaN, which fails every comparison, would count as
  // outside.
  if (!(number >= rule->min && number <= rule->max)) {
    f.OutOfRange(f.path, number);
    return rule->defaultValue;
  }
  return number;
}

bool DataFile::Bool(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Bool);
  if (!rule) return false;
  const bool fallback = rule->defaultValue != 0;
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return fallback;
  // Only JSON true and false pass; a 1 or the text "true" gets the wrong-type line.
  if (!f.value->is_boolean()) {
    f.WrongType();
    return fallback;
  }
  return f.value->get<bool>();
}

std::string DataFile::Text(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Text);
  if (!rule) return {};
  std::string fallback(rule->defaultText);
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return fallback;
  if (!f.value->is_string()) {
    f.WrongType();
    return fallback;
  }
  const std::string& text = f.value->get_ref<const std::string&>();
  // The length is in bytes, not characters. A text that is too long is replaced by the default as
  // a whole, not cut.
  if (text.size() > rule->maxLength) {
    Problem(Format("DataFile: {0}: field \"{1}\" is longer than {2} bytes; using the default {3}", _fileName, f.path,
                   static_cast<long long>(rule->maxLength), DefaultText(*rule)));
    return fallback;
  }
  return text;
}

Color DataFile::ColorValue(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Color);
  if (!rule) return Color::White();
  // The default colour goes through the same parser as the data, and white stands in if the rule's
  // text is not a colour.
  Color fallback = ParseColor(std::string(rule->defaultText)).value_or(Color::White());
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return fallback;
  std::optional<Color> color;
  if (f.value->is_string()) color = ParseColor(f.value->get_ref<const std::string&>());
  if (!color) {
    f.WrongType();
    return fallback;
  }
  return *color;
}

std::vector<int> DataFile::Ints(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Ints);
  if (!rule) return {};
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return {};
  if (!f.value->is_array()) {
    f.WrongType();
    return {};
  }
  std::size_t count = f.Length();
  std::vector<int> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string at = f.path + "[" + std::to_string(i) + "]";
    std::optional<double> number = WholeNumber((*f.value)[i]);
    // A bad element keeps its place with the default, so the positions of the others hold: [1,
    // "x", 3] with a default of 0 reads as 1, 0, 3.
    int element = static_cast<int>(rule->defaultValue);
    if (!number) {
      Problem(Format("DataFile: {0}: field \"{1}\" is not an integer; using the default {2}", _fileName, at,
                     NumberText(rule->defaultValue)));
    } else if (*number < rule->min || *number > rule->max) {
      f.OutOfRange(at, *number);
    } else {
      element = static_cast<int>(*number);
    }
    out.push_back(element);
  }
  return out;
}

std::vector<std::string> DataFile::Texts(std::string_view field, std::size_t index) const {
  const DataRule* rule = RuleOf(field, DataType::Texts);
  if (!rule) return {};
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, index, _fileName, report);
  if (!f.value) return {};
  if (!f.value->is_array()) {
    f.WrongType();
    return {};
  }
  std::size_t count = f.Length();
  std::vector<std::string> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Json& element = (*f.value)[i];
    if (!element.is_string() || element.get_ref<const std::string&>().size() > DataRule::MAX_ELEMENT_TEXT) {
      Problem(Format("DataFile: {0}: field \"{1}[{2}]\" is not a text of at most {3} bytes; skipping it", _fileName,
                     f.path, static_cast<long long>(i), static_cast<long long>(DataRule::MAX_ELEMENT_TEXT)));
      // Unlike in Ints, a bad element leaves no slot, so the later ones move up: ["a", 5, "b"]
      // reads as "a", "b". Positions in the result may therefore differ from those in the file.
      continue;
    }
    out.push_back(element.get<std::string>());
  }
  return out;
}

// Gives the bound for the index a loader passes to the reads of "<field>[].<name>". Nothing
// remembers what was reported, so each call on a bad list logs and counts its problems again.
std::size_t DataFile::Size(std::string_view field) const {
  const DataRule* rule = RuleOf(field, DataType::List);
  if (!rule) return 0;
  Reporter report = [this](const std::string& line) { Problem(line); };
  Field f(_document ? &_document->root : nullptr, *rule, 0, _fileName, report);
  if (!f.value) return 0;
  if (!f.value->is_array()) {
    f.WrongType();
    return 0;
  }
  std::size_t count = f.Length();
  for (std::size_t i = 0; i < count; ++i) {
    // An element that is not an object still counts, so the indexes match the file. Reads of its
    // fields find nothing and take their defaults, with a further line for each required field.
    if (!(*f.value)[i].is_object())
      Problem(Format("DataFile: {0}: field \"{1}[{2}]\" is not an object; using the defaults", _fileName, f.path, i));
  }
  return count;
}

std::string DataFile::RulesTable(std::string_view fileName, std::span<const DataRule> rules) {
  std::string out = "### " + std::string(fileName) + "\n\n| Field | Type | Range | Default | Max length | Absent |\n" +
                    "|---|---|---|---|---|---|\n";
  for (const DataRule& rule : rules) {
    const bool numeric = rule.type == DataType::Int || rule.type == DataType::Number || rule.type == DataType::Ints;
    const bool sized = rule.type == DataType::Text || rule.type == DataType::Ints || rule.type == DataType::Texts ||
                       rule.type == DataType::List;
    std::string length;
    if (sized) length = std::to_string(rule.maxLength) + (rule.type == DataType::Text ? " bytes" : " elements");
    // An Ints rule has two defaults, the empty array for an absent field and defaultValue for a
    // bad element, and the table shows both.
    std::string defaultText =
        rule.type == DataType::Ints ? "(empty), elements " + NumberText(rule.defaultValue) : DefaultText(rule);
    out += Format("| `{0}` | {1} | {2} | {3} | {4} | {5} |\n", rule.field, TypeText(rule.type),
                  numeric ? RangeText(rule) : "", rule.type == DataType::List ? "" : defaultText, length,
                  rule.optional ? "default, silently" : "error line");
  }
  return out;
}

// Looks at the tree without consulting the rules, so the field needs no rule. A field set to JSON
// null counts as present, though a typed read would report it as the wrong type.
bool DataFile::Has(std::string_view field, std::size_t index) const {
  return _document && FindPath(_document->root, PathOf(field, index)) != nullptr;
}

bool DataFile::HasArray(std::string_view field, std::size_t index) const {
  // Without a document this is null, so a file that did not load answers false, the same as an
  // absent field.
  const Json* value = _document ? FindPath(_document->root, PathOf(field, index)) : nullptr;
  return value && value->is_array();
}

}  // namespace ow
