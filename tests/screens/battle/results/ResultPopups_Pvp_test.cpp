// The arena, world-arena and guild-war result popups, opened as the battle's end asks for them and
// read through the UI driver: the score texts of wins and losses, the arena rank and its move, the
// reward raises of the housing and the arena's limit of rewarded wins, the world arena's tier
// rewards, and the guild war's rank, points, test battles and MVP.
#include "screens/battle/results/ResultPopups_Pvp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "content/housing/HousingEffectRows.h"
#include "content/housing/HousingManager.h"
#include "engine/base/log.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/GuildWarRecords.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupStage.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/RegistryFixture.h"
#include "support/SingletonWorld.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::GameModeType;
using ZKShare::Define::ContentEffectType;
using Strings = std::vector<std::string>;

// Builds battle results, opens the arena, world-arena and guild-war result popups by name and
// operation, and compares their labels, sounds and reward lists with worked values. A test first
// puts its result into ArenaManager or BattleStageManager, since the popup reads it while opening,
// then calls Open and reads back through Text, Visible and RewardPopups. Profile and scene
// requests land in one shared `asked` list, so their order can be checked too. The tables are
// built once per test in SetUp, and the reward amounts expected later all derive from the rows
// written there.
ArenaTarget Outcome(int32_t before, int32_t after, int32_t enemyBefore, int32_t enemyAfter,
                    int32_t rank = 0, int32_t move = 0) {
  ArenaTarget r;
  // The rival is the same in every result; tests look for this id in the profile request and the
  // world arena's target list, and for the hero id and level in the enemy slot.
  r.target.playerid = 77;
  r.target.nickname = "Rival";
  r.target.herotableid = 1201;
  r.target.level = 40;
  r.myscore_before = before, r.myscore_after = after;
  r.targetscore_before = enemyBefore, r.targetscore_after = enemyAfter;
  // The arena rank counts from zero here: a rank of 2 is shown as "3".
  r.myrank = rank, r.myrank_move = move;
  return r;
}

// Each reward as "kind amount" ("ITEM#1 12", "CURRENCY#GOLD 110").
Strings Describe(const RewardList& rewards) {
  Strings out;
  for (const Rewards& r : rewards) {
    if (r.wealth == ZKShare::Define::Wealth::ITEM) {
      // A reward whose item has no table row is written as ITEM#0, so a failed lookup shows up in
      // the comparison instead of crashing the test.
      out.push_back("ITEM#" + std::to_string(r.Item.tItem ? r.Item.tItem->Index : 0) + " " +
                    std::to_string(r.Item.Amount));
    } else {
      out.push_back("CURRENCY#" + std::string(engine::enum_name(r.Currency.CurrencyType)) + " " +
                    std::to_string(r.Currency.Amount));
    }
  }
  return out;
}

