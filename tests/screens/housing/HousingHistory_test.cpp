// The guest book against the loopback game server: the visitors newest visit first, the likes in
// all, the shortened friendship points and today's likes against the limit; the counts follow an
// account change; taking every like sends Housing/AllPoint and draws the reply's list, at the
// day's limit it toasts and sends nothing; a reply without its list keeps the shown one; closing
// shows the house again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/RecordingAccountUi.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/housing/HousingVisitEntity.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::SVisitor;

// NewestFirst is called without an open popup, so only its ordering and filtering are under test
// here. Visitors are compared by player id. In the equal-times case 1 and 3 share a time and 2
// came a day later, so 2, 1, 3 passes and 2, 3, 1 fails: ties must keep their incoming order.
TEST(HousingGuestBookOrder, VisitorsAreListedNewestVisitFirstEqualTimesInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int64_t, const char*>> visitors;  // id, visit time; id 0: an empty entry
    std::vector<int64_t> order;
  };
  const Case cases[] = {
      {"none", {}, {}},
      {"one", {{1, "2024-03-01T09:00:00"}}, {1}},
      {"oldest first",
       {{1, "2024-02-28T09:00:00"}, {2, "2024-03-01T08:00:00"}, {3, "2024-03-01T09:00:00"}},
       {3, 2, 1}},
      {"minutes apart on one day",
       {{1, "2024-03-01T09:01:00"}, {2, "2024-03-01T09:02:00"}, {3, "2024-03-01T09:00:00"}},
       {2, 1, 3}},
      {"equal times keep their order",
       {{1, "2024-03-01T09:00:00"}, {2, "2024-03-02T09:00:00"}, {3, "2024-03-01T09:00:00"}},
       {2, 1, 3}},
      {"across a year", {{1, "2023-12-31T23:59:00"}, {2, "2024-01-01T00:00:00"}}, {2, 1}},
      {"empty entries dropped", {{0, ""}, {1, "2024-03-01T09:00:00"}, {0, ""}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = MakeSharedList<Shared<SVisitor>>();
    for (const auto& [id, at] : c.visitors) {
      // Id 0 stands for a null pointer in the list, not a visitor with id 0. The loop that
      // collects the order dereferences each result unchecked, so NewestFirst has to drop nulls
      // itself.
      if (id == 0) {
        list->push_back(nullptr);
        continue;
      }
      auto visitor = std::make_shared<SVisitor>();
      visitor->playerid = id;
      visitor->visittime = engine::DateTime::parse(at).value();
      list->push_back(visitor);
    }
    std::vector<int64_t> order;
    for (const auto& visitor : HousingHistoryPopup::NewestFirst(list))
      order.push_back(visitor->playerid);
    EXPECT_EQ(order, c.order);
  }
  // A missing list counts as no visitors.
  EXPECT_TRUE(HousingHistoryPopup::NewestFirst(nullptr).empty());
}

// The house open, the guest book opened from its drop-down menu on three visitors out of order.
class HousingGuestBookTest : public housingview::HousingViewTest {
 protected:
  static constexpr const char* kSubMenu = "Front/HousingPopup/EditWindow/Main/SubMenu";
  static constexpr const char* kGuestBook =
      "Front/HousingPopup/EditWindow/HousingSubMenu/GuestBook";
  static constexpr const char* kBook = "Front/HousingHistoryPopup/Frame/";

  void SetUp() override {
    HousingViewTest::SetUp();
    accountUi = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi);
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    // The counts are set before the book opens because the first test expects them drawn without
    // any account event.
    Housing().m_accLikeRecv = 12;
    Housing().m_todayLikeRecv = 3;
    AccountManager::Instance()->GetCurrency()->fship = 12345;
    // The reply has to be ready before the guest book button is clicked, since opening the book
    // requests the history. By visit time the order is 42 (March 1, 13:05), 41 (March 1, 09:30),
    // 43 (February 29), which differs from the order sent.
    Answer(Area::Housing, Action::History,
           R"("visitors":[)"
           R"({"playerid":41,"nickname":"Ann","recvstate":0,"visittime":"2024-03-01T09:30:00"},)"
           R"({"playerid":42,"nickname":"Bob","recvstate":1,"visittime":"2024-03-01T13:05:00"},)"
           R"({"playerid":43,"nickname":"Cid","recvstate":1,"visittime":"2024-02-29T23:00:00"}])");
    ASSERT_TRUE(drv::click(kSubMenu));
    RunSeconds(0.05);
    ASSERT_TRUE(drv::click(kGuestBook));
    Done();
    RunSeconds(0.05);
    // The tests keep this raw pointer across closing and reopening, so they rely on the popup
    // being hidden rather than destroyed and on the same instance being shown again.
    book = GuiManager::Instance()->Find<HousingHistoryPopup>();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(Book());
  }
  void TearDown() override {
    AccountManager::SetUi(nullptr);
    HousingViewTest::TearDown();
  }
  // Tells whether the book is on screen; a non-null book pointer does not, as it stays in use
  // after closing.
  static bool Book() { return GuiManager::Instance()->IsShowExistGUI<HousingHistoryPopup>(); }
  // The shown rows' visitors, top to bottom.
  std::vector<int64_t> Rows() {
    // The rows are ordered by where they stand on screen, so the world is ticked before their
    // rectangles are read.
    world().tick();
    std::vector<std::pair<float, int64_t>> rows;
    // Inactive rows and rows without data are skipped, so leftovers of a longer list do not count
    // as shown.
    for (const auto& row : book->m_scrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->m_data)
        rows.emplace_back(-drv::world_rect(&row->object()).y, row->m_data->playerid);
    }
    // The y values were negated, so the ascending sort puts the highest row first: heights 300 and
    // 200 become -300 and -200, and 300 leads.
    std::ranges::sort(rows);
    std::vector<int64_t> ids;
    for (const auto& [y, id] : rows) ids.push_back(id);
    return ids;
  }
  // Counts requests through their token field, so a request without one would be missed. The count
  // runs from the start of the test and includes what SetUp sent.
  size_t Sent(const std::string& path) const { return SentValues(path, "token").size(); }
  static std::string Daily(int32_t today) {
    return "<b>" + std::string(HousingHistoryPopup::kDailyTitle) + "</b>  (" +
           std::to_string(today) + " / 10)";
  }

  HousingHistoryPopup* book = nullptr;
  std::shared_ptr<RecordingAccountUi> accountUi;
};

