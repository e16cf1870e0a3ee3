/*
 * Plays a parsed script by turning commands into small pieces of pending state (queued input
 * frames, a frame count, a target time, an open check) that BeforeFrame works off before it runs
 * the next command. Run never blocks: a command that needs time leaves such state behind, and the
 * others finish on the spot. Checks read values through ScriptNames, with the log lines gathered
 * since construction as context. Failures of checks and commands alike end in Error, which counts
 * them and lets the script go on. The host calls BeforeFrame ahead of each frame, and Stopped if
 * the run ends early.
 */
#include "engine/script/ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/ScriptNames.h"
#include "engine/script/ScriptPlaces.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow {
namespace {

// Frame times add up in floats, so "one second" of 1/60 s frames can land a hair short.
constexpr double TIME_SLACK = 1e-4;

// The whole text has to be a number, so "12" parses but "12px", " 12" and "+12" give nothing and
// are then compared as text.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Unscaled time, so waits and deadlines keep running while the game is paused or slowed down.
double Now() { return Engine::Exists() ? static_cast<double>(Time::UnscaledTime()) : 0.0; }

// An inactive or dying object cuts off its whole subtree, so buttons below it are not reached.
void CollectButtons(GameObject& object, std::vector<Button*>& out) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  object.GetComponents(out);
  for (Transform* child : object.GetTransform().Children()) CollectButtons(child->GetGameObject(), out);
}

// The label must match a text exactly, case included; the text may sit at any depth below the
// button.
bool ShowsLabel(const Button& button, std::string_view label) {
  std::vector<Text*> texts;
  button.GetGameObject().GetComponentsInChildren(texts);
  for (const Text* t : texts)
    if (t->GetText() == label) return true;
  return false;
}

std::string ButtonList(const std::vector<Button*>& buttons) {
  std::string list;
  for (const Button* b : buttons) list += (list.empty() ? "" : ", ") + b->GetGameObject().Name();
  return list.empty() ? "none" : list;
}

}  // namespace

// The observer captures `this`, so the runner must stay at one address while registered; the
// deleted copy operations and the removal in the destructor keep that true.
ScriptRunner::ScriptRunner(Script script, std::string shotsDir)
    : _script(std::move(script)), _shotsDir(std::move(shotsDir)) {
  // The engine is looked up when focus changes, not here, so the runner can be built before the
  // engine exists.
  _focus = [](bool on) {
    if (Engine::Exists()) Engine::Current().NotifyFocus(on);
  };
  _logObserver = Log::AddObserver([this](LogLevel, std::string_view line) { _logLines.emplace_back(line); });
}

ScriptRunner::~ScriptRunner() { Log::RemoveObserver(_logObserver); }

// Scales each axis on its own and flips y, since script points count down from the top and screen
// pixels up from the bottom. On a 1080 x 1920 output, (360, 320) becomes (540, 1920 - 480 = 1440).
// A size of zero or less falls back to the reference size.
Vector2 ScriptRunner::ToScreen(Vector2 points, int width, int height) {
  float w = static_cast<float>(width > 0 ? width : static_cast<int>(REFERENCE_WIDTH));
  float h = static_cast<float>(height > 0 ? height : static_cast<int>(REFERENCE_HEIGHT));
  return {points.x * w / REFERENCE_WIDTH, h - points.y * h / REFERENCE_HEIGHT};
}

Vector2 ScriptRunner::Screen(Vector2 points) const {
  InputSystem* input = Engine::Exists() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
  return ToScreen(points, input ? input->OutputWidth() : 0, input ? input->OutputHeight() : 0);
}

bool ScriptRunner::Compare(std::string_view actual, ScriptOp op, std::string_view expected) {
  // Handled before the number test because it is always a text search: "10" contains "1".
  if (op == ScriptOp::Contains) return actual.find(expected) != std::string_view::npos;
  // Both sides must parse for a numeric comparison. "1.0" equals "1" and "10" is greater than "9"
  // here, while as text both would come out the other way.
  auto a = Number(actual);
  auto e = Number(expected);
  if (a && e) {
    switch (op) {
      case ScriptOp::Equal:
        return *a == *e;
      case ScriptOp::NotEqual:
        return *a != *e;
      case ScriptOp::Less:
        return *a < *e;
      case ScriptOp::LessEqual:
        return *a <= *e;
      case ScriptOp::Greater:
        return *a > *e;
      case ScriptOp::GreaterEqual:
        return *a >= *e;
      case ScriptOp::Contains:
        break;
    }
    return false;
  }
  int order = actual.compare(expected);
  switch (op) {
    case ScriptOp::Equal:
      return order == 0;
    case ScriptOp::NotEqual:
      return order != 0;
    case ScriptOp::Less:
      return order < 0;
    case ScriptOp::LessEqual:
      return order <= 0;
    case ScriptOp::Greater:
      return order > 0;
    case ScriptOp::GreaterEqual:
      return order >= 0;
    case ScriptOp::Contains:
      break;
  }
  return false;
}

