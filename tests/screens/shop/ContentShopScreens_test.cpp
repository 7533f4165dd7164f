// The content shop screen against the loopback game server, through the UI driver: the camp's
// entrance sends Enter and opens the camp's shop; the unlocked shops' buttons and a category
// switch; a STAR line bought after its question; a reset through its popup; a daily shop left
// open past midnight re-entering one second after it. Tables cover the shelves, the price and
// badge texts, the top bar's currencies and the requirement groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScreens.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/shop/ContentShopManager.h"
#include "core/TimeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/ContentShopPopup.h"
#include "screens/shop/ContentShopResetPopup.h"
#include "tables/registry/Equip.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiServices.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Category = DefineContentShop::ContentShopCategoryType;
namespace D = ZKShare::Define;

// Prefix of the scene paths below; the trailing slash lets a child's name be appended directly.
constexpr const char* kShop = "Front/ContentShopPopup/";

class ContentShopScreenTest : public shopscreens::ShopScreenTest {
 protected:
  // The base SetUp runs first because it logs in and brings up the GUI manager and services that
  // the registrations and tables below build on.
  void SetUp() override {
    ShopScreenTest::SetUp();
    PopupTemplates::RegisterCommonPopups();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    // Rewards read the wallet through this hook, which asks the account on each call, so a
    // currency update made later in a test is seen.
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    RewardPopup::Register();
    ContentShopPopup::Register();
    texts_ = {{"HOT", "Hot!"}, {"ui_localize_shop_item_purchase_desc", "Buy for <%1%>?"}};
    Tables({.more = [](TableData::TableGroup& g) {
      // NORMAL and GUILD open (their first group met), MAZE shut; all daily.
      const std::tuple<int32_t, const char*, const char*> shops[] = {
          {10, "Normal", "[\"OPEN\", \"SHUT\"]"}, {20, "Guild", "OPEN"}, {40, "Maze", "SHUT"}};
      for (auto [index, name, require] : shops) {
        auto row = registrytest::AddRow(g.ContentShopTable);
        row->Index = index;
        row->ShopCatogoryId = name;
        row->ResetType = "daily";
        // NORMAL carries two groups as a bracketed list and the others a bare name. NORMAL opens
        // although its second group, SHUT, is not met, because the first one decides; SHUT is then
        // the group its requirement text is about.
        row->RequireQuestGroupId = require;
        row->UseCurrency = "[GOLD,star]";
      }
      // The server's stock lines refer to these rows by index. The row supplies the shop and the
      // pay type, so 1002 is the line paid in STAR.
      const std::tuple<int32_t, const char*, const char*> slots[] = {
          {1001, "Normal", "GOLD"}, {1002, "Normal", "STAR"}, {2001, "Guild", "GOLD"}};
      for (auto [index, shop, pay] : slots) {
        auto row = registrytest::AddRow(g.ContentShopArrangementTable);
        row->Index = index;
        row->SubIndex = 1;
        row->ShopCategoryID = shop;
        row->PayType = pay;
      }
      auto system = std::make_shared<TableData::TableData_Systembasic>();
      // Both refresh values are 20, the cost the reset popup is expected to show.
      system->NormalShopRefresh = 20;
      system->NormalShopRefresh_MAX_DIA = 20;
      g.SystemBasicTable->List = {system};
      // Stages 101 to 103 are named "1-1" to "1-3". The quest groups below point at them by battle
      // id, and RequireStageText turns that id back into the name.
      for (int32_t s = 1; s <= 3; ++s) {
        auto stage = registrytest::AddRow(g.StageTable);
        stage->Index = 100 + s;
        stage->ChapterID = 1;
        stage->StageID = s;
        stage->MappiontName = "1-" + std::to_string(s);
      }
      // Two hero kinds wearing swords and bows, and sword pieces of two slots and three grades.
      for (auto [id, kind] : {std::pair{31, "Sword"}, std::pair{32, "Bow"}}) {
        auto unit = registrytest::AddRow(g.UnitBaseTable);
        unit->Index = unit->ID = id;
        unit->UnitType = "HERO";
        unit->Enable = true;
        unit->FactionID = 1;
        unit->EquipmentType = kind;
      }
      // Piece 501, a Sword weapon of grade 3, is the one offered in the equipment test. Against
      // it, 502 is a lower grade, 503 a higher one, and 504 sits in another slot.
      const std::tuple<int32_t, const char*, int32_t> pieces[] = {
          {501, "Weapon", 3}, {502, "Weapon", 2}, {503, "Weapon", 4}, {504, "Armor", 1}};
      for (auto [id, slot, grade] : pieces) {
        auto piece = registrytest::AddRow(g.EquipmentTable);
        piece->Index = id;
        piece->ClassType = "Sword";
        piece->EquipSlot = slot;
        piece->Grade = grade;
      }
      // With the campaign at "1-2" below, battle 101 ("1-1") counts as cleared and 103 ("1-3")
      // does not, which is what makes OPEN met and SHUT unmet.
      const std::pair<const char*, int32_t> groups[] = {{"OPEN", 101}, {"SHUT", 103}};
      for (auto [id, battle] : groups) {
        auto step = registrytest::AddRow(g.QuestGroupTable);
        step->QuestGroupID = id;
        step->TYPE = "StageClear";
        step->QuestID = std::string(id) + "_Q";
        auto clear = registrytest::AddRow(g.QuestStageClearTable);
        clear->QuestID = std::string(id) + "_Q";
        clear->BattleID = battle;
      }
    }});
    AccountManager::Instance()->UpdateCampaign(0, "1-2");
    // The camp's entrance reaches the shop through this hook. It passes the callback on to the
    // shop's Enter request, so the screen opens only after the reply.
    LobbySources::ContentShopEnter = [](std::function<void()> entered) {
      ContentShopManager::Instance()->Send_ShopEnter(std::move(entered));
    };
  }
  void TearDown() override {
    // The hooks and the reward UI are static and would carry over into the next test, so they are
    // cleared while the base fixture's services still exist.
    LobbySources::ContentShopEnter = nullptr;
    GuiManager::Instance()->HideGuiBaseAll(false);
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::Wallet = nullptr;
    ShopScreenTest::TearDown();
  }
  // Builds the goods member of a reply from stock lines, as in "goods":["a","b"]. In a line the
  // first field is the arrangement index, the third the purchases left and the last the price.
  // Nothing is escaped, so a line must not contain quotes.
  static std::string Stock(const std::vector<const char*>& texts) {
    std::string out = R"("goods":[)";
    for (size_t i = 0; i < texts.size(); ++i)
      out += (i ? ",\"" : "\"") + std::string(texts[i]) + "\"";
    return out + "]";
  }
  static ContentShopPopup* shop() { return GuiManager::Instance()->Find<ContentShopPopup>(); }
  // The shown row of the line of that index.
  static ContentShopItem* Row(int32_t index) {
    // The shop must be open, since its popup is used without a check. Rows without an object,
    // hidden rows and rows without data are passed over, so a null result means the line is not on
    // screen; tests rely on that after a category switch.
    ScrollContent_ContentShopItem* list = shop()->m_scrollContent.get();
    for (int32_t i = 0; list && i < list->itemCount(); ++i) {
      engine::SceneObject* row = list->GetInstanceObject(i);
      auto* item = row ? row->get_component<ContentShopItem>() : nullptr;
      if (item && drv::visible(row) && item->m_contentPackageShopData &&
          item->m_contentPackageShopData->index == index)
        return item;
    }
    return nullptr;
  }
  // Opens the camp's shop through its entrance: Enter, then the screen behind the wipe.
  void EnterCamp(const std::string& stock) {
    // The answer is set before the click, as the entrance sends its request straight away.
    Answer(Area::ContentShop, Action::Enter, stock);
    engine::SceneObject* hub = world().create_object("Camp");
    hub->add_component<CampMainWindow>()->OnClickStore();
    Done();
    // The wipe covers the screen, opens the shop and clears again.
    world().run_seconds(1.5);
  }
  void Click(const std::string& path) {
    ASSERT_TRUE(drv::click(path)) << path;
    world().tick();
  }
};

