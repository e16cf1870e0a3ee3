/*
 * Tracks the coins still on the ground and tells the registered collectors when one is taken. Both
 * lists hold pointers or references to objects owned elsewhere, so collectors must unregister
 * before they go away.
 */
#include "game/arena/CoinsController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace ow::game {

void CoinsController::AddCoin(GameObject& coin) { _idle.emplace_back(&coin); }

std::vector<GameObject*> CoinsController::IdleCoins() const {
  std::vector<GameObject*> coins;
  for (const Ref<GameObject>& coin : _idle)
    if (coin) coins.push_back(coin.Get());
  return coins;
}

// Registering twice has no effect, so a collector hears of each coin once.
void CoinsController::RegisterCollector(ICoinCollector& collector) {
  if (std::find(_collectors.begin(), _collectors.end(), &collector) == _collectors.end())
    _collectors.push_back(&collector);
}

void CoinsController::UnregisterCollector(const ICoinCollector& collector) { std::erase(_collectors, &collector); }

bool CoinsController::Collect(GameObject& coin, GameObject& collector) {
  auto it = std::find_if(_idle.begin(), _idle.end(), [&](const Ref<GameObject>& c) { return c.Get() == &coin; });
  if (it == _idle.end()) return false;
  // The coin leaves the list before the collectors are told, so one that searches for a new coin
  // in its callback cannot find this one again.
  _idle.erase(it);
  ++_collected;
  coin.SetActive(false);
  // A copy: a collector may unregister while it hears of the coin.
  std::vector<ICoinCollector*> collectors = _collectors;
  for (ICoinCollector* c : collectors) c->OnCoinCollected(coin, collector);
  return true;
}

}  // namespace ow::game
