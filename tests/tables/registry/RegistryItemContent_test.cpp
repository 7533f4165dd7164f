/*
 * Checks how item rows are grouped by kind and named, and how the progress and content tables are
 * keyed. Tests fill the fixture's group and build it with InitOk, then read either the finder
 * functions or the TableManager maps directly, since the order of the entries matters too. Builds
 * that must fail go through InitFails or FailsAfter, and the returned message is searched for the
 * index at fault. One test builds twice to show what stays in place when the second build stops
 * early.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Content.h"
#include "tables/registry/ContentFields.h"
#include "tables/registry/Item.h"
#include "tables/registry/ItemFields.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;

using RegistryItemKinds = RegistryTest;

// Sets only the fields that the item indexes in these tests depend on. The kind is passed as text,
// not as an enum value, so that a test can also supply padded or misspelled names.
void AddItem(TableData::TableGroup& group, int32_t index, const char* name, const char* type) {
  auto row = AddRow(group.ItemTable);
  row->Index = index;
  row->Name = name;
  row->Type = type;
}

// The first rows of the kinds are rows 0, 1 and 3, which gives the order Random, Consumable, None.
// Sorting by enum value or by item index could break that order.
TEST_F(RegistryItemKinds, KindsInFirstOccurrenceOrderEachInTableOrder) {
  AddItem(*group, 7, "Box", "Random");
  AddItem(*group, 3, "Potion", "Consumable");
  AddItem(*group, 5, "Chest", "Random");
  AddItem(*group, 1, "Lower", "consumable");  // names are case-exact: no kind
  InitOk();
  std::vector<ItemType> kinds;
  // Walking the map itself is the only way to see the order of its kinds; the finder answers for
  // one kind at a time.
  for (const auto& [kind, rows] : TableManager::mItemType) kinds.push_back(kind);
  EXPECT_EQ(kinds, (std::vector<ItemType>{ItemType::Random, ItemType::Consumable, ItemType::None}));
  const auto* random = TableManager::Item::FindMany(ItemType::Random);
  ASSERT_NE(random, nullptr);
  ASSERT_EQ(random->size(), 2u);
  // The stored pointers are compared, so the group must hold the table's own rows, here the first
  // and the third.
  EXPECT_EQ((*random)[0], group->ItemTable->List[0]);
  EXPECT_EQ((*random)[1], group->ItemTable->List[2]);
  ASSERT_NE(TableManager::Item::FindMany(ItemType::None), nullptr);
  EXPECT_EQ(TableManager::Item::FindMany(ItemType::None)->front()->Name, "Lower");
  // The name map walks in table order too.
  std::vector<int32_t> ids;
  // The ids come out as 7, 3, 5, 1, just as the rows were added and not sorted by number.
  for (const auto& [id, name] : TableManager::mItemName) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{7, 3, 5, 1}));
}

// Rows that share the very same text are simply grouped, as the two Random items above are. Here
// the texts differ but parse to one kind, which makes that kind a repeated key.
TEST_F(RegistryItemKinds, TwoTextsOfOneKindFail) {
  // Parsing trims, so a padded name and the plain one are two texts of one kind.
  AddItem(*group, 1, "A", "Consumable");
  AddItem(*group, 2, "B", " Consumable");
  const std::string message = InitFails();
  EXPECT_NE(message.find("mItemType"), std::string::npos) << message;
  EXPECT_NE(message.find("Consumable"), std::string::npos) << message;
}

TEST_F(RegistryItemKinds, ARepeatedItemIdFailsBeforeTheNamesAreRebuilt) {
  AddItem(*group, 1, "Old", "Consumable");
  InitOk();

  group = MakeMinimalGroup();
  AddItem(*group, 2, "New", "Random");
  AddItem(*group, 2, "Again", "Random");
  // The comma belongs to the search text: without it, messages about mItemType or mItemName would
  // match as well.
  EXPECT_NE(InitFails().find("mItem,"), std::string::npos);
  // The item map keeps the first build, and so do the names and kinds built after it.
  EXPECT_EQ(TableManager::Item::Find(2), nullptr);
  // Item 1 exists only in the first group, so finding its name shows that the stopped build left
  // the old names alone.
  ASSERT_NE(TableManager::Item::FindName(1), nullptr);
  EXPECT_EQ(*TableManager::Item::FindName(1), "Old");
  EXPECT_NE(TableManager::Item::FindMany(ItemType::Consumable), nullptr);
  EXPECT_EQ(TableManager::Item::FindMany(ItemType::Random), nullptr);
}

// ---- Progress and content ----

using RegistryContentKeys = RegistryTest;

TEST_F(RegistryContentKeys, RepeatedKeysFail) {
  // The index and the file are kept apart so that each is searched for in the message on its own.
  struct Case {
    const char* index;
    const char* file;
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mFastIdle", "FastIdle.csv",
       [](TableData::TableGroup& g) {
         AddRow(g.FastIdleTable)->Index = 1;
         AddRow(g.FastIdleTable)->Index = 1;
       }},
      {"mChest", "Chest.csv",
       [](TableData::TableGroup& g) {
         AddRow(g.ChestTable)->Index = 4;
         AddRow(g.ChestTable)->Index = 4;
       }},
      {"mContentHelp", "ContentHelp.csv",
       [](TableData::TableGroup& g) {
         AddRow(g.ContentHelpTable)->ContentId = "Guild";
         AddRow(g.ContentHelpTable)->ContentId = "Guild";
       }},
      {"mContentUnlockIndex", "ContentUnlock.csv",
       [](TableData::TableGroup& g) {
         // The contents differ and only the number is shared, so the build must stop at the index
         // by number, not at the one by content.
         for (const char* content : {"Maze", "Guild"}) {
           auto row = AddRow(g.ContentUnlockTable);
           row->Index = 3;
           row->ContentId = content;
         }
       }},
      {"mDemoIndex", "DemoData.csv",
       [](TableData::TableGroup& g) {
         AddRow(g.DemoDataTable)->Index = 2;
         AddRow(g.DemoDataTable)->Index = 2;
       }},
      {"mIdleUnitTipDialog", "IdleUnitTipDialog.csv",
       [](TableData::TableGroup& g) {
         AddRow(g.IdleUnitTipDialogTable)->UnitID = 1001;
         AddRow(g.IdleUnitTipDialogTable)->UnitID = 1001;
       }},
      {"mMenuSettingBase", "MenuSettingBase.csv",
       [](TableData::TableGroup& g) {
         AddRow(g.MenuSettingBaseTable)->Key = "QUEST";
         AddRow(g.MenuSettingBaseTable)->Key = "QUEST";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string message = FailsAfter(c.fill);
    // The added comma makes the name match as a whole, so mChest would not be satisfied by a
    // longer name that begins with it.
    EXPECT_NE(message.find(std::string(c.index) + ","), std::string::npos) << message;
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
  }
}

TEST_F(RegistryContentKeys, ContentNamesAreCaseExactAndTheNoneKeyIsFound) {
  // "maze" names no content, so this unlock row stands under None; both lookups find it.
  auto unlock = AddRow(group->ContentUnlockTable);
  unlock->Index = 8;
  unlock->ContentId = "maze";
  auto help = AddRow(group->ContentHelpTable);
  help->ContentId = "Maze";
  // Index 2 comes before index 1, so finding 1 in List[1] shows a lookup by key and not by
  // position.
  AddRow(group->UserLvExpTable)->index = 2;
  AddRow(group->UserLvExpTable)->index = 1;
  InitOk();
  // Find is overloaded: a number looks up the row's index, a ContentType looks up the parsed
  // content, and both lead to the same row here.
  EXPECT_EQ(TableManager::ContentUnlock::Find(8), unlock.get());
  EXPECT_EQ(TableManager::ContentUnlock::Find(ContentType::None), unlock.get());
  EXPECT_EQ(TableManager::ContentUnlock::Find(ContentType::Maze), nullptr);
  EXPECT_EQ(TableManager::mContentHelp.find(ContentType::Maze)->get(), help.get());
  // The only help row parsed properly, so nothing stands under None; that key exists only when
  // some row falls there.
  EXPECT_EQ(TableManager::mContentHelp.find(ContentType::None), nullptr);
  EXPECT_EQ(TableManager::mUserLvExp.find(1)->get(), group->UserLvExpTable->List[1].get());
}

TEST_F(RegistryContentKeys, EveryChestHasItsOwnTwelveSlots) {
  // Chest 1 fills only its first slot and chest 2 only its last, so slots that were shared or
  // mixed up between chests would show at once.
  for (auto [index, first, last] : {std::tuple{1, 10, 0}, {2, 0, 20}}) {
    auto chest = AddRow(group->ChestTable);
    chest->Index = index;
    chest->ChestItem1 = first;
    chest->ChestItem12 = last;
  }
  InitOk();
  // Find answers a pair, the chest's row and a pointer to its slots; the pointers are asserted
  // before they are read.
  auto [one, oneItems] = TableManager::Chest::Find(1);
  auto [two, twoItems] = TableManager::Chest::Find(2);
  ASSERT_NE(oneItems, nullptr);
  ASSERT_NE(twoItems, nullptr);
  EXPECT_EQ(one, group->ChestTable->List[0].get());
  EXPECT_EQ(two, group->ChestTable->List[1].get());
  // Slots left at 0 count too, so the list has twelve entries and a position in it still matches
  // the slot's number.
  EXPECT_EQ(oneItems->size(), 12u);
  EXPECT_EQ(oneItems->front(), 10);
  EXPECT_EQ(oneItems->back(), 0);
  EXPECT_EQ(twoItems->front(), 0);
  EXPECT_EQ(twoItems->back(), 20);
}

}  // namespace
