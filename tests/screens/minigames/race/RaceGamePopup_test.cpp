// The race replay against the loopback game server, worked through the UI driver: a Race/View
// reply opens the replay on the sample's race bundle, the map is laid out, the start animation
// starts the runners, they run to the finish with the clips and marks of their places and the
// result popup opens once; the exit asks only after the start, enters the race anew and fills the
// race selection; the skip, the runner icons and the player's pick; the step of one runner (block
// entry, speed segments, phase timers, block offsets); malformed records that show the no-data box
// or play with the screen's guards; and a race the simulator built from a seed.

#include "screens/minigames/race/RaceGamePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RaceScreenFixture.h"
#include "battle/presentation/AudioTheme.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/RaceManager.h"
#include "content/minigames/RaceSimulrator.h"
#include "engine/anim/skeleton.h"
#include "engine/io/json.h"
#include "engine/ui/driver.h"
#include "screens/minigames/race/RaceResultPopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "support/AudioClips.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kReplay = "Front/RaceGamePopup/";
// Runners run 1000 units a second at factor 1: 20 a step, a block (155.16 units) in 8 steps.

using racescreentest::Blocks;
using racescreentest::kStep;
using racescreentest::kTwoTracks;
using racescreentest::Record;

class RaceGamePopupTest : public racescreentest::RaceScreenTest {
 protected:
  static std::string Clip(const RaceCharacter& runner) {
    const engine::anim::UiSkeleton& s = *runner.m_character;
    return s.starting_animation + (s.starting_loop ? " loop" : " once");
  }
};

TEST_F(RaceGamePopupTest, TheSamplesRaceBundleNamesThePooledTemplatesByTheirBuilders) {
  const Strings names = racescreentest::RaceSampleNames();
  EXPECT_EQ(names, (Strings{RaceCharacter::kPoolName, RaceTile::kPoolName}));
  for (const std::string& name : names)
    EXPECT_EQ(racescreentest::ReadRaceSample(name),
              std::string(RaceGamePopup::kTemplatePrefix) + name);
}

