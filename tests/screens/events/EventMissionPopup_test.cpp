// The mission event's page against the loopback game server: the tabs a page opens with and
// which it keeps locked, by step condition and record (a stage-cleared event by the recorded
// scores of the step before); the tab labels and cell width; the mission rows' texts and buttons
// by state; a mission's claim (Mission/Take) turning the row taken with the points, the point bar
// and the tab dots redrawn, a refusal changing nothing; the point bar's slots and a point reward's
// claim (Mission/Exchange), one at a time, marked by its reply; the seven-day event's reports; the
// time left of the player's run; the payback page, which follows no tab or refresh and asks before
// its go-to; and the close through the wipe to the event list.

#include "screens/events/EventMissionPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventClaimFixture.h"
#include "content/quest/QuestHooks.h"
#include "engine/services/local_services.h"
#include "engine/services/services.h"
#include "platform/DravSDKProcesser.h"
#include "screens/events/EventListPopup.h"
#include "tables/TableManager.h"
#include "tables/registry/EventFields.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;
using Strings = std::vector<std::string>;

class EventMissionPages : public eventscreentest::EventClaimTest {
 protected:
  void SetUp() override {
    EventClaimTest::SetUp();
    QuestHooks::MoveContent = [this](DefineQuest::MoveContentsType dest) {
      moves.emplace_back(engine::enum_name(dest));
    };
    Trigger("LOGIN", 0, "", "Main");
    Trigger("SPEND", 0, "", "");
    // The count comes from part 1.
    Trigger("GACHA", 1, "", "");
    Trigger("CLEAN_GUILDROOM", 0, "Guild", "Guild");
  }
  void TearDown() override {
    EventManager& events = *EventManager::Instance();
    events.m_eventMissionDataList.clear();
    events.m_eventMissionTriggers.clear();
    events.m_missionList->clear();
    EventMissionPopup::OnChangeTab.clear();
    EventMissionPopup::OnRefreshTab.clear();
    QuestHooks::MoveContent = nullptr;
    EventClaimTest::TearDown();
  }

