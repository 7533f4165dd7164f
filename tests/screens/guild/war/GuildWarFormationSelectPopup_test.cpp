// The tactic choice of a captain's deck against the loopback game server: the list order (owned
// tactics first), a row's position dots, a locked tactic bought with guild points (its price, the
// confirmation, GuildWar/BuyTactic and the bought tactic taken as the choice), a purchase the
// guild cannot pay, and using or discarding the choice.

#include "screens/guild/war/GuildWarFormationSelectPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuildScreenFixture.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "engine/base/color.h"
#include "engine/ui/driver.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

class GuildWarFormationScreen : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildWarFormationSelectPopup::Register();
    BuyConfirmPopup::Register();
    // Tactics 1 to 8; tactic 4 wants a knight at 1, a ranger at 3 and a mage at 5.
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t id = 1; id <= 8; ++id) {
      auto row = registrytest::AddRow(group->GuildWarTacticTable);
      row->TacticID = id;
      row->Position = id == 4 ? "1,3,5" : "1,2";
      row->Class = id == 4 ? "1,2,3" : "1,1,2";  // longer than Position: pairs to the shorter
    }
    for (auto [name, value] : {std::pair{"GB.TacDefaultID", "1"},
                               {"GB.TacPriceDefault", "100"},
                               {"GB.TacPriceAdd", "50"}}) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = name;
      row->Value = value;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    LogIn();
    GuildManager& guild = *GuildManager::Instance();
    guild.m_playerGuild = std::make_shared<D::SGuild>();
    guild.m_playerGuild->point = 500;
    guild.guildWarInfomation = GuildWarInfomation{};
    guild.guildWarInfomation.tactics = MakeSharedList<int32_t>({5, 3});
    guild.CurrentAttackTactics = 3;
    guild.CurrentDefenseTactics = 5;
    BattleStageManager::Instance()->CurrentFormationID_Ally = 3;
  }
  GuildWarFormationSelectPopup* Open(D::GuildWarPosition position) {
    TroopEditorServices::OpenGuildWarFormationSelect(position);
    world().tick();
    auto* popup = GuiManager::Instance()->Find<GuildWarFormationSelectPopup>();
    return popup && drv::visible(&popup->object()) ? popup : nullptr;
  }
  // The row bound to a tactic, after binding it to list index `index`.
  static GuildWarFormationSelectEntity* Row(GuildWarFormationSelectPopup& popup, int32_t index) {
    GuildWarFormationSelectEntity* row = popup.m_ScrollContentFormationSelect->GetInstance(0);
    if (row) popup.HandleItemUpdate(index, row);
    return row;
  }
  static BuyConfirmPopup_GuildPoint* Box() {
    auto* box = GuiManager::Instance()->Find<BuyConfirmPopup_GuildPoint>();
    return box && drv::visible(&box->object()) ? box : nullptr;
  }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() && toast->m_ViewText ? toast->m_ViewText->key
                                                                       : "";
  }
};

TEST_F(GuildWarFormationScreen, OwnedTacticsComeFirstAndARowShowsItsPositionsClasses) {
  GuildWarFormationSelectPopup* popup = Open(D::GuildWarPosition::AttackCaptain);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentSortFormation, (std::vector<int32_t>{1, 3, 5, 2, 4, 6, 7, 8}));
  EXPECT_EQ(popup->m_nTMPSelectFormationID, 3);
  EXPECT_EQ(popup->m_ScrollContentFormationSelect->itemCount(), 8);

  // Index 4 holds tactic 4 (locked): dots at 1, 3 and 5 in red, green and cyan; shaded, locked.
  GuildWarFormationSelectEntity* row = Row(*popup, 4);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_nFormationIndex, 4);
  const char* colours[] = {"#DE3C37", nullptr, "#81B256", nullptr, "#33D3E9"};
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    engine::ui::Image& icon = *row->m_liDotEntity[k]->m_icon;
    EXPECT_EQ(icon.object().active_self(), colours[k] != nullptr);
    if (colours[k]) EXPECT_EQ(icon.color, *engine::parse_html_color(colours[k]));
  }
  EXPECT_FALSE(row->m_liDotEntity[5]->m_icon->object().active_self());
  EXPECT_TRUE(row->m_goShade->active_self());
  EXPECT_TRUE(row->m_goLock->active_self());
  EXPECT_FALSE(row->m_goSelect->active_self());
  EXPECT_EQ(row->m_Title->GetText(), "ui_localize_UnitSet 4");

  // Index 1 holds tactic 3, the choice: marked, not shaded; Class pairs up to Position's two.
  row = Row(*popup, 1);
  EXPECT_TRUE(row->m_goSelect->active_self());
  EXPECT_FALSE(row->m_goShade->active_self());
  EXPECT_FALSE(row->m_goLock->active_self());
  EXPECT_EQ(row->dicCurrentTacticPosition, (std::map<int32_t, int32_t>{{1, 1}, {2, 1}}));
}

