#pragma once

#include "engine/core/Component.h"
#include "game/core/events/CallbackList.h"

namespace ow::game {

// Callback lists run from the component's own lifecycle.
class MonoEventsCaller : public Component {
 public:
  CallbackList onAwake;
  CallbackList onStart;
  CallbackList onEnable;
  CallbackList onDestroy;
  CallbackList onApplicationQuit;
  CallbackList onApplicationUnfocus;  // on losing focus only
  CallbackList onUpdate;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;
  void Update(float dt) override;
};

}  // namespace ow::game
