#pragma once

#include <climits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/LinearRamp.h"
#include "game/ui/SmoothValueListener.h"

namespace ow {
class Text;
}

namespace ow::game {

// A number label that runs from its old value to a new one over `smoothTime` seconds of
// game time, linear in time. The label is rewritten only when the shown integer
// (ShownInteger::Of) changes, into the label's own storage.
class SmoothValueLabel : public Component {
 public:
  using IListener = SmoothValueListener<SmoothValueLabel>;

  float smoothTime = 0.5f;
  std::string formatString;  // argument 0 is the integer; empty: "{0}"

  void SetValue(float v, bool animate);
  void SetListener(IListener* listener) { _listener = Ref<IListener>(listener); }
  void SetFormatString(std::string value) { formatString = std::move(value); }
  Text* GetLabel();
  float CurrentValue() const { return _ramp.Current(); }
  bool IsAnimating() const { return _ramp.IsRunning(); }
  // How many times the label's text was written (for checks of the rewrite rule).
  int Writes() const { return _writes; }

  void Update(float dt) override;

 private:
  void UpdateLabel();

  Ref<Text> _label;
  LinearRamp _ramp;
  Ref<IListener> _listener;
  int _lastIntValue = INT_MAX;
  std::string _buffer;
  int _writes = 0;
};

}  // namespace ow::game
