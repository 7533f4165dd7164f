#pragma once
// Housing furniture: the pieces, their effect levels and effect kinds, the furniture shop's sale
// periods and offers, the furniture sets, the effects of furniture on contents and on heroes, and
// the experience and upgrade times of furniture levels.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "tables/TableLoader.h"

// One row per furniture piece.
// clang-format off
#define ZK_TABLE_Furniture(C, A)                                                                \
  C(Int, FurnitureID) C(Text, FurnitureImage) C(Text, FurnitureName) C(Text, FurniturePrefab)  \
  C(Text, FurnitureLayerType) C(Text, FurnitureType) C(Text, TileWallTypeID)                   \
  C(Text, FurnitureSet) C(Bool, Furniture_Use_WallGroud) C(Text, Furniture_Grade)              \
  C(Text, Furniture_EffectLevelType) C(Bool, Furniture_Interaction)                            \
  C(Text, Furniture_InteractionHero) C(Int, Furniture_InteractionCoolTime)                     \
  C(Int, Furniture_SellPrice) C(Text, FurnitureDesc) C(Int, Furniture_PlaceLimit)
// clang-format on

// The effect levels of effect furniture.
// clang-format off
#define ZK_TABLE_FurnitureLevelTypeList(C, A)                                            \
  C(Text, Furniture_LevelUpType) C(Text, Furniture_EffectType) C(Int, FurnitureEffect_Level) \
  C(Int, ContentsEffectID) C(Int, HeroEffectID) C(Int, HeroID)                          \
  C(Float, FurnitureEffect_DismissAdd)
// clang-format on

// The effect kinds.
// clang-format off
#define ZK_TABLE_FurnitureEffectType(C, A)                                     \
  C(Text, Type) C(Float, FurnitureEffectMax) C(Text, FurnitureEffectLocalize) \
  C(Text, AtlasType) C(Text, TypeIcon)
// clang-format on

// The sale periods of the shop's groups.
// clang-format off
#define ZK_TABLE_FurnitureShop(C, A)                                                          \
  C(Int, index) C(Text, Furniture_GroupSalePeriodStart) C(Text, Furniture_GroupSalePeriodEnd) \
  C(Int, FurnitureGroup) C(Bool, PeriodLocateMain) C(Int, GachaGroup)
// clang-format on

// The shop's offers.
// clang-format off
#define ZK_TABLE_FurnitureShopList(C, A)                                                      \
  C(Int, index) C(Int, FurnitureShopGroup) C(Int, FurnitureID) C(Text, FurnitureSet)         \
  C(Text, Furniture_SalePrice) C(Int, Furniture_BuyLimit) C(Text, Furniture_SaleDiscount)    \
  C(Text, PackageID) C(Int, PackagePrice)
// clang-format on

// The furniture sets.
// clang-format off
#define ZK_TABLE_FurnitureSet(C, A) \
  C(Text, FurnitureSet) C(Text, FurnitureSetName) C(Text, FurnitureSetImage) C(Text, FurnitureSetDesc)
// clang-format on

// The effects of furniture on contents.
// clang-format off
#define ZK_TABLE_FurnitureContentsEffect(C, A) \
  C(Int, ContentsEffectID) C(Text, Name) C(Text, EffectType) C(Float, EffectValue)
// clang-format on

// The effects of furniture on heroes' stats: three stat names and their amounts.
// clang-format off
#define ZK_TABLE_FurnitureHeroEffect(C, A)                            \
  C(Int, HeroEffectID) C(Text, HeroEffectName) C(Text, GroupType)    \
  A(Text, ParamTypeN, "ParamType{}", 1, 3) A(Float, ParamQtyN, "ParamQty{}", 1, 3)
// clang-format on

// The base experience of a piece by grade.
#define ZK_TABLE_FurnitureExp(C, A) C(Int, index) C(Text, FurnitureGrade) C(Int, FurnitureExp)

// The levels of effect furniture: experience per grade, upgrade minutes and fast-finish price.
// clang-format off
#define ZK_TABLE_FurnitureLevelup(C, A)                                                        \
  C(Int, index) C(Int, FurnitrueLevel) C(Int, GradeA) C(Int, GradeS) C(Int, GradeSS)          \
  C(Int, GradeSSS) C(Int, FurnitureEffect_UpgradeTime) C(Int, FurnitureEffect_UpgradeFastCost)
// clang-format on

