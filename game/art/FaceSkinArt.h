#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Graphics.h"

namespace ow::game {

// The digger's face skins, drawn in code. Each look gives three textures by name:
// "head_<look>" (the round head with its headwear, on transparent; "head_<look>_glad",
// "_sad" and "_surprised" are the same head with that expression), "hands_<look>" (one
// glove, the left; the right hand is the same picture mirrored) and "icon_<look>" (the
// skin button's picture, in the lower right quarter of its square; the icon quad shows
// only that quarter).
class FaceSkinArt {
 public:
  static constexpr int HEAD_SIZE = 256;
  static constexpr int HAND_SIZE = 128;
  static constexpr int ICON_SIZE = 256;
  static constexpr std::string_view DEFAULT_LOOK = "miner";

  enum class Mood { Calm, Glad, Sad, Surprised };
  // The name of `headTexture`'s head with `mood` ("head_cat" and Sad: "head_cat_sad").
  static std::string HeadName(std::string_view headTexture, Mood mood);

  // The names of the looks ("miner", "cat", "robot", ...).
  static std::span<const std::string_view> Looks();
  // Whether the art draws a texture of this name.
  static bool Has(std::string_view textureName);
  // The texture of a name, painted when first drawn and shared for the run. An unknown
  // name is one error line (once per name and run) and the same kind of texture of the
  // "miner" look.
  static std::shared_ptr<Texture> Shared(std::string_view textureName);
  // The texture of a name, painted now (unknown: the "miner" look's, silently).
  static std::shared_ptr<Texture> Make(std::string_view textureName);
};

}  // namespace ow::game
