// The end of a battle: the end checks, the end delay and slow motion, the game over, the result
// delay, the finish request and result popup of each mode, the simulations and the skip.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "account/AccountManager.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/RecordingBattleResultServices.h"
#include "content/arena/ArenaManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "model/DataStorage/DataAreas.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "net/RecordingNetworkUi.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/WorldArenaRecords.h"

namespace {

using Battle::CharacterFlag;
using Battle::GameModeType;
using Battle::InGameStateType;
using Strings = std::vector<std::string>;

// Runs battles against a recorder: the controller asks for music, popups and finish requests
// through the installed services, and result writes the asks down in order. A test starts a battle
// with StartBattle, kills a side or sets the result, ticks or calls the popup operation and
// compares the asks.
class BattleEnd : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // A pointer to a member of this fixture, so TearDown has to clear it before the fixture goes.
    BattleResultServices::Installed = &result;
    CharacterBase::PauseForSpecialSkill = nullptr;
    auto settings = std::make_shared<Battle::BattleConstantsGroup>();
    // The step counts below rest on these two values: 0.1 s of delay is five steps, and 0.5 halves
    // the step after a defeat.
    settings->BattleResultDelay = 0.1f;
    settings->SlowMotionSpeed = 0.5f;
    Battle::Constants::BattleConstants = settings;
  }
  void TearDown() override {
    BattleResultServices::Installed = nullptr;
    CharacterBase::PauseForSpecialSkill = nullptr;
    Battle::Constants::BattleConstants.reset();
    // StartBattle sets neither of the two states itself, so a state left here could pick the popup
    // of a later test.
    Stage().CurrentBattleState = Battle::BattleStateType::NONE;
    Stage().CurrentBattleState_Origin = Battle::BattleStateType::NONE;
    // One test points this at a row on its own stack, which no longer exists at this point.
    Stage().CurrentStageData = nullptr;
    BattleFixture::TearDown();
  }
  // A battle of the mode in PLAY at the 1.0 tier with one living main unit per side; one frame
  // of 0.0166 s is one step.
  void StartBattle(GameModeType mode, bool replay = false) {
    // Mode and speed come before Init, the units after it: a battle that is given Init alone has
    // no allies and is lost in its first step.
    Stage().CurrentGameMode = mode;
    DataStorage::DATA_BATTLE::SetFast(2);
    Controller().Init(replay, false, 1);
    SetFrameTime(Battle::Constants::TARGET_DELTA_TIME);
    ally = PlaceUnit(true, {-1.0f, 0.0f}, {});
    enemy = PlaceUnit(false, {1.0f, 0.0f}, {});
    ally->PositionNumber = 0;
    enemy->PositionNumber = 5;
    Controller().Units_Allies_Main.push_back(ally);
    Controller().Units_Enemies_Main.push_back(enemy);
    // Drops the asks of the setup and of an earlier battle in the same test. The recorder's
    // settings, such as the reply, the difficulty and the break time, stay until a test changes
    // them.
    result.asked.clear();
    result.requests.clear();
  }
  // Sets the flag alone, without damage or a hit; the battle notices it at the next tick.
  void Kill(CharacterBase* unit) { unit->SetFlag(CharacterFlag::DEATH, true); }
  // Frames (one step each) until the phase is the one asked for; the frame count, -1 if never.
  int32_t FramesUntil(InGameStateType phase, int32_t limit = 2000) {
    // The tick comes before the look at the phase, so the count starts at 1 and a phase already
    // reached still costs one frame.
    for (int32_t frame = 1; frame <= limit; ++frame) {
      world().tick();
      if (Controller().CurGameState == phase) return frame;
    }
    return -1;
  }
  // A decided battle of the mode, run to its popup.
  void RunToResult(GameModeType mode, bool win, bool replay = false) {
    StartBattle(mode, replay);
    Kill(win ? enemy : ally);
    // An ASSERT in a helper leaves the helper, not the test: after a failure here the caller goes
    // on to its own checks.
    ASSERT_NE(FramesUntil(InGameStateType::NONE), -1) << engine::enum_name(mode);
  }
  // What was asked after the game over's fixed steps (music, HUD, tutorial).
  Strings ResultAsks() const {
    Strings out;
    for (const std::string& a : result.asked) {
      // rfind with position 0 tests for the prefix, as the name of the music follows it; the other
      // two are compared whole.
      if (a.rfind("PlayResultBgm", 0) == 0 || a == "HideBattleHudBottomControls" ||
          a == "TutorialBattleEnd")
        continue;
      out.push_back(a);
    }
    return out;
  }
  // The player's nickname as the login reply gives it.
  static void SetAccountNickName(const std::string& name) {
    ServerProtocol::ResAccountLogin_Normal reply;
    reply.basic = std::make_shared<ZKShare::Define::SPlayer>();
    reply.basic->nickname = name;
    AccountManager::Instance()->SetUserDataInfo(reply);
  }
  RecordingBattleResultServices result;
  CharacterBase* ally = nullptr;
  CharacterBase* enemy = nullptr;
};

