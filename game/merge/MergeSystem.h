#pragma once

#include "engine/core/Component.h"

namespace ow::game {

class InputControls;
class MergeController;
class PlayerOfflineCoins;
class SceneFaderUI;
class WeaponsPool;

// Starts the lobby in order: steering cleared, both pools filled, the board loaded from
// the profile, the offline coins started, then the scene faded in. When the lobby goes, the pools forget its objects.
class MergeSystem final : public Component {
 public:
  WeaponsPool* weaponsPool = nullptr;
  WeaponsPool* giftBoxesPool = nullptr;
  MergeController* mergeController = nullptr;
  SceneFaderUI* sceneFaderUI = nullptr;
  InputControls* playerInput = nullptr;
  PlayerOfflineCoins* playerOfflineCoins = nullptr;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ow::game
