/*
 * Turns the "effects" array of a data file into the list of effects to pool, with a rule table
 * that gives each field its type, limits and default. LoadFrom replaces the whole list and goes
 * through the entries in file order. Each entry that passes its checks is joined to the template
 * FxTemplates builds for its type, so the file chooses and tunes effects but cannot define new
 * ones.
 */
#include "game/feedback/FxManagerSettings.h"

#include "engine/data/DataFile.h"
#include "game/feedback/FxTemplates.h"

namespace ow::game {

namespace {
// Pools are made up front and every copy is a live object tree, so they stay small.
constexpr DataRule RULES[] = {
    {.field = "effects", .type = DataType::List, .maxLength = 32},
    {.field = "effects[].fxType", .type = DataType::Text, .maxLength = 64},
    {.field = "effects[].effectKey", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "effects[].poolSize", .type = DataType::Int, .min = 0, .max = 64, .defaultValue = 1, .optional = true},
    {.field = "effects[].lifeTime", .type = DataType::Number, .min = 0, .max = 60, .defaultValue = 1, .optional = true},
    {.field = "effects[].onlyVisibleByCamera", .type = DataType::Bool, .defaultValue = 1, .optional = true},
};
}  // namespace

std::span<const DataRule> FxManagerSettings::Rules() { return RULES; }

void FxManagerSettings::LoadFrom(const DataFile& file) {
  MarkLoaded();
  effects.clear();
  // The built-in set stands in for a missing or mistyped array only; if every entry is skipped
  // below, the list stays empty.
  if (!file.HasArray("effects")) {
    file.Size("effects");  // logs the missing or mistyped field
    FxTemplates::FillDefaults(*this);
    return;
  }
  std::size_t count = file.Size("effects");
  for (std::size_t i = 0; i < count; ++i) {
    if (!file.Has("effects[].fxType", i)) {
      file.Text("effects[].fxType", i);  // logs the missing field
      continue;
    }
    std::optional<FxType> type = ParseFxType(file.Text("effects[].fxType", i));
    // "None" is in the name table, so it needs its own test besides the failed parse.
    if (!type || *type == FxType::None) {
      file.Report("effects[].fxType", i, "is not an effect type; skipping the entry");
      continue;
    }
    Fx fx;
    fx.fxType = *type;
    fx.fxTemplate = FxTemplates::ForType(*type);
    // A type can have a name but no template: UnitBlood parses, yet ForType gives it an empty one.
    if (!fx.fxTemplate.build) {
      file.Report("effects[].fxType", i, "has no effect template; skipping the entry");
      continue;
    }
    fx.effectKey = file.Text("effects[].effectKey", i);
    fx.poolSize = file.Int("effects[].poolSize", i);
    fx.lifeTime = file.Float("effects[].lifeTime", i);
    fx.onlyVisibleByCamera = file.Bool("effects[].onlyVisibleByCamera", i);
    effects.push_back(std::move(fx));
  }
}

}  // namespace ow::game
