// The attendance pages: the rows a page shows by group and check type, the day of each type
// (fixed days counted from the start's own day), the check marks, the slider over the
// milestones, the seven-day page's slots and its claim against the loopback game server (the
// claim sent once, the reward popup, the slot marked; a refused claim keeps the reward; the mark
// popping before the claim goes out), slots past the rows keeping what they showed, one blink
// loop per claimable slot however often it is redrawn, the pages without the attendance record,
// and the monthly page's chests: their animated chest by attendance state, the claim's "open",
// and the reward preview in pooled slots given back and refilled.

#include "screens/events/AttendancePopups.h"

#include <gtest/gtest.h>

#include "EventPageFixture.h"
#include "core/AssetBundleManager.h"
#include "core/Localize.h"
#include "core/ObjectPoolManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "model/DefineObjectPool.h"
#include "screens/events/EventScreens.h"
#include "screens/items/RewardPopup.h"
#include "support/TempPaths.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;

// Pins AttendanceRules::Day per check type. DAY and CONTINUE return the check day unchanged, in
// either letter case. FIXDAY returns a day of the month: the start date plus check day minus one,
// so day 1 is the start's own day. An unknown type, or FIXDAY without a start date, gives 0.
TEST(AttendanceRulesTest, TheDayOfEachTypeCountsFixedDaysFromTheStartsOwnDay) {
  TableData::TableData_Event event;
  const struct {
    const char* type;
    const char* start;
    // checkDay is the row's input and day the expected result. For FIXDAY the two differ in
    // meaning: 28 February 2024 with check day 2 gives 29, as 2024 is a leap year, and the 09:00
    // start time does not shift the day.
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

// Checked compares the row with a different field of the record for each type: DAY with accdays,
// CONTINUE with maxchaindays, and FIXDAY by looking up its computed day in fixdays. A claimable
// row, a missing record or an unknown type gives no mark.
TEST(AttendanceRulesTest, TheCheckMarkFollowsTheRecordByTypeAndNeverWhileClaimable) {
  TableData::TableData_Event event;
  event.EventStartDate = "2024-01-30 00:00:00";
  D::SAttend record;
  record.accdays = 4, record.maxchaindays = 2;
  // These are days of the month, not check days. From 30 January, check day 3 falls on 1 February,
  // which is listed, so it is marked; check day 2 falls on the 31st, which is not.
  record.fixdays = MakeSharedList<int32_t>({30, 1});
  const struct {
    const char* type;
    int32_t checkDay;
    bool claimable, withRecord, checked;
  } cases[] = {
      {"DAY", 4, false, true, true},      {"DAY", 5, false, true, false},
      {"DAY", 4, true, true, false},      {"DAY", 1, false, false, false},
      {"FIXDAY", 3, false, true, true},   {"FIXDAY", 2, false, true, false},
      {"CONTINUE", 2, false, true, true}, {"CONTINUE", 3, false, true, false},
      {"NONE", 1, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.checkDay << " " << c.claimable);
    TableData::TableData_Eventattendance row;
    row.EventCheckType = c.type, row.EventCheckDay = c.checkDay;
    // The null record stands for a player without attendance data. The DAY 1 case would be marked
    // with the record above, so it shows that the missing record alone clears the mark.
    EXPECT_EQ(AttendanceRules::Checked(row, event, c.withRecord ? &record : nullptr, c.claimable),
              c.checked);
  }
}

// Each milestone ends an equal share of the bar, however many days lie between them, and a run
// between two milestones is interpolated within that share. A run of 5 lies halfway from 3 to 7:
// 1/3 + (2/4)/3 = 0.5. A run of 10 gives 2/3 + (3/7)/3 = 0.8095. Past the last milestone the value
// stays at 1.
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
  // With no milestones there is no share to divide the bar into, so the result has to be exactly 0
  // whatever the run.
  EXPECT_EQ(AttendanceRules::SliderValue({}, 5), 0.0f);
}

// Fixture for the page tests. Attendance() fills the tables and EventManager's three attendance
// lists, and a page opened afterwards draws from them, so it has to run before any Open call. The
// later tests change those lists directly to reach other states.
class AttendancePages : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    RewardPopup::Register();
    // The claim tests expect a real RewardPopup, so the reward helpers get the GUI implementation
    // here; TearDown takes it out again.
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    EventManager& events = *EventManager::Instance();
    // EventManager is a singleton, so rows and packets left in these lists would be seen by the
    // next test. They are emptied before the base fixture is torn down.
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
    // The reward amount equals the row's index, which keeps the rows apart by their rewards too.
    // Indexes do not overlap: DAY rows use their day, 50 and 60 are the odd ones, and CONTINUE
    // rows start above 100.
    auto add = [this](int32_t index, const char* type, int32_t day, int32_t group) {
      auto row = registrytest::AddRow(group_()->EventAttendanceTable);
      row->index = index, row->EventCheckID = 1, row->EventCheckType = type;
      row->EventCheckDay = day, row->AttendanceGroup = group;
      row->EventCheckReward = "CURRENCY,GOLD," + std::to_string(index);
    };
    // It has the same type and day as row 1, so only the group keeps it out of a page; index 50
    // appearing in a DAY list means the group filter failed.
    add(50, "DAY", 1, 2);  // another group
    // Day 2 alone belongs to group 1 and the other days to group 0, which every player sees. Day 2
    // therefore shows whether the player's own group was taken into account.
    for (int32_t d = 1; d <= days; ++d) add(d, "DAY", d, d == 2 ? 1 : 0);
    add(60, "FIXDAY", 2, 0);
    for (int32_t d : {3, 7, 14}) add(100 + d, "CONTINUE", d, 0);
    // The rows have to be in the table group before this call, because the loop below reads them
    // back through TableManager to fill EventManager's list.
    Start();
    EventManager& events = *EventManager::Instance();
    events.m_attendanceDataList.clear();
    for (const auto& row : TableManager::Event::Attendance::FindAll())
      events.m_attendanceDataList.push_back(row);
    auto record = std::make_shared<D::SAttend>();
    // A run of 5 passes the CONTINUE milestone of day 3 but not those of days 7 and 14. The
    // current and the longest run are equal here, so these pages do not show which of the two is
    // read.
    record->eventid = 1, record->groupid = 1, record->accdays = accdays, record->chaindays = 5;
    record->maxchaindays = 5;
    events.m_attendancePacketList->assign({record});
    events.m_attendanceRewardPacketList->clear();
    for (int32_t index : waiting) {
      auto reward = std::make_shared<D::SAttendReward>();
      // The reward id differs from the row's index on purpose: a claim that sent the index in
      // place of the id would be noticed, as 1107 is expected for row 107.
      reward->index = index, reward->rewardid = 1000 + index;
      events.m_attendanceRewardPacketList->push_back(reward);
    }
  }
  Shared<TableData::TableGroup>& group_() { return group; }
  // Keeps the page's own order, so comparing the result checks sorting as well as filtering. A
  // type the page holds no rows for gives an empty list.
  static Ids Rows(const AttendancePopupBase& page, EventCheckType type) {
    Ids out;
    const auto found = page.m_dataDictionary.find(type);
    if (found == page.m_dataDictionary.end()) return out;
    for (const auto* row : found->second) out.push_back(row->index);
    return out;
  }
  // The seven-day page is hosted inside EventParentPopup rather than shown by itself, so it is
  // reached through the host's current event. Returns null when opening fails, no host is shown or
  // the host holds another kind of page; callers assert on that.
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
  // Nine rows meet seven slots: rows 8 and 9 stay in the page's dictionary but get no slot. The
  // size is asserted because the loop indexes the array.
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
  // rfind with position 0 yielding 0 means the text starts with the label. The remaining time
  // after it is left unchecked.
  EXPECT_EQ(time.rfind(Localize::TextOrKey("event_7day_atten_time") + " ", 0), 0u) << time;
}

