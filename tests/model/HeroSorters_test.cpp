/*
 * Checks the orderings of hero and friend lists, and a few client-side records built from heroes.
 * The comparison tables call Compare in both directions on pairs that differ in a chosen key,
 * while the list tests pass the sorter object to a stable sort and look at the resulting order.
 * Hero builds the records and Ids turns a sorted list into numbers that are easy to compare. The
 * last test covers conversions, fallbacks and the deep copy of a promotion suggestion.
 */
#include "model/HeroSorters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/HeroClientRecords.h"

namespace {

using namespace ZKShare::Define;

// Creates a T but returns it as a pointer to SHero, so own and rented heroes fit in one list and
// the sorter gets the same static type for both.
template <class T = SHero>
Shared<SHero> Hero(int32_t tableid, int32_t level, int32_t grade, int32_t levelsync = 0,
                   int32_t faction = 0) {
  auto h = std::make_shared<T>();
  h->tableid = tableid;
  h->level = level;
  h->grade = grade;
  h->levelsync = levelsync;
  h->factionid = faction;
  return h;
}

// An absent record becomes -1, which keeps its place in the result visible.
std::vector<int32_t> Ids(const std::vector<Shared<SHero>>& heroes) {
  std::vector<int32_t> ids;
  for (const auto& h : heroes) ids.push_back(h ? h->tableid : -1);
  return ids;
}

// The keys are tried in the order of the rows. Where it matters, the loser is better in a later
// key: level 61 with grade 1 goes before level 60 with grade 9, so swapping two keys fails.
TEST(HeroInventorySort, KeysInOrderWithRentedMercenariesFirst) {
  struct Case {
    const char* what;
    Shared<SHero> first, second;
  };
  const Case cases[] = {
      {"rented before own, whatever the level", Hero<SMercenaryRent>(1, 50, 1), Hero(2, 90, 9)},
      {"a rented one derived no further counts only by its kind", Hero(3, 90, 1),
       Hero<SMercenaryRented>(4, 50, 1)},
      {"higher level", Hero(5, 61, 1), Hero(6, 60, 9)},
      {"unsynced before synced", Hero(7, 60, 1, 0), Hero(8, 60, 9, 1)},
      {"higher grade", Hero(9, 60, 5, 1), Hero(10, 60, 4, 2)},  // synced 1 and 2 tie there
      {"lower unit id", Hero(11, 60, 5), Hero(12, 60, 5)},
      {"higher faction", Hero(13, 60, 5, 0, 3), Hero(13, 60, 5, 0, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(HeroInventory_Sort::Compare(c.first, c.second), 0);
    // The reversed call must change the sign; an order that answers "before" both ways would break
    // the sort.
    EXPECT_GT(HeroInventory_Sort::Compare(c.second, c.first), 0);
    EXPECT_EQ(HeroInventory_Sort::Compare(c.first, c.first), 0);
  }
}

TEST(HeroInventorySort, TiesKeepTheirListOrderInAStableSort) {
  // Two heroes that differ only in their non-zero levelsync values (2 and 1) and their ids tie,
  // and keep the order they had; an absent record goes last.
  auto synced2 = Hero(21, 60, 5, 2, 7);
  auto synced1 = Hero(21, 60, 5, 1, 7);
  synced2->heroid = 1;
  synced1->heroid = 2;
  // Expected order: the rented 40 despite level 1, then 30 as the unsynced one, then the two tied
  // 21s, then the null.
  std::vector<Shared<SHero>> heroes = {synced2, nullptr, synced1, Hero(30, 60, 5, 0),
                                       Hero<SMercenaryRent>(40, 1, 1)};
  EXPECT_EQ(HeroInventory_Sort::Compare(synced2, synced1), 0);
  std::ranges::stable_sort(heroes, HeroInventory_Sort{});
  EXPECT_EQ(Ids(heroes), (std::vector<int32_t>{40, 30, 21, 21, -1}));
  // Both tied heroes show as 21 in the ids, so only the pointers prove that their order was kept.
  EXPECT_EQ(heroes[2], synced2);
  EXPECT_EQ(heroes[3], synced1);
}

// Here grade comes before level, the reverse of the inventory order: grade 6 at level 1 beats
// grade 5 at level 90.
TEST(HeroPromoteSort, UsableThenGradeLevelAndUnitId) {
  struct Case {
    const char* what;
    PromoteSHero first, second;
  };
  const Case cases[] = {
      {"usable first", {true, Hero(1, 1, 1)}, {false, Hero(2, 90, 9)}},
      {"higher grade", {true, Hero(3, 1, 6)}, {true, Hero(4, 90, 5)}},
      {"higher level", {true, Hero(5, 61, 5)}, {true, Hero(6, 60, 5)}},
      {"lower unit id", {true, Hero(7, 60, 5)}, {true, Hero(8, 60, 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(HeroPromoteCompare_Sort::Compare(c.first, c.second), 0);
    EXPECT_GT(HeroPromoteCompare_Sort::Compare(c.second, c.first), 0);
  }
  EXPECT_EQ(HeroPromoteCompare_Sort::Compare(cases[3].first, cases[3].first), 0);
}

TEST(FriendSorts, ByConnectionThenDescendingNameAndByAscendingName) {
  auto friendOf = [](const char* name, int64_t seconds) {
    auto f = std::make_shared<SFriend>();
    f->nickname = name;
    // DateTime counts in ticks, so the seconds are scaled first.
    f->lastaccess = engine::DateTime(seconds * engine::TimeSpan::kTicksPerSecond);
    return f;
  };
  auto names = [](const std::vector<Shared<SFriend>>& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f->nickname);
    return out;
  };
  // "\xEF\xBC\xA1" is U+FF21 and "\xF0\x9F\x98\x80" U+1F600 (units D83D DE00): in UTF-16 order
  // the emoji comes first, in byte order it would come last.
  const std::vector<Shared<SFriend>> base = {friendOf("Al", 100), friendOf("Bea", 100),
                                             friendOf("Cy", 200), friendOf("\xEF\xBC\xA1", 50),
                                             friendOf("\xF0\x9F\x98\x80", 50)};
  auto byConnection = base;
  std::ranges::stable_sort(byConnection, CFriendSort_ConnectionStatus{});
  // Latest access first: Cy at 200, then Bea before Al because equal times fall back to descending
  // names, then the two at 50.
  EXPECT_EQ(names(byConnection),
            (std::vector<std::string>{"Cy", "Bea", "Al", "\xEF\xBC\xA1", "\xF0\x9F\x98\x80"}));
  auto byName = base;
  std::ranges::stable_sort(byName, CFriendSort_Name{});
  EXPECT_EQ(names(byName),
            (std::vector<std::string>{"Al", "Bea", "Cy", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"}));
}

TEST(HeroClientRecords, ConditionPreviewAndPromotionClone) {
  // The raw values have different scales: 55000 health is 55 percent, so 100000 is full, while
  // 2500 mana is 25 percent, so 10000 is full.
  ConditionHeroData condition(std::make_shared<SHero>(), 55000, 2500, false);
  EXPECT_FLOAT_EQ(condition.GetHpPercent100(), 55);
  EXPECT_FLOAT_EQ(condition.GetMpPercent100(), 25);
  EXPECT_FLOAT_EQ(condition.GetHpPercent1(), 0.55f);
  // The default condition is full health and no mana, not both full.
  condition.SetDefaultCondition();
  EXPECT_FLOAT_EQ(condition.GetHpPercent1(), 1.0f);
  EXPECT_EQ(condition.GetMpPercent1(), 0);

  SMate mate;
  mate.heroid = 3;
  mate.tableid = 1010;
  mate.grade = 4;
  mate.level = 30;
  ConditionHeroData fromMate(mate, 2, 100000, 0, true);
  EXPECT_EQ(fromMate.hero->heroid, 3);
  EXPECT_EQ(fromMate.hero->tableid, 1010);
  EXPECT_EQ(fromMate.hero->factionid, 2);
  EXPECT_EQ(fromMate.hero->signature, -1);
  EXPECT_TRUE(fromMate.isMate);

  SUnitPreview preview(1010, 0, 3, 1, false);
  // Until skinID is set, the unit id 1010 serves as the skin.
  EXPECT_EQ(preview.GetSkinID(), 1010);
  preview.skinID = 2020;
  EXPECT_EQ(preview.GetSkinID(), 2020);
  preview.SetBlind(true);
  EXPECT_TRUE(preview.blind);

  RecommendPromote suggestion;
  // Cloning without a main hero and feed list reports an error in the result instead of failing on
  // the null pointers.
  EXPECT_FALSE(suggestion.Clone().ok());
  suggestion.MainHero = Hero(1, 1, 1);
  suggestion.FeedHeros = MakeSharedList<Shared<SHero>>({Hero(2, 1, 1)});
  suggestion.isSelect = true;
  auto clone = suggestion.Clone();
  ASSERT_TRUE(clone.ok());
  // The copy is deep: the main hero, the list and the heroes in it are new objects, so editing the
  // clone leaves the suggestion unchanged.
  EXPECT_NE((*clone)->MainHero, suggestion.MainHero);
  EXPECT_EQ((*clone)->MainHero->tableid, 1);
  EXPECT_NE((*clone)->FeedHeros, suggestion.FeedHeros);
  EXPECT_NE((*clone)->FeedHeros->at(0), suggestion.FeedHeros->at(0));
  EXPECT_TRUE((*clone)->isSelect);
}

}  // namespace
