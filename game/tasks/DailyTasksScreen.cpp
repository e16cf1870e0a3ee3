/*
 * Builds the daily tasks screen in code, down to its check mark and padlock, which are painted
 * pixel by pixel. Build readies the TaskManager, then lays out the dialog, a row for each daily
 * slot, the timer, the locked view and the coin parts, and stores them in the DailyTasksUI it
 * returns. The row helpers fill in one TaskUI between them and collect the rects that the row's
 * RightToLeftMirror takes. BuildMark works apart from this and adds a reward mark to a button
 * elsewhere.
 */
#include "game/tasks/DailyTasksScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxTemplates.h"
#include "game/tasks/DailyTasksUI.h"
#include "game/tasks/TaskManager.h"
#include "game/tasks/TaskRewardMark.h"
#include "game/tasks/TaskUI.h"
#include "game/tasks/TasksPanelFit.h"
#include "game/ui/FitLabel.h"
#include "game/ui/NotificationAnimation.h"
#include "game/ui/RightToLeftMirror.h"
#include "game/ui/ScreenNavigator.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x0A0F1EE6);
constexpr Color BAR_BACK = Color::FromHex(0x1B2A4DFF);
constexpr Color FILL_TOP = Color::FromHex(0x9BF06AFF);
constexpr Color FILL_BOTTOM = Color::FromHex(0x3DB83AFF);
constexpr Color CHECK_GREEN = Color::FromHex(0x35C24AFF);
constexpr Color TIMER_INK = Color::FromHex(0xC9D6F2FF);
constexpr Color MARK_RED = Color::FromHex(0xFF4F5EFF);
constexpr Vector2 PANEL{660, 940};
constexpr float ROW_WIDTH = 612;
constexpr float ROW_HEIGHT = 176;
constexpr float ROW_SPACING = 16;
constexpr float TEXT_LEFT = 24;
constexpr float TEXT_WIDTH = 404;
constexpr float BAR_HEIGHT = 44;
constexpr Vector2 RIGHT_PLATE{150, 60};
// Counted from the row's right edge to the column's centre: a margin of 24 plus half the plate's
// width of 150. The column then starts at 612 - 99 - 75 = 438, which is 10 past the end of the
// left column at 428.
constexpr float RIGHT_X = -24 - 75;
constexpr float COIN_COUNT_SECONDS = 0.5f;

// Named("TaskRow", 1) gives "TaskRow_1"; scripts find the objects by these names, so the form must
// stay.
std::string Named(const char* what, int slot) { return std::string(what) + "_" + std::to_string(slot); }

// A white tick on a green disc.
std::shared_ptr<Texture> CheckMark() {
  // The Textures::Deferred call that uses this picture states the same 96 by 96, so the two sizes
  // change together.
  constexpr int SIZE = 96;
  auto texture = std::make_shared<Texture>(SIZE, SIZE);
  // Gives the distance from a point to a stroke. t is how far along the stroke the nearest point
  // lies, held to 0..1 so that the tips come out round. For the stroke (26, 50) to (42, 66) and
  // the point (26, 66), t is 256 / 512 = 0.5, the nearest point is (34, 58) and the distance about
  // 11.3. The two ends must differ, or the division is by zero.
  auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
  };
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      // Distances are taken from the pixel's centre, so pixels 47 and 48 lie evenly on either side
      // of the middle at 48.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float r = std::hypot(px - 48, py - 48);
      if (r > 47) continue;
      // Alpha softens the rim over its last pixel: 1 up to a radius of 46, 0.5 at 46.5 and 0 at
      // 47.
      const float edge = std::clamp(47 - r, 0.0f, 1.0f);
      // Rows run from the top down: the short stroke goes down to the corner, the long one up.
      const float tick = std::min(segment(px, py, 26, 50, 42, 66), segment(px, py, 42, 66, 72, 32));
      // The stroke is fully white up to 6.5 from its middle line and gone at 7.5; at 7 it is an
      // even mix with the disc.
      const float white = std::clamp(7.5f - tick, 0.0f, 1.0f);
      // Past a radius of 42 the disc turns darker, which draws a rim 5 wide. The tick is then
      // blended over whichever green applies.
      const Color disc = r > 42 ? Color::FromHex(0x1F8A33FF) : CHECK_GREEN;
      const Color c{disc.r + (1 - disc.r) * white, disc.g + (1 - disc.g) * white, disc.b + (1 - disc.b) * white, edge};
      texture->SetPixelColor(x, y, c);
    }
  return texture;
}