  // Mission event `typeId` on its own preset and page, with the tab key "event_tab_day", the
  // step condition and 2 bonus days.
  TableData::TableData_Event& MissionEvent(int32_t typeId, const char* condition,
                                           const char* page = "EventMissionPopup") {
    Preset(typeId);
    Page(typeId, page);
    auto& row = Event("MISSION", typeId, typeId);
    row.EventMissionStepCondition = condition, row.TapBottonTitle = "event_tab_day";
    row.MissionEventBonusDay = 2;
    return row;
  }
  // A mission of the event at a step: index, trigger and count, its reward and points.
  void Mission(int32_t typeId, int32_t step, int32_t index, const char* trigger, int32_t count,
               const char* reward = "CURRENCY,GOLD,100") {
    auto row = registrytest::AddRow(group->EventMissionTable);
    row->index = index, row->EventMissionID = typeId, row->EventMissionStep = step;
    row->Trigger = trigger, row->MissonCount = count, row->EventMissonPoint = 5;
    row->EventMissionStepReward = reward;
  }
  // `steps` steps of two LOGIN missions counting to 3: index typeId * 100 + step * 10 + 1 and + 2.
  void Steps(int32_t typeId, int32_t steps) {
    for (int32_t s = 1; s <= steps; ++s) {
      Mission(typeId, s, typeId * 100 + s * 10 + 1, "LOGIN;1", 3);
      Mission(typeId, s, typeId * 100 + s * 10 + 2, "LOGIN;1", 3);
    }
  }
  // Point rows of the event needing these points: index typeId * 100 + 90 + i.
  void Points(int32_t typeId, const std::vector<int32_t>& counts) {
    for (size_t i = 0; i < counts.size(); ++i) {
      auto row = registrytest::AddRow(group->EventMissionPointTable);
      row->index = typeId * 100 + 90 + static_cast<int32_t>(i), row->EventMissionID = typeId;
      row->EventMissionPointCount = counts[i], row->PointReward = "CURRENCY,GOLD,7";
    }
  }
  // The tables built, the missions held by the event manager, the trigger table grouped.
  void StartMissions() {
    StartWithTriggers();
    EventManager::Instance()->InitEvnetMission();
  }
  // The player's record of the event: step, points, the scores by mission and the exchanges.
  Shared<D::SMission> Record(int32_t typeId, int32_t step, int32_t point,
                             const std::map<int32_t, int32_t>& scores, Ids exchanges = {}) {
    auto record = std::make_shared<D::SMission>();
    record->eventid = typeId, record->step = step, record->point = point;
    record->begin = *engine::DateTime::from_fields(2024, 2, 28, 12, 0, 0);
    record->list = MakeSharedList<Shared<D::SQuestRow>>();
    for (const auto& [index, score] : scores) {
      auto row = std::make_shared<D::SQuestRow>();
      row->index = index, row->score = score;
      record->list->push_back(row);
    }
    record->exchanges = std::make_shared<std::vector<int32_t>>(std::move(exchanges));
    auto& list = *EventManager::Instance()->m_missionList;
    std::erase_if(list, [typeId](const auto& r) { return r->eventid == typeId; });
    list.push_back(record);
    return record;
  }
  template <class P = EventMissionPopup>
  P* Open(int32_t typeId, const char* page = "EventMissionPopup") {
    if (!EventParentPopup::OpenEventPage(page, Running(typeId))) return nullptr;
    EventParentPopup* host = Shown<EventParentPopup>();
    P* shown = host ? dynamic_cast<P*>(host->m_currEvent.get()) : nullptr;
    // The tab grid lays the tabs out.
    world().run_seconds(0.1);
    return shown;
  }
  // The tabs' looks in order: L locked, U open, S selected.
  static std::string Looks(const EventMissionPopup& page) {
    std::string out;
    for (const auto& tab : page.m_eventMissionTabEntityList) {
      switch (tab->m_missionTabType) {
        case DefineEvent::TAB_TYPE::LOCK:
          out += 'L';
          break;
        case DefineEvent::TAB_TYPE::UNLOCK:
          out += 'U';
          break;
        default:
          out += 'S';
          break;
      }
    }
    return out;
  }
  static std::string Dots(const EventMissionPopup& page) {
    std::string out;
    for (const auto& tab : page.m_eventMissionTabEntityList)
      out += tab->m_reddot->active_self() ? '*' : '.';
    return out;
  }
  static bool ClickTab(EventMissionPopup& page, size_t position) {
    return drv::click(page.m_eventMissionTabEntityList[position]->object().find_child("Touch"));
  }
  // The missions the list shows, by index.
  static Ids ListedMissions(const EventMissionPopup& page) {
    Ids out;
    const int32_t n = page.m_scrollContent->itemCount();
    for (int32_t i = 0; i < n; ++i) {
      EventMissionEntity* row = page.m_scrollContent->GetInstance(i);
      out.push_back(row && row->m_eventMissionData ? row->m_eventMissionData->index : -1);
    }
    return out;
  }
  // The rows of the point bar's slots: the row index shown, or 0 for a hidden slot.
  static Ids PointSlots(const EventMissionPopup& page) {
    Ids out;
    for (const auto& slot : page.m_eventPointRewardEntitys)
      out.push_back(slot->object().active_self() && slot->m_missionPointData
                        ? slot->m_missionPointData->index
                        : 0);
    return out;
  }
  // A lone mission row made from its template, for the row's own looks.
  EventMissionEntity* LoneRow() {
    engine::SceneObject* canvas = &GuiManager::Instance()->frontCanvas->object();
    engine::SceneObject* object = engine::instantiate("UI/Slot/EventMissionEntity", canvas);
    return object ? object->get_component<EventMissionEntity>() : nullptr;
  }
  static const TableData::TableData_Eventmission& MissionRow(int32_t index) {
    for (const auto& row : TableManager::Event::EventMission::FindAll()) {
      if (row->index == index) return *row;
    }
    ADD_FAILURE() << "no mission " << index;
    return *TableManager::Event::EventMission::FindAll().front();
  }
  static std::string Look(const engine::Component* c) {
    return c && drv::visible(&c->object()) ? "shown" : "hidden";
  }

  Strings moves;
};

