// The attic through the UI driver against the loopback game server: the room opened from the summon
// shop's tab and left behind the wipe, the price a buy button chooses (the ticket first), the
// refusals of a tap (not enough, hero slots full before the lucky hero check, no lucky hero: the
// message and nothing sent), the hero choice (grade-4 heroes, the faction filter, the commit,
// leaving with an uncommitted pick or without a lucky hero), a ten-draw bought with tickets through
// the box popup to the reward popup with the lucky hero broadcasts and the buttons' refresh, a
// refused purchase, an empty one-draw box, the rates list with and without a lucky hero, and the
// localized names of the rates rows and of the price a purchase asks about.

#include "screens/gacha/AtticPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "localization/DefineLocalize.h"
#include "localization/LocalizeManager.h"
#include "screens/gacha/AtticScreensFixture.h"
#include "screens/gacha/GachaShopPopup.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/UnitTables.h"

namespace gachatest {
namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::Wealth;

// Ends in a slash so that a child's name can be appended. The room itself is looked up by the same
// path without it.
constexpr const char* kAtticRoom = "Front/AtticPopup/";

// One price as the table columns hold it: kind, argument and amount. The amount stays text,
// because an empty one is a case of its own and differs from a written number.
struct Price {
  const char* kind;
  const char* arg1;
  const char* amount;
};

// Most tests call StartAttic() for the usual rows and prizes. A test that needs another price adds
// its own row and then calls Start() itself.
class AtticPopupTest : public AtticScreensTest {
 protected:
  // One-draw row 11 and ten-draw row 12: STAR 100 / 900, or tickets (item 9) 1 / 10; the prizes
  // 1 the lucky hero, 2 100 gold and 3 one item 11.
  void StartAttic() {
    // The rows go into the group before Start(). Their order matters as well: the room's first
    // button takes row 11 and the second row 12, and the tests address them as Buy0 and Buy1.
    AddRow(11, 1, {"CURRENCY", "STAR", "100"}, {"ITEM", "9", "1"});
    AddRow(12, 10, {"CURRENCY", "STAR", "900"}, {"ITEM", "9", "10"});
    struct Drop {
      int32_t index;
      float percent;
      const char* reward;
    };
    // The percentages add up to 100. The index is what a purchase reply names in "buyresult", so 2
    // there means 100 gold.
    for (const Drop& d : {Drop{1, 0.5f, "HERO"}, Drop{2, 40.0f, "CURRENCY,GOLD,100"},
                          Drop{3, 59.5f, "ITEM,11,1"}}) {
      auto row = registrytest::AddRow(group->HighDropRateTable);
      row->index = d.index;
      row->DropPercent = d.percent;
      row->DropReward = d.reward;
    }
    Start();
  }
  // The main price fills the Price columns and the second one the SubPrice columns. The index
  // given here is later sent to the server as "gachaid".
  void AddRow(int32_t index, int32_t count, Price main, Price sub) {
    auto row = registrytest::AddRow(group->HighGachaTable);
    row->Index = index;
    row->GachaCount = count;
    row->PriceType = main.kind;
    row->PriceArg1 = main.arg1;
    row->PriceArg2 = main.amount;
    row->SubPricetype = sub.kind;
    row->SubPriceArg1 = sub.arg1;
    row->SubPriceArg2 = sub.amount;
  }
  // Shows the room directly, without the shop tab and its wipe, so tests need not run time first.
  // Showing alone is not enough: InitPopup() has to follow, and is skipped when no room came back.
  AtticPopup* Open() {
    auto* room = GuiManager::Instance()->Show<AtticPopup>(GuiManager::ELayerType::Front, true);
    if (room) room->InitPopup();
    return room;
  }
  static AtticGachaButton* Button(AtticPopup& room, size_t i) {
    return room.m_atticGachaButtons[i].get();
  }
  // A popup that can be found but is inactive counts as closed, so nullptr here means that the
  // hero choice is not on screen.
  static AtticHeroSelectPopup* Select() {
    auto* popup = GuiManager::Instance()->Find<AtticHeroSelectPopup>();
    return popup && popup->object().active_in_hierarchy() ? popup : nullptr;
  }
  // The unit ids the hero choice lists, in order, with the faded (picked) ones marked "*".
  static Texts Listed(AtticHeroSelectPopup& popup) {
    Texts out;
    ScrollContent_HeroWishSlot* list = popup.m_scrollContent.get();
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::SceneObject* o = list->GetInstanceObject(i);
      auto* row = o ? o->get_component<WishPropertySlot>() : nullptr;
      // A list position without an instance, or whose row holds no hero, is left out of the result
      // and does not end the walk.
      if (!row || !row->GetBase()) continue;
      out.push_back(std::to_string(row->GetBase()->ID) + (row->m_Fade->active_self() ? "*" : ""));
    }
    return out;
  }
  static void ClickHero(AtticHeroSelectPopup& popup, int32_t unitId) {
    ScrollContent_HeroWishSlot* list = popup.m_scrollContent.get();
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::SceneObject* o = list->GetInstanceObject(i);
      auto* row = o ? o->get_component<WishPropertySlot>() : nullptr;
      if (row && row->GetBase() && row->GetBase()->ID == unitId) {
        // Returns right after the click, because a pick rebuilds the list this loop is walking. A
        // failed ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(drv::click(o->find_child("Button")));
        return;
      }
    }
    // Records a failure without stopping, so the calling test goes on and its next checks fail as
    // well when the hero is not listed.
    ADD_FAILURE() << "no row of " << unitId;
  }
};

