#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"

namespace ow {

class Camera;
class Graphics;
class Renderer;

// What drawing keeps for as long as an engine runs: the enabled cameras and renderers in
// the order they were enabled, and the scene's light. The engine owns it, so a new
// engine (a restart, the next test) starts with none of it.
class RenderRegistry final : public EngineSystem {
 public:
  // The running engine's registry, added on first use. The engine must exist.
  static RenderRegistry& Get();

  std::vector<Camera*>& Cameras() { return _cameras; }
  // The enabled renderers in the order they were enabled. Removal is constant time (it
  // leaves a gap); the gaps are closed here, once for any number of removals.
  const std::vector<Renderer*>& Renderers();
  void AddRenderer(Renderer& renderer);
  void RemoveRenderer(Renderer& renderer);
  // Increases with every camera or renderer enabled: ties in order go to the earlier one.
  std::uint64_t NextEnableOrder() { return ++_enableCounter; }
  SceneLight& Light() { return _light; }
  // What Graphics::Instance() draws on; null: nothing does.
  Graphics* DrawingSurface() const { return _surface; }
  void SetDrawingSurface(Graphics* graphics) { _surface = graphics; }
  // A generated texture that objects share and never change (interface panels, icons),
  // painted by `make` the first time `key` is asked for in this run and kept, so a scene
  // built again after every level does not paint it again. Without an engine it is
  // painted each time.
  static std::shared_ptr<Texture> Cached(const std::string& key, const std::function<std::shared_ptr<Texture>()>& make);

 private:
  std::vector<Camera*> _cameras;
  std::vector<Renderer*> _renderers;  // null where one was removed
  size_t _rendererGaps = 0;
  std::uint64_t _enableCounter = 0;
  SceneLight _light = SceneLight::Default();
  Graphics* _surface = nullptr;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace ow
