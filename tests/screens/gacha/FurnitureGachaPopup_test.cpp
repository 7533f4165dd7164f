// The furniture summon through the UI driver against the loopback game server: the price each
// button chooses and the price type it sends, a price string that yields nothing, the ten-draw
// paid with tickets through HousingObj/Buy to the box popup and the reward popup of the pieces
// drawn, a refused draw, a box popup without a box animation, and the rates list with its
// countdown to the sale's end.

#include "screens/gacha/FurnitureGachaPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "screens/gacha/AtticScreensFixture.h"
#include "tables/rewards/Helper_Reward.h"

namespace gachatest {
namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::HousingGachaPriceType;
using ZKShare::Define::Wealth;

// Layer, then popup, then slash; tests append a widget name such as "BuyMulti".
constexpr const char* kFurnitureRoom = "Front/FurnitureGachaPopup/";
// The group id also goes out as "gachaid" when a draw is bought.
constexpr int32_t kGroup = 7;

// StartFurniture comes first in each test, since it adds rows and then calls Start; Open needs the
// popup registered there.
class FurnitureGachaPopupTest : public AtticScreensTest {
 protected:
  // The prices: tickets (item 11) 1 and 10, or STAR 100 and 900, unless `prices` replaces them;
  // group 7 draws pieces 501 (12.5 %) and 502 (87.5 %).
  void StartFurniture(std::vector<std::pair<const char*, const char*>> prices = {
                          {"Gachaitem_x1", "ITEM,11,1"},
                          {"Gachaitem_x10", "ITEM,11,10"},
                          {"GachaCost_x1", "CURRENCY,STAR,100"},
                          {"GachaCost_x10", "CURRENCY,STAR,900"}}) {
    // A caller's list replaces the defaults entirely, so a name left out has no row at all.
    for (auto [name, value] : prices) {
      auto row = registrytest::AddRow(group->HousingTable);
      row->Name = name;
      row->Value = value;
    }
    // The chance is stored as a fraction of 1. Both values are exact in binary floating point, so
    // the rates test can compare their text exactly.
    for (auto [id, percent] : {std::pair{501, 0.125f}, {502, 0.875f}}) {
      auto piece = registrytest::AddRow(group->FurnitureTable);
      piece->FurnitureID = id;
      piece->FurnitureName = "furniture_" + std::to_string(id);
      auto row = registrytest::AddRow(group->HousingGachaTable);
      row->GachaListGroup = kGroup;
      row->FurnitureID = id;
      row->Furniture_GachaPercent = percent;
    }
    // The rows above must be in `group` before Start passes it to the table manager.
    Start();
    HousingManager::Instance()->m_gachaGroupId = kGroup;
  }
  // Show can give null, which is passed on to the caller; otherwise InitPopup fills the room
  // before it is used.
  FurnitureGachaPopup* Open() {
    auto* room =
        GuiManager::Instance()->Show<FurnitureGachaPopup>(GuiManager::ELayerType::Front, true);
    if (room) room->InitPopup();
    return room;
  }
  // Index 0 is the one-draw and 1 the ten-draw. The room keeps ownership of the button.
  static FurnitureGachaButton* Button(FurnitureGachaPopup& room, size_t i) {
    return room.m_gachaButtons[i].get();
  }
};

// All cases share one open room, and each sets the tickets and STAR afresh. The last case's state
// is kept on purpose for the tap after the loop.
TEST_F(FurnitureGachaPopupTest, EachButtonChoosesTicketsWhenPayableAndSendsItsPriceType) {
  StartFurniture();
  struct Case {
    const char* what;
    int32_t tickets;
    int64_t star;
    bool single;
    HousingGachaPriceType type;
    bool enough;
    Wealth kind;
    int64_t amount;
  };
  // With 5 tickets the one-draw costs 1 and pays in tickets, while the ten-draw needs 10 and falls
  // back to 900 STAR. When neither is affordable the STAR price still shows: 50 against 900 keeps
  // GachaCost_x10, with `enough` false.
  const Case cases[] = {
      {"tickets for one: the one-draw pays them", 5, 1000, true,
       HousingGachaPriceType::Gachaitem_x1, true, Wealth::ITEM, 1},
      {"tickets for one: the ten-draw pays STAR", 5, 1000, false,
       HousingGachaPriceType::GachaCost_x10, true, Wealth::CURRENCY, 900},
      {"tickets for ten", 10, 1000, false, HousingGachaPriceType::Gachaitem_x10, true, Wealth::ITEM,
       10},
      {"no tickets", 0, 1000, true, HousingGachaPriceType::GachaCost_x1, true, Wealth::CURRENCY,
       100},
      {"nothing payable: STAR in red", 0, 50, false, HousingGachaPriceType::GachaCost_x10, false,
       Wealth::CURRENCY, 900},
  };
  FurnitureGachaPopup* room = Open();
  ASSERT_NE(room, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(11, c.tickets));
    wallet->star = c.star;
    // Changing the stock and wallet directly does not tell the buttons; this event makes them
    // choose their price again.
    FurnitureGachaButton::OnRefresh.raise();
    FurnitureGachaButton* button = Button(*room, c.single ? 0 : 1);
    EXPECT_EQ(button->GetPriceType(), c.type);
    EXPECT_EQ(button->m_bIsEnough, c.enough);
    EXPECT_EQ(button->m_ePriceType, c.kind);
    EXPECT_EQ(button->m_nAmount, c.amount);
    EXPECT_EQ(button->m_PriceAmount->GetText(), std::to_string(c.amount));
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(button->m_PriceAmount->localizeTarget->color(), c.enough ? white : red);
    EXPECT_EQ(button->m_ButtonText->paramList, (Texts{c.single ? "1" : "10"}));
  }
  // Not payable: the notice, no question, nothing sent.
  rewardUi->shown.clear();
  ASSERT_TRUE(drv::click(std::string(kFurnitureRoom) + "BuyMulti"));
  EXPECT_EQ(rewardUi->shown.size(), 1u);
  EXPECT_EQ(ConfirmText(), "");
  Done();
  EXPECT_TRUE(Sent("/HousingObj/Buy").empty());

