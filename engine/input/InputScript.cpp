/*
 * Stores scripted input as actions stamped with the frame they fall on; InputSystem::TakeScript
 * later turns the due ones into events. The public adders go through Add, which appends without
 * sorting, and return the script so that calls can be chained.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace ow {

InputScript& InputScript::At(int framesAfterNext) {
  _cursor = _system->FrameIndex() + std::max(framesAfterNext, 0);
  return *this;
}

InputScript& InputScript::Add(Kind kind, Vector2 position, bool hasPosition, KeyCode key, float amount,
                              std::int64_t frameOffset) {
  // Until At is called the frame index is read afresh for each action. After At(2) at index 10 the
  // cursor stays at 12, however many frames pass before the next call.
  std::int64_t frame = _cursor < 0 ? _system->FrameIndex() : _cursor;
  _actions.push_back(Action{frame + frameOffset, kind, position, hasPosition, key, amount});
  return *this;
}

InputScript& InputScript::PointerDown(Vector2 position) {
  return Add(Kind::PointerDown, position, true, KeyCode::None, 0);
}
InputScript& InputScript::PointerMove(Vector2 position) {
  return Add(Kind::PointerMove, position, true, KeyCode::None, 0);
}
InputScript& InputScript::PointerUp() { return Add(Kind::PointerUp, {}, false, KeyCode::None, 0); }
InputScript& InputScript::PointerUp(Vector2 position) { return Add(Kind::PointerUp, position, true, KeyCode::None, 0); }
InputScript& InputScript::KeyDown(KeyCode key) { return Add(Kind::KeyDown, {}, false, key, 0); }
InputScript& InputScript::KeyUp(KeyCode key) { return Add(Kind::KeyUp, {}, false, key, 0); }
InputScript& InputScript::Scroll(float notches) { return Add(Kind::Scroll, {}, false, KeyCode::None, notches); }

InputScript& InputScript::Tap(Vector2 position) {
  Add(Kind::PointerDown, position, true, KeyCode::None, 0);
  // The offset moves only this action: with the cursor at 12, down is on 12 and up on 13.
  return Add(Kind::PointerUp, position, true, KeyCode::None, 0, 1);
}

}  // namespace ow
