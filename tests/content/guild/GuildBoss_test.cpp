// The guild boss in the guild manager: the reward steps a damage works towards and has reached,
// the drop preview of a step's chests, the selected boss's reward group, and the boss requests
// against the loopback game server: what each sends, how its reply changes the boss records, the
// guild's points and the wallet, and in which order the callback and the refresh event run.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "content/guild/GuildManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/GuildTables.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;

constexpr int64_t kMe = 7;  // the logged-in player

class BossRewardUi final : public contenttest::QuietRewardUi {
 public:
  explicit BossRewardUi(Trace& trace) : trace_(trace) {}
  void ShowRewardBag(Shared<D::SProperty> bag, std::function<void()> exit,
                     std::vector<int32_t> ignore) override {
    trace_.push_back(std::string("reward popup") + (bag ? "" : " none") + (exit ? " exit" : "") +
                     (ignore.empty() ? "" : " ignore"));
  }

 private:
  Trace& trace_;
};

class GuildBoss : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto settings = std::make_shared<TableData::TableData_Guild>(*group->GuildTable->List.front());
    settings->HuntingCount = 3;
    group->GuildTable->List.front() = settings;
    // Boss 1 (reward group 10) is always open, boss 2 (group 20) opens for 5 hours at 300 points.
    const struct {
      int index, group, contribution, hours;
    } bosses[] = {{1, 10, 0, 0}, {2, 20, 300, 5}};
    for (const auto& b : bosses) {
      auto row = registrytest::AddRow(group->GuildBossTable);
      row->index = b.index;
      row->HuntingRewardID = b.group;
      row->RequireContribution = b.contribution;
      row->RemainTime = b.hours;
      row->BossID = 900 + b.index;
    }
    // Group 10: steps 1 to 3 from 1000, 5000 and 20000; group 20: one step of threshold 50.
    const struct {
      int group, step;
      int64_t threshold;
      int rateA;
      const char* equipA;
      int rateB;
      const char* equipB;
    } steps[] = {
        {10, 1, 1000, 5, "101", 0, "102"},
        {10, 2, 5000, 5, "102,x", 5, ""},
        {10, 3, 20000, 5, "103", 5, "104,999"},
        {20, 1, 50, 0, "", 0, ""},
    };
    for (const auto& s : steps) {
      auto row = registrytest::AddRow(group->GuildHuntingRewardTable);
      row->index = s.group * 10 + s.step;
      row->HuntingRewardID = s.group;
      row->HuntingRewardStep = s.step;
      row->StepUpDamage = s.threshold;
      row->HuntingBasicReward = "CURRENCY,GOLD,1";
      row->HuntingChestARate = s.rateA;
      row->HuntingEquipA = s.equipA;
      row->HuntingChestBRate = s.rateB;
      row->HuntingEquipB = s.equipB;
    }
    for (int id : {101, 102, 103, 104}) {
      auto equip = registrytest::AddRow(group->EquipmentTable);
      equip->Index = id;
      equip->Grade = id;  // pieces of one type need grades of their own
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    contenttest::LogIn(game_);
    MercenaryManager::Instance();  // its start asks for the lend list; the finish applies to it
    Done();
    TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 1, 12));
    RewardEnvironment::SetUi(std::make_shared<BossRewardUi>(trace));
    RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) { wallet = c ? c->gold : -1; };
    guild().m_huntingRewardID = 0;
    guild().SelectBoss = -1;
    guild().m_guildBossDataList = MakeSharedList<Shared<D::SGuildBoss>>();
    guild().m_playerGuild = std::make_shared<D::SGuild>();
    guild().m_playerGuild->point = 1000;
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    GuildManager::OnRefreshBoss.clear();
    guild().m_playerGuild = nullptr;
    RequestTestOn::TearDown();
  }
  GuildManager& guild() { return *GuildManager::Instance(); }
  Shared<D::SGuildBoss> AddBoss(int32_t index, int32_t count, int64_t last, int64_t top,
                                int64_t topPlayer = 50) {
    auto boss = std::make_shared<D::SGuildBoss>();
    boss->index = index;
    boss->count = count;
    boss->lastdamage = last;
    boss->topdamage = top;
    boss->topplayerid = topPlayer;
    guild().m_guildBossDataList->push_back(boss);
    return boss;
  }
  gametest::Fields LastFields() const { return game_.requests().back().fields; }
  std::string LastPath() const { return game_.requests().back().path; }
  static std::string Token() { return std::string(nettest::kToken); }

  Trace trace;
  int64_t wallet = 0;  // the gold of the last wallet a reply replaced
};

