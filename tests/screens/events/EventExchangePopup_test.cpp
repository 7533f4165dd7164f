// The exchange and star-shop pages against the loopback game server: the cost texts by page kind
// and affordability, the quantity's most by holdings and count left; the goods' rows (costs,
// units exchanged of the limit, the sold-out mark and grey reward, the button and its label) and
// the holdings bar; an exchange of 3 through the quantity popup (Event/Exchange with count 3, the
// page showing the new count and holdings; a refused one keeps the popup and the counts); the
// amount buttons held between 1 and the most; the day change after the event's end closing both
// with the expiry toast; the page's close; and an event without goods.

#include "screens/events/EventExchangePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/TimeEventManager.h"
#include "content/items/ItemManager.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventScreens.h"
#include "screens/items/RewardPopup.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Holding = std::pair<int64_t, int64_t>;

// The goods' cost and reward strings spell this id out as 501, and so do the icon and name texts
// the tests expect, so a new value here has to be written there too.
constexpr int32_t kExchangeItem = 501;

// Holding exactly the price counts as enough, so 10 of 10 is green. The shop kind uses the owned
// number only to pick the colour, while the normal kind prints it as well, without a thousands
// separator (1200).
TEST(EventExchangeRulesTest, ACostShowsThePriceOrOwnedOverPriceRedWhileShort) {
  const struct {
    EXCHANGE_EVENT_TYPE type;
    int64_t owned, needed;
    const char* text;
  } cases[] = {
      {EXCHANGE_EVENT_TYPE::SHOP, 5, 10, "<color=red>10</color>"},
      {EXCHANGE_EVENT_TYPE::SHOP, 10, 10, "<color=green>10</color>"},
      {EXCHANGE_EVENT_TYPE::NORMAL, 5, 10, "<color=red>5</color> / 10"},
      {EXCHANGE_EVENT_TYPE::NORMAL, 1200, 10, "<color=green>1200</color> / 10"},
      {EXCHANGE_EVENT_TYPE::NORMAL, 0, 0, "<color=green>0</color> / 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EventExchangeRules::CostText(c.type, c.owned, c.needed), c.text);
  }
}

// Each pair is units held, then units needed for one exchange. The most is the smallest whole
// quotient, then cut to 9999 and to the count left: {100, 3} pays for 33 and {1000, 100} for 10,
// so the answer is 10. 40000 / 2 gives 20000, which 9999 cuts. A need of 0 is passed over rather
// than divided by, and a negative count left gives 0, not a negative amount.
TEST(EventExchangeRulesTest, TheMostIsWhatEveryCostPaysForAtMost9999AndTheCountLeft) {
  const struct {
    const char* name;
    std::vector<Holding> costs;
    int32_t left, most;
  } cases[] = {
      {"20,000 units held, 50,000 left", {{40000, 2}}, 50000, 9999},
      {"12,000 units held, 20 left", {{12000, 1}, {120000, 10}}, 20, 20},
      {"the scarcer cost", {{100, 3}, {1000, 100}}, 50, 10},
      {"short of one unit", {{2, 3}}, 50, 0},
      {"a free cost never limits", {{0, 0}, {7, 1}}, 50, 7},
      {"no counted cost", {}, 30, 30},
      {"nothing left", {{100, 1}}, 0, 0},
      {"a count left below 0 from the server", {{100, 1}}, -3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EventExchangeRules::MaxAmount(c.costs, c.left), c.most);
    EXPECT_EQ(EventExchangeRules::CanExchange(c.costs, c.left), c.most > 0);
  }
}

// Fixture for pages opened in the event host. Its hooks point at the same account and item
// managers that Hold fills, so what a server reply brings and what a test puts in by hand end up
// in one place, which the page then reads.
class ExchangePages : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    RewardPopup::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> currency) {
      AccountManager::Instance()->UpdateSAsset(std::move(currency));
    };
    AccountRequestHooks::ImportItems = [](const SharedList<Shared<D::SItem>>& items) {
      ItemManager::Instance()->ImportItem(items);
    };
  }
  // The hooks and the exchange records are static or held by a singleton, so they outlive a test.
  // Without this a count set by Left would still apply to the same good in the next test.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    AccountRequestHooks::ImportItems = nullptr;
    EventManager::Instance()->m_exchangeList->clear();
    EventScreenTest::TearDown();
  }
  // Exchange event 3 (page `page`) ending `end`, with three goods: 31 for 2 items 501 and 100
  // gold, giving 1 star, 5 at most; 32 for 50 items, giving an item, 10 at most; 33 for 10 gold,
  // 3 at most. The player holds 10 items and 1,000 gold.
  void Exchange(const char* page, const char* end = "2024-03-05 00:00:30") {
    // The table rows are added before Start and the holdings set after it. A test that needs a
    // count left calls Left after this method and before Open, so that the page is built with it.
    Preset(3);
    Page(3, page);
    Event("EXCHANGE", 3, 3, end);
    // The name and icon set here are what the quantity popup's description (ITEM_501) and the
    // holdings bar (Icon_501) are later checked against.
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = kExchangeItem, item->Name = "ITEM_501", item->UIIcon = "Icon_501";
    // A cost string is a run of triples of kind, id and amount, so the first good has two costs
    // and the others one. With 10 items held the second good can't be paid even once (10 / 50 =
    // 0), which gives the tests a good that is unaffordable but not sold out.
    const struct {
      int32_t index;
      const char* cost;
      const char* reward;
      int32_t limit;
    } goods[] = {{31, "ITEM,501,2,CURRENCY,GOLD,100", "CURRENCY,STAR,1", 5},
                 {32, "ITEM,501,50", "ITEM,501,1", 10},
                 {33, "CURRENCY,GOLD,10", "CURRENCY,STAR,2", 3}};
    for (const auto& g : goods) {
      // EventExchageID ties a good to the event's type id, 3, the same number Running(3) looks up.
      auto row = registrytest::AddRow(group->EventExchangeTable);
      row->index = g.index, row->EventExchageID = 3, row->EventCurrency = g.cost;
      row->EventExchageReward = g.reward, row->EventExchangeLimit = g.limit;
    }
    Start();
    Hold(10, 1000);
  }
  // Both numbers are new totals, not gains. Hold(10, 25) after Hold(10, 1000) leaves 25 gold,
  // which is how a test makes the player poorer.
  static void Hold(int32_t items, int64_t gold) {
    auto stack = std::make_shared<D::SItem>();
    stack->tableid = kExchangeItem, stack->count = items;
    ItemManager::Instance()->ImportItem(stack);
    auto wallet = std::make_shared<D::SCurrency>();
    wallet->gold = gold;
    AccountManager::Instance()->UpdateSAsset(wallet);
  }
  // The count is the units still left, not the units exchanged: 0 for a good with a limit of 3
  // shows as "3 / 3". A good with no record has its whole limit left.
  static void Left(int32_t index, int32_t count) {
    auto record = std::make_shared<D::SEventExchange>();
    record->index = index, record->count = count;
    EventManager::Instance()->m_exchangeList->push_back(record);
  }
  template <class P = EventExchangePopup>
  P* Open(const char* page = "EventExchangePopup") {
    // Gives null when the page won't open, when no host is shown or when the host holds a page of
    // another class, so a test checks the result before using it.
    if (!EventParentPopup::OpenEventPage(page, Running(3))) return nullptr;
    world().tick();  // the list lays out its rows
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<P*>(host->m_currEvent.get()) : nullptr;
  }
  // The index is the row's place in the list from 0, not the good's own index: 0 is good 31, 1 is
  // 32 and 2 is 33.
  static EventExchangeEntity* Row(EventExchangePopup& page, int32_t index) {
    return page.m_scrollContent->GetInstance(index);
  }
  static bool Visible(const engine::Component* c) { return c && drv::visible(&c->object()); }
  // The shown cost texts of a row.
  static std::vector<std::string> Costs(const EventExchangeEntity& row) {
    std::vector<std::string> out;
    // A row has more cost texts than some goods have costs, and the spare ones are hidden.
    // Skipping them makes the one-cost good 32 give a single entry, so the tests check the number
    // of costs too.
    for (const auto& text : row.m_exchangeAmountTexts)
      if (Visible(text.get())) out.push_back(text->GetText());
    return out;
  }
  static std::vector<std::string> Holdings(const EventExchangePopup& page) {
    std::vector<std::string> out;
    // Icons and amounts are matched by position, and only the icon's visibility decides whether an
    // entry counts. An amount left showing beside a hidden icon would go unnoticed here.
    for (size_t i = 0; i < page.m_currencyItemIcons.size(); ++i) {
      if (!Visible(page.m_currencyItemIcons[i].get())) continue;
      out.push_back(page.m_currencyItemIcons[i]->GetImageName() + " " +
                    page.m_currencyItemAmounts[i]->GetText());
    }
    return out;
  }
  // Gives the text's key rather than its words, so the checks don't depend on a translation. "-"
  // stands for no toast on screen.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
    return toast->m_ViewText->key;
  }
  // The click is expected to land even on a disabled button, so it is the null popup, not the
  // click's result, that tells a test nothing opened. The popup has to be closed beforehand for
  // that null to mean anything.
  ExchangeUsePopup* ClickExchange(EventExchangeEntity& row) {
    EXPECT_TRUE(drv::click(&row.m_exchangeBtn->object()));
    return Shown<ExchangeUsePopup>();
  }
  // Buttons are looked up by object name under the popup's "Frame", so renaming one in the popup's
  // layout breaks the tests that press it.
  static engine::SceneObject* Control(ExchangeUsePopup& popup, const char* name) {
    return popup.object().find_child("Frame")->find_child(name);
  }
  // The first good's exchange sent from its popup (its reply to come), the popup closed, and the
  // popup opened again on the good of row `row`: that popup.
  ExchangeUsePopup* SentThenReopened(EventExchangePopup& page, int32_t row) {
    // The reply is queued before the tap, and nothing here calls Settle, so the request is still
    // open when the popup closes and opens again. A Settle in between would let the reply in
    // early, and the two tests using this would no longer cover a late reply.
    ExchangeUsePopup* popup = ClickExchange(*Row(page, 0));
    if (popup == nullptr) return nullptr;
    game_.answer(Area::Event, Action::Exchange, Ok(R"("gain":{"currency":{"star":1}})"));
    EXPECT_TRUE(drv::click(Control(*popup, "Exchange")));
    popup->OnExit();
    return ClickExchange(*Row(page, row));
  }
};

