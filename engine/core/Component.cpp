/*
 * Holds the parts of Component that need the full GameObject and Engine: switching passes to the
 * game object, routines to the engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace ow {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is already stored, so on an inactive object the switch changes nothing else for now.
  if (!_gameObject || !_gameObject->ActiveInHierarchy() || _dying) return;
  if (enabled) {
    _gameObject->ActivateComponent(*this);
  } else {
    GameObject::DeactivateComponent(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _live; }

void Component::StartRoutine(std::function<bool()> step) {
  if (!_gameObject || !_gameObject->ActiveInHierarchy() || !step) return;
  Engine::Current().AddRoutine(*this, std::move(step));
}

void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this); }

}  // namespace ow