TEST_F(ContentShopScreenTest, ShelvesPricesBadgesCurrenciesAndRequirements) {
  // A shelf is counted for each full four lines: 3 lines give none, 7 give one, and 9 still give
  // two.
  const std::pair<int32_t, int32_t> shelves[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {9, 2}};
  for (auto [lines, count] : shelves)
    EXPECT_EQ(ContentShopPopup::ShelfCount(lines), count) << lines;
  // Large GOLD amounts are cut to thousands with a K and small ones stay plain, while STAR gets a
  // thousands separator instead.
  EXPECT_EQ(ContentShopItem::PriceText(D::Currency::GOLD, 1250000), "1250K");
  EXPECT_EQ(ContentShopItem::PriceText(D::Currency::GOLD, 9999), "9999");
  EXPECT_EQ(ContentShopItem::PriceText(D::Currency::STAR, 1250), "1,250");
  // With no percentage the badge name is looked up as an upper-case text key, so "hot" finds
  // "HOT". A percentage takes its place with the discount text.
  EXPECT_EQ(ContentShopItem::BadgeText("hot", 0), "Hot!");
  EXPECT_EQ(ContentShopItem::BadgeText("hot", 15), "<color=white>15%</color>\nOFF");
  // Spaces and letter case do not matter, and an unknown name becomes GOLD instead of being
  // dropped, so the list keeps its length. The empty brackets below give an empty list.
  EXPECT_EQ(ContentShopPopup::UseCurrencies("[GOLD, star,bogus]"),
            (std::vector<D::Currency>{D::Currency::GOLD, D::Currency::STAR, D::Currency::GOLD}));
  EXPECT_TRUE(ContentShopPopup::UseCurrencies("[]").empty());
  EXPECT_EQ(ContentShopPopup::RequireGroups(" [\"A\", B] "), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(ContentShopPopup::RequireGroups("").empty());
  // The path is group SHUT, its quest SHUT_Q, battle 103, then stage name "1-3". A group without
  // rows gives no text at all.
  EXPECT_EQ(ContentShopPopup::RequireStageText("SHUT"), std::optional<std::string>("1-3"));
  EXPECT_EQ(ContentShopPopup::RequireStageText("NONE"), std::nullopt);
}

TEST_F(ContentShopScreenTest, TheEquipmentDotFollowsTheLastTroopHeroOfThePiecesClass) {
  // Heroes: (hero id, unit, worn piece or 0 for none, no gear list at all).
  struct Hero {
    int32_t id, unit, worn;
    bool noGear = false;
  };
  struct Case {
    const char* name;
    std::vector<Hero> troop;
    std::vector<int64_t> lenders;  // per slot, 0 for the player's own hero
    bool dot;
  };
  // The dot means the offered piece would improve the hero. Heroes of another class and lent
  // heroes are skipped, and each later match overrides the earlier one. In the last row the second
  // hero has no gear and would give a dot, but lender 77 rules it out, so the first hero's grade 4
  // piece decides.
  const Case cases[] = {
      {"no gear list", {{1, 31, 0, true}}, {0}, true},
      {"nothing in the slot", {{1, 31, 504}}, {0}, true},
      {"a lower grade worn", {{1, 31, 502}}, {0}, true},
      {"a higher grade worn", {{1, 31, 503}}, {0}, false},
      {"another class only", {{1, 32, 0, true}}, {0}, false},
      {"the last matching hero decides: better", {{1, 31, 503}, {2, 31, 502}}, {0, 0}, true},
      {"the last matching hero decides: worse", {{1, 31, 502}, {2, 31, 503}}, {0, 0}, false},
      {"a lent hero does not count", {{1, 31, 503}, {2, 31, 0, true}}, {0, 77}, false},
  };
  const TableData::TableData_Equipment* offered = TableManager::Equip::Find(501);
  ASSERT_NE(offered, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto roster = MakeSharedList<Shared<D::SHero>>();
    auto slots = MakeSharedList<std::optional<Battle::HeroSelectValue>>();
    for (size_t i = 0; i < c.troop.size(); ++i) {
      const Hero& h = c.troop[i];
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = h.id;
      hero->tableid = h.unit;
      // Without this step the gear list stays null, which is a different input from a list that
      // has nothing in the offered slot.
      if (!h.noGear) {
        hero->equips = MakeSharedList<Shared<D::SEquip>>();
        if (h.worn != 0) hero->equips->push_back(std::make_shared<D::SEquip>(h.worn));
      }
      roster->push_back(hero);
      // The slot pairs the hero id with its lender, so a case needs as many lenders as troop
      // members.
      slots->push_back(Battle::HeroSelectValue(h.id, c.lenders[i]));
    }
    HeroManager::Instance()->SetHeroList(roster);
    DataStorage::DATA_BATTLE::SetTroop(DataStorage::DATA_BATTLE::TroopModeType::CAMPAIN, slots);
    EXPECT_EQ(ContentShopItem::EquipmentDot(*offered), c.dot);
  }
}

TEST_F(ContentShopScreenTest, TheCampEntranceOpensTheCampShopAndTheCategoriesSwitch) {
  // One reply carries the stock of several shops; the category decides which lines are shown. The
  // 0 in the third field of 1002 makes it sold out.
  EnterCamp(Stock({"1001;1;2;0;1;500;1250000", "1002;1;0;0;1;5;10", "2001;1;1;0;1;9;30"}));
  EXPECT_EQ(game_.requests().back().path, "/ContentShop/Enter");
  ContentShopPopup* popup = shop();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_currCategoryType, Category::NORMAL);
  // The unlocked shops only: the maze's first group is not met.
  EXPECT_TRUE(drv::visible(drv::find(std::string(kShop) + "Category/NORMAL")));
  EXPECT_TRUE(drv::visible(drv::find(std::string(kShop) + "Category/GUILD")));
  EXPECT_FALSE(drv::visible(drv::find(std::string(kShop) + "Category/MAZE")));
  ContentShopItem* gold = Row(1001);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->m_priceText->GetText(), "1250K");
  EXPECT_TRUE(drv::visible(gold->m_priceParent.get()));
  // A sold-out line hides its price, shows its mark and ignores taps.
  ContentShopItem* soldOut = Row(1002);
  ASSERT_NE(soldOut, nullptr);
  EXPECT_FALSE(drv::visible(soldOut->m_priceParent.get()));
  EXPECT_TRUE(drv::visible(soldOut->m_soldOutObject.get()));
  // The click's result is not asserted, since only the absence of the purchase popup matters.
  drv::click(&soldOut->object());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ContentShopPurchasePopup>());
  // The requirement text names the stage of the first group not met.
  Click(std::string(kShop) + "SwapInfo");
  EXPECT_EQ(popup->m_shopInfoText->key, ContentShopPopup::kRequireInfo);

  Click(std::string(kShop) + "Category/GUILD");
  EXPECT_EQ(popup->m_currCategoryType, Category::GUILD);
  EXPECT_NE(Row(2001), nullptr);
  EXPECT_EQ(Row(1001), nullptr);
  EXPECT_EQ(popup->m_shopTitleText->key, "ui_localize_camp_guildstore");
}

