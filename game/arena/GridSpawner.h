#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/arena/OrbsSpawner.h"
#include "game/core/events/ScriptableEvent.h"

namespace ow::game {

// Lays orbs out on a horizontal grid only where a ray straight down hits the
// `spawnLayer` (the ground), and adds one orb where `spawnInPositionEvent` asks, when
// there is ground under it. Earlier orbs stay.
class GridSpawner : public Component, public ScriptableEvent::IListener {
 public:
  static constexpr float RAYCAST_HEIGHT = 100;

  OrbsSpawner::OrbTemplate orbTemplate;
  std::vector<OrbsSpawner::OrbTemplate> orbsList;
  float blockSize = 1;
  int gridSizeX = 0;
  int gridSizeY = 0;
  bool spawnOnStart = true;
  std::string spawnLayer = "Water";
  ScriptableEvent* spawnInPositionEvent = nullptr;

  void Start() override {
    if (spawnOnStart) Spawn();
  }
  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(ScriptableEvent& e) override { SpawnAtPosition(e.VectorParameter); }

  void Spawn();
  void SpawnAtPosition(Vector3 position);
};

}  // namespace ow::game
