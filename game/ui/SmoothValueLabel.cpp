/*
 * Animates a number and shows it as an integer. SetValue starts a run or jumps, Update advances
 * the run, and both reach the text and the listener through UpdateLabel.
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
  if (animate && smoothTime > 0) {
    _currentTime = smoothTime;
    _startValue = _currentValue;
    _targetValue = v;
    return;
  }
  _currentTime = 0;
  _currentValue = v;
  UpdateLabel();
}

void SmoothValueLabel::Update(float dt) {
  if (_currentTime <= 0) return;
  _currentTime -= dt;
  if (_currentTime <= 0) {
    _currentValue = _targetValue;
    UpdateLabel();
    return;
  }
  const float t = (smoothTime - _currentTime) / smoothTime;
  const float old = _currentValue;
  _currentValue = _startValue * (1 - t) + t * _targetValue;
  // The listener is called from UpdateLabel, so during a run it hears only integer changes and the
  // final value, not every frame.
  if (ShownInteger::Of(old) != ShownInteger::Of(_currentValue)) UpdateLabel();
}

void SmoothValueLabel::UpdateLabel() {
  Text* label = GetLabel();
  const int shown = ShownInteger::Of(_currentValue);
  // _lastIntValue starts at INT_MAX, so a first value of 0 still counts as a change and is
  // written.
  if (shown != _lastIntValue) {
    _lastIntValue = shown;
    if (label) {
      ShownInteger::Write(_buffer, formatString, shown);
      label->AssignText(_buffer);
      ++_writes;
    }
  }
  if (IListener* listener = _listener.Get()) listener->OnValueChanged(_currentValue);
}

}  // namespace ow::game