TEST_F(ContentShopScreenTest, AStarLineIsBoughtAfterItsQuestion) {
  EnterCamp(Stock({"1002;1;2;0;1;5;40"}));
  // The balance is 100 and the line costs 40, which fits the 60 STAR in the purchase reply below.
  auto wallet = std::make_shared<D::SCurrency>();
  wallet->star = 100;
  AccountManager::Instance()->UpdateSAsset(wallet);
  EXPECT_EQ(Helper_Currency::GetCurrency(D::Currency::STAR), 100);
  ContentShopItem* line = Row(1002);
  ASSERT_NE(line, nullptr);
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(&line->object()));
  world().tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ContentShopPurchasePopup>());
  // The item's text scrolls back to its top one frame after it was set.
  auto* purchase = GuiManager::Instance()->Find<ContentShopPurchasePopup>();
  ASSERT_NE(purchase->m_infoScrollRect, nullptr);
  // Scrolled to the bottom, so that a return to the top (1.0) can be seen. The refill leaves the
  // position at 0 until the next frame.
  purchase->m_infoScrollRect->set_vertical_normalized_position(0.0f);
  line->OnClickItem();  // the line fills the shown popup again
  EXPECT_FLOAT_EQ(purchase->m_infoScrollRect->vertical_normalized_position(), 0.0f);
  world().tick();
  EXPECT_FLOAT_EQ(purchase->m_infoScrollRect->vertical_normalized_position(), 1.0f);
  Click("Front/ContentShopPurchasePopup/Frame/Buy");
  // STAR asks first: nothing is sent before the answer.
  EXPECT_EQ(game_.requests().size(), before);
  // Set only after the request count was checked, and before the confirmation that triggers the
  // purchase.
  Answer(Area::ContentShop, Action::Purchase, R"("currency":{"gold":10,"star":60})");
  Click("Front/ConfirmPopup/Frame/Confirm");
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Purchase"});
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<RewardPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ContentShopPurchasePopup>());
  // The line came with 2 purchases left, and the finished purchase takes one off the stored stock.
  EXPECT_EQ(
      ContentShopManager::Instance()->FindContentShopPackageList(Category::NORMAL)[0].purchaseCount,
      1);
}

