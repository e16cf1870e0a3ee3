#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptCommand.h"

namespace ow {

// A script as read: its file name (for messages) and its commands in order.
struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

// Reads the script language: one command a line, `#` starts a comment outside quotes,
// blank lines are skipped. Words are split at spaces; a word in double quotes keeps its
// spaces and `#`, with \" and \\ inside. Every line is checked here (command, numbers,
// key names, operators and the names expressions read), so a script with a typo stops
// before the game starts; objects named by click, label. and active. are looked up when
// the line runs.
class ScriptParser {
 public:
  static constexpr int DEFAULT_MOVE_FRAMES = 10;
  static constexpr int DEFAULT_TAP_FRAMES = 1;  // tap, click: up on the frame after down
  static constexpr float DEFAULT_TIMEOUT_SECONDS = 60.0f;

  // Problem lines printed at most, and the length a bad word is cut to in them.
  static constexpr size_t MAX_PROBLEM_LINES = 20;
  static constexpr size_t MAX_SHOWN_WORD = 60;

  // False when a line is bad; `errors` gets one "FILE:LINE: message" per bad line, for
  // the first MAX_PROBLEM_LINES of them, then "FILE: … and N more problems in FILE".
  static bool Parse(std::string_view text, const std::string& file, Script& out, std::vector<std::string>& errors);

  static std::optional<ScriptOp> OpNamed(std::string_view text);
  static const char* OpText(ScriptOp op);
  // left right up down a d w s escape space return backspace tab
  static std::optional<KeyCode> KeyNamed(std::string_view name);
};

}  // namespace ow
