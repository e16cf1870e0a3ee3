#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow::game {

// A named event that lives as a shared data asset. Senders fill the parameter slots
// and call Invoke(); listeners subscribed to the asset are told in subscription order.
class ScriptableEvent {
 public:
  // A listener unsubscribes itself when it is disabled; one that is destroyed without
  // doing so is skipped, because the event only keeps a checked handle to it.
  // Its destructor is protected, and virtual because implementers may be deleted as themselves.
  // NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor)
  class IListener : public Trackable {
   public:
    virtual void OnEvent(ScriptableEvent& e) = 0;

   protected:
    virtual ~IListener() = default;
  };

  ScriptableEvent() = default;
  explicit ScriptableEvent(std::string eventName) : name(std::move(eventName)) {}
  ScriptableEvent(const ScriptableEvent&) = delete;
  ScriptableEvent& operator=(const ScriptableEvent&) = delete;

  std::string name;
  bool BoolParameter = false;
  int IntParameter = 0;
  float FloatParameter = 0;
  Vector3 VectorParameter;

  void Subscribe(IListener* listener);
  void Unsubscribe(IListener* listener);
  bool IsSubscribed(const IListener* listener) const;
  // Calls every listener subscribed when the call began, in order. One that
  // unsubscribes during the walk is not called after that; one that subscribes during
  // the walk is first called on the next Invoke().
  void Invoke();

 private:
  std::vector<Ref<IListener>> _listeners;
};

}  // namespace ow::game
