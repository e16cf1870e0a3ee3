#pragma once

#include <string>
#include <string_view>

namespace ow::game {

// The second analytics adapter. The game calls it at a few moments, but no service sits
// behind it, so every report is a no-op.
class GAHelper {
 public:
  static void Initialize() {}
  static void OnGameStart() {}
  static void OnMainMenuShow() {}
  static void OnSkinsMenu() {}
  static void OnSkinSet(int /*skinId*/) {}
  static void OnReviveUsed(int /*level*/) {}
  static void OnExtraPickaxeBought(int /*level*/) {}
  static void OnLevelStart(int /*level*/) {}
  static void OnLevelComplete(int /*level*/, int /*time*/) {}
  static void OnLevelFailed(int /*level*/, int /*time*/) {}
  static void SoftSpend(std::string_view /*itemType*/, std::string_view /*itemName*/, int /*amount*/) {}
  static void SoftGained(std::string_view /*source*/, int /*amount*/) {}
  static void OnAdsStarted(std::string_view /*adType*/, std::string_view /*placement*/, std::string_view /*result*/) {}
  static void OnAdsComplete(std::string_view /*adType*/, std::string_view /*placement*/, std::string_view /*result*/) {}
  static void FillParametersForAds(std::string_view /*adType*/, std::string_view /*placement*/,
                                   std::string_view /*result*/) {}
  static void OnPlaytimeUpdate(int /*playtimeMinutes*/) {}

  // "Level_007": the level padded to at least three digits.
  static std::string LevelName(int level);
};

}  // namespace ow::game
