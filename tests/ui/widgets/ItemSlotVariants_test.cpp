// The concrete item slots: which information popup a click asks for (kind by kind, in the
// info slot's order), the red dot, the table reward's hero count and cost text, the choice slot
// that does not refill for the same id, the upgrade material's limits, the chance text and the
// skin shade.

#include "ui/widgets/ItemSlotVariants.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotWorld.h"

namespace uitest {
namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

// Supplies one weapon, one hero and an owned amount the tests can change. The reward hooks and
// slot events are static, so whatever a test installs has to be removed again in TearDown.
class ItemSlotVariantsTest : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    PopupTemplates::RegisterCommonPopups();
    auto group = registrytest::MakeMinimalGroup();
    auto equip = registrytest::AddRow(group->EquipmentTable);
    equip->Index = 301, equip->EquipSlot = "WEAPON", equip->Grade = 3, equip->IconName = "Sword";
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = 15, unit->Enable = true, unit->UnitType = "HERO", unit->INITGrade = 3;
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    InfoPopups::OpenedLog.clear();
    // The hook reads the member each time it is called, so a test sets the owned amount before it
    // fills a slot. It captures this fixture and must not outlive it.
    RewardEnvironment::ItemAmount = [this](int32_t) { return owned; };
  }
  // Several of these callbacks capture the fixture or a test's local variables by reference. Left
  // in place, they would run against dead objects in the next test.
  void TearDown() override {
    RewardEnvironment::ItemAmount = nullptr;
    RewardEnvironment::Wallet = nullptr;
    InfoPopups::OpenedLog.clear();
    ItemSelectSlot::OnSelectItem.clear();
    UpgradeEquipSlot::OnSelectItemEvent.clear();
    SkinInfoSlot::IsUseSkin = nullptr;
    ItemSlotWorld::TearDown();
  }
  // Returns the requests logged since the last call and empties the log, so consecutive checks in
  // one test do not see each other's popups.
  std::vector<std::string> Opened() { return std::exchange(InfoPopups::OpenedLog, {}); }
  // The index is fixed at 7, which is the 7 in the expected popup arguments. The count is the
  // row's own field, apart from the owned amount.
  static TableData::TableData_Item ItemRow(const char* type, int32_t count) {
    TableData::TableData_Item row;
    row.Index = 7, row.Type = type, row.Count = count, row.Quality = 2, row.UIIcon = "Icon_Potion";
    return row;
  }
  int64_t owned = 0;
};

TEST_F(ItemSlotVariantsTest, AnInfoSlotOpensThePopupOfItsItemKind) {
  struct Case {
    const char* type;
    int32_t count;
    std::vector<std::string> opened;
  };
  // With a count of 0 a Random item gets the plain description marked "info". With a count of 1
  // the kind decides: Consumable, Enhance and Event get the description marked "use", Random gets
  // its own popup, and the last three kinds open nothing.
  const Case cases[] = {
      {"Consumable", 0, {"ItemDescriptionPopup.InitializePopup(Consumable,7,info)"}},
      {"Random", 0, {"ItemDescriptionPopup.InitializePopup(Random,7,info)"}},
      {"Consumable", 1, {"ItemDescriptionPopup.InitializePopup(Consumable,7,use)"}},
      {"Enhance", 1, {"ItemDescriptionPopup.InitializePopup(Enhance,7,use)"}},
      {"Event", 1, {"ItemDescriptionPopup.InitializePopup(Event,7,use)"}},
      {"Choiceitem", 1, {"ItemSelectUsePopup.InitializePopup(Choiceitem,7)"}},
      {"Choicehero", 1, {"ItemSelectUsePopup.InitializePopup(Choicehero,7)"}},
      {"Fixed", 1, {"ItemFixedPopup.InitializePopup(7)"}},
      {"Timer", 1, {"ItemUsePopup.InitializePopup(Timer,7)"}},
      {"Recover", 1, {"ItemUsePopup.InitializePopup(Recover,7)"}},
      {"SoulStone", 1, {"ItemUsePopup.InitializePopup(SoulStone,7)"}},
      {"Equipment", 1, {"ItemUsePopup.InitializePopup(Equipment,7)"}},
      {"Random", 1, {"ItemRandomPopup.InitializePopup(7)"}},
      {"Artifact", 1, {}},
      {"Ability", 1, {}},
      {"Unknown", 1, {}},
  };
  // The slot is reused for all kinds, so a popup target left from the previous fill would show up
  // as a wrong entry.
  auto* slot = MakeSlot<ItemInfoSlot>();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.type) + " count " + std::to_string(k.count));
    // The slot is given a pointer to this row, so the row is declared where it stays alive through
    // the click.
    const TableData::TableData_Item row = ItemRow(k.type, k.count);
    slot->InitItemBox(&row);
    Click(*slot);
    EXPECT_EQ(Opened(), k.opened);
  }
}

