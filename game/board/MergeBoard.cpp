/*
 * Keeps the board as one array of places, pickaxes being positive ids, and applies the moves and
 * merges that change it. Load fills the array and SaveTo copies it back out. Add, move and merge
 * calls check their places first and leave the board untouched when they refuse. The pair searches
 * only read, and Merge checks the places it is given again.
 */
#include "game/board/MergeBoard.h"

#include <algorithm>

namespace ow::game {

// Places beyond the end of a short list become EMPTY. True tells the caller that some id was
// changed, so the board differs from the list.
bool MergeBoard::Load(const std::vector<int>& ids) {
  bool clamped = false;
  _highestId = 0;
  for (int i = 0; i < PLACE_COUNT; ++i) {
    int v = static_cast<size_t>(i) < ids.size() ? ids[static_cast<size_t>(i)] : EMPTY;
    // A save from before ids were held to the catalogue may hold tiers past its top.
    if (v > 0 && ClampId(v) != v) {
      v = ClampId(v);
      clamped = true;
    }
    _places[static_cast<size_t>(i)] = v;
    _highestId = std::max(_highestId, v);
  }
  return clamped;
}

void MergeBoard::SaveTo(std::vector<int>& ids) const {
  // Only a short list is resized; entries past PLACE_COUNT in a longer one are kept.
  if (ids.size() < static_cast<size_t>(PLACE_COUNT)) ids.resize(PLACE_COUNT, EMPTY);
  std::copy(_places.begin(), _places.end(), ids.begin());
}

int MergeBoard::StrongestId() const { return std::max(0, *std::max_element(_places.begin(), _places.end())); }

bool MergeBoard::HasFreeCell() const {
  for (int i = 0; i < CELL_COUNT; ++i)
    if (IsEmpty(i)) return true;
  return false;
}

void MergeBoard::FreeCells(std::vector<int>& cells) const {
  cells.clear();
  for (int i = 0; i < CELL_COUNT; ++i)
    if (IsEmpty(i)) cells.push_back(i);
}

// Passing a slot as except asks whether the wheel would still hold something without it.
bool MergeBoard::HasPickaxeOnWheel(int except) const {
  for (int i = FIRST_SLOT; i < PLACE_COUNT; ++i)
    if (!IsEmpty(i) && i != except) return true;
  return false;
}

bool MergeBoard::AddPickaxe(int place, int id) {
  if (!IsPlace(place) || !IsEmpty(place)) return false;
  _places[static_cast<size_t>(place)] = ClampId(id);
  return true;
}

bool MergeBoard::AddGiftBox(int cell) {
  if (!IsCell(cell) || !IsEmpty(cell)) return false;
  _places[static_cast<size_t>(cell)] = GIFT_BOX;
  return true;
}

void MergeBoard::Clear(int place) {
  if (IsPlace(place)) _places[static_cast<size_t>(place)] = EMPTY;
}

bool MergeBoard::Move(int from, int to) {
  if (!IsPlace(from) || !IsPlace(to) || from == to || !IsEmpty(to)) return false;
  _places[static_cast<size_t>(to)] = At(from);
  Clear(from);
  return true;
}

MergeBoard::MergeResult MergeBoard::Merge(int from, int to, const std::function<bool()>& luckyRoll) {
  MergeResult result;
  if (!IsPlace(from) || !IsPlace(to) || from == to) return result;
  int a = At(from);
  if (a <= 0 || a != At(to) || a >= _topId) return result;
  result.merged = true;
  result.id = a + 1;
  // The roll is made only when two tiers up still exists: with a top of 10, a pair of 8s may
  // become a 10, while a pair of 9s becomes a 10 without calling luckyRoll.
  if (a < _topId - 1 && luckyRoll && luckyRoll()) {
    result.id = a + 2;
    result.lucky = true;
  }
  result.id = std::min(result.id, _topId);
  Clear(from);
  _places[static_cast<size_t>(to)] = result.id;
  if (result.id > _highestId) {
    _highestId = result.id;
    result.newHighest = true;
  }
  return result;
}

// A negative partnerFrom means one range searched against itself: partners start at i + 1, so a
// place never pairs with itself. The lowest matching first place wins.
MergeBoard::Pair MergeBoard::FindPair(int firstFrom, int firstTo, int partnerFrom, int partnerTo) const {
  for (int i = firstFrom; i <= firstTo; ++i) {
    int v = At(i);
    if (v == EMPTY) continue;
    for (int j = partnerFrom < 0 ? i + 1 : partnerFrom; j <= partnerTo; ++j)
      if (At(j) == v) return {i, j};
  }
  return {};
}

MergeBoard::Pair MergeBoard::CellPair() const { return FindPair(0, CELL_COUNT - 2, -1, CELL_COUNT - 1); }

MergeBoard::Pair MergeBoard::SlotPair() const { return FindPair(FIRST_SLOT, PLACE_COUNT - 2, -1, PLACE_COUNT - 1); }

MergeBoard::Pair MergeBoard::CellSlotPair() const { return FindPair(0, CELL_COUNT - 1, FIRST_SLOT, PLACE_COUNT - 1); }

int MergeBoard::FirstPickaxeCell() const {
  for (int i = 0; i < CELL_COUNT; ++i)
    if (IsPickaxe(i)) return i;
  return -1;
}

}  // namespace ow::game
