// The world boss manager: the 14-day schedule by server date, the step rows and the boss's HP,
// the mission rows of today's and yesterday's boss, the banner and tutorial keys, the red dots,
// the routing of OpenPopup, and the four calls against the loopback game server with their
// fields and their replies applied in order.

#include "content/worldboss/WorldBossManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using gametest::Action;
using gametest::Area;
namespace D = ZKShare::Define;
using Boss = WorldBossManager::BossData;

// A test date at a full hour. The optional from from_fields is dereferenced without a check, so
// the fields must form a real calendar date.
engine::DateTime Day(int year, int month, int day, int hour = 0) {
  return *engine::DateTime::from_fields(year, month, day, hour, 0, 0);
}

// The day of the schedule, for the traces.
std::string DayText(engine::DateTime now) {
  // Counts from 18 October 2021, the first day of the first cycle, which reads as day 0; 1
  // November 2021 reads as day 14.
  return "day " + std::to_string((now - Day(2021, 10, 18)).days());
}

// The rows follow one rule: with c full 14-day cycles passed and d days into the current one, the
// step is d + 1 and the boss index is 7c + d - 2. For 1 January 2022, 75 = 5 * 14 + 5, so the step
// is 6 and the index 35 + 5 - 2 = 38. A boss is out while the step is 7 or less.
TEST(WorldBossSchedule, TheCycleOpensSevenDaysAndListsYesterdaysBossAsClosed) {
  struct Case {
    engine::DateTime now;
    int32_t index, step;
    bool open;
    std::vector<int32_t> openList, closeList;
  };
  // The index runs on through the closed week, so it does not name a boss that is out by itself:
  // 25 October and 1 November both give 5, and only the second is open. The first day of a cycle
  // closes nothing, because the day before it had no boss. The rows at hour 23 show that the time
  // of day does not move the step.
  const Case cases[] = {
      {Day(2021, 10, 18), -2, 1, true, {-2}, {}},
      {Day(2021, 10, 19, 23), -1, 2, true, {-1}, {-2}},
      {Day(2021, 10, 24), 4, 7, true, {4}, {3}},
      {Day(2021, 10, 25), 5, 8, false, {}, {4}},
      {Day(2021, 10, 26), 6, 9, false, {}, {}},
      {Day(2021, 10, 31, 23), 11, 14, false, {}, {}},
      {Day(2021, 11, 1), 5, 1, true, {5}, {}},
      {Day(2021, 11, 2), 6, 2, true, {6}, {5}},
      {Day(2021, 11, 8), 12, 8, false, {}, {11}},
      // 75 days: the sixth cycle's day 5.
      {Day(2022, 1, 1), 38, 6, true, {38}, {37}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DayText(c.now));
    Boss boss;
    // A stale entry, so that a Compute which only appended to the list would fail every row.
    boss.openList = {99};
    boss.Compute(c.now);
    EXPECT_EQ(boss.bossIndex, c.index);
    EXPECT_EQ(boss.stepId, c.step);
    EXPECT_EQ(boss.isOpen, c.open);
    EXPECT_EQ(boss.openList, c.openList);
    EXPECT_EQ(boss.closeList, c.closeList);
    // The connect day is the day on which yesterday's boss is still listed as closed; it can fall
    // on an open day or on step 8.
    EXPECT_EQ(boss.isConnectDay, !c.closeList.empty());
  }
}

// Steps 1 and 2 with a mission row each, boss unit 500 at level 30 (tier 3), grade 4.
void WorldBossTables() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t step : {1, 2}) {
    auto row = registrytest::AddRow(group->WorldBossStepTable);
    // The battle ID carries the step (71 and 72), so a test can tell which row was read; boss,
    // level and grade are the same in both rows.
    row->StepID = step, row->BattleID = 70 + step, row->WorldBossID = 500;
    row->WorldBossLevel = 30, row->WorldBossGrade = 4;
    row->BasicReward = "CURRENCY,GOLD,10",
    row->StepReward = "CURRENCY,GOLD," + std::to_string(step);
    auto mission = registrytest::AddRow(group->WorldBossMissionTable);
    // Mission indexes are 11 for step 1 and 12 for step 2, again to show the step a lookup used.
    mission->Index = 10 + step, mission->StepID = step, mission->MissionStep = 1;
  }
  // The step rows hold no tier; this row is what turns boss level 30 into tier 3 for the HP
  // lookup.
  auto level = registrytest::AddRow(group->UnitLVTable);
  level->LV = 30, level->Tier = 3;
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
  // the SetUp that called it.
  ASSERT_TRUE(TableManager::Init(group).ok());
}

