/*
 * Covers the life of a reward list: it is read from a text or converted from a bag, extended,
 * merged, sorted and searched. The fixture fills a small registry whose rows are chosen so that a
 * lookup by the wrong key or in the wrong order gives a different result. Rewards point to
 * registry rows, so many checks compare row pointers and not contents. Texts and bags follow
 * different rules for names and for values they do not know, and the tests pin down both.
 */
#include "tables/rewards/Helper_Reward.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardBuilders.h"

namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::ResetPointType;
using ZKShare::Define::Wealth;
namespace D = ZKShare::Define;
using rewardtest::Gold;
using rewardtest::OfKind;

// A registry with a few rows of each table a reward can point to.
class HelperReward : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    // The better item is added first, so table order and sorted order differ. Spelling out the
    // first pair's type lets the entries after it be plain braces.
    for (auto [index, quality] : {std::pair{1001, 3}, {1002, 1}}) {
      auto item = registrytest::AddRow(group->ItemTable);
      item->Index = index;
      item->Quality = quality;
    }
    // Unit 101 starts at grade 5 and unit 102 at grade 2, again against the sorted order. The
    // starting grade is what a hero reward without a grade of its own shows.
    for (auto [id, initGrade] : {std::pair{101, 5}, {102, 2}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = id;
      unit->ID = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->INITGrade = initGrade;
    }
    registrytest::AddRow(group->UnitGradeLVTable);  // grade 0: the units' highest level
    // Piece 30 shares its number with the artifact rows below, since an artifact reward carries
    // both an artifact row and an equipment row.
    for (auto [index, grade] : {std::pair{7, 2}, {8, 1}, {30, 4}}) {
      auto equip = registrytest::AddRow(group->EquipmentTable);
      equip->Index = index;
      equip->Grade = grade;
    }
    {
      // Index and UnitID differ, which shows the key in use: SKIN,101 finds this row and SKIN,55
      // does not.
      auto skin = registrytest::AddRow(group->SkinBasicTable);
      skin->Index = 55;
      skin->UnitID = 101;
    }
    // Two levels of one artifact: a reward text takes level 0, while a bag names its level and can
    // reach the second row.
    for (int32_t level : {0, 2}) {
      auto artifact = registrytest::AddRow(group->ArtifactTable);
      artifact->EquipID = 30;
      artifact->EquipLV = level;
    }
    // Both frames have index 3, so the type alone tells them apart. The lower-case type in the
    // first row still matches ICON.
    for (auto [type, index] : {std::pair{"icon", 3}, {"PROFILE", 3}}) {
      auto frame = registrytest::AddRow(group->ProfileSkinTable);
      frame->ProfileSkinType = type;
      frame->index = index;
      frame->Use = true;
    }
    registrytest::AddRow(group->FurnitureTable)->FurnitureID = 9;
    InitOk();
  }

  // Rows come back in the order SetUp added them: 0 is item 1001 and 1 is item 1002. The reference
  // is to the list's own pointer, so comparing with it proves that a reward holds the registry's
  // row and not an equal copy.
  const Shared<const TableData::TableData_Item>& ItemRow(size_t i) const {
    return group->ItemTable->List[i];
  }
  const Shared<const TableData::TableData_Unitbase>& UnitRow(size_t i) const {
    return group->UnitBaseTable->List[i];
  }
};

// A missing list is reported as a failure here and replaced by an empty one, so the caller goes on
// to its own size check instead of reading an optional without a value.
RewardList Read(std::string_view text, int32_t userexp = 0, int32_t vippoint = 0) {
  auto list = Helper_Reward::ReturnRewards(text, userexp, vippoint);
  EXPECT_TRUE(list.has_value()) << text;
  return list.value_or(RewardList{});
}

// ---- Reading reward strings ----

