// The guild boss result popup as the battle's end opens it: the selected boss's last damage over
// the next reward step's threshold, the progress within the step reached, the step's reward box
// and steps passed, the rewards of a live battle and none for a replay, the event boss's form with
// its own last damage and reward tiers, and the close that waits out a scene load before the main
// scene.

#include "screens/guild/boss/ResultPopup_GuildBoss.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../battle/results/ResultPopupStage.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/GuildTables.h"
#include "ui/widgets/ItemRewardGroup.h"

namespace {

namespace D = ZKShare::Define;
using FinishReply = BattleResultServices::FinishReply;

// What the popup shows for a boss's last damage.
struct ShownSteps {
  int64_t damage;
  const char* text;
  float progress;
  const char* box;
  const char* steps;
};

class GuildBossResult : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto boss = registrytest::AddRow(group->GuildBossTable);
    boss->index = 4;
    boss->HuntingRewardID = 40;
    const int64_t thresholds[] = {1000, 5000, 20000};
    for (int step = 1; step <= 3; ++step) {
      auto row = registrytest::AddRow(group->GuildHuntingRewardTable);
      row->index = 400 + step;
      row->HuntingRewardID = 40;
      row->HuntingRewardStep = step;
      row->StepUpDamage = thresholds[step - 1];
    }
    // Event boss 3 (of boss event 5) rewards from group 30: tiers 1 to 3 at 100, 500 and 1000
    // damage; boss event 9 has no boss row.
    auto eventBoss = registrytest::AddRow(group->EventBossTable);
    eventBoss->index = 3;
    eventBoss->EventBossID = 5;
    eventBoss->EventBossRewardID = 30;
    for (const int32_t typeId : {5, 9}) {
      auto event = registrytest::AddRow(group->EventTable);
      event->EventID = 100 + typeId, event->TypeEventID = typeId, event->EventType = "BOSS";
      bossEvents.push_back(event);
    }
    const int64_t tiers[] = {100, 500, 1000};
    for (int step = 1; step <= 3; ++step) {
      auto row = registrytest::AddRow(group->EventBossRewardTable);
      row->index = 300 + step;
      row->EventBossRewardID = 30;
      row->EventBossRewardStep = step;
      row->EventBossStepUpDamage = tiers[step - 1];
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    stage.Enter();
    GuildManager& guild = *GuildManager::Instance();
    guild.SelectBoss = 4;
    guild.m_huntingRewardID = 0;
    record = std::make_shared<D::SGuildBoss>();
    record->index = 4;
    guild.m_guildBossDataList = MakeSharedList<Shared<D::SGuildBoss>>();
    guild.m_guildBossDataList->push_back(record);
    EventManager& events = *EventManager::Instance();
    events.m_eventBossBattle = false;
    // The boss page keeps the boss and its event before the battle.
    events.SetCurrEventBossData(3, bossEvents[0]);
    eventRecord = std::make_shared<D::SEventBoss>();
    eventRecord->index = 3;
    auto eventRecords = MakeSharedList<Shared<D::SEventBoss>>();
    eventRecords->push_back(eventRecord);
    events.SetEventBossData(eventRecords);
  }
  void TearDown() override {
    EventManager::Instance()->m_eventBossBattle = false;
    EventManager::Instance()->SetCurrEventBossData(-1, nullptr);
    BattleStageManager::Instance()->CurrentStageData = nullptr;
    stage.Leave();
    SingletonWorld::TearDown();
  }
  ResultPopup_GuildBoss* Show(const char* operation, const FinishReply* reply) {
    EXPECT_TRUE(ResultPopupTemplates::Show("ResultPopup_GuildBoss", operation, reply));
    return GuiManager::Instance()->Find<ResultPopup_GuildBoss>();
  }
  static std::string Text(const LocalizeString* label) { return label ? label->GetText() : ""; }
  // The live battle's form and the replay's show the damage's steps; only the live one its rewards.
  void ExpectBothFormsShow(const ShownSteps& c) {
    for (const char* operation : {"InitializeWin", "InitializeWinReplay"}) {
      SCOPED_TRACE(operation);
      FinishReply reply;
      reply.record = std::make_shared<D::SProperty>();
      reply.recordType = &typeid(D::SProperty);
      ResultPopup_GuildBoss* popup = Show(operation, &reply);
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(Text(popup->m_totalDamageText.get()), c.text);
      EXPECT_FLOAT_EQ(popup->m_progress, c.progress);
      EXPECT_FLOAT_EQ(popup->m_slider->value(), std::min(c.progress, 1.0f));
      EXPECT_EQ(popup->m_rewardBoxImage->GetImageName(), c.box);
      EXPECT_EQ(Text(popup->m_rewardStepText.get()), c.steps);
      EXPECT_TRUE(popup->m_WinGroup->active_self());
      EXPECT_FALSE(popup->m_LoseGroup->active_self());
      EXPECT_EQ(popup->m_ItemRewardGroup->object().active_self(),
                std::string(operation) == "InitializeWin");
    }
  }

