#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RaycastTargets.h"

namespace ow {

class Graphic;
class Graphics;
class RenderSystem;

// The UI's event system and painter. At the start of each frame it refreshes every
// canvas (screen size, scaling) and turns the primary pointer into UI events: down to
// the topmost raycast target's handler, up to the object that took the down, click when
// the release is over that same object, drags to the nearest drag handler once the
// pointer moved `dragThreshold` pixels (a drag cancels the click), and wheel turns to the
// scroll handler under the pointer. A resting pointer is tested against the UI again
// only when it moves or the UI changes (Engine::WatchedVersion); the targets are walked
// again only when the UI's objects change. Add it after the InputSystem so it reads this
// frame's input. With a RenderSystem running it draws every canvas as that system's
// overlay, after the world; without one it draws in its own Draw step unless
// `drawInDrawPhase` is cleared (a host that calls DrawCanvases itself).
class UISystem final : public EngineSystem {
 public:
  // Null: the engine's input when it is built in, else no pointer at all.
  explicit UISystem(std::unique_ptr<PointerSource> source = nullptr);
  ~UISystem() override;

  template <typename T, typename... Args>
  T& UsePointerSource(Args&&... args) {
    auto source = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *source;
    _source = std::move(source);
    return ref;
  }

  bool drawInDrawPhase = true;
  float dragThreshold = 10;  // pixels
  static constexpr int OVERLAY_ORDER = 100;

  void BeginFrame() override;
  void Draw() override;
  void OnSceneUnloading(Scene& scene) override;

  void RefreshCanvases();
  void DrawCanvases(Graphics& graphics);
  // Feeds one pointer reading through the event rules (what BeginFrame does).
  void Process(const PointerState& pointer);

  // The object of the topmost raycast target under a screen point, or null.
  static GameObject* RaycastObject(Vector2 screen);
  // True while the pointer is over a raycast target of the UI (game input under the UI
  // ignores such touches). A resting pointer's object is looked for when first asked.
  bool IsPointerOverUI() { return static_cast<bool>(Pointer().pointerEnter); }
  const PointerEventData& Pointer();

 private:
  void Press(Vector2 position);
  void Release(Vector2 position);
  void Moved(Vector2 position);
  // Notes where a resting pointer is; the object under it is tested again, when asked
  // for, only when something changed. Most frames nobody asks (the HUD animates the UI).
  void Hover(Vector2 position);
  // The object of the topmost raycast target under a screen point, through the targets
  // collected while the UI's objects stay the same.
  GameObject* HitObject(Vector2 screen);
  void Reset();

  void AttachOverlay();

  std::unique_ptr<PointerSource> _source;
  RenderSystem* _overlayHost = nullptr;  // the render system drawing us, if any
  int _overlayId = 0;
  PointerEventData _data;
  bool _pressed = false;
  Vector2 _lastPosition;
  // What the hover test last saw: the pointer stays over the same object until the
  // pointer moves or the UI changes.
  bool _hoverValid = false;
  bool _hoverPending = false;  // the pointer's object is not looked for yet
  Vector2 _hoverPosition;
  std::uint64_t _hoverVersion = 0;
  RaycastTargets _targets;
  bool _targetsValid = false;
  std::uint64_t _targetsVersion = 0;
};

}  // namespace ow
