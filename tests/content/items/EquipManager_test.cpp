/*
 * Drives the equipment manager through its public calls and its owned list, and checks which
 * pieces come out and in what order. Table rows are added to the group before InitOk; pieces that
 * point at those rows by table id then go into the manager, which is reached through one shared
 * instance. The owned list is itself a shared object, so some tests compare the object as well as
 * its content. Name parsing needs no tables and is tested on a parser of its own. The last group
 * adds heroes, whose worn lists are searched and exchanged with the owned list.
 */
#include "content/items/EquipManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../LookupFixture.h"
#include "../heroes/HeroFixture.h"
#include "content/items/EnumParserManager.h"
#include "support/TableGroups.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"

namespace {

class EquipLookups : public contenttest::LookupTest {};

// The result keeps the order of the owned list and repeats a piece as often as it is listed. Slot
// and family must both match, and a piece without a row or a null entry is passed over.
TEST_F(EquipLookups, UnwornPiecesBySlotAndFamily) {
  struct Row {
    int32_t index;
    const char* slot;
    const char* family;
  };
  for (Row r : {Row{1, "WEAPON", "STR"}, Row{2, "WEAPON", "INT"}, Row{3, "HELMET", "STR"},
                Row{4, "WEAPON", "STR"}, Row{5, "NOSLOT", "STR"}, Row{6, "NONE", "STR"},
                Row{7, "weapon", "STR"}, Row{8, " WEAPON", "STR"}, Row{9, "2", "STR"},
                Row{10, "WEAPON", "str"}}) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = r.index;
    // Rows 1 and 4 share slot and family, so the grade is what keeps their (slot, grade, class)
    // keys apart.
    row->Grade = r.index;
    row->Type = "T" + std::to_string(r.index);
    row->EquipSlot = r.slot;
    row->ClassType = r.family;
  }
  InitOk();
  auto& owned = *EquipManager::Instance()->m_liEquipList;
  // The ids go straight into the list, past the manager's sorting, so the order 4, 1, 2 stays
  // visible in the result. 77 has no row, and 1 comes twice to show that duplicates are kept.
  for (int32_t id : {4, 1, 2, 3, 5, 77, 1, 6, 7, 8, 9, 10}) {
    owned.push_back(std::make_shared<ZKShare::Define::SEquip>(id));
  }
  owned.push_back(nullptr);

  using ZKShare::Define::EquipmentType;
  using ZKShare::Define::EquipParts;
  // Reads each piece without a null check, so a null entry let through by the filter would break
  // the test here.
  auto ids = [](const std::vector<Shared<ZKShare::Define::SEquip>>& pieces) {
    std::vector<int32_t> out;
    for (const auto& p : pieces) out.push_back(p->tableid);
    return out;
  };
  const EquipManager& manager = *EquipManager::Instance();
  // Of the twelve ids only 4, 1 and the second 1 name a WEAPON row of family STR. Row 2 fails on
  // the family, as does row 10 with its lower-case "str"; rows 7, 8 and 9 fail on the slot text.
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::WEAPON, EquipmentType::STR)),
            (std::vector<int32_t>{4, 1, 1}));
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::WEAPON, EquipmentType::INT)),
            (std::vector<int32_t>{2}));
  // The cells are compared with the names exactly: a cell naming no slot matches nothing, and
  // neither another letter case, a padded name nor the slot's number matches its slot.
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::NONE, EquipmentType::STR)),
            (std::vector<int32_t>{6}));
  EXPECT_TRUE(manager.FindEquipListToType(EquipParts::BOOTS, EquipmentType::STR).empty());
}

namespace D = ZKShare::Define;

// A piece of that row, level and id.
Shared<D::SEquip> Piece(int32_t equipid, int32_t tableid, int32_t lv = 0) {
  auto p = std::make_shared<D::SEquip>(tableid);
  p->equipid = equipid;
  p->lv = lv;
  return p;
}

