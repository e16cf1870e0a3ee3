/*
 * Turns snapshots of the lobby or the level into single decisions and keeps no state between
 * calls. Board cells and wheel slots share one numbering, cells from 0 up to CELLS and slots from
 * there up to PLACES, so a drag is just two indices. Plans of several moves arise because the
 * caller asks again after each one.
 */
#include "game/autoplay/AutoplayBrain.h"

#include <cmath>
#include <optional>

namespace ow::game {
namespace {

constexpr int CELLS = MergeBoard::CELL_COUNT;
constexpr int PLACES = MergeBoard::PLACE_COUNT;

// Searches from `begin` up to but not including `end`; `skip` lets the caller find the second of a
// pair.
int FirstOf(const MergeBoard& board, int value, int begin, int end, int skip = -1) {
  for (int i = begin; i < end; ++i)
    if (i != skip && board.At(i) == value) return i;
  return -1;
}

AutoplayBrain::Move Drag(int from, int to) { return {AutoplayBrain::Move::Kind::Drag, from, to}; }

std::optional<AutoplayBrain::Move> Merge(const MergeBoard& board) {
  // Ids rise from 1, so the lowest pair is found first. The top id is left out, as there is
  // nothing above it to merge into.
  for (int id = 1; id < board.TopId(); ++id) {
    int count = 0;
    for (int i = 0; i < PLACES; ++i) count += board.At(i) == id ? 1 : 0;
    if (count < 2) continue;
    // The merged pickaxe stays where the target was: on the wheel when one of them is.
    int target = FirstOf(board, id, CELLS, PLACES);
    if (target < 0) target = FirstOf(board, id, 0, CELLS);
    // The other one is taken from the cells first, so a wheel slot is emptied only when both are
    // on the wheel.
    int source = FirstOf(board, id, 0, CELLS, target);
    if (source < 0) source = FirstOf(board, id, CELLS, PLACES, target);
    return Drag(source, target);
  }
  return std::nullopt;
}

std::optional<AutoplayBrain::Move> Arm(const MergeBoard& board) {
  int best = -1;
  for (int i = 0; i < CELLS; ++i)
    if (board.IsPickaxe(i) && (best < 0 || board.At(i) > board.At(best))) best = i;
  if (best < 0) return std::nullopt;
  int freeSlot = FirstOf(board, MergeBoard::EMPTY, CELLS, PLACES);
  if (freeSlot >= 0) return Drag(best, freeSlot);
  int weakest = -1;
  for (int i = CELLS; i < PLACES; ++i)
    if (weakest < 0 || board.At(i) < board.At(weakest)) weakest = i;
  int freeCell = FirstOf(board, MergeBoard::EMPTY, 0, CELLS);
  // Frees a slot only; the next call fills it with `best`. The comparison is strict, so equal
  // pickaxes are not swapped for ever.
  if (weakest >= 0 && freeCell >= 0 && board.At(weakest) < board.At(best)) return Drag(weakest, freeCell);
  return std::nullopt;
}

}  // namespace

AutoplayBrain::Move AutoplayBrain::NextLobbyMove(const Lobby& lobby) {
  const MergeBoard& board = lobby.board;
  if (int gift = FirstOf(board, MergeBoard::GIFT_BOX, 0, CELLS); gift >= 0) return {Move::Kind::OpenGift, gift, gift};
  if (lobby.price > 0 && lobby.coins >= lobby.price && board.HasFreeCell()) return {Move::Kind::Buy};
  if (auto merge = lobby.seesMerges ? Merge(board) : std::nullopt) return *merge;
  if (auto arm = Arm(board)) return *arm;
  for (int i = CELLS; i < PLACES; ++i)
    if (board.IsPickaxe(i)) return {Move::Kind::Start};
  return {};
}

bool AutoplayBrain::Stranded(const Lobby& lobby) {
  if (lobby.price > 0 && lobby.coins >= lobby.price && lobby.board.HasFreeCell()) return false;
  for (int i = 0; i < PLACES; ++i)
    if (lobby.board.At(i) != MergeBoard::EMPTY) return false;
  return true;
}

int AutoplayBrain::UpgradeToBuy(int coins, const std::vector<int>& prices, int share) {
  int chosen = -1;
  for (size_t i = 0; i < prices.size(); ++i) {
    int price = prices[i];
    // With 100 coins and a share of 4, prices up to 25 pass. Among equal prices the first skill
    // stays chosen.
    if (price < 0 || price * share > coins) continue;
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
  // An axis is pressed when it makes up more than 0.383 of the length: (3, 1) gives 0.32 for y, so
  // only right; (3, 2) gives 0.55, so right and up.
  auto axis = [length](float v) { return std::abs(v) > STEER_SLANT * length ? (v > 0 ? 1 : -1) : 0; };
  return {axis(delta.x), axis(delta.y)};
}

}  // namespace ow::game
