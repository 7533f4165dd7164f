// The bounty board's state, its selection rules, the automatic pick and the eight Bounty calls.

#include "content/bounty/BountyManager.h"

#include <algorithm>
#include <cstdlib>

#include "account/AccountManager.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/strings.h"
#include "net/protocol/BountyRecords.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/UnitTables.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call

// ---- DefineBounty ----

namespace DefineBounty {

// The parsed optional is dereferenced unchecked, so the literal must stay a text that parses. The
// date is a Monday at midnight.
engine::DateTime BountyDefaultTime() { return *engine::DateTime::parse("2020-01-06T00:00:00"); }

// Turns a quest's stars into the grade a hero needs to count toward needUnitCount. A 4-star quest
// asks for grade 6; a star outside 1 to 6 falls to grade 1.
int32_t FindBountyGrade(int32_t star) {
  switch (star) {
    case 1:
    case 2:
      return 2;
    case 3:
      return 4;
    case 4:
      return 6;
    case 5:
      return 8;
    case 6:
      return 10;
    default:
      return 1;
  }
}

// Red, green, blue and alpha, each from 0 to 1. Star 1 has no case of its own and shares the
// default colour with unknown stars.
engine::Color FindBountyColor(int32_t star) {
  switch (star) {
    case 2:
      return {0.51f, 0.84f, 1.0f, 1.0f};
    case 3:
      return {0.83f, 0.36f, 1.0f, 1.0f};
    case 4:
      return {1.0f, 0.82f, 0.39f, 1.0f};
    case 5:
      return {0.9f, 0.35f, 0.21f, 1.0f};
    case 6:
      return {0.92f, 0.87f, 1.0f, 1.0f};
    default:
      return {0.68f, 0.9f, 0.42f, 1.0f};
  }
}

// Star 3 with index 5 looks up the key "Bounty_name_STAR3_5". The index is the quest's
// localizeType, or another number for which the text table has a key.
std::string GetBountyTitle(int32_t star, int32_t localizeIndex) {
  return Localize::TextOrKey("Bounty_name_STAR" + std::to_string(star) + "_" +
                             std::to_string(localizeIndex));
}

std::string GetBountyDesc(int32_t star, int32_t localizeIndex) {
  return Localize::TextOrKey("Bounty_desc_STAR" + std::to_string(star) + "_" +
                             std::to_string(localizeIndex));
}

// Joins the server's quest with its table row. localizeType comes from the id alone, so a quest
// keeps its text at every reading: id 30 gives 30 % 14 + 1 = 3, and the result lies in 1 to 14.
// The id is widened to 64 bits first because the absolute value of the smallest 32-bit number does
// not fit in 32 bits.
BountyData::BountyData(const D::SBountyQuest& quest, const TableData::TableData_Bountyquest& row)
    : id(quest.id),
      bountyStar(row.Star),
      bountyIndex(row.Index),
      localizeType(static_cast<int32_t>(std::llabs(static_cast<int64_t>(quest.id)) % 14) + 1),
      needUnitCount(row.StarUnitQty) {
  // One entry per hero slot: quantities 2 and 1 give {faction1, faction1, faction2}. A negative
  // quantity is raised to 0, since the cast to size_t would turn it into a huge count.
  factions.assign(static_cast<size_t>(std::max(0, row.Faction1Qty)), quest.faction1);
  factions.insert(factions.end(), static_cast<size_t>(std::max(0, row.Faction2Qty)),
                  quest.faction2);
  // Dispatched heroes are the only sign that a quest is under way; a missing list and an empty one
  // both mean it still waits.
  isPlayingBounty = quest.dispatchids && !quest.dispatchids->empty();
  if (quest.dispatchids) dispatchHeros = *quest.dispatchids;
  // One field with two meanings: the end of the mission for a quest under way, the moment the
  // offer lapses for a waiting one. Check isPlayingBounty before reading it.
  expireTime = isPlayingBounty ? quest.finish : quest.expire;
}

// Measured against server time, and true from the very second the mission ends. A waiting quest
// whose offer has lapsed is not finished.
bool BountyData::IsFinish() const {
  return isPlayingBounty &&
         (expireTime - TimeManager::Instance()->GetServerNow()).total_seconds() <= 0;
}

}  // namespace DefineBounty