// A null entry is written as -1, so its place in the order can be checked too; real pieces in
// these tests therefore use positive ids.
std::vector<int32_t> EquipIds(const SharedList<Shared<D::SEquip>>& list) {
  std::vector<int32_t> out;
  for (const auto& p : *list) out.push_back(p ? p->equipid : -1);
  return out;
}

// The rows of the order: (index, grade, slot, sub-type).
class EquipOrder : public contenttest::LookupTest {
 protected:
  // Rows 1, 5 and 9 are the same helmet kind at grades 3, 4 and 0. Rows 7 and 8 spell the slot or
  // the sub-type in lower case, which exercises names that do not parse.
  void SetUp() override {
    LookupTest::SetUp();
    struct Row {
      int32_t index;
      int32_t grade;
      const char* slot;
      const char* type;
    };
    for (Row r : {Row{1, 3, "HELMET", "HELM"}, Row{2, 3, "WEAPON", "HEAVYWEAPON"},
                  Row{3, 3, "BOOTS", "HEAVYBOOTS"}, Row{4, 3, "BOOTS", "LIGHTBOOTS"},
                  Row{5, 4, "HELMET", "HELM"}, Row{6, 3, "ARTIFACT", "ARTIFACT"},
                  Row{7, 3, "boots", "HOOD"}, Row{8, 3, "BOOTS", "lightboots"},
                  Row{9, 0, "HELMET", "HELM"}}) {
      auto row = registrytest::AddRow(group->EquipmentTable);
      row->Index = r.index;
      row->Grade = r.grade;
      row->EquipSlot = r.slot;
      row->Type = r.type;
      row->ClassType = "C" + std::to_string(r.index);  // (slot, grade, class) is a key
    }
    InitOk();
  }
  EquipManager& equipment() { return *EquipManager::Instance(); }
};

