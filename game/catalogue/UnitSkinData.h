#pragma once

#include <string>

namespace ow::game {

// One face skin of the digger. The three pictures are named, not held: the art draws
// each texture of that name (SkinsCollection::textures gives them).
struct UnitSkinData {
  std::string localizationKey;
  int id = 0;
  std::string icon;     // the skin button's picture
  std::string headTex;  // on the digger's head material
  std::string handTex;  // on the digger's hand material

  int GetId() const { return id; }
  const std::string& GetIcon() const { return icon; }
  const std::string& GetHeadTexture() const { return headTex; }
  const std::string& GetHandTexture() const { return handTex; }
};

}  // namespace ow::game
