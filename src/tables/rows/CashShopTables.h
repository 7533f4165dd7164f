#pragma once
// The catalogue of the cash shop: the packages of each shop tab, the limited packages with their
// sale windows, the special-seller offers that mission triggers open, the packages with
// selectable products, the growth packages with their step rewards and the store product ids of
// every package.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "model/content/shop/CashShopDrawType.h"
#include "tables/TableLoader.h"

// The package frame that most package tables share: the sale window as date and time texts
// ("yyyy-MM-dd", "HH:mm:ss"), the package, its purchases and price, badge, products, texts and
// the VIP points a purchase gives. 19 columns.
// clang-format off
#define ZK_TABLE_CashShopFrame_(C, A)                                                          \
  C(Int, Index) C(Text, StartDate) C(Text, StartTime) C(Text, EndDate) C(Text, EndTime)        \
  C(Text, PackageId) C(Text, PackageName) C(Text, PackageArrangement) C(Text, ResetType)       \
  C(Int, PurchaseCount) C(Int, PackagePrice) C(Text, PackageBadge) C(Int, BadgePercent)        \
  C(Text, FirstPackageProduct) C(Text, PackageProduct) C(Text, BonusPackageProduct)            \
  C(Text, PackageDesc) C(Text, PackageImg) C(Int, VipPoint)
// clang-format on

#define ZK_TABLE_CashShopDaily(C, A) ZK_TABLE_CashShopFrame_(C, A)
#define ZK_TABLE_CashShopWeekly(C, A) ZK_TABLE_CashShopFrame_(C, A)
#define ZK_TABLE_CashShopMonthly(C, A) ZK_TABLE_CashShopFrame_(C, A)
#define ZK_TABLE_CashShopSkinPiece(C, A) ZK_TABLE_CashShopFrame_(C, A)

// The frame with FirstReset after ResetType and FirstBonusPackageProduct after
// FirstPackageProduct. 21 columns.
// clang-format off
#define ZK_TABLE_CashShopStar(C, A)                                                            \
  C(Int, Index) C(Text, StartDate) C(Text, StartTime) C(Text, EndDate) C(Text, EndTime)        \
  C(Text, PackageId) C(Text, PackageName) C(Text, PackageArrangement) C(Text, ResetType)       \
  C(Text, FirstReset) C(Int, PurchaseCount) C(Int, PackagePrice) C(Text, PackageBadge)         \
  C(Int, BadgePercent) C(Text, FirstPackageProduct) C(Text, FirstBonusPackageProduct)          \
  C(Text, PackageProduct) C(Text, BonusPackageProduct) C(Text, PackageDesc) C(Text, PackageImg) \
  C(Int, VipPoint)
// clang-format on

// The frame, then the title and description colours (RGB hexadecimal digits without "#").
// 23 columns.
// clang-format off
#define ZK_TABLE_CashShopHero(C, A)                                                    \
  ZK_TABLE_CashShopFrame_(C, A) C(Text, TitleInlineColor) C(Text, TitleOutlineColor)   \
  C(Text, DescInlineColor) C(Text, DescOutlineColor)
// clang-format on

// The frame, then the second description line and the title colours. 22 columns.
// clang-format off
#define ZK_TABLE_CashShopSkin(C, A)                                                  \
  ZK_TABLE_CashShopFrame_(C, A) C(Text, PackageSubDesc) C(Text, TitleInlineColor)    \
  C(Text, TitleOutlineColor)
// clang-format on

// The frame with PackageKind after BadgePercent, and SubscriptionDay and SubscriptionProduct
// after BonusPackageProduct. 22 columns.
// clang-format off
#define ZK_TABLE_CashShopSubscription(C, A)                                                    \
  C(Int, Index) C(Text, StartDate) C(Text, StartTime) C(Text, EndDate) C(Text, EndTime)        \
  C(Text, PackageId) C(Text, PackageName) C(Text, PackageArrangement) C(Text, ResetType)       \
  C(Int, PurchaseCount) C(Int, PackagePrice) C(Text, PackageBadge) C(Int, BadgePercent)        \
  C(Text, PackageKind) C(Text, FirstPackageProduct) C(Text, PackageProduct)                    \
  C(Text, BonusPackageProduct) C(Int, SubscriptionDay) C(Text, SubscriptionProduct)            \
  C(Text, PackageDesc) C(Text, PackageImg) C(Int, VipPoint)
// clang-format on