// The keys apply in turn: grade, level, part, sub-type, the larger value first for each. A later
// key counts only when the earlier ones tie, so a grade 4 piece at level 0 still precedes a grade
// 3 piece at level 9.
TEST_F(EquipOrder, TheComparerOrdersByGradeLevelPartAndSubType) {
  struct Case {
    const char* name;
    int32_t leftRow, leftLv, rightRow, rightLv;
    int sign;  // < 0: left first
  };
  const Case cases[] = {
      {"higher grade first, whatever the level", 5, 0, 1, 9, -1},
      {"equal grade: higher level first", 1, 2, 2, 1, -1},
      {"equal level: boots before a weapon", 3, 0, 2, 0, -1},
      {"a weapon before a helmet", 2, 0, 1, 0, -1},
      {"an artifact before boots", 6, 0, 3, 0, -1},
      {"equal part: light boots (13) before heavy boots (12)", 4, 0, 3, 0, -1},
      {"a part name in another case is unknown (-1), after a helmet", 1, 0, 7, 0, -1},
      {"a sub-type in another case is NONE, after heavy boots", 3, 0, 8, 0, -1},
      {"no row: grade 0, part -1, below a grade-0 helmet", 9, 0, 77, 0, -1},
      {"all four equal", 3, 1, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two pieces carry different ids, so the case with four equal keys also shows that the id
    // does not break a tie.
    const auto left = Piece(1, c.leftRow, c.leftLv);
    const auto right = Piece(2, c.rightRow, c.rightLv);
    const int forward = EquipComparer_Sort::Compare(left, right);
    const int backward = EquipComparer_Sort::Compare(right, left);
    // Only the sign of the comparison is fixed, not its size, so both results are reduced to -1, 0
    // or 1. The swapped call must give the opposite sign, without which a sort by this comparer
    // would have no dependable order.
    EXPECT_EQ((forward > 0) - (forward < 0), c.sign);
    EXPECT_EQ((backward > 0) - (backward < 0), -c.sign);
  }
}

// Pieces 11 and 14 have the same row and level, so their order after sorting is settled only by
// the order before it. A sort that is not stable could swap them.
TEST_F(EquipOrder, TheOwnedListSortsByTheComparerAndKeepsTiesInOrder) {
  auto list = MakeSharedList<Shared<D::SEquip>>({Piece(10, 1), Piece(11, 3), nullptr, Piece(12, 77),
                                                 Piece(13, 5), Piece(14, 3), Piece(15, 4),
                                                 Piece(16, 2, 1)});
  // Sorting happens inside the list that was handed over, so the caller's own handle shows the new
  // order.
  equipment().SetEquipList(list);
  EXPECT_EQ(equipment().GetEquipList(), list);  // that very list
  // Grade 4; then grade 3 at level 1; then boots by sub-type, the ties 11 and 14 in order; the
  // helmet; the piece without row; a missing piece last.
  EXPECT_EQ(EquipIds(list), (std::vector<int32_t>{13, 16, 15, 11, 14, 10, 12, -1}));
}

// Follows one list through the calls by both content and identity. Setting, appending and removing
// by id work on the same object, while removing a list of pieces installs a new one, so a holder
// of the old handle stops seeing changes from then on.
TEST_F(EquipOrder, TheListOperationsKeepOrReplaceTheListObject) {
  auto login = MakeSharedList<Shared<D::SEquip>>({Piece(1, 1), Piece(2, 5), Piece(3, 1)});
  equipment().SetEquipList(login);
  EXPECT_EQ(EquipIds(login), (std::vector<int32_t>{2, 1, 3}));
  // One piece appended stays at the end; a list appended is sorted in.
  equipment().IncreaseEquipment(Piece(4, 5));
  // Piece 4 has grade 4 and would sort ahead of 1 and 3, but a single append does not sort.
  EXPECT_EQ(EquipIds(login), (std::vector<int32_t>{2, 1, 3, 4}));
  equipment().IncreaseEquipment(MakeSharedList<Shared<D::SEquip>>({Piece(5, 1), Piece(1, 5)}));
  // The sort also moves piece 4 forward. There are now two pieces with id 1: the new one of grade
  // 4 comes first, then the older one of grade 3.
  EXPECT_EQ(EquipIds(login), (std::vector<int32_t>{2, 4, 1, 1, 3, 5}));
  // By id: the first match goes; an unknown id changes nothing.
  equipment().DecreaseEquipment(1);
  // The grade 4 piece with id 1 stood first and is removed; the grade 3 one remains, because one
  // call takes out one piece.
  EXPECT_EQ(EquipIds(login), (std::vector<int32_t>{2, 4, 1, 3, 5}));
  // This is a newly made piece, not the stored object, so the match is by id and not by pointer.
  // The unknown id and the null piece that follow leave the list alone.
  equipment().DecreaseEquipment(Piece(3, 1));
  equipment().DecreaseEquipment(99);
  equipment().DecreaseEquipment(Shared<D::SEquip>());
  EXPECT_EQ(EquipIds(login), (std::vector<int32_t>{2, 4, 1, 5}));
  EXPECT_EQ(equipment().GetEquipId(4), login->at(1));
  EXPECT_EQ(equipment().GetEquipId(99), nullptr);
  // A list: every match goes, into a new list; the caller's earlier list stays as it was.
  login->push_back(Piece(2, 1));
  // An empty list handle is accepted and does not replace the list object.
  equipment().DecreaseEquipment(EquipManager::EquipList());
  EXPECT_EQ(equipment().GetEquipList(), login);
  // The piece given here has table id 0, unlike either stored piece with id 2, yet both go: only
  // the equipment id is compared. The null entry is ignored.
  equipment().DecreaseEquipment(MakeSharedList<Shared<D::SEquip>>({Piece(2, 0), nullptr}));
  EXPECT_NE(equipment().GetEquipList(), login);
  EXPECT_EQ(EquipIds(equipment().GetEquipList()), (std::vector<int32_t>{4, 1, 5}));
  EXPECT_EQ(EquipIds(login), (std::vector<int32_t>{2, 4, 1, 5, 2}));
  // None empties the current list object.
  const auto current = equipment().GetEquipList();
  // Setting null clears the list in place instead of dropping it, so every holder of this object
  // sees it become empty and the manager still has a list to work on.
  equipment().SetEquipList(nullptr);
  EXPECT_EQ(equipment().GetEquipList(), current);
  EXPECT_TRUE(current->empty());
}

// The next row has the same slot and sub-type and one grade more: row 1 at grade 3 leads to row 5
// at grade 4. Their classes are C1 and C5, so the class plays no part. When no higher grade exists
// the result is a row with index 0, not an error.
TEST_F(EquipOrder, TheNextGradeOfAKind) {
  const TableData::TableData_Equipment* helmet = TableManager::Equip::Find(1);
  ASSERT_NE(helmet, nullptr);
  EXPECT_EQ(EquipManager::FindNextAdvanceEquipmentTableData(*helmet).Index, 5);
  const TableData::TableData_Equipment* top = TableManager::Equip::Find(5);
  EXPECT_EQ(EquipManager::FindNextAdvanceEquipmentTableData(*top).Index, 0);  // empty row
}

TEST(EnumParser, EveryDeclaredNameAndOnlyThose) {
  EnumParserManager names;
  using D::EquipParts;
  struct PartCase {
    const char* text;
    EquipParts value;
  };
  // The text must equal the name in letter case and without padding; a number is not read as a
  // value. Whatever does not parse yields the fallback passed by the caller.
  for (PartCase c : {PartCase{"NONE", EquipParts::NONE}, PartCase{"HELMET", EquipParts::HELMET},
                     PartCase{"ARTIFACT", EquipParts::ARTIFACT}, PartCase{"MAX", EquipParts::MAX},
                     PartCase{"Helmet", EquipParts::MAX}, PartCase{"2", EquipParts::MAX},
                     PartCase{" BOOTS", EquipParts::MAX}, PartCase{"", EquipParts::MAX}}) {
    EXPECT_EQ(names.FindEquipParts(c.text, EquipParts::MAX), c.value) << c.text;
  }
  // The sizes fix the set of known names, so adding or dropping one in either dictionary shows up
  // here.
  EXPECT_EQ(names.m_equipPartsDictionary.size(), 8u);
  EXPECT_EQ(names.m_equipSubDictionary.size(), 16u);
  // Each fallback differs from the value the text would name, which tells a hit from a miss. "End"
  // is found as spelled, while "END" returns the fallback HAT.
  EXPECT_EQ(names.FindEquipSubType("CLOTHBOOTS", EquipSubType::End), EquipSubType::CLOTHBOOTS);
  EXPECT_EQ(names.FindEquipSubType("End", EquipSubType::NONE), EquipSubType::End);
  EXPECT_EQ(names.FindEquipSubType("END", EquipSubType::HAT), EquipSubType::HAT);
}

// The wearers of pieces, over the roster of the hero fixture: weapons 11 and 12, helmet 13, all
// of family STR.
namespace wearers {

using namespace herotest;

class EquipWearers : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    InitOk();
    // Roster order: hero 1 (level 30), hero 2 (level 20), hero 3 (level 10).
    Roster({{3, 101, 10}, {1, 102, 30}, {2, 103, 20}});
    // The roster has to exist first, since Wear looks the hero up and writes to the record without
    // a check. Hero 1 has a helmet before the weapon, and hero 2 has two weapons, so taking the
    // first match differs from taking the first piece.
    Wear(1, {MakePiece(11, 13, 1), MakePiece(12, 11, 1)});
    Wear(2, {MakePiece(21, 12, 1), MakePiece(22, 11, 1)});
    Wear(3, {MakePiece(31, 13, 1)});
  }
  void Wear(int32_t heroid, std::initializer_list<Shared<D::SEquip>> pieces) {
    heroes().FindHerobyHeroID(heroid)->equips = MakeSharedList<Shared<D::SEquip>>(pieces);
  }
};

