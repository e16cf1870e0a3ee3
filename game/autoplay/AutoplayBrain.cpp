/*
 * Chooses moves from plain values and keeps no state, so the same view gives the same answer.
 * NextLobbyMove tries its options in order and returns the first that applies, with Merge and Arm
 * working out the drags. The other functions pick an upgrade, a block and the arrow keys.
 */
#include "game/autoplay/AutoplayBrain.h"

#include <cmath>
#include <optional>

namespace ow::game {
namespace {

// Places outside the list read as 0, the same as an empty place, so a short list needs no check in
// the callers.
int At(const std::vector<int>& owned, int i) {
  return i >= 0 && static_cast<size_t>(i) < owned.size() ? owned[static_cast<size_t>(i)] : 0;
}

int FirstOf(const std::vector<int>& owned, int value, int begin, int end, int skip = -1) {
  for (int i = begin; i < end; ++i)
    if (i != skip && At(owned, i) == value) return i;
  return -1;
}

AutoplayBrain::Move Drag(int from, int to) { return {AutoplayBrain::Move::Kind::Drag, from, to}; }

std::optional<AutoplayBrain::Move> Merge(const AutoplayBrain::Lobby& lobby) {
  constexpr int N = AutoplayBrain::PLACES, B = AutoplayBrain::BOARD_CELLS;
  // Stops below maxId, so two pickaxes of the highest id are left alone.
  for (int id = 1; id < lobby.maxId; ++id) {
    int count = 0;
    for (int i = 0; i < N; ++i) count += At(lobby.owned, i) == id ? 1 : 0;
    if (count < 2) continue;
    // The merged pickaxe stays where the target was: on the wheel when one of them is.
    int target = FirstOf(lobby.owned, id, B, N);
    if (target < 0) target = FirstOf(lobby.owned, id, 0, B);
    // The source comes from the board if possible. Equal ids at 2 and 11 drag 2 onto 11, and a
    // pair at 10 and 12, both on the wheel, drags 12 onto 10. With a count of two or more, one of
    // the two searches must succeed.
    int source = FirstOf(lobby.owned, id, 0, B, target);
    if (source < 0) source = FirstOf(lobby.owned, id, B, N, target);
    return Drag(source, target);
  }
  return std::nullopt;
}

std::optional<AutoplayBrain::Move> Arm(const AutoplayBrain::Lobby& lobby) {
  constexpr int N = AutoplayBrain::PLACES, B = AutoplayBrain::BOARD_CELLS;
  int best = -1;
  for (int i = 0; i < B; ++i)
    if (At(lobby.owned, i) > 0 && (best < 0 || At(lobby.owned, i) > At(lobby.owned, best))) best = i;
  if (best < 0) return std::nullopt;
  int freeSlot = FirstOf(lobby.owned, 0, B, N);
  if (freeSlot >= 0) return Drag(best, freeSlot);
  int weakest = -1;
  for (int i = B; i < N; ++i)
    if (weakest < 0 || At(lobby.owned, i) < At(lobby.owned, weakest)) weakest = i;
  int freeCell = FirstOf(lobby.owned, 0, 0, B);
  // Only a strictly weaker pickaxe goes back; with equal ones allowed, the two could trade places
  // forever. The slot this frees is filled with the best one on the next look.
  if (weakest >= 0 && freeCell >= 0 && At(lobby.owned, weakest) < At(lobby.owned, best)) return Drag(weakest, freeCell);
  return std::nullopt;
}

}  // namespace

AutoplayBrain::Move AutoplayBrain::NextLobbyMove(const Lobby& lobby) {
  if (int gift = FirstOf(lobby.owned, -1, 0, BOARD_CELLS); gift >= 0) return {Move::Kind::OpenGift, gift, gift};
  if (lobby.price > 0 && lobby.coins >= lobby.price && FirstOf(lobby.owned, 0, 0, BOARD_CELLS) >= 0)
    return {Move::Kind::Buy};
  if (auto merge = Merge(lobby)) return *merge;
  if (auto arm = Arm(lobby)) return *arm;
  for (int i = BOARD_CELLS; i < PLACES; ++i)
    if (At(lobby.owned, i) > 0) return {Move::Kind::Start};
  return {};
}

int AutoplayBrain::UpgradeToBuy(int coins, const std::vector<int>& prices) {
  int chosen = -1;
  for (size_t i = 0; i < prices.size(); ++i) {
    int price = prices[i];
    // Multiplying avoids the rounding of coins / 4: with 103 coins a price of 25 passes (100) and
    // 26 does not (104).
    if (price < 0 || price * UPGRADE_SHARE > coins) continue;
    if (chosen < 0 || price < prices[static_cast<size_t>(chosen)]) chosen = static_cast<int>(i);
  }
  return chosen;
}

int AutoplayBrain::ChooseTarget(Vector2 wheel, const std::vector<Block>& blocks) {
  int chosen = -1;
  float nearest = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].excluded) continue;
    Vector2 d = blocks[i].position - wheel;
    float distance = d.x * d.x + d.y * d.y;
    if (chosen < 0 || distance < nearest) {
      chosen = static_cast<int>(i);
      nearest = distance;
    }
  }
  return chosen;
}

AutoplayBrain::Keys AutoplayBrain::SteerKeys(Vector2 delta, float deadZone) {
  float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (length <= deadZone) return {};
  // An axis counts when it holds more than 0.383 of the length: (0.9, 0.3) presses right alone,
  // while (0.7, 0.7) presses right and up.
  auto axis = [length](float v) { return std::abs(v) > STEER_SLANT * length ? (v > 0 ? 1 : -1) : 0; };
  return {axis(delta.x), axis(delta.y)};
}

int AutoplayBrain::StrongestPickaxe(const std::vector<int>& owned) {
  int best = 0;
  for (int id : owned) best = id > best ? id : best;
  return best;
}

}  // namespace ow::game
