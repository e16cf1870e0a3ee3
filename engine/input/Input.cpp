/*
 * Forwards each static query to the InputSystem that FindSystem returns at the moment of the call,
 * so nothing is cached here and answers follow that system's current state. The pointer is tested
 * on each call, because the queries may run while no system exists. Button numbers and axis names
 * pass through unchecked; judging them is left to InputSystem.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/core/Systems.h"
#include "engine/input/InputSystem.h"

namespace ow {

bool Input::GetMouseButton(int button) {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->MouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->MouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->MouseButtonUp(button);
}
Vector2 Input::MousePosition() {
  InputSystem* s = FindSystem<InputSystem>();
  return s ? s->PointerPosition() : Vector2{};
}
Vector2 Input::MouseScrollDelta() {
  InputSystem* s = FindSystem<InputSystem>();
  return s ? s->ScrollDelta() : Vector2{};
}
bool Input::TouchSupported() {
  InputSystem* s = FindSystem<InputSystem>();
  // SDL is asked only when no touch has been seen or no system exists, so this query can be true
  // even without an InputSystem.
  return (s && s->TouchSeen()) || SDL_GetNumTouchDevices() > 0;
}
float Input::GetAxis(std::string_view name) {
  InputSystem* s = FindSystem<InputSystem>();
  return s ? s->Axis(name) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
  InputSystem* s = FindSystem<InputSystem>();
  return s ? s->AxisRaw(name) : 0.0f;
}
bool Input::GetKey(KeyCode key) {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->KeyUp(key);
}
bool Input::AnyKey() {
  InputSystem* s = FindSystem<InputSystem>();
  return s && s->AnyKey();
}

}  // namespace ow
