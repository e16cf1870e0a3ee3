#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace ow {
namespace {
// The one engine running; set and cleared only by its constructor and destructor. It is
// the root every facade and FindSystem starts from, so it cannot itself be owned by one.
Engine* g_current = nullptr;

enum ListKind { FIXED = 0, UPDATE = 1, LATE = 2 };
constexpr std::uint8_t HOOK_OF[3] = {Component::HOOK_FIXED, Component::HOOK_UPDATE, Component::HOOK_LATE};
}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _wallClock(_options.dateClock) {
  assert(!g_current && "one engine at a time");
  g_current = this;
  if (_options.realtimeClock) {
    _realtime = _options.realtimeClock;
  } else {
    auto start = std::chrono::steady_clock::now();
    _realtime = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  }
  _clock.realtimeStart = _realtime();
  if (_options.startDate) _wallClock.Set(*_options.startDate);
  _clock.fixedDeltaTime = Time::DEFAULT_FIXED_DELTA_TIME;
  std::uint64_t seed = _options.seed;
  if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  Random::InitState(seed);
  _active = std::make_unique<Scene>("");
  _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
  // Components go first, while the systems they talk to in OnDestroy still exist.
  _load.reset();
  _active->DestroyAll();
  _persistent->DestroyAll();
  _componentGraveyard.clear();
  _graveyard.clear();
  _retiredScenes.clear();
  _shuttingDown = true;
  // Newest first, and each stays findable while it is destroyed: a system's destructor may
  // still look up one created before it (or itself).
  while (!_systems.empty()) {
    const EngineSystem* gone = _systems.back().get();
    _systems.back().reset();
    std::erase_if(_systemsByType, [gone](const auto& entry) { return entry.second == gone; });
    _systemLookups.clear();
    _systems.pop_back();
  }
  _systemsByType.clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

EngineSystem* Engine::GetSystem(const std::type_info& type) const {
  for (const auto& [info, system] : _systemLookups)
    if (info == &type) return system;
  EngineSystem* system = GetSystem(std::type_index(type));
  if (system) _systemLookups.emplace_back(&type, system);
  return system;
}

EngineSystem* FindSystem(const std::type_info& type) {
  if (!g_current) return nullptr;
  return g_current->GetSystem(type);
}

EngineSystem* FindSystem(std::type_index type) {
  if (!g_current) return nullptr;
  return g_current->GetSystem(type);
}

double Engine::Realtime() const { return _realtime(); }

// One frame. The order matters:
//  - the date's moves asked for since the last frame take effect, so the whole frame
//    reads one date;
//  - input first, so every later step of the frame sees the same pointer and keys;
//  - Start runs before a component's first fixed step or update, and again before the
//    updates for components that appeared during the fixed steps;
//  - fixed steps catch up with the scaled time: components' FixedUpdate, then the
//    physics step, whose contact events are delivered after it (never from inside it);
//  - Update, then the per-frame routines, then tweens, so a tween started in Update
//    moves on the same frame and LateUpdate (cameras) sees where tweens put things;
//  - destruction waits for the end of the frame so no list is changed while walked;
//    a requested scene load happens after it, then the frame is drawn.
void Engine::Frame(float unscaledDeltaTime) {
  DispatchScope dispatch(*this);
  float dt = std::max(unscaledDeltaTime, 0.0f);
  _wallClock.BeginFrame();
  ++_clock.frameCount;
  _clock.unscaledDeltaTime = dt;
  _clock.unscaledTime += dt;
  _clock.deltaTime = std::min(dt, Time::MAXIMUM_DELTA_TIME) * _clock.timeScale;
  _clock.time += _clock.deltaTime;

  ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });
  RunPendingStarts();

  _fixedAccumulator += _clock.deltaTime;
  const float frameDelta = _clock.deltaTime;
  while (_fixedAccumulator + 1e-7 >= _clock.fixedDeltaTime) {
    const float step = _clock.fixedDeltaTime;
    _fixedAccumulator -= step;
    _clock.inFixedStep = true;
    _clock.deltaTime = step;
    RunList(FIXED, step);
    ForEachSystem([&](EngineSystem& s) { s.FixedStep(step); });
    _clock.inFixedStep = false;
    _clock.deltaTime = frameDelta;
    RunPendingStarts();
  }
  if (_fixedAccumulator < 0) _fixedAccumulator = 0;

  RunPendingStarts();
  RunList(UPDATE, frameDelta);
  RunRoutines();
  ForEachSystem([&](EngineSystem& s) { s.AfterUpdate(frameDelta, dt); });
  RunList(LATE, frameDelta);

  DestroyQueued();
  AdvanceSceneLoad();
  CompactLists();
  FreeBuried();
  ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });
  ForEachSystem([&](EngineSystem& s) { s.Draw(); });
}

