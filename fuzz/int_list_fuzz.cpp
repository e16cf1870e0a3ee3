// The underscore list: any text reads without a fault, and a list that reads cleanly
// writes back to the same numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/profile/StringUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ow::game::StringUtils;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<int> lenient = StringUtils::StringToIntList(text);
  std::optional<std::vector<int>> strict = StringUtils::TryStringToIntList(text);
  if (strict) {
    if (*strict != lenient) std::abort();
    if (StringUtils::TryStringToIntList(StringUtils::IntListToString(*strict)) != strict) std::abort();
  }
  return 0;
}