// The frame without its sale window (a beginner package is always on sale), with
// SubscriptionDay and SubscriptionProduct after BonusPackageProduct. 17 columns.
// clang-format off
#define ZK_TABLE_CashShopBeginner(C, A)                                                        \
  C(Int, Index) C(Text, PackageId) C(Text, PackageName) C(Text, PackageArrangement)            \
  C(Text, ResetType) C(Int, PurchaseCount) C(Int, PackagePrice) C(Text, PackageBadge)          \
  C(Int, BadgePercent) C(Text, FirstPackageProduct) C(Text, PackageProduct)                    \
  C(Text, BonusPackageProduct) C(Int, SubscriptionDay) C(Text, SubscriptionProduct)            \
  C(Text, PackageDesc) C(Text, PackageImg) C(Int, VipPoint)
// clang-format on

// One row per limited package; its sale windows are the PackageTime rows of its TimeKey.
// clang-format off
#define ZK_TABLE_CashShopLimit(C, A)                                                           \
  C(Int, Index) C(Text, TimeKey) C(Text, PackageId) C(Text, PackageName)                       \
  C(Text, PackageArrangement) C(Text, ResetType) C(Int, PurchaseCount) C(Int, PackagePrice)    \
  C(Text, PackageBadge) C(Int, BadgePercent) C(Text, FirstPackageProduct) C(Text, ProductType) \
  C(Text, PackageProduct) C(Text, BonusPackageProduct) C(Text, PackageDesc) C(Text, PackageImg) \
  C(Text, BannerBGImageEnable) C(Text, BannerBGImageDisable) C(Int, VipPoint) C(Text, Location) \
  C(Text, PackageSubDesc)
// clang-format on

// One row per sale window; several rows may share a TimeKey.
// clang-format off
#define ZK_TABLE_PackageTime(C, A) \
  C(Text, TimeKey) C(Text, StartDate) C(Text, EndDate) C(Int, RepeatDay)
// clang-format on

// One row per special-seller offer.
// clang-format off
#define ZK_TABLE_CashShopInstant(C, A)                                                         \
  C(Int, Index) C(Text, RequireTrigger) C(Text, RequireTriggerRate) C(Text, Type)              \
  C(Text, RemainTimeKind) C(Int, RemainTimeCount) C(Text, PackageId) C(Text, PackageName)      \
  C(Int, PackagePrice) C(Text, PackageBadge) C(Int, BadgePercent) C(Text, PackageDesc)         \
  C(Text, PackageImg) C(Int, VipPoint) C(Text, PackageSubDesc) C(Text, SubMenuKey)             \
  C(Int, Priority)
// clang-format on

// One row per selectable product; the buyer picks one product per group.
#define ZK_TABLE_PackageProductGroup(C, A) C(Text, PackageId) C(Int, Group) C(Text, Product)

// One row per growth package.
// clang-format off
#define ZK_TABLE_CashShopQuest(C, A)                                                           \
  C(Int, Index) C(Text, PackageId) C(Text, PackageName) C(Text, PackageArrangement)            \
  C(Int, PackagePrice) C(Text, PackageBadge) C(Int, BadgePercent) C(Text, PackageDesc)         \
  C(Text, PackageImg) C(Int, VipPoint)
// clang-format on

// One row per step of a growth package.
// clang-format off
#define ZK_TABLE_CashShopQuestReward(C, A) \
  C(Int, index) C(Text, ShopId) C(Text, Trigger) C(Text, Reward)
// clang-format on

// The product ids of each package in the three app stores.
// clang-format off
#define ZK_TABLE_CashShopIndex(C, A) \
  C(Text, PackageId) C(Text, IOS) C(Text, Android) C(Text, Onestore)
// clang-format on

