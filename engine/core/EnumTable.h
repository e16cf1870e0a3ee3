#pragma once

#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace ow {

// The names of an enumeration whose values run without gaps from `first`: names[0] is
// the name of `first`, names[1] of the next value, and so on. Every name is non-empty.
template <typename E, std::size_t N>
class EnumTable {
 public:
  using Underlying = std::underlying_type_t<E>;

  constexpr explicit EnumTable(const std::array<std::string_view, N>& names, E first = E{})
      : _names(names), _first(static_cast<Underlying>(first)) {}

  // The value's name; `fallback` for a value outside the table.
  constexpr std::string_view Name(E value, std::string_view fallback = {}) const {
    const auto offset = static_cast<long long>(static_cast<Underlying>(value)) - static_cast<long long>(_first);
    if (offset < 0 || offset >= static_cast<long long>(N)) return fallback;
    return _names[static_cast<std::size_t>(offset)];
  }

  // The value named exactly so; nothing for another text.
  constexpr std::optional<E> Parse(std::string_view name) const {
    for (std::size_t i = 0; i < N; ++i)
      if (_names[i] == name) return At(i);
    return std::nullopt;
  }

  // The value named so in any case ("settings" for "Settings").
  std::optional<E> ParseAnyCase(std::string_view name) const {
    for (std::size_t i = 0; i < N; ++i)
      if (SameIgnoringCase(_names[i], name)) return At(i);
    return std::nullopt;
  }

 private:
  constexpr E At(std::size_t index) const { return static_cast<E>(_first + static_cast<Underlying>(index)); }

  static bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t c = 0; c < a.size(); ++c)
      if (std::tolower(static_cast<unsigned char>(a[c])) != std::tolower(static_cast<unsigned char>(b[c])))
        return false;
    return true;
  }

  std::array<std::string_view, N> _names;
  Underlying _first;
};

}  // namespace ow
