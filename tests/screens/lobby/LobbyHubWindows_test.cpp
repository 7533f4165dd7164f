// The hub windows: the camp scroll resets when shown, the guild building follows the
// recommendation reply, an arena return reopens the list, the arena and the record in order,
// and the PvE ranking's opening break shows its time left on MostFront.
#include "screens/lobby/LobbyHubWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

class LobbyHubWindowsTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    refreshes = RedDotManager::OnRefresh.add([this](RedDotType t) { refreshed.push_back(t); });
  }
  void TearDown() override {
    RedDotManager::OnRefresh.remove(refreshes);
    CampMainWindow::IsHaveGuild = nullptr;
    CampMainWindow::SendGuildRecommend = nullptr;
    AreaMainWindow::PveBreakTime = nullptr;
    AreaMainWindow::FromReplayList = nullptr;
    LobbyWorld::TearDown();
  }
  std::vector<RedDotType> refreshed;
  engine::Connection refreshes;
};

TEST_F(LobbyHubWindowsTest, TheCampScrollsBackWhenShown) {
  auto* camp = GuiManager::Instance()->Show<CampMainWindow>(GuiManager::ELayerType::Back, true);
  ASSERT_NE(camp, nullptr);
  EXPECT_FLOAT_EQ(camp->m_ScrollRect->vertical_normalized_position(), 0.8f);
  camp->ChangeScrollVerticalPosition(0.1f);
  GuiManager::Instance()->Hide<CampMainWindow>();
  camp = GuiManager::Instance()->Show<CampMainWindow>(GuiManager::ELayerType::Back, true);
  EXPECT_FLOAT_EQ(camp->m_ScrollRect->vertical_normalized_position(), 0.8f);
}

TEST_F(LobbyHubWindowsTest, TheGuildBuildingFollowsTheRecommendationReply) {
  struct Case {
    const char* name;
    bool haveGuild, joinedMeanwhile;
    Strings opened;
    bool guildRefresh;
  } cases[] = {
      {"a member", true, false, {"GuildMainPopup"}, false},
      {"no guild, the reply names one", false, true, {"GuildMainPopup"}, true},
      {"no guild", false, false, {"GuildSearchPopup"}, true},
  };
  CampMainWindow camp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainUserWindow::OpenedLog.clear();
    refreshed.clear();
    CampMainWindow::IsHaveGuild = [&] { return c.haveGuild; };
    CampMainWindow::SendGuildRecommend = [&](std::function<void(bool)> reply) {
      reply(c.joinedMeanwhile);
    };
    camp.OnClickGuild();
    world().run_seconds(0.7);  // the wipe's cover
    EXPECT_EQ(MainUserWindow::OpenedLog, c.opened);
    EXPECT_EQ(refreshed == std::vector<RedDotType>{RedDotType::GUILD}, c.guildRefresh);
  }
}

TEST_F(LobbyHubWindowsTest, AnArenaReturnReopensTheListTheArenaAndTheRecord) {
  struct Case {
    ZKShare::Define::ArenaSubType type;
    bool fromReplays;
    Strings opened;
  } cases[] = {
      {ZKShare::Define::ArenaSubType::WORLD,
       true,
       {"ArenaListPopup", "WorldArenaPopup", "ArenaRecordPopup"}},
      {ZKShare::Define::ArenaSubType::GENERAL, false, {"ArenaListPopup", "GeneralArenaPopup"}},
      {ZKShare::Define::ArenaSubType::NONE, false, {"ArenaListPopup"}},
  };
  AreaMainWindow area;
  for (const Case& c : cases) {
    MainUserWindow::OpenedLog.clear();
    AreaMainWindow::FromReplayList = [&] { return c.fromReplays; };
    area.OnClickAreaHeroes(c.type, false, true);  // at once, without a wipe
    EXPECT_EQ(MainUserWindow::OpenedLog, c.opened) << engine::enum_name(c.type);
  }
}

TEST_F(LobbyHubWindowsTest, ThePveRankingBreakShowsItsTimeLeftOnMostFront) {
  using engine::TimeSpan;
  struct Case {
    TimeSpan length, elapsed;
    std::array<std::string, 3> texts;
  } cases[] = {
      {TimeSpan::from_minutes(30), TimeSpan::from_minutes(10), {"00", "00", "20"}},
      {TimeSpan::from_hours(50), TimeSpan::from_minutes(59), {"02", "01", "01"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AreaMainWindow::BreakTexts({c.length, c.elapsed}), c.texts);

  AreaMainWindow::PveBreakTime = [] {
    return std::optional<AreaMainWindow::BreakTime>(
        {TimeSpan::from_minutes(30), TimeSpan::from_minutes(10)});
  };
  AreaMainWindow area;
  area.OnClickPveRanking();
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(GuiManager::Instance()->GetCanvasChildCount(GuiManager::ELayerType::MostFront, false),
            1);
  EXPECT_EQ(box->m_ConfirmMessage->key, AreaMainWindow::kBreakText);
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());  // no ranking entry during the break
}

}  // namespace
}  // namespace uitest