TEST_F(ExchangePages, TheRowsShowCostsUnitsExchangedSoldOutAndTheButtonTheBarTheHoldings) {
  Exchange("EventExchangePopup");
  // None of good 33's three units is left. The player could still pay for it, so only the count
  // can turn its button off.
  Left(33, 0);
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  // The three goods name the item twice and gold twice, yet the bar lists each once.
  EXPECT_EQ(Holdings(*page), (std::vector<std::string>{"Icon_501 10", "Coin_Big1 1000"}));
  // The three goods cover the three button states. Good 31 is on, with min(10 / 2, 1000 / 100, 5
  // left) = 5. Good 32 is off but not sold out, because 10 / 50 is 0. Good 33 is off and sold out,
  // though its cost stays green since 1000 gold covers 10.
  const struct {
    int32_t index;
    std::vector<std::string> costs;
    const char* limit;
    bool soldOut, interactable;
  } cases[] = {
      {31,
       {"<color=green>10</color> / 2", "<color=green>1000</color> / 100"},
       "0 / 5",
       false,
       true},
      {32, {"<color=red>10</color> / 50"}, "0 / 10", false, false},
      {33, {"<color=green>1000</color> / 10"}, "3 / 3", true, false},
  };
  for (int32_t i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.index);
    EventExchangeEntity* row = Row(*page, i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_eventExchangeData->index, c.index);
    EXPECT_EQ(Costs(*row), c.costs);
    EXPECT_EQ(row->m_exchangeLimitText->GetText(), c.limit);
    EXPECT_EQ(row->m_soldOutIcon->active_self(), c.soldOut);
    // Each image in the reward slot is checked, so one left in colour on a sold-out good fails,
    // and so does grey on a good that can still be had.
    for (engine::ui::Image* image :
         row->m_rewardSlot->object().components_in_children<engine::ui::Image>(true))
      EXPECT_EQ(image->material, c.soldOut ? row->m_grayColorMat : nullptr);
    EXPECT_EQ(row->m_exchangeBtn->interactable, c.interactable);
    EXPECT_EQ(row->m_exchangeBtnText->Key(), "ui_localize_Trade");
    EXPECT_TRUE(Visible(row->m_rewardSlot.get()));
  }
  // A sold-out good's button does nothing.
  EXPECT_EQ(ClickExchange(*Row(*page, 2)), nullptr);
}

