#include "engine/core/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ow {

namespace {

// Set by CMake from the install's bin and data folders (relative, the same on every
// machine).
constexpr const char* ASSETS_FROM_PROGRAM = OREWHEEL_ASSETS_FROM_PROGRAM;

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string AssetsFolder::Find(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* env = std::getenv(ENV_VARIABLE); env && *env) return env;
  std::filesystem::path program = ProgramFile();
  if (auto found = FindBeside(program)) return *found;
  Log::Error("Assets: no assets folder beside {0}; reading {1} of the current folder (give --assets DIR)",
             program.string(), FALLBACK);
  return FALLBACK;
}

std::string AssetsFolder::Current() { return Engine::Exists() ? Application::AssetsPath() : Find(); }

std::optional<std::string> AssetsFolder::FindBeside(const std::filesystem::path& program) {
  if (program.empty()) return std::nullopt;
  const std::filesystem::path folder = program.parent_path();
  for (const std::filesystem::path& place : {folder / "assets", folder / ASSETS_FROM_PROGRAM}) {
    if (IsFolder(place)) return place.lexically_normal().string();
  }
  return std::nullopt;
}

std::filesystem::path AssetsFolder::ProgramFile() {
  // Linux's own record of the running file; links and moves of the prefix are resolved.
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

}  // namespace ow
