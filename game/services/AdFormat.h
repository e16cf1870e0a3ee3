#pragma once

#include <cstdint>
#include <string>

namespace ow::game {

// The kind of advertisement; its name reaches analytics as written here.
enum class AdFormat : std::int32_t {
  interstitial = 0,
  rewarded = 1,
};

// The enumerator's identifier ("rewarded"); a value outside the enumeration gives its number.
std::string ToString(AdFormat format);

}  // namespace ow::game
