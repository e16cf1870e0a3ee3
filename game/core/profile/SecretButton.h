#pragma once

#include "engine/core/Component.h"

namespace ow::game {

class PlayerData;

// A hidden button: the hundredth click after it was enabled wipes the profile.
class SecretButton : public Component {
 public:
  static constexpr int RESET_CLICKS = 100;

  PlayerData* playerData = nullptr;  // the profile it wipes, handed over by its builder

  void OnEnable() override { _clicks = 0; }
  void OnClick();
  int Clicks() const { return _clicks; }

 private:
  int _clicks = 0;
};

}  // namespace ow::game
