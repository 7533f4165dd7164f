/*
 * Checks the rules the dungeon maps and walks follow: whether a tile stops the walk, which sound
 * it makes, how a light changes it and what colour a map gives it. The first four tests hand every
 * fact to the rule functions directly, so they need no tables and no dungeon. The last two use a
 * fixture: they add table rows, build the tables, fill the records of DungeonManager and then call
 * the functions that take a point and gather the same facts themselves. In the first of these,
 * rows have to be in the group before the tables are built from it.
 */
#include "screens/dungeon/DungeonFunction.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using DefineDungeon::DungeonColorType;
using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;
using Facts = DungeonFunction::ColorFacts;
using Moment = DungeonFunction::SoundMoment;

// Casts the numbers 0 to 34 to kinds, so a kind numbered 35 or higher is not visited unless the
// bound is raised with it.
std::vector<TILETYPE> AllKinds() {
  std::vector<TILETYPE> kinds;
  for (int32_t k = 0; k <= 34; ++k) kinds.push_back(static_cast<TILETYPE>(k));
  return kinds;
}

TEST(DungeonFunctionTest, StopTilesByKindAndFacts) {
  const std::set<TILETYPE> never = {TILETYPE::NORMAL, TILETYPE::RANDOM, TILETYPE::START,
                                    TILETYPE::BLOCK, TILETYPE::NULL_};
  // The answer for these six can change with the facts; each fact concerns its own kinds, as the
  // cases further down show.
  const std::set<TILETYPE> byFacts = {TILETYPE::BROKEN,     TILETYPE::BOMB,
                                      TILETYPE::WALL_FIRE,  TILETYPE::WALL_NATURAL,
                                      TILETYPE::WALL_WATER, TILETYPE::WALL_WIND};
  // The facts are, in order, the kind's stop switch, a bomb at hand and a hero held by a wall. The
  // defaults act as {true, false, false}.
  const DungeonFunction::StopFacts idle;
  for (TILETYPE kind : AllKinds()) {
    if (never.contains(kind)) {
      EXPECT_FALSE(DungeonFunction::StopRule(kind, idle)) << engine::enum_name(kind);
    } else {
      // Every other kind stops with the switches on, no bomb and no hero at a wall.
      EXPECT_TRUE(DungeonFunction::StopRule(kind, idle)) << engine::enum_name(kind);
    }
  }
  // 40 lies outside the numbers walked above. It must not stop, so the rule cannot simply answer
  // true for whatever is not in the first set.
  EXPECT_FALSE(DungeonFunction::StopRule(static_cast<TILETYPE>(40), idle));
  struct Case {
    TILETYPE kind;
    DungeonFunction::StopFacts facts;
    bool stop;
  };
  // The first three rows change one fact from the default and the stop goes away: switch off for
  // BROKEN, a bomb for BOMB, a held hero for WALL_WATER. The last two change facts that their
  // kinds ignore, so a plain WALL still stops with a bomb and a held hero, and BOMBCLEAR still
  // stops with its switch off.
  for (const Case& c : {Case{TILETYPE::BROKEN, {false, false, false}, false},
                        Case{TILETYPE::BOMB, {true, true, false}, false},
                        Case{TILETYPE::WALL_WATER, {true, false, true}, false},
                        Case{TILETYPE::WALL, {true, true, true}, true},
                        Case{TILETYPE::BOMBCLEAR, {false, true, true}, true}}) {
    EXPECT_EQ(DungeonFunction::StopRule(c.kind, c.facts), c.stop) << engine::enum_name(c.kind);
  }
  // With the default facts these kinds do stop, so the false results above come from the changed
  // fact and not from the kind.
  for (TILETYPE kind : byFacts) EXPECT_TRUE(DungeonFunction::StopRule(kind, idle));
}

