// The select purchase popup and the special seller's offers against the loopback game server and
// the local store service, worked through the UI driver: product groups, their fixed and open
// choices and the selection texts; a SELECT offer from the seller to the select popup, bought with
// its selection and removed; the common seller's texts, slots, countdown and purchase, closed only
// by its own offer's expiry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "core/TimeManager.h"
#include "screens/shop/CashShopSelectPurchasePopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "tables/ServerFunctions.h"
#include "ui/widgets/TopMenuBase.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using shopscreens::InstantRow;
using shopscreens::ProductRow;
using Select = CashShopSelectPurchasePopup;

// Expected selection texts are built with the server's own string hash of the whole product text,
// so "CURRENCY,GOLD,30" and "CURRENCY,GOLD,10" give different entries although both are gold.
int32_t Hash(const char* product) {
  return Assets::Scripts::Server::Functions::StringHash(product);
}

// Group 0 of one product, group 1 of three, group 2 of two.
const std::vector<ProductRow> kThreeGroups = {
    {"pkg_select", 1, "CURRENCY,GOLD,10"}, {"pkg_select", 0, "CURRENCY,GOLD,7"},
    {"pkg_select", 1, "CURRENCY,GOLD,20"}, {"pkg_select", 2, "CURRENCY,STAR,5"},
    {"pkg_select", 1, "CURRENCY,GOLD,30"}, {"pkg_select", 2, "CURRENCY,STAR,6"}};

// Opens the select popup directly with a package id and VIP points, without a seller or an offer.
// SellerTest derives from it to reuse Choose on the popup that a seller opens.
class SelectPopupTest : public shopscreens::ShopScreenTest {
 protected:
  Select* OpenSelect(const std::string& packageId, int32_t vip) {
    auto* popup = GuiManager::Instance()->Show<Select>(GuiManager::ELayerType::Front, true);
    // A gtest ASSERT can't be used in a function that returns a value, so a null popup is only
    // recorded here. Callers have to check the result before using it.
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitPopup(packageId, vip);
    world().tick();
    return popup;
  }
  // Each slot as "empty" or the amount its item slot shows ("" for none).
  static std::vector<std::string> Slots(const Select& popup) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < popup.m_scrollContent->itemCount(); ++i) {
      RewardSelectSlot* slot = popup.m_scrollContent->GetInstance(i);
      // An index without an instance is skipped, so the result can be shorter than itemCount(),
      // and later entries then move up.
      if (!slot) continue;
      if (slot->IsEmpty()) {
        EXPECT_TRUE(drv::visible(slot->m_emptySlot.get()));
        out.push_back("empty");
        continue;
      }
      EXPECT_FALSE(drv::visible(slot->m_emptySlot.get()));
      EXPECT_TRUE(drv::visible(&slot->m_itemInfoSlot->object()));
      // The VIP slot goes through here as well: it is not empty, yet with 0 points its amount text
      // is "".
      out.push_back(drv::text_of(slot->m_itemInfoSlot->object().find("Amount")));
    }
    return out;
  }
  static bool BuyUsable(const Select& popup) { return popup.m_confirmButton->interactable; }
  // Touches the slot of a group, then the chooser's reward at `position`.
  static void Choose(Select& popup, int32_t group, int32_t position) {
    // The group number serves directly as the slot index, which holds while groups are numbered
    // from 0 without gaps. A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(drv::click(popup.m_scrollContent->GetInstanceObject(group)));
    SelectRewardWindow* chooser = popup.m_selectWindow.get();
    ASSERT_TRUE(drv::visible(&chooser->object()));
    // `position` counts within the rows of the chosen group in table order: for group 1 of
    // kThreeGroups, 0 is GOLD 10, 1 is GOLD 20 and 2 is GOLD 30.
    ASSERT_TRUE(drv::click(chooser->m_scrollContent->GetInstanceObject(position)));
    EXPECT_FALSE(drv::visible(&chooser->object()));
  }
};

