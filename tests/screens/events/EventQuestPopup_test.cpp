// The event quest page against the loopback game server: the quests it lists (groups of a type
// other than POINT, an untyped group counting as POINT) in their order (complete, open, locked,
// taken); the points bar over the point group (an untyped group not counting as one), its boxes
// by points and openings and its gauge (0 when no box needs points); a claim that sends
// Quest/Take of the daily-event board and shows the reward only after the reply, a refusal
// showing none; the claims counted into a quest that counts taken event quests until the page is
// built again; a ready box's Quest/Exchange; and the daily reset that reloads the quests or closes
// the page once the event is over.

#include "screens/events/EventQuestPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventClaimFixture.h"
#include "account/TimeEventManager.h"
#include "content/quest/QuestManager.h"
#include "engine/anim/skeleton.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;
using Strings = std::vector<std::string>;

class EventQuestPages : public eventscreentest::EventClaimTest {
 protected:
  void SetUp() override {
    EventClaimTest::SetUp();
    Trigger("LOGIN", 0, "", "Main");
    Trigger("TAKE", 0, "", "Main");
    Trigger("CLEAN_GUILDROOM", 0, "Guild", "Guild");
    // Quest event 4, over on 5 March.
    Preset(4);
    Page(4, "EventQuestPopup");
    Event("QUEST", 4, 4, "2024-03-05 00:00:00");
  }
  void TearDown() override {
    QuestManager::Instance()->SetDailyEventQuest(nullptr);
    EventClaimTest::TearDown();
  }
  // Event quest `index` of event 4 in group `key`; the group's rows follow.
  void Quest(int32_t index, const std::string& key) {
    auto row = registrytest::AddRow(group->EventQuestTable);
    row->index = index, row->EventQuestID = 4, row->EventGroup = key;
  }
  void Group(int32_t index, const std::string& key, const char* type, const char* trigger,
             int32_t count, const char* reward = "CURRENCY,GOLD,10,RESETPOINT,DAILYQUESTPOINT,5") {
    auto row = registrytest::AddRow(group->EventQuestGroupTable);
    row->index = index, row->EventQuestGroup = key, row->EventQuestType = type;
    row->EventQuestTrigger = trigger, row->EventQuestCount = count, row->EventQuestPoint = reward;
  }
  // The point group G_POINT with boxes needing these points (rows 51, 52, ...).
  void Boxes(const std::vector<int32_t>& needs, const char* type = "POINT") {
    Quest(49, "G_POINT");
    for (size_t i = 0; i < needs.size(); ++i)
      Group(51 + static_cast<int32_t>(i), "G_POINT", type,
            ("EVENTPOINT;POINT;" + std::to_string(needs[i])).c_str(), 0, "CURRENCY,STAR,3");
  }
  // The daily-event board: points, scores by quest, opened boxes.
  Shared<D::SQuest> Board(int32_t point, const std::map<int32_t, int32_t>& scores,
                          Ids exchanges = {}) {
    auto board = std::make_shared<D::SQuest>();
    board->point = point;
    board->list = MakeSharedList<Shared<D::SQuestRow>>();
    for (const auto& [index, score] : scores) {
      auto row = std::make_shared<D::SQuestRow>();
      row->index = index, row->score = score;
      board->list->push_back(row);
    }
    board->exchanges = std::make_shared<std::vector<int32_t>>(std::move(exchanges));
    QuestManager::Instance()->SetDailyEventQuest(board);
    return board;
  }
  EventQuestPopup* Open() {
    if (!EventParentPopup::OpenEventPage("EventQuestPopup", Running(4))) return nullptr;
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<EventQuestPopup*>(host->m_currEvent.get()) : nullptr;
  }
  static Ids Listed(const EventQuestPopup& page) {
    Ids out;
    for (const auto* quest : page.m_questList) out.push_back(quest->index);
    return out;
  }
  // The row showing the quest at list position `i`, with its amount text.
  static TriggerMissionEntity* Row(const EventQuestPopup& page, int32_t i) {
    return page.m_scrollContent->GetInstance(i);
  }
  static std::string Animation(const EventQuestProgressEntity& box) {
    engine::anim::UiSkeleton* skel = box.m_treasureBoxSkel.get();
    if (!drv::visible(&skel->object())) return "hidden";
    const engine::anim::TrackEntry* entry = skel->state() ? skel->state()->current(0) : nullptr;
    if (!entry) return "none";
    return entry->animation().name + (entry->loop ? " loop" : " once");
  }
};

