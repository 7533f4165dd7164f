// The housing's constants and record helpers, and the housing manager's rules on its tables and
// the test clock: the waste pieces of the shown floor, the storage groups, the floor and effect
// counts, heroes on floors, the furniture timing and prices, the three effect readers with the
// effect texts and the in-game list, and the furniture shop's periods, prices and limits.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingEffectRows.h"
#include "content/housing/HousingFixture.h"
#include "content/housing/HousingManager.h"
#include "engine/base/enum.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Housing.h"

namespace {

using namespace housingtest;
using testsupport::At;
using DH = DefineHousing;
using Effect = ZKShare::Define::ContentEffectType;

// ---- Definitions --------------------------------------------------------------------------------

TEST(HousingDefinitions, ConstantsAndEnumerationsHoldTheirValues) {
  using S = DH::HOUSING_STATE;
  // The plain states are single bits. NULL_ is not: 0x40000001 is the STATE_REMOVE bit together
  // with the SPACE_HOUSINGOBJECT bit, so a mask test for either of those also matches it.
  const std::pair<S, int32_t> states[] = {{S::NONE, 0},
                                          {S::SPACE_HOUSINGOBJECT, 1},
                                          {S::SPACE_GROUND, 2},
                                          {S::HIDE_OBJECT, 4},
                                          {S::EDIT_WINDOW, 8},
                                          {S::OBJECT_SELECT, 16},
                                          {S::SPACE_WALL, 32},
                                          {S::VIEW_MODE, 256},
                                          {S::SHOW_CHARACTER, 512},
                                          {S::HIDE_LAYER_FURNITURE, 1024},
                                          {S::HIDE_LAYER_WALL, 2048},
                                          {S::HIDE_LAYER_GROUND, 4096},
                                          {S::HIDE_CHARACTER, 8192},
                                          {S::EFFECT_ICON_VIEW_MODE, 16384},
                                          {S::STATE_CHANGE, 0x10000000},
                                          {S::STATE_ADD, 0x20000000},
                                          {S::STATE_REMOVE, 0x40000000},
                                          {S::NULL_, 0x40000001}};
  for (const auto& [state, value] : states) {
    SCOPED_TRACE(engine::enum_name(state));
    EXPECT_EQ(static_cast<int32_t>(state), value);
  }
  // The extra parentheses are needed because the preprocessor would otherwise split the braced
  // list at its commas into more macro arguments.
  EXPECT_EQ(DH::WALL_TEST, (std::array<int32_t, 4>{8, 8, 16, 24}));
  EXPECT_EQ(DH::SPACE_PADDINGS[DH::SPACE_SIZE], 84.81f);
  EXPECT_EQ(DH::SPACEINTERVAL, (engine::Vec3{135.75f, 70.0f, 0.0f}));
  EXPECT_EQ(DH::WASTE_POINT.size(), 11u);
  EXPECT_EQ(DH::WASTE_POINT[10], (DH::Point{-4, 12}));
  EXPECT_EQ(static_cast<int32_t>(DH::LAYER::ETC), 5);
  EXPECT_EQ(static_cast<int32_t>(DH::SELECT_TYPE::NULL_), 3);
  EXPECT_EQ(static_cast<int32_t>(DH::SWEEP::WALL_TILE), 8);
  EXPECT_EQ(static_cast<int32_t>(DH::HOUSING_SORTTAB::DECO), 6);
  // The ranks begin at 2 for B. A grade outside the known ones gives 0, and the match is
  // case-sensitive: "S" is 4 but "s" is 0.
  const std::pair<const char*, int32_t> grades[] = {{"B", 2},   {"A", 3}, {"S", 4}, {"SS", 5},
                                                    {"SSS", 6}, {"C", 0}, {"s", 0}};
  for (const auto& [grade, rank] : grades) EXPECT_EQ(DH::GradeRank(grade), rank) << grade;
}

TEST(HousingDefinitions, PointsLevelsAndFloorsOfAPiece) {
  using A = DH::ARROW;
  // Each direction changes x and y together by one, so a step is a diagonal on the grid. LEFT and
  // RIGHT cancel each other, as do TOP and BOTTOM.
  const std::pair<A, DH::Point> arrows[] = {{A::THIS, {0, 0}},
                                            {A::LEFT, {-1, -1}},
                                            {A::RIGHT, {1, 1}},
                                            {A::TOP, {1, -1}},
                                            {A::BOTTOM, {-1, 1}}};
  for (const auto& [arrow, point] : arrows) {
    EXPECT_EQ(DH::ConvertPoint({0, 0}, arrow), point) << engine::enum_name(arrow);
  }
  struct Case {
    const char* what;
    Shared<D::SHousingObj> obj;
    int32_t offset, dest;
    bool levelling;
  };
  // A state object that is present but holds state 0 must count the same as no state object at
  // all, so this piece keeps its own level 3 as the destination.
  auto idle = MakePiece(1, 100, 3);
  idle->state = std::make_shared<D::SHousingObjCondition>();  // present, state 0
  // While levelling, the destination is the first field of the state's argument plus the offset:
  // "5;x" with offset 1 gives 6. Text that holds no number reads as 0 and does not fall back to
  // the piece's level, so "" with offset 2 gives 2, not 5. When not levelling, the piece's own
  // level is the base: 3 + 1 = 4.
  const Case cases[] = {
      {"levelling to 5", Levelling(MakePiece(1, 100, 3), "5;x", {}), 1, 6, true},
      {"no state", MakePiece(1, 100, 3), 1, 4, false},
      {"state 0", idle, 0, 3, false},
      {"unreadable target", Levelling(MakePiece(1, 100, 3), "abc", {}), 0, 0, true},
      {"empty arg", Levelling(MakePiece(1, 100, 3), "", {}), 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DH::GetDestLv(*c.obj, c.offset), c.dest);
    EXPECT_EQ(DH::IsLevelupState(*c.obj), c.levelling);
  }
  // A stored piece has no location and so is on no floor. Floor 0 is tried as well, so that a
  // missing location can't pass for floor 0.
  const auto stored = MakePiece(1, 100, 0);
  for (int32_t floor : {0, 1, 2}) EXPECT_FALSE(DH::EqualFloor(*stored, floor));
  EXPECT_TRUE(DH::EqualFloor(*MakePiece(1, 100, 0, 2), 2));
  EXPECT_FALSE(DH::EqualFloor(*MakePiece(1, 100, 0, 2), 1));
  // The sign of the id alone marks waste, and 0 still counts as furniture.
  EXPECT_TRUE(DH::IsWaste(-1));
  EXPECT_FALSE(DH::IsWaste(0));
  // The row for waste is made up from the id passed in, with fixed texts for the rest. Tying the
  // fields compares them in one check.
  const auto waste = DH::GetWasteTable(3);
  EXPECT_EQ(std::tie(waste->FurnitureID, waste->FurnitureImage, waste->FurnitureLayerType,
                     waste->FurnitureType),
            std::make_tuple(3, std::string("Trash1"), std::string("FURNITURE"),
                            std::string("Furniture")));
  EXPECT_EQ(TableData::GetFurnitureFootprint(*waste), "2x2");
}

// ---- The manager's rules ------------------------------------------------------------------------

Shared<D::SHousingObj> WithExp(Shared<D::SHousingObj> obj, int32_t exp) {
  // The piece is changed in place and the same pointer is handed back, so the call can stand
  // inside a list of pieces.
  obj->exp = exp;
  return obj;
}

// SetUp only fills the table group, and Init loads it. The two are separate so that a derived
// fixture can add its own rows in between; a test that uses this fixture directly has to call Init
// first.
class HousingRules : public testsupport::ClockWorld {
 protected:
  void SetUp() override {
    ClockWorld::SetUp();
    group = registrytest::MakeMinimalGroup();
    AddHousingRows(*group);
  }
  void Init() {
    // The clock is set before the tables load, to noon on 2024-03-01. The times in the tests below
    // are chosen around that moment.
    ServerAt(At(2024, 3, 1, 12));
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  HousingManager& housing() { return *HousingManager::Instance(); }
  // Replaces the contents of the manager's own list, which also drops any waste pieces placed
  // there before. It then rebuilds the storage groups but not the waste, so a test that needs
  // piles calls UpdateWaste or changes the floor afterwards.
  void Own(std::vector<Shared<D::SHousingObj>> pieces) {
    *housing().m_housingObjs = std::move(pieces);
    housing().UpdateObjectSetList();
  }
  // (table id, level, count, first id) of each storage group, in order.
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> Groups() {
    // Reads the groups as last built. After a direct change to a piece, UpdateObjectSetList has to
    // run before this shows it.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> out;
    for (const HousingObjSet& set : housing().GetHousingObjectSetList()) {
      out.emplace_back(set.tableId, set.lv, set.GetCount(), set.GetFirstId());
    }
    return out;
  }
  // (id, x, y, levelling) of each waste piece in the own list.
  std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> WastePieces() {
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> out;
    for (const auto& obj : *housing().m_housingObjs) {
      // Waste is told from furniture by its negative id. Each such piece must also lie on layer 1
      // of the floor now shown, which checks that no pile of another floor is left behind.
      if (obj->housingobjid < 0) {
        EXPECT_EQ(obj->loc->layer, 1);
        EXPECT_EQ(obj->loc->floor, housing().GetFloor());
        out.emplace_back(obj->housingobjid, obj->loc->x, obj->loc->y, DH::IsLevelupState(*obj));
      }
    }
    return out;
  }

  // Filled by SetUp and handed to TableManager in Init.
  Shared<TableData::TableGroup> group;
};

TEST_F(HousingRules, WasteOfTheShownFloorStandsAtItsPointsAndFollowsTheFloor) {
  Init();
  HousingManager& h = housing();
  h.m_housingType = DH::HOUSING_TYPE::NORMAL;
  Own({MakePiece(10, 100, 0, 3)});
  *h.m_housingWastes = {Waste(1, 3), Waste(2, 3, At(2024, 3, 1, 11)), Waste(1, 1), Waste(12, 1)};
  // The handler refers to this local while OnFloorChange is static, so the connection is declared
  // after it and is destroyed before it.
  int raised = 0;
  auto connection = HousingManager::OnFloorChange.add_scoped([&] { ++raised; });
  h.ChangeFloor(3);
  // The waste id is negated to form the piece id. The floor takes part in the choice of the point:
  // pile 1 stands at (7, 9) here but at (1, 13) on floor 1. Only pile 2 has a time set, so only it
  // reads as levelling.
  EXPECT_EQ(WastePieces(), (std::vector<std::tuple<int32_t, int32_t, int32_t, bool>>{
                               {-1, 7, 9, false}, {-2, 1, 13, true}}));
  // Placed piece 10 plus the two piles of floor 3; the piles are added to the same list as the
  // real furniture.
  EXPECT_EQ(h.m_housingObjs->size(), 3u);
  // Floor 1: index = id, and 12 mod 11 comes back to the second point.
  h.ChangeFloor(1);
  // The piles of floor 3 are gone and those of floor 1 have come in. Two piles may share one
  // point.
  EXPECT_EQ(WastePieces(), (std::vector<std::tuple<int32_t, int32_t, int32_t, bool>>{
                               {-1, 1, 13, false}, {-12, 1, 13, false}}));
  h.ChangeFloor(1);  // the floor shown: nothing
  EXPECT_EQ(raised, 2);
  // Unlike ChangeFloor, this raises the event even when the floor stays the same, which takes the
  // count from 2 to 3.
  h.ChangeFloorNotChecked(1);
  EXPECT_EQ(raised, 3);
  // The floor comes first and the waste id second. The result is the very record in the list, and
  // a floor without that id gives null.
  EXPECT_EQ(h.FindWaste(3, 2), (*h.m_housingWastes)[1]);
  EXPECT_EQ(h.FindWaste(2, 2), nullptr);
  // Waste never forms a storage group.
  h.UpdateObjectSetList();
  EXPECT_TRUE(Groups().empty());
}

TEST_F(HousingRules, StoredPiecesGroupByLevelTableExperienceAndLockAndSortByGradeLevelAndId) {
  // Piece 4 stands on floor 1, so of the plain level-0 pieces of table 200 only 1, 2, 3 and 5 form
  // a group: count 4, first id 1.
  Init();
  Own({MakePiece(1, 200, 0), MakePiece(2, 200, 0), MakePiece(3, 200, 0), MakePiece(4, 200, 0, 1),
       MakePiece(5, 200, 0), MakePiece(6, 300, 4), MakePiece(7, 400, 0), MakePiece(8, 100, 2),
       MakePiece(9, 100, 1), MakePiece(10, 999, 9), WithExp(MakePiece(11, 200), 5)});
  using G = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>;
  // SSS, then S by level, then A (the piece with experience apart), B, and the piece without
  // row last.
  EXPECT_EQ(Groups(), (G{{400, 0, 1, 7},
                         {100, 2, 1, 8},
                         {100, 1, 1, 9},
                         {200, 0, 4, 1},
                         {200, 0, 1, 11},
                         {300, 4, 1, 6},
                         {999, 9, 1, 10}}));
  // Locking one splits the group; placing one takes it out.
  (*housing().m_housingObjs)[1]->locking = true;
  (*housing().m_housingObjs)[2]->loc = std::make_shared<D::SHousingObjLocation>();
  // The edits above went straight to the pieces, so the groups are stale until this call. The
  // group of four becomes {1, 5}, and locked piece 2 stands alone. Groups equal in grade and level
  // follow by first id: 1, 2, 11.
  housing().UpdateObjectSetList();
  EXPECT_EQ(Groups(), (G{{400, 0, 1, 7},
                         {100, 2, 1, 8},
                         {100, 1, 1, 9},
                         {200, 0, 2, 1},
                         {200, 0, 1, 2},
                         {200, 0, 1, 11},
                         {300, 4, 1, 6},
                         {999, 9, 1, 10}}));
  const HousingObjSet& locked = housing().GetHousingObjectSetList()[4];
  EXPECT_TRUE(locked.IsLock());
  EXPECT_FALSE(housing().GetHousingObjectSetList()[3].IsLock());
  // A group without pieces answers with id 0 and unlocked instead of reading a first piece.
  EXPECT_EQ(HousingObjSet({}, 1, 1).GetFirstId(), 0);
  EXPECT_FALSE(HousingObjSet({}, 1, 1).IsLock());
  // Reward furniture comes in stored at level 0.
  auto mini = std::make_shared<D::SMiniHousingObj>();
  // Only the id and the table id are given. The new piece must come in with the same level,
  // experience and lock as piece 7 to join its group, which then counts 2 and keeps 7 as first id.
  mini->housingobjid = 20;
  mini->tableid = 400;
  housing().IncreaseHousingObject(MakeSharedList<Shared<D::SMiniHousingObj>>({mini}));
  // No rebuild is called in between, so IncreaseHousingObject has to refresh the groups itself.
  EXPECT_EQ(Groups()[0], std::make_tuple(400, 0, 2, 7));
  housing().IncreaseHousingObject(SharedList<Shared<D::SMiniHousingObj>>{});
  EXPECT_EQ(housing().m_housingObjs->size(), 12u);
}

TEST_F(HousingRules, CountsOfPlacedAndEffectPiecesAndTheEffectLimit) {
  Init();
  HousingManager& h = housing();
  h.m_housingType = DH::HOUSING_TYPE::NORMAL;
  // The field is set directly, without ChangeFloor, so the waste is brought in by the UpdateWaste
  // call below.
  h.m_floor = 2;
  Own({MakePiece(1, 100, 0, 2), MakePiece(2, 100, 0, 1), MakePiece(3, 110, 0),
       MakePiece(4, 200, 0, 2), MakePiece(5, 999, 0, 2), MakePiece(6, 110, 0, 2)});
  *h.m_housingWastes = {Waste(1, 2)};
  h.UpdateWaste();
  // Pieces 1, 4 and 6 count. Piece 5 stands on the floor but its table id 999 has no row.
  EXPECT_EQ(h.GetFloorPlaceAllFurnitureCount(), 3);  // not the row-less piece nor the waste
  // Effect pieces are counted over all floors: 1 and 6 on floor 2, and 2 on floor 1. Piece 3 is
  // stored and table 200 gives no effect. The list below keeps one entry per piece, so 100 appears
  // twice.
  EXPECT_EQ(h.GetPlaceEffectFurnitureCount(), 3);
  EXPECT_EQ(h.GetPlaceEffectFurnitureList(), (std::vector<int32_t>{100, 100, 110}));
  EXPECT_EQ(h.GetPlaceEffectFurnitureCount(100), 2);
  EXPECT_EQ(h.GetPlaceEffectFurnitureCount(110), 1);
  // The limit follows the number in m_housingOpenFloor and not the floor shown, which stays 2
  // throughout.
  for (auto [open, limit] : {std::pair{0, 1}, std::pair{2, 6}, std::pair{5, 10}}) {
    h.m_housingOpenFloor = open;
    EXPECT_EQ(h.GetLimitEffectFurnitureMaxCount(), limit) << open;
  }
  EXPECT_EQ(h.FindHousingObj(4)->tableid, 200);
  EXPECT_EQ(h.FindHousingObj(77), nullptr);
}

TEST_F(HousingRules, HeroesOnTheFloorAndThePilesTheyClear) {
  Init();
  HousingManager& h = housing();
  h.m_housingType = DH::HOUSING_TYPE::NORMAL;
  h.m_floor = 1;
  // A hero is placed on the floor shown at the time of the call, so m_floor is switched before 103
  // is added. A null callback is accepted.
  h.Send_HousingHeroAdd(101, nullptr);
  h.Send_HousingHeroAdd(102, nullptr);
  h.m_floor = 2;
  h.Send_HousingHeroAdd(103, nullptr);
  h.m_floor = 1;
  *h.m_housingWastes = {Waste(1, 1, At(2024, 3, 1)), Waste(2, 1, At(2024, 3, 1)), Waste(3, 1)};
  h.UpdateWaste();
  EXPECT_EQ(h.GetFloorHeroCount(), 2);
  // A pile counts as work when it has a time set: 1 and 2 do, 3 does not. Two heroes for two
  // running piles leave nobody free, so IsWorkFloor is false.
  EXPECT_EQ(h.GetFloorWorkCount(), 2);
  EXPECT_FALSE(h.IsWorkFloor());
  (*h.m_housingWastes)[1]->time = engine::DateTime::min_value();
  // Pile 2 now has the minimum time, which stands for no clearing under way. One running pile
  // against two heroes leaves one free.
  h.UpdateWaste();
  EXPECT_TRUE(h.IsWorkFloor());
  // Without such a hero in the roster the placement is not found; the shown id is the table id.
  EXPECT_EQ(h.FindHousingHero(101), nullptr);
  const auto heroes = h.GetHousingHeroListExpand();
  // Fatal on a mismatch, because the next lines index into the list.
  ASSERT_EQ(heroes.size(), 3u);
  EXPECT_EQ(heroes[2].tableId, 103);
  EXPECT_EQ(heroes[2].floor(), 2);
  int called = 0;
  h.Send_HousingHeroRemove(102, [&] { ++called; });
  // The callback runs even for a hero that is not placed, so a caller waiting on it still goes on.
  h.Send_HousingHeroRemove(999, [&] { ++called; });
  EXPECT_EQ(called, 2);
  EXPECT_EQ(h.GetFloorHeroCount(), 1);
}

TEST_F(HousingRules, FurnitureAndWasteTimesAndPricesAreWholeMinutesAndTruncate) {
  Init();
  HousingManager& h = housing();
  h.m_floor = 1;
  const engine::DateTime start = At(2024, 3, 1, 11);
  // Levelling from 0 to 2: 60 + 120 minutes; with a 20 % speed-up 180 - 36 = 144.
  const auto piece = Levelling(MakePiece(1, 100, 0, 1), "2", start);
  const auto* row = TableManager::Housing::Furniture::Find(100);
  EXPECT_EQ(h.ConvertEndTime(*piece, row), start + engine::TimeSpan::from_minutes(180));
  // The speed-up is cut to whole percent before use: 20.9 counts as 20, so 180 x 20 / 100 = 36
  // minutes come off. WasteSpeed has no part in furniture times.
  SetEffects({{Effect::FurnitureLevelUpSpeed, 20.9f}, {Effect::WasteSpeed, 40.0f}});
  EXPECT_EQ(h.ConvertEndTime(*piece, row), start + engine::TimeSpan::from_minutes(144));
  // A piece that is not levelling has no end, which is told by the minimum time.
  EXPECT_EQ(h.ConvertEndTime(*MakePiece(2, 100, 0), row), engine::DateTime::min_value());
  // Waste: 60 minutes less 15 % (the cap): 60 - 60 x 15 / 100 = 51.
  EXPECT_EQ(h.GetWasteClearTime(false), 60);
  EXPECT_EQ(h.GetWasteClearTime(true), 51);
  auto pile = h.CreateWasteData(*Waste(1, 1), 1);
  pile->state = std::make_shared<D::SHousingObjCondition>();
  pile->state->time = start;
  // Waste needs no furniture row, so null is passed here. When a row is passed, as in the next
  // check, the waste time still wins.
  EXPECT_EQ(h.ConvertEndTime(*pile, nullptr), start + engine::TimeSpan::from_minutes(51));
  EXPECT_EQ(h.GetUpgradeTimeByNextLv(*pile, *row), engine::TimeSpan::from_minutes(51));
  // The next level of a stored level-1 piece is 2: 120 - 24 = 96; at the top no row, no time.
  EXPECT_EQ(h.GetUpgradeTimeByNextLv(*MakePiece(3, 100, 1), *row),
            engine::TimeSpan::from_minutes(96));
  EXPECT_EQ(h.GetUpgradeTimeByNextLv(*MakePiece(3, 100, 3), *row), engine::TimeSpan());
  // These are the bare times of the level rows, untouched by the speed-up that is still set. A
  // level without a row gives 0.
  EXPECT_EQ(HousingManager::GetUpgradeTime(2), 120);
  EXPECT_EQ(HousingManager::GetUpgradeTime(9), 0);

  struct Fast {
    const char* what;
    int32_t from, to;
    double minutesLeft;
    int32_t price;
  };
  // 60 + 120 minutes, 90 left: 50 % of 40 + 60.
  const Fast fasts[] = {
      {"half left", 0, 2, 90, 50},  {"a part minute counts whole", 0, 2, 89.5, 50},
      {"all left", 0, 2, 180, 100}, {"more than all", 0, 2, 500, 100},
      {"over", 0, 2, -3, 0},        {"no level rows", 5, 9, 10, 0},
      {"start is end", 2, 2, 10, 0}};
  // Taken from the test clock, so the minutes left in each case are exact.
  const engine::DateTime now = clock().GetServerNow();
  // The price is the share of time left applied to the summed level prices, with the share kept
  // between 0 and 100 %. 89.5 minutes round up to 90, and 90 of 180 gives 50. The share is
  // measured against the full 180 minutes, not the shortened 144. A span without level rows costs
  // 0.
  for (const Fast& f : fasts) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(h.GetFastFurnitureUpgradeAmount(f.from, f.to, now.add_minutes(f.minutesLeft)),
              f.price);
  }
  // The same rule holds for waste, again against the full 60 minutes: 30 left gives 50, although
  // clearing with the effect takes 51.
  EXPECT_EQ(h.GetFastWasteAmount(1, now.add_minutes(60)), 100);
  EXPECT_EQ(h.GetFastWasteAmount(1, now.add_minutes(30)), 50);
  EXPECT_EQ(h.GetFastWasteAmount(1, now.add_minutes(-1)), 0);
  EXPECT_EQ(h.GetFastWasteAmount(9, now.add_minutes(30)), 0);
}

TEST_F(HousingRules, FurnitureLevelUpEndsAfterTheTimesOfTheLevelsGainedOnly) {
  Init();
  const engine::DateTime start = At(2024, 3, 1, 11);
  const auto* row = TableManager::Housing::Furniture::Find(100);
  struct Case {
    const char* what;
    int32_t from, to, minutes;
  };
  // Level rows 1 to 3 take 60, 120 and 30 minutes; there is no row 0 and none past 3.
  const Case cases[] = {
      {"1 to 3: levels 2 and 3", 1, 3, 150},
      {"0 to 1: level 1", 0, 1, 60},
      {"2 to 5: level 3, the levels without row count nothing", 2, 5, 30},
  };
  // The levels summed run from the one after the current level up to and including the target.
  // From 1 to 3 that is 120 + 30 = 150, without the 60 of level 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto piece = Levelling(MakePiece(1, 100, c.from, 1), std::to_string(c.to), start);
    EXPECT_EQ((housing().ConvertEndTime(*piece, row) - start).total_minutes(), c.minutes);
  }
}