// A golden padlock, for the screen below the level tasks open from.
std::shared_ptr<Texture> Padlock() {
  constexpr int SIZE = 96;
  auto texture = std::make_shared<Texture>(SIZE, SIZE);
  const Color steel = Color::FromHex(0xC9D6F2FF);
  const Color ink = Color::FromHex(0x5A3A10FF);
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Rows run from the top down: the shackle above, the body below.
      const float ring = std::abs(std::hypot(px - 48, py - 42) - 20);
      // The arch is the upper half of a ring of radius 20 about (48, 42), 10 thick. Two legs at x
      // 28 and 68 carry on from its ends down to y 52, which is 4 into the plate that starts at y
      // 48, so no gap shows between them.
      const bool shackle =
          (py <= 42 && ring <= 5) || ((std::abs(px - 28) <= 5 || std::abs(px - 68) <= 5) && py > 42 && py < 52);
      // A plate of 48 by 40 with corners of 8.
      const bool body = std::hypot(std::max(0.0f, std::abs(px - 48) - 16), std::max(0.0f, std::abs(py - 68) - 12)) <= 8;
      // The keyhole is a circle of radius 6 with a slot 5 wide running down from its centre to y
      // 77.
      const bool hole = std::hypot(px - 48, py - 63) <= 6 || (std::abs(px - 48) <= 2.5f && py > 63 && py < 77);
      // The plate is tested before the shackle, so it covers the legs where the two overlap.
      if (body) {
        // Runs from 0 at the plate's top, y 48, to 1 at its bottom, y 88, and blends the two
        // oranges by that share.
        const float shade = (py - 48) / 40;
        const Color top = UIKit::ORANGE_TOP, bottom = UIKit::ORANGE_BOTTOM;
        Color c = hole ? ink
                       : Color{top.r + (bottom.r - top.r) * shade, top.g + (bottom.g - top.g) * shade,
                               top.b + (bottom.b - top.b) * shade, 1};
        texture->SetPixelColor(x, y, c);
      } else if (shackle) {
        texture->SetPixelColor(x, y, steel);
      } else {
        texture->SetPixelColor(x, y, Color::Clear());
      }
    }
  return texture;
}

// The position given is the rect's centre, measured from the middle of the row's left edge: 24 +
// 404 / 2 = 226, so the column spans 24 to 428.
RectTransform* LeftColumn(std::string_view name, Transform& row, float y, float height) {
  return UIKit::Rect(name, row, {0, 0.5f}, {TEXT_LEFT + TEXT_WIDTH * 0.5f, y}, {TEXT_WIDTH, height});
}

