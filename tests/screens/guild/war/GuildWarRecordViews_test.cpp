// The guild war's ranking rows, battle records and season result: the medals and places of the
// ranking, the score texts and the winner of a fight, the history against the loopback game
// server with its rows and statistics, and the season result's medal, place, guild points and
// rewards, showing nothing for data the tables do not hold.

#include "screens/guild/war/GuildWarRecordViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

// Shared setup for the three record views: one season tier, one reward row, a fixed time and an
// own guild named "Ours". The tests check their expected texts and amounts against these values,
// so changing one here means changing the cases below as well.
class GuildWarRecordScreens : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    BattleGraphTemplates::Register();
    GuildWarRecords::Register();
    // The tables are filled first and handed to TableManager::Init only when complete. A row added
    // after that call would not be covered by the check on its result.
    auto group = registrytest::MakeMinimalGroup();
    group->GuildWarRankTable = std::make_shared<TableData::GuildWarRankTable>();
    auto tier = registrytest::AddRow(group->GuildWarRankTable);
    tier->Index = 5;
    tier->RewardGroupKey = 0;  // every season's tiers
    tier->GuildPointReward = 800;
    // This text joins the two tables: the tier names the group "G5" and the reward row below
    // carries the same name. If they differ, the season result finds no rewards for the tier.
    tier->GuildArenaRankRewardGroup = "G5";
    group->GuildWarRankRewardTable = std::make_shared<TableData::GuildWarRankRewardTable>();
    auto rewards = registrytest::AddRow(group->GuildWarRankRewardTable);
    rewards->Index = 1;
    rewards->GuildArenaRankRewardGroup = "G5";
    // Entry i belongs to rank i + 1 and pays 100 * (i + 1) gold, so rank 3 reads entry 2 and gets
    // 300, and rank 4 gets 400. Rank 56 has no entry, which the season result test uses as its
    // case beyond the table.
    rewards->RankNReward.resize(55);  // the table's ranks 1 to 55
    for (size_t i = 0; i < rewards->RankNReward.size(); ++i)
      rewards->RankNReward[i] = "CURRENCY,GOLD," + std::to_string(100 * (i + 1));
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    LogIn();
    TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 1, 12));
    GuildManager& g = *GuildManager::Instance();
    // The own guild's name is not part of the replies or the points given to the views. The rank
    // row of the own guild and the own side of a defence record are expected to take "Ours" from
    // here.
    g.m_playerGuild = std::make_shared<D::SGuild>();
    g.m_playerGuild->name = "Ours";
    g.m_playerGuild->emblemid = 4;
    // The manager is a singleton and the season result test writes its reward into this structure,
    // so each test starts from default values.
    g.guildWarInfomation = GuildWarInfomation{};
  }
  // A missing label reads as an empty text, so a check against "" also passes when the label is
  // null.
  static std::string Text(const LocalizeString* l) { return l ? l->GetText() : ""; }
  // Tests the object's own active flag only; a hidden parent does not make it false.
  static bool Shown(const engine::Component* c) { return c && c->object().active_self(); }
};