TEST_F(HousingRules, MaterialExperienceAndDismantlingBonus) {
  Init();
  struct Case {
    const char* what;
    int32_t tableId, lv, exp, worth;
  };
  // The worth is the piece's own experience, plus the experience of each level gained, plus the
  // base of its grade. A part without a row or column adds nothing: table 999 is worth just its 7.
  const Case cases[] = {
      {"S at 0: its base", 100, 0, 3, 3 + 5},    {"S at 2: levels 1 and 2", 100, 2, 0, 10 + 20 + 5},
      {"A at 1: no base row", 200, 1, 4, 4 + 1}, {"B has no column: its base", 300, 3, 0, 2},
      {"no row: the experience", 999, 3, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HousingManager::GetFurnitureExp(c.tableId, c.lv, c.exp), c.worth) << c.what;
  }
  EXPECT_EQ(HousingManager::GetDismissAdd(100, 1), 2.0f);
  // A level or a table id without a matching row falls back to 1, not 0.
  EXPECT_EQ(HousingManager::GetDismissAdd(100, 5), 1.0f);
  EXPECT_EQ(HousingManager::GetDismissAdd(999, 0), 1.0f);
  EXPECT_EQ(HousingManager::GetFurnitureIcon("Sofa", true), "Icon_Sofa_Big1");
  EXPECT_EQ(HousingManager::GetFurnitureShopIconKey("Sofa", false), "Sofa_Small1");
}

