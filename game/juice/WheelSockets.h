#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class Transform;
}

namespace ow::game {

// The wheel's eight sockets in the lobby: a ring behind each slot's pickaxe, so the player
// sees from the start where pickaxes go (the drag's highlight only marks the one under
// the finger). The rings live in the lobby's world, not on the wheel, so a level never
// shows them; each frame they follow their slot.
class WheelSockets final : public Component {
 public:
  static constexpr int SLOTS = 8;
  // From a slot to its socket, in the slot's frame: where its pickaxe stands, behind it.
  static constexpr Vector3 OFFSET{0, 0.55f, 0.3f};

  std::array<Transform*, SLOTS> slots{};
  std::array<Transform*, SLOTS> sockets{};

  void LateUpdate(float dt) override;
};

}  // namespace ow::game
