#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/LinearRamp.h"
#include "game/ui/SmoothValueListener.h"

namespace ow::game {

// SmoothValueLabel's interpolation without a label: a listener follows the value every
// frame of an animated change. A change that does not animate only stores the value.
class SmoothValue : public Component {
 public:
  using IListener = SmoothValueListener<SmoothValue>;

  float smoothTime = 0.5f;

  void SetValue(float v, bool animate);
  void SetListener(IListener* listener) { _listener = Ref<IListener>(listener); }
  float CurrentValue() const { return _ramp.Current(); }

  void Update(float dt) override;

 private:
  LinearRamp _ramp;
  Ref<IListener> _listener;
};

}  // namespace ow::game