TEST_F(HelperReward, AnEmptyTextGivesNothingNotAnEmptyList) {
  // The whole result is absent here, and the 10 experience and 5 VIP points passed along are lost
  // with it.
  EXPECT_FALSE(Helper_Reward::ReturnRewards("", 10, 5).has_value());
  // A text without any group still makes a list: only the experience and VIP entries.
  for (const char* text : {"[]", " ", "\"\"", "ITEM", "ITEM,1001"}) {
    SCOPED_TRACE(text);
    // A group takes three fields, so ITEM,1001 is one short and adds nothing to the two entries.
    const RewardList list = Read(text, 10, 5);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].wealth, Wealth::USEREXP);
    EXPECT_EQ(list[0].UserExp.Amount, 10);
    EXPECT_EQ(list[1].wealth, Wealth::VIPPOINT);
    EXPECT_EQ(list[1].VipPoint.Amount, 5);
  }
  EXPECT_TRUE(Read("[]", 0, -4).empty());  // only positive experience and VIP points count
}

TEST_F(HelperReward, GroupsAreReadInOrderAfterExperienceAndVipPoints) {
  // VIP points of 0 add no entry, so the three entries are the experience and the two groups.
  const RewardList list = Read("ITEM,1001,5,CURRENCY,GOLD,100", 10, 0);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].wealth, Wealth::USEREXP);
  EXPECT_EQ(list[0].UserExp.Amount, 10);
  EXPECT_EQ(list[1].wealth, Wealth::ITEM);
  EXPECT_EQ(list[1].Item.tItem, ItemRow(0));  // the registry's own row
  EXPECT_EQ(list[1].Item.Amount, 5);
  EXPECT_EQ(list[2].wealth, Wealth::CURRENCY);
  EXPECT_EQ(list[2].Currency.CurrencyType, Currency::GOLD);
  EXPECT_EQ(list[2].Currency.Amount, 100);
  // Equal groups stay apart here; decoration and blanks are ignored; a last group cut short is
  // dropped.
  const RewardList decorated = Read("[\"ITEM\", 1001, 5], [ITEM, 1001, 2], [CURRENCY, GOLD]");
  // Eight fields make two groups of three, and the two left over, CURRENCY and GOLD, are dropped.
  ASSERT_EQ(decorated.size(), 2u);
  EXPECT_EQ(decorated[0].Item.Amount, 5);
  EXPECT_EQ(decorated[1].Item.Amount, 2);
}