// The goods and holdings are those of the normal page, and only the page's name differs, so each
// difference checked here comes from the page's kind, which the quantity popup takes over too.
TEST_F(ExchangePages, TheStarShopWritesPricesAloneWithBuyLabelsAndItsRefreshTime) {
  Exchange("EventExchangePopup_Shop");
  // The template has to be in place before the page opens, since the time text is written then.
  texts_ = {{"event_exchange_starshop_reflash", "Refresh in <%1%>d <%2%>h <%3%>m"}};
  auto* page = Open<EventExchangePopup_Shop>("EventExchangePopup_Shop");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetExchnageEventType(), EXCHANGE_EVENT_TYPE::SHOP);
  EventExchangeEntity* row = Row(*page, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Costs(*row), std::vector<std::string>{"<color=red>50</color>"});
  EXPECT_EQ(row->m_exchangeBtnText->Key(), "ui_localize_buy");
  // The clock stands at noon on 1 March and the event ends on 5 March at 00:00:30, which leaves 3
  // days, 12 hours and 30 seconds. The seconds have no place in this text and are dropped.
  EXPECT_EQ(page->m_leftTimeText->GetText(), "Refresh in 03d 12h 00m");
  ExchangeUsePopup* popup = ClickExchange(*Row(*page, 0));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_titleText->Key(), "ui_localize_buy");
  EXPECT_EQ(popup->m_desc->Key(), "event_exchange_starshop_desc");
  EXPECT_EQ(popup->m_subTitleText->Key(), "event_exchange_starshop_buycount");
  EXPECT_EQ(popup->m_exchangeBtnText->Key(), "ui_localize_buy");
}