// Gives each test its own singletons and tables, a recording reward popup and the result windows.
// Windows stay open between two Open calls unless the test calls Close.
class PvpResultPopupTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The reward texts below name items 1 and 2, so both need a row to resolve to.
    for (int32_t index : {1, 2}) registrytest::AddRow(group->ItemTable)->Index = index;
    group->ArenaTable->List.clear();  // the arena settings are the first row
    // The text runs in groups of three: kind, item index or currency name, amount. "ITEM,1,10" is
    // ten of item 1.
    registrytest::AddRow(group->ArenaTable)->ArenaBattleReward =
        "ITEM,1,10,ITEM,2,10,CURRENCY,GOLD,100,CURRENCY,WORLDCOIN,50";
    auto tier = registrytest::AddRow(group->WorldArenaTier2Table);
    // The world arena picks its reward row by this step; the tests ask for tier 3.
    tier->TierStep = 3;
    tier->BattleWinReward =
        "ITEM,1,20,ITEM,2,20,CURRENCY,GOLD,200,CURRENCY,WORLDCOIN,40,CURRENCY,ARENACOIN,30";
    // Without a limit the row is left out altogether, which is the case where every arena win
    // pays.
    if (limit_) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = "Arena_ShowRewardLimitCount";
      row->Value = std::to_string(*limit_);
    }
    // The effect values set by the tests reach 90 at most, below the 100 given here.
    housingtest::AddEffectCaps(*group, 100.0f);
    // The rows have to be in the group before Init, and the tables ready before a popup opens.
    ASSERT_TRUE(TableManager::Init(group).ok());
    stage_.Enter();
    // Writes into the same list as the scene hooks, so a profile request and a later scene request
    // appear in the order they were made.
    Helper_Account::SendDetail = [this](auto, int64_t playerid, auto&&...) {
      asked.push_back("profile " + std::to_string(playerid));
    };
  }
  void TearDown() override {
    // The windows are closed while the world they live in still exists, and before the base class
    // takes it down.
    stage_.Leave();
    Helper_Account::SendDetail = nullptr;
    SingletonWorld::TearDown();
  }
  void Open(const char* popup, const char* operation, GameModeType mode) {
    // The mode is set before Show because it belongs to the state the popup opens on, and the
    // audio log is emptied so that HeardClips covers this opening alone.
    BattleStageManager::Instance()->CurrentGameMode = mode;
    engine::AudioLog::clear();
    ASSERT_TRUE(ResultPopupTemplates::Show(popup, operation, nullptr)) << popup << "." << operation;
    world().tick();
  }
  // The label's text as written, with its markup.
  static std::string Text(const std::string& popup, const std::string& rest) {
    engine::SceneObject* o = drv::find("Front/" + popup + "/Frame/" + rest);
    auto* text = o != nullptr ? o->get_component<engine::ui::Text>() : nullptr;
    // "(none)" marks a label that is missing or has no Text, which keeps it apart from a label
    // that is there but empty.
    return text != nullptr ? text->text() : "(none)";
  }
  // Every window closes and is destroyed.
  void Close() {
    GuiManager::Instance()->HideGuiBaseAll(true);
    world().tick();
  }
  static bool Visible(const std::string& popup, const std::string& rest) {
    return drv::visible("Front/" + popup + "/Frame/" + rest);
  }
  std::vector<RecordingRewardUi::Shown> RewardPopups() const {
    std::vector<RecordingRewardUi::Shown> out;
    // The recorder also notes other kinds of popups. Its list grows over the whole test, as Close
    // does not empty it.
    for (const auto& s : rewards_->shown)
      if (s.kind == RecordingRewardUi::Kind::RewardList) out.push_back(s);
    return out;
  }

  // Read during SetUp, so a derived fixture has to fill it before calling the base SetUp.
  std::optional<int32_t> limit_;
  resulttest::ResultPopupStage stage_;
  // References into stage_, which must stay declared above them so that it is constructed first.
  std::shared_ptr<RecordingRewardUi>& rewards_ = stage_.rewards;
  Strings& asked = stage_.asked;
};

