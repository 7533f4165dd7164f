/*
 * Turns catalogue rows into self-contained CashShopPackageData records, and answers whether a
 * record is on sale and which product type it has. Each ConvertShopPackage overload starts from a
 * default record, copies the shared columns through Frame where the row has them, then adds the
 * window and its table's extras. Whatever an overload does not set keeps the class default: empty
 * text or 0. The on-sale check later works from the window texts stored in the record, so it needs
 * no table lookup of its own.
 */
#include "content/shop/CashShopPackage.h"

#include <vector>

#include "core/TimeManager.h"
#include "engine/base/strings.h"
#include "tables/registry/Shop.h"

namespace DefineCashShop {

namespace {

// The frame every overload copies, under the same names; the window is left to the overload.
template <class Row>
CashShopPackageData Frame(const Row& row) {
  // Being a template, this compiles only for rows that have all of these columns. A field added
  // here must therefore exist in each table that passes through Frame, which is all of them but
  // the quest reward one.
  CashShopPackageData data;
  data.Index = row.Index;
  data.PackageId = row.PackageId;
  data.PackageName = row.PackageName;
  data.PackageArrangement = row.PackageArrangement;
  data.ResetType = row.ResetType;
  data.PurchaseCount = row.PurchaseCount;
  data.PackagePrice = row.PackagePrice;
  data.PackageBadge = row.PackageBadge;
  data.BadgePercent = row.BadgePercent;
  data.FirstPackageProduct = row.FirstPackageProduct;
  data.PackageProduct = row.PackageProduct;
  data.BonusPackageProduct = row.BonusPackageProduct;
  data.PackageDesc = row.PackageDesc;
  data.PackageImg = row.PackageImg;
  data.VipPoint = row.VipPoint;
  return data;
}

void SetWindow(CashShopPackageData& data, const TableData::PackageSaleWindow& window) {
  data.StartDate = window.StartDate;
  data.StartTime = window.StartTime;
  data.EndDate = window.EndDate;
  data.EndTime = window.EndTime;
}

// The frame and the row's own window.
template <class Row>
CashShopPackageData Dated(const Row& row) {
  CashShopPackageData data = Frame(row);
  SetWindow(data, TableData::PackageSaleWindow::Of(row));
  return data;
}

// A purchase count of 0 in the tables whose packages may be bought without limit.
void ZeroIsNoLimit(CashShopPackageData& data) {
  // Runs after Frame, which would otherwise overwrite the result. Only an exact 0 changes: a count
  // of 3 stays 3. Tables converted without this step keep a plain 0.
  if (data.PurchaseCount == 0) data.PurchaseCount = NONE_LIMIT;
}

}  // namespace

bool CashShopPackageData::IsOnSale(engine::DateTime now) const {
  return TableData::IsPackageOnSale(SaleWindow(), now);
}

PRODUCT_TYPE CashShopPackageData::GetProductType() const {
  // Upper-casing first lets "normal" and "Normal" both look up "NORMAL". The lookup gives null for
  // a name it does not know, hence the fallback below.
  const PRODUCT_TYPE* type =
      engine::enum_table<PRODUCT_TYPE>().find(engine::to_upper_ascii(ProductType));
  return type ? *type : PRODUCT_TYPE::NORMAL;
}

// The upper-casing happens only at construction. The members are public, so code that assigns type
// or key later has to keep to upper case itself.
CashShopProductItemData::CashShopProductItemData(std::string_view type, std::string_view key,
                                                 int32_t amount)
    : type(engine::to_upper_ascii(type)), key(engine::to_upper_ascii(key)), amount(amount) {}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopdaily& row) {
  CashShopPackageData data = Dated(row);
  data.Location = "0,0";
  return data;
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopweekly& row) {
  return Dated(row);
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopmonthly& row) {
  return Dated(row);
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshophero& row) {
  return Dated(row);
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopstar& row) {
  CashShopPackageData data = Dated(row);
  data.FirstReset = row.FirstReset;
  data.FirstBonusPackageProduct = row.FirstBonusPackageProduct;
  ZeroIsNoLimit(data);
  return data;
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopsubscription& row) {
  CashShopPackageData data = Dated(row);
  data.SubscriptionDay = row.SubscriptionDay;
  data.SubscriptionPoduct = row.SubscriptionProduct;
  return data;
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopskinpiece& row) {
  CashShopPackageData data = Dated(row);
  ZeroIsNoLimit(data);
  return data;
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopskin& row) {
  CashShopPackageData data = Dated(row);
  data.PackageSubDesc = row.PackageSubDesc;
  ZeroIsNoLimit(data);
  return data;
}

// With no SetWindow call the four window texts stay empty, which means open at both ends.
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopbeginner& row) {
  return Frame(row);
}

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshoplimit& row,
                                       engine::DateTime now) {
  CashShopPackageData data = Frame(row);
  static const TableManager::Rows<TableData::TableData_Packagetime> kNoRows;
  const auto* rows = TableManager::CashShop::PackageTime::FindMany(row.TimeKey);
  // A null lookup result is replaced by the empty list, so the window function always receives a
  // list. The window is fixed for `now`; a record held for longer must be converted again to pick
  // up another PackageTime row.
  SetWindow(data, TableData::LimitedPackageSaleWindow(rows ? *rows : kNoRows, now));
  data.PackageSubDesc = row.PackageSubDesc;
  data.Location = row.Location;
  data.ProductType = row.ProductType;
  // The two banner keys fall back separately: a row that sets only the enabled image still gets
  // the default disabled one.
  data.BannerBGImageEnable = row.BannerBGImageEnable.empty()
                                 ? std::string(LIMITED_SHOP_PACKAGE_BG_IMAGE_KEY)
                                 : row.BannerBGImageEnable;
  data.BannerBGImageDisable = row.BannerBGImageDisable.empty()
                                  ? std::string(LIMITED_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY)
                                  : row.BannerBGImageDisable;
  return data;
}

// Reads the clock on each call. To judge many rows at the same moment, take the time once and use
// the overload above.
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshoplimit& row) {
  return ConvertShopPackage(row, TimeManager::Instance()->GetServerNow());
}

// Copied by hand because this row names its columns differently from Frame. The price stays 0,
// which the record counts as free, and the purchase count stays 0, not NONE_LIMIT.
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopquestreward& row) {
  CashShopPackageData data;
  data.Index = row.index;
  data.PackageId = row.ShopId;
  data.PackageProduct = row.Reward;
  return data;
}

}  // namespace DefineCashShop
