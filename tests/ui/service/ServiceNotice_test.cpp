// The notice button against the loopback game server: Account/Notice goes out with the loading
// mark and the login token; its reply replaces the notice list and opens the notice popup with
// the caller's exit; a refused, unanswered or unreadable reply opens nothing and keeps the list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/net/LoggedInPlayer.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/service/ServiceManager.h"

namespace {

using gametest::Action;
using gametest::Area;
using ZKShare::Define::SNotice;

constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

class ShowNoticeTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    gametest::LogInWithTestToken(game_, kDigest);
    ServiceManager::OpenedLog.clear();
    ServiceManager::OpenNoticePopup = [this](std::function<void()> onExit) {
      ++opened_;
      if (onExit) onExit();
    };
  }
  void TearDown() override {
    ServiceManager::OpenNoticePopup = nullptr;
    ServiceManager::OpenedLog.clear();
    NetTest::TearDown();
  }
  // The ids of the manager's notice list; {-1} without a list.
  static std::vector<int> NoticeIds() {
    const ServiceManager::Notices& list = ServiceManager::Instance()->GetNoticeList();
    if (!list) return {-1};
    std::vector<int> ids;
    for (const auto& n : *list) ids.push_back(n ? n->id : 0);
    return ids;
  }

  gametest::LoopbackGameServer game_{server_};
  int opened_ = 0;
};

TEST_F(ShowNoticeTest, TheReplyReplacesTheNoticesAndOpensThePopupAndAFailureOpensNothing) {
  const std::string ok = std::string("{\"result\":0,\"table\":\"") + kDigest +
                         "\",\"notices\":[{\"id\":4,\"title\":\"Update\",\"begin\":"
                         "\"2024-05-01T00:00:00\"},{\"id\":9,\"title\":\"Event\"}]}";
  const std::string refused =
      "{\"result\":" +
      std::to_string(engine::to_underlying(ZKShare::Define::ErrorCode::NOT_ENOUGH_GOLD)) +
      ",\"table\":\"" + kDigest + "\"}";
  const std::string unreadable = "{\"result\":0,\"notices\":[{\"id\":\"x\"}";  // cut short
  struct Case {
    const char* name;
    nettest::Reply reply;
    std::vector<int> ids;  // the list afterwards
    bool opened;
    size_t tries;  // a request that gets no answer is tried a second time at once
  };
  const std::vector<Case> cases = {
      {"answered", nettest::Reply(200, ok), {4, 9}, true, 1},
      {"refused", nettest::Reply(200, refused), {1}, false, 1},
      {"unanswered", nettest::Reply(500), {1}, false, 2},
      {"unreadable", nettest::Reply(200, unreadable), {1}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto before = std::make_shared<std::vector<Shared<SNotice>>>();
    before->push_back(std::make_shared<SNotice>());
    before->back()->id = 1;
    ServiceManager::Instance()->SetNoticeList(before);
    game_.answer(Area::Account, Action::Notice, c.reply);
    ui_->Clear();
    opened_ = 0;
    int exits = 0;
    const size_t sent = game_.requests().size();

    ServiceManager::Instance()->ShowNotice([&exits] { ++exits; });
    ASSERT_TRUE(Settle());
    tick(3);

    // The failure's box is left open: its button would send the call again.
    const auto got = game_.requests();
    ASSERT_EQ(got.size(), sent + c.tries);
    for (size_t i = sent; i < got.size(); ++i) {
      EXPECT_EQ(got[i].path, "/Account/Notice");
      const auto* request = got[i].as<ServerProtocol::ReqAccountNotice>();
      ASSERT_NE(request, nullptr) << got[i].error;
      EXPECT_EQ(request->token.reveal(), nettest::kToken);
    }
    const auto loading = ui_->Of(nettest::Kind::Loading);
    ASSERT_FALSE(loading.empty());
    EXPECT_TRUE(loading.front().isShow);
    EXPECT_EQ(NoticeIds(), c.ids);
    EXPECT_EQ(opened_, c.opened ? 1 : 0);
    EXPECT_EQ(exits, c.opened ? 1 : 0);  // the popup took the caller's exit
    EXPECT_TRUE(ServiceManager::OpenedLog.empty());
  }
}

}  // namespace
