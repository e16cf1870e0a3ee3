#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ow {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and its place
// in the hierarchy. World values are derived and cached until something above changes.
class Transform {
 public:
  // Told of every change of the transform's pose, its own or one above it, as it happens.
  // A transform has one listener: the 2D physics uses it for the shapes resting in a level.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnTransformChanged(Transform& transform) = 0;
  };

  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_owner; }

  Vector3 LocalPosition() const { return _localPosition; }
  Quaternion LocalRotation() const { return _localRotation; }
  Vector3 LocalScale() const { return _localScale; }
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion r);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  void SetLocalScale(Vector3 s);

  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  Vector3 LossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion r);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  void Translate(Vector3 delta) { SetPosition(Position() + delta); }  // in world space
  void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Rotation().Inverse() * d; }

  Transform* Parent() const { return _parent; }
  // Re-parents; with worldPositionStays the world pose is kept, else the local one.
  // A null parent makes the object a root. Parenting under a descendant is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()) - _holes; }
  Transform* GetChild(int index) const { return Children()[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& Children() const {
    if (_holes > 0) CloseHoles();
    return _children;
  }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* Root();
  bool IsChildOf(const Transform& ancestor) const;    // true for itself too
  Transform* Find(std::string_view childName) const;  // a direct child by name

  // Bumped on every change of this transform or one above it; renderers and physics
  // compare it to skip unchanged objects.
  unsigned Version() const { return _version; }
  // Bumped whenever a direct child joins, leaves, changes (as Version counts) or is
  // turned on or off: what reads all the children compares it to skip the walk.
  unsigned ChildrenVersion() const { return _childrenVersion; }
  // A watched transform (the UI's) counts its moves and the changes of its place in the
  // hierarchy in the engine's WatchedVersion.
  bool Watched() const { return _watched; }
  void SetWatched(bool watched) { _watched = watched; }
  Listener* GetListener() const { return _listener; }
  void SetListener(Listener* listener) { _listener = listener; }

 private:
  friend class GameObject;
  friend void DestroyImmediate(GameObject*);
  void MarkDirty();
  static void NoteWatchedChange(bool structural);
  void DetachFromParent();
  void AddChild(Transform& child);
  void CloseHoles() const;

  // The hierarchy first, then the pose: removing a level reads only the first cache line.
  GameObject* _owner;
  Transform* _parent = nullptr;
  // A child leaving leaves a null in its place, closed up in one pass when the children
  // are next read: removing many siblings one by one stays linear. Each child knows
  // its place in its parent's list.
  mutable std::vector<Transform*> _children;
  mutable int _holes = 0;
  mutable int _slot = -1;
  bool _watched = false;
  Listener* _listener = nullptr;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  mutable Matrix4x4 _world;
  // The world rotation and scale, each made the way the matrix is: from the parent's on
  // the first read after a change.
  mutable Quaternion _rotation;
  mutable Vector3 _lossyScale;
  mutable bool _worldDirty = true;
  mutable bool _rotationDirty = true;
  mutable bool _scaleDirty = true;
  unsigned _version = 0;
  unsigned _childrenVersion = 0;
};

}  // namespace ow