TEST_F(HousingRules, EffectReadersCapTruncateRoundAndDivide) {
  Init();
  HousingManager& h = housing();
  struct Case {
    Effect type;
    float total;
    int32_t value, rounded;
    float percent;
  };
  // Gold is capped at 50. GetEffect_Value drops the fraction, while GetEffect_ValueInt rounds
  // halves to the even number: 2.5 gives 2 but 3.5 gives 4. The percent form divides the truncated
  // value, so 12.7 becomes 0.12 and not 0.127.
  const Case cases[] = {
      {Effect::Gold, 12.7f, 12, 13, 0.12f},
      {Effect::Gold, 80.0f, 50, 50, 0.5f},
      {Effect::Time, 2.5f, 2, 2, 0.02f},
      {Effect::Time, 3.5f, 3, 4, 0.03f},
      {Effect::Time, -2.5f, -2, -2, -0.02f},
      {Effect::Jewel, 12.0f, 0, 0, 0.0f},  // no effect-type row: capped at 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << engine::enum_name(c.type) << " " << c.total);
    SetEffects({{c.type, c.total}});
    EXPECT_EQ(h.GetEffect_Value(c.type), c.value);
    EXPECT_EQ(h.GetEffect_ValueInt(c.type), c.rounded);
    EXPECT_FLOAT_EQ(h.GetEffect_ValuePercent(c.type), c.percent);
  }
  // An empty list replaces the earlier entries, and a type without an entry reads as 0.
  SetEffects({});
  EXPECT_EQ(h.GetEffect_Value(Effect::Gold), 0);
  EXPECT_EQ(HousingManager::GetEffect_MaxValue(Effect::Gold), 50);
  EXPECT_EQ(HousingManager::GetEffect_MaxValue(Effect::Jewel), 0);
  // An absent list at first login reads as none; an absent part of a reply keeps the old.
  h.SetHousingEffect(nullptr);
  // Fatal, because the next line dereferences the list.
  ASSERT_NE(h.GetEffectList(), nullptr);
  EXPECT_TRUE(h.GetEffectList()->empty());
  SetEffects({{Effect::Gold, 7.0f}});
  h.UpdateHousingEffect("", nullptr);
  EXPECT_EQ(h.GetEffect_Value(Effect::Gold), 7);
}

