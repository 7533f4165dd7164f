/*
 * Checks the equipment helpers against five small rows that share one enhancement curve. The
 * fixture adds those rows before a test calls InitOk; after that, pieces are made in memory and
 * reach the helpers either as arguments or through the static OwnedEquipList callback. The tests
 * cover what a piece is worth as upgrade experience, how owned pieces fold into stacks, and how
 * two comparers order those stacks. Since the callback outlives a test, the fixture clears it
 * afterwards.
 */
#include "tables/Helper_Equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/registry/Equip.h"

namespace {

using registrytest::AddRow;
using ZKShare::Define::SEquip;

Shared<SEquip> Piece(int32_t tableid, int32_t lv, int32_t bonus, int32_t equipid, int32_t exp = 0) {
  auto e = std::make_shared<SEquip>(tableid);
  e->lv = lv;
  e->bonusid = bonus;
  e->equipid = equipid;
  e->exp = exp;
  return e;
}

class HelperEquipment : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    auto curve = AddRow(group->EnhanceEquipTable);
    curve->Index = 1;
    // The zeros are there to be skipped: the usable steps are 10, 20 and 30, so level 3 reaches
    // the 30 although it stands fourth in the array.
    curve->GradeExpN = {10, 20, 0, 30, 0};
    row(100, "HELMET", "HELM", 3);
    row(200, "WEAPON", "STAFF", 3);
    row(300, "WEAPON", "HEAVYWEAPON", 3);
    row(400, "ARMOR", "HEAVYARMOR", 5);
    row(500, "SLOT?", "HAT?", 3);  // unparsable slot and type
  }
  // The callback is static, so a list set by one test would otherwise still count as owned in the
  // next.
  void TearDown() override { Helper_Equipment::OwnedEquipList = nullptr; }

  void row(int32_t index, const char* slot, const char* type, int32_t grade) {
    auto r = AddRow(group->EquipmentTable);
    r->Index = index;
    r->EquipSlot = slot;
    r->Type = type;
    r->Grade = grade;
    r->EnhanceEquip = 1;
    r->EquipExp = 100;
    r->ClassType = "C" + std::to_string(index);  // slot, grade and class name one piece
  }
};

TEST_F(HelperEquipment, ExperienceCountsStepsAboveZeroUpToTheLevel) {
  InitOk();
  EXPECT_EQ(Helper_Equipment::GetEnhanceEquipmentExperienceList(*TableManager::Equip::Find(100)),
            (std::vector<int32_t>{10, 20, 30}));
  struct Case {
    int32_t lv, exp, worth;
  };
  const Case cases[] = {
      {0, 7, 107},  // the row's EquipExp and the piece's own
      {2, 0, 130},  // 10 + 20
      {3, 0, 160},  // 10 + 20 + 30
      {9, 5, 165},  // all steps
  };
  // Worth is the row's EquipExp, plus the steps up to the level, plus the piece's own exp. Level 9
  // runs past the curve and takes its three steps: 100 + 60 + 5 = 165.
  for (const Case& c : cases) {
    EXPECT_EQ(Helper_Equipment::GetEquipmentUpgradeExp(*Piece(100, c.lv, 0, 1, c.exp)), c.worth)
        << c.lv;
  }
  // A piece without row: the empty row's curve and experience.
  EXPECT_EQ(Helper_Equipment::GetEquipmentUpgradeExp(*Piece(999, 2, 0, 1, 4)), 4);
}

TEST_F(HelperEquipment, StacksByTableLevelAndBonusInOrderOfFirstPiece) {
  InitOk();
  // Pieces 11, 13 and 16 share table, level and bonus, so they form one stack of 3; the 40 exp on
  // piece 16 does not split it. Piece 14 differs by level and piece 15 by bonus, and the null
  // entry is passed over.
  auto owned = MakeSharedList<Shared<SEquip>>(
      {Piece(200, 1, 0, 11), Piece(100, 1, 0, 12), Piece(200, 1, 0, 13), Piece(200, 2, 0, 14),
       Piece(200, 1, 5, 15), Piece(200, 1, 0, 16, 40), nullptr});
  EXPECT_TRUE(Helper_Equipment::GetEquipSetItemList().empty());  // no manager: nothing owned
  Helper_Equipment::OwnedEquipList = [owned] { return owned; };
  const std::vector<EquipSetItem> stacks = Helper_Equipment::GetEquipSetItemList();
  struct Expect {
    int32_t tableid, lv, bonus, index, amount;
  };
  const Expect expected[] = {
      {200, 1, 0, 11, 3}, {100, 1, 0, 12, 1}, {200, 2, 0, 14, 1}, {200, 1, 5, 15, 1}};
  ASSERT_EQ(stacks.size(), std::size(expected));
  for (size_t i = 0; i < stacks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stacks[i].Equip->tableid, expected[i].tableid);
    EXPECT_EQ(stacks[i].Equip->lv, expected[i].lv);
    EXPECT_EQ(stacks[i].Equip->bonusid, expected[i].bonus);
    EXPECT_EQ(stacks[i].Index, expected[i].index);
    EXPECT_EQ(stacks[i].Amount, expected[i].amount);
    EXPECT_EQ(stacks[i].Table->Index, expected[i].tableid);
  }
  EXPECT_EQ(stacks[0].Equip, (*owned)[0]);  // the first piece itself
  EXPECT_TRUE(Helper_Equipment::GetEquipSetItemList(nullptr).empty());
}

TEST_F(HelperEquipment, InventoryAndUpgradeOrders) {
  InitOk();
  // Index repeats the table id, so a sorted list can be checked by Index alone.
  auto stack = [](int32_t tableid, int32_t lv) {
    return EquipSetItem(Piece(tableid, lv, 0, tableid), TableManager::Equip::Find(tableid), tableid,
                        1);
  };
  struct Case {
    const char* what;
    EquipSetItem first, second;
  };
  const Case cases[] = {
      {"higher grade", stack(400, 1), stack(100, 9)},
      {"higher level", stack(100, 2), stack(200, 1)},
      {"a weapon before a helmet", stack(200, 1), stack(100, 1)},
      {"higher piece type within a slot", stack(200, 1), stack(300, 1)},  // STAFF 5, HEAVY 3
      {"a helmet before an unparsable slot", stack(100, 1), stack(500, 1)},
      {"a missing row reads as the empty row", stack(500, 1), stack(999, 1)},
  };
  // Compare is called both ways round, because a sort needs the sign to flip when the arguments
  // are swapped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(EquipSetItem_Inventory_Comparer_Sort::Compare(c.first, c.second), 0);
    EXPECT_GT(EquipSetItem_Inventory_Comparer_Sort::Compare(c.second, c.first), 0);
  }
  EXPECT_EQ(EquipSetItem_Inventory_Comparer_Sort::Compare(stack(200, 1), stack(200, 1)), 0);

  std::vector<EquipSetItem> list = {stack(400, 1), stack(100, 1), stack(200, 1)};
  // Row 400 has grade 5 and goes last, while 100 and 200 tie at grade 3. Only a stable sort
  // guarantees that tied stacks keep their list order.
  std::ranges::stable_sort(list, EquipSetItem_Update_Comparer_Sort{});
  EXPECT_EQ(list[0].Index, 100);  // grade 3, ties in list order
  EXPECT_EQ(list[1].Index, 200);
  EXPECT_EQ(list[2].Index, 400);
}

}  // namespace