// Each text is the score after the battle followed by the difference: 1000 to 1020 gives +20 in
// green, 990 to 975 gives -15 in red. A win sets the bracket in bold, a loss leaves it plain. With
// equal scores on a win the own side reads +0 in green and the rival 0 in red.
TEST_F(PvpResultPopupTest, ArenaScoreTextsColourTheDifferencesOfWinsAndLosses) {
  struct Case {
    ArenaTarget result;
    bool win;
    const char *ally, *enemy;
  };
  const Case cases[] = {
      {Outcome(1000, 1020, 990, 975), true, "1020<b>(<color=#C2F442>+20</color>)</b>",
       "975<b>(<color=#FF5429>-15</color>)</b>"},
      {Outcome(1000, 988, 990, 1004), false, "988(<color=#FF5429>-12</color>)",
       "1004(<color=#C2F442>+14</color>)"},
      {Outcome(500, 500, 600, 600), true, "500<b>(<color=#C2F442>+0</color>)</b>",
       "600<b>(<color=#FF5429>0</color>)</b>"},
  };
  for (const Case& c : cases) {
    const ArenaScoreTexts texts = ArenaScoreTexts::Of(c.result, c.win);
    EXPECT_EQ(texts.ally, c.ally);
    EXPECT_EQ(texts.enemy, c.enemy);
  }
  // The second case again, this time through the window, to show that the popup uses the same
  // texts.
  ArenaManager::Instance()->arenaTarget = Outcome(1000, 988, 990, 1004);
  Open("ResultPopup_Arena", "InitializeLose", GameModeType::ARENA);
  EXPECT_EQ(Text("ResultPopup_Arena", "AllyScore"), "988(<color=#FF5429>-12</color>)");
  EXPECT_EQ(Text("ResultPopup_Arena", "EnemyScore"), "1004(<color=#C2F442>+14</color>)");
  EXPECT_TRUE(Visible("ResultPopup_Arena", "LoseGroup/LoseTitle"));
  // The arena's losing result plays no clip, unlike the guild war's.
  EXPECT_TRUE(testsupport::HeardClips().empty());
}

TEST_F(PvpResultPopupTest, TheArenaRankShowsOneBasedWithAnArrowAndColouredMoveOnlyWhenItChanged) {
  // `stored` is the rank the manager held before the battle and `rank` the new one. From 4 to 2 is
  // a climb, since a smaller rank is better, and it is labelled "3" with the green up arrow.
  // `sprite` and `colour` are read only when an arrow is expected.
  struct Case {
    int32_t stored, rank, move;
    const char* label;
    bool arrow;
    const char* sprite;
    engine::Color colour;
  };
  const Case cases[] = {
      {4, 2, 2, "3", true, "Up1", {0, 1, 0, 1}},
      {2, 4, 2, "5", true, "Down1", {1, 0, 0, 1}},
      {3, 3, 0, "4", false, "", {}},
  };
  const std::string popup = "ResultPopup_Arena";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " -> " + std::to_string(c.rank));
    ArenaManager* arena = ArenaManager::Instance();
    // The direction of the arrow comes from comparing this stored rank with the one in the result,
    // so it is set before Open.
    arena->nMyRank = c.stored;
    arena->arenaTarget = Outcome(1000, 1020, 990, 975, c.rank, c.move);
    Open(popup.c_str(), "InitializeWinReplay", GameModeType::ARENA);
    EXPECT_EQ(Text(popup, "MyRank"), c.label);
    EXPECT_EQ(Visible(popup, "RankArrow"), c.arrow);
    EXPECT_EQ(Visible(popup, "MyRankIncrease"), c.arrow);
    EXPECT_FALSE(Visible(popup, "LimitReward"));
    if (c.arrow) {
      EXPECT_EQ(drv::find("Front/" + popup + "/Frame/RankArrow")
                    ->get_component<AtlasImage>()
                    ->GetImageName(),
                c.sprite);
      // The move is written without a sign; arrow and colour tell its direction.
      EXPECT_EQ(Text(popup, "MyRankIncrease"), std::to_string(c.move));
      const engine::Color colour = drv::find("Front/" + popup + "/Frame/MyRankIncrease")
                                       ->get_component<engine::ui::Text>()
                                       ->color();
      // Red and green are enough to tell the two colours apart.
      EXPECT_EQ(colour.r, c.colour.r);
      EXPECT_EQ(colour.g, c.colour.g);
    }
    // The replay: no rewards, no refresh, the win sound.
    EXPECT_TRUE(RewardPopups().empty());
    EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Battle_Win"});
    // Each case gets a new window, so an arrow shown by one case cannot leak into the next.
    Close();
  }
}