TEST_F(HousingRules, EffectLevelsTextsAndTheInGameList) {
  Init();
  using H = HousingManager;
  // Piece levels start at 0 and effect levels at 1, so level 0 finds row 1 and level 3 finds
  // nothing.
  EXPECT_EQ(H::FindFurnitureLevelType(0, "GOLDLV")->FurnitureEffect_Level, 1);
  EXPECT_EQ(H::FindFurnitureLevelType(3, "GOLDLV"), nullptr);
  EXPECT_EQ(H::FindFurnitureLevelType(0, "NONE"), nullptr);
  EXPECT_EQ(H::GetEffect_MaxTableData(0, "GOLDLV")->Type, "Gold");
  EXPECT_EQ(H::GetEffect_MaxTableData(9, "GOLDLV"), nullptr);
  EXPECT_EQ(H::GetMaxLevelFurniture(100), 3);
  EXPECT_EQ(H::GetMaxLevelFurniture(200), 0);
  EXPECT_EQ(H::GetMaxLevelFurniture(999), 0);
  // The last level is one below the value of GetMaxLevelFurniture, as piece levels start at 0:
  // table 100 gives 3 and is at its top at level 2. Furniture without levels, or without a row, is
  // at its top from the start.
  for (auto [table, lv, max] : {std::tuple{100, 1, false}, std::tuple{100, 2, true},
                                std::tuple{200, 0, true}, std::tuple{999, 0, true}}) {
    EXPECT_EQ(H::IsMaxLevelFurniture(table, lv), max) << table << " " << lv;
  }
  // Content effects show their value; hero stat effects the hero's name and the amount x 100.
  EXPECT_EQ(H::GetFurnitureEffectLocalize(0, "GOLDLV"), "effect_Gold[5]");
  EXPECT_EQ(H::GetFurnitureEffectLocalize(1, "GOLDLV"), "effect_Gold[7.5]");
  // This row's stat effect is for all heroes, so no name stands before the amount.
  EXPECT_EQ(H::GetFurnitureEffectLocalize(2, "GOLDLV"), "effect_HeroAtk[25]");
  EXPECT_EQ(H::GetFurnitureEffectLocalize(0, "ATKLV"), "effect_HeroAtk[hero_seven[],25]");
  EXPECT_EQ(H::GetFurnitureEffectLocalize(5, "ATKLV"), "");
  for (auto [type, value, shown] : {std::tuple{"atk", 0.5f, 50.0f}, std::tuple{"MR_P", 0.1f, 10.0f},
                                    std::tuple{"SPD", 3.0f, 3.0f}, std::tuple{"", 3.0f, 3.0f}}) {
    EXPECT_FLOAT_EQ(H::EffectValueConvetByShowType(type, value), shown) << type;
  }
  // The effect id is looked up first to find the type. An unknown id leaves the value as it is.
  EXPECT_FLOAT_EQ(H::EffectValueConvetByEffectId(11, 0.5f), 50.0f);
  EXPECT_FLOAT_EQ(H::EffectValueConvetByEffectId(99, 0.5f), 0.5f);

  // Two pieces of ATK for hero 7 sum, as do two for all heroes; each updated entry moves last.
  // Content effects, stored pieces and waste give none.
  housing().m_floor = 1;
  // Pieces 1 and 3 give hero 7 0.25 each, which makes 0.5. Piece 6 gives all heroes 0.25 and piece
  // 2 the rest of the 0.75, although it stands on floor 2 while floor 1 is shown. Piece 3 moves
  // the hero 7 entry last, then piece 6 moves the other one behind it.
  Own({MakePiece(1, 110, 0, 1), MakePiece(2, 110, 1, 2), MakePiece(3, 110, 0, 1),
       MakePiece(4, 100, 0, 1), MakePiece(5, 110, 0), MakePiece(6, 100, 2, 1)});
  *housing().m_housingWastes = {Waste(1, 1)};
  housing().UpdateWaste();
  std::vector<std::tuple<std::string, float, int32_t, int32_t>> got;
  for (const HousingEffectIngame& e : housing().GetIngameEffectList()) {
    got.emplace_back(e.effectType, e.value, e.effectId, e.heroId);
  }
  EXPECT_EQ(got, (std::vector<std::tuple<std::string, float, int32_t, int32_t>>{
                     {"HeroAtk", 0.5f, 11, 7}, {"HeroAtk", 0.75f, 12, 0}}));
}

