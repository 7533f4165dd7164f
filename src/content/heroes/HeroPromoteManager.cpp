/*
 * Finds the promotions the roster can pay for and applies the replies of the single and the
 * multiple promotion request. The search works on a copy of the roster list and proposes entries
 * without changing any hero. A reply first removes the consumed feeds, then stores the new grades
 * and sorts the roster again. Only after that are both proposal lists rebuilt, because they hold
 * records of heroes that may just have been consumed. The result signals and the removal of the
 * feeds from the arena decks come last.
 */
#include "content/heroes/HeroPromoteManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "content/ContentRequests.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "core/Utils.h"
#include "net/protocol/HeroCallRecords.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

HeroManager& Heroes() { return *HeroManager::Instance(); }

// The stored hero's copy at the new grade, stored back over the record; none when the roster
// does not hold the hero.
Shared<D::SHero> StoreGrade(int32_t heroId, int32_t grade) {
  // The grade is set on a clone because OverWriteGradebyHero moves the account's total power by
  // the difference between the stored and the new record. Raising the stored record in place would
  // hide that difference.
  const Shared<D::SHero> stored = Heroes().FindHerobyHeroID(heroId);
  if (!stored) return nullptr;
  Shared<D::SHero> copy = stored->Clone();
  copy->grade = grade;
  Heroes().OverWriteGradebyHero(copy, false);
  return copy;
}

// Sorts the live roster list and rebuilds the faction index with it, so it belongs after the last
// roster change of a reply.
void ResortRoster() { Heroes().SortHeroList(Heroes().GetHeroList()); }

}  // namespace

const TableData::TableData_Unitgradelv* HeroPromoteManager::FindUnitGradeLvByGrade(int32_t grade) {
  return TableManager::Unit::GradeLevel::Find(grade);
}

bool HeroPromoteManager::IsValidPromoteType(PromoteType type, const D::SHero& hero,
                                            const TableData::TableData_Unitbase& mainUnit) {
  switch (type) {
    case PromoteType::SameFaction:
      return hero.factionid != mainUnit.FactionID;
    case PromoteType::SameUnit:
      return hero.tableid != mainUnit.ID;
    default:
      return true;
  }
}