TEST_F(RaceGamePopupTest, AViewReplyOpensTheReplayLaidOutAsADiagonalMap) {
  RaceGamePopup* popup = View(kTwoTracks);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.requests().back().path, "/Race/View");
  EXPECT_TRUE(drv::visible(std::string(kReplay) + "Title"));
  EXPECT_EQ(popup->m_Title->key, "ui_localize_race_gamenumber");
  EXPECT_EQ(popup->m_Title->paramList, std::optional<Strings>(Strings{"9"}));
  EXPECT_EQ(testsupport::HeardClips().back(), "Race");
  EXPECT_TRUE(popup->bIsInitialized);
  EXPECT_FALSE(popup->bIsGameStart);
  // Before the start: the start animation plays; no icons, skip or exit.
  EXPECT_TRUE(drv::visible(std::string(kReplay) + "StartAnimation"));
  EXPECT_FALSE(drv::visible(std::string(kReplay) + "Views"));
  EXPECT_FALSE(drv::visible(std::string(kReplay) + "Exit"));
  EXPECT_FALSE(drv::visible(std::string(kReplay) + "Skip"));

  // A = (305 × 0.45, 270 × 0.268); tile (k, j) at (A.x (j - k), -A.y (j + k)).
  const engine::ui::Vec2 a = popup->GetOffsetSize();
  EXPECT_FLOAT_EQ(a.x, 137.25f);
  EXPECT_FLOAT_EQ(a.y, 72.36f);
  ASSERT_EQ(popup->liRunCharacter.size(), 2u);
  ASSERT_EQ(popup->dicRunTileList.size(), 2u);
  for (int32_t t = 0; t < 2; ++t) {
    const auto& blocks = popup->dicRunTileList.at(t);
    ASSERT_EQ(blocks.size(), 5u);
    for (int32_t j = 0; j < 5; ++j) {
      const engine::Vec3 at = popup->GetBlockPos(t, j);
      EXPECT_FLOAT_EQ(at.x, a.x * static_cast<float>(j - t)) << t << "," << j;
      EXPECT_FLOAT_EQ(at.y, -a.y * static_cast<float>(j + t)) << t << "," << j;
      EXPECT_EQ(blocks[static_cast<size_t>(j)]->nTrackIndex, t);
    }
    EXPECT_EQ(blocks[0]->m_Tile->GetImageName(), "Race_Start1");
    EXPECT_EQ(blocks[4]->m_Tile->GetImageName(), "Race_Finish1");
    const std::string plain = blocks[1]->m_Tile->GetImageName();
    EXPECT_TRUE(plain == "Race_Normal1" || plain == "Race_Normal2") << plain;
    // Every runner stands on its first block, idle.
    const RaceCharacter& runner = *popup->liRunCharacter[static_cast<size_t>(t)];
    EXPECT_EQ(runner.GetLocalPosition(), popup->GetFirstBlockPos(t));
    EXPECT_EQ(Clip(runner), "idle_unarmed loop");
  }
  // Three rows behind (trees 225 up, pebbles 150 and 75 up, the nearer fenced) and one in front.
  ASSERT_EQ(popup->liDecorateTile.size(), 20u);
  const struct {
    size_t first;
    int32_t row;
    const char* picture;
    float raise;
    bool fence;
  } rows[] = {{0, -3, "Grass_Tree1", 225, false},
              {5, -2, "Grass_Pebble1", 150, false},
              {10, -1, "Grass_Pebble1", 75, true},
              {15, 2, "Grass_Tree1", 0, false}};
  for (const auto& r : rows) {
    for (int32_t j = 0; j < 5; ++j) {
      const RaceTile& tile = *popup->liDecorateTile[r.first + static_cast<size_t>(j)];
      const engine::ui::Vec2 at = engine::ui::rect_of(tile.object()).anchored_position;
      EXPECT_FLOAT_EQ(at.x, a.x * static_cast<float>(j - r.row)) << r.row;
      EXPECT_FLOAT_EQ(at.y, -a.y * static_cast<float>(j + r.row)) << r.row;
      EXPECT_EQ(tile.m_Tile->GetImageName(), r.picture);
      EXPECT_EQ(tile.rectTile->anchored_position.y, r.raise);
      EXPECT_EQ(Shown(&tile.m_Object->object()), r.fence) << r.row;
      if (r.fence) EXPECT_EQ(tile.m_Object->GetImageName(), "Grass_Fence1");
    }
  }
  // The camera follows the vote's track (track 0): its runner stays at the screen's centre.
  EXPECT_EQ(popup->nCurrentPlayer, 0);
  const engine::Vec3 followed = popup->GetPlayerPos(0);
  EXPECT_EQ(engine::ui::rect_of(*popup->m_ScreenParent).anchored_position,
            (engine::ui::Vec2{-followed.x, -followed.y}));
}

