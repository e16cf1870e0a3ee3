/*
 * Creates the arena's widgets in code and hands their pointers to one ArenaHud, which then keeps
 * them up to date. Build makes the canvas and the hud first, and the helpers hang their parts on
 * that canvas and fill in the hud's fields. The match must already hold its agents, since the
 * heads are made by walking that list. Two links lead back to the match: the joystick feeds its
 * playerInput, and the continue button calls OnContinueClick.
 */
#include "game/arenascene/ArenaHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arenascene/ArenaHud.h"
#include "game/arenascene/ArenaMatch.h"
#include "game/level/JoystickHandler.h"
#include "game/localization/LocalizationManager.h"
#include "game/uikit/UIKit.h"

namespace ow::game {

namespace {

Text* LabelIn(std::string_view name, RectTransform* rect, std::string_view key, float fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
  return UIKit::Label(name, rect->GetTransform(), key, fontSize, color, alignment);
}

GameObject* BuildJoystick(Transform& canvas, InputControls& input) {
  RectTransform* area = RectTransform::Create("JoystickArea", &canvas);
  area->Stretch();
  // Invisible, but there to give the stretched area something for touches to hit; the stick's own
  // images turn raycastTarget off so they don't get in the way.
  area->GetGameObject().AddComponent<Image>()->color = Color::Clear();
  RectTransform* stickBase = UIKit::Rect("StickBase", area->GetTransform(), {0.5f, 0.5f}, {0, 0}, {230, 230});
  auto* baseImage = stickBase->GetGameObject().AddComponent<Image>();
  baseImage->sprite = Textures::Circle(230, Color::White());
  baseImage->color = Color(1, 1, 1, 0.28f);
  baseImage->raycastTarget = false;
  RectTransform* knob = UIKit::Rect("StickKnob", stickBase->GetTransform(), {0.5f, 0.5f}, {0, 0}, {104, 104});
  auto* knobImage = knob->GetGameObject().AddComponent<Image>();
  knobImage->sprite = Textures::Circle(104, Color::White());
  knobImage->color = Color(1, 0.95f, 0.85f, 0.9f);
  knobImage->raycastTarget = false;
  auto* joystick = area->GetGameObject().AddComponent<FloatingJoystick>();
  joystick->background = stickBase;
  joystick->handle = knob;
  joystick->radius = 100;
  auto* handler = area->GetGameObject().AddComponent<JoystickHandler>();
  handler->joystick = joystick;
  // The player's AgentMover holds the address of this same object, so what the handler puts there
  // steers the player.
  handler->inputControls = &input;
  return &area->GetGameObject();
}

void BuildBoard(Transform& canvas, ArenaHud& hud) {
  Image* board = UIKit::Panel("Leaderboard", canvas, {0, 1}, {190, -300}, {350, 300}, Color(0.1f, 0.14f, 0.26f, 0.8f),
                              Color(0.06f, 0.09f, 0.18f, 0.8f), 24);
  board->raycastTarget = false;
  Transform& t = board->GetTransform();
  Text* title =
      LabelIn("Title", UIKit::Rect("TitleRect", t, {0.5f, 1}, {0, -26}, {320, 44}), "arena_leaders", 30, UIKit::GOLD);
  title->raycastTarget = false;
  for (int i = 0; i < ArenaHud::ROWS; ++i) {
    // Rows are 36 tall and step by 38, leaving 2 between them: row 0 sits at -70, row 5 at -260.
    RectTransform* rect = UIKit::Rect("ArenaRow_" + std::to_string(i), t, {0.5f, 1},
                                      {0, -70.0f - 38.0f * static_cast<float>(i)}, {330, 36});
    Transform& r = rect->GetTransform();
    // x is the column's left edge within the 330-wide row, and half the width is added because the
    // rect is placed by its centre. The name column, at 36 with width 120, is centred at 96; the
    // level column ends at 222 + 108 = 330. Widening a column means moving the ones after it.
    auto column = [&](const char* name, float x, float width, TextAnchor alignment) {
      Text* label = LabelIn(name + std::to_string(i), UIKit::Rect(name, r, {0, 0.5f}, {x + width / 2, 0}, {width, 36}),
                            "", 26, UIKit::CREAM, alignment);
      label->raycastTarget = false;
      return label;
    };
    ArenaHud::Row& row = hud.rows[static_cast<size_t>(i)];
    row.place = column("ArenaPlace_", 0, 30, TextAnchor::MiddleCenter);
    row.name = column("ArenaName_", 36, 120, TextAnchor::MiddleLeft);
    row.points = column("ArenaScore_", 160, 60, TextAnchor::MiddleCenter);
    row.level = column("ArenaLevel_", 222, 108, TextAnchor::MiddleCenter);
  }
}

void BuildHeads(Transform& canvas, ArenaHud& hud, ArenaMatch& match) {
  // Both lists grow together in the order of match.agents, so index i means the same agent here
  // and in PlaceHeads. Agents added after this loop get no head.
  for (DeathMatchAgent* agent : match.agents) {
    RectTransform* head = UIKit::Rect("Head" + std::to_string(agent->GetAgentId()), canvas, {0, 0}, {0, 0}, {160, 40});
    Text* label = LabelIn("Level", head, "", 28, agent->GetUIColor());
    label->raycastTarget = false;
    hud.heads.push_back(head);
    hud.headLabels.push_back(label);
  }
  RectTransform* crown = UIKit::Rect("Crown", canvas, {0, 0}, {0, 0}, {70, 70});
  // PlaceHeads puts the crown and the leader's level label at the same screen point, so the mark
  // is raised by 52: its lower edge is at 32, clear of the label rect's upper edge at 20.
  RectTransform* mark = UIKit::Rect("Mark", crown->GetTransform(), {0.5f, 0.5f}, {0, 52}, {60, 40});
  Image* image = mark->GetGameObject().AddComponent<Image>();
  image->sprite = Textures::RoundedRect(60, 40, 8, Color::White());
  image->color = UIKit::GOLD;
  image->raycastTarget = false;
  Text* points = LabelIn("Points", mark, "", 26, UIKit::INK);
  // Fixed text, as the crown is only shown over the agent in first place.
  points->SetText("1");
  points->raycastTarget = false;
  // Stays hidden until PlaceHeads finds a leader with points.
  crown->GetGameObject().SetActive(false);
  hud.crown = crown;
}

void BuildEnd(Transform& canvas, ArenaHud& hud, ArenaMatch& match) {
  RectTransform* root = UIKit::Rect("ArenaEnd", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
  root->Stretch();
  UIKit::DialogParts dialog = UIKit::MakeDialog(
      root->GetTransform(), {.panelPosition = {0, 0}, .panelSize = {600, 560}, .titleKey = "arena_match_over"});
  Transform& panel = dialog.panel->GetTransform();
  hud.endRank =
      LabelIn("ArenaRank", UIKit::Rect("RankRect", panel, {0.5f, 0.5f}, {0, 120}, {540, 80}), "", 56, UIKit::GOLD);
  hud.endPoints =
      LabelIn("ArenaPoints", UIKit::Rect("PointsRect", panel, {0.5f, 0.5f}, {0, 40}, {540, 60}), "", 40, UIKit::CREAM);
  hud.endCoins =
      LabelIn("ArenaCoins", UIKit::Rect("CoinsRect", panel, {0.5f, 0.5f}, {0, -40}, {540, 70}), "", 52, UIKit::GOLD);
  UIKit::ButtonParts button = UIKit::MakeButton("ArenaContinueButton", panel, {0.5f, 0.5f}, {0, -170}, {360, 110},
                                                "continue", 44, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM);
  // The click is bound to the match, not the hud; OnContinueClick ignores it until the match is
  // over.
  UIKit::OnClick(button.button, &match, &ArenaMatch::OnContinueClick);
  root->GetGameObject().SetActive(false);
  hud.endScreen = &root->GetGameObject();
}

}  // namespace

void ArenaHudBuilder::Build(Scene& scene, ArenaMatch& match) {
  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<UICanvas>();
  Transform& canvas = canvasObject->GetTransform();
  auto* hud = canvasObject->AddComponent<ArenaHud>();
  hud->match = &match;
  // The joystick area covers the whole screen, so it is created before the other widgets, and the
  // end screen, which covers it in turn, comes last.
  hud->joystickArea = BuildJoystick(canvas, match.playerInput);
  BuildHeads(canvas, *hud, match);
  Image* timePlate =
      UIKit::Panel("TimePlate", canvas, {0.5f, 1}, {0, -70}, {220, 84}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 24);
  timePlate->raycastTarget = false;
  hud->timeLabel = UIKit::Label("ArenaTime", timePlate->GetTransform(), "", 52, UIKit::GOLD);
  BuildBoard(canvas, *hud);
  Image* hintPlate = UIKit::Panel("HintPlate", canvas, {0.5f, 0}, {0, 110}, {660, 96}, Color(0.1f, 0.14f, 0.26f, 0.8f),
                                  Color(0.06f, 0.09f, 0.18f, 0.8f), 24);
  // Like the other plates, it lies over the joystick area and must let touches through.
  hintPlate->raycastTarget = false;
  Text* hint =
      UIKit::Label("Hint", hintPlate->GetTransform(), "arena_hint", 30, UIKit::CREAM, TextAnchor::MiddleCenter, 12);
  hint->wrap = true;
  hint->raycastTarget = false;
  hud->bankLabel =
      LabelIn("Bank", UIKit::Rect("BankRect", canvas, {0.5f, 0.5f}, {0, -300}, {600, 90}), "", 56, UIKit::GOLD);
  hud->bankLabel->raycastTarget = false;
  // LateUpdate turns this on for a recent bank by the player.
  hud->bankLabel->GetGameObject().SetActive(false);
  BuildEnd(canvas, *hud, match);
}

}  // namespace ow::game
