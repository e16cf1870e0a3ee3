/*
 * Puts the advertisement panel together from UI objects and keeps its countdown text in step with
 * the network. Create builds the tree, attaches the component to the close button and returns the
 * root, which the network holds and destroys when the showing ends. Each frame the component asks
 * the network for the time left, and a click goes to the network's Close(), which alone decides
 * between the reward and a skip.
 */
#include "game/services/StandInAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "game/services/StandInAdNetwork.h"

namespace ow::game {

namespace {
// Above every screen of the game.
constexpr int OVERLAY_SORTING_ORDER = 30000;

Text* AddLabel(Transform& parent, const char* name, std::string text, float fontSize, Vector2 anchor, Vector2 position,
               Vector2 size) {
  // Both anchors share one point, so `size` is the label's real size and `position` its offset
  // from that point, whatever the window's size.
  RectTransform* rect = RectTransform::Create(name, &parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  Text* label = rect->GetGameObject().AddComponent<Text>();
  label->SetText(std::move(text));
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  return label;
}

void AddLocalizedLabel(Transform& parent, const char* name, const char* key, float fontSize, Vector2 anchor,
                       Vector2 position, Vector2 size) {
  Text* label = AddLabel(parent, name, "", fontSize, anchor, position, size);
  label->GetGameObject().AddComponent<Localize>()->key = key;
}
}  // namespace

GameObject* StandInAdOverlay::Create(StandInAdNetwork& network, bool rewarded) {
  GameObject* root = GameObject::Create("StandInAdvertisement");
  root->AddComponent<UICanvas>()->sortingOrder = OVERLAY_SORTING_ORDER;
  DontDestroyOnLoad(root);
  Transform& parent = root->GetTransform();

  RectTransform* backdrop = RectTransform::Create("Backdrop", &parent);
  backdrop->Stretch();
  // A raycast target over the whole screen, so the game below takes no touches.
  backdrop->GetGameObject().AddComponent<Image>()->color = Color(0.06f, 0.07f, 0.12f, 0.97f);

  AddLocalizedLabel(parent, "Title", LocalizationKeys::AD_TITLE, 60, {0.5f, 0.5f}, {0, 220}, {640, 90});
  AddLocalizedLabel(parent, "Body", rewarded ? LocalizationKeys::AD_VIDEO_BODY : LocalizationKeys::AD_INTERSTITIAL_BODY,
                    34, {0.5f, 0.5f}, {0, 100}, {640, 60});
  // Starts empty: the RefreshCountdown() at the end of Create writes the first text, before the
  // root is handed back.
  Text* countdown = AddLabel(parent, "Countdown", "", 40, {0.5f, 0.5f}, {0, -40}, {640, 70});

  // Below the countdown, in the middle of the screen, where neither the lobby nor the
  // level has a button: in a corner, a tap meant for the settings gear closed the ad.
  RectTransform* button = RectTransform::Create("Close", &parent);
  button->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  button->SetSizeDelta({96, 96});
  button->SetAnchoredPosition({0, -160});
  button->GetGameObject().AddComponent<Image>()->color = Color(0.85f, 0.85f, 0.9f, 1);
  Text* cross = AddLabel(button->GetTransform(), "Label", "X", 52, {0.5f, 0.5f}, {0, 0}, {96, 96});
  cross->color = Color(0.1f, 0.1f, 0.15f, 1);

  // On the button's own object, so OnPointerClick gets the button's clicks and not those on the
  // backdrop. The network and the label must be set before RefreshCountdown(), which returns early
  // without them.
  auto* overlay = button->GetGameObject().AddComponent<StandInAdOverlay>();
  overlay->_network = &network;
  overlay->_countdown = countdown;
  overlay->_rewarded = rewarded;
  overlay->RefreshCountdown();
  return root;
}

void StandInAdOverlay::Update(float /*dt*/) { RefreshCountdown(); }

void StandInAdOverlay::OnPointerClick(PointerEventData& /*data*/) {
  // Close() has the whole panel destroyed, this component included, so nothing here should use its
  // members afterwards.
  if (_network) _network->Close();
}

void StandInAdOverlay::RefreshCountdown() {
  Text* label = _countdown.Get();
  if (!label || !_network) return;
  // Rounded up, so 4.2 seconds left reads 5 and 0.1 reads 1; 0 appears only when nothing is left,
  // which is also when Close() starts paying the reward. An interstitial has no countdown and
  // stays at 0.
  int seconds = _rewarded ? static_cast<int>(std::ceil(_network->RemainingCountdown())) : 0;
  // `_shownSeconds` starts at -1, which is never computed here, so the first call writes the
  // label; later calls write only when the number changes.
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  if (!_rewarded) {
    LocalizationManager::SetLabelText(label, LocalizationKeys::AD_CLOSE_TO_CONTINUE);
  } else if (seconds > 0) {
    LocalizationManager::UpdateArabic(label);
    label->SetText(Format(LocalizationManager::GetText(LocalizationKeys::AD_REWARD_IN), seconds));
  } else {
    LocalizationManager::SetLabelText(label, LocalizationKeys::AD_REWARD_EARNED);
  }
}

}  // namespace ow::game