// A hero appears at most once, and one without a match is left out. Hero 2 gives only 21 although
// 22 is a weapon too; hero 1's helmet 11 is skipped to reach weapon 12. An ignored id of 0 leaves
// nobody out, as no hero here has it.
TEST_F(EquipWearers, HeroesWithTheirFirstMatchingPieceInRosterOrder) {
  struct Case {
    const char* name;
    int32_t ignore;
    D::EquipParts part;
    D::EquipmentType type;
    std::vector<std::pair<int32_t, int32_t>> pairs;  // (hero, piece)
  };
  const Case cases[] = {
      {"weapons: the first weapon each hero wears",
       0,
       D::EquipParts::WEAPON,
       D::EquipmentType::STR,
       {{1, 12}, {2, 21}}},
      {"one hero left out", 2, D::EquipParts::WEAPON, D::EquipmentType::STR, {{1, 12}}},
      {"helmets", 0, D::EquipParts::HELMET, D::EquipmentType::STR, {{1, 11}, {3, 31}}},
      {"another family matches nothing", 0, D::EquipParts::WEAPON, D::EquipmentType::INT, {}},
      {"boots nobody wears", 0, D::EquipParts::BOOTS, D::EquipmentType::STR, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const HeroEquipSet& set : equipment().FindHeroEquipment(c.ignore, c.part, c.type)) {
      got.emplace_back(set.Hero->heroid, set.Equip->equipid);
    }
    EXPECT_EQ(got, c.pairs);
  }
}