TEST_F(RaceGamePopupTest, TheRunnersRunToTheFinishWithTheClipsAndMarksOfTheirPlaces) {
  RaceGamePopup* popup = View(kTwoTracks, 2);  // the player picked track 1
  ASSERT_NE(popup, nullptr);
  RaceCharacter& zero = *popup->liRunCharacter[0];
  RaceCharacter& one = *popup->liRunCharacter[1];
  // Unit 0 shows unit 1; the pick mark stands on track 1.
  EXPECT_EQ(zero.m_character->data_name(), "hero10");
  EXPECT_EQ(one.m_character->data_name(), "hero1");
  EXPECT_FALSE(Shown(zero.m_MyPick.get()));
  EXPECT_TRUE(Shown(one.m_MyPick.get()));
  EXPECT_EQ(zero.GetRank(), 1);
  EXPECT_EQ(one.GetRank(), 0);

  // The back key during the start animation does nothing.
  popup->OnExit();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());

  UntilStart(*popup);
  EXPECT_TRUE(zero.IsReady());
  EXPECT_TRUE(drv::visible(std::string(kReplay) + "Views"));
  EXPECT_TRUE(drv::visible(std::string(kReplay) + "Exit"));
  EXPECT_FALSE(drv::visible(std::string(kReplay) + "Skip")) << "no VIP level unlocks the skip";
  for (int i = 0; i < 100 && Shown(&popup->m_StartAnimation->object()); ++i) tick();
  EXPECT_FALSE(Shown(&popup->m_StartAnimation->object()));

  UntilComplete(*popup);
  // Both reached their last blocks exactly.
  EXPECT_EQ(zero.GetLocalPosition(), popup->GetLastBlockPos(0));
  EXPECT_EQ(one.GetLocalPosition(), popup->GetLastBlockPos(1));
  EXPECT_EQ(zero.GetBlockIndex(), 5);
  EXPECT_GT(zero.GetMoveDistance(), 0.0f);
  EXPECT_EQ(Clip(one), "win loop");
  EXPECT_TRUE(Shown(&one.m_WinParticle->object()));
  EXPECT_TRUE(Shown(&one.m_Rank->object()));
  EXPECT_EQ(one.m_Rank->GetImageName(), "1Rank1");
  EXPECT_FALSE(Shown(one.m_MyPick.get())) << "the place mark replaces the pick mark";
  EXPECT_EQ(Clip(zero), "lose once");
  EXPECT_FALSE(Shown(&zero.m_WinParticle->object()));
  EXPECT_EQ(zero.m_Rank->GetImageName(), "2Rank1");
  // The result popup opens once, with the record, also when the steps go on.
  tick(20);
  EXPECT_EQ(ClearMusicPlays(), 1);
  RaceResultPopup* result = gui().Find<RaceResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->dataInfo, popup->resultData);
  EXPECT_EQ(Clip(one), "win loop") << "a finished runner keeps its place's clip";
}

TEST_F(RaceGamePopupTest, ExitAsksOnlyAfterTheStartAndOnYesEntersTheRaceAnew) {
  RaceGamePopup* popup = View(kTwoTracks);
  ASSERT_NE(popup, nullptr);
  UntilStart(*popup);
  // No: the race goes on.
  ASSERT_TRUE(drv::click(std::string(kReplay) + "Exit"));
  tick();
  ConfirmPopup* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_TitleText->key, "ui_localize_race_title");
  EXPECT_EQ(box->m_ConfirmMessage->key, "ui_localize_race_desc_exit");
  box->OnCancel();
  tick();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<RaceGamePopup>());

  // Yes: Race/Enter, and on its reply the replay leaves for the race selection.
  AnswerEnter(racescreentest::kOpenRace, {{10, 0}, {20, 0}});
  ASSERT_TRUE(drv::click(std::string(kReplay) + "Exit"));
  tick();
  box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  const size_t before = game_.requests().size();
  box->OnConfirm();
  Done();
  tick();
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), before + 1);
  EXPECT_EQ(got.back().path, "/Race/Enter");
  EXPECT_EQ(RaceManager::Instance()->GetMyCurrentSeq(), racescreentest::kOpenRace);
  EXPECT_EQ(RaceManager::Instance()->GetMySelectTrackID(), -1);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<RaceGamePopup>());
  // The selection is filled for the open race.
  RaceSelectPopup* select = gui().Find<RaceSelectPopup>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->m_Title->key, "ui_localize_race_forecastwinner");
  EXPECT_EQ(select->m_Title->paramList, std::optional<Strings>(Strings{"10"}));
  EXPECT_EQ(testsupport::HeardClips().back(), DefineAudio::GetBGM());
}

