// The management popup through the UI driver against the loopback game server: the friend tab's
// manage button fetches the requests and opens it on them; accepting sends Friend/AcceptReq,
// toasts and redraws both the requests and the open friend list; a search loses every space
// (one of spaces only sends nothing), a hit already asked is the completed, disabled label and
// asking sends Friend/SendReq; the blocked tab fetches its list and releases; the search tab
// shows the last search since the popup was entered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/audio.h"
#include "screens/friends/FriendWorld.h"

namespace {

using namespace friendtest;

// Builds one player record as the server sends it; send marks a player who has already been asked.
// The nickname goes in unescaped, so it must not contain quotes or backslashes.
std::string PlayerJson(int64_t id, const std::string& nickname, bool send = false) {
  return R"({"playerid":)" + std::to_string(id) + R"(,"nickname":")" + nickname +
         R"(","cp":2500,"send":)" + (send ? "true" : "false") + "}";
}

class ManagePopupTest : public FriendWorld {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first. Bo is then the one friend behind the "1" in the
    // amount text.
    FriendWorld::SetUp();
    LoadFriends({FriendJson(51, "Bo")});
  }
  // The friend popup open, then its manage button, the requests answered with these players.
  FriendManagePopup* OpenOnRequests(const std::vector<std::string>& requests) {
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a pointer. A failure goes on to the end, where null is returned if the
    // popup is not shown.
    EXPECT_NE(OpenFriendPopup(), nullptr);
    // Set before the click, which sends the request. Bo is repeated in the reply's friend list so
    // that it agrees with the friends already loaded.
    Answer(Area::Friend, Action::Requestors,
           R"("reqlist":)" + JsonList(requests) + R"(,"friendlist":)" +
               JsonList({FriendJson(51, "Bo")}));
    EXPECT_TRUE(drv::click(std::string(kFriends) + "Manage"));
    Done();
    tick(2);
    return gui->IsShowExistGUI<FriendManagePopup>() ? gui->Find<FriendManagePopup>() : nullptr;
  }
  // Requests and blocked players share one list widget, and search hits have their own. The
  // pointers belong to the popup, so tests read the rows again after each redraw.
  std::vector<FriendManageEntity*> Rows(const FriendManagePopup& popup, bool search) {
    const auto& list =
        search ? popup.m_ScrollContent_SearchList : popup.m_ScrollContent_FriendBlackOrRequest;
    return screenstest::ShownRows(*list.get());
  }
  // Names in the order shown, so comparing them checks the order and the count together.
  static std::vector<std::string> RowNames(const std::vector<FriendManageEntity*>& rows) {
    std::vector<std::string> out;
    for (FriendManageEntity* row : rows) out.push_back(row->m_PlayerName->text());
    return out;
  }
  // A failed ASSERT in here leaves this helper alone; the calling test carries on.
  void Search(const std::string& typed) {
    auto* popup = gui->Find<FriendManagePopup>();
    // Cleared first so that text left from an earlier search does not end up in the query.
    popup->m_SearchField->set_text("");
    if (!typed.empty())
      ASSERT_TRUE(drv::type(drv::find(std::string(kManage) + "SearchInput/Input"), typed));
    ASSERT_TRUE(drv::click(std::string(kManage) + "SearchInput/Search"));
    Done();
    tick(2);
  }
};

