#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/events/ManagedFixedUpdateMono.h"
#include "game/core/events/ManagedLateUpdateMono.h"
#include "game/core/events/ManagedUpdateMono.h"

namespace ow::game {

// One dispatcher for many objects: per frame, per physics step and after all updates it
// calls the registered managed components in registration order. The lists are
// process-wide and outlive scene loads; put one SingletonUpdater in each scene that
// uses managed updates.
//
// While a list is walked, its length is read again before every call, so an object
// registered during the walk is called in the same pass; one unregistered during the
// walk leaves a hole that is skipped and removed after the pass, so no other object is
// skipped or called twice. An object that comes back during the same walk (disabled and
// enabled again) takes its old place back, so it too is called at most once per pass.
class SingletonUpdater : public Component {
 public:
  static void Register(ManagedUpdateMono* value);
  static void Register(ManagedFixedUpdateMono* value);
  static void Register(ManagedLateUpdateMono* value);
  static void Unregister(ManagedUpdateMono* value);
  static void Unregister(ManagedFixedUpdateMono* value);
  static void Unregister(ManagedLateUpdateMono* value);
  static bool IsRegistered(const ManagedUpdateMono* value);
  static bool IsRegistered(const ManagedFixedUpdateMono* value);
  static bool IsRegistered(const ManagedLateUpdateMono* value);

  void Update(float dt) override;
  void FixedUpdate(float dt) override;
  void LateUpdate(float dt) override;

 private:
  // An ordered list without duplicates whose entries read empty once destroyed.
  template <typename T>
  class List {
   public:
    void Register(T* value);
    void Unregister(T* value);
    bool Contains(const T* value) const;
    template <typename F>
    void Walk(F&& call);

   private:
    struct Entry {
      Ref<T> target;
      bool registered = false;
    };
    // Drops holes, except during a walk, which must not see its list move.
    void Compact();

    std::vector<Entry> _entries;
    int _walking = 0;
  };
  struct Lists;
  // The engine's lists, found once: the dispatcher walks them several times a frame and
  // never outlives the engine that holds them.
  Lists& Own();
  static List<ManagedUpdateMono>& UpdateList();
  static List<ManagedFixedUpdateMono>& FixedUpdateList();
  static List<ManagedLateUpdateMono>& LateUpdateList();

  Lists* _lists = nullptr;
};

}  // namespace ow::game
