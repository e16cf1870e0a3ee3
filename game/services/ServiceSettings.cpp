/*
 * Loads a JSON settings file and copies single fields out of it into variables that already hold
 * their defaults. Load returns a value only for a JSON object, which the Read overloads then
 * search by field name. Each overload supplies just its type test to ReadField, which does the
 * lookup, the logging and the assignment.
 */
#include "game/services/ServiceSettings.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ow::game {

std::optional<nlohmann::json> ServiceSettings::Load(const std::string& fileName) {
  std::string folder = Engine::Exists() ? Application::AssetsPath() : std::string();
  // Without an engine or an assets path the file is looked up in "data", relative to the working
  // directory.
  std::string path = (folder.empty() ? std::string("data") : folder + "/data") + "/" + fileName;
  std::ifstream in(path);
  if (!in) {
    Log::Error("Data file {0} not found; defaults apply", fileName);
    return std::nullopt;
  }
  // With exceptions turned off, malformed text gives a discarded value instead of throwing, and
  // the next test catches it.
  nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    Log::Error("Data file {0} is not a JSON object; defaults apply", fileName);
    return std::nullopt;
  }
  return data;
}

namespace {
template <typename T, typename Check>
void ReadField(const nlohmann::json& data, const std::string& fileName, const char* field, T& value, Check check) {
  auto it = data.find(field);
  // A missing field is no error: the default stays and nothing is logged.
  if (it == data.end()) return;
  if (!check(*it)) {
    Log::Error("Data file {0}: field {1} has the wrong type; default {2} applies", fileName, field, value);
    return;
  }
  value = it->template get<T>();
}
}  // namespace

void ServiceSettings::Read(const nlohmann::json& data, const std::string& fileName, const char* field, int& value) {
  // Stricter than the float overload: 3.0 is refused here, while a float field accepts both 3 and
  // 3.0.
  ReadField(data, fileName, field, value, [](const nlohmann::json& j) { return j.is_number_integer(); });
}

void ServiceSettings::Read(const nlohmann::json& data, const std::string& fileName, const char* field, float& value) {
  ReadField(data, fileName, field, value, [](const nlohmann::json& j) { return j.is_number(); });
}

void ServiceSettings::Read(const nlohmann::json& data, const std::string& fileName, const char* field, bool& value) {
  ReadField(data, fileName, field, value, [](const nlohmann::json& j) { return j.is_boolean(); });
}

}  // namespace ow::game
