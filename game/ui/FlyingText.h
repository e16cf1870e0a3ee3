#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

class TimerBehaviour;

// A text that shows for `hideTime` seconds and then hides; showing it again restarts the
// wait. Its appear animation, if any, plays on its own object.
class FlyingText : public Component {
 public:
  Ref<Text> label;
  Ref<TimerBehaviour> timerBehaviour;  // null: one is added to this object at the first need
  float hideTime = 2;

  void ShowText(const std::string& value);
};

}  // namespace ow::game