TEST_F(AtticPopupTest, AButtonShowsTheTicketWhenPayableElseTheMainPriceInRedWhenUnpayable) {
  Start();
  Own(9, 5);
  struct Case {
    const char* what;
    Price main, sub;
    bool sub_chosen, enough;
    Wealth kind;
    int64_t amount;
  };
  // 1000 STAR, no gold, five tickets.
  const Case cases[] = {
      {"both payable: the ticket",
       {"CURRENCY", "STAR", "100"},
       {"ITEM", "9", "1"},
       true,
       true,
       Wealth::ITEM,
       1},
      {"too few tickets: the main price",
       {"CURRENCY", "STAR", "100"},
       {"ITEM", "9", "6"},
       false,
       true,
       Wealth::CURRENCY,
       100},
      {"neither payable: the main price in red",
       {"CURRENCY", "STAR", "2000"},
       {"ITEM", "9", "9"},
       false,
       false,
       Wealth::CURRENCY,
       2000},
      {"a lower-case kind",
       {"CURRENCY", "STAR", "2000"},
       {"item", "9", "2"},
       true,
       true,
       Wealth::ITEM,
       2},
      {"an empty ticket amount",
       {"CURRENCY", "STAR", "100"},
       {"ITEM", "9", ""},
       false,
       true,
       Wealth::CURRENCY,
       100},
      {"both amounts empty",
       {"CURRENCY", "STAR", ""},
       {"ITEM", "9", ""},
       false,
       false,
       Wealth::CURRENCY,
       0},
      {"a kind naming nothing is a currency",
       {"COUPON", "STAR", "10"},
       {"", "", ""},
       false,
       true,
       Wealth::CURRENCY,
       10},
      {"a currency naming nothing is gold",
       {"CURRENCY", "RUBY", "10"},
       {"", "", ""},
       false,
       false,
       Wealth::CURRENCY,
       10},
  };
  // The button is built by hand outside the room, so one instance can be given row after row
  // without loading tables again for each case.
  engine::SceneObject* o =
      engine::create_object("Button", &GuiManager::Instance()->FrontCanvas()->object());
  engine::ui::rect_of(*o).size_delta = {300, 100};
  o->add_component<engine::ui::Image>();
  auto* button = o->add_component<engine::ui::Button>();
  auto* caption = PopupTemplates::Label(*o, "Caption", {0, 0}, {200, 50});
  AtticGachaButton* attic = GachaPriceLook::Attach<AtticGachaButton>(*button, caption);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableData::TableData_Highgacha row;
    row.Index = 1;
    row.GachaCount = 1;
    row.PriceType = c.main.kind;
    row.PriceArg1 = c.main.arg1;
    row.PriceArg2 = c.main.amount;
    row.SubPricetype = c.sub.kind;
    row.SubPriceArg1 = c.sub.arg1;
    row.SubPriceArg2 = c.sub.amount;
    // Resets the kind so that an ITEM result must come from the call below. The lower-case case
    // leaves ITEM behind, and the case after it expects a currency.
    attic->m_ePriceType = Wealth::CURRENCY;
    attic->InitializeButton(0, row);
    EXPECT_EQ(attic->m_bIsSubPrice, c.sub_chosen);
    // The id says which price was chosen, 0 for the main one and 1 for the ticket. A purchase
    // sends it as "priceid".
    EXPECT_EQ(attic->PriceId(), c.sub_chosen ? 1 : 0);
    EXPECT_EQ(attic->m_bIsEnough, c.enough);
    EXPECT_EQ(attic->m_ePriceType, c.kind);
    EXPECT_EQ(attic->m_nAmount, c.amount);
    EXPECT_EQ(attic->m_PriceAmount->GetText(), std::to_string(c.amount));
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(attic->m_PriceAmount->localizeTarget->color(), c.enough ? white : red);
    EXPECT_EQ(attic->m_ButtonText->paramList, (Texts{"1"}));
  }
}