namespace TableData {

ZK_TABLE(Furniture, Furniture, ZK_TABLE_Furniture)
ZK_TABLE(FurnitureLevelTypeList, Furnitureleveltypelist, ZK_TABLE_FurnitureLevelTypeList)
ZK_TABLE(FurnitureEffectType, Furnitureeffecttype, ZK_TABLE_FurnitureEffectType)
ZK_TABLE(FurnitureShop, Furnitureshop, ZK_TABLE_FurnitureShop)
ZK_TABLE(FurnitureShopList, Furnitureshoplist, ZK_TABLE_FurnitureShopList)
ZK_TABLE(FurnitureSet, Furnitureset, ZK_TABLE_FurnitureSet)
ZK_TABLE(FurnitureContentsEffect, Furniturecontentseffect, ZK_TABLE_FurnitureContentsEffect)
ZK_TABLE(FurnitureHeroEffect, Furnitureheroeffect, ZK_TABLE_FurnitureHeroEffect)
ZK_TABLE(FurnitureExp, Furnitureexp, ZK_TABLE_FurnitureExp)
ZK_TABLE(FurnitureLevelup, Furniturelevelup, ZK_TABLE_FurnitureLevelup)

// ---- Reader rules ------------------------------------------------------------------------------

// The footprint the info popup shows for a piece: the last three characters of its template name
// ("Base2x2" shows "2x2"), "---" for an empty name. A name of fewer than three characters is
// shown whole rather than read before its start.
std::string GetFurnitureFootprint(const TableData_Furniture& row);

// Whether `count` pieces of this id already reach its `Furniture_PlaceLimit`, so no further piece
// may be placed (or bought, when `count` is the pieces owned). A limit of 0 or less never is.
bool IsFurniturePlaceLimitReached(const TableData_Furniture& row, int32_t count);

// The sale period of a shop group: from `Furniture_GroupSalePeriodStart` to
// `Furniture_GroupSalePeriodEnd`, server time, both bounds included; a blank start is 1 January
// of year 1 and a blank end 1 December 9999. None when a written date cannot be read: such a
// group is never on sale, so a mistyped row does not open a sale without end.
struct FurnitureSalePeriod {
  engine::DateTime start;
  engine::DateTime end;
};
std::optional<FurnitureSalePeriod> GetFurnitureSalePeriod(const TableData_Furnitureshop& row);

// The group is on sale at `now`: start <= now <= end.
bool IsFurnitureShopOnSale(const TableData_Furnitureshop& row, engine::DateTime now);

// Whether an offer of this group shows its own countdown: not when the group has no row, when its
// countdown is shown once on the shop's main view (`PeriodLocateMain`), when its period cannot be
// read, nor when its sale ends 3,600 days or more after `now`.
bool IsFurnitureOfferCountdownShown(const TableData_Furnitureshop* group, engine::DateTime now);

// Whether `bought` purchases of the offer reach its `Furniture_BuyLimit`; below 1 never does.
bool IsFurnitureBuyLimitReached(const TableData_Furnitureshoplist& row, int32_t bought);

// The discount of an offer, from `Furniture_SaleDiscount`: a sale kind and a percentage joined by
// ";" ("SALE;20"). `kind` is the first part as written, for the badge; `percent` the second.
struct FurnitureSaleDiscount {
  std::string kind;
  int32_t percent = 0;
};
// None when the text is blank or "NONE", when its first part read upper-cased is no SALE, and
// when the percentage is missing or no integer (a malformed cell sells at full price).
std::optional<FurnitureSaleDiscount> GetFurnitureSaleDiscount(
    const TableData_Furnitureshoplist& row);
// The price amount after the offer's discount: amount x (100 - percentage) / 100 in 64-bit
// integer arithmetic; the amount itself without a discount.
int64_t GetFurnitureDiscountedAmount(const TableData_Furnitureshoplist& row, int64_t amount);

// The experience a level row adds for a piece of `grade`: the column named "Grade" followed by
// the upper-cased grade (GradeA, GradeS, GradeSS, GradeSSS). None for any other grade: B has no
// column.
std::optional<int32_t> GetFurnitureLevelupGradeExp(const TableData_Furniturelevelup& row,
                                                   std::string_view grade);

// The experience a piece of `grade` at `level` carries: the base `FurnitureExp` of its grade row
// (0 without one) plus its grade's column over every level row whose `FurnitrueLevel` is at most
// `level`. A grade without a column (B) adds nothing per level: such a piece carries its base.
int32_t GetFurnitureExpOfLevel(const TableData_Furnitureexp* gradeRow,
                               const std::vector<Shared<const TableData_Furniturelevelup>>& levels,
                               std::string_view grade, int32_t level);

// Upgrading from `fromLevel` to `toLevel` over several levels: the minutes and the fast-finish
// prices of the level rows above `fromLevel` up to and including `toLevel` added up (summed in
// 64 bits). Nothing when `fromLevel` is not below `toLevel`.
struct FurnitureUpgradeCost {
  int64_t minutes = 0;
  int64_t fastCost = 0;
};
FurnitureUpgradeCost GetFurnitureUpgradeCost(
    const std::vector<Shared<const TableData_Furniturelevelup>>& levels, int32_t fromLevel,
    int32_t toLevel);

// The price of finishing that upgrade at once with `left` still to run: the summed price in
// proportion to the time left over the summed minutes, as for the other timed housing jobs.
int32_t GetFurnitureUpgradeFastPrice(
    const std::vector<Shared<const TableData_Furniturelevelup>>& levels, int32_t fromLevel,
    int32_t toLevel, engine::TimeSpan left);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Furniture(X)                                                                \
  X(Furniture) X(FurnitureLevelTypeList) X(FurnitureEffectType) X(FurnitureShop)              \
  X(FurnitureShopList) X(FurnitureSet) X(FurnitureContentsEffect) X(FurnitureHeroEffect)      \
  X(FurnitureExp) X(FurnitureLevelup)
// clang-format on
