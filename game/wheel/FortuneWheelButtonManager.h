#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

class FortuneWheelManager;

// The attention mark on the lobby's fortune wheel button: shown exactly while a free
// spin is there, checked every physics step.
class FortuneWheelButtonManager final : public Component {
 public:
  FortuneWheelManager* manager = nullptr;
  Ref<GameObject> notificationMark;

  void Start() override;
  void FixedUpdate(float dt) override;
};

}  // namespace ow::game
