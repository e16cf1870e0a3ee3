#pragma once

#include "engine/core/Component.h"

namespace ow::game {

class SkinsCollection;
struct UnitSkinData;

// Puts a face skin on through its collection, only when it differs from the one this
// component put on last.
class UnitSkinBehaviour final : public Component {
 public:
  SkinsCollection* skinsCollection = nullptr;

  void ApplySkinById(int id);
  void ApplySkinByData(const UnitSkinData* skinData);
  int CurrentSkinId() const { return _currentSkinId; }

 private:
  int _currentSkinId = -1;
};

}  // namespace ow::game
