// Every text of every screen and dialog of Main, in every language, inside its box and
// on the screen. The screens are those the screens' controller owns and the dialogs every
// object below them that starts hidden, so a screen or dialog added later is walked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/context/DataAssets.h"
#include "game/lobby/TutorialController.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "game/startup/GameScenes.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// A glyph's antialiased rim may touch the edge; a pixel past it may not.
constexpr float SLACK = 1.5f;
constexpr std::uint32_t INK_ALPHA = 96;
// How far, in parts of the box's height, ink may pass the box's top or bottom.
constexpr float HANG = 0.2f;

struct Ink {
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels of the texture, right and bottom excluded
};

class TextFitTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }

  // Level 7 with a full board: every lobby button shows.
  void LaunchToMain(const std::string& language) {
    Restart();
    RegisterGameScenes();
    PreferencesStore& store = PreferencesStore::Instance();
    store.SetInt("coins", 1840);
    store.SetInt("current_win", 7);
    store.SetString("owned_weapons", "3_5_2_4_-1_6_3_7_2_7_6_0_5_0_4_0_3");
    store.SetString("revealed", "1_1_1_1_1_1_1_0_0_0");
    store.Flush();
    LocalizationManager::SetLanguage(language);
    SceneManager::LoadScene("ApplicationLaunch");
    for (int frame = 0; frame < 120 && SceneManager::GetActiveScene().Name() != "Main"; ++frame) Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    Step(3);
  }

  // Long enough for pop-ins and fades to end.
  void Settle() {
    Step(2);
    Step(4, 0.1f);
  }

  const Ink& InkOf(const std::shared_ptr<Texture>& shared) {
    const Texture& texture = *shared;
    auto found = _ink.find(shared);
    if (found != _ink.end()) return found->second;
    Ink ink;
    for (int y = 0; y < texture.Height(); ++y)
      for (int x = 0; x < texture.Width(); ++x) {
        if ((texture.GetPixel(x, y) & 0xFF) < INK_ALPHA) continue;
        if (!ink.any) ink = {true, x, y, x + 1, y + 1};
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
    return _ink[shared] = ink;
  }

  static std::string KeyOf(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
      if (auto* localize = t->GetGameObject().GetComponent<Localize>(); localize && !localize->key.empty())
        return localize->key;
    return "(set by code)";
  }

  static std::string PathOf(const GameObject& object, const Transform& screen) {
    std::vector<std::string> names{object.Name()};
    for (const Transform* t = object.GetTransform().Parent(); t && t != screen.Parent(); t = t->Parent())
      names.push_back(t->GetGameObject().Name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      if (!path.empty()) path += '/';
      path += *name;
    }
    return path;
  }

  // The rect on the screen, in world units.
  static Rect WorldRect(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector3& c : corners) {
      left = std::min(left, c.x);
      right = std::max(right, c.x);
      bottom = std::min(bottom, c.y);
      top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
  }

  // The ink of `label` against its box (its rect as built, before the enlargement of
  // Hindi and Arabic) and against the screen; one line per text that leaves either.
  void CheckLabel(Text& label, const Transform& screen, const std::string& language, const Rect& screenRect) {
    RectTransform* rect = label.GetRectTransform();
    if (!rect || label.GetText().empty()) return;
    const TextLayoutResult& layout = label.Layout();
    const float scale = label.PixelScale();
    const Rect box = rect->LocalRect();
    const Vector3 own = label.GetTransform().LocalScale();
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const TextLayoutItem& item : layout.items) {
      if (!item.texture) continue;
      const Ink& ink = InkOf(item.texture);
      if (!ink.any) continue;
      // Icons are drawn stretched over their rect; runs of text at their own size.
      const float sx = item.rect.width / static_cast<float>(item.texture->Width());
      const float sy = item.rect.height / static_cast<float>(item.texture->Height());
      const float x0 = box.x + (item.rect.x + static_cast<float>(ink.left) * sx) / scale;
      const float x1 = box.x + (item.rect.x + static_cast<float>(ink.right) * sx) / scale;
      const float y0 = box.y + box.height - (item.rect.y + static_cast<float>(ink.top) * sy) / scale;
      const float y1 = box.y + box.height - (item.rect.y + static_cast<float>(ink.bottom) * sy) / scale;
      left = std::min(left, x0);
      right = std::max(right, x1);
      top = std::max(top, y0);
      bottom = std::min(bottom, y1);
    }
    if (left > right) return;
    std::vector<std::string> faults;
    auto over = [&](float by, const char* side) {
      if (by > SLACK) faults.push_back(std::string(side) + " by " + std::to_string(std::lround(by)));
    };
    over(box.x - left * own.x, "left");
    over(right * own.x - (box.x + box.width), "right");
    // Marks above letters and tails below them may hang out a little, as in any font.
    const float hang = box.height * HANG;
    over(top * own.y - (box.y + box.height) - hang, "top");
    over(box.y - bottom * own.y - hang, "bottom");
    const Transform& t = label.GetTransform();
    const Vector3 a = t.TransformPoint({left, bottom, 0});
    const Vector3 b = t.TransformPoint({right, top, 0});
    const float worldPerUnit = std::abs(t.LossyScale().x) > 0 ? std::abs(t.LossyScale().x / own.x) : 1;
    const float slack = SLACK * worldPerUnit;
    if (std::min(a.x, b.x) < screenRect.x - slack || std::max(a.x, b.x) > screenRect.x + screenRect.width + slack ||
        std::min(a.y, b.y) < screenRect.y - slack || std::max(a.y, b.y) > screenRect.y + screenRect.height + slack)
      faults.emplace_back("off the screen");
    if (faults.empty()) return;
    std::ostringstream line;
    line << "key " << KeyOf(label.GetGameObject()) << ", " << language << ", " << screen.GetGameObject().Name()
         << ": \"" << label.GetText() << "\" (" << PathOf(label.GetGameObject(), screen) << ") leaves its box:";
    for (const std::string& f : faults) line << " " << f;
    _faults.push_back(line.str());
  }

  void CheckShown(const Transform& root, const Transform& screen, const std::string& language) {
    const Rect screenRect = WorldRect(*_canvasRect);
    std::vector<Text*> labels;
    root.GetGameObject().GetComponentsInChildren(labels);
    for (Text* label : labels) CheckLabel(*label, screen, language, screenRect);
  }

  static bool HasText(const Transform& t) {
    std::vector<Text*> labels;
    t.GetGameObject().GetComponentsInChildren(labels, true);
    return !labels.empty();
  }

  // Each hidden object below `root` that holds a text, shown on its own (its own hidden
  // ones in turn), checked and hidden again.
  void WalkHidden(Transform& root, const Transform& screen, const std::string& language, int depth) {
    if (depth > 4) return;
    for (int i = 0; i < root.ChildCount(); ++i) {
      Transform& child = *root.GetChild(i);
      GameObject& object = child.GetGameObject();
      if (!HasText(child)) continue;
      if (object.ActiveSelf()) {
        WalkHidden(child, screen, language, depth);
        continue;
      }
      object.SetActive(true);
      Settle();
      CheckShown(child, screen, language);
      WalkHidden(child, screen, language, depth + 1);
      object.SetActive(false);
    }
  }

  // The tutorial's line changes its key as the hand moves on: each of them in turn.
  void CheckTutorialHints(Transform& screen, const std::string& language) {
    auto* tutorial = screen.GetGameObject().GetComponent<TutorialController>();
    if (!tutorial || !tutorial->hintPanel || !tutorial->hintLabel) return;
    const bool shown = tutorial->hintPanel->ActiveSelf();
    const std::string key = tutorial->hintLabel->key;
    tutorial->hintPanel->SetActive(true);
    for (const char* hint : {TutorialController::BUY_HINT, TutorialController::MERGE_HINT,
                             TutorialController::EQUIP_HINT, TutorialController::START_HINT}) {
      tutorial->hintLabel->key = hint;
      tutorial->hintLabel->OnLanguageChanged();
      Settle();
      CheckShown(tutorial->hintPanel->GetTransform(), screen, language);
    }
    tutorial->hintLabel->key = key;
    tutorial->hintLabel->OnLanguageChanged();
    tutorial->hintPanel->SetActive(shown);
  }

  void CheckLanguage(const std::string& language) {
    LaunchToMain(language);
    if (HasFatalFailure()) return;
    Scene& scene = SceneManager::GetActiveScene();
    auto* controller = scene.FindComponent<ModalScreensController>();
    ASSERT_NE(controller, nullptr);
    auto& navigator = DataAssets::Get<ScreenNavigator>();
    std::vector<Ref<SingleScreen>> screens = controller->screens;
    // The level's screens last: playing changes what the lobby shows.
    std::stable_partition(screens.begin(), screens.end(), [](const Ref<SingleScreen>& s) {
      return s && s->GetScreenType() != ScreenType::Gameplay && s->GetScreenType() != ScreenType::LevelCompleted;
    });
    for (const Ref<SingleScreen>& ref : screens) {
      SingleScreen* screen = ref.Get();
      if (!screen) continue;
      navigator.ShowSingleScreenByType(screen->GetScreenType());
      for (int frame = 0; frame < 120 && controller->CurrentScreen() != screen; ++frame) Step();
      ASSERT_EQ(controller->CurrentScreen(), screen) << screen->GetGameObject().Name() << " in " << language;
      Settle();
      Transform& root = screen->GetTransform();
      // Every screen fills the canvas.
      _canvasRect = screen->GetGameObject().GetComponent<RectTransform>();
      ASSERT_NE(_canvasRect, nullptr);
      CheckShown(root, root, language);
      WalkHidden(root, root, language, 0);
      CheckTutorialHints(root, language);
      ++_screensSeen;
    }
  }

  // Held, so no texture's address is taken by another while its ink is remembered.
  std::map<std::shared_ptr<Texture>, Ink> _ink;
  std::vector<std::string> _faults;
  RectTransform* _canvasRect = nullptr;
  int _screensSeen = 0;
};

TEST_F(TextFitTest, EveryTextOfEveryScreenAndDialogFitsInEveryLanguage) {
  for (const char* code : LocalizationManager::SUPPORTED_LANGS) {
    std::string language = code;
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    _ink.clear();
    CheckLanguage(language);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(_screensSeen, 11 * 3);
  std::string all;
  for (const std::string& fault : _faults) all += fault + "\n";
  EXPECT_TRUE(_faults.empty()) << _faults.size() << " texts leave their box:\n" << all;
}

}  // namespace
}  // namespace ow::game
