// The battle statistics popup through the window manager, the UI driver and the loopback game
// server: the rows and bars of each side against its totals, the headers, the representative
// unit and its name, the titles, the four openings, and the replays and the close.

#include "screens/battle/statistics/BattleGraphPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/events/EventManager.h"
#include "content/tower/StagetowerManager.h"
#include "screens/battle/statistics/StatisticsFixture.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"

namespace {

using namespace statstest;

// Every widget path in the tests for the standard popup starts here. The trailing slash lets a
// test append a side, "Ally" or "Enemy", or a frame widget such as "Title".
constexpr const char* kPopup = "Front/BattleGraphPopup/Frame/";

// A zero total must give a ratio of 0 instead of a division by zero. That holds for 0 of 0 as well
// as for 30 of 0, while 50 of 200 gives 0.25.
TEST(BattleGraphShare, EachBarIsTheValueOverTheSidesTotal) {
  const struct {
    double value, total;
    float ratio;
  } cases[] = {{50, 200, 0.25f}, {200, 200, 1.0f}, {0, 200, 0.0f},
               {0, 0, 0.0f},     {30, 0, 0.0f},    {1, 3, 1.0f / 3.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(BattleGraphEntity::Ratio(c.value, c.total), c.ratio)
        << c.value << " / " << c.total;
  }
}

// The fraction is dropped before the value is abbreviated, so 9999.99 stays "9999" and does not
// round up to a "10K". Truncation goes towards zero: -3.7 becomes "-3", where rounding down would
// give "-4".
TEST(BattleGraphShare, LabelsAbbreviateTheTruncatedValue) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0, "0"}, {999.9, "999"}, {9999.99, "9999"}, {12345.6, "12K"}, {-3.7, "-3"}};
  for (const auto& c : cases) EXPECT_EQ(BattleGraphs::MeasureText(c.value), c.text) << c.value;
}

// SetUp leaves the popup open on screen with no values in it. Each test then picks an opening, or
// calls Init on one side's window directly to check that side alone.
class BattleGraphPopupTest : public StatisticsFixture {
 protected:
  // Row("Ally", 0) gives "Front/BattleGraphPopup/Frame/Ally/Row0". The world boss popup sits under
  // another prefix, so its test builds its own paths.
  static std::string Row(const char* side, int row) {
    return std::string(kPopup) + side + "/Row" + std::to_string(row);
  }
  // The unit ids the shown rows of a side picture, in row order.
  static std::vector<std::string> ShownPortraits(const char* side, int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
      // Hidden rows are left out before their portrait is looked up. A picture left over from an
      // earlier Init therefore cannot enter the result.
      if (!drv::visible(Row(side, r))) continue;
      auto* image = drv::find(Row(side, r) + "/Hero/Cache/Character")->get_component<AtlasImage>();
      out.push_back(image->GetImageName());
    }
    return out;
  }
  static float SliderOf(const std::string& row, const char* bar) {
    return drv::find(row + "/" + bar)->get_component<engine::ui::Slider>()->value();
  }
  // Tests that call Show again only check its result for null and go on with this pointer. They
  // depend on the window manager handing back the same popup instance.
  BattleGraphPopup* popup = nullptr;
  void SetUp() override {
    // The base setup must run first, because it fills the unit tables and registers the popup
    // templates that Show needs.
    StatisticsFixture::SetUp();
    popup = Show<BattleGraphPopup>();
    ASSERT_NE(popup, nullptr);
  }
};

// One window is reused for the whole table, so the order of cases matters. The two-unit case
// follows one that fills all five rows, which proves that rows three to five are hidden again.
TEST_F(BattleGraphPopupTest, RowsFillInListOrderWithTheUnitsOnlyAndTheRestHide) {
  struct Case {
    std::vector<int32_t> units;  // by position, 0 for an empty one
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{11, 0, 12, 0, 21}, {"skin_11", "skin_12", "skin_21"}},
      {{0, 0, 0, 0, 21}, {"skin_21"}},
      {{0, 0, 0, 0, 0}, {}},
      {{11, 12, 21, 2025, 1999}, {"skin_11", "skin_12", "skin_21", "skin_2025", "skin_1999"}},
      {{11, 12}, {"skin_11", "skin_12"}},
  };
  for (const Case& c : cases) {
    GraphList values;
    // The three statistics are the same for empty positions and for units, so a position can only
    // be skipped because of its unit id of 0, not because it has no numbers.
    for (int32_t id : c.units) values.push_back(Value(id, 10, 10, 10));
    popup->m_GraphWindowAlly->Init(true, {}, "1K", "Me", &values);
    EXPECT_EQ(ShownPortraits("Ally", 5), c.shown) << c.units.size() << " " << c.units[0];
  }
}

