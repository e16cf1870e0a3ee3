/*
 * Checks how level, ad and coin reports become log lines and, for some of them, JSON lines in an
 * events file. Reports enter through AnalyticsManager or AnalyticsReporter, and those meant for
 * the file wait in AnalyticsService's buffer until it is sent. Level events trigger a send
 * themselves, while a game start waits for the flush interval, a loss of focus or quitting. Tests
 * that expect a real level and age load the profile first and then call Initialize, because events
 * with parameters are dropped before that call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AnalyticsFlushSystem.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsParams.h"
#include "game/services/AnalyticsReporter.h"
#include "game/services/AnalyticsService.h"
#include "game/services/GAHelper.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class AnalyticsTest : public test::EngineTest {
 protected:
  // LoadProfile passes its values through this store, which works in DataDir(), the folder that
  // EventsFile() also points into.
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    AnalyticsManager::ConnectToProfile();
    OpenEmptyScene();
  }

  // A profile on level `level`, registered `daysAgo` days ago, loaded the way start-up
  // loads it.
  PlayerData& LoadProfile(int level, int daysAgo) {
    // The registration date is kept as a day number, so today's number minus 3 gives a profile
    // that is three days old. Both values have to be in the store before LoadLocalData runs, since
    // that call is what carries them into the profile.
    PreferencesStore::Instance().SetInt(PlayerData::PREFS_DAYS_REG,
                                        DateTimeUtils::GetNowDayFrom0001YearUTC() - daysAgo);
    PreferencesStore::Instance().SetInt("current_win", level);
    PlayerData& profile = DataAssets::Get<PlayerData>();
    profile.LoadLocalData();
    return profile;
  }

  std::string EventsFile() const { return DataDir() + "/" + AnalyticsService::FILE_NAME; }
  // Reads one JSON object per line. A file that does not exist yet gives an empty list, which lets
  // tests count 0 events before the first send; a malformed line makes parse throw and fails the
  // test. The ordered kind of JSON keeps keys as written, where the plain kind would sort them and
  // hide a wrong order.
  std::vector<nlohmann::ordered_json> ReadEvents() const {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(EventsFile());
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::ordered_json::parse(line));
    return events;
  }
  // Returns the keys in file order, so comparing the result with a list checks both presence and
  // order.
  static std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
  }
};

// The clock moves 2 seconds between start and failure, which gives time_spent = 2. The log calls
// the loss level_finish, while the events file names it level_fail, so the two names must not be
// merged.
TEST_F(AnalyticsTest, LevelLossIsLoggedWithItsPairsInOrder) {
  LoadProfile(12, 3);
  AnalyticsManager::Initialize();
  AnalyticsManager::OnLevelStart();
  AdvanceClock(2);
  AnalyticsManager::OnLevelFailed();
  EXPECT_TRUE(Logs().Contains("AM: level_start: level = 12 : days_since_reg = 3 : "));
  EXPECT_TRUE(Logs().Contains("AM: level_finish: level = 12 : days_since_reg = 3 : time_spent = 2 : "));
}

TEST_F(AnalyticsTest, ProfileOfAnEarlierSetOfAssetsIsNotRead) {
  LoadProfile(7, 0);
  AnalyticsManager::Initialize();
  Restart();  // the registered profile is gone with its engine
  // The second call has to cope with an engine in which no profile has been loaded: level and days
  // fall back to 0 and the profile pointer is null, instead of the old 7 being read through a
  // stale pointer.
  AnalyticsManager::Initialize();
  AnalyticsManager::OnLevelStart();
  EXPECT_TRUE(Logs().Contains("AM: level_start: level = 0 : days_since_reg = 0 : "));
  EXPECT_EQ(AnalyticsManager::GetPlayerData(), nullptr);
}

TEST_F(AnalyticsTest, LevelTimeRoundsHalvesToEven) {
  const struct {
    double seconds;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // A new start resets the measured time. Without it the second case would read 2.5 + 3.5 = 6
    // seconds.
    AnalyticsManager::OnLevelStart();
    AdvanceClock(c.seconds);
    EXPECT_EQ(AnalyticsManager::GetLevelTime(), c.expected);
  }
}

TEST_F(AnalyticsTest, LevelTimeWithoutAStartCountsFromProgramStart) {
  // Four frames of half a second make 2 seconds, with no level start to measure from.
  Step(4, 0.5f);
  EXPECT_EQ(AnalyticsManager::GetLevelTime(), 2);
}

TEST_F(AnalyticsTest, LevelEventsReachTheEventsFileWhenSent) {
  LoadProfile(5, 1);
  AnalyticsManager::Initialize();
  AnalyticsManager::OnGameStart();
  AnalyticsManager::OnLevelStart();
  AdvanceClock(3.5);
  // Nothing here sends the buffer by hand: the level events do it, and they take the waiting
  // game_start along, ahead of them. The 3.5 seconds are written as 4 by the rounding to even.
  AnalyticsManager::OnLevelComplete();

  std::vector<nlohmann::ordered_json> events = ReadEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["name"], "game_start");
  EXPECT_TRUE(events[0]["parameters"].empty());
  EXPECT_EQ(events[1]["name"], "level_start");
  EXPECT_EQ(Keys(events[1]["parameters"]), (std::vector<std::string>{"level", "days_since_reg"}));
  EXPECT_EQ(events[2]["name"], "level_complete");
  EXPECT_EQ(Keys(events[2]["parameters"]), (std::vector<std::string>{"level", "days_since_reg", "time_spent"}));
  // The dump compares the values as well, and shows that numbers are written without quotes.
  EXPECT_EQ(events[2]["parameters"].dump(), R"({"level":5,"days_since_reg":1,"time_spent":4})");
  // UTC time with exactly three digits of milliseconds and a closing Z.
  const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (const auto& event : events) EXPECT_TRUE(std::regex_match(event["time"].get<std::string>(), iso));
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 0u);
}

TEST_F(AnalyticsTest, ParametersKeepTheirKindAndFirstPositionInTheLineAndTheLog) {
  AnalyticsParams parameters;
  // One value of each kind. The big number does not fit in 32 bits, so it would come out wrong if
  // it were narrowed on the way.
  parameters.Set("count", 7)
      .Set("big", std::int64_t{5'000'000'000})
      .Set("share", 0.25)
      .Set("label", "say \"hi\"")
      .Set("flag", true)
      .Set("count", -3);  // replaced where it first stood
  AnalyticsService& service = AnalyticsService::Instance();
  service.ReportEvent("custom", parameters);
  // Emptying the set after the first report must not touch the event already queued; the first
  // line below still has its five parameters.
  parameters.Clear();
  service.ReportEvent("broken", parameters.Set("text", "a\xff"));  // not UTF-8
  ASSERT_TRUE(service.SendEventsBuffer());

  // The raw text is read here rather than parsed JSON, because parsing would hide the escaping and
  // the way numbers are written.
  std::ifstream in(EventsFile());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  const std::string time = R"("time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")";
  EXPECT_TRUE(std::regex_match(
      lines[0], std::regex(R"(\{"name":"custom","parameters":\{"count":-3,"big":5000000000,"share":0\.25,)"
                           R"("label":"say \\"hi\\"","flag":true\},)" +
                           time + "\\}")))
      << lines[0];
  // The invalid byte is replaced by U+FFFD, which is EF BF BD in UTF-8. One bad string therefore
  // costs neither its event nor the rest of the buffer.
  EXPECT_EQ(nlohmann::ordered_json::parse(lines[1])["parameters"]["text"], "a\xef\xbf\xbd");

  const struct {
    AnalyticsParams::Value value;
    const char* shown;
  } cases[] = {{std::int64_t{-3}, "-3"}, {0.25, "0.25"}, {std::string("say hi"), "say hi"}, {false, "false"}};
  // Text for the log carries no quotes around strings, unlike the JSON line.
  for (const auto& c : cases) EXPECT_EQ(AnalyticsParams::ValueText(c.value), c.shown);
}

TEST_F(AnalyticsTest, BufferIsSentPeriodicallyAndWhenFocusIsLost) {
  AnalyticsManager::Initialize();
  ASSERT_NE(GetEngine().GetSystem<AnalyticsFlushSystem>(), nullptr);
  AnalyticsManager::OnGameStart();  // not a level event: waits in the buffer
  Step();
  EXPECT_EQ(ReadEvents().size(), 0u);
  // The extra 0.1 second carries the clock clearly past the interval, so rounding in the summed
  // frame times cannot leave it just short.
  StepSeconds(AnalyticsService::Instance().flushIntervalSeconds + 0.1f);
  EXPECT_EQ(ReadEvents().size(), 1u);

  AnalyticsManager::OnGameStart();
  GetEngine().NotifyFocus(false);
  EXPECT_EQ(ReadEvents().size(), 2u);

  AnalyticsManager::OnGameStart();
  // Quitting is the last chance to write, so an event still in the buffer has to reach the file
  // here.
  GetEngine().Quit();
  EXPECT_EQ(ReadEvents().size(), 3u);
}

TEST_F(AnalyticsTest, UnwritableEventsFileCostsOneErrorAndKeepsTheEvents) {
  // A folder of the same name makes opening the file for writing fail, whatever rights the test
  // runs with.
  std::filesystem::create_directory(EventsFile());  // a folder where the file should be
  AnalyticsManager::Initialize();
  AnalyticsManager::OnLevelStart();
  AnalyticsManager::OnLevelFailed();
  // This is the third failed attempt, after those made by the two level events, yet the log must
  // hold a single error.
  AnalyticsService::Instance().SendEventsBuffer();
  EXPECT_EQ(Logs().Errors().size(), 1u);
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 2u);

  std::filesystem::remove(EventsFile());
  // Once the path is free, the kept events go out in their original order, with the failure
  // second.
  EXPECT_TRUE(AnalyticsService::Instance().SendEventsBuffer());
  std::vector<nlohmann::ordered_json> events = ReadEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1]["name"], "level_fail");
}

TEST_F(AnalyticsTest, BufferIsBoundedWhileTheFileCannotBeWritten) {
  std::filesystem::create_directory(EventsFile());
  AnalyticsManager::Initialize();
  AnalyticsService::Instance().maxQueuedEvents = 2;
  // Four events meet a limit of 2, so two are given up. The overflow happens more than once but is
  // reported once.
  for (int i = 0; i < 4; ++i) AnalyticsManager::OnLevelStart();
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 2u);
  EXPECT_EQ(Logs().Errors().size(), 2u);  // one for the file, one for the overflow
}

TEST_F(AnalyticsTest, ApplicationKeyComesFromTheEnvironmentAndIsNeverWritten) {
  const std::string key = "ow-test-key-5f2c";
  setenv(AnalyticsService::APPLICATION_KEY_VARIABLE, key.c_str(), 1);
  AnalyticsManager::Initialize();
  // Removing the variable right after Initialize shows that the key was picked up during that
  // call, and keeps it from leaking into later tests of the same process.
  unsetenv(AnalyticsService::APPLICATION_KEY_VARIABLE);
  AnalyticsManager::OnLevelStart();

  EXPECT_TRUE(AnalyticsService::Instance().HasApplicationKey());
  std::ifstream in(EventsFile());
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without this check an empty or absent file would pass the search for the key below.
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written.find(key), std::string::npos);
  for (const std::string& line : Logs().Texts()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(AnalyticsTest, EventsWithParametersBeforeInitializeAreDropped) {
  AnalyticsManager::OnGameStart();
  AnalyticsManager::OnLevelStart();
  AnalyticsManager::OnLevelComplete();
  AnalyticsReporter::OnAdsRequest("rewarded", "revive", true);
  // Of the four reports only game_start, which has no parameters, is queued. The others vanish
  // without an error in the log.
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 1u);
  EXPECT_EQ(AnalyticsReporter::CustomFieldsToString(), "");
  EXPECT_TRUE(Logs().Contains("LOGGER: game_start"));
  EXPECT_TRUE(Logs().Errors().empty());
}

TEST_F(AnalyticsTest, AdRequestLogListsAdTypePlacementResultAndConnection) {
  AnalyticsManager::Initialize();
  AnalyticsReporter::SetConnectionCheck([] { return true; });
  AnalyticsManager::OnAdsRequest(AdFormat::rewarded, AdPlacement::revive, false);
  EXPECT_TRUE(
      Logs().Contains("AM: video_ads_available: ad_type = rewarded : placement = revive : result = not_available : "
                      "connection = true : "));

  // Swapping the check between two reports shows that the connection is asked for at the time of a
  // report and not remembered from before.
  AnalyticsReporter::SetConnectionCheck([] { return false; });
  AnalyticsManager::OnAdsRequest(AdFormat::interstitial, AdPlacement::fortune_wheel_spin, true);
  EXPECT_TRUE(Logs().Contains(
      "AM: video_ads_available: ad_type = interstitial : placement = fortune_wheel_spin : result = success : "
      "connection = false : "));
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 0u) << "ad reports are never sent";
}

TEST_F(AnalyticsTest, CoinFlowsAndAdRewardsAreOnlyLogged) {
  LoadProfile(1, 0).TotalCoinsGainedEvents = 9;
  AnalyticsManager::Initialize();
  AnalyticsManager::OnBlockKill(5);
  // The 5 coins from before the level start are forgotten, so the first reward reads 0. The second
  // is 7 + 14 = 21. The last number in both lines is the profile's 9.
  AnalyticsManager::OnLevelStart();  // a new level starts the coin sum again
  AnalyticsManager::SendBlocksReward();
  AnalyticsManager::OnBlockKill(7);
  AnalyticsManager::OnBlockKill(14);
  AnalyticsManager::SendBlocksReward();
  AnalyticsManager::OnUpgradeForRV(2, 3);
  AnalyticsManager::OnSkinSet(4);

  EXPECT_TRUE(Logs().Contains("Soft gained: level_reward, 0, 9"));
  EXPECT_TRUE(Logs().Contains("Soft gained: level_reward, 21, 9"));
  EXPECT_TRUE(Logs().Contains("OnAdsReward: none: 3: 1"));
  EXPECT_TRUE(Logs().Contains("AM: ads_reward: type = none : item = 3 : amount = 1 : "));
  EXPECT_TRUE(Logs().Contains("LOGGER: skin_set 4"));
  // The level start did queue an event, but it was sent at once, so an empty buffer here means the
  // other calls added nothing.
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 0u);
}

TEST(GAHelperTest, LevelNameIsPaddedToThreeDigits) {
  EXPECT_EQ(GAHelper::LevelName(7), "Level_007");
  // Three digits are a minimum width: a longer number is kept whole, not cut.
  EXPECT_EQ(GAHelper::LevelName(1234), "Level_1234");
}

}  // namespace
}  // namespace ow::game
