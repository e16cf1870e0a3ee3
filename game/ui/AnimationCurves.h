#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/DataRule.h"
#include "game/core/events/AnimationCurve.h"

namespace ow {
class DataFile;
}

namespace ow::game {

// The named curves UI animations play along, a data asset filled at start-up from
// assets/data/animation_curves.json: one list of keyframes, each naming its curve,
//
//   { "keys": [ { "curve": "badge_swing", "time": 0, "value": 0 },
//               { "curve": "badge_swing", "time": 0.5, "value": 1 }, ... ] }
//
// Keys of one curve may come in any order; tangents are smooth (flat at the ends). A key
// without a curve name is skipped with one error line; a missing or malformed file
// leaves the set empty. Get of a name the set lacks logs one error line per name and
// gives DEFAULT_CURVE, a straight line from (0, 0) to (1, 1).
class AnimationCurves {
 public:
  static constexpr const char* FILE_NAME = "animation_curves.json";

  // Reads FILE_NAME from the assets folder.
  void Load();
  void LoadFrom(const DataFile& file);
  bool IsLoaded() const { return _loaded; }
  static std::span<const DataRule> Rules();

  AnimationCurve Get(std::string_view name) const;
  // Get on the shared data asset, which is read from the file on first need.
  static AnimationCurve Named(std::string_view name);
  bool Has(std::string_view name) const { return _curves.find(name) != _curves.end(); }
  std::size_t Count() const { return _curves.size(); }

 private:
  bool _loaded = false;
  std::map<std::string, AnimationCurve, std::less<>> _curves;
  mutable std::map<std::string, bool, std::less<>> _reported;
};

}  // namespace ow::game