// One group of each shape, and what it becomes.
TEST_F(HelperReward, EachKindFillsItsPart) {
  using Check = void (*)(const TableData::TableGroup&, const Rewards&);
  // The checks are lambdas without captures, stored as function pointers, so they cannot reach the
  // fixture and get the tables as a parameter.
  struct Case {
    const char* text;
    Wealth wealth;
    Check check;
  };
  const Case cases[] = {
      {"item,1001,5", Wealth::ITEM,
       [](const TableData::TableGroup& t, const Rewards& r) {
         // The kind was written in lower case and is still recognised.
         EXPECT_EQ(r.Item.tItem, t.ItemTable->List[0]);
         EXPECT_EQ(r.Item.Amount, 5);
       }},
      {"ITEM,4040,5", Wealth::ITEM,  // unknown item: no row
       [](const TableData::TableGroup&, const Rewards& r) {
         // The lookup fails but the reward stays in the list with its amount, so code that uses an
         // item reward has to expect a null row.
         EXPECT_EQ(r.Item.tItem, nullptr);
         EXPECT_EQ(r.Item.Amount, 5);
       }},
      {"ITEM,abc,x", Wealth::ITEM,  // not numbers: id 0, amount 0
       [](const TableData::TableGroup&, const Rewards& r) {
         EXPECT_EQ(r.Item.tItem, nullptr);
         EXPECT_EQ(r.Item.Amount, 0);
       }},
      {"ITEM,1001,3000000000", Wealth::ITEM,  // beyond 32 bits: 0
       [](const TableData::TableGroup&, const Rewards& r) { EXPECT_EQ(r.Item.Amount, 0); }},
      {"BONUS,GOLD,5", Wealth::CURRENCY,  // an unknown kind reads as a currency
       [](const TableData::TableGroup&, const Rewards& r) {
         EXPECT_EQ(r.Currency.CurrencyType, Currency::GOLD);
         EXPECT_EQ(r.Currency.Amount, 5);
       }},
      {"CURRENCY,NOPE,7", Wealth::CURRENCY,
       [](const TableData::TableGroup&, const Rewards& r) {
         // An unknown currency name falls back to GOLD and keeps its amount, so the 7 is counted
         // as gold.
         EXPECT_EQ(r.Currency.CurrencyType, Currency::GOLD);
         EXPECT_EQ(r.Currency.Amount, 7);
       }},
      {"currency,crystal,-3", Wealth::CURRENCY,
       [](const TableData::TableGroup&, const Rewards& r) {
         EXPECT_EQ(r.Currency.CurrencyType, Currency::CRYSTAL);
         // Negative amounts pass through the reader unchanged.
         EXPECT_EQ(r.Currency.Amount, -3);
       }},
      {"HERO,101;SS,1", Wealth::HERO,
       [](const TableData::TableGroup& t, const Rewards& r) {
         EXPECT_EQ(r.Hero.tUnit, t.UnitBaseTable->List[0]);
         // The part after the semicolon is a grade name, and SS stands for 8. It belongs to the
         // second field, so the group still has three fields.
         EXPECT_EQ(r.Hero.grade, 8);
         EXPECT_EQ(r.Hero.Amount, 1);
       }},
      {"HERO,101,2", Wealth::HERO,  // no grade name: the unit's starting grade
       [](const TableData::TableGroup&, const Rewards& r) {
         // The field grade stays 0 to mean that none was given. Grade() then answers the INITGrade
         // of unit 101, which is 5.
         EXPECT_EQ(r.Hero.grade, 0);
         EXPECT_EQ(r.Hero.Grade(), 5);
         EXPECT_EQ(r.Hero.Amount, 2);
       }},
      {"HERO,101;ss,1", Wealth::HERO,  // grade names are matched as written
       [](const TableData::TableGroup&, const Rewards& r) { EXPECT_EQ(r.Hero.Grade(), 5); }},
      {"HERO,x;SS,1", Wealth::HERO,
       [](const TableData::TableGroup&, const Rewards& r) {
         // The number and the grade name are read separately: x gives no unit, yet SS is still
         // taken.
         EXPECT_EQ(r.Hero.tUnit, nullptr);
         EXPECT_EQ(r.Hero.grade, 8);
       }},
      {"EQUIP,7,1", Wealth::EQUIP,
       [](const TableData::TableGroup& t, const Rewards& r) {
         EXPECT_EQ(r.Equip.tEquipment, t.EquipmentTable->List[0]);
         EXPECT_EQ(r.Equip.Amount, 1);
       }},
      {"EQUIP,999,1", Wealth::EQUIP,  // unknown piece: an empty row, never none
       [](const TableData::TableGroup&, const Rewards& r) {
         // The fatal check comes first because the next line reads through the pointer.
         ASSERT_NE(r.Equip.tEquipment, nullptr);
         EXPECT_EQ(r.Equip.tEquipment->Index, 0);
       }},
      {"RESETPOINT,royalexp,4", Wealth::RESETPOINT,
       [](const TableData::TableGroup&, const Rewards& r) {
         // Texts are matched without regard to case here. The same lower-case name inside a bag is
         // not recognised.
         EXPECT_EQ(r.ResetPoint.PointType, ResetPointType::ROYALEXP);
         EXPECT_EQ(r.ResetPoint.Amount, 4);
       }},
      {"RESETPOINT,PASS,4", Wealth::RESETPOINT,
       [](const TableData::TableGroup&, const Rewards& r) {
         EXPECT_EQ(r.ResetPoint.PointType, ResetPointType::DAILYQUESTPOINT);
       }},
      {"SKIN,101,1", Wealth::SKIN,  // the first skin of that unit
       [](const TableData::TableGroup& t, const Rewards& r) {
         // 101 is compared with the skin's UnitID, not with its Index of 55.
         EXPECT_EQ(r.Skin.tSkin, t.SkinBasicTable->List[0]);
         EXPECT_EQ(r.Skin.Amount, 1);
       }},
      {"SKIN,55,1", Wealth::SKIN,
       [](const TableData::TableGroup&, const Rewards& r) { EXPECT_EQ(r.Skin.tSkin, nullptr); }},
      {"ARTIFACT,30,1", Wealth::ARTIFACT,  // level 0, and the piece of that id
       [](const TableData::TableGroup& t, const Rewards& r) {
         // One id leads to two lookups: the artifact row with EquipID 30 and level 0, and the
         // equipment row with Index 30, third in its table.
         EXPECT_EQ(r.Artifact.tArtifact, t.ArtifactTable->List[0]);
         EXPECT_EQ(r.Artifact.tEquipment, t.EquipmentTable->List[2]);
         EXPECT_EQ(r.Artifact.Amount, 1);
       }},
      {"DUNGEONITEM,12,3", Wealth::DUNGEONITEM,
       [](const TableData::TableGroup&, const Rewards& r) {
         // A dungeon item carries the bare id and no table row.
         EXPECT_EQ(r.DungeonItem.id, 12);
         EXPECT_EQ(r.DungeonItem.Amount, 3);
       }},
      {"FRAME,ICON,3", Wealth::FRAME,  // the third field is the index; one frame
       [](const TableData::TableGroup& t, const Rewards& r) {
         // A frame text has no amount: its 3 picks the row, and the amount is 1 even when no row
         // is found.
         EXPECT_EQ(r.Frame.tFrame, t.ProfileSkinTable->List[0]);
         EXPECT_EQ(r.Frame.Amount, 1);
       }},
      {"FRAME,circle,3", Wealth::FRAME,  // an unknown type reads as PROFILE
       [](const TableData::TableGroup& t, const Rewards& r) {
         EXPECT_EQ(r.Frame.tFrame, t.ProfileSkinTable->List[1]);
       }},
      {"FRAME,ICON,4", Wealth::FRAME,
       [](const TableData::TableGroup&, const Rewards& r) {
         EXPECT_EQ(r.Frame.tFrame, nullptr);
         EXPECT_EQ(r.Frame.Amount, 1);
       }},
      {"FURNITURE,9,2", Wealth::FURNITURE,
       [](const TableData::TableGroup& t, const Rewards& r) {
         EXPECT_EQ(r.Furniture.tFurniture, t.FurnitureTable->List[0]);
         EXPECT_EQ(r.Furniture.Amount, 2);
       }},
      {"FURNITURE,8,2", Wealth::FURNITURE,
       [](const TableData::TableGroup&, const Rewards& r) {
         EXPECT_EQ(r.Furniture.tFurniture, nullptr);
       }},
      // Experience and VIP points inside a text carry the text's amount.
      {"USEREXP,0,40", Wealth::USEREXP,
       [](const TableData::TableGroup&, const Rewards& r) { EXPECT_EQ(r.UserExp.Amount, 40); }},
      {"vippoint,x,7", Wealth::VIPPOINT,
       [](const TableData::TableGroup&, const Rewards& r) { EXPECT_EQ(r.VipPoint.Amount, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RewardList list = Read(c.text);
    // The size has to be certain before the entry is read, and the kind is checked before c.check
    // looks at the part that belongs to it.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].wealth, c.wealth);
    c.check(*group, list[0]);
  }
}

// ---- Reward bags ----

TEST_F(HelperReward, ABagConvertsInItsFixedOrder) {
  EXPECT_TRUE(Helper_Reward::ConvertSpropertyToRewardList(nullptr).empty());
  EXPECT_TRUE(
      Helper_Reward::ConvertSpropertyToRewardList(std::make_shared<D::SProperty>()).empty());

  // The bag is filled in the reverse of the expected order, housing first and experience last, so
  // the order of the result can only come from the conversion.
  auto bag = std::make_shared<D::SProperty>();
  bag->housingobjs = std::make_shared<std::vector<Shared<D::SMiniHousingObj>>>();
  bag->housingobjs->push_back(std::make_shared<D::SMiniHousingObj>());
  bag->housingobjs->back()->tableid = 9;
  bag->frames = std::make_shared<std::vector<Shared<D::SFrame>>>();
  // In a bag the type is taken as written: ICON finds its row, icon does not, although a text
  // accepts either.
  for (auto [type, index] : {std::pair{"ICON", 3}, {"icon", 3}}) {
    auto frame = std::make_shared<D::SFrame>();
    frame->type = type;
    frame->index = index;
    bag->frames->push_back(frame);
  }
  bag->artifacts = std::make_shared<std::vector<Shared<D::SArtifact>>>();
  bag->artifacts->push_back(std::make_shared<D::SArtifact>());
  bag->artifacts->back()->artifactid = 30;
  // Level 2 selects the second artifact row, where a text would have taken the first.
  bag->artifacts->back()->level = 2;
  bag->passpoints = std::make_shared<std::vector<Shared<D::SPassPoint>>>();
  for (const char* name : {"ROYALEXP", "royalexp"}) {
    auto point = std::make_shared<D::SPassPoint>();
    point->name = name;  // as sent: not upper-cased here
    point->point = 3;
    bag->passpoints->push_back(point);
  }
  bag->heroes = std::make_shared<std::vector<Shared<D::SLittleHero>>>();
  bag->heroes->push_back(std::make_shared<D::SLittleHero>());
  bag->heroes->back()->tableid = 102;
  // A grade sent with the hero wins over the unit's starting grade, which is 2 for unit 102.
  bag->heroes->back()->grade = 7;
  bag->skins = std::make_shared<std::vector<Shared<D::SSkin>>>();
  bag->skins->push_back(std::make_shared<D::SSkin>());
  bag->skins->back()->index = 101;
  bag->equips = std::make_shared<std::vector<Shared<D::SEquip>>>();
  bag->equips->push_back(std::make_shared<D::SEquip>(7));
  bag->items = std::make_shared<std::vector<Shared<D::SItem>>>();
  bag->items->push_back(std::make_shared<D::SItem>(1002, 4));
  bag->items->push_back(nullptr);  // an absent entry adds nothing
  bag->currency = std::make_shared<D::SCurrency>();
  bag->currency->pvecoin2 = 3;
  bag->currency->gold = 10;
  // A negative amount is not zero, so it gets its entry.
  bag->currency->heroexp = -2;
  // Zero VIP points add no entry. That leaves fourteen: experience, three currencies, item,
  // equipment, skin, hero, two pass points, artifact, two frames and furniture.
  bag->vippoint = 0;
  bag->userexp = 6;

  const RewardList list = Helper_Reward::ConvertSpropertyToRewardList(bag);
  const std::vector<Wealth> kinds = {
      Wealth::USEREXP,  Wealth::CURRENCY, Wealth::CURRENCY, Wealth::CURRENCY,   Wealth::ITEM,
      Wealth::EQUIP,    Wealth::SKIN,     Wealth::HERO,     Wealth::RESETPOINT, Wealth::RESETPOINT,
      Wealth::ARTIFACT, Wealth::FRAME,    Wealth::FRAME,    Wealth::FURNITURE};
  ASSERT_EQ(list.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(list[i].wealth, kinds[i]) << i;
  EXPECT_EQ(list[0].UserExp.Amount, 6);
  // Currencies with a non-zero amount, in the order of the currency kinds.
  EXPECT_EQ(list[1].Currency.CurrencyType, Currency::GOLD);
  EXPECT_EQ(list[1].Currency.Amount, 10);
  EXPECT_EQ(list[2].Currency.CurrencyType, Currency::HERO_EXP);
  EXPECT_EQ(list[2].Currency.Amount, -2);
  EXPECT_EQ(list[3].Currency.CurrencyType, Currency::PVECOIN2);
  EXPECT_EQ(list[4].Item.tItem, ItemRow(1));
  EXPECT_EQ(list[4].Item.Amount, 4);
  EXPECT_EQ(list[5].Equip.tEquipment->Index, 7);
  EXPECT_EQ(list[5].Equip.Amount, 1);
  EXPECT_EQ(list[6].Skin.tSkin, group->SkinBasicTable->List[0]);
  EXPECT_EQ(list[7].Hero.tUnit, UnitRow(1));
  EXPECT_EQ(list[7].Hero.Grade(), 7);
  EXPECT_EQ(list[7].Hero.Amount, 1);
  EXPECT_EQ(list[8].ResetPoint.PointType, ResetPointType::ROYALEXP);
  EXPECT_EQ(list[8].ResetPoint.Amount, 3);
  // The lower-case name matches no type and becomes BATTLEEXP. An entry is still made, so both
  // points of the bag appear in the list.
  EXPECT_EQ(list[9].ResetPoint.PointType, ResetPointType::BATTLEEXP);
  EXPECT_EQ(list[10].Artifact.tArtifact, group->ArtifactTable->List[1]);
  EXPECT_EQ(list[10].Artifact.tEquipment->Index, 30);
  EXPECT_EQ(list[11].Frame.tFrame, group->ProfileSkinTable->List[0]);
  EXPECT_EQ(list[12].Frame.tFrame, nullptr);  // "icon" names no type: End, which has no rows
  EXPECT_EQ(list[13].Furniture.tFurniture, group->FurnitureTable->List[0]);
  EXPECT_EQ(list[13].Furniture.Amount, 1);
}

TEST_F(HelperReward, AddRewardsAppendsOnlyWhatCounts) {
  // A bare number is enough for experience and VIP points, but it does not say which currency or
  // item is meant, so those kinds append nothing. Zero is skipped and -5 experience is kept,
  // unlike in ReturnRewards, which takes only positive experience.
  struct Case {
    Wealth wealth;
    int32_t value;
    bool appended;
  };
  const Case cases[] = {{Wealth::USEREXP, 5, true},   {Wealth::USEREXP, -5, true},
                        {Wealth::USEREXP, 0, false},  {Wealth::VIPPOINT, 3, true},
                        {Wealth::CURRENCY, 5, false}, {Wealth::ITEM, 5, false}};
  for (const Case& c : cases) {
    // One entry is already there, which shows that the new one goes to the end and the old one
    // stays.
    RewardList list{Gold(1)};
    Helper_Reward::AddRewards(list, c.wealth, c.value);
    ASSERT_EQ(list.size(), c.appended ? 2u : 1u) << engine::enum_name(c.wealth) << c.value;
    if (c.appended) {
      EXPECT_EQ(list[1].wealth, c.wealth);
      EXPECT_EQ(c.wealth == Wealth::USEREXP ? list[1].UserExp.Amount : list[1].VipPoint.Amount,
                c.value);
    }
  }
  // Absent or empty sources append nothing.
  RewardList list;
  // Typed null pointers, because a bare nullptr would not say which overload is meant. The next
  // call passes a currency object that exists but has no amounts.
  Helper_Reward::AddRewards(list, Shared<D::SCurrency>());
  Helper_Reward::AddRewards(list, std::make_shared<D::SCurrency>());
  Helper_Reward::AddRewards(list, SharedList<Shared<D::SItem>>());
  Helper_Reward::AddRewards(list, SharedList<Shared<D::SFrame>>());
  Helper_Reward::AddRewards(list, std::make_shared<std::vector<Shared<D::SEquip>>>());
  EXPECT_TRUE(list.empty());
}

// ---- Merging and order ----

TEST_F(HelperReward, CombiningMergesEachGroupIntoItsFirstMember) {
  RewardList list = Read("CURRENCY,GOLD,100,ITEM,1001,1,CURRENCY,GOLD,50");
  RewardList& same = Helper_Reward::CombineRewardList(list, false);
  // The list is merged in place and returned by reference, so the caller's own list changes.
  EXPECT_EQ(&same, &list);
  ASSERT_EQ(list.size(), 2u);
  // 100 + 50, kept at the place of the first gold entry. The later gold entry is gone.
  EXPECT_EQ(list[0].Currency.Amount, 150);
  EXPECT_EQ(list[1].Item.Amount, 1);

  // Runs of three and more, heroes kept apart, first members in their order.
  list = Read(
      "HERO,101,1,CURRENCY,GOLD,1,ITEM,1001,1,ITEM,1002,1,ITEM,1001,2,CURRENCY,GOLD,3,"
      "HERO,101,1,ITEM,1001,4,ITEM,4040,1,ITEM,4040,1",
      7, 0);
  // Copying an element of the vector into itself is allowed: push_back handles it even when the
  // storage has to grow.
  list.push_back(list[0]);  // experience again, at the end
  Helper_Reward::CombineRewardList(list, false);
  // Twelve entries go in. One gold, two items 1001 and one experience are folded into earlier
  // entries, which leaves eight.
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[0].wealth, Wealth::USEREXP);
  // 7 from the start of the list and 7 from its end meet at the first place.
  EXPECT_EQ(list[0].UserExp.Amount, 14);
  EXPECT_EQ(list[1].wealth, Wealth::HERO);
  EXPECT_EQ(list[2].Currency.Amount, 4);
  EXPECT_EQ(list[3].Item.tItem, ItemRow(0));
  // 1 + 2 + 4, gathered from three places with other rewards between them.
  EXPECT_EQ(list[3].Item.Amount, 7);
  EXPECT_EQ(list[4].Item.tItem, ItemRow(1));
  // This hero equals the one at place 1 in unit, grade and amount and still keeps its own slot.
  EXPECT_EQ(list[5].wealth, Wealth::HERO);
  // Items without their row are never merged.
  EXPECT_EQ(list[6].Item.tItem, nullptr);
  EXPECT_EQ(list[7].Item.tItem, nullptr);
}

TEST_F(HelperReward, SortingPutsSkinsFirstAndFurnitureLast) {
  RewardList list = Read(
      "FURNITURE,9,1,CURRENCY,CRYSTAL,1,ITEM,1001,1,DUNGEONITEM,1,1,SKIN,101,1,ITEM,1002,1,"
      "CURRENCY,GOLD,1,HERO,101,1,EQUIP,7,1,FRAME,ICON,3,ARTIFACT,30,1,RESETPOINT,ROYALEXP,1,"
      "HERO,102,1,EQUIP,8,1",
      1, 1);
  // With true the list is also sorted. Nothing here can be merged, so the sixteen entries stay
  // sixteen and only their order changes.
  Helper_Reward::CombineRewardList(list, true);
  struct Expected {
    Wealth wealth;
    // Decides the order inside one kind, the lower value first: quality 1 comes before 3, though
    // item 1001 with quality 3 was read first. For the other kinds it is 0 and not compared.
    int32_t key;  // currency kind, item quality, starting grade or equipment grade
  };
  const Expected expected[] = {
      {Wealth::SKIN, 0},     {Wealth::FRAME, 0},    {Wealth::ITEM, 1},
      {Wealth::ITEM, 3},     {Wealth::ARTIFACT, 0}, {Wealth::EQUIP, 1},
      {Wealth::EQUIP, 2},    {Wealth::HERO, 2},     {Wealth::HERO, 5},
      {Wealth::CURRENCY, 0}, {Wealth::CURRENCY, 3}, {Wealth::RESETPOINT, 0},
      {Wealth::USEREXP, 0},  {Wealth::VIPPOINT, 0}, {Wealth::DUNGEONITEM, 0},
      {Wealth::FURNITURE, 0}};
  // The sizes must agree before the loop, which uses one index for both the list and the expected
  // table.
  ASSERT_EQ(list.size(), std::size(expected));
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].wealth, expected[i].wealth);
    switch (list[i].wealth) {
      case Wealth::CURRENCY:
        EXPECT_EQ(engine::to_underlying(list[i].Currency.CurrencyType), expected[i].key);
        break;
      case Wealth::ITEM:
        EXPECT_EQ(list[i].Item.tItem->Quality, expected[i].key);
        break;
      case Wealth::HERO:
        EXPECT_EQ(list[i].Hero.tUnit->INITGrade, expected[i].key);
        break;
      case Wealth::EQUIP:
        EXPECT_EQ(list[i].Equip.tEquipment->Grade, expected[i].key);
        break;
      default:
        break;
    }
  }
}

