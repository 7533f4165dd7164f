// The event list against the loopback game server: the category it opens on, both orders of the
// banners, the category buttons and their red dots, a banner's remaining time by kind and its
// colours, the banner's tap by kind (the completion event's state fetched before the wipe), the
// lobby's event button road, the refresh a closing page asks for, and a page opened from its
// banner closed by its control (the list refreshed) or by the back key (nothing more).

#include "screens/events/EventListPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EventPageFixture.h"
#include "screens/events/AttendancePopups.h"
#include "screens/events/EventScreens.h"
#include "support/AudioClips.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;

// Fixture for the list and its banners. Tests either open the list directly and fill the event
// manager's records by hand, or go through the buttons and let the loopback server answer.
class EventListTest : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
  }
  // The manager's records and the static events outlive a test. OnRefresh matters most, since one
  // test adds a handler that holds a reference to its own local variable and would dangle once
  // that test returns.
  void TearDown() override {
    TopMenuSources::OpenEventList = nullptr;
    EventManager::Instance()->m_completePacketData = nullptr;
    EventManager::Instance()->m_attendanceDataList.clear();
    EventManager::Instance()->m_attendanceRewardPacketList->clear();
    EventManager::Instance()->m_attendancePacketList->clear();
    EventManager::Instance()->m_passPacketList->clear();
    EventManager::Instance()->m_missionList->clear();
    EventListEvents::OnRefresh.clear();
    EventScreenTest::TearDown();
  }
  // In the events this fixture makes, EventID is 100 plus the type id, so the event made with type
  // id 2 appears here as 102.
  static Ids EventIds(const std::vector<const TableData::TableData_Event*>& rows) {
    Ids out;
    for (const auto* row : rows) out.push_back(row->EventID);
    return out;
  }
  // Skips the Mission/Enter request and the wipe of the lobby's button, so what the list shows
  // comes only from what the test has put into the manager. Show alone doesn't choose a category
  // or fill the rows; InitEventList does.
  static EventListPopup* OpenList() {
    auto* list = GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true);
    if (list) list->InitEventList();
    return list;
  }
  // Gives null when no button has the category, which the callers check before use.
  static EventListButton* Button(EventListPopup* list, const std::string& category) {
    for (const auto& b : list->m_buttons) {
      if (b && b->m_categoryType == category) return b.get();
    }
    return nullptr;
  }
  // A fresh banner row holding the three texts, not in any list.
  EventBannerEntity* Banner() {
    // The three labels are set by hand because no list builds this row, and they have to be there
    // before InitEntity writes to them. Their shared position doesn't matter, as only texts and
    // colours are read.
    engine::SceneObject* obj = engine::create_object("Banner");
    auto* banner = obj->add_component<EventBannerEntity>();
    banner->m_bannerTitleText = PopupTemplates::Label(*obj, "Title", {0, 0}, {100, 30});
    banner->m_bannerInfoText = PopupTemplates::Label(*obj, "Info", {0, 0}, {100, 30});
    banner->m_leftTimeText = PopupTemplates::Label(*obj, "Time", {0, 0}, {100, 30});
    return banner;
  }
};