// kThreeGroups lists a group 1 row before the row of group 0, so the expected slots also show that
// the popup orders its slots by group number and not by row order.
TEST_F(SelectPopupTest, GroupsStartFixedOrOpenAndTheBuyButtonWaitsForEveryChoice) {
  Tables({.products = kThreeGroups});
  Select* popup = OpenSelect("pkg_select", 0);
  ASSERT_NE(popup, nullptr);
  // A group with a single product is fixed. m_confirmList has one entry for each group, holding
  // the chosen position or -1 while open, so the fixed group 0 starts at 0 and the other two at
  // -1.
  EXPECT_EQ(popup->m_fixList, (std::vector<int32_t>{0}));
  EXPECT_EQ(popup->m_confirmList, (std::vector<int32_t>{0, -1, -1}));
  // The VIP slot shows even 0 points (an item slot without an amount).
  EXPECT_EQ(Slots(*popup), (std::vector<std::string>{"7", "empty", "empty", ""}));
  EXPECT_FALSE(BuyUsable(*popup));
  // The fixed group cannot be touched.
  ASSERT_TRUE(drv::click(popup->m_scrollContent->GetInstanceObject(0)));
  // The click itself is delivered, as the ASSERT on it shows; what must not happen is the chooser
  // opening for a group with nothing to choose.
  EXPECT_FALSE(drv::visible(&popup->m_selectWindow->object()));

  Choose(*popup, 1, 1);
  EXPECT_EQ(popup->m_confirmList, (std::vector<int32_t>{0, 1, -1}));
  // The chooser was filled with the three rewards of group 1, not with all six rows of the
  // package.
  EXPECT_EQ(popup->m_selectWindow->m_rewards.size(), 3u);
  // Group 2 is still at -1, and one open group is enough to keep the button off.
  EXPECT_FALSE(BuyUsable(*popup));
  Choose(*popup, 2, 0);
  // Choosing again replaces the former choice.
  Choose(*popup, 1, 2);
  EXPECT_EQ(Slots(*popup), (std::vector<std::string>{"7", "30", "5", ""}));
  EXPECT_TRUE(BuyUsable(*popup));
  // The text is a list of group;hash pairs joined by ";". Group 0 is fixed and therefore left out,
  // and the hash is that of the last choice, GOLD 30, not of the GOLD 20 picked first.
  EXPECT_EQ(popup->SelectionText(), "1;" + std::to_string(Hash("CURRENCY,GOLD,30")) + ";2;" +
                                        std::to_string(Hash("CURRENCY,STAR,5")));
}

TEST_F(SelectPopupTest, TheSelectionTextNamesTheChoicesOfTheOpenGroupsOnly) {
  struct Case {
    const char* name;
    std::vector<ProductRow> rows;
    std::vector<std::pair<int32_t, int32_t>> choices;  // (group, position)
    const char* text;  // nullptr: not asked (the button is not usable)
    bool usable;
    size_t slots;
  };
  // The slot count is the number of distinct groups plus one for the VIP slot: groups 0 and 1 give
  // 3, no rows give 1, and groups 0 and 5 give 3 again. The first case writes its hash as a
  // literal, which pins the hash function itself instead of comparing it with its own result.
  const Case cases[] = {
      {"group 0 chosen, group 1 fixed",
       {{"pkg_select", 0, "ITEM,1001,1"},
        {"pkg_select", 0, "ITEM,1002,1"},
        {"pkg_select", 1, "ITEM,7,1"}},
       {{0, 0}},
       "0;-521956293",
       true,
       3},
      {"every group fixed",
       {{"pkg_select", 0, "ITEM,1,1"}, {"pkg_select", 1, "ITEM,2,1"}},
       {},
       "",
       true,
       3},
      {"no product rows", {}, {}, "", true, 1},
      // Group 5 of two groups has no entry: group 1 stays unchosen and the rows are never indexed
      // past.
      {"a group number outside the groups",
       {{"pkg_select", 0, "ITEM,1,1"}, {"pkg_select", 5, "ITEM,2,1"}},
       {},
       nullptr,
       false,
       3},
  };
  // The cases share one running world, so opening the popup again must start from fresh choices. A
  // choice kept from the first case would show up in the empty text expected by the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tables({.products = c.rows});
    Select* popup = OpenSelect("pkg_select", 10);
    ASSERT_NE(popup, nullptr);
    for (auto [group, position] : c.choices) Choose(*popup, group, position);
    if (c.text) {
      EXPECT_EQ(popup->SelectionText(), c.text);
    }
    EXPECT_EQ(BuyUsable(*popup), c.usable);
    EXPECT_EQ(static_cast<size_t>(popup->m_scrollContent->itemCount()), c.slots);
  }
}