TEST_F(RaceGamePopupTest, TheSkipFinishesEveryRunnerInTheNextStepAndTheResultOneStepLater) {
  vip->UnlockRaceSkip = true;
  RaceGamePopup* popup = View(kTwoTracks);
  ASSERT_NE(popup, nullptr);
  UntilStart(*popup);
  ASSERT_TRUE(drv::visible(std::string(kReplay) + "Skip"));
  popup->PhysicsStep(kStep);
  ASSERT_FALSE(popup->liRunCharacter[0]->IsComplete());
  // Pressed between two steps.
  ASSERT_TRUE(drv::click_direct(drv::find(std::string(kReplay) + "Skip")));
  for (const auto& runner : popup->liRunCharacter)
    EXPECT_EQ(runner->GetLocalPosition(), popup->GetLastBlockPos(runner->GetIndex()));
  popup->PhysicsStep(kStep);
  for (const auto& runner : popup->liRunCharacter) {
    EXPECT_TRUE(runner->IsComplete());
    EXPECT_EQ(runner->GetBlockIndex(), 2) << "one more block entered";
  }
  EXPECT_FALSE(popup->bIsGameComplete);
  EXPECT_EQ(ClearMusicPlays(), 0);
  popup->PhysicsStep(kStep);
  EXPECT_TRUE(popup->bIsGameComplete);
  EXPECT_EQ(ClearMusicPlays(), 1);
  EXPECT_TRUE(gui().IsShowExistGUI<RaceResultPopup>());
}

TEST_F(RaceGamePopupTest, TheIconsChooseTheFollowedRunnerAndWithoutAVoteTrackZeroIsFollowed) {
  RaceGamePopup* popup = View(kTwoTracks, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->nCurrentPlayer, 0);
  for (const auto& runner : popup->liRunCharacter) EXPECT_FALSE(Shown(runner->m_MyPick.get()));
  // The icons show the tracks' units (0 as 1); the ones beyond the tracks are hidden.
  ASSERT_EQ(popup->m_liViewEntity.size(), static_cast<size_t>(RaceGamePopup::kViewIcons));
  EXPECT_EQ(popup->m_liViewEntity[0]->nUnitIndex, 10);
  EXPECT_EQ(popup->m_liViewEntity[1]->nUnitIndex, 1);
  EXPECT_TRUE(popup->m_liViewEntity[0]->IsSelected());
  EXPECT_FALSE(popup->m_liViewEntity[1]->IsSelected());
  EXPECT_FALSE(Shown(&popup->m_liViewEntity[2]->object()));
  UntilStart(*popup);
  tick(10);
  ASSERT_TRUE(drv::click(std::string(kReplay) + "Views/View1/Slot"));
  EXPECT_EQ(popup->nCurrentPlayer, 1);
  EXPECT_FALSE(popup->m_liViewEntity[0]->IsSelected());
  EXPECT_TRUE(popup->m_liViewEntity[1]->IsSelected());
  // A step moves the camera onto the runner, then the runners on.
  const engine::Vec3 followed = popup->GetPlayerPos(1);
  popup->PhysicsStep(kStep);
  EXPECT_EQ(engine::ui::rect_of(*popup->m_ScreenParent).anchored_position,
            (engine::ui::Vec2{-followed.x, -followed.y}));
  EXPECT_NE(popup->GetPlayerPos(1), followed);
}

// ---- One runner's step ----