TEST_F(PvpResultPopupTest, TheArenaNamesBothSidesAndTheOpponentsIconOpensItsProfile) {
  // The own name on the popup comes from the logged-in account, not from the battle result.
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":"tok","basic":{"playerid":7,"nickname":"Me","level":3}})"));
  ArenaManager::Instance()->arenaTarget = Outcome(1, 2, 3, 4);
  Open("ResultPopup_Arena", "InitializeLose", GameModeType::ARENA);
  EXPECT_EQ(Text("ResultPopup_Arena", "AllyNickname"), "Me");
  EXPECT_EQ(Text("ResultPopup_Arena", "EnemyNickname"), "Rival");
  auto* popup = GuiManager::Instance()->Find<ResultPopup_Arena>();
  // The first id is the rival's hero from Outcome; the other two were never set and stay 0.
  EXPECT_EQ(popup->m_EnemySlot->m_Info.detail.GetProfileIds(), "1201;0;0");
  EXPECT_EQ(popup->m_EnemySlot->m_Info.level, 40);
  EXPECT_TRUE(drv::click("Front/ResultPopup_Arena/Frame/EnemySlot/Button"));
  // The own icon takes the click but asks for no profile, so the list still holds the rival's
  // entry alone.
  EXPECT_TRUE(drv::click("Front/ResultPopup_Arena/Frame/AllySlot/Button"));
  EXPECT_EQ(asked, Strings{"profile 77"});
  // In arena mode the way on leads to the main scene.
  EXPECT_TRUE(drv::click("Front/ResultPopup_Arena/Frame/Next"));
  EXPECT_EQ(asked, (Strings{"profile 77", "main"}));
  EXPECT_TRUE(testsupport::HeardClips().empty());
}

TEST_F(PvpResultPopupTest, ArenaWinRewardsAreRaisedByTheHousingOrGiveWayToTheLimit) {
  // A raise is a percentage cut to a whole amount: 20.7 % on 10 of item 1 gives 12, and 10 % on
  // 100 gold gives 110. Item 2 has no raise of its own and stays at 10.
  housingtest::SetEffect(ContentEffectType::Arena_Reward_Jewel, 20.7f);
  housingtest::SetEffect(ContentEffectType::Arena_Reward_Gold, 10.0f);
  // An effect of the world arena, set here to show that it leaves the arena's WORLDCOIN at 50.
  housingtest::SetEffect(ContentEffectType::WorldArena_Reward_trainning, 50.0f);
  EXPECT_EQ(Describe(ResultPopup_Arena::RaisedRewards()),
            (Strings{"ITEM#1 12", "ITEM#2 10", "CURRENCY#GOLD 110", "CURRENCY#WORLDCOIN 50"}));
  // Without the configuration value every win pays.
  ArenaManager::Instance()->bIsReward = false;
  Open("ResultPopup_Arena", "InitializeWin", GameModeType::ARENA);
  ASSERT_EQ(RewardPopups().size(), 1u);
  EXPECT_EQ(Describe(RewardPopups()[0].rewards).size(), 4u);
  EXPECT_FALSE(Visible("ResultPopup_Arena", "LimitReward"));
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Battle_Win"});
}

// The same fixture with a configured limit of 3, which makes the popup follow bIsReward.
class PvpResultPopupLimitTest : public PvpResultPopupTest {
 protected:
  void SetUp() override {
    limit_ = 3;
    PvpResultPopupTest::SetUp();
  }
};

TEST_F(PvpResultPopupLimitTest, BeyondTheLimitTheNoticeShowsAndTheScoresStay) {
  struct Case {
    bool rewarded;
    size_t popups;
    bool notice;
  };
  // A win within the limit opens one reward popup and shows no notice; a win beyond it does the
  // reverse. The score text must be the same in both.
  for (const Case& c : {Case{true, 1, false}, Case{false, 0, true}}) {
    SCOPED_TRACE(c.rewarded);
    // The recorder outlives Close, so the first case's popup would otherwise be counted in the
    // second.
    rewards_->shown.clear();
    ArenaManager::Instance()->bIsReward = c.rewarded;
    ArenaManager::Instance()->arenaTarget = Outcome(1000, 1020, 990, 975);
    Open("ResultPopup_Arena", "InitializeWin", GameModeType::ARENA);
    EXPECT_EQ(RewardPopups().size(), c.popups);
    EXPECT_EQ(Visible("ResultPopup_Arena", "LimitReward"), c.notice);
    EXPECT_EQ(Text("ResultPopup_Arena", "AllyScore"), "1020<b>(<color=#C2F442>+20</color>)</b>");
    Close();
  }
}