// Totals are taken per statistic over the whole list: damage 300 + 100 = 400, hit 40 + 60 = 100
// and heal 50 + 150 = 200. Each bar then divides a unit's own value by the matching total.
TEST_F(BattleGraphPopupTest, BarsAndLabelsAreSharesOfTheSidesTotalsAndZeroTotalsShowEmptyBars) {
  // Empty positions count towards the totals too (they hold nothing in a real battle).
  GraphList values = {Value(11, 300, 0, 50), Value(0), Value(12, 100, 40, 0), Value(0),
                      Value(21, 0, 60, 150)};
  popup->m_GraphWindowAlly->Init(true, {}, "", "", &values);
  EXPECT_DOUBLE_EQ(popup->m_GraphWindowAlly->m_TotalValue.TotalDamage, 400.0);
  const struct {
    int row;
    float damage, hit, heal;
    const char* damageText;
  } rows[] = {
      {0, 0.75f, 0.0f, 0.25f, "300"}, {1, 0.25f, 0.4f, 0.0f, "100"}, {2, 0.0f, 0.6f, 0.75f, "0"}};
  // Row numbers count shown units, not list positions: rows 0, 1 and 2 hold the values at
  // positions 0, 2 and 4. Row 2 is thus unit 21, with hit 60 / 100 = 0.6 and heal 150 / 200 =
  // 0.75.
  for (const auto& r : rows) {
    const std::string row = Row("Ally", r.row);
    EXPECT_FLOAT_EQ(SliderOf(row, "Damage"), r.damage) << r.row;
    EXPECT_FLOAT_EQ(SliderOf(row, "Hit"), r.hit) << r.row;
    EXPECT_FLOAT_EQ(SliderOf(row, "Heal"), r.heal) << r.row;
    EXPECT_EQ(drv::text_of(row + "/DamageText"), r.damageText) << r.row;
  }
  // A side that dealt no damage: every damage bar empty and every label 0, the others still shares.
  GraphList idle = {Value(11, 0, 10, 0), Value(12, 0, 30, 0)};
  // The enemy window keeps totals of its own, so the 400 damage of the ally side must not leak
  // into it. Hit here sums to 10 + 30 = 40, which makes the second bar 30 / 40 = 0.75.
  popup->m_GraphWindowEnemy->Init(false, {}, "", "", &idle);
  for (int r = 0; r < 2; ++r) {
    EXPECT_FLOAT_EQ(SliderOf(Row("Enemy", r), "Damage"), 0.0f) << r;
    EXPECT_EQ(drv::text_of(Row("Enemy", r) + "/DamageText"), "0") << r;
    EXPECT_EQ(drv::text_of(Row("Enemy", r) + "/HealText"), "0") << r;
  }
  EXPECT_FLOAT_EQ(SliderOf(Row("Enemy", 1), "Hit"), 0.75f);
  // The hero slot: level, faction and grade - 10 stars.
  EXPECT_EQ(drv::text_of(Row("Ally", 0) + "/Hero/Cache/Level/Text"), "ui_localize_heroslot_level");
  // Value gives its units grade 13, so 13 - 10 = 3 of the five star widgets must be visible. Each
  // visible star adds 1 to the sum.
  int stars = 0;
  for (int i = 0; i < 5; ++i)
    stars += drv::visible(Row("Ally", 0) + "/Hero/Cache/Star" + std::to_string(i));
  EXPECT_EQ(stars, 3);
}