TEST_F(EventMissionPages, TheTabsOpenByTheStepConditionAndTheRecordAndALockedTabIgnoresClicks) {
  const struct {
    const char* name;
    const char* condition;
    bool record;
    int32_t step;
    // Scores by mission (the missions of step s of event t are t * 100 + s * 10 + 1 and + 2).
    std::map<int32_t, int32_t> scores;
    int32_t tab;
    const char* looks;
  } cases[] = {
      {"daily at step 3", "DAILY", true, 3, {}, 3, "UUSLL"},
      {"daily, lower case, step 2", "dailyclear", true, 2, {}, 2, "USLLL"},
      {"daily without record", "DAILY", false, 0, {}, 1, "SLLLL"},
      {"daily end", "DAILYEND", true, 5, {}, 1, "SLLLL"},
      {"none", "NONE", true, 0, {}, 1, "SUUUU"},
      {"no condition", "", false, 0, {}, 1, "SUUUU"},
      {"step clear, nothing cleared", "STEPCLEAR", true, 0, {}, 1, "SLLLL"},
      // Step 1 cleared (one taken, one at its count): tab 2 opens, tab 3 waits for step 2.
      {"step clear, step 1 cleared", "STEPCLEAR", true, 0, {{11, -1}, {12, 3}}, 2, "USLLL"},
      {"step clear, steps 1 and 2 cleared",
       "STEPCLEAR",
       true,
       0,
       {{11, -1}, {12, 3}, {21, 3}, {22, 4}},
       3,
       "UUSLL"},
      // Step 2 cleared but not step 1: the run stops at the first tab.
      {"step clear, only step 2 cleared", "STEPCLEAR", true, 0, {{21, 3}, {22, 3}}, 1, "SLULL"},
  };
  int32_t typeId = 10;
  for (const auto& c : cases) {
    MissionEvent(typeId, c.condition);
    Steps(typeId, 5);
    ++typeId;
  }
  StartMissions();
  typeId = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = typeId++;
    if (c.record) {
      std::map<int32_t, int32_t> scores;
      for (const auto& [mission, score] : c.scores) scores[id * 100 + mission] = score;
      Record(id, c.step, 0, scores);
    }
    EventMissionPopup* page = Open(id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_currTabIndex, c.tab);
    EXPECT_EQ(Looks(*page), c.looks);
    // The list shows the missions of the step opened.
    EXPECT_EQ(ListedMissions(*page), (Ids{id * 100 + c.tab * 10 + 1, id * 100 + c.tab * 10 + 2}));
    // A locked tab ignores its click; an open one shows its step.
    const size_t locked = std::string(c.looks).find('L');
    if (locked != std::string::npos) {
      ASSERT_TRUE(ClickTab(*page, locked));
      EXPECT_EQ(page->m_currTabIndex, c.tab);
    }
    const size_t open = std::string(c.looks).find('U');
    if (open != std::string::npos) {
      ASSERT_TRUE(ClickTab(*page, open));
      EXPECT_EQ(page->m_currTabIndex, static_cast<int32_t>(open + 1));
      EXPECT_EQ(Looks(*page)[open], 'S');
      EXPECT_EQ(page->m_scrollContent->GetInstance(0)->m_eventMissionData->EventMissionStep,
                static_cast<int32_t>(open + 1));
    }
  }
}

TEST_F(EventMissionPages, TheTabsShareTheGridWidthAndTheShownTabIsDrawnAboveItsNeighbours) {
  MissionEvent(3, "DAILY");
  Steps(3, 5);
  StartMissions();
  Record(3, 3, 0, {});
  EventMissionPopup* page = Open(3);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->m_eventMissionTabEntityList.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const EventMissionTab& tab = *page->m_eventMissionTabEntityList[i];
    EXPECT_EQ(tab.m_tabIndex, static_cast<int32_t>(i + 1));
    for (const auto& text : tab.m_dayTexts)
      EXPECT_EQ(text->GetText(), "event_tab_day[" + std::to_string(i + 1) + "]");
  }
  EXPECT_FLOAT_EQ(page->m_tabGridGroup->cell_size.x, 1000.0f / 5.0f - 3.0f);
  // The layout ran once and is off again; tab 3 is the last child.
  EXPECT_FALSE(page->m_tabGridGroup->enabled());
  EXPECT_EQ(page->m_tabGridGroup->object().children().back(),
            &page->m_eventMissionTabEntityList[2]->object());
  // Every tab in its own cell, from the left.
  for (size_t i = 1; i < 5; ++i) {
    EXPECT_GT(
        engine::ui::rect_of(page->m_eventMissionTabEntityList[i]->object()).anchored_position.x,
        engine::ui::rect_of(page->m_eventMissionTabEntityList[i - 1]->object())
            .anchored_position.x);
  }
}