namespace {

using BountyType = DefineBounty::BOUNTY_TYPE;

int64_t OwnId() { return Account().PlayerID(); }

// The quest's row; none for a quest whose index has no row.
const TableData::TableData_Bountyquest* RowOf(int32_t index) {
  return TableManager::Bounty::BountyQuest::Find(index);
}

// The row's text is put in upper case before the look-up, so its spelling in the table may vary in
// case. An unknown text gives NULL_, and SetQuestData leaves such a quest off the board.
BountyType KindOf(const TableData::TableData_Bountyquest& row) {
  const std::string upper = engine::to_upper_ascii(row.BountyType);
  const BountyType* type = engine::enum_table<BountyType>().find(upper);
  return type ? *type : BountyType::NULL_;
}

}  // namespace

// ---- Queries ----

int32_t BountyManager::GetBountyExp(BountyType bountyType) const {
  // Any type but SOLO reads the raid count, which the replies fill from their teamcount.
  return bountyType != BountyType::SOLO ? m_bountyUserData.raidClearCount
                                        : m_bountyUserData.soloClearCount;
}

// Null when nothing is picked, and also when the picked hero is a plain SBountyHero without a
// lender.
Shared<D::SBountyHeroExtend> BountyManager::GetSelectMercenaryHero() const {
  return std::dynamic_pointer_cast<D::SBountyHeroExtend>(m_selectMercenaryHero);
}

// ---- Busy heroes ----

bool BountyManager::IsBusyHero(int64_t playerId, int32_t heroId) const {
  // The player id belongs to the key, so a lent hero does not block an own hero that happens to
  // have the same hero id.
  return m_busyPairs.contains({playerId, heroId});
}

// The result points into m_busyHeroIds. Use it at once and do not keep it past a change to that
// list.
const BountyManager::HeroIds* BountyManager::FindBusyHeroId(int64_t playerId,
                                                            int32_t heroId) const {
  if (!m_busyPairs.contains({playerId, heroId})) return nullptr;
  const auto it = std::ranges::find(m_busyHeroIds, HeroIds{playerId, heroId});
  return it == m_busyHeroIds.end() ? nullptr : &*it;
}

// A hero is named busy by the automatic pick's reservation and again by the dispatch reply, and
// by every reading of a board whose quest is still under way; one claim frees it, so it stands
// once.
void BountyManager::AppendBusy(HeroIds ids) {
  // The set decides whether the pair is new and the list grows only then, so both hold the same
  // pairs. Code that changes one of them must change the other.
  if (m_busyPairs.insert({ids.playerId, ids.heroId}).second) m_busyHeroIds.push_back(ids);
}

void BountyManager::ClearBusy() {
  m_busyHeroIds.clear();
  m_busyPairs.clear();
}

void BountyManager::AddBusyHero(int64_t playerId, int32_t heroId) {
  AppendBusy({playerId, heroId});
}

void BountyManager::AddBusyHero(const SBountyHero& hero) {
  AddBusyHero(FindBountyPlayerId(hero), hero.heroid);
}

void BountyManager::RemoveBusyHero(int64_t playerId, int32_t heroId) {
  const auto it = std::ranges::find(m_busyHeroIds, HeroIds{playerId, heroId});
  if (it == m_busyHeroIds.end()) return;
  m_busyHeroIds.erase(it);
  m_busyPairs.erase({playerId, heroId});
}

void BountyManager::RemoveBusyHero(const SBountyHero& hero) {
  RemoveBusyHero(FindBountyPlayerId(hero), hero.heroid);
}

// The object's dynamic type tells whose hero it is: an SBountyHeroExtend belongs to its lender,
// any other to the player. Copying a lent hero into a plain SBountyHero would therefore make it
// count as an own one.
int64_t BountyManager::FindBountyPlayerId(const SBountyHero& hero) {
  if (const auto* lent = dynamic_cast<const D::SBountyHeroExtend*>(&hero)) return lent->playerid;
  return OwnId();
}

// A player id of 0 in the text stands for the player, and is replaced by the real id so that it
// matches the pairs made by FindBountyPlayerId. Unreadable text gives nothing.
std::optional<BountyManager::HeroIds> BountyManager::ConvertStringToIds(std::string_view str) {
  const std::optional<Proto::BountyDispatchHero> read = Proto::ReadBountyDispatchHero(str);
  if (!read) return std::nullopt;
  return HeroIds{read->playerid == 0 ? OwnId() : read->playerid, read->heroid};
}

void BountyManager::ParseAddDispatchHero(const std::vector<std::string>& parseData) {
  for (const std::string& text : parseData) {
    if (std::optional<HeroIds> ids = ConvertStringToIds(text)) AppendBusy(*ids);
  }
}

