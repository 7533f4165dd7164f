// Linking a guest account or a further provider, the attach refusal, the account's providers and
// e-mails, logout with and without a started SDK, and the hidden unlink action with its question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/AccountRecords.h"
#include "platform/DravManager.h"
#include "platform/PlatformFixture.h"

namespace platformtest {
namespace {

using engine::services::AuthUser;
using gametest::Action;
using gametest::Area;
using ServerProtocol::ReqAccountAttach;
using ServerProtocol::ReqAccountDetach;

const AuthUser kGoogleUser{"u1", false, "", {{"google.com", "g", "player@google.local"}}};

class DravLinkTest : public PlatformWorld {
 protected:
  void SetUp() override {
    PlatformWorld::SetUp();
    refresh = DravManager::OnRefreshEvent.add([this] { ++refreshes; });
  }
  void TearDown() override {
    DravManager::OnRefreshEvent.remove(refresh);
    PlatformWorld::TearDown();
  }
  DravManager& manager() { return *DravManager::Instance(); }
  void StartSdk() {
    manager();
    ASSERT_TRUE(Pump([] { return DravManager::IsInitialized(); }));
    Run(4);
    ui.shown.clear();
    ui.loading.clear();
  }
  size_t Count(Action action) const {
    size_t n = 0;
    for (const auto& r : game.requests()) {
      if (r.row && r.row->area == Area::Account && r.row->action == action) ++n;
    }
    return n;
  }
  int refreshes = 0;
  engine::Connection refresh;
};

TEST_F(DravLinkTest, LinkingAGuestAccountAttachesItAtTheServer) {
  StartSdk();
  manager().SetCurrentLoginType(DravLoginType::Guest);
  local->set_user(kGoogleUser);
  manager().RequestLogin(DravLoginType::Google, false, false, true);
  Run(20);
  const auto attach = Sent<ReqAccountAttach>(Area::Account, Action::Attach);
  ASSERT_EQ(attach.size(), 1u);
  EXPECT_EQ(attach[0].firebasetoken.rfind("id-token-", 0), 0u);
  EXPECT_EQ(StoredProvider(), "Google");
  EXPECT_EQ(ui.Texts(), Strings{"toast:ui_localize_success_register_account"});
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(ui.loading.back(), "hide");
}

TEST_F(DravLinkTest, AFurtherProviderSkipsTheAttachAndAnAlreadyLinkedOneDoesNothing) {
  StartSdk();
  local->set_user(kGoogleUser);
  manager().SetCurrentLoginType(DravLoginType::Google);
  Run(4);
  EXPECT_TRUE(manager().IsLinkPlatform(DravLoginType::Google));
  EXPECT_EQ(manager().GetMail(DravLoginType::Google), "player@google.local");
  EXPECT_EQ(manager().GetMail(DravLoginType::Apple), "");

  // Linked already: not even the loading mark.
  manager().LinkPlatform(DravLoginType::Google);
  Run(4);
  EXPECT_TRUE(ui.loading.empty());

  manager().LinkPlatform(DravLoginType::Facebook);
  Run(20);
  EXPECT_EQ(Count(Action::Attach), 0u);
  EXPECT_GE(manager().GetLinkPlatform().size(), 2u);
  EXPECT_EQ(StoredProvider(), "Facebook");
  EXPECT_EQ(ui.loading.front(), "show");
  EXPECT_EQ(ui.loading.back(), "hide");
  EXPECT_EQ(refreshes, 1);
}

TEST_F(DravLinkTest, ARefusedAttachSignsOutAndKeepsTheStoredProvider) {
  StartSdk();
  manager().SetCurrentLoginType(DravLoginType::Guest);
  local->set_user(kGoogleUser);
  game.answer_result(Area::Account, Action::Attach, 7);
  manager().RequestLogin(DravLoginType::Google, false, false, true);
  Run(20);
  EXPECT_EQ(Count(Action::Attach), 1u);
  EXPECT_EQ(StoredProvider(), "Guest");
  EXPECT_EQ(ui.Texts(), Strings{"toast:ui_localize_already_register_account"});
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(ui.loading.back(), "hide");
}

TEST_F(DravLinkTest, LogoutEndsAsSignedOutWithOrWithoutAStartedSdk) {
  for (bool started : {true, false}) {
    SCOPED_TRACE(started ? "started" : "not started");
    restarts_ = 0;
    if (started) {
      StartSdk();
    } else {
      DravSDKProcesser::IsInitialized(false);
    }
    manager().SetCurrentLoginType(DravLoginType::Google);
    const size_t before = Count(Action::Logout);
    manager().Logout();
    Run(20);
    ASSERT_EQ(Count(Action::Logout), before + 1);
    for (const auto& r : game.requests()) {
      if (r.path == "/Account/Logout") {
        EXPECT_TRUE(r.fields.empty());
      }
    }
    EXPECT_EQ(StoredProvider(), "None");
    EXPECT_TRUE(Restarted());
  }
}

TEST_F(DravLinkTest, TryDetachAsksFirstThenShowsTheGuestIdOrUnlinks) {
  StartSdk();
  // A guest: after yes, only the id is shown; nothing is sent.
  manager().SetCurrentLoginType(DravLoginType::Guest);
  manager().TryDetach();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].yesNo);
  ui.Answer(true);
  Run(4);
  EXPECT_EQ(ui.Texts().back(), std::string("box:게스트ID 알림|") + kGuestId);
  EXPECT_FALSE(ui.shown.back().yesNo);
  EXPECT_FALSE(ui.shown.back().bgExit);
  EXPECT_EQ(Count(Action::Detach), 0u);

  // A linked account: no answers nothing; yes unlinks, the SDK user stays signed in.
  local->set_user(kGoogleUser);
  manager().SetCurrentLoginType(DravLoginType::Google);
  ui.shown.clear();
  manager().TryDetach();
  ui.Answer(false);
  Run(4);
  EXPECT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(Count(Action::Detach), 0u);
  manager().TryDetach();
  ui.Answer(true);
  Run(20);
  const auto detach = Sent<ReqAccountDetach>(Area::Account, Action::Detach);
  ASSERT_EQ(detach.size(), 1u);
  EXPECT_EQ(detach[0].guestid, kGuestId);
  EXPECT_EQ(StoredProvider(), "Guest");
  EXPECT_EQ(ui.Texts().back(),
            std::string("box:연동해제 알림|정상적으로 계정 연동이 해제되었습니다.\r\n게스트ID:") +
                kGuestId);
  EXPECT_TRUE(manager().IsLinkPlatform(DravLoginType::Google));
}

}  // namespace
}  // namespace platformtest