TEST_F(BattleGraphPopupTest, HeadersShowTheWinOrLoseFlagInItsColourThePowerAndTheName) {
  GraphList values = {Value(11, 1)};
  // Both results go through the same window, so the second pass also shows that the text, colour
  // and flag picture of a win are replaced by those of a loss.
  for (bool win : {true, false}) {
    popup->m_GraphWindowAlly->Init(win,
                                   PlayerProfileInfo(PlayerProfileType::HIDESEX, 7, "11;0;0", 3, 1),
                                   "12K", "Me", &values);
    const std::string side = std::string(kPopup) + "Ally/";
    EXPECT_EQ(drv::text_of(side + "WinText"), win ? "WIN!" : "LOSE");
    // The colour is read from the text widget that the localized string writes to, as the window
    // tints that target rather than the LocalizeString component.
    const engine::Color color =
        drv::find(side + "WinText")->get_component<LocalizeString>()->localizeTarget->color();
    EXPECT_EQ(color, win ? BattleGraphs::WIN_COLOR : BattleGraphs::LOSE_COLOR);
    EXPECT_EQ(drv::find(side + "Flag")->get_component<AtlasImage>()->GetImageName(),
              win ? "Win_Flag1" : "Lose_Flag1");
    EXPECT_EQ(drv::text_of(side + "TotalCP"), "12K");
    EXPECT_EQ(drv::text_of(side + "UserName"), "Me");
    // The icon comes from the first number of the profile string: "11;0;0" names unit 11, whose
    // table row has the skin "skin_11".
    EXPECT_EQ(drv::find(side + "Profile/Icon")->get_component<AtlasImage>()->GetImageName(),
              "skin_11");
    EXPECT_TRUE(drv::visible(side + "Profile/LevelParent"));
    EXPECT_FALSE(drv::visible(side + "Profile/Gender"));  // HIDESEX
  }
  // No list: nothing changes.
  popup->m_GraphWindowAlly->Init(true, {}, "other", "other", nullptr);
  // "Me" is left from the last pass of the loop above. A null list makes Init return with the
  // header untouched, even though new power and name texts were passed.
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Ally/UserName"), "Me");
}

// Boss positions count from 1, so a boss at 3 is the list entry with index 2. A position past the
// end of the list falls back to the first entry with a nonzero id. A boss position that exists but
// is empty does not fall back and gives unit 0 with an empty name.
TEST_F(BattleGraphPopupTest, TheRepresentativeIsTheBossOfABossRowElseTheFirstUnit) {
  struct Case {
    const char* what;
    std::vector<int32_t> units;
    int32_t battleID;
    int32_t unit;
    const char* name;
  };
  // The id and the name are looked up separately. For {99, 21} the id stays 99, though no table
  // row has it, while the name comes from 21, the next unit that has one. With no unit at all the
  // id is 1 and the name is empty.
  const Case cases[] = {
      {"plain row: first unit", {0, 12, 21}, 701, 12, "Archer"},
      {"boss at 3 before two units", {11, 12, 21, 0, 0}, 702, 21, "Slime"},
      {"boss at 3 is an empty position", {11, 12, 0}, 702, 0, ""},
      {"boss at 9 past the list: first unit", {0, 21, 11}, 703, 21, "Slime"},
      {"guild boss at 2", {11, 2025, 21}, 704, 2025, "Hero Sun"},
      {"no row: first unit", {0, 11}, 999, 11, "Knight"},
      {"no unit at all", {0, 0}, 701, 1, ""},
      {"no values", {}, 702, 1, ""},
      {"first unit without a row: named by the next", {99, 21}, 701, 99, "Slime"},
  };
  for (const Case& c : cases) {
    GraphList values;
    // The values carry no damage, hit or heal, so the choice can rest only on position and unit
    // id, never on who did the most.
    for (int32_t id : c.units) values.push_back(Value(id));
    EXPECT_EQ(BattleGraphPopup::GetRepresentativeUnitID(values, c.battleID), c.unit) << c.what;
    EXPECT_EQ(BattleGraphPopup::GetConvertUnitName(values, c.battleID), c.name) << c.what;
  }
  // A battle id below 1 reads the current stage.
  stage_->CurrentStageData = TableManager::GetStageBattle(702);
  GraphList values = {Value(11), Value(12), Value(21)};
  // Id 0 makes the lookup use stage 702, whose boss at position 3 is unit 21. Once the current
  // stage is null there is no boss position to read, and the first unit, 11, is returned.
  EXPECT_EQ(BattleGraphPopup::GetRepresentativeUnitID(values, 0), 21);
  stage_->CurrentStageData = nullptr;
  EXPECT_EQ(BattleGraphPopup::GetRepresentativeUnitID(values, 0), 11);
}

// Both ends of the band are included: 2000 and 2050 get the prefix, 1999 and 2051 do not. The five
// units share the name "Sun", so the prefix, itself a localized text, is the only thing that can
// differ.
TEST_F(BattleGraphPopupTest, UnitIdsFrom2000To2050AreNamedWithThePrefix) {
  const struct {
    int32_t unit;
    const char* name;
  } cases[] = {
      {1999, "Sun"}, {2000, "Hero Sun"}, {2025, "Hero Sun"}, {2050, "Hero Sun"}, {2051, "Sun"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BattleGraphPopup::GetConvertUnitName({Value(c.unit)}, 701), c.name) << c.unit;
  }
}

