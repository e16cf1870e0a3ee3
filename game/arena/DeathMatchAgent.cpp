/*
 * Ties one arena character to the controllers around it: it joins their lists on start and leaves
 * them on destroy. Level changes go through `power`, then out to the listeners by way of the
 * controller and into the brain. A contact is settled by level and handed to the controller, which
 * calls OnLose on the loser; a timer then brings it back through Reactivate. OnStart leaves the
 * brain switched off until ActivateBrain or Reactivate turns it on.
 */
#include "game/arena/DeathMatchAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/arena/DMBotBrain.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/feedback/SoundManager.h"
#include "game/tasks/TaskManager.h"

namespace ow::game {

void DeathMatchAgent::OnStart() {
  if (deathMatchController) {
    deathMatchController->RegisterAgent(*this);
    deathMatchController->RegisterListener(*this);
  }
  if (coinsController) coinsController->RegisterCollector(*this);
  if (brain) {
    power.actionWander = &brain->wander;
    power.actionDMFindEnemy = &brain->findEnemy;
    power.actionDMFindToy = &brain->findToy;
    brain->SetAgent(this);
    brain->SetAgentPower(GetLevel());
  }
  power.magnetController = &magnetController;
  // Runs once the pointers above are set, because it pushes the search radius for the starting
  // level into them and skips a null one.
  power.OnStart();
  if (brain) brain->SetEnabled(false);
}

void DeathMatchAgent::OnDestroy() {
  if (deathMatchController) deathMatchController->Unregister(*this);
  if (coinsController) coinsController->UnregisterCollector(*this);
}

void DeathMatchAgent::ActivateBrain(float delay) {
  if (!brain) return;
  auto* timer = GetGameObject().GetComponent<TimerBehaviour>();
  if (!timer) timer = GetGameObject().AddComponent<TimerBehaviour>();
  Ref<DMBotBrain> target = brain;
  // The Ref is tested when the timer fires, as the brain may be gone by the end of the delay.
  timer->StartTimer(delay, [target] {
    if (target) target->SetEnabled(true);
  });
}

void DeathMatchAgent::StopBrain() {
  if (brain) brain->Stop();
}

void DeathMatchAgent::SetAgentId(int value) {
  _agentId = value;
  if (brain) brain->SetAgentId(value);
}

void DeathMatchAgent::GainExp(int exp) {
  int before = GetLevel();
  power.GainExp(exp);
  // `power` changes the level without telling the controller or the brain, so the two levels are
  // compared here. Experience that fills no level, or comes at the top level, sends no notice.
  if (GetLevel() != before) OnPowerChanged();
}

void DeathMatchAgent::ChangeLevel(int delta) {
  power.ChangeLevel(delta);
  OnPowerChanged();
}

void DeathMatchAgent::OnPowerChanged() {
  if (deathMatchController) deathMatchController->OnAgentPowerChange(*this);
  if (brain) brain->SetAgentPower(GetLevel());
}

void DeathMatchAgent::PlayMergeSound() const {
  if (!IsPlayer()) return;
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::pickaxe_merge, false);
}

void DeathMatchAgent::OnLose() {
  PlayMergeSound();
  // Set before ChangeLevel notifies the listeners, so whatever they run already sees this agent as
  // down.
  _isDown = true;
  if (characterController) characterController->SetEnabled(false);
  StopBrain();
  powerupsController.OnUnitDied();
  power.ResetExp();
  // The delta lands on level 1: from level 6 it is -5. Listeners are told even when the level was
  // 1 already.
  ChangeLevel(1 - GetLevel());
  auto* timer = GetGameObject().GetComponent<TimerBehaviour>();
  if (!timer) timer = GetGameObject().AddComponent<TimerBehaviour>();
  Ref<DeathMatchAgent> self = this;
  timer->StartTimer(downTime, [self] {
    if (self) self->Reactivate();
  });
}

void DeathMatchAgent::Reactivate() {
  _isDown = false;
  if (brain) brain->SetEnabled(true);
  if (characterController) characterController->SetEnabled(true);
}

void DeathMatchAgent::OnPowerupById(int id, bool useVibro) {
  PlayMergeSound();
  powerupsController.OnPowerupById(id, useVibro && IsPlayer());
}

void DeathMatchAgent::OnCollectOrb() {
  GainExp(1);
  if (IsPlayer() && taskManager) taskManager->OnTaskEvent(TaskActionType::CollectOrbs, 1);
}

void DeathMatchAgent::OnCollectGrayOrb() {
  if (IsPlayer() && taskManager) taskManager->OnTaskEvent(TaskActionType::CollectGrayOrbs, 1);
}

void DeathMatchAgent::OnCoinCollected(GameObject& coin, GameObject& /*collector*/) {
  if (brain) brain->OnCoinCollected(coin);
  magnetController.ReleaseTarget(&coin.GetTransform());
}

void DeathMatchAgent::OnUnitPowerChange(DeathMatchAgent& /*agent*/) {
  // Passed on only while the brain is enabled, so a bot still waiting to start gets no call.
  if (brain && brain->Enabled()) brain->OnUnitPowerChange();
}

// Swapping the arguments gives the same id, so both sides of a contact name the same winner.
// Levels 3 and 5 give the second agent; levels 4 and 4 with ids 0 and 2 give 0.
int DeathMatchAgent::Winner(const DeathMatchAgent& a, const DeathMatchAgent& b) {
  if (a.GetLevel() != b.GetLevel()) return a.GetLevel() > b.GetLevel() ? a.GetAgentId() : b.GetAgentId();
  return std::min(a.GetAgentId(), b.GetAgentId());
}

void DeathMatchAgent::OnAgentContact(DeathMatchAgent& other) {
  if (&other == this || _isDown || other.IsDown() || !deathMatchController) return;
  int winner = Winner(*this, other);
  int loser = winner == _agentId ? other.GetAgentId() : _agentId;
  deathMatchController->OnHeadCollision(winner, loser);
}

}  // namespace ow::game