TEST(DungeonFunctionTest, SoundsOfEachMoment) {
  struct Case {
    TILETYPE kind;
    const char* press;
    const char* after;  // also the target sound when there is no press sound
  };
  // No row has both a press and an after sound. A new row must keep to that, because the target
  // sound is compared with the two names joined: "" + "Dungeon_Heal" for HEAL, "Dungeon_Trap" + ""
  // for TRAP.
  const std::vector<Case> cases = {
      {TILETYPE::BATTLE, "Effect_Battle_Start", ""},
      {TILETYPE::BATTLEBOSS, "Effect_Battle_Start", ""},
      {TILETYPE::REVIVAL, "", "Dungeon_Revival"},
      {TILETYPE::HEAL, "", "Dungeon_Heal"},
      {TILETYPE::BUFFATK, "", "Dungeon_Buff"},
      {TILETYPE::BUFFDEFENCE, "", "Dungeon_Buff"},
      {TILETYPE::DEBUFFATK, "", "Dungeon_Debuff"},
      {TILETYPE::DEBUFFDEFENCE, "", "Dungeon_Debuff"},
      {TILETYPE::BUFFRESET, "", "Dungeon_Debuff"},
      {TILETYPE::RANDOMREWARD, "Effect_Reward", ""},
      {TILETYPE::ESCAPE, "", "Effect_Reward"},
      {TILETYPE::COINREWARD, "", "Effect_Reward"},
      {TILETYPE::CONDITIONREWARD, "", "Effect_Reward"},
      {TILETYPE::JAIL, "", "Dungeon_Jail_Frozen"},
      {TILETYPE::CLIENT_FREEZE, "", "Dungeon_Jail_Frozen"},
      {TILETYPE::TRAP, "Dungeon_Trap", ""},
      {TILETYPE::BOMB, "", "Hit_Expls"},
      {TILETYPE::NORMAL, "", ""},
      {TILETYPE::WALL, "", ""},
      {TILETYPE::MATE, "", ""},
      {TILETYPE::NULL_, "", ""},
  };
  // Turns a missing sound into an empty string, so that "" in the table means the function
  // returned no sound at that moment.
  const auto name = [](std::optional<DungeonFunction::TileSound> s) {
    return s ? std::string(s->name) : std::string();
  };
  for (const Case& c : cases) {
    const std::string kind = engine::enum_name(c.kind);
    EXPECT_EQ(name(DungeonFunction::GetSound(c.kind, Moment::Press)), c.press) << kind;
    EXPECT_EQ(name(DungeonFunction::GetSound(c.kind, Moment::PressAfter)), c.after) << kind;
    EXPECT_EQ(name(DungeonFunction::GetSound(c.kind, Moment::Target)),
              std::string(c.press) + c.after)
        << kind;
  }
  // The table compares names only, so the bundle is checked here: the bomb's sound comes from the
  // unit bundle, the heal's from the UI one.
  EXPECT_EQ(DungeonFunction::GetSound(TILETYPE::BOMB, Moment::Target)->bundle,
            AssetBundleType::Sfx_Unit);
  EXPECT_EQ(DungeonFunction::GetSound(TILETYPE::HEAL, Moment::Target)->bundle,
            AssetBundleType::Sfx_UI);
}

TEST(DungeonFunctionTest, ALightTurnsEveryShownTileLight) {
  struct Case {
    SHOWTYPE before, after;
  };
  // The light sets a state and does not take the brighter of two: SUPERLIGHT goes down to LIGHT.
  // NULL_ is left as it is.
  for (const Case& c :
       {Case{SHOWTYPE::DEEPHIDE, SHOWTYPE::LIGHT}, Case{SHOWTYPE::HIDE, SHOWTYPE::LIGHT},
        Case{SHOWTYPE::LIGHT, SHOWTYPE::LIGHT}, Case{SHOWTYPE::SUPERLIGHT, SHOWTYPE::LIGHT},
        Case{SHOWTYPE::NULL_, SHOWTYPE::NULL_}}) {
    EXPECT_EQ(DungeonFunction::GetShowType(c.before), c.after) << static_cast<int>(c.before);
  }
}