TEST_F(AtticPopupTest, TheSummonShopsAtticTabOpensTheRoomBehindTheWipeAndLeavingHidesIt) {
  StartAttic();
  // Reports every content as unlocked, so that the attic tab is not held back in this test.
  RedDotSources::IsUnlockContent = [](ContentType) { return true; };
  engine::SceneObject* tabs =
      engine::create_object("Tabs", &GuiManager::Instance()->FrontCanvas()->object());
  engine::ui::rect_of(*tabs).size_delta = {600, 160};
  GachaTabWindow* bar = GachaTabWindow::Build(*tabs, GACHA_TAB_TYPE::BAR);
  bar->OnClickAttic();
  // Runs past the wipe, since the room opens behind it and not on the tap itself. Leaving needs
  // the same wait below.
  Run(0.7);
  auto* room = GuiManager::Instance()->Find<AtticPopup>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(drv::visible("Front/AtticPopup"));
  EXPECT_EQ(Button(*room, 0)->m_GachaInfo.Index, 11);
  EXPECT_EQ(Button(*room, 1)->m_GachaInfo.Index, 12);
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Back"));
  Run(0.7);
  EXPECT_FALSE(drv::visible("Front/AtticPopup"));
}

TEST_F(AtticPopupTest, ATapRefusesWhenThePriceIsShortAndWithoutALuckyHeroShowsTheMessageOnly) {
  StartAttic();
  AtticPopup* room = Open();
  ASSERT_NE(room, nullptr);
  // No lucky hero: no figure, the hero choice's red dot.
  EXPECT_FALSE(drv::visible(std::string(kAtticRoom) + "Character"));
  EXPECT_TRUE(drv::visible(std::string(kAtticRoom) + "HeroSelect/Reddot"));

  // Enough STAR: the message, no question, nothing sent.
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Buy0"));
  EXPECT_EQ(ConfirmText(), "ui_localize_gacha_high_desc_none_select");
  EXPECT_FALSE(drv::visible("Front/ConfirmPopup/Frame/Cancel"));  // one button
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(ConfirmText(), "");
  // Delivers anything still on its way, so that the empty list below means that no purchase was
  // sent.
  Done();
  EXPECT_TRUE(Sent("/Attic/Buy").empty());

  // Short of STAR: the not-enough notice of the main price, and nothing more.
  wallet->star = 10;
  // The wallet was changed directly, and the buttons keep the choice from their last refresh.
  // Without this call they would still treat 900 STAR as payable.
  AtticGachaButton::OnRefresh.raise();
  // Drops earlier notices, so that the count of one belongs to this tap. There is still no lucky
  // hero, so the absent message afterwards shows that the price is checked before the hero.
  rewardUi->shown.clear();
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Buy1"));
  EXPECT_EQ(rewardUi->shown.size(), 1u);
  EXPECT_EQ(ConfirmText(), "");
  Done();
  EXPECT_TRUE(Sent("/Attic/Buy").empty());
}

TEST_F(AtticPopupTest, AnUnpayableItemPriceToastsItsNotEnoughNoticeAndSendsNothing) {
  // The only price is three tickets; two are owned.
  AddRow(11, 1, {"ITEM", "9", "3"}, {"", "", ""});
  Start();
  Own(9, 2);
  // With a lucky hero set, the short price is the only reason left for the tap to be refused.
  AtticManager::Instance()->SetLuckyHeroId(kHero);
  AtticPopup* room = Open();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(Button(*room, 0)->m_bIsEnough);
  EXPECT_EQ(Button(*room, 0)->m_ePriceType, Wealth::ITEM);
  rewardUi->shown.clear();
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Buy0"));
  ASSERT_EQ(rewardUi->shown.size(), 1u);
  EXPECT_EQ(rewardUi->shown[0].text, "ui_localize_not_enought_any");
  EXPECT_EQ(ConfirmText(), "");
  Done();
  EXPECT_TRUE(Sent("/Attic/Buy").empty());
}

