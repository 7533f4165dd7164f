#pragma once
// The one record of a cash-shop package, built from a row of any of the catalogue tables, and its
// sale window.
//
// Every table gives the same record, so the shop's lists, red dots, resets and widgets read one
// type. The conversion copies the frame every table shares and, per table, what only it has:
//   Daily                 its window; Location "0,0"
//   Weekly, Monthly, Hero its window
//   Star (the Cash tab)   its window, FirstReset and FirstBonusPackageProduct; 0 purchases = no
//   limit Subscription          its window, SubscriptionDay and SubscriptionPoduct SkinPiece
//   (Skein)     its window; 0 purchases = no limit Skin                  its window and
//   PackageSubDesc; 0 purchases = no limit Beginner              no window (always on sale) Limit
//   the limited window of its TimeKey at server time, PackageSubDesc,
//                         Location, ProductType and the two banner keys (the limited list's
//                         backgrounds when the row leaves them empty)
//   QuestReward           only Index, PackageId (its ShopId) and PackageProduct (its Reward)

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rows/CashShopTables.h"

namespace DefineCashShop {

class CashShopPackageData {
 public:
  int32_t Index = 0;
  // The sale window: dates as "yyyy-MM-dd", times as "HH:mm:ss"; empty when open at that end.
  std::string StartDate;
  std::string StartTime;
  std::string EndDate;
  std::string EndTime;
  // The id on the wire and the key of every purchase record.
  std::string PackageId;
  std::string PackageName;
  std::string PackageArrangement;
  std::string ResetType;
  // "Weekly" or "Monthly" for a Cash package whose first-purchase bonus opens again then.
  std::string FirstReset;
  // Purchases allowed per period; NONE_LIMIT for no limit.
  int32_t PurchaseCount = 0;
  // 0 or less: a free package.
  int32_t PackagePrice = 0;
  std::string PackageBadge;
  int32_t BadgePercent = 0;
  std::string FirstPackageProduct;
  std::string FirstBonusPackageProduct;
  std::string PackageProduct;
  std::string BonusPackageProduct;
  int32_t SubscriptionDay = 0;
  std::string SubscriptionPoduct;
  std::string PackageDesc;
  std::string PackageSubDesc;
  std::string PackageImg;
  int32_t VipPoint = 0;
  int32_t SubScriptionLeftCount = 0;
  // The image's position inside its widget: "x,y".
  std::string Location;
  // A PRODUCT_TYPE name; empty is NORMAL.
  std::string ProductType;
  std::string BannerBGImageEnable;
  std::string BannerBGImageDisable;

  // The four window texts.
  TableData::PackageSaleWindow SaleWindow() const {
    return {StartDate, StartTime, EndDate, EndTime};
  }
  // Whether the package is on sale at server time `now` (both ends included; a window text that
  // does not read keeps it off sale).
  bool IsOnSale(engine::DateTime now) const;
  // ProductType upper-cased as a PRODUCT_TYPE; NORMAL when empty or unknown.
  PRODUCT_TYPE GetProductType() const;

  friend bool operator==(const CashShopPackageData&, const CashShopPackageData&) = default;
};

// One product of a package: its kind and key (kept upper-cased) and its amount.
class CashShopProductItemData {
 public:
  CashShopProductItemData(std::string_view type, std::string_view key, int32_t amount);

  std::string type;
  std::string key;
  int32_t amount = 0;
};

CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopdaily& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopweekly& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopmonthly& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopstar& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshophero& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopsubscription& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopskinpiece& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopskin& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopbeginner& row);
// The limited window is taken at `now` from the PackageTime rows of the row's TimeKey.
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshoplimit& row,
                                       engine::DateTime now);
// At the server time.
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshoplimit& row);
CashShopPackageData ConvertShopPackage(const TableData::TableData_Cashshopquestreward& row);

}  // namespace DefineCashShop