struct StepCase {
  int64_t damage;
  int32_t next, reached;
  int64_t nextThreshold;
};

TEST_F(GuildBoss, ADamageWorksTowardsTheNextStepAndHasReachedThePreviousOne) {
  const StepCase cases[] = {
      {0, 1, 1, 1000},
      {500, 1, 1, 1000},
      {999, 1, 1, 1000},
      {1000, 2, 1, 5000},
      {3000, 2, 1, 5000},
      {5000, 3, 2, 20000},
      {19999, 3, 2, 20000},
      // Every threshold reached: one step beyond the last, on its threshold.
      {20000, 4, 4, 20000},
      {25000, 4, 4, 20000},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.damage);
    const auto next = GuildManager::GetGuildHuntingRewardData(10, c.damage);
    const auto reached = GuildManager::GetGuildHuntingRewardDataByPrev(10, c.damage);
    ASSERT_TRUE(next && reached);
    EXPECT_EQ(next->HuntingRewardStep, c.next);
    EXPECT_EQ(next->StepUpDamage, c.nextThreshold);
    EXPECT_EQ(reached->HuntingRewardStep, c.reached);
  }
  // The step beyond the last keeps the last row's index and group and has no rewards.
  const auto beyond = GuildManager::GetGuildHuntingRewardDataByPrev(10, 25000);
  EXPECT_EQ(beyond->index, 103);
  EXPECT_EQ(beyond->HuntingRewardID, 10);
  EXPECT_EQ(beyond->HuntingBasicReward, "");
  EXPECT_EQ(beyond->HuntingChestARate, 0);
  EXPECT_EQ(beyond->HuntingEquipA, "");
  // A group without rows has no step, and nothing is one step past nothing.
  EXPECT_FALSE(GuildManager::GetGuildHuntingRewardData(77, 0));
  EXPECT_FALSE(GuildManager::GetGuildHuntingRewardDataByPrev(77, 0));
  EXPECT_FALSE(GuildManager::CreateDummyTable(nullptr));
}

TEST_F(GuildBoss, TheSelectedBossesStepsComeFromItsOwnGroupEvenAfterAnotherBossWasAsked) {
  guild().SelectBoss = 1;
  ASSERT_NE(guild().GetGuildHuntingRewardData(3000), nullptr);
  EXPECT_EQ(guild().GetGuildHuntingRewardData(3000)->HuntingRewardStep, 2);
  EXPECT_EQ(guild().m_huntingRewardID, 10);
  // Choosing boss 2 without a battle: its group, not the one cached for boss 1.
  guild().SelectBoss = 2;
  ASSERT_NE(guild().GetGuildHuntingRewardData(3000), nullptr);
  EXPECT_EQ(guild().GetGuildHuntingRewardData(3000)->HuntingRewardStep, 2);  // beyond step 1
  EXPECT_EQ(guild().GetGuildHuntingRewardData(3000)->StepUpDamage, 50);
  EXPECT_EQ(guild().GetGuildHuntingRewardDataByPrev(10)->HuntingRewardStep, 1);
  EXPECT_EQ(guild().m_huntingRewardID, 20);
  // No boss row: no group, no step.
  guild().SelectBoss = 9;
  EXPECT_EQ(guild().GetGuildHuntingRewardData(0), nullptr);
  EXPECT_FALSE(guild().GetGuildHuntingRewardDataByPrev(0));
}

TEST_F(GuildBoss, TheDropPreviewDrawsOnePieceFromEachChestOfTheDamagesStep) {
  const struct {
    int64_t damage;
    std::vector<std::vector<int32_t>> choices;  // one entry per chest shown, its possible pieces
  } cases[] = {
      {0, {{101}}},             // step 1: chest B has no rate
      {1000, {{102}}},          // step 2: "x" never drawn, chest B's empty list gives nothing
      {5000, {{103}, {104}}},   // step 3: 999 has no row, so chest B shows 104 or nothing
      {25000, {{103}, {104}}},  // beyond every threshold: the last step's chests
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    for (int draw = 0; draw < 20; ++draw) {
      const RewardList drops = GuildManager::GetHuntingDropItem(1, c.damage);
      ASSERT_GE(drops.size(), 1u);
      ASSERT_LE(drops.size(), c.choices.size());
      EXPECT_EQ(drops[0].Equip.tEquipment->Index, c.choices[0][0]);
      for (size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].wealth, D::Wealth::EQUIP);
        EXPECT_EQ(drops[i].Equip.Amount, 1);
      }
      if (drops.size() == 2) {
        EXPECT_EQ(drops[1].Equip.tEquipment->Index, c.choices[1][0]);
      }
    }
  }
  // No rate anywhere, an unknown boss: nothing.
  EXPECT_TRUE(GuildManager::GetHuntingDropItem(2, 0).empty());
  EXPECT_TRUE(GuildManager::GetHuntingDropItem(9, 0).empty());
}