TEST_F(AtticPopupTest, ADrawBeyondTheHeroSlotsToastsBeforeTheLuckyHeroCheckAndSendsNothing) {
  StartAttic();
  // Ten tickets pay for either draw, so in none of the cases does the price refuse the tap.
  Own(9, 10);
  // Five free slots: the one-draw fits, the ten-draw does not.
  AccountManager::Instance()->UpdateHeroSlot(5);
  AtticPopup* room = Open();
  ASSERT_NE(room, nullptr);
  // An empty message means that no box appears. A "?" stands for the purchase question, whose text
  // is only required to differ from the message about the missing lucky hero.
  struct Case {
    const char* what;
    int32_t lucky;
    const char* button;
    bool outOfRange;
    std::string message;
  };
  const Case cases[] = {
      {"no lucky hero, ten draws: the slots' toast only", 0, "Buy1", true, ""},
      {"no lucky hero, one draw: the message", 0, "Buy0", false,
       "ui_localize_gacha_high_desc_none_select"},
      {"a lucky hero, ten draws: the slots' toast, no question", kHero, "Buy1", true, ""},
      {"a lucky hero, one draw: the question", kHero, "Buy0", false, "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AtticManager::Instance()->SetLuckyHeroId(c.lucky);
    // Notices pile up across the cases, so the list is emptied before each tap.
    accountUi->shown.clear();
    ASSERT_TRUE(drv::click(std::string(kAtticRoom) + c.button));
    // Searches all notices for the key, so others shown by the same tap do not disturb the check.
    const bool toasted = std::any_of(
        accountUi->shown.begin(), accountUi->shown.end(),
        [](const auto& shown) { return shown.key == "ui_localize_outrange_heroinventory"; });
    EXPECT_EQ(toasted, c.outOfRange);
    if (c.message == "?") {
      // The cancel button tells the two boxes apart: the question has one, the message about the
      // missing hero does not.
      EXPECT_TRUE(drv::visible("Front/ConfirmPopup/Frame/Cancel"));
      EXPECT_NE(ConfirmText(), "ui_localize_gacha_high_desc_none_select");
    } else {
      EXPECT_EQ(ConfirmText(), c.message);
    }
    // Closes the box so that the next case can tap the room. Cancel is tried first and the ||
    // stops there, so a purchase question is never confirmed; the one-button message has no cancel
    // and is closed by its confirm button.
    if (!c.message.empty())
      ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel") ||
                  drv::click("Front/ConfirmPopup/Frame/Confirm"));
  }
  Done();
  EXPECT_TRUE(Sent("/Attic/Buy").empty());
}

