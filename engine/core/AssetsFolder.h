#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ow {

// Finds the folder the game's data files are read from, so that the game runs from
// wherever it is installed or copied: the folder given (--assets), else
// $OREWHEEL_ASSETS, else one found from the program's own file: an "assets" folder beside
// it, else "../share/orewheel" from the program's folder, where `cmake --install` puts
// them (the build tree links the same place to the source's assets). Nothing of the
// machine that built it is compiled in.
class AssetsFolder {
 public:
  static constexpr const char* ENV_VARIABLE = "OREWHEEL_ASSETS";
  // Where nothing is found: the "assets" folder of the current folder, after one error line.
  static constexpr const char* FALLBACK = "assets";

  // The folder to read; `given` wins when not empty.
  static std::string Find(const std::string& given = "");
  // The running engine's folder (Application::AssetsPath()); without an engine (tools,
  // tests), the one Find() gives.
  static std::string Current();
  // The assets belonging to the program at `program`, if one of its places exists.
  static std::optional<std::string> FindBeside(const std::filesystem::path& program);
  // The running program's own file (empty when the system cannot tell).
  static std::filesystem::path ProgramFile();
};

}  // namespace ow
