#pragma once
// The object pools the client fills, by asset-bundle kind, and the names of the pooled templates.

#include <array>
#include <string_view>

#include "core/AssetBundleType.h"

namespace DefineObjectPool {

// Pools by asset-bundle kind.
inline constexpr AssetBundleType GENERIC_UI_POOL = AssetBundleType::Prefab_UI_Common;   // 31
inline constexpr AssetBundleType CAMPAIN_UI_POOL = AssetBundleType::Prefab_UI_Campain;  // 34
inline constexpr AssetBundleType CHATTING_UI_POOL = AssetBundleType::Chat;              // 18
inline constexpr AssetBundleType CASHSHOP_UI_POOL = AssetBundleType::Prefab_CashShop;   // 38

// Pooled asset templates.
inline constexpr std::string_view ITEM_BOX_BASE = "ItemBoxBase";
inline constexpr std::string_view ITEM_BOUNTY_BOX = "ItemBountyBox";
inline constexpr std::string_view ITEM_TABLE_BOX = "ItemTableRewardSlot";
inline constexpr std::string_view STAGEPOINT = "StagePoint";
inline constexpr std::string_view CHAPTERPOINT = "ChapterPoint";
inline constexpr std::string_view CURRENCYTOPENTITY = "CurrencyTopEntity";
inline constexpr std::string_view CHATCHANNELBUTTON = "ChatChannelButton";
inline constexpr std::string_view LEVELUPSTATUSUI = "LevelUpStatusUI";
inline constexpr std::string_view STATUSCHANGEUI = "StatusChangeUI";

// Level-up particles by property, from Fire to Dark (index = property - 1).
inline constexpr std::array<std::string_view, 6> LEVELUPPARTICLE = {
    "buff_fire", "buff_air", "buff_nature", "buff_water", "buff_light", "buff_dark"};

}  // namespace DefineObjectPool