TEST_F(AtticPopupTest, TheHeroChoiceListsGradeFourHeroesCommitsThePickAndGuardsLeaving) {
  StartAttic();
  AtticPopup* room = Open();
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "HeroSelect"));
  AtticHeroSelectPopup* popup = Select();
  ASSERT_NE(popup, nullptr);
  // The room's icon changes while the choice is open and changes back once a hero is committed.
  EXPECT_EQ(room->m_heroSelectIcon->GetImageName(), "Icon_HeroSelect2");
  EXPECT_EQ(Listed(*popup), (Texts{"1401", "1402"}));
  // Nothing is picked yet, so there is nothing to confirm.
  EXPECT_FALSE(popup->m_selectButton->interactable);

  // Without a lucky hero back only toasts.
  ASSERT_TRUE(drv::click("Front/AtticHeroSelectPopup/Frame/Close"));
  EXPECT_EQ(ToastKey(), "toast_gacah_high_luckybox_hero_select");
  ASSERT_NE(Select(), nullptr);

  // The faction filter, then a pick: the list is rebuilt with the pick faded.
  ASSERT_TRUE(drv::click(&popup->m_propertySlotWindow->m_liHeroPropertySlot[2]->object()));
  EXPECT_EQ(Listed(*popup), (Texts{"1402"}));
  ClickHero(*popup, kOtherHero);
  EXPECT_EQ(Listed(*popup), (Texts{"1402*"}));
  EXPECT_EQ(popup->m_selectHeroSlot->m_nUnitId, kOtherHero);
  EXPECT_TRUE(popup->m_selectButton->interactable);

  // A refused commit keeps the popup and the lucky hero.
  game_.answer_result(Area::Attic, Action::Commit, 5);
  ASSERT_TRUE(drv::click("Front/AtticHeroSelectPopup/Frame/Confirm"));
  Done();
  ASSERT_NE(Select(), nullptr);
  // The server's refusal leaves the lucky hero at 0, meaning none. The pick survives in the open
  // popup, so the second tap below can send it again without a new choice.
  EXPECT_EQ(AtticManager::Instance()->m_luckyHeroId, 0);

  Answer(Area::Attic, Action::Commit, "");
  ASSERT_TRUE(drv::click("Front/AtticHeroSelectPopup/Frame/Confirm"));
  Done();
  const auto commits = Sent("/Attic/Commit");
  // Two, because the refused commit was sent as well.
  ASSERT_EQ(commits.size(), 2u);
  EXPECT_EQ(commits.back().fields,
            (gametest::Fields{{"herotableid", "1402"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(AtticManager::Instance()->m_luckyHeroId, kOtherHero);
  EXPECT_EQ(Select(), nullptr);
  EXPECT_EQ(room->m_heroSelectIcon->GetImageName(), "Icon_HeroSelect1");
  EXPECT_FALSE(drv::visible(std::string(kAtticRoom) + "HeroSelect/Reddot"));
  EXPECT_TRUE(drv::visible(std::string(kAtticRoom) + "Character"));

  // Again: the committed hero leaves the confirm button off; another pick asks before leaving,
  // and leaving drops it.
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "HeroSelect"));
  popup = Select();
  ASSERT_NE(popup, nullptr);
  // The choice opens with the committed hero already faded, and with both factions listed again:
  // the earlier filter is not kept.
  EXPECT_EQ(Listed(*popup), (Texts{"1401", "1402*"}));
  EXPECT_FALSE(popup->m_selectButton->interactable);
  ClickHero(*popup, kHero);
  ASSERT_TRUE(drv::click("Front/AtticHeroSelectPopup/Frame/Close"));
  EXPECT_EQ(ConfirmText(), "ui_localize_gacha_high_desc_none_select");
  // The box is answered both ways. Cancel returns to the choice with the pick still open, so
  // closing asks again, and only confirm leaves.
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  ASSERT_NE(Select(), nullptr);
  ASSERT_TRUE(drv::click("Front/AtticHeroSelectPopup/Frame/Close"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(Select(), nullptr);
  Done();
  // Still the two commits from before: the dropped pick was not sent, and the lucky hero stays the
  // committed one.
  EXPECT_EQ(Sent("/Attic/Commit").size(), 2u);
  EXPECT_EQ(AtticManager::Instance()->m_luckyHeroId, kOtherHero);
}

TEST_F(AtticPopupTest, ATenDrawWithTicketsAsksBuysOpensTheBoxListsEveryPrizeAndRefreshes) {
  StartAttic();
  // Exactly the price of the ten-draw, so that spending the tickets makes the button change its
  // price afterwards.
  Own(9, 10);
  AtticManager::Instance()->SetLuckyHeroId(kHero);
  AtticPopup* room = Open();
  ASSERT_NE(room, nullptr);
  GachaCharacter* figure = room->m_atticCharacter.get();
  ASSERT_TRUE(drv::visible(std::string(kAtticRoom) + "Character"));
  AtticGachaButton* ten = Button(*room, 1);
  EXPECT_TRUE(ten->m_bIsSubPrice);
  EXPECT_EQ(ten->m_nAmount, 10);

  // The tap sends the figure to the multi-draw box, 200 above its marker, and asks.
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Buy1"));
  ASSERT_TRUE(drv::visible("Front/ConfirmPopup"));
  Run(2.5);  // 390 at 200 a second, then a second's rest
  // The walk takes 390 / 200 = 1.95 s and the rest lasts until 2.95 s, so at 2.5 s the figure
  // stands at its goal and idles. A much longer or shorter run would catch it moving.
  const engine::Vec3 at = figure->LocalPosition();
  EXPECT_NEAR(at.x, 250.0f, 4.0f);
  EXPECT_NEAR(at.y, -300.0f, 4.0f);
  EXPECT_EQ(figure->m_curAnim, GachaCharacter::kIdle);
  // The figure's walk and the open question send nothing; the purchase waits for the confirm
  // below.
  EXPECT_TRUE(Sent("/Attic/Buy").empty());

  // Eleven prizes (three lucky heroes) and an index without its row; the tickets are spent.
  Answer(Area::Attic, Action::Buy,
         R"("currency":{"star":1000},"items":[{"tableid":9,"count":0}],)"
         R"("buyresult":[1,2,3,1,2,3,1,2,3,2,3,99])");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  const auto buys = Sent("/Attic/Buy");
  ASSERT_EQ(buys.size(), 1u);
  // Row 12 is the ten-draw and price 1 the ticket. The whole field list is compared, so an extra
  // field would fail the test too.
  EXPECT_EQ(buys[0].fields,
            (gametest::Fields{
                {"gachaid", "12"}, {"priceid", "1"}, {"token", std::string(nettest::kToken)}}));
  // One broadcast for each lucky hero won, not one for each purchase.
  EXPECT_EQ(broadcasts, (Texts{"Nick 1401", "Nick 1401", "Nick 1401"}));
  // The buttons chose again: no tickets left, the main price.
  EXPECT_FALSE(ten->m_bIsSubPrice);
  EXPECT_EQ(ten->m_nAmount, 900);

  auto* box = GuiManager::Instance()->Find<AtticBuyPopup>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(drv::visible("Front/AtticBuyPopup"));
  // The box in use follows the kind of draw: the multi box here, the single one in the one-draw
  // test.
  EXPECT_EQ(box->m_curSkel.get(), box->m_multiSkel.get());
  EXPECT_FALSE(drv::visible("Front/AtticBuyPopup/SingleBox"));
  // A tap during "in" does nothing; "idle" follows.
  ASSERT_TRUE(drv::click("Front/AtticBuyPopup/Tap"));
  EXPECT_EQ(box->m_curSkel->current()->name, "in");
  RunUntilIdle(*box);
  ASSERT_FALSE(box->m_isGacha);
  EXPECT_EQ(box->m_curSkel->current()->name, "idle");

  // Empties the log so that only the sounds of the opening are heard below, not those of the box
  // coming in.
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click("Front/AtticBuyPopup/Tap"));
  EXPECT_EQ(box->m_curSkel->current()->name, "open_box_gacha");
  ASSERT_TRUE(drv::click("Front/AtticBuyPopup/Tap"));  // ignored while opening
  EXPECT_EQ(box->m_curSkel->current()->name, "open_box_gacha");
  // The three sounds at 0, 1.0 and 1.8 s; the opening (1 s), then ten prizes at 0.1 s steps.
  Run(0.9);
  EXPECT_EQ(testsupport::HeardClips(), (Texts{"Effect_Equip_Upgrade"}));
  // Now at 1.1 s, past the second sound and before the third.
  Run(0.2);
  EXPECT_EQ(testsupport::HeardClips().size(), 2u);
  // Now at 2.15 s: the third sound has played and the prizes, 1 s plus ten steps of 0.1 s, are all
  // out, but the reward popup has not followed yet.
  Run(1.05);
  EXPECT_EQ(testsupport::HeardClips(),
            (Texts{"Effect_Equip_Upgrade", "Effect_Hero_Equip", "Effect_UnitGrade_Success"}));
  const auto shownSlots = std::count_if(box->m_itemList.begin(), box->m_itemList.end(),
                                        [](const auto& s) { return s->object().active_self(); });
  // Ten slots show although eleven prizes were won; the full number appears only in the reward
  // list.
  EXPECT_EQ(shownSlots, 10);
  EXPECT_TRUE(RewardLists().empty());
  Run(0.8);
  const auto lists = RewardLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_FALSE(lists[0].flag);  // not combined
  // The reply named twelve indexes. Index 99 has no drop row and is left out, which leaves eleven.
  ASSERT_EQ(lists[0].rewards.size(), 11u);
  const auto heroes =
      std::count_if(lists[0].rewards.begin(), lists[0].rewards.end(), [](const Rewards& r) {
        // Each win stays an entry of its own with amount 1. Were equal prizes merged, a single
        // entry with amount 3 would be found and the count below would fail.
        return r.wealth == Wealth::HERO && r.Hero.tUnit && r.Hero.tUnit->ID == kHero &&
               r.Hero.Amount == 1;
      });
  EXPECT_EQ(heroes, 3);
  EXPECT_FALSE(drv::visible("Front/AtticBuyPopup"));
}

TEST_F(AtticPopupTest, AOneDrawBoxWithoutPrizesSoundsOpensAndClosesWithAnEmptyRewardList) {
  StartAttic();
  int refreshed = 0;
  AtticGachaButton::OnRefresh.add([&refreshed] { ++refreshed; });
  auto* box = GuiManager::Instance()->Show<AtticBuyPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(box, nullptr);
  // The popup is filled directly, without a purchase. The first argument selects the single box,
  // and the empty list checks that the opening runs to its end without any prize.
  box->InitPopup(true, {});
  EXPECT_EQ(box->m_curSkel.get(), box->m_singleSkel.get());
  EXPECT_FALSE(drv::visible("Front/AtticBuyPopup/MultiBox"));
  RunUntilIdle(*box);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click("Front/AtticBuyPopup/Tap"));
  EXPECT_EQ(box->m_curSkel->current()->name, "open_box");
  EXPECT_TRUE(drv::visible("Front/AtticBuyPopup/SingleBox/Effect"));
  // The two sounds at 0 and 0.4 s; the opening (0.5 s), then 0.75 s to the reward step.
  Run(0.3);
  EXPECT_EQ(testsupport::HeardClips(), (Texts{"Effect_Dice_Btn"}));
  // Now at 1.2 s, just short of the reward step at 0.5 + 0.75 = 1.25 s. The next 0.1 s crosses it.
  Run(0.9);
  EXPECT_TRUE(RewardLists().empty());
  EXPECT_EQ(testsupport::HeardClips(), (Texts{"Effect_Dice_Btn", "Effect_Equip_Upgrade"}));
  Run(0.1);
  const auto lists = RewardLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_TRUE(lists[0].rewards.empty());
  EXPECT_FALSE(drv::visible("Front/AtticBuyPopup"));
  // The buttons are told to refresh once for the whole box, even though it held nothing.
  EXPECT_EQ(refreshed, 1);
}

TEST_F(AtticPopupTest, ARefusedPurchaseOpensNoBoxAndChangesNothing) {
  StartAttic();
  Own(9, 10);
  AtticManager::Instance()->SetLuckyHeroId(kHero);
  AtticPopup* room = Open();
  game_.answer_result(Area::Attic, Action::Buy, 5);
  ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Buy0"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(Sent("/Attic/Buy").size(), 1u);
  // The box popup is not even created, rather than shown and hidden again.
  EXPECT_EQ(GuiManager::Instance()->Find<AtticBuyPopup>(), nullptr);
  EXPECT_TRUE(broadcasts.empty());
  // The tickets were not taken, so the button still offers the ticket price.
  EXPECT_TRUE(Button(*room, 0)->m_bIsSubPrice);
}

TEST_F(AtticPopupTest, TheRatesListTheLuckyHeroOnlyOnceOneIsChosen) {
  StartAttic();
  struct Case {
    int32_t lucky;
    Texts titles;
    Texts percents;
  };
  // The titles are compared from the amount on, "x100" for the gold and "x1" for the item. Without
  // a lucky hero the 0.5 row is dropped and the other percentages stay as the table has them; they
  // are not scaled up to 100.
  const Case cases[] = {
      {0, {"x100", "x1"}, {"40.000%", "59.500%"}},
      {kHero, {"x1", "x100", "x1"}, {"0.500%", "40.000%", "59.500%"}},
  };
  AtticPopup* room = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lucky);
    AtticManager::Instance()->SetLuckyHeroId(c.lucky);
    ASSERT_TRUE(drv::click(std::string(kAtticRoom) + "Percent"));
    EXPECT_EQ(room->m_luckyIcon->GetImageName(), "Icon_LuckyProduct2");
    auto* popup = GuiManager::Instance()->Find<AtticRewardPercentPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_dropPercentList.size(), c.percents.size());
    Texts titles, percents;
    for (int32_t i = 0; i < popup->m_scrollContent->itemCount(); ++i) {
      auto* row = popup->m_scrollContent->GetInstanceObject(i)->get_component<RewardPercentSlot>();
      const std::string title = row->m_itemTitle->GetText();
      ASSERT_EQ(title.front(), '[');
      // Cuts after the last bracket, so "[name]x100" gives "x100" whatever name the prize has,
      // even one with a bracket in it.
      titles.push_back(title.substr(title.rfind(']') + 1));
      percents.push_back(row->m_itemPercent->GetText());
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(percents, c.percents);
    ASSERT_TRUE(drv::click("Front/AtticRewardPercentPopup/Frame/Close"));
    EXPECT_EQ(room->m_luckyIcon->GetImageName(), "Icon_LuckyProduct1");
  }
  // A reward that was never filled in gives an empty name and amount 0.
  EXPECT_EQ(RewardPercentSlot::TitleText(Rewards{}), "[]x0");
}

