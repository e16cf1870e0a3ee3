/*
 * Builds the arena button with its icon and caption, then attaches an ArenaLobbyButton to the same
 * object to keep it placed. Build hands that component the rectangles of the button and of its
 * parent, and LateUpdate picks one of two positions from the parent's height. The profile passed
 * in serves both the visibility check and the click handler.
 */
#include "game/arena/ArenaLobbyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/profile/PlayerData.h"
#include "game/uikit/UIKit.h"

namespace ow::game {

namespace {
constexpr Color ROUND_TOP = Color::FromHex(0x5FA8FFFF);
constexpr Color ROUND_BOTTOM = Color::FromHex(0x2F6FD6FF);
constexpr Color PLATE_TOP = Color::FromHex(0x4A3322E6);
constexpr Color PLATE_BOTTOM = Color::FromHex(0x2E1F14E6);

// Three orbs and a yellow agent: the arena at a glance.
void DrawIcon(Transform& t) {
  struct Dot {
    Vector2 at;
    float size;
    Color color;
  };
  const Dot dots[] = {{{-20, 18}, 30, Color::FromHex(0x59D8FFFF)},
                      {{18, 22}, 26, Color::FromHex(0xFF7AD9FF)},
                      {{-22, -20}, 24, Color::FromHex(0x9AA0A8FF)},
                      {{14, -12}, 44, Color::FromHex(0xFFD23FFF)}};
  for (const Dot& d : dots) {
    // Each dot uses a white circle, so the colour set on the image decides how it looks.
    Image* dot = UIKit::Picture("Orb", t, {0.5f, 0.5f}, d.at, {d.size, d.size}, Textures::Circle(64, Color::White()));
    dot->color = d.color;
  }
}
}  // namespace

GameObject* ArenaLobbyButton::Build(Transform& parent, PlayerData& profile) {
  UIKit::ButtonParts parts = UIKit::MakeButton("ArenaButton", parent, {0, 1}, {84, -750}, {112, 112}, "", 20, ROUND_TOP,
                                               ROUND_BOTTOM, Color::White());
  // A corner radius of 56 on a 112 square, half its side, makes the sprite a circle.
  parts.image->sprite = Textures::RoundedRect(112, 112, 56, Color::White(), 6, Color{0.55f, 0.55f, 0.55f, 1});
  Transform& t = parts.object->GetTransform();
  DrawIcon(t);
  Image* plate = UIKit::Panel("Caption", t, {0.5f, 0}, {0, -6}, {160, 38}, PLATE_TOP, PLATE_BOTTOM, 18);
  UIKit::Label("ArenaLabel", plate->GetGameObject().GetTransform(), "arena", 22, UIKit::CREAM, TextAnchor::MiddleCenter,
               6);
  // The click handler keeps this pointer, so the profile must outlive the button.
  PlayerData* saved = &profile;
  parts.button->onClick.AddListener([saved] {
    saved->SaveData();
    SceneManager::LoadScene(SCENE_NAME);
  });
  auto* placement = parts.object->AddComponent<ArenaLobbyButton>();
  placement->_rect = parts.object->GetComponent<RectTransform>();
  placement->_screen = parent.GetGameObject().GetComponent<RectTransform>();
  // Decided once, at build time; LateUpdate does not look at the level again.
  parts.object->SetActive(profile.CurrentWin >= OPEN_LEVEL);
  return parts.object;
}

void ArenaLobbyButton::LateUpdate(float /*dt*/) {
  // Under a parent without a RectTransform the button stays where Build put it.
  if (!_rect || !_screen) return;
  // A height of exactly 900 still counts as tall.
  bool tall = _screen->Size().y >= COLUMN_HEIGHT;
  Vector2 position = tall ? Vector2{84, -750} : Vector2{400, -62};
  if (_rect->AnchoredPosition().x != position.x || _rect->AnchoredPosition().y != position.y)
    _rect->SetAnchoredPosition(position);
}

}  // namespace ow::game
