/*
 * Moves each socket to its slot every frame, with the offset turned by the slot's rotation, and
 * skips incomplete pairs.
 */
#include "game/juice/WheelSockets.h"

#include "engine/core/Transform.h"

namespace ow::game {

void WheelSockets::LateUpdate(float /*dt*/) {
  for (size_t k = 0; k < SLOTS; ++k) {
    Transform* slot = slots[k];
    Transform* socket = sockets[k];
    if (!slot || !socket) continue;
    socket->SetPosition(slot->Position() + slot->Rotation() * OFFSET);
    socket->SetRotation(slot->Rotation());
  }
}

}  // namespace ow::game
