#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSystem.h"

namespace ow {

// A recorded session: how it started, and per frame the inputs the game received and the
// clock it read. Text, one item a line, so a recording can be read and diffed:
//
//   orewheel-recording 2
//   seed 1234                  the random generator's seed
//   clock 63871234567890       UTC milliseconds since 0001-01-01 at the start
//   mode window                window or headless: what the session ran as
//   size 720 1280              output size in pixels
//   scene ApplicationLaunch    the first scene
//   language -                 the --language given, - for none
//   safe-area 120 60 0 0       the bands kept clear (top bottom left right pixels), when
//                              the session simulated a phone's (optional, before the frames)
//   focus off                  a focus change before the next frame (or the end)
//   clock-move -3600000        the UTC clock moved by this many milliseconds when the
//                              next frame started (version 2 on)
//   frame 0.0166666675 0.25    frame time and real time since start (seconds)
//   button-down 0 360 640      the inputs of that frame, in order (output pixels,
//   button-up 0                origin at the bottom left; the position is optional)
//   end quit 42                how the session ended (quit, frames, window, signal)
//                              and the number of frames
//
// Input lines: button-down|button-up BUTTON [X Y], move X Y, key-down|key-up KEYCODE,
// scancode-down|scancode-up CODE, scroll X Y, release-all. Version 1, without clock
// moves, is still read. A file of another version, a line that cannot be read or a
// missing end line is refused with one line saying where.
class InputRecording {
 public:
  static constexpr int VERSION = 2;
  static constexpr int OLDEST_VERSION = 1;
  static constexpr const char* MAGIC = "orewheel-recording";
  // The last millisecond of year 9999, counted from 0001-01-01: the start clock, and the
  // clock at every frame, must be a date the game's calendar holds.
  static constexpr std::int64_t MAX_CLOCK_MILLIS = 315537897599999;

  struct Frame {
    float deltaTime = 0;
    double realtime = 0;
    std::vector<bool> focus;  // focus changes before the frame, in order
    std::vector<InputSystem::Event> input;
    std::int64_t clockMove = 0;  // milliseconds the UTC clock moved by as the frame started
  };

  std::uint64_t seed = 0;
  std::int64_t startClockMillis = 0;
  bool windowed = false;
  int width = 720, height = 1280;
  std::string scene;
  std::string language;       // empty: none given
  std::vector<int> safeArea;  // top, bottom, left, right pixels; empty: none given
  std::vector<Frame> frames;
  std::vector<bool> finalFocus;  // focus changes after the last frame, before the quit
  std::string endReason = "quit";

  // The header lines, then each frame as it is written.
  std::string HeaderText() const;
  static std::string FrameText(const Frame& frame);
  static std::string EndText(const std::vector<bool>& focus, std::string_view reason, size_t frameCount);
  std::string ToText() const;

  // Reads a whole recording; on failure `error` is one line ("line 7: ...") and the
  // result is empty.
  static std::optional<InputRecording> Parse(std::string_view text, std::string& error);
};

}  // namespace ow