TEST_F(RaceGamePopupTest, ABlockIsEnteredWhenTheRunnerReachesItsTargetOneAStep) {
  // Track 0: start, jump (entered two blocks later), plain, plain, finish.
  RaceGamePopup* popup = View(Record(R"("0":10)", R"("0":[2,7,1,1,3])", "0", R"("0":[1,2,3])"));
  ASSERT_NE(popup, nullptr);
  RaceCharacter& runner = *popup->liRunCharacter[0];
  UntilStart(*popup);
  popup->bIsGameStart = false;  // the test steps the runner itself
  // On the first block: the start block is entered, one block only.
  runner.SetLocalPosition(popup->GetFirstBlockPos(0));
  runner.SetBlockIndex(0);
  popup->MovePlayerLogic(&runner, 0.0f);
  EXPECT_EQ(runner.GetBlockIndex(), 1);
  popup->MovePlayerLogic(&runner, 0.0f);
  EXPECT_EQ(runner.GetBlockIndex(), 1) << "the jump block waits for block 3";
  runner.SetLocalPosition(popup->GetBlockPos(0, 2));
  popup->MovePlayerLogic(&runner, 0.0f);
  EXPECT_EQ(runner.GetBlockIndex(), 1);
  runner.SetLocalPosition(popup->GetBlockPos(0, 3));
  popup->MovePlayerLogic(&runner, 0.0f);
  EXPECT_EQ(runner.GetBlockIndex(), 2);
  EXPECT_EQ(Clip(runner), "jump_unarmed once");
  // Standing on the last block finishes the runner in the same step.
  runner.SetLocalPosition(popup->GetLastBlockPos(0));
  popup->MovePlayerLogic(&runner, kStep);
  EXPECT_EQ(runner.GetBlockIndex(), 3) << "still one block a step";
  EXPECT_TRUE(runner.IsFinish());
  EXPECT_TRUE(runner.IsComplete());
  EXPECT_EQ(runner.GetLocalPosition(), popup->GetLastBlockPos(0));
  EXPECT_EQ(Clip(runner), "win loop");
}

TEST_F(RaceGamePopupTest, TheSpeedFactorChangesAtEqualBlockIntervals) {
  const struct {
    int32_t blocks, block;
    float factor;
  } cases[] = {{30, 0, 1.5f},  {30, 9, 1.5f},  {30, 10, 2.5f}, {30, 19, 2.5f},
               {30, 20, 3.5f}, {30, 29, 3.5f}, {31, 30, 3.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.blocks) + " blocks, block " + std::to_string(c.block));
    RaceGamePopup* popup = View(Record(R"("0":10)", "\"0\":" + Blocks("2", c.blocks - 1, false),
                                       "0", R"("0":[1.5,2.5,3.5])"));
    ASSERT_NE(popup, nullptr);
    RaceCharacter& runner = *popup->liRunCharacter[0];
    runner.SetBlockIndex(c.block);
    runner.SetLocalPosition(popup->GetBlockPos(0, c.block));
    popup->MovePlayerLogic(&runner, 0.0f);
    EXPECT_EQ(runner.GetBlockIndex(), c.block + 1);
    EXPECT_EQ(runner.GetChangeSpeed(), c.factor);
  }
}

TEST_F(RaceGamePopupTest, ABlocksPhasesHoldTheRunnerAndTheSecondWaitsForTheFirst) {
  // Start, ice (half speed for 1 s, then still for 2 s), plain blocks, finish far away.
  RaceGamePopup* popup = View(Record(R"("0":10)", "\"0\":" + Blocks("2,4", 30), "0", R"("0":[1])"));
  ASSERT_NE(popup, nullptr);
  RaceTile& ice = *popup->dicRunTileList.at(0)[1];
  EXPECT_TRUE(Shown(&ice.m_Object->object()));
  const std::string object = ice.m_Object->GetImageName();
  EXPECT_TRUE(object == "Ice1" || object == "Ice2") << object;
  EXPECT_EQ(ice.rectObject->anchored_position, (engine::ui::Vec2{10, 20}));
  UntilStart(*popup);
  RaceCharacter& runner = *popup->liRunCharacter[0];
  std::vector<float> moved;  // the distance of each step from the ice block's entry on
  float last = 0.0f;
  for (int i = 0; i < 400 && moved.size() < 160; ++i) {
    const int32_t before = runner.GetBlockIndex();
    tick();
    if (before < 2 && runner.GetBlockIndex() == 2) {
      EXPECT_EQ(runner.GetFinishTime(), 2.0f) << "the second phase waits for the first";
      EXPECT_FLOAT_EQ(runner.GetBeginTime(), 0.98f);
      EXPECT_EQ(Clip(runner), "cc_stun_unarmed once");
      last = runner.GetMoveDistance() - 10.0f;
    }
    if (runner.GetBlockIndex() >= 2) {
      moved.push_back(runner.GetMoveDistance() - last);
      last = runner.GetMoveDistance();
    }
    if (moved.size() == 50) {
      EXPECT_EQ(runner.GetBeginTime(), 0.0f) << "exactly out after 50 steps";
      EXPECT_FLOAT_EQ(runner.GetFinishTime(), 1.98f);
    }
    if (moved.size() == 120)
      EXPECT_EQ(Clip(runner), "cc_stun_unarmed once") << "the clip's end waits while held";
  }
  ASSERT_EQ(moved.size(), 160u);
  for (size_t k = 0; k < 50; ++k) EXPECT_FLOAT_EQ(moved[k], 10.0f) << "half speed, step " << k;
  for (size_t k = 50; k < 149; ++k) EXPECT_EQ(moved[k], 0.0f) << "held still, step " << k;
  for (size_t k = 149; k < 160; ++k) EXPECT_FLOAT_EQ(moved[k], 20.0f) << "running, step " << k;
  EXPECT_EQ(Clip(runner), "run_unarmed loop");
  EXPECT_EQ(runner.m_character->time_scale, 1.0f);
  EXPECT_TRUE(Shown(&runner.m_DustParticle->object()));
}