// A test here first loads Tables, then sets Offers, then passes one of them to ShowInstantPopup
// and ticks once before it reads the popup. An offer carries index, expiry and trigger, while
// package, price and VIP points come from the table row with the same index.
class SellerTest : public SelectPopupTest {
 protected:
  void SetUp() override {
    SelectPopupTest::SetUp();
    // The time text takes hours, minutes and seconds as its three parameters. The name and
    // description keys end in the offer's index, so NAME_7 belongs to the SELECT offer and DESC_9
    // to the COMMON one.
    texts_ = {{SpecialSellerPopupBase::kTimeKey, "<%1%>:<%2%>:<%3%>"},
              {"ui_localize_free", "Free"},
              {"DESC_9", "After <%1%> defeats"},
              {"NAME_7", "Pick your pack"}};
    leftMenu_ = TopMenuBase::OnOpenLeftMenu.add([this] { ++leftMenuOpened; });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, while the handler captures `this`. Left
    // registered, it would count into a destroyed object when a later test opens the menu.
    TopMenuBase::OnOpenLeftMenu.remove(leftMenu_);
    SelectPopupTest::TearDown();
  }
  static engine::DateTime Now() { return TimeManager::Instance()->GetServerNow(); }
  // The offers of the manager: 7 (SELECT) and 9 (COMMON) expiring at these offsets from now.
  static void Offers(engine::TimeSpan select, engine::TimeSpan common, const char* trigger = "") {
    auto list = MakeSharedList<Shared<ZKShare::Define::SInstant>>();
    int32_t index = 7;
    for (engine::TimeSpan left : {select, common}) {
      auto o = std::make_shared<ZKShare::Define::SInstant>();
      o->index = index;
      // The expiry is an absolute server time, so the offset is added to the server's clock, the
      // same one handed to SetSpecialSeller below.
      o->expire = Now() + left;
      o->trigger = trigger;
      list->push_back(o);
      index += 2;
    }
    CashShopManager::Instance()->SetSpecialSeller(list, Now());
  }
  // The result is null once the offer has left the list, and the tests dereference it unchecked,
  // so ask only for an offer that is still there. It shares ownership, so in
  // RemoveSpecialSeller(*Offer(7)) the reference stays valid to the end of the statement even when
  // the list drops its own pointer.
  static Shared<ZKShare::Define::SInstant> Offer(int32_t index) {
    for (const auto& o : CashShopManager::Instance()->GetSpecialSellerList())
      if (o->index == index) return o;
    return nullptr;
  }
  static std::vector<int32_t> OfferIndexes() {
    std::vector<int32_t> out;
    for (const auto& o : CashShopManager::Instance()->GetSpecialSellerList())
      out.push_back(o->index);
    return out;
  }
  void PassReal(double seconds) {
    // The clock has to move before the tick, since the tick is what lets the popup notice the new
    // time.
    time_->advance(seconds);
    tick();
  }
  static std::vector<std::string> SlotAmounts(const SpecialSellerPopup& popup) {
    std::vector<std::string> out;
    for (const auto& slot : popup.m_itemRewardSlots) {
      // Hidden slots are left out, so the length of the result is the number of slots in use.
      if (slot && drv::visible(&slot->object()))
        out.push_back(drv::text_of(slot->object().find("Amount")));
    }
    return out;
  }

  int leftMenuOpened = 0;

 private:
  engine::Connection leftMenu_{};
};