TEST_F(HelperReward, CompareAnswersTheSignOfTheOrder) {
  // Item 1002 has quality 1 and item 1001 has quality 3, so the larger index is the lower one in
  // this order.
  const Rewards itemLow = Read("ITEM,1002,1")[0];
  const Rewards itemHigh = Read("ITEM,1001,1")[0];
  const Rewards unknownItem = Read("ITEM,4040,1")[0];
  EXPECT_LT(Sort_TableReward::Compare(OfKind(Wealth::SKIN), OfKind(Wealth::FURNITURE)), 0);
  EXPECT_GT(Sort_TableReward::Compare(OfKind(Wealth::FURNITURE), OfKind(Wealth::SKIN)), 0);
  EXPECT_LT(Sort_TableReward::Compare(itemLow, itemHigh), 0);
  EXPECT_GT(Sort_TableReward::Compare(itemHigh, itemLow), 0);
  EXPECT_LT(Sort_TableReward::Compare(unknownItem, itemLow), 0);  // no row: quality 0
  // Two skins without rows compare as equal, so the comparison copes with missing rows on both
  // sides.
  EXPECT_EQ(Sort_TableReward::Compare(OfKind(Wealth::SKIN), OfKind(Wealth::SKIN)), 0);
  EXPECT_EQ(Sort_TableReward::Compare(Gold(1), Gold(500)), 0);  // amounts do not count
  // A kind given by a number no kind has is outside the order and comes first.
  EXPECT_LT(Sort_TableReward::Compare(OfKind(static_cast<Wealth>(99)), OfKind(Wealth::SKIN)), 0);
  // One entry for each of the twelve kinds in the sorting test. The count is taken after kind 99
  // was compared, so that comparison added no entry.
  EXPECT_EQ(Sort_TableReward::mWealthTable.size(), 12u);
}

