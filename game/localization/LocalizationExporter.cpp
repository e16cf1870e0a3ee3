/*
 * Turns localization XML into a semicolon table, and a tab-separated table into XML, with one
 * in-memory content between reading and writing. A reader empties that content, then fills the
 * language list, the key list and the map of texts. A writer walks the two lists, which fix the
 * order of columns and rows, looks the texts up in the map and empties everything again. One read
 * therefore feeds one save.
 */
#include "game/localization/LocalizationExporter.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "game/localization/LocalizationXml.h"

namespace ow::game {
namespace {

// The parts are views into `text`, which must outlive them. There is one part more than there are
// separators: "a;;b" gives "a", "" and "b", and an empty text gives one empty part, so callers may
// take front() unchecked.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n' ||
                           text.back() == '\v' || text.back() == '\f'))
    text.remove_suffix(1);
  return text;
}

// Language codes become element names, so they must be XML names ("EN", "pt-BR").
bool IsElementName(std::string_view code) {
  // The cast keeps bytes above 127 from reaching isalpha as negative numbers, which is undefined
  // behaviour.
  if (code.empty() || !(std::isalpha(static_cast<unsigned char>(code.front())) || code.front() == '_')) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

// The three members change together: the writers look up each entry of _keys in _content without
// checking that it is there.
void LocalizationExporter::Clear() {
  _languages.clear();
  _keys.clear();
  _content.clear();
}

// A new key goes to the end of _keys. A known one keeps its place but loses its texts, so a later
// table row for the same key replaces the earlier row whole. The reference stays good while other
// keys are added, as map nodes do not move.
std::map<std::string, std::string>& LocalizationExporter::NewKey(const std::string& key) {
  auto it = _content.find(key);
  if (it == _content.end()) {
    _keys.push_back(key);
    return _content[key];
  }
  it->second.clear();
  return it->second;
}

const std::string* LocalizationExporter::Find(std::string_view key, std::string_view language) const {
  auto it = _content.find(key);
  if (it == _content.end()) return nullptr;
  auto text = it->second.find(std::string(language));
  return text == it->second.end() ? nullptr : &text->second;
}

bool LocalizationExporter::CreateContentFromXml(std::string_view xmlText) {
  Clear();
  pugi::xml_document document;
  pugi::xml_node section;
  if (!LocalizationXml::Parse(xmlText, document, section, "LocalizationExporter")) return false;
  std::vector<pugi::xml_node> textKeys;
  for (; section; section = LocalizationXml::NextSection(section))
    for (pugi::xml_node node : section.children()) textKeys.push_back(node);
  for (pugi::xml_node textKey : textKeys) {
    if (textKey.type() != pugi::node_element || std::string_view(textKey.name()) != "TextKey") continue;
    std::string key = textKey.attribute("name").value();
    // Has to come before NewKey, which would empty the texts of the first one. A missing name
    // attribute reads as "", so two nameless keys clash as well.
    if (_content.count(key) != 0) {
      Log::Error("LocalizationExporter: TextKey duplicate! " + key);
      return false;
    }
    auto& texts = NewKey(key);
    for (pugi::xml_node element : textKey.children()) {
      if (element.type() != pugi::node_element) continue;
      std::string language = element.name();
      // Columns follow first appearance over all keys: EN, RU under one key and EN, AR under the
      // next give EN, RU, AR.
      if (std::find(_languages.begin(), _languages.end(), language) == _languages.end()) _languages.push_back(language);
      // Two elements of one language: the first counts, as in the game.
      texts.emplace(language, LocalizationXml::InnerText(element));
    }
  }
  return true;
}

bool LocalizationExporter::CreateContentFromTsv(std::string_view tsvText) {
  Clear();
  std::vector<std::string_view> lines = Split(tsvText, '\n');
  for (std::string_view& line : lines)
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lines.empty() || lines.front().empty()) {
    Log::Error("LocalizationExporter: the table has no header line");
    return false;
  }
  std::vector<std::string_view> header = Split(lines.front(), '\t');
  for (size_t i = 1; i < header.size(); ++i) _languages.emplace_back(TrimEnd(header[i]));
  // Each code is searched for among those before it. With EN, RU, EN the third is found at index 0
  // and reported as cell 4, since i counts from 0 and the ignored first cell is not in _languages.
  // A tab at the end of the header adds an empty code, which fails too.
  for (size_t i = 0; i < _languages.size(); ++i) {
    if (IsElementName(_languages[i]) &&
        std::find(_languages.begin(), _languages.begin() + static_cast<std::ptrdiff_t>(i), _languages[i]) ==
            _languages.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    Log::Error("LocalizationExporter: header cell {0} \"{1}\" is not a language code, or is there twice", i + 2,
               _languages[i]);
    return false;
  }
  // A bad row does not stop the reading, so one run reports every bad row.
  bool complete = true;
  for (size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    std::vector<std::string_view> cells = Split(lines[n], '\t');
    if (cells.front().empty()) {
      Log::Error("LocalizationExporter: line {0} has no key", n + 1);
      complete = false;
      continue;
    }
    auto& texts = NewKey(std::string(cells.front()));
    // Text j sits in cell j + 1, after the key. With EN and RU, a row of "k" and "hi" sets EN
    // alone and is reported as 1 of 2 texts; cells beyond the last language are ignored.
    for (size_t j = 0; j < _languages.size() && j + 1 < cells.size(); ++j)
      texts[_languages[j]] = std::string(cells[j + 1]);
    if (cells.size() < _languages.size() + 1) {
      Log::Error("LocalizationExporter: line {0} (key {1}) has {2} of {3} texts", n + 1, std::string(cells.front()),
                 cells.size() - 1, _languages.size());
      complete = false;
    }
  }
  return complete;
}

std::optional<std::string> LocalizationExporter::SaveContentToCSV() {
  std::string csv = "KEY";
  for (const std::string& language : _languages) csv += ";" + language;
  csv += '\n';
  bool writable = true;
  for (const std::string& key : _keys) {
    if (key.find_first_of(";\n\r") != std::string::npos) {
      Log::Error("LocalizationExporter: key {0} holds a semicolon or a line break; the table cannot carry it", key);
      writable = false;
    }
    csv += key;
    const auto& texts = _content.find(key)->second;
    for (const std::string& language : _languages) {
      auto text = texts.find(language);
      csv += ';';
      if (text == texts.end()) continue;  // a missing text stays an empty cell, so the columns hold
      if (text->second.find_first_of(";\n\r") != std::string::npos) {
        Log::Error(
            "LocalizationExporter: text of {0} in {1} holds a semicolon or a line break; the table cannot carry it",
            key, language);
        writable = false;
      }
      csv += text->second;
    }
    csv += '\n';
  }
  // The header and each row end in a line feed, so there is always one to drop; empty content
  // gives just "KEY".
  csv.pop_back();
  Clear();
  if (!writable) return std::nullopt;
  return csv;
}

std::string LocalizationExporter::SaveContentToXML() {
  std::string xml = XML_HEADER;
  xml += "\n<Localization>\n\t<Section>";
  for (const std::string& key : _keys) {
    xml += "\n\t\t<TextKey name = \"" + EscapeAttribute(key) + "\">";
    const auto& texts = _content.find(key)->second;
    for (const std::string& language : _languages) {
      auto text = texts.find(language);
      // A missing text writes no element at all, while an empty one writes an empty element.
      if (text == texts.end()) continue;
      xml.append("\n\t\t\t<").append(language).append(">").append(EscapeText(text->second));
      xml.append("</").append(language).append(">");
    }
    xml += "\n\t\t</TextKey>";
  }
  xml += "\n\t</Section>\n</Localization>";
  Clear();
  return xml;
}

std::optional<std::string> LocalizationExporter::XmlToCSV(std::string_view xmlText) {
  if (!CreateContentFromXml(xmlText)) {
    // A failed read can leave the keys met before the error, and they should not linger in the
    // object.
    Clear();
    return std::nullopt;
  }
  return SaveContentToCSV();
}

std::optional<std::string> LocalizationExporter::TSVToXml(std::string_view tsvText) {
  if (!CreateContentFromTsv(tsvText)) {
    Clear();
    return std::nullopt;
  }
  return SaveContentToXML();
}

// Each input character is looked at once, so the ampersands put in here are not escaped again.
std::string LocalizationExporter::EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        // A bare carriage return would read back as a line feed.
        out += "&#13;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LocalizationExporter::EscapeAttribute(std::string_view text) {
  std::string out;
  // Quotes are replaced after EscapeText has run; the other way round, the ampersand of each new
  // entity would be escaped a second time. Line feeds and tabs need entities because XML readers
  // turn raw ones in an attribute into spaces.
  for (char c : EscapeText(text)) {
    if (c == '"')
      out += "&quot;";
    else if (c == '\n')
      out += "&#10;";
    else if (c == '\t')
      out += "&#9;";
    else
      out += c;
  }
  return out;
}

}  // namespace ow::game