TEST_F(ItemSlotVariantsTest, AnInfoSlotOpensEachKindItHoldsAndTheLastFillClearsTheOthers) {
  auto* slot = MakeSlot<ItemInfoSlot>();
  ZKShare::Define::SEquip equip;
  equip.tableid = 301, equip.lv = 2;
  // The second argument is the faction, which comes back as "faction 4" in the popup request
  // together with the piece's own level 2.
  slot->InitItemBox(equip, 4);
  Click(*slot);
  EXPECT_EQ(Opened(),
            std::vector<std::string>{"EquipInfomationPopup.InitializePopup(301,lv 2,faction 4)"});
  // A furniture set: the count is its size, the popup the first object's.
  HousingObjSet set;
  // Three objects with different ids, so the expected "object 91" proves the popup takes the first
  // one and not the set's own id 5.
  for (int32_t id : {91, 92, 93}) {
    auto obj = std::make_shared<ZKShare::Define::SHousingObj>();
    obj->housingobjid = id;
    set.ObjectList.push_back(obj);
  }
  set.tableId = 5;
  slot->InitItemBox(set);
  // The slot held a weapon just before. A zero here shows that filling it with a furniture set
  // dropped the old equipment id.
  EXPECT_EQ(slot->m_nEquipIndex, 0);
  Click(*slot);
  EXPECT_EQ(Opened(), std::vector<std::string>{"HousingInfoPopup.InitPopup(object 91,NONE)"});
  // A profile frame opens nothing.
  TableData::TableData_Profileskin frame;
  frame.index = 3;
  // The furniture set would still open its popup if this fill did not clear it, so an empty log
  // shows both that frames open nothing and that the set is gone.
  slot->InitItemBox(&frame, 0);
  Click(*slot);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(ItemSlotVariantsTest, TheRedDotFollowsTheKindAndASoulStoneWaitsForItsCount) {
  auto* slot = MakeSlot<ItemInfoSlot>();
  engine::SceneObject* dot = engine::create_object("RedDot", &slot->object());
  slot->m_RedDot = dot;
  struct Case {
    const char* type;
    int64_t owned;
    bool shown;
  };
  // The row's count of 30 is the soul stone's threshold: 29 owned keeps the dot hidden and 30
  // shows it. Choice and random items show it even with none owned, and the last two kinds do not
  // show it even with 99.
  const Case cases[] = {{"Choiceitem", 0, true},   {"Random", 0, true},
                        {"SoulStone", 29, false},  {"SoulStone", 30, true},
                        {"Consumable", 99, false}, {"Equipment", 99, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.type) + " " + std::to_string(k.owned));
    // Set before the fill, because the dot is checked right after it and must already reflect the
    // owned amount.
    owned = k.owned;
    const TableData::TableData_Item row = ItemRow(k.type, 30);
    slot->InitItemBox(&row);
    EXPECT_EQ(dot->active_self(), k.shown);
  }
  ZKShare::Define::SEquip equip;
  equip.tableid = 301;
  slot->InitItemBox(equip, 0);
  EXPECT_FALSE(dot->active_self());
}

