#pragma once

namespace ow::game {

// Connects the profile to the features above it that it cannot call itself: analytics,
// which reads the loaded profile, and the sound and vibration switches, which must read
// the store again after a player reset. Start-up calls this before the profile loads.
class ProfileConnections {
 public:
  static void Connect();
};

}  // namespace ow::game
