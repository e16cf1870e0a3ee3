#pragma once

#include "engine/core/Component.h"

namespace ow::game {

class AdsManager;

// Starts the ads manager when its scene starts and drives its per-frame work: the
// rewarded lock countdown and the advertising network's updates. Without one in the open
// scene the lock never runs down and the network never answers, so every scene that
// offers ads holds one (or one lives in a DontDestroyOnLoad object).
class AdsManagerMono final : public Component {
 public:
  AdsManager* adsManager = nullptr;  // handed over by the scene's builder

  void Start() override;
  void Update(float dt) override;

 private:
  AdsManager& Manager();
};

}  // namespace ow::game