TEST_F(ContentShopScreenTest, AResetGoesThroughItsPopupAndShowsTheNewStock) {
  EnterCamp(Stock({"1001;1;2;0;1;500;100"}));
  Click(std::string(kShop) + "Reset");
  auto* reset = GuiManager::Instance()->Find<ContentShopResetPopup>();
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->m_popupInfoText->key, ContentShopResetPopup::kPaidInfo);
  EXPECT_EQ(reset->m_costCurrencyText->GetText(), "20");
  Answer(Area::ContentShop, Action::Reset, Stock({"1002;1;3;0;1;5;40", "1001;1;1;0;1;1;1"}));
  Click("Front/ContentShopResetPopup/Frame/Reset");
  Done();
  EXPECT_EQ(game_.requests().back().path, "/ContentShop/Reset");
  EXPECT_NE(Row(1002), nullptr);
  EXPECT_EQ(shop()->Lines().size(), 2u);
}

TEST_F(ContentShopScreenTest, ADailyShopLeftOpenPastMidnightEntersAgainASecondAfterIt) {
  // The clock is set before entering, so the shop works out its next reset from two seconds before
  // midnight.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01 23:59:58"));
  EnterCamp(Stock({"1001;1;2;0;1;500;100"}));
  const size_t before = game_.requests().size();
  Answer(Area::ContentShop, Action::Enter, Stock({"1002;1;3;0;1;5;40"}));
  // 23:59:58 plus 2.0 seconds is midnight exactly, where nothing may be sent yet. Another 1.5
  // seconds makes 00:00:01.5, past the one second delay, and Enter goes out once.
  time_->advance(2.0);
  tick(2);
  EXPECT_EQ(game_.requests().size(), before);
  time_->advance(1.5);
  tick(2);
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Enter"});
  EXPECT_NE(Row(1002), nullptr);
}

}  // namespace
