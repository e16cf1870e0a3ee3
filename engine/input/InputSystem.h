#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace ow {

// Turns the window's SDL events (and scripted input) into the per-frame state that
// Input reads. The host hands every event to HandleEvent as it arrives; BeginFrame,
// the first thing of each frame, applies everything queued since the last frame.
//
// Mouse and window coordinates are converted to output pixels with the origin at the
// bottom left: the output size comes from SetOutputSize, the window size from window
// size events or SetWindowSize (when only one is known the other is taken equal).
// Touch drives button 0 and the pointer position: the first finger down is the primary
// pointer until it lifts, other fingers are ignored, and the mouse events SDL makes up
// from touches are dropped so a tap counts once. Losing focus releases every key and
// button, so nothing stays stuck while the window is in the background.
class InputSystem final : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  // The system Input reads, or null.

  void HandleEvent(const SDL_Event& event);
  void SetOutputSize(int width, int height);
  void SetWindowSize(int width, int height);
  int OutputWidth() const { return _outputWidth; }
  int OutputHeight() const { return _outputHeight; }

  // Each call starts on the next frame; chain At(n) to move further on.
  InputScript& Script() {
    _script._cursor = -1;
    return _script;
  }
  // Frames begun so far; scripted frames count from here.
  std::int64_t FrameIndex() const { return _frame; }

  // One input the game received, in output pixels: what a recording keeps.
  enum class Kind { ButtonDown, ButtonUp, Move, KeyDown, KeyUp, ScancodeDown, ScancodeUp, Scroll, ReleaseAll };
  struct Event {
    Kind kind;
    int index = 0;  // button, KeyCode or scan code
    Vector2 position;
    bool hasPosition = false;
    bool operator==(const Event&) const = default;
  };
  // What the last BeginFrame applied, in order: the host's events, then scripted ones.
  const std::vector<Event>& FrameInput() const { return _frameInput; }
  // While replaying, each frame applies only what Replay() gave for it; the devices and
  // scripts are ignored, so a recorded session plays back exactly.
  void SetReplaying(bool replaying) { _replaying = replaying; }
  bool Replaying() const { return _replaying; }
  void Replay(std::vector<Event> nextFrame) { _replayed = std::move(nextFrame); }

  void BeginFrame() override;
  void OnFocus(bool focused) override;

  // The state Input reads.
  bool MouseButton(int button) const { return Valid(button) && _held[Index(button)]; }
  bool MouseButtonDown(int button) const { return Valid(button) && _down[Index(button)]; }
  bool MouseButtonUp(int button) const { return Valid(button) && _up[Index(button)]; }
  Vector2 PointerPosition() const { return _position; }
  Vector2 PressPosition(int button) const { return Valid(button) ? _pressPosition[Index(button)] : Vector2{}; }
  Vector2 ScrollDelta() const { return _scroll; }
  bool Key(KeyCode key) const { return _keys[KeyIndex(key)].held; }
  bool KeyDown(KeyCode key) const { return _keys[KeyIndex(key)].down; }
  bool KeyUp(KeyCode key) const { return _keys[KeyIndex(key)].up; }
  bool AnyKey() const { return _anyScancode.any(); }
  float Axis(std::string_view name);
  float AxisRaw(std::string_view name);
  bool TouchSeen() const { return _touchSeen; }

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
  };

  static bool Valid(int button) { return button >= 0 && button < Input::MOUSE_BUTTON_COUNT; }
  static size_t Index(int button) { return static_cast<size_t>(button); }
  static size_t KeyIndex(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < static_cast<size_t>(KeyCode::Count) ? i : 0;
  }
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;
  void Apply(const Event& e);
  void TakeScript(std::vector<Event>& out);
  void UpdateAxes(float dt);
  void ReportUnknownAxis(std::string_view name);

  static constexpr size_t SCANCODES = 512;

  std::vector<Event> _queue;
  std::vector<Event> _frameInput;
  std::vector<Event> _replayed;
  bool _replaying = false;
  InputScript _script;
  std::int64_t _frame = 0;
  int _outputWidth = 0, _outputHeight = 0;
  int _windowWidth = 0, _windowHeight = 0;

  std::array<bool, Input::MOUSE_BUTTON_COUNT> _held{}, _down{}, _up{};
  Vector2 _position;
  std::array<Vector2, Input::MOUSE_BUTTON_COUNT> _pressPosition{};
  Vector2 _scroll;
  std::array<KeyState, static_cast<size_t>(KeyCode::Count)> _keys{};
  std::bitset<SCANCODES> _anyScancode;
  bool _touchSeen = false;
  bool _hasPrimaryFinger = false;
  std::int64_t _primaryFinger = 0;
  float _horizontal = 0, _vertical = 0;
  float _horizontalRaw = 0, _verticalRaw = 0;
  std::set<std::string, std::less<>> _reportedAxes;
};

}  // namespace ow
