#pragma once
// The guild screens' fixture against the loopback game server: the login (player 7), guild levels
// 1 to 10 (three members each, 1,000 experience per level step), two daily tries per boss, boss
// rows 1 to 3 (units 501 to 503), 30 minutes of friend offline time, the guild's windows with
// the guild manager's screens installed, and the guild "Nine" entered with the members a test
// gives.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildScreenUi.h"
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "screens/guild/membership/GuildWantRegisterPopup.h"
#include "screens/lobby/DialogManager.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace guildtest {

constexpr int64_t kMe = 7;

// A member record: id, rank, nickname, with `extra` members appended.
std::string Member(int64_t id, int position, const std::string& extra = "");

class GuildScreensTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  GuildScreensTest();
  ~GuildScreensTest() override;

  void SetUp() override;
  void TearDown() override;
  // The test's own rows, before the registry is built.
  virtual void AddTables(TableData::TableGroup&);

  GuildManager& guild();
  // Guild/Enter of the guild "Nine" (level 2, 500 of 2,000 experience) with these members and the
  // reply's other members (`extra`, JSON members without braces).
  void Enter(const std::vector<std::string>& members, const std::string& extra = "", int level = 2);
  // The requests the server got on this path ("/Guild/Kick").
  size_t Sent(const std::string& path) const;
  // Lets the wipe cover the screen and run its callback.
  void Wipe();
  // Lets the wipe end, so the screen takes touches again.
  void WipeEnds();
  static ConfirmPopup* Box();
  static std::string ToastKey();
  static bool Shown(const std::string& key);
  // The draws the screens make, in order; the lowest value once they run out.
  void FixDraws(std::vector<int32_t> values);
  bool AllDrawsUsed() const;

 private:
  std::deque<int32_t> fixedDraws_;
};

// What the guild screens' tests name.
namespace names {
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using guildtest::kMe;
using guildtest::Member;
}  // namespace names

}  // namespace guildtest