TEST_F(AttendancePages, AClaimIsSentOnceShowsTheRewardAndMarksTheSlotARefusalKeepsTheReward) {
  // Three days are attended, so day 3 would be marked if its reward were not still waiting.
  Attendance(7, 3, {3});
  AttendancePopup7Day* page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  AttendanceEntity* slot = page->m_attendanceEntityArray[2].get();

  // Refused: the slot is marked and inert, the reward stays, and the next redraw offers it again.
  game_.answer_result(Area::Event, Action::AttendReward, 7);
  size_t sent = game_.requests().size();
  // Two calls with no frame in between act as a double tap. The mark appears at once, before any
  // reply, while the request count further down must rise by one only.
  slot->OnClickReward();
  slot->OnClickReward();
  EXPECT_TRUE(slot->m_checkIcon->object().active_self());
  // The request leaves only after the mark's 0.2 second pop, so the world has to run past that
  // before Settle can wait for the reply.
  world().run_seconds(0.3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent + 1);
  EXPECT_FALSE(slot->m_isReceiveReward);
  // The waiting packet is what makes a slot claimable. A refusal leaves it in EventManager, so the
  // reopened page offers the reward again even though this slot went inert.
  ASSERT_NE(EventManager::Instance()->FindAttendRewardPacket(3), nullptr);
  GuiManager::Instance()->HideGuiBaseAll(false);
  page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  // The page was closed and opened again, so the slot is fetched from the new page; the earlier
  // pointer belongs to the one that was hidden.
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
  // Only an accepted claim removes the packet, and with it gone a later redraw has nothing to
  // offer for this row.
  EXPECT_EQ(EventManager::Instance()->FindAttendRewardPacket(3), nullptr);
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
  EXPECT_FALSE(slot->m_rewardBtn->object().active_self());
  EXPECT_FALSE(slot->m_isReceiveReward);
  EXPECT_TRUE(slot->m_checkIcon->object().active_self());
}

