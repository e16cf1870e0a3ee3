#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/context/DataAssets.h"
#include "game/localization/LocalizationManager.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// A localization file written the way the converter writes it.
struct XmlKey {
  std::string name;
  std::vector<std::pair<std::string, std::string>> texts;  // language code, text (raw XML)
};

inline std::string MakeXml(const std::vector<XmlKey>& keys) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf - 16\"?>\n<Localization>\n\t<Section>";
  for (const XmlKey& key : keys) {
    xml += "\n\t\t<TextKey name = \"" + key.name + "\">";
    for (const auto& [language, text] : key.texts)
      xml.append("\n\t\t\t<").append(language).append(">").append(text).append("</").append(language).append(">");
    xml += "\n\t\t</TextKey>";
  }
  return xml + "\n\t</Section>\n</Localization>";
}

// A headless engine with fresh data assets, so the manager starts in English with no
// table, as at a real start.
class LocalizationTest : public ow::test::EngineTest {
 protected:
  void SetUp() override { EngineTest::SetUp(); }
};

}  // namespace ow::game::test
