#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace ow {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace ow

namespace ow::game {

struct ActiveTask;
class Task;

// One row of the daily tasks: the task in words, a progress bar with "2/3", the slot's
// reward, the claim button once the task is complete and a check mark once it is paid.
class TaskUI final : public Component {
 public:
  static constexpr float FILL_SECONDS = 0.35f;

  Text* taskInfoLabel = nullptr;
  Text* taskProgressLabel = nullptr;
  Text* rewardLabel = nullptr;
  RectTransform* fillImage = nullptr;
  Transform* rewardObject = nullptr;
  Transform* checkerBack = nullptr;
  Transform* check = nullptr;
  GameObject* claimButton = nullptr;
  const ActiveTask* activeTask = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void InitWithTask(const ActiveTask* value, int reward);
  void UpdateState();

  // "Win 3 levels" in the language of the game.
  static std::string TaskText(const Task& task);
  float MaxWidth() const { return _maxWidth; }

 private:
  void SetFill(float share, bool animate);

  int _reward = 0;
  float _maxWidth = 0;
  float _shownShare = -1;
  Tween _tweener;
};

}  // namespace ow::game
