#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ow::game {

class PickaxesDB;
class GameContext;
class PlayerData;
class SceneChanger;

// The start-up of the launch scene: prepares the shared data, starts the services and
// loads the main scene behind a loading bar.
class ApplicationLoader : public Component {
 public:
  static constexpr const char* MAIN_SCENE = "Main";
  // Real seconds of a frame the build of Main may take in a window.
  static constexpr double STEP_BUDGET = 1.0 / 60.0;

  GameContext* context = nullptr;  // the one it loads the catalogues into
  PlayerData* playerData = nullptr;
  PickaxesDB* pickaxesDB = nullptr;
  SceneChanger* sceneChanger = nullptr;
  // The loading bar: the fill's width shows the progress, the label the percentage.
  Ref<RectTransform> fillImage;
  Ref<Text> fillValue;
  std::string environment = "production";

  // True once a loader of the running engine has started.
  static bool IsMobile();

  // Puts the load's progress (0..1) on the bar: the fill's width is that share of its
  // full width, the label the percentage, rounded halves to even ("12%" for 0.125).
  void ShowProgress(float progress);
  static std::string ProgressText(float progress);
  bool IsBusy() const { return _busy; }
  float MaxWidth() const { return _maxWidth; }

  void OnEnable() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void InitializeServices();
  void SetFillWidth(float width);
  void SetFillText(std::string text);
  bool LoadSceneStep();

  float _maxWidth = 0;
  bool _busy = false;
  std::shared_ptr<AsyncOperation> _load;
};

}  // namespace ow::game