TEST(DungeonFunctionTest, ColoursOfTheMinimapAndTheFullMap) {
  constexpr auto MINI = DungeonColorType::MINIMAP;
  constexpr auto FULL = DungeonColorType::FULLMAP;
  constexpr auto NONE = TILEVIEWTYPE::NONE;
  constexpr auto AFTER = TILEVIEWTYPE::AFTERVIEW;
  constexpr auto USE = TILEVIEWTYPE::USEVIEW;
  const auto base = DungeonFunction::BASE_COLOR;
  const auto green = DungeonFunction::GREEN_ALERT;
  const auto red = DungeonFunction::RED_ALERT;
  const auto wall = DungeonFunction::WALL_COLOR;
  // The values fill the facts in this order: seen, used, kept, view after use, jailed, reward
  // view. The cases count on the ones left out being false.
  const Facts nothing;
  const Facts seen{true};
  const Facts spent{true, true};              // seen and used, not kept
  const Facts kept{true, true, true, false};  // used and kept, no view after use
  // Seen is false on purpose: under USEVIEW the colour has to come from used, kept and view after
  // use together.
  const Facts keptView{false, true, true, true};
  const Facts jailed{false, false, false, false, true};
  const Facts reward{false, false, false, false, false, true};
  struct Case {
    const char* what;
    TILETYPE kind;
    TILEVIEWTYPE view;
    DungeonColorType type;
    Facts facts;
    engine::Color color;
  };
  // With view NONE a good kind is green once seen, until it is spent: HEAL with {seen} is green,
  // with {seen, used} base, and with {seen, used, kept} green again. With USEVIEW being seen is
  // not enough: MATE with {seen} stays base and turns green with the kept view. MOVELEFT does the
  // same in red. The map type matters too: a WALL or BLOCK has the wall colour unseen on the
  // minimap but needs to be seen on the full map, and the reward view has its own colour on the
  // full map only.
  const std::vector<Case> cases = {
      {"jail free", TILETYPE::JAIL, NONE, MINI, seen, base},
      {"jail held", TILETYPE::JAIL, NONE, FULL, jailed, DungeonFunction::FREEZE_ALERT},
      {"frozen held", TILETYPE::CLIENT_FREEZE, USE, MINI, jailed, DungeonFunction::FREEZE_ALERT},
      {"reward view on the full map", TILETYPE::CONDITIONREWARD, NONE, FULL, reward,
       DungeonFunction::REWARD_VIEW_COLOR},
      {"reward seen on the full map", TILETYPE::CONDITIONREWARD, USE, FULL, seen, green},
      {"reward spent on the full map", TILETYPE::CONDITIONREWARD, NONE, FULL, spent, base},
      {"reward on the minimap follows the good kinds", TILETYPE::CONDITIONREWARD, USE, MINI, reward,
       base},
      {"heal seen", TILETYPE::HEAL, NONE, MINI, seen, green},
      {"heal seen after view", TILETYPE::HEAL, AFTER, FULL, seen, green},
      {"heal spent", TILETYPE::HEAL, NONE, MINI, spent, base},
      {"heal kept", TILETYPE::HEAL, NONE, MINI, kept, green},
      {"heal unseen", TILETYPE::HEAL, NONE, MINI, nothing, base},
      {"mate use view, seen only", TILETYPE::MATE, USE, MINI, seen, base},
      {"mate use view, kept view", TILETYPE::MATE, USE, MINI, keptView, green},
      {"explore unknown view", TILETYPE::EXPLORE, static_cast<TILEVIEWTYPE>(7), MINI, seen, base},
      {"wall on the minimap", TILETYPE::WALL, USE, MINI, nothing, wall},
      {"block seen on the full map", TILETYPE::BLOCK, NONE, FULL, seen, wall},
      {"block unseen on the full map", TILETYPE::BLOCK, NONE, FULL, nothing, base},
      {"wall spent on the full map", TILETYPE::WALL, AFTER, FULL, spent, base},
      {"wall use view on the full map", TILETYPE::WALL, USE, FULL, seen, base},
      {"element wall", TILETYPE::WALL_WIND, USE, FULL, nothing, wall},
      {"broken", TILETYPE::BROKEN, NONE, MINI, seen, base},
      {"broken used", TILETYPE::BROKEN, NONE, FULL, spent, DungeonFunction::CLEAR_COLOR},
      {"battle seen", TILETYPE::BATTLE, NONE, MINI, seen, red},
      {"trap seen and used", TILETYPE::TRAP, AFTER, FULL, spent, red},
      {"bomb unseen", TILETYPE::BOMB, NONE, MINI, nothing, base},
      {"move use view, seen only", TILETYPE::MOVELEFT, USE, MINI, seen, base},
      {"move use view, kept view", TILETYPE::MOVELEFT, USE, MINI, keptView, red},
      {"normal", TILETYPE::NORMAL, NONE, MINI, seen, base},
      {"start", TILETYPE::START, NONE, FULL, seen, base},
      {"no kind", static_cast<TILETYPE>(50), NONE, FULL, seen, base},
  };
  for (const Case& c : cases) {
    const engine::Color got = DungeonFunction::GetColor(c.kind, c.view, c.type, c.facts);
    EXPECT_EQ(got, c.color) << c.what << ": " << got.r << " " << got.g << " " << got.b << " "
                            << got.a;
  }
}

