/*
 * Steps a ramp towards the value set and tells the listener after each step that Advance accepts.
 */
#include "game/ui/SmoothValue.h"

namespace ow::game {

void SmoothValue::SetValue(float v, bool animate) { _ramp.Set(v, animate, smoothTime); }

void SmoothValue::Update(float dt) {
  if (!_ramp.Advance(dt, smoothTime)) return;
  if (IListener* listener = _listener.Get()) listener->OnValueChanged(_ramp.Current());
}

}  // namespace ow::game