TEST_F(EventQuestPages, TheQuestsListCompleteOpenLockedThenTakenAndSkipPointAndGrouplessQuests) {
  Quest(41, "G_TAKEN");
  Group(141, "G_TAKEN", "QUEST", "LOGIN;1", 1);
  Quest(42, "G_LOCKED");
  Group(142, "G_LOCKED", "QUEST", "CLEAN_GUILDROOM;1", 1);
  Quest(43, "G_OPEN");
  Group(143, "G_OPEN", "quest", "LOGIN;1", 3);
  Quest(44, "G_DONE");
  Group(144, "G_DONE", "QUEST", "LOGIN;1", 2);
  Quest(45, "G_OPEN2");
  Group(145, "G_OPEN2", "QUEST", "LOGIN;1", 5);
  // No group rows; a group without type, which counts as POINT here.
  Quest(46, "G_NONE");
  Quest(47, "G_UNTYPED");
  Group(147, "G_UNTYPED", "", "LOGIN;1", 1);
  Boxes({20});
  StartWithTriggers();
  Board(0, {{41, -1}, {43, 1}, {44, 2}});
  EventQuestPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Listed(*page), (Ids{44, 43, 45, 42, 41}));
  ASSERT_EQ(page->m_scrollContent->itemCount(), 5);
  const struct {
    int32_t position;
    const char* name;
    const char* amount;
    bool reward, move;
  } rows[] = {
      {0, "desc_LOGIN[2]", "2/2", true, false},
      {1, "desc_LOGIN[3]", "1/3", false, true},
      {2, "desc_LOGIN[5]", "0/5", false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.position);
    TriggerMissionEntity* row = Row(*page, r.position);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_questName->GetText(), r.name);
    EXPECT_EQ(row->m_amountText->GetText(), r.amount);
    EXPECT_EQ(row->m_rewardButton->object().active_self(), r.reward);
    EXPECT_EQ(row->m_moveButton->object().active_self(), r.move);
    // The reset points are not shown among the rewards.
    ASSERT_EQ(row->m_rewardList.size(), 1u);
    EXPECT_EQ(row->m_rewardList.front().wealth, D::Wealth::CURRENCY);
  }
  // Without the board every score is 0: the taken quest is open again.
  QuestManager::Instance()->SetDailyEventQuest(nullptr);
  page->InitEventPopup(Running(4));
  EXPECT_EQ(Listed(*page), (Ids{41, 43, 44, 45, 42}));
}

