#include "game/core/events/ComponentUtils.h"

#include <vector>

#include "engine/core/Log.h"

namespace ow::game {

// Process-wide: a table of how each registered type is copied, a fact about the code
// that is the same in every engine, not state of a run.
std::unordered_map<std::type_index, ComponentUtils::Copier>& ComponentUtils::Copiers() {
  static std::unordered_map<std::type_index, Copier> copiers;
  return copiers;
}

Component* ComponentUtils::CopyComponentOfRuntimeType(const Component& source, GameObject& destination) {
  // typeid on a reference gives the dynamic type, and the match is exact: a subclass of a
  // registered type needs its own registration.
  auto it = Copiers().find(std::type_index(typeid(source)));
  if (it == Copiers().end()) {
    Log::Error("ComponentUtils: {0} cannot be copied", typeid(source).name());
    return nullptr;
  }
  return it->second(source, destination);
}

void ComponentUtils::DestroyChildren(Transform& parent) {
  for (int i = parent.ChildCount() - 1; i >= 0; --i) Destroy(&parent.GetChild(i)->GetGameObject());
}

void ComponentUtils::DestroyChildrenImmediate(Transform& parent) {
  // Destroying a child changes the list (and its OnDestroy may destroy a sibling), so
  // take checked handles first.
  std::vector<Ref<GameObject>> children;
  for (Transform* child : parent.Children()) children.emplace_back(&child->GetGameObject());
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* child = it->Get()) DestroyImmediate(child);
}

void ComponentUtils::SetLayerRecursively(GameObject& parent, int layer) {
  parent.SetLayer(layer);
  for (Transform* child : parent.GetTransform().Children()) SetLayerRecursively(child->GetGameObject(), layer);
}

void ComponentUtils::ResetLocalTransform(Transform& target) {
  target.SetLocalPosition(Vector3::Zero());
  target.SetLocalRotation(Quaternion::Identity());
  target.SetLocalScale(Vector3::One());
}

void ComponentUtils::AttachTargetToParent(Transform& target, Transform& newParent, bool localReset) {
  // The order matters: resetting after the re-parent puts the target on its new parent's origin,
  // giving up the kept world placement.
  target.SetParent(&newParent, true);
  if (localReset) ResetLocalTransform(target);
}

}  // namespace ow::game
