// The guild field against the loopback game server: the cells of the rows, the unlocked square,
// the sizing, the scroll clamps and the background; the main map at a level whose extent is 6,
// the own camp placed on a free site, a camp moved through the building window, the building
// window's buttons by rank, the visit of a member's house from it, the house trash swept for a
// reward, the top window, and the batched depth sort of the middle layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "account/Helper_Skin.h"
#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/type_registry.h"
#include "model/content/guild/GuildCampPos.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/GuildScreensTest.h"
#include "screens/guild/home/GuildFieldCharacter.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildHousePopup.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/home/GuildMap.h"
#include "screens/housing/HousingScreens.h"
#include "screens/lobby/LobbySources.h"
#include "screens/quest/dialog/DialogTalk.h"
#include "support/AudioClips.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/windows/GuiManager.h"

namespace {

using namespace guildtest::names;
using GuildDefine::GUILD_MAP_TYPE;
using GuildDefine::GUILD_TILE_TYPE;
using Point = TileGrid::Point;

// Whether the component's object is shown.
bool Seen(const engine::Component* c) { return c && drv::visible(&c->object()); }

// ---- Geometry ----

TEST(GuildFieldGeometry, RowsRunFromTheLeftEdgeToTheTopEdgeOfTheDiamond) {
  struct Case {
    int32_t n, row;
    int32_t length;
    Point first, last;
  } cases[] = {
      {16, 0, 1, {0, 0}, {0, 0}},      {16, 1, 2, {0, 1}, {1, 0}},
      {16, 15, 16, {0, 15}, {15, 0}},  {16, 16, 15, {1, 15}, {15, 1}},
      {16, 30, 1, {15, 15}, {15, 15}}, {8, 7, 8, {0, 7}, {7, 0}},
      {8, 8, 7, {1, 7}, {7, 1}},       {8, 14, 1, {7, 7}, {7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " row " << c.row);
    ASSERT_EQ(GuildMapGeometry::RowLength(c.row, c.n), c.length);
    EXPECT_EQ(GuildMapGeometry::Cell(c.row, 0, c.n), c.first);
    EXPECT_EQ(GuildMapGeometry::Cell(c.row, c.length - 1, c.n), c.last);
    for (int32_t t = 0; t < c.length; ++t) {
      const Point cell = GuildMapGeometry::Cell(c.row, t, c.n);
      EXPECT_EQ(cell.x + cell.y, c.row);
    }
  }
  EXPECT_EQ(GuildMapGeometry::RowLength(31, 16), 0);
  EXPECT_EQ(GuildMapGeometry::RowLength(-1, 16), 0);
}

TEST(GuildFieldGeometry, NeighboursAndTheUnlockedSquare) {
  using D = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
  const struct {
    D desire;
    Point expected;
  } steps[] = {
      {D::LT, {2, 5}}, {D::LB, {3, 6}}, {D::RT, {3, 4}}, {D::RB, {4, 5}}, {D::NULL_, {3, 5}}};
  for (const auto& s : steps) EXPECT_EQ(GuildMapGeometry::Neighbour({3, 5}, s.desire), s.expected);
  EXPECT_TRUE(GuildMapGeometry::IsUnlocked({5, 5}, 6));
  EXPECT_FALSE(GuildMapGeometry::IsUnlocked({6, 0}, 6));
  EXPECT_FALSE(GuildMapGeometry::IsUnlocked({0, 6}, 6));
  EXPECT_TRUE(GuildMapGeometry::IsUnlocked({15, 15}, 16));
}

TEST(GuildFieldGeometry, TheContentIsSizedByTheHiddenRowsAndTheZoom) {
  const engine::Vec3 interval{130, 125, 0};
  struct Case {
    const char* name;
    GUILD_MAP_TYPE type;
    int32_t extent;
    float zoom;
    float pivot;
    engine::ui::Vec2 size;
  } cases[] = {
      {"house", GUILD_MAP_TYPE::HOUSE, 8, 1.0f, 0.4f, {2000, 2875}},
      {"house zoomed", GUILD_MAP_TYPE::HOUSE, 8, 0.8f, 0.4f, {1600, 2500}},
      {"main extent 6", GUILD_MAP_TYPE::MAIN, 6, 1.0f, 0.1075f, {2000 - 1170, 1875 - 1125 + 740}},
      {"main whole", GUILD_MAP_TYPE::MAIN, 15, 0.7f, 0.4f, {1400, 1875 * 0.7f + 740}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sizing = GuildMapGeometry::Resize(c.type, 2000, 1875, c.extent, c.zoom, interval);
    EXPECT_NEAR(sizing.pivot, c.pivot, 1e-5);
    EXPECT_NEAR(sizing.size.x, c.size.x, 1e-2);
    EXPECT_NEAR(sizing.size.y, c.size.y, 1e-2);
  }
}

TEST(GuildFieldGeometry, ScrollClampsBackgroundParallaxAndPinch) {
  const struct {
    float in, out;
  } clamps[] = {{1.2f, 1.05f}, {-0.3f, -0.05f}, {0.5f, 0.5f}, {1.05f, 1.05f}};
  for (const auto& c : clamps) EXPECT_FLOAT_EQ(GuildMapGeometry::ClampScroll(c.in, 0.05f), c.out);
  const engine::Vec3 at = GuildMapGeometry::BackgroundPosition(0.25f, 1.0f, 0.8f, 100);
  EXPECT_FLOAT_EQ(at.x, 40.0f);
  EXPECT_FLOAT_EQ(at.y, -80.0f);
  EXPECT_FLOAT_EQ(GuildMapGeometry::BackgroundScale(0.7f, 0.5f), 0.85f);
  // Fingers 200 px further apart within one 1/60-second frame.
  const float step = TileGrid::PinchZoomStep({0, 0}, {400, 0}, {0, 0}, {200, 0}, 1.0f / 60.0f);
  EXPECT_NEAR(step, 0.1667f, 1e-3);
}

TEST(GuildFieldGeometry, CampPositionsReadOnlyTwoIntegersJoinedByAComma) {
  const struct {
    const char* text;
    bool reads;
    Point cell;
  } cases[] = {{"3,4", true, {3, 4}}, {"15,0", true, {15, 0}}, {"-1,2", true, {-1, 2}},
               {"", false, {}},       {"3", false, {}},        {"3,", false, {}},
               {",4", false, {}},     {"3,4,5", false, {}},    {"a,b", false, {}},
               {"3 ,4", false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto cell = GuildCampPos::Parse(c.text);
    ASSERT_EQ(cell.has_value(), c.reads);
    if (c.reads) {
      EXPECT_EQ(*cell, c.cell);
      EXPECT_EQ(GuildCampPos::Format(*cell), c.text);
    }
  }
}

TEST(GuildFieldGeometry, TheMoveButtonFollowsTheRanks) {
  constexpr int32_t kNormal = 0, kElder = 1, kMaster = 2;
  const struct {
    int32_t viewer;
    bool own;
    int32_t owner;
    bool shown;
  } cases[] = {{kMaster, false, kElder, true},  {kMaster, false, kNormal, true},
               {kElder, false, kElder, true},   {kElder, false, kNormal, true},
               {kElder, false, kMaster, false}, {kNormal, false, kNormal, false},
               {kNormal, true, kNormal, true},  {kElder, true, kElder, true}};
  for (const auto& c : cases)
    EXPECT_EQ(GuildBuildingWindow::CanMoveCamp(c.viewer, c.own, c.owner), c.shown)
        << c.viewer << " " << c.own << " " << c.owner;
}

// ---- Walkers ----

// Draws from a list, in order; the lowest value once it runs out.
GuildFieldWalk::Draw ListDraw(std::deque<int32_t>& values) {
  return [&values](int32_t lo, int32_t) {
    if (values.empty()) return lo;
    const int32_t v = values.front();
    values.pop_front();
    return v;
  };
}

TEST(GuildFieldWalkers, HeroSkinMembersReplacePlainOnesWithinTheBudget) {
  // Entries 0..n-1 stand for list positions; the 200 shuffle draws all 0 keep the order.
  struct Case {
    const char* name;
    int32_t others, limit;
    std::vector<int32_t> skins;
    std::vector<int32_t> shown;
  } cases[] = {
      {"fewer members than places", 4, 10, {}, {0, 1, 2, 3}},
      {"nine places, no skins", 29, 10, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"three skins beyond", 29, 10, {12, 20, 25}, {12, 20, 25, 3, 4, 5, 6, 7, 8}},
      {"the first beyond is swapped in", 29, 10, {9}, {9, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"the budget spent inside", 29, 10, {1, 2, 3, 15}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"one skin inside, two beyond", 29, 10, {4, 10, 11, 12}, {10, 11, 2, 3, 4, 5, 6, 7, 8}},
      {"a limit of one shows nobody else", 5, 1, {3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> others;
    for (int32_t i = 0; i < c.others; ++i) others.push_back(i);
    std::deque<int32_t> draws(200, 0);
    const auto shown = GuildFieldWalk::ChooseWalkers(
        others, c.limit, 3,
        [&c](int32_t entry) {
          return std::find(c.skins.begin(), c.skins.end(), entry) != c.skins.end();
        },
        ListDraw(draws));
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(GuildFieldWalkers, TheShuffleExchangesTheFirstEntryWithEachDraw) {
  std::deque<int32_t> draws{2, 1};
  const auto shown = GuildFieldWalk::ChooseWalkers(
      {10, 11, 12}, 10, 3, [](int32_t) { return false; }, ListDraw(draws));
  // (10 11 12) -> (12 11 10) -> (11 12 10), then 198 exchanges of entry 0 with itself.
  EXPECT_EQ(shown, (std::vector<int32_t>{11, 12, 10}));
}

TEST(GuildFieldWalkers, RestCountsAndTheWayBack) {
  using D = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
  const struct {
    D in, out;
  } back[] = {{D::LT, D::RB}, {D::LB, D::RT}, {D::RT, D::LB}, {D::RB, D::LT}, {D::NULL_, D::NULL_}};
  for (const auto& b : back) EXPECT_EQ(GuildFieldWalk::GetIgnoreDesire(b.in), b.out);
  GuildCharacterData data;
  int32_t lo = 0, hi = 0;
  const GuildFieldWalk::Draw range = [&](int32_t a, int32_t b) {
    lo = a;
    hi = b;
    return a;
  };
  EXPECT_EQ(GuildFieldWalk::RestTick(data, range), 5);
  EXPECT_EQ(lo, 5);
  EXPECT_EQ(hi, 10);
  data.maxRestMove = 0;
  EXPECT_EQ(GuildFieldWalk::RestTick(data, range), 2147483647);
}

// ---- Through the screens ----

class GuildFieldTest : public guildtest::GuildScreensTest {
 protected:
  // Level 2 unlocks the 6 x 6 corner, level 3 the whole field; ten walkers at most.
  void AddTables(TableData::TableGroup& group) override {
    auto settings = std::make_shared<TableData::TableData_Guild>(*group.GuildTable->List.front());
    settings->GuildRoomPeopleCount = 10;
    group.GuildTable->List.front() = settings;
    for (auto& row : group.GuildLevelTable->List) {
      auto copy = std::make_shared<TableData::TableData_Guildlevel>(*row);
      copy->GuildMapExtend = copy->GuildLV == 2 ? 6 : 16;
      copy->GuildMapMember = 10;
      row = copy;
    }
    // Unit 501 speaks its ultimate line from its own bundle and its greeting from an unknown one.
    for (const auto& [key, clip, bundle] :
         {std::tuple{"ULT", "v501_ult", "Voice_Unit"}, std::tuple{"GREETING", "v501_hi", "Nope"}}) {
      auto voice = registrytest::AddRow(group.VoiceTable);
      voice->UnitID = 501;
      voice->Key = key;
      voice->Valuse = clip;
      voice->AssetbundleType = bundle;
    }
  }
  // Frames of 1/60 s, so that the field's timed sequences run in a few hundred frames.
  void SetUp() override {
    GuildScreensTest::SetUp();
    if (time_) time_->set_step(1.0 / 60.0);
  }
  void TearDown() override {
    GuildBuildingWindow::IsUnlockContentAt = nullptr;
    GuildFieldWalk::FixedDraw = nullptr;
    GuildScreensTest::TearDown();
  }
  // Opens the popup, fills it and lets the field's late set-up run; the popup's map.
  template <class P>
  GuildMap* OpenField(P*& popup) {
    popup = GuiManager::Instance()->Show<P>(GuiManager::ELayerType::Front, true);
    if (!popup) return nullptr;
    popup->InitPopup();
    tick(3);
    return popup->m_guildMap.get();
  }
  GuildMap* OpenMainMap() { return OpenField(main); }
  // Opens the main map with the own camp's site drawn by `draw`, the reply settled: the camp
  // request's player id and cell.
  std::string OpenDrawingOwnCamp(int32_t draw) {
    FixDraws({draw});
    if (!OpenMainMap()) return "no map";
    Done();
    tick(2);
    const gametest::Fields fields = LastFields("/Guild/SetCamp");
    return Field(fields, "playerid") + " " + Field(fields, "x") + "," + Field(fields, "y");
  }
  // The fields of the last request on the path.
  gametest::Fields LastFields(const std::string& path) const {
    gametest::Fields fields;
    for (const auto& got : game_.requests()) {
      if (got.path == path) fields = got.fields;
    }
    return fields;
  }
  static std::string Field(const gametest::Fields& fields, const std::string& name) {
    for (const auto& [key, value] : fields) {
      if (key == name) return value;
    }
    return "";
  }
  static bool Camped(const GuildTile* tile, int64_t id) {
    return tile && tile->GetTileOwnerId() == id;
  }

  GuildMainPopup* main = nullptr;
};

TEST_F(GuildFieldTest, TheMainMapUnlocksTheCornerOfTheLevelsExtent) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->m_mapGridList.size(), 31u);
  for (int32_t x = 0; x < 16; ++x) {
    for (int32_t y = 0; y < 16; ++y) {
      const GuildTile* tile = map->TileAt({x, y});
      ASSERT_NE(tile, nullptr);
      ASSERT_EQ(tile->GetPosition(), (Point{x, y}));
      const bool unlocked = x < 6 && y < 6;
      EXPECT_EQ(tile->IsEnable(), unlocked) << x << "," << y;
      EXPECT_EQ(drv::visible(tile->m_disableObject.get()), !unlocked) << x << "," << y;
    }
  }
  // 8 camp sites and 20 roads in the corner, in row order and then tile order.
  ASSERT_EQ(map->m_buildingTileList.size(), 8u);
  EXPECT_EQ(map->m_moveTileList.size(), 20u);
  std::vector<Point> sites;
  for (const auto& tile : map->m_buildingTileList) sites.push_back(tile->GetPosition());
  EXPECT_EQ(sites,
            (std::vector<Point>{{1, 1}, {2, 2}, {1, 4}, {4, 1}, {2, 5}, {5, 2}, {4, 4}, {5, 5}}));
  // The locked overlays stand in the middle layer; the own camp's name is yellow on the top layer.
  EXPECT_EQ(map->TileAt({9, 9})->m_disableObject->parent(), map->m_middleLayerObject.get());
  const GuildTile* camp = map->TileAt({1, 1});
  EXPECT_TRUE(Camped(camp, kMe));
  EXPECT_EQ(camp->m_buildingName->object().parent(), map->m_topLayerObject.get());
  EXPECT_EQ(camp->m_buildingName->GetText(), "m7");
  EXPECT_TRUE(Seen(camp->m_buildingImage.get()));
  EXPECT_EQ(camp->m_buildingImage->GetImageName(), "Building_GM1");
  EXPECT_FALSE(Seen(map->TileAt({2, 2})->m_buildingImage.get()));
  EXPECT_EQ(Sent("/Guild/SetCamp"), 0u);
}

// The tiles move their buildings, names and locked overlays into the map's layers. Rows built
// again take the old tiles' parts with them, and a field destroyed while it is shown goes without
// an error: no part is put back under a tile that is going.
TEST_F(GuildFieldTest, DestroyedTilesTakeTheirMovedPartsWithThem) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")"), Member(20, 1, R"("camppos":"2,2")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  std::vector<std::string> errors;
  const uint64_t listener =
      engine::log::add_listener([&errors](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
      });
  // The tiles' parts in the layers (the walkers stand there too).
  const auto parts = [map] {
    int32_t n = 0;
    for (const engine::SceneObject* layer :
         {map->m_middleLayerObject.get(), map->m_topLayerObject.get()}) {
      for (const engine::SceneObject* child : layer->children())
        n += child && child->get_component<GuildFieldCharacter>() == nullptr;
    }
    return n;
  };
  ASSERT_GT(parts(), 200);
  map->BuildRows(GuildMapGeometry::Side(GuildDefine::GUILD_MAP_TYPE::MAIN));
  tick();
  EXPECT_EQ(parts(), 0);
  // Opened again on the new rows, then destroyed while shown.
  main->InitPopup();
  tick(3);
  ASSERT_GT(map->m_middleLayerObject->child_count(), 200);
  engine::destroy(&main->object());
  tick();
  engine::log::remove_listener(listener);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

// A camp's building shows its owner's rank; the own camp's name is yellow, the others' white.
TEST_F(GuildFieldTest, ACampShowsItsOwnersRankAndTheOwnNameInYellow) {
  Enter({Member(kMe, 0, R"("camppos":"1,1")"), Member(20, 1, R"("camppos":"2,2")"),
         Member(21, 2, R"("camppos":"1,4")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  const engine::Color yellow{1.0f, 235.0f / 255, 4.0f / 255, 1}, white{1, 1, 1, 1};
  const struct {
    Point cell;
    const char* sprite;
    engine::Color name;
  } cases[] = {{{1, 1}, "Building_Normal1", yellow},
               {{2, 2}, "Building_Elder1", white},
               {{1, 4}, "Building_GM1", white}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    const GuildTile* camp = map->TileAt(c.cell);
    ASSERT_TRUE(Seen(camp->m_buildingImage.get()));
    EXPECT_EQ(camp->m_buildingImage->GetImageName(), c.sprite);
    EXPECT_EQ(camp->m_buildingName->localizeTarget->color(), c.name);
  }
}

TEST_F(GuildFieldTest, TheMiddleLayerIsSortedOncePerFrameFromTheHighestToTheLowest) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")")});
  main = GuiManager::Instance()->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(main, nullptr);
  GuildMap* map = main->m_guildMap.get();
  main->InitPopup();
  const int32_t before = map->SortCount();
  tick(3);
  // Hundreds of overlays moved in: one sort for all of them, at most one more after the sizing.
  EXPECT_GT(map->m_middleLayerObject->child_count(), 200);
  EXPECT_GE(map->SortCount() - before, 1);
  EXPECT_LE(map->SortCount() - before, 2);
  float last = 1e9f;
  for (const engine::SceneObject* child : map->m_middleLayerObject->children()) {
    EXPECT_LE(child->transform().local_position().y, last);
    last = child->transform().local_position().y;
  }
}

// After a zoom the scroll view holds its content inside the ends for 0.05 s, a new zoom
// restarting that span, and lets it overshoot again afterwards; closing the map ends the span.
TEST_F(GuildFieldTest, AZoomClampsTheScrollingForAMomentThenItIsElasticAgain) {
  using engine::ui::MovementType;
  Enter({Member(kMe, 2, R"("camppos":"1,1")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  engine::ui::ScrollRect* scroll = map->m_guildScrollRect.get();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->movement_type, MovementType::Elastic);
  const struct {
    int frames;  // frames of 1/60 s to run; -1: a zoom instead
    MovementType expected;
  } steps[] = {{-1, MovementType::Clamped}, {2, MovementType::Clamped},
               {-1, MovementType::Clamped}, {2, MovementType::Clamped},  // restarted at 2/60 s
               {2, MovementType::Elastic},  {-1, MovementType::Clamped}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (steps[i].frames < 0) {
      map->m_zoomValue -= 0.05f;
      map->UpdateZoom();
    } else {
      tick(steps[i].frames);
    }
    EXPECT_EQ(scroll->movement_type, steps[i].expected);
  }
  map->object().set_active(false);
  EXPECT_EQ(scroll->movement_type, MovementType::Elastic);
}

TEST_F(GuildFieldTest, BadCampPositionsAreIgnored) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")"), Member(20, 0, R"("camppos":"x,1")"),
         Member(21, 0, R"("camppos":"40,2")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  int owned = 0;
  for (const auto& tile : map->m_buildingTileList)
    owned += tile->GetTileOwnerId() != GuildMap::EMPTY_ID;
  EXPECT_EQ(owned, 1);
}

TEST_F(GuildFieldTest, TheOwnCampIsPlacedOnAFreeSiteAsPlayerZero) {
  // Member 20 holds the first site; the draw 0 takes the first free one, (2, 2).
  Enter({Member(kMe, 0), Member(20, 0, R"("camppos":"1,1")")});
  Answer(Area::Guild, Action::SetCamp, "");
  EXPECT_EQ(OpenDrawingOwnCamp(0), "0 2,2");
  GuildMap* map = main->m_guildMap.get();
  EXPECT_TRUE(Camped(map->TileAt({1, 1}), 20));
  EXPECT_TRUE(Camped(map->TileAt({2, 2}), kMe));
  EXPECT_EQ(guild().FindMemberData(kMe)->camppos, "2,2");
  EXPECT_FALSE(guild().isNeedSetCamp);
}

// With every site held the own camp is drawn among all sites; a refused request places nothing
// and leaves the camp still to be set.
TEST_F(GuildFieldTest, TheOwnCampDrawsAmongAllSitesWhenNoneIsFreeAndARefusalPlacesNothing) {
  const Point sites[] = {{1, 1}, {2, 2}, {1, 4}, {4, 1}, {2, 5}, {5, 2}, {4, 4}, {5, 5}};
  Enter({Member(kMe, 0), Member(20, 0, R"("camppos":"1,1")"), Member(21, 0, R"("camppos":"2,2")"),
         Member(22, 0, R"("camppos":"1,4")"), Member(23, 0, R"("camppos":"4,1")"),
         Member(24, 0, R"("camppos":"2,5")"), Member(25, 0, R"("camppos":"5,2")"),
         Member(26, 0, R"("camppos":"4,4")"), Member(27, 0, R"("camppos":"5,5")")});
  game_.answer_result(Area::Guild, Action::SetCamp, 5);
  EXPECT_EQ(OpenDrawingOwnCamp(2), "0 1,4");
  GuildMap* map = main->m_guildMap.get();
  for (size_t i = 0; i < std::size(sites); ++i)
    EXPECT_TRUE(Camped(map->TileAt(sites[i]), 20 + static_cast<int64_t>(i))) << i;
  EXPECT_TRUE(guild().FindMemberData(kMe)->camppos.empty());
  EXPECT_TRUE(guild().isNeedSetCamp);
}

TEST_F(GuildFieldTest, AMasterMovesAMembersCampThroughTheBuildingWindow) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")"), Member(20, 0, R"("camppos":"2,2")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  GuildTile* from = map->TileAt({2, 2});
  ASSERT_TRUE(drv::click_direct(&from->object()));
  GuildBuildingWindow* window = map->m_guildBuildingWindow.get();
  ASSERT_TRUE(drv::visible(&window->object()));
  EXPECT_TRUE(drv::visible(window->m_moveButton.get()));
  EXPECT_FALSE(drv::visible(window->m_houseButton.get()));
  ASSERT_TRUE(drv::click_direct(window->m_moveButton.get()));
  EXPECT_FALSE(drv::visible(&window->object()));
  GuildTile* to = map->TileAt({4, 4});
  EXPECT_TRUE(drv::visible(to->m_effectObj.get()));
  EXPECT_FALSE(drv::visible(map->TileAt({1, 1})->m_effectObj.get()));

  // An occupied site cancels the move without a request.
  ASSERT_TRUE(drv::click_direct(&map->TileAt({1, 1})->object()));
  EXPECT_EQ(Sent("/Guild/SetCamp"), 0u);
  EXPECT_FALSE(drv::visible(to->m_effectObj.get()));
  EXPECT_EQ(map->m_moveWaitTile.get(), nullptr);

  // Again, onto the free site: the owner's id is sent and the swap waits for the reply.
  ASSERT_TRUE(drv::click_direct(&from->object()));
  ASSERT_TRUE(drv::click_direct(window->m_moveButton.get()));
  Answer(Area::Guild, Action::SetCamp, "");
  ASSERT_TRUE(drv::click_direct(&to->object()));
  EXPECT_FALSE(drv::visible(to->m_effectObj.get()));
  EXPECT_TRUE(Camped(from, 20));
  Done();
  tick(2);
  const gametest::Fields fields = LastFields("/Guild/SetCamp");
  EXPECT_EQ(Field(fields, "playerid"), "20");
  EXPECT_EQ(Field(fields, "x"), "4");
  EXPECT_EQ(Field(fields, "y"), "4");
  EXPECT_TRUE(Camped(to, 20));
  EXPECT_TRUE(Camped(from, GuildMap::EMPTY_ID));
  EXPECT_EQ(guild().FindMemberData(20)->camppos, "4,4");
  EXPECT_EQ(map->m_moveWaitTile.get(), nullptr);
}

// A refused camp request leaves both sites as they were and ends the move.
TEST_F(GuildFieldTest, ARefusedCampMoveChangesNothing) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")"), Member(20, 0, R"("camppos":"2,2")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  GuildTile* from = map->TileAt({2, 2});
  GuildTile* to = map->TileAt({4, 4});
  ASSERT_TRUE(drv::click_direct(&from->object()));
  ASSERT_TRUE(drv::click_direct(map->m_guildBuildingWindow->m_moveButton.get()));
  game_.answer_result(Area::Guild, Action::SetCamp, 5);
  ASSERT_TRUE(drv::click_direct(&to->object()));
  Done();
  tick(2);
  EXPECT_EQ(Sent("/Guild/SetCamp"), 1u);
  EXPECT_TRUE(Camped(from, 20));
  EXPECT_TRUE(Camped(to, GuildMap::EMPTY_ID));
  EXPECT_EQ(guild().FindMemberData(20)->camppos, "2,2");
  EXPECT_FALSE(drv::visible(to->m_effectObj.get()));
}

TEST_F(GuildFieldTest, TheBuildingWindowShowsTheHouseOnlyOnAnotherMembersUnlockedCamp) {
  Enter({Member(kMe, 1, R"("camppos":"1,1")"), Member(20, 2, R"("camppos":"2,2","campaign":"3-5")"),
         Member(21, 1, R"("camppos":"4,4","campaign":"1-1")")});
  GuildBuildingWindow::IsUnlockContentAt = [](ContentType content, const std::string& stage) {
    return content == ContentType::Housing && stage == "3-5";
  };
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  GuildBuildingWindow* window = map->m_guildBuildingWindow.get();
  const struct {
    Point cell;
    bool move, house;
  } cases[] = {{{2, 2}, false, true}, {{4, 4}, true, false}, {{1, 1}, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
    ASSERT_TRUE(drv::click_direct(&map->TileAt(c.cell)->object()));
    EXPECT_EQ(drv::visible(window->m_moveButton.get()), c.move);
    EXPECT_EQ(drv::visible(window->m_houseButton.get()), c.house);
  }
}

// The housing popup's stand-in under its window key: its openings counted.
class StandInHousingPopup final : public PopupBase {
 public:
  void InitPopup() { ++opened; }
  static inline int opened = 0;
};

TEST_F(GuildFieldTest, TheHouseButtonVisitsTheOwnersHouseAndOnlyAGrantedVisitOpensTheHousing) {
  engine::TemplateRegistry::add(std::string("UI/Popup/") + HousingScreens::kHousingPopup,
                                [](engine::SceneObject& root) {
                                  engine::ui::rect_of(root).stretch();
                                  root.add_component<StandInHousingPopup>();
                                });
  engine::TypeRegistry::add<StandInHousingPopup>(HousingScreens::kHousingPopup)
      .method("InitPopup", &StandInHousingPopup::InitPopup);
  StandInHousingPopup::opened = 0;
  // The opener as the housing popup's registration installs it: shown, then initialised.
  LobbySources::OpenHousingPopup = [] {
    if (auto* popup = dynamic_cast<StandInHousingPopup*>(GuiManager::Instance()->ShowByKey(
            HousingScreens::kHousingPopup, GuiManager::ELayerType::Front, true, std::nullopt)))
      popup->InitPopup();
  };
  struct TakeBack {
    ~TakeBack() { LobbySources::OpenHousingPopup = nullptr; }
  } takeBack;
  Enter(
      {Member(kMe, 1, R"("camppos":"1,1")"), Member(20, 2, R"("camppos":"2,2","campaign":"3-5")")});
  GuildBuildingWindow::IsUnlockContentAt = [](ContentType, const std::string&) { return true; };
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  GuildBuildingWindow* window = map->m_guildBuildingWindow.get();
  ASSERT_TRUE(drv::click_direct(&map->TileAt({2, 2})->object()));
  ASSERT_TRUE(drv::visible(window->m_houseButton.get()));

  // Refused: nothing opens.
  game_.answer_result(Area::Housing, Action::Visit, 5);
  ASSERT_TRUE(drv::click_direct(window->m_houseButton.get()));
  Done();
  EXPECT_EQ(Sent("/Housing/Visit"), 1u);
  EXPECT_FALSE(Shown(HousingScreens::kHousingPopup));

  // Granted: the housing popup opens on the owner's house; the window stays.
  Answer(Area::Housing, Action::Visit,
         R"("toplayer":{"playerid":20},"curfloor":1,"openfloor":1,"housingobjs":[])");
  ASSERT_TRUE(drv::click_direct(window->m_houseButton.get()));
  EXPECT_FALSE(Shown(HousingScreens::kHousingPopup)) << "not before the reply";
  Done();
  const gametest::Fields fields = LastFields("/Housing/Visit");
  EXPECT_EQ(Field(fields, "toplayerid"), "20");
  EXPECT_EQ(Field(fields, "floor"), "1");
  ASSERT_TRUE(Shown(HousingScreens::kHousingPopup));
  EXPECT_EQ(StandInHousingPopup::opened, 1);
  EXPECT_TRUE(HousingManager::Instance()->IsVisit());
  EXPECT_EQ(HousingManager::Instance()->GetVisitType(), DefineHousing::VISIT_TYPE::ETC);
  EXPECT_TRUE(drv::visible(&window->object()));
}

TEST_F(GuildFieldTest, TheTopWindowShowsTheGuild) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")")});
  ASSERT_NE(OpenMainMap(), nullptr);
  const GuildTopWindow* top = main->m_guildTopWindow.get();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->m_guildNameText->GetText(), "Nine");
  EXPECT_EQ(top->m_guildCorwnText->GetText(), "77");
  EXPECT_EQ(top->m_guildLevelSlot->m_Level->GetText(), "2");
}

// A walker always heads RB (3); every other draw the middle of its range: no offset, a rest count
// of 7, the road list's middle entry as the start.
int32_t WalkerDraw(int32_t lo, int32_t hi) { return hi == 4 ? 3 : (lo + hi - 1) / 2; }

class GuildHouseFieldTest : public GuildFieldTest {
 protected:
  GuildMap* OpenHouse() { return OpenField(house); }
  // The house with the own figure of unit 501 walking by WalkerDraw; its figure.
  GuildFieldCharacter* OpenHouseWalker() {
    Enter({Member(kMe, 2, R"("profileids":"501;1;1")")});
    GuildFieldWalk::FixedDraw = WalkerDraw;
    GuildMap* map = OpenHouse();
    return map && !map->m_characterList.empty() ? map->m_characterList[0].get() : nullptr;
  }
  // The house with one heap; none when it did not come up.
  GuildTrash* OpenHouseWithOneHeap() {
    Enter({Member(kMe, 2)});
    guild().TrashCount = 1;
    FixDraws({0, 0, 3});
    GuildMap* map = OpenHouse();
    return map && map->m_guildTrashs.size() == 1 ? map->m_guildTrashs[0].get() : nullptr;
  }
  GuildHousePopup* house = nullptr;
};

TEST_F(GuildHouseFieldTest, TrashLiesOnFreeRoadsAndStaysWhileTheCountHolds) {
  Enter({Member(kMe, 2)});
  guild().TrashCount = 2;
  // The keeper's greeting first; heap 1: (1, 1) is no road, then (0, 3), its picture; heap 2:
  // (0, 3) again is taken, then (3, 5), its picture.
  FixDraws({0, 1, 1, 0, 3, 1, 0, 3, 3, 5, 2});
  GuildMap* map = OpenHouse();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->m_guildTrashs.size(), 2u);
  EXPECT_EQ(map->m_guildTrashs[0]->GetPosition(), (Point{0, 3}));
  EXPECT_EQ(map->m_guildTrashs[1]->GetPosition(), (Point{3, 5}));
  EXPECT_EQ(map->m_mapGridList.size(), 15u);
  EXPECT_EQ(map->m_buildingTileList.size() + map->m_moveTileList.size(), 64u - 12u);
  // A walker never steps onto a heap, a camp site or out of the field.
  using D = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
  EXPECT_EQ(map->FindNearMoveTile(map->TileAt({0, 2}), D::LB), nullptr);
  EXPECT_EQ(map->FindNearMoveTile(map->TileAt({0, 0}), D::LT), nullptr);
  EXPECT_EQ(map->FindNearMoveTile(map->TileAt({1, 0}), D::LB), nullptr);
  EXPECT_EQ(map->FindNearMoveTile(map->TileAt({0, 0}), D::RB), map->TileAt({1, 0}));
  // The count unchanged, the heaps stay where they lie.
  GuildTrash* first = map->m_guildTrashs[0].get();
  map->InitGuildMap(GUILD_MAP_TYPE::HOUSE);
  tick(3);
  ASSERT_EQ(map->m_guildTrashs.size(), 2u);
  EXPECT_EQ(map->m_guildTrashs[0].get(), first);
}

TEST_F(GuildHouseFieldTest, ASweptHeapSendsOneCleanAndShowsItsRewardBeforeItGoes) {
  GuildTrash* trash = OpenHouseWithOneHeap();
  ASSERT_NE(trash, nullptr);
  GuildMap* map = house->m_guildMap.get();
  engine::Ref<GuildTrash> kept(trash);
  Answer(Area::Guild, Action::Clean, R"("gain":{"currency":{"star":0,"gold":500}},"wastecount":0)");
  trash->OnClickTrash();
  trash->OnClickTrash();
  EXPECT_TRUE(Seen(trash->m_cleanEffect.get()));
  Done();
  EXPECT_EQ(Sent("/Guild/Clean"), 1u);
  EXPECT_EQ(Field(LastFields("/Guild/Clean"), "count"), "1");
  EXPECT_EQ(guild().TrashCount, 0);
  // The reward shows once the sweep ended and the reward arrived.
  ASSERT_TRUE(world().run_until([&] { return !kept.get() || trash->IsShowingReward(); }, 600));
  ASSERT_TRUE(kept.get());
  EXPECT_TRUE(drv::visible(trash->m_itemParent.get()));
  EXPECT_FALSE(Seen(trash->m_trashImage.get()));
  EXPECT_EQ(trash->m_itemAmountText->GetText(), "500");
  EXPECT_TRUE(map->m_guildTrashs.empty());
  world().run_seconds(1.2);
  ASSERT_TRUE(kept.get());
  EXPECT_NEAR(trash->m_itemParent->transform().local_position().y, 50.0f, 1.0f);
  EXPECT_TRUE(world().run_until([&] { return !kept.get(); }, 600));
}

// A refused clean leaves the heap and the count; closing the house resets a heap still waiting
// for its reward, and drops one already showing it.
TEST_F(GuildHouseFieldTest, ARefusedCleanKeepsTheHeapAndClosingTheHouseResetsOrDropsIt) {
  GuildTrash* trash = OpenHouseWithOneHeap();
  ASSERT_NE(trash, nullptr);
  GuildMap* map = house->m_guildMap.get();
  engine::Ref<GuildTrash> kept(trash);
  game_.answer_result(Area::Guild, Action::Clean, 5);
  trash->OnClickTrash();
  Done();
  world().run_seconds(1.5);
  ASSERT_TRUE(kept.get());
  EXPECT_EQ(Sent("/Guild/Clean"), 1u);
  EXPECT_EQ(guild().TrashCount, 1);
  EXPECT_EQ(map->m_guildTrashs.size(), 1u);
  EXPECT_FALSE(trash->IsShowingReward());
  EXPECT_TRUE(trash->m_isClean);
  // Closed while waiting: the heap is ready to be swept again.
  house->object().set_active(false);
  ASSERT_TRUE(kept.get());
  EXPECT_FALSE(trash->m_isClean);
  EXPECT_FALSE(Seen(trash->m_cleanEffect.get()));
  house->object().set_active(true);
  house->InitPopup();
  tick(3);
  ASSERT_EQ(map->m_guildTrashs.size(), 1u);
  ASSERT_EQ(map->m_guildTrashs[0].get(), trash);
  // Swept for real: closed while its reward shows, it is gone.
  Answer(Area::Guild, Action::Clean, R"("gain":{"currency":{"gold":500}},"wastecount":0)");
  ASSERT_TRUE(drv::click_direct(&trash->m_trashImage->object()));
  Done();
  EXPECT_EQ(Sent("/Guild/Clean"), 2u);
  ASSERT_TRUE(world().run_until([&] { return !kept.get() || trash->IsShowingReward(); }, 600));
  ASSERT_TRUE(kept.get());
  house->object().set_active(false);
  tick(1);
  EXPECT_FALSE(kept.get());
}

TEST_F(GuildHouseFieldTest, TheRewardIconPrefersTheFirstItemThenTheFirstCurrency) {
  Enter({Member(kMe, 2)});
  guild().TrashCount = 1;
  GuildMap* map = OpenHouse();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->m_guildTrashs.size(), 1u);
  GuildTrash* trash = map->m_guildTrashs[0].get();
  const struct {
    const char* name;
    std::string gain;
    std::string amount;
  } cases[] = {
      {"items and gold", R"({"items":[{"tableid":1,"count":3}],"currency":{"gold":100}})", "3"},
      {"no star, gold", R"({"currency":{"star":0,"gold":500}})", "500"},
      {"guild coin", R"({"currency":{"guildcoin":40}})", "40"},
      {"nothing known keeps the last", R"({"currency":{"crystal":9}})", "40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trash->SetItemReward(testsupport::Decode<ZKShare::Define::SProperty>(c.gain));
    EXPECT_EQ(trash->m_itemAmountText->GetText(), c.amount);
  }
}

}  // namespace

