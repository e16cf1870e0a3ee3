#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace ow {

// A name the script language reads, as resolved when the script was read: `name` is the
// registered name ("profile.Coins", "prefs.", "log.contains") and `argument` what
// follows a prefix ("coins" of prefs.coins) or the quoted text after a name that takes one.
struct ScriptExpression {
  std::string name;
  std::string argument;
  std::string written;  // as the script wrote it, for messages
};

enum class ScriptOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

// One line of a script, checked when the script was read.
struct ScriptCommand {
  enum class Kind {
    Wait,
    WaitSeconds,
    WaitUntil,
    Tap,
    Press,
    Move,
    Release,
    Click,
    TapWorld,
    DragWorld,
    DragSlot,
    Key,
    Focus,
    Screenshot,
    Print,
    Log,
    Quit,
    Expect,
    Clock
  };
  Kind kind = Kind::Quit;
  int line = 0;
  int count = 0;          // wait: frames; move, drag-world, drag-slot: frames of the drag;
                          // tap, click: frames from down to up (0: both in one frame)
  int from = 0, to = 0;   // drag-slot: place indices
  float seconds = 0;      // wait-seconds; wait-until: the timeout
  Vector2 point;          // tap, press, move: reference points (720 x 1280, origin top left)
  Vector2 point2;         // press with a second point: where the finger is by the frame's end
  bool flick = false;     // press: the finger moves on to point2 inside its first frame
  Vector3 world, world2;  // tap-world, drag-world
  // clock: the move in milliseconds, back when negative
  std::int64_t millis = 0;
  KeyCode key = KeyCode::None;
  bool on = false;   // key: down; focus: on
  std::string text;  // click: the name; screenshot: the file; log: the text
  ScriptExpression expression;
  ScriptOp op = ScriptOp::Equal;
  std::string value;
  std::string check;  // "EXPR OP VALUE" as written
};

}  // namespace ow