TEST_F(ExchangePages, AnExchangeOfThreeSendsItsCountAndThePageShowsTheNewCountAndHoldings) {
  Exchange("EventExchangePopup");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ExchangeUsePopup* popup = ClickExchange(*Row(*page, 0));
  ASSERT_NE(popup, nullptr);
  // 10 items pay for 5 units, 1,000 gold for 10; 5 are left.
  EXPECT_EQ(popup->m_nMaxAmount, 5);
  EXPECT_EQ(popup->m_titleText->Key(), "event_popup_exchange_title");
  EXPECT_EQ(popup->m_desc->Key(), "event_popup_exchange_desc");
  // The description names the first cost with its amount for one unit, then the reward. The good's
  // second cost, the gold, isn't in it.
  EXPECT_EQ(popup->m_desc->paramList,
            (std::vector<std::string>{"ITEM_501", "2", "ui_localize_star"}));
  EXPECT_EQ(popup->m_subTitleText->Key(), "event_popup_exchange_count");
  EXPECT_EQ(popup->m_exchangeBtnText->Key(), "event_popup_exchange_btn");
  // The popup starts at 1, so two taps make 3.
  ASSERT_TRUE(drv::click(Control(*popup, "Plus")));
  ASSERT_TRUE(drv::click(Control(*popup, "Plus")));
  EXPECT_EQ(popup->m_nAmount, 3);
  EXPECT_EQ(popup->m_SilderText->GetText(), "<color=#73EF37>3</color>/5");
  EXPECT_EQ(popup->m_ExchangeCountText->GetText(), "<color=#795A37>3</color>/5");
  // The slider holds the share of the most, 3 / 5.
  EXPECT_FLOAT_EQ(popup->m_AmountSilder->value(), 0.6f);
  // The token texts show the cost of the whole amount, not of one unit: 3 x 2 items and 3 x 100
  // gold.
  EXPECT_EQ(popup->m_tokenItemAmounts[0]->GetText(), "6");
  EXPECT_EQ(popup->m_tokenItemAmounts[1]->GetText(), "300");
  EXPECT_EQ(popup->m_tokenItemIcons[1]->GetImageName(), "Coin_Small1");

  // The reply's currency and items are new totals: 1000 - 300 = 700 gold and 10 - 6 = 4 items.
  // Only "gain" is a difference, the three stars won.
  game_.answer(Area::Event, Action::Exchange,
               Ok(R"("gain":{"currency":{"star":3}},"currency":{"gold":700,"star":3},)"
                  R"("items":[{"tableid":501,"count":4}])"));
  // Counted after the page and popup have opened, so that only what the Exchange button sends is
  // measured.
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(Control(*popup, "Exchange")));
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), before + 1);
  const auto* sent = requests.back().as<ServerProtocol::ReqEventExchange>();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->index, 31);
  EXPECT_EQ(sent->count, 3);
  EXPECT_EQ(Shown<ExchangeUsePopup>(), nullptr);
  // The reply carries no count left, so the client works it out from the amount it sent: 5 - 3 =
  // 2. The second argument is the good's limit, the count used while there is no record.
  EXPECT_EQ(EventManager::Instance()->FindEventExchangeCount(31, 5), 2);
  EventExchangeEntity* row = Row(*page, 0);
  EXPECT_EQ(row->m_exchangeLimitText->GetText(), "3 / 5");
  EXPECT_EQ(Costs(*row), (std::vector<std::string>{"<color=green>4</color> / 2",
                                                   "<color=green>700</color> / 100"}));
  EXPECT_EQ(Holdings(*page), (std::vector<std::string>{"Icon_501 4", "Coin_Big1 700"}));
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
}

