#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/script/ScriptParser.h"

namespace ow {

class Engine;

// Plays a script against the running engine, frame by frame. The host calls BeforeFrame
// before each frame: it runs commands until one needs frames to pass (a wait, a pointer
// gesture, a key) and says whether to run the frame or to quit. Pointer and key commands
// act on the next frame, and the script goes on once that frame has run: `tap` takes two
// frames (down, then up), `press`, `release` and `key` one, `move` its FRAMES.
//
// Positions are points of the 720 x 1280 reference frame with the origin at the top left,
// as read off a screenshot; ToScreen turns them into the engine's screen pixels.
class ScriptRunner {
 public:
  static constexpr float REFERENCE_WIDTH = 720.0f;
  static constexpr float REFERENCE_HEIGHT = 1280.0f;

  // `shotsDir`: where a failed check writes its screenshot; empty for none.
  ScriptRunner(Script script, std::string shotsDir);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // How focus changes reach the game; default: Engine::NotifyFocus.
  void SetFocusHandler(std::function<void(bool)> handler) { _focus = std::move(handler); }

  // True: run the next frame; false: the script is done (it ran out or quit).
  bool BeforeFrame();
  // The run ended (frame limit, window closed) while the script still had lines to go:
  // counts as one failed check naming the line it had reached.
  void Stopped();
  bool Finished() const { return _finished; }

  int Passed() const { return _passed; }
  int Failed() const { return _failed; }
  // "script FILE: N checks passed, M failed"
  std::string ClosingLine() const;
  int ExitCode() const { return _failed > 0 ? 1 : 0; }

  // Reference points to screen pixels for an output of `width` x `height` pixels.
  static Vector2 ToScreen(Vector2 points, int width, int height);
  // Numbers (both sides read whole as numbers) compare as numbers, everything else as text.
  static bool Compare(std::string_view actual, ScriptOp op, std::string_view expected);

 private:
  struct PointerStep {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
    Vector2 screen;
    int key = 0;
  };

  void Run(const ScriptCommand& c);
  // The commands with more to them than a line of Run.
  void RunWaitUntil(const ScriptCommand& c);
  void RunExpect(const ScriptCommand& c);
  void RunClick(const ScriptCommand& c);
  void RunDragWorld(const ScriptCommand& c);
  void RunDragSlot(const ScriptCommand& c);
  void RunScreenshot(const ScriptCommand& c);
  void RunPrint(const ScriptCommand& c);
  // Evaluates the check of `c`; true when it holds. `actual` gets what was read.
  bool Holds(const ScriptCommand& c, std::string& actual) const;
  void Fail(const ScriptCommand& c, const std::string& actual);
  void Drag(Vector2 from, Vector2 to, int frames, bool press, bool lift);
  void Gesture(PointerStep step) { _gesture.push_back({step}); }
  void ApplyGestureFrame();
  void Tap(Vector2 at, int frames);
  Vector2 Screen(Vector2 points) const;
  std::optional<Vector2> WorldToScreen(Vector3 world, const ScriptCommand& c);
  void Error(const ScriptCommand& c, const std::string& message);

  Script _script;
  std::string _shotsDir;
  std::function<void(bool)> _focus;
  size_t _next = 0;
  bool _finished = false;
  int _passed = 0, _failed = 0;
  // What the current command waits for.
  std::deque<std::vector<PointerStep>> _gesture;  // per frame, what the pointer does
  std::int64_t _waitFrames = 0;
  std::optional<double> _waitUntilTime;       // wait-seconds: the unscaled time to reach
  const ScriptCommand* _waitUntil = nullptr;  // wait-until: the check
  double _deadline = 0;
  Vector2 _pointer;  // last pointer position, screen pixels
  std::vector<std::string> _logLines;
  int _logObserver = 0;
};

}  // namespace ow
