// The attendance pages: the rows a page shows by group and check type, the day of each type
// (fixed days counted from the start's own day), the check marks, the slider over the
// milestones, the seven-day page's slots and its claim against the loopback game server (the
// claim sent once, the reward popup, the slot marked; a refused claim keeps the reward), and
// the monthly page's chests.

#include "screens/events/AttendancePopups.h"

#include <gtest/gtest.h>

#include "EventPageFixture.h"
#include "core/Localize.h"
#include "screens/events/EventScreens.h"
#include "screens/items/RewardPopup.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;

TEST(AttendanceRulesTest, TheDayOfEachTypeCountsFixedDaysFromTheStartsOwnDay) {
  TableData::TableData_Event event;
  const struct {
    const char* type;
    const char* start;
    int32_t checkDay, day;
  } cases[] = {
      {"DAY", "2024-01-30 00:00:00", 3, 3},
      {"continue", "", 14, 14},
      // 30 January, day 3: 1 February.
      {"FIXDAY", "2024-01-30 00:00:00", 3, 1},
      {"FIXDAY", "2024-01-30 00:00:00", 1, 30},
      {"FIXDAY", "2024-02-28 09:00:00", 2, 29},
      {"FIXDAY", "", 2, 0},
      {"WEEKLY", "2024-01-30 00:00:00", 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.start << " " << c.checkDay);
    TableData::TableData_Eventattendance row;
    row.EventCheckType = c.type, row.EventCheckDay = c.checkDay;
    event.EventStartDate = c.start;
    EXPECT_EQ(AttendanceRules::Day(row, event), c.day);
  }
}

TEST(AttendanceRulesTest, TheCheckMarkFollowsTheRecordByTypeAndNeverWhileClaimable) {
  TableData::TableData_Event event;
  event.EventStartDate = "2024-01-30 00:00:00";
  D::SAttend record;
  record.accdays = 4, record.maxchaindays = 2;
  record.fixdays = MakeSharedList<int32_t>({30, 1});
  const struct {
    const char* type;
    int32_t checkDay;
    bool claimable, withRecord, checked;
  } cases[] = {
      {"DAY", 4, false, true, true},       {"DAY", 5, false, true, false},
      {"DAY", 4, true, true, false},       {"DAY", 1, false, false, false},
      {"FIXDAY", 3, false, true, true},    {"FIXDAY", 2, false, true, false},
      {"CONTINUE", 2, false, true, true},  {"CONTINUE", 3, false, true, false},
      {"NONE", 1, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.checkDay << " " << c.claimable);
    TableData::TableData_Eventattendance row;
    row.EventCheckType = c.type, row.EventCheckDay = c.checkDay;
    EXPECT_EQ(AttendanceRules::Checked(row, event, c.withRecord ? &record : nullptr, c.claimable),
              c.checked);
  }
}

TEST(AttendanceRulesTest, TheSliderPlacesEachMilestoneAtItsShareOfTheBar) {
  const std::vector<int32_t> milestones{3, 7, 14};
  const struct {
    int32_t run;
    float value;
  } cases[] = {{0, 0.0f}, {3, 1.0f / 3}, {5, 0.5f}, {10, 0.8095238f}, {14, 1.0f}, {20, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run);
    EXPECT_NEAR(AttendanceRules::SliderValue(milestones, c.run), c.value, 1e-5f);
  }
  EXPECT_EQ(AttendanceRules::SliderValue({}, 5), 0.0f);
}

class AttendancePages : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    RewardPopup::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    EventManager& events = *EventManager::Instance();
    events.m_attendanceDataList.clear();
    events.m_attendancePacketList->clear();
    events.m_attendanceRewardPacketList->clear();
    EventScreenTest::TearDown();
  }
  // Attendance event 1 with `days` DAY rows (index = day), a row of group 2, a FIXDAY row and
  // CONTINUE rows on days 3, 7 and 14 (index 100 + day); the record of group 1.
  void Attendance(int32_t days, int32_t accdays, std::vector<int32_t> waiting) {
    Preset(1);
    Page(1, "AttendancePopup7Day");
    Event("ATTENDANCE", 1, 1, "2024-03-08 00:00:00").EventStartDate = "2024-02-28 00:00:00";
    auto add = [this](int32_t index, const char* type, int32_t day, int32_t group) {
      auto row = registrytest::AddRow(group_()->EventAttendanceTable);
      row->index = index, row->EventCheckID = 1, row->EventCheckType = type;
      row->EventCheckDay = day, row->AttendanceGroup = group;
      row->EventCheckReward = "CURRENCY,GOLD," + std::to_string(index);
    };
    add(50, "DAY", 1, 2);  // another group
    for (int32_t d = 1; d <= days; ++d) add(d, "DAY", d, d == 2 ? 1 : 0);
    add(60, "FIXDAY", 2, 0);
    for (int32_t d : {3, 7, 14}) add(100 + d, "CONTINUE", d, 0);
    Start();
    EventManager& events = *EventManager::Instance();
    events.m_attendanceDataList.clear();
    for (const auto& row : TableManager::Event::Attendance::FindAll())
      events.m_attendanceDataList.push_back(row);
    auto record = std::make_shared<D::SAttend>();
    record->eventid = 1, record->groupid = 1, record->accdays = accdays, record->chaindays = 5;
    record->maxchaindays = 5;
    events.m_attendancePacketList->assign({record});
    events.m_attendanceRewardPacketList->clear();
    for (int32_t index : waiting) {
      auto reward = std::make_shared<D::SAttendReward>();
      reward->index = index, reward->rewardid = 1000 + index;
      events.m_attendanceRewardPacketList->push_back(reward);
    }
  }
  Shared<TableData::TableGroup>& group_() { return group; }
  static Ids Rows(const AttendancePopupBase& page, EventCheckType type) {
    Ids out;
    const auto found = page.m_dataDictionary.find(type);
    if (found == page.m_dataDictionary.end()) return out;
    for (const auto* row : found->second) out.push_back(row->index);
    return out;
  }
  AttendancePopup7Day* OpenSevenDay() {
    if (!EventParentPopup::OpenEventPage("AttendancePopup7Day", Running(1))) return nullptr;
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<AttendancePopup7Day*>(host->m_currEvent.get()) : nullptr;
  }
};

