#pragma once

namespace ow {
class Transform;
}

namespace ow::game {

class GameContext;
class SettingsUI;
class TargetFrameRate;

// Builds the settings screen under a canvas: the sound, vibration and battery-saver
// switches, the language choice, the close button (back to the screen before) and the
// hidden reset button over the title. Object names are stable, for scripts:
// SettingsScreen, SoundSwitch, VibrationSwitch, BatterySwitch, LanguagePrevious,
// LanguageNext, LanguageName, CloseButton, SecretButton.
class SettingsScreen {
 public:
  static SettingsUI* Build(Transform& canvas, GameContext& context, TargetFrameRate* frameRate);
};

}  // namespace ow::game