// Lost allies are looked at before lost enemies, so both dying in one step is a defeat. In the
// guild hunt the loss of the allies is a win, and a dead enemy alone leaves the battle running.
TEST_F(BattleEnd, TheEndChecksDecideTheResultInOrder) {
  struct Case {
    GameModeType mode;
    bool allyDies, enemyDies;
    bool decided, win;
  };
  const Case cases[] = {
      {GameModeType::CAMPAIN, true, true, true, false},  // both in one step: lost
      {GameModeType::CAMPAIN, false, true, true, true},
      {GameModeType::CAMPAIN, true, false, true, false},
      {GameModeType::GUILD_HUNT, true, false, true, true},  // the hunt's ordinary end
      {GameModeType::GUILD_HUNT, true, true, true, true},
      {GameModeType::GUILD_HUNT, false, true, false, false},  // the boss's death is not checked
  };
  for (const Case& c : cases) {
    StartBattle(c.mode);
    if (c.allyDies) Kill(ally);
    if (c.enemyDies) Kill(enemy);
    world().tick();
    EXPECT_EQ(Controller().m_bCheckEndToIdleDelay, c.decided) << engine::enum_name(c.mode);
    EXPECT_EQ(Controller().IsGameEnd, c.decided);
    if (c.decided) {
      EXPECT_EQ(Controller().IsBattleWin(), c.win) << engine::enum_name(c.mode);
    }
  }
  // A battle without allies is lost in its first play step.
  Stage().CurrentGameMode = GameModeType::CAMPAIN;
  Controller().Init(false, false, 1);
  world().tick();
  EXPECT_TRUE(Controller().m_bCheckEndToIdleDelay);
  EXPECT_FALSE(Controller().IsBattleWin());
}

TEST_F(BattleEnd, TheEndDelayLastsLongerInStepsUnderSlowMotion) {
  // After a win 97 steps bring the 2 s to or below 0; the phase changes in the step after.
  StartBattle(GameModeType::CAMPAIN);
  world().tick();  // the last surviving ally is known
  Kill(enemy);
  // The delay of 2 s / 0.02075 s is 96.4 steps, hence the 97.
  EXPECT_EQ(FramesUntil(InGameStateType::GAMEOVER), 98);
  // A defeat with a last surviving ally runs at half the step time: about twice the steps.
  StartBattle(GameModeType::CAMPAIN);
  world().tick();
  Kill(ally);
  world().tick();
  EXPECT_TRUE(Controller().m_bDefeatSlowMotion);
  EXPECT_EQ(InGameController::DeltaTimeMult, 0.5f);
  // The half step is 0.010375 s: 2 / 0.010375 = 192.8, so 193 steps use up the delay and the 194th
  // changes the phase. The + 1 is the tick made above to look at the slow motion.
  EXPECT_EQ(FramesUntil(InGameStateType::GAMEOVER) + 1, 194);
  EXPECT_EQ(InGameController::DeltaTimeMult, 1.0f);  // the game over ends the slow motion
  // No ally ever survived a step: no slow motion.
  StartBattle(GameModeType::CAMPAIN);
  Kill(ally);
  world().tick();
  EXPECT_FALSE(Controller().m_bDefeatSlowMotion);
}

TEST_F(BattleEnd, TheGameOverPosesTheUnitsAndPlaysTheResultMusic) {
  StartBattle(GameModeType::CAMPAIN);
  bool ended = false;
  InGameController::OnGameEnd.add([&] { ended = true; });
  Kill(enemy);
  ASSERT_NE(FramesUntil(InGameStateType::GAMEOVER), -1);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Controller().IsPlayingBattle);
  EXPECT_TRUE(ally->FlagEquals(CharacterFlag::VICTORY));
  EXPECT_TRUE(enemy->FlagEquals(CharacterFlag::DEFEAT));
  // Compared against the raw list, because ResultAsks would drop just these three.
  EXPECT_EQ(result.asked, (Strings{"PlayResultBgm Stage_Clear", "HideBattleHudBottomControls",
                                   "TutorialBattleEnd"}));
  // A tutorial battle keeps its music.
  StartBattle(GameModeType::CAMPAIN);
  // Set before the kill, because the state is read when the game over picks its music; in the
  // tutorial PlayResultBgm is left out.
  Stage().CurrentBattleState = Battle::BattleStateType::TUTORIAL;
  Kill(ally);
  ASSERT_NE(FramesUntil(InGameStateType::GAMEOVER), -1);
  EXPECT_EQ(result.asked, (Strings{"HideBattleHudBottomControls", "TutorialBattleEnd"}));
}

TEST_F(BattleEnd, TheResultDelayOpensThePopupAndACampaignDefeatItsTutorial) {
  StartBattle(GameModeType::FRIEND_BATTLE);
  Kill(enemy);
  const int32_t over = FramesUntil(InGameStateType::GAMEOVER);
  // 0.1 s of result delay: five steps of 0.02075 s reach it.
  EXPECT_EQ(FramesUntil(InGameStateType::NONE), 5) << over;
  // A friend battle's win opens the replay form even though this battle is no replay.
  EXPECT_EQ(ResultAsks(), Strings{"ResultPopup_FriendBattle.InitializeWinReplay"});
  RunToResult(GameModeType::CAMPAIN, false);
  // The tutorial is asked for on the way through the result delay, not by ShowResultPopup: the
  // next test calls that directly, and a campaign defeat there gives just the popup.
  EXPECT_EQ(ResultAsks(), (Strings{"ResultPopup_Campaign.InitializeLose", "BeginDefeatTutorial"}));
}

