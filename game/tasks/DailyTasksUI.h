#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/profile/PlayerData.h"
#include "game/ui/SingleScreen.h"

namespace ow {
class GameObject;
class Text;
}  // namespace ow

namespace ow::game {

class CoinsEffect;
class PlayerDataUI;
class ScreenNavigator;
class TaskManager;
class TaskUI;

// The daily tasks screen: a row per slot of the active set, the time until the next set
// ("hh:mm:ss"), and below the level tasks open from, a line saying which level that is.
// A claim pays the slot's reward, flies coins to the counter and refreshes the rows (a
// claim can bring the next set at once). It is a profile listener while enabled.
class DailyTasksUI final : public SingleScreen, public PlayerData::IPlayerDataListener {
 public:
  PlayerDataUI* playerDataUI = nullptr;
  // Handed over by its builder.
  TaskManager* taskManager = nullptr;
  ScreenNavigator* messages = nullptr;
  std::vector<TaskUI*> rows;
  Text* timerLabel = nullptr;
  GameObject* timerObject = nullptr;
  GameObject* tasksObject = nullptr;   // the rows and the timer
  Text* lockedLabel = nullptr;         // "Daily tasks open at level 3"
  GameObject* lockedObject = nullptr;  // the padlock and that line
  CoinsEffect* coinsEffect = nullptr;

  ScreenType GetScreenType() const override { return ScreenType::DailyTasks; }
  void Show() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void OnPlayerDataChanged(PlayerData& data, PlayerData::DataType dataType, int amount) override;

  void OnClaimClick(int taskIndex);
  void OnCloseButtonClick();
  void UpdateRows();

  // "05:04:03" and "26:00:00": hours, minutes and seconds, the hours not wrapped at a day.
  static std::string TimerText(std::int64_t seconds);

 private:
  TaskManager& Tasks() const;
  void ShowTimer();

  std::int64_t _shownTimer = -1;
};

}  // namespace ow::game
