#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/events/CallbackList.h"
#include "game/core/events/ScriptableEvent.h"

namespace ow::game {

// Forwards chosen events to the callback lists configured beside them.
class ScriptableEventsListener : public Component, public ScriptableEvent::IListener {
 public:
  struct EventListener {
    ScriptableEvent* targetEvent = nullptr;
    CallbackList callback;
  };
  std::vector<EventListener> listeners;

  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(ScriptableEvent& e) override;
};

}  // namespace ow::game
