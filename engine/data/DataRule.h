#pragma once

#include <cstddef>
#include <string_view>

namespace ow {

enum class DataType {
  Int,     // a whole JSON number inside min..max
  Number,  // any JSON number inside min..max
  Bool,    // true or false; the default is defaultValue != 0
  Text,    // a JSON text of at most maxLength bytes; the default is defaultText
  Color,   // a text "#RRGGBB" or "#RRGGBBAA"; the default is defaultText
  Ints,    // an array of at most maxLength whole numbers, each inside min..max (default: empty)
  Texts,   // an array of at most maxLength texts of at most MAX_ELEMENT_TEXT bytes (default: empty)
  List,    // an array of at most maxLength objects, read through the fields "<field>[].<name>"
};

// What one field of a data file may hold. Each data file has one table of these, read
// by its loader and so by the data check; docs/data-files.md lists them.
//
// `field` names the field from the root; "[]" stands for each element of a list:
// "maxWeaponId", "pickaxes[].hp", "soundEffects[].audioClips".
struct DataRule {
  static constexpr std::size_t MAX_ELEMENT_TEXT = 256;

  std::string_view field;
  DataType type = DataType::Int;
  double min = 0;
  double max = 0;
  double defaultValue = 0;
  std::string_view defaultText = {};
  std::size_t maxLength = 0;
  bool optional = false;  // an absent field takes the default without an error line
};

}  // namespace ow
