/*
 * Tests the localization file the game ships, not a made-up one. The raw text goes through the
 * data check, and a parsed copy, arranged by language and key, is searched for untranslated texts
 * and for characters the fonts lack. Both searches look at what a label would draw, with the tags
 * removed and the arguments filled in. A fault in the data gives one failure per text or
 * character, so a single run shows them all.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextScript.h"
#include "engine/ui/Utf8.h"
#include "game/localization/LocalizationCheck.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationXml.h"
#include "tests/support/LogCapture.h"

namespace ow::game {
namespace {

// The shipped file: language code -> key -> text.
using Texts = std::map<std::string, std::map<std::string, std::string>>;

// A file that cannot be opened gives an empty string and no error here. The tests notice it later,
// by a failed check or an empty map.
std::string ShippedXml() {
  std::ifstream in(std::string(OREWHEEL_SOURCE_ASSETS) + "/" + LocalizationManager::RESOURCE_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Texts ShippedTexts() {
  Texts texts;
  pugi::xml_document document;
  pugi::xml_node section;
  std::string xml = ShippedXml();
  // A file that does not parse gives an empty map, so callers must check the size before they
  // loop, or they would pass without testing anything.
  if (!LocalizationXml::Parse(xml, document, section, "test")) return texts;
  // Nodes that are not elements, such as comments, are skipped. When a key has two texts in one
  // language the later one replaces the earlier; finding duplicates is left to the data check.
  for (pugi::xml_node key : section.children("TextKey"))
    for (pugi::xml_node element : key.children())
      if (element.type() == pugi::node_element)
        texts[element.name()][key.attribute("name").value()] = LocalizationXml::InnerText(element);
  return texts;
}

// What a label draws of a text: the tags gone, each format argument a number.
std::u32string Visible(const std::string& text) {
  // Working on bytes is enough here, because a brace byte in UTF-8 is always a brace and never
  // part of another character. Decoding comes last.
  std::string plain;
  for (const RichSegment& segment : RichTextParser::Parse(text))
    if (segment.kind == RichSegment::Kind::Text) plain += segment.text;
  std::string shown;
  for (size_t i = 0; i < plain.size(); ++i) {
    // Matches a brace, one character and a brace. All ten digits go in, since the argument may
    // hold any of them at run time and each needs a glyph: "{0} coins" becomes "0123456789 coins".
    // The extra 2 and the loop's own step skip the three characters.
    if (plain[i] == '{' && i + 2 < plain.size() && plain[i + 2] == '}') {
      shown += "0123456789";
      i += 2;
    } else {
      shown += plain[i];
    }
  }
  return Utf8::Decode(shown);
}

TEST(ShippedStrings, PassTheDataCheck) {
  std::vector<std::string> required(LocalizationKeys::ALL.begin(), LocalizationKeys::ALL.end());
  // Has to exist before the check runs, or the lines would be missed. Each line becomes a failure
  // of its own, so the output names the keys and not just a number.
  test::LogCapture logs;
  EXPECT_EQ(LocalizationCheck::Check(ShippedXml(), "Strings.xml", required), 0);
  for (const std::string& line : logs.Errors()) ADD_FAILURE() << line;
}

// Words that are the same in English and in that language.
const std::set<std::pair<std::string, std::string>> SAME_WORD = {{"smoke_gold", "DE"}};

TEST(ShippedStrings, NoEnglishIsLeftInAnotherLanguage) {
  Texts texts = ShippedTexts();
  // Stops the test on an unreadable file, and also when a language is missing or there is one too
  // many.
  ASSERT_EQ(texts.size(), LocalizationManager::SUPPORTED_LANGS.size());
  const auto& english = texts["EN"];
  for (const auto& [language, keys] : texts) {
    if (language == "EN") continue;
    // These three languages are tested for stray Latin letters, the others only for a text equal
    // to the English one. A new language in another script has to be added here to get the
    // stricter test.
    const bool latinScript = language != "RU" && language != "HI" && language != "AR";
    for (const auto& [key, text] : keys) {
      std::u32string shown = Visible(text);
      bool hasLetters = false;
      // A text without letters, such as a bare number, is rightly the same in all languages and
      // must not be reported.
      for (char32_t c : shown) hasLetters = hasLetters || TextScripts::Of(c).has_value();
      if (latinScript) {
        if (hasLetters && text == english.at(key) && !SAME_WORD.count({key, language}))
          ADD_FAILURE() << key << " in " << language << " is the English text";
      } else {
        bool latin = std::any_of(shown.begin(), shown.end(),
                                 [](char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
        if (latin) ADD_FAILURE() << key << " in " << language << " has Latin letters: " << text;
      }
    }
  }
}

// Every character of every text has a glyph in the font the label draws it with:
// letters in their script's font, and spaces, digits and punctuation in the font of
// every script of the text, since they take the script of the letters beside them.
TEST(ShippedStrings, TheFontsHaveEveryGlyph) {
  // Declared before the fonts, so it is destroyed after them and is still there when they are
  // closed.
  FontLibrary library;
  std::map<TextScript, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts;
  for (TextScript script : {TextScript::Latin, TextScript::Arabic, TextScript::Devanagari}) {
    const std::string& file = library.FontFile(script);
    ASSERT_FALSE(file.empty()) << TextScripts::Tag(script);
    if (script != TextScript::Latin) {
      EXPECT_NE(file.find("Noto"), std::string::npos) << file;
    }
    // The test asks only whether a glyph exists, so the size of 16 has no influence on the result.
    fonts.emplace(script,
                  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(TTF_OpenFont(file.c_str(), 16), TTF_CloseFont));
    ASSERT_NE(fonts.at(script), nullptr) << file;
  }
  Texts texts = ShippedTexts();
  ASSERT_FALSE(texts.empty());
  for (const auto& [language, keys] : texts) {
    for (const auto& [key, text] : keys) {
      std::u32string shown = Visible(text);
      std::set<TextScript> scripts = {TextScript::Latin};
      for (char32_t c : shown)
        if (auto s = TextScripts::Of(c)) scripts.insert(*s);
      // Latin is in the set from the start so that a text of digits alone is checked against one
      // font. It is taken out again when another script is present and no Latin letter is: "العب
      // 5" is checked with the Arabic font only. Without the size test the digits-only text would
      // lose its one font and nothing would be checked.
      if (scripts.size() > 1 &&
          !std::any_of(shown.begin(), shown.end(), [](char32_t c) { return TextScripts::Of(c) == TextScript::Latin; }))
        scripts.erase(TextScript::Latin);
      for (char32_t c : shown) {
        std::optional<TextScript> own = TextScripts::Of(c);
        for (TextScript script : scripts) {
          // A letter is looked up only in its own script's font. A character without a script,
          // such as a blank or a digit, has to be in the font of each script left in the set.
          if (own && *own != script) continue;
          if (TTF_GlyphIsProvided32(fonts.at(script).get(), c) == 0)
            ADD_FAILURE() << key << " in " << language << ": U+" << std::hex << static_cast<std::uint32_t>(c)
                          << " missing from the " << TextScripts::Tag(script) << " font";
        }
      }
    }
  }
}

}  // namespace
}  // namespace ow::game