TEST_F(SellerTest, ASelectOfferIsBoughtThroughTheSelectPopupAndLeavesTheOffers) {
  // The type is written "select" here and "SELECT" in the other tests, and both must lead to the
  // select seller: the case of the letters does not matter.
  Tables({.products = kThreeGroups,
          .instants = {{7, "select", "pkg_select", 300, 40}, {9, "COMMON", "pkg_common"}}});
  Offers(engine::TimeSpan::from_hours(2), engine::TimeSpan::from_hours(3));
  CashShopManager::ShowInstantPopup(*Offer(7));
  world().tick();
  auto* seller = GuiManager::Instance()->Find<SpecialSellerPopup_Select>();
  ASSERT_TRUE(seller && GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup_Select>());
  EXPECT_EQ(leftMenuOpened, 1);
  EXPECT_EQ(drv::text_of(&seller->m_popupNameText->object()), "Pick your pack");
  EXPECT_EQ(drv::text_of(&seller->m_bonusPercentText->object()), "30%+");
  EXPECT_EQ(drv::text_of(&seller->m_priceText->object()), "300");
  // The seller keeps groups in the order in which the rows first name them, here 1, 0, 2, unlike
  // the select popup, whose slots go by group number.
  EXPECT_EQ(seller->m_groupIdList, (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ(seller->m_scrollContent->itemCount(), 3);

  ASSERT_TRUE(drv::click("Front/SpecialSellerPopup_Select/Frame/Buy"));
  world().tick();
  auto* popup = GuiManager::Instance()->Find<Select>();
  ASSERT_TRUE(popup && GuiManager::Instance()->IsShowExistGUI<Select>());
  // The seller hands its row's package and VIP points on to the select popup, so 40 here comes
  // from the table.
  EXPECT_EQ(popup->m_packageId, "pkg_select");
  EXPECT_EQ(popup->m_vipPoint, 40);
  Choose(*popup, 1, 0);
  Choose(*popup, 2, 1);

  // The answer's 500 points differ on purpose from the row's 40: the "vip 500" step below can then
  // only come from the server's answer. The non-zero premiumid is what makes PassPremium() true;
  // the common purchase answers 0 and expects false.
  Answer(Area::CashShop, Action::Purchase,
         R"("packageid":"pkg_select","vippoint":500,"premiumid":4)");
  ASSERT_TRUE(drv::click("Front/CashShopSelectPurchasePopup/Frame/Buy"));
  DoneThroughStore();
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), 2u);
  // The selection already travels with the first request, before the purchase request that follows
  // the store.
  EXPECT_EQ(got[0].fields,
            (gametest::Fields{{"packageid", "pkg_select"},
                              {"selectarg", "1;" + std::to_string(Hash("CURRENCY,GOLD,10")) +
                                                ";2;" + std::to_string(Hash("CURRENCY,STAR,6"))},
                              {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(got[1].path, "/CashShop/Purchase");
  EXPECT_TRUE(services().log.contains("store.purchase(store_select)"));
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[1], "vip 500");
  EXPECT_EQ(ToastKey(), CashShopPurchaseSteps::kMailToast);
  EXPECT_EQ(BuySounds(), 1);
  EXPECT_TRUE(PassPremium());
  // The offer left the list; its expiry closed the seller, and the select popup closed itself.
  EXPECT_EQ(OfferIndexes(), (std::vector<int32_t>{9}));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<Select>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup_Select>());
}

TEST_F(SellerTest, ARefusedSelectPurchaseKeepsTheChoicesAndTheOffer) {
  Tables({.products = kThreeGroups, .instants = {{7, "SELECT", "pkg_select"}}});
  Offers(engine::TimeSpan::from_hours(2), engine::TimeSpan::from_hours(3));
  CashShopManager::ShowInstantPopup(*Offer(7));
  world().tick();
  ASSERT_TRUE(drv::click("Front/SpecialSellerPopup_Select/Frame/Buy"));
  world().tick();
  auto* popup = GuiManager::Instance()->Find<Select>();
  ASSERT_NE(popup, nullptr);
  Choose(*popup, 1, 2);
  Choose(*popup, 2, 0);
  // An error result for the check ends the purchase at once: no purchase request follows, and no
  // success step runs.
  game_.answer_result(Area::CashShop, Action::Check, 33);
  ASSERT_TRUE(drv::click("Front/CashShopSelectPurchasePopup/Frame/Buy"));
  DoneThroughStore();
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check"}));
  EXPECT_TRUE(steps.empty());
  // Entry 0 is the fixed group; 2 and 0 are the positions chosen above, still in place so that the
  // player can try again without choosing anew.
  EXPECT_EQ(popup->m_confirmList, (std::vector<int32_t>{0, 2, 0}));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<Select>());
  EXPECT_EQ(OfferIndexes(), (std::vector<int32_t>{7, 9}));
}

TEST_F(SellerTest, TheCommonSellerCountsDownAndClosesOnlyForItsOwnOffer) {
  Tables({.products = {{"pkg_common", 0, "CURRENCY,GOLD,5"}},
          .instants = {{7, "SELECT", "pkg_select"}, {9, "COMMON", "pkg_common"}}});
  const engine::TimeSpan left = engine::TimeSpan::from_hours(1) +
                                engine::TimeSpan::from_minutes(5) +
                                engine::TimeSpan::from_seconds(9.0);
  Offers(engine::TimeSpan::from_hours(2), left);
  CashShopManager::ShowInstantPopup(*Offer(9));
  world().tick();
  auto* seller = GuiManager::Instance()->Find<SpecialSellerPopup>();
  ASSERT_TRUE(seller && GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup>());
  EXPECT_EQ(leftMenuOpened, 1);
  // The first text is already one second below the time given: 1:05:09 left reads 01:05:08, and
  // one second later 01:05:07.
  EXPECT_EQ(drv::text_of(&seller->m_expireTimeText->object()), "01:05:08");
  PassReal(1.0);
  EXPECT_EQ(drv::text_of(&seller->m_expireTimeText->object()), "01:05:07");
  // Another offer's end, even one equal in index, leaves it open.
  CashShopManager::Instance()->RemoveSpecialSeller(*Offer(7));
  // This is a copy, so moving its expiry does not touch the offer in the list. It has index 9 like
  // the real one but ends a second later, which shows that the popup compares more than the index.
  ZKShare::Define::SInstant lookalike = *Offer(9);
  lookalike.expire = lookalike.expire + engine::TimeSpan::from_seconds(1.0);
  // Raised by hand because the list holds no such offer whose removal could announce it.
  CashShopManager::OnExpireInstant.raise(lookalike);
  world().tick();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup>());
  CashShopManager::Instance()->RemoveSpecialSeller(*Offer(9));
  world().tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup>());
  // Hidden, it counts no more.
  const std::string shown = drv::text_of(&seller->m_expireTimeText->object());
  // The hidden popup object still exists and can be read; its text must stay the same although two
  // more seconds pass.
  PassReal(2.0);
  EXPECT_EQ(drv::text_of(&seller->m_expireTimeText->object()), shown);
}