TEST_F(ItemSlotVariantsTest, ATableRewardShowsTwoHeroesAndOpensByItsKind) {
  auto* slot = MakeSlot<ItemTableRewardSlot>();
  Rewards hero;
  hero.wealth = Wealth::HERO;
  // The table manager owns this row, so the shared pointer gets a deleter that does nothing. An
  // ordinary one would free table memory when the reward goes away.
  hero.Hero.tUnit = std::shared_ptr<const TableData::TableData_Unitbase>(
      TableManager::Unit::Base::Find(15), [](auto*) {});
  // A single hero leaves the amount text empty; the number appears from two on.
  for (auto [amount, text] : {std::pair{1, ""}, std::pair{2, "2"}}) {
    hero.Hero.Amount = amount;
    slot->InitializeBox(hero);
    EXPECT_EQ(slot->m_ItemRewardCache->m_Amount->GetText(), text);
  }
  Click(*slot);
  // The 3 agrees with the starting grade in the fixture's row for unit 15.
  EXPECT_EQ(Opened(), std::vector<std::string>{"HeroManagePopup.InitalizeInfo(15,3)"});
  Rewards gold;
  // Neither the wealth kind nor the currency is set, so this relies on a default reward being
  // gold, as the tooltip below confirms.
  gold.Currency.Amount = 5;
  slot->InitializeBox(gold);
  // Drops the sounds of the hero click, so the list below holds the gold click's sound alone.
  ClearSounds();
  Click(*slot);
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Btn_Normal});
  // The whole tooltip list is compared, so this also shows that the hero click before it added
  // none.
  EXPECT_EQ(Tooltips(), "GOLD / Tooltip_Currency_Gold");
}