TEST_F(GuildWarFormationScreen, ALockedTacticIsBoughtWithGuildPointsAndTakenAsTheChoice) {
  GuildWarFormationSelectPopup* popup = Open(D::GuildWarPosition::Defender);
  ASSERT_NE(popup, nullptr);
  // Two bought: 100 + 2 × 50.
  EXPECT_EQ(GuildWarFormationSelectPopup::NextTacticPrice(), 200);
  GuildWarFormationSelectEntity* row = Row(*popup, 3);  // tactic 2
  ASSERT_EQ(row->m_nFormationIndex, 2);
  const size_t sent = game_.requests().size();
  row->OnClickFormation(false);
  BuyConfirmPopup_GuildPoint* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_nAmount, 200);
  EXPECT_EQ(box->m_Title->key, "ui_localize_UnitSet");
  EXPECT_EQ(box->m_Description->key, "ui_localize_purchase_formation_desc");
  EXPECT_EQ(*box->m_Description->paramList, (std::vector<std::string>{"200"}));
  EXPECT_EQ(box->m_HaveAmount->GetText(), "500");
  EXPECT_EQ(popup->m_nTMPSelectFormationID, 3) << "nothing chosen before the purchase";

  game_.answer(Area::GuildWar, Action::BuyTactic, Ok(R"("guildpoint":300)"));
  ASSERT_TRUE(drv::click(box->object().find("Frame/Confirm")));
  ASSERT_TRUE(Settle());
  world().tick();
  ASSERT_EQ(game_.requests().size(), sent + 1);
  const auto request = game_.requests().back();
  EXPECT_EQ(request.path, "/GuildWar/BuyTactic");
  EXPECT_EQ(request.fields.front(), (std::pair<std::string, std::string>{"tacticid", "2"}));
  EXPECT_EQ(GuildManager::Instance()->GetConsumeGuildPoint(), 300);
  EXPECT_EQ(popup->m_nTMPSelectFormationID, 2);
  EXPECT_EQ(popup->currentSortFormation, (std::vector<int32_t>{1, 2, 3, 5, 4, 6, 7, 8}));

  // Using the choice stores it as the defence deck's tactic and closes; the attack keeps its own.
  popup->OnClickUseFormation();
  EXPECT_EQ(GuildManager::Instance()->CurrentDefenseTactics, 2);
  EXPECT_EQ(GuildManager::Instance()->CurrentAttackTactics, 3);
  EXPECT_FALSE(drv::visible(&popup->object()));
}

TEST_F(GuildWarFormationScreen, APurchaseTheGuildCannotPaySendsNothingAndBackDiscardsTheChoice) {
  GuildManager::Instance()->m_playerGuild->point = 150;
  GuildWarFormationSelectPopup* popup = Open(D::GuildWarPosition::AttackCaptain);
  ASSERT_NE(popup, nullptr);
  const size_t sent = game_.requests().size();
  Row(*popup, 3)->OnClickFormation(false);
  BuyConfirmPopup_GuildPoint* box = Box();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(drv::click(box->object().find("Frame/Confirm")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_EQ(ToastKey(), "ui_localize_not_enought_any");
  EXPECT_EQ(Box(), nullptr);

  // An owned tactic becomes the choice; leaving by the back action stores nothing.
  Row(*popup, 2)->OnClickFormation(false);  // tactic 5
  EXPECT_EQ(popup->m_nTMPSelectFormationID, 5);
  popup->OnExit();
  EXPECT_EQ(GuildManager::Instance()->CurrentAttackTactics, 3);
}

}  // namespace
