// The world map: its rules as tables (pruning, centring, the pinch step and bounds), and through
// the UI driver against the loopback game server the lobby's battle button in another chapter
// opening the map and playing the chapter change once, a chapter point opening the story popup
// ready for the next chapter, the next chapter closing both and restoring the battle button's
// caption, the difficulty switch with its buddy request, and a scripted pinch.

#include "screens/campaign/WorldmapPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/campaign/WorldMapRules.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/campaign/ChapterStoryPopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/StageTables.h"
#include "ui/windows/GuiManager.h"

namespace worldmaptest {
namespace {

namespace drv = engine::ui::driver;
namespace Rules = WorldMapRules;
using gametest::Action;
using gametest::Area;

constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
constexpr const char* kBattle = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/Battle";
constexpr const char* kMap = "Front/WorldmapPopup/Frame/";

TEST(WorldMapRules, PruningKeepsAPointPerEnabledChapter) {
  struct Case {
    const char* name;
    int32_t points;
    int32_t enabledUpTo;
    int32_t left;
  };
  const Case cases[] = {
      {"12 points, chapters 1 to 10", 12, 10, 10},
      {"12 points, chapters 1 to 5", 12, 5, 5},
      {"more chapters than points", 4, 10, 4},
      {"no chapter", 6, 0, 0},
      {"no point", 0, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rules::PrunedPointCount(c.points, [&](int32_t i) { return i <= c.enabledUpTo; }),
              c.left)
        << c.name;
  }
  // A gap removes a point from the end too.
  EXPECT_EQ(Rules::PrunedPointCount(6, [](int32_t i) { return i != 3; }), 5);
  EXPECT_EQ(Rules::PrunedPointCount(6, nullptr), 0);
}

TEST(WorldMapRules, CentringAndTheTouchAnchor) {
  // Point (600, -900) at scale 1.25 in a 960 x 1400 viewport, layout 2000 x 3000, delta 2000 x
  // 3000.
  const Rules::Point at =
      Rules::CentredPosition({600, -900}, {1.25f, 1.25f}, {960, 1400}, {2000, 3000}, {2000, 3000});
  EXPECT_FLOAT_EQ(at.x, (600 * 1.25f - 480) / (2000 * 0.25f + 2000));
  EXPECT_FLOAT_EQ(at.y, 1 - (900 * 1.25f - 700) / (3000 * 0.25f + 3000));
  // Scale 1 with no content size: no divisor, position 0 (and 1 - 0 vertically).
  const Rules::Point flat = Rules::CentredPosition({5, 5}, {1, 1}, {10, 10}, {0, 0}, {0, 0});
  EXPECT_FLOAT_EQ(flat.x, 0.0f);
  EXPECT_FLOAT_EQ(flat.y, 1.0f);
  const Rules::Point anchor =
      Rules::AnchoredPosition({400, -300}, {100, -200}, {1.3f, 1.3f}, {2000, 3000}, {2000, 3000});
  EXPECT_FLOAT_EQ(anchor.x, (400 * 1.3f - 100) / (2000 * 0.3f + 2000));
  EXPECT_FLOAT_EQ(anchor.y, 1 - (-200 + 300 * 1.3f) / (3000 * 0.3f + 3000));
}

TEST(WorldMapRules, PinchStepAndBounds) {
  // Fingers 100 apart a frame ago, 200 now, over 0.01 s: 1.25 + 0.01 x 100 x 0.05.
  EXPECT_FLOAT_EQ(Rules::PinchScale(1.25f, 0.01f, {0, 0}, {200, 0}, {50, 0}, {150, 0}), 1.3f);
  EXPECT_FLOAT_EQ(Rules::PinchScale(1.25f, 0.01f, {50, 0}, {150, 0}, {0, 0}, {200, 0}), 1.2f);
  struct Case {
    float current, proposed;
    bool applied;
  };
  const Case cases[] = {{1.25f, 1.3f, true},     {1.25f, 1.5f, false}, {1.25f, 1.6f, false},
                        {1.0f, 0.8f, false},     {1.0f, 0.81f, true},  {1.0f, 1.0f, false},
                        {1.0f, 1.000001f, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Rules::AppliesScale(c.current, c.proposed), c.applied) << c.proposed;
  EXPECT_EQ(Rules::ClampedScale(1.7f), std::optional<float>(1.5f));
  EXPECT_EQ(Rules::ClampedScale(0.5f), std::optional<float>(0.8f));
  EXPECT_EQ(Rules::ClampedScale(1.5f), std::nullopt);
  EXPECT_FLOAT_EQ(Rules::DissolveStep(1.0f, 0.25f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(Rules::DissolveStep(0.1f, 0.25f, 1.0f), 0.0f);
}

// Twelve path points; normal chapters 1 to 10 and hard chapters 1 to 5 enabled.
class WorldmapPopupTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t c = 1; c <= 12; ++c) {
      auto row = registrytest::AddRow(group->ChapterTable);
      row->Index = c;
      row->Enable = c <= 10;
      row->ChapterName = "chapter_" + std::to_string(c);
      auto hard = registrytest::AddRow(group->HardChapterTable);
      hard->Index = c;
      hard->Enable = c <= 5;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    MainUserWindow::Register();
    ChapterStoryPopup::Register();
    WorldmapPopup::Register();
    auto paths = std::make_shared<PathGroup>(-1);
    auto points = MakeSharedList<PathData>();
    for (int32_t i = 0; i < 12; ++i) points->push_back(PathData{i, 150.0f * i, -200.0f * i, 0.0f});
    paths->DataList[0] = points;
    GameDataManager::Instance()->MapPath = paths;
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00","basic":{"playerid":7}})"));
  }
  void TearDown() override {
    WorldmapPopup::IsWorldBossOut = nullptr;
    GameDataManager::Instance()->MapPath = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
  }
  void Answer(Area area, Action action, const std::string& members) {
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"" +
                                          (members.empty() ? "" : ",") + members + "}"));
  }
  // Both difficulties at this progress and chapter on show, and the lobby on the campaign.
  MainUserWindow* Lobby(const char* progress, int32_t view) {
    AccountManager* account = AccountManager::Instance();
    for (int32_t d : {0, 1}) {
      account->UpdateCampaign(d, progress);
      account->UpdateChapter(d, view);
    }
    StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
    auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    if (lobby) lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    return lobby;
  }
  static WorldmapPopup* Map() { return GuiManager::Instance()->Find<WorldmapPopup>(); }
  static WorldMapCloser* Cover(int32_t chapter) {
    return drv::find(std::string(kMap) + "Map/Viewport/Content/Cover" + std::to_string(chapter))
        ->get_component<WorldMapCloser>();
  }
  size_t Requests(const char* path) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == path;
    return n;
  }

  gametest::LoopbackGameServer game_{server_};
};

