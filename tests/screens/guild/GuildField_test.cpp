// The guild field against the loopback game server: the cells of the rows, the unlocked square,
// the sizing, the scroll clamps and the background; the main map at a level whose extent is 6,
// the own camp placed on a free site, a camp moved through the building window, the building
// window's buttons by rank, the house trash swept for a reward, the top window, and the batched
// depth sort of the middle layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "account/Helper_Skin.h"
#include "model/content/guild/GuildCampPos.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/GuildScreensTest.h"
#include "screens/guild/home/GuildFieldCharacter.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildHousePopup.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/home/GuildMap.h"
#include "support/AudioClips.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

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
      {16, 0, 1, {0, 0}, {0, 0}},     {16, 1, 2, {0, 1}, {1, 0}},
      {16, 15, 16, {0, 15}, {15, 0}}, {16, 16, 15, {1, 15}, {15, 1}},
      {16, 30, 1, {15, 15}, {15, 15}}, {8, 7, 8, {0, 7}, {7, 0}},
      {8, 8, 7, {1, 7}, {7, 1}},      {8, 14, 1, {7, 7}, {7, 7}},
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
  } steps[] = {{D::LT, {2, 5}}, {D::LB, {3, 6}}, {D::RT, {3, 4}}, {D::RB, {4, 5}}, {D::NULL_, {3, 5}}};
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
  const float step =
      TileGrid::PinchZoomStep({0, 0}, {400, 0}, {0, 0}, {200, 0}, 1.0f / 60.0f);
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
  const auto shown = GuildFieldWalk::ChooseWalkers({10, 11, 12}, 10, 3,
                                                   [](int32_t) { return false; }, ListDraw(draws));
  // (10 11 12) -> (12 11 10) -> (11 12 10), then 198 exchanges of entry 0 with itself.
  EXPECT_EQ(shown, (std::vector<int32_t>{11, 12, 10}));
}

TEST(GuildFieldWalkers, RestCountsAndTheWayBack) {
  using D = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
  const struct {
    D in, out;
  } back[] = {{D::LT, D::RB}, {D::LB, D::RT}, {D::RT, D::LB}, {D::RB, D::LT}, {D::NULL_, D::NULL_}};
  for (const auto& b : back) EXPECT_EQ(GuildFieldWalk::IgnoreDesire(b.in), b.out);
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
  EXPECT_EQ(sites, (std::vector<Point>{{1, 1}, {2, 2}, {1, 4}, {4, 1}, {2, 5}, {5, 2}, {4, 4}, {5, 5}}));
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

TEST_F(GuildFieldTest, BadCampPositionsAreIgnored) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")"), Member(20, 0, R"("camppos":"x,1")"),
         Member(21, 0, R"("camppos":"40,2")")});
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  int owned = 0;
  for (const auto& tile : map->m_buildingTileList) owned += tile->GetTileOwnerId() != GuildMap::EMPTY_ID;
  EXPECT_EQ(owned, 1);
}

TEST_F(GuildFieldTest, TheOwnCampIsPlacedOnAFreeSiteAsPlayerZero) {
  // Member 20 holds the first site; the draw 0 takes the first free one, (2, 2).
  Enter({Member(kMe, 0), Member(20, 0, R"("camppos":"1,1")")});
  FixDraws({0});
  Answer(Area::Guild, Action::SetCamp, "");
  GuildMap* map = OpenMainMap();
  ASSERT_NE(map, nullptr);
  Done();
  tick(2);
  const gametest::Fields fields = LastFields("/Guild/SetCamp");
  EXPECT_EQ(Field(fields, "playerid"), "0");
  EXPECT_EQ(Field(fields, "x"), "2");
  EXPECT_EQ(Field(fields, "y"), "2");
  EXPECT_TRUE(Camped(map->TileAt({1, 1}), 20));
  EXPECT_TRUE(Camped(map->TileAt({2, 2}), kMe));
  EXPECT_EQ(guild().FindMemberData(kMe)->camppos, "2,2");
  EXPECT_FALSE(guild().isNeedSetCamp);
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

TEST_F(GuildFieldTest, TheBuildingWindowShowsTheHouseOnlyOnAnotherMembersUnlockedCamp) {
  Enter({Member(kMe, 1, R"("camppos":"1,1")"),
         Member(20, 2, R"("camppos":"2,2","campaign":"3-5")"),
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

TEST_F(GuildFieldTest, TheTopWindowShowsTheGuild) {
  Enter({Member(kMe, 2, R"("camppos":"1,1")")});
  ASSERT_NE(OpenMainMap(), nullptr);
  const GuildTopWindow* top = main->m_guildTopWindow.get();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->m_guildNameText->GetText(), "Nine");
  EXPECT_EQ(top->m_guildCorwnText->GetText(), "77");
  EXPECT_EQ(top->m_guildLevelSlot->m_Level->GetText(), "2");
}

class GuildHouseFieldTest : public GuildFieldTest {
 protected:
  GuildMap* OpenHouse() { return OpenField(house); }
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
  Enter({Member(kMe, 2)});
  guild().TrashCount = 1;
  FixDraws({0, 0, 3});
  GuildMap* map = OpenHouse();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->m_guildTrashs.size(), 1u);
  GuildTrash* trash = map->m_guildTrashs[0].get();
  engine::Ref<GuildTrash> kept(trash);
  Answer(Area::Guild, Action::Clean,
         R"("gain":{"currency":{"star":0,"gold":500}},"wastecount":0)");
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

// A walker always heads RB (3); every other draw the middle of its range: no offset, a rest count
// of 7, the road list's middle entry as the start.
int32_t WalkerDraw(int32_t lo, int32_t hi) { return hi == 4 ? 3 : (lo + hi - 1) / 2; }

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
      [&] { return me->m_standTile->GetPosition() == Point{from.x + 2, from.y}; }, 600));
  // Closing the house hides the walkers.
  house->object().set_active(false);
  EXPECT_FALSE(me->object().active_self());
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
// voice plays alone, in the house the line goes to the figure's speech line; a situation the hero
// has no line for does nothing.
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
  std::vector<std::string> spoken;
  walker->m_dialog = [&spoken](int32_t unit, const TableData::TableData_Voice& voice) {
    spoken.push_back(std::to_string(unit) + " " + voice.Valuse);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.drawn));
    situation = static_cast<int32_t>(c.drawn);
    engine::AudioLog::clear();
    ASSERT_TRUE(drv::click_direct(&walker->object()));
    EXPECT_EQ(testsupport::HeardClips(), c.heard);
  }
  EXPECT_TRUE(spoken.empty());  // the main map speaks by voice alone
  // In the house the same tap becomes a speech line of the unit, with no voice of its own.
  main->OnExit();
  tick(2);
  GuildMap* room = OpenHouse();
  ASSERT_NE(room, nullptr);
  GuildFieldCharacter* guest = room->m_characterList[0].get();
  ASSERT_NE(guest, nullptr);
  guest->m_dialog = walker->m_dialog;
  situation = static_cast<int32_t>(SkinKeyType::ULT);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click_direct(&guest->object()));
  EXPECT_EQ(spoken, std::vector<std::string>{"501 v501_ult"});
  EXPECT_TRUE(testsupport::HeardClips().empty());
  guest->m_dialog = nullptr;
  ASSERT_TRUE(drv::click_direct(&guest->object()));  // no speech line: nothing
  EXPECT_EQ(spoken.size(), 1u);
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
