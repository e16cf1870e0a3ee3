#pragma once

#include "game/ui/SingleScreen.h"

namespace ow::game {

// The settings screen: its switches and buttons are components of their own.
class SettingsUI : public SingleScreen {
 public:
  ScreenType GetScreenType() const override { return ScreenType::Settings; }
};

}  // namespace ow::game
