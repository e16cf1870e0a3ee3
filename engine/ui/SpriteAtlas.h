#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Graphics.h"

namespace ow {

// The icons labels can show inline with <sprite name="...">: a name to texture map.
// The shared atlas starts with a procedural "coin_o" coin; the game registers more.
class SpriteAtlas {
 public:
  static constexpr const char* COIN = "coin_o";

  SpriteAtlas() = default;
  // The atlas labels use; holds "coin_o" from the start and never changes.
  static const SpriteAtlas& Shared();

  void Register(std::string name, std::shared_ptr<Texture> texture);
  // Null when there is no sprite of that name.
  std::shared_ptr<Texture> Find(std::string_view name) const;

  // A gold coin with a rim and a raised ring, `size` pixels square, shared: never change it.
  static std::shared_ptr<Texture> MakeCoin(int size = 64);

 private:
  static std::shared_ptr<Texture> PaintCoin(int size);

  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _sprites;
};

}  // namespace ow