// The rank given to a row counts from 0: 0, 1 and 2 show the medals of places 1 to 3, and rank 3
// shows the text "4". A rank of -1 stands for no place and shows dashes.
TEST_F(GuildWarRecordScreens, RankRowsShowDashesMedalsOrThePlace) {
  engine::SceneObject* root = engine::instantiate("UI/Slot/GuildWarRankEntity", nullptr);
  ASSERT_NE(root, nullptr);
  auto* row = root->get_component<GuildWarRankEntity>();
  ASSERT_NE(row, nullptr);
  const struct {
    int rank;
    bool number;
    const char* text;
    const char* medal;
  } cases[] = {{-1, true, "----", ""},   {0, false, "", "1Rank1"}, {1, false, "", "2Rank1"},
               {2, false, "", "3Rank1"}, {3, true, "4", ""},       {9, true, "10", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    auto guild = std::make_shared<D::SGuildWar>();
    guild->name = "North";
    guild->warpoint = 340;
    guild->cp = 12000;
    // The same row is filled again for each case, so every call must also undo the one before.
    // Going from -1 to 0 has to hide the number, and going from 2 to 3 has to hide the medal.
    row->InitializeEntity(c.rank, guild);
    EXPECT_EQ(Shown(row->m_RankNumber.get()), c.number);
    EXPECT_EQ(Shown(row->m_RankIcon.get()), !c.number);
    if (c.number) {
      EXPECT_EQ(Text(row->m_RankNumber.get()), c.text);
    } else {
      EXPECT_EQ(row->m_RankIcon->GetImageName(), c.medal);
    }
    EXPECT_EQ(Text(row->m_GuildName.get()), "North");
    EXPECT_EQ(Text(row->m_PointAmount.get()), "340");
  }
  // The own guild's row: the guild manager's name and the given points.
  row->InitializeEntity(-1, 77);
  // The loop left the guild "North" in this row. The overload that takes points must drop it, or
  // the row would keep a foreign guild's data beside the own guild's name.
  EXPECT_EQ(row->guildInfo, nullptr);
  EXPECT_EQ(Text(row->m_GuildName.get()), "Ours");
  EXPECT_EQ(Text(row->m_PointAmount.get()), "77");
}

// The score is counted from the own guild's view. On side 0 the own guild attacks, so the attacker
// wins with a score above 0; on side 1 it defends, so the attacker wins when the score is below 0,
// as with -30. A score of 0 is no win for the attacker on either side.
TEST_F(GuildWarRecordScreens, ScoresAreColouredAndTheAttackerWinsByTheSidesScore) {
  const struct {
    int side, score;
    const char* text;
    bool attackerWon;
  } cases[] = {
      {0, 0, "<color=#C2F442>+0</color>", false},   {0, 12, "<color=#C2F442>+12</color>", true},
      {0, -5, "<color=#FF5429>-5</color>", false},  {1, -30, "<color=#FF5429>-30</color>", true},
      {1, 30, "<color=#C2F442>+30</color>", false}, {1, 0, "<color=#C2F442>+0</color>", false}};
  for (const auto& c : cases) {
    D::SGuildWarHistory h;
    h.side = c.side;
    h.scoreadd = c.score;
    // The colour follows the sign of the score and not the winner: a defence that lost 30 is in
    // the red of a loss although the attacker won. Zero counts as a gain and reads "+0".
    EXPECT_EQ(GuildWarRecordEntity::ScoreText(c.score), c.text);
    EXPECT_EQ(GuildWarRecordEntity::AttackerWon(h), c.attackerWon) << c.side << " " << c.score;
  }
}

TEST_F(GuildWarRecordScreens, TheHistoryListsTheFightsAndOpensTheirStatistics) {
  // The reply is queued before the popup is initialised, because that call sends the request. Each
  // entry names only the opposing guild: rguild when the own guild attacked (side 0), lguild when
  // it was attacked (side 1).
  game_.answer(
      Area::GuildWar, Action::History,
      Ok(R"("histories":[)"
         R"({"side":0,"scoreadd":12,"attacker":{"playerid":40,"nickname":"ace"},"rguild":{"name":"North","emblemid":3}},)"
         R"({"side":1,"scoreadd":-30,"attacker":{"playerid":50},"lguild":{"name":"South","emblemid":2,"level":4}}])"));
  auto* popup =
      GuiManager::Instance()->Show<GuildWarRecordPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup();
  ASSERT_TRUE(Settle());
  world().tick();
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/History");
  EXPECT_FALSE(popup->m_emptyText->active_self());
  // The rows keep the reply's order, so row 0 is the attack and row 1 the defence.
  GuildWarRecordEntity* attack = popup->m_ScrollContent->GetInstance(0);
  GuildWarRecordEntity* defence = popup->m_ScrollContent->GetInstance(1);
  ASSERT_TRUE(attack && defence);
  // An own attack is shown as a member against a guild, with the player's profile and nickname on
  // the ally's side. A defence is shown as guild against guild, with the emblem in place of the
  // profile.
  EXPECT_TRUE(Shown(attack->m_ProfileSlot.get()));
  EXPECT_FALSE(Shown(attack->m_EmblemSlot_Ally.get()));
  EXPECT_EQ(Text(attack->m_AllyName.get()), "ace");
  EXPECT_EQ(Text(attack->m_EnemyName.get()), "North");
  EXPECT_FALSE(Shown(defence->m_ProfileSlot.get()));
  EXPECT_TRUE(Shown(defence->m_EmblemSlot_Ally.get()));
  // The defence entry holds no rguild, so this name can only come from the own guild set in SetUp.
  EXPECT_EQ(Text(defence->m_AllyName.get()), "Ours");
  EXPECT_EQ(Text(defence->m_EnemyName.get()), "South");
  EXPECT_EQ(Text(defence->m_Point.get()), "<color=#FF5429>-30</color>");

  // The defence fight: the attacking guild stored as the ally, and it won.
  defence->OnClick_Graph();
  auto* graph = GuiManager::Instance()->Find<BattleGraphPopup_GuildWar>();
  ASSERT_NE(graph, nullptr);
  // Side 1 with -30 is a win for the attacker. The statistics are laid out from the attacker's
  // view, so "South" is the ally there while the history row shows it as the enemy.
  EXPECT_TRUE(graph->m_bWin);
  EXPECT_EQ(BattleStageManager::Instance()->CurrentGuildWarGuildInfo_Ally.guildName, "South");
  EXPECT_EQ(BattleStageManager::Instance()->CurrentGuildWarGuildInfo_Enemy.guildName, "Ours");
  graph->OnExit();

  // Hidden, the list is forgotten; an empty history shows the label.
  popup->OnExit();
  EXPECT_TRUE(popup->liHistory->empty());
  game_.answer(Area::GuildWar, Action::History, Ok(""));
  // The popup is fetched again after its exit instead of using the old pointer, and the second
  // reply carries no list of histories at all, not an empty one.
  popup = GuiManager::Instance()->Show<GuildWarRecordPopup>(GuiManager::ELayerType::Front, true);
  popup->InitializePopup();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(popup->m_emptyText->active_self());
}

// Here the rank counts from 1, unlike in the ranking rows: rank 3 still has the medal "3Rank1" and
// rank 4 is the first shown as a number. Both the tier's index and the rank must be found before
// anything is shown.
TEST_F(GuildWarRecordScreens, TheSeasonResultShowsTheRanksMedalOrPlaceItsPointsAndRewards) {
  const struct {
    int rank, index;
    bool medal;
    const char* medalName;
    size_t rewards;
    int64_t gold;
  } cases[] = {
      {3, 5, true, "3Rank1", 1, 300}, {4, 5, false, "", 1, 400},
      {0, 5, false, "", 0, 0},   // no rank: nothing
      {56, 5, false, "", 0, 0},  // beyond the table's ranks: nothing
      {2, 9, false, "", 0, 0},   // a tier the season does not hold: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // The popup takes no arguments and reads its rank and tier from the guild manager, so both
    // must be set before it is initialised.
    GuildManager::Instance()->guildWarInfomation.newreward.rank = c.rank;
    GuildManager::Instance()->guildWarInfomation.newreward.index = c.index;
    auto* popup =
        GuiManager::Instance()->Show<GuildWarResultPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    // The parts are cleared by hand, so whatever shows afterwards was set by this initialisation.
    // Otherwise the place "4" and the 800 points of the second case could still stand in the cases
    // that expect nothing.
    popup->m_rankIcon->object().set_active(false);
    popup->m_rankCount->object().set_active(false);
    popup->m_guildPoint->SetCustomText("");
    popup->InitializePopup();
    // The count is asserted before the first reward is read, so a missing reward ends the test
    // instead of reading past the end of the list.
    ASSERT_EQ(popup->liReward.size(), c.rewards);
    if (c.rewards) {
      EXPECT_EQ(popup->liReward[0].Currency.Amount, c.gold);
    }
    EXPECT_EQ(Shown(popup->m_rankIcon.get()), c.medal);
    if (c.medal) {
      EXPECT_EQ(popup->m_rankIcon->GetImageName(), c.medalName);
    }
    const bool place = c.rewards && !c.medal;
    EXPECT_EQ(Shown(popup->m_rankCount.get()), place);
    if (place) {
      EXPECT_EQ(popup->m_rankCount->key, "ui_localize_rank");
      EXPECT_EQ(*popup->m_rankCount->paramList, (std::vector<std::string>{"4"}));
    }
    // The points depend on the rank as well as the tier: rank 56 names the existing tier 5 with
    // its 800 points, and still shows none.
    EXPECT_EQ(Text(popup->m_guildPoint.get()), c.rewards ? "800" : "");
    popup->OnExit();
  }
}

}  // namespace