TEST_F(PvpResultPopupTest, WorldArenaWinsAlwaysPayTheOwnTiersRewardsWithTheirRaises) {
  // On the tier 3 row these give 20 to 30 of item 1, 200 to 220 gold and 40 to 50 WORLDCOIN.
  // ARENACOIN has no raise and stays at 30.
  housingtest::SetEffect(ContentEffectType::WorldArena_Reward_Jewel, 50.0f);
  housingtest::SetEffect(ContentEffectType::WorldArena_Reward_Gold, 10.0f);
  housingtest::SetEffect(ContentEffectType::WorldArena_Reward_trainning, 25.0f);
  // The arena's own gold effect must not count here; with it the gold would not come out at 220.
  housingtest::SetEffect(ContentEffectType::Arena_Reward_Gold, 90.0f);
  EXPECT_EQ(Describe(ResultPopup_WorldArena::RaisedRewards(3)),
            (Strings{"ITEM#1 30", "ITEM#2 20", "CURRENCY#GOLD 220", "CURRENCY#WORLDCOIN 50",
                     "CURRENCY#ARENACOIN 30"}));
  // A negative value raises nothing.
  housingtest::SetEffect(ContentEffectType::WorldArena_Reward_Gold, -5.0f);
  // Index 2 is the gold entry. A raise of -5 counts as none, so the amount stays at 200 and does
  // not drop to 190.
  EXPECT_EQ(Describe(ResultPopup_WorldArena::RaisedRewards(3))[2], "CURRENCY#GOLD 200");
  ArenaManager* arena = ArenaManager::Instance();
  arena->currentWorldArenaInfo = std::make_shared<ServerProtocol::ResWorldArenaEnter>();
  arena->SetWorldArenaTier(3);
  auto rival = std::make_shared<ZKShare::Define::SWorldArenaTarget>();
  // The id matches the rival of Outcome, so the popup finds this entry and takes tier 5 from it.
  rival->playerid = 77, rival->tier = 5;
  arena->currentWorldArenaInfo->targets = MakeSharedList({rival});
  // Unlike the arena, the world arena pays even with this flag off and shows no notice.
  arena->bIsReward = false;
  arena->arenaTarget = Outcome(1000, 1020, 990, 975);
  Open("ResultPopup_WorldArena", "InitializeWin", GameModeType::ARENA_HIGH);
  EXPECT_EQ(RewardPopups().size(), 1u);
  EXPECT_FALSE(Visible("ResultPopup_WorldArena", "LimitReward"));
  auto* popup = GuiManager::Instance()->Find<ResultPopup_WorldArena>();
  // The slots show tiers, so the level field carries 3 and 5 and the rival's level of 40 from
  // Outcome does not appear.
  EXPECT_EQ(popup->m_AllySlot->m_Info.level, 3);
  EXPECT_EQ(popup->m_EnemySlot->m_Info.level, 5);
  EXPECT_EQ(popup->m_EnemySlot->m_Info.type, PlayerProfileType::HIDELEVELSHOWTIER);
}