void Engine::FreeBuried() {
  // A scene built over several frames still lists components made in earlier ones.
  if (_load && _load->scene) _load->scene->ForgetDeadPending();
  _componentGraveyard.clear();
  // In the order they were made, each object and its components asked for a few places
  // ahead, as DestroyImmediate's passes do: a level's objects are more than the caches hold.
  constexpr size_t AHEAD = 8;
  const size_t count = _graveyard.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * AHEAD < count) {
      __builtin_prefetch(&_graveyard[i + 2 * AHEAD]->_components);
      __builtin_prefetch(&_graveyard[i + 2 * AHEAD]->_transform);
    }
    if (i + AHEAD < count)
      for (const auto& c : _graveyard[i + AHEAD]->_components) __builtin_prefetch(c.get());
    _graveyard[i].reset();
  }
  _graveyard.clear();
  _retiredScenes.clear();
}

void Engine::RunPendingStarts() {
  for (size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* c = _pendingStarts[i];
    if (!c) continue;
    _pendingStarts[i] = nullptr;
    c->_pendingStart = -1;
    c->_started = true;
    c->Start();
    if (c->IsAlive() && c->_live) ComponentWentLive(*c);
  }
  _pendingStarts.clear();
}

void Engine::RunList(int kind, float dt) {
  auto& list = _lists[kind];
  const size_t n = list.size();
  // Three loops rather than one switch inside: this is the hottest walk of the frame.
  if (kind == FIXED) {
    for (size_t i = 0; i < n; ++i)
      if (Component* c = list[i]) c->FixedUpdate(dt);
  } else if (kind == UPDATE) {
    for (size_t i = 0; i < n; ++i)
      if (Component* c = list[i]) c->Update(dt);
  } else {
    for (size_t i = 0; i < n; ++i)
      if (Component* c = list[i]) c->LateUpdate(dt);
  }
}

void Engine::ComponentWentLive(Component& c) {
  if (c.GetTransform().Watched()) NoteWatchedChange(true);
  if (!c._started) {
    if (c._pendingStart < 0) {
      c._pendingStart = static_cast<int>(_pendingStarts.size());
      _pendingStarts.push_back(&c);
    }
    return;
  }
  for (int k = 0; k < 3; ++k) {
    if ((c._hooks & HOOK_OF[k]) == 0 || c._slot[k] >= 0) continue;
    c._slot[k] = static_cast<int>(_lists[k].size());
    _lists[k].push_back(&c);
  }
}

void Engine::ComponentLeftLive(Component& c) {
  if (c.GetTransform().Watched()) NoteWatchedChange(true);
  if (c._pendingStart >= 0) {
    _pendingStarts[static_cast<size_t>(c._pendingStart)] = nullptr;
    c._pendingStart = -1;
  }
  for (int k = 0; k < 3; ++k) {
    if (c._slot[k] < 0) continue;
    _lists[k][static_cast<size_t>(c._slot[k])] = nullptr;
    c._slot[k] = -1;
    _listHoles = true;
  }
}

void Engine::CompactLists() {
  if (!_listHoles) return;
  _listHoles = false;
  for (int k = 0; k < 3; ++k) {
    auto& list = _lists[k];
    size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->_slot[k] = static_cast<int>(out);
      list[out++] = c;
    }
    list.resize(out);
  }
}

void Engine::AddRoutine(Component& owner, std::function<bool()> step) {
  _routines.push_back({Ref<Component>(&owner), std::move(step), _clock.frameCount});
}

void Engine::StopRoutines(const Component& owner) {
  for (Routine& r : _routines)
    if (r.owner.Get() == &owner) r.step = nullptr;
}

void Engine::StopRoutinesOf(const GameObject& object) {
  for (Routine& r : _routines)
    if (Component* c = r.owner.Get(); c && &c->GetGameObject() == &object) r.step = nullptr;
}

void Engine::StopRoutinesOfDying() {
  for (Routine& r : _routines)
    if (Component* c = r.owner.Get(); c && c->GetGameObject()._dying) r.step = nullptr;
}

void Engine::Bury(std::vector<std::unique_ptr<GameObject>>&& objects) {
  if (_graveyard.empty()) {
    _graveyard = std::move(objects);
    return;
  }
  _graveyard.reserve(_graveyard.size() + objects.size());
  for (auto& o : objects) _graveyard.push_back(std::move(o));
}

void Engine::RunRoutines() {
  const size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    // Moved out while it runs: the step may start routines, which grows the vector.
    std::function<bool()> step = std::move(_routines[i].step);
    Component* owner = _routines[i].owner.Get();
    if (!step || !owner) continue;
    if (_routines[i].startFrame == _clock.frameCount) {
      _routines[i].step = std::move(step);
      continue;
    }
    bool more = step();
    if (more && _routines[i].owner.Get() && owner->GetGameObject().ActiveInHierarchy())
      _routines[i].step = std::move(step);
  }
  std::erase_if(_routines, [](const Routine& r) { return !r.step; });
}

void Engine::QueueDestroy(Object* object) { _destroyQueue.emplace_back(object); }

