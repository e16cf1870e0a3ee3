/*
 * Looks after a renderer's material and its registration. Enabling registers it, disabling or
 * destroying it unregisters it, and _registered makes repeated calls harmless.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace ow {
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

Material& Renderer::GetMaterial() {
  // The first call copies the material in use, or makes a default one; later calls return that
  // copy until SetSharedMaterial clears the flag.
  if (!_ownsMaterial) {
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return *_material;
}

const Material& Renderer::DrawMaterial() const {
  static const Material plain;
  return _material ? *_material : plain;
}

const std::vector<Renderer*>& Renderer::All() {
  static const std::vector<Renderer*> NONE;
  return Engine::Exists() ? RenderRegistry::Get().Renderers() : NONE;
}

void Renderer::OnEnable() {
  if (_registered) return;
  _registered = true;
  RenderRegistry& registry = RenderRegistry::Get();
  _enableOrder = registry.NextEnableOrder();
  registry.AddRenderer(*this);
}

void Renderer::OnDisable() { Unregister(); }

Renderer::~Renderer() { Unregister(); }

void Renderer::Unregister() {
  if (!_registered) return;
  _registered = false;
  // The registry may be absent by now, and then there is no list to leave.
  RenderRegistry* registry = FindSystem<RenderRegistry>();
  if (registry) registry->RemoveRenderer(*this);
}

}  // namespace ow