TEST_F(BattleEnd, EachModeOpensItsPopupAndSendsItsFinish) {
  struct Case {
    GameModeType mode;
    bool replay, win;
    // The asks in order. A popup marked reply was opened with a finish reply, so it follows
    // SendFinish; the guild war's is marked without a request of its own here. The replay rows
    // send nothing, and neither do the lost campaign and tower battles.
    Strings asked;
  };
  const Case cases[] = {
      {GameModeType::CAMPAIN,
       false,
       true,
       {"SendFinish StageManager::Send_CampaignFinish", "ResultPopup_Campaign.InitializeWin reply",
        "OnCampaignCleared"}},
      {GameModeType::CAMPAIN, false, false, {"ResultPopup_Campaign.InitializeLose"}},
      {GameModeType::CAMPAIN, true, true, {"ResultPopup_Campaign.InitializeWinReplay"}},
      {GameModeType::TOWER,
       false,
       true,
       {"SendFinish StagetowerManager::Send_StageTowerEnd",
        "ResultPopup_Tower.InitializeWin reply"}},
      {GameModeType::TOWER_FACTION, false, false, {"ResultPopup_Tower.InitializeLose"}},
      {GameModeType::TOWER, true, false, {"ResultPopup_Tower.InitializeLose"}},
      {GameModeType::ARENA, false, true, {"ResultPopup_Arena.InitializeWin"}},
      {GameModeType::ARENA_HIGH, true, true, {"ResultPopup_WorldArena.InitializeWinReplay"}},
      {GameModeType::MAZE,
       false,
       false,
       {"SendFinish MazeManager::Send_FinishBattle", "ResultPopup_Maze.InitializeLose reply"}},
      {GameModeType::MAZE,
       false,
       true,
       {"SendFinish MazeManager::Send_FinishBattle", "ResultPopup_Maze.InitializeWin reply"}},
      {GameModeType::FRIEND_BATTLE, false, false, {"ResultPopup_FriendBattle.InitializeLose"}},
      {GameModeType::GUILD_WAR, false, false, {"ResultPopup_GuildWar.InitializeLose reply"}},
      {GameModeType::GUILD_HUNT,
       false,
       true,
       {"SendFinish GuildManager::Send_BossFinish", "ResultPopup_GuildBoss.InitializeWin reply"}},
      {GameModeType::GUILD_HUNT, true, true, {"ResultPopup_GuildBoss.InitializeWinReplay"}},
      {GameModeType::DUNGEON,
       false,
       false,
       {"SendFinish DungeonManager::Send_BattleFinish",
        "ResultPopup_Dungeon.InitializeLose reply"}},
      {GameModeType::WORLDBOSS,
       false,
       true,
       {"SendFinish WorldBossManager::Send_FinishBattle",
        "ResultPopup_WorldBoss.InitializeWin reply"}},
      {GameModeType::PVE_RANKING,
       false,
       true,
       {"SendFinish PveRankingManager::Send_Finish", "ResultPopup_PveRanking.InitializeWin reply"}},
      {GameModeType::PVE_RANKING, true, false, {"ResultPopup_PveRanking.InitializeLose"}},
  };
  for (const Case& c : cases) {
    StartBattle(c.mode, c.replay);
    // The result is set by hand and ShowResultPopup called at once, so no unit has to die and no
    // delay has to run.
    Controller().m_nCurBattleWin = c.win ? 1 : 0;
    const InGameStateType phase = Controller().CurGameState;
    Controller().ShowResultPopup();
    EXPECT_EQ(ResultAsks(), c.asked)
        << engine::enum_name(c.mode) << (c.replay ? " replay" : "") << (c.win ? " win" : " loss");
    EXPECT_EQ(Controller().CurGameState, phase);  // the popup operation leaves the phase alone
  }
}

TEST_F(BattleEnd, FinishRequestsCarryTheBattlesTexts) {
  StartBattle(GameModeType::PVE_RANKING);
  // The statistics text separates its values by semicolons, so 12 of damage at index 0 opens it
  // with 12 and the next two stay 0.
  Controller().AddBattleGraphValue(Battle::BattleGraphType::DAMAGE, 0, 12.0f);
  Controller().m_fCurPlayTime = 1.2345f;
  Controller().m_nCurBattleWin = 1;
  Controller().ShowResultPopup();
  ASSERT_EQ(result.requests.size(), 1u);
  // Refers into result.requests, which StartBattle empties, so it must not be used past the start
  // of the next battle.
  const auto& request = result.requests[0];
  EXPECT_TRUE(request.win);
  EXPECT_EQ(request.statistics, Controller().GetBattleGraphData());
  EXPECT_EQ(request.statistics.substr(0, 6), "12;0;0");
  EXPECT_EQ(request.hpmp, Controller().GetUnitHPMPString());
  // Absent replay data counts as an empty text in the request.
  EXPECT_EQ(request.replay, Controller().GetReplayData().value_or(""));
  // 1.2345 s is 1234.5 ms: the fraction is cut, not rounded.
  EXPECT_EQ(request.playTimeMS, 1234);
  // The bosses carry their damage.
  StartBattle(GameModeType::WORLDBOSS);
  Controller().WorldBossTotalHitDamage = 4321.5;
  Controller().ShowResultPopup();
  ASSERT_EQ(result.requests.size(), 1u);
  EXPECT_EQ(result.requests[0].bossDamage, 4321.5);
}

