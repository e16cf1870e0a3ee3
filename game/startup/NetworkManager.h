#pragma once

namespace ow::game {

class NetworkManager {
 public:
  // True when the platform reports the internet reachable by any network, carrier data
  // or local area.
  static bool CheckInternetConnection();
};

}  // namespace ow::game
