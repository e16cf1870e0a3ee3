/*
 * Checks a localization XML text, logs what is wrong with it and returns the number of problems.
 * CheckFile loads the file and hands its text to Check, which parses it, walks the entries of the
 * sections, compares each key's texts with the supported languages and with the English format
 * arguments, and last looks for the required keys among those found. One counter serves all these
 * steps and goes on rising after the logging stops, so the result is the full count.
 */
#include "game/localization/LocalizationCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationXml.h"

namespace ow::game {

namespace {
// As for the data files: a screenful of lines, then the count of the rest.
constexpr int MAX_LINES = 20;
}  // namespace

int LocalizationCheck::CheckFile(const std::string& path, std::string_view fileName,
                                 const std::vector<std::string>& requiredKeys) {
  std::string text;
  switch (TextFile::Load(path, LocalizationManager::MAX_FILE_BYTES, text)) {
    case TextFile::Result::Read:
      return Check(text, fileName, requiredKeys);
    case TextFile::Result::TooLarge:
      Log::Error("Localization: {0} is larger than {1} bytes ({2})", std::string(fileName),
                 LocalizationManager::MAX_FILE_BYTES, path);
      return 1;
    case TextFile::Result::Unreadable:
      break;
  }
  Log::Error("Localization: {0} is missing or unreadable ({1})", std::string(fileName), path);
  return 1;
}

// Scans for an opening brace, digits and then a closing brace, colon or comma. In "{1} of {0:N0}
// {{2}}" the doubled brace is stepped over, which leaves {0, 1}; "{}" and "{name}" have no digits
// and do not count.
std::vector<int> LocalizationCheck::FormatArguments(std::string_view text) {
  std::set<int> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;  // "{{" is a brace
      continue;
    }
    size_t j = i + 1;
    // The bound of 1000 in the loop below keeps n at 9999 or less, so it cannot overflow. A run
    // such as "{12345}" stops before the 5, fails the test for a closing character and is not
    // counted.
    int n = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && n < 1000) n = n * 10 + (text[j++] - '0');
    if (j > i + 1 && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ',')) found.insert(n);
  }
  return {found.begin(), found.end()};
}

int LocalizationCheck::Check(std::string_view xmlText, std::string_view fileName,
                             const std::vector<std::string>& requiredKeys) {
  const std::string file(fileName);
  pugi::xml_document document;
  pugi::xml_node section;
  // Without a parsed document there is nothing further to check, so this is one problem.
  if (!LocalizationXml::Parse(xmlText, document, section, "Localization: " + file)) return 1;
  int problems = 0;
  // The line is counted from the start of the text, so only for the lines shown.
  auto report = [&](const pugi::xml_node& node, const std::string& what) {
    if (++problems <= MAX_LINES)
      Log::Error("Localization: {0} line {1}: {2}", file, LocalizationXml::LineOf(xmlText, node.offset_debug()), what);
  };
  std::vector<std::string> languages;
  languages.reserve(LocalizationManager::SUPPORTED_LANGS.size());
  for (const char* code : LocalizationManager::SUPPORTED_LANGS)
    languages.push_back(*LocalizationManager::SupportedCode(code));

  std::set<std::string> keys;
  std::vector<pugi::xml_node> textKeys;
  // The nodes of all sections go into one list, so a key that comes back in a later section is
  // found as a repeat too.
  for (; section; section = LocalizationXml::NextSection(section))
    for (pugi::xml_node node : section.children()) textKeys.push_back(node);
  for (pugi::xml_node textKey : textKeys) {
    if (textKey.type() != pugi::node_element) continue;
    if (std::string_view(textKey.name()) != "TextKey") {
      report(textKey, "element <" + std::string(textKey.name()) + "> is not a TextKey");
      continue;
    }
    const std::string key = textKey.attribute("name").value();
    if (key.empty()) {
      report(textKey, "a TextKey has no name");
      continue;
    }
    // Only the first entry of a repeated key has its texts checked.
    if (!keys.insert(key).second) {
      report(textKey, Format("key \"{0}\" is there twice", key));
      continue;
    }
    std::map<std::string, std::string> texts;
    for (pugi::xml_node element : textKey.children()) {
      if (element.type() != pugi::node_element) continue;
      const std::string language = element.name();
      if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
        report(element, Format("key \"{0}\" has a text in {1}, which is not a supported language", key, language));
      } else if (!texts.emplace(language, LocalizationXml::InnerText(element)).second) {
        // emplace keeps the first text, and that is the one compared below.
        report(element, Format("key \"{0}\" has two texts in {1}", key, language));
      }
    }
    const auto english = texts.find(LocalizationManager::DEFAULT_LANGUAGE);
    // Without an English text there is nothing to compare with: the loop reports that text as
    // missing and skips the argument check for the other languages.
    const std::vector<int> arguments = english == texts.end() ? std::vector<int>() : FormatArguments(english->second);
    for (const std::string& language : languages) {
      auto text = texts.find(language);
      if (text == texts.end()) {
        report(textKey, Format("key \"{0}\" has no text in {1}", key, language));
      } else if (text->second.empty()) {
        report(textKey, Format("key \"{0}\" has an empty text in {1}", key, language));
      } else if (english != texts.end() && FormatArguments(text->second) != arguments) {
        // Order and repeats do not matter: "{0} of {1}" and "{1}: {0}" both give {0, 1}, while
        // "{0}" alone is reported.
        report(textKey, Format("key \"{0}\" in {1} uses other format arguments than in EN", key, language));
      }
    }
  }
  // A key whose texts were reported above still counts as present here. A missing one has no node,
  // so its message carries no line number.
  for (const std::string& key : requiredKeys) {
    if (keys.count(key) != 0) continue;
    if (++problems <= MAX_LINES)
      Log::Error("Localization: {0}: key \"{1}\" is used by the game but has no TextKey", file, key);
  }
  // With 23 problems, 20 are logged one by one and this line gives the other 3.
  if (problems > MAX_LINES)
    Log::Error("Localization: {0}: … and {1:N0} more problems in {0}", file, problems - MAX_LINES);
  return problems;
}

}  // namespace ow::game
