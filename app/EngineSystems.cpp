#include "app/EngineSystems.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace ow::app {

void InstallEngineSystems(Engine& engine, const Options& /*options*/, std::unique_ptr<Graphics> graphics) {
  // Input first: its BeginFrame makes the frame's pointer and keys.
  auto& input = engine.AddSystem<InputSystem>();
  if (graphics) input.SetOutputSize(graphics->Width(), graphics->Height());
  // Drawing last: its Draw ends the frame.
  engine.AddSystem<RenderSystem>(std::move(graphics));
}

}  // namespace ow::app
