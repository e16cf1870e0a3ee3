/*
 * Ties a component's registration with SingletonUpdater to its enabling and disabling, in pairs.
 */
#include "game/core/ManagedUpdateMono.h"

#include "game/core/SingletonUpdater.h"

namespace ow::game {

void ManagedUpdateMono::OnEnable() { SingletonUpdater::Register(this); }
void ManagedUpdateMono::OnDisable() { SingletonUpdater::Unregister(this); }

}  // namespace ow::game
