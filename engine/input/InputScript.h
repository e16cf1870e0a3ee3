#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace ow {

class InputSystem;

// Input played back on given frames, for tests and headless runs. InputSystem::Script()
// starts on the next frame; At(n) moves to n frames after the next one, and what is added
// afterwards happens on that frame. Positions are output pixels with the origin at the bottom left.
// Scripted actions on a frame apply after the host's events of that frame, in the order
// they were added.
class InputScript {
 public:
  InputScript& At(int framesAfterNext);
  InputScript& PointerDown(Vector2 position);
  InputScript& PointerMove(Vector2 position);
  InputScript& PointerUp();
  InputScript& PointerUp(Vector2 position);
  // Down on the chosen frame, up on the frame after; the cursor stays on the chosen frame.
  InputScript& Tap(Vector2 position);
  InputScript& KeyDown(KeyCode key);
  InputScript& KeyUp(KeyCode key);
  InputScript& Scroll(float notches);

  bool Empty() const { return _actions.empty(); }
  void Clear() { _actions.clear(); }

 private:
  friend class InputSystem;
  explicit InputScript(const InputSystem& system) : _system(&system) {}

  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll };
  struct Action {
    std::int64_t frame;
    Kind kind;
    Vector2 position;
    bool hasPosition;
    KeyCode key;
    float amount;
  };
  InputScript& Add(Kind kind, Vector2 position, bool hasPosition, KeyCode key, float amount,
                   std::int64_t frameOffset = 0);

  const InputSystem* _system;
  std::int64_t _cursor = -1;  // -1: the next frame, whenever that is
  std::vector<Action> _actions;
};

}  // namespace ow
