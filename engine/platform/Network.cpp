/*
 * Lists the interfaces through getifaddrs and reduces them to one reachability value. Classify
 * works on a plain list and asks the system nothing, so it can be given a made-up one.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <string_view>

namespace ow {

std::vector<Network::Interface> Network::Interfaces() {
  std::vector<Interface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    Interface i;
    i.name = a->ifa_name ? a->ifa_name : "";
    i.up = (a->ifa_flags & IFF_UP) != 0;
    i.running = (a->ifa_flags & IFF_RUNNING) != 0;
    i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    // ifa_addr can be null for an interface without an address, so it is tested before the family
    // is read.
    i.hasAddress = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
    out.push_back(std::move(i));
  }
  freeifaddrs(list);
  return out;
}

bool Network::IsCarrierName(const std::string& name) {
  static constexpr std::array<std::string_view, 6> PREFIXES = {"rmnet", "ccmni", "pdp", "wwan", "ppp", "v4-rmnet"};
  for (std::string_view p : PREFIXES)
    if (std::string_view(name).substr(0, p.size()) == p) return true;
  return false;
}

NetworkReachability Network::Classify(const std::vector<Interface>& interfaces) {
  bool carrier = false;
  for (const Interface& i : interfaces) {
    if (!i.up || !i.running || i.loopback || !i.hasAddress) continue;
    // A local interface settles the answer at once, a carrier one is only remembered: with rmnet0
    // and wlan0 both usable the result is ReachableViaLocalArea in either order.
    if (!IsCarrierName(i.name)) return NetworkReachability::ReachableViaLocalArea;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrier : NetworkReachability::NotReachable;
}

NetworkReachability Network::Reachability() { return Classify(Interfaces()); }

}  // namespace ow
