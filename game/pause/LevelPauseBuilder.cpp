/*
 * Builds the pause object stretched over the HUD, with a LevelPause component and two dialogs of
 * one shape: a title, a text and two stacked buttons. Each button runs a LevelPause method given
 * as a member pointer, and the HUD's back key and leave callbacks lead to the same component. The
 * panels stay hidden until LevelPause shows the one its state calls for.
 */
#include "game/pause/LevelPauseBuilder.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/context/GameContext.h"
#include "game/level/DigLevelHud.h"
#include "game/pause/LevelPause.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

// Low enough for a landscape window, whose canvas is 720 units high, ribbon included.
constexpr Vector2 PANEL{600, 520};
constexpr Color LEAVE_TOP = Color::FromHex(0xFF7B6BFF);
constexpr Color LEAVE_BOTTOM = Color::FromHex(0xD8432FFF);

// One button of a panel, with the LevelPause method its click runs. The name and key are views
// that own no text, so what they point to must last through the build; the literals passed below
// do.
struct Choice {
  std::string_view name;
  std::string_view key;
  Color top;
  Color bottom;
  Color ink;
  void (LevelPause::*click)();
};

GameObject* BuildPanel(Transform& parent, LevelPause* pause, std::string_view name, std::string_view titleKey,
                       std::string_view textKey, const Choice& first, const Choice& second) {
  RectTransform* root = RectTransform::Create(std::string(name), &parent);
  root->Stretch();
  UIKit::DialogParts shell = UIKit::MakeDialog(
      root->GetTransform(),
      {.panelPosition = {0, -20}, .panelSize = PANEL, .titleKey = titleKey, .titleSize = 50, .ribbonSize = {440, 112}});
  // The panel pops in while the game's time stands still.
  if (auto* pop = shell.panel->GetGameObject().GetComponent<DoScaleAnimation>()) pop->ignoreTimeScale = true;
  Transform& p = shell.panel->GetGameObject().GetTransform();
  RectTransform* text = UIKit::Rect("Text", p, {0.5f, 1}, {0, -170}, {470, 150});
  // A sentence or two: it wraps inside its box rather than shrinking onto one line.
  Text* body = UIKit::Label("Label", text->GetTransform(), textKey, 34, UIKit::CREAM);
  body->wrap = true;
  // Both buttons hang from the panel's bottom edge, the first above the second: y is 190, then 190
  // - 124 = 66. With a height of 100 that leaves 24 units between them.
  float y = 190;
  for (const Choice* c : {&first, &second}) {
    UIKit::ButtonParts b =
        UIKit::MakeButton(c->name, p, {0.5f, 0}, {0, y}, {420, 100}, c->key, 46, c->top, c->bottom, c->ink);
    UIKit::OnClick(b.button, pause, c->click);
    y -= 124;
  }
  root->GetGameObject().SetActive(false);
  return &root->GetGameObject();
}

}  // namespace

LevelPause* LevelPauseBuilder::Build(GameContext& /*context*/, DigLevelController& level, DigLevelHud& hud) {
  RectTransform* root = RectTransform::Create("LevelPause", &hud.GetTransform());
  root->Stretch();
  auto* pause = root->GetGameObject().AddComponent<LevelPause>();
  pause->level = &level;
  pause->hud = &hud;
  Transform& r = root->GetTransform();
  pause->pausePanel = BuildPanel(
      r, pause, "PausePanel", "pause_title", "pause_text",
      {"PauseContinue", "continue", UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White(),
       &LevelPause::OnContinueClick},
      {"PauseLeave", "pause_leave", UIKit::GREY_TOP, UIKit::GREY_BOTTOM, Color::White(), &LevelPause::OnLeaveClick});
  pause->leavePanel = BuildPanel(
      r, pause, "LeavePanel", "leave_title", "leave_text",
      {"LeaveStay", "leave_stay", UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White(), &LevelPause::OnStayClick},
      {"LeaveConfirm", "leave_confirm", LEAVE_TOP, LEAVE_BOTTOM, Color::White(), &LevelPause::OnLeaveConfirmClick});
  // The HUD keeps these callbacks and may call them after the pause object is gone, so they hold a
  // Ref and look it up on each call; a plain pointer would dangle.
  hud.onBackKey = [ref = Ref<LevelPause>(pause)] {
    if (LevelPause* p = ref.Get()) p->OnBackKey();
  };
  hud.onLeaveClick = [ref = Ref<LevelPause>(pause)] {
    if (LevelPause* p = ref.Get()) p->AskToLeave();
  };
  return pause;
}

}  // namespace ow::game
