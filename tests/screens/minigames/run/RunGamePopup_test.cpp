// The run game's screens through the UI driver against the loopback game server: the adventure
// hub's mini-game menu opens the run game, whose default hero is picked with its stat bars; the
// start plays the ready animation (back refused meanwhile), asks the ranking and starts the run at
// the animation's event; Space and the jump button jump, W, S and the arrows and the up and down
// buttons choose the branch while the fork signal blinks; the end of the run reports it once, and
// the result counts its rewards down into the day's limit bars before back leaves for the lobby
// with its music or restart offers a new track and the hero choice. After a loss back waits for
// the reply. Today's rewards and the help panel hang off the popup.

#include "screens/minigames/run/RunGamePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../../../battle/SkeletonClips.h"
#include "RunGameFixture.h"
#include "account/AccountManager.h"
#include "battle/presentation/AudioTheme.h"
#include "content/heroes/HeroManager.h"
#include "content/minigames/RunGameScreenRules.h"
#include "core/TimeManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/audio.h"
#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/minigames/MiniGamePopup.h"
#include "screens/minigames/run/RunGameCurrentRewardPopup.h"
#include "screens/minigames/run/RunGameHelpPopup.h"
#include "screens/minigames/run/RunGameRewardPopup.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "screens/minigames/run/RunRewardLimit.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace runtest {
namespace {

namespace drv = engine::ui::driver;
using engine::ui::InputSim;
using engine::ui::Key;
using gametest::Action;
using gametest::Area;
using D = RunDirectionType;
using S = RunGameState;

constexpr const char* kPopup = "Front/RunGamePopup/";
constexpr const char* kResult = "Front/RunGameRewardPopup/Frame/";
constexpr int32_t kSSS = 10;  // six lives

class RunGameScreens : public RunGameTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    for (int32_t id : {kHero, kHeroWithoutRow, kOneLife}) {
      auto row = registrytest::AddRow(group.UnitBaseTable);
      row->Index = row->ID = id;
      row->UnitType = "HERO";
      row->Enable = true;
      row->FactionID = 1;
      row->Name = "unit_name_" + std::to_string(id);
    }
    // Each pickup kind gives 1 to 4 gold; at most 10 a day of each.
    auto reward = registrytest::AddRow(group.RunRewardTable);
    reward->Reward_IDX = reward->UserLV = 1;
    reward->RewardN_Max = {10, 10, 10, 10};
    reward->RewardN_One = {"CURRENCY,GOLD,1", "CURRENCY,GOLD,2", "CURRENCY,GOLD,3",
                           "CURRENCY,GOLD,4"};
    registrytest::AddConfigRows(group, {{"Run.ClearBonus", "2"}});
  }
  void SetUp() override {
    RunGameTest::SetUp();
    InputSim::reset();
    GuiManager::Instance();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    testsupport::PrepareUiSounds(
        {{TrackPlayType::BGM, testsupport::MakeClip(DefineAudio::GetBGM())},
         {TrackPlayType::BGM, testsupport::MakeClip("Run_Default")}});
    HeroSlotTemplates::RegisterTemplates();
    CurrencyTopEntity::Register();
    MiniGamePopup::Register();
    RunGamePopup::Register();
    // As start-up installs them.
    RunGameWindows::Restart = &RunGamePopup::ReopenForRestart;
    RunGameWindows::ShowRewardPopup = &RunGameRewardPopup::Open;
    HeroSlotInventory_RunGame::ChosenUnitID = [] { return game().m_nUnitID; };
    AccountManager::Instance()->SetUserLevel(1, 0);
  }
  void TearDown() override {
    GuiManager::ClearAll();
    HeroSlotInventory_RunGame::ChosenUnitID = nullptr;
    LobbySources::OpenMiniGamePopup = nullptr;
    InputSim::reset();
    RunGameTest::TearDown();
  }

  static GuiManager& gui() { return *GuiManager::Instance(); }
  static RunGamePopup* Popup() { return gui().Find<RunGamePopup>(); }
  static bool Visible(const std::string& path) { return drv::visible(std::string(kPopup) + path); }
  static bool Tap(const std::string& path) { return drv::click(std::string(kPopup) + path); }

  // The roster: one hero of the kind at the grade.
  static void Roster(int32_t tableId, int32_t grade) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = tableId * 10;
    hero->tableid = tableId;
    hero->grade = grade;
    hero->level = 10;
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<ZKShare::Define::SHero>>>(
            std::vector<Shared<ZKShare::Define::SHero>>{hero}));
  }
  // The first seed whose track is made of the named sets; 0 when none is.
  uint64_t SeedOf(const std::vector<std::string>& names) {
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      Open(seed);
      const bool found = SetNames() == names;
      game().ExitRun();
      tick();
      if (found) return seed;
    }
    return 0;
  }
  // From the adventure hub: the mini-game menu behind the wipe, then its run row, with the
  // engine's generator at `seed` when the run game sets its track up.
  RunGamePopup* OpenFromTheHub(uint64_t seed) {
    engine::SceneObject* area = world().create_object("Area");
    area->add_component<AreaMainWindow>()->OnClickMinigame();
    world().run_seconds(1.5);
    if (!gui().IsShowExistGUI<MiniGamePopup>()) return nullptr;
    world().random().reseed(seed);
    if (!drv::click("Front/MiniGamePopup/Frame/Run/Play")) return nullptr;
    tick(2);  // the hero list lays its rows out and picks the default hero
    return Popup();
  }
  // Frames until `done` holds; false after `limit` frames. Frames while a request is in flight
  // wait for its reply in real time (the loopback server answers on a thread of its own, later
  // on a loaded machine) and are not counted, up to ten seconds.
  bool TickUntil(const std::function<bool()>& done, int limit = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < limit && !done();) {
      tick();
      if (net().HttpClient().pending() == 0) {
        ++i;
      } else {
        if (std::chrono::steady_clock::now() > end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return done();
  }
  // The start with the ranking's reply, then frames until the ready animation ended.
  void StartAndRun(RunGamePopup& popup) {
    Answer(Area::RunGame, Action::Ranking, R"("myrank":4,"myscore":30,"ranks":[])");
    ASSERT_TRUE(Tap("Choice/Start"));
    Done();
    ASSERT_TRUE(TickUntil([&] { return !popup.bIsPlayingAnimation; }));
  }
  static std::string Field(const gametest::ServerRequest& r, const std::string& name) {
    for (const auto& [key, value] : r.fields)
      if (key == name) return value;
    return "-";
  }
  static int LobbyMusicPlays() {
    int n = 0;
    for (const auto& e : engine::AudioLog::entries()) {
      if (e.action == engine::AudioAction::Play && e.clip_name() == DefineAudio::GetBGM() && e.loop)
        ++n;
    }
    return n;
  }
  static std::vector<int64_t> ShownLimits(const RunRewardLimitGroup& group) {
    std::vector<int64_t> out;
    for (const auto& e : group.m_liRewardLinitEntity) out.push_back(e->lCurrentValue);
    return out;
  }
  static std::vector<int64_t> ShownSlots(
      const std::vector<engine::Ref<ItemTableRewardSlot>>& slots) {
    std::vector<int64_t> out;
    for (const auto& s : slots)
      if (s->object().active_self()) out.push_back(s->m_RewardInfo.Currency.Amount);
    return out;
  }
};

TEST_F(RunGameScreens, FromTheHubARunIsPlayedToAWinCountedDownAndLeftForTheLobby) {
  const std::vector<std::string> track{"Startpoint_1", "Straightline_1", "crossline_1",
                                       "Destination_1"};
  Tables(2);
  const uint64_t seed = SeedOf(track);
  ASSERT_NE(seed, 0u);
  Roster(kHero, kSSS);

  // The run row opens the popup: the default hero picked, its bars and lives shown.
  RunGamePopup* popup = OpenFromTheHub(seed);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(SetNames(), track);
  ASSERT_TRUE(popup->GetSelectHero());
  EXPECT_EQ(popup->GetSelectHero()->tableid, kHero);
  EXPECT_EQ(game().m_nUnitID, kHero);
  ASSERT_TRUE(game().m_RunGameUnit);
  EXPECT_TRUE(Visible("Choice/Start"));
  EXPECT_TRUE(Visible("Choice/UnitStats/Speed"));
  EXPECT_FALSE(Visible("Hud/Jump"));
  EXPECT_FLOAT_EQ(popup->m_StatsSlider_Speed->value(), 1.0f);  // Mov_Spd 400: full
  EXPECT_FLOAT_EQ(popup->m_StatsSlider_Jump->value(), 0.0f);   // JumpAni_Spd 1.0: empty
  EXPECT_NEAR(popup->m_StatsSlider_Invincible->value(), 0.1f / 1.4f, 1e-5f);
  int lives = 0;
  for (const auto& icon : popup->m_lisLifeStats) lives += icon->active_self() ? 1 : 0;
  EXPECT_EQ(lives, 6);
  EXPECT_EQ(popup->m_StatsUnitName->Key(), "unit_name_101");

  // Start: the ready animation, back refused, the ranking asked and its best score shown.
  Answer(Area::RunGame, Action::Ranking, R"("myrank":4,"myscore":30,"ranks":[])");
  const size_t before = game_.requests().size();
  ASSERT_TRUE(Tap("Choice/Start"));
  EXPECT_TRUE(popup->bIsPlayingAnimation);
  EXPECT_FALSE(Visible("Choice/Start"));
  EXPECT_TRUE(Visible("Ready"));
  EXPECT_EQ(popup->m_ScoreCurrentScoreText->GetText(), "0");
  EXPECT_FALSE(Visible("Hud/BestScore")) << "not before the ranking's reply";
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/RunGame/Ranking"});
  EXPECT_TRUE(Visible("Hud/BestScore"));
  EXPECT_EQ(popup->m_ScoreHighScoreText->GetText(), "30");
  ASSERT_TRUE(Tap("Close"));
  popup->OnExit();
  EXPECT_TRUE(gui().IsShowExistGUI<RunGamePopup>()) << "back is refused during the animation";
  EXPECT_EQ(game().CurrentState, S::READY);

  // The run starts at the animation's event, before its end.
  ASSERT_TRUE(TickUntil([] { return game().CurrentState == S::RUN; }));
  EXPECT_TRUE(popup->bIsPlayingAnimation);
  EXPECT_TRUE(Visible("Hud/Progress"));
  ASSERT_TRUE(TickUntil([&] { return !popup->bIsPlayingAnimation; }));
  EXPECT_FALSE(Visible("Ready"));

  // Space jumps; once landed, so does the jump button.
  InputSim::key(Key::Space);
  tick();
  EXPECT_EQ(game().CurrentState, S::JUMP);
  ASSERT_TRUE(
      TickUntil([] { return game().CurrentState == S::RUN && game().m_fJumpCoolTime <= 0; }));
  ASSERT_TRUE(Tap("Hud/Jump"));
  EXPECT_EQ(game().CurrentState, S::JUMP);

  // Before the fork the signal blinks with the branch buttons; keys and buttons choose.
  ASSERT_TRUE(TickUntil([] { return Visible("Hud/Up"); }));
  EXPECT_TRUE(popup->IsCrossSignalBlinking());
  EXPECT_TRUE(Visible("Hud/Down"));
  EXPECT_FALSE(Visible("Hud/Jump"));
  const struct {
    Key key;
    D direction;
  } keys[] = {
      {Key::W, D::RIGHT}, {Key::S, D::LOWER}, {Key::UpArrow, D::RIGHT}, {Key::DownArrow, D::LOWER}};
  for (const auto& k : keys) {
    InputSim::key(k.key);
    tick();
    EXPECT_EQ(game().m_eSelectDirection, k.direction) << static_cast<int>(k.key);
  }
  // Space and W in one frame only jump (refused so close to the fork): the branch stays.
  InputSim::key(Key::Space);
  InputSim::key(Key::W);
  tick();
  EXPECT_EQ(game().m_eSelectDirection, D::LOWER);
  ASSERT_TRUE(Tap("Hud/Up"));
  EXPECT_EQ(game().m_eSelectDirection, D::RIGHT);
  ASSERT_TRUE(TickUntil([] { return !Visible("Hud/Up"); }));
  EXPECT_FALSE(popup->IsCrossSignalBlinking());
  EXPECT_TRUE(Visible("Hud/Jump"));
  EXPECT_EQ(game().m_eCurrentCrossDirection, D::RIGHT);

  // The win is reported once with clear set; the result counts down into the bars.
  Answer(Area::RunGame, Action::Reward, R"("rungameamounts":[4,6,3,10],"prevamounts":[1,2,3,8])");
  ASSERT_TRUE(TickUntil([] { return gui().IsShowExistGUI<RunGameRewardPopup>(); }, 6000));
  const std::vector<gametest::ServerRequest> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Field(reports[0], "clear"), "True");
  // The HUD's pickup row shows each kind's count of pickups, the score all of them.
  std::vector<int64_t> row, counts;
  for (const TopCurrencyInfo& info : popup->liCurrencyInfo) row.push_back(info.amount);
  for (auto one : {RunRewardColumn::Reward1_One, RunRewardColumn::Reward2_One,
                   RunRewardColumn::Reward3_One, RunRewardColumn::Reward4_One})
    counts.push_back(game().GetRewardCount(one));
  EXPECT_EQ(row, counts);
  EXPECT_EQ(popup->m_ScoreCurrentScoreText->GetText(), std::to_string(game().CurrentRewardCount));
  EXPECT_EQ(popup->m_PlayTimer->text(),
            RunGameScreenRules::PlayTimeText(static_cast<int32_t>(game().m_fCurPlayTime)));
  RunGameRewardPopup* result = gui().Find<RunGameRewardPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->bIsWin);
  EXPECT_TRUE(result->m_Victory->object().active_self());
  EXPECT_FALSE(result->m_Lose->object().active_self());
  EXPECT_TRUE(drv::visible(std::string(kResult) + "ClearRewards"));
  EXPECT_EQ(ShownLimits(*result->m_VictoryGroup), (std::vector<int64_t>{1, 2, 3, 8}))
      << "the bars start at the amounts before the run";
  RewardList earned, bonus;
  game().GetResultRewards(earned, bonus);
  std::vector<int64_t> earnedAmounts;
  for (const Rewards& r : earned)
    if (r.Currency.Amount > 0) earnedAmounts.push_back(r.Currency.Amount);
  EXPECT_EQ(ShownSlots(result->m_liRewardSlot), earnedAmounts);
  ASSERT_TRUE(drv::click(std::string(kResult) + "Close"));
  EXPECT_TRUE(gui().IsShowExistGUI<RunGameRewardPopup>()) << "back waits for the count-down";
  ASSERT_TRUE(TickUntil([&] { return !result->bIsPlayingAnimation; }));
  EXPECT_EQ(ShownLimits(*result->m_VictoryGroup), (std::vector<int64_t>{4, 6, 3, 10}));
  EXPECT_TRUE(result->m_VictoryGroup->m_liRewardLinitEntity[3]->m_MaxText->active_self());
  EXPECT_FALSE(result->m_VictoryGroup->m_liRewardLinitEntity[0]->m_MaxText->active_self());
  EXPECT_EQ(result->m_VictoryGroup->m_liRewardLinitEntity[1]->m_Value->GetText(), "6 / 10");
  for (const auto& slot : result->m_liRewardSlot)
    if (slot->object().active_self()) EXPECT_EQ(slot->m_RewardInfo.Currency.Amount, 0);

  // Back leaves both popups, ends the game and plays the lobby music.
  const int music = LobbyMusicPlays();
  ASSERT_TRUE(drv::click(std::string(kResult) + "Close"));
  EXPECT_FALSE(gui().IsShowExistGUI<RunGameRewardPopup>());
  EXPECT_FALSE(gui().IsShowExistGUI<RunGamePopup>());
  EXPECT_EQ(game().CurrentState, S::NONE);
  EXPECT_FALSE(game().m_TilesetParent);
  EXPECT_EQ(LobbyMusicPlays(), music + 1);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(RunGameScreens, AfterALossBackWaitsForTheReplyAndRestartOffersANewTrackAndTheHeroChoice) {
  Roster(kOneLife, 1);
  RunGamePopup* popup = OpenFromTheHub(7);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetSelectHero());
  EXPECT_EQ(popup->GetSelectHero()->tableid, kOneLife);
  StartAndRun(*popup);
  Answer(Area::RunGame, Action::Reward, R"("rungameamounts":[1,0,0,0],"prevamounts":[0,0,0,0])");

  // No jump: the first obstacle takes the only life; the way out is locked until the reply.
  ASSERT_TRUE(TickUntil([] { return game().IsLockBackButton; }, 6000));
  EXPECT_TRUE(Reports().empty()) << "reported when the death animation ends";
  popup->OnExit();
  ASSERT_TRUE(Tap("Hud/Restart"));
  EXPECT_TRUE(gui().IsShowExistGUI<RunGamePopup>()) << "back is refused until the reply";
  EXPECT_NE(game().CurrentState, S::NONE) << "the game goes on";
  ASSERT_TRUE(TickUntil([] { return gui().IsShowExistGUI<RunGameRewardPopup>(); }, 6000));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Field(Reports()[0], "clear"), "False");
  RunGameRewardPopup* result = gui().Find<RunGameRewardPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(game().IsLockBackButton);
  EXPECT_FALSE(result->bIsWin);
  EXPECT_TRUE(result->m_Lose->object().active_self());
  EXPECT_FALSE(drv::visible(std::string(kResult) + "ClearRewards"))
      << "no clear bonus after a loss";
  ASSERT_TRUE(TickUntil([&] { return !result->bIsPlayingAnimation; }));

  // Restart: the result closes, a new track is set up and the hero is offered again.
  const engine::SceneObject* oldTrack = game().m_TilesetParent.get();
  const int music = LobbyMusicPlays();
  ASSERT_TRUE(drv::click(std::string(kResult) + "Restart"));
  EXPECT_EQ(LobbyMusicPlays(), music) << "a restart does not play the lobby's music";
  EXPECT_FALSE(gui().IsShowExistGUI<RunGameRewardPopup>());
  ASSERT_TRUE(gui().IsShowExistGUI<RunGamePopup>());
  popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(game().m_TilesetParent);
  EXPECT_NE(game().m_TilesetParent.get(), oldTrack);
  EXPECT_EQ(game().CurrentState, S::READY);
  EXPECT_TRUE(Visible("Choice/Start"));
  EXPECT_TRUE(Visible("Choice/HeroList"));
  EXPECT_FALSE(Visible("Hud/Restart"));
  ASSERT_TRUE(popup->GetSelectHero());
  EXPECT_EQ(popup->GetSelectHero()->tableid, kOneLife);
  EXPECT_TRUE(game().m_RunGameUnit);
}

