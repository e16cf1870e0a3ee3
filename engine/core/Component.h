#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace ow {

class GameObject;
class Transform;
class Collider2D;

// Behaviour attached to a game object. The engine calls the hooks below; override the
// ones you need. Order and rules:
//  - Awake once, when the object is first active in the hierarchy (even if the component
//    is disabled); inside a scene load or an Instantiate, after the whole build.
//  - OnEnable / OnDisable whenever the component becomes, or stops being, enabled on an
//    object that is active in the hierarchy.
//  - Start once, before the first FixedUpdate or Update; every Awake and OnEnable of one
//    scene load or Instantiate runs before any Start.
//  - FixedUpdate per physics step, Update per frame, LateUpdate after all Updates.
//  - OnDestroy when the object goes, after OnDisable, only if Awake ran.
// The hooks are public so the engine can tell at compile time which ones a component
// overrides and only calls those; the override itself may be private.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // A per-frame routine: `step` runs once per frame after Update (the first time on the
  // next frame) until it returns false. Routines stop when the object is deactivated
  // or destroyed, and with StopAllRoutines().
  void StartRoutine(std::function<bool()> step);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate(float /*dt*/) {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  enum Hook : std::uint8_t { HOOK_FIXED = 1, HOOK_UPDATE = 2, HOOK_LATE = 4, HOOK_FOCUS = 8, HOOK_QUIT = 16 };

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend void Destroy(Component*);
  friend void DestroyImmediate(Component*);
  friend void DestroyImmediate(GameObject*);

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;  // OnEnable has run and OnDisable has not
  bool _started = false;
  bool _destroyQueued = false;  // Destroy was called; goes at the end of the frame
  bool _dying = false;          // DestroyImmediate is under way
  std::uint8_t _hooks = HOOK_FIXED | HOOK_UPDATE | HOOK_LATE | HOOK_FOCUS | HOOK_QUIT;
  int _slot[3] = {-1, -1, -1};  // index in the engine's fixed, update and late lists
  int _pendingStart = -1;       // index in the engine's pending-start list
};

// Which of the per-step, focus and quit hooks T overrides. An override T declares
// non-public cannot be seen from here, and is then assumed to exist.
template <typename T>
constexpr std::uint8_t HookMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)(float)>) mask |= Component::HOOK_FIXED;
  } else {
    mask |= Component::HOOK_FIXED;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)(float)>) mask |= Component::HOOK_UPDATE;
  } else {
    mask |= Component::HOOK_UPDATE;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)(float)>) mask |= Component::HOOK_LATE;
  } else {
    mask |= Component::HOOK_LATE;
  }
  if constexpr (requires { &T::OnApplicationFocus; }) {
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>)
      mask |= Component::HOOK_FOCUS;
  } else {
    mask |= Component::HOOK_FOCUS;
  }
  if constexpr (requires { &T::OnApplicationQuit; }) {
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) mask |= Component::HOOK_QUIT;
  } else {
    mask |= Component::HOOK_QUIT;
  }
  return mask;
}

}  // namespace ow
