#include "game/localization/LocalizationXml.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ow::game {
namespace {

// Walks depth first, so the pieces join in document order: "Dig ", a nested element holding "now"
// and a final "!" give "Dig now!". Comments and other node types add nothing.
void AppendText(const pugi::xml_node& node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out += child.value();
    else if (child.type() == pugi::node_element)
      AppendText(child, out);
  }
}

}  // namespace

bool LocalizationXml::Parse(std::string_view text, pugi::xml_document& document, pugi::xml_node& section,
                            std::string_view who) {
  // A text of white space alone is a text (a translation may be a single space).
  const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
  pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) {
    Log::Error("{0}: the localization file is not well-formed XML (line {1}: {2})", who, LineOf(text, result.offset),
               result.description());
    return false;
  }
  section = document.document_element().first_child();
  while (section && section.type() != pugi::node_element) section = section.next_sibling();
  if (!section) {
    Log::Error("{0}: the localization file has no section", who);
    return false;
  }
  // Each feature keeps its texts in a section of its own: the later sections' keys join the
  // first, in file order, so every reader sees one list.
  for (pugi::xml_node later = section.next_sibling(); later;) {
    pugi::xml_node next = later.next_sibling();
    if (later.type() == pugi::node_element) {
      while (pugi::xml_node child = later.first_child()) section.append_move(child);
      document.document_element().remove_child(later);
    }
    later = next;
  }
  return true;
}

std::string LocalizationXml::InnerText(const pugi::xml_node& element) {
  std::string out;
  AppendText(element, out);
  return out;
}

int LocalizationXml::LineOf(std::string_view text, std::ptrdiff_t offset) {
  auto end = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

}  // namespace ow::game