namespace {

TEST_F(GuildHouseFieldTest, TheWalkerStepsAlongTheRoadOnTheManualClock) {
  Enter({Member(kMe, 2, R"("profileids":"501;1;1")"), Member(20, 0, R"("profileids":"999")")});
  GuildFieldWalk::FixedDraw = WalkerDraw;
  GuildMap* map = OpenHouse();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->m_characterList.size(), 10u);
  GuildFieldCharacter* me = map->m_characterList[0].get();
  // The road list's middle entry is the start; member 20's icon has no unit row: hidden.
  const GuildTile* start = map->m_moveTileList[(map->m_moveTileList.size() - 1) / 2].get();
  ASSERT_EQ(me->m_standTile.get(), start);
  EXPECT_TRUE(me->m_characterNameText->object().active_self());
  EXPECT_FALSE(map->m_characterList[1]->m_characterNameText->object().active_self());
  EXPECT_EQ(me->m_characterNameText->GetText(), "m7");
  const Point from = start->GetPosition();
  world().run_seconds(0.5);
  ASSERT_NE(me->m_standTile.get(), nullptr);
  EXPECT_EQ(me->m_standTile->GetPosition(), (Point{from.x + 1, from.y}));
  EXPECT_EQ(me->m_desire, GuildDefine::GUILD_CHARACTER_MOVE_DESIRE::RB);
  EXPECT_EQ(me->m_leftRestTick, 6);
  // The next step a run time later.
  world().run_seconds(0.6);
  EXPECT_EQ(me->m_standTile->GetPosition(), (Point{from.x + 1, from.y}));
  EXPECT_TRUE(world().run_until(
      [&] {
        return me->m_standTile->GetPosition() == Point{from.x + 2, from.y};
      },
      600));
  // Closing the house hides the walkers.
  house->object().set_active(false);
  EXPECT_FALSE(me->object().active_self());
}

