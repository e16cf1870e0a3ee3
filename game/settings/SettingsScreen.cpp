/*
 * Assembles the settings screen in code: a dialog, a column of rows and a close button at the
 * bottom. Row makes a strip with its caption, SwitchRow adds a switch, and Build attaches a
 * controller component to each switch and binds the click to it. The screen holds no settings
 * itself; the controllers read and change them. PlayerData and ScreenNavigator come from the
 * context and are kept by address or reference, so they must outlive the screen.
 */
#include "game/settings/SettingsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SecretButton.h"
#include "game/settings/BatteryUI.h"
#include "game/settings/LanguageChoiceUI.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundUI.h"
#include "game/settings/TapticsUI.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/RightToLeftMirror.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SwitchButton.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

// In canvas units; the rows leave 40 free on either side of the panel.
constexpr Vector2 PANEL{640, 840};
constexpr float ROW_WIDTH = 560;
constexpr float ROW_HEIGHT = 110;

// A rounded strip with a label at the start; the caller adds the control at the end.
Transform& Row(Transform& rows, const char* name, const char* key, float height, TextAnchor labelAlignment,
               float labelWidth) {
  Image* strip =
      UIKit::Panel(name, rows, {0.5f, 1}, {0, 0}, {ROW_WIDTH, height}, UIKit::ROW_TOP, UIKit::ROW_BOTTOM, 30, 3);
  Transform& row = strip->GetGameObject().GetTransform();
  // The position is that of the caption's centre, so half the width is added: 28 + 330 * 0.5 = 193
  // puts the left edge 28 from the strip's.
  RectTransform* caption = UIKit::Rect("Caption", row, {0, 0.5f}, {28 + labelWidth * 0.5f, 0}, {labelWidth, height});
  // A caption that is not left-aligned moves to the top centre, leaving the space below it for
  // controls. In the language row, 170 high, it covers 4 to 60 from the top, while the 70 high
  // controls centred 52 above the bottom begin at 83.
  if (labelAlignment != TextAnchor::MiddleLeft) {
    caption->SetAnchors({0.5f, 1}, {0.5f, 1});
    caption->SetAnchoredPosition({0, -32});
    caption->SetSizeDelta({labelWidth, 56});
  }
  UIKit::Label("Label", caption->GetTransform(), key, 38, UIKit::CREAM, labelAlignment);
  return row;
}

// A row with a switch at its end; in Arabic the two change sides.
UIKit::SwitchParts SwitchRow(Transform& rows, const char* rowName, const char* key, const char* switchName) {
  Transform& row = Row(rows, rowName, key, ROW_HEIGHT, TextAnchor::MiddleLeft, 330);
  UIKit::SwitchParts parts = UIKit::MakeSwitch(switchName, row, {1, 0.5f}, {-106, 0});
  auto* mirror = row.GetGameObject().AddComponent<RightToLeftMirror>();
  // GetChild(0) relies on the caption being the strip's first child, so nothing may be added to
  // the strip ahead of it.
  mirror->rects = {row.GetChild(0)->GetGameObject().GetComponent<RectTransform>(),
                   parts.object->GetComponent<RectTransform>()};
  return parts;
}

}  // namespace