TEST_F(WorldmapPopupTest, TheBattleButtonPlaysTheChapterChangeOnceThenThePointEntersIt) {
  MainUserWindow* lobby = Lobby("4-1", 3);
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(drv::click(kBattle));
  WorldmapPopup* map = Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->m_liChapterPoint.size(), 10u);
  EXPECT_FLOAT_EQ(map->ContentScale().x, Rules::kOpenScale);
  EXPECT_TRUE(map->m_bIsPlayAnimation);
  EXPECT_EQ(map->m_nViewChapter, 3);
  // Point 3 cleared at once (no flag data); the cover of chapter 4 dissolves after 0.1 s.
  EXPECT_EQ(map->m_liChapterPoint[2].get()->m_AnimationName, "clearing");
  ASSERT_TRUE(world().run_seconds(0.5, 1000));
  EXPECT_TRUE(map->m_bIsPlayAnimation);
  EXPECT_LT(Cover(4)->m_fDissolveRatio, 1.0f);
  EXPECT_GT(Cover(4)->m_fDissolveRatio, 0.0f);
  ASSERT_TRUE(world().run_seconds(1.0, 2000));
  EXPECT_FALSE(map->m_bIsPlayAnimation);
  // The covers refreshed with the progress chapter 4: chapter 4 open, chapter 5 covered.
  EXPECT_FLOAT_EQ(Cover(4)->m_ParentImage.get()->color.a, 0.0f);
  EXPECT_FLOAT_EQ(Cover(5)->m_ParentImage.get()->color.a, 1.0f);
  EXPECT_FLOAT_EQ(Cover(4)->m_fDissolveRatio, 1.0f);

  // Again with the chapter on show still 3: no second change.
  map->OnExit();
  ASSERT_TRUE(drv::click(kBattle));
  map = Map();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->m_bIsPlayAnimation);
  EXPECT_NE(map->m_liChapterPoint[2].get()->m_AnimationName, "clearing");

  // Point 4 opens its story in the ready state; the next chapter closes both windows.
  ASSERT_TRUE(drv::click(&map->m_liChapterPoint[3].get()->object()));
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ChapterStoryPopup>());
  EXPECT_TRUE(drv::visible("Front/ChapterStoryPopup/Frame/NextChapter"));
  Answer(Area::Campaign, Action::NextChapter, R"("oldchapter":3,"newchapter":4)");
  ASSERT_TRUE(drv::click("Front/ChapterStoryPopup/Frame/NextChapter"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests("/Campaign/NextChapter"), 1u);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ChapterStoryPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<WorldmapPopup>());
  EXPECT_EQ(lobby->m_MainButtonWindow.get()->m_BattleBtnText.get()->Key(),
            "ui_localize_battlestart");
}

