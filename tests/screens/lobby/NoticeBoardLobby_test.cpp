// The notice board against the loopback server, through the UI driver from the lobby's notice
// button: the fetched notices listed with their unread marks, a notice read from its row, the way
// back to the list, and "all read" clearing the notice red dot of the lobby's top bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/LobbyServerWorld.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/NoticePopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// The members of a JSON object without its braces, as Answer takes them here. Both periods contain
// the clock SetUp sets, 2024-03-01 12:00: notice 71 runs from February 28 and notice 72 from
// February 29, both until March 10.
constexpr const char* kNotices =
    R"("notices":[{"id":71,"title":"Maintenance","body":"Tonight","begin":"2024-02-28T00:00:00","expire":"2024-03-10T00:00:00"},)"
    R"({"id":72,"title":"Event","body":"A new event","begin":"2024-02-29T00:00:00","expire":"2024-03-10T00:00:00"}])";

// The trailing slash is part of the prefix: the tests append a child's name to it, such as "Body"
// or "Banner".
constexpr const char* kNoticeBody = "Front/NoticePopup/Frame/Description/Scroll/Viewport/Content/";

class NoticeBoardLobbyTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    // The button exists only through this row, so the row goes in before the lobby is shown. Its
    // RedDotComponent gives the button the dot that the second test reads.
    StartLobby([](TableData::TableGroup& group) {
      auto row = registrytest::AddRow(group.MenuSettingBaseTable);
      row->Index = 10;
      row->Key = "NOTICE";
      row->Component = "TopMenuNotice";
      row->RedDotComponent = "RedDotNotice";
    });
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    NoticePopup::Register();
    // Read marks belong to the player's record, not to the popup, so they are set back to unread
    // here whatever an earlier test left.
    for (int32_t id : {71, 72}) DataStorage::DATA_PLAYRECORD::SetReadNotice(id, false);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    // The campaign's interface view is ALL, which rebuilds both top bars, so the search for the
    // button comes after it.
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    TopMenuBase* right =
        lobby->m_MainButtonWindow->m_TopMenuContorller->GetMenu(TopMenuPosition::RIGHT);
    right->m_MenuSpread->Refresh(true, false);
    world().run_seconds(1.0);
    for (const auto& child : right->m_liChildMenu) {
      if (child && child->MenuType == TopMenuType::NOTICE) button = child.get();
    }
    // A fatal failure in SetUp keeps the test body from running, so the tests use the button
    // without checking it again.
    ASSERT_NE(button, nullptr);
  }
  // The windows go while the base fixture is still up. ClearAll leaves `lobby` and `button`
  // dangling, so nothing may use them after it. The opener is static and would otherwise carry
  // over into the next test.
  void TearDown() override {
    GuiManager::ClearAll();
    ServiceManager::OpenNoticePopup = nullptr;
    RequestTestOn::TearDown();
  }
  // The instance list can hold empty and hidden entries, so only visible rows count as listed. The
  // popup keeps ownership of them.
  std::vector<NoticeEntity*> Rows(NoticePopup& popup) {
    std::vector<NoticeEntity*> out;
    for (const auto& r : popup.m_ScrollContent->GetInstnaceList()) {
      if (r && drv::visible(&r->object())) out.push_back(r.get());
    }
    return out;
  }
  // Finds a row by its notice's id, so the tests don't depend on the list's order. Null when no
  // visible row shows that notice.
  NoticeEntity* Row(NoticePopup& popup, int32_t id) {
    for (NoticeEntity* r : Rows(popup)) {
      if (r->m_Notice && r->m_Notice->id == id) return r;
    }
    return nullptr;
  }

  MainUserWindow* lobby = nullptr;
  TopMenuChild* button = nullptr;
};

