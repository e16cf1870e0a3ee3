// orewheel-localization: converts the localization file for translators and back.
//   orewheel-localization xml-to-csv Strings.xml Strings.csv
//   orewheel-localization tsv-to-xml Strings.tsv Strings.xml
// Nothing is written when the input has a problem (each is one line on standard error),
// and the output replaces the old file only once it is complete.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/TextFile.h"
#include "game/localization/LocalizationExporter.h"
#include "game/localization/LocalizationManager.h"

namespace {

constexpr const char* USAGE =
    "Usage: orewheel-localization xml-to-csv IN.xml OUT.csv\n"
    "       orewheel-localization tsv-to-xml IN.tsv OUT.xml\n";

std::optional<std::string> ReadFile(const std::string& path) {
  std::string text;
  if (ow::TextFile::Load(path, ow::game::LocalizationManager::MAX_FILE_BYTES, text) != ow::TextFile::Result::Read)
    return std::nullopt;
  return text;
}

bool WriteAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  // A device or a pipe (/dev/stdout) takes the bytes itself: a finished file renamed
  // over it would replace the device node.
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return WriteAll(path, text);
  // A link keeps pointing where it did; the new text replaces the file it names.
  std::string target = path;
  if (std::filesystem::is_symlink(path, ec)) target = std::filesystem::weakly_canonical(path, ec).string();
  if (ec) target = path;
  const std::string partial = target + ".partial";
  if (!WriteAll(partial, text)) {
    std::filesystem::remove(partial, ec);
    return false;
  }
  std::filesystem::rename(partial, target, ec);
  if (ec) std::filesystem::remove(partial, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  const std::string command = argv[1], input = argv[2], output = argv[3];
  if (command != "xml-to-csv" && command != "tsv-to-xml") {
    std::fprintf(stderr, "orewheel-localization: unknown command %s\n%s", command.c_str(), USAGE);
    return 2;
  }
  std::optional<std::string> text = ReadFile(input);
  if (!text) {
    std::fprintf(stderr, "orewheel-localization: cannot read %s\n", input.c_str());
    return 1;
  }
  ow::game::LocalizationExporter exporter;
  std::optional<std::string> result = command == "xml-to-csv" ? exporter.XmlToCSV(*text) : exporter.TSVToXml(*text);
  if (!result) {
    std::fprintf(stderr, "orewheel-localization: %s not written\n", output.c_str());
    return 1;
  }
  if (!WriteFile(output, *result)) {
    std::fprintf(stderr, "orewheel-localization: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
