#pragma once

#include <string>
#include <vector>

namespace ow {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Whether the machine could reach a network right now, from its interfaces: one that is
// up and running, is not loopback and has an IPv4 or IPv6 address counts. Mobile data
// interfaces (by their usual names: rmnet, ccmni, pdp, wwan, ppp) count as the carrier;
// any other counts as the local area and wins when both are there. It says nothing
// about whether a given server answers.
class Network {
 public:
  struct Interface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
  };

  static NetworkReachability Reachability();
  // The machine's interfaces, one entry per interface and address family seen.
  static std::vector<Interface> Interfaces();
  static NetworkReachability Classify(const std::vector<Interface>& interfaces);
  static bool IsCarrierName(const std::string& name);
};

}  // namespace ow