// Takes the heroes of one quest, parted by ";". Groups of several quests, parted by ",", have to
// be split before they come here.
void BountyManager::ParseAddDispatchHero(std::string_view parseDatas) {
  ParseAddDispatchHero(engine::split(parseDatas, ';'));
}

// Reads the hero texts kept on the quest and frees only those of the player. A lent hero in the
// same quest stays marked busy.
void BountyManager::FreeOwnHeroes(const BountyData& bountyData) {
  for (const std::string& text : bountyData.dispatchHeros) {
    std::optional<HeroIds> ids = ConvertStringToIds(text);
    if (ids && ids->playerId == OwnId()) RemoveBusyHero(ids->playerId, ids->heroId);
  }
}

// ---- Picks ----

bool BountyManager::IsSelectHero(const Shared<SBountyHero>& hero, BountyType bountyType) const {
  if (!hero) return false;
  if (bountyType == BountyType::TEAM)
    return m_selectMercenaryHero && m_selectMercenaryHero->heroid == hero->heroid;
  if (bountyType == BountyType::SOLO)
    return std::ranges::any_of(m_selectDispatchHeros,
                               [&](const auto& h) { return h && h->heroid == hero->heroid; });
  return false;
}

// TEAM replaces whatever stood in the support slot, SOLO appends. Nothing is checked here; the
// rules for a permitted pick are in IsDispatchHero.
void BountyManager::AddSelectDispatchHero(const Shared<SBountyHero>& hero, BountyType bountyType) {
  if (bountyType == BountyType::TEAM) {
    m_selectMercenaryHero = hero;
  } else if (bountyType == BountyType::SOLO) {
    m_selectDispatchHeros.push_back(hero);
  }
  // Raised after the change, so a listener that reads the picks sees the new state.
  OnRefreshBounty.raise();
}

// For TEAM the slot is emptied whatever hero is passed, even null. For SOLO the first pick with
// the same hero id goes. The signal is raised even if nothing was removed.
void BountyManager::RemoveSelectDispatchHero(const Shared<SBountyHero>& hero,
                                             BountyType bountyType) {
  if (bountyType == BountyType::TEAM) {
    m_selectMercenaryHero = nullptr;
  } else if (bountyType == BountyType::SOLO && hero) {
    const auto it = std::ranges::find_if(
        m_selectDispatchHeros, [&](const auto& h) { return h && h->heroid == hero->heroid; });
    if (it != m_selectDispatchHeros.end()) m_selectDispatchHeros.erase(it);
  }
  OnRefreshBounty.raise();
}

// Raises no signal, unlike adding and removing one hero, so AutoSelectBountyQuest can start over
// without listeners seeing an empty selection.
void BountyManager::ClearSelectDispatchHero() {
  m_selectDispatchHeros.clear();
  m_selectMercenaryHero = nullptr;
}

// Compares the unit, not the single hero: two copies of one unit have different hero ids but the
// same table id and may not go together. The support hero counts too.
bool BountyManager::IsSameSeletectTableIdHero(int32_t tableId) const {
  if (m_selectMercenaryHero && m_selectMercenaryHero->tableid == tableId) return true;
  return std::ranges::any_of(m_selectDispatchHeros,
                             [&](const auto& h) { return h && h->tableid == tableId; });
}

// Counts the picks that reach the grade. The support hero is included only for TEAM.
int32_t BountyManager::GetRequireGradeCount(int32_t requireGrade, BountyType bountyType) const {
  int32_t count = static_cast<int32_t>(std::ranges::count_if(
      m_selectDispatchHeros, [&](const auto& h) { return h && h->grade >= requireGrade; }));
  if (bountyType == BountyType::TEAM && m_selectMercenaryHero &&
      m_selectMercenaryHero->grade >= requireGrade)
    ++count;
  return count;
}

// Maps a faction id to the number of picked heroes. Heroes whose unit has no row are gathered
// under 0.
std::map<int32_t, int32_t> BountyManager::GetSelectFactionDatas(BountyType bountyType) const {
  std::map<int32_t, int32_t> counts;
  for (const auto& h : m_selectDispatchHeros)
    if (h) ++counts[FindFactionId(h.get())];
  if (bountyType == BountyType::TEAM && m_selectMercenaryHero)
    ++counts[FindFactionId(m_selectMercenaryHero.get())];
  return counts;
}