TEST_F(AttendancePages, SlotsBeyondTheRowsKeepWhatTheyShowedAndRedrawsKeepOneBlinkLoop) {
  Attendance(7, 2, {3});
  AttendancePopup7Day* page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  // Fewer rows on the next drawing: the slots past them keep their rows and texts.
  EventManager& events = *EventManager::Instance();
  // Only DAY rows after day 3 go; the FIXDAY and CONTINUE rows stay. The page is then initialized
  // in place, without closing it, so the same slot objects are drawn a second time with three rows
  // for seven slots.
  std::erase_if(events.m_attendanceDataList, [](const auto& row) {
    return row->EventCheckType == std::string("DAY") && row->EventCheckDay > 3;
  });
  page->InitEventPopup(Running(1));
  EXPECT_EQ(Rows(*page, EventCheckType::DAY), (Ids{1, 2, 3}));
  for (size_t i = 3; i < 7; ++i) {
    SCOPED_TRACE(i);
    AttendanceEntity* slot = page->m_attendanceEntityArray[i].get();
    ASSERT_NE(slot->m_attendanceData, nullptr);
    EXPECT_EQ(slot->m_attendanceData->index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(slot->m_dayText->GetText(), std::to_string(i + 1));
  }

  // The claimable slot blinks; every redraw replaces its loop instead of adding one.
  AttendanceEntity* slot = page->m_attendanceEntityArray[2].get();
  // Counts by name, since other sequences may run on the same slot, such as the pop of the mark
  // after a claim.
  auto blinks = [this, slot] {
    int n = 0;
    for (const auto& info : world().sequences().running_of(*slot))
      n += info.name == "attendance blink";
    return n;
  };
  EXPECT_EQ(blinks(), 1);
  // The world runs between redraws so that each new loop is really under way. If a redraw added a
  // loop instead of replacing it, the count would end at 4.
  for (int i = 0; i < 3; ++i) {
    slot->UpdateEntitiy();
    world().run_seconds(0.3);
  }
  EXPECT_EQ(blinks(), 1);
  // A slot with nothing to claim does not blink.
  EXPECT_TRUE(world().sequences().running_of(*page->m_attendanceEntityArray[0]).empty());
}

// Follows one claim over time: at 0 seconds the mark shows at scale 2, at 0.1 it is shrinking and
// nothing has been sent, and at 0.25 it rests at scale 1 and the request is out.
TEST_F(AttendancePages, TheClaimPopsTheMarkFromDoubleSizeAndSendsAFifthOfASecondLater) {
  Attendance(7, 2, {3});
  AttendancePopup7Day* page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  AttendanceEntity* slot = page->m_attendanceEntityArray[2].get();
  game_.answer(Area::Event, Action::AttendReward, Ok(R"("rewards":{"currency":{"gold":3}})"));
  const size_t sent = game_.requests().size();
  // Goes through the button instead of calling OnClickReward, so the button's connection to the
  // claim is covered too.
  ASSERT_TRUE(engine::ui::driver::click(&slot->m_rewardBtn->object()));
  engine::SceneObject& mark = slot->m_checkIcon->object();
  EXPECT_TRUE(mark.active_self());
  EXPECT_FLOAT_EQ(mark.transform().local_scale().x, 2.0f);
  world().run_seconds(0.1);
  EXPECT_EQ(game_.requests().size(), sent);
  // Only an upper bound is checked halfway, which leaves the shape of the shrinking and the frame
  // length free to change.
  const float midway = mark.transform().local_scale().x;
  EXPECT_LT(midway, 2.0f);
  world().run_seconds(0.15);
  EXPECT_FLOAT_EQ(mark.transform().local_scale().x, 1.0f);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(game_.requests().back().path, "/Event/AttendReward");
}

TEST_F(AttendancePages, WithoutTheAttendanceRecordThePagesDrawNoMarkNoRunAndAnEmptySlider) {
  Attendance(7, 5, {});
  // Removes the record after Attendance() has added it, leaving the rows in place. Both the
  // player's group and the attendance counts are then unknown to the page.
  EventManager::Instance()->m_attendancePacketList->clear();
  AttendancePopup7Day* page = OpenSevenDay();
  ASSERT_NE(page, nullptr);
  // The player's group is unknown: the rows of every group only (day 2 belongs to group 1).
  EXPECT_EQ(Rows(*page, EventCheckType::DAY), (Ids{1, 3, 4, 5, 6, 7}));
  for (const auto& slot : page->m_attendanceEntityArray) {
    // Six rows remain for seven slots, so the last slot may hold no row and is skipped.
    if (slot->m_attendanceData) EXPECT_FALSE(slot->m_checkIcon->object().active_self());
  }
  GuiManager::Instance()->HideGuiBaseAll(false);

  EventManager::Hooks().openEventPage("AttendanceMonthlyPopup", Running(1));
  auto* monthly = Shown<AttendanceMonthlyPopup>();
  ASSERT_NE(monthly, nullptr);
  // Gives the slider a value that drawing must overwrite: without a record it has to go back to 0,
  // not keep 0.7. The run text is emptied beforehand and must still be empty afterwards.
  monthly->m_slider->set_value(0.7f);
  monthly->m_continueDayText->SetCustomText("");
  monthly->InitEventPopup(Running(1));
  // The chests do not depend on the record: the CONTINUE rows are in group 0, so all three are
  // made, each drawn closed.
  EXPECT_EQ(monthly->m_continueEntityList.size(), 3u);
  EXPECT_FLOAT_EQ(monthly->m_slider->value(), 0.0f);
  EXPECT_EQ(monthly->m_continueDayText->GetText(), "");
  for (const auto& chest : monthly->m_continueEntityList)
    EXPECT_EQ(chest->m_boxIcon->GetImageName(), "Quest_Chest_Close1");
}

TEST_F(AttendancePages, TheMonthlyPagePlacesItsChestsAndFillsTheSliderFromTheRun) {
  Attendance(3, 3, {103});
  const auto& row = Running(1);
  EventManager::Hooks().openEventPage("AttendanceMonthlyPopup", row);
  auto* page = Shown<AttendanceMonthlyPopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Rows(*page, EventCheckType::CONTINUE), (Ids{103, 107, 114}));
  ASSERT_EQ(page->m_continueEntityList.size(), 3u);
  // Chest positions are shares of the parent's width, so the expected values are computed from its
  // laid-out rectangle: a third, two thirds and the full width. These are the same shares the
  // slider uses, which puts each chest where the bar reaches its milestone.
  const float w = engine::ui::rect_of(*page->m_continueParent).rect().width;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    AttendanceContinueEntity* chest = page->m_continueEntityList[i].get();
    const engine::ui::Vec2 at = engine::ui::rect_of(chest->object()).anchored_position;
    EXPECT_FLOAT_EQ(at.x, w * static_cast<float>(i + 1) / 3.0f);
    EXPECT_FLOAT_EQ(at.y, AttendanceMonthlyPopup::CONTINUE_LOCAL_Y);
    // The last chest is drawn a tenth larger than the others.
    EXPECT_FLOAT_EQ(chest->object().transform().local_scale().x, i == 2 ? 1.1f : 1.0f);
    // The first waits for its claim: no picture.
    EXPECT_EQ(chest->m_boxIcon->object().active_self(), i != 0);
  }
  EXPECT_EQ(page->m_continueEntityList[1]->m_boxIcon->GetImageName(), "Quest_Chest_Close1");
  EXPECT_NEAR(page->m_slider->value(), 0.5f, 1e-5f);
  EXPECT_EQ(page->m_continueDayText->GetText(), "5");
  // Initialized again, the chests are made anew, not added.
  page->InitEventPopup(row);
  // The list and the parent's children are both counted, since chests dropped from the list but
  // left in the scene would show only in the second number.
  EXPECT_EQ(page->m_continueEntityList.size(), 3u);
  EXPECT_EQ(page->m_continueParent->children().size(), 3u);
}

