/*
 * Builds named curves from a flat list of keys and hands out copies by name. LoadFrom groups the
 * keys by curve, sorts each group, drops repeated times and replaces the whole set. Named goes
 * through the shared asset and loads it on first use.
 */
#include "game/ui/AnimationCurves.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
#include "game/context/DataAssets.h"

namespace ow::game {

namespace {
constexpr DataRule RULES[] = {
    {.field = "keys", .type = DataType::List, .maxLength = 4096},
    {.field = "keys[].curve", .type = DataType::Text, .maxLength = 64},
    {.field = "keys[].time", .type = DataType::Number, .min = -1000, .max = 1000},
    {.field = "keys[].value", .type = DataType::Number, .min = -1000000, .max = 1000000},
};
}  // namespace

std::span<const DataRule> AnimationCurves::Rules() { return RULES; }

void AnimationCurves::Load() { LoadFrom(DataFile::Open(FILE_NAME, RULES)); }

void AnimationCurves::LoadFrom(const DataFile& file) {
  // Set before any key is read, so Named does not read the file again when it yields no curves.
  _loaded = true;
  _curves.clear();
  // A name reported before this load is logged again if it is still lacking.
  _reported.clear();
  std::map<std::string, std::vector<AnimationCurve::Keyframe>, std::less<>> keys;
  std::size_t count = file.Size("keys");
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = file.Text("keys[].curve", i);
    if (name.empty()) {
      if (file.Has("keys[].curve", i)) file.Report("keys[].curve", i, "is empty; skipping the key");
      continue;
    }
    keys[name].push_back({file.Float("keys[].time", i), file.Float("keys[].value", i), 0, 0});
  }
  // Sorted once and the tangents set once (by adding the last key), so a long curve loads
  // in n log n rather than a recomputation per key.
  for (auto& [name, list] : keys) {
    // Stability keeps keys of equal time in file order, which the later-key-wins step below relies
    // on: (0, 0), (0.5, 1), (0.5, 2) becomes (0, 0), (0.5, 2).
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::vector<AnimationCurve::Keyframe> unique;
    for (const AnimationCurve::Keyframe& key : list) {
      if (!unique.empty() && unique.back().time == key.time)
        unique.back() = key;  // a later key at the same time wins
      else
        unique.push_back(key);
    }
    // There is at least one key here, since a name enters the map only together with a key.
    AnimationCurve::Keyframe last = unique.back();
    unique.pop_back();
    AnimationCurve curve(std::move(unique));
    curve.AddKey(last.time, last.value);
    _curves.emplace(name, std::move(curve));
  }
}

AnimationCurve AnimationCurves::Get(std::string_view name) const {
  auto found = _curves.find(name);
  if (found != _curves.end()) return found->second;
  // emplace succeeds only for a name not yet recorded, which limits the log to one line per name.
  if (_reported.emplace(std::string(name), true).second)
    Log::Error("AnimationCurves: no curve \"{0}\"; using a straight line", name);
  return AnimationCurve::Linear(0, 0, 1, 1);
}

}  // namespace ow::game

namespace ow::game {

AnimationCurve AnimationCurves::Named(std::string_view name) {
  AnimationCurves& shared = DataAssets::Get<AnimationCurves>();
  if (!shared.IsLoaded()) shared.Load();
  return shared.Get(name);
}

}  // namespace ow::game