namespace TableData {

ZK_TABLE(CashShopDaily, Cashshopdaily, ZK_TABLE_CashShopDaily)
ZK_TABLE(CashShopWeekly, Cashshopweekly, ZK_TABLE_CashShopWeekly)
ZK_TABLE(CashShopMonthly, Cashshopmonthly, ZK_TABLE_CashShopMonthly)
ZK_TABLE(CashShopSkinPiece, Cashshopskinpiece, ZK_TABLE_CashShopSkinPiece)
ZK_TABLE(CashShopStar, Cashshopstar, ZK_TABLE_CashShopStar)
ZK_TABLE(CashShopHero, Cashshophero, ZK_TABLE_CashShopHero)
ZK_TABLE(CashShopSkin, Cashshopskin, ZK_TABLE_CashShopSkin)
ZK_TABLE(CashShopSubscription, Cashshopsubscription, ZK_TABLE_CashShopSubscription)
ZK_TABLE(CashShopBeginner, Cashshopbeginner, ZK_TABLE_CashShopBeginner)
ZK_TABLE(CashShopLimit, Cashshoplimit, ZK_TABLE_CashShopLimit)
ZK_TABLE(PackageTime, Packagetime, ZK_TABLE_PackageTime)
ZK_TABLE(CashShopInstant, Cashshopinstant, ZK_TABLE_CashShopInstant)
ZK_TABLE(PackageProductGroup, Packageproductgroup, ZK_TABLE_PackageProductGroup)
ZK_TABLE(CashShopQuest, Cashshopquest, ZK_TABLE_CashShopQuest)
ZK_TABLE(CashShopQuestReward, Cashshopquestreward, ZK_TABLE_CashShopQuestReward)
ZK_TABLE(CashShopIndex, Cashshopindex, ZK_TABLE_CashShopIndex)

// ---- Sale windows ----

// The four sale-window texts of a package: "yyyy-MM-dd" dates and "HH:mm:ss" times.
struct PackageSaleWindow {
  std::string StartDate;
  std::string StartTime;
  std::string EndDate;
  std::string EndTime;

  friend bool operator==(const PackageSaleWindow&, const PackageSaleWindow&) = default;

  // The window a frame row writes.
  template <class Row>
  static PackageSaleWindow Of(const Row& row) {
    return {row.StartDate, row.StartTime, row.EndDate, row.EndTime};
  }
};

// The window a limited package keeps when none of its windows is taken: long past, so never on
// sale.
inline const PackageSaleWindow kLimitedPlaceholderWindow{"2020-01-01", "00:00:00", "2020-12-31",
                                                         "00:00:00"};
// How often a repeating window is checked, moving it on by its RepeatDay after each miss.
inline constexpr int32_t kRepeatingWindowChecks = 199;

// The sale window of a limited package at server time `now`, from the PackageTime rows of its
// TimeKey (`rows`, in file order):
//   - no rows: all four texts empty (always on sale);
//   - when a row has a RepeatDay other than 0, the first such row alone: its window is checked
//     up to 199 times, moving start and end RepeatDay days later after every check that finds
//     now after the end; at the first check that finds now not after the end the window is
//     taken when now is not before its start, otherwise the placeholder stays;
//   - otherwise the first row whose window holds now (start <= now <= end);
//   - the placeholder when nothing is taken.
// An empty StartDate is the earliest date, an empty EndDate 9999-12-01. A row whose date text
// does not read as a date and time is never taken.
PackageSaleWindow LimitedPackageSaleWindow(
    const std::vector<Shared<const TableData_Packagetime>>& rows, engine::DateTime now);

// Whether a package is on sale at server time `now`: start = StartDate as a calendar date plus
// StartTime as a time of day (an empty time adds nothing), the earliest date when StartDate is
// empty; end the same from EndDate and EndTime, 9999-12-01 when EndDate is empty; on sale when
// start <= now <= end. A date or time text that does not read keeps the package off sale.
bool IsPackageOnSale(const PackageSaleWindow& window, engine::DateTime now);
// The end of a package's sale window read as IsPackageOnSale reads it (9999-12-01 when EndDate is
// empty); none when the end texts do not read.
std::optional<engine::DateTime> PackageSaleEnd(const PackageSaleWindow& window);

// ---- Layout and reset ----

// The layout a package's arrangement text asks for: its first character, a digit, and the rest
// upper-cased, as the name "Draw" + digit + rest ("2l" gives Draw2L); Null for any text that
// names no layout.
DefineCashShop::CashShopDrawType PackageDrawType(std::string_view packageArrangement);

// Whether a reset type is "FADE" in any letter case: the package leaves its tab once no purchase
// is left, and shows no reset countdown.
bool IsFadeResetType(std::string_view resetType);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_CashShop(X)                                                                 \
  X(CashShopDaily) X(CashShopWeekly) X(CashShopMonthly) X(CashShopSkinPiece) X(CashShopStar) \
  X(CashShopHero) X(CashShopSkin) X(CashShopSubscription) X(CashShopBeginner)                 \
  X(CashShopLimit) X(PackageTime) X(CashShopInstant) X(PackageProductGroup) X(CashShopQuest)  \
  X(CashShopQuestReward) X(CashShopIndex)
// clang-format on
