/*
 * Turns the primary pointer's readings into UI events and paints the canvases. BeginFrame attaches
 * the overlay, refreshes the canvases and gives one reading to Process, which passes it on to
 * Press, Moved, Release or Hover. These share _data, the event record the handlers receive, and
 * _lastPosition, from which the movement is measured. Handlers run in the middle of these methods
 * and may change the scene, so the pressed and dragged objects are fetched from _data again after
 * such calls.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Systems.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRegistry.h"

namespace ow {

UISystem::UISystem(std::unique_ptr<PointerSource> source) : _source(std::move(source)) {
  if (!_source) _source = std::make_unique<InputPointerSource>();
}

// The engine destroys systems newest first and keeps each findable until it is gone: a
// render system added before us is still there to drop the overlay, one added after us
// is already gone and never draws it again.
UISystem::~UISystem() {
  // The overlay's callback holds this object, so it must be removed before the object is gone.
  // Comparing with _overlayHost keeps the id from being used on a render system that did not issue
  // it.
  if (RenderSystem* render = FindSystem<RenderSystem>(); render && render == _overlayHost)
    render->RemoveOverlay(_overlayId);
}

void UISystem::AttachOverlay() {
  RenderSystem* render = FindSystem<RenderSystem>();
  // Runs every frame: the early return keeps the overlay from being added again to the same render
  // system.
  if (render == _overlayHost) return;
  _overlayHost = render;
  _overlayId = render ? render->AddOverlay([this](Graphics& g) { DrawCanvases(g); }, OVERLAY_ORDER) : 0;
}

void UISystem::RefreshCanvases() {
  // Each canvas fits itself to the screen alone, so their drawing order does not matter
  // here; by index, since one may come or go as another moves.
  const std::vector<UICanvas*>& canvases = UIRegistry::Get().Canvases();
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Refresh();
}

void UISystem::BeginFrame() {
  AttachOverlay();
  // Canvases come before the pointer, so its hit tests use this frame's screen size and scale.
  RefreshCanvases();
  if (_source) Process(_source->Read());
}

void UISystem::Draw() {
  // Paints only when the current render system does not hold the overlay; otherwise each canvas
  // would be drawn twice in a frame.
  if (drawInDrawPhase && !(_overlayHost && FindSystem<RenderSystem>() == _overlayHost))
    DrawCanvases(Graphics::Instance());
}

void UISystem::DrawCanvases(Graphics& graphics) {
  for (UICanvas* canvas : UICanvas::ActiveCanvases()) {
    // A host may call this without BeginFrame, so the canvas is brought up to date here too.
    canvas->Refresh();
    CanvasWalk::Draw(*canvas, graphics);
  }
}

void UISystem::OnSceneUnloading(Scene&) { Reset(); }

GameObject* UISystem::RaycastObject(Vector2 screen) {
  Graphic* hit = CanvasWalk::Raycast(screen);
  return hit ? &hit->GetGameObject() : nullptr;
}

GameObject* UISystem::HitObject(Vector2 screen) {
  // Read before Collect, so a change made while collecting still shows as a different version at
  // the next call.
  const std::uint64_t version = Engine::Current().WatchedStructureVersion();
  if (!_targetsValid || version != _targetsVersion) {
    _targets.Collect();
    _targetsValid = true;
    _targetsVersion = version;
  }
  Graphic* hit = _targets.Hit(screen);
  return hit ? &hit->GetGameObject() : nullptr;
}

// Drops a press or drag without sending its up, click or end events. A button still held then
// counts as hovering until the next press, and its release is ignored.
void UISystem::Reset() {
  _data = PointerEventData{};
  _pressed = false;
  _hoverValid = false;
  _hoverPending = false;
}

void UISystem::Hover(Vector2 position) {
  const std::uint64_t version = Engine::Current().WatchedVersion();
  if (_hoverValid && position == _hoverPosition && version == _hoverVersion) return;
  _data.position = position;
  _hoverPending = true;
  _hoverValid = true;
  _hoverPosition = position;
  _hoverVersion = version;
}

const PointerEventData& UISystem::Pointer() {
  // Clearing the flag first means further calls return the stored object without another hit test,
  // until Hover notes a change.
  if (_hoverPending) {
    _hoverPending = false;
    _data.pointerEnter = HitObject(_hoverPosition);
    ++UIRegistry::Get().Counts().hoverTests;
  }
  return _data;
}

void UISystem::Process(const PointerState& pointer) {
  _data.scrollDelta = pointer.scrollDelta;
  // One reading may hold both a press and a release, so a tap shorter than a frame still gives a
  // down and an up: the press is handled first, the release last.
  if (pointer.pressed) {
    if (_pressed) Release(_lastPosition);  // a press whose release we never saw
    // What the finger went down on is pressed, then followed to where it is now.
    Press(pointer.pressPosition);
    if (pointer.position != pointer.pressPosition) Moved(pointer.position);
  } else if (_pressed && pointer.position != _lastPosition) {
    Moved(pointer.position);
  } else if (!_pressed) {
    Hover(pointer.position);
  }
  if (pointer.released && _pressed) Release(pointer.position);
  if (pointer.scrollDelta != Vector2::Zero()) {
    // Looked up directly, because for a resting pointer Hover may have left pointerEnter untested.
    GameObject* over = HitObject(pointer.position);
    EventDispatch::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(_data); });
  }
  _data.scrollDelta = {};
}

void UISystem::Press(Vector2 position) {
  _pressed = true;
  // Makes the first Hover after this press note the pointer again, even at the same position and
  // version.
  _hoverValid = false;
  _lastPosition = position;
  _data.position = position;
  _data.pressPosition = position;
  _data.delta = {};
  _data.dragging = false;
  _data.eligibleForClick = true;
  // Set again for each press before the handlers run; while it is false, Moved starts the drag on
  // the first movement, however short.
  _data.useDragThreshold = true;
  _data.used = false;
  GameObject* over = HitObject(position);
  _data.pointerEnter = over;
  _hoverPending = false;
  GameObject* press = EventDispatch::ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
  // When nothing took the down, the click handler becomes the pressed object, so a target that
  // handles only clicks can still be matched in Release.
  if (!press) press = EventDispatch::HandlerOf<IPointerClickHandler>(over);
  _data.pointerPress = press;
  // Found separately from the press: a button in a scrolling list can hold the press while the
  // list holds the drag.
  GameObject* drag = EventDispatch::HandlerOf<IDragHandler>(over);
  _data.pointerDrag = drag;
  if (drag)
    EventDispatch::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void UISystem::Moved(Vector2 position) {
  _data.delta = position - _lastPosition;
  _data.position = position;
  _lastPosition = position;
  _data.pointerEnter = HitObject(position);
  _hoverPending = false;
  GameObject* drag = _data.pointerDrag.Get();
  if (!drag) return;
  if (!_data.dragging) {
    // Measured from the press and not from the last frame, so slow movement adds up: with a
    // threshold of 10, steps of 4 pixels one way give 4, 8, then 12, and the third starts the
    // drag.
    float moved = (position - _data.pressPosition).Magnitude();
    if (_data.useDragThreshold && moved < dragThreshold) return;
    _data.dragging = true;
    EventDispatch::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    GameObject* press = _data.pointerPress.Get();
    // An object that is both pressed and dragged keeps its press and gets its up in Release, but
    // no click.
    if (press && press != drag) {
      // The press became a scroll or drag of something else: it ends without a click.
      EventDispatch::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
      _data.pointerPress.Reset();
    }
    _data.eligibleForClick = false;
  }
  if (GameObject* still = _data.pointerDrag.Get())
    EventDispatch::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void UISystem::Release(Vector2 position) {
  // Delivers the last movement first, so a drag ends where the pointer was let go, and a jump past
  // the threshold in this frame can still start a drag and cancel the click.
  if (position != _lastPosition) Moved(position);
  _data.position = position;
  GameObject* over = HitObject(position);
  _data.pointerEnter = over;
  _hoverPending = false;
  if (GameObject* press = _data.pointerPress.Get()) {
    EventDispatch::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // Pressing one button and letting go over another gives the first its up and neither a click.
    GameObject* clickHandler = EventDispatch::HandlerOf<IPointerClickHandler>(over);
    if (_data.eligibleForClick && clickHandler == _data.pointerPress.Get())
      EventDispatch::Execute<IPointerClickHandler>(clickHandler,
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
  }
  if (_data.dragging)
    if (GameObject* drag = _data.pointerDrag.Get())
      EventDispatch::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
  // Cleared only after the handlers, which can still read the press and drag from _data.
  _pressed = false;
  _data.dragging = false;
  _data.eligibleForClick = false;
  _data.pointerPress.Reset();
  _data.pointerDrag.Reset();
}

}  // namespace ow
