#pragma once

#include <span>
#include <vector>

#include "engine/data/DataRule.h"
#include "engine/data/DataSettings.h"
#include "game/feedback/Fx.h"
#include "game/feedback/FxType.h"

namespace ow {
class DataFile;
}

namespace ow::game {

// The effect set, a data asset filled at start-up from assets/data/fx_settings.json:
//
//   { "effects": [ { "effectKey": "Great", "fxType": "GreatLabel", "poolSize": 4,
//                    "lifeTime": 1.1, "onlyVisibleByCamera": false }, ... ] }
//
// Templates are the game's own, by type (FxTemplates); fxType names one of FxType.
// effectKey, poolSize (1), lifeTime (1) and onlyVisibleByCamera (true) may be left out.
// Bad data gives one error line naming the file and the field, and then:
//  - a missing or malformed file, or a missing "effects" array: the built-in set
//    (FxTemplates::FillDefaults), which is what the shipped file holds;
//  - an entry whose fxType is not a type, is None or has no template: the entry is skipped;
//  - a bad poolSize, lifeTime or onlyVisibleByCamera: that field's default.
// Constructed without loading, the set is empty: every spawn reports its type missing.
class FxManagerSettings : public DataSettings<FxManagerSettings> {
 public:
  using FxType = game::FxType;
  static constexpr const char* FILE_NAME = "fx_settings.json";

  std::vector<Fx> effects;
  const std::vector<Fx>& Effects() const { return effects; }

  void LoadFrom(const DataFile& file);
  static std::span<const DataRule> Rules();
};

}  // namespace ow::game
