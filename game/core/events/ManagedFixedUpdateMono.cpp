/*
 * Ties membership of the SingletonUpdater's physics-step list to the component being enabled.
 */
#include "game/core/events/ManagedFixedUpdateMono.h"

#include "game/core/events/SingletonUpdater.h"

namespace ow::game {

void ManagedFixedUpdateMono::OnEnable() { SingletonUpdater::Register(this); }
void ManagedFixedUpdateMono::OnDisable() { SingletonUpdater::Unregister(this); }

}  // namespace ow::game
