// The labyrinth party: the display order, the server's conditions that first make everyone whole,
// the mates with their table-given equipment (a grade without an equipment row adds none), the
// lookups, the perfume condition and the hero screen's refreshes.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MazeHeroes.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/dungeon/labyrinth/RecordingMazeUi.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using mazetest::Hero;

namespace D = ZKShare::Define;
using D::GameValue::MAX_HP_RATIO;

// Unit 300 (faction 4, class "Plate"), mate grades 5 (helmet 1, armour 2, weapon 3) and 6 (none),
// and plate pieces: helmet 1 (index 901), armour 2 (902).
void PartyTables() {
  // Rows are added to the group first and handed to TableManager in one go at the end, so a new
  // row has to go in before the Init call.
  auto group = registrytest::MakeMinimalGroup();
  auto unit = registrytest::AddRow(group->UnitBaseTable);
  unit->Index = 300;
  unit->ID = 300;
  unit->FactionID = 4;
  unit->EquipmentType = "Plate";
  auto grade5 = registrytest::AddRow(group->MazeMateEquipTable);
  grade5->Index = 1;
  grade5->MazeMateGrade = 5;
  grade5->EquipSlotN = {1, 2, 3};
  for (auto [index, slot, grade] : {std::tuple{901, "HELMET", 1}, std::tuple{902, "ARMOR", 2}}) {
    auto piece = registrytest::AddRow(group->EquipmentTable);
    piece->Index = index;
    piece->EquipSlot = slot;
    piece->Grade = grade;
    piece->ClassType = "Plate";
  }
  // A failed ASSERT returns only from this helper, but gtest then skips the test body because the
  // fatal failure happened during SetUp.
  ASSERT_TRUE(TableManager::Init(group).ok());
}

Shared<D::SCondition> Condition(int32_t heroid, int32_t hp, int32_t mp) {
  auto c = std::make_shared<D::SCondition>();
  c->heroid = heroid;
  c->hp = hp;
  c->mp = mp;
  return c;
}

D::SMate Mate(int32_t heroid, int32_t grade) {
  D::SMate m;
  m.heroid = heroid;
  // This must match the unit row in PartyTables, which supplies the mate's faction and the class
  // its pieces are looked up by.
  m.tableid = 300;
  m.level = 40;
  m.grade = grade;
  return m;
}

class MazeParty : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    PartyTables();
  }
  MazeManager& maze() { return *MazeManager::Instance(); }
  std::vector<int32_t> Order() {
    std::vector<int32_t> out;
    for (const auto& e : maze().GetMazeHeroDataList()) out.push_back(e.hero->heroid);
    return out;
  }
  // Replaces only HeroManager's list. The tests follow it with UpdateHeroList or a raised hero
  // event, which brings the new heroes into the maze party.
  void Own(std::vector<Shared<D::SHero>> heroes) {
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<D::SHero>>>(std::move(heroes)));
  }
};

// The sort keys are, in order: alive, higher level, not synchronised, higher grade. In the second
// case heroes 4 and 3 are both level 60, and 4 leads with grade 12 against 20 because 3 is
// synchronised; hero 2, also level 60, comes last because it has fallen.
TEST_F(MazeParty, TheLivingComeFirstThenLevelUnsynchronisedAndGrade) {
  struct Case {
    const char* what;
    std::vector<Shared<D::SHero>> heroes;
    std::vector<int32_t> fallen;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {"E 70 fallen, F 55/15, G 55/12 synced, H 55/12",
       {Hero(5, 70, 20), Hero(6, 55, 15), Hero(7, 55, 12, 1), Hero(8, 55, 12)},
       {5},
       {6, 8, 7, 5}},
      {"A 50, B 60 fallen, C 60 synced, D 60 grade 12",
       {Hero(1, 50, 10), Hero(2, 60, 30), Hero(3, 60, 20, 2), Hero(4, 60, 12)},
       {2},
       {4, 3, 1, 2}},
      // Two fallen heroes compare equal and keep their order after every living hero.
      {"two fallen", {Hero(1, 90, 10), Hero(2, 10, 10), Hero(3, 50, 10)}, {1, 3}, {2, 1, 3}},
  };
  // The cases share one manager, so each replaces the heroes and then the conditions. Heroes
  // missing from the fallen list count as living, since the update first restores everyone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own(c.heroes);
    maze().UpdateHeroList(nullptr);
    auto conditions = MakeSharedList<Shared<D::SCondition>>();
    for (int32_t id : c.fallen) conditions->push_back(Condition(id, 0, 0));
    maze().UpdateHeroConditions(conditions);
    EXPECT_EQ(Order(), c.order);
  }
}

