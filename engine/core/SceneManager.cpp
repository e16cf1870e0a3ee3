/*
 * Forwards scene registration, lookup and loading to the current engine, which holds the state, so
 * an engine must exist before any call.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace ow {

void SceneManager::Register(std::string name, BuildStep build) {
  // A single step becomes a one-element list, so both overloads register the same form.
  Engine::Current().RegisterScene(std::move(name), {std::move(build)});
}

void SceneManager::Register(std::string name, std::vector<BuildStep> steps) {
  Engine::Current().RegisterScene(std::move(name), std::move(steps));
}

bool SceneManager::IsRegistered(std::string_view name) { return Engine::Current().IsSceneRegistered(name); }
std::vector<std::string> SceneManager::Names() { return Engine::Current().SceneNames(); }

void SceneManager::LoadScene(std::string_view name) { Engine::Current().RequestLoad(name, nullptr); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  // The engine reports progress through this operation while the caller polls it.
  auto op = std::make_shared<AsyncOperation>();
  Engine::Current().RequestLoad(name, op);
  return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }

}  // namespace ow
