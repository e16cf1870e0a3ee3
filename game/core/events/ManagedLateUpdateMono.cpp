/*
 * Ties membership of the SingletonUpdater's late-update list to the component being enabled.
 */
#include "game/core/events/ManagedLateUpdateMono.h"

#include "game/core/events/SingletonUpdater.h"

namespace ow::game {

void ManagedLateUpdateMono::OnEnable() { SingletonUpdater::Register(this); }
void ManagedLateUpdateMono::OnDisable() { SingletonUpdater::Unregister(this); }

}  // namespace ow::game
