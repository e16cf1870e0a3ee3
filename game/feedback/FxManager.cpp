/*
 * Lends out pooled effect objects and takes them back when their time is up. Init fills one pool
 * per effect type from the settings, and the spawn methods all end in SpawnEffect, which picks an
 * inactive copy, places it and starts its countdown. Update runs the countdowns and Return brings
 * each expired copy home. _activeObjects and _activeObjectsLifeTime are parallel lists that must
 * change together, while a pool keeps its refs even while copies are out.
 */
#include "game/feedback/FxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/context/DataAssets.h"
#include "game/context/GameContext.h"

namespace ow::game {

namespace {
// The manager the loader made, kept by the running engine; empty once it is destroyed.
struct CurrentFxManager {
  Ref<FxManager> ref;
};
// Null when there is no game context; Instance() then gives null and SetInstance does nothing.
Ref<FxManager>* CurrentSlot() {
  GameContext* context = GameContext::Find();
  return context ? &context->Get<CurrentFxManager>().ref : nullptr;
}
}  // namespace

FxManager* FxManager::Instance() {
  Ref<FxManager>* slot = CurrentSlot();
  return slot ? slot->Get() : nullptr;
}
bool FxManager::IsExists() { return Instance() != nullptr; }
void FxManager::SetInstance(FxManager* value) {
  if (Ref<FxManager>* slot = CurrentSlot()) *slot = value;
}

// Settings assigned to this manager take precedence over the shared set.
const FxManagerSettings& FxManager::Settings() const {
  if (settings) return *settings;
  // The shared set is read on first need, so a scene with a manager works whichever way
  // the game was started.
  FxManagerSettings& shared = DataAssets::Get<FxManagerSettings>();
  if (!shared.IsLoaded()) shared.Load();
  return shared;
}

void FxManager::Awake() {
  _mainCamera = Camera::Main();
  Init();
  // Published last, so whoever finds the manager through Instance() finds its pools filled.
  SetInstance(this);
}

void FxManager::OnDestroy() {
  // A manager that has already been replaced must not clear its successor's slot.
  if (Instance() == this) SetInstance(nullptr);
}

void FxManager::Init() {
  _settingsCache.clear();
  const std::vector<Fx>& effects = Settings().Effects();
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // The index entry comes first because GrowObjectsPool looks the type up through it. Two
    // entries of one type share a pool, so sizes 3 and 2 make 5 copies, and the later entry's
    // settings win.
    _settingsCache[effects[i].fxType] = i;
    GrowObjectsPool(effects[i].fxType, effects[i].poolSize);
  }
}

// The cache holds positions rather than pointers, and the range check covers a list that has
// become shorter since Init.
const Fx* FxManager::EntryFor(FxType fxType) const {
  auto found = _settingsCache.find(fxType);
  if (found == _settingsCache.end()) return nullptr;
  const std::vector<Fx>& effects = Settings().Effects();
  return found->second < effects.size() ? &effects[found->second] : nullptr;
}

void FxManager::GrowObjectsPool(FxType fxType, int size) {
  // The pool is created even if the type has no template; SpawnEffect then finds it empty and
  // returns null without an error line.
  std::vector<Ref<GameObject>>& pool = _objectsPool[fxType];
  const Fx* entry = EntryFor(fxType);
  if (!entry || !entry->fxTemplate.build) return;
  Transform& home = GetTransform();
  for (int i = 0; i < size; ++i) {
    GameObject* copy = Instantiate(entry->fxTemplate, home.Position(), Quaternion::Identity(), &home);
    copy->SetActive(false);
    pool.emplace_back(copy);
  }
}

// Counts lent copies as well, and refs whose copy has been destroyed.
int FxManager::PoolSize(FxType fxType) const {
  auto found = _objectsPool.find(fxType);
  return found == _objectsPool.end() ? 0 : static_cast<int>(found->second.size());
}

float FxManager::GetLifeTimeForType(FxType fxType) const {
  const Fx* entry = EntryFor(fxType);
  return entry ? entry->lifeTime : 0.0f;
}

const Template* FxManager::GetTemplateForType(FxType fxType) const {
  const Fx* entry = EntryFor(fxType);
  return entry ? &entry->fxTemplate : nullptr;
}

bool FxManager::SpawnOnlyIfVisibleByCamera(FxType fxType) const {
  const Fx* entry = EntryFor(fxType);
  return entry ? entry->onlyVisibleByCamera : false;
}

FxType FxManager::GetFxTypeByPowerup(int /*powerupType*/) { return FxType::None; }

void FxManager::SetGameUITransform(Transform* gameUI) { _gameUI = gameUI ? &gameUI->GetGameObject() : nullptr; }

Camera* FxManager::MainCamera() {
  // A camera made after the manager (or replacing a destroyed one) is picked up here.
  if (!_mainCamera) _mainCamera = Camera::Main();
  return _mainCamera.Get();
}