TEST_F(PvpResultPopupTest, GuildWarRankMovesAndPointsAsTheTableWritesThem) {
  struct Move {
    int32_t move;
    const char* text;
  };
  // A climb is green without a sign, a fall is red and keeps its minus, and no move leaves the
  // label empty.
  for (const Move& m : {Move{3, "<color=#C2F442>3</color>"},
                        {1, "<color=#C2F442>1</color>"},
                        {-2, "<color=#FF5429>-2</color>"},
                        {0, ""}}) {
    EXPECT_EQ(ResultPopup_GuildWar::RankMoveText(m.move), m.text) << m.move;
  }
  struct Points {
    int32_t before, after;
    const char* text;
  };
  // Only the sign is coloured and the amount follows without one: 130 to 100 is a red minus and
  // then 30. The plus needs a real gain, so unchanged points are written with the minus and 0.
  for (const Points& p : {Points{100, 130, "130<b>(<color=#C2F442>+</color>30)</b>"},
                          {130, 100, "100<b>(<color=#FF5429>-</color>30)</b>"},
                          {100, 100, "100<b>(<color=#FF5429>-</color>0)</b>"}}) {
    EXPECT_EQ(ResultPopup_GuildWar::PointsText(p.before, p.after), p.text)
        << p.before << " " << p.after;
  }
}

TEST_F(PvpResultPopupTest, TheGuildWarPopupShowsTheRankPointsGuildsAndMirroredMvpOfAWin) {
  BattleStageManager* stage = BattleStageManager::Instance();
  auto finish = std::make_shared<ServerProtocol::ResGuildWarFinish>();
  // The guild war's rank is shown as it comes, 6 as "6", while the arena adds one. A move of 0
  // means an empty move label and no arrow.
  finish->myrank = 6, finish->myrankmove = 0;
  finish->mypoint_before = 100, finish->mypoint_after = 130;
  finish->vspoint_before = 90, finish->vspoint_after = 90;
  stage->CurrentResGuildWarFinish = finish;
  stage->CurrentGuildWarMVPInfo.nickname = "Star";
  stage->CurrentGuildWarMVPInfo.skinID = 1201;
  // The checks below read the first number as the emblem, the third as the guild level and the
  // text as the guild name.
  stage->CurrentGuildWarGuildInfo_Ally = {1, 0, 7, "Ours"};
  stage->CurrentGuildWarGuildInfo_Enemy = {2, 0, 9, "Theirs"};
  const std::string popup = "ResultPopup_GuildWar";
  // The MVP graphics show a skeleton with the skin of the MVP's id.
  Open(popup.c_str(), "InitializeWin", GameModeType::GUILD_WAR);
  auto mvpData = std::make_shared<engine::anim::SkeletonData>();
  // The least the popup needs to play: a root bone, a skin named after the MVP's id and an "in"
  // animation.
  mvpData->bones.push_back({"root"});
  mvpData->skins = {{"default", {}}, {"1201", {}}};
  mvpData->animations.push_back({"in", 0.5f, {}});
  ASSERT_TRUE(engine::anim::validate_skeleton(*mvpData).ok());
  auto* window = GuiManager::Instance()->Find<ResultPopup_GuildWar>();
  // The graphics exist only once the window does, so the popup is opened first, given its skeleton
  // data, and opened again to set up skin and animation with it.
  window->m_MVPAnimGraphic_Win->data = mvpData;
  window->m_MVPAnimGraphic_Lose->data = mvpData;
  // No Close in between, so `window` is still the same object and keeps the data just assigned.
  Open(popup.c_str(), "InitializeWin", GameModeType::GUILD_WAR);
  engine::anim::UiSkeleton* mvp = window->m_MVPAnimGraphic_Win.get();
  ASSERT_NE(mvp->skeleton(), nullptr);
  EXPECT_TRUE(mvp->skeleton()->flip_x);
  EXPECT_EQ(mvp->skin(), "1201");
  EXPECT_EQ(mvp->current()->name, "in");
  EXPECT_EQ(Text(popup, "RankParent/Rank"), "6");
  EXPECT_EQ(Text(popup, "RankParent/RankIncrease"), "");
  EXPECT_FALSE(Visible(popup, "RankParent/RankArrow"));
  EXPECT_EQ(Text(popup, "Ally/ScoreParent/Score"), "130<b>(<color=#C2F442>+</color>30)</b>");
  // The rival's points went from 90 to 90, which takes the minus form.
  EXPECT_EQ(Text(popup, "Enemy/ScoreParent/Score"), "90<b>(<color=#FF5429>-</color>0)</b>");
  EXPECT_EQ(Text(popup, "Ally/GuildName"), "Ours");
  EXPECT_EQ(Text(popup, "Enemy/Level/Level"), "9");
  EXPECT_EQ(Text(popup, "MVPFlag/Name"), "Star");
  EXPECT_TRUE(Visible(popup, "WinGroup/MVP"));
  EXPECT_TRUE(Visible(popup, "MVPFlag"));
  EXPECT_EQ(window->m_nSkinID, 1201);
  EXPECT_EQ(window->m_EmblemSlot_Ally->m_emblemIndex, 1);
  EXPECT_EQ(window->m_EmblemSlot_Enemy->m_emblemIndex, 2);
  EXPECT_EQ(window->m_EmblemSlot_Enemy->m_guildLevel, 9);
  EXPECT_TRUE(window->m_bWin);
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Battle_Win"});
  Close();

  // A loss: the lose group and its MVP; a guild-war test hides rank and points.
  InGameController::Instance()->IsGuildWarTest = true;
  Open(popup.c_str(), "InitializeLose", GameModeType::GUILD_WAR);
  EXPECT_TRUE(Visible(popup, "LoseGroup/MVP"));
  // Close destroyed the earlier window, so the pointer has to be fetched again, and the new window
  // needs the skeleton data anew.
  window = GuiManager::Instance()->Find<ResultPopup_GuildWar>();
  window->m_MVPAnimGraphic_Lose->data = mvpData;
  Open(popup.c_str(), "InitializeLose", GameModeType::GUILD_WAR);
  ASSERT_NE(window->m_MVPAnimGraphic_Lose->skeleton(), nullptr);
  EXPECT_FALSE(window->m_MVPAnimGraphic_Lose->skeleton()->flip_x);  // mirrored on a win only
  EXPECT_EQ(window->m_MVPAnimGraphic_Lose->skin(), "1201");
  EXPECT_FALSE(Visible(popup, "WinGroup"));
  EXPECT_FALSE(Visible(popup, "RankParent"));
  EXPECT_FALSE(Visible(popup, "Ally/ScoreParent"));
  EXPECT_FALSE(Visible(popup, "Enemy/ScoreParent"));
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Battle_Lose"});
  // The flag sits in a singleton and is put back once the test battle is done.
  InGameController::Instance()->IsGuildWarTest = false;
}

