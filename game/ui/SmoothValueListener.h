#pragma once

#include "engine/core/Object.h"

namespace ow::game {

// Told the value of a smoothed counter each time it moves. One interface per kind of
// counter (`Owner`), so one class may follow both kinds at once.
template <typename Owner>
class SmoothValueListener : public Trackable {
 public:
  virtual void OnValueChanged(float value) = 0;
  virtual ~SmoothValueListener() = default;  // NOLINT(cppcoreguidelines-virtual-class-destructor)
};

}  // namespace ow::game
