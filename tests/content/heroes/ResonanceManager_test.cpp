// Resonance: the shared level of the top five, the level rule of resonating heroes, the sync
// limit, the lowest top-five level, the maximum level, the crystal costs and the power preview;
// then the eight requests against the loopback game server with the order in which their replies
// change the currencies, the items, the power, the stat bonus, the roster, the slot lists and
// reach the callback and the guild war, and the steps of the first data after login.

#include "content/heroes/ResonanceManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/heroes/HeroServices.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/ResonanceVipTables.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
namespace hooks = AccountRequestHooks;

// Grade caps: grade 3 = 100, grade 6 = 160, grade 10 = 200. Unit types (starting grade, highest
// grade, so highest level): 101 (3, 3: 100), 102 (4, 10: 200), 103 (3, 10: 200), 104 (4, 6: 160),
// 105 (5, 10: 200). Configuration: slots cool down 4 hours, gap 10 in steps of 10, 3 crystals a
// level, the maximum from the cap of grade 10 plus 20 per type at grade 10 or above, up to 300.
// Level 150 costs 100 gold, 50 hero experience and (no jewels) the 7 items of tier 2.
void AddResonanceRows(TableData::TableGroup& group) {
  for (auto [grade, cap] : {std::pair{3, 100}, {6, 160}, {10, 200}}) {
    auto row = registrytest::AddRow(group.UnitGradeLVTable);
    row->Grade = grade;
    row->MaxLV = cap;
  }
  struct Unit {
    int32_t id, init, max;
  };
  // The unit rows exist already and are changed in place, with the const of the table's pointers
  // cast away; types that are not listed keep their grades.
  for (auto& row : group.UnitBaseTable->List) {
    auto* unit = const_cast<TableData::TableData_Unitbase*>(row.get());
    for (const Unit& u :
         {Unit{101, 3, 3}, Unit{102, 4, 10}, Unit{103, 3, 10}, Unit{104, 4, 6}, Unit{105, 5, 10}}) {
      if (unit->ID != u.id) continue;
      unit->INITGrade = u.init;
      unit->MaxGrade = u.max;
    }
  }
  // The configuration row must already be in the table, as at(0) throws on an empty list.
  auto sync =
      std::const_pointer_cast<TableData::TableData_Herolvsync>(group.HeroLvSyncTable->List.at(0));
  sync->SlotCleanTime = 4;
  sync->SyncBaseHeroLvGap = 10;
  sync->SyncBaseHeroLvGapUnlockUnit = 10;
  sync->LevelUpStepCount = 3;
  sync->AddMaxLevelGrade = 10;
  sync->AddMaxLevel = 20;
  sync->MaxLevel = 300;
  auto level = registrytest::AddRow(group.UnitLVTable);
  level->LV = 150;
  level->GoldCost = 100;
  level->UnitExpCost = 50;
  level->TierRequire = 2;
  // Level 150 points to this row through TierRequire, and its amount of 7 is what the level-up
  // costs while the level row has no jewel cost.
  auto tier = registrytest::AddRow(group.UnitTierLVTable);
  tier->Tier = 2;
  tier->UpgradeCost3 = 7;
  // The level-up cost refers to this item through a row pointer; the cost test would print -1 for
  // a null one.
  registrytest::AddRow(group.ItemTable)->Index = 1;
}

// The heroes' power for the resonance: level (with the offset) x 7 + grade, and 1000 per
// crystal of the bonus.
void InstallPreviewPower() {
  StatusEnvironment::TotalPowerHero = [](const Shared<D::SHero>& h, const D::SStatBonus& bonus,
                                         int32_t offset) {
    // For example, level 95 at grade 3 without crystals gives 665 + 3 = 668, and level 100 at
    // grade 3 with two crystals gives 700 + 3 + 2000 = 2703. A null hero counts as 0.
    return h ? int64_t{h->level + offset} * 7 + h->grade + bonus.resonancecount * 1000 : int64_t{0};
  };
}

// The levels of a list, in order.
std::vector<int32_t> Levels(const SharedList<Shared<D::SHero>>& list) {
  std::vector<int32_t> out;
  // A null list and an empty one both come out as an empty vector.
  if (list) {
    for (const auto& h : *list) out.push_back(h->level);
  }
  return out;
}

class Resonance : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // The rows go in before InitOk, since the manager takes its configuration, such as the maximum
    // level, from the tables.
    AddResonanceRows(*group);
    InitOk();
    InstallPreviewPower();
  }
  ResonanceManager& resonance() { return *ResonanceManager::Instance(); }
  // A top five of these levels (heroes 1 to n of type 103), in that order.
  void TopFive(std::initializer_list<int32_t> levels) {
    auto list = MakeSharedList<Shared<D::SLvHero>>();
    auto roster = MakeSharedList<Shared<D::SHero>>();
    int32_t id = 1;
    for (int32_t level : levels) {
      // The heroes start at level 1 and marked as resonating, so the given levels and the cleared
      // mark can only come from SetResonanceMost. This line must stay ahead of the increment of id
      // below, or the roster and the entries would name different heroes.
      roster->push_back(MakeHero({id, 103, 1, 10, 1}));
      auto entry = std::make_shared<D::SLvHero>();
      entry->heroid = id++;
      entry->level = level;
      list->push_back(entry);
    }
    // The roster has to be in place first, because SetResonanceMost looks the heroes up there and
    // drops those it does not find.
    heroes().SetHeroList(roster);
    resonance().SetResonanceMost(list);
  }
};

