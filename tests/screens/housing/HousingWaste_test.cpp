// The waste popup and the sweep popup over the house against the loopback game server: a pile not
// started shows the cleaning time, heroes and cost and starts only with a free hero; a running one
// counts down with the finishing price, finishes for stars with the completion bubble, and closes
// itself when its time is up; the sweep raises the kinds switched on, or toasts when the floor
// has no furniture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/housing/HousingWastePopup.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/ToastMessagePopup.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Sweep = DefineHousing::SWEEP;

// Floor 1 (login at 12:00): a stool and an effect piece; waste 4 cleaning since 11:30, waste 5
// untouched, waste 6 cleaning since 11:00:02 (its hour ends two seconds after the login).
constexpr const char* kWastePieces =
    R"("housingobjs":[)"
    R"({"housingobjid":13,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":20,"tableid":100,"loc":{"floor":1,"layer":1,"x":-4,"y":8,"rot":0}}],)"
    R"("housingwastes":[{"wasteid":4,"floor":1,"time":"2024-03-01T11:30:00"},)"
    R"({"wasteid":5,"floor":1},{"wasteid":6,"floor":1,"time":"2024-03-01T11:00:02"}])";

class HousingWasteTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kWastePieces; }
  void AddRows(TableData::TableGroup& g) const override {
    // Floor 1 cleans in 60 minutes for 100 gold with 2 heroes asked for, 100 stars at once.
    for (auto& floor : g.HousingFloorTable->List) {
      if (!floor || floor->Floor != 1) continue;
      auto row = std::make_shared<TableData::TableData_Housingfloor>(*floor);
      row->FloorWaste_ClearCost = "CURRENCY,GOLD,100";
      row->FloorWaste_HeroCount = 2;
      floor = row;
    }
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    texts_["ui_localize_time_hour"] = "<%1%>h ";
    texts_["ui_localize_time_min"] = "<%1%>m ";
    texts_["ui_localize_time_sec"] = "<%1%>s";
    ASSERT_NE(Open(), nullptr);
  }
  HousingWastePopup* OpenPile(int32_t wasteId) {
    auto* popup =
        GuiManager::Instance()->Show<HousingWastePopup>(GuiManager::ELayerType::Front, true);
    if (!popup) return nullptr;
    popup->InitPopup(1, wasteId, PieceOf(-wasteId));
    RunSeconds(0.05);
    return popup;
  }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
    return toast->m_ViewText->key;
  }
  static bool WasteShown() { return GuiManager::Instance()->IsShowExistGUI<HousingWastePopup>(); }
  size_t Sent(const std::string& path) const { return SentValues(path, "token").size(); }
};