// An empty name gives the default title whatever the mode. The campaign title adds the stage name
// only on hard difficulty, while the tower titles put the name into the floor text and ignore the
// difficulty. Modes with no title of their own use the default.
TEST_F(BattleGraphPopupTest, TheTitleFollowsTheModeTheNameAndTheDifficulty) {
  struct Case {
    std::string name;
    GameModeType mode;
    bool hard;
    const char* title;
  };
  const Case cases[] = {
      {"", GameModeType::CAMPAIN, true, "Statistics"},
      {"1-3", GameModeType::CAMPAIN, false, "Stage Clear"},
      {"1-3", GameModeType::CAMPAIN, true, "Stage Clear 1-3(Hard)"},
      {"12", GameModeType::TOWER, false, "Floor 12"},
      {"12", GameModeType::TOWER_FACTION, true, "Floor 12"},
      {"12", GameModeType::MAZE, false, "Statistics"},
      {"12", GameModeType::NONE, false, "Statistics"},
  };
  for (const Case& c : cases) {
    // The difficulty is not a parameter of SetMappointNameView but is read from the StageManager
    // singleton, so it has to be set before the call.
    StageManager::Instance()->m_eCurrentDifficult =
        c.hard ? StageDifficult::Hard : StageDifficult::Normal;
    popup->SetMappointNameView(c.name, c.mode);
    EXPECT_EQ(drv::text_of(std::string(kPopup) + "Title"), c.title)
        << c.name << " " << engine::enum_name(c.mode);
  }
}

// Against another player the enemy side shows the nickname and profile icon stored in the stage
// manager. In the other modes it shows the representative unit. Profile unit 12 and representative
// 21 differ on purpose, so the icon tells which source was used.
TEST_F(BattleGraphPopupTest, TheBattleJustFoughtShowsTheEnemyByItsMode) {
  stage_->SetAllyNickname("Me");
  stage_->SetEnemyNickname("Rival");
  stage_->SetTotalPower(std::string("5K"), std::string("7K"));
  stage_->SetEnemyProfileInfo(PlayerProfileInfo(PlayerProfileType::HIDESEX, 9, "12;0;0", 40, 1));
  const GraphList ally = {Value(11, 10)};
  // The first position is empty and stage 701 has no boss, so the representative is unit 21, the
  // first real unit, and the name is "Slime".
  const GraphList enemy = {Value(0), Value(21, 5), Value(12, 5)};
  struct Case {
    GameModeType mode;
    const char* name;
    const char* icon;
    const char* title;
  };
  const Case cases[] = {
      {GameModeType::ARENA, "Rival", "skin_12", "Statistics"},
      {GameModeType::GUILD_WAR, "Rival", "skin_12", "Statistics"},
      {GameModeType::CAMPAIN, "Slime", "skin_21", "Stage Clear"},
      {GameModeType::TOWER, "Slime", "skin_21", "Floor 1-1"},
      {GameModeType::DUNGEON, "Slime", "skin_21", "Statistics"},
  };
  // Stage 701 is named "1-1", which is where the tower title "Floor 1-1" comes from. The campaign
  // title leaves the name out because the difficulty is normal here.
  stage_->CurrentStageData = TableManager::GetStageBattle(701);
  for (const Case& c : cases) {
    stage_->CurrentGameMode = c.mode;
    // The first argument says whether the ally side won, so false puts "WIN!" on the enemy side.
    // The second ends up in m_bRepaly, which later decides what closing does.
    popup->InitForCurrent(false, true, ally, enemy);
    const std::string side = std::string(kPopup) + "Enemy/";
    EXPECT_EQ(drv::text_of(side + "UserName"), c.name) << engine::enum_name(c.mode);
    EXPECT_EQ(drv::text_of(side + "WinText"), "WIN!") << engine::enum_name(c.mode);
    EXPECT_EQ(drv::find(side + "Profile/Icon")->get_component<AtlasImage>()->GetImageName(), c.icon)
        << engine::enum_name(c.mode);
    EXPECT_EQ(drv::text_of(std::string(kPopup) + "Title"), c.title) << engine::enum_name(c.mode);
    EXPECT_EQ(drv::text_of(std::string(kPopup) + "Ally/UserName"), "Me");
    // The popup's own mode stays NONE for the battle just fought, although the title and enemy
    // header follow the stage manager's mode. The openings for stored records take the mode as an
    // argument instead.
    EXPECT_EQ(popup->m_eGameMode, GameModeType::NONE);
    EXPECT_TRUE(popup->m_bRepaly);
  }
  // The stage modes show the stage's shown power, abbreviated; the others the enemy's text.
  stage_->CurrentGameMode = GameModeType::CAMPAIN;
  popup->InitForCurrent(true, false, ally, enemy);
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Enemy/TotalCP"),
            Helper_Currency::ChangeMeasureToNumber(stage_->GetFakeStageDataCP()));
  stage_->CurrentGameMode = GameModeType::ARENA;
  popup->InitForCurrent(true, false, ally, enemy);
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Enemy/TotalCP"), "7K");
  // The controller's own values keep their levels.
  EXPECT_EQ(enemy[1]->level, 30);
}