TEST_F(RunGameScreens, AHeroWithoutARunLifeRowShowsNoBarsAndCannotStart) {
  Roster(kHeroWithoutRow, 1);
  RunGamePopup* popup = OpenFromTheHub(5);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetSelectHero());
  EXPECT_EQ(popup->GetSelectHero()->tableid, kHeroWithoutRow);
  EXPECT_FALSE(game().m_RunGameUnit);
  EXPECT_FALSE(Visible("Choice/UnitStats/Speed"));
  const size_t before = game_.requests().size();
  ASSERT_TRUE(Tap("Choice/Start"));
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{}) << "no ranking asked";
  EXPECT_FALSE(popup->bIsPlayingAnimation);
  EXPECT_TRUE(Visible("Choice/Start"));
  EXPECT_FALSE(Visible("Ready"));
  EXPECT_EQ(game().CurrentState, S::READY);
  // Leaving still works.
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(gui().IsShowExistGUI<RunGamePopup>());
}

TEST_F(RunGameScreens, ThePreviewFadesAndRunsInAndOneTimeInTenFalls) {
  Roster(kHero, 1);
  RunGamePopup* popup = OpenFromTheHub(3);
  ASSERT_NE(popup, nullptr);
  engine::anim::UiSkeleton& preview = *popup->m_StatsPreviewUnit;
  preview.data = battletest::SkeletonClips(
      {{"run_unarmed", 0.5f}, {"idle_unarmed", 1.0f}, {"cc_fall_unarmed", 0.4f}});
  const engine::Vec3 origin = popup->m_vOriginPosPreviewUnit;
  const auto clip = [&preview]() -> std::string {
    return preview.current() ? preview.current()->name : "-";
  };
  // Seeds whose first draw of 0 to 9 is 0 (a fall) and is not.
  const auto seedWhere = [this](bool zero) -> uint64_t {
    for (uint64_t seed = 1; seed < 500; ++seed) {
      world().random().reseed(seed);
      if ((world().random().range(0, 10) == 0) == zero) return seed;
    }
    return 0;
  };
  for (const bool fall : {false, true}) {
    SCOPED_TRACE(fall ? "a fall" : "no fall");
    const uint64_t seed = seedWhere(fall);
    ASSERT_NE(seed, 0u);
    world().random().reseed(seed);
    popup->SetPreviewUnit(kHero);
    EXPECT_FLOAT_EQ(preview.color.a, 0.0f);
    EXPECT_EQ(clip(), "run_unarmed");
    EXPECT_FLOAT_EQ(engine::ui::rect_of(preview.object()).local_position().x, origin.x + 300);
    const double from = world().time().time();
    while (world().time().time() - from < 0.35) tick();
    EXPECT_GT(preview.color.a, 0.3f);
    EXPECT_LT(preview.color.a, 0.6f);
    EXPECT_EQ(clip(), fall ? "cc_fall_unarmed" : "run_unarmed");
    while (world().time().time() - from < 0.9) tick();
    EXPECT_FLOAT_EQ(preview.color.a, 1.0f);
    EXPECT_FLOAT_EQ(engine::ui::rect_of(preview.object()).local_position().x, origin.x);
    EXPECT_EQ(clip(), "idle_unarmed");
    EXPECT_EQ(popup->m_vOriginPosPreviewUnit, origin) << "remembered the first time";
  }
}

