#pragma once
// Bounties: timed quests the player sends heroes on and later claims. The game server deals the
// quests and decides the rewards; the client keeps the board it was given (solo quests with own
// heroes, team quests with own heroes and one hero lent by another player), decides which heroes
// may go on which quest, picks them automatically and previews the reward. The manager holds the
// board, the bounty level, the busy heroes (named by owner and hero id, since lent heroes belong
// to other players), the picks of the quest being prepared and the support heroes, and runs the
// eight Bounty calls. Screens keep references to the quests: the quest lists are emptied and
// refilled, never replaced.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/color.h"
#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/BountyTables.h"

namespace DefineBounty {

inline constexpr int32_t BOUNTY_MAX_STAR = 6;
inline constexpr int32_t BOUNTY_MAX_SUPPORT_COUNT = 6;
inline constexpr int32_t BOUNTY_MAX_LEVEL = 8;
inline constexpr const char* BOUNTY_STAR_IMAGE = "Star1";
inline constexpr const char* BOUNTY_EMPTY_STAR_IMAGE = "Star_Slot1";
// The base date of the reset cycles (a Monday).
engine::DateTime BountyDefaultTime();

#define ZK_ENUM_DefineBounty_BOUNTY_TYPE(X) X(SOLO, 0) X(TEAM, 1) X(NULL_, 2)
ENGINE_ENUM(BOUNTY_TYPE, int32_t, ZK_ENUM_DefineBounty_BOUNTY_TYPE)

// The grade a hero needs to count toward a quest's grade requirement.
int32_t FindBountyGrade(int32_t star);
// The colour of a quest title by its stars.
engine::Color FindBountyColor(int32_t star);
std::string GetBountyTitle(int32_t star, int32_t localizeIndex);
std::string GetBountyDesc(int32_t star, int32_t localizeIndex);

// One quest on the board.
class BountyData {
 public:
  int32_t id = 0;
  int32_t bountyStar = 0;
  int32_t bountyIndex = 0;
  // 1 to 14: one of fourteen title and description variants per star.
  int32_t localizeType = 1;
  // One faction per hero slot (a team quest's last slot is the support hero's).
  std::vector<int32_t> factions;
  int32_t needUnitCount = 0;
  bool isPlayingBounty = false;
  // The dispatched heroes as sent: an own hero's id, another player's "player.hero".
  std::vector<std::string> dispatchHeros;
  engine::DateTime expireTime;

  BountyData(const ZKShare::Define::SBountyQuest& quest,
             const TableData::TableData_Bountyquest& row);
  // Dispatched and its finish reached.
  bool IsFinish() const;
};

struct BountyUserData {
  int32_t bountyLevel = 0;
  int32_t soloClearCount = 0;
  int32_t raidClearCount = 0;
};

}  // namespace DefineBounty

// What the bounty asks of the layers above it; neutral until installed.
namespace BountyHooks {
// RedDotManager: clears the account's new-bounty flag and refreshes the bounty dots.
inline engine::Hook<void()> ClearNewBountyDot{"BountyHooks::ClearNewBountyDot"};
}  // namespace BountyHooks

class BountyManager : public Singleton::Component::SingletonComponent<BountyManager> {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;
  using BountyData = DefineBounty::BountyData;
  using DataList = std::vector<Shared<BountyData>>;
  using SBountyHero = ZKShare::Define::SBountyHero;
  using SBountyHeroExtend = ZKShare::Define::SBountyHeroExtend;
  using Callback = std::function<void()>;

  struct HeroIds {
    int64_t playerId = 0;
    int32_t heroId = 0;
    friend bool operator==(const HeroIds&, const HeroIds&) = default;
  };

  // Raised after changes open screens redraw.
  static inline engine::Signal<> OnRefreshBounty;
  // Raised when a claim's reward popup closes after a level-up (the board's level-up particle).
  static inline engine::Signal<> OnShowLevelUpParticle;

  DefineBounty::BountyUserData m_bountyUserData;
  // The busy heroes in the order they were added, each pair once; change them only through the
  // busy operations, which keep the set of pairs beside the list.
  std::vector<HeroIds> m_busyHeroIds;
  std::vector<Shared<SBountyHero>> m_selectDispatchHeros;
  Shared<SBountyHero> m_selectMercenaryHero;
  DataList m_soloBountyDataList;
  DataList m_raidBountyDataList;
  SharedList<Shared<SBountyHeroExtend>> m_supportList = MakeSharedList<Shared<SBountyHeroExtend>>();
  SharedList<Shared<SBountyHero>> m_mySupporterList = MakeSharedList<Shared<SBountyHero>>();

  // ---- Requests (loading mark on; a failed reply changes nothing and calls nobody) ----
  void Send_BountyEnter(Callback callBack);
  void Send_BountySupportEnter(Callback callBack);
  void Send_ResetSoloBounty(Callback callBack);
  void Send_Support(const Shared<SBountyHero>& sHero, Callback callBack);
  void Send_ReleaseSupport(int32_t heroId, Callback callBack);
  // `heroids`: the quests' hero groups joined by ",", in the order of `questIds`. A failed reply
  // goes to the error filter and then calls `failed` (when given), so a caller that reserved the
  // heroes can free them.
  void Send_Dispatch(const std::string& questIds, const std::string& heroids, Callback callBack,
                     Callback failed = nullptr);
  void Send_Reward(const Shared<BountyData>& bountyData, BountyType bountyType, Callback callBack);
  void Send_AllReward(BountyType bountyType, Callback callBack);

