// The item inventory: the absolute, gain and spending writes with their sorts and events, the
// login list, the lookups, the order by item kind and the red dot.

#include "content/items/ItemManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ItemFixture.h"

namespace {

using namespace itemtest;

// Held before each write: equipment 4 first, then consumable 1 and fixed box 2 (not in kind
// order, so that a sort shows).
const Stacks kHeld = {{4, 2}, {1, 5}, {2, 1}};

TEST_F(ItemTest, EachWriteChangesTheStacksAndRaisesItsEvents) {
  Rows();
  auto one = [](int32_t id, int32_t count) { return std::make_shared<D::SItem>(id, count); };
  struct Case {
    const char* name;
    std::function<void(ItemManager&)> write;
    Stacks after;
    int events;
  };
  const Case cases[] = {
      // Import of one record: absolute counts, no sort.
      {"import none", [](ItemManager& m) { m.ImportItem(Shared<D::SItem>()); }, kHeld, 0},
      {"import new appends at the end",
       [&](ItemManager& m) { m.ImportItem(one(3, 5)); },
       {{4, 2}, {1, 5}, {2, 1}, {3, 5}},
       1},
      {"import new with 0 adds nothing", [&](ItemManager& m) { m.ImportItem(one(3, 0)); }, kHeld,
       1},
      {"import held with 0 removes",
       [&](ItemManager& m) { m.ImportItem(one(1, 0)); },
       {{4, 2}, {2, 1}},
       1},
      {"import held with -3 removes",
       [&](ItemManager& m) { m.ImportItem(one(4, -3)); },
       {{1, 5}, {2, 1}},
       1},
      {"import held sets in place",
       [&](ItemManager& m) { m.ImportItem(one(1, 9)); },
       {{4, 2}, {1, 9}, {2, 1}},
       1},
      // Import of a list: one event per record, none for an empty or missing list.
      {"import list",
       [](ItemManager& m) {
         m.ImportItem(List({{3, 1}, {1, 0}, {7, 4}}));
       },
       {{4, 2}, {2, 1}, {3, 1}, {7, 4}},
       3},
      {"import empty list", [](ItemManager& m) { m.ImportItem(List({})); }, kHeld, 0},
      {"import missing list", [](ItemManager& m) { m.ImportItem(ItemManager::ItemList()); }, kHeld,
       0},
      // Increase: in place or appended; sort and event only when asked.
      {"increase held quietly",
       [&](ItemManager& m) { m.IncreaseItem(one(1, 3), false); },
       {{4, 2}, {1, 8}, {2, 1}},
       0},
      {"increase new quietly appends even 0",
       [&](ItemManager& m) { m.IncreaseItem(one(7, 0), false); },
       {{4, 2}, {1, 5}, {2, 1}, {7, 0}},
       0},
      {"increase new with sort",
       [&](ItemManager& m) { m.IncreaseItem(one(3, 2), true); },
       {{1, 5}, {2, 1}, {3, 2}, {4, 2}},
       1},
      {"increase none with sort",
       [](ItemManager& m) { m.IncreaseItem(Shared<D::SItem>(), true); },
       {{1, 5}, {2, 1}, {4, 2}},
       1},
      {"increase list",
       [](ItemManager& m) {
         m.IncreaseItem(List({{1, 1}, {7, 2}, {1, 1}}));
       },
       {{1, 7}, {2, 1}, {4, 2}, {7, 2}},
       1},
      {"increase empty list sorts and raises",
       [](ItemManager& m) { m.IncreaseItem(List({})); },
       {{1, 5}, {2, 1}, {4, 2}},
       1},
      {"increase missing list", [](ItemManager& m) { m.IncreaseItem(ItemManager::ItemList()); },
       kHeld, 0},
      // Decrease: below 1 removes; without a stack nothing changes.
      {"decrease part",
       [&](ItemManager& m) { m.DecreaseItem(one(1, 2), false); },
       {{4, 2}, {1, 3}, {2, 1}},
       0},
      {"decrease to exactly 0 removes",
       [&](ItemManager& m) { m.DecreaseItem(one(1, 5), false); },
       {{4, 2}, {2, 1}},
       0},
      {"decrease more than held removes",
       [&](ItemManager& m) { m.DecreaseItem(one(2, 9), true); },
       {{1, 5}, {4, 2}},
       1},
      {"decrease not held, with sort",
       [&](ItemManager& m) { m.DecreaseItem(one(3, 1), true); },
       {{1, 5}, {2, 1}, {4, 2}},
       1},
      {"decrease not held, quietly", [&](ItemManager& m) { m.DecreaseItem(one(3, 1), false); },
       kHeld, 0},
      {"decrease list",
       [](ItemManager& m) {
         m.DecreaseItem(List({{4, 1}, {2, 1}, {9, 1}}));
       },
       {{1, 5}, {4, 1}},
       1},
      {"decrease missing list", [](ItemManager& m) { m.DecreaseItem(ItemManager::ItemList()); },
       kHeld, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(kHeld);
    c.write(items());
    EXPECT_EQ(Held(), c.after);
    EXPECT_EQ(events, c.events);
    // The lookups follow every write.
    for (auto [id, count] : c.after) {
      EXPECT_EQ(items().GetItemAmount(id), count) << id;
      EXPECT_EQ(items().GetItem(id), items().GetItemList()->at(items().GetItemIndex(id)));
    }
  }
}

// A reward's or reply's record is shown by its popup after it was stored; the bag keeps a stack
// of its own, so neither a later write of the bag changes that record nor the reverse.
TEST_F(ItemTest, TheBagKeepsItsOwnStackOfEachRecordGiven) {
  Rows();
  Hold({{1, 5}});
  const Shared<D::SItem> first = items().GetItem(1);
  items().IncreaseItem(std::make_shared<D::SItem>(1, 2), false);
  EXPECT_EQ(items().GetItem(1), first);  // grown in place
  EXPECT_EQ(first->count, 7);
  // An absolute count: the reply's record keeps its count when the bag changes afterwards.
  auto reply = std::make_shared<D::SItem>(1, 3);
  items().ImportItem(reply);
  EXPECT_NE(items().GetItem(1), reply);
  EXPECT_EQ(items().GetItemAmount(1), 3);
  EXPECT_EQ(first->count, 7);
  items().DecreaseItem(std::make_shared<D::SItem>(1, 1), false);
  EXPECT_EQ(items().GetItemAmount(1), 2);
  EXPECT_EQ(reply->count, 3);
  reply->count = 40;
  EXPECT_EQ(items().GetItemAmount(1), 2);
  // A new kind, first by an absolute count, then by a gain: each reward shows what it gave.
  auto imported = std::make_shared<D::SItem>(6, 2);
  items().ImportItem(imported);
  items().IncreaseItem(std::make_shared<D::SItem>(6, 1), false);
  EXPECT_EQ(imported->count, 2);
  EXPECT_EQ(items().GetItemAmount(6), 3);
  auto gained = std::make_shared<D::SItem>(3, 8);
  items().IncreaseItem(gained, false);
  EXPECT_NE(items().GetItem(3), gained);
  auto more = std::make_shared<D::SItem>(3, 3);
  items().IncreaseItem(more, false);
  EXPECT_EQ(std::make_pair(gained->count, more->count), std::make_pair(8, 3));
  EXPECT_EQ(items().GetItemAmount(3), 11);
  // The list form stores copies too.
  auto list = List({{7, 2}});
  items().IncreaseItem(list);
  items().IncreaseItem(std::make_shared<D::SItem>(7, 5), false);
  EXPECT_EQ(list->at(0)->count, 2);
  EXPECT_EQ(items().GetItemAmount(7), 7);
}

// A stack's count is an int32_t: a sum past its range holds at the limit instead of turning
// negative, and the next absolute count from a reply brings the exact value.
TEST_F(ItemTest, StackSumsHoldAtTheLimitsOfTheCount) {
  Rows();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  auto one = [](int32_t id, int32_t count) { return std::make_shared<D::SItem>(id, count); };
  struct Case {
    const char* name;
    int32_t held;
    std::function<void(ItemManager&)> write;
    int32_t after;
  };
  const Case cases[] = {
      {"a gain to the limit", kMax - 3, [&](ItemManager& m) { m.IncreaseItem(one(1, 3), false); },
       kMax},
      {"a gain past the limit", kMax - 3, [&](ItemManager& m) { m.IncreaseItem(one(1, 4), false); },
       kMax},
      {"a gain at the limit", kMax, [&](ItemManager& m) { m.IncreaseItem(one(1, kMax), false); },
       kMax},
      {"a list of gains past the limit", kMax - 1,
       [](ItemManager& m) {
         m.IncreaseItem(List({{1, 1}, {1, 1}, {1, 1}}));
       },
       kMax},
      {"spending a negative count past the limit", kMax - 1,
       [&](ItemManager& m) { m.DecreaseItem(one(1, -5), false); }, kMax},
      {"spending past the lower limit removes", -5,
       [&](ItemManager& m) { m.DecreaseItem(one(1, kMax), false); }, 0},
      {"a negative gain below the lower limit", -5,
       [&](ItemManager& m) { m.IncreaseItem(one(1, kMin), false); }, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold({{1, c.held}});
    c.write(items());
    EXPECT_EQ(items().GetItemAmount(1), c.after);
  }
  Hold({{1, kMax}});
  items().IncreaseItem(one(1, 10), false);
  items().ImportItem(one(1, 123));
  EXPECT_EQ(items().GetItemAmount(1), 123);
}

TEST_F(ItemTest, TheLoginListIsKeptAsGivenAndSorted) {
  Rows();
  Hold({{7, 1}});
  auto login = List({{6, 1}, {4, 0}, {99, 2}, {1, 3}});
  items().SetItemList(login);
  EXPECT_EQ(items().GetItemList(), login);  // that very list
  // No row (99) and an unknown kind name (5) both sort as None, first; the zero stack stays.
  EXPECT_EQ(Held(), (Stacks{{99, 2}, {1, 3}, {6, 1}, {4, 0}}));
  EXPECT_EQ(events, 0);
  items().SetItemList(nullptr);
  EXPECT_TRUE(items().GetItemList()->empty());
  EXPECT_EQ(items().GetItemIndex(1), -1);
  EXPECT_EQ(events, 0);
}

TEST_F(ItemTest, TheSortIsByKindAndKeepsTheOrderWithinAKind) {
  Rows();
  // Kinds: 7 Event 12, 99 none, 3 SoulStone 9, 5 unknown name, 1 Consumable, 4 Equipment, then a
  // second 99 and a second 1 (an order within one kind to keep).
  Hold({{7, 1}, {99, 1}, {3, 1}, {5, 1}, {1, 1}, {4, 1}, {99, 2}, {1, 2}});
  items().SortItem();
  EXPECT_EQ(Held(), (Stacks{{99, 1}, {5, 1}, {99, 2}, {1, 1}, {1, 2}, {3, 1}, {4, 1}, {7, 1}}));
  // Two stacks of one id: the lookups take the first; when it goes, the second answers.
  EXPECT_EQ(items().GetItemIndex(99), 0);
  EXPECT_EQ(items().GetItemAmount(1), 1);
  items().ImportItem(std::make_shared<D::SItem>(1, 0));
  EXPECT_EQ(items().GetItemAmount(1), 2);
  EXPECT_EQ(items().GetItemIndex(1), 3);
}

TEST_F(ItemTest, AmountChecksNeedAStack) {
  Rows();
  Hold({{1, 5}, {2, 0}});
  struct Case {
    int32_t id;
    int64_t amount;
    bool valid;
  };
  for (Case c :
       {Case{1, 5, true}, Case{1, 6, false}, Case{1, 0, true}, Case{1, -1, true}, Case{2, 0, true},
        Case{2, 1, false}, Case{3, 0, false}, Case{3, -5, false}, Case{99, 0, false}}) {
    EXPECT_EQ(items().IsVaildItemAmount(c.id, c.amount), c.valid) << c.id << " " << c.amount;
  }
  EXPECT_EQ(items().GetItemAmount(3), 0);
  EXPECT_EQ(items().GetItem(3), nullptr);
  EXPECT_EQ(items().GetItemIndex(3), -1);
}

TEST_F(ItemTest, KindNamesAndDescriptions) {
  EXPECT_EQ(ItemManager::GetItemType("SoulStone"), ItemType::SoulStone);
  EXPECT_EQ(ItemManager::GetItemType("Choicehero"), ItemType::Choicehero);
  EXPECT_EQ(ItemManager::GetItemType("soulstone"), ItemType::None);
  EXPECT_EQ(ItemManager::GetItemType(""), ItemType::None);
  EXPECT_EQ(ItemManager::GetItemDesc(nullptr), "");
  TableData::TableData_Item row;
  row.Name = "ITEM_NAME_1";
  row.Description = "ITEM_DESC_1";
  // Without a language service a key shows as itself.
  EXPECT_EQ(ItemManager::GetItemDesc(&row), "ITEM_DESC_1");
}

TEST_F(ItemTest, TheRedDot) {
  struct Case {
    const char* name;
    std::vector<RowSpec> rows;
    Stacks held;
    bool dot;
  };
  const Case cases[] = {
      {"nothing held", {{1, "Consumable"}, {3, "SoulStone", 10}}, {}, false},
      {"a consumable only", {{1, "Consumable"}}, {{1, 9}}, false},
      {"a fixed box", {{2, "Fixed"}}, {{2, 1}}, true},
      {"an empty stack of a fixed box still counts", {{2, "Fixed"}}, {{2, 0}}, true},
      {"a choice box", {{8, "Choiceitem"}}, {{8, 1}}, true},
      {"a hero choice box", {{8, "Choicehero"}}, {{8, 1}}, true},
      {"a timer", {{8, "Timer"}}, {{8, 1}}, true},
      {"a random box", {{6, "Random"}}, {{6, 1}}, true},
      {"a recovery item is no box", {{8, "Recover"}}, {{8, 1}}, false},
      {"a box row without stack", {{2, "Fixed"}}, {{99, 1}}, false},
      {"a stack without row", {{1, "Consumable"}}, {{99, 1}}, false},
      {"soul stones short", {{3, "SoulStone", 10}}, {{3, 9}}, false},
      {"soul stones enough", {{3, "SoulStone", 10}}, {{3, 10}}, true},
      {"a soul stone needing 0 with none held", {{3, "SoulStone", 0}}, {}, true},
      {"a soul stone needing -1 with none held", {{3, "SoulStone", -1}}, {}, true},
      {"one of two soul stones enough",
       {{3, "SoulStone", 10}, {9, "SoulStone", 2}},
       {{3, 1}, {9, 2}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group = registrytest::MakeMinimalGroup();
    for (const RowSpec& r : c.rows) {
      auto row = registrytest::AddRow(group->ItemTable);
      row->Index = r.index;
      row->Type = r.type;
      row->Count = r.count;
    }
    InitOk();
    Hold(c.held);
    EXPECT_EQ(items().GetItemReddot(), c.dot);
  }
}

TEST_F(ItemTest, NullRecordsInAListAreSkipped) {
  Rows();
  Hold({{1, 5}});
  auto list = List({{3, 2}});
  list->insert(list->begin(), nullptr);
  items().ImportItem(list);
  EXPECT_EQ(Held(), (Stacks{{1, 5}, {3, 2}}));
  EXPECT_EQ(events, 1);
  list = List({{1, 1}});
  list->push_back(nullptr);
  items().IncreaseItem(list);
  items().DecreaseItem(list);
  EXPECT_EQ(Held(), (Stacks{{1, 5}, {3, 2}}));
}

TEST_F(ItemTest, ReleaseEmptiesTheListAndDropsTheSubscribers) {
  Rows();
  Hold({{1, 5}});
  int late = 0;
  ItemManager::OnChangeItemValue.add([&late] { ++late; });
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
  EXPECT_TRUE(items().GetItemList()->empty());
  items().ImportItem(std::make_shared<D::SItem>(1, 1));
  EXPECT_EQ(late, 0);
  EXPECT_EQ(events, 0);
}

}  // namespace
