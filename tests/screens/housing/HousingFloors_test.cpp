// The floor buttons and the opening of the next floor in a logged-in lobby against the loopback
// game server: the buttons' looks by the open floor count, the shown floor, a visit and a running
// opening; the click rule (switch under the wipe, open the next floor's popup, fetch a visited
// floor first, nothing beyond); the opening popup's costs, its Housing/OpenStart and its fast
// opening; the progress popup's countdown and price, its Housing/OpenEnd and its guard against
// double taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "localization/LocalizeManager.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorOpenPopup.h"
#include "screens/housing/HousingFloorProcessingPopup.h"
#include "screens/housing/HousingFloorTemplates.h"
#include "screens/housing/HousingViewTest.h"
#include "support/TableGroups.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiManager.h"

namespace housing_floors_test {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

enum class Look { Select, Open, Lock, Processing, None };

Look LookOf(const HousingFloorButton& b) {
  if (b.m_selectObject->active_self()) return Look::Select;
  if (b.m_openObject->active_self()) return Look::Open;
  if (b.m_lockObject->active_self()) return Look::Lock;
  if (b.m_processingObject->active_self()) return Look::Processing;
  return Look::None;
}

class HousingFloorsTest : public housingview::HousingViewTest {
 protected:
  void AddRows(TableData::TableGroup& g) const override {
    // Floor 4 opens in 60 minutes for 7 gold, or at once for 100 stars; floor 5 likewise.
    for (int32_t floor : {4, 5}) {
      auto row = registrytest::AddRow(g.HousingFloorTable);
      row->Floor = floor;
      row->Floor_OpenCost = "CURRENCY,GOLD,7";
      row->Floor_OpenFastCost = 100;
      row->OpenTimeUnlock = 60;
      row->FurnitureEffectUseValue = 5;
    }
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    ASSERT_NE(Open(), nullptr);
    window = popup->m_editWindow.get();
    ASSERT_EQ(window->m_floorButtons.size(), 5u);
    SetMoney(100, 500);
  }
  static void SetMoney(int64_t gold, int64_t stars) {
    const auto& wallet = AccountManager::Instance()->GetCurrency();
    wallet->gold = gold;
    wallet->star = stars;
  }
  HousingFloorButton& Button(int32_t floor) { return *window->m_floorButtons[floor - 1].get(); }
  std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (int32_t floor = 1; floor <= 5; ++floor) looks.push_back(LookOf(Button(floor)));
    return looks;
  }
  static bool ShownPopup(const char* key) { return GuiManager::Instance()->IsShowExistGUI(key); }
  // Starts the opening of floor 4 through its popup.
  void StartOpening() {
    ASSERT_TRUE(drv::click(&Button(4).object()));
    auto* open = GuiManager::Instance()->Find<HousingFloorOpenPopup>();
    ASSERT_NE(open, nullptr);
    Answer(Area::Housing, Action::OpenStart, R"("housingfloortime":"2024-03-01T13:00:00")");
    open->OnClickOpen();
    Done();
  }
  static engine::DateTime Now() { return TimeManager::Instance()->GetServerNow(); }

  HousingEditWindow* window = nullptr;
};

TEST_F(HousingFloorsTest, TheButtonsShowSelectOpenAndLockByTheOpenFloorsAndTheShownFloor) {
  using enum Look;
  EXPECT_EQ(Looks(), (std::vector<Look>{Select, Open, Open, Lock, Lock}));
  EXPECT_EQ(Button(2).m_floorTexts[0]->GetText(),
            LocalizeManager::Instance()->GetLocalizeStr("ui_localize_floor", {"2"}));
  // A row for all floors.
  engine::SceneObject* list = world().create_object("List");
  HousingFloorButton* all = HousingFloorTemplates::BuildFloorButton(*list, {0, 0});
  all->InitButton(0, {0.2f, 0.4f, 0.6f, 1}, true, nullptr);
  EXPECT_EQ(LookOf(*all), Open);
  EXPECT_EQ(all->m_floorTexts[0]->GetText(), "ALL");
  EXPECT_TRUE(all->m_effect->active_self());
  // An opening under way: the next floor spins until its time is up.
  StartOpening();
  EXPECT_EQ(Looks(), (std::vector<Look>{Select, Open, Open, Processing, Lock}));
  EXPECT_TRUE(Button(4).IsProcessing());
  RunSeconds(0.5);
  EXPECT_NEAR(Button(4).m_processingIcon->transform().local_euler_angles().z, -90.0f, 5.0f);
  // A visit of a house with two open floors never shows the opening.
  Answer(Area::Housing, Action::Visit,
         R"("toplayer":{"playerid":55,"nickname":"Neighbour"},"curfloor":1,"openfloor":2,)"
         R"("housingobjs":[],"acclikerecv":31)");
  Housing().Send_Visit(55, 1, DefineHousing::VISIT_TYPE::IN_HOUSE, nullptr);
  Done();
  Housing().ChangeFloorNotChecked(1);
  EXPECT_EQ(Looks(), (std::vector<Look>{Select, Open, Lock, Lock, Lock}));
}

