/*
 * Holds the transform hierarchy and works out world values only when they are read. Setters store
 * a local value and call MarkDirty, which spreads the change through the subtree; the next read
 * then rebuilds from the parent's own cached value. World setters convert into the parent's space
 * and go through the local ones. A parent points to its children without owning them, and each
 * child's _slot must match its place in that list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace ow {

void Transform::NoteWatchedChange(bool structural) {
  if (Engine::Exists()) Engine::Current().NoteWatchedChange(structural);
}

void Transform::MarkDirty() {
  ++_version;
  if (_parent) ++_parent->_childrenVersion;
  // Set before the listener is told, so that a world value read from inside the callback is
  // rebuilt and not taken from the old cache.
  _worldDirty = _rotationDirty = _scaleDirty = true;
  if (_watched) NoteWatchedChange(false);
  if (_listener) _listener->OnTransformChanged(*this);
  for (Transform* c : _children)
    if (c) c->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  _localPosition = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quaternion r) {
  _localRotation = r.Normalized();
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  if (_worldDirty) {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    // Climbs only as far as the first ancestor whose matrix is still valid.
    _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _worldDirty = false;
  }
  return _world;
}

Vector3 Transform::Position() const {
  const Matrix4x4& m = LocalToWorldMatrix();
  return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

Quaternion Transform::Rotation() const {
  if (!_parent) return _localRotation;
  if (_rotationDirty) {
    _rotation = (_parent->Rotation() * _localRotation).Normalized();
    _rotationDirty = false;
  }
  return _rotation;
}

Vector3 Transform::LossyScale() const {
  if (!_parent) return _localScale;
  if (_scaleDirty) {
    // Multiplied axis by axis, so the shear that a rotated child gets from an unevenly scaled
    // parent shows in the matrix but not here.
    _lossyScale = Vector3::Scale(_parent->LossyScale(), _localScale);
    _scaleDirty = false;
  }
  return _lossyScale;
}

// Under an unrotated parent at x = 10 with scale 2, a world x of 14 is stored as a local 2.
void Transform::SetPosition(Vector3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion r) { SetLocalRotation(_parent ? _parent->Rotation().Inverse() * r : r); }

void Transform::DetachFromParent() {
  if (!_parent) return;
  ++_parent->_childrenVersion;
  auto& siblings = _parent->_children;
  const auto slot = static_cast<size_t>(_slot);
  if (slot + 1 == siblings.size()) {
    siblings.pop_back();
  } else {
    siblings[slot] = nullptr;
    ++_parent->_holes;
  }
  _slot = -1;
  _parent = nullptr;
}

void Transform::AddChild(Transform& child) {
  ++_childrenVersion;
  child._slot = static_cast<int>(_children.size());
  _children.push_back(&child);
}

void Transform::CloseHoles() const {
  size_t kept = 0;
  for (Transform* c : _children) {
    if (!c) continue;
    c->_slot = static_cast<int>(kept);
    _children[kept++] = c;
  }
  _children.resize(kept);
  _holes = 0;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Also refuses the transform itself. A loop in the hierarchy would leave the walks up and down
  // it without an end.
  if (parent && parent->IsChildOf(*this)) return;
  // The world pose has to be read while the old parent is still linked; afterwards it could not be
  // derived.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  bool wasRoot = _parent == nullptr;
  if (_watched || (_parent && _parent->_watched) || (parent && parent->_watched)) NoteWatchedChange(true);
  DetachFromParent();
  _parent = parent;
  if (parent) parent->AddChild(*this);
  if (worldPositionStays) {
    if (parent) {
      _localPosition = parent->InverseTransformPoint(worldPos);
      _localRotation = (parent->Rotation().Inverse() * worldRot).Normalized();
      Vector3 ps = parent->LossyScale();
      // A world scale of 3 under a parent scale of 2 gives 1.5; under a parent scale near zero it
      // stays 3 and does not blow up.
      auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
      _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    } else {
      _localPosition = worldPos;
      _localRotation = worldRot;
      _localScale = worldScale;
    }
  }
  // Needed even when the local pose is kept, since the world pose now hangs on another parent. It
  // follows the linking so that the new parent's children version is bumped too.
  MarkDirty();
  _owner->OnParentChanged(wasRoot);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return _owner->RootIndex();
  // Called to close the holes, which makes _slot the true index: a child at slot 2 behind one hole
  // becomes 1.
  _parent->Children();
  return _slot;
}

void Transform::SetSiblingIndex(int index) {
  if (_watched) NoteWatchedChange(true);
  if (!_parent) {
    _owner->SetRootIndex(index);
    return;
  }
  _parent->Children();
  auto& s = _parent->_children;
  s.erase(s.begin() + _slot);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  // Only places from the lower of the old and new index have shifted: moving slot 3 to 1 renumbers
  // from 1, and so does moving 1 to 3.
  for (int i = std::min(index, _slot); i < static_cast<int>(s.size()); ++i) s[static_cast<size_t>(i)]->_slot = i;
  ++_version;
}

// For a child, the clamp in SetSiblingIndex cuts this down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view childName) const {
  // Reads the list without closing it up, so it has to step over holes; among children of the same
  // name the first wins.
  for (Transform* c : _children)
    if (c && c->_owner->Name() == childName) return c;
  return nullptr;
}

}  // namespace ow
