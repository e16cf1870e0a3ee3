/*
 * Loads the two analytics limits through a rule table that gives each field its type, range and
 * default.
 */
#include "game/services/AnalyticsSettings.h"

#include "engine/data/DataFile.h"

namespace ow::game {

namespace {
// The defaults are the constants that also initialise the members, so a new object ends with the
// same values whether the file fails to load or a field is rejected.
constexpr DataRule RULES[] = {
    {.field = "flushIntervalSeconds",
     .type = DataType::Number,
     .min = 0,
     .max = 3600,
     .defaultValue = AnalyticsSettings::DEFAULT_FLUSH_INTERVAL_SECONDS},
    {.field = "maxQueuedEvents",
     .type = DataType::Int,
     .min = 1,
     .max = 100000,
     .defaultValue = AnalyticsSettings::DEFAULT_MAX_QUEUED_EVENTS},
};
}  // namespace

std::span<const DataRule> AnalyticsSettings::Rules() { return RULES; }

void AnalyticsSettings::Load() { LoadFrom(DataFile::Open(FILE_NAME, RULES)); }

void AnalyticsSettings::LoadFrom(const DataFile& file) {
  if (!file.IsLoaded()) return;
  maxQueuedEvents = file.Int("maxQueuedEvents");
  flushIntervalSeconds = file.Float("flushIntervalSeconds");
}

}  // namespace ow::game
