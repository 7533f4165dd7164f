// The housing manager's furniture shop data: the groups on sale with their periods, the running
// furniture summon group, the purchase counts per shop row, discounted prices and limits.

#include <algorithm>

#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "engine/base/strings.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
namespace Furniture = TableManager::Housing::Furniture;

// Rebuilds the groups on sale and their periods from scratch against the current server time, so a
// group whose period has ended drops out at the next call.
void HousingManager::UpdateShopData() {
  m_furnitureShopGroupList.clear();
  m_furnitureShopTimeDic.clear();
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  for (const auto& row : Furniture::FindShopAll()) {
    if (!row) continue;
    // A written date that does not read leaves the group off sale.
    const std::optional<TableData::FurnitureSalePeriod> period =
        TableData::GetFurnitureSalePeriod(*row);
    // Both ends are inclusive: a group is on sale at the exact start and at the exact end.
    if (!period || now < period->start || now > period->end) continue;
    m_furnitureShopGroupList.push_back(row->FurnitureGroup);
    // try_emplace keeps the first period stored if a group occurs again.
    m_furnitureShopTimeDic.try_emplace(row->FurnitureGroup, period->start, period->end);
    // A GachaGroup of 0 means the row has no summon. If several running rows name one, the last
    // row visited sets both the group and its end time.
    if (row->GachaGroup != 0) {
      m_gachaGroupId = row->GachaGroup;
      m_gachaEndTime = period->end;
    }
  }
}

std::vector<const TableData::TableData_Furnitureshoplist*> HousingManager::GetSellList(
    bool isUpdate) {
  // Without isUpdate the groups are those of the last UpdateShopData call, even if a period has
  // ended since.
  if (isUpdate) UpdateShopData();
  std::vector<const TableData::TableData_Furnitureshoplist*> out;
  for (int32_t group : m_furnitureShopGroupList) {
    const auto* rows = Furniture::FindShopListMany(group);
    if (!rows) continue;
    for (const auto& row : *rows) {
      // The raw pointers refer to rows held by the registry; the caller does not own them.
      if (row) out.push_back(row.get());
    }
  }
  // Sorts across groups by row index; rows with equal indices keep their group order.
  std::ranges::stable_sort(out, [](const auto* a, const auto* b) { return a->index < b->index; });
  return out;
}

std::pair<engine::DateTime, engine::DateTime> HousingManager::GetShopTime(int32_t groudId) const {
  auto it = m_furnitureShopTimeDic.find(groudId);
  // An unknown group gets the minimum date for both ends, which reads as a period long over.
  return it != m_furnitureShopTimeDic.end()
             ? it->second
             : std::pair{engine::DateTime::min_value(), engine::DateTime::min_value()};
}

int32_t HousingManager::GetPurchaseCount(int32_t index) const {
  for (const auto& goods : *m_purchaseDataList) {
    if (goods && goods->index == index) return goods->count;
  }
  return 0;
}

int32_t HousingManager::GetLeftPurchaseCount(int32_t index) const {
  const auto* row = Furniture::FindShop(index);
  // -1 stands for no limit or no such row, as distinct from 0, which means the limit is used up. A
  // limit of 5 with 2 bought leaves 3.
  if (!row || row->Furniture_BuyLimit < 1) return -1;
  return row->Furniture_BuyLimit - GetPurchaseCount(index);
}

void HousingManager::AddPuchaseCount(int32_t index) {
  auto it = std::ranges::find_if(*m_purchaseDataList,
                                 [&](const auto& goods) { return goods && goods->index == index; });
  if (it == m_purchaseDataList->end()) {
    auto goods = std::make_shared<D::SHousingGoods>();
    goods->index = index;
    // The iterator is taken anew from insert, because growing the list can invalidate the old one.
    it = m_purchaseDataList->insert(m_purchaseDataList->end(), goods);
  }
  ++(*it)->count;
}

DefineHousing::PURCHASE_STATE HousingManager::CheckLimitPurchase(int32_t index) const {
  using State = DefineHousing::PURCHASE_STATE;
  const auto* row = Furniture::FindShop(index);
  if (!row) return State::PURCHASE;
  // The purchase limit is tested before the ownership limit, so a row that has reached both
  // reports BUY_LIMIT.
  if (TableData::IsFurnitureBuyLimitReached(*row, GetPurchaseCount(index))) return State::BUY_LIMIT;
  const auto* furniture = Furniture::Find(row->FurnitureID);
  if (!furniture) return State::PURCHASE;
  // Counts the held objects with this table id without looking at where they stand, so stored
  // pieces count as well as placed ones.
  const auto owned = std::ranges::count_if(*m_housingObjs, [&](const HousingObjRef& obj) {
    return obj && obj->tableid == row->FurnitureID;
  });
  return TableData::IsFurniturePlaceLimitReached(*furniture, static_cast<int32_t>(owned))
             ? State::OWN_LIMIT
             : State::PURCHASE;
}

HousingManager::ShopPrice HousingManager::GetShopPrice(int32_t index) {
  ShopPrice out;
  const auto* row = Furniture::FindShop(index);
  if (!row) return out;
  if (auto rewards = Helper_Reward::ReturnRewards(row->Furniture_SalePrice, 0, 0);
      rewards && !rewards->empty()) {
    // Only the first reward of the price text is used. If the text yields none, the price stays at
    // its default.
    out.price = rewards->front();
  }
  // Without a sale the amount to pay is the full price.
  if (out.price.wealth == D::Wealth::ITEM) out.discounted = out.price.Item.Amount;
  if (out.price.wealth == D::Wealth::CURRENCY) out.discounted = out.price.Currency.Amount;
  const std::optional<TableData::FurnitureSaleDiscount> discount =
      TableData::GetFurnitureSaleDiscount(*row);
  // Without a discount, kind and percent keep their defaults and the full amount set above stands.
  if (!discount) return out;
  out.kind = discount->kind;
  out.percent = discount->percent;
  if (out.price.wealth == D::Wealth::ITEM) {
    // The discount is computed from the full amount, then written to both fields, so price no
    // longer holds the full price after a sale.
    out.discounted = out.price.Item.Amount =
        TableData::GetFurnitureDiscountedAmount(*row, out.price.Item.Amount);
  } else if (out.price.wealth == D::Wealth::CURRENCY) {
    out.discounted = out.price.Currency.Amount =
        TableData::GetFurnitureDiscountedAmount(*row, out.price.Currency.Amount);
  }
  return out;
}

bool HousingManager::IsPossiblePriceCount() {
  // One of the two costs passing the check is enough. A setting that is missing, or whose text
  // gives no rewards, is skipped.
  for (const char* name : {"Gachaitem_x10", "GachaCost_x10"}) {
    const std::optional<std::string> value = TableManager::Housing::Find(name);
    if (!value) continue;
    const std::optional<RewardList> cost = Helper_Reward::ReturnRewards(*value, 0, 0);
    if (cost && !cost->empty() && Helper_Reward::IsNotVaildRewards(*cost)) return true;
  }
  return false;
}

std::string HousingManager::GetFurnitureShopIconKey(std::string_view imagekey, bool isBig) {
  // The key "sofa" becomes "sofa_Big1" or "sofa_Small1".
  return std::string(imagekey) + (isBig ? "_Big1" : "_Small1");
}
