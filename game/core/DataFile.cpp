/*
 * Loads a JSON text whole, parses it and resolves field paths inside it. Open goes through Load
 * and LoadPath, and whether they return a root decides which constructor runs and so the _loaded
 * flag that typed reads, Has and Count test first. A read then walks the tree with Find and hands
 * the node to the Convert overload for its type. An empty result from either step leads to one
 * logged line and the default.
 */
#include "game/core/DataFile.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ow::game {

std::optional<nlohmann::json> DataFile::Load(std::string_view fileName) {
  // Tools that run without an engine read the assets of the source tree.
  std::string assets = Engine::Exists() ? Application::AssetsPath() : std::string(OREWHEEL_SOURCE_ASSETS);
  return LoadPath(assets + "/data/" + std::string(fileName), fileName);
}

std::optional<nlohmann::json> DataFile::LoadPath(const std::string& path, std::string_view fileName) {
  // Binary mode keeps line endings untranslated, so the parser's byte positions match the bytes in
  // the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("DataFile: {0} is missing or unreadable ({1}); using the defaults", fileName, path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  try {
    return nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes; people count lines.
    size_t end = std::min(static_cast<size_t>(e.byte), content.size());
    int line = 1 + static_cast<int>(std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    if (end > 0 && end <= content.size() && content[end - 1] == '\n') --line;
    Log::Error("DataFile: {0} is not valid JSON (line {1}); using the defaults", fileName, line);
    return std::nullopt;
  }
}

DataFile DataFile::Open(std::string_view fileName) {
  std::optional<nlohmann::json> root = Load(fileName);
  if (!root) return DataFile(std::string(fileName));
  return DataFile(std::string(fileName), std::move(*root));
}

DataFile::DataFile(std::string fileName) : _fileName(std::move(fileName)) {}

// Any root counts as loaded, even a JSON null, so its absent fields are logged instead of
// defaulting silently.
DataFile::DataFile(std::string fileName, nlohmann::json root)
    : _fileName(std::move(fileName)), _root(std::move(root)), _loaded(true) {}

// Walks one name or index at a time: items[3].hp takes "items" up to position 5, index 3 up to the
// bracket at 7, skips the dot, then takes "hp". An empty path gives the root. The pointer leads
// into _root, so it must not outlive this reader.
const nlohmann::json* DataFile::Find(std::string_view path) const {
  const nlohmann::json* node = &_root;
  size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      size_t close = path.find(']', i);
      if (close == std::string_view::npos || !node->is_array()) return nullptr;
      size_t index = 0;
      auto r = std::from_chars(path.data() + i + 1, path.data() + close, index);
      // The whole text between the brackets must be an unsigned number inside the array: [], [-1]
      // and [3x] all give null.
      if (r.ec != std::errc() || r.ptr != path.data() + close || index >= node->size()) return nullptr;
      node = &(*node)[index];
      i = close + 1;
      continue;
    }
    size_t end = path.find_first_of(".[", i);
    if (end == std::string_view::npos) end = path.size();
    if (!node->is_object()) return nullptr;
    auto it = node->find(std::string(path.substr(i, end - i)));
    if (it == node->end()) return nullptr;
    node = &*it;
    i = end;
  }
  return node;
}

// The flag matters because Find on an unloaded reader still returns the null root for an empty
// path.
bool DataFile::Has(std::string_view path) const { return _loaded && Find(path) != nullptr; }

std::size_t DataFile::Count(std::string_view path) const {
  if (!_loaded) return 0;
  const nlohmann::json* field = Find(path);
  if (!field) {
    ReportMissing(path);
    return 0;
  }
  if (!field->is_array()) {
    ReportWrongType(path, "an array");
    return 0;
  }
  return field->size();
}

void DataFile::ReportMissing(std::string_view path) const {
  Log::Error("DataFile: {0}: field \"{1}\" is missing; using the default", _fileName, path);
}

void DataFile::ReportWrongType(std::string_view path, std::string_view typeName) const {
  Log::Error("DataFile: {0}: field \"{1}\" is not {2}; using the default", _fileName, path, typeName);
}

// The unnamed pointer only selects the overload. Fractional notation such as 3.0 is refused.
std::optional<int> DataFile::Convert(const nlohmann::json& v, int*) {
  if (v.is_number_integer()) {
    auto n = v.get<std::int64_t>();
    // Unsigned values are tested before the signed range, since 18446744073709551615 turns into -1
    // as a signed 64-bit number and would pass.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return std::nullopt;
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
  }
  return std::nullopt;
}

std::optional<float> DataFile::Convert(const nlohmann::json& v, float*) {
  if (!v.is_number()) return std::nullopt;
  return v.get<float>();
}

std::optional<double> DataFile::Convert(const nlohmann::json& v, double*) {
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();
}

std::optional<bool> DataFile::Convert(const nlohmann::json& v, bool*) {
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

std::optional<std::string> DataFile::Convert(const nlohmann::json& v, std::string*) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

std::optional<Color> DataFile::Convert(const nlohmann::json& v, Color*) {
  if (!v.is_string()) return std::nullopt;
  const std::string& text = v.get_ref<const std::string&>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t rgba = 0;
  auto r = std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  // Six digits get an opaque alpha in the low byte: #FF8000 becomes 0xFF8000FF.
  if (text.size() == 7) rgba = (rgba << 8) | 0xFFu;
  return Color::FromHex(rgba);
}

}  // namespace ow::game
