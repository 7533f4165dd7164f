#pragma once
// The tables around the hero roster and the player's profile: the hero resonance settings (one
// row), the lines units say in the idle battle, the profile decorations, the chat emoticons and
// the VIP levels with their benefits.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_HeroLvSync(C, A)                                                           \
  C(Int, SyncSlotOpen) C(Text, SyncSlotUnlockCurrency) C(Int, SyncSlotUnlockCurrencyAdd)    \
  C(Text, SyncSlotUnlockPrice) C(Int, SyncSlotUnlockPriceAdd) C(Int, SlotCleanTime)         \
  C(Text, SlotCleanQuick) C(Int, SyncBaseHeroLvGap) C(Int, SyncBaseHeroLvGapUnlockUnit)     \
  C(Int, SyncSlotMax) C(Int, LevelUpStepCount) C(Int, AddMaxLevelGrade) C(Int, AddMaxLevel) \
  C(Int, MaxLevel)
// clang-format on
// Seventeen separate key columns, not a run: each is its own field.
// clang-format off
#define ZK_TABLE_IdleUnitTipDialog(C, A)                                              \
  C(Int, UnitID) C(Text, IdleDialogType) C(Text, DialogKey1) C(Text, DialogKey2)      \
  C(Text, DialogKey3) C(Text, DialogKey4) C(Text, DialogKey5) C(Text, DialogKey6)     \
  C(Text, DialogKey7) C(Text, DialogKey8) C(Text, DialogKey9) C(Text, DialogKey10)    \
  C(Text, DialogKey11) C(Text, DialogKey12) C(Text, DialogKey13) C(Text, DialogKey14) \
  C(Text, DialogKey15) C(Text, DialogKey16) C(Text, DialogKey17)
// clang-format on
// clang-format off
#define ZK_TABLE_ProfileSkin(C, A)                                                     \
  C(Text, ProfileSkinType) C(Int, index) C(Bool, Use) C(Text, ProfileSkinName)         \
  C(Text, ProfileSkinDesc) C(Text, ProfileSkinImage) C(Bool, IsFree) C(Int, FrameDate) \
  C(Text, ProfileSkinGetDesc) C(Text, ProfileEffectName)
// clang-format on
#define ZK_TABLE_Emoticon(C, A) C(Int, index) C(Text, Chat) C(Text, Image)
// clang-format off
#define ZK_TABLE_Vip(C, A)                                                                    \
  C(Int, VIPLevel) C(Int, VIPLevelUpPoint) C(Text, VIPReward) C(Int, StageIdleGold)           \
  C(Int, StageIdleHeroexp) C(Int, FastIdleCount) C(Int, ArenaDailyFree) C(Int, HeroSlotCount) \
  C(Int, SoloBountyQty) C(Int, TeamBountyQty) C(Int, StageIdleTimeUp) C(Int, HuntingCountUp)  \
  C(Bool, UnlockArenaBattleSkip) C(Bool, UnlockBountyAutofill) C(Bool, HuntingFast)           \
  C(Bool, UnlockBattleAccelx3) C(Int, MazeBattleGold) C(Bool, UnlockRaceSkip)                 \
  C(Int, ArenaWinRewardCount) C(Bool, UnlockBattleAccelx4)
// clang-format on

namespace TableData {

ZK_TABLE(HeroLvSync, Herolvsync, ZK_TABLE_HeroLvSync)
ZK_TABLE(IdleUnitTipDialog, Idleunittipdialog, ZK_TABLE_IdleUnitTipDialog)
ZK_TABLE(ProfileSkin, Profileskin, ZK_TABLE_ProfileSkin)
ZK_TABLE(Emoticon, Emoticon, ZK_TABLE_Emoticon)
ZK_TABLE(Vip, Vip, ZK_TABLE_Vip)

// ---- Resonance slots and sync level ----

// The price of the next sync slot in its first currency when the player owns `slots` slots:
// `baseAmount` (the first entry of SyncSlotUnlockCurrency) plus (slots beyond SyncSlotOpen)
// squared times SyncSlotUnlockCurrencyAdd, halved and truncated, all in 32-bit arithmetic.
int32_t SyncSlotUnlockCurrencyAmount(const TableData_Herolvsync& row, int32_t baseAmount,
                                     int32_t slots);
// The price in the second currency: `baseAmount` (the first entry of SyncSlotUnlockPrice) plus
// SyncSlotUnlockPriceAdd for every slot beyond SyncSlotOpen.
int32_t SyncSlotUnlockPriceAmount(const TableData_Herolvsync& row, int32_t baseAmount,
                                  int32_t slots);
// The sync level limit: the next multiple of SyncBaseHeroLvGapUnlockUnit above the lowest
// resonance level plus SyncBaseHeroLvGap; 0 without a step.
int32_t SyncLimitLevel(const TableData_Herolvsync& row, int32_t minResonanceLevel);

// ---- Idle dialogue ----

inline constexpr int32_t kIdleDialogKeyCount = 17;

// The line key drawn as number `drawn` (0 for DialogKey1 ... 16 for DialogKey17). Empty, so no
// line, when the row's IdleDialogType is empty, the drawn key is empty or `drawn` is out of range.
std::string IdleDialogKey(const TableData_Idleunittipdialog& row, int32_t drawn);

// ---- Profile decorations ----

// Whether a decoration can be used: a free one always; otherwise only when owned, and then for
// ever when FrameDate is below 1, else while its expiry lies after `now`.
bool IsUsableProfileSkin(const TableData_Profileskin& row, bool owned, engine::DateTime expire,
                         engine::DateTime now);
// The expiry after the decoration is obtained again: FrameDate days from the later of `now` and
// the current expiry, so remaining time is kept and an expired one restarts from now. A FrameDate
// of 0 leaves the expiry as it is.
engine::DateTime ExtendProfileSkinExpiry(const TableData_Profileskin& row, engine::DateTime expire,
                                         engine::DateTime now);

// ---- VIP levels ----

// The VIP row reached by `points`: the first row at which the running sum of VIPLevelUpPoint, in
// file order, exceeds the points; the last row when none does; none for an empty table.
const TableData_Vip* VipRowOfPoints(const std::vector<Shared<const TableData_Vip>>& rows,
                                    int32_t points);
// The VIPLevel of that row; 0 for an empty table.
int32_t VipLevelOfPoints(const std::vector<Shared<const TableData_Vip>>& rows, int32_t points);
// The row of VIP level `level`: the row at that list position, clamped into the table; none for
// an empty table.
const TableData_Vip* VipRowOfLevel(const std::vector<Shared<const TableData_Vip>>& rows,
                                   int32_t level);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_ResonanceVip(X) \
  X(HeroLvSync) X(IdleUnitTipDialog) X(ProfileSkin) X(Emoticon) X(Vip)
// clang-format on
