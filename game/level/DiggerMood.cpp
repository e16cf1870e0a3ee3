/*
 * Swaps the head texture to match a mood and counts a timed mood down in Update, which goes back
 * to Calm through Show itself.
 */
#include "game/level/DiggerMood.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catalogue/SkinsCollection.h"

namespace ow::game {

void DiggerMood::Show(FaceSkinArt::Mood mood, float seconds) {
  // When the countdown in Update ends, _left is no longer above zero and the mood looks lasting
  // here; that call still gets through because its seconds are 0.
  const bool lasting = _mood != FaceSkinArt::Mood::Calm && _left <= 0;
  if (seconds > 0 && lasting) return;
  _mood = mood;
  _left = seconds;
  if (!face || !skins) return;
  if (mood == FaceSkinArt::Mood::Calm) {
    face->SetSharedMaterial(skins->HeadMaterial());
    return;
  }
  const UnitSkinData* skin = skins->GetSkinById(skins->AppliedSkinId());
  if (!skin) skin = skins->GetSkinById(skins->GetDefaultSkinId());
  const std::string head = FaceSkinArt::HeadName(skin ? std::string_view(skin->headTex) : "head_miner", mood);
  face->GetMaterial().SetMainTexture(skins->TextureNamed(head));
}

void DiggerMood::Update(float dt) {
  if (_left <= 0) return;
  _left -= dt;
  if (_left <= 0) Show(FaceSkinArt::Mood::Calm);
}

}  // namespace ow::game
