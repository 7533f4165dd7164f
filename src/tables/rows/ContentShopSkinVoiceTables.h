#pragma once
// The content shops, which sell for in-game currencies, with the slots of their goods; the hero
// skins; and the voice lines of every unit and skin.

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/TableLoader.h"

// One row per content shop. The shop column is spelt ShopCatogoryId in this file.
// clang-format off
#define ZK_TABLE_ContentShop(C, A)                                                      \
  C(Int, Index) C(Text, ShopCatogoryId) C(Text, ResetType) C(Text, RequireQuestGroupId) \
  C(Text, UseCurrency) C(Text, LogID)
// clang-format on

// One row per goods slot of a shop; the four package group texts are separate columns.
// clang-format off
#define ZK_TABLE_ContentShopArrangement(C, A)                                               \
  C(Int, Index) C(Int, SubIndex) C(Text, ShopCategoryID) C(Text, PackageBadge)              \
  C(Text, PayType) C(Text, PackageGroup1) C(Text, PackageGroup2) C(Text, PackageGroup3)     \
  C(Text, PackageGroup4)
// clang-format on

// One row per hero skin.
// clang-format off
#define ZK_TABLE_SkinBasic(C, A)                                                            \
  C(Int, Index) C(Int, UnitID) C(Text, Name) C(Text, MoveShopPackage) C(Text, RequireItem)  \
  C(Text, UIIcon) C(Text, DuplicateReturn)
// clang-format on

// One row per voice line; the sound column is spelt Valuse in this file.
#define ZK_TABLE_Voice(C, A) C(Int, UnitID) C(Text, Key) C(Text, Valuse) C(Text, AssetbundleType)

namespace TableData {

ZK_TABLE(ContentShop, Contentshop, ZK_TABLE_ContentShop)
ZK_TABLE(ContentShopArrangement, Contentshoparrangement, ZK_TABLE_ContentShopArrangement)
ZK_TABLE(SkinBasic, Skinbasic, ZK_TABLE_SkinBasic)
ZK_TABLE(Voice, Voice, ZK_TABLE_Voice)

// The badge of a goods slot: the badge text key and the percentage shown with it.
struct ContentShopBadge {
  std::string key;
  int32_t percent = 0;
  friend bool operator==(const ContentShopBadge&, const ContentShopBadge&) = default;
};

// A slot's PackageBadge read as a badge text key and an integer percentage joined by ";". An
// empty text is no badge and 0 percent. A text without ";" is the key with 0 percent, and a
// percentage that is no integer reads 0; parts after the second are ignored.
ContentShopBadge ParseContentShopBadge(std::string_view packageBadge);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_ContentShopSkinVoice(X) \
  X(ContentShop) X(ContentShopArrangement) X(SkinBasic) X(Voice)
// clang-format on