// The whole worn list is searched: 22 is hero 2's second piece. A miss gives a hero object with id
// 0 rather than null, so callers test the id.
TEST_F(EquipWearers, TheWearerOfAPieceOrAnEmptyHero) {
  EXPECT_EQ(equipment().FindHeroToEquipID(22), heroes().FindHerobyHeroID(2));
  EXPECT_EQ(equipment().FindHeroToEquipID(31), heroes().FindHerobyHeroID(3));
  const auto nobody = equipment().FindHeroToEquipID(99);
  ASSERT_NE(nobody, nullptr);
  EXPECT_EQ(nobody->heroid, 0);
  // A hero without an equipment list wears nothing.
  heroes().FindHerobyHeroID(3)->equips = nullptr;
  EXPECT_EQ(equipment().FindHeroToEquipID(31)->heroid, 0);
}

TEST_F(EquipWearers, PiecesReturnFromHeroesAndLeaveForThem) {
  *equipment().m_liEquipList = {MakePiece(40, 13, 1)};
  // A worn piece returns and the list is sorted (piece 12 is a grade-11 weapon, 40 a grade-13
  // helmet).
  equipment().IncreaseEquipmentToHero(*heroes().FindHerobyHeroID(1), 12);
  EXPECT_EQ(EquipIds(equipment().GetEquipList()), (std::vector<int32_t>{40, 12}));
  // An id the hero does not wear adds nothing, and the list is still sorted.
  equipment().IncreaseEquipment(MakePiece(41, 11, 5));
  // The list is 40, 12, 41 before this call, because the single append put 41 at the end. The sort
  // then moves 41, at level 5, ahead of 12, at level 1.
  equipment().IncreaseEquipmentToHero(*heroes().FindHerobyHeroID(1), 99);
  EXPECT_EQ(EquipIds(equipment().GetEquipList()), (std::vector<int32_t>{40, 41, 12}));
  // After an automatic equip: the old worn pieces return, then the new ones leave by id.
  equipment().EqualChangeEquipment(
      MakeSharedList<Shared<D::SEquip>>({MakePiece(50, 13, 1), MakePiece(51, 12, 1)}),
      MakeSharedList<Shared<D::SEquip>>({MakePiece(50, 13, 1), MakePiece(41, 11, 5), nullptr}));
  // Adding 50 and 51 and then removing 50 and 41 from 40, 41, 12 leaves 40, 51, 12. Piece 50 is in
  // both lists and so ends up outside the owned list, and the null entry is skipped.
  EXPECT_EQ(EquipIds(equipment().GetEquipList()), (std::vector<int32_t>{40, 51, 12}));
}

}  // namespace wearers

}  // namespace
