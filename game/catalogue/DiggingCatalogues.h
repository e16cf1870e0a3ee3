#pragma once

namespace ow::game {

// Fills the shared catalogue assets (pickaxes, blocks, skills, level balance and level files, skins, themes)
// from assets/data and indexes them. Start-up calls it once, before anything reads them.
class DiggingCatalogues {
 public:
  static void LoadAll();
};

}  // namespace ow::game