TEST_F(EventMissionPages, AMissionRowShowsItsGoalProgressRewardAndButtonsByState) {
  MissionEvent(3, "NONE");
  Mission(3, 1, 1, "LOGIN;1", 3);
  Mission(3, 1, 2, "LOGIN;1", 3, "");
  Mission(3, 1, 3, "LOGIN;1", 3);
  Mission(3, 1, 4, "SPEND;1", 120000);
  Mission(3, 1, 5, "LOGIN;1", 120000);
  // The count comes from the trigger's part 1; without that part the row's count stays.
  Mission(3, 1, 6, "GACHA;7", 99);
  Mission(3, 1, 7, "GACHA", 5);
  Mission(3, 1, 8, "CLEAN_GUILDROOM;1", 1);
  Mission(3, 1, 9, "LOGIN;1", 0);
  StartMissions();
  Record(3, 1, 0, {{1, 2}, {2, 3}, {3, -1}, {4, 25000}, {5, 25000}, {6, 2}, {7, 2}});
  EventMissionEntity* row = LoneRow();
  ASSERT_NE(row, nullptr);
  const struct {
    int32_t mission;
    const char* title;
    const char* info;
    const char* reward;  // the reward slot, or the points alone
    const char* claim;   // hidden, or the label of the claim
    bool claimUsable;
    const char* move;  // hidden, usable or inert
  } cases[] = {
      {1, "title_LOGIN[]", "desc_LOGIN[3] (2/3)", "slot", "hidden", false, "usable"},
      {2, "title_LOGIN[]", "desc_LOGIN[3] (3/3)", "points", "ui_localize_Mail Receive[]", true,
       "hidden"},
      {3, "title_LOGIN[]", "desc_LOGIN[3]", "slot", "ui_localize_complete[]", false, "hidden"},
      {4, "title_SPEND[]", "desc_SPEND[120000] (25000/120000)", "slot", "hidden", false, "hidden"},
      {5, "title_LOGIN[]", "desc_LOGIN[120000] (25K/120K)", "slot", "hidden", false, "usable"},
      {6, "title_GACHA[]", "desc_GACHA[7] (2/7)", "slot", "hidden", false, "hidden"},
      {7, "title_GACHA[]", "desc_GACHA[5] (2/5)", "slot", "hidden", false, "hidden"},
      // No guild: the guild room's go-to shows but cannot be used.
      {8, "title_CLEAN_GUILDROOM[]", "desc_CLEAN_GUILDROOM[1] (0/1)", "slot", "hidden", false,
       "inert"},
      // No count: the description alone; a count of 0 is cleared at once.
      {9, "title_LOGIN[]", "desc_LOGIN[0]", "slot", "ui_localize_Mail Receive[]", true, "hidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    row->InitEntity(MissionRow(c.mission));
    EXPECT_EQ(row->m_missionName->GetText(), c.title);
    EXPECT_EQ(row->m_missionInfo->GetText(), c.info);
    EXPECT_EQ(Look(row->m_rewardSlot.get()) == "shown" ? "slot" : "points", std::string(c.reward));
    EXPECT_EQ(row->m_rewardPointParent->active_self(), std::string(c.reward) == "points");
    EXPECT_EQ(row->m_missionPoints.front()->GetText(), "event_7day_newbie_mission_point[5]");
    const bool claimShown = drv::visible(&row->m_rewardBtn->object());
    EXPECT_EQ(claimShown ? row->m_rewardBtnText->GetText() : "hidden", c.claim);
    if (claimShown) EXPECT_EQ(row->m_rewardBtn->interactable, c.claimUsable);
    const bool moveShown = drv::visible(&row->m_quickMoveBtn->object());
    EXPECT_EQ(!moveShown                          ? "hidden"
              : row->m_quickMoveBtn->interactable ? "usable"
                                                  : "inert",
              std::string(c.move));
  }
  // The go-to follows the trigger table's destination; a locked one goes nowhere.
  row->InitEntity(MissionRow(1));
  ASSERT_TRUE(drv::click(&row->m_quickMoveBtn->object()));
  row->InitEntity(MissionRow(8));
  row->OnClickMove();
  EXPECT_EQ(moves, Strings{"Main"});
}

TEST_F(EventMissionPages, AClaimSendsMissionTakeAndRedrawsTheRowThePointsTheBarAndTheDots) {
  MissionEvent(3, "DAILY");
  Mission(3, 1, 11, "LOGIN;1", 3);
  Mission(3, 1, 12, "LOGIN;1", 3);
  Mission(3, 2, 21, "LOGIN;1", 3);
  Points(3, {20, 50});
  StartMissions();
  // Mission 11 is cleared; the points reach no reward yet.
  Record(3, 2, 10, {{11, 3}, {12, 1}});
  EventMissionPopup* page = Open(3);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_currTabIndex, 2);
  EXPECT_EQ(Dots(*page), "*.");
  EXPECT_EQ(page->m_accPointText->GetText(), "event_7day_newbie_point[10]");
  ASSERT_TRUE(ClickTab(*page, 0));
  ASSERT_EQ(ListedMissions(*page), (Ids{11, 12}));
  EventMissionEntity* row = page->m_scrollContent->GetInstance(0);
  ASSERT_TRUE(drv::visible(&row->m_rewardBtn->object()));

  // Refused: nothing changes.
  game_.answer_result(Area::Mission, Action::Take, 5);
  size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(&row->m_rewardBtn->object()));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(EventMissionRules::GetScore(MissionRow(11)), 3);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(row->m_rewardBtnText->GetText(), "ui_localize_Mail Receive[]");

  // Accepted: Mission/Take of the mission; the reply's total points, the reward popup, the row
  // taken, the first point reward open, the tab's dot off.
  game_.answer(Area::Mission, Action::Take,
               Ok(R"("totalpoint":25,"gain":{"currency":{"gold":100}})"));
  sent = game_.requests().size();
  ASSERT_TRUE(drv::click(&row->m_rewardBtn->object()));
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  EXPECT_EQ(requests.back().path, "/Mission/Take");
  EXPECT_EQ(requests.back().fields.front(), (std::pair<std::string, std::string>{"index", "11"}));
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
  row = page->m_scrollContent->GetInstance(0);
  EXPECT_EQ(row->m_eventMissionData->index, 11);
  EXPECT_EQ(row->m_rewardBtnText->GetText(), "ui_localize_complete[]");
  EXPECT_FALSE(row->m_rewardBtn->interactable);
  EXPECT_EQ(row->m_missionInfo->GetText(), "desc_LOGIN[3]");
  EXPECT_EQ(page->m_accPointText->GetText(), "event_7day_newbie_point[25]");
  EXPECT_EQ(PointSlots(*page), (Ids{0, 0, 0, 390, 391}));
  EXPECT_TRUE(page->m_eventPointRewardEntitys[3]->m_isOpen);
  EXPECT_FALSE(page->m_eventPointRewardEntitys[4]->m_isOpen);
  EXPECT_EQ(Dots(*page), "..");
  EXPECT_EQ(page->m_currTabIndex, 1);
}

