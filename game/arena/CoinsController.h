#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// The arena's coins lying on the ground. A collector takes one; every registered
// collector hears of it, so a bot chasing that coin can drop it at once.
class CoinsController {
 public:
  // Its destructor is protected, and virtual because implementers may be deleted as themselves.
  // NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor)
  class ICoinCollector {
   public:
    virtual void OnCoinCollected(GameObject& coin, GameObject& collector) = 0;

   protected:
    virtual ~ICoinCollector() = default;
  };

  void AddCoin(GameObject& coin);
  // The coins nobody has taken yet (destroyed ones are skipped).
  std::vector<GameObject*> IdleCoins() const;
  void RegisterCollector(ICoinCollector& collector);
  void UnregisterCollector(const ICoinCollector& collector);
  // False when the coin was already taken. The coin's object is deactivated.
  bool Collect(GameObject& coin, GameObject& collector);
  int CollectedCount() const { return _collected; }

 private:
  std::vector<Ref<GameObject>> _idle;
  std::vector<ICoinCollector*> _collectors;
  int _collected = 0;
};

}  // namespace ow::game