TEST_F(EventQuestPages, TheBoxesOpenByPointsAndTheGaugeStandsAtThePointsOverTheLargestNeed) {
  Boxes({20, 50, 100});
  StartWithTriggers();
  const struct {
    const char* name;
    Ids exchanges;
    const char* animations[3];
    bool dots[3];
    bool icons[3];
  } cases[] = {
      {"none opened",
       {},
       {"ready loop", "ready loop", "idle loop"},
       {true, true, false},
       {false, false, false}},
      {"the second opened",
       {52},
       {"ready loop", "hidden", "idle loop"},
       {true, false, false},
       {false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Board(60, {}, c.exchanges);
    EventQuestPopup* page = Open();
    ASSERT_NE(page, nullptr);
    EventQuestProgress& bar = *page->m_questProgress;
    EXPECT_EQ(bar.m_maxPoint, 100);
    EXPECT_FLOAT_EQ(bar.m_PointSlider->value(), 0.6f);
    EXPECT_EQ(bar.m_CurrentPoint->GetText(), "60");
    ASSERT_EQ(bar.m_liProgressEntity.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const EventQuestProgressEntity& box = *bar.m_liProgressEntity[i];
      EXPECT_TRUE(box.object().active_self());
      EXPECT_EQ(box.m_nEventQuestIndex, 51 + static_cast<int32_t>(i));
      EXPECT_EQ(box.m_NeedPoint->GetText(), std::to_string(std::vector{20, 50, 100}[i]));
      EXPECT_EQ(Animation(box), c.animations[i]);
      EXPECT_EQ(box.m_reddot->active_self(), c.dots[i]);
      EXPECT_EQ(box.m_BoxIcon->object().active_self(), c.icons[i]);
    }
    // Boxes past the point group's rows stay hidden.
    EXPECT_FALSE(bar.m_liProgressEntity[3]->object().active_self());
    EXPECT_FALSE(bar.m_liProgressEntity[4]->object().active_self());
    EXPECT_EQ(bar.m_time->GetText(),
              TimeManager::Instance()->GetLeftStringByNextDay(
                  "ui_localize_reset_time_not_day", "ui_localize_shop_reset_time_sec", false));
    GuiManager::Instance()->HideGuiBaseAll(false);
  }
}

TEST_F(EventQuestPages, BoxesThatNeedNoPointsLeaveTheGaugeAtZero) {
  Boxes({0, 0});
  StartWithTriggers();
  Board(5, {});
  EventQuestPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_questProgress->m_maxPoint, 0);
  EXPECT_FLOAT_EQ(page->m_questProgress->m_PointSlider->value(), 0.0f);
  EXPECT_TRUE(page->m_questProgress->m_liProgressEntity[0]->IsOnReddot());
}

TEST_F(EventQuestPages, AnUntypedGroupMakesNoPointsBar) {
  Boxes({20}, "");
  StartWithTriggers();
  Board(30, {});
  EventQuestPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->m_questProgress->m_pointQuestList.empty());
  for (const auto& box : page->m_questProgress->m_liProgressEntity)
    EXPECT_FALSE(box->object().active_self());
  // Nor is it listed as a quest.
  EXPECT_TRUE(page->m_questList.empty());
}