TEST_F(BattleEnd, CampaignDifficultyAndTheEventBossPickTheRequest) {
  const std::pair<int32_t, Strings> difficulties[] = {
      {1,
       {"SendFinish StageManager::Send_HardCampaignFinish",
        "ResultPopup_Campaign.InitializeWin reply", "OnCampaignCleared"}},
      {2, {}}};  // another difficulty opens nothing after a win
  for (const auto& [difficulty, asked] : difficulties) {
    StartBattle(GameModeType::CAMPAIN);
    // Read when the popup is asked for. Difficulty 1 goes to the hard campaign's own finish but
    // opens the same popup as the ordinary one.
    result.difficulty = difficulty;
    Controller().m_nCurBattleWin = 1;
    Controller().ShowResultPopup();
    EXPECT_EQ(ResultAsks(), asked) << difficulty;
  }
  TableData::TableData_Stagebattle row;
  // The mode stays GUILD_HUNT: the battle type of the stage row turns the finish over to the event
  // manager, while the popup stays the guild boss's.
  row.BattleType = "EVENTBOSS";
  Stage().CurrentStageData = &row;
  StartBattle(GameModeType::GUILD_HUNT);
  Controller().ShowResultPopup();
  EXPECT_EQ(ResultAsks(), (Strings{"SendFinish EventManager::Send_BossFinish",
                                   "ResultPopup_GuildBoss.InitializeWin reply"}));
  // The developer's world-boss battle sends nothing.
  StartBattle(GameModeType::WORLDBOSS);
  // Without a request there is no reply either, so the popup opens without one. The flag is
  // cleared right after the call to keep it out of later battles.
  Controller().WorldCheatBattle = true;
  Controller().ShowResultPopup();
  Controller().WorldCheatBattle = false;
  EXPECT_EQ(ResultAsks(), Strings{"ResultPopup_WorldBoss.InitializeWin"});
}

// The season break stops the finish before it is sent, for a win and a loss alike. No result popup
// opens; the answer to the box is what leads out of the battle.
TEST_F(BattleEnd, ThePveRankingBreakOpensABoxInsteadOfTheFinish) {
  for (bool win : {true, false}) {
    StartBattle(GameModeType::PVE_RANKING);
    result.breakTime = true;
    Controller().m_nCurBattleWin = win ? 1 : 0;
    Controller().ShowResultPopup();
    EXPECT_EQ(ResultAsks(), Strings{"MessageBox ui_localize_alarm ERROR_SEASON_REST_TIME"});
    ASSERT_TRUE(static_cast<bool>(result.boxAnswer));
    result.boxAnswer();
    EXPECT_EQ(result.asked.back(), "GotoMainScene");
  }
}

TEST_F(BattleEnd, AFailedFinishLeadsBackToTheMainSceneUnlessTheGameRestarted) {
  // The error key becomes the text of the box. The reply stays failed for the second battle too,
  // where restarted alone keeps the box away.
  result.reply.ok = false;
  result.reply.errorKey = "ERROR_CODE_17";
  RunToResult(GameModeType::DUNGEON, true);
  EXPECT_EQ(ResultAsks(), (Strings{"SendFinish DungeonManager::Send_BattleFinish",
                                   "MessageBox ui_localize_alarm ERROR_CODE_17"}));
  result.boxAnswer();
  EXPECT_EQ(result.asked.back(), "GotoMainScene");
  EXPECT_EQ(Controller().CurGameState, InGameStateType::NONE);
  result.reply.restarted = true;
  RunToResult(GameModeType::DUNGEON, true);
  EXPECT_EQ(ResultAsks(), Strings{"SendFinish DungeonManager::Send_BattleFinish"});
}

TEST_F(BattleEnd, CustomSelectedReplayAndTutorialBattlesOpenTheirOwnEnd) {
  StartBattle(GameModeType::CAMPAIN);
  Stage().CurrentBattleState = Battle::BattleStateType::CUSTOM;
  Controller().ShowVictoryPopup();
  EXPECT_EQ(ResultAsks(), Strings{"ShowBattleGraph BattleGraphPopup win"});
  // The custom battle's end sets the phase itself, where ShowResultPopup leaves it as it was.
  EXPECT_EQ(Controller().CurGameState, InGameStateType::NONE);
  StartBattle(GameModeType::CAMPAIN);
  Stage().CurrentBattleState = Battle::BattleStateType::NORMAL;
  // The current state is NORMAL here, so it is the origin state that leads to the graph.
  Stage().CurrentBattleState_Origin = Battle::BattleStateType::REPLAY_SELECT;
  Controller().ShowDefeatPopup();
  EXPECT_EQ(ResultAsks(), Strings{"ShowBattleGraph BattleGraphPopup loss"});
  StartBattle(GameModeType::CAMPAIN);
  // StartBattle leaves both states as the last case set them, so REPLAY_SELECT is taken back
  // before the tutorial is tried.
  Stage().CurrentBattleState_Origin = Battle::BattleStateType::NONE;
  Stage().CurrentBattleState = Battle::BattleStateType::TUTORIAL;
  Controller().ShowVictoryPopup();
  EXPECT_EQ(ResultAsks(), Strings{"BeginOpeningBattle"});
}