TEST_F(Resonance, TheTopFiveGiveTheSharedLevel) {
  struct Case {
    const char* name;
    std::initializer_list<int32_t> levels;
    int32_t shared;
    std::vector<int32_t> sorted;
  };
  // The lowest level counts from five heroes on, and a sixth is kept in the list rather than cut
  // off. With four, the shared level falls back to 1 although their lowest is 95.
  const Case cases[] = {
      {"five heroes: the lowest", {120, 95, 130, 95, 200}, 95, {95, 95, 120, 130, 200}},
      {"four heroes: level 1", {120, 95, 130, 200}, 1, {95, 120, 130, 200}},
      {"six heroes: the lowest", {7, 300, 8, 9, 10, 11}, 7, {7, 8, 9, 10, 11, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TopFive(c.levels);
    EXPECT_EQ(resonance().GetResonanceLevel(), c.shared);
    EXPECT_EQ(Levels(resonance().GetResonanceMostHero()), c.sorted);
    for (const auto& hero : *resonance().GetResonanceMostHero()) {
      EXPECT_EQ(hero->levelsync, 0) << "a top-five hero is not resonating";
      // Compares pointers, not values: the list holds the roster's objects, so a change to one is
      // seen through the other.
      EXPECT_EQ(hero, heroes().FindHerobyHeroID(hero->heroid)) << "the roster's own record";
    }
  }

  // Entries naming heroes the roster does not hold are skipped.
  auto list = MakeSharedList<Shared<D::SLvHero>>();
  // The roster of the last case still holds heroes 1 to 6, so only 77 is unknown. The two that
  // remain are fewer than five, which brings the shared level down to 1.
  for (int32_t id : {1, 77, 2}) {
    auto entry = std::make_shared<D::SLvHero>();
    entry->heroid = id;
    entry->level = 50 + id;
    list->push_back(entry);
  }
  resonance().SetResonanceMost(list);
  EXPECT_EQ(Ids(resonance().GetResonanceMostHero()), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(resonance().GetResonanceLevel(), 1);

  // Unlimited mode: the top five no longer set the level; no list changes nothing.
  resonance().SetUnlimited(true);
  resonance().SetResonanceLevel(240, false);
  // The lowest of these five is 95, yet the level set by hand stays at 240.
  TopFive({120, 95, 130, 95, 200});
  EXPECT_EQ(resonance().GetResonanceLevel(), 240);
  // A null list is ignored and leaves the five heroes of the call before, where an empty list
  // would be a new top five.
  resonance().SetResonanceMost(SharedList<Shared<D::SLvHero>>{});
  EXPECT_EQ(resonance().GetResonanceMostHero()->size(), 5u);
}

TEST_F(Resonance, ResonatingHeroesTakeTheSharedLevelByTheLevelRule) {
  struct Case {
    const char* name;
    int32_t tableid;
    bool unlimited;
    int32_t shared;
    int32_t level;
  };
  // The cap is the highest level of the unit's highest grade, not of its current one: type 104 may
  // reach grade 6 and so level 160. Unlimited mode lifts the cap just for types that start at
  // grade 4 or above, which is why type 103, starting at grade 3, still stops at 200.
  const Case cases[] = {
      {"below the cap", 101, false, 80, 80},
      {"capped at the unit's highest level", 101, false, 140, 100},
      {"starting grade 4, normal mode: capped", 104, false, 240, 160},
      {"starting grade 4, unlimited: uncapped", 104, true, 240, 240},
      {"starting grade 3, unlimited: capped", 103, true, 240, 200},
      {"no unit row: no cap", 999, false, 140, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two heroes differ in nothing but the resonance mark, so hero 2 shows that the mark alone
    // decides who follows the shared level.
    Roster({{1, c.tableid, 30, 3, 1}, {2, c.tableid, 30, 3, 0}});
    resonance().SetUnlimited(c.unlimited);
    // Level changes move the stored total, so it is set back for each case after the roster is in
    // place.
    Helper_UserStatus::SetTotalPower(1'000'000);
    resonance().SetResonanceLevel(c.shared, false);
    EXPECT_EQ(resonance().GetResonanceLevel(), c.shared);
    EXPECT_EQ(heroes().FindHerobyHeroID(1)->level, c.level);
    EXPECT_EQ(heroes().FindHerobyHeroID(2)->level, 30) << "not resonating";
    EXPECT_EQ(Ids(resonance().liResonanceCacheHero), (std::vector<int32_t>{1}));
    // The base power used here is 1000 per level plus a part for the grade, which cancels out as
    // the grade stays the same. From level 30 to 80 the total rises by 50,000.
    EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 1'000'000 + (c.level - 30) * 1000)
        << "the base power moved by the levels";
  }
}

TEST_F(Resonance, SyncLimitMinimumAndMaximumLevels) {
  struct Case {
    int32_t shared;
    int32_t limit;
    int32_t gap;
  };
  // The gap level is the shared level plus 10, rounded down to a step of 10, and the limit lies
  // one step above it. From 95 this gives 105, so 100 and then 110; from 100 it gives 110 and 120.
  for (const Case& c :
       {Case{100, 120, 110}, Case{95, 110, 100}, Case{99, 110, 100}, Case{1, 20, 10}}) {
    SCOPED_TRACE(c.shared);
    // Written straight to the field, so that no hero is touched and the limits depend on this
    // number alone.
    resonance().nResonanceLevel = c.shared;
    EXPECT_EQ(resonance().GetMinResonanceLevel(), c.shared);
    EXPECT_EQ(resonance().GetSyncLimitLevel(), c.limit);
    EXPECT_EQ(resonance().GetSyncLimitLevelGap(), c.gap);
  }
  // Without a shared level the first top-five hero counts; without a top five, 0.
  resonance().nResonanceLevel = 0;
  EXPECT_EQ(resonance().GetMinResonanceLevel(), 0);
  // The limit does not need a top five: from level 0 the gap level is 10 and the limit 20.
  EXPECT_EQ(resonance().GetSyncLimitLevel(), 20);
  resonance().liResonanceMostHero = MakeSharedList<Shared<D::SHero>>();
  resonance().liResonanceMostHero->push_back(MakeHero({1, 101, 42}));
  EXPECT_EQ(resonance().GetMinResonanceLevel(), 42);
  // A configuration without a step has no limit.
  std::const_pointer_cast<TableData::TableData_Herolvsync>(group->HeroLvSyncTable->List.at(0))
      ->SyncBaseHeroLvGapUnlockUnit = 0;
  EXPECT_EQ(resonance().GetSyncLimitLevel(), 0);

  TopFive({120, 95, 130, 95, 200});
  struct Index {
    int32_t index;
    int32_t lowest;
  };
  // The index counts in the sorted list 95, 95, 120, 130, 200, so index 2 gives 120. Past the end
  // the answer is -1, which no real level can be mistaken for.
  for (const Index& c :
       {Index{0, 95}, Index{1, 95}, Index{2, 120}, Index{4, 200}, Index{5, -1}, Index{9, -1}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(resonance().GetMostHeroMinLevel(c.index), c.lowest);
  }
  EXPECT_FALSE(resonance().IsPossibleUnlimitCrystal()) << "95 is below the grade-10 cap";
  TopFive({200, 210, 220, 230, 240});
  // The lowest of the five is exactly 200, the cap of grade 10, so reaching the cap is enough.
  EXPECT_TRUE(resonance().IsPossibleUnlimitCrystal());
  resonance().SetUnlimited(true);
  resonance().nResonanceLevel = 250;
  EXPECT_FALSE(resonance().IsPossibleUnlimitCrystal()) << "already unlimited";
  // In unlimited mode the shared level is the answer whatever the index, even for 5, which gave -1
  // before.
  for (int32_t index : {1, 5}) EXPECT_EQ(resonance().GetMostHeroMinLevel(index), 250);
  resonance().SetUnlimited(false);
  resonance().liResonanceMostHero = nullptr;
  // A missing list gives 0, unlike an index past the end of an existing list, which gives -1.
  EXPECT_EQ(resonance().GetMostHeroMinLevel(0), 0);

  // Two heroes of type 103 at grade 11 and one of type 105 at grade 10 are two types; grade 9
  // does not count.
  Roster({{1, 103, 1, 11}, {2, 103, 1, 11}, {3, 105, 1, 10}, {4, 101, 1, 9}});
  // The cap of grade 10 is 200, and the types 103 and 105 add 20 each, which makes 240. A second
  // hero of type 103 adds nothing.
  EXPECT_EQ(resonance().GetResonanceMaxLevel(), 240);
  resonance().CrystalMaxLevel = 230;
  // The configured maximum cuts the same 240 down to 230.
  EXPECT_EQ(resonance().GetResonanceMaxLevel(), 230);
}

TEST_F(Resonance, CrystalStepsCostGoldAndExperienceThenTheItem) {
  struct Case {
    const char* name;
    int32_t crystals;
    int32_t gold;
    int32_t jewels;
    std::vector<std::string> lines;
  };
  // The item is asked for at the third crystal only. A jewel cost takes the place of the tier's
  // amount, so 9 is paid instead of 7 and not on top of it, and a cost of 0 adds no entry at all.
  const Case cases[] = {
      {"one below the level-up", 2, 100, 0, {"currency 0 100", "currency 4 50"}},
      {"the level-up: the tier's items",
       3,
       100,
       0,
       {"currency 0 100", "currency 4 50", "item 1 7"}},
      {"the level-up: the jewel cost", 3, 100, 9, {"currency 0 100", "currency 4 50", "item 1 9"}},
      {"no gold", 0, 0, 0, {"currency 4 50"}},
  };
  // The last row is the one for level 150 that AddResonanceRows appended; each case rewrites its
  // costs in place.
  auto row = std::const_pointer_cast<TableData::TableData_Unitlv>(group->UnitLVTable->List.back());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row->GoldCost = c.gold;
    row->JewelCost = c.jewels;
    resonance().nResonanceLevel = 150;
    resonance().SetCrystalCount(c.crystals);
    // With 3 crystals to a level, counts of 0 and 2 are still below the level-up and 3 is not.
    EXPECT_EQ(resonance().IsProportionCrystalLevel(), c.crystals < 3);
    RewardList list(2);  // stale entries are cleared
    resonance().GetCurrentCrystalMaterials(list);
    std::vector<std::string> lines;
    for (const Rewards& r : list) {
      // Turns a cost into text as kind, id and amount. The gold cost of 100 shows as currency 0
      // and the experience cost of 50 as currency 4.
      lines.push_back(r.wealth == D::Wealth::ITEM
                          ? "item " + std::to_string(r.Item.tItem ? r.Item.tItem->Index : -1) +
                                " " + std::to_string(r.Item.Amount)
                          : "currency " +
                                std::to_string(static_cast<int32_t>(r.Currency.CurrencyType)) +
                                " " + std::to_string(r.Currency.Amount));
    }
    EXPECT_EQ(lines, c.lines);
  }
  resonance().nResonanceLevel = 999;  // no level row: nothing
  RewardList list;
  resonance().GetCurrentCrystalMaterials(list);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(Resonance, PowerPreviewLeavesOutTheCrystalsAndCappedHeroes) {
  Roster({{1, 101}, {2, 102}, {3, 103}});
  // These two crystals add 2000 to the power of each hero in the first totals below.
  AccountManager::Instance()->UpdateResonanceCount(2);
  // Slot 0: type 101 at its cap of 100 (starting grade 3); slot 1: type 102 at 200 (starting
  // grade 4, past its cap); slot 2: type 103 at 150, below its cap.
  struct Slot {
    int32_t slot, heroid, tableid, level;
  };
  for (const Slot& s : {Slot{0, 1, 101, 100}, Slot{1, 2, 102, 200}, Slot{2, 3, 103, 150}}) {
    const auto hero = MakeHero({s.heroid, s.tableid, s.level, 3});
    // The records are put into the list directly, so the powers per slot do not exist until
    // RefreshTotalPower is called.
    resonance().liResonanceHero.push_back(resonance().ConvertSHeroResonance(s.slot, 5, *hero));
  }
  resonance().RefreshTotalPower();
  EXPECT_EQ(resonance().dicTotalPower,
            (std::map<int32_t, int64_t>{{0, 2703}, {1, 3403}, {2, 3053}}));
  // The sum over the slots: 2703 + 3403 + 3053 = 9159.
  EXPECT_EQ(resonance().GetTotalPower(), 9159);
  // An offset of 0 returns the same sum with the crystals in it. With an offset of 10 the crystals
  // are left out and slot 0, already at its cap, keeps its 703, while slot 1 counts as level 210
  // and slot 2 as level 160.
  EXPECT_EQ(resonance().GetTotalPower(0), 9159);
  // 10 levels more, without the crystals: 703 + (1400 + 3) + (1120 + 3).
  EXPECT_EQ(resonance().GetTotalPower(10), 703 + 1473 + 1123);
  // The preview without crystals must work on a bonus of its own; changing the account's would
  // alter each later power.
  EXPECT_EQ(AccountManager::Instance()->StatBonus().resonancecount, 2) << "the account's own";

  // A hero's new equipment reaches its slot record.
  const auto dressed = MakeHero({3, 103, 1, 3});
  dressed->equips = MakeSharedList<Shared<D::SEquip>>();
  dressed->equips->push_back(MakePiece(31, 11, 1));
  // The hero is passed at level 1 on purpose: its record is found by the hero id and takes over
  // the equipment, but not the level.
  resonance().RefreshTotalPower(*dressed);
  EXPECT_EQ(resonance().liResonanceHero[2]->equips, dressed->equips);
  EXPECT_EQ(resonance().liResonanceHero[2]->level, 150) << "only the gear";
  EXPECT_TRUE(resonance().IsUseResonanceUnitID(102));
  EXPECT_FALSE(resonance().IsUseResonanceUnitID(104));
}

TEST_F(Resonance, ConversionsKeepTheOwnLevelApart) {
  const auto hero = MakeHero({4, 103, 150, 9, 1});
  hero->equips = MakeSharedList<Shared<D::SEquip>>();
  // The second argument is the hero's own level. It is kept as reallevel beside the shared level,
  // and this is what a hero gets back on leaving its slot.
  const auto record = resonance().ConvertSHeroResonance(2, 60, *hero);
  EXPECT_EQ(record->slot, 2);
  EXPECT_EQ(record->reallevel, 60);
  EXPECT_EQ(record->level, 150);
  EXPECT_EQ(record->levelsync, 1);
  EXPECT_EQ(record->equips, hero->equips) << "lists shared";
  resonance().SetUnlimited(true);
  // The mark tells the modes apart: 1 is a hero resonating in normal mode, 2 one in unlimited
  // mode.
  EXPECT_EQ(resonance().ConvertSHeroResonance(2, 60, *hero)->levelsync, 2);

  // With true the hero comes back as it is on its own, at level 60 and without the mark.
  const auto real = ResonanceManager::ConvertResonanceSHero(true, *record);
  EXPECT_EQ(real->level, 60);
  EXPECT_EQ(real->levelsync, 0);
  EXPECT_EQ(real->grade, 9);
  // With false the synced level stays. The mark is still 1 although the manager is unlimited by
  // now, because the static conversion reads the record and not the mode.
  const auto synced = ResonanceManager::ConvertResonanceSHero(false, *record);
  EXPECT_EQ(synced->level, 150);
  EXPECT_EQ(synced->levelsync, 1);
}

// ---- Requests -----------------------------------------------------------------------------------

class ResonanceRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    AddResonanceRows(*group);
    InitOk();
    contenttest::LogIn(game_);
    HeroServices::Install();
    InstallPreviewPower();
    // The hooks are assigned after Install, so nothing it sets up can replace the recorders. A
    // missing list and an empty one are both written as "items 0".
    hooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    StatusEnvironment::SendGuildWarUpdateMyCp = [this](int64_t cp) {
      trace.push_back("guildwar " + std::to_string(cp));
    };
    // The account bonus of the one type-101 hero: 1000 per crystal.
    StatusEnvironment::BonusPower = [this](int32_t unit, int32_t, const D::SStatBonus& bonus) {
      // Other types leave no entry, so in the trace one "bonus" line stands for one evaluation of
      // the single hero of type 101.
      if (unit != 101) return int64_t{0};
      trace.push_back("bonus " + std::to_string(bonus.resonancecount));
      return int64_t{bonus.resonancecount} * 1000;
    };
    // The gold is read when the event fires, so the entry also proves that the new currencies were
    // stored before it was announced.
    changed_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    // Heroes 1 to 5 (types 101, 102, 103, 104, 105) at levels 120, 95, 130, 95, 200; hero 6 of
    // type 104 at level 30, the guild-war hero.
    Roster({{1, 101, 120, 10},
            {2, 102, 95, 10},
            {3, 103, 130, 10},
            {4, 104, 95, 10},
            {5, 105, 200, 10},
            {6, 104, 30, 3}});
    Helper_UserStatus::SetTotalPower(1'000'000);
    Helper_UserStatus::SetHighTotalPower(10'000'000);
    Helper_UserStatus::SetGuildWarHeroId(6);
    // Drops what the preparation itself has recorded, so that a test's trace starts with its own
    // first step.
    trace.clear();
  }
  void TearDown() override {
    // The handler and the hooks hold a pointer to this fixture, so they are taken away before it
    // is gone; a later test would otherwise call into a destroyed object.
    AccountManager::OnChangeUserInfo.remove(changed_);
    for (auto* step : {&hooks::Heroes, &hooks::Mercenaries, &hooks::Resonance, &hooks::Relations})
      *step = nullptr;
    hooks::ImportItems = nullptr;
    StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
    StatusEnvironment::BonusPower = nullptr;
    StatusEnvironment::ResonanceSlot = nullptr;
    StatusEnvironment::ResonanceUnlimited = nullptr;
    StatusEnvironment::CrystalHeroIncreaseSlotCount = nullptr;
    HeroTestOn::TearDown();
  }
  ResonanceManager& resonance() { return *ResonanceManager::Instance(); }
  std::function<void()> Record(std::string what) {
    // The text is captured by value, because the callback runs after Record has returned.
    return [this, what] { trace.push_back("callback " + what); };
  }
  // The reply's slot record of a hero: its synced level and own level.
  static std::string SlotHero(int32_t slot, int32_t heroid, int32_t tableid, int32_t level,
                              int32_t reallevel) {
    // Grade 3 and the mark 1 are fixed here, so a mark of 2 seen on a hero after a reply was set
    // by the manager.
    return R"({"heroid":)" + std::to_string(heroid) + R"(,"tableid":)" + std::to_string(tableid) +
           R"(,"grade":3,"level":)" + std::to_string(level) + R"(,"levelsync":1,"slot":)" +
           std::to_string(slot) + R"(,"reallevel":)" + std::to_string(reallevel) + "}";
  }

  engine::Connection changed_;
};

TEST_F(ResonanceRequests, EachRequestSendsItsFields) {
  const std::string token(nettest::kToken);
  auto& r = resonance();
  // Besides its own fields each request carries the session token. Reinforce is called without an
  // amount here and sends a count of 1.
  const contenttest::SentCall calls[] = {
      {"/Resonance/Enter", "GET", [&r] { r.Send_Enter(nullptr); }, {{"token", token}}},
      {"/Resonance/Open",
       "GET",
       [&r] { r.Send_Open(nullptr, 1); },
       {{"type", "1"}, {"token", token}}},
      {"/Resonance/Clean",
       "GET",
       [&r] { r.Send_Clean(nullptr, 3); },
       {{"syncid", "3"}, {"token", token}}},
      {"/Resonance/Push",
       "GET",
       [&r] { r.Send_Push(nullptr, 2, 6); },
       {{"syncid", "2"}, {"heroid", "6"}, {"token", token}}},
      {"/Resonance/Pop",
       "GET",
       [&r] { r.Send_Pop(nullptr, 6); },
       {{"heroid", "6"}, {"token", token}}},
      {"/Resonance/Unlock", "GET", [&r] { r.Send_Unlock(nullptr); }, {{"token", token}}},
      {"/Resonance/Reinforce",
       "GET",
       [&r] { r.Send_Reinforce(nullptr); },
       {{"count", "1"}, {"token", token}}},
      {"/Resonance/LevelUp", "GET", [&r] { r.Send_LevelUp(nullptr); }, {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(ResonanceRequests, EnterNeedsFiveHeroes) {
  Roster({{1, 101}, {2, 101}, {3, 101}, {4, 101}});
  // Requests sent before, such as during login, are in the list as well, so the count is compared
  // instead of expecting an empty list.
  const size_t before = game_.requests().size();
  resonance().Send_Enter(Record("enter"));
  Done();
  EXPECT_EQ(game_.requests().size(), before) << "nothing sent";
  ASSERT_EQ(accountUi->shown.size(), 1u);
  EXPECT_EQ(accountUi->shown[0].key, "ui_localize_LvSync_Not_Used");
  EXPECT_EQ(accountUi->shown[0].duration, 1.0f);
  // The callback is not called either when the request is held back.
  EXPECT_TRUE(trace.empty());
}

TEST_F(ResonanceRequests, EnterReplacesTheSlotsAndTheTopFive) {
  // The hero must be marked before the reply arrives, because the shared level is handed to marked
  // heroes of the roster.
  heroes().FindHerobyHeroID(6)->levelsync = 1;
  // The reply names level 150, but its top five has a lowest level of 95. It also has six ids, and
  // dropping the unknown 99 leaves exactly the five that a shared level needs.
  Answer(Area::Resonance, Action::Enter,
         R"("resonanceslot":4,"cleanings":[{"slot":1,"open":"2024-03-01T14:00:00"}],)"
         R"("top5ids":[1,2,99,3,4,5],"herolist":[)" +
             SlotHero(0, 6, 104, 95, 30) + R"(],"level":150)");
  resonance().Send_Enter(Record("enter"));
  Done();
  auto& r = resonance();
  EXPECT_EQ(r.GetResonanceSlot(), 4);
  ASSERT_EQ(r.liResonanceSlot.size(), 1u);
  EXPECT_EQ(r.GetResonanceSlotTime(1), r.liResonanceSlot[0]);
  // Slots are searched by number, not by position: the only record sits at position 0 but belongs
  // to slot 1, so slot 0 has none.
  EXPECT_EQ(r.GetResonanceSlotTime(0), nullptr);
  ASSERT_EQ(r.GetResonanceHeroes().size(), 1u);
  EXPECT_EQ(r.GetResonanceHeroes()[0]->reallevel, 30);
  EXPECT_EQ(r.dicTotalPower, (std::map<int32_t, int64_t>{{0, 95 * 7 + 3}}));
  // The top five by the roster's records, the unknown id skipped, sorted; the shared level is
  // their lowest, which the resonating hero 6 takes.
  EXPECT_EQ(Ids(r.GetResonanceMostHero()), (std::vector<int32_t>{2, 4, 1, 3, 5}));
  EXPECT_EQ(r.GetResonanceLevel(), 95);
  EXPECT_EQ(heroes().FindHerobyHeroID(6)->level, 95);
  // Hero 6 (level 30, grade 3: base power 30,030) goes to 150 by the reply's level, then to 95.
  EXPECT_EQ(trace, (Trace{"power 969970 owned 0", "power 1120000 owned 0", "power 969970 owned 0",
                          "power 1065000 owned 0", "callback enter"}));
}

TEST_F(ResonanceRequests, PushSyncsACopyOfTheHeroIntoTheRoster) {
  resonance().nResonanceLevel = 95;
  // Keeps the old record alive, so that it can be compared with the one in the roster afterwards.
  const Shared<D::SHero> before = heroes().FindHerobyHeroID(6);
  resonance().Send_Push(
      [this](Shared<D::SHero> hero) {
        trace.push_back("callback " + std::to_string(hero->level) + " sync " +
                        std::to_string(hero->levelsync));
      },
      2, 6);
  Done();
  const Shared<D::SHero> now = heroes().FindHerobyHeroID(6);
  EXPECT_NE(now, before) << "a copy replaces the record";
  EXPECT_EQ(before->level, 30);
  EXPECT_EQ(now->level, 95);
  ASSERT_EQ(resonance().GetResonanceHeroes().size(), 1u);
  const auto& record = *resonance().GetResonanceHeroes()[0];
  EXPECT_EQ(record.slot, 2);
  // The own level has to be saved in the record, since the hero in the roster now shows 95 and the
  // 30 is needed again when it leaves.
  EXPECT_EQ(record.reallevel, 30);
  EXPECT_EQ(record.level, 95);
  // The powers are stored by slot number, here 2, and not by hero or list position.
  EXPECT_EQ(resonance().dicTotalPower, (std::map<int32_t, int64_t>{{2, 95 * 7 + 3}}));
  // The old base power leaves the total before the new one is added: 1,000,000 - 30,030 = 969,970,
  // then + 95,030 = 1,065,000. The guild war comes after the callback and gets the preview power,
  // 95 x 7 + 3 = 668.
  EXPECT_EQ(trace, (Trace{"power 969970 owned 0", "power 1065000 owned 0", "callback 95 sync 1",
                          "guildwar 668"}));
}

TEST_F(ResonanceRequests, PopRestoresTheOwnLevelAndCoolsTheSlotDown) {
  resonance().nResonanceLevel = 95;
  resonance().Send_Push(nullptr, 2, 6);
  Done();
  // Leaves out the entries of the push, which is here just to fill slot 2.
  trace.clear();
  // The request names the hero, but the reply names the slot, and the slot decides which record is
  // removed and cooled down.
  Answer(Area::Resonance, Action::Pop, R"("syncid":2)");
  resonance().Send_Pop(Record("pop"), 6);
  Done();
  const auto hero = heroes().FindHerobyHeroID(6);
  EXPECT_EQ(hero->level, 30);
  EXPECT_EQ(hero->levelsync, 0);
  EXPECT_TRUE(resonance().GetResonanceHeroes().empty());
  EXPECT_TRUE(resonance().dicTotalPower.empty());
  ASSERT_EQ(resonance().liResonanceSlot.size(), 1u);
  const auto cooling = resonance().GetResonanceSlotTime(2);
  ASSERT_NE(cooling, nullptr);
  const engine::TimeSpan lead =
      cooling->open - TimeManager::Instance()->GetServerNow().add_hours(4);
  // The clock goes on between the reply and this check, so a few seconds of difference are
  // allowed.
  EXPECT_LE(std::abs(lead.total_seconds()), 5.0) << "server now plus 4 hours";
  // The steps of the push in reverse: 1,065,000 - 95,030 = 969,970, then + 30,030 brings back
  // 1,000,000. At level 30 the guild war gets 30 x 7 + 3 = 213.
  EXPECT_EQ(trace, (Trace{"power 969970 owned 0", "power 1000000 owned 0", "callback pop",
                          "guildwar 213"}));

  // A slot without a record: no hero comes back, the cool-down still starts.
  trace.clear();
  Answer(Area::Resonance, Action::Pop, R"("syncid":3)");
  resonance().Send_Pop(Record("pop"), 6);
  Done();
  EXPECT_EQ(resonance().liResonanceSlot.size(), 2u);
  EXPECT_NE(resonance().GetResonanceSlotTime(3), nullptr);
  // Without a record no level changes, so there is no power entry; the guild war still gets the
  // unchanged 213.
  EXPECT_EQ(trace, (Trace{"callback pop", "guildwar 213"}));
}

TEST_F(ResonanceRequests, OpenCleanAndUnlockChangeTheSlots) {
  // The slot count in this reply is the new total and replaces the old one, while the unlock
  // further down adds to it.
  Answer(Area::Resonance, Action::Open,
         R"("resonanceslot":6,"currency":{"gold":300},"items":[{"tableid":1,"count":2}])");
  resonance().Send_Open(Record("open"), 0);
  Done();
  EXPECT_EQ(resonance().GetResonanceSlot(), 6);
  // Currencies and items are stored before the callback runs, so a callback can already read the
  // new amounts.
  EXPECT_EQ(trace, (Trace{"currency 300", "items 1", "callback open"}));

  // Slot 1 is put in twice, with slot 2 between, to show that the removal does not stop at the
  // first match.
  for (int32_t slot : {1, 2, 1}) {
    auto cooling = std::make_shared<D::SResonanceSlot>();
    cooling->slot = slot;
    resonance().liResonanceSlot.push_back(cooling);
  }
  trace.clear();
  Answer(Area::Resonance, Action::Clean, R"("currency":{"gold":200})");
  resonance().Send_Clean(Record("clean"), 1);
  Done();
  ASSERT_EQ(resonance().liResonanceSlot.size(), 1u) << "every record of slot 1 removed";
  EXPECT_EQ(resonance().liResonanceSlot[0]->slot, 2);
  EXPECT_EQ(trace, (Trace{"currency 200", "items 0", "callback clean"}));

  trace.clear();
  Answer(Area::Resonance, Action::Unlock,
         R"("cleanings":[],"herolist":[)" + SlotHero(0, 6, 104, 200, 30) + "," +
             SlotHero(7, 88, 101, 200, 1) + "]");
  resonance().Send_Unlock(Record("unlock"));
  Done();
  // The unlock reply has no slot count of its own, so the manager adds 5 to the 6 from above.
  EXPECT_EQ(resonance().GetResonanceSlot(), 11) << "5 more";
  EXPECT_TRUE(resonance().IsUnlimited);
  EXPECT_TRUE(resonance().liResonanceSlot.empty());
  // The reply says 1 for this hero; the manager marks it anew for unlimited mode.
  EXPECT_EQ(heroes().FindHerobyHeroID(6)->levelsync, 2);
  // Hero 88 is not in the roster, yet its slot has a power: 200 x 7 + 3 = 1403 comes from the
  // record alone.
  EXPECT_EQ(resonance().dicTotalPower,
            (std::map<int32_t, int64_t>{{0, 200 * 7 + 3}, {7, 200 * 7 + 3}}));
  EXPECT_EQ(trace, (Trace{"callback unlock"}));
}

TEST_F(ResonanceRequests, ReinforceAndLevelUpMoveTheCrystalBonus) {
  auto& r = resonance();
  r.SetUnlimited(true);
  // Hero 6 resonates (unlimited) at the shared level 150.
  heroes().FindHerobyHeroID(6)->levelsync = 2;
  r.SetResonanceLevel(150, false);
  // The record copies the hero's level, so it is made after the shared level of 150 has reached
  // the hero.
  r.liResonanceHero.push_back(r.ConvertSHeroResonance(0, 30, *heroes().FindHerobyHeroID(6)));
  trace.clear();
  // Setting the shared level has moved the total, so it is put back to a round number for the sums
  // below.
  Helper_UserStatus::SetTotalPower(1'000'000);

  Answer(Area::Resonance, Action::Reinforce, R"("currency":{"gold":400},"items":[],"count":2)");
  r.Send_Reinforce(Record("reinforce"));
  Done();
  EXPECT_EQ(r.GetCrystalCount(), 2);
  EXPECT_EQ(AccountManager::Instance()->StatBonus().resonancecount, 2);
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 1'002'000);
  EXPECT_EQ(r.dicTotalPower, (std::map<int32_t, int64_t>{{0, 150 * 7 + 3 + 2000}}));
  // The bonus is evaluated with the old count and again with the new one, and the difference of
  // 2000 goes into the total. The hero's preview of 150 x 7 + 3 = 1053 rises by the same 2000 to
  // 3053.
  EXPECT_EQ(trace, (Trace{"currency 400", "items 0", "bonus 0", "bonus 2", "callback reinforce",
                          "guildwar 3053"}));

  trace.clear();
  Answer(Area::Resonance, Action::LevelUp, R"("currency":{"gold":100},"level":170)");
  r.Send_LevelUp(Record("levelup"));
  Done();
  EXPECT_EQ(r.GetResonanceLevel(), 170);
  EXPECT_EQ(r.GetCrystalCount(), 0);
  EXPECT_EQ(AccountManager::Instance()->StatBonus().resonancecount, 0);
  EXPECT_EQ(heroes().FindHerobyHeroID(6)->level, 170) << "starting grade 4: past its cap of 160";
  EXPECT_EQ(r.liResonanceHero[0]->level, 170);
  // The crystal bonus goes first, 1,002,000 - 2,000 = 1,000,000. Then the level moves from 150 to
  // 170: minus 150,030 gives 849,970, plus 170,030 gives 1,020,000. The new bonus of 0 crystals
  // adds nothing, so the order of these steps can be read from the trace.
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 1'020'000);
  EXPECT_EQ(trace,
            (Trace{"currency 100", "items 0", "bonus 2", "power 849970 owned 0",
                   "power 1020000 owned 0", "bonus 0", "callback levelup", "guildwar 1193"}));
}

TEST_F(ResonanceRequests, AFailedReplyChangesNothing) {
  for (Action action : {Action::Enter, Action::Push, Action::Pop, Action::Unlock, Action::Reinforce,
                        Action::LevelUp}) {
    // A result other than 0 marks the reply as failed.
    game_.answer_result(Area::Resonance, action, 7);
  }
  auto& r = resonance();
  r.Send_Enter(Record("enter"));
  r.Send_Push(nullptr, 0, 6);
  r.Send_Pop(Record("pop"), 6);
  r.Send_Unlock(Record("unlock"));
  r.Send_Reinforce(Record("reinforce"));
  r.Send_LevelUp(Record("levelup"));
  Done();
  // The callbacks stay silent too, so a caller cannot take the end of a failed request for a
  // success.
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(r.IsUnlimited);
  EXPECT_TRUE(r.liResonanceHero.empty());
  EXPECT_TRUE(r.liResonanceSlot.empty());
  EXPECT_EQ(heroes().FindHerobyHeroID(6)->level, 30);
}

TEST_F(ResonanceRequests, TheFirstDataSetsTheModeCrystalsAndLevel) {
  heroes().FindHerobyHeroID(6)->levelsync = 2;
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"unlimitresonance":true,"resonancecount":2,"resonancelv":240})");
  // Runs the resonance step of the login data on its own, without a login request.
  hooks::Call(hooks::Resonance, first);
  EXPECT_TRUE(resonance().IsUnlimited);
  EXPECT_EQ(resonance().GetCrystalCount(), 2);
  EXPECT_EQ(resonance().GetResonanceLevel(), 240);
  // Type 104 has a highest level of 160, so reaching 240 needs the unlimited mode to be set before
  // the level is handed out.
  EXPECT_EQ(heroes().FindHerobyHeroID(6)->level, 240);
  // The fallback differs from the expected value here and in the two checks below, so a provider
  // that is not installed would be noticed.
  EXPECT_EQ(StatusEnvironment::Value(StatusEnvironment::ResonanceUnlimited, false), true);
  resonance().nResonanceSlot = 8;
  // The field was changed after the provider was installed, so the provider must read it at each
  // call.
  EXPECT_EQ(StatusEnvironment::Value(StatusEnvironment::ResonanceSlot, 0), 8);
  EXPECT_EQ(StatusEnvironment::Value(StatusEnvironment::CrystalHeroIncreaseSlotCount, 0), 5);
}

TEST_F(ResonanceRequests, ReleaseKeepsOnlyTheConfiguration) {
  auto& r = resonance();
  r.SetUnlimited(true);
  r.nResonanceSlot = 9;
  r.nResonanceLevel = 120;
  r.SetCrystalCount(2);
  r.dicTotalPower[1] = 5;
  r.liResonanceMostHero = MakeSharedList<Shared<D::SHero>>();
  r.ReleaseSingleton();
  EXPECT_FALSE(r.IsUnlimited);
  EXPECT_EQ(r.nResonanceSlot + r.nResonanceLevel + r.GetCrystalCount(), 0);
  EXPECT_TRUE(r.dicTotalPower.empty());
  // The list pointer itself is dropped, so after a release there is no top five at all instead of
  // an empty one.
  EXPECT_EQ(r.liResonanceMostHero, nullptr);
  // The configuration read from the tables stays: 3 crystals to a level, the grade 10 cap of 200,
  // 20 levels for a type and the upper limit of 300. The manager can go on without reading the
  // tables again.
  EXPECT_EQ(r.CrystalMaxCount, 3);
  EXPECT_EQ(r.HeroMaxLevel, 200);
  EXPECT_EQ(r.CrystalHeroLevelCount, 20);
  EXPECT_EQ(r.CrystalMaxLevel, 300);
}

}  // namespace
