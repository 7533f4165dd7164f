// The friend popup through the UI driver against the loopback game server: it opens on the friend
// tab from the lists already held, without a tab sound, with the count texts and the online rule
// (the limit itself online); the gift buttons act on their state and stop at the day's counts;
// the dropdown re-sorts; the lending tab hides its dot and the way back fetches the friend list
// first; sparring sends its call; closing goes through the wipe and raises the exit event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/audio.h"
#include "screens/friends/FriendScreenParts.h"
#include "screens/friends/FriendWorld.h"
#include "screens/mercenary/FriendMercenaryWindow.h"

namespace {

using namespace friendtest;

TEST(FriendPopupTexts, TheCountsJoinTheirPiecesWithNothingBetween) {
  const struct {
    int32_t count, max;
    const char* text;
  } counts[] = {{3, 30, "3<color=#d1d1d1>/30</color>"},
                {0, 30, "0<color=#d1d1d1>/30</color>"},
                {30, 30, "30<color=#d1d1d1>/30</color>"}};
  for (const auto& c : counts)
    EXPECT_EQ(FriendScreenParts::FriendCountText(c.count, c.max), c.text) << c.count;
  EXPECT_EQ(FriendGenericWindow::DailyLimitText("Gifts", 2, 3),
            "Gifts\n(<b>2</b><color=#af9c89>/3</color>)");
  EXPECT_EQ(FriendGenericWindow::DailyLimitText("", 0, 0), "\n(<b>0</b><color=#af9c89>/0</color>)");
}

class FriendPopupTest : public FriendWorld {
 protected:
  // Kim seen just now, Ann half a minute within the offline minutes, Bo half a minute past them
  // (the limit itself is the rules' table's).
  void ThreeFriends(int32_t recv = 1, int32_t send = 0, int32_t todayrecv = 0,
                    int32_t todaysend = 1) {
    LoadFriends({FriendJson(51, "Bo", recv, send, kOfflineMinutes * 60 + 30),
                 FriendJson(52, "Kim", recv, send, 0),
                 FriendJson(53, "Ann", recv, send, kOfflineMinutes * 60 - 30)},
                todayrecv, todaysend);
  }
  FriendEntity* RowOf(const std::string& name) {
    for (FriendEntity* row : FriendRows()) {
      if (row->m_PlayerName->text() == name) return row;
    }
    return nullptr;
  }
};

TEST_F(FriendPopupTest, ItOpensOnTheFriendTabFromTheListsHeldWithoutATabSound) {
  texts_["ui_localize_server"] = "Server";
  ThreeFriends();
  const size_t fetched = Sent("/Friend/Friends").size();
  engine::AudioLog::clear();
  FriendPopup* popup = OpenFriendPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sent("/Friend/Friends").size(), fetched) << "opening fetches nothing";
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Popup_Open"});
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_friend");
  EXPECT_TRUE(drv::visible(std::string(kFriends) + "List"));
  EXPECT_FALSE(drv::visible("Front/FriendPopup/Frame/Body/Mercenary"));
  // The connection order: the most recently seen first.
  EXPECT_EQ(Names(FriendRows()), (std::vector<std::string>{"Kim", "Ann", "Bo"}));
  EXPECT_EQ(popup->m_FriendWindow->m_FriendAmountText->GetText(), "3<color=#d1d1d1>/30</color>");
  EXPECT_EQ(
      popup->m_FriendWindow->m_DailyLimitText->GetText(),
      std::string(FriendGenericWindow::kDailyLimitTitle) + "\n(<b>1</b><color=#af9c89>/3</color>)");
  EXPECT_FALSE(drv::visible(std::string(kFriends) + "NotFriend"));

  struct Case {
    const char* name;
    bool online;
  } cases[] = {{"Kim", true}, {"Ann", true}, {"Bo", false}};
  for (const Case& c : cases) {
    FriendEntity* row = RowOf(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->m_bOnline, c.online) << c.name;
    EXPECT_EQ(row->m_OnlineIcon->active_self(), c.online) << c.name;
    EXPECT_EQ(row->m_OnlineStatus->Key() == "ui_localize_online", c.online) << c.name;
    EXPECT_EQ(row->m_Server->GetText(), "<b>Server :</b> S2");
    EXPECT_EQ(row->m_Chapter->GetText(), "1-3");
  }

