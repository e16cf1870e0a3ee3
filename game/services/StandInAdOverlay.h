#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace ow {
class GameObject;
class Text;
}  // namespace ow

namespace ow::game {

class StandInAdNetwork;

// The stand-in advertisement on screen: a full-screen panel over everything, a countdown
// and a close button. Lives on the close button; pressing it tells the network, which
// answers the request and removes the panel.
class StandInAdOverlay final : public Component, public IPointerClickHandler {
 public:
  // Builds the panel as a root object kept across scene loads; returns that root.
  static GameObject* Create(StandInAdNetwork& network, bool rewarded);

  void Update(float dt) override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void RefreshCountdown();

  StandInAdNetwork* _network = nullptr;  // owned by the ads manager, which outlives the panel
  Ref<Text> _countdown;
  bool _rewarded = false;
  int _shownSeconds = -1;
};

}  // namespace ow::game
