/*
 * Checks the shipped texts themselves, not the code that shows them: completeness, leftover
 * English, font coverage, the glossary's wording and local punctuation. The file is read from the
 * source tree and turned into a map by language and key, which most tests walk, collecting
 * failures so that one run lists many. Two of them first reduce a text to what a label would draw.
 * The glossary is a Markdown document, parsed here from its tables, so editing it changes what the
 * tests demand.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

std::string ShippedXml() {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
  // string.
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
  // On a failed parse the map stays empty, so callers that need texts assert its size first.
  if (!LocalizationXml::Parse(xml, document, section, "test")) return texts;
  // Only TextKey elements count, and within them only element nodes, which leaves out the comments
  // and whitespace between the languages. If a key has two texts in one language, the later one
  // wins here.
  for (pugi::xml_node key : LocalizationXml::SectionChildren(section)) {
    if (std::string_view(key.name()) != "TextKey") continue;
    for (pugi::xml_node element : key.children())
      if (element.type() == pugi::node_element)
        texts[element.name()][key.attribute("name").value()] = LocalizationXml::InnerText(element);
  }
  return texts;
}

// What a label draws of a text: the tags gone, each format argument a number.
std::u32string Visible(const std::string& text) {
  std::string plain;
  // Only text segments are kept, so a sprite's name inside a tag is not taken for words on the
  // screen.
  for (const RichSegment& segment : RichTextParser::Parse(text))
    if (segment.kind == RichSegment::Kind::Text) plain += segment.text;
  std::string shown;
  for (size_t i = 0; i < plain.size(); ++i) {
    // Matches a brace, one byte and a closing brace, as in {0}; the length test keeps i + 2 inside
    // the string. All ten digits go in, so the glyph test covers whatever number is filled in. The
    // loop's own step skips the third byte. A longer form such as {1:D2} stays as written.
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
  // Has to exist before the check runs, to catch the lines it logs; each then becomes a failure of
  // its own, naming the problem instead of just a count.
  test::LogCapture logs;
  EXPECT_EQ(LocalizationCheck::Check(ShippedXml(), "Strings.xml", required), 0);
  for (const std::string& line : logs.Errors()) ADD_FAILURE() << line;
}

// Words that are the same in English and in these languages.
const std::map<std::string, std::set<std::string>> SAME_WORD = {
    {"smoke_gold", {"DE"}},
    {"shop", {"DE"}},
    {"skins", {"DE"}},
    {"arena", {"TR", "ES", "PT", "ID", "DE", "IT"}},
    {"arena_level", {"ID"}},
    {"level_0", {"DE", "ID"}},
    {"skin_104", {"PT"}},
    {"skin_110", {"ID"}},
    {"skin_alien", {"DE", "ID"}},
    {"skin_astronaut", {"DE", "ID"}},
    {"skin_panda", {"TR", "ES", "PT", "FR", "ID", "DE", "IT"}},
    {"skin_pirate", {"FR"}},
    {"skin_robot", {"TR", "ES", "FR", "ID", "IT"}},
    {"skin_vampire", {"FR"}},
    {"skin_viking", {"TR", "PT", "FR", "ID"}},
};

// A key that is not in the list has no exception in any language.
bool SameWord(const std::string& key, const std::string& language) {
  auto it = SAME_WORD.find(key);
  return it != SAME_WORD.end() && it->second.count(language) > 0;
}

TEST(ShippedStrings, NoEnglishIsLeftInAnotherLanguage) {
  Texts texts = ShippedTexts();
  // With a language missing the loop below would pass over it in silence, so the count is checked
  // first.
  ASSERT_EQ(texts.size(), LocalizationManager::SUPPORTED_LANGS.size());
  const auto& english = texts["EN"];
  for (const auto& [language, keys] : texts) {
    if (language == "EN") continue;
    // These three are not written in Latin letters, so any Latin letter is a leftover. In the
    // other languages the letters prove nothing, and the whole text is compared with the English
    // one.
    const bool latinScript = language != "RU" && language != "HI" && language != "AR";
    for (const auto& [key, text] : keys) {
      std::u32string shown = Visible(text);
      bool hasLetters = false;
      // A text with only digits and signs, such as "{0}/{1}", may be the same in all languages.
      for (char32_t c : shown) hasLetters = hasLetters || TextScripts::Of(c).has_value();
      if (latinScript) {
        if (hasLetters && text == english.at(key) && !SameWord(key, language))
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
  FontLibrary library;
  std::map<TextScript, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts;
  // A letter whose script is not opened here makes fonts.at below throw, so a new script in the
  // texts has to be added to this list.
  for (TextScript script : {TextScript::Latin, TextScript::Arabic, TextScript::Devanagari}) {
    const std::string& file = library.FontFile(script);
    ASSERT_FALSE(file.empty()) << TextScripts::Tag(script);
    if (script != TextScript::Latin) {
      EXPECT_NE(file.find("Noto"), std::string::npos) << file;
    }
    // The size does not matter, as only the presence of glyphs is asked for. The deleter closes
    // each font when the map goes.
    fonts.emplace(script,
                  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(TTF_OpenFont(file.c_str(), 16), TTF_CloseFont));
    ASSERT_NE(fonts.at(script), nullptr) << file;
  }
  Texts texts = ShippedTexts();
  ASSERT_FALSE(texts.empty());
  for (const auto& [language, keys] : texts) {
    for (const auto& [key, text] : keys) {
      std::u32string shown = Visible(text);
      // Starting with Latin gives a text without letters, such as "100%", a font to be checked
      // against.
      std::set<TextScript> scripts = {TextScript::Latin};
      for (char32_t c : shown)
        if (auto s = TextScripts::Of(c)) scripts.insert(*s);
      // Latin was only assumed, so it goes when the text has letters of another script and none in
      // Latin. For "فزت!" the set shrinks from Latin and Arabic to Arabic, and the "!" is looked
      // for only there. A mixed text keeps both.
      if (scripts.size() > 1 &&
          !std::any_of(shown.begin(), shown.end(), [](char32_t c) { return TextScripts::Of(c) == TextScript::Latin; }))
        scripts.erase(TextScript::Latin);
      for (char32_t c : shown) {
        std::optional<TextScript> own = TextScripts::Of(c);
        for (TextScript script : scripts) {
          // A letter is checked only in its own script's font; a character without a script goes
          // on to each font in the set.
          if (own && *own != script) continue;
          if (TTF_GlyphIsProvided32(fonts.at(script).get(), c) == 0)
            ADD_FAILURE() << key << " in " << language << ": U+" << std::hex << static_cast<std::uint32_t>(c)
                          << " missing from the " << TextScripts::Tag(script) << " font";
        }
      }
    }
  }
}

// Lower case for the scripts the glossary's words are in: Latin (with Latin-1 and the
// Turkish dotted I) and Cyrillic; Devanagari and Arabic have no case.
std::u32string Lower(std::u32string text) {
  for (char32_t& c : text) {
    // In these ranges the small letter lies 0x20 above the capital. 0xD7 is the multiplication
    // sign, which would turn into the division sign at 0xF7. Cyrillic Ё is 0x50 away from its
    // small form and so has its own branch. A letter outside the ranges is kept as it is.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
      c += 0x20;
    else if (c == 0x401)
      c = 0x451;
    else if (c == 0x130)
      c = U'i';
  }
  return text;
}

// The row must start with its bar, which substr(1) drops. "| term | EN |" gives "term" and "EN";
// nothing follows the last bar, so no empty cell is added at the end. A blank cell inside the row
// is kept as an empty string, which holds the later cells in their columns.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row.substr(1));
  std::string cell;
  while (std::getline(in, cell, '|')) {
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
  }
  return cells;
}

// "a, b" gives "a" and "b". Only leading spaces are cut, so a space before a comma stays in the
// item; blank items are dropped.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::istringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    item.erase(0, item.find_first_not_of(' '));
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// docs/glossary.md: term -> column (a language code, or "texts") -> cell, from every
// table whose header starts with "term".
std::map<std::string, std::map<std::string, std::string>> Glossary() {
  std::ifstream in(std::string(OREWHEEL_SOURCE_ASSETS) + "/../docs/glossary.md");
  std::map<std::string, std::map<std::string, std::string>> glossary;
  std::vector<std::string> header;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '|') {
      // A line that is not a table row ends the table, so the next one has to bring its own
      // header.
      header.clear();
      continue;
    }
    std::vector<std::string> cells = Cells(line);
    if (header.empty()) {
      // While no header is set, rows of tables that do not start with "term" fall through here and
      // are ignored.
      if (!cells.empty() && cells[0] == "term") header = cells;
      continue;
    }
    if (cells.empty() || cells[0].starts_with("---")) continue;
    // Cell 0 is the term itself. A row shorter than the header leaves its last columns out, which
    // the glossary test reports as missing. A term in two tables has its columns merged, the later
    // cell winning.
    for (size_t i = 1; i < cells.size() && i < header.size(); ++i) glossary[cells[0]][header[i]] = cells[i];
  }
  return glossary;
}

// Each text the glossary names for a term holds that language's word for it.
TEST(ShippedStrings, HoldTheGlossary) {
  Texts texts = ShippedTexts();
  auto glossary = Glossary();
  // An unreadable document gives an empty map, and the loops below would then pass without
  // checking anything.
  ASSERT_GE(glossary.size(), 10u) << "docs/glossary.md has the terms";
  for (const auto& [term, columns] : glossary) {
    ASSERT_TRUE(columns.count("texts")) << term << " names the texts that use it";
    for (std::string language : LocalizationManager::SUPPORTED_LANGS) {
      // The list is brought to the upper-case codes that the file's elements and the glossary's
      // headers use. The loop variable is a copy, so the list itself is not changed.
      std::transform(language.begin(), language.end(), language.begin(),
                     [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
      ASSERT_TRUE(columns.count(language)) << term << " has no " << language << " word";
      // A cell may list several forms, such as inflections, separated by commas; one of them in
      // the text is enough.
      std::vector<std::string> forms = Split(columns.at(language));
      ASSERT_FALSE(forms.empty()) << term << " in " << language;
      for (const std::string& key : Split(columns.at("texts"))) {
        ASSERT_TRUE(texts[language].count(key)) << term << ": no text " << key;
        const std::u32string text = Lower(Utf8::Decode(texts[language].at(key)));
        const bool holds = std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
          // A plain search for part of the text, with case levelled on both sides: the form "coin"
          // is also found in "Coins".
          return text.find(Lower(Utf8::Decode(form))) != std::u32string::npos;
        });
        EXPECT_TRUE(holds) << key << " in " << language << " does not say " << term << " as \"" << forms[0]
                           << "\": " << texts[language].at(key);
      }
    }
  }
}

// French sets a narrow no-break space before ! ? ; and a no-break space before : and %,
// and writes the apostrophe ’; Spanish opens every exclamation and question.
TEST(ShippedStrings, FollowLocalPunctuation) {
  Texts texts = ShippedTexts();
  for (const auto& [key, text] : texts["FR"]) {
    const std::u32string shown = Utf8::Decode(text);
    for (size_t i = 0; i < shown.size(); ++i) {
      const char32_t c = shown[i], before = i > 0 ? shown[i - 1] : U'\0';
      if (c == U'\'') ADD_FAILURE() << key << " in FR has a straight apostrophe: " << text;
      // A sign at the very start has nothing before it and is let through. Each sign is judged by
      // the character directly before it, so in "!!" the second one fails as well.
      if ((c == U'!' || c == U'?' || c == U';') && i > 0 && before != 0x202F)
        ADD_FAILURE() << key << " in FR wants U+202F before " << static_cast<char>(c) << ": " << text;
      if ((c == U':' || c == U'%') && i > 0 && before != 0xA0)
        ADD_FAILURE() << key << " in FR wants U+00A0 before " << static_cast<char>(c) << ": " << text;
    }
  }
  for (const auto& [key, text] : texts["ES"]) {
    const std::u32string shown = Utf8::Decode(text);
    // Only the numbers of opening and closing signs are compared, not their places: "¡Hola!" has
    // one of each and passes.
    auto count = [&](char32_t c) { return std::count(shown.begin(), shown.end(), c); };
    if (count(U'!') != count(U'¡')) ADD_FAILURE() << key << " in ES: every ! wants its ¡: " << text;
    if (count(U'?') != count(U'¿')) ADD_FAILURE() << key << " in ES: every ? wants its ¿: " << text;
  }
}

}  // namespace
}  // namespace ow::game