class WorldBoss : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    WorldBossTables();
    RewardEnvironment::SetUi(rewards_);
    // Passes the currency of a reply on to the account, which lets the tests read it back through
    // GetCurrency.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    // Answers true for the world boss alone, so asking about another content type would look
    // locked. The hooks capture this fixture, so TearDown has to clear them before it is
    // destroyed.
    WorldBossHooks::IsUnlockContent = [this](ContentType type) {
      return unlocked_ && type == ContentType::WorldBoss;
    };
    WorldBossHooks::OpenBossPopup = [this] { opened_.push_back("boss"); };
    WorldBossHooks::OpenMissionPopup = [this](int32_t i) {
      opened_.push_back("missions " + std::to_string(i));
    };
    // Day 2 of a cycle: boss 6 out, boss 5 closed.
    boss().m_bossData.Compute(Day(2021, 11, 2));
  }
  void TearDown() override {
    WorldBossHooks::IsUnlockContent = nullptr;
    WorldBossHooks::OpenBossPopup = nullptr;
    WorldBossHooks::OpenMissionPopup = nullptr;
    // SetUp does not install this one; the HP test does, with a lambda that refers to its own
    // locals, so it must not outlive that test.
    WorldBossHooks::DefaultStatHp = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::SetUi(nullptr);
    RequestTestOn::TearDown();
  }
  WorldBossManager& boss() { return *WorldBossManager::Instance(); }
  // Records the bags shown.
  class Bags : public contenttest::QuietRewardUi {
   public:
    // Keeps the bag only; the function handed over with it is dropped and does not run.
    void ShowRewardBag(Shared<D::SProperty> bag, std::function<void()>,
                       std::vector<int32_t>) override {
      shown.push_back(std::move(bag));
    }
    std::vector<Shared<D::SProperty>> shown;
  };
  std::shared_ptr<Bags> rewards_ = std::make_shared<Bags>();
  bool unlocked_ = true;
  std::vector<std::string> opened_;
};

TEST_F(WorldBoss, TodaysStepRowGivesTheBattleAndTheBossHpComesFromItsDefaultStats) {
  boss().m_bossData.Compute(Day(2021, 11, 1));  // step 1
  EXPECT_EQ(boss().GetBattleID(), 71);
  EXPECT_EQ(boss().GetBossID(), 500);
  EXPECT_EQ(boss().GetBossLevel(), 30);
  EXPECT_EQ(boss().GetBossGrade(), 4);
  EXPECT_EQ(boss().GetBossStepReward(), "CURRENCY,GOLD,1");
  EXPECT_EQ(boss().GetBossBasicReward(), "CURRENCY,GOLD,10");
  std::vector<std::string> asked;
  // Records its arguments as unit/level/grade/tier. The fractional result shows that the HP is cut
  // to a whole number and not rounded, as rounding would give 123457.
  WorldBossHooks::DefaultStatHp = [&](int32_t unit, int32_t level, int32_t grade, int32_t tier) {
    asked.push_back(std::to_string(unit) + "/" + std::to_string(level) + "/" +
                    std::to_string(grade) + "/" + std::to_string(tier));
    return 123456.9;
  };
  // The argument is the step to look up, independent of today's step, which is 1 here.
  EXPECT_EQ(WorldBossManager::GetBossHp(2), 123456);  // truncated
  EXPECT_EQ(asked, (std::vector<std::string>{"500/30/4/3"}));
  EXPECT_EQ(WorldBossManager::GetBossHp(9), 0);  // no step row
  // Without a step row the getters fall back to 0 and empty text.
  boss().m_bossData.Compute(Day(2021, 11, 9));   // step 9: no row
  EXPECT_EQ(boss().GetBattleID(), 0);
  EXPECT_EQ(boss().GetBossStepReward(), "");
}