// Starts with all slots of the quest and lets each picked hero strike out one slot of its faction.
// Slots {1, 1, 3} with picks of factions 1 and 3 leave {1}. A hero whose faction has no slot left
// strikes out nothing, so an empty result means every slot is filled.
std::vector<int32_t> BountyManager::ComputeEmptyFactionList(const BountyData& bountyData,
                                                            BountyType bountyType) const {
  std::vector<int32_t> empty = bountyData.factions;
  auto take = [&empty](const SBountyHero* hero) {
    const auto it = std::ranges::find(empty, FindFactionId(hero));
    if (it != empty.end()) empty.erase(it);
  };
  for (const auto& h : m_selectDispatchHeros)
    if (h) take(h.get());
  if (bountyType == BountyType::TEAM && m_selectMercenaryHero) take(m_selectMercenaryHero.get());
  return empty;
}

int32_t BountyManager::FindFactionId(const SBountyHero* hero) {
  if (!hero) return 0;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero->tableid);
  return unit ? unit->FactionID : 0;
}

// A table id without a row gives false, like a unit of any other faction.
bool BountyManager::IsUnUsedHero(int32_t tableId) {
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(tableId);
  return unit && (unit->FactionID == 5 || unit->FactionID == 6);
}

// Also false while the list of own supporters has not been read.
bool BountyManager::IsHelpHero(int32_t heroID) const {
  return m_mySupporterList && std::ranges::any_of(*m_mySupporterList, [&](const auto& h) {
           return h && h->heroid == heroID;
         });
}

// Says whether the hero could be added to the current picks. Each test can only refuse; the last
// one asks for an open slot of the hero's faction.
bool BountyManager::IsDispatchHero(const BountyData& bountyData, const SBountyHero& sHero,
                                   BountyType bountyType) const {
  // The support slot holds one hero, so a second one is refused until the first is taken out.
  if (bountyType == BountyType::TEAM && m_selectMercenaryHero) return false;
  if (IsBusyHero(FindBountyPlayerId(sHero), sHero.heroid)) return false;
  if (std::ranges::any_of(m_selectDispatchHeros,
                          [&](const auto& h) { return h && h->heroid == sHero.heroid; }))
    return false;
  if (IsSameSeletectTableIdHero(sHero.tableid)) return false;
  const TableData::TableData_Bountyquest* row = RowOf(bountyData.bountyIndex);
  // Own heroes must leave one slot of a team quest to the support hero: with 4 slots the fourth
  // own hero is refused. The sizes are made signed because an unsigned 0 minus 1 would wrap to a
  // huge number.
  if (bountyType != BountyType::TEAM && row && KindOf(*row) == BountyType::TEAM &&
      static_cast<int64_t>(m_selectDispatchHeros.size()) >=
          static_cast<int64_t>(bountyData.factions.size()) - 1)
    return false;
  // The support hero's faction is not taken off here.
  const std::vector<int32_t> left = ComputeEmptyFactionList(bountyData, BountyType::SOLO);
  return std::ranges::find(left, FindFactionId(&sHero)) != left.end();
}

// ---- Automatic pick ----

void BountyManager::AutoFillBounty(const BountyData& bountyData, BountyType bountyType) {
  const int32_t need = DefineBounty::FindBountyGrade(bountyData.bountyStar);
  int32_t count = GetRequireGradeCount(need, bountyType);
  std::vector<int32_t> empty = ComputeEmptyFactionList(bountyData, bountyType);
  // For TEAM without a support hero, one slot has to stay open for that hero; the loop then ends
  // with one slot left instead of none.
  const bool lastSlotFree = bountyType == BountyType::SOLO || m_selectMercenaryHero != nullptr;
  const auto& roster = HeroManager::Instance()->GetHeroList();
  if (!roster) return;
  const int64_t own = OwnId();
  // The index is lowered inside the condition, so k may be set to the roster's size in the body
  // and the next round begins with the last hero.
  for (size_t k = roster->size(); k-- > 0;) {
    if (empty.empty() || (empty.size() == 1 && !lastSlotFree)) break;
    const Shared<D::SHero>& hero = (*roster)[k];
    if (!hero) continue;
    const bool picked = std::ranges::any_of(
        m_selectDispatchHeros, [&](const auto& h) { return h && h->heroid == hero->heroid; });
    // The test for picked heroes also keeps the second walk from taking the same heroes again.
    if (picked || IsBusyHero(own, hero->heroid) || IsSameSeletectTableIdHero(hero->tableid))
      continue;
    // With 2 heroes of grade 6 needed and 1 picked, a grade 5 hero is passed over here. It gets
    // its chance in the second walk, once the count is 2.
    const bool short_ = count < bountyData.needUnitCount;
    if (short_ && hero->grade < need) continue;
    Shared<SBountyHero> converted = ConvertSHeroToBountyHero(*hero);
    const auto slot = std::ranges::find(empty, FindFactionId(converted.get()));
    if (slot == empty.end()) continue;
    m_selectDispatchHeros.push_back(converted);
    // The local slot list must shrink with each pick, as it is computed only once before the walk.
    empty.erase(slot);
    // The restart can happen only once: when the count has reached needUnitCount, short_ stays
    // false for the rest of the walk.
    if (short_ && hero->grade >= need) {
      ++count;
      // From now on any grade qualifies: the walk starts again from the roster's end.
      if (count >= bountyData.needUnitCount) k = roster->size();
    }
  }
}

