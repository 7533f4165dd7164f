// The campaign stage map through the UI driver: which points show for the window's current stage,
// the markers, the boss scales, the clear animation after a won stage (queued through the load
// pipeline's stand-in) and what it leaves behind, the chapter left behind after its last stage,
// the own marker's battle start and the path's points.

#include "screens/campaign/CampainMainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/campaign/StageCurrentUserPopup.h"
#include "screens/campaign/StageInformationPopup.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/StageTables.h"
#include "ui/UiWorld.h"
#include "ui/windows/GuiManager.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;

// Chapter 2 has five stages (battle ids 200 + stage): stage 3 a boss, stage 5 the last one, a boss
// too; hard chapter 2 has the same five (2200 + stage). Chapter 2's map has five points.
// The boss flag's animations, the clear 0.1 seconds long.
std::shared_ptr<const engine::anim::SkeletonData> FlagData() {
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->bones.push_back({"root"});
  for (auto [name, length] :
       {std::pair{"idle_clear", 0.0f}, {"idle_enemy", 0.0f}, {"clearing", 0.1f}}) {
    d->animations.push_back({name, length, {}});
  }
  EXPECT_TRUE(engine::anim::validate_skeleton(*d).ok());
  return d;
}

class CampainMainWindowTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t s = 1; s <= 5; ++s) {
      const bool boss = s == 3 || s == 5;
      auto row = registrytest::AddRow(group->StageTable);
      row->Index = 200 + s;
      row->ChapterID = 2;
      row->StageID = s;
      row->MappiontName = "2-" + std::to_string(s);
      row->Type = boss ? "BOSS" : "NORMAL";
      auto hard = registrytest::AddRow(group->HardStageTable);
      hard->Index = 2200 + s;
      hard->ChapterID = 2;
      hard->StageID = s;
      hard->MappiontName = "2-" + std::to_string(s);
      for (int32_t index : {200 + s, 2200 + s}) {
        auto battle = registrytest::AddRow(group->BattleCampaignTable);
        battle->Index = index;
        battle->BattleType = "NORMAL";
      }
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    auto paths = std::make_shared<PathGroup>(-1);
    auto points = MakeSharedList<PathData>();
    for (int32_t i = 0; i < 5; ++i)
      points->push_back(PathData{i, 100.0f * i, 50.0f * i, i == 1 ? 1.5f : 0.0f});
    paths->DataList[2] = points;
    GameDataManager::Instance()->MapPath = paths;
    CampainMainWindow::Register();
    StageInformationPopup::Register();
    // Within the buddy window: the shown window's buddy request answers at once.
    StageManager::Instance()->buddyRefreshTime =
        TimeManager::Instance()->GetServerNow() + engine::TimeSpan::from_hours(1);
    // The load pipeline's stand-in runs each queued directing sequence from the next frame on, on
    // a host of its own.
    host = engine::create_object("DirectingHost")->add_component<PathMaker>();
    CampainMainWindow::PushDirecting = [this](std::function<engine::Sequence()> directing) {
      if (busy) return false;
      ++directings;
      host->start(Later(std::move(directing)));
      return true;
    };
    BattleSetupServices::GotoBattleScene = [this](bool) { ++sceneChanges; };
  }
  void TearDown() override {
    CampainMainWindow::PushDirecting = nullptr;
    BattleSetupServices::GotoBattleScene = nullptr;
    GameDataManager::Instance()->MapPath = nullptr;
    UiWorld::TearDown();
  }

  void Progress(const char* normal, int32_t chapter, int32_t lastJoin,
                StageDifficult difficult = StageDifficult::Normal) {
    AccountManager* account = AccountManager::Instance();
    account->UpdateCampaign(0, normal);
    account->UpdateChapter(0, chapter);
    account->UpdateCampaign(1, normal);
    account->UpdateChapter(1, chapter);
    StageManager::Instance()->m_eCurrentDifficult = difficult;
    StageManager::Instance()->LastJoinStage = lastJoin;
  }
  CampainMainWindow* Show() {
    gui->Hide<CampainMainWindow>();
    return gui->Show<CampainMainWindow>(GuiManager::ELayerType::Back, true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().tick();
  }
  // The shown points by stage number, and the stage carrying the own marker (0: none).
  std::vector<int32_t> ShownStages(CampainMainWindow& w) const {
    std::vector<int32_t> out;
    for (const auto& ref : w.m_liStagePointList) {
      if (StagePoint* p = ref.get(); p && p->object().active_self())
        out.push_back(p->m_StageInfo->StageID);
    }
    return out;
  }
  int32_t MarkerStage(CampainMainWindow& w) const {
    for (const auto& ref : w.m_liStagePointList) {
      StagePoint* p = ref.get();
      if (p && p->object().active_self() && p->m_MyPosition.get()->object().active_self())
        return p->m_StageInfo->StageID;
    }
    return 0;
  }
  static engine::Sequence Later(std::function<engine::Sequence()> directing) {
    co_await engine::next_frame();
    co_await directing();
  }
  // The boss flag of the point gets its animations, so that its clear takes its time.
  static void Animated(StagePoint& point) {
    engine::anim::UiSkeleton* flag = point.m_FlagSkeleton.get();
    flag->data = FlagData();
    flag->initialize(true);
  }
  StagePoint& Point(CampainMainWindow& w, int32_t stage) {
    return *w.m_liStagePointList[static_cast<size_t>(stage - 1)].get();
  }

  PathMaker* host = nullptr;
  bool busy = false;
  int directings = 0;
  int sceneChanges = 0;
};