TEST_F(HousingFloorsTest, AnOpenFloorSwitchesUnderTheWipeAndFloorsBeyondTheNextDoNothing) {
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(&Button(3).object()));
  EXPECT_EQ(Housing().GetFloor(), 1);  // behind the wipe
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 3);
  EXPECT_EQ(LookOf(Button(3)), Look::Select);
  ASSERT_TRUE(drv::click(&Button(5).object()));
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 3);
  EXPECT_FALSE(ShownPopup("HousingFloorOpenPopup"));
  // Floor 0 (all floors on a label) is no floor of the own house.
  HousingFloorButton::OnChangeFunc(0);
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 3);
  EXPECT_EQ(game_.requests().size(), before);
}

TEST_F(HousingFloorsTest, TheNextFloorsPopupChecksItsCostsThenStartsTheOpening) {
  ASSERT_TRUE(drv::click(&Button(4).object()));
  auto* open = GuiManager::Instance()->Find<HousingFloorOpenPopup>();
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->m_requires[0]->object().active_self());
  EXPECT_FALSE(open->m_requires[1]->object().active_self());
  EXPECT_EQ(open->m_fastOpen->m_amount->GetText(), "100");
  // Too little gold: the toast and no request.
  SetMoney(3, 500);
  const size_t before = SentValues("/Housing/OpenStart", "floor").size();
  open->OnClickOpen();
  Done();
  EXPECT_EQ(SentValues("/Housing/OpenStart", "floor").size(), before);
  SetMoney(100, 500);
  Answer(Area::Housing, Action::OpenStart, R"("housingfloortime":"2024-03-01T13:00:00")");
  open->OnClickOpen();
  Done();
  EXPECT_EQ(SentValues("/Housing/OpenStart", "floor"), std::vector<std::string>{"4"});
  EXPECT_TRUE(Housing().GetFloorOpenData().first);
  EXPECT_FALSE(ShownPopup("HousingFloorOpenPopup"));
}

TEST_F(HousingFloorsTest, OpeningAtOnceChecksTheStarsAsksAndShowsTheNewFloor) {
  ASSERT_TRUE(drv::click(&Button(4).object()));
  auto* open = GuiManager::Instance()->Find<HousingFloorOpenPopup>();
  ASSERT_NE(open, nullptr);
  SetMoney(100, 99);
  open->OnClickFastOpen();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  SetMoney(100, 500);
  open->OnClickFastOpen();
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  Answer(Area::Housing, Action::FastOpen,
         R"("housingopenfloor":4,"housingwastes":[],"housingfloortime":"0001-01-01T00:00:00")");
  box->OnConfirm();
  Done();
  EXPECT_EQ(SentValues("/Housing/FastOpen", "floor"), std::vector<std::string>{"4"});
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 4);
  EXPECT_EQ(Housing().GetOpenFloor(), 4);
  EXPECT_FALSE(ShownPopup("HousingFloorOpenPopup"));
  EXPECT_EQ(LookOf(Button(4)), Look::Select);
  EXPECT_EQ(LookOf(Button(5)), Look::Lock);
}

TEST_F(HousingFloorsTest, TheProgressPopupCountsDownItsPriceAndFinishesWithOpenEndOnce) {
  StartOpening();
  // 30 minutes 10 seconds of 60 left at 100 stars: ceil(30.17) = 31 minutes, 51 percent.
  Housing().m_floorOpenTime = Now().add_minutes(-(29.0 + 50.0 / 60.0));
  ASSERT_TRUE(drv::click(&Button(4).object()));
  auto* progress = GuiManager::Instance()->Find<HousingFloorProcessingPopup>();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->IsCounting());
  EXPECT_EQ(progress->m_price, 51);
  EXPECT_EQ(progress->m_amountText->GetText(), "51");
  EXPECT_TRUE(progress->m_starIcon->active_self());
  // The price table the countdown follows.
  const struct {
    double leftSeconds;
    int32_t price;
  } prices[] = {{3600, 100}, {1810, 51}, {60, 1}, {59, 1}, {7200, 100}, {0.5, 1}};
  TableData::TableData_Housingfloor row;
  row.OpenTimeUnlock = 60;
  row.Floor_OpenFastCost = 100;
  for (const auto& p : prices)
    EXPECT_EQ(TableData::GetFloorOpenFastPrice(row, engine::TimeSpan::from_seconds(p.leftSeconds)),
              p.price)
        << p.leftSeconds;
  // Time is up (opened again, the countdown reads the new start): the completion texts, and the
  // button finishes the opening once.
  Housing().m_floorOpenTime = Now().add_minutes(-59.99);
  progress->InitPopup();
  EXPECT_TRUE(progress->IsCounting());
  RunSeconds(1.1);
  EXPECT_FALSE(progress->IsCounting());
  EXPECT_FALSE(progress->m_starIcon->active_self());
  EXPECT_EQ(progress->m_openTime->key, "ui_localize_Completion");
  EXPECT_EQ(progress->m_title->key, "ui_localize_complete");
  Answer(Area::Housing, Action::OpenEnd,
         R"("housingopenfloor":4,"housingwastes":[],"housingfloortime":"0001-01-01T00:00:00")");
  progress->OnClick();
  progress->OnClick();
  Done();
  EXPECT_EQ(SentValues("/Housing/OpenEnd", "floor"), std::vector<std::string>{"4"});
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 4);
  EXPECT_FALSE(ShownPopup("HousingFloorProcessingPopup"));
  EXPECT_EQ(LookOf(Button(4)), Look::Select);
}

