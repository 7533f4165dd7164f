// The battle scene's troop popup request opens the formation editor of the battle's mode, for
// the battle (not a defence deck): the ranked PvE, world-boss and guild-war variants for their
// modes, the base editor for the others. The guild-war editor registers where the tactic popup
// finds it.
#include <gtest/gtest.h>

#include "boot/ClientServicesWorld.h"

#include <string>

#include "boot/ClientBattleSceneServices.h"
#include "battle/setup/BattleStageManager.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"
#include "ui/windows/GuiManager.h"

namespace {

using Mode = Battle::GameModeType;

class ClientTroopPopupTest : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    ClientServicesWorld::SetUp();
    ClientBattleSceneServices::OpenedLog.clear();
  }
  void TearDown() override {
    HeroTroopPopup_New::CurGameMode = Mode::NONE;
    ClientServicesWorld::TearDown();
  }
};

TEST_F(ClientTroopPopupTest, TheBattleModeOpensItsEditor) {
  ClientBattleSceneServices services;
  struct Case {
    Mode mode;
    GuiBase* (*find)(GuiManager&);
  };
  const Case cases[] = {
      {Mode::CAMPAIN, [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_New>(); }},
      {Mode::TOWER, [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_New>(); }},
      {Mode::PVE_RANKING,
       [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_PVE_Ranking>(); }},
      {Mode::WORLDBOSS,
       [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_WorldBoss>(); }},
      {Mode::GUILD_WAR,
       [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_GuildWar>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    services.ShowTroopPopup(c.mode);
    EXPECT_EQ(ClientBattleSceneServices::OpenedLog.back(),
              "ShowTroopPopup " + engine::enum_name(c.mode));
    GuiBase* shown = c.find(*gui);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(HeroTroopPopup_New::CurGameMode, c.mode);
    EXPECT_FALSE(HeroTroopPopup_New::IsDefenseMode);
    if (c.mode == Mode::GUILD_WAR) {
      EXPECT_EQ(BattleStageManager::Instance()->CurrentTroopPopup_GuildBattle.get(),
                gui->Find<HeroTroopPopup_GuildWar>());
    }
    gui->HideGuiBaseAll(true);
  }
}

}  // namespace
