/*
 * Builds the object trees of the pooled effects in code, as templates whose build function fills
 * an empty root object. The labels share one builder driven by a style, which stacks a glow,
 * outline copies and a face under a moving content node and wires them to FxPopLabel. The ore
 * explosion is three one-shot particle bursts wired to OreExplosionFx. ForType joins a type to its
 * template, and FillDefaults uses it to make the built-in effect set.
 */
#include "game/feedback/FxTemplates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Textures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/context/DataAssets.h"
#include "game/feedback/CritFx.h"
#include "game/feedback/FxManagerSettings.h"
#include "game/feedback/FxPopLabel.h"
#include "game/feedback/OreExplosionFx.h"

namespace ow::game {

namespace {

// What differs between labels. The glow and the outline offsets are derived from fontSize, so a
// resized label keeps its proportions. With critLift set, duration and rise have no effect, since
// FxPopLabel reads them only when it animates.
struct LabelStyle {
  std::string key;
  float fontSize = 72;
  Color face;
  Color outline;
  Color glow;
  float duration = 1.0f;
  float rise = 90;
  // > 0: the critical-hit pop-up (CritFx) animates the label instead, around this height
  // above the point it is lent at.
  float critLift = 0;
};

// Outline copies show the inline coin as a dark disc of the same size, so the coin gets
// the same rim as the letters instead of being drawn again beside itself.
// Kept by the running engine's game context: the textures go with the engine that drew them.
struct OutlineAtlases {
  // Texts hold plain pointers to these atlases, so an entry must not be replaced or erased while a
  // label uses it.
  std::map<std::uint32_t, std::unique_ptr<SpriteAtlas>> byColor;
};

const SpriteAtlas& OutlineAtlas(Color outline) {
  auto& atlases = DataAssets::Get<OutlineAtlases>().byColor;
  // Packs red, green and blue into the top three bytes and leaves the lowest zero: pure red gives
  // 0xFF000000. Alpha is left out, so outlines differing only in alpha share one atlas.
  auto key = static_cast<std::uint32_t>(outline.r * 255) << 24 | static_cast<std::uint32_t>(outline.g * 255) << 16 |
             static_cast<std::uint32_t>(outline.b * 255) << 8;
  std::unique_ptr<SpriteAtlas>& atlas = atlases[key];
  if (!atlas) {
    atlas = std::make_unique<SpriteAtlas>();
    atlas->Register(SpriteAtlas::COIN, Textures::Circle(64, outline));
  }
  return *atlas;
}

Text* AddText(Transform* parent, const char* name, Vector2 offset, const LabelStyle& style, Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetSizeDelta({520, 130});
  rect->SetAnchoredPosition(offset);
  auto* text = rect->GetGameObject().AddComponent<Text>();
  text->fontSize = style.fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->wrap = false;
  text->color = color;
  return text;
}

// The tree is root, an optional Lift, Content, then the glow and texts. The root stays where the
// copy is lent and takes the pop scale, while Content carries all the visible parts as they rise.
void BuildLabel(GameObject& root, const LabelStyle& style) {
  auto* rootRect = root.AddComponent<RectTransform>();
  rootRect->SetSizeDelta({520, 130});
  auto* group = root.AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;

  Transform* holder = &root.GetTransform();
  // The height sits on a node of its own, so Content still starts from a local zero and an
  // animation of its position needs no offset.
  if (style.critLift > 0) {
    RectTransform* lift = RectTransform::Create("Lift", holder);
    lift->SetSizeDelta({520, 130});
    lift->SetAnchoredPosition({0, style.critLift});
    holder = &lift->GetTransform();
  }
  RectTransform* content = RectTransform::Create("Content", holder);
  content->SetSizeDelta({520, 130});
  Transform* parent = &content->GetTransform();

  RectTransform* glowRect = RectTransform::Create("Glow", parent);
  // A font size of 60 gives a glow of 312 by 144.
  glowRect->SetSizeDelta({style.fontSize * 5.2f, style.fontSize * 2.4f});
  auto* glow = glowRect->GetGameObject().AddComponent<Image>();
  // The gradient is white so that the image colour alone sets the glow's tint.
  glow->sprite = Textures::RadialGradient(128, Color::White(), Color::White().WithAlpha(0));
  glow->color = style.glow;
  glow->raycastTarget = false;

  auto* label = root.AddComponent<FxPopLabel>();
  label->key = style.key;
  label->duration = style.duration;
  label->rise = style.rise;
  label->group = group;
  label->content = parent;
  // FxPopLabel must stop animating here, or two components would drive the same label.
  if (style.critLift > 0) {
    label->animate = false;
    content->GetGameObject().AddComponent<CritFx>()->canvas = group;
  }
  // A drop shadow, then a ring of copies for the outline, then the face on top.
  const float o = std::max(3.0f, style.fontSize * 0.055f);
  // The first offset is the shadow, the other eight the ring. At font size 60, o is 3.3: the
  // shadow lies 7.26 down, the corner copies 3.3 out on both axes and the side copies 3.96 out on
  // one, which keeps the ring nearly round. Sizes under about 55 use the minimum of 3.
  const Vector2 offsets[] = {{0, -o * 2.2f}, {-o, -o},       {o, -o},        {-o, o},      {o, o},
                             {0, o * 1.2f},  {0, -o * 1.2f}, {-o * 1.2f, 0}, {o * 1.2f, 0}};
  for (Vector2 offset : offsets) {
    // Only the shadow, at -2.2 o, is below -2 o; the lowest ring copy is at -1.2 o.
    Color color = offset.y < -o * 2 ? style.outline.WithAlpha(0.45f) : style.outline;
    Text* copy = AddText(parent, "Outline", offset, style, color);
    copy->spriteAtlas = &OutlineAtlas(style.outline);
    label->outline.push_back(copy);
  }
  label->face = AddText(parent, "Face", {0, 0}, style, style.face);
}

// The build function holds its own copy of the style, because it runs after the caller's temporary
// is gone.
Template LabelTemplate(const char* name, const LabelStyle& style) {
  return {name, [style](GameObject& root) { BuildLabel(root, style); }};
}

// With no loop and a zero rate, particles come only from the burstCount the caller sets.
ParticleSystem* Burst(GameObject& root, const char* name) {
  GameObject* object = GameObject::Create(name, &root.GetTransform());
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->loop = false;
  particles->rateOverTime = 0;
  particles->shape = ParticleSystem::Shape::Sphere;
  return particles;
}

}  // namespace

Template FxTemplates::GreatLabel() {
  // Critical hits come often while digging: a smaller label, popped by CritFx (rise,
  // grow, fade on tweens kept for the next lend) a little above the hit, so that it ends
  // clear of the wheel.
  return LabelTemplate("Great Label", {.key = GREAT_KEY,
                                       .fontSize = 56,
                                       .face = Color::FromHex(0xFFE347FF),
                                       .outline = Color::FromHex(0x8C2A00FF),
                                       .glow = Color::FromHex(0xFF9A1E66),
                                       .critLift = GREAT_LIFT});
}

Template FxTemplates::CoinGold() {
  return LabelTemplate("Coin Gold Label", {.key = "",
                                           .fontSize = 60,
                                           .face = Color::FromHex(0xFFF1A8FF),
                                           .outline = Color::FromHex(0x6B3A00FF),
                                           .glow = Color::FromHex(0xFFC93C55),
                                           .duration = 1.0f,
                                           .rise = 80});
}

Template FxTemplates::LuckyLabel() {
  return LabelTemplate("Lucky Label", {.key = LUCKY_KEY,
                                       .fontSize = 76,
                                       .face = Color::FromHex(0x9BFF6AFF),
                                       .outline = Color::FromHex(0x0E4A2AFF),
                                       .glow = Color::FromHex(0x4BE3FF66),
                                       .duration = 1.2f,
                                       .rise = 100});
}

// The longest particle life, 0.9 seconds, stays under the default lifeTime of 1. Keep it so when
// tuning, since a returned copy has its particles cleared.
Template FxTemplates::OreExplosion() {
  return {"Ore Explosion", [](GameObject& root) {
            auto* fx = root.AddComponent<OreExplosionFx>();
            ParticleSystem* chunks = Burst(root, "Chunks");
            chunks->burstCount = 16;
            chunks->duration = 0.1f;
            chunks->shapeRadius = 0.35f;
            chunks->startSpeed = {2.5f, 5.5f};
            chunks->startSize = {0.16f, 0.34f};
            chunks->startLifetime = {0.55f, 0.9f};
            chunks->startRotation = {0, 360};
            chunks->angularVelocity = {-540, 540};
            chunks->gravityModifier = 0.9f;
            chunks->drag = 0.6f;
            chunks->sizeOverLifetimeEnd = 0.35f;
            chunks->colorOverLifetimeStart = Color::White();
            chunks->colorOverLifetimeEnd = Color::FromHex(0xC8C8C8FF);
            chunks->GetMaterial().SetMainTexture(
                Textures::RoundedRect(32, 32, 7, Color::White(), 3, Color::FromHex(0x00000066)));
            chunks->sortingOrder = 2;
            fx->chunks = chunks;

            ParticleSystem* dust = Burst(root, "Dust");
            dust->burstCount = 12;
            dust->duration = 0.1f;
            dust->shapeRadius = 0.25f;
            dust->startSpeed = {0.6f, 1.8f};
            dust->startSize = {0.35f, 0.7f};
            dust->startLifetime = {0.4f, 0.7f};
            // Slightly negative gravity lets the dust drift up while the chunks fall.
            dust->gravityModifier = -0.04f;
            dust->drag = 1.5f;
            dust->sizeOverLifetimeStart = 0.6f;
            dust->sizeOverLifetimeEnd = 1.6f;
            dust->colorOverLifetimeStart = Color(1, 1, 1, 0.85f);
            dust->colorOverLifetimeEnd = Color(1, 1, 1, 0);
            dust->sortingOrder = 1;
            fx->dust = dust;

            // Sparks are not handed to the OreExplosionFx, so they keep their warm colours
            // whatever the block's tint.
            ParticleSystem* sparks = Burst(root, "Sparks");
            sparks->burstCount = 10;
            sparks->duration = 0.1f;
            sparks->startSpeed = {4, 7};
            sparks->startSize = {0.06f, 0.12f};
            sparks->startLifetime = {0.25f, 0.45f};
            sparks->drag = 2;
            sparks->colorOverLifetimeStart = Color::FromHex(0xFFF6C8FF);
            sparks->colorOverLifetimeEnd = Color::FromHex(0xFFA02000);
            sparks->sortingOrder = 3;

            // A neutral grey until a caller tints the copy. It comes last because SetColor skips
            // chunks and dust that are still null.
            fx->SetColor(Color::FromHex(0xB0B0B0FF));
          }};
}

// Coin belongs to no FxType, so ForType never returns it and callers ask for it directly. The size
// changes only the rect; the sprite is made at 96 either way.
Template FxTemplates::Coin(float size) {
  return {"Coin", [size](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->SetSizeDelta({size, size});
            auto* image = root.AddComponent<Image>();
            image->sprite = SpriteAtlas::MakeCoin(96);
            image->raycastTarget = false;
          }};
}

// A new pooled type needs a case here, or LoadFrom skips its entries.
Template FxTemplates::ForType(FxType type) {
  switch (type) {
    case FxType::GreatLabel:
      return GreatLabel();
    case FxType::CoinGold:
      return CoinGold();
    case FxType::OreExplosion:
      return OreExplosion();
    case FxType::LuckyLabel:
      return LuckyLabel();
    default:
      return {};
  }
}

void FxTemplates::FillDefaults(FxManagerSettings& settings) {
  settings.effects.clear();
  auto add = [&](const char* key, FxType type, int poolSize, float lifeTime, bool onlyVisible) {
    // The values are positional and must follow the field order of Fx.
    settings.effects.push_back({key, type, ForType(type), poolSize, lifeTime, onlyVisible});
  };
  // Labels spawn in screen space, where the camera test does not apply.
  add("Great", FxType::GreatLabel, 4, 1.0f, false);
  add("CoinGold", FxType::CoinGold, 4, 1.0f, false);
  // The one world-space effect in the set, so the camera test can apply.
  add("OreExplosion", FxType::OreExplosion, 6, 1.0f, true);
  add("Lucky", FxType::LuckyLabel, 2, 1.2f, false);
}

}  // namespace ow::game
