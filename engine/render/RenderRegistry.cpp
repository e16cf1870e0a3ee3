/*
 * Finds the running engine's registry and keeps generated textures in it by key, running the maker
 * only when a key is new.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"

namespace ow {

RenderRegistry& RenderRegistry::Get() { return Engine::Current().EnsureSystem<RenderRegistry>(); }

std::shared_ptr<Texture> RenderRegistry::Cached(const std::string& key,
                                                const std::function<std::shared_ptr<Texture>()>& make) {
  if (!Engine::Exists()) return make();
  std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures = Get()._textures;
  auto it = textures.find(key);
  if (it != textures.end()) return it->second;
  // A null result is kept too, so `make` is not tried again for that key.
  return textures.emplace(key, make()).first->second;
}

}  // namespace ow
