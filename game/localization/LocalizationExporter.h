#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ow::game {

// Converts the localization file between its XML form (what the game reads) and the
// flat tables translators work in: XML -> semicolon table, tab-separated table -> XML.
//
// The XML:
//   <?xml version="1.0" encoding="utf - 16"?>
//   <Localization>
//   	<Section>
//   		<TextKey name = "level_0">
//   			<EN>Level {0}</EN>
//   			<RU>Уровень {0}</RU>
//   		</TextKey>
//   	</Section>
//   </Localization>
// Files are stored as UTF-8 whatever the declaration says; readers ignore it.
//
// The semicolon table has a header "KEY;EN;RU..." and one line per key, cells neither
// quoted nor escaped, so a text holding ";" or a line break cannot be written: each such
// text is one error line naming the key and the language, and no table is made.
//
// The tab-separated table: a header whose first cell is ignored and whose other cells are
// language codes (trailing white space trimmed), then one line per key with one text per
// language. Carriage returns at line ends and empty lines are dropped; a line with fewer
// texts than languages gets an error line and keeps the texts it has.
class LocalizationExporter {
 public:
  static constexpr const char* XML_HEADER = "<?xml version=\"1.0\" encoding=\"utf - 16\"?>";

  // Fills the content from an XML text. Stops at the first key met twice, after the error
  // "LocalizationExporter: TextKey duplicate! <key>"; what was read before stays. False
  // when the text is not a localization file or holds a duplicate.
  bool CreateContentFromXml(std::string_view xmlText);
  bool CreateContentFromTsv(std::string_view tsvText);

  // The semicolon table of the content, or nothing (after one error line per text that
  // cannot be written). The content is emptied either way.
  std::optional<std::string> SaveContentToCSV();
  // The XML text of the content; the content is emptied.
  std::string SaveContentToXML();

  // Both conversions in one call each.
  std::optional<std::string> XmlToCSV(std::string_view xmlText);
  std::optional<std::string> TSVToXml(std::string_view tsvText);

  const std::vector<std::string>& Languages() const { return _languages; }
  // Keys in order of first appearance.
  const std::vector<std::string>& Keys() const { return _keys; }
  // The text of a key in a language; null when there is none.
  const std::string* Find(std::string_view key, std::string_view language) const;

  static std::string EscapeText(std::string_view text);
  static std::string EscapeAttribute(std::string_view text);

 private:
  void Clear();
  std::map<std::string, std::string>& NewKey(const std::string& key);

  std::vector<std::string> _languages;
  std::vector<std::string> _keys;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> _content;
};

}  // namespace ow::game
