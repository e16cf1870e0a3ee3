#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ow::game {

// Reads the services' settings files from the game's data folder. A missing or malformed
// file, or a field of the wrong type, is one error line naming the file (and the field);
// the value passed in is kept as the default.
class ServiceSettings {
 public:
  static std::optional<nlohmann::json> Load(const std::string& fileName);
  static void Read(const nlohmann::json& data, const std::string& fileName, const char* field, int& value);
  static void Read(const nlohmann::json& data, const std::string& fileName, const char* field, float& value);
  static void Read(const nlohmann::json& data, const std::string& fileName, const char* field, bool& value);
};

}  // namespace ow::game