// ---- Furniture shop -----------------------------------------------------------------------------

class HousingShop : public HousingRules {
 protected:
  // The shop rows must be in the group before Init loads it, so Init is called at the end here and
  // the shop tests don't call it themselves.
  void SetUp() override {
    HousingRules::SetUp();
    struct G {
      int32_t index;
      const char* start;
      const char* end;
      int32_t group, gacha;
    };
    // Now is 2024-03-01 12:00.
    for (const G& g :
         {G{1, "", " ", 1, 0}, G{2, "2024-02-01", "2024-03-01 12:00:00", 2, 0},
          G{3, "2024-03-01 12:00:01", "", 3, 0}, G{4, "2024-01-01", "2024-04-01", 4, 7},
          G{5, "", "", 5, 8}, G{6, "soon", "", 6, 9}}) {
      // A blank bound, "" or " ", leaves that side of the period open. Group 2 ends exactly now
      // and group 3 begins one second later, to test the edges. The start of group 6 can't be read
      // as a date.
      auto row = registrytest::AddRow(group->FurnitureShopTable);
      row->index = g.index;
      row->Furniture_GroupSalePeriodStart = g.start;
      row->Furniture_GroupSalePeriodEnd = g.end;
      row->FurnitureGroup = g.group;
      row->GachaGroup = g.gacha;
    }
    struct S {
      int32_t index, group, furniture;
      const char* discount;
      int32_t buyLimit;
    };
    for (const S& s : {S{10, 1, 400, "SALE;20", 2}, S{11, 1, 400, "sale;20", 0},
                       S{12, 2, 200, "NONE;20", 0}, S{5, 4, 200, "", 0}, S{13, 3, 200, "", 0}}) {
      // Row 5 is added after 10 to 12 so that the order of the sale list can't come from the order
      // of insertion.
      auto row = registrytest::AddRow(group->FurnitureShopListTable);
      row->index = s.index;
      row->FurnitureShopGroup = s.group;
      row->FurnitureID = s.furniture;
      row->Furniture_SalePrice = "CURRENCY,GOLD,1000";
      row->Furniture_SaleDiscount = s.discount;
      row->Furniture_BuyLimit = s.buyLimit;
    }
    Init();
  }
};

