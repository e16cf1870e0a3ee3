// Drawing the gift box picker's pickaxe icons from the models: the picker draws three
// when it first opens, so this is the hitch of that frame.
#include <benchmark/benchmark.h>

#include "game/art/PickaxeIcon.h"
#include "game/catalogue/PickaxeData.h"

namespace {

ow::game::PickaxeData Tier(int id) {
  ow::game::PickaxeData pickaxe;
  pickaxe.id = id;
  pickaxe.color = ow::Color::FromHex(0x9AA3B5FF);
  return pickaxe;
}

void BM_PickaxeIcon(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  int tier = 0;
  for (auto _ : state) {
    auto icon = ow::game::PickaxeIcon::Make(Tier(tier % 16 + 1), size);
    benchmark::DoNotOptimize(icon);
    ++tier;
  }
}
// 192: the picker's large icon (its sector icons share the same three pictures).
BENCHMARK(BM_PickaxeIcon)->Arg(64)->Arg(192)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
