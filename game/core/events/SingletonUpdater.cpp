/*
 * Keeps three ordered lists of managed components, one per update phase, and walks the matching
 * list from each engine callback. Static calls reach the lists through DataAssets, while a
 * dispatcher instance reaches the same lists through a cached pointer. Removal during a walk only
 * marks an entry; the vector shrinks once no walk is running.
 */
#include "game/core/events/SingletonUpdater.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/context/DataAssets.h"

namespace ow::game {

template <typename T>
void SingletonUpdater::List<T>::Register(T* value) {
  // Null is refused first because Contains(nullptr) could match an entry whose target was
  // destroyed and now reads null.
  if (!value || Contains(value)) return;
  // Unregistered during this walk and back again: it keeps its place, so it is called
  // at most once in the pass.
  for (Entry& entry : _entries)
    if (entry.target.Get() == value) {
      entry.registered = true;
      return;
    }
  Compact();
  _entries.push_back({Ref<T>(value), true});
}

template <typename T>
void SingletonUpdater::List<T>::Unregister(T* value) {
  if (!value) return;
  // Marking instead of erasing keeps the indexes of a running walk valid. Outside a walk, Compact
  // removes the entry right away.
  for (Entry& entry : _entries)
    if (entry.target.Get() == value) entry.registered = false;
  Compact();
}

template <typename T>
bool SingletonUpdater::List<T>::Contains(const T* value) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [value](const Entry& e) { return e.registered && e.target.Get() == value; });
}

template <typename T>
void SingletonUpdater::List<T>::Compact() {
  // A counter rather than a flag, so when one walk starts inside another, the inner one ending
  // does not compact under the outer.
  if (_walking == 0) std::erase_if(_entries, [](const Entry& e) { return !e.registered || !e.target; });
}

template <typename T>
template <typename F>
void SingletonUpdater::List<T>::Walk(F&& call) {
  ++_walking;
  // Indexing survives a push_back that reallocates the vector. With A, B, C listed, if A
  // unregisters B, index 1 is skipped and C is still called once at index 2.
  for (size_t i = 0; i < _entries.size(); ++i)
    if (T* target = _entries[i].target.Get(); target && _entries[i].registered) call(*target);
  --_walking;
  Compact();
}

// The running engine's lists: they end with it.
struct SingletonUpdater::Lists {
  List<ManagedUpdateMono> update;
  List<ManagedFixedUpdateMono> fixed;
  List<ManagedLateUpdateMono> late;
};

SingletonUpdater::List<ManagedUpdateMono>& SingletonUpdater::UpdateList() { return DataAssets::Get<Lists>().update; }
SingletonUpdater::List<ManagedFixedUpdateMono>& SingletonUpdater::FixedUpdateList() {
  return DataAssets::Get<Lists>().fixed;
}
SingletonUpdater::List<ManagedLateUpdateMono>& SingletonUpdater::LateUpdateList() {
  return DataAssets::Get<Lists>().late;
}

void SingletonUpdater::Register(ManagedUpdateMono* value) { UpdateList().Register(value); }
void SingletonUpdater::Register(ManagedFixedUpdateMono* value) { FixedUpdateList().Register(value); }
void SingletonUpdater::Register(ManagedLateUpdateMono* value) { LateUpdateList().Register(value); }
void SingletonUpdater::Unregister(ManagedUpdateMono* value) { UpdateList().Unregister(value); }
void SingletonUpdater::Unregister(ManagedFixedUpdateMono* value) { FixedUpdateList().Unregister(value); }
void SingletonUpdater::Unregister(ManagedLateUpdateMono* value) { LateUpdateList().Unregister(value); }
bool SingletonUpdater::IsRegistered(const ManagedUpdateMono* value) { return UpdateList().Contains(value); }
bool SingletonUpdater::IsRegistered(const ManagedFixedUpdateMono* value) { return FixedUpdateList().Contains(value); }
bool SingletonUpdater::IsRegistered(const ManagedLateUpdateMono* value) { return LateUpdateList().Contains(value); }

SingletonUpdater::Lists& SingletonUpdater::Own() {
  if (!_lists) _lists = &DataAssets::Get<Lists>();
  return *_lists;
}

void SingletonUpdater::Update(float dt) {
  Own().update.Walk([dt](ManagedUpdateMono& m) { m.ManagedUpdate(dt); });
}

void SingletonUpdater::FixedUpdate(float /*dt*/) {
  // Read once before the walk, so each component gets the same step even if one of them changes
  // the fixed delta time.
  const float step = Time::FixedDeltaTime();
  Own().fixed.Walk([step](ManagedFixedUpdateMono& m) { m.ManagedFixedUpdate(step); });
}

void SingletonUpdater::LateUpdate(float dt) {
  Own().late.Walk([dt](ManagedLateUpdateMono& m) { m.ManagedLateUpdate(dt); });
}

}  // namespace ow::game
