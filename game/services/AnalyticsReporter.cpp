/*
 * Events with parameters share one table: BeginEvent() empties it and the method fills it. Level
 * events then go to the service, which is told to write its buffer out at once, while ad events
 * end in the log. The optional around the table doubles as the initialised flag, so before
 * Initialize() BeginEvent() refuses and the event is dropped; game_start has no table and is
 * queued regardless. Because the table is reused, an event must be done with it before the next
 * one begins.
 */
#include "game/services/AnalyticsReporter.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "game/context/DataAssets.h"
#include "game/services/AnalyticsService.h"

namespace ow::game {

namespace {
// What NetworkManager::CheckInternetConnection() answers; asked of the engine directly
// because the start-up code that owns NetworkManager already depends on this library.
bool DefaultConnectionCheck() { return Network::Reachability() != NetworkReachability::NotReachable; }

// The adapter's state in the running engine's game context.
struct AdapterState {
  std::optional<AnalyticsParams> customFields;
  // Must stay callable: FillParametersForAds() calls it untested, and calling an empty
  // std::function throws.
  std::function<bool()> connectionCheck = DefaultConnectionCheck;
};
}  // namespace

std::optional<AnalyticsParams>& AnalyticsReporter::CustomFields() {
  return DataAssets::Get<AdapterState>().customFields;
}

std::function<bool()>& AnalyticsReporter::ConnectionCheck() { return DataAssets::Get<AdapterState>().connectionCheck; }

void AnalyticsReporter::SetConnectionCheck(std::function<bool()> check) {
  // An empty check selects the default one, so the stored function is never empty.
  ConnectionCheck() = check ? std::move(check) : DefaultConnectionCheck;
}

void AnalyticsReporter::Reset() {
  CustomFields().reset();
  ConnectionCheck() = DefaultConnectionCheck;
}

void AnalyticsReporter::Initialize() {
  AnalyticsService::Instance().Activate();
  // A repeated call replaces the table with an empty one.
  CustomFields().emplace();
}

bool AnalyticsReporter::BeginEvent() {
  auto& fields = CustomFields();
  if (!fields) return false;
  // Without this, time_spent from a finished level would still be in the table of the next
  // level_start.
  fields->Clear();
  return true;
}

std::string AnalyticsReporter::CustomFieldsToString() {
  const auto& fields = CustomFields();
  if (!fields) return {};
  std::string text;
  for (const AnalyticsParams::Entry& entry : fields->Entries()) {
    // Level 3 with 2 days gives "level = 3 : days_since_reg = 2 : ", with the separator after the
    // last entry too.
    text += Format("{0} = {1} : ", entry.name, AnalyticsParams::ValueText(entry.value));
  }
  return text;
}

// Stays buffered until something sends the buffer, such as the next level event.
void AnalyticsReporter::OnGameStart() { AnalyticsService::Instance().ReportEvent("game_start"); }

void AnalyticsReporter::OnLevelStart(int level, int daysSinceReg) {
  if (!BeginEvent()) return;
  auto& fields = *CustomFields();
  fields.Set("level", level);
  fields.Set("days_since_reg", daysSinceReg);
  AnalyticsService& service = AnalyticsService::Instance();
  // The service turns the fields into its own line during this call, so reusing the table later
  // does not touch the queued event.
  service.ReportEvent("level_start", fields);
  // The result can be ignored: after a failed write the service keeps the events for a later send.
  service.SendEventsBuffer();
  Log::Info("AM: level_start: {0}", CustomFieldsToString());
}

void AnalyticsReporter::SendLevelEvent(const char* eventName, int level, int time, int daysSinceReg) {
  if (!BeginEvent()) return;
  auto& fields = *CustomFields();
  fields.Set("level", level);
  fields.Set("days_since_reg", daysSinceReg);
  fields.Set("time_spent", time);
  AnalyticsService& service = AnalyticsService::Instance();
  service.ReportEvent(eventName, fields);
  service.SendEventsBuffer();
  // Both outcomes are logged as level_finish; the actual event name reaches only the service.
  Log::Info("AM: level_finish: {0}", CustomFieldsToString());
}

void AnalyticsReporter::OnLevelComplete(int level, int time, int daysSinceReg) {
  SendLevelEvent("level_complete", level, time, daysSinceReg);
}

void AnalyticsReporter::OnLevelFailed(int level, int time, int daysSinceReg) {
  SendLevelEvent("level_fail", level, time, daysSinceReg);
}

void AnalyticsReporter::FillParametersForAds(std::string_view adType, std::string_view placement,
                                             std::string_view result) {
  // Tested here as well, because this method is public and can be called without BeginEvent(); it
  // then adds to whatever the table holds.
  if (!CustomFields()) return;
  auto& fields = *CustomFields();
  fields.Set("ad_type", adType);
  fields.Set("placement", placement);
  fields.Set("result", result);
  // The check runs anew for each ad event, and its answer is stored as text, not as a bool.
  fields.Set("connection", ConnectionCheck()() ? "true" : "false");
}

void AnalyticsReporter::OnAdsRequest(std::string_view adType, std::string_view placement, bool result) {
  if (!BeginEvent()) return;
  FillParametersForAds(adType, placement, result ? "success" : "not_available");
  Log::Info("AM: video_ads_available: {0}", CustomFieldsToString());
}

void AnalyticsReporter::OnAdsReward(std::string_view itemType, std::string_view itemName, int amount) {
  if (!BeginEvent()) return;
  auto& fields = *CustomFields();
  fields.Set("type", itemType);
  fields.Set("item", itemName);
  fields.Set("amount", amount);
  Log::Info("AM: ads_reward: {0}", CustomFieldsToString());
}

void AnalyticsReporter::OnAdsStarted(std::string_view adType, std::string_view placement, std::string_view result) {
  if (!BeginEvent()) return;
  FillParametersForAds(adType, placement, result);
  Log::Info("AM: video_ads_started: {0}", CustomFieldsToString());
}

void AnalyticsReporter::OnAdsComplete(std::string_view adType, std::string_view placement, std::string_view result,
                                      int levelNumber) {
  if (!BeginEvent()) return;
  FillParametersForAds(adType, placement, result);
  // BeginEvent() has returned true, so the table exists. Set last, the level number follows the ad
  // fields in the log.
  CustomFields()->Set("level_number", levelNumber);
  Log::Info("AM: video_ads_watch: {0}", CustomFieldsToString());
}

// Coin flows, revives, play time and skins are not reported to the service.
void AnalyticsReporter::SoftSpend(std::string_view, std::string_view, std::string_view, int, int) {}
void AnalyticsReporter::SoftGained(std::string_view, std::string_view, int, int) {}
void AnalyticsReporter::OnRevive(int, int) {}
void AnalyticsReporter::OnPlaytimeUpdate(int) {}
void AnalyticsReporter::OnSkinSet(int) {}
void AnalyticsReporter::OnMainMenuShow() {}
void AnalyticsReporter::OnSkinsMenu() {}

}  // namespace ow::game