// The attacker is always on the left. Side 0 means the player attacked, so "Me" is left; side 1
// means the player was attacked, so "Rival" is left. The opponent becomes the arena target in both
// roles.
TEST_F(BattleGraphPopupTest, AnArenaHistoryShowsTheAttackerLeftAndSetsTheOpponent) {
  ZKShare::Define::SArenaHistory history;
  history.playerid = 42;
  history.nickname = "Rival";
  history.profileids = "12;0;0";
  history.level = 50;
  history.cp = 12345;
  history.vscp = 900;
  // The right side's only unit must get the 50 further along in this string, not the leading 100,
  // as the check on its damage label shows.
  history.statistics = "100;0;0;0;0;0;0;0;0;0;0;0;0;0;0;50;5;0";
  // Both hero lists are pointers and have to be created before the push_back calls below can use
  // them.
  history.myheroes = MakeSharedList<Shared<ZKShare::Define::SSmallHero>>({});
  history.vsheroes = MakeSharedList<Shared<ZKShare::Define::SSmallHero>>({});
  auto hero = [](int32_t table, int32_t slot) {
    auto h = std::make_shared<ZKShare::Define::SSmallHero>();
    h->tableid = table;
    h->slot = slot;
    h->grade = 12;
    h->level = 20;
    return h;
  };
  history.myheroes->push_back(hero(11, 0));
  history.vsheroes->push_back(hero(21, 0));
  struct Case {
    int32_t side;
    bool win;
    const char* left;
    const char* leftFlag;
    const char* rightFlag;
  };
  // The win argument is the player's result, not the left side's. With side 1 and a win, the
  // player stands on the right, so the left flag reads "LOSE" and the right one "WIN!".
  const Case cases[] = {{0, true, "Me", "WIN!", "LOSE"},
                        {0, false, "Me", "LOSE", "WIN!"},
                        {1, true, "Rival", "LOSE", "WIN!"},
                        {1, false, "Rival", "WIN!", "LOSE"}};
  for (const Case& c : cases) {
    history.side = c.side;
    popup->InitForArenaReplay(GameModeType::ARENA, c.win, history);
    const std::string left = std::string(kPopup) + "Ally/";
    const std::string right = std::string(kPopup) + "Enemy/";
    const std::string right_name = std::string(c.left) == "Me" ? "Rival" : "Me";
    EXPECT_EQ(drv::text_of(left + "UserName"), c.left) << c.side << c.win;
    EXPECT_EQ(drv::text_of(right + "UserName"), right_name) << c.side << c.win;
    EXPECT_EQ(drv::text_of(left + "WinText"), c.leftFlag) << c.side << c.win;
    EXPECT_EQ(drv::text_of(right + "WinText"), c.rightFlag) << c.side << c.win;
    // The attacker's power and units on the left, whichever side the player was.
    EXPECT_EQ(drv::text_of(left + "TotalCP"), "12K");
    EXPECT_EQ(drv::text_of(right + "TotalCP"), "900");
    // Units and powers do not swap with the side: myheroes and cp stay left, vsheroes and vscp
    // stay right. Only the names and flags depend on who attacked.
    EXPECT_EQ(ShownPortraits("Ally", 5), std::vector<std::string>{"skin_11"});
    EXPECT_EQ(ShownPortraits("Enemy", 5), std::vector<std::string>{"skin_21"});
    EXPECT_EQ(drv::text_of(right + "Row0/DamageText"), "50");
    // The stage manager's names must match what the popup shows, left as ally and right as enemy,
    // even when the player is the one on the right.
    EXPECT_EQ(stage_->GetAllyNickname(), c.left);
    EXPECT_EQ(stage_->GetEnemyNickname(), right_name);
  }
  // These checks run once, after the last case, in which the rival attacked. The target must still
  // be the rival and not simply the right-hand side. Its hero id 12 is the first number of the
  // profile string.
  EXPECT_EQ(ArenaManager::Instance()->arenaTarget.target.playerid, 42);
  EXPECT_EQ(ArenaManager::Instance()->arenaTarget.target.herotableid, 12);
  EXPECT_EQ(stage_->GetCurrentArenaTarget().nickname, "Rival");
}

