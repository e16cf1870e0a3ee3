#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "game/purchasing/IPurchasingService.h"

namespace ow {
class Engine;
}

namespace ow::game {

// Owns the running engine's purchasing service (a StandInStore unless one is put in its
// place) and updates it once a frame, so its answers reach the main thread whichever
// screen is shown. It outlives the scenes, as a phone's store connection does.
class PurchasingSystem final : public EngineSystem {
 public:
  PurchasingSystem();
  ~PurchasingSystem() override;

  // The system of `engine`, added on first use.
  static PurchasingSystem& Of(Engine& engine);

  IPurchasingService& Service() { return *_service; }
  // Null puts a new stand-in store back. Before Main is built: a shop keeps the service it
  // initialised.
  void SetService(std::unique_ptr<IPurchasingService> service);

  void AfterUpdate(float dt, float unscaledDt) override;

 private:
  std::unique_ptr<IPurchasingService> _service;
};

}  // namespace ow::game
