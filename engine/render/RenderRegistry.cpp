/*
 * Keeps the renderer list in enable order and a cache of shared textures. Each renderer stores its
 * own index, so removal needs no search; a removal from the middle leaves a null that the next
 * Renderers call closes.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ow {

RenderRegistry& RenderRegistry::Get() { return Engine::Current().EnsureSystem<RenderRegistry>(); }

const std::vector<Renderer*>& RenderRegistry::Renderers() {
  if (_rendererGaps == 0) return _renderers;
  size_t kept = 0;
  // Moved renderers need their new index: [A, null, C] becomes [A, C], and C's slot goes from 2 to
  // 1.
  for (Renderer* r : _renderers) {
    if (!r) continue;
    r->_registrySlot = kept;
    _renderers[kept++] = r;
  }
  _renderers.resize(kept);
  _rendererGaps = 0;
  return _renderers;
}

void RenderRegistry::AddRenderer(Renderer& renderer) {
  renderer._registrySlot = _renderers.size();
  _renderers.push_back(&renderer);
}

void RenderRegistry::RemoveRenderer(Renderer& renderer) {
  const size_t slot = renderer._registrySlot;
  // A slot that does not hold this very renderer is left alone.
  if (slot >= _renderers.size() || _renderers[slot] != &renderer) return;
  if (slot + 1 == _renderers.size()) {
    _renderers.pop_back();
  } else {
    _renderers[slot] = nullptr;
    ++_rendererGaps;
  }
}

std::shared_ptr<Texture> RenderRegistry::Cached(const std::string& key,
                                                const std::function<std::shared_ptr<Texture>()>& make) {
  if (!Engine::Exists()) return make();
  std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures = Get()._textures;
  auto it = textures.find(key);
  if (it != textures.end()) return it->second;
  return textures.emplace(key, make()).first->second;
}

}  // namespace ow