HeroPromoteManager::Entries HeroPromoteManager::FindPromoteFeed(std::vector<int32_t>& exclusions,
                                                                int32_t grade) const {
  // 1.
  std::vector<Shared<D::SHero>> pool;
  // For None this is the roster list itself, so the matches go into a separate pool; sorting the
  // list directly would reorder the roster.
  if (const HeroList all = Heroes().FindHeroListbyProperty(PropertyType::None)) {
    for (const auto& hero : *all) {
      if (hero && hero->grade == grade) pool.push_back(hero);
    }
  }
  if (pool.empty()) return {};
  // 2.
  std::stable_sort(pool.begin(), pool.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
  // 3, 4.
  const auto* row = FindUnitGradeLvByGrade(grade);
  const int32_t costGrade = row ? row->CostGrade : 0;
  // A negative quantity is raised to 0 before the cast, since as size_t it would become a huge
  // number that no main could meet.
  const size_t costQty = row ? static_cast<size_t>(std::max(row->CostQTY, 0)) : 0;
  const PromoteType type =
      row ? Utils::ParseEnum(row->CostType, PromoteType::NONE) : PromoteType::NONE;
  // The pool holds a single grade, so this keeps either all of it or nothing: a row whose feeds
  // are of another grade yields no promotions here.
  std::erase_if(pool, [costGrade](const auto& h) { return h->grade != costGrade; });
  if (pool.empty()) return {};
  // 5. The mains are walked from the highest level down; a main's feeds are the lowest-level
  // unlocked heroes of its rule below it that no earlier promotion used. Each rule's group keeps
  // its unlocked heroes in pool order with a cursor past the used ones (a use is never undone),
  // so the walk does not search the whole pool for every main.
  std::unordered_set<int32_t> used(exclusions.begin(), exclusions.end());
  const auto isUsed = [&used](const Shared<D::SHero>& h) { return used.contains(h->heroid); };
  const auto groupKey = [type](const D::SHero& h) {
    return type == PromoteType::SameUnit ? h.tableid : h.factionid;
  };
  struct Group {
    std::vector<size_t> positions;  // in the pool, ascending
    size_t cursor = 0;              // every position before it is used
  };
  std::unordered_map<int32_t, Group> groups;
  // Without a rule no feeds are gathered, so a main then passes only when the quantity is 0.
  const bool hasRule = type == PromoteType::SameUnit || type == PromoteType::SameFaction;
  if (hasRule) {
    for (size_t i = 0; i < pool.size(); ++i) {
      // Locked heroes are kept out of the feeds only; they can still be mains.
      if (!pool[i]->locking) groups[groupKey(*pool[i])].positions.push_back(i);
    }
  }
  Entries result;
  // Counts down from the last position to 0; the test comes before the decrement, so the unsigned
  // index does not wrap inside the loop.
  for (size_t m = pool.size(); m-- > 0;) {
    const Shared<D::SHero>& main = pool[m];
    // This also skips a hero that a higher main of this same walk has taken as a feed.
    if (isUsed(main)) continue;  // a main used by an earlier grade's promotion
    auto feeds = MakeSharedList<Shared<D::SHero>>();
    if (hasRule) {
      Group& group = groups[groupKey(*main)];
      while (group.cursor < group.positions.size() && isUsed(pool[group.positions[group.cursor]])) {
        ++group.cursor;
      }
      // With a quantity of 2 and one type at levels 10, 20, 30 and 40, the main at 40 takes 10 and
      // 20. For the main at 30 the cursor has passed both and stands on 30 itself, so it gets no
      // feeds.
      for (size_t k = group.cursor; k < group.positions.size() && feeds->size() < costQty; ++k) {
        const size_t at = group.positions[k];
        // Positions ascend, so nothing further can qualify; the test also keeps a main from being
        // its own feed.
        if (at >= m) break;  // only heroes below the main
        if (!isUsed(pool[at])) feeds->push_back(pool[at]);
      }
    }
    // A main short of feeds marks nothing as used, and the walk goes on because a lower main of
    // another group may still have enough.
    if (feeds->size() < costQty) continue;
    auto entry = std::make_shared<::RecommendPromote>();
    entry->isSelect = true;
    entry->MainHero = main;
    entry->FeedHeros = feeds;
    exclusions.push_back(main->heroid);
    used.insert(main->heroid);
    for (const auto& f : *feeds) {
      exclusions.push_back(f->heroid);
      used.insert(f->heroid);
    }
    result.push_back(std::move(entry));
  }
  // 6.
  return result;
}

void HeroPromoteManager::FastPromote() {
  FastPromotes.clear();
  std::vector<int32_t> exclusions;
  for (int32_t grade : {1, 2, 4}) {
    Entries found = FindPromoteFeed(exclusions, grade);
    FastPromotes.insert(FastPromotes.end(), found.begin(), found.end());
  }
}

void HeroPromoteManager::RecommendPromote() {
  std::vector<int32_t> exclusions;
  RecommendPromotes = FindPromoteFeed(exclusions, 3);
}

void HeroPromoteManager::ReleasePromote(Entries& list, const D::SHero& hero) {
  // The id is captured by value because the hero passed in may belong to an entry that is being
  // erased. The whole entry goes, and its other heroes are not offered again until the list is
  // rebuilt.
  std::erase_if(list, [id = hero.heroid](const Shared<::RecommendPromote>& e) {
    if (!e) return false;
    if (e->MainHero && e->MainHero->heroid == id) return true;
    return e->FeedHeros && std::any_of(e->FeedHeros->begin(), e->FeedHeros->end(),
                                       [id](const auto& f) { return f && f->heroid == id; });
  });
}

std::vector<int32_t> HeroPromoteManager::GetPromoteFeeds(std::span<const Shared<D::SHero>> heroes) {
  std::vector<int32_t> ids;
  // A missing record becomes id 0, so the result has as many ids as the input has heroes.
  for (const auto& h : heroes) ids.push_back(h ? h->heroid : 0);
  return ids;
}

void HeroPromoteManager::Send_RequestPromote(int32_t heroId, std::span<const int32_t> feedHeroIds) {
  // The feed ids are copied into the reply handler, as the span does not own them and the caller's
  // storage may be gone when the reply arrives.
  Net().Send_PromoteHero(
      false,
      Proto::ReqHeroPromote(Heroes().UserToken(), heroId, Proto::PromoteFeedHeroIds(feedHeroIds)),
      [this, sent = std::vector<int32_t>(feedHeroIds.begin(), feedHeroIds.end())](
          Shared<Proto::ResHeroPromote> res) {
        // 1, 2.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        // 3, 4.
        Heroes().DecreseHerobyID(res->feedidlist);
        const Shared<D::SHero> copy = StoreGrade(res->heroid, res->grade);
        ResortRoster();
        // 5, 6 (a hero the roster no longer holds has no result to show).
        if (copy) {
          OpenHeroRewardWindow(*copy);
          HeroHooks::Call(HeroHooks::LogCharacterEvolution, copy->grade);
        }
        // 7 to 9.
        ResonanceManager::Instance()->SetResonanceMost(res->top5);
        FastPromote();
        RecommendPromote();
        HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::ASEND);
        // 10, 11.
        if (copy) OnEventResultPromote.raise(*copy);
        // Runs after the feeds have left the roster, since a deck left empty takes the roster's
        // first hero, which must not be a consumed one.
        for (const int32_t id : sent) ArenaManager::Instance()->RemoveHero(id);
      });
}

