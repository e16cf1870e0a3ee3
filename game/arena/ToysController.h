#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace ow {
class Transform;
}

namespace ow::game {

class BrickExploder;

// The orb grid: which cell holds which orb, each cell's count of occupied 4-neighbours,
// cells and world positions (halves round to the even cell), the radius search with
// its shared result, removal through the found set, and the sweep of islands and
// one-cell strips. The camera target cell only moves right and up.
class ToysController {
 public:
  BrickExploder* brickExploder = nullptr;
  float levelCompletePercent = 0.05f;
  int totalCount = 0;
  int currentCount = 0;
  float currentPercent = 0;

  void SetGridSettings(Vector3 gridPosition, int width, int height, float orbSize);
  void SetTotalCount(int count);
  void OnAwake();
  void RegisterOrb(Transform* orbTransform, int x, int y);
  Transform* GetOrbByPosition(Vector3 pos) const;
  void ConvertPosition(Vector3 targetPosition, int& x, int& y) const;
  Vector3 GetWorldPosition(int x, int y) const;
  Vector3 GetCameraTargetPosition() const { return GetWorldPosition(_rightX, _topY); }
  // The list is shared: it holds the result until the next search.
  const std::vector<Transform*>& GetOrbsInRadius(int centerX, int centerY, float radius);
  const std::vector<Transform*>& GetOrbsInRadius(Vector3 pos, float radius);
  void ExplodeBricksFromPosition(Vector3 p0, const std::vector<Transform*>& orbs, float explosionForce,
                                 float explosionRadiusFactor, float r, float delay);
  void CheckSmallIslands(float delay, float explosionForce);
  // Empties the found set's cells.
  void KillCachedSearch();

  float GetCurrentPercent() const { return currentPercent; }
  float GetTargetPercent() const { return levelCompletePercent; }
  int GetCamTargetX() const { return _rightX; }
  int GetCamTargetY() const { return _topY; }
  void SetCamTarget(int x, int y) {
    _rightX = x;
    _topY = y;
  }
  int GridSizeX() const { return _gridSizeX; }
  int GridSizeY() const { return _gridSizeY; }
  int Neighbours(int x, int y) const;
  void ShowExplosion(Vector3 /*centerPosition*/) {}

 private:
  static constexpr std::pair<int, int> NEIGHBOURS[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

  Transform* GetOrb(int x, int y) const;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < _gridSizeX && y < _gridSizeY; }
  size_t Index(int x, int y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(_gridSizeY) + static_cast<size_t>(y);
  }
  void ExplodeSmallIslands(float delay, float explosionForce);
  void RefreshPercent();

  std::vector<Transform*> _grid;
  std::vector<int> _gridNeighbours;
  float _orbSize = 0.25f;
  Vector3 _gridPosition;
  int _gridSizeX = 0;
  int _gridSizeY = 0;
  Vector2 _bounds;
  std::vector<std::pair<int, int>> _cachedSearch;
  int _rightX = 0;
  int _topY = 0;
  std::vector<Transform*> _orbsInRadiusResult;
};

}  // namespace ow::game
