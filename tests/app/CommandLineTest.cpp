/*
 * Feeds argument lists to CommandLine::Parse and checks the action, the options and the exact
 * error text that come back. Successful cases assert the Run action before they read options,
 * while the error cases compare whole messages, so a reworded message has to be changed here too.
 * Options that exclude each other are parsed in separate calls.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace ow::app {
namespace {

using Action = ParseResult::Action;

// Defaults that mean "not given" are values the command line itself refuses: --frames -1 is an
// error, so -1 can only come from leaving the option out. sizeGiven is needed because 720 by 1280
// could also have been asked for.
TEST(CommandLineTest, DefaultsWithoutArguments) {
  ParseResult r = CommandLine::Parse(std::vector<std::string>{});
  EXPECT_EQ(r.action, Action::Run);
  EXPECT_FALSE(r.options.headless);
  EXPECT_FALSE(r.options.validateData);
  EXPECT_FALSE(r.options.verbose);
  EXPECT_EQ(r.options.frames, -1);
  EXPECT_EQ(r.options.screenshotFrame, -1);
  EXPECT_EQ(r.options.width, 720);
  EXPECT_EQ(r.options.height, 1280);
  EXPECT_FALSE(r.options.sizeGiven);
  EXPECT_TRUE(r.options.dataDir.empty());
  EXPECT_EQ(r.options.seed, 0u);
  EXPECT_EQ(r.options.renderer, Options::Renderer::Automatic);
  EXPECT_FALSE(r.options.stats);
}

// Mixes the two ways to pass a value, as the next argument and after an equals sign, in one call,
// so an option that swallowed its neighbour would upset the ones behind it. The seed is the
// largest unsigned 64-bit number; reading it as signed or as a double would not give it back.
TEST(CommandLineTest, EveryOptionIsRead) {
  ParseResult r = CommandLine::Parse(std::vector<std::string>{"--headless",
                                                              "--validate-data",
                                                              "--verbose",
                                                              "--frames",
                                                              "60",
                                                              "--data-dir",
                                                              "/tmp/x",
                                                              "--seed=18446744073709551615",
                                                              "--scene",
                                                              "smoke",
                                                              "--screenshot",
                                                              "shot.png",
                                                              "--screenshot-frame",
                                                              "12",
                                                              "--width",
                                                              "360",
                                                              "--height=640",
                                                              "--stats",
                                                              "--renderer",
                                                              "software",
                                                              "--script",
                                                              "a.script",
                                                              "--script-shots",
                                                              "shots",
                                                              "--record=a.rec"});
  // Stops here on a failed parse and prints its message, since the checks below would only repeat
  // that failure.
  ASSERT_EQ(r.action, Action::Run) << r.error;
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.validateData);
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.frames, 60);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.scene, "smoke");
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.screenshotFrame, 12);
  EXPECT_EQ(o.width, 360);
  EXPECT_EQ(o.height, 640);
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_TRUE(o.stats);
  EXPECT_EQ(o.renderer, Options::Renderer::Software);
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--renderer=gl"}).options.renderer, Options::Renderer::Gl);
  EXPECT_EQ(o.antialiasing, Options::Antialiasing::Automatic);
  // The first entry names std::pair so that the compiler can deduce the list's type; the others
  // take it over. "auto" spells out what is also the default.
  for (auto [value, mode] : {std::pair{"msaa", Options::Antialiasing::Multisample},
                             {"fxaa", Options::Antialiasing::EdgeFilter},
                             {"auto", Options::Antialiasing::Automatic}})
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--antialiasing", value}).options.antialiasing, mode);
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--store", "decline"}).options.storeMode, "decline");
  EXPECT_EQ(o.script, "a.script");
  EXPECT_EQ(o.scriptShots, "shots");
  EXPECT_EQ(o.record, "a.rec");
  // Parsed alone, because a replay refuses the script, the recording and the frame count given
  // above.
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--replay", "b.rec"}).options.replay, "b.rec");
}

TEST(CommandLineTest, AutoplayOptions) {
  ParseResult r = CommandLine::Parse(std::vector<std::string>{"--autoplay", "--levels=12", "--simulate", "--report",
                                                              "r.csv", "--commit-log", "c.log", "--bot", "novice"});
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.levels, 12);
  EXPECT_EQ(r.options.report, "r.csv");
  EXPECT_EQ(r.options.commitLog, "c.log");
  EXPECT_EQ(r.options.bot, "novice");
  // Simulating draws nothing nobody asked for: it is a headless run.
  EXPECT_TRUE(r.options.simulate);
  // Not among the arguments: --simulate turns it on.
  EXPECT_TRUE(r.options.headless);
  // 0 stands for no number given. It cannot be confused with a request, since --levels 0 is
  // refused.
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--autoplay"}).options.levels, 0);
}

// --clock takes Unix milliseconds (since 1970-01-01 UTC) within the years 1 to 9999.
TEST(CommandLineTest, ClockTakesUnixMillisecondsWithinTheCalendar) {
  // Unset has to differ from 0, because 0 is a valid time: the start of the Unix count.
  EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{}).options.clockMillis.has_value());
  // Negative times are passed as separate arguments here. A value with one leading dash is
  // accepted that way; one with two dashes would be taken for the next option.
  const std::pair<std::vector<std::string>, std::int64_t> good[] = {
      {{"--clock", "1798804800000"}, 1798804800000},     {{"--clock=0"}, 0}, {{"--clock", "-86400000"}, -86400000},
      {{"--clock", "-62135596800000"}, -62135596800000},  // 0001-01-01 00:00
      {{"--clock", "253402300799999"}, 253402300799999},  // 9999-12-31 23:59:59.999
  };
  for (const auto& [args, millis] : good) {
    ParseResult r = CommandLine::Parse(args);
    ASSERT_EQ(r.action, Action::Run) << r.error;
    EXPECT_EQ(r.options.clockMillis, millis) << args[1];
  }
  // The first two lie one millisecond outside the limits accepted above. Then come a fraction, a
  // calendar date, a plus sign, nothing at all, and a number too large for 64 bits, which must be
  // refused rather than wrapped or clamped.
  for (const char* bad :
       {"-62135596800001", "253402300800000", "1798804800000.5", "2027-01-01", "+5", "", "99999999999999999999"}) {
    ParseResult r = CommandLine::Parse(std::vector<std::string>{std::string("--clock=") + bad});
    EXPECT_EQ(r.action, Action::Error) << bad;
    EXPECT_EQ(r.error, std::string("invalid value for --clock: ") + bad);
  }
  // No argument left is a missing value, whereas the empty text after "--clock=" in the loop above
  // is an invalid one.
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--clock"}).error, "missing value for --clock");
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--replay", "a.rec", "--clock", "0"}).error,
            "--replay cannot be combined with --clock: the recording holds its clock");
}

TEST(CommandLineTest, SafeAreaTakesFourBands) {
  ParseResult r = CommandLine::Parse(std::vector<std::string>{"--safe-area", "120,40,0,16"});
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_EQ(r.options.safeArea, (std::vector<int>{120, 40, 0, 16}));
  // Left unset when not given, which is different from four bands of 0.
  EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{}).options.safeArea);
  // Too few bands, too many, a negative one, an empty one, letters, and nothing. The message
  // quotes the whole value, not just the band that failed.
  for (const char* bad : {"120,40,0", "120,40,0,16,1", "1,2,-3,4", "1,,3,4", "a,b,c,d", ""})
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{std::string("--safe-area=") + bad}).error,
              std::string("invalid value for --safe-area: ") + bad);
}

// The unknown option after --help is never reported, and valid options in front of -h do not stop
// it from winning.
TEST(CommandLineTest, HelpWinsOverWhatFollows) {
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--help", "--bogus"}).action, Action::Help);
  EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"--frames", "3", "-h"}).action, Action::Help);
  std::string usage = CommandLine::Usage();
  // Only the names in this list are looked for, so a new option must be added here for its place
  // in the usage text to be checked.
  for (const char* option : {"--headless",     "--frames",           "--data-dir", "--seed",   "--scene",
                             "--screenshot",   "--screenshot-frame", "--width",    "--height", "--validate-data",
                             "--verbose",      "--renderer",         "--stats",    "--help",   "--script",
                             "--script-shots", "--record",           "--replay",   "--clock",  "--safe-area",
                             "--antialiasing"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// Each case pairs arguments with the full message. The message quotes the value as it was typed,
// and for a clash it names the options in a fixed order: --record before --replay still reports
// --replay first.
TEST(CommandLineTest, BadArgumentsAreErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // What follows an option decides the error. "--frames --data-dir" is a missing value, because
  // two dashes start a new option, while "--frames -1" is a value that is then refused. In
  // "--frames= 3" the empty inline text is the value, and the 3 behind it is not borrowed. Options
  // that depend on another one, such as --levels on --autoplay, are refused without it.
  const Case cases[] = {
      {{"--fly"}, "unknown option: --fly"},
      {{"-x"}, "unknown option: -x"},
      {{"level1"}, "unexpected argument: level1"},
      {{"--frames"}, "missing value for --frames"},
      {{"--frames", "--data-dir", "x"}, "missing value for --frames"},
      {{"--data-dir", "--headless"}, "missing value for --data-dir"},
      {{"--script", "--record", "r.rec"}, "missing value for --script"},
      {{"--frames", "ten"}, "invalid value for --frames: ten"},
      {{"--frames", "-1"}, "invalid value for --frames: -1"},
      {{"--frames", "5x"}, "invalid value for --frames: 5x"},
      {{"--screenshot-frame", "0"}, "invalid value for --screenshot-frame: 0"},
      {{"--seed", "-3"}, "invalid value for --seed: -3"},
      {{"--width", "0"}, "invalid value for --width: 0"},
      {{"--height", "99999"}, "invalid value for --height: 99999"},
      {{"--data-dir="}, "invalid value for --data-dir: "},
      {{"--assets", "/no/such/folder"}, "invalid value for --assets: /no/such/folder"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--verbose=1"}, "--verbose takes no value"},
      {{"--stats=1"}, "--stats takes no value"},
      {{"--renderer", "vulkan"}, "invalid value for --renderer: vulkan"},
      {{"--antialiasing", "8x"}, "invalid value for --antialiasing: 8x"},
      {{"--store", "broken"}, "invalid value for --store: broken"},
      {{"--renderer"}, "missing value for --renderer"},
      {{"--frames=", "3"}, "invalid value for --frames: "},
      {{"--script"}, "missing value for --script"},
      {{"--replay", "a.rec", "--script", "s"}, "--replay cannot be combined with --script"},
      {{"--record", "b.rec", "--replay", "a.rec"}, "--replay cannot be combined with --record"},
      {{"--replay", "a.rec", "--frames", "3"},
       "--replay cannot be combined with --frames: it ends where the recording ends"},
      {{"--script-shots", "dir"}, "--script-shots needs --script"},
      {{"--autoplay", "--script", "s"}, "--autoplay cannot be combined with --script"},
      {{"--autoplay", "--replay", "a.rec"}, "--autoplay cannot be combined with --replay"},
      {{"--levels", "3"}, "--levels needs --autoplay"},
      {{"--report", "r.csv"}, "--report needs --autoplay"},
      {{"--bot", "average"}, "--bot needs --autoplay"},
      {{"--autoplay", "--bot", "beginner"}, "invalid value for --bot: beginner"},
      {{"--autoplay", "--levels", "0"}, "invalid value for --levels: 0"},
      {{"--autoplay=1"}, "--autoplay takes no value"},
  };
  for (const Case& c : cases) {
    ParseResult r = CommandLine::Parse(c.args);
    EXPECT_EQ(r.action, Action::Error) << c.error;
    // The message is compared even if the action was wrong, so one run shows both differences.
    EXPECT_EQ(r.error, c.error);
  }
}

// --assets accepts a folder only if it exists, as the error case with a missing one shows. The
// root folder is used because it is there on any system with Unix paths.
TEST(CommandLineTest, AssetsFolderIsRead) {
  ParseResult r = CommandLine::Parse(std::vector<std::string>{"--assets", "/"});
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_EQ(r.options.assetsDir, "/");
  EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{}).options.assetsDir.empty());
}

// The equals sign is the way to pass a value that looks like an option: "--data-dir=--saves" gives
// "--saves", while after a space it would count as missing. One dash is no obstacle, so "-odd"
// passes after a space.
TEST(CommandLineTest, AValueStartingWithTwoDashesIsGivenInline) {
  ParseResult r = CommandLine::Parse(std::vector<std::string>{"--data-dir=--saves", "--scene", "-odd"});
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_EQ(r.options.dataDir, "--saves");
  EXPECT_EQ(r.options.scene, "-odd");
}

// The code is stored in capitals however it was typed: "ar" and "Hi" become "AR" and "HI". A
// two-letter code that is not supported, such as "ja", is refused, and so is a language's full
// name.
TEST(CommandLineTest, LanguageTakesASupportedCodeInAnyCase) {
  struct Case {
    const char* value;
    const char* language;  // empty: an error
  } cases[] = {{"ar", "AR"}, {"RU", "RU"}, {"Hi", "HI"}, {"ja", ""}, {"", ""}, {"english", ""}};
  for (const Case& c : cases) {
    ParseResult r = CommandLine::Parse(std::vector<std::string>{std::string("--language=") + c.value});
    // Looks at the first character: an empty text marks a value that must be refused. The pointer
    // is set in each case, so reading through it is valid.
    if (*c.language) {
      ASSERT_EQ(r.action, Action::Run) << c.value;
      EXPECT_EQ(r.options.language, c.language);
    } else {
      EXPECT_EQ(r.error, std::string("invalid value for --language: ") + c.value);
    }
  }
  // Empty means not given; an empty value on the command line is an error, so the two do not mix.
  EXPECT_TRUE(CommandLine::Parse(std::vector<std::string>{}).options.language.empty());
}

// Case is ignored when the name is checked, but the option keeps the text as typed: "SHOP" stays
// "SHOP", unlike a language code. Code that later looks the screen up has to ignore case as well.
TEST(CommandLineTest, ScreenTakesAScreenNameInAnyCase) {
  const struct {
    const char* value;
    bool valid;
  } cases[] = {{"settings", true}, {"LuckyWheelMinigame", true}, {"SHOP", true},
               {"count", false},   {"options", false},           {"", false}};
  for (const auto& c : cases) {
    // The empty name is passed as an argument of its own and still counts as a value, so the error
    // is an invalid value and not a missing one.
    ParseResult r = CommandLine::Parse(std::vector<std::string>{"--screen", c.value});
    if (c.valid) {
      ASSERT_EQ(r.action, Action::Run) << c.value;
      EXPECT_EQ(r.options.screen, c.value);
    } else {
      EXPECT_EQ(r.error, std::string("invalid value for --screen: ") + c.value);
    }
  }
}

}  // namespace
}  // namespace ow::app