SettingsUI* SettingsScreen::Build(Transform& canvas, GameContext& context, TargetFrameRate* frameRate) {
  RectTransform* root = RectTransform::Create("SettingsScreen", &canvas);
  root->Stretch();
  auto* screen = root->GetGameObject().AddComponent<SettingsUI>();
  Transform& r = root->GetTransform();

  UIKit::DialogParts dialog =
      UIKit::MakeDialog(r, {.panelPosition = {0, 10}, .panelSize = PANEL, .titleKey = "settings_title"});
  Image* ribbon = dialog.ribbon;
  Transform& p = dialog.panel->GetGameObject().GetTransform();
  // The hidden reset: a clear touch area over the title.
  RectTransform* secret = RectTransform::Create("SecretButton", &ribbon->GetGameObject().GetTransform());
  secret->Stretch();
  // The Image is there to be hit by the pointer; the clear colour only keeps it from being seen.
  secret->GetGameObject().AddComponent<Image>()->color = Color::Clear();
  auto* reset = secret->GetGameObject().AddComponent<SecretButton>();
  reset->playerData = &context.Get<PlayerData>();
  UIKit::OnClick(secret->GetGameObject().AddComponent<Button>(), reset, &SecretButton::OnClick);

  RectTransform* rows = UIKit::Rect("Rows", p, {0.5f, 1}, {0, -90}, {ROW_WIDTH, 560});
  // With the pivot on the top edge the column hangs down from its position, which is set again
  // because it refers to the pivot.
  rows->SetPivot({0.5f, 1});
  rows->SetAnchoredPosition({0, -92});
  auto* layout = rows->GetGameObject().AddComponent<VerticalLayoutGroup>();
  // Three rows of 110, one of 170 and three gaps of 18 make 554, just inside the column's 560.
  // Another row needs a taller column and panel.
  layout->spacing = 18;
  layout->childAlignment = TextAnchor::UpperCenter;
  Transform& list = rows->GetTransform();

  // The three switches are wired alike: `object` carries the controller, `toggle` is what the
  // controller sets to show the state, and `button` delivers the click.
  UIKit::SwitchParts sound = SwitchRow(list, "SoundRow", "settings_sound", "SoundSwitch");
  auto* soundUI = sound.object->AddComponent<SoundUI>();
  soundUI->switchButton = sound.toggle;
  UIKit::OnClick(sound.button, soundUI, &SoundUI::OnSoundToggle);

  UIKit::SwitchParts vibration = SwitchRow(list, "VibrationRow", "settings_vibration", "VibrationSwitch");
  auto* taptics = vibration.object->AddComponent<TapticsUI>();
  taptics->switchButton = vibration.toggle;
  UIKit::OnClick(vibration.button, taptics, &TapticsUI::OnButtonClick);

  UIKit::SwitchParts battery = SwitchRow(list, "BatteryRow", "settings_battery_saver", "BatterySwitch");
  auto* batteryUI = battery.object->AddComponent<BatteryUI>();
  // May be null: BatteryUI then shows the switch as off and a click changes nothing.
  batteryUI->targetFrameRate = frameRate;
  batteryUI->switchButton = battery.toggle;
  UIKit::OnClick(battery.button, batteryUI, &BatteryUI::OnSwitchClick);

  // One LanguageChoiceUI on the row serves both arrows; it has no fields and works out the current
  // language at each click.
  Transform& language = Row(list, "LanguageRow", "settings_language", 170, TextAnchor::MiddleCenter, 500);
  auto* choice = language.GetGameObject().AddComponent<LanguageChoiceUI>();
  Image* namePlate = UIKit::Panel("LanguageName", language, {0.5f, 0}, {0, 52}, {300, 70}, Color::FromHex(0x24365EFF),
                                  Color::FromHex(0x1A2848FF), 24);
  // The name is a localized text like the other labels, so it follows a language switch and
  // LanguageChoiceUI need not touch it.
  UIKit::Label("Label", namePlate->GetGameObject().GetTransform(), "language_name", 34, UIKit::GOLD,
               TextAnchor::MiddleCenter, 8);
  UIKit::ButtonParts previous =
      UIKit::MakeButton("LanguagePrevious", language, {0.5f, 0}, {-200, 52}, {80, 70}, "", 40);
  // The arrow is written straight on the label instead of being looked up as a text key.
  previous.label->SetText("\u25C0");
  UIKit::OnClick(previous.button, choice, &LanguageChoiceUI::OnPreviousClick);
  UIKit::ButtonParts next = UIKit::MakeButton("LanguageNext", language, {0.5f, 0}, {200, 52}, {80, 70}, "", 40);
  next.label->SetText("\u25B6");
  UIKit::OnClick(next.button, choice, &LanguageChoiceUI::OnNextClick);

  UIKit::ButtonParts close = UIKit::MakeButton("CloseButton", p, {0.5f, 0}, {0, 84}, {360, 112}, "close", 48);
  ScreenNavigator& navigator = context.Get<ScreenNavigator>();
  // The listener holds the navigator by reference, so the navigator must still exist whenever the
  // button is clicked.
  close.button->onClick.AddListener([&navigator] { navigator.OnSingleScreenBackButtonClick(); });
  return screen;
}

}  // namespace ow::game