TEST_F(ExchangePages, ARefusedExchangeKeepsThePopupOpenAndTheCounts) {
  Exchange("EventExchangePopup");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ExchangeUsePopup* popup = ClickExchange(*Row(*page, 0));
  ASSERT_NE(popup, nullptr);
  // The refusal is queued before the taps, and both taps come before Settle, so the second one
  // meets a request that is still waiting.
  game_.answer_result(Area::Event, Action::Exchange, 7);
  const size_t before = game_.requests().size();
  // A second tap while the first waits sends nothing.
  ASSERT_TRUE(drv::click(Control(*popup, "Exchange")));
  ASSERT_TRUE(drv::click(Control(*popup, "Exchange")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), before + 1);
  EXPECT_EQ(game_.requests().back().path, "/Event/Exchange");
  EXPECT_EQ(Shown<ExchangeUsePopup>(), popup);
  // A refusal must not create a record at all, not even one holding the full 5.
  EXPECT_EQ(EventManager::Instance()->FindEventExchangePacket(31), nullptr);
  EXPECT_EQ(Row(*page, 0)->m_exchangeLimitText->GetText(), "0 / 5");
  EXPECT_EQ(Holdings(*page), (std::vector<std::string>{"Icon_501 10", "Coin_Big1 1000"}));
  // After the refusal the popup sends again.
  game_.answer(Area::Event, Action::Exchange, Ok(R"("gain":{"currency":{"star":1}})"));
  ASSERT_TRUE(drv::click(Control(*popup, "Exchange")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), before + 2);
  // The popup was left at its starting amount of 1, so 5 - 1 = 4. Reaching this needs the refusal
  // to lift the block on sending, or the third tap would be lost.
  EXPECT_EQ(EventManager::Instance()->FindEventExchangeCount(31, 5), 4);
}