// Only the winner's name is taken from the record. The loser's "ignored" must not appear: battle
// 702 has its boss at position 3, so the third unit, 21, names that side.
TEST_F(BattleGraphPopupTest,
       ARecordShowsTheWinnerWithThePlayersIconAndTheLoserByItsRepresentative) {
  BattleGraph winner("8K", "Champion", {Value(11, 10), Value(12, 20)});
  BattleGraph loser("999", "ignored", {Value(11, 1), Value(12, 1), Value(21, 1)});
  // The arguments after the mode are the map point name, the battle id and the id of the record's
  // player. The replay button later sends the name and player id to the server.
  popup->InitForSelectReplay(GameModeType::CAMPAIN, "1-2", 702, 55, winner, loser);
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Ally/UserName"), "Champion");
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Ally/WinText"), "WIN!");
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Enemy/UserName"), "Slime");  // the boss at 3
  // The expected power is computed from the stage row with the same helpers, so the check is that
  // the popup uses stage 702 and not the loser's own "999".
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Enemy/TotalCP"),
            Helper_Currency::ChangeMeasureToNumber(
                BattleStageManager::GetFakeStageDataCP(TableManager::GetStageBattle(702))));
  EXPECT_EQ(stage_->GetTotalPower_String(true), "8K");
  // The record's player becomes the ally side's.
  ZKShare::Define::SMiniPlayer record;
  record.playerid = 55;
  record.nickname = "Clearer";
  record.profileids = "21;0;0";
  // Filling in the record's player updates the stage manager and the open header together, so the
  // icon changes to unit 21 without opening the popup again.
  popup->UpdateCampaignProfileAlly(record);
  EXPECT_EQ(stage_->GetAllyNickname(), "Clearer");
  EXPECT_EQ(stage_->GetAllyProfileInfo().playerid, 55);
  EXPECT_EQ(drv::find(std::string(kPopup) + "Ally/Profile/Icon")
                ->get_component<AtlasImage>()
                ->GetImageName(),
            "skin_21");
  // Other modes keep the loser's own power and the default title.
  popup->InitForSelectReplay(GameModeType::ARENA, "1-2", 702, 55, winner, loser);
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Enemy/TotalCP"), "999");
  EXPECT_EQ(drv::text_of(std::string(kPopup) + "Title"), "Statistics");
}

// ---- Replays and closing, through the driver and the game server ----

constexpr const char* kReplayReply =
    R"("replay":{"playerid":55,"randomseed":4242,"playdata":"cast-1","campaign":"1-2","floor":7,)"
    R"("left":{"tacticid":0,"heroes":[{"tableid":11,"grade":12,"level":20,"slot":0}]}})";

// The campaign modes send the map point name as "campaign", and the tower sends it as "floor".
// Hard difficulty changes the path, not the fields. Seed and cast data come from the reply, but
// the stage comes from the battle id given when the popup was opened.
TEST_F(BattleGraphPopupTest, AClearRecordsReplaySendsItsFieldsAndTheReplyStartsTheReplay) {
  struct Case {
    GameModeType mode;
    bool hard;
    Area area;
    const char* path;
    const char* field;
    const char* value;
  };
  const Case cases[] = {
      {GameModeType::CAMPAIN, false, Area::Campaign, "/Campaign/Replay", "campaign", "1-2"},
      {GameModeType::CAMPAIN, true, Area::HardCampaign, "/HardCampaign/Replay", "campaign", "1-2"},
      {GameModeType::TOWER, false, Area::Tower, "/Tower/Replay", "floor", "7"},
  };
  // A tower request also carries the current faction, which is read from the tower manager and not
  // from the record.
  StagetowerManager::Instance()->m_factionType = 3;
  for (const Case& c : cases) {
    StageManager::Instance()->m_eCurrentDifficult =
        c.hard ? StageDifficult::Hard : StageDifficult::Normal;
    // The state is cleared for each case, so a REPLAY_SELECT seen below was set by this case's
    // reply and not by the one before. The popup also has to be shown again, as the previous click
    // hid it.
    stage_->CurrentBattleState = Battle::BattleStateType::NONE;
    ASSERT_NE(Show<BattleGraphPopup>(), nullptr);
    popup->InitForSelectReplay(c.mode, c.mode == GameModeType::TOWER ? "7" : "1-2", 701, 55,
                               BattleGraph("1K", "Clearer", {Value(11, 5)}),
                               BattleGraph("2K", "", {Value(21, 1)}));
    Answer(c.area, Action::Replay, kReplayReply);
    // The count is taken before the click, so the test can ask for exactly one new request on this
    // path.
    const size_t before = RequestsTo(c.path).size();
    ASSERT_TRUE(drv::click(std::string(kPopup) + "Replay"));
    // This check stands before Settle because the popup hides on the click itself, without waiting
    // for the server. The state checks come after it, as the replay starts only from the reply.
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>()) << c.path;
    ASSERT_TRUE(Settle());
    const auto sent = RequestsTo(c.path);
    ASSERT_EQ(sent.size(), before + 1) << c.path;
    EXPECT_EQ(Field(sent.back(), c.field), c.value) << c.path;
    EXPECT_EQ(Field(sent.back(), "playerid"), "55") << c.path;
    EXPECT_EQ(Field(sent.back(), "token"), std::string(nettest::kToken)) << c.path;
    if (c.mode == GameModeType::TOWER) {
      EXPECT_EQ(Field(sent.back(), "factionid"), "3");
    }
    EXPECT_EQ(stage_->CurrentBattleState, Battle::BattleStateType::REPLAY_SELECT) << c.path;
    EXPECT_EQ(stage_->CurrentGameMode, c.mode) << c.path;
    EXPECT_EQ(stage_->CurrentRandomSeed, 4242) << c.path;
    EXPECT_EQ(stage_->CurrentStageReplayData, "cast-1") << c.path;
    EXPECT_EQ(stage_->CurrentStageData, TableManager::GetStageBattle(701)) << c.path;
  }
}