// The bar, its fill and "2/3" on it.
void BuildBar(TaskUI& ui, Transform& row, int slot, std::vector<Ref<RectTransform>>& mirrored) {
  // Centred 40 below the row's middle, the bar takes up -62 to -18 and stays clear of the task's
  // text, which ends at -4.
  Image* back = UIKit::Panel("Bar", row, {0, 0.5f}, {TEXT_LEFT + TEXT_WIDTH * 0.5f, -40}, {TEXT_WIDTH, BAR_HEIGHT},
                             BAR_BACK, BAR_BACK, BAR_HEIGHT * 0.5f, 3);
  Transform& b = back->GetGameObject().GetTransform();
  // A plain strip between two discs, so the fill is round at both ends at any length; the
  // strip's width is the share of the bar past the first disc.
  RectTransform* strip =
      UIKit::Rect(Named("TaskFill", slot), b, {0, 0.5f}, {0, 0}, {TEXT_WIDTH - BAR_HEIGHT, BAR_HEIGHT});
  // With the pivot on its left end the strip grows only to the right when its width changes. It
  // starts one disc radius in, at 22, and its full width of 360 leaves 22 for the other disc: 22 +
  // 360 + 22 = 404. A strip 240 wide makes a fill of 284.
  strip->SetPivot({0, 0.5f});
  strip->SetAnchoredPosition({BAR_HEIGHT * 0.5f, 0});
  auto* fill = strip->GetGameObject().AddComponent<Image>();
  fill->SetVerticalGradient(FILL_BOTTOM, FILL_TOP);
  fill->raycastTarget = false;
  ui.fillImage = strip;
  std::vector<RectTransform*> ends;
  // The discs are anchored to the strip's two ends, so the right one follows whenever the strip's
  // width changes.
  for (float x : {0.0f, 1.0f}) {
    Image* end =
        UIKit::Picture("End", strip->GetTransform(), {x, 0.5f}, {0, 0}, {BAR_HEIGHT, BAR_HEIGHT},
                       RenderRegistry::Cached("task-bar-end", [] { return Textures::Circle(64, Color::White()); }));
    end->SetVerticalGradient(FILL_BOTTOM, FILL_TOP);
    ends.push_back(end->GetRectTransform());
  }
  // The label hangs on the bar and not on the strip, so it stays centred however long the fill is,
  // and coming later it is drawn over the fill.
  RectTransform* progress = UIKit::Rect("Progress", b, {0.5f, 0.5f}, {0, 0}, {TEXT_WIDTH, BAR_HEIGHT});
  ui.taskProgressLabel = UIKit::Label(Named("TaskProgress", slot), progress->GetTransform(), "", 30, Color::White());
  // The progress text is left out of the list, since it is centred on the bar and has no side to
  // swap.
  mirrored.emplace_back(back->GetRectTransform());
  mirrored.emplace_back(strip);
  for (RectTransform* end : ends) mirrored.emplace_back(end);
}

// The reward plate, the claim button in the same column, and the check mark over both.
void BuildRightColumn(TaskUI& ui, DailyTasksUI& screen, Transform& row, int slot,
                      std::vector<Ref<RectTransform>>& mirrored) {
  // Plate and button share the column without touching: the plate covers 10 to 70 above the row's
  // middle, the button 8 to 72 below it.
  Image* plate = UIKit::Panel("RewardPlate", row, {1, 0.5f}, {RIGHT_X, 40}, RIGHT_PLATE, UIKit::PLATE_TOP,
                              UIKit::PLATE_BOTTOM, 30, 3);
  ui.rewardObject = &plate->GetGameObject().GetTransform();
  ui.rewardLabel = UIKit::Label(Named("TaskReward", slot), plate->GetGameObject().GetTransform(), "", 32, UIKit::GOLD,
                                TextAnchor::MiddleCenter, 8);
  UIKit::ButtonParts claim =
      UIKit::MakeButton(Named("TaskClaimButton", slot), row, {1, 0.5f}, {RIGHT_X, -40}, {RIGHT_PLATE.x, 64}, "collect",
                        28, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  // The listener keeps a Ref instead of a bare pointer and looks the screen up at each click, so a
  // click with no screen left does nothing.
  claim.button->onClick.AddListener([ref = Ref<DailyTasksUI>(&screen), slot] {
    if (DailyTasksUI* s = ref.Get()) s->OnClaimClick(slot);
  });
  ui.claimButton = claim.object;
  // Disc and tick are centred on the row's middle and added after the plate and the button, so
  // they are drawn on top of both.
  Image* disc = UIKit::Picture("CheckBack", row, {1, 0.5f}, {RIGHT_X, 0}, {128, 128},
                               Textures::Circle(128, Color::White().WithAlpha(0.18f)));
  ui.checkerBack = &disc->GetGameObject().GetTransform();
  // The texture is cached by name, so the rows share one tick instead of each painting its own.
  Image* tick = UIKit::Picture(
      Named("TaskCheck", slot), row, {1, 0.5f}, {RIGHT_X, 0}, {104, 104},
      RenderRegistry::Cached("task-check", [] { return Textures::Deferred(96, 96, [] { return CheckMark(); }); }));
  ui.check = &tick->GetGameObject().GetTransform();
  mirrored.emplace_back(plate->GetRectTransform());
  mirrored.emplace_back(claim.object->GetComponent<RectTransform>());
  mirrored.emplace_back(disc->GetRectTransform());
  mirrored.emplace_back(tick->GetRectTransform());
}

TaskUI* BuildRow(Transform& rows, DailyTasksUI& screen, int slot) {
  Image* strip = UIKit::Panel(Named("TaskRow", slot), rows, {0.5f, 1}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT}, UIKit::ROW_TOP,
                              UIKit::ROW_BOTTOM, 32, 3);
  Transform& row = strip->GetGameObject().GetTransform();
  auto* ui = strip->GetGameObject().AddComponent<TaskUI>();
  // Collects the rects that trade sides in right-to-left languages. The helpers add theirs as they
  // build, and the list is moved into the mirror at the end, so a new part has to be added before
  // that.
  std::vector<Ref<RectTransform>> mirrored;
  RectTransform* info = LeftColumn("Info", row, 36, 80);
  ui->taskInfoLabel =
      UIKit::Label(Named("TaskInfo", slot), info->GetTransform(), "", 32, UIKit::CREAM, TextAnchor::MiddleLeft);
  // Lets a long task text shrink from 32 down to 20; a label without a FitLabel keeps its size.
  if (auto* fit = ui->taskInfoLabel->GetGameObject().GetComponent<FitLabel>()) fit->minFontSize = 20;
  mirrored.emplace_back(info);
  BuildBar(*ui, row, slot, mirrored);
  BuildRightColumn(*ui, screen, row, slot, mirrored);
  strip->GetGameObject().AddComponent<RightToLeftMirror>()->rects = std::move(mirrored);
  return ui;
}

