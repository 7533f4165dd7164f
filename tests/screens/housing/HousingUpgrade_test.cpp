// The popup of a running furniture upgrade over the house against the loopback game server: the
// stars by the level-up rows, the two effects, the time left and the finishing price counted down,
// and the completion sent fast while time is left (normal once it is over) with the level-up
// bubble on the piece.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "screens/housing/HousingViewTest.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// An effect piece (100) at level 1 going to level 2 since 11:30 (level 2 takes 120 minutes), and
// a stool at level 0 going to level 1 since 10:00 (60 minutes: over). The login is at 12:00.
constexpr const char* kUpgradePieces =
    R"("housingobjs":[)"
    R"({"housingobjid":20,"tableid":100,"lv":1,"loc":{"floor":1,"layer":1,"x":-4,"y":8,"rot":0},)"
    R"("state":{"state":1,"arg":"2","time":"2024-03-01T11:30:00"}},)"
    R"({"housingobjid":21,"tableid":1002,"lv":0,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0},)"
    R"("state":{"state":1,"arg":"1","time":"2024-03-01T10:00:00"}}],"housingwastes":[])";

class HousingUpgradeTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kUpgradePieces; }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
  }
  HousingUpgradePopup* OpenFor(int32_t id) {
    auto* popup =
        GuiManager::Instance()->Show<HousingUpgradePopup>(GuiManager::ELayerType::Front, true);
    if (!popup) return nullptr;
    popup->InitPopup(Housing().FindHousingObj(id), PieceOf(id));
    RunSeconds(0.05);
    return popup;
  }
  static std::vector<std::string> Stars(const std::vector<engine::Ref<AtlasImage>>& row) {
    std::vector<std::string> out;
    for (const auto& star : row)
      out.push_back(star->object().active_self() ? star->GetImageName() : "-");
    return out;
  }
};

TEST_F(HousingUpgradeTest, TheProgressShowsStarsEffectsAndTheFinishingPrice) {
  HousingUpgradePopup* popup = OpenFor(20);
  ASSERT_NE(popup, nullptr);
  HousingUpgradeWindow& window = *popup->m_progressWindow;
  EXPECT_TRUE(window.object().active_self());
  EXPECT_FALSE(popup->m_upgradeWindow->object().active_self());
  // Three level-up rows: two stars, filled up to the level.
  EXPECT_EQ(Stars(window.m_levels),
            (std::vector<std::string>{"Star1", "Star_Slot1", "-", "-", "-"}));
  EXPECT_EQ(Stars(window.m_nextlevels),
            (std::vector<std::string>{"Star1", "Star1", "-", "-", "-"}));
  EXPECT_TRUE(window.m_currEffectText->object().active_self());
  EXPECT_EQ(window.m_currEffectText->GetText(),
            HousingManager::GetFurnitureEffectLocalize(1, "GOLDLV"));
  EXPECT_EQ(window.m_nextEffectText->GetText(),
            HousingManager::GetFurnitureEffectLocalize(2, "GOLDLV"));
  EXPECT_TRUE(window.m_effectNotice->active_self());
  // 90 of the 120 minutes are left: 75 % of level 2's 60 stars.
  EXPECT_EQ(window.m_needFastCost->GetText(), "45");
  const engine::DateTime end = HousingUpgradeWindow::UpgradeEnd(*Housing().FindHousingObj(20));
  EXPECT_EQ(end, engine::DateTime::parse("2024-03-01T13:30:00").value());
  const auto left =
      static_cast<int32_t>((end - TimeManager::Instance()->GetServerNow()).total_seconds());
  EXPECT_EQ(window.m_time->GetText(), TimeManager::Instance()->GetTimeLocalize(left));

  Answer(Area::HousingObj, Action::Complete,
         R"("housingobj":{"housingobjid":20,"tableid":100,"lv":2,)"
         R"("loc":{"floor":1,"layer":1,"x":-4,"y":8,"rot":0}},"housingeffects":[])");
  ASSERT_TRUE(drv::click("Front/HousingUpgradePopup/Frame/Progress/FastUpgrade"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/HousingObj/Complete", "housingobjid"), std::vector<std::string>{"20"});
  EXPECT_EQ(SentValues("/HousingObj/Complete", "fast"), std::vector<std::string>{"True"});
  EXPECT_EQ(Housing().FindHousingObj(20)->lv, 2);
  EXPECT_EQ(CountNotify<HousingEffectNotify>(), 1);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HousingUpgradePopup>());
}

TEST_F(HousingUpgradeTest, AnUpgradeWhoseTimeIsOverCompletesNormallyAtNoPrice) {
  HousingUpgradePopup* popup = OpenFor(21);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_progressWindow->m_needFastCost->GetText(), "0");
  EXPECT_EQ(popup->m_progressWindow->m_time->GetText(),
            TimeManager::Instance()->GetTimeLocalize(0));
  EXPECT_FALSE(popup->m_progressWindow->m_currEffectText->object().active_self());
  Answer(Area::HousingObj, Action::Complete,
         R"("housingobj":{"housingobjid":21,"tableid":1002,"lv":1,)"
         R"("loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}})");
  ASSERT_TRUE(drv::click("Front/HousingUpgradePopup/Frame/Progress/FastUpgrade"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/HousingObj/Complete", "fast"), std::vector<std::string>{"False"});
}

}  // namespace