  // ---- Queries ----
  int32_t GetBountyLevel() const { return m_bountyUserData.bountyLevel; }
  int32_t GetBountyExp(BountyType bountyType) const;
  const SharedList<Shared<SBountyHeroExtend>>& GetSupportHeroList() const { return m_supportList; }
  const SharedList<Shared<SBountyHero>>& GetMySupportHeroList() const { return m_mySupporterList; }
  const std::vector<Shared<SBountyHero>>& GetSelectDispatchHeros() const {
    return m_selectDispatchHeros;
  }
  const DataList& GetSoloBountyDataList() const { return m_soloBountyDataList; }
  const DataList& GetRaidBountyDataList() const { return m_raidBountyDataList; }
  Shared<SBountyHeroExtend> GetSelectMercenaryHero() const;

  // ---- Busy heroes ----
  bool IsBusyHero(int64_t playerId, int32_t heroId) const;
  const HeroIds* FindBusyHeroId(int64_t playerId, int32_t heroId) const;
  void AddBusyHero(int64_t playerId, int32_t heroId);
  void AddBusyHero(const SBountyHero& sBountyHero);
  void RemoveBusyHero(int64_t playerId, int32_t heroId);
  void RemoveBusyHero(const SBountyHero& sBountyHero);
  // The owner of the hero: another player's for a lent hero, else the player's own id.
  static int64_t FindBountyPlayerId(const SBountyHero& sBountyHero);
  // Busy entries from dispatched texts, appended unless the pair is busy already; a text that
  // does not read is skipped. The one-text form splits it at ";" first.
  void ParseAddDispatchHero(const std::vector<std::string>& parseData);
  void ParseAddDispatchHero(std::string_view parseDatas);
  // (player id, hero id) of a dispatched text: one piece is an own hero; none when it does not
  // read.
  static std::optional<HeroIds> ConvertStringToIds(std::string_view str);

  // ---- Picks ----
  bool IsSelectHero(const Shared<SBountyHero>& hero, BountyType bountyType) const;
  void AddSelectDispatchHero(const Shared<SBountyHero>& hero, BountyType bountyType);
  void RemoveSelectDispatchHero(const Shared<SBountyHero>& hero, BountyType bountyType);
  void ClearSelectDispatchHero();
  bool IsDispatchHero(const BountyData& bountyData, const SBountyHero& sHero,
                      BountyType bountyType) const;
  bool IsSameSeletectTableIdHero(int32_t tableId) const;
  int32_t GetRequireGradeCount(int32_t requireGrade, BountyType bountyType) const;
  std::map<int32_t, int32_t> GetSelectFactionDatas(BountyType bountyType) const;
  std::vector<int32_t> ComputeEmptyFactionList(const BountyData& bountyData,
                                               BountyType bountyType) const;
  static int32_t FindFactionId(const SBountyHero* sBountyHero);
  static bool IsUnUsedHero(int32_t tableId);
  bool IsHelpHero(int32_t heroID) const;

  // ---- Automatic pick ----
  // Whether no slot is left empty.
  bool AutoSelectBountyQuest(const BountyData& bountyData, BountyType bountyType);
  void AutoFillBounty(const BountyData& bountyData, BountyType bountyType);
  void AutoFillBountyMercenary(const BountyData& bountyData);

  // ---- Conversions ----
  static Shared<SBountyHero> ConvertSHeroToBountyHero(const ZKShare::Define::SHero& sHero);
  static Shared<ZKShare::Define::SHero> ConvertBountyHeroToSHero(const SBountyHero& sBountyHero);

  // ---- Others ----
  // The first reward of the quest, raised by the housing bonus of the bounty and of its kind.
  static std::optional<Rewards> GetReward(int32_t bountyIndex, BountyType bountyType);
  void UpdateReddot();
  void SetQuestData(const SharedList<Shared<ZKShare::Define::SBountyQuest>>& quests);
  // Finished first, then offered by expiry, then under way; equal quests keep their order.
  static void SortBountyDataList(DataList& sortList);
  void DeleteHero(const SBountyHero& sHero);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    OnRefreshBounty.clear();
    OnShowLevelUpParticle.clear();
  }

 private:
  DataList& ListOf(BountyType bountyType) {
    return bountyType != BountyType::SOLO ? m_raidBountyDataList : m_soloBountyDataList;
  }
  // Frees the player's own heroes a dispatched list names (lent heroes stay busy).
  void FreeOwnHeroes(const BountyData& bountyData);
  void AppendBusy(HeroIds ids);
  void ClearBusy();
  // The pairs of the busy list: the busy test of the automatic pick runs once per roster hero, so
  // it looks the pair up here rather than walking the list.
  std::set<std::pair<int64_t, int32_t>> m_busyPairs;
  // The claim's common reply: wallet and gain, the reward popup (the level, and the level-up,
  // when it closes), the clear counts.
  template <class Res>
  void ApplyClaim(const Res& res);
};
