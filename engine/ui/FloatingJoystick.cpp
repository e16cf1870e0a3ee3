/*
 * A press sets the centre and moves the background there; drags are measured from that centre and
 * become an input of length 1 at most. _held gates the drags, so one that comes after a release or
 * a disable changes nothing.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace ow {

void FloatingJoystick::Start() {
  // A press may come before Start, and its background must then stay visible.
  if (hideWhenReleased && !_held)
    if (RectTransform* b = background.Get()) b->GetGameObject().SetActive(false);
}

void FloatingJoystick::OnDisable() {
  // Only the values: the hierarchy is being deactivated and is left as it is.
  _held = false;
  _input = Vector2::Zero();
}

void FloatingJoystick::OnPointerDown(PointerEventData& data) {
  _held = true;
  _centre = data.position;
  if (RectTransform* b = background.Get()) {
    b->GetGameObject().SetActive(true);
    Vector3 p = b->GetTransform().Position();
    b->GetTransform().SetPosition({data.position.x, data.position.y, p.z});
  }
  Follow(data.position);
}

void FloatingJoystick::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void FloatingJoystick::OnDrag(PointerEventData& data) {
  if (_held) Follow(data.position);
}

void FloatingJoystick::OnPointerUp(PointerEventData&) { ReleaseStick(); }

void FloatingJoystick::Follow(Vector2 screen) {
  UICanvas* canvas = GetGameObject().GetComponentInParent<UICanvas>();
  float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
  Vector2 offset = (screen - _centre) / scale;  // canvas units
  float r = std::max(radius, Mathf::EPSILON);
  // With radius 100 and scale 2, a drag of 100 pixels is 50 canvas units and gives input 0.5. The
  // lower bound on r prevents division by zero.
  Vector2 input = Vector2::ClampMagnitude(offset / r, 1.0f);
  if (input.Magnitude() < deadZone) input = Vector2::Zero();
  _input = input;
  // The handle uses the offset itself, so it still moves inside the dead zone while the input is
  // zero.
  if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(Vector2::ClampMagnitude(offset, r));
}

void FloatingJoystick::ReleaseStick() {
  _held = false;
  _input = Vector2::Zero();
  if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(Vector2::Zero());
  if (hideWhenReleased)
    if (RectTransform* b = background.Get()) b->GetGameObject().SetActive(false);
}

}  // namespace ow
