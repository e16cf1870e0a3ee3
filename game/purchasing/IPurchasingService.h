#pragma once

#include "game/purchasing/PurchasingTypes.h"

namespace ow::game {

class IStoreListener;

// The platform's in-app purchasing service behind one seam: on the desktop the stand-in
// store, on a phone the platform's store. It outlives the screens that use it; each new
// shop initialises it again with itself as the listener.
class IPurchasingService {
 public:
  IPurchasingService() = default;
  IPurchasingService(const IPurchasingService&) = delete;
  IPurchasingService& operator=(const IPurchasingService&) = delete;
  virtual ~IPurchasingService() = default;

  // Connects to the store for the configured products; the answer (OnInitialized or
  // OnInitializeFailed) comes later. Purchases paid and not yet confirmed are delivered
  // to `listener` again after OnInitialized.
  virtual void Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration) = 0;
  // `listener` is going: nothing more is told to it.
  virtual void Forget(IStoreListener& listener) = 0;
  // Once per frame on the main thread, with the unscaled frame time.
  virtual void Update(float /*unscaledDeltaTime*/) {}
  virtual bool IsInitialized() const = 0;
  // Purchases charged and not yet confirmed.
  virtual int PendingCount() const = 0;
  // The back key while the game's screens have it: true when a dialog of the service's own
  // took it. A phone's store sheet takes the key before the game sees it.
  virtual bool OnBackKey() { return false; }
};

}  // namespace ow::game