// The chest's animations: "idle" and "ready" loop, "open" plays once.
std::shared_ptr<const engine::anim::SkeletonData> ChestData() {
  // A minimal skeleton with one bone and no timelines: the tests read only an animation's name,
  // its looping and its length.
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->bones.push_back({"root"});
  for (auto [name, length] : {std::pair{"idle", 1.0f}, {"ready", 1.0f}, {"open", 0.5f}})
    d->animations.push_back({name, length, {}});
  // Validated here so that a mistake in this data fails with its own message and not as a chest
  // that will not animate.
  EXPECT_TRUE(engine::anim::validate_skeleton(*d).ok());
  return d;
}

// The monthly page with animated chests and the common UI bundle's pooled reward slot.
class MonthlyChests : public AttendancePages {
 protected:
  static constexpr const char* kChest = "UI/Slot/AttendanceContinueEntity";
  void SetUp() override {
    // The temporary paths are created before the base fixture is set up and released after it is
    // torn down, so the bundle files written there outlast the pages that load from them.
    temp_.emplace();
    AttendancePages::SetUp();
    ASSERT_TRUE(eventscreentest::ShipPooledRewardSlot(temp_->paths()).ok());
    // The builder is copied because the next call registers another one under the same name, and
    // that one still has to run this one first. It then adds the skeleton data, created once and
    // shared by all the chests.
    const engine::TemplateBuilder chest = *engine::TemplateRegistry::find(kChest);
    engine::TemplateRegistry::add(kChest, [chest, data = ChestData()](engine::SceneObject& root) {
      chest(root);
      root.get_component<AttendanceContinueEntity>()->m_treasureBoxSkel->data = data;
    });
  }
  void TearDown() override {
    AttendancePages::TearDown();
    temp_.reset();
  }
  AttendanceMonthlyPopup* Open(std::vector<int32_t> waiting) {
    Attendance(3, 3, std::move(waiting));
    EventManager::Hooks().openEventPage("AttendanceMonthlyPopup", Running(1));
    return Shown<AttendanceMonthlyPopup>();
  }
  // The animated chest's track 0: "<name> loop" or "<name> once"; "hidden" when not shown.
  static std::string Animation(const AttendanceContinueEntity& chest) {
    engine::anim::UiSkeleton* skel = chest.m_treasureBoxSkel.get();
    // Visibility is tested before the track, so a hidden chest reads "hidden" even if an animation
    // is still set on it. "none" means shown with nothing playing.
    if (!engine::ui::driver::visible(&skel->object())) return "hidden";
    const engine::anim::TrackEntry* entry = skel->state() ? skel->state()->current(0) : nullptr;
    if (!entry) return "none";
    return entry->animation().name + (entry->loop ? " loop" : " once");
  }
  static std::string Picture(const AttendanceContinueEntity& chest) {
    return engine::ui::driver::visible(&chest.m_boxIcon->object()) ? chest.m_boxIcon->GetImageName()
                                                                   : "hidden";
  }
  static std::vector<engine::SceneObject*> PreviewSlots(const AttendanceContinueEntity& chest) {
    // Slots given back to the pool may stay around inactive, and the parent may have other
    // children, so only active children with a reward slot component count.
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* child : chest.m_viewRewardParent->children())
      if (child->active_self() && child->get_component<ItemTableRewardSlot>()) out.push_back(child);
    return out;
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(MonthlyChests, EachChestShowsTheAnimationOrPictureOfItsAttendanceState) {
  // The run of 5 days reached day 3; day 7 waits for its claim; day 14 is ahead.
  AttendanceMonthlyPopup* page = Open({107});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->m_continueEntityList.size(), 3u);
  // Day 7 is ready although the run is only 5: a waiting reward decides the state first, and the
  // run then separates the open chest of day 3 from the closed one of day 14.
  const struct {
    int32_t day;
    const char* animation;
    const char* picture;
  } cases[] = {
      {3, "hidden", "Quest_Chest_Open"},
      {7, "ready loop", "hidden"},
      {14, "hidden", "Quest_Chest_Close1"},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].day);
    const AttendanceContinueEntity& chest = *page->m_continueEntityList[i];
    EXPECT_EQ(chest.m_attendanceData->EventCheckDay, cases[i].day);
    EXPECT_EQ(Animation(chest), cases[i].animation);
    EXPECT_EQ(Picture(chest), cases[i].picture);
    EXPECT_EQ(chest.m_treasureBoxSkel->time_scale, 1.0f);
  }
}

