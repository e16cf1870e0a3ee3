#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace ow::game {

class ToysController;

// Fills the orb grid: gridSize cells of blockSize, centred on this object, each a copy
// of a template (drawn at random from `orbsList` when it has any), registered with the
// grid. It leaves the grid's total count to its caller.
class OrbsSpawner : public Component {
 public:
  using OrbTemplate = std::function<GameObject*(Transform& parent)>;

  OrbTemplate orbTemplate;
  std::vector<OrbTemplate> orbsList;
  float blockSize = 1;
  int gridSizeX = 0;
  int gridSizeY = 0;
  bool spawnOnStart = true;
  ToysController* toysController = nullptr;

  void Start() override {
    if (spawnOnStart) Spawn();
  }
  void Spawn();
};

}  // namespace ow::game