// The records of a point: the dungeon's fog, used, jailed and held-wall records, the tile rows'
// keep flags and the reward rows' minimap flag.
class DungeonFunctionState : public testsupport::LocalSettingsTest {
 protected:
  void SetUp() override {
    LocalSettingsTest::SetUp();
    group = registrytest::MakeMinimalGroup();
  }
  // Kept apart from SetUp so that a test can add its rows to the group first.
  void InitTables() {
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  Shared<TableData::TableGroup> group;
};

TEST_F(DungeonFunctionState, PointsAreReadFromTheDungeonsRecords) {
  // Tile 7 is kept and has a view after use, which gives the point below the same facts as the
  // kept view in the colour table.
  auto keptRow = registrytest::AddRow(group->DungeonTileTable);
  keptRow->Index = 7, keptRow->TileKeep = true, keptRow->UsedViewType = true;
  auto rewardRow = registrytest::AddRow(group->DungeonRewardTable);
  rewardRow->DungeonID = 3, rewardRow->PositionX = 4, rewardRow->PositionY = 5;
  rewardRow->MiniMapView = true;
  // Same dungeon and point as the row above, but MiniMapView is not set. If the later row won, {4,
  // 5} would be no reward view.
  auto laterRow = registrytest::AddRow(group->DungeonRewardTable);
  laterRow->DungeonID = 3, laterRow->PositionX = 4, laterRow->PositionY = 5;
  InitTables();
  DungeonManager* dungeon = DungeonManager::Instance();
  // Has to equal the DungeonID of the reward rows above for them to belong to the current dungeon.
  dungeon->m_dungeonID = 3;
  dungeon->m_seeTileDic[{1, 1}] = DefineDungeon::SEETYPE::SEE;
  // A blurred point has a record and still does not count as seen, just like {3, 3}, which has
  // none.
  dungeon->m_seeTileDic[{2, 2}] = DefineDungeon::SEETYPE::BLUR;
  dungeon->AddUseTile({1, 1});
  dungeon->m_jailHeroDic[{6, 6}] = 11;
  EXPECT_TRUE(DungeonFunction::IsSeeTile({1, 1}));
  EXPECT_FALSE(DungeonFunction::IsSeeTile({2, 2}));
  EXPECT_FALSE(DungeonFunction::IsSeeTile({3, 3}));
  EXPECT_TRUE(DungeonFunction::IsUsedTile({1, 1}));
  // Broken takes both the kind and a use: {1, 1} is used, so BROKEN passes and BLOCK does not, and
  // at the unused {2, 2} even BROKEN fails.
  EXPECT_TRUE(DungeonFunction::IsBroken(TILETYPE::BROKEN, {1, 1}));
  EXPECT_FALSE(DungeonFunction::IsBroken(TILETYPE::BLOCK, {1, 1}));
  EXPECT_FALSE(DungeonFunction::IsBroken(TILETYPE::BROKEN, {2, 2}));
  EXPECT_TRUE(DungeonFunction::IsViewReward({4, 5}));  // the first row of the point decides
  // The swapped point would be found if X and Y were mixed up in the lookup.
  EXPECT_FALSE(DungeonFunction::IsViewReward({5, 4}));
  // Seen and used: spent for a row without keep, a kept view with the row of tile 7.
  EXPECT_EQ(DungeonFunction::GetColor({1, 1}, 99, TILEVIEWTYPE::NONE, TILETYPE::HEAL,
                                      DungeonColorType::MINIMAP),
            DungeonFunction::BASE_COLOR);
  EXPECT_EQ(DungeonFunction::GetColor({1, 1}, 7, TILEVIEWTYPE::USEVIEW, TILETYPE::HEAL,
                                      DungeonColorType::MINIMAP),
            DungeonFunction::GREEN_ALERT);
  // {6, 6} has a jail record and no seen record, so the freeze colour does not depend on the tile
  // having been seen.
  EXPECT_EQ(DungeonFunction::GetColor({6, 6}, 7, TILEVIEWTYPE::NONE, TILETYPE::JAIL,
                                      DungeonColorType::FULLMAP),
            DungeonFunction::FREEZE_ALERT);
  EXPECT_EQ(DungeonFunction::GetColor({4, 5}, 7, TILEVIEWTYPE::NONE, TILETYPE::CONDITIONREWARD,
                                      DungeonColorType::FULLMAP),
            DungeonFunction::REWARD_VIEW_COLOR);
}

TEST_F(DungeonFunctionState, StopsReadTheSwitchTheBombAndTheHeldWalls) {
  InitTables();
  DungeonManager* dungeon = DungeonManager::Instance();
  // Nothing has been chosen for BROKEN yet, so this fixes the default: the walk stops.
  EXPECT_TRUE(DungeonFunction::IsStopTile(TILETYPE::BROKEN, {0, 0}));
  DataStorage::DATA_DUNGEON::DontShowPopup(TILETYPE::BROKEN);
  EXPECT_FALSE(DungeonFunction::IsStopTile(TILETYPE::BROKEN, {0, 0}));
  // The choice made for BROKEN leaves BOMB alone, which still stops while the bomb count is 0.
  EXPECT_TRUE(DungeonFunction::IsStopTile(TILETYPE::BOMB, {0, 0}));
  dungeon->m_bombCount = 1;
  EXPECT_FALSE(DungeonFunction::IsStopTile(TILETYPE::BOMB, {0, 0}));
  // Going back to 0 brings the stop back, so the count is read at each call and not remembered.
  dungeon->m_bombCount = 0;
  EXPECT_TRUE(DungeonFunction::IsStopTile(TILETYPE::BOMB, {0, 0}));
  dungeon->m_wallHeroDic[{2, 3}] = 5;
  // The hero is recorded at {2, 3}. The mirrored {3, 2} still stops, which shows that the record
  // is looked up by the exact point.
  EXPECT_FALSE(DungeonFunction::IsStopTile(TILETYPE::WALL_FIRE, {2, 3}));
  EXPECT_TRUE(DungeonFunction::IsStopTile(TILETYPE::WALL_FIRE, {3, 2}));
}

}  // namespace