  // By name, through the dropdown.
  ASSERT_TRUE(drv::click(std::string(kFriends) + "Dropdown"));
  EXPECT_TRUE(drv::visible(std::string(kFriends) + "Dropdown/List"));
  ASSERT_TRUE(drv::click(std::string(kFriends) + "Dropdown/List/Nickname"));
  tick();
  EXPECT_EQ(Names(FriendRows()), (std::vector<std::string>{"Ann", "Bo", "Kim"}));
  EXPECT_FALSE(drv::visible(std::string(kFriends) + "Dropdown/List"));
  EXPECT_EQ(popup->m_FriendWindow->m_FriendWindowDropdown->m_MainText->Key(),
            "ui_localize_sort_nickname");
}

TEST_F(FriendPopupTest, NoFriendsShowTheEmptyTextAndABareRecordEmptyTexts) {
  LoadFriends({});
  FriendPopup* popup = OpenFriendPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible(std::string(kFriends) + "NotFriend"));
  EXPECT_TRUE(FriendRows().empty());
  EXPECT_EQ(popup->m_FriendWindow->m_FriendAmountText->GetText(), "0<color=#d1d1d1>/30</color>");

  // A friend the server sends with its id and name alone.
  gui->Hide("FriendPopup");
  LoadFriends({R"({"playerid":60,"nickname":"Bare"})"});
  ASSERT_NE(OpenFriendPopup(), nullptr);
  auto rows = FriendRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->m_Chapter->GetText(), "");
  EXPECT_EQ(rows[0]->m_TotalPower->GetText(), "0");
  EXPECT_FALSE(rows[0]->m_bOnline) << "never seen";
  EXPECT_FALSE(drv::visible(std::string(kFriends) + "NotFriend"));
}