TEST_F(EventListTest, BannersSortByKindInTheFirstCategoryAndByStartThenIdElsewhere) {
  // Owns the rows while the lists below hold plain pointers to them, so it has to live as long as
  // the sorting.
  std::vector<Shared<TableData::TableData_Event>> rows;
  const struct {
    int32_t id;
    const char* kind;
    const char* start;
  } table[] = {
      {1, "MISSION", "2024-02-01 00:00:00"},
      {2, "quest", "2024-02-03 00:00:00"},
      {3, "EXCHANGE", ""},
      {4, "BOSS", "2024-02-03 00:00:00"},
      {5, "COMPLETE", "  "},
      {6, "PASS", "2024-02-02 00:00:00"},
      {7, "exchange", "2024-02-03 00:00:00"},
  };
  std::vector<const TableData::TableData_Event*> list;
  // Two kinds are in lower case and one start date is only spaces. The expected orders need kinds
  // compared without regard to case and a blank date treated like an empty one: event 7 ranks as
  // an exchange and event 5 as having no start.
  for (const auto& t : table) {
    auto row = std::make_shared<TableData::TableData_Event>();
    row->EventID = t.id, row->EventType = t.kind, row->EventStartDate = t.start;
    rows.push_back(row);
    list.push_back(row.get());
  }
  const struct {
    bool priority;
    Ids order;
  } cases[] = {
      // Completion, boss, exchanges, quest, then the rest in their order.
      {true, {5, 4, 3, 7, 2, 1, 6}},
      // Later start first, same start by id, higher first; no start last, in their order.
      {false, {7, 4, 2, 6, 1, 3, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.priority);
    // Each case sorts a fresh copy, because rows that tie keep the order they came in. Events 3
    // and 7, both exchanges, show this in the first case, and 3 and 5, both without a start, in
    // the second.
    std::vector<const TableData::TableData_Event*> sorted = list;
    EventListPopup::SortRows(sorted, c.priority);
    EXPECT_EQ(EventIds(sorted), c.order);
  }
}

TEST_F(EventListTest, TheListOpensOnTheFirstCategoryWhenAnyEventHasItAndButtonsFollowTheEvents) {
  struct Case {
    const char* name;
    const char* firstCategory;  // of event 1
    bool firstListed;
    const char* opensOn;
    bool firstButton;
    Ids shown;
  };
  const Case cases[] = {
      {"no first event", "Normal", true, "Normal", false, {102, 101}},
      {"a first event", "1st", true, "1st", true, {101}},
      // The button follows the running events, listed or not; the list opens on "1st", empty.
      {"an unlisted first event", "1st", false, "1st", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table group for each case, or the events of the case before would still be listed.
    group = registrytest::MakeMinimalGroup();
    auto& first = Event("EXCHANGE", 1, 0);
    first.CategoryType = c.firstCategory, first.EventListShow = c.firstListed;
    first.EventStartDate = "2024-02-01 00:00:00";
    auto& second = Event("ATTENDANCE", 2, 0);
    // Starts later than the first event, which puts 102 ahead of 101 when both share a category.
    second.EventStartDate = "2024-02-05 00:00:00";
    auto attend = registrytest::AddRow(group->EventAttendanceTable);
    attend->index = 1, attend->EventCheckID = 2, attend->EventCheckDay = 1;
    Start();
    EventManager& events = *EventManager::Instance();
    // The red dot needs the whole chain: the attendance row for event 2, the player's record for
    // that event, and a waiting reward whose index 1 matches that row.
    events.m_attendanceDataList = {TableManager::Event::Attendance::FindAll().front()};
    auto record = std::make_shared<D::SAttend>();
    record->eventid = 2;
    events.m_attendancePacketList->assign({record});
    auto reward = std::make_shared<D::SAttendReward>();
    reward->index = 1, reward->rewardid = 9;
    events.m_attendanceRewardPacketList->assign({reward});

    EventListPopup* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_currCategoryType, c.opensOn);
    // In the last case the list is empty although "1st" is open. The category is picked from all
    // running events, but the rows only from those marked for the list.
    EXPECT_EQ(EventIds(list->m_eventDataList), c.shown);
    EventListButton* firstButton = Button(list, "1st");
    EventListButton* normalButton = Button(list, "Normal");
    ASSERT_TRUE(firstButton && normalButton);
    // The "1st" tab is hidden when no running event belongs to it.
    EXPECT_EQ(firstButton->object().active_self(), c.firstButton);
    EXPECT_TRUE(normalButton->object().active_self());
    EXPECT_EQ(normalButton->m_menuImage->GetImageName(),
              c.opensOn == std::string("Normal") ? "Event_Tab_On" : "Event_Tab_Off");
    // The attendance reward waits in "Normal".
    EXPECT_TRUE(normalButton->m_reddot->active_self());
    // The dot belongs to the category holding the reward, whichever one is open, so "1st" must
    // stay without it even in the cases where it is the open tab.
    EXPECT_FALSE(firstButton->m_reddot->active_self());

    // A category button switches without a request.
    const size_t sent = game_.requests().size();
    // Pressed even when "Normal" is already open, as in the first case; that must not send
    // anything either.
    normalButton->OnClick();
    EXPECT_EQ(list->m_currCategoryType, "Normal");
    EXPECT_EQ(game_.requests().size(), sent);
    EXPECT_EQ(normalButton->m_menuImage->GetImageName(), "Event_Tab_On");
    // The qualified call runs the base class's exit and bypasses any override in the list, which
    // closes this popup before the next case opens it again.
    list->GuiBase::OnExit();
  }
}

TEST_F(EventListTest, ABannerWritesItsRemainingTimeByKind) {
  Preset(1);
  Preset(2);
  Page(2, "EventExchangePopup_Shop");
  Event("EXCHANGE", 1, 1, "2024-03-01 12:00:30");
  Event("EXCHANGE", 2, 2, "2024-03-01 12:00:30");
  // Only mission event 3 gets a bonus day, steps and a record. Mission 4 and pass 6 have no record
  // of the player's, so there is nothing to work out their end from.
  Event("MISSION", 3, 1).MissionEventBonusDay = 1;
  Event("MISSION", 4, 1);
  Event("PASS", 5, 1);
  Event("PASS", 6, 1);
  Event("ATTENDANCE", 7, 0);
  Start();
  EventManager& events = *EventManager::Instance();
  // Each step stands for one day of the mission's length.
  for (int32_t step : {1, 2}) {
    auto row = std::make_shared<TableData::TableData_Eventmission>();
    row->EventMissionID = 3, row->EventMissionStep = step;
    events.m_eventMissionDataList.push_back(row);
  }
  auto mission = std::make_shared<D::SMission>();
  mission->eventid = 3;
  // The mission's end is counted from the player's own begin, not from the event's dates: 28
  // February plus three days is 2 March, as 2024 has a 29 February. That is one day after the
  // fixture's noon on 1 March.
  mission->begin = *engine::DateTime::from_fields(2024, 2, 28, 12, 0, 0);
  events.m_missionList->assign({mission});
  // The pass record goes by EventID (105), not by the type id.
  auto pass = std::make_shared<D::SPass>();
  pass->eventid = 105;
  // Forty seconds after the fixture's clock, a different span from the 30 seconds of the exchange
  // events, so a mix-up of the two would show.
  pass->expire = *engine::DateTime::from_fields(2024, 3, 1, 12, 0, 40);
  events.m_passPacketList->assign({pass});
  // The expected texts come from the same clock call as the banner's, so this checks which keys
  // and which span each kind uses, not how the time is written out.
  TimeManager& clock = *TimeManager::Instance();
  const struct {
    int32_t typeId;
    std::string text;
  } cases[] = {
      {1, clock.GetLeftTime("ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
                            engine::TimeSpan::from_seconds(30), true)},
      {2, clock.GetLeftTime("event_exchange_starshop_reflash", "event_exchange_starshop_reflashsec",
                            engine::TimeSpan::from_seconds(30), true)},
      // Begin plus two steps plus one bonus day: 2 March at noon.
      {3, clock.GetLeftTime("ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
                            engine::TimeSpan::from_days(1), true)},
      {4, "kept"},
      {5, clock.GetLeftTime("ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
                            engine::TimeSpan::from_seconds(40), true)},
      {6, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeId);
    EventBannerEntity* banner = Banner();
    // A marker to tell a banner that leaves the time alone from one that writes an empty or wrong
    // text.
    banner->m_leftTimeText->SetCustomText("kept");
    banner->InitEntity(&Running(c.typeId));
    EXPECT_EQ(banner->m_leftTimeText->GetText(), c.text);
  }
  // TearDown doesn't name this list, so it is emptied here to keep the steps out of later tests.
  events.m_eventMissionDataList.clear();
  // No preset: no texts, the time still written, a tap does nothing.
  EventBannerEntity* banner = Banner();
  banner->InitEntity(&Running(7));
  EXPECT_EQ(banner->m_bannerTitleText->Key(), "");
  // Event 7 was made without an end date, so the banner writes the endless text instead of a
  // countdown.
  EXPECT_EQ(banner->m_leftTimeText->Key(), EventManager::kEndlessKey);
  banner->OnClickBanner();
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
}

TEST_F(EventListTest, BannerColoursComeFromHtmlTextsAndAnUnparsedInfoColourIsWhite) {
  const struct {
    const char* title;
    const char* info;
    engine::Color titleColor, infoColor;
  } cases[] = {
      {"#FF0000", "#00FF00", {1, 0, 0, 1}, {0, 1, 0, 1}},
      {"nonsense", "nonsense", {0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case needs its own preset 1 with its own colours, hence the new group.
    group = registrytest::MakeMinimalGroup();
    auto& preset = Preset(1);
    preset.BannerTitleColorInline = c.title, preset.BannerinfoColor = c.info;
    Event("EXCHANGE", 1, 1);
    Start();
    EventBannerEntity* banner = Banner();
    // The starting grey matches neither case's colours nor white, so the second case can show the
    // difference: a title colour that can't be read leaves the grey, while an info colour that
    // can't be read turns white.
    banner->m_bannerTitleText->SetColor({0.2f, 0.2f, 0.2f, 1});
    banner->m_bannerInfoText->SetColor({0.2f, 0.2f, 0.2f, 1});
    banner->InitEntity(&Running(1));
    EXPECT_EQ(banner->m_bannerTitleText->Key(), "title_1");
    EXPECT_EQ(banner->m_bannerTitleText->localizeTarget->color(), c.titleColor);
    EXPECT_EQ(banner->m_bannerInfoText->localizeTarget->color(), c.infoColor);
  }
}

TEST_F(EventListTest, ATapOpensThePageByKindAndTheLobbyButtonEntersThenWipesToTheList) {
  Preset(1);
  Page(1, "TestEventPage");
  Event("EXCHANGE", 1, 1);
  Event("QUEST", 2, 1);
  Event("COMPLETE", 3, 1);
  Start();
  // Queued once before the loop, as only the completion event asks for it.
  game_.answer(Area::Manufacture, Action::Enter,
               Ok(R"("percent":42.5,"status":[{"index":3,"pushcnt":7}])"));
  const struct {
    int32_t typeId;
    bool wipes;
  } cases[] = {{1, true}, {2, false}, {3, true}};
  // The three kinds take three roads: the exchange starts the wipe at once, the quest opens its
  // page with no wipe, and the completion event sends a request and wipes only after the reply.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeId);
    const size_t sent = game_.requests().size();
    EventBannerEntity* banner = Banner();
    banner->InitEntity(&Running(c.typeId));
    banner->OnClickBanner();
    // The completion event asks for its state first; the wipe starts on the reply.
    if (c.typeId == 3) {
      EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
      ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(UIScreenEffectManager::Instance()->IsPlayingEffect(), c.wipes);
    const auto requests = game_.requests();
    // Only the completion event may send anything, and only one request.
    ASSERT_EQ(requests.size(), sent + (c.typeId == 3 ? 1u : 0u));
    if (c.typeId == 3) {
      EXPECT_EQ(requests.back().path, "/Manufacture/Enter");
      const auto& state = EventManager::Instance()->m_completePacketData;
      ASSERT_NE(state, nullptr);
      EXPECT_FLOAT_EQ(state->percent, 42.5f);
      ASSERT_TRUE(state->status && state->status->size() == 1u);
      EXPECT_EQ(state->status->front()->pushcnt, 7);
    }
    // The quest's page needs no wait, but the extra time does it no harm, so the cases share the
    // checks that follow.
    world().run_seconds(0.7);  // the wipe's cover
    EventParentPopup* host = Shown<EventParentPopup>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->m_currEvent.get(), nullptr);
    EXPECT_EQ(host->m_currEvent->m_eventData, &Running(c.typeId));
    host->OnExit();
    // The wait above only reaches the point where the wipe covers the screen. Running on lets it
    // finish, or the quest case, which expects no wipe, would see the one from the case before.
    world().run_seconds(1.0);
  }

  // The lobby's event button: Mission/Enter, the wipe, the list.
  game_.answer(Area::Mission, Action::Enter, Ok(""));
  game_.answer(Area::Quest, Action::Enter, Ok(""));
  const size_t sent = game_.requests().size();
  engine::create_object("TopMenu")->add_component<TopMenuEvent>()->ButtonEvent();
  ASSERT_TRUE(Settle());
  auto requests = game_.requests();
  // More requests may follow the first one, so the number is only checked to have grown, and the
  // path is read at the place where the first new one landed.
  ASSERT_GT(requests.size(), sent);
  EXPECT_EQ(requests[sent].path, "/Mission/Enter");
  // The replies are in, but the list appears only once the wipe covers the screen.
  EXPECT_EQ(Shown<EventListPopup>(), nullptr);
  world().run_seconds(0.7);
  EventListPopup* list = Shown<EventListPopup>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_currCategoryType, "Normal");

  // A closing page asks the list to fetch the running events again.
  const size_t before = game_.requests().size();
  // Raised by hand here, in place of a page that closes.
  EventListEvents::OnRefresh.raise();
  ASSERT_TRUE(Settle());
  auto again = game_.requests();
  ASSERT_GT(again.size(), before);
  EXPECT_EQ(again[before].path, "/Mission/Enter");
}

TEST_F(EventListTest, ABannerTapOpensItsPageTheCloseControlRefreshesTheListTheBackKeyDoesNot) {
  Preset(2);
  Page(2, "AttendancePopup7Day");
  // The dates put the fixture's 1 March inside the event, so it counts as running.
  Event("ATTENDANCE", 2, 2, "2024-03-08 00:00:00").EventStartDate = "2024-02-28 00:00:00";
  auto attend = registrytest::AddRow(group->EventAttendanceTable);
  attend->index = 1, attend->EventCheckID = 2, attend->EventCheckType = "DAY";
  attend->EventCheckDay = 1, attend->EventCheckReward = "CURRENCY,GOLD,1";
  Start();
  EventManager& events = *EventManager::Instance();
  // As in the category test, the table row, the player's record and the waiting reward go together
  // through event 2 and index 1.
  events.m_attendanceDataList = {TableManager::Event::Attendance::FindAll().front()};
  auto record = std::make_shared<D::SAttend>();
  record->eventid = 2;
  events.m_attendancePacketList->assign({record});
  auto reward = std::make_shared<D::SAttendReward>();
  reward->index = 1, reward->rewardid = 9;
  events.m_attendanceRewardPacketList->assign({reward});
  game_.answer(Area::Mission, Action::Enter, Ok(""));
  game_.answer(Area::Quest, Action::Enter, Ok(""));

  EventListPopup* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(EventIds(list->m_eventDataList), (Ids{102}));
  // An ASSERT inside a lambda leaves only the lambda, so a failure here is reported but the test
  // goes on to the lines after the call.
  auto open = [&] {
    engine::SceneObject* row = list->m_scrollContent->GetInstanceObject(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(engine::ui::driver::click(row->find_child("Banner")));
    world().run_seconds(0.7);  // the wipe's cover
    EventParentPopup* host = Shown<EventParentPopup>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(dynamic_cast<AttendancePopup7Day*>(host->m_currEvent.get()), nullptr);
    // Lets the wipe finish before the page's controls are used.
    world().run_seconds(1.0);
  };

  // The close control: the back sound, the wipe, the host closed, the running events fetched
  // again and the list shown.
  open();
  // Cleared after the page has opened, so that sounds from the banner's tap can't be taken for the
  // close control's.
  engine::AudioLog::clear();
  size_t sent = game_.requests().size();
  EventParentPopup* host = Shown<EventParentPopup>();
  ASSERT_TRUE(engine::ui::driver::click(
      host->m_currEvent->object().find_child("Frame")->find_child("Close")));
  world().run_seconds(0.7);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  auto requests = game_.requests();
  ASSERT_GT(requests.size(), sent);
  EXPECT_EQ(requests[sent].path, "/Mission/Enter");
  EXPECT_NE(Shown<EventListPopup>(), nullptr);
  const auto heard = testsupport::HeardClips();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Effect_Back"), heard.end());
  world().run_seconds(1.0);

  // The back key: the host and its page go, with no sound, no request and no list refresh.
  open();
  // Both the sounds and the request count start afresh here, because the checks below expect
  // nothing new at all.
  engine::AudioLog::clear();
  sent = game_.requests().size();
  int refreshed = 0;
  // Added beside any handler the list has of its own, just to count. It refers to a local
  // variable, so it relies on TearDown clearing the event.
  EventListEvents::OnRefresh.add([&refreshed] { refreshed++; });
  // True means some window took the key. Here it has to be the host, which is gone afterwards.
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(testsupport::HeardClips().empty());
}

TEST_F(EventListTest, TheReturnFromABossBattleReopensItsPageInTheHost) {
  Preset(1);
  Page(1, "TestEventPage");
  Event("BOSS", 4, 1);
  Start();
  // The line holds the popup's name, the page and the EventID, which is 104 for type id 4. An id
  // no running event has, a line with no id and the line of another popup are each refused, with
  // false returned.
  const struct {
    const char* line;
    bool opens;
  } cases[] = {
      {"EventParentPopup::InitPopup TestEventPage 104", true},
      {"EventParentPopup::InitPopup TestEventPage 999", false},
      {"EventParentPopup::InitPopup TestEventPage", false},
      {"GuildWarPopup::InitializePopup", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The host from the case before is hidden first, or a refused line would still find a page on
    // screen.
    GuiManager::Instance()->Hide<EventParentPopup>();
    EXPECT_EQ(EventScreens::OpenSceneChangePage(c.line), c.opens);
    EventParentPopup* host = Shown<EventParentPopup>();
    // A host without a page counts as not opened, so a refused line may leave an empty host but
    // never a page in it.
    EXPECT_EQ(host != nullptr && host->m_currEvent.get() != nullptr, c.opens);
  }
}

}  // namespace
