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
inline std::string Member(int64_t id, int position, const std::string& extra = "") {
  return R"({"playerid":)" + std::to_string(id) + R"(,"nickname":"m)" + std::to_string(id) +
         R"(","position":)" + std::to_string(position) + (extra.empty() ? "" : "," + extra) + "}";
}

class GuildScreensTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto settings = std::make_shared<TableData::TableData_Guild>(*group->GuildTable->List.front());
    settings->HuntingCount = 2;
    settings->GuildReSignUpTime = 24;
    settings->GuildSignupLvMin = 10;
    settings->GuildSignupLvMax = 60;
    settings->GuildSignupLvExt = 5;
    settings->GuildCreateCost = "CURRENCY,GOLD,300";
    group->GuildTable->List.front() = settings;
    auto friends = std::make_shared<TableData::TableData_Friend>(*group->FriendTable->List.front());
    friends->OfflineTime = 30;
    group->FriendTable->List.front() = friends;
    for (int level = 1; level <= 10; ++level) {
      auto row = registrytest::AddRow(group->GuildLevelTable);
      row->index = row->GuildLV = level;
      row->GuildPointLvUp = 1000 * level;
      row->GuildMemberCount = 3;
    }
    for (int index : {1, 2, 3}) {
      auto row = registrytest::AddRow(group->GuildBossTable);
      row->index = index;
      row->BossID = 500 + index;
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = 500 + index;
      unit->Enable = true;
    }
    AddTables(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-02-20T12:00:00"));
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    PopupTemplates::RegisterCommonPopups();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    DataStorage::DATA_GUILD::EnableGuildLevelupEffect(false);
    DialogManager::OpenedLog.clear();
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    GuildScreenUi::Install();
    ASSERT_TRUE(GuildManager::Instance()->Initialize());
  }
  void TearDown() override {
    GuildHomeScreens::FixedDraw = nullptr;
    RewardEnvironment::Wallet = nullptr;
    GuildManager::SetUi(nullptr);
    GuildManager::OnChangeGuild.clear();
    GuildManager::OnRefreshReddot.clear();
    GuildManagePopup::OnChangeMemberData.clear();
    GuildManagePopup::OnChangeNotify.clear();
    GuildWantRegisterPopup::OnChangeRequesters.clear();
    GuildCreateWithSettingPopup::OnChangeGuildEmblem.clear();
    GuildCreateWithSettingPopup::OnChangeGuildName.clear();
    GuildCreateWithSettingPopup::OnChangeGuildJoinGuide.clear();
    GuildCreateWithSettingPopup::OnChangeGuildLanguage.clear();
    DialogManager::OpenedLog.clear();
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // The test's own rows, before the registry is built.
  virtual void AddTables(TableData::TableGroup&) {}

  GuildManager& guild() { return *GuildManager::Instance(); }
  // Guild/Enter of the guild "Nine" (level 2, 500 of 2,000 experience) with these members and the
  // reply's other members (`extra`, JSON members without braces).
  void Enter(const std::vector<std::string>& members, const std::string& extra = "",
             int level = 2) {
    std::string list;
    for (const std::string& m : members) list += (list.empty() ? "" : ",") + m;
    Answer(gametest::Area::Guild, gametest::Action::Enter,
           R"("info":{"guildid":9,"name":"Nine","level":)" + std::to_string(level) +
               R"(,"emblemid":3,"frameid":4,"notice":"hello","exp":500,"point":77},"members":[)" +
               list + "]" + (extra.empty() ? "" : "," + extra));
    guild().Send_GuildEnter(nullptr);
    Done();
  }
  // The requests the server got on this path ("/Guild/Kick").
  size_t Sent(const std::string& path) const {
    size_t n = 0;
    for (const auto& got : game_.requests()) n += got.path == path ? 1 : 0;
    return n;
  }
  // Lets the wipe cover the screen and run its callback.
  void Wipe() { world().run_seconds(0.7); }
  // Lets the wipe end, so the screen takes touches again.
  void WipeEnds() {
    for (int i = 0; i < 300 && UIScreenEffectManager::Instance()->IsPlayingEffect(); ++i)
      world().run_seconds(0.01);
  }
  static ConfirmPopup* Box() { return GuiManager::Instance()->Find<ConfirmPopup>(); }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && engine::ui::driver::visible(&toast->object()) ? toast->m_ViewText->key : "";
  }
  static bool Shown(const std::string& key) { return GuiManager::Instance()->IsShowExistGUI(key); }
  // The draws the screens make, in order; the lowest value once they run out.
  void FixDraws(std::vector<int32_t> values) {
    fixedDraws_.assign(values.begin(), values.end());
    GuildHomeScreens::FixedDraw = [this](int32_t lo, int32_t) {
      if (fixedDraws_.empty()) return lo;
      const int32_t v = fixedDraws_.front();
      fixedDraws_.pop_front();
      return v;
    };
  }
  bool AllDrawsUsed() const { return fixedDraws_.empty(); }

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