TEST_F(HousingGuestBookTest, OpensOnTheVisitorsNewestFirstWithTheLikeCounts) {
  EXPECT_EQ(Sent("/Housing/History"), 1u);
  EXPECT_EQ(Rows(), (std::vector<int64_t>{42, 41, 43}));
  EXPECT_FALSE(book->m_noHistory->active_self());
  EXPECT_EQ(book->m_totalLikeCount->GetText(), "12");
  EXPECT_EQ(book->m_currHeart->GetText(), "12K");
  EXPECT_EQ(book->m_dailyHeart->GetText(), Daily(3));
  // An account change redraws the counts.
  AccountManager::Instance()->GetCurrency()->fship = 987;
  Housing().m_accLikeRecv = 13;
  // Changing the fields alone is not what the test relies on; this event makes the open book read
  // both counts again. 987 is below a thousand and is shown in full, where 12345 became 12K.
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(book->m_currHeart->GetText(), "987");
  EXPECT_EQ(book->m_totalLikeCount->GetText(), "13");
  // Once closed it follows no more.
  ASSERT_TRUE(drv::click(std::string(kBook) + "Close"));
  AccountManager::Instance()->GetCurrency()->fship = 5;
  // A book still listening would now show 5 instead of 987.
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(book->m_currHeart->GetText(), "987");
}

