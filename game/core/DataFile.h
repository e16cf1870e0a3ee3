#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ow::game {

// One JSON data file of assets/data, and typed reads of its fields by path.
//
// A path names a field from the root: "maxWeaponId", "items[3].hp", "levels[0].source",
// "tables.crit[2]". Each Read returns the field's value, or `defaultValue` after one error
// line naming the file and the field when the field is missing or has the wrong type:
//   DataFile: pickaxes.json: field "items[3].hp" is missing; using the default
//   DataFile: pickaxes.json: field "items[3].hp" is not an integer; using the default
// A reader whose file did not load (Open of a missing or malformed file) has already
// logged its one error line; its reads return the defaults without further lines.
//
// Types: int (a whole JSON number in int range), float and double (any JSON number),
// bool, std::string, Color (a text "#RRGGBB" or "#RRGGBBAA"), and std::vector of int,
// float or std::string (a JSON array whose every element has that type; otherwise the
// whole field takes the default).
class DataFile {
 public:
  // Reads <Application::AssetsPath()>/data/<fileName> (the source tree's assets when no
  // engine runs). A missing, unreadable or malformed file gives std::nullopt after one
  // error line naming the file.
  static std::optional<nlohmann::json> Load(std::string_view fileName);
  // The same for a file anywhere; `fileName` is the name used in the error line.
  static std::optional<nlohmann::json> LoadPath(const std::string& path, std::string_view fileName);
  // Load() bound to a reader.
  static DataFile Open(std::string_view fileName);

  // A reader with nothing loaded: every read gives its default silently.
  explicit DataFile(std::string fileName);
  DataFile(std::string fileName, nlohmann::json root);

  // One read without a reader object.
  template <typename T>
  static T Read(const nlohmann::json& root, std::string_view fileName, std::string_view path, T defaultValue) {
    return DataFile(std::string(fileName), root).Read<T>(path, std::move(defaultValue));
  }

  bool IsLoaded() const { return _loaded; }
  const std::string& FileName() const { return _fileName; }
  const nlohmann::json& Root() const { return _root; }

  // Whether the field exists, without logging: for optional fields.
  bool Has(std::string_view path) const;
  // The number of elements of the array at `path`; 0 after one error line when the field
  // is missing or not an array (silently for a reader with nothing loaded).
  std::size_t Count(std::string_view path) const;

  template <typename T>
  T Read(std::string_view path, T defaultValue) const {
    if (!_loaded) return defaultValue;
    const nlohmann::json* field = Find(path);
    if (!field) {
      ReportMissing(path);
      return defaultValue;
    }
    std::optional<T> value = Convert(*field, static_cast<T*>(nullptr));
    if (!value) {
      ReportWrongType(path, TypeName(static_cast<T*>(nullptr)));
      return defaultValue;
    }
    return std::move(*value);
  }

  // Reads a field only when it is present: absent optional fields keep `defaultValue`
  // silently, present ones of the wrong type still log.
  template <typename T>
  T ReadOptional(std::string_view path, T defaultValue) const {
    return Has(path) ? Read<T>(path, std::move(defaultValue)) : defaultValue;
  }

  // The JSON value at `path`, or null when there is none.
  const nlohmann::json* Find(std::string_view path) const;

 private:
  void ReportMissing(std::string_view path) const;
  void ReportWrongType(std::string_view path, std::string_view typeName) const;

  static std::optional<int> Convert(const nlohmann::json& v, int*);
  static std::optional<float> Convert(const nlohmann::json& v, float*);
  static std::optional<double> Convert(const nlohmann::json& v, double*);
  static std::optional<bool> Convert(const nlohmann::json& v, bool*);
  static std::optional<std::string> Convert(const nlohmann::json& v, std::string*);
  static std::optional<Color> Convert(const nlohmann::json& v, Color*);
  template <typename E>
  static std::optional<std::vector<E>> Convert(const nlohmann::json& v, std::vector<E>*) {
    if (!v.is_array()) return std::nullopt;
    std::vector<E> out;
    out.reserve(v.size());
    for (const nlohmann::json& element : v) {
      std::optional<E> e = Convert(element, static_cast<E*>(nullptr));
      if (!e) return std::nullopt;
      out.push_back(std::move(*e));
    }
    return out;
  }

  static std::string_view TypeName(int*) { return "an integer"; }
  static std::string_view TypeName(float*) { return "a number"; }
  static std::string_view TypeName(double*) { return "a number"; }
  static std::string_view TypeName(bool*) { return "a true/false value"; }
  static std::string_view TypeName(std::string*) { return "a text"; }
  static std::string_view TypeName(Color*) { return "a colour text #RRGGBB or #RRGGBBAA"; }
  static std::string_view TypeName(std::vector<int>*) { return "an array of integers"; }
  static std::string_view TypeName(std::vector<float>*) { return "an array of numbers"; }
  static std::string_view TypeName(std::vector<std::string>*) { return "an array of texts"; }

  std::string _fileName;
  nlohmann::json _root;
  bool _loaded = false;
};

}  // namespace ow::game