TEST_F(EventMissionPages, ThePointRowsFillTheLastSlotsOrTheFirstRowsFillThemAll) {
  const struct {
    int32_t rows;
    Ids slots;
  } cases[] = {
      {3, {0, 0, 390, 391, 392}},
      {5, {390, 391, 392, 393, 394}},
      {7, {390, 391, 392, 393, 394}},
      {0, {0, 0, 0, 0, 0}},
  };
  int32_t typeId = 3;
  for (const auto& c : cases) {
    MissionEvent(typeId, "NONE");
    Steps(typeId, 1);
    Points(typeId, std::vector<int32_t>(static_cast<size_t>(c.rows), 10));
    ++typeId;
  }
  StartMissions();
  typeId = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const int32_t id = typeId++;
    Record(id, 1, 0, {});
    EventMissionPopup* page = Open(id);
    ASSERT_NE(page, nullptr);
    Ids expected;
    for (int32_t slot : c.slots) expected.push_back(slot == 0 ? 0 : slot - 300 + id * 100);
    EXPECT_EQ(PointSlots(*page), expected);
  }
  EXPECT_EQ(EventMissionRules::PointSlotOf(5, 7, 5), std::nullopt);
  EXPECT_EQ(EventMissionRules::PointSlotOf(0, 1, 0), std::nullopt);
}