TEST_F(ExchangePages, AnExchangeWaitingForItsReplyIsNotSentAgainFromTheReopenedPopup) {
  Exchange("EventExchangePopup");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  // Taken before the helper, so the single request allowed below is the one the helper itself
  // sends.
  const size_t before = game_.requests().size();
  // Closed and opened again before the reply: the tap there waits for the first request.
  ExchangeUsePopup* popup = SentThenReopened(*page, 0);
  ASSERT_NE(popup, nullptr);
  // The block on sending has to survive closing and reopening the popup. If opening it cleared the
  // block, this tap would send a second request and the count would drop to 3 instead of 4.
  drv::click(Control(*popup, "Exchange"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), before + 1);
  EXPECT_EQ(EventManager::Instance()->FindEventExchangeCount(31, 5), 4);
}

TEST_F(ExchangePages, ALateReplyLeavesThePopupReopenedOnAnotherGoodOpen) {
  Exchange("EventExchangePopup");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  // The popup object is used again for another good, so a reply may close it only while it still
  // shows the good the request was for.
  ExchangeUsePopup* popup = SentThenReopened(*page, 2);  // ten gold for two stars
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ExchangeUsePopup>())
      << "the first good's reply closed the popup of the second";
  // The late reply leaves the popup open but must still end the waiting state, or this second good
  // could not be exchanged.
  EXPECT_FALSE(popup->m_isExchanging);
}

TEST_F(ExchangePages, ACountLeftBelowZeroFromTheServerLeavesNothingToExchange) {
  Exchange("EventExchangePopup");
  Left(31, -2);
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  // The count is raised to 0 where it is read. Taken as it is, -2 would make the row show 5 - (-2)
  // = 7 of 5.
  EXPECT_EQ(EventManager::Instance()->FindEventExchangeCount(31, 5), 0);
  EventExchangeEntity* row = Row(*page, 0);
  EXPECT_EQ(row->m_exchangeLimitText->GetText(), "5 / 5");
  EXPECT_TRUE(row->m_soldOutIcon->active_self());
  EXPECT_FALSE(row->m_exchangeBtn->interactable);
  // The quantity popup, however it opens, offers none and sends nothing.
  auto* popup = GuiManager::Instance()->Show<ExchangeUsePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  // The raw -2 goes straight in, past the manager that would have raised it to 0, so the popup has
  // to hold its own lower bound.
  popup->InitializePopup(row->m_eventExchangeData, -2, EXCHANGE_EVENT_TYPE::NORMAL);
  EXPECT_EQ(popup->m_nMaxAmount, 0);
  // The usual start of 1 gives way when the most is 0, and the Plus tap below must not lift the
  // amount either.
  EXPECT_EQ(popup->m_nAmount, 0);
  EXPECT_EQ(popup->m_SilderText->GetText(), "<color=#73EF37>0</color>/0");
  EXPECT_FALSE(popup->m_exchangeBtn->interactable);
  ASSERT_TRUE(drv::click(Control(*popup, "Plus")));
  EXPECT_EQ(popup->m_nAmount, 0);
  const size_t before = game_.requests().size();
  // Calling the handler directly skips the disabled button, which shows that the handler itself
  // refuses an amount of 0.
  popup->OnClickExchange();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), before);
  // A good with something left still starts at 1 with its button on.
  popup->InitializePopup(Row(*page, 2)->m_eventExchangeData, 3, EXCHANGE_EVENT_TYPE::NORMAL);
  // This is the same popup object, last set to 0 with its button off, so opening it for a good has
  // to reset both.
  EXPECT_EQ(popup->m_nAmount, 1);
  EXPECT_TRUE(popup->m_exchangeBtn->interactable);
}

