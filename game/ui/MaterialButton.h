#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class Image;
}

namespace ow::game {

// One colour choice of a picker: its icons take the colour, its backs and frames show
// whether it is the chosen one, and a click reports its id.
class MaterialButton : public Component {
 public:
  struct ColorData {
    Color uiColor = Color::White();
  };

  ColorData materialData;
  Color normalBackColor = Color::White();
  Color activeBackColor{1, 0, 0, 1};
  Color normalFrameColor = Color::Black();
  Color activeFrameColor = Color::White();
  std::vector<Ref<Image>> backs;
  std::vector<Ref<Image>> frames;
  std::vector<Ref<Image>> icons;

  void Init(int materialId, const ColorData& data, std::function<void(int)> clickCallback);
  void OnButtonClick();
  void SetNormal() { Paint(normalBackColor, normalFrameColor); }
  void SetActive() { Paint(activeBackColor, activeFrameColor); }
  int GetMaterialId() const { return _materialId; }

 private:
  void Paint(Color back, Color frame);

  int _materialId = 0;
  std::function<void(int)> _clickCallback;
};

}  // namespace ow::game
