#pragma once
// Hero promotion: a hero rises one grade by consuming feeds, which the grade-level row of its
// grade names (the feeds' grade, how many, and whether they share the main's type or faction).
// The manager finds the promotions that can be done at once (the fast list for grades 1, 2 and 4,
// the recommended list for grade 3), sends the single and the multiple promotion and applies
// their replies to the account, the inventory, the roster and the arena decks. The result window
// of a promoted or received hero is the screens' (HeroHooks::OpenHeroRewardWindow).

#include <cstdint>
#include <span>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/HeroClientRecords.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"

// The feed rule of a grade-level row's CostType; a text naming no value reads as NONE.
#define ZK_ENUM_PromoteType(X) X(NONE, 0) X(SameUnit, 1) X(SameFaction, 2)
ENGINE_ENUM(PromoteType, int32_t, ZK_ENUM_PromoteType)

class HeroPromoteManager : public Singleton::Data::SingletonData<HeroPromoteManager> {
 public:
  using Entries = std::vector<Shared<::RecommendPromote>>;
  using HeroList = SharedList<Shared<ZKShare::Define::SHero>>;

  // After a single promotion, with the promoted hero's copy.
  static inline engine::Signal<const ZKShare::Define::SHero&> OnEventResultPromote;
  // After a multiple promotion, with the promoted copies and the request's fast and recommended
  // flags.
  static inline engine::Signal<const std::vector<Shared<ZKShare::Define::SHero>>&, bool, bool>
      OnEventResultMulti;

  Entries RecommendPromotes;  // grade 3 mains
  Entries FastPromotes;       // grade 1, 2 and 4 mains
  std::vector<Shared<ZKShare::Define::SHero>> m_multiPromoteResult;
  bool m_isFast = false;
  bool m_isRecomend = false;

  // The grade-level row of a grade; a blank row (not upgradable, cost grade 0) without one.
  static const TableData::TableData_Unitgradelv* FindUnitGradeLvByGrade(int32_t grade);
  // True when the hero does NOT satisfy the feed rule against the main's unit row (any type but
  // SameUnit and SameFaction is a mismatch). Grade and lock are not looked at.
  static bool IsValidPromoteType(PromoteType type, const ZKShare::Define::SHero& hero,
                                 const TableData::TableData_Unitbase& mainUnit);

  // The promotions of every main of the grade, highest level first, each with its lowest-level
  // unlocked feeds; the ids of every main and feed used are appended to `exclusions`, and heroes
  // listed there are never used.
  Entries FindPromoteFeed(std::vector<int32_t>& exclusions, int32_t grade) const;
  // FastPromotes: grades 1, 2 then 4, sharing one exclusion list.
  void FastPromote();
  // RecommendPromotes: grade 3.
  void RecommendPromote();
  // Removes every entry whose main or a feed is the hero.
  static void ReleasePromote(Entries& list, const ZKShare::Define::SHero& hero);
  static std::vector<int32_t> GetPromoteFeeds(
      std::span<const Shared<ZKShare::Define::SHero>> heroes);

  // ---- Requests (without the loading indicator) ----
  void Send_RequestPromote(int32_t heroId, std::span<const int32_t> feedHeroIds);
  // Refused (nothing sent) when an entry has more than 255 feeds: the count byte would wrap.
  void Send_RequestPromoteMulti(const Entries& entries, bool isFast, bool isRecomend);

  // The result window of the hero, through the screens' hook.
  static void OpenHeroRewardWindow(const ZKShare::Define::SHero& hero);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    OnEventResultPromote.clear();
    OnEventResultMulti.clear();
  }
};
