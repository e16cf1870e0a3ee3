#pragma once

#include <array>
#include <cstddef>

namespace ow::game {

// The name a member of an enumeration has in data files ("win_games"), next to the name
// it has in code. C++ cannot attach it to the member, so each enumeration read from
// tables lists its members once, in EnumNames:
//
//   template <>
//   struct EnumNames<TaskActionType> {
//     static constexpr const char* TYPE_NAME = "TaskActionType";
//     static constexpr std::array<EnumMember<TaskActionType>, 2> MEMBERS = {{
//         {TaskActionType::CollectOrbs, "CollectOrbs", {"collect_orbs"}},
//         {TaskActionType::LevelWin, "LevelWin", {"win_games"}},
//     }};
//   };
//
// A member whose NameAttribute has no name (null) cannot be read from or written to a
// table.
class NameAttribute {
 public:
  const char* name = nullptr;
};

template <typename E>
struct EnumMember {
  E value;
  const char* identifier;  // the member's name in code, for error lines
  NameAttribute attribute;
};

template <typename E>
struct EnumNames;

}  // namespace ow::game
