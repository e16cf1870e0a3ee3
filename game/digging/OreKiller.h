#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow::game {

class DiggerBlocksDB;
class IDigLevelEvents;
class OreBox;
class PlayerData;
class PlayerSkillsData;

// The level's one block killer: a block at 0 hit points waits here DELAY seconds of
// physics time, then is paid into the profile, destroyed with its effect and reported to
// the level. Its builder hands it the profile and both tables; each block it kills is
// handed the killer by the same builder.
class OreKiller final : public Component {
 public:
  static constexpr float DELAY = 0.125f;

  PlayerData* playerData = nullptr;
  const DiggerBlocksDB* db = nullptr;
  const PlayerSkillsData* skillsData = nullptr;
  IDigLevelEvents* gameController = nullptr;

  void AddOreToKill(OreBox* ore);
  // Pays the coins of block `oreId`, doubled when the gold rush chance hits. Returns
  // what was paid.
  int GiveReward(int oreId, Vector3 sourcePosition);
  // Pays, destroys and reports every waiting block now, oldest first.
  void KillAllNow();
  int Waiting() const { return static_cast<int>(_oreToKill.size()); }

  void FixedUpdate(float dt) override;

 private:
  void KillOre(OreBox* ore);

  std::vector<Ref<OreBox>> _oreToKill;
  std::vector<float> _timers;
};

}  // namespace ow::game
