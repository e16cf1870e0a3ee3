/*
 * Checks the list of coin packs twice: once with a small made-up file holding bad rows, to see
 * which are dropped and what is logged, and once with the shipped file, to see that larger packs
 * are better value.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/data/DataFile.h"
#include "game/shop/ShopCatalogue.h"
#include "tests/support/LogCapture.h"

namespace ow::game {
namespace {

// Of five rows the first and last stay. An empty id, a zero reward and a negative one each remove
// their row, while a repeated id is reported but its row is kept. That makes four errors for three
// dropped rows, with positions counted from 0 in the file.
TEST(ShopCatalogueTest, PacksWithoutAnIdOrAPositiveRewardAreLeftOutAndRepeatedIdsReported) {
  test::LogCapture logs;
  ShopCatalogue catalogue;
  catalogue.FillFrom(DataFile::Parse(R"({"products": [
      {"name": "a", "id": "pack.a", "price": "$1", "reward": 100, "bestValue": true},
      {"name": "b", "id": "", "price": "$2", "reward": 200},
      {"name": "c", "id": "pack.c", "price": "$3", "reward": 0},
      {"name": "d", "id": "pack.d", "price": "$4", "reward": -5},
      {"name": "e", "id": "pack.a", "price": "$5", "reward": 500}]})",
                                     ShopCatalogue::FILE_NAME, ShopCatalogue::Rules()));
  ASSERT_EQ(catalogue.items.size(), 2u);
  EXPECT_EQ(catalogue.items[0].Id, "pack.a");
  EXPECT_EQ(catalogue.items[0].Price, "$1");
  EXPECT_EQ(catalogue.items[0].reward, 100);
  EXPECT_TRUE(catalogue.items[0].bestValue);
  EXPECT_EQ(catalogue.items[1].reward, 500);
  EXPECT_FALSE(catalogue.items[1].bestValue);
  const auto errors = logs.Errors();
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("products[1].id\" is empty"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("products[2].reward\" is 0"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("products[3].reward\" is -5"), std::string::npos) << errors[2];
  EXPECT_NE(errors[3].find("products[4].id\" repeats \"pack.a\""), std::string::npos) << errors[3];
}

TEST(ShopCatalogueTest, TheShippedPacksGrowInCoinsAndInCoinsPerPrice) {
  test::LogCapture logs;
  ShopCatalogue catalogue;
  catalogue.FillFrom(DataFile::OpenPath(std::string(OREWHEEL_SOURCE_ASSETS) + "/data/" + ShopCatalogue::FILE_NAME,
                                        ShopCatalogue::FILE_NAME, ShopCatalogue::Rules()));
  EXPECT_TRUE(logs.Errors().empty());
  ASSERT_EQ(catalogue.items.size(), 5u);
  double lastPerDollar = 0;
  for (std::size_t i = 0; i < catalogue.items.size(); ++i) {
    const ConsumableItem& item = catalogue.items[i];
    // Drops the one-character currency sign before the number, so "$1" is read as 1.
    const double dollars = std::stod(item.Price.substr(1));
    if (i > 0) {
      EXPECT_GT(item.reward, catalogue.items[i - 1].reward);
    }
    // Starting from 0 lets the first pack pass with any positive value. After that, 100 coins for
    // $1 followed by 450 for $5 would fail, as 90 per dollar is less than 100.
    EXPECT_GT(item.reward / dollars, lastPerDollar) << item.Id;
    lastPerDollar = item.reward / dollars;
  }
}

}  // namespace
}  // namespace ow::game