TEST_F(ManagePopupTest, TheManageButtonOpensOnTheRequestsAndAcceptingRedrawsBothLists) {
  FriendManagePopup* popup = OpenOnRequests({PlayerJson(61, "Asker"), PlayerJson(62, "Other")});
  ASSERT_NE(popup, nullptr);
  // The manage button's fetch only: the requests tab opens on the list it brought.
  EXPECT_EQ(Sent("/Friend/Requestors").size(), 1u);
  EXPECT_EQ(popup->m_eTapType, FriendManageType::INVITE);
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_request_friend");
  EXPECT_EQ(popup->m_AmountTitleText->Key(), "ui_localize_friend_amount");
  EXPECT_EQ(popup->m_AmountText->GetText(), "1<color=#d1d1d1>/30</color>");
  EXPECT_FALSE(drv::visible(std::string(kManage) + "SearchInput"));
  auto rows = Rows(*popup, false);
  ASSERT_EQ(RowNames(rows), (std::vector<std::string>{"Asker", "Other"}));
  // A request row shows the pair of accept and ignore buttons in place of the single button used
  // by the search and blocked rows.
  EXPECT_TRUE(drv::visible(rows[0]->m_SelectBtnObject.get()));
  EXPECT_FALSE(drv::visible(rows[0]->m_RequestBtnObject.get()));

  // The reply brings the new friend's whole record, which lets the friend list grow without being
  // fetched again.
  Answer(Area::Friend, Action::AcceptReq, R"("acceptplayer":)" + FriendJson(61, "Asker"));
  // Emptied just before the click, so that sounds from opening the popups are not counted against
  // accepting.
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Select")->find_child("Accept")));
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/AcceptReq", "acceptplayerid"), "61");
  EXPECT_EQ(ToastKey(), "ui_localize_notice_success add friend");
  EXPECT_TRUE(testsupport::HeardClips().empty()) << "accepting plays no sound";
  EXPECT_EQ(RowNames(Rows(*popup, false)), std::vector<std::string>{"Other"});
  // The amount counts friends, not requests: Bo and now Asker make 2, while the requests went down
  // from two to one.
  EXPECT_EQ(popup->m_AmountText->GetText(), "2<color=#d1d1d1>/30</color>");
  // The friend list behind redrew on the row's event.
  EXPECT_EQ(Names(FriendRows()).size(), 2u);

  // Ignoring drops the other request.
  Answer(Area::Friend, Action::DenyReq, R"("denyplayerid":62)");
  // Read again because accepting redrew the list; Other has moved up to index 0.
  rows = Rows(*popup, false);
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Select")->find_child("Ignore")));
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/DenyReq", "denyplayerid"), "62");
  EXPECT_TRUE(Rows(*popup, false).empty());
  EXPECT_TRUE(drv::visible(std::string(kManage) + "BlackOrRequest/Empty"));
  EXPECT_EQ(popup->m_EmptyBlackOrRequestListText->Key(), "ui_localize_notice_dont request firend");
}

TEST_F(ManagePopupTest, EachOpeningFetchesTheRequestsOnceAndATabSwitchFetchesItsList) {
  FriendManagePopup* popup = OpenOnRequests({});
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(Sent("/Friend/Requestors").size(), 1u);
  ASSERT_TRUE(drv::click(std::string(kManage) + "SearchTab"));
  tick(2);
  ASSERT_TRUE(drv::click(std::string(kManage) + "InviteTab"));
  Done();
  tick(2);
  // One fetch from the opening and one from this switch. Going to the search tab in between added
  // none.
  EXPECT_EQ(Sent("/Friend/Requestors").size(), 2u) << "the switch back to the requests";
  // Left on another tab and opened again: the manage button's fetch alone.
  ASSERT_TRUE(drv::click(std::string(kManage) + "SearchTab"));
  tick(2);
  // Hidden while on the search tab, to show that the next opening does not return to it. The
  // friend popup stays open behind, so its manage button can be clicked directly.
  gui->Hide("FriendManagePopup");
  Done();
  tick(2);
  ASSERT_TRUE(drv::click(std::string(kFriends) + "Manage"));
  Done();
  tick(2);
  // One more, not two: the popup goes from the search tab back to the requests as it opens, and
  // that change must not fetch a second time.
  EXPECT_EQ(Sent("/Friend/Requestors").size(), 3u);
  ASSERT_TRUE(gui->IsShowExistGUI<FriendManagePopup>());
  EXPECT_EQ(gui->Find<FriendManagePopup>()->m_eTapType, FriendManageType::INVITE);
}

