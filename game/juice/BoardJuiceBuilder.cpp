/*
 * Builds the effects around the merge board and wires them to it. The burst is hooked to the
 * board's merge callback, the bobs go on the cells' content anchors, the sockets are paired with
 * wheel slots from the board's grid, and the badges are made as interface objects in the lobby
 * screen. Afterwards the components run by themselves; only the burst and the badges are handed
 * back.
 */
#include "game/juice/BoardJuiceBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/EffectArt.h"
#include "game/juice/BoardBob.h"
#include "game/juice/MergeBurst.h"
#include "game/juice/TierBadges.h"
#include "game/juice/WheelSockets.h"
#include "game/merge/MergeController.h"
#include "game/uikit/UIKit.h"

namespace ow::game {

namespace {
constexpr Color SPARK_GOLD = Color::FromHex(0xFFD54AFF);
constexpr Vector2 BADGE{46, 46};
// From the merged pickaxe's foot to the burst: up to the middle of the model and towards
// the camera, so the burst is drawn over the pickaxe.
constexpr Vector3 BURST_OFFSET{0, 0.45f, -0.9f};
// Co-prime steps of a period between the cells, so neighbours never bob in step.
constexpr float PHASE_STEP = 0.37f;
constexpr float SOCKET_SIZE = 1.05f;  // world units across

MergeBurst* BuildBurst(MergeController& board) {
  // Cell 4 only lends its parent, so the burst stands beside the cells rather than inside one;
  // without that cell it is made with no parent.
  Transform* cell = board.grid[4];
  GameObject* object = GameObject::Create("MergeBurst", cell ? cell->Parent() : nullptr);
  auto* burst = object->AddComponent<MergeBurst>();
  GameObject* flash = GameObject::Create("Flash", &object->GetTransform());
  burst->flash = flash->AddComponent<SpriteRenderer>();
  burst->flash->sprite = Sprite::Create(EffectArt::Flash(), 128);
  auto spark = Sprite::Create(EffectArt::Spark(), 64);
  for (auto& s : burst->sparks) {
    GameObject* piece = GameObject::Create("Spark", &object->GetTransform());
    s = piece->AddComponent<SpriteRenderer>();
    s->sprite = spark;
  }
  object->SetActive(false);
  board.onMerged = [ref = Ref<MergeBurst>(burst)](GameObject& merged, const PickaxeData& /*pickaxe*/) {
    // The Ref is looked up at each merge, and an empty one skips the burst.
    if (MergeBurst* b = ref.Get()) b->Play(merged.GetTransform().Position() + BURST_OFFSET, SPARK_GOLD);
  };
  return burst;
}

void BuildSockets(MergeController& board) {
  Transform* cell = board.grid[4];
  GameObject* object = GameObject::Create("WheelSockets", cell ? cell->Parent() : nullptr);
  auto* sockets = object->AddComponent<WheelSockets>();
  // 128 / 1.05 is about 122 pixels to a world unit, at which 128 pixels span SOCKET_SIZE.
  auto ring = Sprite::Create(EffectArt::Socket(), 128 / SOCKET_SIZE);
  for (size_t k = 0; k < WheelSockets::SLOTS; ++k) {
    // The wheel's slots follow the field's cells in the grid: slot 0 is entry FIELD_SIZE, slot 7
    // is FIELD_SIZE + 7.
    sockets->slots[k] = board.grid[static_cast<size_t>(MergeController::FIELD_SIZE) + k];
    GameObject* socket = GameObject::Create("Socket", &object->GetTransform());
    socket->AddComponent<SpriteRenderer>()->sprite = ring;
    sockets->sockets[k] = &socket->GetTransform();
  }
  // Placed at once: the first frame drawn already shows them on their slots.
  sockets->LateUpdate(0);
}

TierBadges* BuildBadges(MergeController& board, Transform& lobbyScreen) {
  RectTransform* root = RectTransform::Create("TierBadges", &lobbyScreen);
  root->Stretch();
  // The new root already counts among the children, so more than one means the screen had some
  // before: index 1 leaves the first child underneath and the rest on top.
  root->GetTransform().SetSiblingIndex(lobbyScreen.ChildCount() > 1 ? 1 : 0);
  auto* badges = root->GetGameObject().AddComponent<TierBadges>();
  badges->board = &board;
  for (int cell = 0; cell < TierBadges::CELLS; ++cell) {
    Image* plate = UIKit::Panel("TierBadge" + std::to_string(cell), root->GetTransform(), {0, 0}, {0, 0}, BADGE,
                                UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, BADGE.x / 2, 3);
    // Plate and label take no touches, so a drag that starts on a badge isn't stopped by it.
    plate->raycastTarget = false;
    Text* label = UIKit::Label("Tier", plate->GetGameObject().GetTransform(), "", 28, UIKit::GOLD);
    label->raycastTarget = false;
    badges->badges[static_cast<size_t>(cell)] = &plate->GetGameObject();
    badges->labels[static_cast<size_t>(cell)] = label;
    plate->GetGameObject().SetActive(false);
  }
  return badges;
}
}  // namespace

BoardJuiceBuilder::Parts BoardJuiceBuilder::Build(MergeController& board, Transform& lobbyScreen) {
  Parts parts;
  parts.burst = BuildBurst(board);
  for (int cell = 0; cell < TierBadges::CELLS; ++cell) {
    Transform* place = board.grid[static_cast<size_t>(cell)];
    if (!place || place->ChildCount() == 0) continue;
    auto* bob = place->GetChild(0)->GetGameObject().AddComponent<BoardBob>();
    float phase = static_cast<float>(cell) * PHASE_STEP;
    // Keeps the fraction: cell 3 gives 1.11, so 0.11 of a period, and cell 8 gives 2.96, so 0.96.
    bob->phase = phase - static_cast<float>(static_cast<int>(phase));
  }
  BuildSockets(board);
  parts.badges = BuildBadges(board, lobbyScreen);
  return parts;
}

}  // namespace ow::game