  // The number is 2 for tickets plus 1 for the ten-draw, so a ten-draw with tickets gives 2 + 1 =
  // 3. It is sent as "priceid", so the enum order is part of the protocol.
  const struct {
    bool single, ticket;
    int32_t priceid;
  } types[] = {{true, false, 0}, {false, false, 1}, {true, true, 2}, {false, true, 3}};
  for (const auto& t : types)
    EXPECT_EQ(static_cast<int32_t>(FurnitureGachaButton::PriceTypeOf(t.single, t.ticket)),
              t.priceid);
}

TEST_F(FurnitureGachaPopupTest, APriceStringThatYieldsNothingShowsNoPriceAndRefusesTheTap) {
  // The one-draw has no ticket row. The ten-draw has a valid ticket price, but this test owns no
  // tickets, so it falls back to "x", which does not parse as a price.
  StartFurniture({{"GachaCost_x1", ""}, {"Gachaitem_x10", "ITEM,11,10"}, {"GachaCost_x10", "x"}});
  FurnitureGachaPopup* room = Open();
  for (size_t i : {0u, 1u}) {
    SCOPED_TRACE(i);
    FurnitureGachaButton* button = Button(*room, i);
    EXPECT_TRUE(button->m_price.empty());
    EXPECT_FALSE(button->m_bIsEnough);
    EXPECT_FALSE(button->m_PriceAmount->object().active_self());
    EXPECT_FALSE(button->m_PriceIcon->object().active_self());
  }
  // Unlike a price that is merely too high, a missing price gives no notice either.
  rewardUi->shown.clear();
  ASSERT_TRUE(drv::click(std::string(kFurnitureRoom) + "BuySingle"));
  EXPECT_TRUE(rewardUi->shown.empty());
  EXPECT_EQ(ConfirmText(), "");
  Done();
  EXPECT_TRUE(Sent("/HousingObj/Buy").empty());
}

