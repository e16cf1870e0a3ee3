/*
 * Copies the match's state onto the screen and changes nothing in the match itself. LateUpdate
 * refreshes the clock, the ranked rows and the bank message, and calls PlaceHeads to move the
 * labels that follow agents. Once the match is over it calls ShowEnd a single time. Single widgets
 * left null are skipped, but the entries of heads and headLabels must be valid.
 */
#include "game/arenascene/ArenaHud.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arenascene/ArenaMatch.h"
#include "game/localization/LocalizationManager.h"

namespace ow::game {

namespace {
constexpr float HEAD_HEIGHT = 1.6f;
constexpr float BANK_SHOW_SECONDS = 1.5f;

std::string Clock(float seconds) {
  // Rounds up so the clock shows 0:00 only when time is out: 0.2 gives 0:01 and 65 gives 1:05.
  int s = static_cast<int>(std::ceil(seconds));
  return Format("{0}:{1}{2}", s / 60, (s % 60) < 10 ? "0" : "", s % 60);
}
}  // namespace

void ArenaHud::LateUpdate(float /*dt*/) {
  if (!match) return;
  if (timeLabel) timeLabel->SetText(Clock(match->TimeLeft()));
  std::vector<DeathMatchAgent*> ranked = match->Ranking();
  for (size_t i = 0; i < rows.size() && i < ranked.size(); ++i) {
    const Row& row = rows[i];
    // A row with one missing column is skipped whole.
    if (!row.place || !row.name || !row.points || !row.level) continue;
    const DeathMatchAgent& a = *ranked[i];
    row.place->SetText(std::to_string(i + 1));
    row.name->SetText(a.GetAgentName());
    row.points->SetText(std::to_string(match->PointsOf(a.GetAgentId())));
    row.level->SetText(Format(LocalizationManager::GetText("arena_level"), a.GetLevel()));
    for (Text* t : {row.place, row.name, row.points, row.level}) t->color = a.GetUIColor();
  }
  PlaceHeads();
  if (bankLabel) {
    // Agent 0 is the player. The match remembers one bank, so a bot banking next ends the player's
    // message early.
    bool show = match->LastBankAge() < BANK_SHOW_SECONDS && match->LastBankAgent() == 0;
    bankLabel->GetGameObject().SetActive(show);
    if (show) bankLabel->SetText(Format(LocalizationManager::GetText("arena_banked"), match->LastBankPoints()));
  }
  if (match->IsOver() && !_endShown) ShowEnd();
}

void ArenaHud::PlaceHeads() {
  const Camera* cam = Camera::Main();
  if (!cam) return;
  std::vector<DeathMatchAgent*> ranked = match->Ranking();
  const DeathMatchAgent* leader = ranked.empty() ? nullptr : ranked.front();
  // Ranking gives a leader even at 0 points, by level or id, so the crown waits for a first bank.
  bool leaderHasPoints = leader && match->PointsOf(leader->GetAgentId()) > 0;
  // Heads follow the order of match->agents, not the ranking.
  for (size_t i = 0; i < heads.size() && i < match->agents.size(); ++i) {
    const DeathMatchAgent& agent = *match->agents[i];
    Vector3 screen = cam->WorldToScreenPoint(agent.GetTransform().Position() + Vector3{0, HEAD_HEIGHT, 0});
    heads[i]->GetTransform().SetPosition({screen.x, screen.y, 0});
    heads[i]->GetGameObject().SetActive(!agent.IsDown() && screen.z > 0);
    if (i < headLabels.size())
      headLabels[i]->SetText(Format(LocalizationManager::GetText("arena_level"), agent.GetLevel()));
    if (crown && &agent == leader) {
      crown->GetGameObject().SetActive(leaderHasPoints && !agent.IsDown());
      crown->GetTransform().SetPosition({screen.x, screen.y, 0});
    }
  }
}

void ArenaHud::ShowEnd() {
  // Set first so a missing end screen still counts as shown.
  _endShown = true;
  if (joystickArea) joystickArea->SetActive(false);
  if (!endScreen) return;
  endScreen->SetActive(true);
  if (endRank) endRank->SetText(Format(LocalizationManager::GetText("arena_rank"), match->PlayerRank()));
  if (endPoints) endPoints->SetText(Format(LocalizationManager::GetText("arena_points"), match->PointsOf(0)));
  if (endCoins) endCoins->SetText(Format("+{0}<sprite name=\"coin_o\">", match->PlayerReward()));
}

}  // namespace ow::game