TEST_F(ItemSlotVariantsTest, ACostShowsTheOwnedAmountGreenWhenEnoughElseRed) {
  auto* slot = MakeSlot<ItemTableRewardSlot>();
  auto wallet = std::make_shared<ZKShare::Define::SCurrency>();
  // The hook shares the wallet object instead of copying its amounts, so the changes made in the
  // loop are visible on the next call.
  RewardEnvironment::Wallet = [wallet] { return wallet; };
  TableData::TableData_Item potion = ItemRow("Consumable", 1);
  struct Case {
    const char* what;
    Rewards cost;
    int64_t gold, star, items;
    const char* text;
  };
  Rewards gold;
  gold.Currency.Amount = 1500;
  Rewards star;
  star.Currency = {Currency::STAR, 25'000};
  Rewards item;
  item.wealth = Wealth::ITEM,
  item.Item = {std::make_shared<const TableData::TableData_Item>(potion), 12'000};
  Rewards exp;
  exp.wealth = Wealth::USEREXP, exp.UserExp.Amount = 1;
  // The colour follows the exact amounts, not the shortened text: 11999 of 12000 is red although
  // it reads 11K of 12K, cut down and not rounded. 1500 is still written out while 20000 becomes
  // 20K, and STAR is never shortened in these cases. Experience is not a payable kind here and
  // gives an empty text.
  const Case cases[] = {
      {"enough gold", gold, 20'000, 0, 0, "<color=#B9FF97>20K</color>/1500"},
      {"too little gold", gold, 1'000, 0, 0, "<color=red>1000</color>/1500"},
      {"STAR in full", star, 0, 123'456, 0, "<color=#B9FF97>123456</color>/25000"},
      {"too few items", item, 0, 0, 11'999, "<color=red>11K</color>/12K"},
      {"enough items", item, 0, 0, 15'000, "<color=#B9FF97>15K</color>/12K"},
      {"another kind", exp, 0, 0, 0, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    wallet->gold = k.gold, wallet->star = k.star, owned = k.items;
    // Hidden on purpose, so the check below proves that writing the cost switches the label back
    // on, even when the text is empty.
    slot->m_ItemRewardCache->m_Amount->object().set_active(false);
    slot->SetLocalizeMaterialAmount(k.cost, engine::ui::TextAnchor::MiddleCenter, 28);
    EXPECT_TRUE(slot->m_ItemRewardCache->m_Amount->object().active_self());
    EXPECT_EQ(slot->m_ItemRewardCache->m_Amount->GetText(), k.text);
  }
}

TEST_F(ItemSlotVariantsTest, AChoiceSlotKeepsItsLookForTheSameIdAndReportsAChosenHero) {
  auto* slot = MakeSlot<ItemSelectSlot>();
  // The arguments are the kind, the slot's place in the list and the row id. The id is what
  // decides later whether the look is rebuilt.
  slot->InitItemBox(ItemSelectBoxType::EQUIP, 2, 301);
  ItemBoxCache& c = *slot->m_ItemRewardCache;
  EXPECT_EQ(Picture(c.m_Icon.get()), "UIEQUIPMENT/Sword");
  // Used as a marker: a refill would show the icon again, so if it stays hidden the second call
  // left the look alone.
  c.m_Icon->object().set_active(false);
  slot->InitItemBox(ItemSelectBoxType::EQUIP, 3, 301);  // same id: not refilled
  EXPECT_FALSE(c.m_Icon->object().active_self());
  Click(*slot);
  EXPECT_EQ(Opened(),
            std::vector<std::string>{"EquipInfomationPopup.InitializePopup(301,lv 0,faction 0)"});
  std::vector<std::pair<int32_t, int32_t>> chosen;
  ItemSelectSlot::OnSelectItem.add(
      [&chosen](int32_t i, int32_t unit) { chosen.emplace_back(i, unit); });
  // A new id does refill the slot. The weapon's id is cleared, the character picture appears, and
  // the click now reports place 4 and unit 15 to the listener.
  slot->InitItemBox(ItemSelectBoxType::UNIT, 4, 15);
  EXPECT_EQ(slot->m_nEquipIndex, 0);
  EXPECT_TRUE(c.m_Character->object().active_self());
  Click(*slot);
  EXPECT_EQ(chosen, (std::vector<std::pair<int32_t, int32_t>>{{4, 15}}));
}

TEST_F(ItemSlotVariantsTest, AnUpgradeMaterialStopsAtItsMaximumWithAToastAndAtZeroSilently) {
  auto* slot = MakeSlot<UpgradeEquipSlot>();
  // The label and the decrease button are made by hand and assigned before InitializeSlot, which
  // writes the text and sets the button's visibility.
  slot->m_MaterialAmount = PopupTemplates::Label(slot->object(), "Material", {0, -70}, {100, 30});
  slot->m_DecreaseButton = engine::create_object("Decrease", &slot->object());
  TableData::TableData_Item stone = ItemRow("Enhance", 1);
  stone.EquipExp = 40;
  std::vector<std::string> events;
  UpgradeEquipSlot::OnSelectItemEvent.add([&events](int32_t i, int32_t exp, int64_t gold) {
    events.push_back(std::to_string(i) + ":" + std::to_string(exp) + ":" + std::to_string(gold));
  });
  // Place 6 in the list, nothing chosen yet and a maximum of 1, hence the text "0/1" and a hidden
  // decrease button.
  slot->InitializeSlot(6, ZKShare::Define::SItem{}, &stone, 0, 1);
  EXPECT_EQ(slot->m_MaterialAmount->GetText(), "0<color=#B3B3B3>/1</color>");
  EXPECT_FALSE(slot->m_DecreaseButton->active_self());
  slot->DecreaseClick();  // below zero: nothing
  Click(*slot);
  const int64_t enhanceGold = TableManager::SystemBasic()->EnhanceGold;
  // Exactly one event after a decrease and a click: the decrease at zero raised none, and it did
  // not fail either.
  ASSERT_EQ(events.size(), 1u);
  // One stone is worth 40 experience, and the gold is that experience times EnhanceGold. The price
  // is read from the tables so the check follows their value.
  EXPECT_EQ(events[0], "6:40:" + std::to_string(40 * enhanceGold));
  // The test plays the listener and passes the new amount 1. That equals the maximum, so the
  // decrease button appears and the next click raises a toast in place of an event.
  slot->RefreshAmount(1);  // the listener's answer
  EXPECT_TRUE(slot->m_DecreaseButton->active_self());
  Click(*slot);  // at the maximum
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(gui->IsShowExistGUI<ToastMessagePopup>());
  // Taking a stone back reports the same experience and gold with a minus sign, so a listener can
  // simply add up what it receives.
  slot->DecreaseClick();
  EXPECT_EQ(events.back(), "6:-40:" + std::to_string(-40 * enhanceGold));
}

TEST_F(ItemSlotVariantsTest, AChanceIsWrittenInItsShortestRoundTripForm) {
  engine::SceneObject* root = engine::create_object("Random", &gui->FrontCanvas()->object());
  auto* random = root->add_component<RandomItemSlot>();
  // The random slot shows its reward through an inner slot. Both that slot and the percent label
  // must be assigned before InitSlot uses them.
  random->m_itemSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*root);
  random->m_percent = PopupTemplates::Label(*root, "Percent", {0, -80}, {100, 30});
  Rewards gold;
  gold.Currency.Amount = 3;
  // The text has just enough digits to read back as the same float: 0.1f gives 0.1 without
  // trailing noise, 33.0f drops its decimals, and 33.333332f needs all eight digits.
  for (auto [chance, text] : {std::pair{12.5f, "12.5%"}, std::pair{0.1f, "0.1%"},
                              std::pair{33.0f, "33%"}, std::pair{33.333332f, "33.333332%"}}) {
    random->InitSlot(gold, chance);
    EXPECT_EQ(random->m_percent->GetText(), text);
  }
  EXPECT_EQ(random->m_itemSlot->m_ItemRewardCache->m_Amount->GetText(), "3");
}

TEST_F(ItemSlotVariantsTest, ASkinIsShadedOnlyWhileNotOwnedAndNotItsOwnOrigin) {
  struct Case {
    int32_t origin;
    bool owned, shaded;
  };
  // A unit whose origin is its own id 15 is unshaded even when not owned. With origin 9 the
  // ownership answer decides: shaded without it, plain with it.
  const Case cases[] = {{15, false, false}, {9, false, true}, {9, true, false}};
  auto* slot = MakeSlot<SkinInfoSlot>();
  slot->m_UnUseText = engine::create_object("UnUse", &slot->object());
  int32_t clicked = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.origin);
    TableData::TableData_Unitbase unit;
    unit.ID = 15, unit.OriginUnitID = k.origin;
    // Installed before the fill, since the shade is settled by InitSkinSlot. The case is captured
    // by value, so the hook does not depend on the loop variable.
    SkinInfoSlot::IsUseSkin = [k](int32_t) { return k.owned; };
    slot->InitSkinSlot(&unit, [&clicked](int32_t id) { clicked = id; });
    EXPECT_EQ(slot->m_UnUseText->active_self(), k.shaded);
    EXPECT_EQ(Picture(slot->m_ItemRewardCache->m_Frame.get()),
              "UISKINROOM/" + DefineSpriteAtlas::HEROSKINFRAME[1]);
    Click(*slot);
    EXPECT_EQ(clicked, 15);
  }
}

TEST_F(ItemSlotVariantsTest, TheRecordedPopupsAndTooltipsKeepOnlyTheLatest) {
  auto* slot = MakeSlot<ItemTableRewardSlot>();
  Rewards exp;
  exp.wealth = Wealth::USEREXP, exp.UserExp.Amount = 1;
  slot->InitializeBox(exp);
  // More rounds than either list keeps. Each round adds one tooltip through the click and one
  // popup request, and the click itself must log no request or the numbers below would shift.
  for (int i = 0; i < 70; ++i) {
    Click(*slot);
    InfoPopups::Request("Popup", "Init", std::to_string(i));
  }
  EXPECT_EQ(ItemBoxCache::OpenedTooltips.size(), ItemBoxCache::kKeptTooltips);
  ASSERT_EQ(InfoPopups::OpenedLog.size(), InfoPopups::kKeptRequests);
  EXPECT_EQ(InfoPopups::OpenedLog.back(), "Popup.Init(69)");
  // Requests 6 to 69 remain, which makes 64; the oldest ones were dropped from the front.
  EXPECT_EQ(InfoPopups::OpenedLog.front(), "Popup.Init(6)");
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Needs no world or tables, because the reader works on the argument text alone.
TEST(InfoPopupsArgs, ASlotViewsArgumentsGiveTheRowLevelAndFaction) {
  struct Case {
    const char* args;
    std::optional<int32_t> id;
    int32_t level, faction;
  } cases[] = {{"301,lv 4,faction 2", 301, 4, 2},
               {"301,lv 4", 301, 4, 0},
               {"null,lv 4,faction 2", std::nullopt, 4, 2},
               {"", std::nullopt, 0, 0},
               {"12,lv x,faction", 12, 0, 0},
               {"7,faction 3,lv 9", 7, 9, 3}};
  for (const Case& c : cases) {
    const InfoPopups::SlotViewArgs read = InfoPopups::ReadSlotViewArgs(c.args);
    // The argument text is added to the message, since the loop would otherwise not tell which
    // case failed.
    EXPECT_EQ(read.id, c.id) << c.args;
    EXPECT_EQ(read.level, c.level) << c.args;
    EXPECT_EQ(read.faction, c.faction) << c.args;
  }
}

}  // namespace
}  // namespace uitest
