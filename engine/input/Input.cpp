/*
 * Answers game code's static input queries by finding the running InputSystem and forwarding to
 * it. The system is looked up on each call and not kept, so a call made while none is running
 * gives false, zero or a zero vector. TouchSupported and KeyName also ask SDL directly, so they
 * can give a real answer with no InputSystem at all.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/core/Systems.h"
#include "engine/input/InputSystem.h"

namespace ow {

namespace {

// Scan codes name a key's place on the keyboard, not its printed letter. This is the reverse of
// FromScancode in InputSystem.cpp, with one key for each code: Return gives the main key, not the
// keypad's Enter. A new KeyCode needs a case in both.
SDL_Scancode ToScancode(KeyCode key) {
  switch (key) {
    case KeyCode::Escape:
      return SDL_SCANCODE_ESCAPE;
    case KeyCode::Space:
      return SDL_SCANCODE_SPACE;
    case KeyCode::Return:
      return SDL_SCANCODE_RETURN;
    case KeyCode::Backspace:
      return SDL_SCANCODE_BACKSPACE;
    case KeyCode::Tab:
      return SDL_SCANCODE_TAB;
    case KeyCode::LeftArrow:
      return SDL_SCANCODE_LEFT;
    case KeyCode::RightArrow:
      return SDL_SCANCODE_RIGHT;
    case KeyCode::UpArrow:
      return SDL_SCANCODE_UP;
    case KeyCode::DownArrow:
      return SDL_SCANCODE_DOWN;
    case KeyCode::A:
      return SDL_SCANCODE_A;
    case KeyCode::D:
      return SDL_SCANCODE_D;
    case KeyCode::S:
      return SDL_SCANCODE_S;
    case KeyCode::W:
      return SDL_SCANCODE_W;
    case KeyCode::None:
    case KeyCode::Count:
      break;
  }
  return SDL_SCANCODE_UNKNOWN;
}

// Must list each letter in KeyCode: a letter left out would be named by whatever its layout
// prints, Latin or not.
bool IsLetter(KeyCode key) { return key == KeyCode::A || key == KeyCode::D || key == KeyCode::S || key == KeyCode::W; }

}  // namespace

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
Vector2 Input::MouseDownPosition(int button) {
  InputSystem* s = FindSystem<InputSystem>();
  return s ? s->PressPosition(button) : Vector2{};
}
Vector2 Input::MouseScrollDelta() {
  InputSystem* s = FindSystem<InputSystem>();
  return s ? s->ScrollDelta() : Vector2{};
}
bool Input::TouchSupported() {
  InputSystem* s = FindSystem<InputSystem>();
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

std::string Input::KeyName(KeyCode key) {
  const SDL_Scancode code = ToScancode(key);
  if (code == SDL_SCANCODE_UNKNOWN) return {};
  std::string us = SDL_GetScancodeName(code);
  const SDL_Keycode printed = SDL_GetKeyFromScancode(code);
  if (IsLetter(key)) {
    // SDL's codes for a to z are consecutive. On a French layout W's place prints z, so 'A' + 25
    // gives "Z".
    if (printed >= SDLK_a && printed <= SDLK_z) return std::string(1, static_cast<char>('A' + (printed - SDLK_a)));
    return us;
  }
  // An unknown key code is not passed on to SDL; the empty name then falls back to the scan code's
  // own.
  const std::string name = printed == SDLK_UNKNOWN ? std::string() : SDL_GetKeyName(printed);
  return name.empty() ? us : name;
}

}  // namespace ow
