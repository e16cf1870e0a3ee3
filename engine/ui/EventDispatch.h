#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ow {

// Finding and calling pointer event handlers on objects.
class EventDispatch {
 public:
  // True when the object has an enabled, live component implementing H.
  template <typename H>
  static bool Handles(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const auto& c : object.Components())
      if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }

  // The nearest object from `start` up that handles H, or null.
  template <typename H>
  static GameObject* HandlerOf(GameObject* start) {
    for (GameObject* o = start; o;
         o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetGameObject() : nullptr)
      if (Handles<H>(*o)) return o;
    return nullptr;
  }

  // Calls `f` on every enabled H component of `object`; false when there was none.
  // Handlers may destroy objects or disable components: each is checked before its call.
  template <typename H, typename F>
  static bool Execute(GameObject* object, F&& f) {
    if (!object || !object->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components())
      if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (Ref<Component>& ref : targets) {
      Component* c = ref.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      any = true;
      f(*dynamic_cast<H*>(c));
    }
    return any;
  }

  // Execute on the nearest handler from `start` up; returns that object or null.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* start, F&& f) {
    GameObject* target = HandlerOf<H>(start);
    if (target) Execute<H>(target, f);
    return target;
  }
};

}  // namespace ow
