#pragma once
// Reward helpers: reward strings of the balance tables and reward bags of server replies turned
// into reward lists for the item slots, lists merged and put in display order, a reward found in
// a list; whether the player can pay a list of costs, prices after a discount and rewards after a
// bonus, the idle campaign's yield per minute; a reply's reward bag written into the player's
// state with the level-ups it brings, and the reward and level-up popups. The player level before
// the latest experience gain is remembered for the level-up popup; the restart clears it. The
// player's state and the popups are reached through RewardEnvironment.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "model/define/ServerEnums.h"
#include "tables/rewards/Rewards.h"

class Helper_Reward {
 public:
  static inline int32_t lastCurrentLevel = 0;

  static void ResetLastCurrentLevel() { lastCurrentLevel = 0; }

  // ---- Single rewards ----
  // A currency or an item (its row, none when absent) with the amount.
  static Rewards MakeCurrency(ZKShare::Define::Currency type, int64_t amount);
  static Rewards MakeItem(int32_t id, int64_t amount);
  // A piece of equipment (its row, an empty row when absent) with the amount.
  static Rewards MakeEquip(int32_t id, int64_t amount);

  // ---- Costs ----
  // True when the player can pay every entry: an ITEM from a stack of at least that count, a
  // CURRENCY from the wallet; other kinds are not checked. An item cost without its row cannot be
  // paid.
  static bool IsNotVaildRewards(const RewardList& _rewards);
  // The same, with a toast naming the first entry that cannot be paid.
  static bool IsNotVaildRewardsNotice(const RewardList& _rewards);
  static bool IsNotVaildRewardsNotice(const Rewards& _reward);

  // ---- Percentages (CURRENCY and ITEM amounts only; other kinds come back unchanged) ----
  // Lowered by a percentage from 0 to 100; any other percentage changes nothing.
  static Rewards Discount(Rewards _reward, int32_t _discount);
  static Rewards Discount(Rewards _reward, float _discount);
  // Raised by a percentage of 0 or more; a negative one changes nothing.
  static Rewards Impression(Rewards _reward, int32_t _impression);
  static Rewards Impression(Rewards _reward, float _impression);

  // (the amount owned, the amount given) of the reward's thing.
  static std::pair<int64_t, int64_t> GetRewardAmount(const Rewards& _reward);

  // (gold, hero experience, user experience) that the current normal stage yields per minute.
  static std::tuple<int32_t, int32_t, int32_t> GetIdleMinutesRewards();

  // ---- Applying a reply's rewards ----
  // Writes the bag into the player's state, receiver by receiver; nothing for no bag. The bag's
  // currency and VIP points are not applied here.
  static void UpdateReward(const Shared<ZKShare::Define::SProperty>& _property);
  // Replaces the wallet first, then applies the bag.
  static void UpdateReward(Shared<ZKShare::Define::SCurrency> _curCurrency,
                           const Shared<ZKShare::Define::SProperty>& _property);
  // Adds the experience gained, raising the level while the experience suffices.
  static void UpdatePlayerLevel(int64_t _exp);

  // ---- Popups ----
  static void ShowReward(Shared<ZKShare::Define::SProperty> _property,
                         std::function<void()> _exitCallback,
                         std::vector<int32_t> _ignoreType = {});
  static void ShowReward(RewardList _reward, std::function<void()> _exitCallback);
  static void ShowReward(RewardList _reward, bool combine, std::function<void()> _exitCallback);
  static void ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>> _sHeroes,
                              std::function<void()> _exitCallBack);
  // Opens the level-up popup when the level rose since lastCurrentLevel; whether it opened.
  static bool ShowLevelReward();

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