// The popup is already hidden when the server refuses, and it does not come back. The battle state
// must stay NONE, and a single request shows that the refused call is not sent again.
TEST_F(BattleGraphPopupTest, AFailedReplayRequestStartsNothingAndLeavesThePopupHidden) {
  popup->InitForSelectReplay(GameModeType::CAMPAIN, "1-2", 701, 55,
                             BattleGraph("1K", "", {Value(11, 5)}),
                             BattleGraph("2K", "", {Value(21, 1)}));
  game_.answer_result(Area::Campaign, Action::Replay, -1);
  stage_->CurrentBattleState = Battle::BattleStateType::NONE;
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Replay"));
  ASSERT_TRUE(Settle());
  // A few more frames run so that a late reaction, such as a replay starting or the popup
  // returning, would be caught by the checks below.
  tick(3);
  EXPECT_EQ(RequestsTo("/Campaign/Replay").size(), 1u);
  EXPECT_EQ(stage_->CurrentBattleState, Battle::BattleStateType::NONE);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
}

// Three sources are covered in turn: the battle just fought replays the current stage, a
// guild-boss record asks the guild or event server path, and an arena entry asks the arena path.
TEST_F(BattleGraphPopupTest, ReplaysOfTheBattleJustFoughtAndOfOtherRecordsGoByMode) {
  // The battle just fought: the current stage again, no request.
  stage_->CurrentGameMode = GameModeType::CAMPAIN;
  popup->InitForCurrent(true, false, {Value(11, 1)}, {Value(21, 1)});
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Replay"));
  EXPECT_EQ(stage_->CurrentBattleState, Battle::BattleStateType::REPLAY_CURRENT);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());

  // A guild-boss record: the guild's or, while an event boss is current, the event's replay.
  ZKShare::Define::SGuildBossHistory history;
  history.replayid = "gb-9";
  history.nickname = "Hunter";
  history.playerid = 77;
  const char* boss =
      R"("replay":{"randomseed":77,"playdata":"cast-b","left":{"heroes":[{"tableid":11,"slot":0}]}})";
  Answer(Area::Guild, Action::Replay, boss);
  Answer(Area::Event, Action::Replay, boss);
  // The event flag alone picks the path; the record and the game mode are the same in both passes.
  // Each path is used once, so one request per path is expected without counting beforehand.
  for (bool event : {false, true}) {
    EventManager::Instance()->m_eventBossBattle = event;
    const char* path = event ? "/Event/Replay" : "/Guild/Replay";
    ASSERT_NE(Show<BattleGraphPopup>(), nullptr);
    popup->InitForGuildBoss(GameModeType::GUILD_HUNT, history, 704,
                            BattleGraph("3K", "Hunter", {Value(11, 9)}),
                            BattleGraph("1", "", {Value(11), Value(2025)}));
    EXPECT_EQ(drv::text_of(std::string(kPopup) + "Enemy/UserName"), "Hero Sun");
    // The name is overwritten after opening, so "Hunter" further down can only have been set by
    // starting the replay.
    stage_->SetAllyNickname("someone");
    ASSERT_TRUE(drv::click(std::string(kPopup) + "Replay"));
    ASSERT_TRUE(Settle());
    const auto sent = RequestsTo(path);
    ASSERT_EQ(sent.size(), 1u) << path;
    EXPECT_EQ(Field(sent[0], "replayid"), "gb-9");
    EXPECT_EQ(stage_->CurrentRandomSeed, 77) << path;
    EXPECT_EQ(stage_->GetAllyNickname(), "Hunter") << path;
    EXPECT_EQ(stage_->CurrentGameMode, GameModeType::GUILD_HUNT) << path;
    EXPECT_EQ(stage_->CurrentBattleState, Battle::BattleStateType::REPLAY_SELECT) << path;
  }
  // The event manager is a singleton that outlives this test, so the flag is put back for whatever
  // runs next.
  EventManager::Instance()->m_eventBossBattle = false;

  // An arena entry: the arena's replay of the entry with both sides.
  ZKShare::Define::SArenaHistory arena;
  arena.replayid = "ar-3";
  Answer(Area::Arena, Action::Replay,
         R"("replay":{"randomseed":31,"left":{"heroes":[{"tableid":11,"slot":0}]},)"
         R"("right":{"heroes":[{"tableid":21,"slot":0}]}})");
  ASSERT_NE(Show<BattleGraphPopup>(), nullptr);
  // The higher arena mode shares the request path of the ordinary arena, but the mode given here
  // must be kept as the current one for the replay.
  popup->InitForArenaReplay(GameModeType::ARENA_HIGH, true, arena);
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Replay"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(RequestsTo("/Arena/Replay").size(), 1u);
  EXPECT_EQ(Field(RequestsTo("/Arena/Replay")[0], "replayid"), "ar-3");
  EXPECT_EQ(stage_->CurrentGameMode, GameModeType::ARENA_HIGH);
  EXPECT_EQ(stage_->CurrentRandomSeed, 31);
}

