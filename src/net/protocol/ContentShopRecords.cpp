/*
 * Parses a stock text into an array first and builds the ContentShopGoods only once all seven
 * numbers are read, so a bad piece leaves no half-filled record.
 */
#include "net/protocol/ContentShopRecords.h"

#include <array>
#include <vector>

#include "engine/base/strings.h"

namespace ServerProtocol {

std::optional<ContentShopGoods> ReadContentShopGoods(std::string_view text) {
  const std::vector<std::string> pieces = engine::split(text, ';');
  if (pieces.size() < 7) return std::nullopt;
  std::array<int32_t, 7> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    const std::optional<int32_t> value = engine::parse_int32(pieces[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  ContentShopGoods goods;
  // These positions are the wire order: "1001;2;1;1;50001;10;300" gives index 1001, tableId 50001
  // and price 300.
  goods.index = values[0];
  goods.subidx = values[1];
  goods.purchaseCount = values[2];
  goods.wealth = static_cast<ZKShare::Define::Wealth>(values[3]);
  goods.tableId = values[4];
  goods.itemCount = values[5];
  goods.price = values[6];
  return goods;
}

}  // namespace ServerProtocol
