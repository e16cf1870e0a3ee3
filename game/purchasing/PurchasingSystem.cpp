/*
 * Keeps one purchasing service for the engine and drives it with unscaled frame time, so scaling
 * game time does not delay its answers. The constructor and SetService both leave _service
 * non-null, which AfterUpdate relies on.
 */
#include "game/purchasing/PurchasingSystem.h"

#include "engine/core/Engine.h"
#include "game/purchasing/StandInStore.h"

namespace ow::game {

PurchasingSystem::PurchasingSystem() : _service(std::make_unique<StandInStore>()) {}

PurchasingSystem::~PurchasingSystem() = default;

PurchasingSystem& PurchasingSystem::Of(Engine& engine) { return engine.EnsureSystem<PurchasingSystem>(); }

void PurchasingSystem::SetService(std::unique_ptr<IPurchasingService> service) {
  _service = service ? std::move(service) : std::make_unique<StandInStore>();
}

void PurchasingSystem::AfterUpdate(float /*dt*/, float unscaledDt) { _service->Update(unscaledDt); }

}  // namespace ow::game
