#include "game/feedback/SoundEffectType.h"

#include "engine/core/EnumTable.h"

namespace ow::game {
namespace {
// From none (-1) up to the last playable type; count has no name.
constexpr EnumTable<SoundEffectType, SOUND_EFFECT_TYPE_COUNT + 1> NAMES(
    {"none", "button_click", "screen_show", "dialog_show", "dialog_reward", "final_bubbles", "error", "pickaxe_kill",
     "single_bubble", "button_click_back", "pickaxe_merge", "coin_found", "skin_button_click", "level_completed",
     "character_upgrade", "star_appear", "block_destroy", "pickaxe_hit"},
    SoundEffectType::none);
}  // namespace

std::string_view SoundEffectTypeName(SoundEffectType type) { return NAMES.Name(type); }

std::optional<SoundEffectType> ParseSoundEffectType(std::string_view name) { return NAMES.Parse(name); }

}  // namespace ow::game