// A simulated fight is decided, sends its finish without a popup, and starts the fight the player
// sees once the reply is in. Skipping that fight brings back the simulation's statistics and
// result. The test stops at each of these points.
TEST_F(BattleEnd, ASimulationSendsItsFinishAtOnceAndTheSkipShowsItsResult) {
  for (GameModeType mode : {GameModeType::ARENA, GameModeType::GUILD_WAR}) {
    const bool guildWar = mode == GameModeType::GUILD_WAR;
    StartBattle(mode);
    Controller().IsSimulation = true;
    Controller().SpawnedUnitTotalHP_Ally = 1500.5;
    Controller().SpawnedUnitTotalHP_Enemy = 3000.0;
    // Holds the reply back, so the state between the sending and the answer can be looked at;
    // result.Reply gives the answer below.
    result.holdReplies = true;
    Controller().AddBattleGraphValue(Battle::BattleGraphType::DAMAGE, 0, 99.0f);
    Kill(enemy);
    ASSERT_NE(FramesUntil(InGameStateType::NONE), -1);
    const std::string finish = guildWar ? "SendFinish NetworkManager::Send_GuildWarFinish"
                                        : "SendFinish ArenaManager::Send_FinishArena";
    Strings expected{finish};
    // In the guild war both selections come before the finish, hence the insert at the front.
    if (guildWar)
      expected.insert(expected.begin(), {"SelectGuildWarMVP 20 won", "SelectGuildWarMVP 20 lost"});
    EXPECT_EQ(ResultAsks(), expected) << engine::enum_name(mode);
    if (guildWar) {
      // The ally total stands before the enemy total; a whole number is written without decimals.
      EXPECT_EQ(result.requests[0].output, "1500.5;3000");
    }
    // The statistics and result are kept for a skip of the shown fight (the guild war's too).
    ASSERT_EQ(Controller().m_lisGraphValue_ArenaSimulation.size(),
              Controller().m_lisGraphValue.size());
    EXPECT_EQ(Controller().m_lisGraphValue_ArenaSimulation[0]->TotalDamage, 99.0);
    EXPECT_TRUE(Controller().IsBattleWin_SavedForSkip);
    result.asked.clear();
    result.holdReplies = false;
    // A default FinishReply counts as a success and starts the shown fight.
    result.Reply(BattleResultServices::FinishReply{});
    EXPECT_EQ(ResultAsks(),
              Strings{guildWar ? "StartShownFight guildwar" : "StartShownFight arena"});
    // For the guild war the simulation has to be over here; for the arena this line says nothing,
    // as guildWar is false.
    EXPECT_FALSE(Controller().IsSimulation && guildWar);

    // The shown fight (a new battle) is skipped: the simulation's statistics and result.
    std::vector<Shared<Battle::BattleGraphValue>> saved =
        Controller().m_lisGraphValue_ArenaSimulation;
    // The saved list is put back after StartBattle, which runs Init on the same controller. No
    // unit is killed in this battle, so the win in the popup comes from the saved result.
    StartBattle(mode);
    Controller().m_lisGraphValue_ArenaSimulation = saved;
    Controller().IsBattleWin_SavedForSkip = true;
    world().tick();
    Controller().SkipArena();
    EXPECT_EQ(Controller().CurGameState, InGameStateType::GAMEOVER);
    EXPECT_EQ(Controller().m_lisGraphValue[0]->TotalDamage, 99.0);
    // One step instead of the five of the result delay: the skip does not wait it out.
    EXPECT_EQ(FramesUntil(InGameStateType::NONE), 1);
    const std::string popup =
        guildWar ? "ResultPopup_GuildWar.InitializeWin reply" : "ResultPopup_Arena.InitializeWin";
    EXPECT_EQ(ResultAsks().back(), popup);
  }
}