TEST_F(MonthlyChests, ATapClaimsTheWaitingChestWhichThenOpensOnceAndShowsItsPreview) {
  AttendanceMonthlyPopup* page = Open({107});
  ASSERT_NE(page, nullptr);
  AttendanceContinueEntity& chest = *page->m_continueEntityList[1];
  engine::SceneObject* touch = chest.object().find_child("Touch");
  ASSERT_NE(touch, nullptr);

  // Refused: the chest keeps waiting.
  game_.answer_result(Area::Event, Action::AttendReward, 7);
  ASSERT_TRUE(engine::ui::driver::click(touch));
  ASSERT_TRUE(Settle());
  // Unlike a slot of the seven-day page, a refused chest stays claimable without a redraw, so the
  // second tap below can claim from the same object.
  EXPECT_TRUE(chest.m_isReceiveReward);
  EXPECT_EQ(Animation(chest), "ready loop");

  game_.answer(Area::Event, Action::AttendReward, Ok(R"("rewards":{"currency":{"gold":107}})"));
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(engine::ui::driver::click(touch));
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  EXPECT_EQ(requests.back().path, "/Event/AttendReward");
  // The typed request is read to check the id: row 107 waits with reward id 1107.
  const auto* claim = requests.back().as<ServerProtocol::ReqEventAttendReward>();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->rewardid, 1107);
  EXPECT_EQ(EventManager::Instance()->FindAttendRewardPacket(107), nullptr);
  EXPECT_FALSE(chest.m_isReceiveReward);
  EXPECT_EQ(Animation(chest), "open once");
  EXPECT_EQ(Picture(chest), "hidden");
  // The reward popup of the accepted claim is closed before the page is tapped again.
  GuiManager::Instance()->Hide<RewardPopup>();

  // Claimed, a tap shows the preview and sends nothing.
  ASSERT_TRUE(engine::ui::driver::click(touch));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent + 1);
  EXPECT_TRUE(engine::ui::driver::visible(chest.m_viewRewardParent.get()));
  // The row's reward is a single entry, GOLD 107, hence one slot.
  EXPECT_EQ(PreviewSlots(chest).size(), 1u);
}

