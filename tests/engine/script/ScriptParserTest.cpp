/*
 * Feeds script text to ScriptParser and checks the commands or the error texts that come out, then
 * tests name lookup and value comparison by themselves. ParseOne and ErrorOf wrap a one-line
 * script for the success and failure cases, and most tests are tables run through them. Names in
 * an expression are looked up while parsing, so a test must register a name before it parses a
 * line that uses it. Registration goes through static functions, with no registry object to reset
 * between tests.
 */
#include <gtest/gtest.h>

#include "engine/script/ScriptNames.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"

namespace ow {
namespace {

using K = ScriptCommand::Kind;

// Expects exactly one command from the line. The checks are EXPECT because ASSERT can't be used in
// a function that returns a value; the run therefore goes on after a failure, and the empty
// command is returned rather than indexing an empty list.
ScriptCommand ParseOne(const std::string& line) {
  Script script;
  std::vector<std::string> errors;
  EXPECT_TRUE(ScriptParser::Parse(line, "t.script", script, errors)) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(script.commands.size(), 1u) << line;
  return script.commands.empty() ? ScriptCommand{} : script.commands[0];
}

// The counterpart of ParseOne: the line must be refused, and its first error comes back with the
// file and line in front, as in "t.script:1: unknown command: waitt". If no error was recorded the
// result is empty, which then fails the caller's comparison.
std::string ErrorOf(const std::string& line) {
  Script script;
  std::vector<std::string> errors;
  EXPECT_FALSE(ScriptParser::Parse(line, "t.script", script, errors)) << line;
  return errors.empty() ? "" : errors[0];
}

TEST(ScriptParserTest, ReadsEveryCommand) {
  struct Case {
    const char* line;
    K kind;
  };
  const Case cases[] = {
      {"wait 3", K::Wait},
      {"wait-seconds 1.5", K::WaitSeconds},
      {"wait-until scene == Main", K::WaitUntil},
      {"tap 10 20", K::Tap},
      {"press 10 20", K::Press},
      {"move 30 40", K::Move},
      {"release", K::Release},
      {"click Play", K::Click},
      {"tap-world 1 2 3", K::TapWorld},
      {"drag-world 1 2 3 4 5 6", K::DragWorld},
      {"drag-slot 0 9", K::DragSlot},
      {"key left down", K::Key},
      {"focus off", K::Focus},
      {"screenshot out.png", K::Screenshot},
      {"print frame", K::Print},
      {"log hello there", K::Log},
      {"quit", K::Quit},
      {"expect profile.x == 1", K::Expect},
      {"clock +60", K::Clock},
  };
  // Has to come before the loop: an unregistered name is a parse error, so the expect line in the
  // table would be refused.
  ScriptNames::Register("profile.x", [](const ScriptContext&, std::string_view) { return ScriptValue{true, "1"}; });
  for (const Case& c : cases) EXPECT_EQ(ParseOne(c.line).kind, c.kind) << c.line;
}

TEST(ScriptParserTest, ReadsValuesAndDefaults) {
  ScriptCommand move = ParseOne("move 30.5 40");
  EXPECT_EQ(move.point.x, 30.5f);
  EXPECT_EQ(move.point.y, 40.0f);
  // Left-out trailing numbers take the parser's defaults, while a number that is given wins, as
  // the 4 in the next check does.
  EXPECT_EQ(move.count, ScriptParser::DEFAULT_MOVE_FRAMES);
  EXPECT_EQ(ParseOne("move 1 2 4").count, 4);
  EXPECT_EQ(ParseOne("drag-world 1 2 3 4 5 6 7").count, 7);
  EXPECT_EQ(ParseOne("drag-world 1 2 3 4 5 6").world2.z, 6.0f);
  ScriptCommand slot = ParseOne("drag-slot 4 16");
  EXPECT_EQ(slot.from, 4);
  EXPECT_EQ(slot.to, 16);
  EXPECT_EQ(slot.count, ScriptParser::DEFAULT_MOVE_FRAMES);
  EXPECT_EQ(ParseOne("drag-slot 4 16 3").count, 3);
  EXPECT_EQ(ParseOne("tap 1 2").count, ScriptParser::DEFAULT_TAP_FRAMES);
  // For taps and clicks 0 is a real value, meaning down and up in one frame, and must not be
  // mistaken for a missing one. Moves and drags refuse 0.
  EXPECT_EQ(ParseOne("tap 1 2 0").count, 0);
  EXPECT_EQ(ParseOne("click Buy").count, ScriptParser::DEFAULT_TAP_FRAMES);
  EXPECT_EQ(ParseOne("click Buy 0").count, 0);

  ScriptCommand until = ParseOne("wait-until frame >= 10");
  // With no number after the value the default timeout applies; in "frame >= 10 2.5" the last word
  // is taken as the timeout in seconds and the value stays 10.
  EXPECT_EQ(until.seconds, ScriptParser::DEFAULT_TIMEOUT_SECONDS);
  EXPECT_EQ(until.op, ScriptOp::GreaterEqual);
  EXPECT_EQ(until.value, "10");
  EXPECT_EQ(until.check, "frame >= 10");
  EXPECT_EQ(ParseOne("wait-until frame >= 10 2.5").seconds, 2.5f);

  ScriptCommand key = ParseOne("key escape up");
  EXPECT_EQ(key.key, KeyCode::Escape);
  EXPECT_FALSE(key.on);
  EXPECT_TRUE(ParseOne("focus on").on);

  ScriptCommand prefs = ParseOne("expect prefs.coins != 5");
  // A prefix name is split in two: the registered part keeps its dot, and what follows becomes the
  // argument handed to the reader.
  EXPECT_EQ(prefs.expression.name, "prefs.");
  EXPECT_EQ(prefs.expression.argument, "coins");
}

// clock +S / -S: signed seconds, whole or decimal, to the millisecond.
TEST(ScriptParserTest, ClockMovesBySignedSeconds) {
  // Results are whole milliseconds: -0.25 becomes -250, and the 0.4 ms at the end of -86400.0004
  // is dropped. The two largest rows sit exactly on the limit and must still be accepted in both
  // directions.
  const std::pair<const char*, std::int64_t> good[] = {
      {"clock +60", 60000},
      {"clock -3600", -3600000},
      {"clock +1.5", 1500},
      {"clock -0.25", -250},
      {"clock +.5", 500},
      {"clock +0", 0},
      {"clock -86400.0004", -86400000},
      {"clock \"+2\"", 2000},
      {"clock +315537897599", 315537897599000},
      {"clock -315537897599", -315537897599000},
  };
  for (const auto& [line, millis] : good) EXPECT_EQ(ParseOne(line).millis, millis) << line;

  // The shared start of the message for words that are not a sign followed by plain decimal
  // digits; the rows below append the offending word to it.
  const char* const signless = "clock needs +S or -S, seconds to move the clock by, not ";
  // Three kinds of refusal are kept apart: a wrong number of words, a wrong form, and a move that
  // is too large. Exponents count as wrong form, so -1e400 gets that message and not the limit's.
  // The twenty-digit number has the right form but is beyond 64 bits, and must be reported as too
  // large rather than wrap round.
  const std::pair<const char*, std::string> bad[] = {
      {"clock 60", std::string(signless) + "60"},
      {"clock", "clock takes 1 value, not 0"},
      {"clock +1 +2", "clock takes 1 value, not 2"},
      {"clock +", std::string(signless) + "+"},
      {"clock -x", std::string(signless) + "-x"},
      {"clock +-5", std::string(signless) + "+-5"},
      {"clock ++5", std::string(signless) + "++5"},
      {"clock +5s", std::string(signless) + "+5s"},
      {"clock +1e3", std::string(signless) + "+1e3"},
      {"clock +inf", std::string(signless) + "+inf"},
      {"clock -nan", std::string(signless) + "-nan"},
      {"clock +1,5", std::string(signless) + "+1,5"},
      {"clock +315537897599.5", "clock moves at most 315537897599 seconds, not +315537897599.5"},
      {"clock -99999999999999999999", "clock moves at most 315537897599 seconds, not -99999999999999999999"},
      {"clock -1e400", std::string(signless) + "-1e400"},
  };
  for (const auto& [line, error] : bad) EXPECT_EQ(ErrorOf(line), "t.script:1: " + error) << line;
}

TEST(ScriptParserTest, QuotesCommentsAndBlankLines) {
  Script script;
  std::vector<std::string> errors;
  const char* text =
      "# a comment line\n"
      "\n"
      "   \t\n"
      "click \"Play now\"   # the big button\n"
      "log \"keeps  # and spaces\" after\n"
      "expect log.contains \"say \\\"hi\\\"\" == true\n"
      "expect label.Title == \"\"\n"
      "wait 1\r\n";
  ASSERT_TRUE(ScriptParser::Parse(text, "t.script", script, errors)) << errors[0];
  ASSERT_EQ(script.commands.size(), 5u);
  EXPECT_EQ(script.commands[0].text, "Play now");
  EXPECT_EQ(script.commands[0].line, 4);
  // The words of a log line are joined by one space, but inside quotes both spaces and the #
  // survive.
  EXPECT_EQ(script.commands[1].text, "keeps  # and spaces after");
  EXPECT_EQ(script.commands[2].expression.name, "log.contains");
  EXPECT_EQ(script.commands[2].expression.argument, "say \"hi\"");
  // The check text keeps the quotes and escapes as they were written, since it is shown in failure
  // messages; the argument above is the unescaped form that gets compared.
  EXPECT_EQ(script.commands[2].check, "log.contains \"say \\\"hi\\\"\" == true");
  // An empty quoted value is legal in a comparison, though an empty button name for click is
  // refused.
  EXPECT_EQ(script.commands[3].value, "");
  // The line ends in a carriage return and a newline; if the carriage return stayed in the word,
  // "1" would no longer read as a number.
  EXPECT_EQ(script.commands[4].count, 1);
}

TEST(ScriptParserTest, RefusesBadLinesWithTheirProblem) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The errors are fragments, found anywhere in the message, so most rows leave out the file, the
  // line and the tail. Some rows look valid at first sight: a quoted == is not an operator,
  // "prefs." lacks the part after its dot, and "click Buy now" fails because an unquoted second
  // word is read as a frame count.
  const Case cases[] = {
      {"waitt 3", "unknown command: waitt"},
      {"Wait 3", "unknown command: Wait"},
      {"wait", "wait takes 1 value, not 0"},
      {"wait 1 2", "wait takes 1 value, not 2"},
      {"wait -1", "wait needs a frame count of 0 or more, not -1"},
      {"wait 1.5", "not 1.5"},
      {"wait-seconds x", "wait-seconds needs seconds"},
      {"wait-seconds -2", "wait-seconds needs seconds"},
      {"wait-until frame == 1 0", "timeout in seconds above 0"},
      {"wait-until frame == 1 5 6", "extra 6"},
      {"wait-until frame ==", "needs EXPR OP VALUE"},
      {"tap 10", "tap takes 2 to 3 values, not 1"},
      {"tap 1 2 -1", "tap needs frames from down to up of 0 or more, not -1"},
      {"tap 10 y", "tap needs X Y in points"},
      {"tap nan 1", "tap needs X Y in points"},
      {"move 1 2 0", "move needs a frame count of 1 or more"},
      {"release now", "release takes 0 values"},
      {"tap-world 1 2", "tap-world takes 3 values"},
      {"drag-world 1 2 3 4 5 x", "drag-world needs X Y Z"},
      {"key q down", "unknown key: q"},
      {"key left sideways", "key needs down or up"},
      {"focus maybe", "focus needs on or off"},
      {"click", "click takes 1 to 2 values, not 0"},
      {"click Buy now", "click needs frames from down to up of 0 or more, not now"},
      {"click \"\"", "click needs a button name"},
      {"log", "log needs a text"},
      {"print", "print needs a name"},
      {"print frame time", "extra time"},
      {"expect profile.Nope == 1", "unknown name: profile.Nope"},
      {"expect prefs. == 1", "unknown name: prefs."},
      {"expect frame = 1", "unknown operator: ="},
      {"expect frame \"==\" 1", "unknown operator"},
      {"expect frame == 1 2", "extra 2"},
      {"expect log.contains", "log.contains needs a text"},
      {"expect scene == \"Main", "unclosed quote"},
      {"click \"a\"b", "text right after a closing quote"},
      {"click a\"b\"", "quote inside a word"},
      {"drag-slot 0", "drag-slot takes 2 to 3 values, not 1"},
      {"drag-slot -1 9", "drag-slot needs two place indices of 0 or more"},
      {"drag-slot a 9", "drag-slot needs two place indices"},
      {"drag-slot 0 9 0", "drag-slot needs a frame count of 1 or more"},
  };
  for (const Case& c : cases)
    EXPECT_NE(ErrorOf(c.line).find(c.error), std::string::npos) << c.line << " -> " << ErrorOf(c.line);
}

TEST(ScriptParserTest, NamesEveryBadLineWithFileAndLine) {
  Script script;
  std::vector<std::string> errors;
  EXPECT_FALSE(ScriptParser::Parse("wait 1\nfoo\nwait 2\ntap\n", "dir/s.script", script, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "dir/s.script:2: unknown command: foo");
  // rfind from position 0 succeeds only at the very start, which makes this a "starts with" test.
  EXPECT_EQ(errors[1].rfind("dir/s.script:4: tap takes", 0), 0u);
}

TEST(ScriptParserTest, ManyBadLinesPrintTwentyAndACountAndLongWordsAreCut) {
  Script script;
  std::vector<std::string> errors;
  std::string text;
  for (int i = 0; i < 30000; ++i) text += "foo\n";
  // A word of 1,048,576 characters. Both lines that hold it are put first, so that they fall among
  // the problems that get printed.
  const std::string huge(1 << 20, 'x');
  text = "wait " + huge + "\nexpect " + huge + " == 1\n" + text;
  EXPECT_FALSE(ScriptParser::Parse(text, "s.script", script, errors));
  // The extra entry is the closing count. There are 30,002 problems: two long lines and 30,000
  // short ones. Twenty are listed, which leaves 29,982 for the last line.
  ASSERT_EQ(errors.size(), ScriptParser::MAX_PROBLEM_LINES + 1);
  EXPECT_EQ(errors[0].find("s.script:1: wait needs a frame count of 0 or more, not xxxx"), 0u) << errors[0];
  EXPECT_EQ(errors[1].find("s.script:2: unknown name: xxxx"), 0u) << errors[1];
  // The two long words must be cut, with the mark showing it; the limit is on the size in bytes of
  // the whole message.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_LT(errors[i].size(), 160u);
    EXPECT_NE(errors[i].find("…"), std::string::npos) << errors[i];
  }
  EXPECT_EQ(errors[19], "s.script:20: unknown command: foo");
  EXPECT_EQ(errors[20], "s.script: … and 29,982 more problems in s.script");
  // A short word is shown whole.
  errors.clear();
  // Sixty characters are still shown in full, so cutting must start above that length.
  EXPECT_FALSE(ScriptParser::Parse("key " + std::string(60, 'k') + " down\n", "s.script", script, errors));
  EXPECT_EQ(errors, std::vector<std::string>{"s.script:1: unknown key: " + std::string(60, 'k')});
}

TEST(ScriptNamesTest, RegisteredNamesResolveAndRead) {
  ScriptNames::Register("level.test_number", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, "7"};
  });
  // A prefix comes with a reader and a filter for what may follow it. The filter accepts one digit
  // from 0 to 8, so "board_test.9" is refused when it is resolved, before the reader could run.
  ScriptNames::RegisterPrefix(
      "board_test.",
      [](const ScriptContext&, std::string_view i) {
        return ScriptValue{true, "cell" + std::string(i)};
      },
      [](std::string_view i) { return i.size() == 1 && i[0] >= '0' && i[0] <= '8'; });
  ScriptExpression e;
  bool usedNext = false;
  std::string error;
  ASSERT_TRUE(ScriptNames::Resolve("level.test_number", nullptr, e, usedNext, error));
  EXPECT_EQ(ScriptNames::Read(e, {}).text, "7");
  ASSERT_TRUE(ScriptNames::Resolve("board_test.4", nullptr, e, usedNext, error));
  EXPECT_EQ(ScriptNames::Read(e, {}).text, "cell4");
  EXPECT_FALSE(ScriptNames::Resolve("board_test.9", nullptr, e, usedNext, error));
  EXPECT_EQ(error, "unknown name: board_test.9");
  // An exact name must match as a whole; being the beginning of "level.test_number" is not enough.
  EXPECT_FALSE(ScriptNames::Resolve("level.test", nullptr, e, usedNext, error));

  std::vector<std::string> lines = {"one line", "Local Data Saved"};
  std::string text = "Data Saved";
  // log.contains takes its text from the following word, passed by pointer. usedNext tells the
  // caller that this word is consumed and that the operator comes after it. Passing nullptr, as
  // above, means there is no following word.
  ASSERT_TRUE(ScriptNames::Resolve("log.contains", &text, e, usedNext, error));
  EXPECT_TRUE(usedNext);
  // The text may sit anywhere within a line: "Data Saved" is found in "Local Data Saved".
  EXPECT_EQ(ScriptNames::Read(e, ScriptContext{&lines}).text, "true");
  // The argument is read at each call, so changing it changes the answer without resolving the
  // name again.
  e.argument = "missing";
  EXPECT_EQ(ScriptNames::Read(e, ScriptContext{&lines}).text, "false");
}

