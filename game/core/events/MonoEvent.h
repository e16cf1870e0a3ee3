#pragma once

#include "engine/core/Component.h"
#include "game/core/events/CallbackList.h"

namespace ow::game {

// A callback list that other code or an animation triggers by calling CallEvent().
class MonoEvent : public Component {
 public:
  CallbackList callback;
  void CallEvent() { callback.Invoke(); }
};

}  // namespace ow::game