TEST_F(HousingShop, GroupsOnSaleIncludeBothBoundsAndALaterSummonGroupWins) {
  HousingManager& h = housing();
  h.UpdateShopData();
  EXPECT_EQ(h.GetSellGroupList(), (std::vector<int32_t>{1, 2, 4, 5}));
  // Groups 4 and 5 are both on sale and both name a summon group; the later one, 8, is kept. Its
  // blank end is why the expiry below is the far date 9999-12-01.
  EXPECT_EQ(h.GetGachaId(), 8);
  EXPECT_EQ(h.GetLeftGachaGroupExpireDay(), At(9999, 12, 1));
  EXPECT_EQ(h.GetShopTime(1), std::make_pair(engine::DateTime::min_value(), At(9999, 12, 1)));
  EXPECT_EQ(h.GetShopTime(4), std::make_pair(At(2024, 1, 1), At(2024, 4, 1)));
  std::vector<int32_t> rows;
  // With false, the list is read as last computed, sorted by row index. Row 13 is absent because
  // its group 3 has not begun.
  for (const auto* row : h.GetSellList(false)) rows.push_back(row->index);
  EXPECT_EQ(rows, (std::vector<int32_t>{5, 10, 11, 12}));
  // A second later group 2 has ended and group 3 begun; the list changes at the next refresh.
  Advance(1.0);
  // Passing time alone changes nothing: group 2 is still listed until GetSellList is called with
  // true.
  EXPECT_EQ(h.GetSellGroupList().size(), 4u);
  h.GetSellList(true);
  EXPECT_EQ(h.GetSellGroupList(), (std::vector<int32_t>{1, 3, 4, 5}));
}

