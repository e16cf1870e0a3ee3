#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace ow::game {

// Reading the localization XML, shared by the game's reader, the converter and the data
// check.
class LocalizationXml {
 public:
  // Parses `text` (UTF-8; the declared encoding is not acted on) and finds the section:
  // the first child element of the root element, which then also holds the children of
  // every later one. False after one error line starting
  // with `who` when the text is not well-formed XML or has no section; `line` numbers of
  // the error count from 1.
  static bool Parse(std::string_view text, pugi::xml_document& document, pugi::xml_node& section, std::string_view who);
  // The concatenated text of every text and CDATA node below `element`.
  static std::string InnerText(const pugi::xml_node& element);
  // The line of the text that a byte offset falls on, counting from 1.
  static int LineOf(std::string_view text, std::ptrdiff_t offset);
};

}  // namespace ow::game