TEST_F(FriendPopupTest, TheGiftButtonsActOnTheirStateAndStopAtTheDaysCount) {
  struct Case {
    const char* name;
    int32_t recv, send, todayrecv, todaysend;
    const char* button;
    const char* path;   // the call sent, "" for none
    const char* toast;  // the toast shown, "" for none
    const char* icon;   // the button's icon afterwards
  };
  const Case cases[] = {
      {"take below the count", 1, 1, 1, 0, "Take", "/Friend/TakePoint",
       "ui_localize_notice_receive fship", "Heart_Get_Gray1"},
      {"take at the count", 1, 1, kDailyTake, 0, "Take", "", FriendEntity::kTakeLimitToast,
       "Heart_Get1"},
      {"take with nothing received", 0, 1, 0, 0, "Take", "", "", "Heart_Get_Gray1"},
      {"take already taken", 2, 1, 0, 0, "Take", "", "", "Heart_Get_Gray1"},
      {"send below the count", 0, 0, 0, 2, "Give", "/Friend/SendPoint",
       "ui_localize_notice_send fship", "Heart_Give_Gray1"},
      {"send at the count", 0, 0, 0, kDailyGive, "Give", "", FriendEntity::kSendLimitToast,
       "Heart_Give1"},
      {"send already sent", 0, 1, 0, 0, "Give", "", "", "Heart_Give_Gray1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideToast();
    LoadFriends({FriendJson(52, "Kim", c.recv, c.send)}, c.todayrecv, c.todaysend);
    Answer(Area::Friend, Action::TakePoint, R"("fromplayerid":52,"todayrecv":2)");
    Answer(Area::Friend, Action::SendPoint, R"("toplayerid":52,"todaysend":3)");
    ASSERT_NE(OpenFriendPopup(), nullptr);
    auto rows = FriendRows();
    ASSERT_EQ(rows.size(), 1u);
    const size_t before = game_.requests().size();
    ASSERT_TRUE(drv::click(rows[0]->object().find_child(c.button)));
    Done();
    const auto got = game_.requests();
    if (c.path[0] != '\0') {
      ASSERT_GT(got.size(), before);
      EXPECT_EQ(got[before].path, c.path);
      EXPECT_EQ(got[before].fields.front().second, "52");
    } else {
      EXPECT_EQ(got.size(), before) << "nothing is sent";
    }
    EXPECT_EQ(ToastKey(), c.toast);
    rows = FriendRows();
    ASSERT_EQ(rows.size(), 1u);
    AtlasImage* icon =
        std::string(c.button) == "Take" ? rows[0]->m_ReceiveIcon.get() : rows[0]->m_SendIcon.get();
    EXPECT_EQ(icon->GetImageName(), c.icon);
  }
}

TEST_F(FriendPopupTest, TheLendingTabHidesItsDotAndTheWayBackFetchesTheFriendListFirst) {
  ThreeFriends();
  Answer(Area::Friend, Action::Friends,
         R"("friendlist":)" + JsonList({FriendJson(54, "New")}) + R"(,"newmercenary":true)");
  friends().Send_FriendList(nullptr);
  Done();
  ASSERT_TRUE(friends().GetMercenaryReddot());
  FriendPopup* popup = OpenFriendPopup();
  ASSERT_NE(popup, nullptr);

  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(std::string(kPopup) + "SoldierTab"));
  Done();
  EXPECT_FALSE(friends().GetMercenaryReddot());
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_soldier");
  EXPECT_TRUE(drv::visible("Front/FriendPopup/Frame/Body/Mercenary"));
  EXPECT_FALSE(drv::visible(std::string(kFriends) + "List"));
  EXPECT_EQ(Sent("/Mercenary/RentList").size(), 1u);
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Btn_Tap"});

  // Back on the friend tab the list is fetched before it is drawn.
  Answer(
      Area::Friend, Action::Friends,
      R"("friendlist":)" + JsonList({FriendJson(55, "Fresh"), FriendJson(56, "Other", 0, 0, 60)}));
  const size_t fetched = Sent("/Friend/Friends").size();
  ASSERT_TRUE(drv::click(std::string(kPopup) + "FriendTab"));
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_soldier") << "drawn only with the reply";
  Done();
  tick();
  EXPECT_EQ(Sent("/Friend/Friends").size(), fetched + 1);
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_friend");
  EXPECT_EQ(Names(FriendRows()), (std::vector<std::string>{"Fresh", "Other"}));

  // Opened again after leaving it on the lending tab: the friend tab, nothing fetched, no tab
  // sound.
  ASSERT_TRUE(drv::click(std::string(kPopup) + "SoldierTab"));
  Done();
  gui->Hide("FriendPopup");
  engine::AudioLog::clear();
  const size_t again = Sent("/Friend/Friends").size();
  ASSERT_NE(OpenFriendPopup(), nullptr);
  EXPECT_EQ(Sent("/Friend/Friends").size(), again);
  EXPECT_TRUE(drv::visible(std::string(kFriends) + "List"));
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Popup_Open"});
}

TEST_F(FriendPopupTest, FightSendsSparringAndClosingGoesThroughTheWipe) {
  ThreeFriends();
  ASSERT_NE(OpenFriendPopup(), nullptr);
  FriendEntity* kim = RowOf("Kim");
  ASSERT_NE(kim, nullptr);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(kim->object().find_child("Fight")));
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Battle_Start"});
  Done();
  EXPECT_EQ(LastField("/Friend/Sparring", "toplayerid"), "52");

  int exits = 0;
  // Scoped: the handler holds `exits` by reference, so it must not outlive this test.
  const engine::ScopedConnection counting =
      FriendPopup::OnExitEvent.add_scoped([&exits] { ++exits; });
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Close"));
  EXPECT_TRUE(gui->IsShowExistGUI<FriendPopup>()) << "still shown while the wipe covers";
  Run(1.0);
  EXPECT_FALSE(gui->IsShowExistGUI<FriendPopup>());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(testsupport::HeardClips().back(), "Effect_Back");
}

}  // namespace