TEST_F(RaceGamePopupTest, ASecondPhaseAloneStartsWhenARunningFirstPhaseIsOut) {
  // Start, ice, then a scream block (1.5 times as fast for 2 s, entered 2 blocks early) within
  // the ice's first second.
  RaceGamePopup* popup =
      View(Record(R"("0":10)", "\"0\":" + Blocks("2,4,5", 40), "0", R"("0":[1])"));
  ASSERT_NE(popup, nullptr);
  UntilStart(*popup);
  RaceCharacter& runner = *popup->liRunCharacter[0];
  for (int i = 0; i < 60 && runner.GetBlockIndex() < 3; ++i) tick();
  ASSERT_EQ(runner.GetBlockIndex(), 3);
  EXPECT_GT(runner.GetBeginTime(), 0.0f) << "the ice's first phase still runs";
  EXPECT_EQ(runner.GetFinishTime(), 2.0f) << "the scream's phase replaces the ice's";
  EXPECT_EQ(Clip(runner), "cc_terror_unarmed once");
  std::vector<float> moved;
  float last = runner.GetMoveDistance();
  while (runner.GetBeginTime() > 0.0f && moved.size() < 100) {
    tick();
    moved.push_back(runner.GetMoveDistance() - last);
    last = runner.GetMoveDistance();
  }
  for (float m : moved) EXPECT_FLOAT_EQ(m, 10.0f);
  EXPECT_FLOAT_EQ(runner.GetFinishTime(), 1.98f);
  // Then 1.5 times the speed for two seconds, then the plain speed.
  moved.clear();
  for (int i = 0; i < 101; ++i) {
    tick();
    moved.push_back(runner.GetMoveDistance() - last);
    last = runner.GetMoveDistance();
  }
  for (size_t k = 0; k < 99; ++k) EXPECT_FLOAT_EQ(moved[k], 30.0f) << k;
  EXPECT_FLOAT_EQ(moved[99], 20.0f);
  EXPECT_FLOAT_EQ(moved[100], 20.0f);
}

// ---- Malformed records ----

