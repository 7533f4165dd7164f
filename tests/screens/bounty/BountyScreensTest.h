#pragma once
// The bounty screens' fixture against the loopback game server: the quest rows (1 solo of 3 stars
// needing two heroes of its grade, 2 team of 4 stars needing one; three slots each, faction1 x2
// and faction2 x1; 1,000 gold; 6 hours) with the tables a test adds, the login (player 7), the
// server clock at 2024-03-01 12:00, the board's windows, and the board opened from the lobby's
// adventure window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/RequestFixture.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/BountyTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace bountytest {

class BountyScreensTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    group->BountyQuestTable = std::make_shared<TableData::BountyQuestTable>();
    for (auto [index, kind, star, need] :
         {std::tuple{1, "SOLO", 3, 2}, std::tuple{2, "TEAM", 4, 1}}) {
      auto row = registrytest::AddRow(group->BountyQuestTable);
      row->Index = index;
      row->BountyType = kind;
      row->Star = star;
      row->StarUnitQty = need;
      row->Faction1Qty = 2;
      row->Faction2Qty = 1;
      row->Reward = "CURRENCY,GOLD,1000";
      row->SpendTime = 6;
    }
    AddTables(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    MainUserWindow::Register();
    BountyPopup::Register();
    RewardEnvironment::SetUi(rewards);
    RedDotManager::Instance()->Initialize();
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    LobbySources::BountyEnter = nullptr;
    BountyHooks::ClearNewBountyDot = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // The test's own rows, before the registry is built.
  virtual void AddTables(TableData::TableGroup&) {}
  // The VIP rows that show the VIP features and let level 0 fill bounty quests automatically.
  static void AllowAutoFill(TableData::TableGroup& group) {
    auto row = registrytest::AddRow(group.ConfigTable);
    row->Name = "VipShow";
    row->Value = "1";
    group.VipTable = std::make_shared<TableData::VipTable>();
    auto level = registrytest::AddRow(group.VipTable);
    level->VIPLevel = 0;
    level->UnlockBountyAutofill = true;
  }
  // The requests the game server got on this path, in order.
  std::vector<gametest::ServerRequest> Sent(const std::string& path) const {
    std::vector<gametest::ServerRequest> out;
    for (const auto& got : game_.requests())
      if (got.path == path) out.push_back(got);
    return out;
  }

  // Answers Bounty/Enter with these members, presses the adventure window's bounty building and
  // waits for the board.
  BountyPopup* OpenBoard(const std::string& enterMembers) {
    EXPECT_NE(GuiManager::Instance()->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true),
              nullptr);
    Answer(gametest::Area::Bounty, gametest::Action::Enter, enterMembers);
    EXPECT_TRUE(
        engine::ui::driver::click(engine::ui::driver::find("Back/AreaMainWindow/BountyBoard")));
    Done();
    world().tick();
    return GuiManager::Instance()->Find<BountyPopup>();
  }

  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
};

}  // namespace bountytest
