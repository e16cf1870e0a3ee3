#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ow::game {

// Small operations on scene objects and their components.
class ComponentUtils {
 public:
  // The T on `object`, added when there is none.
  template <typename T>
  static T* GetComponentSafe(GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
  }

  // Adds to `destination` a component of the run-time type of `source` with every field
  // copied, and returns it as a T (null when it is not a T). C++ cannot list a class's
  // fields, so each copyable type registers how its fields copy (RegisterCopyable); an
  // unregistered type logs an error and nothing is added.
  template <typename T>
  static T* CopyComponent(const Component& source, GameObject& destination) {
    return dynamic_cast<T*>(CopyComponentOfRuntimeType(source, destination));
  }
  // Makes U copyable by CopyComponent; `copyFields(from, to)` copies U's instance
  // fields, public and private.
  template <typename U>
  static void RegisterCopyable(std::function<void(const U& from, U& to)> copyFields) {
    Copiers()[std::type_index(typeid(U))] = [copyFields](const Component& from, GameObject& to) -> Component* {
      U* added = to.AddComponent<U>();
      copyFields(static_cast<const U&>(from), *added);
      return added;
    };
  }

  // Destroys every child of `parent`, last child first: at the end of the frame, or at
  // once.
  static void DestroyChildren(Transform& parent);
  static void DestroyChildrenImmediate(Transform& parent);
  // The object and all its descendants, parent before children.
  static void SetLayerRecursively(GameObject& parent, int layer);
  static void ResetLocalTransform(Transform& target);
  // Re-parents keeping the world placement, then optionally resets the local one.
  static void AttachTargetToParent(Transform& target, Transform& newParent, bool localReset);

 private:
  using Copier = std::function<Component*(const Component&, GameObject&)>;
  static Component* CopyComponentOfRuntimeType(const Component& source, GameObject& destination);
  static std::unordered_map<std::type_index, Copier>& Copiers();
};

}  // namespace ow::game
