#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class GameObject;
class Image;
class Text;
class Texture;
}  // namespace ow

namespace ow::game {

// One entry of the skins screen: the picture in a frame whose colour tells in use,
// normal or locked, and the level plate of a locked entry. A click on an unlocked entry
// calls back with its id.
class SkinButton final : public Component {
 public:
  static constexpr const char* LEVEL_FORMAT = "Lv.{0}";

  Image* icon = nullptr;
  Image* frame = nullptr;
  Color normalColor = Color::White();
  Color inUseColor = Color::White();
  Color lockedColor = Color::White();
  Ref<GameObject> lockedByLevelPlate;
  Text* lockedByLevelLabel = nullptr;
  Ref<GameObject> inUseMark;  // shown with the in-use look

  void Init(int skinId, std::shared_ptr<Texture> sprite, std::function<void(int)> clickCallback);
  int GetSkinId() const { return _skinId; }
  bool IsLocked() const { return _isLocked; }
  void SetNormal();
  void SetActive();
  void SetUnlocked();
  void SetLockedByLevel(int level);
  void SetIconColor(Color c);
  void OnButtonClick();
  // Names the button `stem` and its parts after it, for scripts: "<stem>Level" (the level
  // plate's label), "<stem>InUse" (the in-use mark).
  void SetNames(const std::string& stem);

 private:
  void SetFrame(Color c, bool inUse);

  int _skinId = 0;
  bool _isLocked = false;
  std::function<void(int)> _clickCallback;
};

}  // namespace ow::game
