/*
 * Lists the actions a task can count and ties each to two spellings, the name in code and the name
 * used in the task table. TaskActionTypeIdentifier looks up the first in the same MEMBERS array
 * that holds the second, so an action needs both an enum value and an entry there.
 */
#pragma once

#include <array>

#include "game/meta/NameAttribute.h"

namespace ow::game {

// What a daily task counts; the names are those of the task table's "type" column.
enum class TaskActionType {
  CollectOrbs = 0,
  CollectGrayOrbs = 1,
  CollectBalloons = 2,
  DestroyTrees = 3,
  PlayGames = 4,
  LevelWin = 5,
  WinStreak = 6,
  KillEnemies = 7,
  GainPower = 8,
  GainCoins = 9,
  SpendCoins = 10,
  PerformUpgrade = 11,
};

template <>
struct EnumNames<TaskActionType> {
  static constexpr const char* TYPE_NAME = "TaskActionType";
  // The size must grow with the list, as more entries than 12 do not compile. A table name need
  // not follow its identifier: LevelWin is written "win_games".
  static constexpr std::array<EnumMember<TaskActionType>, 12> MEMBERS = {{
      {TaskActionType::CollectOrbs, "CollectOrbs", {"collect_orbs"}},
      {TaskActionType::CollectGrayOrbs, "CollectGrayOrbs", {"collect_gray_orbs"}},
      {TaskActionType::CollectBalloons, "CollectBalloons", {"collect_balloons"}},
      {TaskActionType::DestroyTrees, "DestroyTrees", {"destroy_trees"}},
      {TaskActionType::PlayGames, "PlayGames", {"play_games"}},
      {TaskActionType::LevelWin, "LevelWin", {"win_games"}},
      {TaskActionType::WinStreak, "WinStreak", {"win_streak"}},
      {TaskActionType::KillEnemies, "KillEnemies", {"kill_enemies"}},
      {TaskActionType::GainPower, "GainPower", {"gain_power"}},
      {TaskActionType::GainCoins, "GainCoins", {"gain_coins"}},
      {TaskActionType::SpendCoins, "SpendCoins", {"spend_coins"}},
      {TaskActionType::PerformUpgrade, "PerformUpgrade", {"perform_upgrade"}},
  }};
};

// The member's name in code ("PlayGames"), for texts that name it.
constexpr const char* TaskActionTypeIdentifier(TaskActionType type) {
  // A value with no entry gives empty text, not null.
  for (const auto& member : EnumNames<TaskActionType>::MEMBERS)
    if (member.value == type) return member.identifier;
  return "";
}

}  // namespace ow::game