// Without its record the result shows its frame and no scores; that is a data fault of a war
// fight, and what a test battle (which sends no finish) always has.
TEST_F(PvpResultPopupTest, AGuildWarResultWithoutItsRecordShowsTheFrameAndNoScores) {
  const struct {
    const char* name;
    bool test, fault;
  } cases[] = {{"a war fight", false, true}, {"a test battle", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InGameController::Instance()->IsGuildWarTest = c.test;
    BattleStageManager::Instance()->CurrentResGuildWarFinish = nullptr;
    // Emptied for each case, so that a message from the war fight is not found again in the test
    // battle.
    engine::log::clear_recent();
    Open("ResultPopup_GuildWar", "InitializeWin", GameModeType::GUILD_WAR);
    EXPECT_TRUE(Visible("ResultPopup_GuildWar", "WinGroup/WinTitle"));
    // Empty, not "(none)": the label is there and simply has no score written to it.
    EXPECT_EQ(Text("ResultPopup_GuildWar", "Ally/ScoreParent/Score"), "");
    // Both cases look alike on screen; the log message is what tells the faulty one from the
    // expected one.
    EXPECT_EQ(engine::log::recent_contains("holds no record of its kind"), c.fault);
    Close();
  }
  InGameController::Instance()->IsGuildWarTest = false;
}

}  // namespace
