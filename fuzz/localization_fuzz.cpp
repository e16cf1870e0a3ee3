// Feeds arbitrary bytes to the localization file's check and to both directions of the
// converter: none may crash, hang or read out of bounds, whatever a translator sends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/localization/LocalizationCheck.h"
#include "game/localization/LocalizationExporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = [] {
    ow::Log::SetSink([](ow::LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ow::game::LocalizationCheck::Check(text, "fuzz.xml", {"play"});
  ow::game::LocalizationCheck::FormatArguments(text);
  ow::game::LocalizationExporter exporter;
  exporter.XmlToCSV(text);
  // What the tab table makes must read back as a localization file.
  if (auto xml = ow::game::LocalizationExporter().TSVToXml(text)) {
    ow::game::LocalizationCheck::Check(*xml, "fuzz.xml", {});
    ow::game::LocalizationExporter().XmlToCSV(*xml);
  }
  return 0;
}
