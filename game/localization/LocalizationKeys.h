#pragma once

#include <array>

namespace ow::game {

// Keys that code looks up itself (labels with a Localize name theirs in the scene). The
// data check makes sure each has a text in every language.
class LocalizationKeys {
 public:
  static constexpr const char* LEVEL_0 = "level_0";                        // {0}: the level number
  static constexpr const char* MINING_DESCRIPTION = "mining_description";  // {0}: coins a second, {1}: the most
  static constexpr const char* LOADING_PROGRESS = "loading_progress";      // {0}: percent
  static constexpr const char* AD_TITLE = "ad_title";
  static constexpr const char* AD_VIDEO_BODY = "ad_video_body";
  static constexpr const char* AD_INTERSTITIAL_BODY = "ad_interstitial_body";
  static constexpr const char* AD_REWARD_IN = "ad_reward_in";  // {0}: seconds
  static constexpr const char* AD_REWARD_EARNED = "ad_reward_earned";
  static constexpr const char* AD_CLOSE_TO_CONTINUE = "ad_close_to_continue";
  static constexpr const char* SMOKE_GOLD = "smoke_gold";      // {0}: coins
  static constexpr const char* SMOKE_CLICKS = "smoke_clicks";  // {0}: clicks
  static constexpr const char* SMOKE_GREETING = "smoke_greeting";
  static constexpr const char* FX_GREAT = "fx_great";
  static constexpr const char* FX_LUCKY = "fx_lucky";
  static constexpr const char* FX_SHOWCASE = "fx_showcase";

  static constexpr std::array<const char*, 15> ALL = {
      LEVEL_0,      MINING_DESCRIPTION, LOADING_PROGRESS,     AD_TITLE,   AD_VIDEO_BODY, AD_INTERSTITIAL_BODY,
      AD_REWARD_IN, AD_REWARD_EARNED,   AD_CLOSE_TO_CONTINUE, SMOKE_GOLD, SMOKE_CLICKS,  SMOKE_GREETING,
      FX_GREAT,     FX_LUCKY,           FX_SHOWCASE};
};

}  // namespace ow::game