TEST_F(RaceGamePopupTest, ARecordWithoutTracksShowsTheNoDataBoxWhichLeaves) {
  const struct {
    const char* what;
    std::string reply;
  } cases[] = {
      {"no record", ""},
      {"no tracks", Record("", "", "")},
      {"tracks without blocks", Record(R"("0":10)", R"("0":[],"1":[])", "0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The replay of race 9, voted for; race 10 is open without a vote.
    RaceGamePopup* popup = View(c.reply, 1, racescreentest::kOpenRace - 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(race().nCurrentIndex, racescreentest::kOpenRace - 1);
    tick();
    ConfirmPopup* box = GuiManager::Instance()->Find<ConfirmPopup>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_TitleText->key, "ui_localize_race_title");
    EXPECT_EQ(box->m_ConfirmMessage->key, "ui_localize_race_not_exist_data");
    EXPECT_FALSE(popup->bIsInitialized);
    // A tap outside closes it; the open race is entered again, then the replay leaves for the
    // race selection, which shows that race with its vote buttons.
    AnswerEnter(racescreentest::kOpenRace, {{10, 0}, {20, 0}});
    const size_t before = game_.requests().size();
    box->OnExitBackground();
    tick();
    Done();
    tick();
    std::vector<std::string> paths;
    const auto sent = game_.requests();
    for (size_t i = before; i < sent.size(); ++i) paths.push_back(sent[i].path);
    EXPECT_EQ(paths, std::vector<std::string>{"/Race/Enter"});
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<RaceGamePopup>());
    ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<RaceSelectPopup>());
    EXPECT_EQ(race().nCurrentIndex, racescreentest::kOpenRace);
    EXPECT_EQ(race().nMySelectTrack, -1);
    RaceSelectPopup* select = gui().Find<RaceSelectPopup>();
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->m_liPlayerSelectEntity[0]->m_SelectBtn->interactable);
    gui().HideGuiBaseAll(false);
  }
}

// The box's Race/Enter refused: the empty replay closes after the error's box, and the selection,
// which would show the replayed race, stays closed.
TEST_F(RaceGamePopupTest, ARefusedEntryFromTheNoDataBoxClosesTheReplayWithoutTheSelection) {
  RaceGamePopup* popup = View("", 1, racescreentest::kOpenRace - 1);
  ASSERT_NE(popup, nullptr);
  tick();
  ConfirmPopup* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->m_ConfirmMessage->key, "ui_localize_race_not_exist_data");
  game_.answer_result(Area::Race, Action::Enter, 7);
  box->OnExitBackground();
  tick();
  Done();
  tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<RaceGamePopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<RaceSelectPopup>());
  EXPECT_EQ(race().nCurrentIndex, racescreentest::kOpenRace - 1);
}

TEST_F(RaceGamePopupTest, AnInconsistentRecordPlaysToTheFinish) {
  // Track 0 is short, has no speed list and a kind without row (FALL); track 1 has one factor
  // for three segments and jump blocks whose offset points past the end; track 2 has no blocks;
  // track 3 is missing from Rank and has a scream block whose offset points before the start.
  const std::string record = Record(R"("0":10,"1":20,"2":30,"3":-4)",
                                    R"("0":[2,6,3],"1":[2,1,7,1,7,3],"2":[],"3":[2,5,1,3])",
                                    "1,0,2", R"("1":[2.0],"3":[1,1,1,1,1])");
  RaceGamePopup* popup = View(record);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  ASSERT_EQ(popup->liRunCharacter.size(), 4u);
  EXPECT_EQ(popup->dicRunTileList.at(0).size(), 3u);
  EXPECT_EQ(popup->dicRunTileList.at(1).size(), 6u);
  EXPECT_TRUE(popup->dicRunTileList.at(2).empty());
  EXPECT_EQ(popup->liRunCharacter[3]->m_character->data_name(), "hero1");
  // The FALL block plays NORMAL's row.
  EXPECT_EQ(popup->dicRunTileList.at(0)[1]->tileData.TileType, "NORMAL");
  UntilStart(*popup);
  UntilComplete(*popup);
  for (int32_t t : {0, 1, 3}) EXPECT_EQ(popup->GetPlayerPos(t), popup->GetLastBlockPos(t)) << t;
  EXPECT_EQ(popup->liRunCharacter[0]->GetChangeSpeed(), 1.0f) << "no factors: factor 1";
  EXPECT_EQ(popup->liRunCharacter[1]->GetChangeSpeed(), 2.0f) << "the last factor goes on";
  EXPECT_FALSE(Shown(&popup->liRunCharacter[2]->object())) << "no blocks: no runner";
  // Unplaced: LOSE once, no mark.
  EXPECT_EQ(popup->liRunCharacter[3]->GetRank(), -1);
  EXPECT_EQ(Clip(*popup->liRunCharacter[3]), "lose once");
  EXPECT_FALSE(Shown(&popup->liRunCharacter[3]->m_Rank->object()));
  tick();
  EXPECT_EQ(ClearMusicPlays(), 1);
}

