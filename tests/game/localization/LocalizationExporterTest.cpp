#include <gtest/gtest.h>

#include "game/localization/LocalizationExporter.h"
#include "game/localization/LocalizationManager.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace ow::game {
namespace {

using test::MakeXml;

class LocalizationExporterTest : public test::LocalizationTest {
 protected:
  LocalizationExporter _exporter;
};

TEST_F(LocalizationExporterTest, XmlBecomesASemicolonTableWithoutATrailingLineFeed) {
  std::string xml = MakeXml({{"a", {{"EN", "Apple"}, {"RU", "Яблоко"}}}, {"b", {{"EN", "B &amp; b"}, {"RU", "Б"}}}});
  EXPECT_EQ(_exporter.XmlToCSV(xml), "KEY;EN;RU\na;Apple;Яблоко\nb;B & b;Б");
  EXPECT_TRUE(_exporter.Keys().empty()) << "the content is emptied after writing";
}

TEST_F(LocalizationExporterTest, TheFirstDuplicateKeyStopsTheReading) {
  std::string xml = MakeXml({{"a", {{"EN", "1"}}}, {"b", {{"EN", "2"}}}, {"a", {{"EN", "3"}}}, {"c", {{"EN", "4"}}}});
  EXPECT_FALSE(_exporter.CreateContentFromXml(xml));
  EXPECT_TRUE(Logs().Contains("LocalizationExporter: TextKey duplicate! a"));
  EXPECT_EQ(_exporter.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*_exporter.Find("a", "EN"), "1");
  EXPECT_EQ(_exporter.XmlToCSV(xml), std::nullopt) << "no table from a file with a duplicate";
}

TEST_F(LocalizationExporterTest, TheTabTableIsReadLikeASpreadsheetSavesIt) {
  ASSERT_TRUE(_exporter.CreateContentFromTsv("id\tEN\tRU \r\nb\tBee\tПчела\r\na\tA1\tА1\r\nb\tBee2\tПчела2\r\n"));
  EXPECT_EQ(_exporter.Languages(), (std::vector<std::string>{"EN", "RU"})) << "trailing blanks trimmed";
  EXPECT_EQ(_exporter.Keys(), (std::vector<std::string>{"b", "a"})) << "a repeated key keeps its first place";
  EXPECT_EQ(*_exporter.Find("b", "RU"), "Пчела2") << "and takes the later texts, without the carriage return";
}

TEST_F(LocalizationExporterTest, AShortLineIsReportedAndKeepsWhatItHas) {
  EXPECT_FALSE(_exporter.CreateContentFromTsv("KEY\tEN\tRU\nx\tOnly\n"));
  EXPECT_TRUE(Logs().Contains("LocalizationExporter: line 2 (key x) has 1 of 2 texts"));
  EXPECT_EQ(*_exporter.Find("x", "EN"), "Only");
  EXPECT_EQ(_exporter.Find("x", "RU"), nullptr);
  EXPECT_FALSE(_exporter.CreateContentFromTsv("KEY\tEN\n\tkeyless\n"));
  EXPECT_TRUE(Logs().Contains("LocalizationExporter: line 2 has no key"));
  EXPECT_TRUE(_exporter.Keys().empty());
}

TEST_F(LocalizationExporterTest, AHeaderThatCannotNameElementsMakesNoXml) {
  for (const char* header : {"KEY\tEN\t\tRU", "KEY\tEN\tpt BR", "KEY\tEN\tEN", "KEY\t<EN>"}) {
    EXPECT_EQ(_exporter.TSVToXml(std::string(header) + "\na\tx\ty\tz\n"), std::nullopt) << header;
  }
  EXPECT_EQ(Logs().Errors().size(), 4u);
  EXPECT_EQ(Logs().Errors()[0], "LocalizationExporter: header cell 3 \"\" is not a language code, or is there twice");
}

TEST_F(LocalizationExporterTest, TabTableToXmlReadsBackUnchangedInTheGame) {
  const std::string tricky = "Tom & \"Jerry\" <3 > 2 'yes'";
  std::optional<std::string> xml =
      _exporter.TSVToXml("KEY\tEN\tAR\nfun\t" + tricky + "\tمرح & <ok>\nq\"&<key\tKey text\t \n");
  ASSERT_TRUE(xml);
  EXPECT_EQ(xml->rfind(LocalizationExporter::XML_HEADER, 0), 0u);
  EXPECT_NE(xml->find("\n\t\t<TextKey name = \"fun\">\n\t\t\t<EN>Tom &amp; \"Jerry\" &lt;3 &gt; 2 'yes'</EN>"),
            std::string::npos)
      << *xml;

  LocalizationManager::UseResourceText(*xml);
  EXPECT_EQ(LocalizationManager::GetText("fun"), tricky);
  EXPECT_EQ(LocalizationManager::GetText("q\"&<key"), "Key text");
  LocalizationManager::SetLanguage("AR");
  EXPECT_EQ(LocalizationManager::GetText("fun"), "مرح & <ok>");
  EXPECT_EQ(LocalizationManager::GetText("q\"&<key"), " ") << "a text of one space is kept";

  ASSERT_TRUE(_exporter.CreateContentFromXml(*xml));
  EXPECT_EQ(*_exporter.Find("fun", "EN"), tricky);
  EXPECT_EQ(*_exporter.Find("q\"&<key", "AR"), " ");
}

TEST_F(LocalizationExporterTest, TextsTheSemicolonTableCannotCarryAreNamedAndNoTableIsMade) {
  std::string xml = MakeXml({{"ok", {{"EN", "Fine"}, {"DE", "Gut"}}},
                             {"semi", {{"EN", "a;b"}, {"DE", "a"}}},
                             {"lines", {{"EN", "one"}, {"DE", "eins\nzwei"}}}});
  EXPECT_EQ(_exporter.XmlToCSV(xml), std::nullopt);
  EXPECT_EQ(
      Logs().Errors(),
      (std::vector<std::string>{
          "LocalizationExporter: text of semi in EN holds a semicolon or a line break; the table cannot carry it",
          "LocalizationExporter: text of lines in DE holds a semicolon or a line break; the table cannot carry it",
      }));
}

TEST_F(LocalizationExporterTest, AMissingTextStaysAnEmptyCellSoColumnsHold) {
  std::string xml = MakeXml({{"a", {{"EN", "A"}, {"RU", "А"}}}, {"b", {{"RU", "Б"}}}});
  EXPECT_EQ(_exporter.XmlToCSV(xml), "KEY;EN;RU\na;A;А\nb;;Б");
}

}  // namespace
}  // namespace ow::game
