#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace ow {

struct RenderView;

// Something drawn in the world. Renderers of an object that is active and enabled
// take part in every camera's view whose culling mask holds the object's layer.
// The material is shared until GetMaterial() is first called, which gives this renderer
// its own copy from then on (changing it touches nothing else); SharedMaterial() is the
// material in use, the copy once there is one.
class Renderer : public Component {
 public:
  int sortingOrder = 0;  // lower draws first, before depth is considered

  std::shared_ptr<Material> SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  Material& GetMaterial();
  bool HasOwnMaterial() const { return _ownsMaterial; }

  // Adds this renderer's triangles to a camera's view.
  virtual void Collect(RenderView& view) = 0;

  // Every enabled renderer, in the order they were enabled.
  static const std::vector<Renderer*>& All();
  std::uint64_t EnableOrder() const { return _enableOrder; }

  // Subclasses that override these call them: they put the renderer in the list drawn.
  void OnEnable() override;
  void OnDisable() override;
  ~Renderer() override;

 protected:
  // The material to draw with: the one set, else a plain white one.
  const Material& DrawMaterial() const;

 private:
  friend class RenderRegistry;
  void Unregister();
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
  bool _registered = false;
  std::uint64_t _enableOrder = 0;
  size_t _registrySlot = 0;  // the place in the registry's list while registered
};

}  // namespace ow
