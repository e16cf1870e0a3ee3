/*
 * Copies mouse button 0, the pointer position and the scroll delta from the engine's static input
 * into a fresh PointerState per read.
 */
#include "engine/ui/InputPointerSource.h"

#include "engine/input/Input.h"

namespace ow {

PointerState InputPointerSource::Read() {
  PointerState s;
  s.held = Input::GetMouseButton(0);
  s.pressed = Input::GetMouseButtonDown(0);
  s.released = Input::GetMouseButtonUp(0);
  s.position = Input::MousePosition();
  s.pressPosition = Input::MouseDownPosition(0);
  s.scrollDelta = Input::MouseScrollDelta();
  return s;
}

}  // namespace ow
