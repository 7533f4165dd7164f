#pragma once
// Definitions of the cash shop: its tabs, whose names form the keys of their red dots, the
// category each tab belongs to, the special-seller kinds, the product kinds of a package, the
// purchase-count value that means no limit and the art keys of the package lists and banners.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/enum.h"

namespace DefineCashShop {

// Tab 3 has two names; Cash is declared first, so it is the name a value gives.
// clang-format off
#define ZK_ENUM_DefineCashShop_CashShopTabType(X)                                              \
  X(Daily, 0) X(Weekly, 1) X(Monthly, 2) X(Cash, 3) X(STAR, 3) X(Limited, 4) X(Subscription, 5) \
  X(Hero, 6) X(Beginner, 7) X(Growth, 8) X(Special, 9) X(Skein, 10) X(Skin, 11) X(Null, 12)
// clang-format on
ENGINE_ENUM(CashShopTabType, int32_t, ZK_ENUM_DefineCashShop_CashShopTabType)

// The group of tabs a tab is shown under.
// clang-format off
#define ZK_ENUM_DefineCashShop_CashShopCategoryType(X) \
  X(Pumpkin, 0) X(Advenced, 1) X(Owl, 2) X(Skin, 3) X(Null, 4)
// clang-format on
ENGINE_ENUM(CashShopCategoryType, int32_t, ZK_ENUM_DefineCashShop_CashShopCategoryType)

// A special-seller offer of one package, or of a package with products to choose.
#define ZK_ENUM_DefineCashShop_SpecialSellerType(X) X(COMMON, 0) X(SELECT, 1)
ENGINE_ENUM(SpecialSellerType, int32_t, ZK_ENUM_DefineCashShop_SpecialSellerType)

// What a package sells: goods by mail (NORMAL) or furniture for the housing.
#define ZK_ENUM_DefineCashShop_PRODUCT_TYPE(X) X(NORMAL, 0) X(FURNITURE, 1)
ENGINE_ENUM(PRODUCT_TYPE, int32_t, ZK_ENUM_DefineCashShop_PRODUCT_TYPE)

inline constexpr int32_t PUMPKIN_CATEGORY_INDEX = 0;
inline constexpr int32_t ADVENCED_CATEGORY_INDEX = 0;
inline constexpr int32_t OWL_CATEGORY_INDEX = 0;

// The purchase count of a package that may be bought without limit: the smallest 32-bit integer.
inline constexpr int32_t NONE_LIMIT = INT32_MIN;

// The entry of a per-tab table (Daily first); `outside` for a tab past its end or below 0.
template <class T, size_t N>
constexpr T AtTab(const std::array<T, N>& table, CashShopTabType tabType, T outside) {
  const auto tab = static_cast<int32_t>(tabType);
  if (tab < 0 || tab >= static_cast<int32_t>(N)) return outside;
  return table[static_cast<size_t>(tab)];
}

// The category of each tab; a value outside Daily..Skin gives Null.
constexpr CashShopCategoryType ConvertTabTypeToCategoryType(CashShopTabType tabType) {
  using C = CashShopCategoryType;
  constexpr std::array<C, 12> kCategories = {C::Advenced, C::Advenced, C::Advenced, C::Advenced,
                                             C::Pumpkin,  C::Owl,      C::Advenced, C::Pumpkin,
                                             C::Pumpkin,  C::Pumpkin,  C::Skin,     C::Skin};
  return AtTab(kCategories, tabType, C::Null);
}

// ---- Art keys of the package lists and banners (sprites of the shop's asset bundle) ----

inline constexpr std::string_view BANNER_RESET_TIME_TEXT_OBJECT_NAME = "PackageResetText";
inline constexpr std::string_view CASH_SHOP_PRODUCT_ITEM_TEMPLATE = "CashShopProductItem";
inline constexpr std::string_view DAILY_SHOP_PACKAGE_BG_IMAGE_KEY = "Green_List1";
inline constexpr std::string_view DAILY_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY = "List1_Gray1";
inline constexpr std::string_view WEEKLY_SHOP_PACKAGE_BG_IMAGE_KEY = "Blue_List1";
inline constexpr std::string_view WEEKLY_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY = "List1_Gray1";
inline constexpr std::string_view MONTHLY_SHOP_PACKAGE_BG_IMAGE_KEY = "Yellow_List1";
inline constexpr std::string_view MONTHLY_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY = "List1_Gray1";
inline constexpr std::string_view BEGINNER_SHOP_PACKAGE_BG_IMAGE_KEY = "Beginner_List1";
inline constexpr std::string_view CASH_SHOP_PACKAGE_BG_IMAGE_KEY = "Cash_List1";
inline constexpr std::string_view LIMITED_SHOP_PACKAGE_BG_IMAGE_KEY = "Limited_List1";
inline constexpr std::string_view LIMITED_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY = "Limited_List1_Gray1";
inline constexpr std::string_view HERO_SHOP_PACKAGE_BG_IMAGE_KEY = "Hero_List1";
inline constexpr std::string_view HERO_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY = "Hero_List1";
inline constexpr std::string_view SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY = "MontantMensuel_Card1";
inline constexpr std::string_view SUBSCRIPTION_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY =
    "MontantMensuel_Card1_Gray1";
inline constexpr std::string_view PREMIUM_SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY =
    "PremiumMontantMensuel_Card1";
inline constexpr std::string_view PREMIUM_SUBSCRIPTION_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY =
    "PremiumMontantMensuel_Card1_Gray1";
inline constexpr std::string_view PREMIUM_SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY2 =
    "PremiumMontantMensuel_Card2";
inline constexpr std::string_view PREMIUM_SUBSCRIPTION_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY2 =
    "PremiumMontantMensuel_Card2_Gray1";
inline constexpr std::string_view GROW_SHOP_PACKAGE_BG_IMAGE_KEY = "Cashshop_Growth_List1";
inline constexpr std::string_view GROW_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY =
    "Cashshop_Growth_List1_Gray1";
inline constexpr std::string_view SKEIN_SHOP_PACKAGE_BG_IMAGE_KEY = "Cashshop_Subskin_List1";
inline constexpr std::string_view SKEIN_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY = "List1_Gray1";

// The badge kind shown as the bare percent.
inline constexpr std::string_view BADGE_TYPE_ADD = "ADD";
// The package id of the premium subscription.
inline constexpr std::string_view PREMIUM_SUBSCRIPTION_SHOP_PACKAGE_ID = "zk_daily_month2";

// The banner asset template of each tab from Daily to Skin; empty for the tabs without one.
constexpr std::string_view BannerTemplate(CashShopTabType tabType) {
  constexpr std::array<std::string_view, 12> kTemplates = {"DailyBanner",   "WeeklyBanner",
                                                           "MonthlyBanner", "CashBanner",
                                                           "LimitedBanner", "",
                                                           "HeroBanner",    "BeginnerBanner",
                                                           "GrowBanner",    "",
                                                           "SkeinBanner",   "SkinBanner"};
  return AtTab(kTemplates, tabType, std::string_view{});
}

// The background art key of a package of the tab while it can be bought (EnableBGImageKeys) and
// once it cannot (DisableBGImageKeys); empty for a tab outside Daily..Skin.
constexpr std::string_view EnableBGImageKeys(CashShopTabType tabType) {
  constexpr std::array<std::string_view, 12> kKeys = {
      "Green_List1",   "Blue_List1",           "Yellow_List1",           "Cash_List1",
      "Limited_List1", "MontantMensuel_Card1", "Limited_List1",          "Beginner_List1",
      "Green_List1",   "Green_List1",          "Cashshop_Subskin_List1", "Limited_List1"};
  return AtTab(kKeys, tabType, std::string_view{});
}
constexpr std::string_view DisableBGImageKeys(CashShopTabType tabType) {
  constexpr std::array<std::string_view, 12> kKeys = {"Green_List1",
                                                      "Blue_List1",
                                                      "Yellow_List1",
                                                      "Cash_List1",
                                                      "Limited_List1_Gray1",
                                                      "MontantMensuel_Card1",
                                                      "Limited_List1_Gray1",
                                                      "Limited_List1_Gray1",
                                                      "Green_List1",
                                                      "Green_List1",
                                                      "Cashshop_Subskin_List1",
                                                      "Limited_List1_Gray1"};
  return AtTab(kKeys, tabType, std::string_view{});
}

}  // namespace DefineCashShop
