/*
 * Carries a ramp's value to a text and a listener. SetValue and Update both end in UpdateLabel,
 * which compares integers before it touches the text but tells the listener on each call.
 */
#include "game/ui/SmoothValueLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/ShownInteger.h"

namespace ow::game {

Text* SmoothValueLabel::GetLabel() {
  if (!_label) _label = Ref<Text>(GetComponent<Text>());
  return _label.Get();
}

void SmoothValueLabel::SetValue(float v, bool animate) {
  if (_ramp.Set(v, animate, smoothTime)) UpdateLabel();
}

void SmoothValueLabel::Update(float dt) {
  const float old = _ramp.Current();
  if (!_ramp.Advance(dt, smoothTime)) return;
  // The step that ends the ramp passes even with an unchanged integer, so the listener receives
  // the final value.
  if (!_ramp.IsRunning() || ShownInteger::Of(old) != ShownInteger::Of(_ramp.Current())) UpdateLabel();
}

void SmoothValueLabel::UpdateLabel() {
  Text* label = GetLabel();
  const int shown = ShownInteger::Of(_ramp.Current());
  if (shown != _lastIntValue) {
    _lastIntValue = shown;
    if (label) {
      ShownInteger::Write(_buffer, formatString, shown);
      label->AssignText(_buffer);
      ++_writes;
    }
  }
  if (IListener* listener = _listener.Get()) listener->OnValueChanged(_ramp.Current());
}

}  // namespace ow::game
