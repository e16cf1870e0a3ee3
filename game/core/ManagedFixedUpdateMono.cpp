/*
 * Registers a component with SingletonUpdater when it is enabled and unregisters it when disabled.
 */
#include "game/core/ManagedFixedUpdateMono.h"

#include "game/core/SingletonUpdater.h"

namespace ow::game {

void ManagedFixedUpdateMono::OnEnable() { SingletonUpdater::Register(this); }
void ManagedFixedUpdateMono::OnDisable() { SingletonUpdater::Unregister(this); }

}  // namespace ow::game
