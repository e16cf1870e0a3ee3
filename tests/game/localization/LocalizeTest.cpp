/*
 * Tests the components that put localized texts on labels. A Localize takes its key's text when it
 * starts, which a Step brings about, and listens for changes of language from then on. Changing
 * the language takes two calls: SetLanguage swaps the table and OnLanguageChanged refreshes the
 * live labels. Applying a text also sets scale, depth and direction for the language, so the tests
 * check that these can be repeated and undone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "game/localization/RandomLabel.h"
#include "game/localization/TextArray.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace ow::game {
namespace {

using test::MakeXml;

class LocalizeTest : public test::LocalizationTest {
 protected:
  // The engine must be running before a scene can be opened, so the base set-up goes first. The
  // labels are made in the scene opened here.
  void SetUp() override {
    LocalizationTest::SetUp();
    LocalizationManager::UseResourceText(MakeXml({
        {"play", {{"EN", "Play"}, {"HI", "खेलें"}, {"AR", "العب"}, {"RU", "Играть"}}},
        {"win", {{"EN", "You win!"}, {"AR", "فزت!"}, {"RU", "Победа!"}}},
        {"steer", {{"EN", "Steer with {0}"}, {"RU", "Управляй {0}"}}},
    }));
    _scene = &OpenEmptyScene();
  }

  // A label as screens build them: a rect with a Text and a Localize.
  Localize* AddLabel(const std::string& key, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rect = RectTransform::Create("Label", nullptr);
    rect->SetPivot(pivot);
    // A depth other than 0 lets the scaling test tell a shift in z from a reset.
    rect->GetTransform().SetLocalPosition({0, 0, 10});
    rect->GetGameObject().AddComponent<Text>()->SetText("placeholder");
    auto* localize = rect->GetGameObject().AddComponent<Localize>();
    localize->key = key;
    return localize;
  }
  // Needs a Text on the same object as the Localize; a parent that only fills the labels below it
  // has none.
  static Text& LabelOf(Localize* l) { return *l->GetComponent<Text>(); }

  Scene* _scene = nullptr;
};

TEST_F(LocalizeTest, ALabelShowsItsKeysTextFromItsStart) {
  Localize* label = AddLabel("play");
  Localize* unkeyed = AddLabel("");
  Step();
  EXPECT_EQ(LabelOf(label).GetText(), "Play");
  EXPECT_EQ(LabelOf(unkeyed).GetText(), "placeholder") << "an empty key leaves the label alone";
  EXPECT_EQ(label->GetTransform().LocalScale(), Vector3(1, 1, 1));
  // English needs no right-to-left helper, so none is added.
  EXPECT_EQ(label->GetComponent<RightToLeftText>(), nullptr);
}

TEST_F(LocalizeTest, ArgumentsFillTheTextInEveryLanguage) {
  Localize* label = AddLabel("steer");
  // Fields set after AddComponent still count, because the text is not applied until the Step
  // below.
  label->arguments = {"ZQSD"};
  Step();
  EXPECT_EQ(LabelOf(label).GetText(), "Steer with ZQSD");
  LocalizationManager::SetLanguage("RU");
  LocalizationManager::OnLanguageChanged();
  EXPECT_EQ(LabelOf(label).GetText(), "Управляй ZQSD") << "filled again on a change of language";
}

TEST_F(LocalizeTest, HindiAndArabicLabelsAreEnlargedAndArabicLaysOutRightToLeft) {
  struct Case {
    const char* language;
    const char* text;
    Vector3 scale;
    bool rightToLeft;
  } cases[] = {
      {"AR", "العب", Localize::ARABIC_SCALE, true},
      {"HI", "खेलें", Localize::HINDI_SCALE, false},
      {"RU", "Играть", {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    // The language is set before the labels are made, so they start in it and no refresh is
    // needed. Labels of earlier rounds stay in the scene but are not looked at again.
    LocalizationManager::SetLanguage(c.language);
    Localize* centred = AddLabel("play");
    Localize* topPivot = AddLabel("play", {0.5f, 1});
    Step();
    for (Localize* label : {centred, topPivot}) {
      EXPECT_EQ(LabelOf(label).GetText(), c.text) << c.language;
      EXPECT_EQ(label->GetTransform().LocalScale(), c.scale) << c.language;
      // A label that is not Arabic may lack the helper or have it switched off; both pass.
      auto* rtl = label->GetComponent<RightToLeftText>();
      EXPECT_EQ(rtl != nullptr && rtl->Enabled(), c.rightToLeft) << c.language;
      EXPECT_EQ(LabelOf(label).direction, c.rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto);
    }
    EXPECT_FLOAT_EQ(centred->GetTransform().LocalPosition().z, 10);
    // The two labels differ only in their pivot: when enlarged, the one with its pivot at the top
    // edge moves from z 10 to 12, while the centred one stays at 10.
    EXPECT_FLOAT_EQ(topPivot->GetTransform().LocalPosition().z, c.scale.x == 1 ? 10 : 12) << c.language;
  }
}

TEST_F(LocalizeTest, AChangeOfLanguageRefreshesLiveLabelsWithoutCompounding) {
  Localize* label = AddLabel("win");
  Step();
  LocalizationManager::SetLanguage("AR");
  EXPECT_EQ(LabelOf(label).GetText(), "You win!") << "SetLanguage alone does not refresh";
  LocalizationManager::OnLanguageChanged();
  // The second call would enlarge the label again if the scale were multiplied onto the current
  // one; it has to end at exactly ARABIC_SCALE.
  LocalizationManager::OnLanguageChanged();
  EXPECT_EQ(LabelOf(label).GetText(), "فزت!");
  EXPECT_EQ(label->GetTransform().LocalScale(), Localize::ARABIC_SCALE);

  LocalizationManager::SetLanguage("RU");
  LocalizationManager::OnLanguageChanged();
  EXPECT_EQ(LabelOf(label).GetText(), "Победа!");
  EXPECT_EQ(label->GetTransform().LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(LabelOf(label).direction, TextDirection::Auto) << "back from Arabic, left to right again";
}

TEST_F(LocalizeTest, ListenersAreKeptOnceAndLeaveWhenDestroyed) {
  Localize* label = AddLabel("play");
  Step();
  // The label already subscribed when it started, so this second call must not add another entry.
  LocalizationManager::Subscribe(label);
  EXPECT_EQ(LocalizationManager::ListenerCount(), 1u);
  // The component goes with its object, so label must not be used after this; only the listener
  // count is.
  DestroyImmediate(&label->GetGameObject());
  EXPECT_EQ(LocalizationManager::ListenerCount(), 0u);
  LocalizationManager::SetLanguage("RU");
  LocalizationManager::OnLanguageChanged();  // must not touch the destroyed label
}

TEST_F(LocalizeTest, WithoutALabelOfItsOwnItFillsTheNonEmptyLabelsBelow) {
  RectTransform* button = RectTransform::Create("Button", nullptr);
  RectTransform* caption = RectTransform::Create("Caption", &button->GetTransform());
  RectTransform* shadow = RectTransform::Create("Shadow", &button->GetTransform());
  RectTransform* badge = RectTransform::Create("Badge", &button->GetTransform());
  caption->GetGameObject().AddComponent<Text>()->SetText("x");
  shadow->GetGameObject().AddComponent<Text>()->SetText("x");
  shadow->GetGameObject().SetActive(false);
  // This Text is never given a string, so it is the empty label that has to be left alone.
  badge->GetGameObject().AddComponent<Text>();
  button->GetGameObject().AddComponent<Localize>()->key = "play";
  Step();
  EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "Play");
  EXPECT_EQ(shadow->GetComponent<Text>()->GetText(), "Play") << "inactive labels too";
  EXPECT_EQ(badge->GetComponent<Text>()->GetText(), "") << "empty labels stay empty";

  LocalizationManager::SetObjectText(&button->GetGameObject(), "raw", false);
  EXPECT_EQ(caption->GetComponent<Text>()->GetText(), "raw");
}

TEST_F(LocalizeTest, RandomLabelAndTextArrayShowTheirTexts) {
  LocalizationManager::SetLanguage("AR");
  GameObject* holder = _scene->CreateGameObject("Holder");
  auto* first = holder->AddComponent<Text>();
  GameObject* other = _scene->CreateGameObject("Other");
  auto* second = other->AddComponent<Text>();

  // An object that is switched off does not start its new component. That leaves time to set the
  // label and keys before SetActive(true) runs it, with no Step needed.
  holder->SetActive(false);
  auto* random = holder->AddComponent<RandomLabel>();
  random->label = first;
  random->keys = {"play", "win"};
  holder->SetActive(true);
  // The pick is random, so either Arabic text is right.
  EXPECT_TRUE(first->GetText() == "العب" || first->GetText() == "فزت!") << first->GetText();

  auto* array = holder->AddComponent<TextArray>();
  array->labels = {first, second};
  array->SetText("{0} ×", 12);
  EXPECT_EQ(first->GetText(), "12 ×");
  EXPECT_EQ(second->GetText(), "12 ×");
  // Nothing but the TextArray has worked on this label, so the helper must have come from there.
  // The holder's own label would prove less, since RandomLabel wrote to it too.
  EXPECT_NE(other->GetComponent<RightToLeftText>(), nullptr);
}

}  // namespace
}  // namespace ow::game