TEST_F(ExchangePages, TheAmountButtonsKeepTheAmountBetweenOneAndTheMost) {
  Exchange("EventExchangePopup");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ExchangeUsePopup* popup = ClickExchange(*Row(*page, 0));
  ASSERT_NE(popup, nullptr);
  // The steps build on each other from a starting 1, and a step too far lands on the bound instead
  // of being ignored: Plus10 from 2 would be 12 and gives 5, Minus10 from 4 would be -6 and gives
  // 1.
  const struct {
    const char* button;
    int32_t amount;
  } steps[] = {{"Minus", 1}, {"Minus10", 1}, {"Plus", 2},    {"Plus10", 5},
               {"Plus", 5},  {"Minus", 4},   {"Minus10", 1}, {"Plus10", 5}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.button);
    ASSERT_TRUE(drv::click(Control(*popup, s.button)));
    EXPECT_EQ(popup->m_nAmount, s.amount);
    EXPECT_EQ(popup->m_SilderText->GetText(),
              "<color=#73EF37>" + std::to_string(s.amount) + "</color>/5");
  }
  // Opened again for another good, it starts at 1 with that good's most.
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  // The gold changes outside an exchange here, so the page is told to redraw before its row is
  // used.
  Hold(10, 25);
  page->UpdateUI();
  popup = ClickExchange(*Row(*page, 2));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_nAmount, 1);
  // 25 gold pays for two units at 10 each, fewer than the three left.
  EXPECT_EQ(popup->m_nMaxAmount, 2);
  // Good 33 has a single cost, so the second token slot, used by good 31 just before, has to be
  // hidden again.
  EXPECT_FALSE(popup->m_tokenObjects[1]->active_self());
}

TEST_F(ExchangePages, ADayChangeAfterTheEndClosesThePopupAndThePageWithTheExpiryToast) {
  // The end is one hour after the fixture's noon, so the event is still running when the page
  // opens.
  Exchange("EventExchangePopup", "2024-03-01 13:00:00");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(ClickExchange(*Row(*page, 0)), nullptr);
  // While the event runs a day change changes nothing.
  TimeEventManager::OnDailyChange.raise();
  // A full second is longer than the wipe's cover, so a close started by mistake would have shown
  // by now.
  world().run_seconds(1.0);
  EXPECT_NE(Shown<ExchangeUsePopup>(), nullptr);
  EXPECT_NE(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(ToastKey(), "-");

  // Midnight of 2 March is past the 13:00 end. The clock moves before the event is raised, because
  // the handler compares the end with the current time.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 2, 0, 0, 0));
  TimeEventManager::OnDailyChange.raise();
  // The quantity popup goes at once, while the page behind it waits for the wipe to cover the
  // screen.
  EXPECT_EQ(Shown<ExchangeUsePopup>(), nullptr);
  EXPECT_EQ(ToastKey(), "toast_event_time_expiration");
  world().run_seconds(0.7);  // the wipe's cover
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_NE(Shown<EventListPopup>(), nullptr);
}

TEST_F(ExchangePages, ClosingThePageWipesClosesTheQuantityPopupAndBringsTheListToTheFront) {
  Exchange("EventExchangePopup");
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(ClickExchange(*Row(*page, 0)), nullptr);
  page->OnExit();
  EXPECT_NE(Shown<ExchangeUsePopup>(), nullptr) << "until the wipe covers the screen";
  world().run_seconds(0.7);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<ExchangeUsePopup>(), nullptr);
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_NE(Shown<EventListPopup>(), nullptr);
  // The event is static and outlives the page. A handler left on it would be called for a closed
  // page at the next refresh.
  EXPECT_EQ(EventExchangePopup::OnRefreshPopup.count(), 0u);
}

TEST_F(ExchangePages, AnEventWithoutGoodsShowsAnEmptyListAndAnEmptyBar) {
  // The Exchange helper always adds three goods, so the event is set up by hand here.
  Preset(3);
  Page(3, "EventExchangePopup");
  Event("EXCHANGE", 3, 3, "2024-03-05 00:00:30");
  Start();
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->m_eventExchangeDataList.empty());
  EXPECT_EQ(page->m_scrollContent->itemCount(), 0);
  EXPECT_TRUE(Holdings(*page).empty());
  // Holdings looks only at the icons, so the amount texts are checked on their own.
  for (const auto& text : page->m_currencyItemAmounts) EXPECT_FALSE(Visible(text.get()));
}

}  // namespace
