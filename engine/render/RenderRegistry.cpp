#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"

namespace ow {

RenderRegistry& RenderRegistry::Get() {
  Engine& engine = Engine::Current();
  if (RenderRegistry* registry = engine.GetSystem<RenderRegistry>()) return *registry;
  return engine.AddSystem<RenderRegistry>();
}

}  // namespace ow