// A value that can't be read fails the check whatever the operator, even "not equal"; `actual`
// then carries the reason for the failure message.
bool ScriptRunner::Holds(const ScriptCommand& c, std::string& actual) const {
  ScriptContext context{&_logLines};
  ScriptValue v = ScriptNames::Read(c.expression, context);
  if (!v.ok) {
    actual = "nothing (" + v.text + ")";
    return false;
  }
  actual = v.text;
  return Compare(v.text, c.op, c.value);
}

void ScriptRunner::Error(const ScriptCommand& c, const std::string& message) {
  ++_failed;
  std::fprintf(stderr, "%s:%d: %s\n", _script.file.c_str(), c.line, message.c_str());
  std::fflush(stderr);
  // The count and the message above come first, so a failure is recorded even when no picture can
  // be taken.
  if (_shotsDir.empty() || !Engine::Exists()) return;
  RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
  if (!render) return;
  std::error_code ec;
  // The error code overload keeps a directory that can't be made from throwing; the failed check
  // is reported either way.
  std::filesystem::create_directories(_shotsDir, ec);
  std::string name = std::filesystem::path(_script.file).stem().string() + "-line" + std::to_string(c.line) + ".png";
  render->CaptureScreenshot((std::filesystem::path(_shotsDir) / name).string());
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& actual) {
  Error(c, "expected " + c.check + ", got " + actual);
}

void ScriptRunner::Drag(Vector2 from, Vector2 to, int frames, bool press, bool lift) {
  if (press) Gesture({PointerStep::Kind::Down, from});
  // Starts at 1 because the pointer is already at `from`, and ends at exactly t = 1. From x = 100
  // to 200 in 4 frames the moves go to 125, 150, 175 and 200; with press and lift the drag takes 6
  // frames.
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Gesture({PointerStep::Kind::Move, from + (to - from) * t});
  }
  if (lift) Gesture({PointerStep::Kind::Up, to});
}

// Down on the next frame and up `frames` frames later; 0 puts both in one frame, as a
// quick tap arrives at a low frame rate.
void ScriptRunner::Tap(Vector2 at, int frames) {
  if (frames <= 0) {
    _gesture.push_back({{PointerStep::Kind::Down, at}, {PointerStep::Kind::Up, at}});
    return;
  }
  Gesture({PointerStep::Kind::Down, at});
  // Empty frames hold the pointer down: with `frames` = 3 the queue is down, nothing, nothing, up.
  for (int i = 1; i < frames; ++i) _gesture.emplace_back();
  Gesture({PointerStep::Kind::Up, at});
}

void ScriptRunner::ApplyGestureFrame() {
  std::vector<PointerStep> steps = std::move(_gesture.front());
  // The frame is taken off the queue even without an input system, so the script still moves on.
  _gesture.pop_front();
  InputSystem* input = Engine::Exists() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
  if (!input) return;
  for (const PointerStep& s : steps) {
    InputScript& script = input->Script();
    switch (s.kind) {
      case PointerStep::Kind::Down:
        script.PointerDown(s.screen);
        break;
      case PointerStep::Kind::Move:
        script.PointerMove(s.screen);
        break;
      case PointerStep::Kind::Up:
        script.PointerUp(s.screen);
        break;
      case PointerStep::Kind::KeyDown:
        script.KeyDown(static_cast<KeyCode>(s.key));
        break;
      case PointerStep::Kind::KeyUp:
        script.KeyUp(static_cast<KeyCode>(s.key));
        break;
    }
  }
}

