#pragma once
// Reward helpers: reward strings of the balance tables and reward bags of server replies turned
// into reward lists for the item slots, lists merged and put in display order, a reward found in
// a list; and the player level that the level-up reward display remembers, which the restart
// clears.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/shared.h"
#include "tables/rewards/Rewards.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "model/define/ServerEnums.h"

class Helper_Reward {
 public:
  static inline int32_t lastCurrentLevel = 0;

  static void ResetLastCurrentLevel() { lastCurrentLevel = 0; }

  // The rewards of a reward string, one per (kind, id, amount) group in the order of the text,
  // with the user experience and VIP points first when they are positive; nothing for an empty
  // text, whatever the other two. Spaces, double quotes and square brackets are ignored. A last
  // group cut short is skipped, and an id or amount that is not a number reads as 0.
  static std::optional<RewardList> ReturnRewards(std::string_view _rewards, int32_t _userexp,
                                                 int32_t _vippoint);

  // The contents of a reward bag: experience, VIP points, currencies, items, equipment, skins,
  // heroes, pass points, artifacts, frames, housing objects; an empty list for no bag.
  static RewardList ConvertSpropertyToRewardList(
      const Shared<ZKShare::Define::SProperty>& sproperty);

  // Append to the list; an absent source (or entry of a list) appends nothing.
  // Experience or VIP points (of any sign); nothing for 0 or another kind.
  static void AddRewards(RewardList& rewards, ZKShare::Define::Wealth wealth, int32_t value);
  // One currency reward per non-zero amount, GOLD first.
  static void AddRewards(RewardList& rewards, const Shared<ZKShare::Define::SCurrency>& currency);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SItem>>& items);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SEquip>>& equips);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SSkin>>& skins);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SLittleHero>>& heroes);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SPassPoint>>& passpoints);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SArtifact>>& artifacts);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SFrame>>& frames);
  static void AddRewards(RewardList& rewards,
                         const SharedList<Shared<ZKShare::Define::SMiniHousingObj>>& housingobjs);

  // Merges every group of equal rewards into its first member (amounts summed, first members in
  // their order), then, with _sort, puts the list in display order. Changes the list in place and
  // returns it.
  static RewardList& CombineRewardList(RewardList& _reward, bool _sort);

  // The position of the first reward of the list equal to the single reward a bag holds; -1 when
  // the bag does not hold exactly one reward or no reward of the list matches it.
  static int32_t FindSameRewardIndex(const RewardList& _reward,
                                     const Shared<ZKShare::Define::SProperty>& _property);
};

// The display order of rewards: by kind (skins first, furniture last), then currencies by kind,
// items by quality, heroes by starting grade and equipment by grade, all ascending.
class Sort_TableReward {
 public:
  static inline const std::vector<ZKShare::Define::Wealth> mWealthTable{
      ZKShare::Define::Wealth::SKIN,        ZKShare::Define::Wealth::FRAME,
      ZKShare::Define::Wealth::ITEM,        ZKShare::Define::Wealth::ARTIFACT,
      ZKShare::Define::Wealth::EQUIP,       ZKShare::Define::Wealth::HERO,
      ZKShare::Define::Wealth::CURRENCY,    ZKShare::Define::Wealth::RESETPOINT,
      ZKShare::Define::Wealth::USEREXP,     ZKShare::Define::Wealth::VIPPOINT,
      ZKShare::Define::Wealth::DUNGEONITEM, ZKShare::Define::Wealth::FURNITURE};

  // Negative when x comes first, positive when y does, 0 when their order does not matter.
  static int32_t Compare(const Rewards& x, const Rewards& y);

  // As a sorting predicate: x strictly before y.
  bool operator()(const Rewards& x, const Rewards& y) const { return Compare(x, y) < 0; }
};