TEST_F(CampainMainWindowTest, PointsShowFromTheCurrentStageWithTheMarkerOnIt) {
  Progress("2-4", 2, 0);
  CampainMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_nCurrentStage, 4);
  // Points before stage 3 hide unless they are bosses (3 is one); 3 shows as a cleared boss.
  EXPECT_EQ(ShownStages(*w), (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(MarkerStage(*w), 4);
  EXPECT_TRUE(Point(*w, 3).m_bIsClear);
  EXPECT_EQ(Point(*w, 3).m_AnimationName, "idle_clear");
  EXPECT_EQ(Point(*w, 5).m_AnimationName, "idle_enemy");
  EXPECT_FALSE(Point(*w, 4).m_bIsClear);
  EXPECT_EQ(Point(*w, 4).m_AnimationTimeScale, 0.0f);  // held on the first frame
  // The chapter's last boss stands out more than another boss.
  EXPECT_FLOAT_EQ(Point(*w, 5).m_PointRect.get()->transform().local_scale().x, 0.9f);
  EXPECT_FLOAT_EQ(Point(*w, 3).m_PointRect.get()->transform().local_scale().x, 0.7f);
  EXPECT_FLOAT_EQ(Point(*w, 4).m_PointRect.get()->transform().local_scale().x, 1.0f);
  // The points stand where the path puts them, scaled by its offset (0 means 1).
  EXPECT_FLOAT_EQ(engine::ui::rect_of(Point(*w, 4).object()).anchored_position.x, 300.0f);
  EXPECT_FLOAT_EQ(Point(*w, 2).object().transform().local_scale().x, 1.5f);
  EXPECT_FLOAT_EQ(Point(*w, 4).object().transform().local_scale().x, 1.0f);
  EXPECT_EQ(w->m_cPathBackground.get()->GetPathCount(), 5);
  EXPECT_EQ(w->m_cPathBackground.get()->GetPoint(9).x, 0.0f);
  EXPECT_EQ(directings, 0);  // nothing to play
}

TEST_F(CampainMainWindowTest, AWonStagePlaysItsClearThenMovesTheMarkerOn) {
  // Stage 3 of chapter 2 was won: the progress names 4, the last stage joined was 3.
  Progress("2-4", 2, 3);
  CampainMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(directings, 1);
  EXPECT_EQ(StageManager::Instance()->LastJoinStage, 4);
  EXPECT_EQ(w->m_nCurrentStage, 4);
  // The boss flag of point 3 has its animations: the clear takes its 0.1 seconds.
  Animated(Point(*w, 3));
  int ended = 0;
  auto c = CampainMainWindow::OnAnimationEndEvent.add_scoped([&] { ++ended; });
  Frames(2);
  EXPECT_EQ(Point(*w, 3).m_AnimationName, "clearing");
  EXPECT_TRUE(Point(*w, 3).IsAnimation);
  EXPECT_EQ(ended, 0);
  Frames(30);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(w->m_bIsPlayingAnimation);
  EXPECT_EQ(MarkerStage(*w), 4);
  EXPECT_EQ(ShownStages(*w), (std::vector<int32_t>{3, 4, 5}));

  // Shown again without a battle: nothing plays.
  w = Show();
  Frames(3);
  EXPECT_EQ(directings, 1);
  EXPECT_EQ(MarkerStage(*w), 4);
}

TEST_F(CampainMainWindowTest, ABusyPipelinePlaysNothingButTheStageStillMovesOn) {
  busy = true;
  Progress("2-4", 2, 3);
  CampainMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(directings, 0);
  EXPECT_EQ(StageManager::Instance()->LastJoinStage, 4);
  EXPECT_EQ(w->m_nCurrentStage, 4);
  // Hiding the window mid-animation rebuilds the points and ends the animation.
  int ended = 0;
  auto c = CampainMainWindow::OnAnimationEndEvent.add_scoped([&] { ++ended; });
  gui->Hide<CampainMainWindow>();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(w->m_bIsPlayingAnimation);
}

TEST_F(CampainMainWindowTest, AStageWithoutAPointEndsTheAnimationWithoutRebuilding) {
  // The progress names stage 7 of a chapter of five points.
  Progress("2-7", 2, 5);
  CampainMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(directings, 1);
  Animated(Point(*w, 5));
  int ended = 0;
  auto c = CampainMainWindow::OnAnimationEndEvent.add_scoped([&] { ++ended; });
  Frames(3);
  // No clear played and the points were not rebuilt by the animation: its flag stays set until
  // the window is hidden, which rebuilds the points and ends it.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Point(*w, 5).IsAnimation);
  EXPECT_TRUE(w->m_bIsPlayingAnimation);
  gui->Hide<CampainMainWindow>();
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(w->m_bIsPlayingAnimation);
}

TEST_F(CampainMainWindowTest, AfterTheLastStageTheOldChapterShowsCleared) {
  // The progress moved to 3-1 while chapter 2 is still on show.
  Progress("3-1", 2, 1);
  CampainMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->m_liStagePointList.size(), 5u);
  for (const auto& ref : w->m_liStagePointList)
    EXPECT_TRUE(ref.get()->m_bIsClear) << ref.get()->m_StageInfo->StageID;
  EXPECT_EQ(ShownStages(*w), (std::vector<int32_t>{3, 5}));  // bosses only
  EXPECT_EQ(MarkerStage(*w), 0);
}

