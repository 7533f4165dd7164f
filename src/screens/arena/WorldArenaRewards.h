#pragma once
// The world arena screen's Reward tab and the rewards of its new-record pages: every tier from
// the highest down with its raise condition and its season, daily and raise rewards in small
// slots, opened scrolled to the player's tier; the box with the next tier reward the season-best
// tier earns (marked once every tier reward is earned); and one reward of a new-record page.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

namespace TableData {
struct TableData_Worldarenatier2;
}

class WorldArenaRewardSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_itemSlot;
  engine::Ref<LocalizeString> m_amount;

  // An item's or a currency's small icon at its native size and the amount as a plain number.
  void SetReward(const Rewards& reward);
};

class WorldArenaRewardEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_tierIcon;
  engine::Ref<engine::SceneObject> m_select;
  engine::Ref<LocalizeString> m_tier, m_tierName;
  std::vector<engine::Ref<WorldArenaRewardSlot>> m_seasonRewards, m_dailyRewards, m_tierRewards;
  const TableData::TableData_Worldarenatier2* m_tierData = nullptr;

  // The raise condition: the points alone without a rank condition (RaiseRank below 1).
  static std::string ConditionKey(int32_t raiseRank);
  void InitEntity(int32_t tierStep);

 private:
  static void SetRewards(const std::vector<engine::Ref<WorldArenaRewardSlot>>& slots,
                         const std::string& rewards);
};

class ScrollContent_WorldArenaRewardEntity : public ScrollContent<WorldArenaRewardEntity> {};

class WorldArenaBestRewardParent : public engine::Component {
 public:
  engine::Ref<ItemTableRewardSlot> m_tierRewardSlot;
  engine::Ref<LocalizeString> m_tierRewardText;
  engine::Ref<engine::SceneObject> m_tierRewardClearIcon, m_rankRewardClearIcon;

  void Initialize();
};

class WorldArenaRewardParent : public engine::Component {
 public:
  engine::Ref<ScrollContent_WorldArenaRewardEntity> m_scrollContent;
  engine::Ref<WorldArenaBestRewardParent> m_bestReward;
  int32_t m_tierCount = 0;

  // The row that opens at the top for the player's tier (row 0 shows the highest tier).
  static int32_t OwnTierRow(int32_t tierCount, int32_t tier) { return tierCount - tier; }
  void Initialize();
  void HandleScrollContent(int32_t index, WorldArenaRewardEntity* row);

 protected:
  void on_disable() override { m_scrollSequence.stop(); }

 private:
  engine::Sequence CoScrollToOwnTier();
  engine::SequenceSlot m_scrollSequence;
};

class WorldArenaNewRecordRewardEntity : public engine::Component {
 public:
  engine::Ref<ItemTableRewardSlot> m_rewardSlot;
  engine::Ref<LocalizeString> m_rewardAmount;

  // The slot without its own amount and "x{amount}" beside it.
  void Initialize(const Rewards& reward);
};
