#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Systems.h"
#include "engine/core/WallClock.h"

namespace ow {

struct EngineOptions {
  std::uint64_t seed = 0;  // 0: seeded from the clock
  bool headless = true;
  std::string dataDir;    // where saves go; empty: none chosen (the host decides)
  std::string assetsDir;  // where data files are read from
  // Real time source in seconds. Empty: the steady clock. The test harness passes a
  // clock that only moves when it steps frames.
  std::function<double()> realtimeClock;
  // The source of the UTC dates the game reads. Empty: the system clock. A recorded or
  // replayed session passes its session clock, a test one that it sets.
  WallClock::Source dateClock;
  // The date at the start, when one is given (--clock): the dates run on from it.
  std::optional<WallClock::Date> startDate;
};

// The running game: scenes, the frame loop, time, the date and the systems. One exists
// at a time; the static facades (Time, SceneManager, Application, GameObject::Create)
// talk to it.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Runs one frame of `unscaledDeltaTime` seconds in the documented order.
  void Frame(float unscaledDeltaTime);
  // The application gained or lost focus: every component's OnApplicationFocus, then systems.
  void NotifyFocus(bool focused);
  // The application quits: every component's OnApplicationQuit, then systems' OnQuit.
  // Runs once; later calls do nothing.
  void Quit();
  bool HasQuit() const { return _hasQuit; }
  // True while the engine destroys its systems: none is added any more.
  bool IsShuttingDown() const { return _shuttingDown; }

  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    _systemsByType[std::type_index(typeid(T))] = system.get();
    _systemLookups.clear();
    _systems.push_back(std::move(system));
    return ref;
  }
  // The system of type T, added (default-made) when there is none yet: for state that
  // lives as long as the engine and is first needed deep inside some call.
  template <typename T>
  T& EnsureSystem() {
    if (T* system = GetSystem<T>()) return *system;
    return AddSystem<T>();
  }
  template <typename T>
  T* GetSystem() const {
    return static_cast<T*>(GetSystem(typeid(T)));
  }
  EngineSystem* GetSystem(const std::type_info& type) const;
  EngineSystem* GetSystem(std::type_index type) const {
    auto it = _systemsByType.find(type);
    return it == _systemsByType.end() ? nullptr : it->second;
  }

  Scene& ActiveScene() { return *_active; }
  Scene& PersistentScene() { return *_persistent; }
  // The scene new objects without a parent go into: one being built, else the active one.
  Scene& CreationScene() { return _building ? *_building : *_active; }
  const EngineOptions& Options() const { return _options; }
  // Where this engine's game objects and components are made.
  ObjectPool& Objects() { return *_objects; }

  // State read through the Time facade.
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f, timeScale = 1;
    float time = 0, unscaledTime = 0, levelLoadTime = 0;
    double realtimeStart = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1, vSyncCount = 1;
  };
  Clock& GetClock() { return _clock; }
  double Realtime() const;
  // The UTC date and time of this run.
  WallClock& GetWallClock() { return _wallClock; }

  // True the first time a key is given while this engine runs: a warning that must not
  // repeat every frame is logged once per run, and again after a restart.
  bool FirstReport(std::string_view key) { return _reported.insert(std::string(key)).second; }

  bool focused = true;
  bool quitRequested = false;

  // Increases with every change that can alter what a watched tree of objects (the UI)
  // shows or where: one of its components going live or leaving, a re-parenting or a
  // sibling order change in it, a move of one of its transforms. The UI's per-frame work
  // (hover, layout) is skipped while it stands still. The structure version leaves the
  // moves out: it changes when what the tree holds, or its order, changes.
  std::uint64_t WatchedVersion() const { return _watchedVersion; }
  std::uint64_t WatchedStructureVersion() const { return _watchedStructureVersion; }
  void NoteWatchedChange(bool structural) {
    ++_watchedVersion;
    if (structural) ++_watchedStructureVersion;
  }

  // Bookkeeping used by GameObject and Component; not for game code.
  // Marks a call of the engine into game code (a frame, focus, quit, a lifecycle hook); a
  // scene load asked for inside one waits for the frame boundary. Scopes nest.
  struct DispatchScope {
    explicit DispatchScope(Engine& engine) : _engine(engine) { ++_engine._dispatchDepth; }
    ~DispatchScope() { --_engine._dispatchDepth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    Engine& _engine;
  };
  void ComponentWentLive(Component& c);
  void ComponentLeftLive(Component& c);
  void RegisterScene(std::string name, std::vector<SceneManager::BuildStep> steps);
  bool IsSceneRegistered(std::string_view name) const { return _builders.count(std::string(name)) != 0; }
  std::vector<std::string> SceneNames() const;
  void RequestLoad(std::string_view name, std::shared_ptr<AsyncOperation> async);
  void QueueDestroy(Object* object);
  void Bury(std::unique_ptr<GameObject> object) { _graveyard.push_back(std::move(object)); }
  void Bury(std::unique_ptr<Component> component) { _componentGraveyard.push_back(std::move(component)); }
  void Bury(std::vector<std::unique_ptr<GameObject>>&& objects);
  struct Routine {
    Ref<Component> owner;
    std::function<bool()> step;
    std::int64_t startFrame = 0;
  };
  void AddRoutine(Component& owner, std::function<bool()> step);
  void StopRoutines(const Component& owner);
  void StopRoutinesOf(const GameObject& object);
  // Stops the routines of the objects that DestroyImmediate is removing.
  void StopRoutinesOfDying();

 private:
  void RunPendingStarts();
  void RunList(int kind, float dt);
  void RunRoutines();
  void DestroyQueued();
  void CompactLists();
  void AdvanceSceneLoad();
  void ActivateScene(std::unique_ptr<Scene> scene);
  void FreeBuried();
  // The live components that override `hook` (a Component::Hook bit).
  template <typename F>
  void ForEachLiveComponent(std::uint8_t hook, F&& f);
  template <typename F>
  void ForEachSystem(F&& f);

  struct PoolRetirer {
    void operator()(ObjectPool* pool) const { pool->Retire(); }
  };
  // The first member, so it goes last: everything else of the engine may still hold objects.
  std::unique_ptr<ObjectPool, PoolRetirer> _objects{new ObjectPool};
  EngineOptions _options;
  Clock _clock;
  std::function<double()> _realtime;
  WallClock _wallClock;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  std::unordered_map<std::type_index, EngineSystem*> _systemsByType;
  // The systems found so far by the address of their type's type_info: a look-up the
  // program made before is a pointer compare, not a hash of the type's name. Emptied
  // whenever a system comes or goes.
  mutable std::vector<std::pair<const std::type_info*, EngineSystem*>> _systemLookups;

  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  Scene* _building = nullptr;
  std::unordered_map<std::string, std::vector<SceneManager::BuildStep>> _builders;

  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> async;  // null: load at once
    std::unique_ptr<Scene> scene;
    size_t stepsDone = 0;
  };
  std::unique_ptr<PendingLoad> _load;

  // Live components per hook kind (fixed, update, late), in the order they started.
  // Leaving sets the slot to null; the lists are compacted at the end of the frame.
  std::vector<Component*> _lists[3];
  bool _listHoles = false;
  std::vector<Component*> _pendingStarts;
  std::vector<Routine> _routines;
  std::vector<Ref<Object>> _destroyQueue;
  std::vector<std::unique_ptr<GameObject>> _graveyard;
  std::vector<std::unique_ptr<Component>> _componentGraveyard;
  std::vector<std::unique_ptr<Scene>> _retiredScenes;
  double _fixedAccumulator = 0;
  int _dispatchDepth = 0;
  bool _hasQuit = false;
  bool _shuttingDown = false;
  std::uint64_t _watchedVersion = 0;
  std::uint64_t _watchedStructureVersion = 0;
  std::set<std::string, std::less<>> _reported;
};

}  // namespace ow