TEST_F(HousingFloorsTest, TheProgressButtonSendsAgainAfterAFailureOrAnUnansweredQuestion) {
  StartOpening();
  Housing().m_floorOpenTime = Now().add_minutes(-30);
  ASSERT_TRUE(drv::click(&Button(4).object()));
  auto* progress = GuiManager::Instance()->Find<HousingFloorProcessingPopup>();
  ASSERT_NE(progress, nullptr);
  const auto closeQuestion = [] {
    auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
    ASSERT_TRUE(box && ShownPopup("ConfirmPopup"));
    box->OnExit();  // closed without an answer
    ASSERT_FALSE(ShownPopup("ConfirmPopup"));
  };
  // The fast opening's question closed without an answer: the button asks again.
  progress->OnClick();
  closeQuestion();
  progress->OnClick();
  ASSERT_TRUE(ShownPopup("ConfirmPopup"));
  // Yes, and refused: the button asks again.
  game_.answer_result(Area::Housing, Action::FastOpen, 5);
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(SentValues("/Housing/FastOpen", "floor"), std::vector<std::string>{"4"});
  progress->OnClick();
  closeQuestion();
  // In the opening's last second the clock has it ended while the countdown, a second behind,
  // still counts: the button ends it rather than asking the fast price. Refused, it sends again.
  Housing().m_floorOpenTime = Now().add_minutes(-59.99);
  progress->InitPopup();
  RunSeconds(0.7);
  ASSERT_TRUE(progress->IsCounting());
  ASSERT_GT(progress->m_leftTime, 0.0);
  game_.answer_result(Area::Housing, Action::OpenEnd, 5);
  progress->OnClick();
  EXPECT_FALSE(ShownPopup("ConfirmPopup"));
  Done();
  EXPECT_EQ(SentValues("/Housing/OpenEnd", "floor").size(), 1u);
  Answer(Area::Housing, Action::OpenEnd,
         R"("housingopenfloor":4,"housingwastes":[],"housingfloortime":"0001-01-01T00:00:00")");
  progress->OnClick();
  Done();
  EXPECT_EQ(SentValues("/Housing/OpenEnd", "floor").size(), 2u);
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 4);
}

TEST_F(HousingFloorsTest, AVisitsFloorButtonFetchesTheFloorBeforeSwitching) {
  Answer(
      Area::Housing, Action::Visit,
      R"("toplayer":{"playerid":55},"curfloor":1,"openfloor":2,"housingobjs":[],"acclikerecv":3)");
  Housing().Send_Visit(55, 1, DefineHousing::VISIT_TYPE::IN_HOUSE, nullptr);
  Done();
  Housing().ChangeFloorNotChecked(1);
  Answer(
      Area::Housing, Action::Visit,
      R"("toplayer":{"playerid":55},"curfloor":2,"openfloor":2,"housingobjs":[],"acclikerecv":3)");
  ASSERT_TRUE(drv::click(&Button(2).object()));
  EXPECT_EQ(Housing().GetFloor(), 1);
  Done();
  EXPECT_EQ(SentValues("/Housing/Visit", "floor").back(), "2");
  EXPECT_EQ(SentValues("/Housing/Visit", "toplayerid").back(), "55");
  Wipe();
  EXPECT_EQ(Housing().GetFloor(), 2);
  // Beyond the visited house's floors: nothing is asked.
  const size_t before = SentValues("/Housing/Visit", "floor").size();
  ASSERT_TRUE(drv::click(&Button(3).object()));
  Done();
  EXPECT_EQ(SentValues("/Housing/Visit", "floor").size(), before);
}

}  // namespace housing_floors_test
