#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkillType.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/CracksCollection.h"
#include "game/digging/IDigLevelEvents.h"
#include "game/digging/OreBox.h"
#include "game/digging/OreKiller.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// Counts what the blocks and the wheel report to the level.
struct LevelEventsProbe : IDigLevelEvents {
  int bricksKilled = 0;
  int weaponsBroken = 0;
  void OnBrickKill() override { ++bricksKilled; }
  void OnPlayerWeaponBroken() override { ++weaponsBroken; }
};

// A level scene of its own: 2D and 3D physics, tweens, one OreKiller paying into a
// local profile from a small block catalogue (block 1: reward 7, block 2: reward 3).
class DigScene : public ow::test::EngineTest {
 protected:
  static constexpr float STEP = 0.02f;

  void InstallSystems(Engine& engine) override {
    engine.AddSystem<Physics2DSystem>();
    engine.AddSystem<Physics3DSystem>();
    engine.AddSystem<TweenSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    blocks.data = {{1, 10, 5, 7, "stone", Color::White()}, {2, 40, 5, 3, "coal", Color::Black()}};
    blocks.RebuildDB();
    skills.goldRush = {0, 100};
    profile.Upgrades.assign(5, 0);
    killer = GameObject::Create("OreKiller")->AddComponent<OreKiller>();
    killer->playerData = &profile;
    killer->db = &blocks;
    killer->skillsData = &skills;
    killer->gameController = &level;
  }
  // Physics steps of STEP, one per frame.
  void Steps(int n) { Step(n, STEP); }
  void SetGoldRush(int upgrade) { profile.Upgrades[static_cast<size_t>(SkillType::GoldRush)] = upgrade; }

  // A one-unit block on the block layer with its body, crack and flash overlays.
  OreBox* MakeBlock(int id, Vector2 at) {
    GameObject* go = GameObject::Create("Block");
    go->SetLayer(OreBox::BLOCK_LAYER);
    go->GetTransform().SetPosition({at.x, at.y, 0});
    go->AddComponent<BoxCollider2D>();
    auto* box = go->AddComponent<OreBox>();
    box->killer = killer;
    cracks.EnsureCracks();
    box->cracksCollection = &cracks;
    box->mesh = go->AddComponent<MeshRenderer>();
    box->crack = GameObject::Create("Crack", &go->GetTransform())->AddComponent<SpriteRenderer>();
    box->dmgFx = GameObject::Create("Flash", &go->GetTransform())->AddComponent<SpriteRenderer>();
    BlockData record = blocks.Get(id);
    box->SetData(id, record.hp, record.dmg, std::make_shared<Material>(record.color));
    return box;
  }

  DiggerBlocksDB blocks;
  CracksCollection cracks;
  PlayerSkillsData skills;
  PlayerData profile;
  LevelEventsProbe level;
  OreKiller* killer = nullptr;
};

}  // namespace ow::game::test