TEST_F(AtticPopupTest, RatesRowsAndPriceQuestionsNameTheirRewardByItsLocalizedNameOnce) {
  StartAttic();
  LocalizeManager* localize = LocalizeManager::Instance();
  // The language is chosen before the texts below are entered.
  localize->ChangeLocale(LocaleLanguageType::English, false, true, false);
  const auto text = [localize](std::string key, std::string_view value) {
    ASSERT_TRUE(localize->InitLocalizeCmd(std::move(key), value).ok());
  };
  text(std::string(DefineLocalize::CURRENCYNAME[1]), "Star");  // STAR
  // A name that is also a key: looking the name up again would show this text instead.
  text("star", "looked up again");
  text("item_9", "Ticket");
  text("unit_1401", "Lucky");
  text("equip_7", "Ring");
  text("furniture_5", "Sofa");

  const auto hero = std::make_shared<TableData::TableData_Unitbase>();
  hero->Name = "unit_1401";
  const auto equip = std::make_shared<TableData::TableData_Equipment>();
  equip->Name = "equip_7";
  const auto furniture = std::make_shared<TableData::TableData_Furniture>();
  furniture->FurnitureName = "furniture_5";
  // Fills only the part that belongs to the kind; the others keep their defaults. A title that
  // read the wrong part would show an empty name or x0.
  const auto of = [](Wealth wealth, const std::function<void(Rewards&)>& fill) {
    Rewards r;
    r.wealth = wealth;
    fill(r);
    return r;
  };
  struct Case {
    const char* what;
    Rewards reward;
    const char* title;
  };
  // A missing item row costs only the name, and the amount 2 is still shown. A kind that the list
  // does not name loses both: 50 user experience gives "[]x0".
  const Case cases[] = {
      {"a currency", Helper_Reward::MakeCurrency(ZKShare::Define::Currency::STAR, 100),
       "[Star]x100"},
      {"an item", Helper_Reward::MakeItem(9, 3), "[Ticket]x3"},
      {"an item without its row", of(Wealth::ITEM, [](Rewards& r) { r.Item.Amount = 2; }), "[]x2"},
      {"a hero", of(Wealth::HERO, [&](Rewards& r) { r.Hero.tUnit = hero, r.Hero.Amount = 1; }),
       "[Lucky]x1"},
      {"an artifact by its equipment row",
       of(Wealth::ARTIFACT,
          [&](Rewards& r) { r.Artifact.tEquipment = equip, r.Artifact.Amount = 4; }),
       "[Ring]x4"},
      {"a furniture piece",
       of(Wealth::FURNITURE,
          [&](Rewards& r) {
            r.Furniture = {furniture, 1};
          }),
       "[Sofa]x1"},
      {"a kind the list does not name",
       of(Wealth::USEREXP, [](Rewards& r) { r.UserExp.Amount = 50; }), "[]x0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RewardPercentSlot::TitleText(c.reward), c.title);
  }

  // The question before a purchase names the price shown: STAR without tickets, else the ticket.
  AtticPopup* room = Open();
  ASSERT_NE(room, nullptr);
  // No tickets are owned yet, so the one-draw button shows its main price.
  EXPECT_EQ(Button(*room, 0)->PriceName(), "Star");
  Own(9, 1);
  // A single ticket pays for the one-draw, but the button notices it only when it is refreshed.
  Button(*room, 0)->Refresh();
  EXPECT_EQ(Button(*room, 0)->PriceName(), "Ticket");
}

}  // namespace
}  // namespace gachatest
