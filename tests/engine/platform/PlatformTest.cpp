/*
 * Checks how a list of network interfaces becomes a reachability, how locale texts become language
 * codes, and which vibration pulses are passed on when no device is open. The mapping tests feed
 * fixed tables to static calls, and one further test asks the real system. The language test
 * changes the environment of the whole process, through a guard object that puts the old values
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Network.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

TEST(Network, ReachabilityFollowsTheInterfacesThatAreUp) {
  using N = NetworkReachability;
  // The four flags go by position: up, running, loopback, has an address. The three named
  // interfaces below each fail on one or more of them.
  auto up = [](std::string name, bool loopback = false) {
    return Network::Interface{std::move(name), true, true, loopback, true};
  };
  Network::Interface down{"eth0", false, false, false, true};
  Network::Interface notRunning{"eth0", true, false, false, true};
  Network::Interface noAddress{"wlan0", true, true, false, false};
  struct Case {
    std::vector<Network::Interface> interfaces;
    N expected;
  };
  // An interface counts when it is up, running, has an address and is not loopback. A local
  // network wins over a carrier wherever it stands in the list: ccmni1 before wlan0 and wlan0
  // before rmnet0 both give ReachableViaLocalArea.
  const Case cases[] = {
      {{}, N::NotReachable},
      {{up("lo", true)}, N::NotReachable},
      {{up("lo", true), down, notRunning, noAddress}, N::NotReachable},
      {{up("lo", true), up("eth0")}, N::ReachableViaLocalArea},
      {{up("rmnet_data0")}, N::ReachableViaCarrier},
      {{up("ccmni1"), up("wlan0")}, N::ReachableViaLocalArea},
      {{up("wlan0"), up("rmnet0")}, N::ReachableViaLocalArea},
  };
  for (const Case& c : cases) EXPECT_EQ(Network::Classify(c.interfaces), c.expected) << c.interfaces.size();
}

TEST(Network, RealQueryAnswersWithoutCrashing) {
  NetworkReachability r = Network::Reachability();
  EXPECT_TRUE(r == NetworkReachability::NotReachable || r == NetworkReachability::ReachableViaCarrier ||
              r == NetworkReachability::ReachableViaLocalArea);
  bool sawLoopback = false;
  // Needs a machine with a loopback interface; without one this test fails.
  for (const auto& i : Network::Interfaces()) sawLoopback |= i.loopback;
  EXPECT_TRUE(sawLoopback);
}

TEST(Locale, LanguageCodesFromLocaleTexts) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The code is the part before the first separator, in lower case. C, POSIX, an empty text and a
  // part that is not all letters, such as 1x, fall back to en.
  const Case cases[] = {{"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"AR", "ar"},      {"fr@euro", "fr"}, {"", "en"},
                        {"C", "en"},           {"POSIX", "en"}, {"C.UTF-8", "en"}, {"1x_y", "en"}};
  for (const Case& c : cases) EXPECT_EQ(Locale::LanguageOf(c.locale), c.language) << c.locale;
}

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : _name(name) {
    // The old value is copied before setenv runs, as a later change may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
  const char* _name;
  // Empty means the variable was not set, which the destructor restores as unset and not as an
  // empty text.
  std::optional<std::string> _old;
};

TEST(Locale, PreferredLanguageFromTheSystemWithFallback) {
  // By convention these outrank LANG, so they are cleared to let LANG alone decide, whatever the
  // machine has set.
  EnvVar language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
  {
    EnvVar lang("LANG", "de_AT.UTF-8");
    EXPECT_EQ(Locale::PreferredLanguage(), "de");
  }
  EnvVar lang("LANG", "C");
  EXPECT_EQ(Locale::PreferredLanguage(), "en");
  // Locals are destroyed in reverse, so this one first puts back C and the one before it then
  // restores the value from outside the test.
  EnvVar none("LANG", nullptr);
  EXPECT_EQ(Locale::PreferredLanguage(), "en");
}

class HapticsTest : public test::EngineTest {
 protected:
  void TearDown() override {
    test::EngineTest::TearDown();
    Haptics::SetObserver({});
    Haptics::Shutdown();
    EngineTest::TearDown();
  }
};

TEST_F(HapticsTest, HeadlessRunsOpenNoDeviceAndPulsesReachTheObserver) {
  std::vector<int> pulses;
  Haptics::SetObserver([&](int ms) { pulses.push_back(ms); });
  Haptics::Initialize();
  EXPECT_FALSE(Haptics::HasDevice());
  Haptics::Vibrate(25);
  // Pulses of zero or negative length are dropped before the observer, which leaves 25 as the one
  // entry.
  Haptics::Vibrate(0);
  Haptics::Vibrate(-5);
  EXPECT_EQ(pulses, std::vector<int>{25});
}

}  // namespace
}  // namespace ow
