#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

class TaskManager;

// Sits on the lobby's tasks button and shows its mark while a finished task waits for
// its reward.
class TaskRewardMark final : public Component {
 public:
  Ref<GameObject> mark;
  const TaskManager* taskManager = nullptr;

  void OnEnable() override { Refresh(); }
  void Update(float /*dt*/) override { Refresh(); }
  void Refresh();
};

}  // namespace ow::game