TEST_F(ManagePopupTest, ASearchLosesEverySpaceAndAHitAskedShowsTheCompletedLabel) {
  FriendManagePopup* popup = OpenOnRequests({});
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(std::string(kManage) + "SearchTab"));
  tick(2);
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_add_friend");
  EXPECT_TRUE(drv::visible(std::string(kManage) + "SearchInput"));
  // The empty label shows before any search has been made, not just after one without hits.
  EXPECT_TRUE(drv::visible(std::string(kManage) + "SearchList/Empty"));

  Search("   ");
  EXPECT_TRUE(Sent("/Friend/Search").empty()) << "a query of spaces only sends nothing";

  // One hit not asked yet and one already asked, so both button states come from a single reply.
  Answer(Area::Friend, Action::Search,
         R"("list":[)" + PlayerJson(71, "Kim") + "," + PlayerJson(72, "Kimi", true) + "]");
  // Spaces at the ends and between the letters are removed alike, so " K i m " is sent as "Kim".
  Search(" K i m ");
  ASSERT_EQ(Sent("/Friend/Search").size(), 1u);
  EXPECT_EQ(LastField("/Friend/Search", "query"), "Kim");
  auto rows = Rows(*popup, true);
  ASSERT_EQ(RowNames(rows), (std::vector<std::string>{"Kim", "Kimi"}));
  EXPECT_FALSE(drv::visible(std::string(kManage) + "SearchList/Empty"));
  struct Expect {
    const char* key;
    bool enabled;
  } expected[] = {{"ui_localize_subscription", true}, {"ui_localize_complete subscription", false}};
  // The names asserted above fix the count at two, so the index stays inside the expected table.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->m_RequestBtnText->Key(), expected[i].key);
    EXPECT_EQ(rows[i]->m_RequestBtn->interactable, expected[i].enabled);
    EXPECT_FALSE(drv::visible(rows[i]->m_SelectBtnObject.get()));
  }

  // The reply holds just the player's id. The hit already in the list has to be marked as asked,
  // since no new search is made.
  Answer(Area::Friend, Action::SendReq, R"("toplayerid":71)");
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Request")));
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/SendReq", "toplayerid"), "71");
  rows = Rows(*popup, true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->m_RequestBtnText->Key(), "ui_localize_complete subscription");
  // Disabled as well as relabelled, so the same player cannot be asked twice from this row.
  EXPECT_FALSE(rows[0]->m_RequestBtn->interactable);

  // Another tab and back: the last search still shows; entering the popup again forgets it.
  Answer(Area::Friend, Action::Blacks, R"("blacklist":[])");
  ASSERT_TRUE(drv::click(std::string(kManage) + "BlacklistTab"));
  Done();
  ASSERT_TRUE(drv::click(std::string(kManage) + "SearchTab"));
  tick(2);
  // The hits are kept through the change of tab and are drawn again without typing the query anew.
  EXPECT_EQ(Rows(*popup, true).size(), 2u);
  gui->Hide("FriendManagePopup");
  Answer(Area::Friend, Action::Requestors, R"("reqlist":[])");
  ASSERT_TRUE(drv::click(std::string(kFriends) + "Manage"));
  Done();
  ASSERT_TRUE(drv::click(std::string(kManage) + "SearchTab"));
  tick(2);
  // Both the hits and the typed text are forgotten, so the field never shows a query whose results
  // are gone.
  EXPECT_TRUE(Rows(*popup, true).empty());
  EXPECT_EQ(popup->m_SearchField->text(), "");
}

TEST_F(ManagePopupTest, TheBlockedTabFetchesItsListAndReleases) {
  FriendManagePopup* popup = OpenOnRequests({});
  ASSERT_NE(popup, nullptr);
  Answer(Area::Friend, Action::Blacks,
         R"("blacklist":[)" + PlayerJson(81, "Pest") + "," + PlayerJson(82, "Troll") + "]");
  ASSERT_TRUE(drv::click(std::string(kManage) + "BlacklistTab"));
  Done();
  tick(2);
  EXPECT_EQ(Sent("/Friend/Blacks").size(), 1u);
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_blacklist");
  EXPECT_EQ(popup->m_AmountTitleText->Key(), "ui_localize_blacklist_amount");
  // The blocked amount is a bare count, without the "/30" that follows the number of friends.
  EXPECT_EQ(popup->m_AmountText->GetText(), "2");
  auto rows = Rows(*popup, false);
  ASSERT_EQ(RowNames(rows), (std::vector<std::string>{"Pest", "Troll"}));
  // The row uses the same button as a search hit, with another label; what it sends depends on the
  // tab.
  EXPECT_EQ(rows[0]->m_RequestBtnText->Key(), "ui_localize_Release");
  EXPECT_TRUE(rows[0]->m_RequestBtn->interactable);

  Answer(Area::Friend, Action::BlacklistRemove, R"("delplayerid":81)");
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Request")));
  Done();
  tick();
  EXPECT_EQ(LastField("/Friend/BlacklistRemove", "delplayerid"), "81");
  // The row goes on the reply, without a second fetch of the blocked list being answered here.
  EXPECT_EQ(RowNames(Rows(*popup, false)), std::vector<std::string>{"Troll"});
  EXPECT_EQ(popup->m_AmountText->GetText(), "1");
  // Checks the manager's own list too, since a row could vanish from the screen while the player
  // stayed blocked in the data.
  EXPECT_FALSE(friends().IsMyBlacklistPlayer(81));

  // A failed release changes nothing.
  game_.answer_result(Area::Friend, Action::BlacklistRemove, 1);
  // The rows are read again here: Troll is now at index 0, where Pest was before the first
  // release.
  ASSERT_TRUE(drv::click(Rows(*popup, false)[0]->object().find_child("Request")));
  Done();
  tick();
  // The row is removed on a successful reply and not on the click, so after a failure the player
  // is still listed.
  EXPECT_EQ(RowNames(Rows(*popup, false)), std::vector<std::string>{"Troll"});
}

}  // namespace
