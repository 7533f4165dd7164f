// The battle scene's troop popup request opens the formation editor of the battle's mode, for
// the battle (not a defence deck): the ranked PvE and world-boss variants for their modes, the
// base editor for the others; the guild war's request is only logged.
#include <gtest/gtest.h>

#include "boot/ClientServicesWorld.h"

#include <string>

#include "boot/ClientBattleSceneServices.h"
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
    const char* window;  // nullptr: no editor
  };
  const Case cases[] = {
      {Mode::CAMPAIN, "HeroTroopPopup_New"},
      {Mode::TOWER, "HeroTroopPopup_New"},
      {Mode::PVE_RANKING, "HeroTroopPopup_PVE_Ranking"},
      {Mode::WORLDBOSS, "HeroTroopPopup_WorldBoss"},
      {Mode::GUILD_WAR, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    services.ShowTroopPopup(c.mode);
    EXPECT_EQ(ClientBattleSceneServices::OpenedLog.back(),
              "ShowTroopPopup " + engine::enum_name(c.mode));
    GuiBase* shown = nullptr;
    if (c.window && c.window == std::string("HeroTroopPopup_New")) shown = gui->Find<HeroTroopPopup_New>();
    if (c.window && c.window == std::string("HeroTroopPopup_PVE_Ranking"))
      shown = gui->Find<HeroTroopPopup_PVE_Ranking>();
    if (c.window && c.window == std::string("HeroTroopPopup_WorldBoss"))
      shown = gui->Find<HeroTroopPopup_WorldBoss>();
    if (c.window) {
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(HeroTroopPopup_New::CurGameMode, c.mode);
      EXPECT_FALSE(HeroTroopPopup_New::IsDefenseMode);
    } else {
      EXPECT_EQ(gui->Find<HeroTroopPopup_New>(), nullptr);
    }
    gui->HideGuiBaseAll(true);
  }
}

}  // namespace
