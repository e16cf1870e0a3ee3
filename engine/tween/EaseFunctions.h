#pragma once

#include "engine/tween/Ease.h"

namespace ow {

// The easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1 for every
// curve; elastic and back leave 0..1 in between). Input outside 0..1 is clamped.
class EaseFunctions {
 public:
  static constexpr float DEFAULT_OVERSHOOT = 1.70158f;   // back curves
  static constexpr float DEFAULT_AMPLITUDE = 1.0f;       // elastic curves
  static constexpr float DEFAULT_PERIOD = 0.3f;          // elastic in and out
  static constexpr float DEFAULT_IN_OUT_PERIOD = 0.45f;  // elastic in-out
  static constexpr int EASE_COUNT = 36;

  // With the standard overshoot, amplitude and period; flash curves as linear.
  static float Evaluate(Ease ease, float t);
  // `overshootOrAmplitude`: back's overshoot, elastic's amplitude (below 1 counts as 1),
  // or the flash count (0: linear). `period`: elastic's period (0 or less: the default).
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

  // The ease stored as a number in data; an unknown number logs an error and gives Unset.
  static Ease FromIndex(int index);
};

}  // namespace ow