TEST_F(HousingGuestBookTest, TakingAllLikesSendsOnceAndDrawsTheRepliesListAndCount) {
  // The reply's list replaces the shown one instead of being merged: 41 and 42 disappear, and 44
  // (March 2) comes before 43 (February 29).
  Answer(Area::Housing, Action::AllPoint,
         R"("todaylikerecv":5,"currency":{"fship":23456},"visitors":[)"
         R"({"playerid":43,"nickname":"Cid","recvstate":2,"visittime":"2024-02-29T23:00:00"},)"
         R"({"playerid":44,"nickname":"Dan","recvstate":2,"visittime":"2024-03-02T10:00:00"}])");
  ASSERT_TRUE(drv::click(std::string(kBook) + "TakeAll"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(Sent("/Housing/AllPoint"), 1u);
  EXPECT_TRUE(Book());
  EXPECT_EQ(Rows(), (std::vector<int64_t>{44, 43}));
  EXPECT_EQ(book->m_dailyHeart->GetText(), Daily(5));
  EXPECT_EQ(book->m_currHeart->GetText(), "23K");
  EXPECT_TRUE(accountUi->shown.empty());
  // A reply without its list keeps the rows and takes the count.
  Answer(Area::Housing, Action::AllPoint, R"("todaylikerecv":6)");
  ASSERT_TRUE(drv::click(std::string(kBook) + "TakeAll"));
  Done();
  RunSeconds(0.05);
  // The second request goes out because the 5 likes taken so far are still under the limit of 10.
  EXPECT_EQ(Sent("/Housing/AllPoint"), 2u);
  EXPECT_EQ(Rows(), (std::vector<int64_t>{44, 43}));
  EXPECT_EQ(book->m_dailyHeart->GetText(), Daily(6));
}

TEST_F(HousingGuestBookTest, AtTheDaysLimitTakingAllToastsAndSendsNothing) {
  // Exactly the limit, the smallest count that must be refused.
  Housing().m_todayLikeRecv = 10;
  ASSERT_TRUE(drv::click(std::string(kBook) + "TakeAll"));
  // Requests are still processed here, so one sent by mistake would show up in the count below.
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(Sent("/Housing/AllPoint"), 0u);
  ASSERT_EQ(accountUi->shown.size(), 1u);
  EXPECT_EQ(accountUi->shown[0].key, "ERROR_NO_MORE_HUNTING_COUNT");
  EXPECT_TRUE(Book());
  EXPECT_EQ(Rows(), (std::vector<int64_t>{42, 41, 43}));
}

TEST_F(HousingGuestBookTest, AnEmptyGuestBookShowsItsNoticeAndClosingShowsTheHouseAgain) {
  Answer(Area::Housing, Action::History, R"("visitors":[])");
  // SetUp already opened the book with three visitors, so it is hidden and opened again to fetch
  // the empty list.
  GuiManager::Instance()->Hide<HousingHistoryPopup>();
  ASSERT_TRUE(drv::click(kSubMenu));
  RunSeconds(0.05);
  ASSERT_TRUE(drv::click(kGuestBook));
  Done();
  RunSeconds(0.05);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(book->m_noHistory->active_self());
  // Closed over a hidden house (as after a visit's way back): the house shows again, reloaded
  // on its current floor.
  GuiManager::Instance()->Hide<HousingPopup>();
  // Without the house hidden first, the check after closing would pass even if Close did nothing
  // for it.
  ASSERT_FALSE(Shown());
  ASSERT_TRUE(drv::click(std::string(kBook) + "Close"));
  RunSeconds(0.05);
  EXPECT_FALSE(Book());
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(drv::visible(kSubMenu));
  // One request from SetUp and one from the reopening; closing adds none.
  EXPECT_EQ(Sent("/Housing/History"), 2u);
}

}  // namespace
