/*
 * Maps an ad format to its text; a value that matches no case falls out of the switch to its
 * decimal number.
 */
#include "game/services/AdFormat.h"

namespace ow::game {

std::string ToString(AdFormat format) {
  switch (format) {
    case AdFormat::interstitial:
      return "interstitial";
    case AdFormat::rewarded:
      return "rewarded";
  }
  return std::to_string(static_cast<std::int32_t>(format));
}

}  // namespace ow::game