// The keeper writes after a wait drawn between 3 and 5 s, and draws the next wait as it starts.
TEST_F(GuildHouseFieldTest, TheKeeperDrawsAWritingWaitOfThreeToFiveSeconds) {
  Enter({Member(kMe, 2)});
  std::vector<double> asked;
  GuildFieldWalk::FixedDraw = [&](int32_t lo, int32_t hi) {
    if (lo == 0 && hi == 2001) asked.push_back(world().time().time());
    return hi == 2001 ? 1000 : lo;
  };
  ASSERT_NE(OpenHouse(), nullptr);
  ASSERT_FALSE(asked.empty());
  const double start = asked.front();
  world().run_seconds(8.5);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_NEAR(asked[1] - start, 4.0, 0.05);
  EXPECT_NEAR(asked[2] - start, 8.0, 0.1);
}

// One step decision of a walker with fixed draws: the way straight back is skipped unless it is
// the only open way, the draws stop after tileFindCount, the target lies up to 20 px off the
// cell, and a walker out of steps rests for the default 10 s instead.
TEST_F(GuildHouseFieldTest, AStepSkipsTheWayBackWithinItsDrawsAndARestLastsItsTime) {
  using D = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
  GuildFieldCharacter* me = OpenHouseWalker();
  ASSERT_NE(me, nullptr);
  GuildMap* map = house->m_guildMap.get();
  // A road cell open both ways along the RB line.
  GuildTile* cell = nullptr;
  for (const auto& ref : map->m_moveTileList) {
    GuildTile* t = ref.get();
    if (t && map->FindNearMoveTile(t, D::LT) && map->FindNearMoveTile(t, D::RB)) {
      cell = t;
      break;
    }
  }
  ASSERT_NE(cell, nullptr);
  const Point at = cell->GetPosition();
  std::deque<int32_t> values;
  std::vector<std::pair<int32_t, int32_t>> asked;
  GuildFieldWalk::FixedDraw = [&](int32_t lo, int32_t hi) {
    asked.emplace_back(lo, hi);
    if (values.empty()) return lo;
    const int32_t v = values.front();
    values.pop_front();
    return v;
  };
  const auto lt = static_cast<int32_t>(D::LT), rb = static_cast<int32_t>(D::RB);
  const std::pair<int32_t, int32_t> dir{0, 4}, off{-20, 21};
  struct Case {
    const char* name;
    D last;
    int32_t findCount;
    std::deque<int32_t> draws;
    bool deadEnd;
    std::optional<Point> to;
    std::vector<std::pair<int32_t, int32_t>> asked;
  } cases[] = {
      {"the way back is drawn and skipped",
       D::RB,
       6,
       {lt, rb, 20, -20},
       false,
       Point{at.x + 1, at.y},
       {dir, dir, off, off}},
      {"the draws run out on the way back", D::RB, 1, {lt}, false, std::nullopt, {dir}},
      {"the way back is taken when it is the only way",
       D::LT,
       6,
       {rb, 0, 0},
       true,
       Point{at.x + 1, at.y},
       {dir, off, off}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.deadEnd) {
      // Every other way out of the cell closed.
      for (D d : {D::LT, D::LB, D::RT}) {
        if (GuildTile* n = map->TileAt(GuildMapGeometry::Neighbour(at, d)))
          n->m_guildTileType = GuildDefine::GUILD_TILE_TYPE::NON;
      }
    }
    me->SetStandTile(cell);
    me->m_desire = c.last;
    me->m_leftRestTick = 3;
    me->m_guildCharacterData.tileFindCount = c.findCount;
    values = c.draws;
    asked.clear();
    me->MoveCharacter();
    EXPECT_EQ(asked, c.asked);
    if (c.to) {
      EXPECT_EQ(me->m_standTile->GetPosition(), *c.to);
      EXPECT_EQ(me->m_desire, D::RB);
      EXPECT_EQ(me->m_leftRestTick, 2);
      EXPECT_TRUE(me->IsGliding());
    } else {
      EXPECT_EQ(me->m_standTile.get(), cell);
      EXPECT_EQ(me->m_desire, D::NULL_);
      EXPECT_EQ(me->m_leftRestTick, 3);
    }
  }
  // Out of steps: a rest of 10 s begins and the next count is drawn in [5, 10).
  me->m_leftRestTick = 0;
  values = {0, 7};
  asked.clear();
  me->MoveCharacter();
  EXPECT_TRUE(me->m_wantRest);
  EXPECT_EQ(me->m_leftRestTick, 7);
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 1000}, {5, 10}}));
  world().run_seconds(9.9);
  EXPECT_TRUE(me->m_wantRest);
  world().run_seconds(0.2);
  EXPECT_FALSE(me->m_wantRest);
}

