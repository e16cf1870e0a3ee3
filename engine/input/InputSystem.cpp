/*
 * Turns SDL events, scripted actions or replayed events into the state that one frame sees:
 * buttons, keys, pointer, scroll and axes. HandleEvent and OnFocus queue input as it arrives.
 * BeginFrame then clears the last frame's presses and releases, gathers the new frame's events,
 * runs them through Apply in order and updates the axes from the held keys. Live, scripted and
 * replayed input share one Event form, so Apply treats them alike, and button and key state holds
 * still between two BeginFrame calls.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ow {
namespace {

constexpr std::string_view AXIS_HORIZONTAL = "Horizontal";
constexpr std::string_view AXIS_VERTICAL = "Vertical";
constexpr std::string_view AXIS_SCROLL = "Mouse ScrollWheel";

// Two keys may share a KeyCode: Android's back button acts as Escape and the keypad's Enter as
// Return. A key that gives None still reaches the queue through its scan code.
KeyCode FromScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return KeyCode::Escape;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
      return KeyCode::Tab;
    case SDL_SCANCODE_LEFT:
      return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::RightArrow;
    case SDL_SCANCODE_UP:
      return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::DownArrow;
    case SDL_SCANCODE_A:
      return KeyCode::A;
    case SDL_SCANCODE_D:
      return KeyCode::D;
    case SDL_SCANCODE_S:
      return KeyCode::S;
    case SDL_SCANCODE_W:
      return KeyCode::W;
    default:
      return KeyCode::None;
  }
}

// SDL counts left, middle, right as 1, 2, 3, while the game uses 0 left, 1 right, 2 middle.
// HandleEvent drops a button that gives -1.
int FromSdlButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// One step of a smoothed axis. From -0.5 with raw 1 and dt 0.1 the value snaps to 0 and moves to
// 0.3; with the key then released, a dt of 0.05 brings it back to 0.15.
float Smooth(float value, float raw, float dt) {
  if (raw != 0.0f) {
    // Reversing snaps to the centre first, so a quick left-right swap turns at once.
    if (value != 0.0f && (value > 0.0f) != (raw > 0.0f)) value = 0.0f;
    return Mathf::MoveTowards(value, raw, Input::SENSITIVITY * dt);
  }
  return Mathf::MoveTowards(value, 0.0f, Input::GRAVITY * dt);
}

}  // namespace

// The script only stores this object's address, so passing it before construction has finished is
// fine.
InputSystem::InputSystem() : _script(*this) {}

InputSystem::~InputSystem() = default;

// Negative sizes become 0, which FromWindow and FromNormalized take as not known.
void InputSystem::SetOutputSize(int width, int height) {
  _outputWidth = std::max(width, 0);
  _outputHeight = std::max(height, 0);
}

void InputSystem::SetWindowSize(int width, int height) {
  _windowWidth = std::max(width, 0);
  _windowHeight = std::max(height, 0);
}

// Scales window units to output pixels and flips y, as SDL counts down from the top. With a
// 360x640 window and a 720x1280 output, (90, 160) becomes (180, 960). A size not known is replaced
// by the other one, which makes the scale 1.
Vector2 InputSystem::FromWindow(float x, float y) const {
  float outW = static_cast<float>(_outputWidth > 0 ? _outputWidth : _windowWidth);
  float outH = static_cast<float>(_outputHeight > 0 ? _outputHeight : _windowHeight);
  float winW = static_cast<float>(_windowWidth > 0 ? _windowWidth : _outputWidth);
  float winH = static_cast<float>(_windowHeight > 0 ? _windowHeight : _outputHeight);
  float sx = winW > 0 ? outW / winW : 1.0f;
  float sy = winH > 0 ? outH / winH : 1.0f;
  return {x * sx, outH - y * sy};
}

// SDL gives finger positions as 0..1 fractions of the window, so the window size is not needed for
// scaling: (0.5, 0.25) on a 720x1280 output is (360, 960).
Vector2 InputSystem::FromNormalized(float x, float y) const {
  float outW = static_cast<float>(_outputWidth > 0 ? _outputWidth : _windowWidth);
  float outH = static_cast<float>(_outputHeight > 0 ? _outputHeight : _windowHeight);
  return {x * outW, outH - y * outH};
}

// Button, key and pointer state is left alone here and changes in BeginFrame. The window size,
// _touchSeen and the primary finger do change at once, since the events that follow are converted
// and filtered by them.
void InputSystem::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can also send a touch as a made-up mouse event. The finger events below already cover
      // it, so without this test one tap would be queued twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      int button = FromSdlButton(event.button.button);
      if (button < 0) return;
      Vector2 p = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      _queue.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp, button, p, true});
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      _queue.push_back(
          {Kind::Move, 0, FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), true});
      return;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // The precise values carry fractional notches from touchpads.
      Vector2 notches{event.wheel.preciseX * sign, event.wheel.preciseY * sign};
      _queue.push_back({Kind::Scroll, 0, notches, true});
      return;
    }
    case SDL_FINGERDOWN: {
      _touchSeen = true;
      // While the primary finger is down, others are ignored. When it lifts, a finger still
      // resting on the screen does not take over; the next one to go down does.
      if (_hasPrimaryFinger) return;
      _hasPrimaryFinger = true;
      _primaryFinger = static_cast<std::int64_t>(event.tfinger.fingerId);
      _queue.push_back({Kind::ButtonDown, 0, FromNormalized(event.tfinger.x, event.tfinger.y), true});
      return;
    }
    case SDL_FINGERMOTION:
      if (!_hasPrimaryFinger || static_cast<std::int64_t>(event.tfinger.fingerId) != _primaryFinger) return;
      _queue.push_back({Kind::Move, 0, FromNormalized(event.tfinger.x, event.tfinger.y), true});
      return;
    case SDL_FINGERUP:
      if (!_hasPrimaryFinger || static_cast<std::int64_t>(event.tfinger.fingerId) != _primaryFinger) return;
      _hasPrimaryFinger = false;
      _queue.push_back({Kind::ButtonUp, 0, FromNormalized(event.tfinger.x, event.tfinger.y), true});
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = event.type == SDL_KEYDOWN;
      // Auto-repeat from a key held down is not a new press.
      if (down && event.key.repeat) return;
      auto scancode = static_cast<int>(event.key.keysym.scancode);
      // A key can queue two events: its scan code, for keys of any kind, and its KeyCode if it has
      // one.
      if (scancode >= 0 && static_cast<size_t>(scancode) < SCANCODES)
        _queue.push_back({down ? Kind::ScancodeDown : Kind::ScancodeUp, scancode, {}, false});
      KeyCode key = FromScancode(event.key.keysym.scancode);
      if (key != KeyCode::None)
        _queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key), {}, false});
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
        SetWindowSize(event.window.data1, event.window.data2);
      else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        _queue.push_back({Kind::ReleaseAll, 0, {}, false});
      return;
    default:
      return;
  }
}

// May queue a second ReleaseAll for the same focus loss; that one finds nothing held and changes
// nothing.
void InputSystem::OnFocus(bool focused) {
  if (!focused) _queue.push_back({Kind::ReleaseAll, 0, {}, false});
}

// Presses and releases are recorded as edges of the held state, so a down and an up in one frame
// set both flags and leave the button not held. Events must be applied in the order they came.
void InputSystem::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::ButtonDown: {
      size_t i = Index(e.index);
      // Moves the pointer before the press is noted, so _pressPosition gets the point of the press
      // and not the one before it.
      if (e.hasPosition) _position = e.position;
      if (!_held[i]) {
        _down[i] = true;
        _pressPosition[i] = _position;
      }
      _held[i] = true;
      break;
    }
    case Kind::ButtonUp: {
      size_t i = Index(e.index);
      if (e.hasPosition) _position = e.position;
      // An up without a held button, such as the real release after a ReleaseAll, reports nothing.
      if (_held[i]) _up[i] = true;
      _held[i] = false;
      break;
    }
    case Kind::Move:
      _position = e.position;
      break;
    case Kind::KeyDown: {
      KeyState& k = _keys[static_cast<size_t>(e.index)];
      if (!k.held) k.down = true;
      k.held = true;
      break;
    }
    case Kind::KeyUp: {
      KeyState& k = _keys[static_cast<size_t>(e.index)];
      if (k.held) k.up = true;
      k.held = false;
      break;
    }
    case Kind::ScancodeDown:
      _anyScancode.set(static_cast<size_t>(e.index));
      break;
    case Kind::ScancodeUp:
      _anyScancode.reset(static_cast<size_t>(e.index));
      break;
    case Kind::Scroll:
      // Scroll events carry notches in the position field. They add up over the frame: 1 and 0.5
      // give 1.5.
      _scroll += e.position;
      break;
    case Kind::ReleaseAll:
      for (size_t i = 0; i < _held.size(); ++i) {
        if (_held[i]) _up[i] = true;
        _held[i] = false;
      }
      for (KeyState& k : _keys) {
        if (k.held) k.up = true;
        k.held = false;
      }
      _anyScancode.reset();
      // The finger's later motion and lift are then ignored, so they cannot move or release a
      // button that is already up.
      _hasPrimaryFinger = false;
      break;
  }
}

// Appends the due actions to `out` and packs those for later frames to the front of the same
// vector, both in their old order. `kept` never passes `i`, so no unread action is overwritten.
void InputSystem::TakeScript(std::vector<Event>& out) {
  auto& actions = _script._actions;
  if (actions.empty()) return;
  // Scripted scan codes live past the real keyboard range so they never clash with it.
  auto scriptedScancode = [](KeyCode key) { return static_cast<int>(SCANCODES) - 1 - static_cast<int>(key); };
  size_t kept = 0;
  for (size_t i = 0; i < actions.size(); ++i) {
    const InputScript::Action& a = actions[i];
    // An action whose frame has already passed counts as due and is played now.
    if (a.frame > _frame) {
      actions[kept++] = a;
      continue;
    }
    switch (a.kind) {
      case InputScript::Kind::PointerDown:
        out.push_back({Kind::ButtonDown, 0, a.position, true});
        break;
      case InputScript::Kind::PointerMove:
        out.push_back({Kind::Move, 0, a.position, true});
        break;
      case InputScript::Kind::PointerUp:
        out.push_back({Kind::ButtonUp, 0, a.position, a.hasPosition});
        break;
      case InputScript::Kind::KeyDown:
        if (a.key == KeyCode::None || a.key == KeyCode::Count) break;
        out.push_back({Kind::KeyDown, static_cast<int>(a.key), {}, false});
        out.push_back({Kind::ScancodeDown, scriptedScancode(a.key), {}, false});
        break;
      case InputScript::Kind::KeyUp:
        if (a.key == KeyCode::None || a.key == KeyCode::Count) break;
        out.push_back({Kind::KeyUp, static_cast<int>(a.key), {}, false});
        out.push_back({Kind::ScancodeUp, scriptedScancode(a.key), {}, false});
        break;
      case InputScript::Kind::Scroll:
        out.push_back({Kind::Scroll, 0, {0, a.amount}, true});
        break;
    }
  }
  actions.resize(kept);
}

// Call once per frame, before game code reads input. Held state carries over from the last frame;
// presses, releases and scroll start afresh.
void InputSystem::BeginFrame() {
  _down.fill(false);
  _up.fill(false);
  for (KeyState& k : _keys) k.down = k.up = false;
  _scroll = {};
  _frameInput.clear();
  if (_replaying) {
    // During a replay the live queue and the script are thrown away, so nothing but the replayed
    // events can reach the state. They serve one frame and must be supplied anew for the next.
    _frameInput.swap(_replayed);
    _replayed.clear();
    _script.Clear();
  } else {
    _frameInput.swap(_queue);
    // Appended after the host's events, so on the same frame a scripted pointer position wins.
    TakeScript(_frameInput);
  }
  _queue.clear();
  for (const Event& e : _frameInput) Apply(e);
  // Counted up only after TakeScript, which compares the actions with the number of the frame now
  // starting.
  ++_frame;
  // Runs after the events, so a key pressed this frame already moves its axis. Unscaled time keeps
  // the axes moving while game time is slowed or stopped. Without an Engine the step is 0, and the
  // smoothed axes do not advance.
  UpdateAxes(Engine::Exists() ? Time::UnscaledDeltaTime() : 0.0f);
}

void InputSystem::UpdateAxes(float dt) {
  // An arrow and its WASD twin together still count once.
  auto either = [this](KeyCode a, KeyCode b) {
    return _keys[KeyIndex(a)].held || _keys[KeyIndex(b)].held ? 1.0f : 0.0f;
  };
  // Right and left held together give 1 - 1 = 0, so the smoothed axis drifts back to the centre as
  // if both were released.
  _horizontalRaw = either(KeyCode::RightArrow, KeyCode::D) - either(KeyCode::LeftArrow, KeyCode::A);
  _verticalRaw = either(KeyCode::UpArrow, KeyCode::W) - either(KeyCode::DownArrow, KeyCode::S);
  _horizontal = Smooth(_horizontal, _horizontalRaw, dt);
  _vertical = Smooth(_vertical, _verticalRaw, dt);
}

void InputSystem::ReportUnknownAxis(std::string_view name) {
  // insert reports true only when the name is new, which limits a query made each frame to one
  // error line.
  if (_reportedAxes.insert(std::string(name)).second) Log::Error("Input: axis \"{0}\" is not set up", name);
}

// The wheel is not smoothed: two notches in a frame read 0.2 for that frame, then 0.
float InputSystem::Axis(std::string_view name) {
  if (name == AXIS_HORIZONTAL) return _horizontal;
  if (name == AXIS_VERTICAL) return _vertical;
  if (name == AXIS_SCROLL) return _scroll.y * Input::SCROLL_PER_NOTCH;
  ReportUnknownAxis(name);
  return 0.0f;
}

// Shares the set of reported names with Axis, so a wrong name used in both is logged once.
float InputSystem::AxisRaw(std::string_view name) {
  if (name == AXIS_HORIZONTAL) return _horizontalRaw;
  if (name == AXIS_VERTICAL) return _verticalRaw;
  if (name == AXIS_SCROLL) return _scroll.y * Input::SCROLL_PER_NOTCH;
  ReportUnknownAxis(name);
  return 0.0f;
}

}  // namespace ow