TEST_F(CampainMainWindowTest, TheOwnMarkerStartsTheCurrentStageOrOpensABossStage) {
  struct Case {
    const char* name;
    const char* progress;
    StageDifficult difficult;
    int32_t battleID;  // 0: the stage popup opens instead
  };
  const Case cases[] = {
      {"normal", "2-4", StageDifficult::Normal, 204},
      {"hard: the hard row's battle", "2-4", StageDifficult::Hard, 2204},
      {"a boss stage", "2-3", StageDifficult::Normal, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gui->Hide<StageInformationPopup>();
    Progress(c.progress, 2, 0, c.difficult);
    CampainMainWindow* w = Show();
    ASSERT_NE(w, nullptr);
    const int before = sceneChanges;
    const int32_t stage = StageProgress::Parse(c.progress).stage;
    StagePoint& point = Point(*w, stage);
    ASSERT_TRUE(drv::click_direct(point.m_MyPosition.get()->m_ProfileSlot.get()));
    if (c.battleID != 0) {
      EXPECT_EQ(sceneChanges, before + 1);
      EXPECT_EQ(BattleStageManager::Instance()->CurrentStageData->Index, c.battleID);
    } else {
      EXPECT_EQ(sceneChanges, before);
      EXPECT_TRUE(gui->IsShowExistGUI<StageInformationPopup>());
    }
  }
}

TEST_F(CampainMainWindowTest, OtherPlayersStandOnTheirStages) {
  auto players = MakeSharedList<Shared<ZKShare::Define::SPlayer>>();
  for (auto [id, campaign] : {std::pair{1, "2-5"}, {2, "2-5"}, {3, "2-4"}}) {
    auto p = std::make_shared<ZKShare::Define::SPlayer>();
    p->playerid = id;
    p->campaign = campaign;
    players->push_back(p);
  }
  StageManager::Instance()->SetStageUserList(StageDifficult::Normal, players);
  Progress("2-4", 2, 0);
  CampainMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  StagePoint& five = Point(*w, 5);
  int shown = 0;
  for (const auto& slot : five.m_FriendPosition)
    shown += slot.get()->object().active_self() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  // The own stage shows the own marker, not the player standing there too.
  EXPECT_FALSE(Point(*w, 4).m_FriendParent.get()->active_self());
  // A tap on another player's marker opens the stage's players.
  std::vector<int64_t> listed;
  PlayerMapPosition::ShowPlayersPopup = [&](PlayerMapPosition::PlayerMapType,
                                            PlayerMapPosition::PlayerList list) {
    for (const auto& p : *list) listed.push_back(p->playerid);
  };
  ASSERT_TRUE(drv::click_direct(five.m_FriendPosition[0].get()->m_ProfileSlot.get()));
  PlayerMapPosition::ShowPlayersPopup = nullptr;
  EXPECT_EQ(listed, (std::vector<int64_t>{1, 2}));
  // With the players popup installed, the tap opens it on the stage's players.
  StageCurrentUserPopup::Register();
  ASSERT_TRUE(drv::click_direct(five.m_FriendPosition[0].get()->m_ProfileSlot.get()));
  PlayerMapPosition::ShowPlayersPopup = nullptr;
  auto* users = GuiManager::Instance()->Find<StageCurrentUserPopup>();
  ASSERT_NE(users, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<StageCurrentUserPopup>());
  EXPECT_EQ(users->m_eUserType, StageCurrentUserType::STAGE);
  ASSERT_EQ(users->m_liPlayerList.size(), 2u);
  EXPECT_EQ(users->m_liPlayerList[1]->playerid, 2);
}

}  // namespace
}  // namespace uitest
