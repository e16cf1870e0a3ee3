#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"

namespace ow {

RenderRegistry& RenderRegistry::Get() { return Engine::Current().EnsureSystem<RenderRegistry>(); }

}  // namespace ow
