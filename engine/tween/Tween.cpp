/*
 * Builds tweens from plain functions or from a transform's properties and starts them. Each
 * request is reduced to a getter, a setter and an end value or punch, which go into a shared core;
 * that core is registered with the running system and returned in a handle. Transform tweens reach
 * their object through a weak check on every read and write, and carry a link to it so that they
 * can end with it. A delayed call is a sequence with an interval and a callback.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTweenCore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTweenCore.h"

namespace ow {
namespace {

// T is named by the caller because it cannot be deduced from a lambda passed as a std::function.
// These tweens get no target or link, so whatever the functions capture must outlive the tween.
template <typename T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return Tween::Launch(std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration));
}

// A getter and setter on a transform that read nothing and write nothing once the
// object is gone, so a tween never touches a destroyed transform.
template <typename T, typename Get, typename Set>
Tween MakeOnTransform(Transform& transform, Get get, Set set, T end, float duration) {
  // The closures hold this reference rather than the transform, and look the object up again on
  // each call.
  Ref<GameObject> object(&transform.GetGameObject());
  auto getter = [object, get]() -> T {
    GameObject* o = object.Get();
    return o ? get(o->GetTransform()) : T{};
  };
  auto setter = [object, set](T value) {
    if (GameObject* o = object.Get()) set(o->GetTransform(), value);
  };
  auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration);
  // The target is only an untyped pointer; the link is what tells whether the object still exists.
  // Both link and linked are needed, because TargetAlive counts a tween with linked unset as alive
  // whatever the link holds. They are set before Launch, so the system receives a complete core.
  core->target = &transform;
  core->link = Ref<const Object>(&transform.GetGameObject());
  core->linked = true;
  return Tween::Launch(std::move(core));
}

// Works like MakeOnTransform, but for a core that takes a punch, vibrato and elasticity instead of
// an end value. The accessors receive the transform as an argument, so callers need not capture
// it.
Tween MakePunchOnTransform(Transform& transform, std::function<Vector3(Transform&)> get,
                           std::function<void(Transform&, Vector3)> set, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
  Ref<GameObject> object(&transform.GetGameObject());
  auto getter = [object, get = std::move(get)]() -> Vector3 {
    GameObject* o = object.Get();
    return o ? get(o->GetTransform()) : Vector3::Zero();
  };
  auto setter = [object, set = std::move(set)](Vector3 value) {
    if (GameObject* o = object.Get()) set(o->GetTransform(), value);
  };
  auto core =
      std::make_shared<PunchTweenCore>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity);
  core->target = &transform;
  core->link = Ref<const Object>(&transform.GetGameObject());
  core->linked = true;
  return Tween::Launch(std::move(core));
}

// Tweens one component, with AXIS as its index: 0 for x, 1 for y, 2 for z. The index is a template
// argument so that the lambdas can use it without capturing anything.
template <int AXIS>
Tween MoveAxis(Transform& transform, float end, float duration, bool local) {
  if (local) {
    return MakeOnTransform<float>(
        transform, [](Transform& t) { return t.LocalPosition()[AXIS]; },
        [](Transform& t, float v) {
          // The whole position is read afresh on each write and one component replaced, so MoveX
          // and MoveY can run together without undoing each other.
          Vector3 p = t.LocalPosition();
          p[AXIS] = v;
          t.SetLocalPosition(p);
        },
        end, duration);
  }
  return MakeOnTransform<float>(
      transform, [](Transform& t) { return t.Position()[AXIS]; },
      [](Transform& t, float v) {
        // World space needs the same fresh read, since other tweens or a moving parent may have
        // changed the other two axes since the last frame.
        Vector3 p = t.Position();
        p[AXIS] = v;
        t.SetPosition(p);
      },
      end, duration);
}

// Follows the pattern of MoveAxis on the local scale: y and z keep their present values while x is
// tweened.
template <int AXIS>
Tween ScaleAxis(Transform& transform, float end, float duration) {
  return MakeOnTransform<float>(
      transform, [](Transform& t) { return t.LocalScale()[AXIS]; },
      [](Transform& t, float v) {
        Vector3 s = t.LocalScale();
        s[AXIS] = v;
        t.SetLocalScale(s);
      },
      end, duration);
}

// The mode decides what is interpolated: three Euler numbers or one orientation. Each has a local
// and a world form, which differ only in the accessors used.
Tween RotateTo(Transform& transform, Vector3 endEuler, float duration, RotateMode mode, bool local) {
  if (mode == RotateMode::FastBeyond360) {
    // Euler angles tweened as numbers go the whole way round, as far as asked.
    if (local) {
      return MakeOnTransform<Vector3>(
          transform, [](Transform& t) { return t.LocalEulerAngles(); },
          [](Transform& t, Vector3 e) { t.SetLocalEulerAngles(e); }, endEuler, duration);
    }
    return MakeOnTransform<Vector3>(
        transform, [](Transform& t) { return t.EulerAngles(); }, [](Transform& t, Vector3 e) { t.SetEulerAngles(e); },
        endEuler, duration);
  }
  // An orientation does not remember whole turns: an end of (0, 360, 0) is the same orientation as
  // (0, 0, 0). Callers who want the full turn need FastBeyond360.
  const Quaternion end = Quaternion::Euler(endEuler);
  if (local) {
    return MakeOnTransform<Quaternion>(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, end, duration);
  }
  return MakeOnTransform<Quaternion>(
      transform, [](Transform& t) { return t.Rotation(); }, [](Transform& t, Quaternion q) { t.SetRotation(q); }, end,
      duration);
}

}  // namespace

// The system gets its own copy of the pointer before the handle takes the original, so the order
// of these two lines matters. If no system is available, the handle is still returned with a core,
// but nothing has been registered to advance it.
Tween Tween::Launch(std::shared_ptr<TweenCore> core) {
  if (TweenSystem* system = TweenSystem::Ensure()) system->Add(core);
  return Tween(std::move(core));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
  return MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return MakeValue<Color>(std::move(getter), std::move(setter), end, duration);
}

// Reduces the colour to a float tween. An empty getter gives a start of 0, and if either function
// is empty nothing is written.
Tween Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration) {
  // This lambda copies the getter because the next one moves from it; swapping the two would leave
  // this one with a moved-from function.
  auto alphaGetter = [getter]() { return getter ? getter().a : 0.0f; };
  auto alphaSetter = [getter = std::move(getter), setter = std::move(setter)](float a) {
    // The colour is read again on each write, so changes made elsewhere to red, green or blue
    // survive.
    if (getter && setter) setter(getter().WithAlpha(a));
  };
  return MakeValue<float>(std::move(alphaGetter), std::move(alphaSetter), alpha, duration);
}

Tween Tween::Move(Transform& transform, Vector3 end, float duration) {
  return MakeOnTransform<Vector3>(
      transform, [](Transform& t) { return t.Position(); }, [](Transform& t, Vector3 p) { t.SetPosition(p); }, end,
      duration);
}

Tween Tween::MoveX(Transform& transform, float end, float duration) {
  return MoveAxis<0>(transform, end, duration, false);
}
Tween Tween::MoveY(Transform& transform, float end, float duration) {
  return MoveAxis<1>(transform, end, duration, false);
}
Tween Tween::MoveZ(Transform& transform, float end, float duration) {
  return MoveAxis<2>(transform, end, duration, false);
}

Tween Tween::LocalMove(Transform& transform, Vector3 end, float duration) {
  return MakeOnTransform<Vector3>(
      transform, [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, Vector3 p) { t.SetLocalPosition(p); },
      end, duration);
}

Tween Tween::LocalMoveX(Transform& transform, float end, float duration) {
  return MoveAxis<0>(transform, end, duration, true);
}
Tween Tween::LocalMoveY(Transform& transform, float end, float duration) {
  return MoveAxis<1>(transform, end, duration, true);
}
Tween Tween::LocalMoveZ(Transform& transform, float end, float duration) {
  return MoveAxis<2>(transform, end, duration, true);
}

Tween Tween::Scale(Transform& transform, Vector3 end, float duration) {
  return MakeOnTransform<Vector3>(
      transform, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vector3 s) { t.SetLocalScale(s); }, end,
      duration);
}

// The uniform form writes all three axes, so unlike ScaleX it leaves none free for another tween.
Tween Tween::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vector3(end, end, end), duration);
}

Tween Tween::ScaleX(Transform& transform, float end, float duration) { return ScaleAxis<0>(transform, end, duration); }
Tween Tween::ScaleY(Transform& transform, float end, float duration) { return ScaleAxis<1>(transform, end, duration); }
Tween Tween::ScaleZ(Transform& transform, float end, float duration) { return ScaleAxis<2>(transform, end, duration); }

Tween Tween::Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  return RotateTo(transform, endEuler, duration, mode, false);
}

Tween Tween::LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  return RotateTo(transform, endEuler, duration, mode, true);
}

// The offset is added in the parent's space, because the accessors use the local position; a punch
// of a child therefore moves along with its parent.
Tween Tween::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return MakePunchOnTransform(
      transform, [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, Vector3 p) { t.SetLocalPosition(p); },
      punch, duration, vibrato, elasticity);
}

Tween Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return MakePunchOnTransform(
      transform, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vector3 s) { t.SetLocalScale(s); },
      punch, duration, vibrato, elasticity);
}

Tween Tween::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  // The punch swings Euler offsets applied on top of the rotation found at the start;
  // the last offset is exactly zero, so the rotation comes back exactly.
  auto base = std::make_shared<Quaternion>();
  // The getter and setter are separate closures, so the rotation they share lives behind a shared
  // pointer. The getter has to run first, as it fills in the base that the setter builds on.
  return MakePunchOnTransform(
      transform,
      [base](Transform& t) {
        *base = t.LocalRotation();
        // Reporting a start of zero makes the values handed to the setter pure offsets instead of
        // absolute angles.
        return Vector3::Zero();
      },
      [base](Transform& t, Vector3 offset) {
        // At zero the base is written as it is, without a multiplication that could round it.
        t.SetLocalRotation(offset == Vector3::Zero() ? *base : *base * Quaternion::Euler(offset));
      },
      punch, duration, vibrato, elasticity);
}

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                   int vibrato, float elasticity) {
  return Launch(
      std::make_shared<PunchTweenCore>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

// Carries the number in x of a vector punch, with y and z at 0: a punch of 5 becomes (5, 0, 0),
// and the setter passes on x alone. An empty getter counts as 0.
Tween Tween::Punch(std::function<float()> getter, std::function<void(float)> setter, float punch, float duration,
                   int vibrato, float elasticity) {
  auto vectorGetter = [getter = std::move(getter)]() { return Vector3(getter ? getter() : 0.0f, 0.0f, 0.0f); };
  auto vectorSetter = [setter = std::move(setter)](Vector3 v) {
    if (setter) setter(v.x);
  };
  return Punch(std::move(vectorGetter), std::move(vectorSetter), Vector3(punch, 0.0f, 0.0f), duration, vibrato,
               elasticity);
}

// With a delay of 2 the interval makes the duration 2 and the callback lands at 2, the very end of
// the timeline. A negative delay is taken as 0, so the callback fires on the first advance.
Tween Tween::DelayedCall(float delay, std::function<void()> callback) {
  Sequence sequence = Sequence::Create();
  sequence.AppendInterval(delay).AppendCallback(std::move(callback));
  return sequence;
}

}  // namespace ow
