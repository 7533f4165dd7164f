#pragma once
// The friend screens against the loopback game server: the player (id 7) logged in at
// 2024-03-01 12:00:00 server time, the friend limits below, the friend screens and the common
// popups registered, and helpers that answer the Friend calls, open the popups and read what was
// sent and shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/friends/FriendManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/ShownRows.h"
#include "screens/friends/FriendManagePopup.h"
#include "screens/friends/FriendPopup.h"
#include "screens/friends/OtherProfileInfomationPopup.h"
#include "screens/mercenary/MercenaryLendWindows.h"
#include "screens/mercenary/MercenaryPopups.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace friendtest {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

inline constexpr int32_t kMaxFriends = 30, kDailyGive = 3, kDailyTake = 2, kOfflineMinutes = 10;
inline constexpr const char* kPopup = "Front/FriendPopup/Frame/";
inline constexpr const char* kFriends = "Front/FriendPopup/Frame/Body/Friends/";
inline constexpr const char* kManage = "Front/FriendManagePopup/Frame/";
inline constexpr const char* kProfile = "Front/OtherProfileInfomationPopup/Frame/";

// A friend record as the server sends it, last seen `secondsAgo` before the login's server time.
inline std::string FriendJson(int64_t id, const std::string& nickname, int32_t recv = 0,
                              int32_t send = 0, int32_t secondsAgo = 0) {
  const engine::DateTime seen =
      *engine::DateTime::parse("2024-03-01T12:00:00") - engine::TimeSpan::from_seconds(secondsAgo);
  return R"({"playerid":)" + std::to_string(id) + R"(,"nickname":")" + nickname +
         R"(","recvstate":)" + std::to_string(recv) + R"(,"sendstate":)" + std::to_string(send) +
         R"(,"campaign":"1-3","area":2,"cp":12345,"lastaccess":")" + seen.to_iso() + R"("})";
}

inline std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out + "]";
}

class FriendWorld : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    group->FriendTable->List.clear();
    auto limits = registrytest::AddRow(group->FriendTable);
    limits->MaxFriendCount = kMaxFriends;
    limits->DailyFshipGive = kDailyGive;
    limits->DailyFshipTake = kDailyTake;
    limits->OfflineTime = kOfflineMinutes;
    limits->SupplyMercenaryCount = 3;
    limits->RequestMercenaryCount = 5;
    if (MoreTables) MoreTables(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    RedDotManager::Instance()->Initialize();
    MercenaryScreens::Register();
    FriendPopup::Register();
  }
  void TearDown() override {
    // The screens' static events outlive a test: a handler left on one would run in the next.
    FriendPopup::OnExitEvent.clear();
    FriendEntity::OnChangeStateEvent.clear();
    FriendManageEntity::OnChangeStateEvent.clear();
    OtherInfomationSubWindow::OnChangeStateEvent.clear();
    MercenaryRentEntity::OnChangeEvent.clear();
    MercenaryLendRequestEntity::OnChangeEvent.clear();
    TopMenuSources::OpenFriends = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // Tables a fixture adds before they load.
  std::function<void(TableData::TableGroup&)> MoreTables;

  static FriendManager& friends() { return *FriendManager::Instance(); }

  // The friend list of the reply, fetched.
  void LoadFriends(const std::vector<std::string>& list, int32_t todayrecv = 0,
                   int32_t todaysend = 0) {
    Answer(Area::Friend, Action::Friends,
           R"("friendlist":)" + JsonList(list) + R"(,"todayrecv":)" + std::to_string(todayrecv) +
               R"(,"todaysend":)" + std::to_string(todaysend));
    friends().Send_FriendList(nullptr);
    Done();
  }
  FriendPopup* OpenFriendPopup() {
    EXPECT_TRUE(FriendPopup::Open());
    Done();
    tick(2);
    return gui->Find<FriendPopup>();
  }
  std::vector<FriendEntity*> FriendRows() {
    auto* popup = gui->Find<FriendPopup>();
    if (!popup || !popup->m_FriendWindow) return {};
    return screenstest::ShownRows(*popup->m_FriendWindow->m_ScrollContent_FriendList.get());
  }
  static std::vector<std::string> Names(const std::vector<FriendEntity*>& rows) {
    std::vector<std::string> out;
    for (FriendEntity* row : rows) out.push_back(row->m_PlayerName->text());
    return out;
  }
  // The requests sent to one address.
  std::vector<gametest::ServerRequest> Sent(const std::string& path) const {
    std::vector<gametest::ServerRequest> out;
    for (const auto& got : game_.requests()) {
      if (got.path == path) out.push_back(got);
    }
    return out;
  }
  // The value of a field of the last request sent to the address, "" without one.
  std::string LastField(const std::string& path, const std::string& field) const {
    const auto sent = Sent(path);
    if (sent.empty()) return "";
    for (const auto& [name, value] : sent.back().fields) {
      if (name == field) return value;
    }
    return "";
  }
  static std::string ToastKey() {
    if (!GuiManager::Instance()->IsShowExistGUI<ToastMessagePopup>()) return "";
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->m_ViewText ? toast->m_ViewText->key : std::string();
  }
  static void HideToast() { GuiManager::Instance()->Hide("ToastMessagePopup"); }
  // Game time for the page wipe and the like (a millisecond of the network test's clock a frame).
  void Run(double seconds) { world().run_seconds(seconds, static_cast<int>(seconds * 1000) + 10); }

  GuiManager* gui = nullptr;
};

}  // namespace friendtest