TEST_F(GuildBoss, EveryBossRequestSendsItsFieldsToItsAddress) {
  guild().SelectBoss = 2;
  const std::string t = Token();
  const contenttest::SentCall calls[] = {
      {"/Guild/BossOpen",
       "GET",
       [&] { guild().Send_BossOpen(2, nullptr); },
       {{"bossindex", "2"}, {"token", t}}},
      {"/Guild/Finish",
       "GET",
       [&] { guild().Send_BossFinish("st", "pd", 1234, "hp", 10.0, nullptr); },
       {{"lcp", "1234"}, {"statistics", "st"}, {"playdata", "pd"}, {"hpmps", "hp"}, {"token", t}}},
      {"/Guild/MopUp",
       "GET",
       [&] { guild().Send_SweepBoss(2, nullptr); },
       {{"bossindex", "2"}, {"token", t}}},
      {"/Guild/BossHistory",
       "GET",
       [&] { guild().Send_BossHistory(2, nullptr); },
       {{"bossindex", "2"}, {"token", t}}},
      {"/Guild/Ranking",
       "GET",
       [&] { guild().Send_BossGuildPersonDamageRanking(2, nullptr); },
       {{"index", "2"}, {"token", t}}},
      {"/Guild/GuildRanking",
       "GET",
       [&] { guild().Send_BossGuildDamageRanking(2, nullptr); },
       {{"index", "2"}, {"token", t}}},
  };
  for (Action a : {Action::BossOpen, Action::Finish, Action::MopUp, Action::BossHistory,
                   Action::Ranking, Action::GuildRanking})
    Answer(Area::Guild, a, "");
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(GuildBoss, AnUnlockReplacesTheRecordWithFullTriesAndPaysThePointsBeforeTheRefresh) {
  AddBoss(1, 2, 0, 0);
  AddBoss(2, 0, 7, 900);
  GuildManager::OnRefreshBoss.add([this] { trace.push_back("refresh"); });
  Answer(Area::Guild, Action::BossOpen, R"("lastdamage":4321)");
  guild().Send_BossOpen(2, [this] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(trace, (Trace{"callback", "refresh"}));
  EXPECT_EQ(guild().GetConsumeGuildPoint(), 700);
  ASSERT_EQ(guild().GetUnlockBossList()->size(), 2u);
  const auto boss = guild().FindUnlockBoss(2);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->count, 3);
  EXPECT_EQ(boss->lastdamage, 4321);
  EXPECT_EQ(boss->topdamage, 0);
  EXPECT_EQ(boss->topplayerid, 0);
  // Five hours after the reply (the test clock runs on in real time).
  const engine::TimeSpan late = boss->expire - testsupport::At(2024, 3, 1, 17);
  EXPECT_GE(late.ticks(), 0);
  EXPECT_LT(late.ticks(), engine::TimeSpan::from_minutes(1).ticks());
  EXPECT_EQ(guild().FindUnlockBoss(1)->count, 2);
  EXPECT_EQ(guild().FindUnlockBoss(3), nullptr);

  // A refused unlock changes nothing and calls nobody.
  trace.clear();
  game_.answer_result(Area::Guild, Action::BossOpen, 5);
  guild().Send_BossOpen(2, [this] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(guild().GetConsumeGuildPoint(), 700);
  EXPECT_EQ(trace, Trace{});
}

TEST_F(GuildBoss, AFinishStoresTheTriesAndTheDamageAndRaisesTheBestOnlyWhenHigher) {
  const struct {
    double damage;
    int64_t top;
    int64_t wantLast, wantTop, wantTopPlayer;
  } cases[] = {
      {1234.9, 1000, 1234, 1234, kMe},  // truncated, above the best
      {800.5, 1000, 800, 1000, 50},     // below the best: the best stays
      {1000.0, 1000, 1000, 1000, 50},   // equal: the best stays
  };
  guild().SelectBoss = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    guild().m_guildBossDataList->clear();
    const auto boss = AddBoss(1, 3, 5, c.top);
    Answer(Area::Guild, Action::Finish,
           R"("huntingcount":1,"currency":{"gold":900},"gain":{"currency":{"gold":40}},)"
           R"("usemercenary":{"guildboss":2})");
    int64_t gained = -1;
    guild().Send_BossFinish("s", "p", 1, "h", c.damage, [&](Shared<D::SProperty> gain) {
      gained = gain && gain->currency ? gain->currency->gold : 0;
    });
    Done();
    EXPECT_EQ(gained, 40);
    EXPECT_EQ(wallet, 900);
    EXPECT_EQ(MercenaryManager::Instance()->UseMercenary.guildboss, 2);
    EXPECT_EQ(boss->count, 1);
    EXPECT_EQ(boss->lastdamage, c.wantLast);
    EXPECT_EQ(boss->topdamage, c.wantTop);
    EXPECT_EQ(boss->topplayerid, c.wantTopPlayer);
  }
  // Without a record of the selected boss the wallet still changes and the action runs.
  guild().SelectBoss = 2;
  Answer(Area::Guild, Action::Finish, R"("huntingcount":1,"currency":{"gold":77})");
  bool called = false;
  guild().Send_BossFinish("s", "p", 1, "h", 5.0, [&](auto) { called = true; });
  Done();
  EXPECT_TRUE(called);
  EXPECT_EQ(wallet, 77);
  EXPECT_EQ(guild().FindUnlockBoss(2), nullptr);
  // A refused finish reaches the failure handler with its code.
  game_.answer_result(Area::Guild, Action::Finish, 12);
  int32_t failedWith = 0;
  guild().Send_BossFinish("s", "p", 1, "h", 5.0, nullptr, [&](int32_t code) { failedWith = code; });
  Done();
  EXPECT_EQ(failedWith, 12);
}

TEST_F(GuildBoss, ASweepShowsItsRewardSetsTheTriesAndRaisesTheBestToTheLastDamage) {
  const struct {
    int64_t last, top;
    int64_t wantTop, wantTopPlayer;
  } cases[] = {{3000, 1000, 3000, kMe}, {3000, 5000, 5000, 50}};
  for (const auto& c : cases) {
    guild().m_guildBossDataList->clear();
    const auto boss = AddBoss(1, 3, c.last, c.top);
    trace.clear();
    Answer(Area::Guild, Action::MopUp, R"("huntingcount":2,"gain":{"currency":{"gold":5}})");
    guild().Send_SweepBoss(1, [this] { trace.push_back("callback"); });
    Done();
    EXPECT_EQ(trace, (Trace{"reward popup", "callback"}));
    EXPECT_EQ(boss->count, 2);
    EXPECT_EQ(boss->lastdamage, c.last);
    EXPECT_EQ(boss->topdamage, c.wantTop);
    EXPECT_EQ(boss->topplayerid, c.wantTopPlayer);
  }
}

TEST_F(GuildBoss, RecordsAndRankingsReachTheirCallbacksAndTheRankingsAreKept) {
  Answer(Area::Guild, Action::BossHistory,
         R"("histories":[{"playerid":3,"nickname":"a","damage":99},{"playerid":4,"damage":5}])");
  std::vector<int64_t> damages;
  guild().Send_BossHistory(1, [&](SharedList<Shared<D::SGuildBossHistory>> list) {
    for (const auto& h : *list) damages.push_back(h->damage);
  });
  Done();
  EXPECT_EQ(damages, (std::vector<int64_t>{99, 5}));

  Answer(Area::Guild, Action::Ranking, R"("myrank":4,"myscore":70)");
  Answer(Area::Guild, Action::GuildRanking, R"("myrank":2,"myscore":900)");
  int32_t person = 0, guildRank = 0;
  guild().Send_BossGuildPersonDamageRanking(1, [&](auto res) { person = res->myrank; });
  guild().Send_BossGuildDamageRanking(1, [&](auto res) { guildRank = res->myrank; });
  Done();
  EXPECT_EQ(person, 4);
  EXPECT_EQ(guildRank, 2);
  ASSERT_NE(guild().GetBossDamagePersonRankData(), nullptr);
  EXPECT_EQ(guild().GetBossDamagePersonRankData()->myscore, 70);
  ASSERT_NE(guild().GetBossDamageGuildRankData(), nullptr);
  EXPECT_EQ(guild().GetBossDamageGuildRankData()->myscore, 900);
}

}  // namespace