// Takes the first lent hero that fits and leaves a support hero already chosen as it is. With
// m_supportList unread, nothing is picked.
void BountyManager::AutoFillBountyMercenary(const BountyData& bountyData) {
  if (m_selectMercenaryHero) return;
  const int32_t need = DefineBounty::FindBountyGrade(bountyData.bountyStar);
  const int32_t count = GetRequireGradeCount(need, BountyType::TEAM);
  const std::vector<int32_t> empty = ComputeEmptyFactionList(bountyData, BountyType::TEAM);
  if (!m_supportList) return;
  for (const auto& hero : *m_supportList) {
    if (m_selectMercenaryHero || empty.empty()) break;
    if (!hero) continue;
    const bool picked = std::ranges::any_of(
        m_selectDispatchHeros, [&](const auto& h) { return h && h->heroid == hero->heroid; });
    // The lender's id is used for the busy test, since the pair was stored under the hero's owner.
    if (picked || IsBusyHero(hero->playerid, hero->heroid) ||
        IsSameSeletectTableIdHero(hero->tableid))
      continue;
    // The support hero must have the required grade only while the own picks fall short. If 2 are
    // needed and the own heroes supply 2, any grade fits; if they supply 1, it must reach the
    // grade.
    if (count < bountyData.needUnitCount && hero->grade < need) continue;
    if (std::ranges::find(empty, FindFactionId(hero.get())) != empty.end())
      m_selectMercenaryHero = hero;
  }
}

// Tries to complete the selection and tells whether all slots are filled. A team quest gets two
// tries: first the support hero, then own heroes around the existing picks; if that leaves a gap,
// all picks are dropped and own heroes go first. When it returns false, the partial picks remain.
bool BountyManager::AutoSelectBountyQuest(const BountyData& bountyData, BountyType bountyType) {
  const TableData::TableData_Bountyquest* row = RowOf(bountyData.bountyIndex);
  const bool team = row && KindOf(*row) == BountyType::TEAM;
  // Looks at the faction slots only, with the support hero counted; the number of heroes of the
  // required grade is not part of this answer.
  auto full = [&] { return ComputeEmptyFactionList(bountyData, BountyType::TEAM).empty(); };
  if (team && !m_selectMercenaryHero) AutoFillBountyMercenary(bountyData);
  AutoFillBounty(bountyData, bountyType);
  if (!team || full()) return full();
  // This also drops what the player picked by hand. With the support slot empty, the fill below
  // keeps one slot open, and the support hero is then sought for just that faction.
  ClearSelectDispatchHero();
  AutoFillBounty(bountyData, BountyType::TEAM);
  if (!m_selectMercenaryHero) AutoFillBountyMercenary(bountyData);
  return full();
}

// ---- Conversions ----

Shared<D::SBountyHero> BountyManager::ConvertSHeroToBountyHero(const D::SHero& sHero) {
  auto hero = std::make_shared<D::SBountyHero>();
  hero->heroid = sHero.heroid;
  hero->tableid = sHero.tableid;
  hero->grade = sHero.grade;
  hero->level = sHero.level;
  hero->skinid = sHero.skinid;
  return hero;
}

// The level carried by the bounty hero is only a fallback: if the roster has the hero id, the
// roster's level and levelsync are used. Otherwise levelsync is 0.
Shared<D::SHero> BountyManager::ConvertBountyHeroToSHero(const D::SBountyHero& sBountyHero) {
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = sBountyHero.heroid;
  hero->tableid = sBountyHero.tableid;
  hero->grade = sBountyHero.grade;
  hero->level = sBountyHero.level;
  hero->skinid = sBountyHero.skinid;
  hero->factionid = FindFactionId(&sBountyHero);
  hero->locking = false;
  if (auto owned = HeroManager::Instance()->FindHerobyHeroID(sBountyHero.heroid)) {
    hero->level = owned->level;
    hero->levelsync = owned->levelsync;
  } else {
    hero->levelsync = 0;
  }
  return hero;
}

