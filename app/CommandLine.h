#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ow::app {

// What the `orewheel` command line asks for.
struct Options {
  bool headless = false;
  bool validateData = false;  // check the data files and exit
  bool verbose = false;       // information lines on the terminal too, not only in the log file
  int frames = -1;            // -1: until the game or the window quits
  std::string dataDir;        // empty: the SDL preference folder
  std::string assetsDir;      // empty: found from the program's own place (AssetsFolder)
  std::uint64_t seed = 0;     // 0: from the clock
  std::string scene;          // empty: the start scene
  std::string screenshot;
  int screenshotFrame = -1;  // -1: the last frame
  int width = 720, height = 1280;
  bool sizeGiven = false;   // --width or --height was given
  std::string language;     // upper-case code of a supported language; empty: the player's
  std::string script;       // a script of inputs and checks to play
  std::string scriptShots;  // where a failed check writes its screenshot
  std::string record;       // where to write the session's recording
  std::string replay;       // a recording to play back in place of the devices
  std::string screen;       // a screen of "Main" shown over the default one; empty: none
  std::string levelFile;    // a level text laid out in place of the profile's level; empty: none
  enum class Renderer { Automatic, Gl, Software };
  Renderer renderer = Renderer::Automatic;  // automatic: GL, else the software renderer
  // How GL smooths edges; automatic: the edge filter on a software rasteriser, else 4× MSAA.
  enum class Antialiasing { Automatic, Multisample, EdgeFilter };
  Antialiasing antialiasing = Antialiasing::Automatic;
  bool stats = false;                       // print one line of frame figures at exit
  bool autoplay = false;                    // the game plays itself
  int levels = 0;                           // autoplay stops after this many levels; 0: never
  std::string bot;                          // the autoplay player's skill; empty: the expert
  bool simulate = false;                    // headless and unpaced, as fast as it goes
  std::string report;                       // where autoplay writes its CSV; empty: nowhere
  std::string commitLog;                    // where every save commit is logged; empty: nowhere
  std::optional<std::int64_t> clockMillis;  // the UTC clock at the start, ms since 1970; none: now
  std::string storeMode;                    // the stand-in store's mode; empty: its settings'
  // Bands a phone's notch and corners take (top, bottom, left, right pixels); none: none.
  std::optional<std::vector<int>> safeArea;
};

struct ParseResult {
  enum class Action { Run, Help, Error };
  Action action = Action::Run;
  Options options;
  std::string error;  // for Error: one line saying what is wrong
};

// Reads the options; never exits or prints, so every case can be tested.
class CommandLine {
 public:
  // `args` without the program name. Options take their value as the next argument or
  // after "=" (--frames=60).
  static ParseResult Parse(const std::vector<std::string>& args);
  static ParseResult Parse(int argc, char** argv);
  static std::string Usage();
};

}  // namespace ow::app
