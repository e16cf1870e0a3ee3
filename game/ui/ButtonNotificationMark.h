#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

// The attention marks of a button (something new to claim behind it).
class ButtonNotificationMark : public Component {
 public:
  std::vector<Ref<GameObject>> notificationMarks;

  void ShowNotification(bool value);
};

}  // namespace ow::game
