/*
 * Pays for, destroys and reports dug-out blocks a short while after they are handed in.
 * AddOreToKill stores a block and its countdown at the same index of two parallel lists, so both
 * must change together. FixedUpdate and KillAllNow take blocks off the lists and end in KillOre,
 * which pays through GiveReward.
 */
#include "game/digging/OreKiller.h"

#include <cassert>
#include <string>

#include "engine/core/GameObject.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkillType.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SkillEffects.h"
#include "game/digging/IDigLevelEvents.h"
#include "game/digging/OreBox.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/FxPopLabel.h"
#include "game/services/AnalyticsManager.h"

namespace ow::game {

void OreKiller::AddOreToKill(OreBox* ore) {
  if (!ore) return;
  _oreToKill.emplace_back(ore);
  _timers.push_back(DELAY);
}

void OreKiller::FixedUpdate(float dt) {
  // Walking backwards means an erase at i shifts only entries already visited. Blocks that run out
  // in the same step therefore die newest first.
  for (size_t i = _oreToKill.size(); i-- > 0;) {
    _timers[i] -= dt;
    if (_timers[i] > 0) continue;
    OreBox* ore = _oreToKill[i].Get();
    _oreToKill.erase(_oreToKill.begin() + static_cast<std::ptrdiff_t>(i));
    _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
    KillOre(ore);
  }
}

void OreKiller::KillAllNow() {
  std::vector<Ref<OreBox>> waiting;
  // The lists are emptied before the first kill, so OnBrickKill sees Waiting() at 0 and a block
  // added meanwhile gets its own full DELAY.
  waiting.swap(_oreToKill);
  _timers.clear();
  for (const Ref<OreBox>& ore : waiting) KillOre(ore.Get());
}

void OreKiller::KillOre(OreBox* ore) {
  // A block removed some other way (the level torn down) is neither paid nor counted.
  if (!ore) return;
  // The id and position must be read before Kill.
  GiveReward(ore->DataId(), ore->GetTransform().Position());
  ore->Kill();
  if (gameController) gameController->OnBrickKill();
}

int OreKiller::GiveReward(int oreId, Vector3 sourcePosition) {
  assert(playerData && db && skillsData && "the level's builder wires the killer");
  PlayerData& profile = *playerData;
  int reward = db->Get(oreId).reward;
  // A block worth 5 pays 10 on a hit and its label reads +10. The coins are paid even when no
  // label can be shown.
  if (SkillEffects(profile, *skillsData).Roll(SkillType::GoldRush)) {
    reward *= 2;
    if (FxManager* fx = FxManager::Instance()) {
      GameObject* label = fx->SpawnGameUIEffect(FxType::CoinGold, sourcePosition);
      if (auto* pop = label ? label->GetComponentInChildren<FxPopLabel>(true) : nullptr) {
        std::string text = std::to_string(reward);
        text.insert(text.begin(), '+');
        text.append("<sprite name=\"coin_o\">");
        pop->SetText(text);
      }
    }
  }
  profile.AddCoins(reward, false);
  AnalyticsManager::OnBlockKill(reward);
  return reward;
}

}  // namespace ow::game
