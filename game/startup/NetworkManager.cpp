/*
 * Answers from the platform's current reachability, asked anew on each call.
 */
#include "game/startup/NetworkManager.h"

#include "engine/platform/Network.h"

namespace ow::game {

bool NetworkManager::CheckInternetConnection() { return Network::Reachability() != NetworkReachability::NotReachable; }

}  // namespace ow::game