TEST_F(RunGameScreens, TodaysRewardsShowTheDaysBarsAndTheHelpPanelStandsAtItsButton) {
  Roster(kHero, 1);
  RunGamePopup* popup = OpenFromTheHub(3);
  ASSERT_NE(popup, nullptr);

  // 12 of a maximum of 10 shows the maximum, full; the reset is 12 hours away at noon.
  game().CurrentReward = {0, 5, 12, 10};
  game().LatestDateTime = TimeManager::Instance()->GetServerNow();
  ASSERT_TRUE(Tap("Choice/Reward"));
  auto* today = gui().Find<RunGameCurrentRewardPopup>();
  ASSERT_NE(today, nullptr);
  ASSERT_TRUE(gui().IsShowExistGUI<RunGameCurrentRewardPopup>());
  std::vector<int64_t> values;
  std::vector<bool> full;
  for (const auto& e : today->m_lisRewardEntity) {
    values.push_back(e->lCurrentValue);
    full.push_back(e->m_MaxText->active_self());
  }
  EXPECT_EQ(values, (std::vector<int64_t>{0, 5, 10, 10}));
  EXPECT_EQ(full, (std::vector<bool>{false, false, true, true}));
  EXPECT_FLOAT_EQ(today->m_lisSlider[1]->value(), 0.5f);
  EXPECT_EQ(today->m_lisRewardEntity[2]->m_Value->GetText(), "10 / 10");
  const engine::TimeSpan left = game().GetRemainTimeSpan();
  EXPECT_EQ(today->m_RenewTimerText->paramList,
            (std::optional<std::vector<std::string>>(
                {{std::to_string(left.hours()), std::to_string(left.minutes())}})));

  // The background scrolls by the controller's moves and back to its origin once it has moved
  // past its picture's width, without moving that time.
  engine::ui::RectTransform& bg = *popup->m_BackgroundParent;
  const float origin = bg.local_position().x;
  popup->TranslateBackground(-1500, 10);
  EXPECT_FLOAT_EQ(bg.local_position().x, origin - 1500);
  popup->TranslateBackground(-600, 0);
  EXPECT_FLOAT_EQ(bg.local_position().x, origin - 2100) << "past the width of 2048 now";
  popup->TranslateBackground(-600, 0);
  EXPECT_FLOAT_EQ(bg.local_position().x, origin);
  EXPECT_FLOAT_EQ(bg.local_position().y, 10);

  // The fork signal: shown and blinking in a 0.5 s cycle, then off.
  popup->SetActiveCrossSignalTween(true);
  ASSERT_TRUE(popup->m_CrossSignal->object().active_self());
  std::set<float> alphas;
  const double from = world().time().time();
  while (world().time().time() - from < 0.6) {
    alphas.insert(popup->m_CrossSignal->color.a);
    tick();
  }
  EXPECT_EQ(alphas, (std::set<float>{0.0f, 1.0f}));
  EXPECT_TRUE(popup->IsCrossSignalBlinking());
  popup->SetActiveCrossSignalTween(false);
  EXPECT_FALSE(popup->IsCrossSignalBlinking());
  EXPECT_FALSE(popup->m_CrossSignal->object().active_self());

  // The unused slider setter: slider 0 at 3 / 4, its text "3 / 4".
  today->SetRewardSlider(0, 3, 4);
  EXPECT_FLOAT_EQ(today->m_lisSlider[0]->value(), 0.75f);
  EXPECT_EQ(today->m_lisAmountText[0]->text(), "3 / 4");
  // A day's maximum of 0 (no reward row) shows an empty bar, not a division by 0.
  for (const float amount : {0.0f, 5.0f}) {
    today->SetRewardSlider(0, amount, 0);
    EXPECT_EQ(today->m_lisSlider[0]->value(), 0.0f) << amount << " / 0";
  }
  today->OnExit();

  // The help panel's corner at the help button.
  ASSERT_TRUE(Tap("Choice/Help"));
  auto* help = gui().Find<RunGameHelpPopup>();
  ASSERT_NE(help, nullptr);
  const engine::ui::Vec2 button = engine::ui::rect_of(*popup->m_goHelpButton).world_rect().center();
  const engine::ui::Vec2 at = engine::ui::rect_of(help->object()).world_rect().center();
  const engine::ui::Vec2 size = help->GetBackgroundImageRect()->size_delta;
  EXPECT_NEAR(at.x - button.x, size.x * 0.5f, 1e-3f);
  EXPECT_NEAR(at.y - button.y, -size.y * 0.5f, 1e-3f);
}

}  // namespace
}  // namespace runtest
