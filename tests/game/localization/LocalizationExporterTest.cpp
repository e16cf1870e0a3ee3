/*
 * Turns localization XML into a semicolon table and tab tables into XML, and checks the results as
 * exact strings. The exporter keeps the content of its last reading, so one object can be read
 * into, asked for keys and texts, and then read into again. Tables that would lose or distort a
 * text give no result and a logged reason. Where a converter program is configured, it is also run
 * as a separate process to see how it treats special files as output.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game/localization/LocalizationExporter.h"
#include "game/localization/LocalizationManager.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TempDir.h"

namespace ow::game {
namespace {

using test::MakeXml;

class LocalizationExporterTest : public test::LocalizationTest {
 protected:
  LocalizationExporter _exporter;
};

TEST_F(LocalizationExporterTest, XmlBecomesASemicolonTableWithoutATrailingLineFeed) {
  std::string xml = MakeXml({{"a", {{"EN", "Apple"}, {"RU", "Яблоко"}}}, {"b", {{"EN", "B &amp; b"}, {"RU", "Б"}}}});
  // Entities are decoded on the way out, so "B &amp; b" in the XML is "B & b" in the table. The
  // exact match also proves that no line feed follows the last row.
  EXPECT_EQ(_exporter.XmlToCSV(xml), "KEY;EN;RU\na;Apple;Яблоко\nb;B & b;Б");
  EXPECT_TRUE(_exporter.Keys().empty()) << "the content is emptied after writing";
}

TEST_F(LocalizationExporterTest, TheFirstDuplicateKeyStopsTheReading) {
  std::string xml = MakeXml({{"a", {{"EN", "1"}}}, {"b", {{"EN", "2"}}}, {"a", {{"EN", "3"}}}, {"c", {{"EN", "4"}}}});
  // Reading ends at the second "a", so "c" after it is never stored and the first text of "a"
  // stays. What was read before the stop can still be looked up, although the call returns false.
  EXPECT_FALSE(_exporter.CreateContentFromXml(xml));
  EXPECT_TRUE(Logs().Contains("LocalizationExporter: TextKey duplicate! a"));
  EXPECT_EQ(_exporter.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*_exporter.Find("a", "EN"), "1");
  EXPECT_EQ(_exporter.XmlToCSV(xml), std::nullopt) << "no table from a file with a duplicate";
}

TEST_F(LocalizationExporterTest, TheTabTableIsReadLikeASpreadsheetSavesIt) {
  // The name of the first header cell does not matter here, "id" serves as well as "KEY". Rows end
  // in a carriage return and a line feed, and the last header cell has a blank before them.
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
  // The second reading replaces the first: "x" is gone, and a row without a key adds nothing, so
  // no keys are left.
  EXPECT_FALSE(_exporter.CreateContentFromTsv("KEY\tEN\n\tkeyless\n"));
  EXPECT_TRUE(Logs().Contains("LocalizationExporter: line 2 has no key"));
  EXPECT_TRUE(_exporter.Keys().empty());
}

TEST_F(LocalizationExporterTest, AHeaderThatCannotNameElementsMakesNoXml) {
  // The four headers hold an empty cell, a blank inside a code, a repeated code and markup
  // characters. Each of these cells would have to become an element name.
  for (const char* header : {"KEY\tEN\t\tRU", "KEY\tEN\tpt BR", "KEY\tEN\tEN", "KEY\t<EN>"}) {
    EXPECT_EQ(_exporter.TSVToXml(std::string(header) + "\na\tx\ty\tz\n"), std::nullopt) << header;
  }
  // One error per header means that the rows below are not reported as well. Cells are counted
  // from 1 with KEY as the first, so the empty cell after EN is cell 3.
  EXPECT_EQ(Logs().Errors().size(), 4u);
  EXPECT_EQ(Logs().Errors()[0], "LocalizationExporter: header cell 3 \"\" is not a language code, or is there twice");
}

TEST_F(LocalizationExporterTest, TabTableToXmlReadsBackUnchangedInTheGame) {
  const std::string tricky = "Tom & \"Jerry\" <3 > 2 'yes'";
  // The second row has a key with a quote, an ampersand and a less-than sign, because names go
  // into an attribute and need other escapes than texts. Its AR cell is a single blank, which must
  // not be trimmed as header cells are.
  std::optional<std::string> xml =
      _exporter.TSVToXml("KEY\tEN\tAR\nfun\t" + tricky + "\tمرح & <ok>\nq\"&<key\tKey text\t \n");
  ASSERT_TRUE(xml);
  EXPECT_EQ(xml->rfind(LocalizationExporter::XML_HEADER, 0), 0u);
  // In element text only &, < and > are escaped; both kinds of quote stay as they are.
  EXPECT_NE(xml->find("\n\t\t<TextKey name = \"fun\">\n\t\t\t<EN>Tom &amp; \"Jerry\" &lt;3 &gt; 2 'yes'</EN>"),
            std::string::npos)
      << *xml;

  // The XML is read back twice, first by the manager the game uses and then by the exporter, so
  // both readers have to undo the same escapes.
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
  // Reading goes on after the first bad text so that one run names them all, in the order of the
  // file. A semicolon would add a column and a line break would add a row.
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
  // "b" has no EN text, so its row is "b;;Б". Without the empty cell the Russian text would slide
  // into the EN column.
  EXPECT_EQ(_exporter.XmlToCSV(xml), "KEY;EN;RU\na;A;А\nb;;Б");
}

#ifdef OREWHEEL_CONVERTER
// Runs the converter through the shell and waits for it to end. Returns its exit code, or -1 when
// it did not end by itself, for example on a signal. Its error output is dropped to keep the test
// log short.
int RunConverter(const std::string& input, const std::string& output) {
  std::string command =
      std::string("'") + OREWHEEL_CONVERTER + "' xml-to-csv '" + input + "' '" + output + "' 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A device or a pipe as the output takes the table itself; a finished file renamed over
// it would replace the node (as root, /dev/full itself).
TEST(LocalizationConverter, ADeviceOrPipeAsTheOutputIsWrittenNotReplaced) {
  ow::test::TempDir dir;
  const std::string input = dir.File("Strings.xml");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the converter opens the file.
  std::ofstream(input, std::ios::binary) << MakeXml({{"play", {{"EN", "Play"}}}});

  const std::string pipe = dir.File("table.pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The reading end must be open first, since opening a pipe for writing waits for a reader.
  // O_NONBLOCK lets this open return at once although there is no writer yet. The converter then
  // runs to its end before anything is read, which works because the small table fits in the
  // pipe's buffer.
  int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(RunConverter(input, pipe), 0);
  std::string received;
  char buffer[4096];
  // The writer has gone by now, so the loop takes what is buffered and then gets 0, the end of the
  // data, instead of waiting.
  for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<size_t>(n));
  close(reader);
  struct stat st {};
  ASSERT_EQ(stat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced by a file";
  EXPECT_NE(received.find("play;"), std::string::npos) << received;

  // Only root can make a device: a twin of /dev/full, which takes no byte.
  const std::string full = dir.File("full");
  // Without the right to make a device the test ends here as passed, with only the pipe part
  // checked.
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) return;
  EXPECT_EQ(RunConverter(input, full), 1) << "a table that could not be written is a failure";
  ASSERT_EQ(stat(full.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device was replaced by a file";
}
#endif

}  // namespace
}  // namespace ow::game
