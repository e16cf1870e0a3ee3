/*
 * Fills in the preset skills and finds one by its word; each weaker preset starts from the
 * struct's defaults, so a figure left unset here would stay at the expert's value.
 */
#include "game/autoplay/BotSkill.h"

namespace ow::game {

BotSkill BotSkill::Expert() { return {}; }

BotSkill BotSkill::Average() {
  BotSkill s;
  s.name = "average";
  s.reactionSeconds = 0.6f;
  s.mergeNoticeSeconds = 1.5f;
  s.mergeMissChance = 0.1f;
  s.pickerSpread = 0.8f;
  s.steerFrames = 12;
  s.steerErrorDegrees = 20;
  s.driftDegrees = 8;
  s.whimChance = 0.1f;
  return s;
}

BotSkill BotSkill::Novice() {
  BotSkill s;
  s.name = "novice";
  s.reactionSeconds = 1.2f;
  s.mergeNoticeSeconds = 4;
  s.mergeMissChance = 0.3f;
  s.pickerSpread = 1.5f;
  s.steerFrames = 20;
  s.steerErrorDegrees = 35;
  s.driftDegrees = 15;
  s.whimChance = 0.3f;
  return s;
}

// The comparison is exact and case-sensitive: "Novice" gives nullopt, not a fallback skill.
std::optional<BotSkill> BotSkill::Named(std::string_view name) {
  if (name == "expert") return Expert();
  if (name == "average") return Average();
  if (name == "novice") return Novice();
  return std::nullopt;
}

}  // namespace ow::game