// ---- Others ----

std::optional<Rewards> BountyManager::GetReward(int32_t bountyIndex, BountyType bountyType) {
  const TableData::TableData_Bountyquest* row = RowOf(bountyIndex);
  if (!row) return std::nullopt;
  std::optional<RewardList> rewards = Helper_Reward::ReturnRewards(row->Reward, 0, 0);
  if (!rewards || rewards->empty()) return std::nullopt;
  const Rewards& reward = rewards->front();
  using E = D::ContentEffectType;
  const HousingManager& housing = *HousingManager::Instance();
  const bool team = bountyType != BountyType::SOLO;
  // The general effect applies to each kind of reward, and gold or one of the two items below adds
  // its own effect for solo or team. Values of 10 and 5 go to Impression as a single bonus of 15.
  int32_t bonus = housing.GetEffect_Value(E::Bounty_Reward);
  if (reward.wealth == D::Wealth::CURRENCY && reward.Currency.CurrencyType == D::Currency::GOLD) {
    bonus += housing.GetEffect_Value(team ? E::Bounty_team_gold : E::Bounty_Solo_gold);
  } else if (reward.wealth == D::Wealth::ITEM && reward.Item.tItem &&
             reward.Item.tItem->Index == 1) {
    bonus += housing.GetEffect_Value(team ? E::Bounty_team_jewel : E::Bounty_Solo_jewel);
  } else if (reward.wealth == D::Wealth::ITEM && reward.Item.tItem &&
             reward.Item.tItem->Index == 203) {
    bonus += housing.GetEffect_Value(team ? E::Bounty_team_tiara : E::Bounty_Solo_tiara);
  }
  return Helper_Reward::Impression(reward, bonus);
}

// Can only clear the dot, never set it. One finished quest on either board is enough to leave it
// alone.
void BountyManager::UpdateReddot() {
  auto finished = [](const DataList& list) {
    return std::ranges::any_of(list, [](const auto& q) { return q && q->IsFinish(); });
  };
  if (finished(m_soloBountyDataList) || finished(m_raidBountyDataList)) return;
  Hooks::Call(BountyHooks::ClearNewBountyDot);
}

// Rebuilds both boards, so the list passed must hold the solo and the team quests together;
// whatever is not in it disappears. Busy marks are only added here, which is why a full reading
// calls ClearBusy first.
void BountyManager::SetQuestData(const SharedList<Shared<D::SBountyQuest>>& quests) {
  m_soloBountyDataList.clear();
  m_raidBountyDataList.clear();
  if (quests) {
    for (const auto& quest : *quests) {
      if (!quest) continue;
      // A quest whose row is missing is left off the board.
      const TableData::TableData_Bountyquest* row = RowOf(quest->index);
      if (!row) continue;
      const BountyType kind = KindOf(*row);
      if (kind == BountyType::NULL_) continue;
      auto data = std::make_shared<BountyData>(*quest, *row);
      // Heroes on a mission become busy as the board is read, so they cannot be picked for another
      // quest.
      if (data->isPlayingBounty) ParseAddDispatchHero(data->dispatchHeros);
      ListOf(kind).push_back(std::move(data));
    }
  }
  // A lent hero with a quest id is already in use and is marked under its owner's id.
  // m_supportList must therefore be set before this method runs.
  if (m_supportList) {
    for (const auto& hero : *m_supportList)
      if (hero && hero->questid != 0) AddBusyHero(hero->playerid, hero->heroid);
  }
  SortBountyDataList(m_soloBountyDataList);
  SortBountyDataList(m_raidBountyDataList);
}

void BountyManager::SortBountyDataList(DataList& sortList) {
  // "Now" is taken once for the whole sort, so the order cannot change in the middle of it.
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  // Finished quests come first (0), waiting ones next (1), those under way last (2).
  auto rank = [now](const BountyData& q) {
    if (q.isPlayingBounty) return (q.expireTime - now).total_seconds() <= 0 ? 0 : 2;
    return 1;
  };
  std::ranges::stable_sort(sortList, [&](const Shared<BountyData>& a, const Shared<BountyData>& b) {
    const int ra = rank(*a), rb = rank(*b);
    if (ra != rb) return ra < rb;
    // Only waiting quests are ordered by time, the soonest to lapse first. The other two groups
    // compare as equal and keep their order thanks to the stable sort.
    return ra == 1 && a->expireTime < b->expireTime;
  });
}