  resulttest::ResultPopupStage stage;
  Shared<D::SGuildBoss> record;
  Shared<D::SEventBoss> eventRecord;
  std::vector<Shared<TableData::TableData_Event>> bossEvents;
};

TEST_F(GuildBossResult, TheDamageShowsAgainstTheNextStepWithTheProgressBoxAndStepsPassed) {
  const ShownSteps cases[] = {
      {500, "<color=#d2b54f>500</color>/1,000", 0.5f, "GuildReward_1", "x0"},
      {3000, "<color=#d2b54f>3,000</color>/5,000", 0.5f, "GuildReward_1", "x1"},
      {5000, "<color=#d2b54f>5,000</color>/20,000", 0.0f, "GuildReward_1", "x2"},
      // Past the last threshold: the step beyond it on the same threshold, progress over 1.
      {25000, "<color=#d2b54f>25,000</color>/20,000", 1.25f, "GuildReward_1", "x3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    record->lastdamage = c.damage;
    ExpectBothFormsShow(c);
  }
}

TEST_F(GuildBossResult, AnEventBossBattleShowsTheEventBossesDamageAgainstItsOwnTiers) {
  const ShownSteps cases[] = {
      {50, "<color=#d2b54f>50</color>/100", 0.5f, "GuildReward_1", "x0"},
      {300, "<color=#d2b54f>300</color>/500", 0.5f, "GuildReward_1", "x1"},
      {500, "<color=#d2b54f>500</color>/1,000", 0.0f, "GuildReward_1", "x2"},
      // Past the last tier: the tier beyond it on the same threshold, progress over 1.
      {1500, "<color=#d2b54f>1,500</color>/1,000", 1.5f, "GuildReward_1", "x3"},
  };
  EventManager::Instance()->m_eventBossBattle = true;
  record->lastdamage = 3000;  // the guild boss's damage is not the one shown
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    eventRecord->lastdamage = c.damage;
    ExpectBothFormsShow(c);
  }
}

TEST_F(GuildBossResult, WithoutTheEventBossesRecordOrTiersItsStepsStayAsTheyWere) {
  EventManager& events = *EventManager::Instance();
  events.m_eventBossBattle = true;
  eventRecord->lastdamage = 300;
  ResultPopup_GuildBoss* popup = Show("InitializeWinReplay", nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->m_totalDamageText.get()), "<color=#d2b54f>300</color>/500");
  // No record of the current boss: its damage counts as 0, towards the first tier.
  events.SetEventBossData(nullptr);
  popup = Show("InitializeWinReplay", nullptr);
  EXPECT_EQ(Text(popup->m_totalDamageText.get()), "<color=#d2b54f>0</color>/100");
  // A boss event without a boss row has no tiers: the labels keep what they showed.
  events.SetCurrEventBossData(9, bossEvents[1]);
  popup = Show("InitializeWinReplay", nullptr);
  EXPECT_EQ(Text(popup->m_totalDamageText.get()), "<color=#d2b54f>0</color>/100");
  EXPECT_EQ(Text(popup->m_rewardStepText.get()), "x0");
  EXPECT_TRUE(popup->m_WinGroup->active_self());
}

TEST_F(GuildBossResult, AGuildBossDamageOnAnEventBossStageIsMeasuredAgainstTheEventTiers) {
  TableData::TableData_Stagebattle eventStage;
  eventStage.BattleType = "EVENTBOSS";
  BattleStageManager::Instance()->CurrentStageData = &eventStage;
  record->lastdamage = 300;
  ResultPopup_GuildBoss* popup = Show("InitializeWinReplay", nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->m_totalDamageText.get()), "<color=#d2b54f>300</color>/500");
  EXPECT_EQ(Text(popup->m_rewardStepText.get()), "x1");
}

TEST_F(GuildBossResult, TheStepsOfAnotherBossAreLookedUpForTheBossSelectedNow) {
  // The group of a boss fought before stays cached; the replay of boss 4 reads boss 4's.
  GuildManager::Instance()->m_huntingRewardID = 99;
  record->lastdamage = 3000;
  ResultPopup_GuildBoss* popup = Show("InitializeWinReplay", nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->m_totalDamageText.get()), "<color=#d2b54f>3,000</color>/5,000");
}

TEST_F(GuildBossResult, ClosingWaitsOutASceneLoadThenGoesToTheMainScene) {
  ResultPopup_GuildBoss* popup = Show("InitializeWinReplay", nullptr);
  ASSERT_NE(popup, nullptr);
  bool loading = true;
  ResultPopupBase::IsLoading = [&loading] { return loading; };
  popup->OnExit();
  EXPECT_TRUE(stage.asked.empty());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ResultPopup_GuildBoss>());
  loading = false;
  popup->OnNext();
  EXPECT_EQ(stage.asked, (std::vector<std::string>{"main"}));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ResultPopup_GuildBoss>());
}

}  // namespace
