// The guild screens start-up installs: the return from a guild boss battle reopens the boss
// screen on the page shown last, and the battle's end opens the guild boss result popup rather
// than logging it.

#include <gtest/gtest.h>

#include <memory>

#include "boot/ClientBattleResultServices.h"
#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/guild/GuildManager.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/guild/boss/ResultPopup_GuildBoss.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/GuildTables.h"
#include "ui/windows/GuiManager.h"

namespace {

using ClientGuildServices = boottest::ClientServicesWorld;

TEST_F(ClientGuildServices, TheReturnFromABossBattleReopensTheBossScreenAndItsResultShows) {
  auto group = registrytest::MakeMinimalGroup();
  for (int index : {1, 2}) {
    auto row = registrytest::AddRow(group->GuildBossTable);
    row->index = index;
    row->BossType = "COMMON";
  }
  ASSERT_TRUE(TableManager::Init(group).ok());
  GuildGeneralBossPopup::m_lastPage = 1;
  SceneChangeServices::OpenedLog.clear();
  SceneChangeServices::Get().Open("GuildGeneralBossPopup::InitPopup");
  auto* popup = GuiManager::Instance()->Find<GuildGeneralBossPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_currenctPageIndex, 1);
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty()) << "the line is handled";
  popup->OnExit();

  ClientBattleResultServices results;
  results.ShowResultPopup("ResultPopup_GuildBoss", "InitializeWinReplay", nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ResultPopup_GuildBoss>());
  GuildManager::OnRefreshBoss.clear();
  GuiManager::Instance()->HideGuiBaseAll(true);
  SceneChangeServices::Reset();
}

}  // namespace