TEST_F(WorldBoss, TheClosedBossReadsYesterdaysMissions) {
  struct Case {
    engine::DateTime now;
    int32_t index;
    std::vector<int32_t> missions;
  };
  // Boss 5 gives mission 11 both on its own day and on the day after, when the step has moved on
  // to 2: a closed boss is looked up with yesterday's step. Boss 11 closes on step 8, so step 7 is
  // used, which has no mission row here and yields an empty list.
  for (const Case& c : {Case{Day(2021, 11, 2), 6, {12}}, Case{Day(2021, 11, 2), 5, {11}},
                        Case{Day(2021, 11, 1), 5, {11}}, Case{Day(2021, 11, 8), 11, {}}}) {
    SCOPED_TRACE(c.index);
    boss().m_bossData.Compute(c.now);
    std::vector<int32_t> indexes;
    for (const auto& row : boss().GetWorldBossMissionTableData(c.index))
      indexes.push_back(row->Index);
    EXPECT_EQ(indexes, c.missions);
  }
}

TEST_F(WorldBoss, TheBannerAndTutorialAreOfferedOncePerDeviceWhileABossIsOut) {
  struct Step {
    const char* what;
    bool result;
  };
  // Boss 6 is out; its banner marks its tutorial too.
  const auto run = [&](const char* what) {
    const std::string w = what;
    if (w == "banner") return boss().IsShowBanner();
    if (w == "tutorial") return boss().IsShowTutorial(false);
    return boss().IsShowTutorial(true);
  };
  // The order matters, since each call sees the marks left by those before it. Asking with false
  // only looks, so it can be true twice; asking with true answers and then marks, so the next look
  // is false. The tutorial's mark leaves the banner alone, which is still offered once.
  for (const Step& s : {Step{"tutorial", true}, Step{"tutorial", true}, Step{"tutorial!", true},
                        Step{"tutorial", false}, Step{"banner", true}, Step{"banner", false}}) {
    EXPECT_EQ(run(s.what), s.result) << s.what;
  }
  EXPECT_FALSE(DataStorage::DATA_WORLDBOSS::IsShowBanner(6));
  EXPECT_FALSE(DataStorage::DATA_WORLDBOSS::IsShowTutorial(6));
  // The next boss: the banner first marks both.
  boss().m_bossData.Compute(Day(2021, 11, 3));
  // Boss 7 is new to the device. Its tutorial was not asked for before, so the false below can
  // only come from the banner's mark.
  EXPECT_TRUE(boss().IsShowBanner());
  EXPECT_FALSE(boss().IsShowTutorial(false));
  // Banner off, locked, or no boss out: nothing offered, nothing marked.
  boss().m_bossData.Compute(Day(2021, 11, 4));
  // The switch holds back the tutorial as well as the banner.
  boss().SetBanner(false);
  EXPECT_FALSE(boss().IsShowBanner());
  EXPECT_FALSE(boss().IsShowTutorial(true));
  boss().SetBanner(true);
  unlocked_ = false;
  EXPECT_FALSE(boss().IsShowBanner());
  unlocked_ = true;
  // Boss 8 was asked for while the banner was off and while the content was locked. Both keys must
  // still be unused, or the player would lose the offer without having seen it.
  EXPECT_TRUE(DataStorage::DATA_WORLDBOSS::IsShowBanner(8));
  EXPECT_TRUE(DataStorage::DATA_WORLDBOSS::IsShowTutorial(8));
  // Step 9 lies in the closed week, so the unlocked content and the banner switch are not enough.
  boss().m_bossData.Compute(Day(2021, 11, 9));
  EXPECT_FALSE(boss().IsShowTutorial(true));
}