// The opponent is set on the stage and has to arrive in the request unchanged, field by field. A
// lost simulation is sent and shown just like a won one.
TEST_F(BattleEnd, TheArenaSimulationSendsItsOpponentAndNamesBothSides) {
  const std::pair<GameModeType, std::string> arenas[] = {
      {GameModeType::ARENA, "SendFinish ArenaManager::Send_FinishArena"},
      {GameModeType::ARENA_HIGH, "SendFinish ArenaManager::Send_FinishWorldArena"}};
  for (const auto& [mode, finish] : arenas) {
    StartBattle(mode);
    Controller().IsSimulation = true;
    Stage().SetCurrentArenaTarget(ArenaTargetUser{77, "Rival", 1001, 1, 30});
    // Both names are emptied first, so the ones found after the battle were filled in by it: the
    // account's for the ally, the opponent's for the enemy.
    Stage().SetAllyNickname(std::nullopt);
    Stage().SetEnemyNickname(std::nullopt);
    SetAccountNickName("Me");
    Kill(ally);
    ASSERT_NE(FramesUntil(InGameStateType::NONE), -1) << engine::enum_name(mode);
    EXPECT_EQ(ResultAsks(), (Strings{finish, "StartShownFight arena"}));
    ASSERT_EQ(result.requests.size(), 1u);
    const ArenaTargetUser& target = result.requests[0].arenaTarget;
    EXPECT_EQ(target.playerid, 77);
    EXPECT_EQ(target.nickname, "Rival");
    EXPECT_EQ(target.herotableid, 1001);
    EXPECT_EQ(target.gender, 1);
    EXPECT_EQ(target.level, 30);
    EXPECT_FALSE(result.requests[0].win);
    EXPECT_EQ(Stage().GetAllyNickname(), "Me");
    EXPECT_EQ(Stage().GetEnemyNickname(), "Rival");
  }
  // The guild-war simulation has no arena opponent and names no side.
  StartBattle(GameModeType::GUILD_WAR);
  Controller().IsSimulation = true;
  Stage().SetEnemyNickname(std::nullopt);
  Kill(enemy);
  ASSERT_NE(FramesUntil(InGameStateType::NONE), -1);
  EXPECT_EQ(Stage().GetEnemyNickname(), "");
  Stage().SetCurrentArenaTarget(ArenaTargetUser{});
  Stage().SetAllyNickname(std::nullopt);
}

// The arena manager applies the finish reply itself (its own tests check that); the battle's reply
// handling leaves the outcome the manager stored, and the rank the popup compares it with, alone.
TEST_F(BattleEnd, TheArenaFinishKeepsTheOutcomeTheManagerStoredForTheResultPopup) {
  for (const GameModeType mode : {GameModeType::ARENA, GameModeType::ARENA_HIGH}) {
    // Rank 6 before and 4 after is a move of 2. The popup compares the two, so nMyRank must not be
    // brought up to 4 yet.
    ArenaManager::Instance()->nMyRank = 6;
    // Stored before the battle starts, so a difference found afterwards was made on the battle's
    // side.
    ArenaManager::Instance()->arenaTarget = {
        ArenaTargetUser{77, "Rival", 1001, 1, 30}, 1000, 1020, 990, 975, 4, 2};
    StartBattle(mode);
    Controller().IsSimulation = true;
    Stage().SetCurrentArenaTarget(ArenaTargetUser{77, "Rival", 1001, 1, 30});
    Kill(enemy);
    ASSERT_NE(FramesUntil(InGameStateType::NONE), -1) << engine::enum_name(mode);
    const ArenaTarget& stored = ArenaManager::Instance()->arenaTarget;
    EXPECT_EQ(stored.target.nickname, "Rival");
    EXPECT_EQ(stored.myrank, 4);
    EXPECT_EQ(stored.myrank_move, 2);
    EXPECT_EQ(stored.myscore_after, 1020);
    EXPECT_EQ(stored.targetscore_after, 975);
    EXPECT_EQ(ArenaManager::Instance()->nMyRank,
              6);  // the rank before the battle stays for the popup
  }
  Stage().SetCurrentArenaTarget(ArenaTargetUser{});
  Stage().SetAllyNickname(std::nullopt);
  Stage().SetEnemyNickname(std::nullopt);
}

}  // namespace