// Reports the missing camera itself, so callers just give up on an empty result without a second
// error.
std::optional<Vector2> ScriptRunner::WorldToScreen(Vector3 world, const ScriptCommand& c) {
  Camera* camera = Engine::Exists() ? Camera::Main() : nullptr;
  if (!camera) {
    Error(c, "no main camera to look through");
    return std::nullopt;
  }
  Vector3 screen = camera->WorldToScreenPoint(world);
  return Vector2{screen.x, screen.y};
}

// Pending state is worked off before the next command starts, and the loop runs on through
// commands that need no frames, so several can finish ahead of one frame.
bool ScriptRunner::BeforeFrame() {
  while (!_finished) {
    if (!_gesture.empty()) {
      ApplyGestureFrame();
      return true;
    }
    // Counts down as it lets a frame through, so a wait of 3 returns true three times and the next
    // command runs on the fourth call.
    if (_waitFrames > 0) {
      --_waitFrames;
      return true;
    }
    if (_waitUntilTime) {
      if (Now() + TIME_SLACK < *_waitUntilTime) return true;
      _waitUntilTime.reset();
    }
    if (_waitUntil) {
      std::string actual;
      // The check is tried before the deadline is looked at, so a value that comes true just as
      // time runs out still passes.
      if (Holds(*_waitUntil, actual)) {
        ++_passed;
      } else if (Now() + TIME_SLACK < _deadline) {
        return true;
      } else {
        Fail(*_waitUntil, actual);
      }
      // Cleared after a pass or a timeout; a timed-out wait counts as a failure and the script
      // continues.
      _waitUntil = nullptr;
    }
    if (_next >= _script.commands.size()) {
      _finished = true;
      break;
    }
    // `_next` moves on before the command runs, so the command being waited for is at `_next - 1`,
    // which Stopped relies on.
    Run(_script.commands[_next++]);
  }
  return false;
}

void ScriptRunner::Run(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  InputSystem* input = Engine::Exists() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
  // Run is reached only with an empty gesture queue, so this is where earlier gestures left the
  // pointer; move and release start from it.
  Vector2 pointer = input ? input->PointerPosition() : Vector2{};
  switch (c.kind) {
    case K::Wait:
      _waitFrames = c.count;
      break;
    case K::WaitSeconds:
      _waitUntilTime = Now() + c.seconds;
      break;
    case K::WaitUntil:
      RunWaitUntil(c);
      break;
    case K::Expect:
      RunExpect(c);
      break;
    case K::Tap:
      Tap(Screen(c.point), c.count);
      break;
    case K::Press:
      // A flick puts down and move into the same frame, where a plain press is a down alone.
      if (c.flick)
        _gesture.push_back({{PointerStep::Kind::Down, Screen(c.point)}, {PointerStep::Kind::Move, Screen(c.point2)}});
      else
        Gesture({PointerStep::Kind::Down, Screen(c.point)});
      break;
    case K::Move:
      Drag(pointer, Screen(c.point), c.count, false, false);
      break;
    case K::Release:
      Gesture({PointerStep::Kind::Up, pointer});
      break;
    case K::Click:
      RunClick(c);
      break;
    case K::TapWorld:
      if (auto p = WorldToScreen(c.world, c)) {
        Gesture({PointerStep::Kind::Down, *p});
        Gesture({PointerStep::Kind::Up, *p});
      }
      break;
    case K::DragWorld:
      RunDragWorld(c);
      break;
    case K::DragSlot:
      RunDragSlot(c);
      break;
    case K::Key:
      Gesture({c.on ? PointerStep::Kind::KeyDown : PointerStep::Kind::KeyUp, {}, static_cast<int>(c.key)});
      break;
    case K::Focus:
      if (_focus) _focus(c.on);
      break;
    case K::Screenshot:
      RunScreenshot(c);
      break;
    case K::Print:
      RunPrint(c);
      break;
    case K::Log:
      Log::Info(c.text);
      break;
    case K::Quit:
      // Ends the loop in BeforeFrame, so the commands after this one are not run.
      _finished = true;
      break;
    case K::Clock:
      if (Engine::Exists()) Engine::Current().GetWallClock().Move(std::chrono::milliseconds{c.millis});
      break;
  }
}

void ScriptRunner::RunWaitUntil(const ScriptCommand& c) {
  std::string actual;
  // Tried at once, so a check that already holds costs no frame.
  if (Holds(c, actual)) {
    ++_passed;
  } else {
    // Points into `_script.commands`, which must not change while the script plays.
    _waitUntil = &c;
    _deadline = Now() + c.seconds;
  }
}

