// The housing texts that come from outside: the housing group text other players' records carry
// (Base64 of a count and (furniture id, level) entries), a piece's work argument, the shop's
// price, discount and sale period cells, the no-rotate furniture list, a grade naming a level-up
// column, and a floor pattern's kind and pictures. Any text reads or gives nothing and never reads
// a missing column; Base64 decodes or fails, and what decodes encodes back to the same bytes; a
// floor tile shows the whole picture cell or one of its ","-separated parts, none when the cell
// has too few.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "account/Helper_Housing.h"
#include "content/housing/DefineHousing.h"
#include "engine/base/strings.h"
#include "engine/io/crypto.h"
#include "fuzz/FuzzTarget.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/HousingTables.h"

namespace {

void HousingFuzzTexts(const std::string& text) {
  ZKShare::Define::SHousingObj obj;
  obj.lv = 3;
  obj.state = std::make_shared<ZKShare::Define::SHousingObjCondition>();
  obj.state->state = 1;
  obj.state->arg = text;
  (void)DefineHousing::GetDestLv(obj, 1);
  TableData::TableData_Furnitureshoplist offer;
  offer.Furniture_SaleDiscount = text;
  if (TableData::GetFurnitureSaleDiscount(offer)) {
    (void)TableData::GetFurnitureDiscountedAmount(offer, 1000);
  }
  // The price cell and its discount: what reads is one amount, discounted within [0, amount] for
  // a percentage of 0 to 100.
  offer.Furniture_SalePrice = text;
  if (auto price = Helper_Reward::ReturnRewards(offer.Furniture_SalePrice, 0, 0);
      price && !price->empty()) {
    const Rewards& first = price->front();
    const int64_t amount =
        first.wealth == ZKShare::Define::Wealth::ITEM ? first.Item.Amount : first.Currency.Amount;
    const auto discount = TableData::GetFurnitureSaleDiscount(offer);
    const int64_t cut = TableData::GetFurnitureDiscountedAmount(offer, amount);
    if (amount >= 0 && amount <= (int64_t{1} << 40) && discount && discount->percent >= 0 &&
        discount->percent <= 100) {
      ZK_FUZZ_CHECK(cut >= 0 && cut <= amount);
    }
  }
  // The no-rotate list: every id read is one of the text's ","-separated parts.
  const std::vector<std::string> idParts = engine::split(text, ',');
  for (const int32_t id : TableData::ParseNonrotatingFurniture(text)) {
    bool listed = false;
    for (const std::string& part : idParts) listed = listed || engine::parse_int32(part) == id;
    ZK_FUZZ_CHECK(listed);
  }
  TableData::TableData_Furnitureshop group;
  group.Furniture_GroupSalePeriodStart = text;
  group.Furniture_GroupSalePeriodEnd = text;
  (void)TableData::GetFurnitureSalePeriod(group);
  TableData::TableData_Furniturelevelup level;
  level.GradeA = 1;
  level.GradeS = 2;
  level.GradeSS = 3;
  level.GradeSSS = 4;
  level.FurnitrueLevel = 5;
  if (const auto exp = TableData::GetFurnitureLevelupGradeExp(level, text)) {
    ZK_FUZZ_CHECK(*exp >= 1 && *exp <= 4);  // a grade column, never another field
  }
  // The first line names the pattern's kind, the rest is its picture cell.
  TableData::TableData_Housingfloorpattern pattern;
  const size_t line = text.find('\n');
  pattern.Pattern = text.substr(0, line);
  pattern.Image = line == std::string::npos ? text : text.substr(line + 1);
  const bool check = TableData::GetFloorPattern(pattern) == HousingTileEnums::TILE_PATTERN::CHECK;
  const std::vector<std::string> parts = engine::split(pattern.Image, ',');
  for (const int32_t y : {0, 1, -1, 7, std::numeric_limits<int32_t>::min()}) {
    const std::string image = TableData::GetFloorTileImage(pattern, y);
    if (!check) {
      ZK_FUZZ_CHECK(image == pattern.Image);
    } else {
      const size_t at = y % 2 == 0 ? 0 : 1;
      ZK_FUZZ_CHECK(at < parts.size() ? image == parts[at] : image.empty());
    }
  }
}

}  // namespace

ZK_FUZZ_TARGET(housing) {
  const std::string text(fuzz::Text(data, size));
  const auto list = Helper_Housing::GetHousingGroupDataList(text);
  if (list) {
    for (const auto& [id, level] : *list) {
      ZK_FUZZ_CHECK(id >= -32768 && id <= 32767);
      ZK_FUZZ_CHECK(level >= 0 && level <= 255);
    }
  }
  const auto bytes = engine::crypto::base64_decode(text);
  if (bytes) {
    const auto again = engine::crypto::base64_decode(engine::crypto::base64_encode(bytes.value()));
    ZK_FUZZ_CHECK(again.ok() && again.value() == bytes.value());
  }
  // The raw bytes as a well-formed text.
  const std::string encoded = engine::crypto::base64_encode(std::span<const uint8_t>(data, size));
  (void)Helper_Housing::GetHousingGroupDataList(encoded);
  HousingFuzzTexts(text);
  return 0;
}