TEST_F(WorldBoss, VisibilityAndRedDotsNeedTheContentUnlocked) {
  struct Case {
    engine::DateTime now;
    bool unlocked, emergence, closed;
  };
  // The two flags are independent: the second day of a cycle has both, the first only the boss
  // that is out, step 8 only the closed one and step 9 neither. The last row repeats the date of
  // the first with the content locked, which turns both off.
  for (const Case& c :
       {Case{Day(2021, 11, 2), true, true, true}, Case{Day(2021, 11, 1), true, true, false},
        Case{Day(2021, 11, 8), true, false, true}, Case{Day(2021, 11, 9), true, false, false},
        Case{Day(2021, 11, 2), false, false, false}}) {
    SCOPED_TRACE(DayText(c.now));
    unlocked_ = c.unlocked;
    boss().m_bossData.Compute(c.now);
    EXPECT_EQ(boss().IsEmergence(), c.emergence);
    EXPECT_EQ(boss().IsShowCloseBoss(), c.closed);
  }
  unlocked_ = true;
  // A null list counts as empty and clears the dots.
  boss().SetMissionReddot(nullptr);
  EXPECT_TRUE(boss().m_missionReddots.empty());
  boss().SetMissionReddot(MakeSharedList<int32_t>({5, 6}));
  // Setting a dot already listed adds no duplicate, and clearing one that is absent does nothing,
  // so the list stays 5, 6. Below, clearing 5 and setting 7 leaves 6, 7, with the new one at the
  // end.
  boss().SetMissionReddot(6, true);
  boss().SetMissionReddot(9, false);
  EXPECT_EQ(boss().m_missionReddots, (std::vector<int32_t>{5, 6}));
  boss().SetMissionReddot(5, false);
  boss().SetMissionReddot(7, true);
  EXPECT_EQ(boss().m_missionReddots, (std::vector<int32_t>{6, 7}));
  EXPECT_TRUE(boss().IsMissionReddot(6));
  EXPECT_FALSE(boss().IsMissionReddot(5));
  unlocked_ = false;
  // Mission 6 is still listed; the lock alone hides its dot.
  EXPECT_FALSE(boss().IsMissionReddot(6));
  boss().SetAttackBossIndex(MakeSharedList<int32_t>({3}));
  boss().AddAttackBossIndex(3);
  boss().AddAttackBossIndex(4);
  EXPECT_EQ(boss().m_attackBossIndexList, (std::vector<int32_t>{3, 4}));
  // The content is still locked at this point: the attacked bosses, unlike the red dots, do not
  // depend on the unlock.
  EXPECT_TRUE(boss().IsAttackBoss(4));
  EXPECT_FALSE(boss().IsAttackBoss(6));
}

TEST_F(WorldBoss, OpenPopupRoutesTheClosedBossToItsMissionsAndTodaysToTheBossScreen) {
  struct Case {
    engine::DateTime now;
    int32_t index;
    std::optional<std::string> opened;
    std::optional<std::string> bossindex;  // of the Enter request
  };
  // An index of -1 means today's boss and is sent as its real index, 6 on 2 November. On 8
  // November no boss is out, so -1 and today's own index 12 send no request and open nothing,
  // while 11, closed that day, still leads to its missions.
  const Case cases[] = {
      {Day(2021, 11, 2), -1, "boss", "6"},
      {Day(2021, 11, 2), 6, "boss", "6"},
      {Day(2021, 11, 2), 5, "missions 5", "5"},  // closed, while today's boss is out
      {Day(2021, 11, 8), 11, "missions 11", "11"},
      {Day(2021, 11, 8), -1, std::nullopt, std::nullopt},
      {Day(2021, 11, 8), 12, std::nullopt, std::nullopt},
  };
  Answer(Area::WorldBoss, Action::Enter, R"("data":{"damage":40,"count":2})");
  for (const Case& c : cases) {
    SCOPED_TRACE(DayText(c.now) + " " + std::to_string(c.index));
    boss().m_bossData.Compute(c.now);
    opened_.clear();
    // The request log grows over the cases, so its last entry counts for this case only if the log
    // got longer.
    const size_t sent = game_.requests().size();
    boss().OpenPopup(c.index);
    Done();
    const auto got = game_.requests();
    std::optional<std::string> bossindex;
    if (got.size() > sent) {
      for (const auto& [name, value] : got.back().fields)
        if (name == "bossindex") bossindex = value;
    }
    EXPECT_EQ(bossindex, c.bossindex);
    EXPECT_EQ(opened_.empty() ? std::nullopt : std::optional(opened_.front()), c.opened);
  }
  EXPECT_EQ(boss().GetDamage(), 40);
}

