#pragma once

#include "engine/ui/PointerSource.h"

namespace ow {

// A pointer driven by calls, for tests and tools: what is set before a frame is what the
// UI system reads in it; presses, releases and wheel turns count for one read.
class ManualPointerSource final : public PointerSource {
 public:
  void Press(Vector2 position) {
    _state.position = _state.pressPosition = position;
    _state.pressed = true;
    _state.held = true;
  }
  void Move(Vector2 position) { _state.position = position; }
  void Release(Vector2 position) {
    _state.position = position;
    _state.released = true;
    _state.held = false;
  }
  void Release() { Release(_state.position); }
  void Scroll(float notches) { _state.scrollDelta.y += notches; }

  PointerState Read() override {
    PointerState s = _state;
    _state.pressed = _state.released = false;
    _state.scrollDelta = {};
    return s;
  }

 private:
  PointerState _state;
};

}  // namespace ow