TEST_F(AttendancePages, TheSevenDayPageFillsItsSlotsInOrderWithTheRowsOfThePlayersGroup) {
  Attendance(9, 2, {3});
  AttendancePopup7Day* page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  // Group 0 and the player's group 1, not group 2.
  EXPECT_EQ(Rows(*page, EventCheckType::DAY), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_EQ(page->m_attendanceEntityArray.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    AttendanceEntity* slot = page->m_attendanceEntityArray[i].get();
    ASSERT_NE(slot->m_attendanceData, nullptr);
    EXPECT_EQ(slot->m_attendanceData->index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(slot->m_dayText->GetText(), std::to_string(i + 1));
    // Two days attended: days 1 and 2 marked; day 3 waits for its claim.
    EXPECT_EQ(slot->m_checkIcon->object().active_self(), i < 2);
    EXPECT_EQ(slot->m_rewardBtn->object().active_self(), i == 2);
    EXPECT_EQ(slot->m_reddot->active_self(), i == 2);
  }
  const std::string time = page->m_leftTimeText->GetText();
  EXPECT_EQ(time.rfind(Localize::TextOrKey("event_7day_atten_time") + " ", 0), 0u) << time;
}

TEST_F(AttendancePages, AClaimIsSentOnceShowsTheRewardAndMarksTheSlotARefusalKeepsTheReward) {
  Attendance(7, 3, {3});
  AttendancePopup7Day* page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  AttendanceEntity* slot = page->m_attendanceEntityArray[2].get();

  // Refused: the slot is marked and inert, the reward stays, and the next redraw offers it again.
  game_.answer_result(Area::Event, Action::AttendReward, 7);
  size_t sent = game_.requests().size();
  slot->OnClickReward();
  slot->OnClickReward();
  EXPECT_TRUE(slot->m_checkIcon->object().active_self());
  world().run_seconds(0.3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent + 1);
  EXPECT_FALSE(slot->m_isReceiveReward);
  ASSERT_NE(EventManager::Instance()->FindAttendRewardPacket(3), nullptr);
  GuiManager::Instance()->HideGuiBaseAll(false);
  page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  slot = page->m_attendanceEntityArray[2].get();
  EXPECT_TRUE(slot->m_isReceiveReward);
  EXPECT_TRUE(slot->m_rewardBtn->object().active_self());

  // Accepted: one claim with the reward's id, the reward popup, the slot marked and done.
  game_.answer(Area::Event, Action::AttendReward, Ok(R"("rewards":{"currency":{"gold":3}})"));
  sent = game_.requests().size();
  slot->OnClickReward();
  slot->OnClickReward();
  world().run_seconds(0.3);
  ASSERT_TRUE(Settle());
  auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  EXPECT_EQ(requests.back().path, "/Event/AttendReward");
  EXPECT_EQ(EventManager::Instance()->FindAttendRewardPacket(3), nullptr);
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
  EXPECT_FALSE(slot->m_rewardBtn->object().active_self());
  EXPECT_FALSE(slot->m_isReceiveReward);
  EXPECT_TRUE(slot->m_checkIcon->object().active_self());
}

TEST_F(AttendancePages, TheMonthlyPagePlacesItsChestsAndFillsTheSliderFromTheRun) {
  Attendance(3, 3, {103});
  const auto& row = Running(1);
  EventManager::Hooks().openEventPage("AttendanceMonthlyPopup", row);
  auto* page = Shown<AttendanceMonthlyPopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Rows(*page, EventCheckType::CONTINUE), (Ids{103, 107, 114}));
  ASSERT_EQ(page->m_continueEntityList.size(), 3u);
  const float w = engine::ui::rect_of(*page->m_continueParent).rect().width;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    AttendanceContinueEntity* chest = page->m_continueEntityList[i].get();
    const engine::ui::Vec2 at = engine::ui::rect_of(chest->object()).anchored_position;
    EXPECT_FLOAT_EQ(at.x, w * static_cast<float>(i + 1) / 3.0f);
    EXPECT_FLOAT_EQ(at.y, AttendanceMonthlyPopup::CONTINUE_LOCAL_Y);
    EXPECT_FLOAT_EQ(chest->object().transform().local_scale().x, i == 2 ? 1.1f : 1.0f);
    // The first waits for its claim: no picture.
    EXPECT_EQ(chest->m_boxIcon->object().active_self(), i != 0);
  }
  EXPECT_EQ(page->m_continueEntityList[1]->m_boxIcon->GetImageName(), "Quest_Chest_Close1");
  EXPECT_NEAR(page->m_slider->value(), 0.5f, 1e-5f);
  EXPECT_EQ(page->m_continueDayText->GetText(), "5");
  // Initialized again, the chests are made anew, not added.
  page->InitEventPopup(row);
  EXPECT_EQ(page->m_continueEntityList.size(), 3u);
  EXPECT_EQ(page->m_continueParent->children().size(), 3u);
}

}  // namespace
