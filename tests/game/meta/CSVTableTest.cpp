/*
 * Pins down how semicolon-separated text turns into a header, rows and maps keyed by the first
 * column, and which irregularities are reported. The CSVTable tests feed it literal text and read
 * the result back. The CSVTableCheck tests compare the returned number of problems with the lines
 * caught by LogCapture, which may be fewer.
 */
#include <gtest/gtest.h>

#include "game/meta/CSVTable.h"
#include "game/meta/CSVTableCheck.h"
#include "tests/support/LogCapture.h"

namespace ow::game {
namespace {

using Row = CSVTable::Row;

TEST(CSVTable, LinesEndOnlyAtCarriageReturnLineFeed) {
  CSVTable lf("id;type\n1;win_games\n2;play_games");
  EXPECT_EQ(lf.Header(), (Row{"id", "type\n1", "win_games\n2", "play_games"})) << "one line: the header only";
  EXPECT_TRUE(lf.Rows().empty());

  CSVTable crlf("id;type\r\n1;a\rb\r\n\r\n\r\n2;c");
  EXPECT_EQ(crlf.Header(), (Row{"id", "type"}));
  ASSERT_EQ(crlf.Rows().size(), 2u);
  EXPECT_EQ(crlf.Rows()[0], (Row{"1", "a\rb"}));
  EXPECT_EQ(crlf.RowLine(1), 5);
}

TEST(CSVTable, BlankSeparatorAndCommentLinesAreSkipped) {
  CSVTable table(
      "// tasks\r\n"
      "id;type;count\r\n"
      "   \r\n"
      ";;;\r\n"
      " ; ; \r\n"
      "  // a comment\r\n"
      ";\t;\r\n"
      "5; win_games ;3\r\n"
      "a;;b\r\n");
  EXPECT_EQ(table.Header(), (Row{"id", "type", "count"}));
  ASSERT_EQ(table.Rows().size(), 3u);
  // The tab keeps the line from being skipped as blank, yet it is trimmed from the cell, which
  // leaves a row of empty texts.
  EXPECT_EQ(table.Rows()[0], (Row{"", "", ""})) << "a tab is no blank";
  EXPECT_EQ(table.Rows()[1], (Row{"5", "win_games", "3"}));
  EXPECT_EQ(table.Rows()[2], (Row{"a", "", "b"}));
  EXPECT_EQ(table.HeaderLine(), 2);
}

TEST(CSVTable, RowMapsPairCellsWithColumns) {
  CSVTable table("id;type;count;type\r\n5;win_games;3;later\r\n7;play_games\r\n5;again;4;x;extra\r\n9;a;b;c\r\n");
  CSVTable::RowMaps all = table.GetAll();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].first, "5") << "a repeated key keeps its first place";
  // In the third row "type" is first "again" and then "x" from the fourth column, "count" is 4,
  // and "extra" has no column to go to.
  EXPECT_EQ(all[0].second, (CSVTable::RowMap{{"id", "5"}, {"type", "x"}, {"count", "4"}}))
      << "the later row and the later column win; cells past the header are left out";
  EXPECT_EQ(all[1].second, (CSVTable::RowMap{{"id", "7"}, {"type", "play_games"}}));
  EXPECT_EQ(all[2].first, "9");

  // Differs from GetAll on a repeated key: GetAll holds count 4 from the later row, GetValue
  // answers 3 from the first.
  EXPECT_EQ(table.GetValue("5", "count", "-"), "3") << "the first row with the key";
  EXPECT_EQ(table.GetValue("7", "count", "-"), "-") << "a short row";
  EXPECT_EQ(table.GetValue("8", "count", "-"), "-");
  EXPECT_EQ(table.GetValue("5", "Count", "-"), "-") << "names compare exactly";
  EXPECT_EQ(table.GetKeys(), (std::vector<std::string>{"5", "7", "5", "9"}));
  EXPECT_TRUE(table.HasKey("9"));
  EXPECT_FALSE(table.HasKey(" 9"));
}

TEST(CSVTable, AnEmptyTextHasNoHeaderAndNoRows) {
  CSVTable table("");
  EXPECT_TRUE(table.Header().empty());
  EXPECT_TRUE(table.GetAll().empty());
  EXPECT_EQ(table.GetValue("a", "b", "d"), "d");
}

TEST(CSVTableCheck, ReportsWhatTheReaderWouldSilentlyDrop) {
  test::LogCapture logs;
  EXPECT_EQ(CSVTableCheck::Check("id;type;;type\r\n1;a\r\n1;b\r\n;c\r\n2;d;e;f;g;\r\n3;x;y;z;;;\r\n", "t.csv"), 5);
  EXPECT_EQ(logs.Errors(), (std::vector<std::string>{
                               "CSVTable: t.csv line 1: column 3 has no name",
                               "CSVTable: t.csv line 1: column \"type\" is there twice",
                               "CSVTable: t.csv line 3: key \"1\" is there twice (first on line 2)",
                               "CSVTable: t.csv line 4: the row has no key",
                               "CSVTable: t.csv line 5: the row has 6 cells, the header 4; the last are ignored",
                           }));
  logs.Clear();
  // Without carriage returns the whole text is one header line, so there are no rows to read and
  // that counts as one problem.
  EXPECT_EQ(CSVTableCheck::Check("id;count\n1;2\n", "lf.csv"), 1);
  EXPECT_EQ(CSVTableCheck::Check("// only a comment\r\n", "c.csv"), 1);
  EXPECT_EQ(logs.Errors().size(), 2u);
  // The row "3" is shorter than the header, which is allowed.
  EXPECT_EQ(CSVTableCheck::Check("id;count\r\n1;2\r\n3\r\n", "ok.csv"), 0);
}

TEST(CSVTableCheck, AThousandBadRowsPrintAScreenfulAndTheCount) {
  test::LogCapture logs;
  std::string text = "id;count\r\n";
  for (int i = 0; i < 1000; ++i) text += ";1\r\n";
  EXPECT_EQ(CSVTableCheck::Check(text, "t.csv"), 1000);
  // The return value counts every problem, but only 20 are printed, plus one closing line for the
  // other 1000 - 20 = 980.
  ASSERT_EQ(logs.Errors().size(), 21u);
  EXPECT_EQ(logs.Errors().back(), "CSVTable: t.csv: \u2026 and 980 more problems in t.csv");
}

}  // namespace
}  // namespace ow::game