TEST_F(EventQuestPages, AClaimShowsTheRewardOnlyAfterQuestTakeAnswersAndARefusalShowsNone) {
  Quest(44, "G_DONE");
  Group(144, "G_DONE", "QUEST", "LOGIN;1", 2);
  // Counts the event quests taken today.
  Quest(45, "G_TAKES");
  Group(145, "G_TAKES", "QUEST", "TAKE;EVENTQUEST", 3);
  Boxes({20, 50});
  StartWithTriggers();
  Board(10, {{44, 2}, {45, 1}});
  EventQuestPopup* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Listed(*page), (Ids{44, 45}));
  EXPECT_EQ(Row(*page, 1)->m_amountText->GetText(), "1/3");

  // Refused: no reward, no claim counted; the reply's failure goes to the error filter.
  game_.answer_result(Area::Quest, Action::Take, 5);
  size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(&Row(*page, 0)->m_rewardButton->object()));
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(page->m_tmpClearScore, 0);

  // Accepted: Quest/Take of event 4's quest 44; the reward after the reply, the page rebuilt from
  // the board, the claim counted into the quest of taken quests.
  page->InitEventPopup(Running(4));
  game_.answer(Area::Quest, Action::Take, Ok(R"("index":44,"questpoint":60)"));
  sent = game_.requests().size();
  ASSERT_TRUE(drv::click(&Row(*page, 0)->m_rewardButton->object()));
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  EXPECT_EQ(requests.back().path, "/Quest/Take");
  EXPECT_EQ(requests.back().fields,
            (gametest::Fields{
                {"eventid", "4"}, {"index", "44"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
  EXPECT_EQ(page->m_tmpClearScore, 1);
  EXPECT_EQ(Listed(*page), (Ids{45, 44}));
  EXPECT_EQ(Row(*page, 0)->m_amountText->GetText(), "2/3");
  EXPECT_EQ(page->m_questProgress->m_CurrentPoint->GetText(), "60");
  EXPECT_TRUE(page->m_questProgress->m_liProgressEntity[1]->IsOnReddot());
  // Built again, the page counts the board's score alone.
  page->InitEventPopup(Running(4));
  EXPECT_EQ(page->m_tmpClearScore, 0);
  EXPECT_EQ(Row(*page, 0)->m_amountText->GetText(), "1/3");
}

TEST_F(EventQuestPages, AReadyBoxOpensOnItsQuestExchangeReplyAndAnyOtherShowsItsRewards) {
  Boxes({20, 50});
  StartWithTriggers();
  Board(30, {});
  EventQuestPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EventQuestProgressEntity& ready = *page->m_questProgress->m_liProgressEntity[0];
  EventQuestProgressEntity& closed = *page->m_questProgress->m_liProgressEntity[1];

  // Not enough points: the rewards are shown, nothing is sent.
  size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(&closed.object()));
  EXPECT_TRUE(closed.m_RewardParent->active_self());
  EXPECT_EQ(game_.requests().size(), sent);

  // Refused: the box stays closed and ready, a tap sends again.
  const std::string idle = Animation(ready);
  game_.answer_result(Area::Quest, Action::Exchange, 5);
  ASSERT_TRUE(drv::click(&ready.object()));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_FALSE(ready.m_bIsOpen);
  EXPECT_TRUE(ready.m_reddot->active_self());
  EXPECT_EQ(Animation(ready), idle);
  EXPECT_EQ(Shown<RewardPopup>(), nullptr);

  // Accepted: a second tap while the first waits sends nothing; the reply opens the box.
  game_.answer(Area::Quest, Action::Exchange, Ok(R"("index":51,"gain":{"currency":{"star":3}})"));
  ASSERT_TRUE(drv::click(&ready.object()));
  ASSERT_TRUE(drv::click(&ready.object()));
  EXPECT_FALSE(ready.m_bIsOpen) << "not opened before the reply";
  EXPECT_FALSE(ready.m_RewardParent->active_self());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(ready.m_bIsOpen);
  EXPECT_EQ(Animation(ready), "open once");
  EXPECT_FALSE(ready.m_reddot->active_self());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 2);
  EXPECT_EQ(requests.back().path, "/Quest/Exchange");
  EXPECT_EQ(requests.back().fields,
            (gametest::Fields{
                {"eventid", "4"}, {"index", "51"}, {"token", std::string(nettest::kToken)}}));
  const Shared<D::SQuest>& board = QuestManager::Instance()->GetDailyEventQuest();
  EXPECT_EQ(*board->exchanges, Ids{51});
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
  // Opened, a tap shows what it gave.
  GuiManager::Instance()->Hide<RewardPopup>();
  ASSERT_TRUE(drv::click(&ready.object()));
  EXPECT_TRUE(ready.m_RewardParent->active_self());
  EXPECT_EQ(game_.requests().size(), sent + 2);
}

TEST_F(EventQuestPages, TheDailyResetReloadsTheQuestsOrClosesThePageOnceTheEventIsOver) {
  Quest(43, "G_OPEN");
  Group(143, "G_OPEN", "QUEST", "LOGIN;1", 3);
  Boxes({20});
  StartWithTriggers();
  Board(30, {{43, 1}});
  EventQuestPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Row(*page, 0)->m_amountText->GetText(), "1/3");

  game_.answer(Area::Quest, Action::Enter,
               Ok(R"("dailyevent":{"point":0,"list":[{"index":43,"score":0}]})"));
  size_t sent = game_.requests().size();
  TimeEventManager::OnDailyChange.raise();
  ASSERT_TRUE(Settle());
  auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  EXPECT_EQ(requests.back().path, "/Quest/Enter");
  EXPECT_EQ(Row(*page, 0)->m_amountText->GetText(), "0/3");
  EXPECT_EQ(page->m_questProgress->m_CurrentPoint->GetText(), "0");

  // After the event's end: the page closes and nothing is sent.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 6, 0, 0, 0));
  sent = game_.requests().size();
  TimeEventManager::OnDailyChange.raise();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  // Closed at once, without the wipe; the next reset finds no page.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 2, 0, 0, 0));
  TimeEventManager::OnDailyChange.raise();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent);
}

}  // namespace
