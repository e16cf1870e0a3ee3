#include "engine/render/Renderer.h"

#include <algorithm>

namespace ow {
namespace {

std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
std::uint64_t g_enableCounter = 0;

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

Material& Renderer::GetMaterial() {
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

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::OnEnable() {
  if (_registered) return;
  _registered = true;
  _enableOrder = ++g_enableCounter;
  Registry().push_back(this);
}

void Renderer::OnDisable() { Unregister(); }

Renderer::~Renderer() { Unregister(); }

void Renderer::Unregister() {
  if (!_registered) return;
  _registered = false;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace ow
