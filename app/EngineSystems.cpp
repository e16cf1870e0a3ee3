#include "app/EngineSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/context/GameContext.h"

namespace ow::app {

// The engine calls systems in the order they are added, phase by phase: input before
// the UI reads it in BeginFrame, 2D physics before 3D in the fixed step, tweens before
// sound after Update, and drawing last. The game's shared state comes after them, so it
// goes first at the end, while the drawing surface and the sound device that the
// instances it holds let go of are still there.
void InstallEngineSystems(Engine& engine, const Options& options, std::unique_ptr<Graphics> graphics) {
  auto& input = engine.AddSystem<InputSystem>();
  if (graphics) input.SetOutputSize(graphics->Width(), graphics->Height());
  engine.AddSystem<UISystem>();
  engine.AddSystem<PreferencesStore>(engine.Options().dataDir);
  engine.AddSystem<Physics2DSystem>();
  engine.AddSystem<Physics3DSystem>();
  engine.AddSystem<TweenSystem>();
  // Headless runs open no sound device and keep no record of plays.
  auto& audio = engine.AddSystem<AudioSystem>(engine.Options().headless ? std::make_unique<NullAudioBackend>(false)
                                                                        : SdlAudioBackend::Open());
  audio.preloadUnheard = options.simulate;
  engine.AddSystem<RenderSystem>(std::move(graphics));
  engine.AddSystem<game::GameContext>();
}

}  // namespace ow::app