TEST_F(WorldmapPopupTest, TheHardButtonSwitchesWithItsBuddyRequestOnce) {
  ASSERT_NE(Lobby("3-2", 3), nullptr);
  WorldmapPopup* map = WorldmapPopup::Open(false, true);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->m_liChapterPoint.size(), 10u);
  Answer(Area::HardCampaign, Action::Buddy, R"("people":[])");
  ASSERT_TRUE(drv::click(std::string(kMap) + "Hard"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests("/HardCampaign/Buddy"), 1u);
  EXPECT_TRUE(StageManager::Instance()->IsDifficultHard());
  map = Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->m_liChapterPoint.size(), 5u);
  EXPECT_EQ(map->m_hardIcon.get()->GetImageName(), "icon_hardmod2");
  // The same difficulty again is refused; back to normal within ten minutes asks nothing.
  ASSERT_TRUE(drv::click(std::string(kMap) + "Hard"));
  ASSERT_TRUE(drv::click(std::string(kMap) + "Normal"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(StageManager::Instance()->IsDifficultHard());
  EXPECT_EQ(Requests("/HardCampaign/Buddy") + Requests("/Campaign/Buddy"), 1u);
  EXPECT_EQ(Map()->m_liChapterPoint.size(), 10u);
}

TEST_F(WorldmapPopupTest, TheWorldBossFlagCentresOnTheBossWhileItIsOut) {
  ASSERT_NE(Lobby("3-2", 3), nullptr);
  bool out = true;
  WorldmapPopup::IsWorldBossOut = [&] { return out; };
  WorldmapPopup* map = WorldmapPopup::Open(false, true);
  ASSERT_NE(map, nullptr);
  world().tick();
  world().tick();
  engine::ui::ScrollRect* view = map->m_ScrollRect.get();
  const engine::ui::Rect port = view->view_rect()->rect();
  const Rules::Point boss = Rules::CentredPosition(
      {map->m_worldBoss.get()->anchored_position.x, map->m_worldBoss.get()->anchored_position.y},
      {Rules::kOpenScale, Rules::kOpenScale}, {port.width, port.height}, {2000, 3000},
      {2000, 3000});
  EXPECT_NEAR(view->horizontal_normalized_position(), boss.x, 1e-4);
  EXPECT_NEAR(view->vertical_normalized_position(), boss.y, 1e-4);
  // Without the boss the view centres on the progress chapter's point instead.
  out = false;
  map = WorldmapPopup::Open(false, true);
  world().tick();
  EXPECT_GT(std::abs(view->vertical_normalized_position() - boss.y), 1e-3);
}

TEST_F(WorldmapPopupTest, APinchScalesByTheFormulaWithinTheBounds) {
  ASSERT_NE(Lobby("3-2", 3), nullptr);
  WorldmapPopup* map = WorldmapPopup::Open(false, false);
  ASSERT_NE(map, nullptr);
  using engine::ui::InputSim;
  const float dt = [&] {
    world().tick();
    return world().time().delta();
  }();
  InputSim::touches({{400, 900}});
  world().tick();
  // A second finger 100 away (the first stays), then both 300 apart: the scale grows by dt x 200 x
  // 0.05.
  InputSim::touches({{400, 900}, {500, 900}});
  world().tick();
  EXPECT_FLOAT_EQ(map->ContentScale().x, Rules::kOpenScale);
  InputSim::touches({{300, 900}, {600, 900}});
  world().tick();
  EXPECT_FALSE(map->m_ScrollRect.get()->horizontal);  // two fingers were down last frame
  EXPECT_FLOAT_EQ(map->ContentScale().x, Rules::kOpenScale + dt * 200 * 0.05f);
  // A spread that would pass 1.5 is not applied.
  const float before = map->ContentScale().x;
  InputSim::touches({{-100000, 900}, {100000, 900}});
  world().tick();
  EXPECT_FLOAT_EQ(map->ContentScale().x, before);
  // A scale past the bound is set back to it.
  map->m_ScrollRect.get()->content.get()->object().transform().set_local_scale({1.7f, 1.7f, 1});
  InputSim::touches({{-100000, 900}, {100000, 900}});
  world().tick();
  EXPECT_FLOAT_EQ(map->ContentScale().x, Rules::kMaxScale);
  // Pinching in to 0.9 or less hides the other players' markers.
  map->m_ScrollRect.get()->content.get()->object().transform().set_local_scale({0.9f, 0.9f, 1});
  InputSim::touches({{400, 900}, {600, 900}});
  world().tick();
  InputSim::touches({{450, 900}, {550, 900}});
  world().tick();
  EXPECT_LT(map->ContentScale().x, 0.9f);
  EXPECT_FALSE(map->m_liChapterPoint[0].get()->m_FriendParent.get()->active_self());
  InputSim::touches({});
  world().tick();
  world().tick();
  EXPECT_TRUE(map->m_ScrollRect.get()->horizontal);
}

}  // namespace
}  // namespace worldmaptest