TEST(ScriptCompareTest, NumbersAsNumbersElseText) {
  struct Case {
    const char* actual;
    const char* expected;
    ScriptOp op;
    bool holds;
  };
  // Numbers are compared as numbers only when both sides are numbers: 9 is less than 10, though as
  // text "9" sorts after "10". With "9x" the comparison falls back to text and the result turns
  // round. An empty string is not a number, so it differs from "0". Contains works on the text
  // even for two numbers, so "100" contains "1".
  const Case cases[] = {
      {"200", "200.0", ScriptOp::Equal, true},
      {"9", "10", ScriptOp::Less, true},
      {"9", "10", ScriptOp::Greater, false},
      {"-1.5", "-1.5", ScriptOp::LessEqual, true},
      {"abc", "abd", ScriptOp::Less, true},
      {"9x", "10", ScriptOp::Greater, true},
      {"Main", "Main", ScriptOp::Equal, true},
      {"Main", "main", ScriptOp::NotEqual, true},
      {"", "", ScriptOp::Equal, true},
      {"", "0", ScriptOp::Equal, false},
      {"1_0_1", "0_1", ScriptOp::Contains, true},
      {"100", "1", ScriptOp::Contains, true},
      {"true", "true", ScriptOp::GreaterEqual, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScriptRunner::Compare(c.actual, c.op, c.expected), c.holds)
        << c.actual << " " << ScriptParser::OpText(c.op) << " " << c.expected;
}

}  // namespace
}  // namespace ow