// Only the hero id is compared, so a record with nothing else filled in is enough.
void BountyManager::DeleteHero(const SBountyHero& sHero) {
  if (!m_mySupporterList) return;
  const auto it = std::ranges::find_if(
      *m_mySupporterList, [&](const auto& h) { return h && h->heroid == sHero.heroid; });
  if (it != m_mySupporterList->end()) m_mySupporterList->erase(it);
}

// ---- Requests ----

void BountyManager::Send_BountyEnter(Callback callBack) {
  Net().Send_BountyEnter(
      true, Proto::ReqBountyEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResBountyEnter> res) {
        // The board is emptied on the reply: a failed entry keeps the last one.
        m_bountyUserData = {res->level, res->solocount, res->teamcount};
        // Has to come before SetQuestData, which marks the heroes of the new board; clearing
        // afterwards would make them free to pick.
        ClearBusy();
        m_supportList =
            res->supporters ? res->supporters : MakeSharedList<Shared<SBountyHeroExtend>>();
        // This reply does not carry the player's own supporters. The list starts empty here, and
        // Send_BountySupportEnter fills it.
        m_mySupporterList = MakeSharedList<Shared<SBountyHero>>();
        SetQuestData(res->quests);
        Call(callBack);
      },
      nullptr);
}

void BountyManager::Send_BountySupportEnter(Callback callBack) {
  Net().Send_BountySupport(
      true, Proto::ReqBountySupporter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResBountySupporter> res) {
        m_mySupporterList =
            res->supporters ? res->supporters : MakeSharedList<Shared<SBountyHero>>();
        Call(callBack);
      },
      nullptr);
}

void BountyManager::Send_ResetSoloBounty(Callback callBack) {
  Net().Send_BountyReset(
      true, Proto::ReqBountyReset(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResBountyReset> res) {
        Account().UpdateSAsset(res->currency);
        // The reply replaces the whole board, while the busy marks from before stay; AppendBusy
        // takes no notice of pairs named again.
        SetQuestData(res->quests);
        Call(callBack);
        OnRefreshBounty.raise();
      },
      nullptr);
}

// A null hero, one already lent out or a full list ends the call before anything is sent, and the
// callback is not run.
void BountyManager::Send_Support(const Shared<SBountyHero>& sHero, Callback callBack) {
  if (!sHero || IsHelpHero(sHero->heroid) ||
      (m_mySupporterList &&
       static_cast<int32_t>(m_mySupporterList->size()) >= DefineBounty::BOUNTY_MAX_SUPPORT_COUNT))
    return;
  Net().Send_BountySetSupport(
      true, Proto::ReqBountySetSupporter(Account().UserToken(), sHero->heroid),
      [this, sHero, callBack = std::move(callBack)](Shared<Proto::ResBountySetSupporter>) {
        // The handler takes nothing from the reply, so the hero that was sent is added to the
        // local list.
        m_mySupporterList->push_back(sHero);
        Call(callBack);
        OnRefreshBounty.raise();
      },
      nullptr);
}

void BountyManager::Send_ReleaseSupport(int32_t heroId, Callback callBack) {
  Net().Send_BountyReleaseSupporter(
      true, Proto::ReqBountyReleaseSupporter(Account().UserToken(), heroId),
      [this, heroId, callBack = std::move(callBack)](Shared<Proto::ResBountyReleaseSupporter>) {
        D::SBountyHero released;
        released.heroid = heroId;
        DeleteHero(released);
        Call(callBack);
        OnRefreshBounty.raise();
      },
      nullptr);
}