namespace {

using engine::http::Method;
using engine::http::ScriptedTransport;

// The same battles with the finish going through the network manager, down to a scripted transport
// that records the URLs and answers by rule. The answers come back over the next ticks, so these
// tests tick on after the popup operation.
class FinishThroughNetwork : public BattleEnd {
 protected:
  void SetUp() override {
    BattleEnd::SetUp();
    savedLive = GameServer::curLiveAddress;
    savedMode = DefineManager::ServerMode;
    GameServer::curLiveAddress = "http://game.test";
    DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
    // The transport is handed over to the caller of the factory; the fixture keeps a bare pointer
    // to write rules and read requests. The lambda holds this, which is why TearDown clears the
    // factory.
    NetworkManager::TransportFactory = [this] {
      auto t = std::make_unique<ScriptedTransport>();
      transport = t.get();
      return t;
    };
    // Asking for the client runs the factory, which sets transport; the rule for the lending list
    // needs it.
    NetworkManager::Instance()->HttpClient();
    // The first data after login made the lending manager, whose start fetches its entries; the
    // campaign finish's reply hands it the mercenary counts.
    transport->on(Method::Get, "/Mercenary/LendList").reply(200, R"({"result":0})");
    MercenaryManager::Instance();
    // Lets the lending manager's own request be answered. The line after drops it, so the request
    // counts in the tests hold the battle's calls alone.
    for (int frame = 0; frame < 3; ++frame) world().tick();
    transport->clear_requests();
    engine::log::set_echo(false);
    // Finishes now go to the managers' network calls instead of being answered by the recorder
    // itself.
    result.throughNetwork = true;
  }
  void TearDown() override {
    engine::log::set_echo(true);
    NetworkManager::TransportFactory = nullptr;
    GameServer::curLiveAddress = savedLive;
    DefineManager::ServerMode = savedMode;
    BattleEnd::TearDown();
  }
  ScriptedTransport* transport = nullptr;
  std::string savedLive;
  DefineManager::SERVER_MODE savedMode{};
};

TEST_F(FinishThroughNetwork, EachModesFinishGoesToItsCallWithTheBattlesTexts) {
  struct Case {
    GameModeType mode;
    std::string path;
    // Fields that have to be in the query; for statistics the absence is checked too.
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {GameModeType::CAMPAIN, "/Campaign/Finish", {"lcp", "statistics", "playdata", "hpmps"}},
      {GameModeType::TOWER, "/Tower/Finish", {"lcp", "statistics", "playdata", "hpmps"}},
      {GameModeType::DUNGEON, "/Dungeon/Finish", {"lcp", "win", "playdata", "hpmps"}},
      {GameModeType::PVE_RANKING,
       "/PveRanking/Finish",
       {"lcp", "win", "statistics", "playdata", "hpmps", "playms"}},
      {GameModeType::GUILD_HUNT, "/Guild/Finish", {"lcp", "statistics", "playdata", "hpmps"}},
  };
  for (const Case& c : cases) {
    StartBattle(c.mode);
    ASSERT_NE(transport, nullptr);
    transport->clear_requests();
    // Kept by reference so the dungeon can add its header. The header is set before on() is called
    // again, and rule is not used after that.
    auto& rule = transport->on(Method::Get, c.path).reply(200, R"({"result":0})");
    // The dungeon's finish reply names its kind; one that names none counts as failed.
    // A won dungeon battle also asks for new quests.
    const bool dungeon = c.mode == GameModeType::DUNGEON;
    if (dungeon) {
      rule.header("ResDungeonFinish_Victory", "1");
      transport->on(Method::Get, "/Quest/New").reply(200, R"({"result":0})");
    }
    Controller().AddBattleGraphValue(Battle::BattleGraphType::DAMAGE, 0, 42.0f);
    Controller().IsFullAuto = false;  // a battle with manual play sends its replay text
    Controller().m_nCurBattleWin = 1;
    Controller().ShowResultPopup();
    // The two asks are the finish and its popup. The loop ends when both are there, and after five
    // frames at the latest, so a reply that never comes fails the checks below instead of hanging
    // the test.
    for (int frame = 0; frame < 5 && ResultAsks().size() < 2; ++frame) world().tick();
    ASSERT_EQ(transport->requests().size(), dungeon ? 2u : 1u) << c.path;
    if (dungeon) {
      EXPECT_NE(transport->requests()[1].url.find("/Quest/New?"), std::string::npos);
    }
    const std::string& url = transport->requests()[0].url;
    EXPECT_NE(url.find(c.path + "?"), std::string::npos) << url;
    for (const std::string& field : c.fields)
      EXPECT_NE(url.find(field + "="), std::string::npos) << url << " " << field;
    const bool statistics =
        std::find(c.fields.begin(), c.fields.end(), "statistics") != c.fields.end();
    // Semicolons are sent as %3B, so 42;0;0 becomes 42%3B0%3B0. The text has to be found exactly
    // when the row lists statistics: the dungeon's call must not carry it.
    EXPECT_EQ(url.find("statistics=42%3B0%3B0") != std::string::npos, statistics) << url;
    ASSERT_GE(ResultAsks().size(), 2u) << c.path;
    EXPECT_NE(ResultAsks()[1].find(".InitializeWin reply"), std::string::npos) << ResultAsks()[1];
  }
}

TEST_F(FinishThroughNetwork, AFailedFinishEndsInTheBattlesBoxUnlessTheErrorFilterEndsTheSession) {
  // Two recorders keep the boxes apart: ui takes the boxes and toasts of the network's error
  // filter, result the battle's own. Together they show that a failure opens one box and not two.
  auto ui = std::make_shared<RecordingNetworkUi>();
  NetworkManager::SetUi(ui);
  // Built-in tables: the replies' balance-table check opens no box of its own.
  const DefineManager::CSV_MODE savedCsv = DefineManager::CsvMode;
  DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_BUILTIN;
  struct Case {
    GameModeType mode;
    std::string path;
    int status;
    std::string body;
    std::string battleBox;               // the battle's own box, none when empty
    std::vector<std::string> filterBox;  // the error filter's restart box, none when empty
    bool simulation = false;             // the fast simulation of an arena or guild-war fight
  };
  const Case cases[] = {
      // A code the filter only toasts: the battle's box carries the toast's text, no toast.
      {GameModeType::CAMPAIN,
       "/Campaign/Finish",
       200,
       R"({"result":17})",
       "MessageBox ui_localize_alarm ERROR_ALREADY_FRIEND",
       {}},
      {GameModeType::DUNGEON,
       "/Dungeon/Finish",
       200,
       R"({"result":32})",
       "MessageBox ui_localize_alarm ui_localize_not_enought_currency",
       {}},
      // A code whose box restarts the game: that box alone.
      {GameModeType::CAMPAIN,
       "/Campaign/Finish",
       200,
       R"({"result":18})",
       "",
       {"ui_localize_server_error_title", "ui_localize_common_wrong_gametoken"}},
      // Both tries failed: the restart box of the failed request.
      {GameModeType::TOWER,
       "/Tower/Finish",
       500,
       "",
       "",
       {"ui_localize_server_error_title", "ui_localize_common_http_error"}},
      // A failed simulation shows no fight: the simulation ends, and the arena's cameras (the
      // Front canvas of the box with them) are on again before the box opens.
      {GameModeType::ARENA,
       "/Arena/Finish",
       200,
       R"({"result":17})",
       "MessageBox ui_localize_alarm ERROR_ALREADY_FRIEND",
       {},
       true},
      {GameModeType::GUILD_WAR,
       "/GuildWar/Finish",
       200,
       R"({"result":17})",
       "MessageBox ui_localize_alarm ERROR_ALREADY_FRIEND",
       {},
       true},
  };
  const std::string camerasOn = "SetActiveAllCamerasForBattleSimulation 1 0 1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.body + " " + std::to_string(c.status));
    StartBattle(c.mode);
    ASSERT_NE(transport, nullptr);
    // The campaign's path occurs twice with different replies, so the rule of the earlier row has
    // to go.
    transport->clear_rules();
    transport->clear_requests();
    transport->on(Method::Get, c.path).reply(c.status, c.body);
    ui->Clear();
    // Rows that expect no battle box check that this is still empty, so the answer of the row
    // before is dropped.
    result.boxAnswer = nullptr;
    Controller().IsSimulation = c.simulation;
    services.asked.clear();
    Strings askedBeforeBox;
    bool boxShown = false;
    // Copies the camera calls at the moment the box opens. Comparing that copy with the final list
    // tells whether the cameras came on before the box or after it.
    result.onBox = [&] {
      askedBeforeBox = services.asked;
      boxShown = true;
    };
    // A win in each row: a lost campaign or tower battle would send no finish, and there would be
    // nothing to fail.
    Kill(enemy);
    ASSERT_NE(FramesUntil(InGameStateType::NONE), -1);
    // The phase is NONE once the result delay has ended, while the reply and a second try may need
    // more frames.
    for (int frame = 0; frame < 10; ++frame) world().tick();
    // A reply with status 200 is not tried again even when it carries an error code; the request
    // answered with 500 is sent twice.
    EXPECT_EQ(transport->requests().size(), c.status == 200 ? 1u : 2u);
    // The game over hid the HUD's controls; the battle stays in phase NONE.
    EXPECT_NE(std::find(result.asked.begin(), result.asked.end(), "HideBattleHudBottomControls"),
              result.asked.end());
    EXPECT_EQ(Controller().CurGameState, InGameStateType::NONE);
    // With no request recorded the expectation is an empty text, which fails the comparison
    // cleanly; back() must not be called on an empty list.
    Strings expected{result.requests.empty() ? ""
                                             : "SendFinish " + result.requests.back().operation};
    if (c.mode == GameModeType::GUILD_WAR)
      expected.insert(expected.begin(), {"SelectGuildWarMVP 20 won", "SelectGuildWarMVP 20 lost"});
    if (!c.battleBox.empty()) expected.push_back(c.battleBox);
    EXPECT_EQ(ResultAsks(), expected);
    EXPECT_EQ(boxShown, !c.battleBox.empty());
    EXPECT_FALSE(Controller().IsSimulation);
    // Only the arena's simulation switched the cameras off (the guild war's keeps them on).
    const bool arenaSimulation = c.simulation && c.mode == GameModeType::ARENA;
    // Once before the box and once in total: the cameras came on before it and were not switched
    // on again after.
    EXPECT_EQ(std::count(askedBeforeBox.begin(), askedBeforeBox.end(), camerasOn),
              arenaSimulation ? 1 : 0);
    EXPECT_EQ(std::count(services.asked.begin(), services.asked.end(), camerasOn),
              arenaSimulation ? 1 : 0);
    EXPECT_TRUE(ui->Of(RecordingNetworkUi::Kind::Toast).empty());
    const auto boxes = ui->Of(RecordingNetworkUi::Kind::MessageBox);
    // The battle's own box has an answer that leads to the main scene. After the filter's restart
    // box there is none, because the battle opened no box.
    if (c.filterBox.empty()) {
      EXPECT_TRUE(boxes.empty());
      ASSERT_TRUE(static_cast<bool>(result.boxAnswer));
      result.boxAnswer();
      EXPECT_EQ(result.asked.back(), "GotoMainScene");
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].params, c.filterBox);
      EXPECT_FALSE(static_cast<bool>(result.boxAnswer));
    }
  }
  // The handler refers to variables of the loop body, which are gone after the loop.
  result.onBox = nullptr;
  NetworkManager::SetUi(nullptr);
  DefineManager::CsvMode = savedCsv;
}

}  // namespace
