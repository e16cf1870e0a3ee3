/*
 * Turns the shop's data file into the list of packs that can be sold. The rules describe the
 * fields for the reader, and FillFrom then applies the checks that span a whole pack or several
 * packs. Entries are left out without a gap, so an index in items can differ from the index in the
 * file.
 */
#include "game/shop/ShopCatalogue.h"

#include <string>

#include "engine/data/DataFile.h"

namespace ow::game {
namespace {

constexpr DataRule RULES[] = {
    {.field = "products", .type = DataType::List, .maxLength = 12},
    {.field = "products[].name", .type = DataType::Text, .maxLength = 128},
    {.field = "products[].id", .type = DataType::Text, .maxLength = 128},
    {.field = "products[].desc", .type = DataType::Text, .maxLength = 128, .optional = true},
    {.field = "products[].price", .type = DataType::Text, .maxLength = 32},
    {.field = "products[].reward", .type = DataType::Int, .min = 1, .max = 1e9, .defaultValue = 0},
    {.field = "products[].bestValue", .type = DataType::Bool, .optional = true},
};

}  // namespace

std::span<const DataRule> ShopCatalogue::Rules() { return RULES; }

void ShopCatalogue::Load() {
  if (_loaded) return;
  // Set before reading, so a file that fails to load is not tried again.
  _loaded = true;
  FillFrom(DataFile::Open(FILE_NAME, RULES));
}

void ShopCatalogue::FillFrom(const DataFile& file) {
  // Cleared before the load check, so a failed file leaves no packs from an earlier fill.
  items.clear();
  if (!file.IsLoaded()) return;
  const std::size_t count = file.Size("products");
  for (std::size_t i = 0; i < count; ++i) {
    ConsumableItem item;
    item.Name = file.Text("products[].name", i);
    item.Id = file.Text("products[].id", i);
    item.Desc = file.Text("products[].desc", i);
    item.Price = file.Text("products[].price", i);
    // Below 1 the reader has said so and given the default 0: a pack that pays nothing.
    item.reward = file.Int("products[].reward", i);
    item.bestValue = file.Bool("products[].bestValue", i);
    if (item.Id.empty()) {
      // A missing id has had its line from the reader already.
      if (file.Has("products[].id", i)) file.Report("products[].id", i, "is empty; the pack is left out");
      continue;
    }
    if (item.reward <= 0) continue;
    // Compares with the packs kept so far and stops at the first match, so a third copy of an id
    // is reported once, not twice.
    for (std::size_t j = 0; j < items.size(); ++j)
      if (items[j].Id == item.Id) {
        file.Report("products[].id", i, "repeats \"" + item.Id + "\"; a purchase of it pays the first pack with it");
        break;
      }
    items.push_back(std::move(item));
  }
}

}  // namespace ow::game