TEST_F(FurnitureGachaPopupTest, ATenDrawWithTicketsSendsPriceTypeThreeAndShowsThePiecesDrawn) {
  StartFurniture();
  // Exactly the ten-draw's price, so the boundary case counts as payable.
  Own(11, 10);
  FurnitureGachaPopup* room = Open();
  // No lucky hero: no figure, and buying works all the same.
  EXPECT_FALSE(drv::visible(std::string(kFurnitureRoom) + "Character"));
  // A nonzero result is a refusal: no box popup opens and the tickets stay, so the second tap
  // below can pay with them again.
  game_.answer_result(Area::HousingObj, Action::Buy, 5);
  ASSERT_TRUE(drv::click(std::string(kFurnitureRoom) + "BuyMulti"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(GuiManager::Instance()->Find<FurnitureGachaResultPopup>(), nullptr);

  // Item 11 with count 0 takes the tickets away through ImportItems. Two pieces are enough for a
  // ten-draw here, as the popup shows what the reply lists.
  Answer(Area::HousingObj, Action::Buy,
         R"("items":[{"tableid":11,"count":0}],)"
         R"("housingobjs":[{"housingobjid":31,"tableid":501},{"housingobjid":32,"tableid":502}])");
  ASSERT_TRUE(drv::click(std::string(kFurnitureRoom) + "BuyMulti"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  const auto buys = Sent("/HousingObj/Buy");
  // The refused attempt is counted too, so index 1 is the accepted one.
  ASSERT_EQ(buys.size(), 2u);
  EXPECT_EQ(buys[1].fields,
            (gametest::Fields{
                {"gachaid", "7"}, {"priceid", "3"}, {"token", std::string(nettest::kToken)}}));
  // The tickets are gone: the ten-draw shows STAR again.
  EXPECT_EQ(Button(*room, 1)->GetPriceType(), HousingGachaPriceType::GachaCost_x10);

  auto* box = GuiManager::Instance()->Find<FurnitureGachaResultPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(drv::visible("Front/FurnitureGachaResultPopup/MultiTitle"));
  EXPECT_FALSE(drv::visible("Front/FurnitureGachaResultPopup/SingleTitle"));
  // The box is busy while it comes in, so the tap waits for m_isGacha to drop.
  RunUntilIdle(*box);
  ASSERT_TRUE(drv::click("Front/FurnitureGachaResultPopup/Tap"));
  // Together the two runs give 2.5 s, longer than both opening animations, 0.5 s and 1 s, played
  // back to back.
  Run(1.5);
  Run(1.0);
  const auto lists = RewardLists();
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].rewards.size(), 2u);
  // The rewards keep the order of the reply: 501 first, then 502, one of each.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(lists[0].rewards[i].wealth, Wealth::FURNITURE);
    ASSERT_NE(lists[0].rewards[i].Furniture.tFurniture, nullptr);
    EXPECT_EQ(lists[0].rewards[i].Furniture.tFurniture->FurnitureID, 501 + static_cast<int32_t>(i));
    EXPECT_EQ(lists[0].rewards[i].Furniture.Amount, 1);
  }
  EXPECT_FALSE(drv::visible("Front/FurnitureGachaResultPopup"));
}

TEST_F(FurnitureGachaPopupTest, WithoutABoxAnimationTheFirstTapPopsThePrizesAtOnce) {
  StartFurniture();
  // Set after StartFurniture, because Start installs its own source and would overwrite this one.
  BoxOpeningPopup::BoxSkeletonSource = [](bool) {
    return std::shared_ptr<const engine::anim::SkeletonData>();
  };
  auto* box =
      GuiManager::Instance()->Show<FurnitureGachaResultPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(box, nullptr);
  // The popup is opened directly with a prize, without a purchase; `true` selects the single-draw
  // title.
  box->InitPopup(true, {Helper_Reward::MakeCurrency(ZKShare::Define::Currency::GOLD, 5)});
  // With no entrance animation to wait for, the box is idle at once and needs no RunUntilIdle.
  EXPECT_FALSE(box->m_isGacha);
  EXPECT_TRUE(drv::visible("Front/FurnitureGachaResultPopup/SingleTitle"));
  int refreshed = 0;
  FurnitureGachaButton::OnRefresh.add([&refreshed] { ++refreshed; });
  ASSERT_TRUE(drv::click("Front/FurnitureGachaResultPopup/Tap"));
  EXPECT_TRUE(box->m_isGacha);
  // After 0.15 s the first prize is out; by 0.95 s in total the reward list has been shown and the
  // buttons refreshed exactly once.
  Run(0.15);
  EXPECT_TRUE(box->m_itemList[0]->object().active_self());
  Run(0.8);
  EXPECT_EQ(RewardLists().size(), 1u);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(FurnitureGachaPopupTest, TheRatesListTheGroupsPiecesAsPercentagesAndCountsDownToTheEnd) {
  StartFurniture();
  FurnitureGachaPopup* room = Open();
  // Set before the tap that opens the rates, and relative to the server's clock, which the
  // countdown is measured against.
  HousingManager::Instance()->m_gachaEndTime =
      TimeManager::Instance()->GetServerNow() + engine::TimeSpan::from_seconds(3.0);
  ASSERT_TRUE(drv::click(std::string(kFurnitureRoom) + "Percent"));
  // The icon switches to List2 while the rates are open and back to List1 once they close.
  EXPECT_EQ(room->m_percentIcon->GetImageName(), "Icon_FurnitureList2");
  auto* popup = GuiManager::Instance()->Find<FurnitureGachaPercentPopup>();
  ASSERT_NE(popup, nullptr);
  // ASSERT, because the loop below dereferences both slots.
  ASSERT_EQ(popup->m_scrollContent->itemCount(), 2);
  Texts percents;
  for (int32_t i = 0; i < 2; ++i)
    percents.push_back(popup->m_scrollContent->GetInstanceObject(i)
                           ->get_component<RewardPercentSlot>()
                           ->m_itemPercent->GetText());
  // The fraction is multiplied by 100 and printed with three decimals: 0.125 becomes "12.500%".
  EXPECT_EQ(percents, (Texts{"12.500%", "87.500%"}));
  EXPECT_FALSE(popup->m_leftTime->GetText().empty());
  // At 2.5 s half a second remains; the next 0.6 s brings the total to 3.1 s, just past the end.
  Run(2.5);
  EXPECT_TRUE(popup->IsCountingDown());
  Run(0.6);
  EXPECT_FALSE(popup->IsCountingDown());
  ASSERT_TRUE(drv::click("Front/FurnitureGachaPercentPopup/Frame/Close"));
  EXPECT_EQ(room->m_percentIcon->GetImageName(), "Icon_FurnitureList1");

  // A group without rows: an empty list.
  HousingManager::Instance()->m_gachaGroupId = 99;
  ASSERT_TRUE(drv::click(std::string(kFurnitureRoom) + "Percent"));
  EXPECT_EQ(popup->m_scrollContent->itemCount(), 0);
  EXPECT_TRUE(popup->m_rewardList.empty());
}

}  // namespace
}  // namespace gachatest