void Engine::DestroyQueued() {
  // OnDestroy may queue more; those go in the same frame.
  for (size_t i = 0; i < _destroyQueue.size(); ++i) {
    Object* o = _destroyQueue[i].Get();
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      DestroyImmediate(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      DestroyImmediate(c);
    }
  }
  _destroyQueue.clear();
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  names.reserve(_builders.size());
  for (const auto& [name, steps] : _builders) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void Engine::RegisterScene(std::string name, std::vector<SceneManager::BuildStep> steps) {
  _builders[std::move(name)] = std::move(steps);
}

void Engine::RequestLoad(std::string_view name, std::shared_ptr<AsyncOperation> async) {
  if (!IsSceneRegistered(name)) {
    Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", std::string(name));
    if (async) {
      async->_progress = 1;
      async->_done = true;
    }
    return;
  }
  auto load = std::make_unique<PendingLoad>();
  load->name = std::string(name);
  load->async = std::move(async);
  if (_load && _load->scene) _retiredScenes.push_back(std::move(_load->scene));
  _load = std::move(load);
  // Inside any dispatch (a frame, focus, quit, a scene's own build or wake-up) the caller
  // may be a component of the scene being replaced: the load waits for the frame boundary.
  if (_dispatchDepth == 0 && !_load->async) {
    {
      DispatchScope dispatch(*this);
      AdvanceSceneLoad();
    }
    FreeBuried();
  }
}

void Engine::AdvanceSceneLoad() {
  if (!_load) return;
  PendingLoad& load = *_load;
  const auto& steps = _builders[load.name];
  if (!load.scene) {
    load.scene = std::make_unique<Scene>(load.name);
    // The build stays open until activation: nothing in the new scene wakes before then.
    load.scene->BeginBuild();
  }
  auto runStep = [&](size_t index) {
    _building = load.scene.get();
    if (steps[index]) steps[index](*load.scene);
    _building = nullptr;
  };
  // A step may ask for another load, which replaces this one: stop building it then.
  auto replaced = [&] { return _load.get() != &load; };
  if (!load.async) {
    while (load.stepsDone < steps.size()) {
      runStep(load.stepsDone++);
      if (replaced()) return;
    }
  } else if (load.stepsDone < steps.size()) {
    const double until = Realtime() + load.async->stepBudget;
    do {
      runStep(load.stepsDone++);
      if (replaced()) return;
    } while (load.stepsDone < steps.size() && Realtime() < until);
    load.async->_progress = 0.9f * static_cast<float>(load.stepsDone) / static_cast<float>(steps.size());
    if (load.stepsDone < steps.size() || Realtime() >= until || !load.async->allowSceneActivation) return;
  } else if (!load.async->allowSceneActivation) {
    load.async->_progress = 0.9f;
    return;
  }
  std::unique_ptr<PendingLoad> finished = std::move(_load);
  ActivateScene(std::move(finished->scene));
  if (finished->async) {
    finished->async->_progress = 1;
    finished->async->_done = true;
  }
}

void Engine::ActivateScene(std::unique_ptr<Scene> scene) {
  ForEachSystem([&](EngineSystem& s) { s.OnSceneUnloading(*_active); });
  _active->DestroyAll();
  // The old scene's objects are buried, not freed: hooks of the frame may still hold them.
  std::unique_ptr<Scene> old = std::move(_active);
  _active = std::move(scene);
  _retiredScenes.push_back(std::move(old));
  _clock.levelLoadTime = _clock.time;
  _active->EndBuild();
  ForEachSystem([&](EngineSystem& s) { s.OnSceneLoaded(*_active); });
}

template <typename F>
void Engine::ForEachSystem(F&& f) {
  // By index: a system may be added from inside a call (the first tween made adds the
  // tween system); it takes part from the next walk on.
  const size_t n = _systems.size();
  for (size_t i = 0; i < n; ++i) f(*_systems[i]);
}

template <typename F>
void Engine::ForEachLiveComponent(std::uint8_t hook, F&& f) {
  std::vector<Ref<Component>> live;
  for (Scene* scene : {_persistent.get(), _active.get()})
    for (const auto& o : scene->_objects)
      for (const auto& c : o->_components)
        if (c->_live && (c->_hooks & hook) != 0) live.emplace_back(c.get());
  for (const Ref<Component>& ref : live)
    if (Component* c = ref.Get(); c && c->_live) f(*c);
}

void Engine::NotifyFocus(bool isFocused) {
  DispatchScope dispatch(*this);
  focused = isFocused;
  ForEachLiveComponent(Component::HOOK_FOCUS, [&](Component& c) { c.OnApplicationFocus(isFocused); });
  ForEachSystem([&](EngineSystem& s) { s.OnFocus(isFocused); });
}

void Engine::Quit() {
  if (_hasQuit) return;
  _hasQuit = true;
  quitRequested = true;
  DispatchScope dispatch(*this);
  ForEachLiveComponent(Component::HOOK_QUIT, [](Component& c) { c.OnApplicationQuit(); });
  ForEachSystem([&](EngineSystem& s) { s.OnQuit(); });
}

}  // namespace ow
