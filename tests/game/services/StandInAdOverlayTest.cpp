#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ManualPointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/context/DataAssets.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/services/StandInAdNetwork.h"
#include "game/services/StandInAdOverlay.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// The on-screen stand-in advertisement, as a windowed run shows it, driven by taps.
class StandInAdOverlayTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    auto& ui = engine.AddSystem<UISystem>();
    ui.drawInDrawPhase = false;
    // The UI system owns the pointer source; the fixture keeps a plain pointer to feed it taps.
    pointer = &ui.UsePointerSource<ManualPointerSource>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    ads = &DataAssets::Get<AdsManager>();
    // The component and the tests must share one AdsManager, or the callbacks set on `ads` would
    // not be the ones answered.
    GameObject::Create("Ads")->AddComponent<AdsManagerMono>()->adsManager = &DataAssets::Get<AdsManager>();
    Step();
    StandIn().showOverlay = true;
  }

  // The cast is to a reference, so a network of another type throws instead of giving null.
  StandInAdNetwork& StandIn() { return dynamic_cast<StandInAdNetwork&>(ads->Network()); }
  // Press and release fall in separate frames, so that the UI sees the pointer go down before it
  // comes up.
  void Tap(Vector2 at) {
    pointer->Press(at);
    Step();
    pointer->Release(at);
    Step();
  }
  // Looks the position up afresh, as a new panel may have been built since the last tap. A panel
  // must be showing.
  Vector2 CloseButton() {
    auto* close = StandIn().Overlay()->GetComponentInChildren<StandInAdOverlay>();
    return close->GetComponent<RectTransform>()->ScreenRect().Center();
  }

  AdsManager* ads = nullptr;
  ManualPointerSource* pointer = nullptr;
};

TEST_F(StandInAdOverlayTest, CloseButtonAnswersByTheCountdown) {
  const struct {
    float watchSeconds;
    bool earned;
  } cases[] = {{1, false}, {5.2f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.watchSeconds);
    ads->Initialize();
    std::vector<bool> heard;
    ads->RewardedAdsDidFinish = [&](bool earned) {
      ads->RewardedAdsDidFinish = nullptr;
      heard.push_back(earned);
    };
    ads->ShowRewarded();
    StepSeconds(c.watchSeconds);
    ASSERT_NE(StandIn().Overlay(), nullptr);
    Tap({20, 20});  // the backdrop swallows taps without closing
    ASSERT_TRUE(heard.empty());

    Tap(CloseButton());
    EXPECT_EQ(heard, std::vector<bool>{c.earned});
    Step();
    EXPECT_EQ(StandIn().Overlay(), nullptr);
    // Runs well past the countdown to show that a closed advertisement does not answer a second
    // time.
    StepSeconds(6);
    EXPECT_EQ(heard.size(), 1u);
  }
}

TEST_F(StandInAdOverlayTest, RewardedRequestReplacesAShownInterstitial) {
  int interstitialsClosed = 0;
  ads->OnInterstitialClose = [&] { ++interstitialsClosed; };
  StandIn().ShowInterstitial();
  ASSERT_TRUE(StandIn().IsShowingInterstitial());
  // A Ref turns false once its object is destroyed, so it can tell later that this very panel
  // went, even though another has taken its place.
  const Ref<GameObject> interstitial(StandIn().Overlay());
  ASSERT_TRUE(interstitial);

  std::vector<bool> heard;
  ads->RewardedAdsDidFinish = [&](bool earned) { heard.push_back(earned); };
  ads->ShowRewarded();
  EXPECT_EQ(interstitialsClosed, 0) << "not from inside the request";
  Step();
  EXPECT_FALSE(interstitial) << "the interstitial's panel is gone";
  EXPECT_EQ(interstitialsClosed, 1);
  ASSERT_TRUE(StandIn().IsShowingRewarded());

  StepSeconds(5.2f);
  Tap(CloseButton());
  EXPECT_EQ(heard, std::vector<bool>{true});
  Step();
  EXPECT_EQ(StandIn().Overlay(), nullptr);
  EXPECT_TRUE(GetEngine().PersistentScene().RootObjects().empty()) << "no panel is left over the game";
  // Closing the rewarded panel must not be counted as another closed interstitial.
  EXPECT_EQ(interstitialsClosed, 1);
}

TEST_F(StandInAdOverlayTest, FailingNetworkShowsNothingAndAnswersAnError) {
  StandIn().failRewarded = true;
  std::vector<bool> heard;
  ads->RewardedAdsDidFinish = [&](bool earned) { heard.push_back(earned); };
  ads->ShowRewarded();
  EXPECT_EQ(StandIn().Overlay(), nullptr);
  Step();
  // The request is still answered, with false, so a caller waiting for the callback is not left
  // hanging.
  EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
}  // namespace ow::game