TEST_F(EventMissionPages, APointRewardIsExchangedOneRequestAtATimeAndMarkedTakenByItsReply) {
  MissionEvent(3, "NONE");
  Steps(3, 1);
  Points(3, {20, 50, 100});
  StartMissions();
  // 60 points: the first reward taken, the second open, the third out of reach.
  Record(3, 1, 60, {}, {390});
  EventMissionPopup* page = Open(3);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(PointSlots(*page), (Ids{0, 0, 390, 391, 392}));
  const struct {
    size_t slot;
    bool highlight, soldOut;
  } looks[] = {{2, false, true}, {3, true, false}, {4, false, false}};
  for (const auto& l : looks) {
    SCOPED_TRACE(l.slot);
    const EventMissionPointRewardEntity& slot = *page->m_eventPointRewardEntitys[l.slot];
    EXPECT_EQ(slot.m_rewardButtonImage->object().active_self(), l.highlight);
    EXPECT_EQ(slot.m_soldOutObject->active_self(), l.soldOut);
    EXPECT_EQ(slot.m_pointRewardText->GetText(),
              "event_7day_newbie_mission_point[" +
                  std::to_string(slot.m_missionPointData->EventMissionPointCount) + "]");
  }
  // A taken or closed reward sends nothing.
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(page->m_eventPointRewardEntitys[2]->object().find_child("Touch")));
  ASSERT_TRUE(drv::click(page->m_eventPointRewardEntitys[4]->object().find_child("Touch")));
  world().run_seconds(0.3);
  EXPECT_EQ(game_.requests().size(), sent);

  // Refused: the reward is not marked and the slot can be claimed again.
  EventMissionPointRewardEntity* open = page->m_eventPointRewardEntitys[3].get();
  game_.answer_result(Area::Mission, Action::Exchange, 5);
  ASSERT_TRUE(drv::click(open->object().find_child("Touch")));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(game_.requests().back().path, "/Mission/Exchange");
  EXPECT_FALSE(open->m_isSoldOut);
  EXPECT_FALSE(open->m_soldOutObject->active_self());
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);

  // Accepted: a second tap while the first waits sends nothing; the reply marks the reward.
  game_.answer(Area::Mission, Action::Exchange, Ok(R"("gain":{"currency":{"gold":7}})"));
  ASSERT_TRUE(drv::click(open->object().find_child("Touch")));
  ASSERT_TRUE(drv::click(open->object().find_child("Touch")));
  EXPECT_FALSE(open->m_isSoldOut) << "not taken before the reply";
  EXPECT_FALSE(open->m_soldOutObject->active_self());
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 2);
  EXPECT_EQ(requests.back().path, "/Mission/Exchange");
  EXPECT_EQ(requests.back().fields.front(), (std::pair<std::string, std::string>{"index", "391"}));
  // The redraw reads the record: the reward is among the exchanges now.
  EXPECT_TRUE(page->m_eventPointRewardEntitys[3]->m_isSoldOut);
  EXPECT_TRUE(page->m_eventPointRewardEntitys[3]->m_soldOutObject->active_self());
  EXPECT_FALSE(page->m_eventPointRewardEntitys[3]->m_rewardButtonImage->object().active_self());
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
}

