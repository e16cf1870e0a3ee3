#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/feedback/FxType.h"
#include "game/localization/LocalizationKeys.h"

namespace ow::game {

class FxManagerSettings;

// The effect templates the game pools, made in code like the rest of its art:
//  - GreatLabel: "Great!" popping up over a critically hit block, on the level HUD (its
//    animation is the CritFx on its "Content");
//  - CoinGold: "+N" and a coin over a block that paid double (the caller sets the text
//    through the FxPopLabel on the copy);
//  - OreExplosion: a world-space burst of chunks and dust, tinted through the
//    OreExplosionFx on the copy with the block's material;
//  - LuckyLabel: "Lucky!" over a merge that jumped two levels, on the lobby screen;
//  - Coin: the coin image CoinsEffect flies to the coin counter.
// Labels are localized keys, looked up each time a copy is lent.
class FxTemplates {
 public:
  static constexpr const char* GREAT_KEY = LocalizationKeys::FX_GREAT;
  static constexpr const char* LUCKY_KEY = LocalizationKeys::FX_LUCKY;
  static constexpr const char* COIN_LABEL = "+{0}<sprite name=\"coin_o\">";  // {0}: coins
  // Canvas units above the hit around which the critical-hit label rises.
  static constexpr float GREAT_LIFT = 90;

  static Template GreatLabel();
  static Template CoinGold();
  static Template OreExplosion();
  static Template LuckyLabel();
  static Template Coin(float size = 72);

  // The template of a type, or an empty one (no build) for types the game does not use.
  static Template ForType(FxType type);
  // The set the shipped fx_settings.json holds.
  static void FillDefaults(FxManagerSettings& settings);
};

}  // namespace ow::game
