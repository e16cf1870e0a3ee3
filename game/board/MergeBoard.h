#pragma once

#include <array>
#include <functional>
#include <vector>

namespace ow::game {

// What the merge board holds, apart from how it is shown or touched: 17 places in one
// index space shared with the profile's id list (PlayerData::OwnedWeapons): the 3 x 3
// cells first (row x 3 + column, row 0 at the bottom, column 0 on the left), then the
// wheel's 8 slots. An entry is 0 for an empty place, a pickaxe id (1 .. the catalogue's
// top id) or GIFT_BOX; any negative entry counts as a gift box.
class MergeBoard {
 public:
  static constexpr int COLUMNS = 3;
  static constexpr int ROWS = 3;
  static constexpr int CELL_COUNT = COLUMNS * ROWS;
  static constexpr int SLOT_COUNT = 8;
  static constexpr int PLACE_COUNT = CELL_COUNT + SLOT_COUNT;
  static constexpr int FIRST_SLOT = CELL_COUNT;  // the slot a new level pre-fills
  static constexpr int EMPTY = 0;
  static constexpr int GIFT_BOX = -1;

  static constexpr bool IsPlace(int place) { return place >= 0 && place < PLACE_COUNT; }
  static constexpr bool IsCell(int place) { return place >= 0 && place < CELL_COUNT; }
  static constexpr bool IsSlot(int place) { return place >= FIRST_SLOT && place < PLACE_COUNT; }
  static constexpr int SlotPlace(int slot) { return FIRST_SLOT + slot; }
  // The cell at a column and row, -1 off the board.
  static constexpr int CellAt(int column, int row) {
    return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS ? row * COLUMNS + column : -1;
  }

  // Two places whose entries match, or none (both -1).
  struct Pair {
    int first = -1;
    int second = -1;
    bool Found() const { return first >= 0; }
    bool operator==(const Pair&) const = default;
  };

  struct MergeResult {
    bool merged = false;  // false: the held pickaxe goes back, nothing changed
    int id = 0;           // the id now at the target
    bool lucky = false;   // two ids up instead of one
    bool newHighest = false;
  };

  // `topId` is the catalogue's highest pickaxe id; below 1 no id is held to it.
  explicit MergeBoard(int topId = 0) : _topId(topId) {}

  int TopId() const { return _topId; }
  // An id past the top (or below 1) becomes the top id, as the catalogue reads it.
  int ClampId(int id) const { return _topId < 1 || (id >= 1 && id <= _topId) ? id : _topId; }

  // Takes the list's first 17 entries (missing ones are empty), holding pickaxe ids to
  // the top id; the highest id present becomes the board's highest. Returns whether an
  // entry had to be clamped, so the caller can write the list back.
  bool Load(const std::vector<int>& ids);
  // Writes the 17 places into the list's first 17 entries, growing a short list.
  void SaveTo(std::vector<int>& ids) const;

  int At(int place) const { return IsPlace(place) ? _places[static_cast<size_t>(place)] : EMPTY; }
  bool IsEmpty(int place) const { return At(place) == EMPTY; }
  bool IsGiftBox(int place) const { return At(place) < 0; }
  bool IsPickaxe(int place) const { return At(place) > 0; }
  // The id in wheel slot `slot` (0..7).
  int SlotId(int slot) const { return At(SlotPlace(slot)); }
  // The highest id present when the board loaded, raised by merges (not by additions).
  int HighestId() const { return _highestId; }
  // The strongest pickaxe id anywhere, 0 when there is none.
  int StrongestId() const;

  bool HasFreeCell() const;
  // The free cells 0..8 in order, into `cells` (cleared first, so a caller can reuse it).
  void FreeCells(std::vector<int>& cells) const;
  // A pickaxe on some wheel slot other than `except` (a raised pickaxe is not in its slot).
  bool HasPickaxeOnWheel(int except = -1) const;

  // Puts pickaxe `id` (held to the top id) on an empty place; false when the place is
  // taken or not a place.
  bool AddPickaxe(int place, int id);
  bool AddGiftBox(int cell);
  void Clear(int place);
  // Moves the content of `from` onto the empty place `to`.
  bool Move(int from, int to);
  // The merge rule: equal ids below the top id merge into the next id on `to`, or two up
  // when `luckyRoll` says so; it is asked only while two up still lies within the top id.
  MergeResult Merge(int from, int to, const std::function<bool()>& luckyRoll);

  // Pair searches: the lowest first index that has a partner, and that partner's lowest
  // index; an entry pairs with an equal non-zero one (two gift boxes pair too).
  Pair CellPair() const;         // cell with cell
  Pair SlotPair() const;         // slot with slot
  Pair CellSlotPair() const;     // cell with slot
  int FirstPickaxeCell() const;  // the lowest cell holding a pickaxe, -1 when none

 private:
  Pair FindPair(int firstFrom, int firstTo, int partnerFrom, int partnerTo) const;

  std::array<int, PLACE_COUNT> _places{};
  int _topId = 0;
  int _highestId = 0;
};

}  // namespace ow::game