TEST_F(EventMissionPages, TheSevenDayEventReportsAStepWhoseMissionsAreAllTakenAndThenTheWhole) {
  engine::services::Services* before = engine::services::current();
  std::optional<engine::services::LocalServices> local;
  local.emplace();
  local->install();
  auto logs = std::make_shared<TableManager::Rows<TableData::TableData_Fbeventlog>>();
  auto day7 = std::make_shared<TableData::TableData_Fbeventlog>();
  day7->type = "DAY7EVENTCOMPLETE", day7->key = "day7_<>";
  logs->push_back(day7);
  // The seven-day event (EventID 7) and another mission event.
  const struct { int32_t typeId, eventId; } events[] = {{3, 7}, {4, 104}};
  for (const auto& e : events) {
    MissionEvent(e.typeId, "DAILY").EventID = e.eventId;
    Steps(e.typeId, 3);
  }
  StartMissions();
  TableManager::mFBEventLog = logs;
  DRAVSDK::DravSDKProcesser::Instance();
  DRAVSDK::DravSDKProcesser::IsInitialized(true);
  game_.answer(Area::Mission, Action::Take, Ok(R"("totalpoint":5)"));
  auto logged = [&local] {
    Strings out;
    for (const auto& e : local->log.entries())
      if (e.service == "analytics" && e.method == "log_event") out.push_back(e.text());
    return out;
  };
  const struct {
    const char* name;
    int32_t typeId;
    std::map<int32_t, int32_t> scores;  // by mission of step s: s * 10 + 1 and + 2
    Strings reports;
  } cases[] = {
      // Step 3's other mission is still open: nothing.
      {"step open", 3, {{31, 3}, {32, 1}}, {}},
      // The last of step 3; steps 1 and 2 still have open missions.
      {"step done", 3, {{31, 3}, {32, -1}}, {"analytics.log_event(day7_3)"}},
      {"all done",
       3,
       {{11, -1}, {12, -1}, {21, -1}, {22, -1}, {31, 3}, {32, -1}},
       {"analytics.log_event(day7_3)", "analytics.log_event(day7_all)"}},
      {"another event", 4, {{31, 3}, {32, -1}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int32_t, int32_t> scores;
    for (const auto& [mission, score] : c.scores) scores[c.typeId * 100 + mission] = score;
    Record(c.typeId, 3, 0, scores);
    EventMissionPopup* page = Open(c.typeId);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_currTabIndex, 3);
    local->log.clear();
    EventMissionEntity* row = page->m_scrollContent->GetInstance(0);
    ASSERT_TRUE(drv::click(&row->m_rewardBtn->object()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(logged(), c.reports);
    GuiManager::Instance()->HideGuiBaseAll(false);
  }
  // A point reward's refresh reports nothing.
  local->log.clear();
  EventMissionPopup::OnRefreshTab.raise(false);
  EXPECT_EQ(logged(), Strings{});
  DRAVSDK::DravSDKProcesser::ResetStatics();
  TableManager::mFBEventLog = nullptr;
  local.reset();
  engine::services::install(before);
}

TEST_F(EventMissionPages, TheTimeLeftRunsFromThePlayersStartOverTheLastStepAndTheBonusDays) {
  MissionEvent(3, "NONE");
  Steps(3, 5);
  MissionEvent(4, "NONE");
  Steps(4, 1);
  StartMissions();
  // Started 28 February at noon: 5 steps and 2 bonus days end on 6 March at noon.
  Shared<D::SMission> record = Record(3, 1, 0, {});
  const engine::DateTime end = *engine::DateTime::from_fields(2024, 3, 6, 12, 0, 0);
  EventMissionPopup* page = Open(3);
  ASSERT_NE(page, nullptr);
  TimeManager& time = *TimeManager::Instance();
  auto left = [&time, &end] {
    return time.GetLeftTime("ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
                            end - time.GetServerNow(), true);
  };
  EXPECT_EQ(page->m_leftTimeText->GetText(), left());
  EXPECT_EQ(page->m_leftTimeText->GetText(), "ui_localize_event_end_time_full[04,23,59]");
  // Kept current every frame: a start 30 seconds short of the seven days counts down seconds.
  record->begin = *engine::DateTime::from_fields(2024, 2, 23, 12, 0, 30);
  world().run_seconds(2.0);
  const std::string shown = page->m_leftTimeText->GetText();
  EXPECT_EQ(shown, time.GetLeftTime(
                       "ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
                       record->begin + engine::TimeSpan::from_days(7) - time.GetServerNow(), true));
  EXPECT_EQ(shown.rfind("ui_localize_event_end_time_sec[2", 0), 0u) << shown;
  // Without the record the time is not written, nor the point bar filled.
  page = Open(4);
  ASSERT_NE(page, nullptr);
  page->m_leftTimeText->SetCustomText("unchanged");
  world().run_seconds(0.1);
  EXPECT_EQ(page->m_leftTimeText->GetText(), "unchanged");
  EXPECT_EQ(PointSlots(*page), (Ids{0, 0, 0, 0, 0}));
}

TEST_F(EventMissionPages, ThePaybackPageFollowsNoTabOrRefreshAndAsksBeforeItsGoTo) {
  MissionEvent(3, "NONE", "EventMissionPopup_Payback");
  Mission(3, 1, 11, "LOGIN;1", 3, "CURRENCY,GOLD,1,CURRENCY,STAR,2");
  Mission(3, 1, 12, "LOGIN;1", 3);
  Mission(3, 1, 13, "LOGIN;1", 3);
  Mission(3, 2, 21, "LOGIN;1", 3);
  StartMissions();
  Record(3, 1, 0, {{11, 1}, {12, 3}, {13, -1}});
  auto* page = Open<EventMissionPopup_Payback>(3, "EventMissionPopup_Payback");
  ASSERT_NE(page, nullptr);
  ScrollContent_EventMissionPaybackEntity& list = *page->m_scrollContentPayback;
  ASSERT_EQ(list.itemCount(), 3);
  const struct {
    int32_t mission;
    const char* progress;
    bool frame, check, claim, move;
    size_t rewards;
  } cases[] = {
      {11, "event_star_charge_mission_progress[] (<color=#e55936>1</color>/3)", false, false, false,
       true, 2},
      {12, "event_star_charge_mission_progress[] (<color=#70ec37>3</color>/3)", true, false, true,
       false, 1},
      {13, "hidden", false, true, false, false, 1},
  };
  for (size_t i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.mission);
    EventMissionPaybackEntity* row = list.GetInstance(static_cast<int32_t>(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_eventMissionData->index, c.mission);
    EXPECT_EQ(row->m_value->GetText(), "event_star_charge_mission_cp[3]");
    EXPECT_EQ(row->m_progress->object().active_self() ? row->m_progress->GetText() : "hidden",
              std::string(c.progress));
    EXPECT_EQ(row->m_rewardFrame->object().active_self(), c.frame);
    EXPECT_EQ(row->m_checkObject->active_self(), c.check);
    EXPECT_EQ(row->m_rewardBtn->object().active_self(), c.claim);
    EXPECT_EQ(row->m_quickMoveBtn->object().active_self(), c.move);
    size_t rewards = 0;
    for (const auto& slot : row->m_rewardSlots) rewards += slot->object().active_self();
    EXPECT_EQ(rewards, c.rewards);
  }
  // The cleared mission's frame blinks.
  EventMissionPaybackEntity* cleared = list.GetInstance(1);
  world().run_seconds(0.25);
  EXPECT_LT(cleared->m_rewardFrame->color.a, 1.0f);

  // Tab changes and refreshes do not reach the page.
  EventMissionPopup::OnChangeTab.raise(2);
  EventMissionPopup::OnRefreshTab.raise(true);
  EXPECT_EQ(page->m_currTabIndex, 1);
  EXPECT_EQ(list.itemCount(), 3);

  // The go-to asks first: no moves on cancel, the move on confirm.
  EventMissionPaybackEntity* open = list.GetInstance(0);
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    ASSERT_TRUE(drv::click(&open->m_quickMoveBtn->object()));
    ASSERT_NE(drv::find("Front/ConfirmPopup"), nullptr);
    EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Title"), "ui_localize_alarm[]");
    EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Message"),
              "event_star_charge_mission_popup_desc[]");
    ASSERT_TRUE(drv::click(confirm ? "Front/ConfirmPopup/Frame/Confirm"
                                   : "Front/ConfirmPopup/Frame/Cancel"));
    EXPECT_EQ(moves, confirm ? Strings{"Main"} : Strings{});
  }

  // The claim's reply pops the taken mark and takes the frame, the buttons and the progress.
  game_.answer(Area::Mission, Action::Take, Ok(R"("totalpoint":5)"));
  ASSERT_TRUE(drv::click(&cleared->m_rewardBtn->object()));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().path, "/Mission/Take");
  EXPECT_TRUE(cleared->m_checkObject->active_self());
  EXPECT_FALSE(cleared->m_rewardFrame->object().active_self());
  EXPECT_FALSE(cleared->m_rewardBtn->object().active_self());
  EXPECT_FALSE(cleared->m_progress->object().active_self());
}

TEST_F(EventMissionPages, TheCloseControlWipesToTheEventList) {
  MissionEvent(3, "NONE", "EventMissionPopup_Summon");
  Steps(3, 2);
  StartMissions();
  Record(3, 1, 0, {});
  auto* page = Open<EventMissionPopup_Summon>(3, "EventMissionPopup_Summon");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_eventMissionTabEntityList.size(), 2u);
  ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Close")));
  world().run_seconds(0.7);  // the wipe's cover
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_NE(Shown<EventListPopup>(), nullptr);
}

}  // namespace
