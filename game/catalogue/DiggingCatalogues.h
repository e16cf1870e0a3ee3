#pragma once

namespace ow::game {

class GameContext;

// Fills the context's catalogues (pickaxes, blocks, skills, level balance and level files, skins, themes)
// from assets/data and indexes them. Start-up calls it once, before anything reads them.
class DiggingCatalogues {
 public:
  static void LoadAll(GameContext& context);
};

}  // namespace ow::game