// The server's banners: a picture, a missing one, bytes that are no picture, a dropped connection;
// an empty address asks for nothing, one that is no http address fails at once.
TEST_F(NoticeBoardLobbyTest, ANoticeShowsTheBannerTheServerServesAndFreesItWhenLeft) {
  using Reply = engine::testing::LoopbackServer::Reply;
  // Only the first route can give a picture, 6 wide and 4 high, which is where the width 6 in the
  // first case comes from.
  server_.route("GET", "/notice/a.png", Reply(200, uitest::BannerPicture(6, 4)));
  server_.route("GET", "/notice/gone.png", Reply(404, "no such picture"));
  server_.route("GET", "/notice/bad.png", Reply(200, "no picture"));
  server_.route("GET", "/notice/drop.png", Reply::dropped());
  // The banner's visibility and its picture are separate results. Cases 82 and 83 get an answer
  // without a usable picture, so the banner shows with its earlier sprite. Case 84 gets no answer
  // and stays hidden.
  const struct {
    int32_t id;
    std::string imageurl;
    bool shown;      // the banner after the download
    int downloaded;  // the width of the picture downloaded into it; 0: the earlier one kept
  } cases[] = {
      {81, server_.url("/notice/a.png"), true, 6},
      {82, server_.url("/notice/gone.png"), true, 0},
      {83, server_.url("/notice/bad.png"), true, 0},
      {84, server_.url("/notice/drop.png"), false, 0},
      {85, "", false, 0},
      {86, "ftp://127.0.0.1/notice/a.png", false, 0},
  };
  std::string list;
  for (const auto& c : cases) {
    DataStorage::DATA_PLAYRECORD::SetReadNotice(c.id, false);
    list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(c.id) +
            R"(,"title":"notice_title_)" + std::to_string(c.id) +
            R"(","body":"Body","imageurl":")" + c.imageurl + R"(","begin":"2024-02-28T09:30:00"})";
  }
  // Only 81 has a text, so 82 shows the fallback to the bare key.
  texts_["notice_title_81"] = "Festival";
  // The answer is in place before the click, because opening the board is what sends the request.
  Answer(Area::Account, Action::Notice, R"("notices":[)" + list + "]");
  ASSERT_TRUE(drv::click(&button->object()));
  Done();
  world().tick();
  auto* popup = GuiManager::Instance()->Find<NoticePopup>();
  ASSERT_NE(popup, nullptr);
  NoticeDescriptionView* view = popup->m_DescriptionView.get();
  const std::string bannerPath = std::string(kNoticeBody) + "Banner";
  // The row's title is a key: its text where it has one, as it stands otherwise.
  ASSERT_NE(Row(*popup, 81), nullptr);
  EXPECT_EQ(drv::text_of(&Row(*popup, 81)->m_Title->object()), "Festival");
  EXPECT_EQ(drv::text_of(&Row(*popup, 82)->m_Title->object()), "notice_title_82");
  EXPECT_EQ(Row(*popup, 81)->m_Date->GetText(), "02/28/2024 09:30");

  // A marker sprite: finding this same pointer afterwards proves that a failed download left the
  // banner's picture alone.
  auto earlier = std::make_shared<engine::ui::Sprite>();
  earlier->name = "earlier";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    NoticeEntity* row = Row(*popup, c.id);
    ASSERT_NE(row, nullptr);
    // Set anew for each case, since leaving a downloaded banner clears the sprite.
    view->m_Banner->sprite = earlier;
    // 0 is the bottom of the scroll and 1 the top, so the later check for 1 proves that opening a
    // notice scrolls back up.
    view->m_NoticeScroll->set_vertical_normalized_position(0.0f);
    // Taken before the click, so the difference counts this case's requests alone.
    const size_t asked = server_.received_count();
    ASSERT_TRUE(drv::click(row->object().find_child("Background")));
    // Checked before Done: the mark goes with the click, not with the banner's download.
    EXPECT_FALSE(row->m_NewMark->active_self());
    Done();
    world().tick();
    ASSERT_TRUE(popup->IsDescriptionShown());
    EXPECT_EQ(drv::text_of(std::string(kNoticeBody) + "Body"), "Body");
    EXPECT_FLOAT_EQ(view->m_NoticeScroll->vertical_normalized_position(), 1.0f);
    EXPECT_FALSE(view->m_LinkButton->active_self());
    EXPECT_EQ(drv::visible(bannerPath), c.shown);
    if (c.downloaded) {
      ASSERT_NE(view->BannerTexture(), nullptr);
      EXPECT_EQ(view->BannerTexture()->width(), c.downloaded);
      ASSERT_NE(view->m_Banner->sprite, nullptr);
      EXPECT_FLOAT_EQ(view->m_Banner->sprite->rect.width, static_cast<float>(c.downloaded));
      EXPECT_FLOAT_EQ(view->m_Banner->sprite->pivot.x, 0.5f);
    } else {
      EXPECT_EQ(view->BannerTexture(), nullptr);
      EXPECT_EQ(view->m_Banner->sprite, earlier);
    }
    // The rfind from position 0 tests for a leading "http". Cases 81 to 84 each reach the server
    // once, the dropped connection included; the empty and the ftp address never do.
    EXPECT_EQ(server_.received_count() - asked,
              c.imageurl.rfind("http", 0) == 0 ? size_t{1} : size_t{0});
    // Back to the list: the downloaded picture goes with the view.
    EXPECT_TRUE(GuiManager::Instance()->OnEscape());
    // The back key closes only the description. The popup stays open, so the next case finds its
    // row in the list.
    EXPECT_FALSE(popup->IsDescriptionShown());
    EXPECT_EQ(view->BannerTexture(), nullptr);
    // The sprite was cut from the downloaded texture, so it must go when the texture does.
    if (c.downloaded) EXPECT_EQ(view->m_Banner->sprite, nullptr);
  }
}

TEST_F(NoticeBoardLobbyTest, ReadingANoticeAndAllReadClearTheNoticeDot) {
  Answer(Area::Account, Action::Notice, kNotices);
  ASSERT_TRUE(drv::click(&button->object()));
  Done();
  world().tick();
  auto* popup = GuiManager::Instance()->Find<NoticePopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<NoticePopup>());
  ASSERT_EQ(Rows(*popup).size(), 2u);
  RedDotBase* dot = button->m_cTopMenuCache->GetRedDotComponent();
  ASSERT_NE(dot, nullptr);
  // The only refresh the test asks for. The later dot checks therefore also prove that reading
  // notices updates the dot by itself.
  RedDotManager::Refresh(RedDotType::NOTICE);
  EXPECT_TRUE(dot->IsDotShown());

  // Reading the first notice from its row: the description in the list's place, the notice read.
  NoticeEntity* first = Row(*popup, 71);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->m_NewMark->active_self());
  ASSERT_TRUE(drv::click(first->object().find_child("Background")));
  EXPECT_TRUE(popup->IsDescriptionShown());
  EXPECT_EQ(drv::text_of(std::string(kNoticeBody) + "Body"), "Tonight");
  EXPECT_TRUE(NoticeEntity::IsRead(71));
  EXPECT_TRUE(dot->IsDotShown());  // the second is still unread

  // Back to the list, then all read: the dot goes.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(popup->IsDescriptionShown());
  // No answer is prepared and nothing is awaited: the marks and the dot must change within the
  // click.
  ASSERT_TRUE(drv::click("Front/NoticePopup/Frame/AllRead"));
  EXPECT_TRUE(NoticeEntity::IsRead(72));
  EXPECT_FALSE(dot->IsDotShown());
  for (NoticeEntity* r : Rows(*popup)) EXPECT_FALSE(r->m_NewMark->active_self());
  // With no description open, the same key now closes the whole popup.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<NoticePopup>());
}

}  // namespace