void BuildTimer(DailyTasksUI& screen, Transform& tasks) {
  // The place is worked out for three rows: they end at 3 * 176 + 2 * 16 = 560, the plate's centre
  // is 56 further down at 616, and half its height of 72 leaves a gap of 20. Another number of
  // rows needs another sum here.
  Image* plate = UIKit::Panel("TimerPlate", tasks, {0.5f, 1}, {0, -(3 * ROW_HEIGHT + 2 * ROW_SPACING) - 56},
                              {ROW_WIDTH, 72}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 36, 3);
  screen.timerObject = &plate->GetGameObject();
  screen.timerLabel = UIKit::Label("TasksTimer", plate->GetGameObject().GetTransform(), "", 32, TIMER_INK,
                                   TextAnchor::MiddleCenter, 18);
}

}  // namespace

DailyTasksUI* DailyTasksScreen::Build(Transform& canvas, GameContext& context) {
  TaskManager& tasks = context.Get<TaskManager>();
  // The manager is given its profile before it connects and loads, and all of that comes before
  // the rows are built.
  tasks.playerData = &context.Get<PlayerData>();
  tasks.Connect();
  tasks.LoadActiveTasks();

  RectTransform* root = RectTransform::Create("DailyTasksScreen", &canvas);
  root->Stretch();
  auto* screen = root->GetGameObject().AddComponent<DailyTasksUI>();
  screen->playerData = &context.Get<PlayerData>();
  screen->taskManager = &tasks;
  screen->messages = &context.Get<ScreenNavigator>();
  Transform& r = root->GetTransform();

  UIKit::DialogParts dialog = UIKit::MakeDialog(
      r, {.panelPosition = {0, -46}, .panelSize = PANEL, .titleKey = "daily_tasks", .backdrop = BACKDROP});
  Transform& p = dialog.panel->GetGameObject().GetTransform();
  auto* fit = root->GetGameObject().AddComponent<TasksPanelFit>();
  fit->screen = root;
  fit->panel = dialog.panel->GetRectTransform();
  fit->reach = dialog.ribbon->GetRectTransform()->SizeDelta().y * 0.5f;

  RectTransform* area = UIKit::Rect("Tasks", p, {0.5f, 1}, {0, -96}, {ROW_WIDTH, 700});
  // UIKit::Rect placed the area by its centre, so once the pivot is on the top edge the position
  // is set again. The area then hangs from 96 below the panel's top; the rows' container is
  // treated the same way.
  area->SetPivot({0.5f, 1});
  area->SetAnchoredPosition({0, -96});
  screen->tasksObject = &area->GetGameObject();
  RectTransform* rows = UIKit::Rect("Rows", area->GetTransform(), {0.5f, 1}, {0, 0}, {ROW_WIDTH, 600});
  rows->SetPivot({0.5f, 1});
  rows->SetAnchoredPosition({0, 0});
  // Each row is created at the same spot and this group stacks them, 176 + 16 = 192 from one to
  // the next.
  auto* layout = rows->GetGameObject().AddComponent<VerticalLayoutGroup>();
  layout->spacing = ROW_SPACING;
  layout->childAlignment = TextAnchor::UpperCenter;
  // Rows are pushed in slot order, so an index into screen->rows is also the slot that a claim
  // click reports.
  for (int slot = 0; slot < tasks.tasksCountPerDay; ++slot)
    screen->rows.push_back(BuildRow(rows->GetTransform(), *screen, slot));
  // The timer goes under the area and not under the rows, or the layout group would place it as
  // one more row.
  BuildTimer(*screen, area->GetTransform());

  // Takes the same part of the panel as the tasks area, so the two cannot be read together; the
  // screen holds each as a whole object.
  RectTransform* locked = UIKit::Rect("Locked", p, {0.5f, 0.5f}, {0, 40}, {ROW_WIDTH - 40, 420});
  UIKit::Picture(
      "Padlock", locked->GetTransform(), {0.5f, 1}, {0, -90}, {180, 180},
      RenderRegistry::Cached("tasks-padlock", [] { return Textures::Deferred(96, 96, [] { return Padlock(); }); }));
  RectTransform* lockedText = UIKit::Rect("Text", locked->GetTransform(), {0.5f, 0}, {0, 110}, {ROW_WIDTH - 40, 200});
  screen->lockedLabel = UIKit::Label("TasksLocked", lockedText->GetTransform(), "", 40, UIKit::CREAM);
  screen->lockedObject = &locked->GetGameObject();

  // Covers 20 to 124 above the panel's bottom edge, while the tasks area ends at 940 - 96 - 700 =
  // 144, which leaves 20 between them.
  UIKit::ButtonParts close = UIKit::MakeButton("TasksCloseButton", p, {0.5f, 0}, {0, 72}, {340, 104}, "close", 46);
  close.button->onClick.AddListener([ref = Ref<DailyTasksUI>(screen)] {
    if (DailyTasksUI* s = ref.Get()) s->OnCloseButtonClick();
  });

  // Parented to the screen's root and not to the panel, so the counter does not move with the
  // panel.
  screen->playerDataUI = UIKit::MakeCoinCounter(
      r, nullptr, {.plateName = "TasksCoinCounter", .amountName = "TasksCoins", .countSeconds = COIN_COUNT_SECONDS});
  // Last, so the coins fly over everything else.
  RectTransform* coinsRect = RectTransform::Create("TasksCoinsEffect", &r);
  coinsRect->Stretch();
  auto* coins = coinsRect->GetGameObject().AddComponent<CoinsEffect>();
  coins->coinTemplate = FxTemplates::Coin(64);
  screen->coinsEffect = coins;
  return screen;
}

GameObject* DailyTasksScreen::BuildMark(Transform& button, GameContext& context) {
  // The dot's centre lies 10 in from the button's top right corner and its radius is 20, so it
  // sticks out by 10 on both sides. The circle is white so that the tint below gives the plain
  // red.
  Image* dot = UIKit::Picture("TasksMark", button, {1, 1}, {-10, -10}, {40, 40}, Textures::Circle(64, Color::White()));
  dot->color = MARK_RED;
  UIKit::Label("Label", dot->GetGameObject().GetTransform(), "", 28, Color::White())->SetText("!");
  dot->GetGameObject().AddComponent<NotificationAnimation>();
  dot->GetGameObject().SetActive(false);
  // The watcher sits on the button and not on the dot, because the dot starts inactive and a
  // component on it would not be updated to show it again.
  auto* watch = button.GetGameObject().AddComponent<TaskRewardMark>();
  watch->mark = &dot->GetGameObject();
  watch->taskManager = &context.Get<TaskManager>();
  return &dot->GetGameObject();
}

}  // namespace ow::game