TEST_F(BattleGraphPopupTest, CloseIsIgnoredWhileALoadRunsAndAfterAListReplayLeavesTheBattle) {
  bool loading = true;
  // The hook holds a reference to a local variable, so the test can end the load by changing it.
  // The hook must not be called once the test body has returned, which is why TearDown clears it.
  BattleGraphs::Services::IsLoading = [&loading] { return loading; };
  popup->InitForCurrent(true, true, {Value(11, 1)}, {Value(21, 1)});
  // The click still succeeds, because the button receives it; it is the popup that refuses to
  // close. In the same way OnEscape returns true, as the key is handled although nothing closes.
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Close"));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());  // the back key too
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
  EXPECT_TRUE(exits_.empty());
  loading = false;
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Close"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
  // The battle was opened with the second flag true, so closing leaves through the main scene
  // hook. The attempts made during the load must have left no entry.
  EXPECT_EQ(exits_, std::vector<std::string>{"main"});
  // Not opened after a list replay: closing only hides.
  ASSERT_NE(Show<BattleGraphPopup>(), nullptr);
  popup->InitForCurrent(true, false, {Value(11, 1)}, {Value(21, 1)});
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Close"));
  // The count is still the 1 from the first close, so this close went through no scene hook.
  EXPECT_EQ(exits_.size(), 1u);
}

TEST_F(BattleGraphPopupTest, TheWorldBossLayoutHasTenAllyRowsAndTheBoss) {
  auto* boss = Show<BattleGraphPopup_WorldBoss>();
  ASSERT_NE(boss, nullptr);
  GraphList ally;
  // Units 11 and 12 appear five times each, and every entry must still get a row of its own. Ten
  // times 10 damage makes a total of 100, so each bar is 10 / 100 = 0.1.
  for (int k = 0; k < 10; ++k) ally.push_back(Value(k % 2 == 0 ? 11 : 12, 10));
  stage_->CurrentGameMode = GameModeType::WORLDBOSS;
  boss->InitForCurrent(true, false, ally, {Value(21, 500, 9000, 0)});
  const std::string frame = "Front/BattleGraphPopup_WorldBoss/Frame/";
  for (int r = 0; r < 10; ++r) {
    EXPECT_TRUE(drv::visible(frame + "Ally/Row" + std::to_string(r))) << r;
    EXPECT_FLOAT_EQ(drv::find(frame + "Ally/Row" + std::to_string(r) + "/Damage")
                        ->get_component<engine::ui::Slider>()
                        ->value(),
                    0.1f);
  }
  EXPECT_TRUE(drv::visible(frame + "Enemy/Row0"));
  // The enemy side of this layout has a single row. The second one does not exist at all, unlike
  // the unused rows of the standard popup, which exist but are hidden.
  EXPECT_EQ(drv::find(frame + "Enemy/Row1"), nullptr);
  EXPECT_EQ(drv::text_of(frame + "Enemy/UserName"), "Slime");
}

}  // namespace
