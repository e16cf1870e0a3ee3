/*
 * Ties membership of the SingletonUpdater's per-frame list to the component being enabled.
 */
#include "game/core/events/ManagedUpdateMono.h"

#include "game/core/events/SingletonUpdater.h"

namespace ow::game {

void ManagedUpdateMono::OnEnable() { SingletonUpdater::Register(this); }
void ManagedUpdateMono::OnDisable() { SingletonUpdater::Unregister(this); }

}  // namespace ow::game
