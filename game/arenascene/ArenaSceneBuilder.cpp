/*
 * Builds the arena scene in code, from ground and walls to agents, camera and interface. Build
 * fixes the order because later stages use earlier ones: BuildOrbs and BuildAgent store pointers
 * into the ArenaMatch component, the camera follows the first agent and the hud reads the agents
 * list. Agent ids tie the parts together, as one id picks the colour, the start place and the
 * basket. No orbs are laid here; that waits for ArenaMatch::Start.
 */
#include "game/arenascene/ArenaSceneBuilder.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Textures.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/arena/AgentMover.h"
#include "game/arena/ArenaRays.h"
#include "game/arena/DMBotBrain.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arena/OrbsSpawner.h"
#include "game/arenascene/ArenaHudBuilder.h"
#include "game/arenascene/ArenaMatch.h"
#include "game/art/LevelThemes.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/level/JoystickHandler.h"
#include "game/level/SmoothFollow.h"
#include "game/localization/LocalizationManager.h"
#include "game/tasks/TaskManager.h"
#include "game/uikit/UIKit.h"

namespace ow::game {

namespace {

struct AgentLook {
  const char* name;
  Color color;
};
// Indexed by agent id. Entry 0's name is not used, as BuildAgent gives the player a fixed object
// name and a localized label.
constexpr std::array<AgentLook, ArenaMatch::AGENT_COUNT> LOOKS{{
    {"", Color::FromHex(0xFFD23FFF)},
    {"Rocky", Color::FromHex(0xFF5A5AFF)},
    {"Pebble", Color::FromHex(0x4FC3F7FF)},
    {"Nugget", Color::FromHex(0x7BE08AFF)},
    {"Flint", Color::FromHex(0xC58BFFFF)},
    {"Garnet", Color::FromHex(0xFF9F43FF)},
}};
// Where each agent starts and has its basket: around the edge, the player's at the front.
constexpr std::array<Vector3, ArenaMatch::AGENT_COUNT> BASKETS{
    {{0, 0, -10}, {-10, 0, -6}, {-10, 0, 6}, {0, 0, 10}, {10, 0, 6}, {10, 0, -6}}};
constexpr std::array<Vector3, 7> COINS{
    {{-6, 0, -2}, {6, 0, 2}, {-2, 0, 7}, {3, 0, -7}, {8, 0, -9}, {-8, 0, 9}, {0, 0, 0}}};

constexpr Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

MeshRenderer* Look(GameObject& object, std::shared_ptr<Mesh> mesh, Color color) {
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->GetMaterial().SetMainColor(color);
  return renderer;
}

void BuildGround(Scene& scene) {
  // Four quarters, each a level theme's ground, on one collider of the ground layer.
  GameObject* ground = scene.CreateGameObject("Ground");
  ground->SetLayer(ArenaSceneBuilder::GROUND_LAYER);
  // A box 1 high centred at -0.6 has its top at -0.1, where the walls begin: 1.2 high and centred
  // at 0.5, they run from -0.1 to 1.1. The apron, centred at -0.7, tops out at -0.2 and so stays
  // 0.1 lower.
  ground->GetTransform().SetPosition({0, -0.6f, 0});
  auto* collider = ground->AddComponent<BoxCollider>();
  collider->size = {2 * ArenaSceneBuilder::HALF_SIZE, 1, 2 * ArenaSceneBuilder::HALF_SIZE};
  auto themes = LevelThemes::All();
  float h = ArenaSceneBuilder::HALF_SIZE;
  for (int q = 0; q < 4; ++q) {
    GameObject* tile = scene.CreateGameObject("GroundTile" + std::to_string(q), &ground->GetTransform());
    // q picks a quarter: 0 is negative x and z, 1 positive x, 2 positive z, 3 both. Half of h is
    // the centre of a quarter that is h wide.
    float x = (q % 2 == 0 ? -h : h) / 2;
    float z = (q < 2 ? -h : h) / 2;
    tile->GetTransform().SetLocalPosition({x, 0, z});
    MeshRenderer* r = Look(*tile, Mesh::Box({h, 1, h}), Color::White());
    // The modulo repeats themes when fewer than four exist; at least one is needed.
    const LevelTheme& theme = themes[static_cast<size_t>(q) % themes.size()];
    r->GetMaterial().SetMainTexture(LevelThemes::SharedGround(theme));
  }
}

// Dark rock all around the walls, below the ground's top, so the view never ends in sky.
void BuildApron(Scene& scene) {
  GameObject* apron = scene.CreateGameObject("Apron");
  apron->GetTransform().SetPosition({0, -0.7f, 0});
  Look(*apron, Mesh::Box({90, 1, 90}), Color::FromHex(0x4A3426FF));
}

void Wall(Scene& scene, Vector3 at, Vector3 size) {
  GameObject* wall = scene.CreateGameObject("Wall");
  wall->SetLayer(ArenaSceneBuilder::WALL_LAYER);
  wall->GetTransform().SetPosition(at);
  wall->AddComponent<BoxCollider>()->size = size;
  Look(*wall, Mesh::BeveledBox(size, 0.12f), Color::FromHex(0x8A6A4FFF));
}

void BuildWalls(Scene& scene) {
  float h = ArenaSceneBuilder::HALF_SIZE;
  // Walls are 1 thick, so centring them half a unit outside puts their inner faces exactly at the
  // edge of the ground. The front and back ones are 2 longer to close the corners.
  Wall(scene, {0, 0.5f, -h - 0.5f}, {2 * h + 2, 1.2f, 1});
  Wall(scene, {0, 0.5f, h + 0.5f}, {2 * h + 2, 1.2f, 1});
  Wall(scene, {-h - 0.5f, 0.5f, 0}, {1, 1.2f, 2 * h});
  Wall(scene, {h + 0.5f, 0.5f, 0}, {1, 1.2f, 2 * h});
  // Two short walls inside, so that paths bend.
  Wall(scene, {-5, 0.5f, 3}, {4, 1.2f, 0.8f});
  Wall(scene, {5, 0.5f, -3}, {4, 1.2f, 0.8f});
}

OrbsSpawner* BuildOrbs(Scene& scene, ArenaMatch& match) {
  // The grid's cells lie on the ground: the spawner, at the origin, turns its plane flat.
  GameObject* grid = scene.CreateGameObject("OrbGrid");
  // Turning by 90 degrees about x lays the grid's y along the world's z, which is why PickUpOrbs
  // searches with {p.x, p.z}.
  grid->GetTransform().SetEulerAngles({90, 0, 0});
  auto* spawner = grid->AddComponent<OrbsSpawner>();
  spawner->gridSizeX = ArenaSceneBuilder::GRID_CELLS;
  spawner->gridSizeY = ArenaSceneBuilder::GRID_CELLS;
  spawner->blockSize = ArenaSceneBuilder::ORB_SIZE;
  // ArenaMatch::Start calls Spawn itself, since it takes the orb total right after; a spawn by the
  // spawner as well would lay the grid twice.
  spawner->spawnOnStart = false;
  spawner->toysController = &match.toys;
  auto orbMesh = Mesh::Box({0.3f, 0.3f, 0.3f});
  // Builds one maker function per orb kind. The spawner keeps the makers for later refills, so
  // they hold the mesh by shared pointer and reuse it between orbs; name is stored as a bare
  // pointer and must outlive them, as a literal does.
  auto make = [orbMesh](const char* name, Color color) {
    return [orbMesh, name, color](Transform& parent) {
      GameObject* orb = GameObject::Create(name, &parent);
      Look(*orb, orbMesh, color);
      return orb;
    };
  };
  auto blue = make("Orb", Color::FromHex(0x59D8FFFF));
  auto pink = make("Orb", Color::FromHex(0xFF7AD9FF));
  // One orb in five is grey: it counts for the tasks but gives no experience.
  spawner->orbsList = {blue, pink, blue, pink, make(ArenaMatch::GRAY_ORB_NAME, Color::FromHex(0x9AA0A8FF))};
  return spawner;
}

// id must be from 0 to 5, as it indexes LOOKS and BASKETS, and calls must come in id order, since
// agents is filled by push_back and agents[0] is taken as the player.
DeathMatchAgent& BuildAgent(Scene& scene, ArenaMatch& match, int id, GameContext& context) {
  const AgentLook& look = LOOKS[static_cast<size_t>(id)];
  GameObject* go = scene.CreateGameObject(id == 0 ? "Player" : std::string("Bot") + look.name);
  // Starts 80% of the way from the centre to the basket: the player's basket is at z -10, so it
  // starts at -8, outside the banking distance of 1.3.
  Vector3 start = BASKETS[static_cast<size_t>(id)] * 0.8f;
  go->GetTransform().SetPosition(start);
  GameObject* body = scene.CreateGameObject("Body", &go->GetTransform());
  body->GetTransform().SetLocalPosition({0, 0.45f, 0});
  Look(*body, Mesh::Cylinder(ArenaMatch::AGENT_RADIUS, 0.9f, 24), look.color);
  GameObject* cap = scene.CreateGameObject("Cap", &go->GetTransform());
  cap->GetTransform().SetLocalPosition({0, 1.0f, 0.1f});
  Look(*cap, Mesh::BeveledBox({0.5f, 0.22f, 0.5f}, 0.05f), Shade(look.color, 0.7f));
  auto* mover = go->AddComponent<AgentMover>();
  mover->radius = ArenaMatch::AGENT_RADIUS;
  auto* agent = go->AddComponent<DeathMatchAgent>();
  agent->deathMatchController = &match.deathMatch;
  agent->coinsController = &match.coins;
  agent->toysController = &match.toys;
  agent->power.powerData = &match.powerData;
  agent->power.moveableBody = mover;
  agent->characterController = mover;
  agent->SetAgentId(id);
  agent->SetAgentName(id == 0 ? LocalizationManager::GetText("arena_you") : look.name);
  agent->OnGameStart(look.color);
  // The player's mover reads the joystick's input, the others get a brain. AddBrain comes only now
  // because it looks up the mover and copies the id set above.
  if (id == 0) {
    agent->taskManager = &context.Get<TaskManager>();
    mover->input = &match.playerInput;
  } else {
    match.AddBrain(*agent);
  }
  GameObject* basket = scene.CreateGameObject("Basket" + std::to_string(id));
  basket->GetTransform().SetPosition(BASKETS[static_cast<size_t>(id)]);
  Look(*basket, Mesh::Cylinder(1.1f, 0.12f, 32), Shade(look.color, 0.85f));
  GameObject* rim = scene.CreateGameObject("Rim", &basket->GetTransform());
  rim->GetTransform().SetLocalPosition({0, 0.25f, 0});
  Look(*rim, Mesh::Cylinder(0.7f, 0.4f, 24), look.color);
  // Bank and PointsOf find the basket by this id, and its points start at 0.
  match.baskets.AddBasket({id, match.basketGoal, basket, 0});
  match.agents.push_back(agent);
  return *agent;
}

void BuildCamera(Scene& scene, Transform& player) {
  GameObject* rig = scene.CreateGameObject("CameraRig");
  auto* follow = rig->AddComponent<SmoothFollow>();
  follow->SetOffset({0, 0, -1});
  follow->SetTarget(&player);
  follow->SetSmoothTime(0.25f);
  follow->StickToTarget();
  GameObject* cameraObject = scene.CreateGameObject("Main Camera", &rig->GetTransform());
  // From 21 up and tilted 64 degrees down, the view line drops to the rig's height about 10.2
  // ahead; starting 10 behind, it passes close to the rig's origin.
  cameraObject->GetTransform().SetLocalPosition({0, 21, -10});
  cameraObject->GetTransform().SetLocalEulerAngles({64, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 50;
  GameObject* sky = scene.CreateGameObject("Sky");
  sky->AddComponent<SkyGradient>()->SetGradient(Color::FromHex(0x3B6FD8FF), Color::FromHex(0xF9C98BFF));
}

}  // namespace

void ArenaSceneBuilder::Register() { SceneManager::Register(SCENE_NAME, Build); }

void ArenaSceneBuilder::Build(Scene& scene) {
  GameContext& context = GameContext::Of(Engine::Current());
  auto& profile = context.Get<PlayerData>();
  // A loaded profile is left alone, as reading it again could overwrite progress held in memory.
  if (!profile.IsLoaded()) profile.LoadLocalData();
  RenderSettings::Reset();
  LayerMask::SetLayerName(WALL_LAYER, ArenaRays::WALL_LAYER);
  LayerMask::SetLayerName(GROUND_LAYER, ArenaRays::GROUND_LAYER);
  BuildApron(scene);
  BuildGround(scene);
  BuildWalls(scene);
  GameObject* matchObject = scene.CreateGameObject("ArenaMatch");
  auto* match = matchObject->AddComponent<ArenaMatch>();
  match->playerData = &profile;
  match->taskManager = &context.Get<TaskManager>();
  // The spawner stores the address of match->toys, so the orbs it makes are the ones the match
  // searches.
  match->spawner = BuildOrbs(scene, *match);
  for (int id = 0; id < ArenaMatch::AGENT_COUNT; ++id) BuildAgent(scene, *match, id, context);
  for (size_t i = 0; i < COINS.size(); ++i) {
    GameObject* coin = scene.CreateGameObject("Coin" + std::to_string(i));
    coin->GetTransform().SetPosition(COINS[i] + Vector3{0, 0.35f, 0});
    Look(*coin, Mesh::Cylinder(0.3f, 0.1f, 20), Color::FromHex(0xFFC83DFF));
    match->coins.AddCoin(*coin);
  }
  // Needs agents filled by the loop above, and so does the hud, which makes one head per agent.
  BuildCamera(scene, match->agents[0]->GetTransform());
  ArenaHudBuilder::Build(scene, *match);
}

}  // namespace ow::game