void ScriptRunner::RunExpect(const ScriptCommand& c) {
  std::string actual;
  if (Holds(c, actual))
    ++_passed;
  else
    Fail(c, actual);
}

void ScriptRunner::RunClick(const ScriptCommand& c) {
  std::vector<Button*> all;
  if (Engine::Exists())
    for (Scene* scene : {&Engine::Current().ActiveScene(), &Engine::Current().PersistentScene()})
      for (GameObject* root : scene->RootObjects()) CollectButtons(*root, all);
  std::vector<Button*> usable, matching;
  for (Button* b : all)
    if (b->IsActiveAndEnabled() && b->IsInteractable()) usable.push_back(b);
  for (Button* b : usable)
    if (b->GetGameObject().Name() == c.text || ShowsLabel(*b, c.text)) matching.push_back(b);
  // Exactly one match is required. With none, the message lists the usable buttons to choose from;
  // with several, the ones that matched.
  if (matching.size() != 1) {
    Error(c, matching.empty()
                 ? "click " + c.text + ": no active button by that name or label (buttons: " + ButtonList(usable) + ")"
                 : "click " + c.text + ": " + std::to_string(matching.size()) + " buttons match (" +
                       ButtonList(matching) + ")");
    return;
  }
  const auto* rect = matching[0]->GetGameObject().GetComponent<RectTransform>();
  if (!rect) {
    Error(c, "click " + c.text + ": the button has no rect on screen");
    return;
  }
  // The rect is already in screen pixels, so it skips the Screen conversion that script points go
  // through.
  Tap(rect->ScreenRect().Center(), c.count);
}

void ScriptRunner::RunDragWorld(const ScriptCommand& c) {
  auto from = WorldToScreen(c.world, c);
  // The second point is tried only if the first worked, so a missing camera counts as one failure,
  // not two.
  auto to = from ? WorldToScreen(c.world2, c) : std::nullopt;
  if (from && to) Drag(*from, *to, c.count, true, true);
}

void ScriptRunner::RunDragSlot(const ScriptCommand& c) {
  std::optional<Vector3> from = ScriptPlaces::Locate(c.from);
  std::optional<Vector3> to = ScriptPlaces::Locate(c.to);
  if (!from || !to) {
    // Names the first missing place: `from` if that is absent, otherwise `to`.
    Error(c, "drag-slot: no place " + std::to_string(from ? c.to : c.from) + " in the open scene");
    return;
  }
  auto a = WorldToScreen(*from, c);
  auto b = a ? WorldToScreen(*to, c) : std::nullopt;
  if (a && b) Drag(*a, *b, c.count, true, true);
}

void ScriptRunner::RunScreenshot(const ScriptCommand& c) {
  RenderSystem* render = Engine::Exists() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
  // The path is used as written in the script, not placed under `_shotsDir`.
  if (!render || !render->CaptureScreenshot(c.text)) Error(c, "screenshot " + c.text + " could not be written");
}

// Prints without touching the pass and fail counts, even when the value can't be read.
void ScriptRunner::RunPrint(const ScriptCommand& c) {
  ScriptValue v = ScriptNames::Read(c.expression, ScriptContext{&_logLines});
  std::printf("%s = %s\n", c.expression.written.c_str(), v.ok ? v.text.c_str() : ("nothing (" + v.text + ")").c_str());
  std::fflush(stdout);
}

void ScriptRunner::Stopped() {
  if (_finished) return;
  bool waiting = !_gesture.empty() || _waitFrames > 0 || _waitUntilTime || _waitUntil;
  // The last command has run and nothing is pending, so the script was complete although
  // BeforeFrame had not yet marked it finished.
  if (!waiting && _next >= _script.commands.size()) return;
  // While waiting, the unfinished line is the one already started; otherwise it is the next one to
  // run.
  const ScriptCommand& at = waiting ? _script.commands[_next - 1] : _script.commands[_next];
  Error(at, "the run ended before this line was done");
  _finished = true;
}

std::string ScriptRunner::ClosingLine() const {
  return "script " + _script.file + ": " + std::to_string(_passed) + " checks passed, " + std::to_string(_failed) +
         " failed";
}

}  // namespace ow
