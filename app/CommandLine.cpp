/*
 * Turns the command line into an Options value, a request for help or an error text. Parse walks
 * the arguments once: it splits --name=value, sets the flags itself and hands the other names with
 * their values to SetValue, which checks and stores them. The first bad argument ends the walk.
 * Conflict looks at the options together only after the walk, so their order makes no difference
 * to it. An option that takes a value is named in the list in Parse, in SetValue and in the Usage
 * text, and the three have to be kept in step by hand.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/WallClock.h"
#include "game/localization/LocalizationManager.h"
#include "game/purchasing/StandInStoreSettings.h"
#include "game/ui/ScreenType.h"

namespace ow::app {
namespace {

// The whole text has to be the number. from_chars skips no spaces and takes no plus sign, so " 12"
// and "+12" fail, and for "12x" it stops at the x, short of end. A number too big for T comes back
// as an error in ec instead of wrapping round. Both bounds are inclusive.
template <typename T>
std::optional<T> ParseNumber(const std::string& text, T min, T max) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

constexpr int MAX_SIZE = 16384;

// Sets the option `name` takes a value for; false when `v` is not one of its values.
bool SetValue(Options& o, const std::string& name, const std::string& v) {
  // 0 is a valid count. The default of -1, which means no limit, lies below the range and so
  // cannot be typed.
  if (name == "--frames") {
    auto n = ParseNumber<int>(v, 0, std::numeric_limits<int>::max());
    if (!n) return false;
    o.frames = *n;
  } else if (name == "--levels") {
    // Starts at 1 because Options keeps 0 for playing on without end, and Conflict takes levels >
    // 0 to mean that the option was given.
    auto n = ParseNumber<int>(v, 1, std::numeric_limits<int>::max());
    if (!n) return false;
    o.levels = *n;
  } else if (name == "--screenshot-frame") {
    auto n = ParseNumber<int>(v, 1, std::numeric_limits<int>::max());
    if (!n) return false;
    o.screenshotFrame = *n;
  } else if (name == "--bot") {
    // An unknown skill is refused here, the empty one too, so o.bot is empty only when --bot was
    // not given. Conflict relies on that.
    if (v != "novice" && v != "average" && v != "expert") return false;
    o.bot = v;
  } else if (name == "--seed") {
    auto n = ParseNumber<std::uint64_t>(v, 0, std::numeric_limits<std::uint64_t>::max());
    if (!n) return false;
    o.seed = *n;
  } else if (name == "--width" || name == "--height") {
    // Either option sets sizeGiven while the other side keeps its default: --width 1080 alone
    // gives 1080 x 1280.
    auto n = ParseNumber<int>(v, 1, MAX_SIZE);
    if (!n) return false;
    (name == "--width" ? o.width : o.height) = *n;
    o.sizeGiven = true;
  } else if (name == "--clock") {
    // Milliseconds since 1970-01-01 UTC, within the years 1 to 9999 the game's dates hold.
    auto n = ParseNumber<std::int64_t>(v, WallClock::MIN_DATE.time_since_epoch().count(),
                                       WallClock::MAX_DATE.time_since_epoch().count());
    if (!n) return false;
    // clockMillis is an optional, so 0, the start of 1970, is a real setting and differs from no
    // --clock.
    o.clockMillis = *n;
  } else if (name == "--safe-area") {
    // TOP,BOTTOM,LEFT,RIGHT in pixels of the output.
    std::vector<int> insets;
    size_t start = 0;
    // The test is <= so that an empty piece after a trailing comma is read too. "1,2,3,4," has 8
    // characters: after the 4, start is 8, the piece is empty and ParseNumber refuses it. With <
    // the loop would end there and the four numbers would pass.
    while (start <= v.size()) {
      size_t comma = v.find(',', start);
      if (comma == std::string::npos) comma = v.size();
      auto n = ParseNumber<int>(v.substr(start, comma - start), 0, MAX_SIZE);
      if (!n) return false;
      insets.push_back(*n);
      start = comma + 1;
    }
    if (insets.size() != 4) return false;
    o.safeArea = insets;
  } else if (name == "--renderer") {
    if (v == "gl")
      o.renderer = Options::Renderer::Gl;
    else if (v == "software")
      o.renderer = Options::Renderer::Software;
    else
      return false;
  } else if (name == "--antialiasing") {
    if (v == "auto")
      o.antialiasing = Options::Antialiasing::Automatic;
    else if (v == "msaa")
      o.antialiasing = Options::Antialiasing::Multisample;
    else if (v == "fxaa")
      o.antialiasing = Options::Antialiasing::EdgeFilter;
    else
      return false;
  } else if (name == "--language") {
    // What is stored is the code SupportedCode returns, not the text as typed.
    auto code = game::LocalizationManager::SupportedCode(v);
    if (!code) return false;
    o.language = *code;
  } else if (name == "--assets") {
    // With an error_code, a path that cannot be examined gives false instead of an exception, and
    // so ends as an invalid value.
    std::error_code ec;
    if (!std::filesystem::is_directory(v, ec)) return false;
    o.assetsDir = v;
  } else if (name == "--screen") {
    // Parsed only to check the name. The text itself is stored, so whoever uses it has to parse it
    // again; --store below works the same way.
    if (!game::ParseScreenType(v)) return false;
    o.screen = v;
  } else if (name == "--store") {
    if (!game::StandInStoreSettings::ParseMode(v)) return false;
    o.storeMode = v;
  } else {
    // The remaining options take free text such as paths and names. An empty one is refused
    // because an empty string is also what Options holds when the option was not given. The tests
    // below have no final else: a name listed in Parse but missing here would be accepted and its
    // value dropped.
    if (v.empty()) return false;
    if (name == "--data-dir") o.dataDir = v;
    if (name == "--scene") o.scene = v;
    if (name == "--screenshot") o.screenshot = v;
    if (name == "--script") o.script = v;
    if (name == "--script-shots") o.scriptShots = v;
    if (name == "--record") o.record = v;
    if (name == "--replay") o.replay = v;
    if (name == "--level-file") o.levelFile = v;
    if (name == "--report") o.report = v;
    if (name == "--commit-log") o.commitLog = v;
  }
  return true;
}

// Why the options cannot run together, if they cannot.
std::optional<std::string> Conflict(const Options& o) {
  // A replay plays the recorded session whole, as it was: nothing may drive it besides.
  if (!o.replay.empty()) {
    if (!o.script.empty()) return std::string("--replay cannot be combined with --script");
    if (!o.record.empty()) return std::string("--replay cannot be combined with --record");
    if (o.clockMillis) return std::string("--replay cannot be combined with --clock: the recording holds its clock");
    // The test is >= 0 because --frames 0 is a real request; -1 is the mark for none.
    if (o.frames >= 0)
      return std::string("--replay cannot be combined with --frames: it ends where the recording ends");
  }
  if (!o.scriptShots.empty() && o.script.empty()) return std::string("--script-shots needs --script");
  // The autoplay player is the only one at the controls.
  if (o.autoplay && !o.script.empty()) return std::string("--autoplay cannot be combined with --script");
  if (o.autoplay && !o.replay.empty()) return std::string("--autoplay cannot be combined with --replay");
  // The message names one option even when several lack --autoplay, looking at --levels first,
  // then --bot, then --report.
  if (!o.autoplay && (o.levels > 0 || !o.report.empty() || !o.bot.empty()))
    return std::string(o.levels > 0 ? "--levels" : !o.bot.empty() ? "--bot" : "--report") + " needs --autoplay";
  return std::nullopt;
}

}  // namespace

ParseResult CommandLine::Parse(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  auto fail = [&](std::string message) {
    result.action = ParseResult::Action::Error;
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only names with two dashes are split, and at the first =, so --script=a=b gives the value
    // a=b, while -h=1 stays whole and ends as an unknown option.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto flag = [&]() { return !inlineValue.has_value(); };
    // The next argument is the value unless it is an option itself: `--frames --data-dir x`
    // lacks the frame count. A value that starts with "--" is given as --option=VALUE.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      // Taking the next argument moves i past it, so the loop does not read it again as an option.
      // A single dash does not stop it: in --frames -5 the -5 is taken as the value and then
      // refused by its range.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) return args[++i];
      return std::nullopt;
    };

    // Help ends the walk at once: --help --bogus shows the help, while --bogus --help is an error
    // because the bad argument comes first.
    if (name == "--help" || name == "-h") {
      if (!flag()) return fail("--help takes no value");
      result.action = ParseResult::Action::Help;
      return result;
    }
    // The chain of choices below ends in validateData without a test, so a flag added to this
    // condition but not to the chain would set validateData.
    if (name == "--headless" || name == "--validate-data" || name == "--verbose" || name == "--stats" ||
        name == "--autoplay" || name == "--simulate") {
      if (!flag()) return fail(name + " takes no value");
      (name == "--headless"   ? o.headless
       : name == "--verbose"  ? o.verbose
       : name == "--stats"    ? o.stats
       : name == "--autoplay" ? o.autoplay
       : name == "--simulate" ? o.simulate
                              : o.validateData) = true;
      continue;
    }
    const bool known = name == "--frames" || name == "--data-dir" || name == "--seed" || name == "--scene" ||
                       name == "--screenshot" || name == "--screenshot-frame" || name == "--width" ||
                       name == "--height" || name == "--language" || name == "--script" || name == "--script-shots" ||
                       name == "--record" || name == "--replay" || name == "--screen" || name == "--renderer" ||
                       name == "--antialiasing" || name == "--level-file" || name == "--levels" || name == "--bot" ||
                       name == "--report" || name == "--commit-log" || name == "--clock" || name == "--store" ||
                       name == "--safe-area" || name == "--assets";
    // No value has been taken yet, so args[i] is still the argument as typed, with any =value
    // part. The leading dash decides whether the message speaks of an option or of a stray word.
    if (!known) {
      if (name.rfind('-', 0) == 0) return fail("unknown option: " + args[i]);
      return fail("unexpected argument: " + args[i]);
    }
    std::optional<std::string> v = value();
    if (!v) return fail("missing value for " + name);
    // A repeated option is stored again, so the last one wins: --frames 5 --frames 10 gives 10.
    if (!SetValue(o, name, *v)) return fail("invalid value for " + name + ": " + *v);
  }
  if (auto conflict = Conflict(o)) return fail(*conflict);
  // Simulating is headless: nothing is drawn that nobody looks at.
  if (o.simulate) o.headless = true;
  return result;
}

// The text is written by hand and nothing ties it to what Parse accepts, so a new option or a
// changed default needs an edit here too. Lines that continue a description are indented to the
// column where the descriptions start.
std::string CommandLine::Usage() {
  return "Usage: orewheel [options]\n"
         "  --headless             run without a window (also used when no display can be opened)\n"
         "  --frames N             run N frames, then quit as the app would\n"
         "                         (default: until the window closes or the game quits)\n"
         "  --data-dir DIR         folder for saves (default: the user's preference folder)\n"
         "  --assets DIR           read the game's data files from DIR (default: $OREWHEEL_ASSETS, else\n"
         "                         assets/ beside the program, else ../share/orewheel from its folder)\n"
         "  --seed N               seed of the random generator, for repeatable runs (default: the clock)\n"
         "  --scene NAME           scene to open first (default: ApplicationLaunch, else smoke)\n"
         "  --screenshot FILE      write a PNG of a frame to FILE\n"
         "  --screenshot-frame N   which frame to write, counting from 1 (default: the last)\n"
         "  --width W, --height H  output size in pixels (default: 720 x 1280)\n"
         "  --safe-area T,B,L,R    bands of the output a phone's notch and corners take, in\n"
         "                         pixels (top, bottom, left, right); the screens keep clear of them\n"
         "  --language CODE        language for this run: ru en tr es pt fr id de it hi ar\n"
         "                         (default: the one chosen in the game, else the system's, else en)\n"
         "  --screen NAME          open this screen of Main over the lobby (settings, for one)\n"
         "  --level-file FILE      lay out this level text in place of the level of the profile\n"
         "                         (for QA and the flow scripts; the format of assets/levels)\n"
         "  --renderer gl|software drawing back end (default: gl, else software when no GL context\n"
         "                         can be had; a headless run that takes no screenshot draws\n"
         "                         nothing and makes no GL context)\n"
         "  --antialiasing MODE    how GL smooths edges: msaa (4x multisampling) or fxaa (one\n"
         "                         sample a pixel and an edge filter over the world); default\n"
         "                         auto: fxaa when the driver is a software rasteriser (llvmpipe)\n"
         "  --stats                at exit, print frames, wall time, frame times and peak memory\n"
         "  --script FILE          play a script of inputs and checks (see the README); exit 0 when\n"
         "                         every check passed, 1 when one failed, 2 for a bad script\n"
         "  --script-shots DIR     write a screenshot of each failed check into DIR\n"
         "  --clock UTC_MS         start the game's UTC clock at this Unix time in milliseconds\n"
         "                         (since 1970-01-01 UTC; default: the system clock)\n"
         "  --record FILE          write the session's inputs, seed and clock to FILE\n"
         "  --replay FILE          play a recorded session back in place of the devices, to its end\n"
         "  --autoplay             let the game play itself through its own input (buys, merges,\n"
         "                         arms the wheel, digs, continues); prints one summary line per level\n"
         "  --levels N             with --autoplay: stop after N levels (default: play on)\n"
         "  --bot SKILL            with --autoplay: play as a novice, average or expert player\n"
         "                         (default: expert; the figures of each are in the README)\n"
         "  --simulate             run as fast as the machine allows: headless, no frame pacing,\n"
         "                         nothing drawn unless a screenshot is asked for, sounds made\n"
         "                         ahead on a thread of their own\n"
         "  --report FILE          with --autoplay: write the level summaries to FILE as CSV\n"
         "  --commit-log FILE      append the coins and level of every save commit to FILE (for\n"
         "                         scripts/crash-test)\n"
         "  --store MODE           how the desktop's stand-in store answers: normal, fail-init,\n"
         "                         decline, cancel, slow, pending (default: its data file's)\n"
         "  --validate-data        check every data file and what they name of each other, print one\n"
         "                         line per problem and exit (0: none found, 1: problems)\n"
         "  --verbose              show information lines on the terminal too (they always go to\n"
         "                         orewheel.log in the data folder; the terminal shows errors)\n"
         "  --help                 show this text\n"
         "Headless runs advance 1/60 s per frame; without --frames they keep to the clock.\n";
}

}  // namespace ow::app