TEST_F(WorldBoss, EachCallSendsItsFields) {
  for (auto action : {Action::Enter, Action::Take, Action::Begin, Action::Finish})
    Answer(Area::WorldBoss, action, "");
  const std::string token(nettest::kToken);
  // Some arguments stay on the client: the list position 0 of the take and the 5000.0 of the
  // finish are not among the fields. The begin call takes no boss index and sends today's, 6 from
  // the fixture's date. The win flag goes out as the text "True".
  const contenttest::SentCall calls[] = {
      {"/WorldBoss/Enter",
       "GET",
       [&] { boss().Send_Enter(6, nullptr); },
       {{"bossindex", "6"}, {"token", token}}},
      {"/WorldBoss/Take",
       "GET",
       [&] { boss().Send_Take(0, 5, 11, nullptr); },
       {{"bossindex", "5"}, {"index", "11"}, {"token", token}}},
      {"/WorldBoss/Begin",
       "GET",
       [&] { boss().Send_BeginBattle("1;2", nullptr); },
       {{"bossindex", "6"}, {"heroids", "1;2"}, {"token", token}}},
      {"/WorldBoss/Finish",
       "GET",
       [&] { boss().Send_FinishBattle("st", "play", 900, "1;2", 5000.0, true, nullptr); },
       {{"lcp", "900"},
        {"statistics", "st"},
        {"playdata", "play"},
        {"hpmps", "1;2"},
        {"win", "True"},
        {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

TEST_F(WorldBoss, ATakeReplacesTheMissionAtItsPositionAndAFinishMarksTodaysBoss) {
  Answer(
      Area::WorldBoss, Action::Enter,
      R"("data":{"damage":10,"count":3,"missions":[{"index":11,"status":1},{"index":12,"status":0}]})");
  boss().Send_Enter(6, nullptr);
  Done();
  Answer(
      Area::WorldBoss, Action::Take,
      R"("currency":{"gold":800},"gain":{"currency":{"gold":5}},"mission":{"index":11,"status":3})");
  int called = 0;
  // The 0 is the position in the mission list to replace, 11 the mission's index. The reply's
  // "currency" is the new balance, 800, and not an amount to add; the gain goes to the reward bag.
  boss().Send_Take(0, 6, 11, [&] { ++called; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 800);
  ASSERT_EQ(rewards_->shown.size(), 1u);
  const auto missions = boss().GetMissionList();
  ASSERT_EQ(missions->size(), 2u);
  EXPECT_EQ((*missions)[0]->status, 3);
  EXPECT_EQ((*missions)[1]->index, 12);
  // A take without a mission or gain keeps the list and shows nothing.
  Answer(Area::WorldBoss, Action::Take, "");
  // Position 1 would be replaced if the reply held a mission; it has none, so the status stays 0.
  boss().Send_Take(1, 6, 12, nullptr);
  Done();
  EXPECT_EQ(rewards_->shown.size(), 1u);
  EXPECT_EQ((*boss().GetMissionList())[1]->status, 0);

  Answer(
      Area::WorldBoss, Action::Finish,
      R"("currency":{"gold":900},"gain":{"currency":{"gold":7}},"data":{"damage":60,"clear":true})");
  Shared<D::SProperty> gain;
  // Finishing twice shows that today's boss is listed once and that the balance is set, not
  // summed: it ends at 900.
  for (int i = 0; i < 2; ++i) {
    boss().Send_FinishBattle("", "", 0, "", 0.0, true, [&](Shared<D::SProperty> g) { gain = g; });
    Done();
  }
  ASSERT_TRUE(gain && gain->currency);
  EXPECT_EQ(gain->currency->gold, 7);
  EXPECT_EQ(boss().m_attackBossIndexList, (std::vector<int32_t>{6}));
  EXPECT_TRUE(boss().GetClear());
  EXPECT_EQ(boss().GetDamage(), 60);
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 900);
}

TEST_F(WorldBoss, AFailedCallChangesNothing) {
  // A successful call first, so that damage 10 is there to be kept when the later ones fail.
  Answer(Area::WorldBoss, Action::Enter, R"("data":{"damage":10})");
  boss().Send_Enter(6, nullptr);
  Done();
  // The HTTP status is 200; the non-zero result in the body is what makes the call fail, and it is
  // the code the failure callback receives.
  for (Action action : {Action::Enter, Action::Take, Action::Finish})
    game_.answer(Area::WorldBoss, action, gametest::Reply(200, R"({"result":17})"));
  int called = 0;
  // Empty until the failure callback runs, which keeps "not called" apart from any code.
  std::optional<int32_t> failed;
  // The boss screen opens only after a successful enter, so the refusal leaves opened_ empty.
  boss().OpenPopup(6);
  boss().Send_Take(0, 6, 11, [&] { ++called; });
  boss().Send_FinishBattle(
      "", "", 0, "", 0.0, true, [&](auto) { ++called; }, [&](int32_t code) { failed = code; });
  Done();
  EXPECT_EQ(called, 0);
  EXPECT_EQ(failed, 17);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(boss().GetDamage(), 10);
  EXPECT_TRUE(boss().m_attackBossIndexList.empty());
}

}  // namespace