TEST_F(MazeParty, ConditionsFirstMakeEveryoneWholeAndAnUnknownIdIsIgnored) {
  Own({Hero(1, 50, 10), Hero(2, 50, 10)});
  maze().UpdateHeroList(nullptr);
  // Both heroes start away from the whole state, so the reset is visible: hero 1 goes from 10/20
  // to full hp and 0 mp although the list names only hero 2.
  maze().SetHeroCondition(1, 10, 20);
  maze().SetHeroCondition(2, 30, 40);
  EXPECT_TRUE(maze().GetIsUsePerfume());
  maze().UpdateHeroConditions(
      MakeSharedList<Shared<D::SCondition>>({Condition(2, 500, 7), Condition(77, 1, 1)}));
  EXPECT_EQ(maze().FindMazeHeroData(1)->hpPercent, MAX_HP_RATIO);
  EXPECT_EQ(maze().FindMazeHeroData(1)->mpPercent, 0);
  EXPECT_EQ(maze().FindMazeHeroData(2)->hpPercent, 500);
  EXPECT_EQ(maze().FindMazeHeroData(2)->mpPercent, 7);
  EXPECT_EQ(maze().FindMazeHeroData(77), nullptr);
  // An empty list still resets, so hero 2 loses its 500/7 and the perfume condition turns false.
  maze().UpdateHeroConditions(MakeSharedList<Shared<D::SCondition>>());
  EXPECT_FALSE(maze().GetIsUsePerfume());
  maze().UpdateHeroConditions(nullptr);
  EXPECT_EQ(maze().FindMazeHeroData(2)->hpPercent, MAX_HP_RATIO);
}

TEST_F(MazeParty, AMateWearsItsGradesPiecesAndAGradeWithoutARowAddsNone) {
  Own({Hero(1, 50, 10)});
  // The two mates differ only in id and grade, so the missing equipment row for grade 6 is what
  // keeps 92 out. Mate 91 sorts after hero 1 because its level is 40 against 50.
  maze().UpdateHeroList(MakeSharedList<Shared<D::SMate>>(
      {std::make_shared<D::SMate>(Mate(91, 5)), std::make_shared<D::SMate>(Mate(92, 6))}));
  EXPECT_EQ(Order(), (std::vector<int32_t>{1, 91}));
  const ConditionHeroData* mate = maze().FindMazeHeroData(91);
  ASSERT_NE(mate, nullptr);
  EXPECT_TRUE(mate->isMate);
  EXPECT_EQ(mate->hpPercent, MAX_HP_RATIO);
  EXPECT_EQ(mate->mpPercent, 0);
  EXPECT_EQ(mate->hero->factionid, 4);
  std::vector<int32_t> pieces;
  for (const auto& e : *mate->hero->equips) pieces.push_back(e->tableid);
  // Helmet 1 and armour 2 exist; a weapon of grade 3 does not: table id 0.
  EXPECT_EQ(pieces, (std::vector<int32_t>{901, 902, 0}));
  EXPECT_TRUE(maze().IsExistHero(91));
  EXPECT_FALSE(maze().IsExistHero(92));
  EXPECT_EQ(maze().FindSHero(92), nullptr);

  // A candidate carries no hero id, hence the 0 below. Its equipment still has one entry per slot
  // of the grade's row, including the slot without a matching piece.
  D::SMateCandidate candidate;
  candidate.tableid = 300;
  candidate.level = 33;
  candidate.grade = 5;
  const Shared<D::SHero> shown = MazeManager::ConvertSMateCandidateToSHero(candidate);
  EXPECT_EQ(shown->level, 33);
  EXPECT_EQ(shown->heroid, 0);
  ASSERT_TRUE(shown->equips);
  EXPECT_EQ(shown->equips->size(), 3u);
}

TEST_F(MazeParty, TheHeroScreensRefreshesReplaceTheRecordsAndKeepTheConditions) {
  auto ui = std::make_shared<RecordingMazeUi>();
  MazeManager::SetUi(ui);
  // An empty party refreshes nothing.
  HeroHooks::OnChangeAllHeroEvent.clear();
  // Clearing the event beforehand drops earlier subscribers, so a leftover one cannot add a second
  // popup line to the exact comparison further down.
  maze().Initialize();
  HeroHooks::OnChangeAllHeroEvent.raise();
  EXPECT_TRUE(ui->lines.empty());

  Own({Hero(1, 50, 10)});
  maze().UpdateHeroList(nullptr);
  maze().SetHeroCondition(1, 600, 6);
  auto levelled = Hero(1, 60, 10);
  Own({levelled});
  HeroHooks::OnChangeAllHeroEvent.raise();
  // This compares pointers, not contents: the record must refer to the newly owned object while
  // its 600 hp carries over.
  EXPECT_EQ(maze().FindSHero(1), levelled);
  EXPECT_EQ(maze().FindMazeHeroData(1)->hpPercent, 600);
  EXPECT_EQ(ui->lines, std::vector<std::string>{"MazeHeroListPopup"});

  auto graded = Hero(1, 60, 14);
  Own({graded});
  // The event passes only a reference, while the check expects the owned shared pointer, so Own
  // has to run first. The line count staying at 1 shows that a single-hero change refreshes no
  // popup.
  HeroHooks::OnChangeSingleHeroEvent.raise(*graded);
  EXPECT_EQ(maze().FindSHero(1), graded);
  EXPECT_EQ(maze().FindMazeHeroData(1)->mpPercent, 6);
  EXPECT_EQ(ui->lines.size(), 1u);
  // The UI is set through a static call and would otherwise outlast this test.
  MazeManager::SetUi(nullptr);
}

}  // namespace