TEST_F(MonthlyChests, ThePreviewTakesPooledSlotsAndGivesThemBackBeforeTheNextPreview) {
  AttendanceMonthlyPopup* page = Open({});
  ASSERT_NE(page, nullptr);
  AttendanceContinueEntity& first = *page->m_continueEntityList[0];
  AttendanceContinueEntity& last = *page->m_continueEntityList[2];
  // Two rewards on the last chest.
  TableData::TableData_Eventattendance twoRewards = *last.m_attendanceData;
  // Each reward takes three fields, type, name and amount, so these six fields give two slots.
  twoRewards.EventCheckReward = "CURRENCY,GOLD,1,CURRENCY,STAR,2";
  // The chest holds a plain pointer to its row, so it can be aimed at the local copy and the
  // shared table row stays unchanged.
  last.m_attendanceData = &twoRewards;

  last.ViewReward();
  const std::vector<engine::SceneObject*> taken = PreviewSlots(last);
  ASSERT_EQ(taken.size(), 2u);
  for (engine::SceneObject* slot : taken) {
    EXPECT_FLOAT_EQ(slot->transform().local_scale().x, 0.6f);
    EXPECT_EQ(slot->transform().local_position().x, 0.0f);
  }
  // Being the last sibling draws the chest, and the preview on it, over the other chests.
  EXPECT_EQ(last.object().sibling_index(),
            static_cast<int>(last.object().parent()->children().size()) - 1);

  // The next preview takes the slots back first: the last chest keeps none, the first gets one
  // of the same objects.
  first.ViewReward();
  EXPECT_TRUE(PreviewSlots(last).empty());
  const std::vector<engine::SceneObject*> refilled = PreviewSlots(first);
  ASSERT_EQ(refilled.size(), 1u);
  // Either object will do, because the order in which the pool hands slots out is not part of the
  // rule; a third object would mean the slots were not given back first.
  EXPECT_TRUE(refilled[0] == taken[0] || refilled[0] == taken[1]);
  EXPECT_FLOAT_EQ(refilled[0]->transform().local_scale().y, 0.6f);

  // The same preview again: refilled with as many slots, none added.
  first.ViewReward();
  EXPECT_EQ(PreviewSlots(first).size(), 1u);
  first.OnClickHide();
  EXPECT_FALSE(engine::ui::driver::visible(first.m_viewRewardParent.get()));
  // The local row is destroyed when this body ends, while the page lives on until TearDown, so the
  // chest must not keep pointing at it.
  last.m_attendanceData = nullptr;
}

}  // namespace