TEST_F(SellerTest, TheCountdownGoesOnPastZero) {
  Tables({.instants = {{9, "COMMON", "pkg_common"}}});
  Offers(engine::TimeSpan::from_hours(2), engine::TimeSpan::from_seconds(1.0));
  CashShopManager::ShowInstantPopup(*Offer(9));
  world().tick();
  auto* seller = GuiManager::Instance()->Find<SpecialSellerPopup>();
  ASSERT_NE(seller, nullptr);
  // With one second left, the first text is already at zero. The next second gives -1, and the
  // sign appears in the seconds part alone.
  EXPECT_EQ(drv::text_of(&seller->m_expireTimeText->object()), "00:00:00");
  PassReal(1.0);
  EXPECT_EQ(drv::text_of(&seller->m_expireTimeText->object()), "00:00:-01");
}

TEST_F(SellerTest, TheCommonSellerFillsItsTextsAndSlotsFromTheOfferRow) {
  struct Case {
    const char* name;
    bool showVip;
    std::vector<ProductRow> rows;
    int32_t price;
    int32_t vip;
    std::vector<std::string> slots;
    const char* priceText;
  };
  // A product text is a run of type, id and amount triples, so the first case has 2 + 1 + 2 = 5
  // rewards and the fifth finds no slot. VIP points take the slot after the rewards, if they are
  // above 0 and their display is on. A price of 0 shows the "Free" text, and an empty product uses
  // up no slot.
  const Case cases[] = {
      {"five rewards, four slots",
       true,
       {{"pkg_common", 0, "CURRENCY,GOLD,1,CURRENCY,GOLD,2"},
        {"pkg_common", 1, "CURRENCY,GOLD,3"},
        {"pkg_common", 1, "CURRENCY,GOLD,4,CURRENCY,GOLD,5"}},
       300,
       0,
       {"1", "2", "3", "4"},
       "300"},
      {"three rewards and VIP points",
       true,
       {{"pkg_common", 0, "CURRENCY,GOLD,1,CURRENCY,GOLD,2,CURRENCY,GOLD,3"}},
       0,
       300,
       {"1", "2", "3", "300"},
       "Free"},
      {"VIP display off", false, {{"pkg_common", 0, "CURRENCY,GOLD,1"}}, 300, 300, {"1"}, "300"},
      {"a product without rewards",
       true,
       {{"pkg_common", 0, ""}, {"pkg_common", 0, "CURRENCY,GOLD,8"}},
       300,
       0,
       {"8"},
       "300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tables(
        {.showVip = c.showVip,
         .products = c.rows,
         .instants = {{7, "SELECT", "pkg_select"}, {9, "COMMON", "pkg_common", c.price, c.vip}}});
    // The description takes its number from the trigger's second part without the leading letter:
    // "DEFEAT;F12" fills "After <%1%> defeats" with 12.
    Offers(engine::TimeSpan::from_hours(2), engine::TimeSpan::from_hours(3), "DEFEAT;F12");
    CashShopManager::ShowInstantPopup(*Offer(9));
    world().tick();
    auto* seller = GuiManager::Instance()->Find<SpecialSellerPopup>();
    ASSERT_NE(seller, nullptr);
    EXPECT_EQ(drv::text_of(&seller->m_popupInfoText->object()), "After 12 defeats");
    EXPECT_EQ(drv::text_of(&seller->m_priceText->object()), c.priceText);
    EXPECT_EQ(SlotAmounts(*seller), c.slots);
    // Hidden again so that the next case opens the popup anew with its own row.
    GuiManager::Instance()->Hide<SpecialSellerPopup>();
  }
}

