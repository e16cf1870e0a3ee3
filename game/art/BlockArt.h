#pragma once

#include <memory>

#include "game/art/MeshLook.h"
#include "game/catalogue/BlockData.h"

namespace ow::game {

// How a block's surface reads: loose earth, layered rock, coal, metal veins in rock,
// a crystalline mineral, volcanic glass, or gems growing out of rock.
enum class OreStyle { Soil, Rock, Coal, Metal, Mineral, Glass, Gem };

// What a block is drawn with. The texture carries the full colours, so the material's
// "_MainColor" is white; `color` is the block's catalogue colour for effects that tint
// by it (debris, dust).
struct BlockLook : MeshLook {
  OreStyle style = OreStyle::Rock;
  Color color = Color::White();
};

// The looks of the 26 ore blocks, drawn in code: a bevelled cube of one unit with a
// texture by the block's style and colour, and crystals on mineral and gem blocks.
// Each call builds a fresh look (its texture is shared per run); a level makes one per
// block id and shares it.
class BlockArt {
 public:
  static constexpr int TEXTURE_SIZE = 64;
  static OreStyle StyleOf(int blockId);
  static BlockLook Make(const BlockData& block);
  // The same image for the same block, every run.
  static std::shared_ptr<Texture> OreTexture(const BlockData& block, int size = TEXTURE_SIZE);
  static std::shared_ptr<Mesh> BlockMesh(const BlockData& block);
};

}  // namespace ow::game