TEST_F(HousingShop, PricesAreDiscountedOnlyForASaleKindInAnyCase) {
  struct Case {
    int32_t index;
    std::string kind;
    int32_t percent;
    int64_t discounted, amount;
  };
  // The discount text is a kind and a percent: 1000 less 20 % is 800. The kind matches in any case
  // but is returned as written. With "NONE;20" both kind and percent are dropped, so the 20 has no
  // effect. An index without a row gives a price of 0.
  const Case cases[] = {{10, "SALE", 20, 800, 800},
                        {11, "sale", 20, 800, 800},
                        // Not on sale: the amount to pay is the full price.
                        {12, "", 0, 1000, 1000},
                        {5, "", 0, 1000, 1000},
                        {99, "", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const HousingManager::ShopPrice price = HousingManager::GetShopPrice(c.index);
    EXPECT_EQ(price.kind, c.kind);
    EXPECT_EQ(price.percent, c.percent);
    EXPECT_EQ(price.discounted, c.discounted);
    EXPECT_EQ(price.price.Currency.Amount, c.amount);
  }
}

TEST_F(HousingShop, PurchaseLimitsCheckTheRowThenTheBuyLimitThenOwnership) {
  using P = DH::PURCHASE_STATE;
  HousingManager& h = housing();
  EXPECT_EQ(h.GetLeftPurchaseCount(10), 2);
  // A buy limit of 0 means no limit, shown as -1 so that it differs from 0 left.
  EXPECT_EQ(h.GetLeftPurchaseCount(11), -1);
  EXPECT_EQ(h.CheckLimitPurchase(10), P::PURCHASE);
  h.AddPuchaseCount(10);
  EXPECT_EQ(h.GetPurchaseCount(10), 1);
  EXPECT_EQ(h.GetLeftPurchaseCount(10), 1);
  // A placed and a stored piece both count as owned.
  Own({MakePiece(1, 400, 0, 1), MakePiece(2, 400, 0)});  // 400: at most 2
  EXPECT_EQ(h.CheckLimitPurchase(10), P::OWN_LIMIT);
  // Row 11 has no buy limit but sells the same furniture, so ownership alone stops it.
  EXPECT_EQ(h.CheckLimitPurchase(11), P::OWN_LIMIT);
  // Two of two are now bought and two of two owned, so both limits hold, and the buy limit is the
  // one reported.
  h.AddPuchaseCount(10);
  EXPECT_EQ(h.CheckLimitPurchase(10), P::BUY_LIMIT);  // before the ownership limit
  // One piece of 400 is left. The check reads the own list directly, so no rebuild of the groups
  // is needed.
  h.m_housingObjs->pop_back();
  EXPECT_EQ(h.CheckLimitPurchase(11), P::PURCHASE);
  EXPECT_EQ(h.CheckLimitPurchase(12), P::PURCHASE);  // no ownership limit
  EXPECT_EQ(h.CheckLimitPurchase(99), P::PURCHASE);  // no row
  EXPECT_EQ(h.GetPurchaseCount(99), 0);
}

}  // namespace