void HeroPromoteManager::Send_RequestPromoteMulti(const Entries& entries, bool isFast,
                                                  bool isRecomend) {
  // 1.
  std::vector<Proto::PromoteMultiEntry> packed;
  std::vector<int32_t> sentFeeds;
  for (const auto& e : entries) {
    if (!e || !e->MainHero) continue;
    Proto::PromoteMultiEntry entry{e->MainHero->heroid, {}};
    if (e->FeedHeros) {
      // More than 255 feeds cannot be counted in the entry's byte: the request is refused.
      if (e->FeedHeros->size() > 255) return;
      entry.feedheroids = GetPromoteFeeds(*e->FeedHeros);
    }
    // The ids are collected before the entry is moved away on the next step.
    sentFeeds.insert(sentFeeds.end(), entry.feedheroids.begin(), entry.feedheroids.end());
    packed.push_back(std::move(entry));
  }
  // 2, 3.
  m_isFast = isFast;
  m_isRecomend = isRecomend;
  // The flags are set only once every entry has passed the size check, so a refused request leaves
  // them as they were.
  Net().Send_PromoteMultiHero(
      false, Proto::ReqHeroPromoteMulti(Heroes().UserToken(), Proto::PromoteMultiHeroIds(packed)),
      [this, sentFeeds = std::move(sentFeeds)](Shared<Proto::ResHeroPromoteMulti> res) {
        // 1 to 4.
        m_multiPromoteResult.clear();
        if (res->currency) Account().UpdateSAsset(res->currency);
        AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        Heroes().DecreseHerobyID(res->feedids);
        // 5.
        if (res->heroids) {
          for (size_t i = 0; i < res->heroids->size(); ++i) {
            // Grades pair with hero ids by position.
            const int32_t grade = res->grades && i < res->grades->size() ? (*res->grades)[i] : 0;
            const Shared<D::SHero> copy = StoreGrade((*res->heroids)[i], grade);
            // A hero the roster does not hold is left out of both the results and the log.
            if (!copy) continue;
            m_multiPromoteResult.push_back(copy);
            HeroHooks::Call(HeroHooks::LogCharacterEvolution, copy->grade);
          }
        }
        // 6 to 10.
        ResortRoster();
        Helper_Reward::UpdateReward(res->currency, res->gain);
        ResonanceManager::Instance()->SetResonanceMost(res->top5);
        // Needs the finished roster: feeds gone, grades stored and order restored.
        FastPromote();
        RecommendPromote();
        HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::ASEND);
        // 11, 12.
        OnEventResultMulti.raise(m_multiPromoteResult, m_isFast, m_isRecomend);
        for (const int32_t id : sentFeeds) ArenaManager::Instance()->RemoveHero(id);
      });
}

void HeroPromoteManager::OpenHeroRewardWindow(const D::SHero& hero) {
  HeroHooks::Call(HeroHooks::OpenHeroRewardWindow, hero);
}