TEST_F(RaceGamePopupTest, ASecondReplayTakesItsObjectsFromThePoolAgain) {
  RaceGamePopup* popup = View(kTwoTracks);
  ASSERT_NE(popup, nullptr);
  std::vector<const engine::SceneObject*> first;
  for (const auto& runner : popup->liRunCharacter) first.push_back(&runner->object());
  UntilStart(*popup);
  tick(5);
  popup = View(Record(R"("0":20)", R"("0":[2,1,3])", "0"));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->liRunCharacter.size(), 1u);
  EXPECT_EQ(std::count(first.begin(), first.end(), &popup->liRunCharacter[0]->object()), 1)
      << "a runner of the first replay comes back";
  EXPECT_FALSE(popup->bIsGameStart);
  EXPECT_EQ(popup->liRunCharacter[0]->GetBlockIndex(), 0);
  EXPECT_FALSE(popup->liRunCharacter[0]->IsReady());
  EXPECT_EQ(popup->liDecorateTile.size(), 12u);
  EXPECT_FALSE(drv::visible(std::string(kReplay) + "Exit"));
}

TEST_F(RaceGamePopupTest, SpectatorsCheerOnlyFromThePebbleRowsAndNeverRunInTheRace) {
  world().random().reseed(7);
  const std::string track = Blocks("2", 28);
  RaceGamePopup* popup =
      View(Record(R"("0":10,"1":20)", "\"0\":" + track + ",\"1\":" + track, "0,1"));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->liDecorateTile.size(), 120u);
  int spectators = 0;
  for (size_t i = 0; i < popup->liDecorateTile.size(); ++i) {
    const RaceTile& tile = *popup->liDecorateTile[i];
    if (!Shown(&tile.m_Character->object())) continue;
    ++spectators;
    EXPECT_TRUE(i >= 30 && i < 90) << "tile " << i << " is no pebble tile";
    const std::string hero = tile.m_Character->data_name();
    EXPECT_TRUE(hero == "hero1" || hero == "hero30" || hero == "hero40" || hero == "hero50")
        << hero;
    EXPECT_EQ(tile.m_Character->starting_animation, "win");
    EXPECT_TRUE(tile.m_Character->starting_loop);
  }
  // About one tile in six of the sixty pebble tiles.
  EXPECT_GT(spectators, 2);
  EXPECT_LT(spectators, 25);
}

TEST_F(RaceGamePopupTest, ARaceSimulatedFromASeedPlaysToItsResult) {
  RaceSimulrator sim;
  ASSERT_TRUE(sim.Setup(2024));
  ASSERT_TRUE(sim.CalulationTime());
  const std::string record = engine::json::encode(sim.GetResult());
  RaceGamePopup* popup = View("\"raceinfo\":" + record);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->liRunCharacter.size(), 3u);
  for (int32_t t = 0; t < 3; ++t) {
    EXPECT_EQ(popup->dicRunTileList.at(t).size(), static_cast<size_t>(sim.nBlockCount)) << t;
    EXPECT_EQ(popup->FindRunner(t)->GetRank(),
              static_cast<int32_t>(
                  std::find(sim.GetResult().Rank.begin(), sim.GetResult().Rank.end(), t) -
                  sim.GetResult().Rank.begin()));
  }
  UntilStart(*popup);
  UntilComplete(*popup);
  for (int32_t t = 0; t < 3; ++t) EXPECT_EQ(popup->GetPlayerPos(t), popup->GetLastBlockPos(t));
  tick();
  EXPECT_TRUE(gui().IsShowExistGUI<RaceResultPopup>());
}

}  // namespace
