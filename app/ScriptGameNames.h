#pragma once

namespace ow::app {

// Adds the game's names to the script language: profile.<Property> for every property
// and list of the player profile (lists as underscore lists, flags as true/false).
// Parts of the game that come later register theirs the same way, one line each.
class ScriptGameNames {
 public:
  static void Register();
};

}  // namespace ow::app
