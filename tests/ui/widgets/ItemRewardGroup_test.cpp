// The reward group: the boxes of a bag in their fixed order, merged heroes and equipment, the
// view limit and ignore list, the VIP switch, an absent bag, the frame kinds, and the list rows
// it fills.

#include "ui/widgets/ItemRewardGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "support/RegistryFixture.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotWorld.h"

namespace uitest {
namespace {

using namespace ZKShare::Define;
using Box = ItemRewardBoxType;
using Boxes = std::vector<std::string>;

// Applies the setters left to right to one fresh object, so a later setter sees what an earlier
// one wrote. With no setter at all the object keeps its default values.
template <class T, class... F>
Shared<T> Make(F&&... set) {
  auto v = std::make_shared<T>();
  (set(*v), ...);
  return v;
}

Shared<SLittleHero> Hero(int32_t id, int32_t grade, int32_t level = 1) {
  auto h = std::make_shared<SLittleHero>();
  h->tableid = id, h->grade = grade, h->level = level;
  return h;
}
Shared<SEquip> Equip(int32_t id, int32_t lv = 0, int32_t bonus = 0) {
  auto e = std::make_shared<SEquip>();
  e->tableid = id, e->lv = lv, e->bonusid = bonus;
  return e;
}
Shared<SItem> Item(int32_t id, int32_t count) {
  auto i = std::make_shared<SItem>();
  i->tableid = id, i->count = count;
  return i;
}

// "Kind amount" and, per kind, what tells boxes apart.
std::string Describe(const ItemReward& r) {
  // Kind and amount come first for each box, so three merged heroes of row 15 at grade 3 read
  // "Hero 3 15/g3" and a plain gold box reads "Gold 100".
  std::string s = engine::enum_name(r.RewardType) + " " + std::to_string(r.Amount);
  // A case reads just the member that belongs to its kind. The equipment case dereferences the
  // first piece, so an Equip box handed in here must hold one.
  switch (r.RewardType) {
    case Box::Hero:
      return s + " " + std::to_string(r.HeroInfo.tableid) + "/g" + std::to_string(r.HeroInfo.grade);
    case Box::Equip:
      return s + " " + std::to_string(r.EquipSetInfo.Equip->tableid);
    case Box::Item:
      return s + " " + std::to_string(r.ItemInfo.tableid);
    case Box::Skin:
      return s + " " + std::to_string(r.SkinInfo.index);
    case Box::Frame:
      return s + " " + r.Frame.type;
    default:
      return s;
  }
}

// Adds a small table set to the slot world. The popup log is static and outlives a test, so it is
// emptied on both sides of each one.
class ItemRewardGroupTest : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    InitTables(false);
    InfoPopups::OpenedLog.clear();
  }
  void TearDown() override {
    InfoPopups::OpenedLog.clear();
    ItemSlotWorld::TearDown();
  }
  // Builds a whole new table group and hands it to TableManager, so a test can call it again
  // halfway through to change the configuration, as the VIP check does.
  void InitTables(bool vipShow) {
    auto group = registrytest::MakeMinimalGroup();
    // Items 1 and 3 share quality 2 while item 2 has 5. That gives the sorting tests one clear
    // winner and one tie.
    for (auto [id, quality] : {std::pair{1, 2}, {2, 5}, {3, 2}}) {
      auto item = registrytest::AddRow(group->ItemTable);
      item->Index = id, item->Quality = quality, item->Type = "Consumable",
      item->UIIcon = "Icon_Potion";
    }
    // 302 has the higher grade, so it must come out ahead of 301 although FullBag lists 301 first.
    for (auto [id, grade] : {std::pair{301, 3}, {302, 6}}) {
      auto equip = registrytest::AddRow(group->EquipmentTable);
      equip->Index = id, equip->Grade = grade, equip->EquipSlot = "WEAPON",
      equip->IconName = "Sword";
    }
    for (int32_t id : {15, 16}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = id, unit->Enable = true, unit->UnitType = "HERO", unit->INITGrade = 3;
      unit->SkeletonDataName = "Hero_Face";
    }
    auto frame = registrytest::AddRow(group->ProfileSkinTable);
    frame->ProfileSkinType = "PROFILE", frame->index = 4, frame->Use = true,
    frame->ProfileSkinImage = "Frame_Gold";
    // The VipShow row exists only on request. Without it a bag's VIP points give no box.
    if (vipShow) {
      auto config = registrytest::AddRow(group->ConfigTable);
      config->Name = "VipShow", config->Value = "1";
    }
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // Turns the built boxes into text so that a failed comparison prints readable lists. A limit of
  // 0 means no limit, and an empty ignore list refuses nothing.
  static Boxes Build(const SProperty& bag, int32_t limit = 0, std::vector<Box> ignore = {}) {
    Boxes out;
    for (const ItemReward& r : ItemRewardGroup::BuildRewardBoxes(bag, limit, ignore))
      out.push_back(Describe(r));
    return out;
  }
};

// Every kind once, in the bag's own (scrambled) order.
SProperty FullBag() {
  SProperty bag;
  bag.housingobjs = MakeSharedList<Shared<SMiniHousingObj>>(
      {Make<SMiniHousingObj>([](auto& h) { h.tableid = 5; })});
  bag.frames = MakeSharedList<Shared<SFrame>>(
      {Make<SFrame>([](auto& f) { f.type = "PROFILE", f.index = 4; })});
  bag.artifacts =
      MakeSharedList<Shared<SArtifact>>({Make<SArtifact>([](auto& a) { a.artifactid = 9; })});
  bag.items = MakeSharedList<Shared<SItem>>({Item(1, 4), Item(2, 1), Item(3, 6)});
  bag.equips = MakeSharedList<Shared<SEquip>>({Equip(301), Equip(302), Equip(301)});
  // Merging needs both the same row and the same grade: the three 15 at grade 3 become one box of
  // 3, while 15 at grade 4 and 16 at grade 3 stay apart.
  bag.heroes = MakeSharedList<Shared<SLittleHero>>(
      {Hero(15, 3), Hero(16, 3), Hero(15, 4), Hero(15, 3), Hero(15, 3)});
  bag.skins = MakeSharedList<Shared<SSkin>>({Make<SSkin>([](auto& s) { s.index = 15; })});
  // Expected to stay out of the result, because the fixture's tables start without the VipShow
  // row.
  bag.vippoint = 7;
  bag.userexp = 30;
  // The star amount of 0 must leave no Cash box between gold and crystal.
  bag.currency =
      Make<SCurrency>([](auto& c) { c.pvecoin2 = 2, c.gold = 100, c.star = 0, c.crystal = 3; });
  // Two of these four names give a box. The daily quest points and the unknown name are dropped
  // without disturbing the others.
  bag.passpoints = MakeSharedList<Shared<SPassPoint>>(
      {Make<SPassPoint>([](auto& p) { p.name = "ROYALEXP", p.point = 11; }),
       Make<SPassPoint>([](auto& p) { p.name = "DAILYQUESTPOINT", p.point = 5; }),
       Make<SPassPoint>([](auto& p) { p.name = "BATTLEEXP", p.point = 12; }),
       Make<SPassPoint>([](auto& p) { p.name = "nonsense", p.point = 13; })});
  return bag;
}

TEST_F(ItemRewardGroupTest, ABagShowsItsBoxesInTheFixedOrderWithLikeHeroesAndEquipmentMerged) {
  // Within a kind the higher grade or quality leads: hero 15 at grade 4 passes the grade 3 boxes,
  // and item 2 with quality 5 passes items 1 and 3.
  EXPECT_EQ(Build(FullBag()),
            (Boxes{"RoyalExp 11", "BattleExp 12", "Gold 100", "Crystal 3", "PveCoin2 2",
                   "UserExp 30", "Skin 1 15", "Hero 1 15/g4", "Hero 3 15/g3", "Hero 1 16/g3",
                   "Equip 1 302", "Equip 2 301", "Item 1 2", "Item 4 1", "Item 6 3", "Artifact 1",
                   "Frame 1 PROFILE", "HousingObj 1"}));
}

TEST_F(ItemRewardGroupTest, LimitsIgnoredKindsAndTheVipSwitchRefuseBoxes) {
  // Six currencies with distinct amounts, so the text shows which ones a limit or an ignore list
  // removed.
  SProperty six;
  six.currency = Make<SCurrency>([](auto& c) {
    c.gold = 1, c.star = 2, c.heroexp = 3, c.fship = 4, c.crystal = 5, c.dismiss = 6;
  });
  // With a limit of 2 the first two heroes fill the list. The third equals the first, but it is
  // refused before merging, so that box stays at 1 and does not become 2.
  SProperty heroes;
  heroes.heroes = MakeSharedList<Shared<SLittleHero>>({Hero(15, 3), Hero(16, 3), Hero(15, 3)});
  SProperty small;
  small.currency = Make<SCurrency>([](auto& c) { c.gold = 100; });
  small.userexp = 5;
  small.vippoint = 9;
  struct Case {
    const char* what;
    SProperty bag;
    int32_t limit;
    std::vector<Box> ignore;
    Boxes boxes;
  };
  const Case cases[] = {
      {"a limit of 4 keeps the first four",
       six,
       4,
       {},
       {"Gold 1", "Cash 2", "HeroExp 3", "Fship 4"}},
      {"ignored gold leaves the rest in order",
       six,
       0,
       {Box::Gold, Box::Dismiss},
       {"Cash 2", "HeroExp 3", "Fship 4", "Crystal 5"}},
      {"a full list refuses the merge too", heroes, 2, {}, {"Hero 1 15/g3", "Hero 1 16/g3"}},
      {"ignored heroes", heroes, 0, {Box::Hero}, {}},
      {"amounts of 0 and hidden VIP points", small, 0, {}, {"Gold 100", "UserExp 5"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Build(k.bag, k.limit, k.ignore), k.boxes);
  }
  // The same bag is built again after the tables gain the VipShow row, so the extra VipPoint box
  // can come from nothing but the switch.
  InitTables(true);
  EXPECT_EQ(Build(small), (Boxes{"Gold 100", "UserExp 5", "VipPoint 9"}));
}

TEST_F(ItemRewardGroupTest, EqualGradesAndQualitiesKeepTheBagsOrder) {
  SProperty bag;
  // Grade 5 moves to the front, then 16 stays ahead of 15 at grade 3 because the bag lists it
  // first. The id does not break the tie.
  bag.heroes = MakeSharedList<Shared<SLittleHero>>({Hero(16, 3), Hero(15, 5), Hero(15, 3)});
  // Items 3 and 1 tie on quality 2 and keep the bag's order. Item 99 has no table row, yet it
  // still gets a box, here at the end.
  bag.items = MakeSharedList<Shared<SItem>>({Item(3, 1), Item(1, 1), Item(99, 1)});
  EXPECT_EQ(Build(bag), (Boxes{"Hero 1 15/g5", "Hero 1 16/g3", "Hero 1 15/g3", "Item 1 3",
                               "Item 1 1", "Item 1 99"}));
}

TEST_F(ItemRewardGroupTest, AnAbsentBagGivesAnEmptyGroupOrOnlyTheDungeonKey) {
  engine::SceneObject* o = engine::create_object("Group", &gui->FrontCanvas()->object());
  auto* group = o->add_component<ItemRewardGroup>();
  group->InitRewardGroup(nullptr);
  EXPECT_EQ(group->Count(), 0);
  // The key box does not depend on the bag, so a null bag still gives one box.
  group->InitRewardGroup_DungeonKey(nullptr);
  ASSERT_EQ(group->Count(), 1);
  EXPECT_EQ(Describe(group->m_liRewardBoxList[0]), "DungeonKey 1");
  // The ignore list applies to the key as well, and the refill also drops the key box left by the
  // previous call. The group keeps the list, which IsIgnoreType then answers from.
  group->InitRewardGroup_DungeonKey(nullptr, false, 0, {Box::DungeonKey});
  EXPECT_EQ(group->Count(), 0);
  EXPECT_TRUE(group->IsIgnoreType(Box::DungeonKey));
}

TEST_F(ItemRewardGroupTest, AFrameOfAnyKnownKindFillsAndAnUnknownOneIsLoggedAndLeftEmpty) {
  // One box serves all the fills. When the unknown kind arrives, the icon is still showing from
  // the last known one, so the box has to hide it itself.
  auto* box = MakeSlot<ItemRewardBox>();
  // The two spellings of PROFILE show that letter case does not matter in a frame's type.
  for (const char* type : {"PROFILE", "profile", "Icon", "background", "GUILD"}) {
    SCOPED_TRACE(type);
    SFrame frame;
    frame.type = type, frame.index = 4;
    box->InitItemBox({Box::Frame, frame});
    EXPECT_TRUE(box->m_ItemRewardCache->m_Icon->object().active_self());
  }
  // Emptied first, so the message found below must come from the fill that follows.
  engine::log::clear_recent();
  SFrame bogus;
  bogus.type = "BANNER";
  box->InitItemBox({Box::Frame, bogus});
  EXPECT_TRUE(engine::log::recent_contains("ProfileSkinType Error BANNER"));
  EXPECT_FALSE(box->m_ItemRewardCache->m_Icon->object().active_self());
  EXPECT_EQ(Picture(box->m_ItemRewardCache->m_Icon.get()), "-");
}

TEST_F(ItemRewardGroupTest, BoxesFillByKindAndOpenTheirPopups) {
  struct Case {
    const char* what;
    ItemReward reward;
    std::string icon, amount;
    std::vector<std::string> opened;
  };
  // Two equal pieces: the last argument is the amount the box shows, and the missing second piece
  // must not stop the popup for the first.
  EquipSetItem pair(Equip(302), nullptr, 0, 2);
  SLittleHero three = *Hero(15, 13);
  // Item amounts are shortened (12000 reads 12K) but cash is written out in full. A single hero
  // shows no number, and an item without a table row keeps its amount but has neither icon nor
  // popup.
  const Case cases[] = {
      {"an item",
       {Box::Item, *Item(2, 12'000)},
       "UIICON/Icon_Potion",
       "12K",
       {"ItemDescriptionPopup.InitializePopup(Consumable,2,info)"}},
      {"two equal pieces",
       {Box::Equip, pair},
       "UIEQUIPMENT/Sword",
       "2",
       {"EquipInfomationPopup.InitializePopup(302,lv 0,faction 0)"}},
      {"one hero", {Box::Hero, three}, "-", "", {"HeroManagePopup.InitalizeInfo(15,13)"}},
      {"the cash box shows STAR in full",
       {Box::Cash, 1'234'567},
       "UIICON/" + DefineSpriteAtlas::CASH[1],
       "1234567",
       {}},
      {"the dungeon key",
       {Box::DungeonKey, 1},
       "UIICON/" + DefineSpriteAtlas::DUNGEON_ITEM_ICON_BIG[1],
       "1",
       {}},
      {"an item missing from the tables", {Box::Item, *Item(77, 3)}, "-", "3", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new slot for each case, so no icon, text or click target carries over.
    auto* box = MakeSlot<ItemRewardBox>();
    box->InitItemBox(k.reward);
    EXPECT_EQ(Picture(box->m_ItemRewardCache->m_Icon.get()), k.icon);
    EXPECT_EQ(box->m_ItemRewardCache->m_Amount->GetText(), k.amount);
    Click(*box);
    // Takes the log and leaves it empty, so each case is compared with its own click alone.
    EXPECT_EQ(std::exchange(InfoPopups::OpenedLog, {}), k.opened);
  }
}

}  // namespace
}  // namespace uitest