// questIds are parted by ";", the hero groups by "," in the same order, and the heroes inside a
// group by ";". For "12;15", quest 12 gets the text before the comma and quest 15 the text after
// it. An empty text sends nothing and runs neither callback.
void BountyManager::Send_Dispatch(const std::string& questIds, const std::string& heroids,
                                  Callback callBack, Callback failed) {
  if (questIds.empty() || heroids.empty()) return;
  Net().Send_BountyDispatch(
      true, Proto::ReqBountyDispatch(Account().UserToken(), questIds, heroids),
      [this, questIds, heroids, callBack = std::move(callBack)](Shared<Proto::ResBountyDispatch>) {
        const std::vector<std::string> groups = engine::split(heroids, ',');
        size_t group = 0;
        for (const std::string& piece : engine::split(questIds, ';')) {
          const std::optional<int32_t> id = engine::parse_int32(piece);
          if (!id) continue;
          // A quest without a group gets an empty text. The reference may bind to the temporary
          // string, whose life it extends to the end of this round.
          const std::string& heroes = group < groups.size() ? groups[group] : std::string();
          ++group;
          // The call does not say which board a quest is on, so both are searched; the break ends
          // the search at the first match.
          for (DataList* list : {&m_soloBountyDataList, &m_raidBountyDataList}) {
            const auto it =
                std::ranges::find_if(*list, [&](const auto& q) { return q && q->id == *id; });
            if (it == list->end()) continue;
            BountyData& quest = **it;
            quest.isPlayingBounty = true;
            const TableData::TableData_Bountyquest* row = RowOf(quest.bountyIndex);
            // The end is worked out here from server time: a SpendTime of 8 dispatched at 10:00
            // ends at 18:00. From here on the field no longer holds the offer's end.
            quest.expireTime =
                TimeManager::Instance()->GetServerNow().add_hours(row ? row->SpendTime : 0);
            // The heroes sent, so the quest can be claimed before the next entry.
            quest.dispatchHeros = engine::split(heroes, ';');
            break;
          }
        }
        // Each quest's group on its own: the heroes beside a "," would not read as one text.
        for (const auto& group : Proto::ReadBountyDispatchGroups(heroids)) {
          for (const Proto::BountyDispatchHero& hero : group)
            AppendBusy({hero.playerid == 0 ? OwnId() : hero.playerid, hero.heroid});
        }
        Call(callBack);
        OnRefreshBounty.raise();
      },
      failed ? NetworkManager::FailWithArgs(
                   [failed = std::move(failed)](int32_t code, std::optional<std::string> args) {
                     NetworkManager::ToFiliterOutErrorCode(code, std::move(args));
                     Call(failed);
                   })
             : NetworkManager::FailWithArgs());
}

// Shared by the single and the collective claim, whose replies both have these fields.
template <class Res>
void BountyManager::ApplyClaim(const Res& res) {
  Helper_Reward::UpdateReward(res.currency, res.gain);
  // Level and levelup are copied because the callback below may run after the reply is gone. The
  // new level is stored only in that callback, the clear counts right away.
  const int32_t level = res.level;
  const bool levelup = res.levelup;
  Helper_Reward::ShowReward(res.gain, [this, level, levelup] {
    m_bountyUserData.bountyLevel = level;
    if (levelup) OnShowLevelUpParticle.raise();
  });
  // The reply holds totals, so they replace the old counts and are not added to them.
  m_bountyUserData.soloClearCount = res.solocount;
  m_bountyUserData.raidClearCount = res.teamcount;
}

void BountyManager::Send_Reward(const Shared<BountyData>& bountyData, BountyType bountyType,
                                Callback callBack) {
  if (!bountyData || bountyData->dispatchHeros.empty()) return;
  Net().Send_BountyReceive(
      true, Proto::ReqBountyReceive(Account().UserToken(), bountyData->id),
      [this, bountyData, bountyType,
       callBack = std::move(callBack)](Shared<Proto::ResBountyReceive> res) {
        // The quest leaves the board and frees its own heroes on the reply: a failed claim keeps
        // it.
        FreeOwnHeroes(*bountyData);
        // Compares pointers, so it removes exactly this object, and only if bountyType names the
        // board it is on. The lambda's own reference keeps the quest alive after that.
        std::erase(ListOf(bountyType), bountyData);
        ApplyClaim(*res);
        // Must follow the removal: the claimed quest is finished and would otherwise keep the dot
        // lit.
        UpdateReddot();
        Call(callBack);
        OnRefreshBounty.raise();
      },
      nullptr);
}

void BountyManager::Send_AllReward(BountyType bountyType, Callback callBack) {
  Net().Send_BountyReceiveAll(
      true, Proto::ReqBountyReceiveAll(Account().UserToken(), static_cast<int32_t>(bountyType)),
      [this, bountyType, callBack = std::move(callBack)](Shared<Proto::ResBountyReceiveAll> res) {
        ApplyClaim(*res);
        if (res->recvedids) {
          DataList& list = ListOf(bountyType);
          // Only quests the server names as claimed leave the board; ids that are not on it are
          // skipped.
          for (const int32_t id : *res->recvedids) {
            const auto it =
                std::ranges::find_if(list, [&](const auto& q) { return q && q->id == id; });
            if (it == list.end()) continue;
            // The heroes are read from the quest, so they must be freed before the list drops it.
            FreeOwnHeroes(**it);
            list.erase(it);
          }
        }
        Hooks::Call(BountyHooks::ClearNewBountyDot);
        Call(callBack);
        OnRefreshBounty.raise();
      },
      nullptr);
}
