/*
 * Keeps the orb grid and takes orbs out of it. A radius search or the island sweep fills
 * `_cachedSearch` with cells; the explosion methods hand the orbs to `brickExploder`, then
 * KillCachedSearch empties those cells and updates the counts. SetGridSettings must come before
 * RegisterOrb, and SetTotalCount before a sweep, since the share left is measured against that
 * total and is 0 without one.
 */
#include "game/arena/ToysController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/digging/BrickExploder.h"

namespace ow::game {

namespace {
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void ToysController::SetGridSettings(Vector3 gridPosition, int width, int height, float orbSize) {
  _gridSizeX = std::max(width, 0);
  _gridSizeY = std::max(height, 0);
  size_t cells = static_cast<size_t>(_gridSizeX) * static_cast<size_t>(_gridSizeY);
  _grid.assign(cells, nullptr);
  _gridNeighbours.assign(cells, 0);
  _gridPosition = gridPosition;
  _orbSize = orbSize;
  // The centre of cell (0, 0) relative to the grid position: 4 cells of 0.25 give 0.125 - 0.5 =
  // -0.375.
  _bounds = {orbSize / 2 - static_cast<float>(_gridSizeX) * orbSize / 2,
             orbSize / 2 - static_cast<float>(_gridSizeY) * orbSize / 2};
  _cachedSearch.clear();
  _rightX = 0;
  _topY = 0;
}

void ToysController::SetTotalCount(int count) {
  totalCount = count;
  RefreshPercent();
}

void ToysController::RefreshPercent() {
  currentPercent = totalCount > 0 ? static_cast<float>(currentCount) / static_cast<float>(totalCount) : 0.0f;
}

// Zeroes the count but leaves the cells, so it belongs before the orbs are registered.
void ToysController::OnAwake() {
  _cachedSearch.clear();
  currentCount = 0;
  currentPercent = 0;
}

// Register a cell once: a second call would raise the counts again for the same cell.
void ToysController::RegisterOrb(Transform* orbTransform, int x, int y) {
  if (!Inside(x, y)) return;
  _grid[Index(x, y)] = orbTransform;
  ++currentCount;
  for (auto [dx, dy] : NEIGHBOURS)
    if (Inside(x + dx, y + dy)) ++_gridNeighbours[Index(x + dx, y + dy)];
}

Transform* ToysController::GetOrb(int x, int y) const { return Inside(x, y) ? _grid[Index(x, y)] : nullptr; }

int ToysController::Neighbours(int x, int y) const { return Inside(x, y) ? _gridNeighbours[Index(x, y)] : 0; }

Transform* ToysController::GetOrbByPosition(Vector3 pos) const {
  int x = 0;
  int y = 0;
  ConvertPosition(pos, x, y);
  return GetOrb(x, y);
}

void ToysController::ConvertPosition(Vector3 targetPosition, int& x, int& y) const {
  // The result may lie outside the grid, which GetOrb answers with null. With the grid at 0, an
  // offset of -0.375 and cells of 0.25, x = 0.1 gives 1.9 and so cell 2.
  x = RoundHalfEven((targetPosition.x - _gridPosition.x - _bounds.x) / _orbSize);
  y = RoundHalfEven((targetPosition.y - _gridPosition.y - _bounds.y) / _orbSize);
}

Vector3 ToysController::GetWorldPosition(int x, int y) const {
  return {static_cast<float>(x) * _orbSize + _bounds.x + _gridPosition.x,
          static_cast<float>(y) * _orbSize + _bounds.y + _gridPosition.y, _gridPosition.z};
}

const std::vector<Transform*>& ToysController::GetOrbsInRadius(int centerX, int centerY, float radius) {
  if (_orbsInRadiusResult.capacity() < 64) _orbsInRadiusResult.reserve(64);
  _orbsInRadiusResult.clear();
  _cachedSearch.clear();
  // The radius becomes whole cells: 0.6 over 0.25 is 2.4, so 2. An orb (1, 1) away is then inside,
  // as 2 <= 4, and one (2, 1) away is outside, as 5 > 4.
  int e = RoundHalfEven(radius / _orbSize);
  for (int y = std::max(0, centerY - e); y <= std::min(_gridSizeY - 1, centerY + e); ++y) {
    for (int x = std::max(0, centerX - e); x <= std::min(_gridSizeX - 1, centerX + e); ++x) {
      Transform* orb = _grid[Index(x, y)];
      if (orb && (y - centerY) * (y - centerY) + (x - centerX) * (x - centerX) <= e * e) {
        _cachedSearch.emplace_back(x, y);
        _orbsInRadiusResult.push_back(orb);
      }
    }
  }
  return _orbsInRadiusResult;
}

const std::vector<Transform*>& ToysController::GetOrbsInRadius(Vector3 pos, float radius) {
  int x = 0;
  int y = 0;
  ConvertPosition(pos, x, y);
  return GetOrbsInRadius(x, y, radius);
}

void ToysController::KillCachedSearch() {
  for (auto [x, y] : _cachedSearch) {
    if (!Inside(x, y)) continue;
    _grid[Index(x, y)] = nullptr;
    for (auto [dx, dy] : NEIGHBOURS)
      if (Inside(x + dx, y + dy)) --_gridNeighbours[Index(x + dx, y + dy)];
    _rightX = std::max(_rightX, x);
    _topY = std::max(_topY, y);
  }
  // Subtracts the size of the whole set, so the set must hold occupied cells without repeats.
  currentCount -= static_cast<int>(_cachedSearch.size());
  RefreshPercent();
  _cachedSearch.clear();
}

void ToysController::ExplodeBricksFromPosition(Vector3 p0, const std::vector<Transform*>& orbs, float explosionForce,
                                               float explosionRadiusFactor, float r, float delay) {
  Vector3 blast{p0.x, p0.y - r, p0.z + 3};
  // A copy: `orbs` may be the shared search result.
  std::vector<Transform*> list = orbs;
  for (size_t i = 0; i < list.size(); ++i)
    if (brickExploder)
      brickExploder->ExplodeBrick(*list[i], blast, delay, r, explosionForce, explosionRadiusFactor,
                                  i + 1 == list.size());
  // Empties the cells of the last search, not those of `orbs`, so the caller must pass that
  // search's result with no other search in between.
  KillCachedSearch();
}

void ToysController::CheckSmallIslands(float delay, float explosionForce) {
  auto inFound = [&](int x, int y) {
    return std::find(_cachedSearch.begin(), _cachedSearch.end(), std::pair{x, y}) != _cachedSearch.end();
  };
  for (int x = 0; x < _gridSizeX; ++x) {
    for (int y = 0; y < _gridSizeY; ++y) {
      if (!_grid[Index(x, y)] || inFound(x, y)) continue;
      int n = _gridNeighbours[Index(x, y)];
      // A 2x2 block stays, as each orb's two neighbours are at right angles; a lone row of three
      // goes whole, its ends with one neighbour and its middle as a strip. Cells are only listed
      // here, so the neighbour counts hold still during the scan.
      bool strip = n == 2 && ((GetOrb(x - 1, y) && GetOrb(x + 1, y)) || (GetOrb(x, y - 1) && GetOrb(x, y + 1)));
      if (n < 2 || strip) _cachedSearch.emplace_back(x, y);
    }
  }
  delay += 0.1f;
  ExplodeSmallIslands(delay, explosionForce);
  // The call above has already refreshed the share. At or below the limit the rest goes too: 40
  // left of 1000 is 0.04 against 0.05.
  if (currentPercent <= levelCompletePercent) {
    for (int x = 0; x < _gridSizeX; ++x)
      for (int y = 0; y < _gridSizeY; ++y)
        if (_grid[Index(x, y)]) _cachedSearch.emplace_back(x, y);
  }
  ExplodeSmallIslands(delay, explosionForce);
}

void ToysController::ExplodeSmallIslands(float delay, float explosionForce) {
  for (size_t i = 0; i < _cachedSearch.size(); ++i) {
    auto [x, y] = _cachedSearch[i];
    Transform* orb = _grid[Index(x, y)];
    if (!orb || !brickExploder) continue;
    Vector3 at = orb->Position() + Vector3{0, 0, 3};
    brickExploder->ExplodeBrick(*orb, at, delay, delay, explosionForce, 1, i + 1 == _cachedSearch.size());
  }
  // Runs after the loop, which still reads the orbs from their cells; the cells are emptied even
  // without a `brickExploder`.
  KillCachedSearch();
}

}  // namespace ow::game