// ---- Finding a reward ----

TEST_F(HelperReward, FindSameRewardIndexMatchesTheBagsSingleReward) {
  // The places used below: 0 is the experience, 1 gold, 2 the item, 3 and 4 the two heroes, 5 the
  // skin, 6 the artifact, 7 the frame, 8 furniture, 9 pass points, 10 equipment and 11 the unknown
  // item.
  const RewardList list = Read(
      "CURRENCY,GOLD,100,ITEM,1001,2,HERO,101,1,HERO,101;SS,1,SKIN,101,1,ARTIFACT,30,1,"
      "FRAME,ICON,3,FURNITURE,9,1,RESETPOINT,BATTLEEXP,3,EQUIP,7,1,ITEM,4040,1",
      20, 0);
  // Makes a new bag, lets the given function fill it and returns it, so each case below can state
  // its bag in one expression.
  auto bagOf = [](auto fill) {
    auto bag = std::make_shared<D::SProperty>();
    fill(*bag);
    return bag;
  };
  struct Case {
    const char* name;
    Shared<D::SProperty> bag;
    // The place of the match in the list, or -1 for none.
    int32_t index;
  };
  // Amounts must agree for experience, gold and items. An artifact matches by its id alone: the
  // bag has level 2, the text gave level 0. The unknown item is in the list with the same amount,
  // but without a row it matches nothing.
  const Case cases[] = {
      {"no bag", nullptr, -1},
      {"empty bag", std::make_shared<D::SProperty>(), -1},
      {"experience", bagOf([](D::SProperty& b) { b.userexp = 20; }), 0},
      {"experience, other amount", bagOf([](D::SProperty& b) { b.userexp = 21; }), -1},
      {"gold", bagOf([](D::SProperty& b) { (void)b.AddCurrency(Currency::GOLD, 100); }), 1},
      {"gold, other amount",
       bagOf([](D::SProperty& b) { (void)b.AddCurrency(Currency::GOLD, 50); }), -1},
      {"item", bagOf([](D::SProperty& b) { b.AddItem(1001, 2); }), 2},
      {"item, other count", bagOf([](D::SProperty& b) { b.AddItem(1001, 1); }), -1},
      {"unknown item", bagOf([](D::SProperty& b) { b.AddItem(4040, 1); }), -1},
      // Grade 5 is the unit's starting grade: the reward without a grade shows it.
      {"hero at starting grade", bagOf([](D::SProperty& b) { b.AddHero(101, 5, 1); }), 3},
      {"hero at grade 8", bagOf([](D::SProperty& b) { b.AddHero(101, 8, 1); }), 4},
      {"hero at grade 6", bagOf([](D::SProperty& b) { b.AddHero(101, 6, 1); }), -1},
      {"skin", bagOf([](D::SProperty& b) { b.AddSkin(101); }), 5},
      {"artifact", bagOf([](D::SProperty& b) { b.AddArtifact(30, 2); }), 6},
      {"frame", bagOf([](D::SProperty& b) { b.AddFrame("ICON", 3); }), 7},
      {"furniture", bagOf([](D::SProperty& b) { b.AddHousingObj(9); }), 8},
      {"pass points", bagOf([](D::SProperty& b) { b.AddPassPoint("BATTLEEXP", 3); }), 9},
      {"equipment", bagOf([](D::SProperty& b) { b.AddEquip(7, 0); }), 10},
      // Two rewards in the bag: no match, even though both are in the list.
      {"two rewards", bagOf([](D::SProperty& b) {
         (void)b.AddCurrency(Currency::GOLD, 100);
         // Gold alone would give 1 and this item alone 2. Together they make a bag with no single
         // reward to look for.
         b.AddItem(1001, 2);
       }),
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is shared by the cases, which works because the search takes it without changing
    // it.
    EXPECT_EQ(Helper_Reward::FindSameRewardIndex(list, c.bag), c.index);
  }
}

}  // namespace