TEST_F(SellerTest, ACommonOfferIsBoughtRemovedAndClosed) {
  Tables({.products = {{"pkg_common", 0, "CURRENCY,GOLD,5"}},
          .instants = {{7, "SELECT", "pkg_select"}, {9, "COMMON", "pkg_common"}}});
  Offers(engine::TimeSpan::from_hours(2), engine::TimeSpan::from_hours(3));
  CashShopManager::ShowInstantPopup(*Offer(9));
  world().tick();
  Answer(Area::CashShop, Action::Purchase,
         R"("packageid":"pkg_common","vippoint":70,"premiumid":0)");
  ASSERT_TRUE(drv::click("Front/SpecialSellerPopup/Frame/Buy"));
  DoneThroughStore();
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check", "/CashShop/Purchase"}));
  // Each entry records the state at that moment. The mail mark turns from false to true between
  // the hero step and the last one, while "toast -" and "buy 0" in the last entry show that the
  // toast and the buying sound come after the mail dots.
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "purchase pkg_common: vip 0, mail false, toast -, buy 0",
                       "vip 70",
                       "new hero -1: mail false",
                       "mail dots: mail true, toast -, buy 0",
                   }));
  EXPECT_EQ(OfferIndexes(), (std::vector<int32_t>{7}));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup>());
  EXPECT_FALSE(PassPremium());
}

TEST_F(SellerTest, TheSelectSellerGroupsItsRewardsAndLabelsItsHeroes) {
  // The rows of group 2 stand on both sides of the group 1 row, so grouping has to collect rows
  // that are not neighbours.
  Tables({.heroes = {31},
          .products = {{"pkg_select", 2, "HERO,31,1"},
                       {"pkg_select", 1, "CURRENCY,GOLD,5"},
                       {"pkg_select", 2, "CURRENCY,STAR,9"}},
          .instants = {{7, "SELECT", "pkg_select"}}});
  texts_["HERO_31"] = "Aria";
  Offers(engine::TimeSpan::from_hours(2), engine::TimeSpan::from_hours(3));
  CashShopManager::ShowInstantPopup(*Offer(7));
  world().tick();
  auto* seller = GuiManager::Instance()->Find<SpecialSellerPopup_Select>();
  ASSERT_NE(seller, nullptr);
  EXPECT_EQ(seller->m_groupIdList, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(seller->m_rewardDic[2].size(), 2u);
  EXPECT_EQ(seller->m_rewardList.size(), 3u);
  // Reward 0 is the hero, which gets its name from HERO_31, a visible property text and a usable
  // button. Reward 1 is a currency, so its property text is hidden and its button is off.
  EXPECT_EQ(drv::text_of(&seller->m_nameTexts[0]->object()), "Aria");
  EXPECT_TRUE(drv::visible(&seller->m_propertyTexts[0]->object()));
  EXPECT_TRUE(seller->m_buttons[0]->interactable);
  EXPECT_FALSE(drv::visible(&seller->m_propertyTexts[1]->object()));
  EXPECT_FALSE(seller->m_buttons[1]->interactable);
}

TEST_F(SellerTest, AnOfferWithoutItsRowLeavesThePopupUnfilled) {
  Tables({.instants = {{7, "SELECT", "pkg_select"}}});
  // Shown directly, without ShowInstantPopup, so that InitPopup itself meets an offer whose index
  // has no table row.
  auto* seller =
      GuiManager::Instance()->Show<SpecialSellerPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(seller, nullptr);
  ZKShare::Define::SInstant missing;
  missing.index = 42;
  // The expiry lies an hour ahead, so the empty time text below is due to the absent row and not
  // to an offer that has run out.
  missing.expire = Now() + engine::TimeSpan::from_hours(1);
  seller->InitPopup(missing);
  world().tick();
  // Without a row, InitPopup stops before it opens the left menu or sets the shop data, but it
  // does not close the popup.
  EXPECT_EQ(leftMenuOpened, 0);
  EXPECT_EQ(seller->m_shopData, nullptr);
  EXPECT_EQ(drv::text_of(&seller->m_expireTimeText->object()), "");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<SpecialSellerPopup>());
}

}  // namespace