// Without a road cell nobody walks: every figure stays hidden.
TEST_F(GuildHouseFieldTest, WithoutRoadsTheFiguresStayHidden) {
  Enter({Member(kMe, 2, R"("profileids":"501;1;1")"), Member(20, 0, R"("profileids":"501")")});
  GuildFieldWalk::FixedDraw = WalkerDraw;
  GuildMap* map = OpenHouse();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->m_characterList[0]->m_characterNameText->object().active_self());
  map->m_moveTileList.clear();
  map->InitCharacters();
  for (const auto& walker : map->m_characterList) {
    EXPECT_FALSE(walker->m_characterNameText->object().active_self());
    EXPECT_FALSE(walker->m_baseCharacterSkel->object().active_self());
  }
}

// A figure's start is drawn among the road cells up to 50 times, passing over cells another
// figure took and cells under trash; when every draw fails the last one is used.
TEST_F(GuildHouseFieldTest, AStartAvoidsTakenCellsAndTrashWithinFiftyDraws) {
  GuildTrash* heap = OpenHouseWithOneHeap();
  ASSERT_NE(heap, nullptr);
  GuildMap* map = house->m_guildMap.get();
  int32_t trashed = -1;
  for (size_t i = 0; i < map->m_moveTileList.size(); ++i) {
    if (map->m_moveTileList[i]->GetPosition() == heap->GetPosition())
      trashed = static_cast<int32_t>(i);
  }
  ASSERT_GE(trashed, 0);
  std::deque<int32_t> values;
  GuildFieldWalk::FixedDraw = ListDraw(values);
  const auto member = (*GuildManager::Instance()->GetMemberList())[0];
  struct Case {
    const char* name;
    std::deque<int32_t> draws;
    int32_t start;
  } cases[] = {
      {"a free cell at once", {4}, 4},
      {"a taken cell, then a free one", {5, 6}, 6},
      {"a cell under trash, then a free one", {trashed, 2}, 2},
      {"fifty taken cells: the last draw", std::deque<int32_t>(50, 5), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->m_characterSpawnList = {5};
    values = c.draws;
    map->SetGuildCharacter(member, 1);
    GuildFieldCharacter* walker = map->m_characterList[1].get();
    EXPECT_EQ(walker->m_standTile.get(), map->m_moveTileList[static_cast<size_t>(c.start)].get());
    EXPECT_EQ(map->m_characterSpawnList, (std::vector<int32_t>{5, c.start}));
    EXPECT_TRUE(values.empty());
  }
}

// The name plate is 20 px wider than its label, a frame after the member was set.
TEST_F(GuildHouseFieldTest, TheNamePlateFollowsItsLabelOneFrameLater) {
  GuildFieldCharacter* me = OpenHouseWalker();
  ASSERT_NE(me, nullptr);
  engine::ui::RectTransform& label = engine::ui::rect_of(me->m_characterNameText->object());
  engine::ui::RectTransform& plate = engine::ui::rect_of(me->m_characterNameBG->object());
  label.size_delta.x = 77.0f;
  const float before = plate.size_delta.x;
  me->SetMember(me->GetMember());
  EXPECT_FLOAT_EQ(plate.size_delta.x, before);
  tick(1);
  EXPECT_FLOAT_EQ(plate.size_delta.x, label.size_delta.x + 20.0f);
  EXPECT_NE(plate.size_delta.x, before);
}

TEST_F(GuildHouseFieldTest, TheKeeperTalksOnceUntilTheBubbleFadesOut) {
  Enter({Member(kMe, 2)});
  GuildMap* map = OpenHouse();
  ASSERT_NE(map, nullptr);
  GuildNpcCharacter* npc = house->m_npcCharacter.get();
  ASSERT_NE(npc, nullptr);
  GuildFieldWalk::FixedDraw = [](int32_t lo, int32_t hi) { return hi == 10 ? 8 : lo; };
  npc->OnClickCharacter();
  EXPECT_TRUE(npc->m_isTalk);
  EXPECT_EQ(npc->m_dialogText->Key(), "npc_dialog_guild_cha_05");
  GuildFieldWalk::FixedDraw = [](int32_t lo, int32_t hi) { return hi == 10 ? 0 : lo; };
  world().run_seconds(0.1);
  npc->OnClickCharacter();
  EXPECT_EQ(npc->m_dialogText->Key(), "npc_dialog_guild_cha_05");
  world().run_seconds(1.0);
  EXPECT_FLOAT_EQ(npc->m_dialogCanvas->alpha, 1.0f);
  EXPECT_TRUE(npc->m_isTalk);
  EXPECT_TRUE(world().run_until([&] { return !npc->m_isTalk; }, 1200));
  EXPECT_LE(npc->m_dialogCanvas->alpha, 0.0f);
  npc->OnClickCharacter();
  EXPECT_EQ(npc->m_dialogText->Key(), "npc_dialog_guild_cha_01");
}

// A tap on a walker draws one of five voice situations of its hero: on the main map the line's
// voice plays alone, in the house the line goes to the figure's speech bubble; a situation the
// hero has no line for does nothing.
TEST_F(GuildHouseFieldTest, ATappedWalkerSpeaksOneOfItsHerosVoiceLines) {
  Enter({Member(kMe, 2, R"("camppos":"1,1","profileids":"501;1;1")")}, "", 3);
  testsupport::PrepareUiSounds({{TrackPlayType::VOICE, testsupport::MakeClip("v501_ult")},
                                {TrackPlayType::VOICE, testsupport::MakeClip("v501_hi")}});
  int32_t situation = 0;
  GuildFieldWalk::FixedDraw = [&situation](int32_t lo, int32_t hi) {
    if (lo == 1 && hi == 6) return situation;
    return (lo + hi - 1) / 2;
  };
  struct Case {
    SkinKeyType drawn;
    std::vector<std::string> heard;
  } cases[] = {{SkinKeyType::ULT, {"v501_ult"}},
               {SkinKeyType::GREETING, {"v501_hi"}},
               {SkinKeyType::DEATH, {}}};
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  GuildFieldCharacter* walker = map->m_characterList[0].get();
  ASSERT_NE(walker, nullptr);
  // The tests' units have no skeleton data, so the figure itself stays hidden: the tap goes to
  // the walker's button directly.
  ASSERT_TRUE(walker->m_characterNameText->object().active_self());
  DialogTalk* mainTalk = walker->m_dialog.get();
  ASSERT_NE(mainTalk, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.drawn));
    situation = static_cast<int32_t>(c.drawn);
    engine::AudioLog::clear();
    ASSERT_TRUE(drv::click_direct(&walker->object()));
    EXPECT_EQ(testsupport::HeardClips(), c.heard);
  }
  // The main map speaks by voice alone: its bubble never shows.
  EXPECT_EQ(mainTalk->GetState(), DialogBase::STATE::IDLE);
  EXPECT_FLOAT_EQ(mainTalk->m_canvasGroup->alpha, 0.0f);
  // In the house the same tap becomes the unit's line on the figure's bubble, whose voice plays
  // once the bubble has faded in; the bubble closes by itself.
  main->OnExit();
  tick(2);
  GuildMap* room = OpenHouse();
  ASSERT_NE(room, nullptr);
  GuildFieldCharacter* guest = room->m_characterList[0].get();
  ASSERT_NE(guest, nullptr);
  DialogTalk* talk = guest->m_dialog.get();
  ASSERT_NE(talk, nullptr);
  situation = static_cast<int32_t>(SkinKeyType::ULT);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click_direct(&guest->object()));
  EXPECT_EQ(talk->GetState(), DialogBase::STATE::IN);
  EXPECT_EQ(talk->m_dialogData.dialogType, DIALOG_TYPE::LEFT);
  EXPECT_EQ(talk->m_dialogData.characterId, 501);
  EXPECT_EQ(talk->m_dialogData.autoPlay, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE);
  EXPECT_EQ(drv::text_of(&talk->object()), "v501_ult");
  EXPECT_TRUE(testsupport::HeardClips().empty());
  world().run_seconds(0.3);
  EXPECT_FLOAT_EQ(talk->m_canvasGroup->alpha, 1.0f);
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"v501_ult"});
  EXPECT_TRUE(world().run_until([&] { return talk->GetState() == DialogBase::STATE::IDLE; }, 400));
  EXPECT_FLOAT_EQ(talk->m_canvasGroup->alpha, 0.0f);
  // A drawn situation the hero has no line for leaves the bubble shut.
  situation = static_cast<int32_t>(SkinKeyType::DEATH);
  ASSERT_TRUE(drv::click_direct(&guest->object()));
  EXPECT_EQ(talk->GetState(), DialogBase::STATE::IDLE);
  // A figure without its bubble ignores taps, in the house and on the main map alike.
  guest->m_dialog = nullptr;
  situation = static_cast<int32_t>(SkinKeyType::ULT);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click_direct(&guest->object()));
  EXPECT_EQ(talk->GetState(), DialogBase::STATE::IDLE);
  guest->m_guildMapType = GuildDefine::GUILD_MAP_TYPE::MAIN;
  ASSERT_TRUE(drv::click_direct(&guest->object()));
  EXPECT_TRUE(testsupport::HeardClips().empty());
}

TEST(GuildFieldWalkers, TheKeepersTalkTableCoversTheTenDraws) {
  const char* expected[10] = {"npc_dialog_guild_cha_01", "npc_dialog_guild_cha_01",
                              "npc_dialog_guild_cha_01", "npc_dialog_guild_cha_01",
                              "npc_dialog_guild_cha_02", "npc_dialog_guild_cha_03",
                              "npc_dialog_guild_cha_04", "npc_dialog_guild_cha_04",
                              "npc_dialog_guild_cha_05", "npc_dialog_guild_cha_05"};
  for (int32_t draw = 0; draw < 10; ++draw)
    EXPECT_STREQ(GuildNpcCharacter::TalkFor(draw).key, expected[draw]) << draw;
}

}  // namespace