// Returns null for None, for an unknown type, for a refused position and when no copy can be made,
// so callers must check. The copy is only lent: after its lifeTime the manager switches it off and
// reuses it.
GameObject* FxManager::SpawnEffect(FxType fxType, Vector3 position, Quaternion rotation, Transform* parent) {
  if (fxType == FxType::None) return nullptr;
  auto found = _objectsPool.find(fxType);
  const Fx* entry = EntryFor(fxType);
  if (found == _objectsPool.end() || !entry) {
    Log::Error("FxManager {0} fx not found!", FxTypeName(fxType));
    return nullptr;
  }
  // The test reads `position` as a world point, and with no camera the spawn is refused. Viewport
  // x and y run from 0 to 1, and a negative z lies behind the camera.
  if (entry->onlyVisibleByCamera) {
    Camera* camera = MainCamera();
    if (!camera) return nullptr;
    Vector3 viewport = camera->WorldToViewportPoint(position);
    if (viewport.z < 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return nullptr;
  }

  std::vector<Ref<GameObject>>& pool = found->second;
  GameObject* object = nullptr;
  // Inactive means free. Refs to destroyed copies are skipped.
  for (const Ref<GameObject>& pooled : pool) {
    GameObject* candidate = pooled.Get();
    if (candidate && !candidate->ActiveSelf()) {
      object = candidate;
      break;
    }
  }
  if (!object) {
    // The new copy is appended to this same vector, so it is the one at the back.
    GrowObjectsPool(fxType, 1);
    object = pool.empty() ? nullptr : pool.back().Get();
    if (!object) return nullptr;
  }

  Transform& transform = object->GetTransform();
  // The parent is set before the position and rotation, which then hold in world space. Activation
  // comes last, so code that runs on enable finds the copy in place.
  if (parent) transform.SetParent(parent, false);
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  object->SetActive(true);

  // A copy that switched itself off before its time is free again; lent anew, its old
  // entry gives way so the old countdown cannot take it back in the middle of this use.
  for (std::size_t i = 0; i < _activeObjects.size(); ++i) {
    if (_activeObjects[i].Get() == object) {
      _activeObjects.erase(_activeObjects.begin() + static_cast<std::ptrdiff_t>(i));
      _activeObjectsLifeTime.erase(_activeObjectsLifeTime.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  _activeObjects.emplace_back(object);
  _activeObjectsLifeTime.push_back(entry->lifeTime);
  return object;
}

// Turns a world position into a screen position with z 0 and puts the copy under the game UI if
// one is set. Without a camera, `position` is taken as a screen position already.
GameObject* FxManager::SpawnGameUIEffect(FxType fxType, Vector3 position, Quaternion rotation) {
  Camera* camera = MainCamera();
  Vector3 screen = camera ? camera->WorldToScreenPoint(position) : position;
  GameObject* gameUI = _gameUI.Get();
  return SpawnEffect(fxType, {screen.x, screen.y, 0}, rotation, gameUI ? &gameUI->GetTransform() : nullptr);
}

GameObject* FxManager::SpawnUIEffect(FxType fxType, Vector3 position, Transform* parent) {
  return SpawnEffect(fxType, position, Quaternion::Identity(), parent);
}

void FxManager::Update(float dt) {
  for (std::size_t i = 0; i < _activeObjectsLifeTime.size(); ++i) {
    _activeObjectsLifeTime[i] -= dt;
    if (_activeObjectsLifeTime[i] <= 0) _objectsToDestroy.push_back(i);
  }
  // Indices were collected in rising order and each Return erases one entry, so going from the
  // back keeps the rest valid: with 1 and 3 expired, 3 goes first and 1 still names the right
  // copy.
  for (auto it = _objectsToDestroy.rbegin(); it != _objectsToDestroy.rend(); ++it) Return(*it);
  _objectsToDestroy.clear();
}

void FxManager::Return(std::size_t index) {
  // A copy destroyed with a parent it was lent to is simply forgotten.
  if (GameObject* object = _activeObjects[index].Get()) {
    object->SetActive(false);
    // Particles left over from this use would otherwise show up again in the next one.
    ClearParticleSystemsRecursively(*object);
    Transform& transform = object->GetTransform();
    // Back under the manager, the copy no longer depends on the life of the parent it was lent to.
    if (transform.Parent() != &GetTransform()) transform.SetParent(&GetTransform(), false);
  }
  _activeObjects.erase(_activeObjects.begin() + static_cast<std::ptrdiff_t>(index));
  _activeObjectsLifeTime.erase(_activeObjectsLifeTime.begin() + static_cast<std::ptrdiff_t>(index));
}

// Effects may nest their particle systems, so the whole tree below the copy is cleared.
void FxManager::ClearParticleSystemsRecursively(GameObject& obj) {
  std::vector<ParticleSystem*> systems;
  obj.GetComponents(systems);
  for (ParticleSystem* system : systems) system->Clear();
  for (Transform* child : obj.GetTransform().Children()) ClearParticleSystemsRecursively(child->GetGameObject());
}

}  // namespace ow::game
