// The upgrade feed and its preview: the level, experience and gold a chosen feed gives and takes
// back, the feed list's content and order, the automatic selection up to the next level, and the
// request lists that name each fed piece once without touching the owned list.

#include "content/items/EquipUpgradeFeed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../LookupFixture.h"
#include "../heroes/HeroFixture.h"
#include "support/TableGroups.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SystemTables.h"

namespace {

namespace D = ZKShare::Define;

using herotest::MakePiece;

D::SEquip Worn(int32_t lv, int32_t exp) {
  D::SEquip piece(1);
  piece.lv = lv;
  piece.exp = exp;
  return piece;
}

TEST(EquipUpgradePreview, AddingAndTakingAwayMovesAcrossTheSteps) {
  struct Step {
    int32_t exp;      // the unit's experience, negative to take it away
    int32_t level;    // the preview afterwards
    int32_t current;  // experience toward the next level
    bool max;
  };
  struct Case {
    const char* what;
    std::vector<int32_t> steps;
    int32_t lv, exp;
    std::vector<Step> taps;
  } cases[] = {
      {"past one step and back",
       {100, 200, 400},
       1,
       30,
       {{500, 2, 330, false}, {-500, 1, 30, false}}},
      {"to the highest level, the surplus kept",
       {100, 200},
       1,
       150,
       {{250, 2, 200, true}, {-250, 1, 150, false}}},
      {"two steps at once", {100, 200, 400}, 0, 0, {{350, 2, 50, false}, {-350, 0, 0, false}}},
      {"exactly a step", {100, 200}, 0, 40, {{60, 1, 0, false}, {-60, 0, 40, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EquipUpgradeFeed feed;
    feed.SetFeed({std::make_shared<D::SItem>(5001, 9)}, {});
    feed.Release(Worn(c.lv, c.exp), c.steps);
    int32_t gold = 0;
    for (const Step& s : c.taps) {
      feed.SetExperience(0, 1, s.exp, s.exp * 2);
      gold += s.exp * 2;
      EXPECT_EQ(feed.m_curLevel, s.level) << s.exp;
      EXPECT_EQ(feed.m_curExp, s.current) << s.exp;
      EXPECT_EQ(feed.IsMaxLevel(), s.max) << s.exp;
      EXPECT_EQ(feed.m_curGold, gold);
    }
    EXPECT_TRUE(feed.IsEmpty());  // what was added is all taken away
  }
}

class EquipUpgradeFeedTest : public contenttest::LookupTest {
 protected:
  void AddItem(int32_t index, const char* type, int32_t equipExp) {
    auto row = registrytest::AddRow(group->ItemTable);
    row->Index = index;
    row->Name = "item_" + std::to_string(index);
    row->Type = type;
    row->EquipExp = equipExp;
  }
  void AddEquip(int32_t index, int32_t grade, int32_t equipExp) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = index;
    row->Grade = grade;
    row->Type = "T" + std::to_string(index);
    row->ClassType = "C" + std::to_string(index);  // (slot, grade, class) is a key
    row->EquipExp = equipExp;
  }
  void SetUp() override {
    LookupTest::SetUp();
    auto basic =
        std::make_shared<TableData::TableData_Systembasic>(*group->SystemBasicTable->List.front());
    basic->EnhanceGold = 3;
    group->SystemBasicTable->List.front() = basic;
  }
};

TEST_F(EquipUpgradeFeedTest, TheFeedListsEnhanceItemsThenPiecesByGrade) {
  AddItem(5001, "Enhance", 60);
  AddItem(5002, "Consumable", 60);
  AddItem(5003, "Enhance", 10);
  AddEquip(11, 3, 5);
  AddEquip(12, 1, 5);
  AddEquip(13, 2, 0);  // gives no experience
  AddEquip(14, 1, 7);
  InitOk();
  auto stacks = MakeSharedList<Shared<D::SItem>>(
      {std::make_shared<D::SItem>(5003, 1), std::make_shared<D::SItem>(5002, 1),
       std::make_shared<D::SItem>(5001, 4), std::make_shared<D::SItem>(77, 1)});
  std::vector<int32_t> items;
  for (const auto& item : EquipUpgradeFeed::EnhanceItems(stacks)) items.push_back(item->tableid);
  EXPECT_EQ(items, (std::vector<int32_t>{5003, 5001}));  // inventory order

  auto owned = MakeSharedList<Shared<D::SEquip>>({MakePiece(1, 11, 0), MakePiece(2, 12, 0),
                                                  MakePiece(3, 13, 0), MakePiece(4, 14, 0),
                                                  MakePiece(5, 12, 0)});
  std::vector<std::pair<int32_t, int32_t>> groups;  // (table id, amount)
  for (const EquipSetItem& g : EquipUpgradeFeed::FeedGroups(owned))
    groups.emplace_back(g.Equip->tableid, g.Amount);
  EXPECT_EQ(groups, (std::vector<std::pair<int32_t, int32_t>>{{12, 2}, {14, 1}, {11, 1}}));
  EXPECT_EQ(EquipUpgradeFeed::EnhanceGold(), 3);
}

TEST_F(EquipUpgradeFeedTest, AutomaticSelectionStopsAsSoonAsTheLevelChanged) {
  AddItem(5001, "Enhance", 60);
  AddItem(5002, "Enhance", 0);
  AddEquip(1, 1, 0);
  AddEquip(12, 1, 25);
  InitOk();
  auto owned = MakeSharedList<Shared<D::SEquip>>(
      {MakePiece(7, 12, 0), MakePiece(8, 12, 0), MakePiece(9, 12, 0)});
  EquipUpgradeFeed feed;
  feed.SetFeed({std::make_shared<D::SItem>(5002, 5), std::make_shared<D::SItem>(5001, 2)},
               EquipUpgradeFeed::FeedGroups(owned));
  // 40 missing to the next level: one unit of 60 and no more.
  feed.Release(Worn(0, 60), {100, 200, 100});
  EXPECT_TRUE(feed.FastSelect());
  EXPECT_EQ(feed.m_curLevel, 1);
  EXPECT_EQ(feed.m_curExp, 20);
  EXPECT_EQ(feed.m_curGold, 180);
  EXPECT_EQ(feed.SelectedAmount(0), 0);  // worth nothing: skipped
  EXPECT_EQ(feed.SelectedAmount(1), 1);
  // The next press continues from there: the last unit of 60, then every piece of 25, and the
  // level still does not change.
  EXPECT_FALSE(feed.FastSelect());
  EXPECT_EQ(feed.SelectedAmount(1), 2);
  EXPECT_EQ(feed.SelectedAmount(2), 3);
  EXPECT_EQ(feed.m_curLevel, 1);
  EXPECT_EQ(feed.m_curExp, 155);
  EXPECT_FALSE(feed.FastSelect());  // nothing left to add
  EXPECT_EQ(feed.m_curExp, 155);
  // At the highest level nothing is added.
  feed.Release(Worn(3, 0), {100, 200, 100});
  EXPECT_FALSE(feed.FastSelect());
  EXPECT_TRUE(feed.IsEmpty());
}

TEST_F(EquipUpgradeFeedTest, TheRequestNamesItemsWithAmountsAndEachFedPieceOnce) {
  AddItem(5001, "Enhance", 10);
  AddEquip(1, 1, 0);
  AddEquip(12, 1, 25);
  AddEquip(13, 1, 25);
  InitOk();
  // Two equal pieces of 12 make one group of 2; a bonus sets the third apart.
  auto owned = MakeSharedList<Shared<D::SEquip>>(
      {MakePiece(7, 12, 0), MakePiece(8, 13, 0), MakePiece(9, 12, 0), MakePiece(10, 12, 0, 4)});
  EquipUpgradeFeed feed;
  feed.SetFeed({std::make_shared<D::SItem>(5001, 5)}, EquipUpgradeFeed::FeedGroups(owned));
  feed.Release(Worn(0, 0), {1000});
  ASSERT_EQ(feed.Count(), 4);
  int32_t pair = -1;
  for (int32_t i = 1; i < feed.Count(); ++i) {
    if (feed.GroupAt(i).Equip->tableid == 12 && feed.GroupAt(i).Equip->bonusid == 0) pair = i;
  }
  ASSERT_NE(pair, -1);
  EXPECT_EQ(feed.MaxOf(pair), 2);
  for (int n = 0; n < 3; ++n) feed.SetExperience(0, 1, 10, 30);
  for (int n = 0; n < 2; ++n) feed.SetExperience(pair, 1, 25, 75);
  std::vector<int32_t> items, equips;
  feed.BuildRequest(owned, items, equips);
  EXPECT_EQ(items, (std::vector<int32_t>{5001, 3}));
  EXPECT_EQ(equips, (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(owned->size(), 4u);  // the reply removes the fed pieces, not the request
}

}  // namespace
