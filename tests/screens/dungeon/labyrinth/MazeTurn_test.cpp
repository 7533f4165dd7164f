// The labyrinth's turn on the board against the loopback game server, on the manual clock: the
// roll's refusals and its row refilled by the rolling die, a failed roll, a held die's route, die
// picture, walk and attack, a bought die (fast labyrinth, busy board), the appear effect's pace,
// the floor's finish, the return from a lost battle, auto mode and the board's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MazeBoardFixture.h"
#include "battle/BattleConstants.h"
#include "battle/Helper_Hero.h"
#include "battle/presentation/AudioTheme.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/ui/driver.h"
#include "screens/dungeon/labyrinth/MazeBattleInfomationPopup.h"
#include "screens/dungeon/labyrinth/MazePartyPopups.h"
#include "screens/dungeon/labyrinth/MazePopups.h"
#include "support/AudioClips.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/Helper_Currency.h"

namespace mazeboardtest {
namespace {

namespace drv = engine::ui::driver;

// The toast shown, "" for none.
std::string Toast() {
  const char* path = "Front/ToastMessagePopup/Frame/Text";
  return drv::visible(path) ? drv::text_of(path) : std::string();
}

TEST_F(MazeBoardTest, ARollIsRefusedWhileBusyUnsettledHoldingDiceOrCleared) {
  struct Case {
    const char* what;
    int32_t pos;
    bool settled;
    const char* members;
    bool busy;
    const char* toast;
    std::vector<int32_t> joins;
  };
  const Case cases[] = {
      {"dice held", 2, true, R"("dicevalues":[2,5])", false, "toast_maze_already_dice_pick", {}},
      {"cleared", 2, true, R"("dicevalues":[])", false, "Toast_Maze_Clear_No_Move", {}},
      {"busy", 2, true, R"("dicevalues":[])", true, "", {}},
      {"an unbeaten battle square",
       6,
       false,
       R"("dicevalues":[])",
       false,
       "Toast_Maze_Tile_Battle_No_Move",
       {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.pos, c.settled, kTiles, 1, "[]", c.members);
    MazeManager::Instance()->m_isMazeClear = std::string(c.what) == "cleared";
    Open();
    Run(0.5);
    joins.clear();
    if (c.busy) window->WaitDiceStart(false);
    const size_t sent = game_.requests().size();
    window->OnClickRandomDice();
    Run(0.3);
    Done();
    EXPECT_EQ(game_.requests().size(), sent);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(joins, c.joins);
    window->WaitDiceEnd();
    Run(1.2);
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
}

TEST_F(MazeBoardTest, ARollHoldsTheBoardUntilItsReplyAndTheRollingDieRefillsTheRow) {
  Enter(2);
  Open();
  Run(0.5);
  window->m_mazeDiceSkeletonEffect->m_diceSkeleton->data = dieData;
  Answer(Area::Maze, Action::Roll, R"("dicevalues":[4,2])");
  ASSERT_TRUE(drv::visible(&window->object()));
  window->OnClickRandomDice();
  EXPECT_TRUE(window->IsWaitDice());
  // The step numbers stay while the roll is out; it is sent 0.1 s later.
  EXPECT_TRUE(window->m_tileNumbers[0]->object().active_self());
  EXPECT_NE(Paths().back(), "/Maze/Roll");
  Run(0.15);
  Done();
  EXPECT_EQ(Paths().back(), "/Maze/Roll");
  EXPECT_FALSE(window->IsWaitDice());
  EXPECT_EQ(window->m_mazeDiceSkeletonEffect->m_diceSkeleton->initial_skin, "04");
  // The row fills when the die lands in its animation.
  const auto shown = [this] {
    int n = 0;
    for (const auto& slot : window->m_diceGroup->m_diceList) n += slot->object().active_self();
    return n;
  };
  EXPECT_EQ(shown(), 0);
  Run(1.1);
  EXPECT_EQ(shown(), 2);

  // A refused roll leaves the board free again.
  game_.answer(
      Area::Maze, Action::Roll,
      gametest::Reply(200, R"({"result":2,"table":")" + std::string(contenttest::kDigest) + "\"}"));
  MazeManager::Instance()->m_diceList->clear();
  window->OnClickRandomDice();
  Run(0.2);
  Done();
  EXPECT_FALSE(window->IsWaitDice());
}

TEST_F(MazeBoardTest, AHeldDieShowsTheRouteAndTheDieThenWalksAndAttacks) {
  Enter(2, true, kTiles, 1, "[]", R"("dicevalues":[4])");
  Open();
  Run(0.5);
  AnswerDice(
      "ResMazeDice_Battle",
      R"("dicevalue":4,"pos":6,"battleindex":1,)"
      R"("enemies":[{"tableid":300,"grade":3,"hp":50000},{"tableid":100,"grade":3,"hp":0},{"tableid":300,"grade":4,"level":9,"hp":100000}],)"
      R"("battlereward":{"currency":{"star":5,"gold":7},"items":[{"tableid":101,"count":2}],"passpoints":[{"name":"royalexp","point":3}]})");
  // The camera looks elsewhere; the choice brings it back to the square the hero leaves.
  ASSERT_FALSE(Near(window->GetTileLocalPositionToCamera(10),
                    window->GetTileLocalPositionToCamera(2), 0.5f));
  window->m_mazeCamera->transform().set_local_position(window->GetTileLocalPositionToCamera(10));
  ASSERT_TRUE(drv::click(&window->m_diceGroup->m_diceList[0]->object()));
  Done();
  EXPECT_EQ(Paths().back(), "/Maze/Dice");
  EXPECT_TRUE(window->IsWaitDice());
  // The held die is gone from the row.
  EXPECT_FALSE(window->m_diceGroup->m_diceList[0]->object().active_self());
  Run(0.55);
  EXPECT_TRUE(Near(At(window->m_mazeCamera.get()), window->GetTileLocalPositionToCamera(2), 0.5f));
  using O = DefineMaze::TILE_OUTLINE_TYPE;
  const std::vector<O> outlines{O::NULL_, O::PASS, O::PASS, O::PASS, O::DEST, O::NULL_};
  for (int32_t i = 2; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Tile(i)->GetOutLineType(), outlines[static_cast<size_t>(i - 2)]);
  }
  EXPECT_TRUE(window->m_mazeDiceImageEffect->m_diceParent->active_self());
  EXPECT_EQ(window->m_mazeDiceImageEffect->m_diceImage->GetImageName(), "Dice4");
  Run(1.0);
  EXPECT_FALSE(window->m_mazeDiceImageEffect->m_diceParent->active_self());
  // The enemy waits on the destination while the hero walks.
  EXPECT_TRUE(window->m_enemyParent->active_self());
  EXPECT_EQ(At(window->m_enemyParent.get()), MazeManager::Instance()->GetTilePosition(6));
  EXPECT_EQ(window->m_enemyCharacter->data_name(), "ogre");
  EXPECT_FALSE(Near(At(window->m_heroParent.get()), MazeManager::Instance()->GetTilePosition(6)));
  // Four squares: 0.2 + 1.6 s, then the attack (0.5 s) and the battle popup asked for.
  Run(1.9);
  EXPECT_EQ(joins, std::vector<int32_t>{6});
  EXPECT_TRUE(window->IsWaitDice());
  EXPECT_EQ(window->m_heroCharacter->starting_animation, "atk_01");
  EXPECT_TRUE(window->m_effectSkeleton->object().active_self());
  EXPECT_EQ(window->m_effectSkeleton->data_name(), "fight_SkeletonData");
  Run(0.6);
  EXPECT_FALSE(window->IsWaitDice());
  EXPECT_FALSE(window->m_enemyParent->active_self());
  EXPECT_EQ(window->m_heroCharacter->starting_animation, "idle");
  // The battle popup: the set-up's row, the texts, the shown power, the line-up without the
  // fallen enemy at the levels of the row, and the rewards in their order.
  auto* popup = GuiManager::Instance()->Find<MazeBattleInfomationPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(BattleStageManager::Instance()->CurrentMazeBattleData, nullptr);
  EXPECT_EQ(BattleStageManager::Instance()->CurrentMazeBattleData->Index, 1);
  EXPECT_EQ(popup->m_titleText->Key(), "ui_Popup_Maze_Tile_Battle_Title_1");
  EXPECT_EQ(popup->m_descText->Key(), "ui_Popup_Maze_Tile_Battle_Desc_1");
  EXPECT_EQ(popup->m_cpText->GetText(),
            Helper_Currency::ChangeMeasureToNumber(Helper_Hero::GetFakeCp(false, 10000, 3)));
  std::vector<std::string> lineup;
  for (const auto& slot : popup->m_heroMazes) {
    if (!slot->object().active_self()) {
      lineup.push_back("-");
      continue;
    }
    lineup.push_back(std::to_string(slot->GetSHero()->tableid) + "@" +
                     std::to_string(slot->GetSHero()->level));
  }
  EXPECT_EQ(lineup, (std::vector<std::string>{"300@31", "-", "300@33", "-", "-"}));
  std::vector<std::string> rewards;
  for (const Rewards& r : popup->m_rewardList) {
    if (r.wealth == ZKShare::Define::Wealth::CURRENCY) {
      rewards.push_back(std::string(engine::enum_name(r.Currency.CurrencyType)) + " " +
                        std::to_string(r.Currency.Amount));
    } else if (r.wealth == ZKShare::Define::Wealth::ITEM) {
      rewards.push_back("item " + std::to_string(r.Item.Amount));
    } else {
      rewards.push_back(std::string(engine::enum_name(r.ResetPoint.PointType)) + " " +
                        std::to_string(r.ResetPoint.Amount));
    }
  }
  EXPECT_EQ(rewards, (std::vector<std::string>{"ROYALEXP 3", "GOLD 7", "STAR 5", "item 2"}));
}

// The battle popup opened straight on the manager's line-up: the shown power corrected by the
// monsters among the enemies, and what it shows when rows are missing or short and when the
// line-up outgrows its slots.
TEST_F(MazeBoardTest, TheBattlePopupShowsWhatItsRowsHaveAndFaultsWhatTheyLack) {
  auto& semi = const_cast<TableData::TableData_Mazebattle&>(*TableManager::Maze::Battle::Find(1));
  const float rate = Battle::Constants::MonsterCharRate;
  Battle::Constants::MonsterCharRate = 0.5f;
  semi.CorrectionApply = true;
  const auto enemy = [](int32_t tableId, int32_t level) {
    auto e = std::make_shared<ZKShare::Define::SConditionHero>();
    e->tableid = tableId;
    e->grade = 3;
    e->level = level;
    e->hp = 1000;
    return e;
  };
  struct Case {
    const char* what;
    int32_t floor, enemyIndex;
    std::vector<int32_t> levels;  // of the row of the enemy index
    int32_t enemies;              // unit 300 (a monster), then unit 100 (a hero) ...
    bool setUpRow;
    std::string cp;
    std::vector<std::string> lineup;
    const char* fault;
  };
  // 10000 less half of a fifth per monster: two monsters 8000, four 6000.
  const std::string cp8000 = Helper_Currency::ChangeMeasureToNumber(8000);
  const Case cases[] = {
      {"two monsters and a hero",
       3,
       1,
       {31, 32, 33, 34, 35},
       3,
       true,
       cp8000,
       {"300@31", "100@32", "300@33", "-", "-"},
       nullptr},
      {"no row for the floor",
       9,
       1,
       {31, 32, 33, 34, 35},
       3,
       false,
       cp8000,
       {"300@31", "100@32", "300@33", "-", "-"},
       "no battle row for the chapter and floor"},
      {"no row for the enemy index",
       3,
       99,
       {31, 32, 33, 34, 35},
       3,
       true,
       "",
       {"300@1", "100@2", "300@3", "-", "-"},
       "no battle row for the enemy index"},
      {"a row shorter than the line-up",
       3,
       1,
       {31},
       3,
       true,
       cp8000,
       {"300@31", "100@2", "300@3", "-", "-"},
       nullptr},
      {"more enemies than slots",
       3,
       1,
       {31, 32, 33, 34, 35},
       7,
       true,
       Helper_Currency::ChangeMeasureToNumber(6000),
       {"300@31", "100@32", "300@33", "100@34", "300@35"},
       "more enemies than enemy slots"},
  };
  Enter(2);
  Open();
  auto* popup =
      GuiManager::Instance()->Show<MazeBattleInfomationPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    semi.ViewEnemyN_LV = c.levels;
    MazeManager& maze = *MazeManager::Instance();
    maze.m_mazeStep = c.floor;
    maze.m_enemyIndex = c.enemyIndex;
    auto lineUp = MakeSharedList<Shared<ZKShare::Define::SConditionHero>>();
    for (int32_t i = 0; i < c.enemies; ++i) lineUp->push_back(enemy(i % 2 ? 100 : 300, i + 1));
    log_.clear();
    popup->InitMazeBattle("title", "desc", nullptr, lineUp);
    EXPECT_EQ(BattleStageManager::Instance()->CurrentMazeBattleData != nullptr, c.setUpRow);
    EXPECT_EQ(popup->m_cpText->GetText(), c.cp);
    std::vector<std::string> shown;
    for (const auto& slot : popup->m_heroMazes) {
      shown.push_back(slot->object().active_self()
                          ? std::to_string(slot->GetSHero()->tableid) + "@" +
                                std::to_string(slot->GetSHero()->level)
                          : "-");
    }
    EXPECT_EQ(shown, c.lineup);
    EXPECT_TRUE(popup->m_rewardList.empty());
    const bool faulted = std::any_of(log_.begin(), log_.end(), [&](const std::string& l) {
      return c.fault && l.find("data fault") != std::string::npos &&
             l.find(c.fault) != std::string::npos;
    });
    EXPECT_EQ(faulted, c.fault != nullptr);
  }
  semi.ViewEnemyN_LV = {31, 32, 33, 34, 35};
  semi.CorrectionApply = false;
  Battle::Constants::MonsterCharRate = rate;
}

// The entry from the lobby: the hero is invisible while the board loads, then the revival
// particle plays and 0.2 s later the hero fades in over 0.5 s; a pending clear flag shows the
// clear notice once.
TEST_F(MazeBoardTest, AnEntryFromTheLobbyFadesTheHeroInAndShowsAPendingClear) {
  using P = MazeWindow::MAZE_PARTICLE;
  Enter(2);
  MazeManager::Instance()->SetPrevSceneName("Main");
  MazeManager::Instance()->SetMazeClearEffect(true);
  loading = true;
  Open(false);
  Run(0.3);
  EXPECT_TRUE(window->IsWaitDice());
  EXPECT_FLOAT_EQ(window->m_heroCharacter->color.a, 0.0f);
  EXPECT_FALSE(window->m_mazeParticles[static_cast<size_t>(P::REVIVE)]->object().active_self());
  EXPECT_FALSE(window->m_mazeClearObject->active_self());
  loading = false;
  Run(0.15);  // the load's end and 0.1 s more
  EXPECT_FALSE(window->IsWaitDice());
  EXPECT_TRUE(window->m_mazeParticles[static_cast<size_t>(P::REVIVE)]->object().active_self());
  EXPECT_TRUE(window->m_mazeClearObject->active_self());
  EXPECT_FALSE(MazeManager::Instance()->GetIsShowMazeClearEffect());
  EXPECT_FLOAT_EQ(window->m_heroCharacter->color.a, 0.0f);
  // The fade starts 0.2 s after the particle and runs linearly: halfway after 0.25 s.
  int frames = 0;
  while (window->m_heroCharacter->color.a == 0.0f && frames < 60) tick(), ++frames;
  EXPECT_NEAR(frames / 60.0, 0.2, 0.04);
  Run(0.25);
  EXPECT_NEAR(window->m_heroCharacter->color.a, 0.5f, 0.04f);
  Run(0.3);
  EXPECT_FLOAT_EQ(window->m_heroCharacter->color.a, 1.0f);
}

// The landing effects of the squares without a fight: a revival cheers with its particle, a heal
// only glows; neither holds the board.
TEST_F(MazeBoardTest, ARevivalSquareCheersWithItsParticleAndAHealSquareOnlyGlows) {
  using P = MazeWindow::MAZE_PARTICLE;
  struct Case {
    TILE_TYPE square;
    const char* animation;
    P particle;
  };
  for (const Case& c :
       {Case{TILE_TYPE::REVIVAL, "win", P::REVIVE}, Case{TILE_TYPE::HEAL, "idle", P::HEAL}}) {
    SCOPED_TRACE(static_cast<int>(c.square));
    Enter(2);
    Open();
    Run(0.5);
    for (const auto& particle : window->m_mazeParticles)
      EXPECT_FALSE(particle->object().active_self());
    MazeManager::OnShowEffect.raise(c.square);
    Run(0.1);
    EXPECT_EQ(window->m_heroCharacter->starting_animation, c.animation);
    for (size_t i = 0; i < window->m_mazeParticles.size(); ++i)
      EXPECT_EQ(window->m_mazeParticles[i]->object().active_self(),
                i == static_cast<size_t>(c.particle))
          << i;
    EXPECT_FALSE(window->IsWaitDice());
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
}

TEST_F(MazeBoardTest, ABoughtDieSkipsTheDisplayInTheFastLabyrinthAndWaitsWhileBusy) {
  Enter(2);
  Open();
  Run(0.5);
  MazeManager::Instance()->m_fastMaze = true;
  AnswerDice("ResMazeDice_Etc", R"("dicevalue":3,"pos":5)");
  MazeManager::Instance()->Send_DiceRequest(3, true);
  Done();
  // The walk starts at once: no die picture, no rolling die.
  EXPECT_TRUE(window->IsWaitDice());
  EXPECT_FALSE(window->m_mazeDiceImageEffect->m_diceParent->active_self());
  EXPECT_FALSE(window->m_mazeDiceSkeletonEffect->IsRolling());
  EXPECT_EQ(Tile(5)->GetOutLineType(), DefineMaze::TILE_OUTLINE_TYPE::DEST);
  Run(1.5);
  EXPECT_EQ(joins, std::vector<int32_t>{5});
  EXPECT_FALSE(window->IsWaitDice());

  // While busy a bought die moves the manager only.
  window->WaitDiceStart(false);
  joins.clear();
  AnswerDice("ResMazeDice_Etc", R"("dicevalue":2,"pos":7)");
  MazeManager::Instance()->Send_DiceRequest(2, true);
  Done();
  Run(2.0);
  EXPECT_EQ(MazeManager::Instance()->GetHeroPositionIndex(), 7);
  EXPECT_EQ(At(window->m_heroParent.get()), MazeManager::Instance()->GetTilePosition(5));
  EXPECT_TRUE(joins.empty());
}

TEST_F(MazeBoardTest, TheAppearEffectShowsSquareAfterSquareEverFaster) {
  struct Case {
    int32_t square;
    float wait;
  };
  for (Case c : {Case{1, 0.08f}, Case{10, 0.08f}, Case{11, 0.07f}, Case{20, 0.07f}, Case{21, 0.06f},
                 Case{31, 0.05f}, Case{41, 0.04f}, Case{90, 0.04f}}) {
    SCOPED_TRACE(c.square);
    EXPECT_FLOAT_EQ(MazeWindow::AwakeInterval(c.square), c.wait);
  }
  float total = 0.0f;
  for (int32_t i = 1; i < 32; ++i) total += MazeWindow::AwakeInterval(i);
  EXPECT_NEAR(total, 2.15f, 1e-4f);

  // A first entry: the squares after the first appear one by one, 1.08 s for fifteen squares.
  Enter(0, true, kTiles, 1, "[]", R"("firstenter":true)");
  Open(false);
  Run(0.15);
  EXPECT_TRUE(window->IsWaitDice());
  EXPECT_TRUE(Tile(0)->object().active_self());
  EXPECT_FALSE(Tile(1)->object().active_self());
  Run(0.5);
  EXPECT_TRUE(Tile(1)->object().active_self());
  EXPECT_FALSE(Tile(14)->object().active_self());
  Run(0.7);
  EXPECT_TRUE(Tile(14)->object().active_self());
  EXPECT_FALSE(window->IsWaitDice());
  EXPECT_FALSE(MazeManager::Instance()->GetIsShowMazeAwakeEffect());
}

TEST_F(MazeBoardTest, AWonFloorBossEndsTheFloorBehindTheFadeOrWithTheWinWhenCleared) {
  for (bool cleared : {false, true}) {
    SCOPED_TRACE(cleared);
    int ended = 0;
    engine::Connection heard = MazeHooks::OnEndFinishEffect.add([&ended] { ++ended; });
    Enter(14, true);
    MazeManager::Instance()->m_isMazeClear = cleared;
    MazeManager::Instance()->SetMazeBattleEffect(true);
    // The board's music, which it starts on opening.
    const std::string music = DefineAudio::GetBGM();
    AudioManager* audio = testsupport::PrepareUiSounds(
        {{TrackPlayType::BGM, testsupport::MakeClip(music, 10.0f)},
         {TrackPlayType::SFX, testsupport::MakeClip("Scene_Change_Tutorial", 1.0f)}});
    engine::AudioLog::clear();
    Open(false);
    Run(0.3);
    EXPECT_TRUE(window->IsWaitDice());
    if (cleared) {
      EXPECT_EQ(window->m_heroCharacter->starting_animation, "win");
      EXPECT_TRUE(window->m_mazeParticles[2]->object().active_self());
      EXPECT_TRUE(audio->IsPlaying(TrackPlayType::BGM, music));
    } else {
      // The sounds, the music off, and the fade out of 1 s.
      EXPECT_TRUE(window->m_fadeTween->object().active_self());
      EXPECT_EQ(window->m_fadeTween->_TargetColor.a, 255);
      const auto heard_clips = testsupport::HeardClips();
      for (const char* clip : {"Effect_Levelup_User", "Scene_Change_Tutorial"})
        EXPECT_NE(std::find(heard_clips.begin(), heard_clips.end(), clip), heard_clips.end())
            << clip;
      EXPECT_FALSE(audio->IsPlaying(TrackPlayType::BGM, music));
    }
    EXPECT_EQ(ended, 0);
    Run(1.0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(window->IsWaitDice());
    EXPECT_FALSE(MazeManager::Instance()->GetIsShowBattleEffect());
    if (!cleared) {
      // The fade in of 1 s, then the fade is gone.
      EXPECT_TRUE(window->m_fadeTween->object().active_self());
      EXPECT_EQ(window->m_fadeTween->_TargetColor.a, 0);
      Run(1.0);
      EXPECT_FALSE(window->m_fadeTween->object().active_self());
    }
    MazeHooks::OnEndFinishEffect.remove(heard);
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
}

TEST_F(MazeBoardTest, TheReturnFromALostBattleStunsTheHeroOnTheUnsettledSquare) {
  Enter(6, false);
  MazeManager::Instance()->SetPrevSceneName("Battle");
  MazeManager::Instance()->SetMazeBattleEffect(true);
  Open(false);
  Run(0.2);
  EXPECT_EQ(window->m_heroCharacter->starting_animation, "cc_stun");
  EXPECT_FLOAT_EQ(window->m_heroCharacter->time_scale, 1.5f);
  EXPECT_FALSE(MazeManager::Instance()->GetIsShowBattleEffect());
  // The enemy's flag still stands ahead; the square is unsettled, so a roll replays the landing.
  joins.clear();
  window->OnClickRandomDice();
  EXPECT_EQ(joins, std::vector<int32_t>{6});
}

TEST_F(MazeBoardTest, AutoModeRollsWhenIdleAndSettledEveryFifthOfASecond) {
  Enter(2);
  Open();
  Run(0.5);
  Answer(Area::Maze, Action::Roll, R"("dicevalues":[3])");
  const size_t sent = game_.requests().size();
  window->OnClickAuto();
  EXPECT_TRUE(MazeManager::Instance()->GetAuto());
  // 1 s, a check after 0.2 s, the roll 0.2 s after it, then 0.1 s before it is sent.
  Run(1.3);
  EXPECT_EQ(game_.requests().size(), sent);
  Run(0.35);
  Done();
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(Paths().back(), "/Maze/Roll");
  // Held dice are never spent by auto mode: the roll only toasts.
  Run(1.0);
  EXPECT_EQ(Toast(), "toast_maze_already_dice_pick");
  EXPECT_EQ(game_.requests().size(), sent + 1);
  window->OnClickAuto();
  EXPECT_FALSE(MazeManager::Instance()->GetAuto());
}

TEST_F(MazeBoardTest, AutoModeStartsTheBattleFromItsPopup) {
  std::vector<bool> loads;
  BattleSetupServices::GotoBattleScene = [&](bool noLoadingPage) {
    loads.push_back(noLoadingPage);
  };
  Enter(2, true, kTiles, 1, "[]", R"("dicevalues":[4])");
  Open();
  Run(0.5);
  AnswerDice(
      "ResMazeDice_Battle",
      R"("dicevalue":4,"pos":6,"battleindex":1,"enemies":[{"tableid":300,"grade":3,"hp":50000}])");
  ASSERT_TRUE(drv::click(&window->m_diceGroup->m_diceList[0]->object()));
  Done();
  // The route and die, the walk and the attack: then the battle popup.
  Run(4.1);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<MazeBattleInfomationPopup>());
  BattleStageManager::Instance()->CurrentGameMode = Battle::GameModeType::CAMPAIN;
  window->OnClickAuto();
  // 1 s, a check after 0.2 s, the start 0.2 s after it.
  Run(1.3);
  EXPECT_TRUE(loads.empty());
  Run(0.15);
  EXPECT_EQ(loads, std::vector<bool>{false});
  EXPECT_EQ(BattleStageManager::Instance()->CurrentGameMode, Battle::GameModeType::MAZE);
  ASSERT_NE(MazeManager::Instance()->GetEnemyBattleHeroList(), nullptr);
  EXPECT_EQ(MazeManager::Instance()->GetEnemyBattleHeroList()->size(), 1u);
  window->OnClickAuto();
  BattleSetupServices::GotoBattleScene = nullptr;
}

TEST_F(MazeBoardTest, AutoModeHiresTheFirstMateOffered) {
  // The manager opens the mate popup through the screens' interface.
  MazeManager::SetUi(std::make_shared<MazeScreensUi>());
  TapOntoTheMateSquare();
  if (HasFatalFailure()) return;
  Run(3.1);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<MazeMatePopup>());
  Answer(Area::Maze, Action::Mate, R"("mate":{"tableid":100,"level":20,"grade":3})");
  const size_t sent = game_.requests().size();
  window->OnClickAuto();
  Run(1.45);
  Done();
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(Paths().back(), "/Maze/Mate");
  const auto requests = game_.requests();
  const auto& fields = requests.back().fields;
  EXPECT_NE(std::ranges::find(fields, std::pair<std::string, std::string>{"tableid", "100"}),
            fields.end());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<MazeMatePopup>());
  EXPECT_TRUE(MazeManager::Instance()->GetIsTileDone());
  window->OnClickAuto();
  MazeManager::SetUi(nullptr);
}

TEST_F(MazeBoardTest, TheButtonsSwitchFastModeResetTheirIconsAndRefuseWhenCleared) {
  Enter(2);
  Open();
  Run(0.5);
  window->OnClickFastToggle();
  EXPECT_TRUE(DataStorage::DATA_MAZE::GetFast());
  EXPECT_EQ(window->m_fastImage->Parent()->color, MazeWindow::kFastColor);
  EXPECT_TRUE(window->m_fastObject->active_self());
  EXPECT_FLOAT_EQ(window->MoveTime(), 0.3f);
  window->OnClickFastToggle();
  EXPECT_FALSE(window->m_fastObject->active_self());

  window->OnClickHero();
  EXPECT_EQ(window->m_heroButtonIcon->GetImageName(), "Hero2");
  window->OnClickSelectDice();
  EXPECT_EQ(window->m_selectDiceButtonIcon->GetImageName(), "Fixed_Dice2");
  MazeWindow::OnResetIcon.raise();
  EXPECT_EQ(window->m_heroButtonIcon->GetImageName(), "Hero1");
  EXPECT_EQ(window->m_selectDiceButtonIcon->GetImageName(), "Fixed_Dice1");
  EXPECT_EQ(window->m_perfumeButtonIcon->GetImageName(), "LabyrinthHeal_Menul1");

  // Each of the party, perfume and dice popups gives the icons back when it is hidden.
  struct Case {
    const char* what;
    void (MazeWindow::*open)();
    AtlasImage* icon;
    const char* pressed;
    const char* released;
    std::function<bool()> shown;
    std::function<void()> hide;
  };
  auto* gui = GuiManager::Instance();
  const Case cases[] = {
      {"party", &MazeWindow::OnClickHero, window->m_heroButtonIcon.get(), "Hero2", "Hero1",
       [gui] { return gui->IsShowExistGUI<MazeHeroListPopup>(); },
       [gui] { gui->Hide<MazeHeroListPopup>(); }},
      {"perfume", &MazeWindow::OnClickPerfume, window->m_perfumeButtonIcon.get(),
       "LabyrinthHeal_Menul2", "LabyrinthHeal_Menul1",
       [gui] { return gui->IsShowExistGUI<MazePerfumePopup>(); },
       [gui] { gui->Hide<MazePerfumePopup>(); }},
      {"dice", &MazeWindow::OnClickSelectDice, window->m_selectDiceButtonIcon.get(), "Fixed_Dice2",
       "Fixed_Dice1", [gui] { return gui->IsShowExistGUI<MazeSelectDicePopup>(); },
       [gui] { gui->Hide<MazeSelectDicePopup>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (window->*c.open)();
    tick();
    ASSERT_TRUE(c.shown());
    EXPECT_EQ(c.icon->GetImageName(), c.pressed);
    c.hide();
    tick();
    EXPECT_EQ(c.icon->GetImageName(), c.released);
  }

  MazeManager::Instance()->m_isMazeClear = true;
  window->OnClickPerfume();
  EXPECT_EQ(Toast(), "Toast_Maze_Clear_No_Move");
  EXPECT_EQ(window->m_perfumeButtonIcon->GetImageName(), "LabyrinthHeal_Menul1");

  // A tap on the hero plays one of its one-shot animations, not while busy.
  window->OnClickHeroCharacter();
  const std::string picked = window->m_heroCharacter->starting_animation;
  EXPECT_TRUE(picked == "cc_terror" || picked == "atk_01" || picked == "atk_02" || picked == "win")
      << picked;
}

}  // namespace
}  // namespace mazeboardtest
