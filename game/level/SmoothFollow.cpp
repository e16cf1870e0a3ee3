/*
 * Eases an object after a target: Target() is looked up afresh each physics step, Goal() picks the
 * point, and SmoothDamp moves there using the _velocity kept between steps. Without a target the
 * object stays put.
 */
#include "game/level/SmoothFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/digging/HeadLook.h"

namespace ow::game {

void SmoothFollow::SetTarget(Transform* newTarget) { target = newTarget ? &newTarget->GetGameObject() : nullptr; }

Transform* SmoothFollow::Target() const {
  GameObject* t = target.Get();
  return t ? &t->GetTransform() : nullptr;
}

Vector3 SmoothFollow::Goal(const Transform& t) const { return aim ? aim(t.Position()) : t.Position() + offset; }

void SmoothFollow::StickToTarget() {
  Transform* t = Target();
  if (!t) return;
  GetTransform().SetPosition(Goal(*t));
  // Otherwise the next step would carry on the speed from before the jump.
  _velocity = Vector3{};
}

void SmoothFollow::FixedUpdate(float dt) {
  Transform* t = Target();
  if (!t) return;
  Transform& self = GetTransform();
  self.SetPosition(HeadLook::SmoothDamp(self.Position(), Goal(*t), _velocity, smoothTime, dt));
}

}  // namespace ow::game