TEST_F(HousingWasteTest, AnUntouchedPileShowsItsCleaningAndStartsOnlyWithAFreeHero) {
  HousingWastePopup* popup = OpenPile(5);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_cleanParent->active_self());
  EXPECT_FALSE(popup->m_fastParent->active_self());
  EXPECT_EQ(popup->m_needTime->GetText(), "1h 0m 0s");
  EXPECT_EQ(popup->m_heroCount->GetText(), "2");
  EXPECT_TRUE(popup->m_amountSlots[0]->object().active_self());
  EXPECT_EQ(popup->m_amountSlots[0]->m_amount->GetText(), "100");
  EXPECT_FALSE(popup->m_amountSlots[1]->object().active_self());
  // No hero on the floor while two piles are cleaned: refused, nothing sent.
  ASSERT_TRUE(drv::click("Front/HousingWastePopup/Frame/Clean/Clean"));
  RunSeconds(0.05);
  EXPECT_EQ(ToastKey(), HousingWastePopup::kNoHeroToast);
  EXPECT_EQ(Sent("/Housing/ClearStart"), 0u);
  // Three heroes for two running piles: the cleaning starts and the popup closes.
  for (int32_t id : {7, 8, 9}) {
    auto hero = std::make_shared<ZKShare::Define::SHousingHero>();
    hero->floor = 1;
    hero->tableid = id;
    Housing().m_housingHeroes->push_back(hero);
  }
  Answer(
      Area::Housing, Action::ClearStart,
      R"("currency":{"gold":400},"housingwastes":[{"wasteid":5,"floor":1,"time":"2024-03-01T12:00:00"}])");
  ASSERT_TRUE(drv::click("Front/HousingWastePopup/Frame/Clean/Clean"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/ClearStart", "wasteid"), std::vector<std::string>{"5"});
  EXPECT_EQ(SentValues("/Housing/ClearStart", "floor"), std::vector<std::string>{"1"});
  EXPECT_FALSE(WasteShown());
}

TEST_F(HousingWasteTest, ARunningPileCountsDownAndFinishesForStarsWithTheBubble) {
  HousingWastePopup* popup = OpenPile(4);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_cleanParent->active_self());
  EXPECT_TRUE(popup->m_fastParent->active_self());
  // About half an hour of the hour is left: half the 100 stars.
  EXPECT_EQ(popup->m_leftTime->GetText().substr(0, 7), "0h 29m ");
  EXPECT_EQ(popup->m_fastAmount->m_amount->GetText(), "50");
  AccountManager::Instance()->GetCurrency()->star = 10;
  ASSERT_TRUE(drv::click("Front/HousingWastePopup/Frame/Fast/FastClean"));
  RunSeconds(0.05);
  EXPECT_EQ(Sent("/Housing/ClearEnd"), 0u);
  AccountManager::Instance()->GetCurrency()->star = 60;
  Answer(Area::Housing, Action::ClearEnd,
         R"("currency":{"star":10},"housingwastes":[{"wasteid":5,"floor":1},)"
         R"({"wasteid":6,"floor":1,"time":"2024-03-01T11:00:02"}])");
  ASSERT_TRUE(drv::click("Front/HousingWastePopup/Frame/Fast/FastClean"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/ClearEnd", "wasteid"), std::vector<std::string>{"4"});
  EXPECT_EQ(SentValues("/Housing/ClearEnd", "fast"), std::vector<std::string>{"True"});
  EXPECT_EQ(CountNotify<HousingEffectNotify>(), 1);
  EXPECT_FALSE(WasteShown());
}

TEST_F(HousingWasteTest, TheCountdownClosesThePopupWhenTheCleaningIsDone) {
  HousingWastePopup* popup = OpenPile(6);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(WasteShown());
  // Two seconds are one minute rounded up, 1 % of the hour: 1 of the 100 stars.
  EXPECT_EQ(popup->m_fastAmount->m_amount->GetText(), "1");
  RunSeconds(3.0);
  EXPECT_FALSE(WasteShown());
}

TEST_F(HousingWasteTest, TheSweepRaisesTheKindsSwitchedOnOrToastsOnAnEmptyFloor) {
  std::vector<int32_t> raised;
  const engine::Connection c =
      HousingManager::OnSweepEvent.add([&](int32_t value) { raised.push_back(value); });
  auto open = [this]() -> HousingSweepPopup* {
    auto* popup =
        GuiManager::Instance()->Show<HousingSweepPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitPopup();
    RunSeconds(0.05);
    return popup;
  };
  HousingSweepPopup* popup = open();
  ASSERT_NE(popup, nullptr);
  for (auto* t : {popup->m_groundToggle.get(), popup->m_wallToggle.get(),
                  popup->m_effectToggle.get(), popup->m_wallTileToggle.get()})
    EXPECT_TRUE(t->is_on());
  EXPECT_EQ(popup->m_furnitureCount->GetText(), std::to_string(Housing().GetFloorFurnitureCount()));
  for (const char* name : {"Ground", "Wall", "WallTile"})
    ASSERT_TRUE(drv::click(std::string("Front/HousingSweepPopup/Frame/") + name));
  ASSERT_TRUE(drv::click("Front/HousingSweepPopup/Frame/Sweep"));
  RunSeconds(0.05);
  EXPECT_EQ(raised, std::vector<int32_t>{static_cast<int32_t>(Sweep::EFFECT)});
  EXPECT_EQ(ToastKey(), HousingSweepPopup::kStoredToast);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HousingSweepPopup>());
  // Opened again every toggle is on; floor 3 stands empty.
  popup = open();
  EXPECT_TRUE(popup->m_groundToggle->is_on());
  Housing().m_floor = 3;
  ASSERT_TRUE(drv::click("Front/HousingSweepPopup/Frame/Sweep"));
  RunSeconds(0.05);
  EXPECT_EQ(ToastKey(), HousingSweepPopup::kNothingToast);
  EXPECT_EQ(raised.size(), 1u);
  HousingManager::OnSweepEvent.remove(c);
}

}  // namespace
