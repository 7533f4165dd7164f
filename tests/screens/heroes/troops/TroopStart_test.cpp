// The formation editor's flow around the line-up, on an editor opened from its template and
// worked through the UI driver against the loopback game server: the line-up each mode opens
// with (defence decks, the mode's last line-up, the edited preset, nothing), the controls and the
// title per mode, the power gate and the start refusals with their toasts, the hand-over to the
// battle set-up, the preset save checks, and the saves reaching the server.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TroopFixture.h"
#include "battle/BattleConstants.h"
#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/TroopManager.h"

namespace trooptest {
namespace {

using gametest::Action;
using gametest::Area;
using Slots = std::vector<int32_t>;

// Builds a preset in memory, without the server. The heroids string gives one hero id per place,
// split by semicolons, so the position in the string is the place in the line-up.
Shared<D::STroop> StoredPreset(int64_t index, const std::string& name, const std::string& heroids) {
  auto t = std::make_shared<D::STroop>();
  t->index = index;
  t->name = name;
  t->heroids = heroids;
  return t;
}

// The mode's last line-up as the battle set-up stores it.
void StoreLastLineUp(Mode mode, const Slots& heroes) {
  // The list gets just the heroes passed in and is not padded: {5, 6} stores two entries, and the
  // editor is expected to show them as 5, 6, 0, 0, 0.
  auto list = MakeSharedList<std::optional<Battle::HeroSelectValue>>();
  for (int32_t id : heroes) list->push_back(Battle::HeroSelectValue(id, 0));
  BattleStageManager::Instance()->SetHeroSelectList(mode, list);
}

// The tests change process-wide state: the service hooks, the arena power rate and the campaign
// difficulty. TearDown puts all three back, so a new test that touches another global must restore
// it there as well.
class TroopStart : public TroopScreenTest {
 protected:
  // The six heroes 1 to 6 use units 101 to 106, so hero 99 in a preset counts as not owned. The
  // rate is saved before any test body can change it.
  void SetUp() override {
    TroopScreenTest::SetUp();
    Roster({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}});
    savedArenaRate = Battle::Constants::UnlockCP_Arena;
  }
  // The hooks are reset before the base class tears down. Several of them capture locals of the
  // finished test by reference and must not be called any more.
  void TearDown() override {
    Battle::Constants::UnlockCP_Arena = savedArenaRate;
    TroopEditorServices::Reset();
    StageManager::Instance()->SetCurrentDifficult(StageDifficult::Normal);
    TroopScreenTest::TearDown();
  }
  bool Shown(const std::string& child) { return drv::visible("Front/HeroTroopPopup_New/" + child); }
  std::string Toast() { return drv::text_of("Front/ToastMessagePopup/Frame/Text"); }
  // Asks the GUI manager instead of looking at the fixture's editor pointer, so that it also
  // notices a close started by the editor's own buttons.
  bool EditorOpen() { return GuiManager::Instance()->Find<HeroTroopPopup_New>() != nullptr; }

  float savedArenaRate = 0.0f;
};

// Sets up all sources of a line-up at once, each with different heroes, so the heroes on the
// places tell which source the editor read.
TEST_F(TroopStart, EachModeOpensWithItsLineUp) {
  struct Case {
    const char* name;
    Mode mode;
    bool defence;
    Slots expected;
  };
  // Arena deck 1, 2; world-arena deck 3, 4; every mode's last line-up 5, 6; the preset names
  // 2, an item that is no number, 6 and a hero the player does not own.
  const Case cases[] = {
      {"arena defence: the arena deck", Mode::ARENA, true, {1, 2, 0, 0, 0}},
      {"arena attack: the last line-up", Mode::ARENA, false, {5, 6, 0, 0, 0}},
      {"world arena defence: the world deck", Mode::ARENA_HIGH, true, {3, 4, 0, 0, 0}},
      {"world arena attack", Mode::ARENA_HIGH, false, {5, 6, 0, 0, 0}},
      {"campaign", Mode::CAMPAIN, false, {5, 6, 0, 0, 0}},
      {"campaign in defence reads the world deck", Mode::CAMPAIN, true, {3, 4, 0, 0, 0}},
      {"tower", Mode::TOWER, false, {5, 6, 0, 0, 0}},
      {"guild hunt", Mode::GUILD_HUNT, false, {5, 6, 0, 0, 0}},
      {"world boss", Mode::WORLDBOSS, false, {5, 6, 0, 0, 0}},
      {"demo loads nothing although it stores a line-up", Mode::DEMO, false, {0, 0, 0, 0, 0}},
      {"friend battle loads nothing", Mode::FRIEND_BATTLE, false, {0, 0, 0, 0, 0}},
      {"preset editing: the preset's owned heroes by position", Mode::NONE, true, {2, 0, 6, 0, 0}},
  };
  // The arena deck is stored with all five places and the world deck with only two. Both must come
  // out as five places, the missing ones as 0.
  ArenaManager& arena = *ArenaManager::Instance();
  arena.liGeneralArenaDeck = {1, 2, 0, 0, 0};
  arena.liWorldArenaDeck = {3, 4};
  // One editor serves every case: each opening resets the line-up of the one before.
  editor = GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(editor, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored for every case, also for those that must ignore it. The zeros expected for the demo
    // and the friend battle thus show that the mode skips the line-up, not that there was none.
    StoreLastLineUp(c.mode, {5, 6});
    if (c.mode == Mode::NONE)
      editor->InitializePopupForTroopMode(StoredPreset(7, "P", "2;x;6;99"), Mode::NONE);
    else
      editor->InitializePopup(c.mode, c.defence);
    tick();
    // In the preset "2;x;6;99" a bad item leaves a gap and the later heroes do not move up: 2
    // stays on place 0, x gives 0, 6 stays on place 2, and 99 and the missing fifth item give 0.
    EXPECT_EQ(Heroes(), c.expected);
    // The flag is static and so shared by all editors. It must stay false through the first eleven
    // cases and turn true with the preset case, which comes last.
    EXPECT_EQ(HeroTroopPopup_New::IsTroopMode, c.mode == Mode::NONE);
  }
}

// Each case expects exactly one of the three buttons Start, StartHard and Save, so a mode that
// showed two of them, or none, would fail.
TEST_F(TroopStart, ControlsAndTitleFollowTheMode) {
  // The presets are unlocked for every case, so a hidden TeamTroop button comes from the mode or
  // the defence side and not from the lock.
  TroopEditorServices::IsUnlockTroop = [] { return true; };
  TroopEditorServices::TowerFloorID = [] { return 12; };
  struct Case {
    const char* name;
    Mode mode;
    bool defence, hard;
    bool enemy, start, startHard, save, presets;
    std::string title;
  };
  const Case cases[] = {
      {"campaign", Mode::CAMPAIN, false, false, true, true, false, false, true, ""},
      {"hard campaign: only the hard start", Mode::CAMPAIN, false, true, true, false, true, false,
       true, "(Hard)"},
      {"tower: the floor title", Mode::TOWER, false, false, true, true, false, false, true,
       "ui_localize_stagetower_floor"},
      {"faction tower hides the presets", Mode::TOWER_FACTION, false, false, true, true, false,
       false, false, "ui_localize_stagetower_floor"},
      {"dungeon hides the presets", Mode::DUNGEON, false, false, true, true, false, false, false,
       ""},
      {"arena defence: save only", Mode::ARENA, true, false, false, false, false, true, false, ""},
      {"world arena defence", Mode::ARENA_HIGH, true, false, false, false, false, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set to one or the other in each case and before the editor opens. Otherwise Hard would carry
    // over from the second case to the tower, which expects the normal start button.
    StageManager::Instance()->SetCurrentDifficult(c.hard ? StageDifficult::Hard
                                                         : StageDifficult::Normal);
    Open(c.mode, c.defence);
    // The enemy side, the Vs sign and the enemy's power share one expectation: a defence deck has
    // no opponent, so all three go together.
    EXPECT_EQ(Shown("Enemy"), c.enemy);
    EXPECT_EQ(Shown("Vs"), c.enemy);
    EXPECT_EQ(Shown("EnemyPower"), c.enemy);
    EXPECT_EQ(Shown("Start"), c.start);
    EXPECT_EQ(Shown("StartHard"), c.startHard);
    EXPECT_EQ(Shown("Save"), c.save);
    EXPECT_EQ(Shown("TeamTroop"), c.presets);
    // The campaign's key is the stage row's name key with "(Hard)" appended.
    EXPECT_EQ(editor->m_sStageTitleKey, c.title);
    // Blind buttons only on the world-arena defence deck.
    EXPECT_EQ(Shown("Ally/Place0/BlindButton"), c.mode == Mode::ARENA_HIGH && c.defence);
    Close();
  }
}

// The gate is a static function of three numbers, so this test needs no fixture, editor or tables.
TEST(TroopPowerGate, RefusesBelowRateTimesEnemyInSinglePrecision) {
  struct Case {
    int64_t ally, enemy;
    float rate;
    bool starts;
  };
  // The ally needs at least rate times enemy, and equality passes: at rate 0.5 against 1000 the
  // limit is 500, so 499 is refused and 500 starts. A float holds whole numbers exactly only up to
  // 16777216, so 16777217 rounds down to it and the two sides become equal. In double precision
  // that case would be refused. 16777214 is exact and still below, so it is refused.
  const Case cases[] = {
      {999, 1000, 1.0f, false},
      {1000, 1000, 1.0f, true},
      {499, 1000, 0.5f, false},
      {500, 1000, 0.5f, true},
      {0, 1000, 0.0f, true},  // no gate
      // Both sides become 16777216 in float: the gate lets it pass.
      {16777216, 16777217, 1.0f, true},
      {16777214, 16777217, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ally) + " vs " + std::to_string(c.enemy));
    EXPECT_EQ(HeroTroopPopup_New::IsEnoughPower(c.ally, c.enemy, c.rate), c.starts);
  }
}

TEST_F(TroopStart, StartRefusalsShowTheirToasts) {
  struct Case {
    const char* name;
    Mode mode;
    // Runs after the reset and before the editor opens, and sets only what this one refusal needs.
    std::function<void()> arrange;
    std::string toast;
  };
  const Case cases[] = {
      {"too little power at rate 1.0", Mode::ARENA,
       [] { Battle::Constants::UnlockCP_Arena = 1.0f; }, "ERROR_NOT_ENOUGH_CP"},
      {"the event boss expired", Mode::GUILD_HUNT,
       [] {
         TroopEditorServices::IsEventBossBattle = [] { return true; };
         TroopEditorServices::IsExpireEventBoss = [] { return true; };
       },
       "toast_event_time_expiration"},
      {"a hero of another faction in the faction tower", Mode::TOWER_FACTION,
       [] { TroopEditorServices::IsAccurateFactionHeros = [](const Slots&) { return false; }; },
       "ERROR_WRONG_FACTION"},
      {"the faction tower's challenges are used up", Mode::TOWER_FACTION,
       [] { TroopEditorServices::IsChallengeCurTower = [] { return false; }; },
       "ERROR_TOO_LONGTIME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hooks and rate go back to their defaults first. Without this the event boss hooks, for
    // example, would still be set in the faction tower cases.
    TroopEditorServices::Reset();
    Battle::Constants::UnlockCP_Arena = savedArenaRate;
    c.arrange();
    Open(c.mode);
    // A hero has to be placed, because a start with an empty line-up does nothing and would show
    // no toast.
    ASSERT_TRUE(Tap(1));
    tick();
    // Written after the tap and its tick, right before the click, so that no update caused by the
    // tap replaces them. At rate 1.0 the ally needs 1000 and has 999. The other cases run with the
    // same powers and must still show their own toast.
    editor->m_nCurTotalPowerAlly = 999;
    editor->m_nCurTotalPowerEnemy = 1000;
    ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
    tick();
    EXPECT_EQ(Toast(), c.toast);
    // A refusal leaves the editor open, so the player can change the line-up and try again.
    EXPECT_TRUE(EditorOpen());
    Close();
  }
}

TEST_F(TroopStart, StartHandsTheLineUpAndBothPowersToTheBattleSetUp) {
  // At this rate 1000 against 1000 is the lowest ally power that passes, so the start below also
  // covers the edge of the gate.
  Battle::Constants::UnlockCP_Arena = 1.0f;
  Open(Mode::ARENA);
  // Without a hero the start does nothing.
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
  tick();
  EXPECT_TRUE(EditorOpen());
  // The empty line-up is ignored silently, unlike the refusals above: the toast popup is not even
  // created.
  EXPECT_EQ(drv::find("Front/ToastMessagePopup"), nullptr);

  // Each tap puts the hero on the first free place, so 2 lands on place 0 and 4 on place 1.
  ASSERT_TRUE(Tap(2));
  ASSERT_TRUE(Tap(4));
  tick();
  editor->m_nCurTotalPowerAlly = 1000;
  editor->m_nCurTotalPowerEnemy = 1000;
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
  tick();
  EXPECT_FALSE(EditorOpen());
  BattleStageManager& setup = *BattleStageManager::Instance();
  EXPECT_EQ(setup.GetTotalPower(true), 1000);
  EXPECT_EQ(setup.GetTotalPower(false), 1000);
  // An entry without a value would show up here as -1, -1. The expected 0, 0 therefore means that
  // empty places are handed over as real entries with hero 0, and that the list has all five
  // places.
  std::vector<std::pair<int32_t, int64_t>> slots;
  for (const auto& slot : setup.GetHeroSelectList(Mode::ARENA))
    slots.emplace_back(slot ? slot->HeroID : -1, slot ? slot->PlayerID : -1);
  EXPECT_EQ(slots,
            (std::vector<std::pair<int32_t, int64_t>>{{2, 0}, {4, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

// The start button alone neither closes the editor nor changes the scene. Both happen only when
// the box is confirmed, which is why the editor is checked once before and once after that click.
TEST_F(TroopStart, RankedPvEBreakOpensABoxWhoseAnswerClosesTheEditor) {
  bool wentHome = false;
  TroopEditorServices::PveRankingIsBreakTime = [] { return true; };
  TroopEditorServices::GotoMainScene = [&wentHome] { wentHome = true; };
  Open(Mode::PVE_RANKING);
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
  tick();
  ASSERT_NE(drv::find("Front/ConfirmPopup"), nullptr);
  EXPECT_TRUE(EditorOpen());
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  tick();
  EXPECT_FALSE(EditorOpen());
  EXPECT_TRUE(wentHome);
}

TEST_F(TroopStart, BackGoesToTheModesSceneButOnlyClosesInDefence) {
  struct Case {
    const char* name;
    Mode mode;
    bool defence;
    // Empty means that none of the scene hooks may be called.
    std::string scene;
  };
  const Case cases[] = {
      {"campaign: the main scene", Mode::CAMPAIN, false, "main"},
      {"dungeon: its scene", Mode::DUNGEON, false, "dungeon 8"},
      {"labyrinth: its scene", Mode::MAZE, false, "maze"},
      {"defence deck: only closes", Mode::ARENA, true, ""},
  };
  // The hooks write the name of the scene they were asked for into this one string. The dungeon
  // hook adds the id it receives, so "dungeon 8" also proves that CurrentDungeonID was passed on.
  std::string scene;
  TroopEditorServices::GotoMainScene = [&scene] { scene = "main"; };
  TroopEditorServices::GotoMazeScene = [&scene] { scene = "maze"; };
  TroopEditorServices::GotoDungeonScene = [&scene](int32_t id) {
    scene = "dungeon " + std::to_string(id);
  };
  TroopEditorServices::CurrentDungeonID = [] { return 8; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the defence case would still see the labyrinth's "maze" and fail.
    scene.clear();
    Open(c.mode, c.defence);
    ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Back"));
    tick();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(scene, c.scene);
    Close();
  }
  // While a scene loads the back button does nothing.
  TroopEditorServices::IsLoading = [] { return true; };
  // Comes after the loop because the loading hook blocks the back button, and every case above
  // needs that button to work.
  Open(Mode::CAMPAIN);
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Back"));
  tick();
  EXPECT_TRUE(EditorOpen());
}

TEST_F(TroopStart, PresetSaveChecksRefuseInOrderWithTheirToasts) {
  struct Case {
    const char* name;
    Slots heroes;
    // "1;2;;;" is the line-up 1, 2 with three empty places. The list case spells the same places
    // as zeros, "1;2;0;0;0", and both spellings must count as equal.
    std::string edited;             // the edited preset's heroids
    std::vector<std::string> list;  // the stored presets' heroids
    std::string toast;              // empty: saved
  };
  const Case cases[] = {
      {"no hero", {}, "", {}, "ui_localize_notequiphero"},
      {"equal to the edited preset", {1, 2}, "1;2;;;", {}, "ui_localize_sameequiphero"},
      {"the same heroes as another preset", {1, 2}, "", {"1;2;0;0;0"}, "ui_localize_sameusetroop"},
      {"a new line-up", {1, 2}, "", {"3"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reference to the manager's own list. With a copy the presets added below would never reach
    // the editor's check.
    auto& stored = *TroopManager::Instance()->m_liCurTroop;
    stored.clear();
    // Index 50 differs from the index of the edited preset, which is 0 or 9, so these count as
    // other presets.
    for (const std::string& ids : c.list) stored.push_back(StoredPreset(50, "Q", ids));
    editor = GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
    editor->InitializePopupForTroopMode(StoredPreset(0, "Team 1", ""), Mode::NONE);
    tick();
    for (int32_t id : c.heroes) ASSERT_TRUE(Tap(id));
    // Swapped in only after the taps. Opening the editor on this preset would already place heroes
    // 1 and 2, and the taps would then hit heroes that are in the line-up.
    if (!c.edited.empty()) editor->m_CurTroopInfo = StoredPreset(9, "E", c.edited);
    // Calls the check directly and not through the save button, so no request goes out. The check
    // itself raises the toast, which is read after the next tick.
    EXPECT_EQ(editor->IsConditionSaveTroop(), c.toast.empty());
    tick();
    if (!c.toast.empty()) {
      EXPECT_EQ(Toast(), c.toast);
    }
    Close();
  }
}

// The line-up holds only the player's own hero 1. The mercenary is never tapped, so the offer
// alone is enough for the refusal.
TEST_F(TroopStart, APresetWithRentedMercenariesOnOfferIsNotSaved) {
  Rentals({MakeRent(30, 103, 40)});
  Open(Mode::CAMPAIN);
  ASSERT_TRUE(Tap(1));
  EXPECT_FALSE(editor->IsConditionSaveTroop());
  tick();
  EXPECT_EQ(Toast(), "ui_localize_troop dont mercenary");
}

TEST_F(TroopStart, DefenceDecksAndPresetsReachTheServer) {
  // The arena deck: an empty deck is refused, a deck with heroes is sent and the editor closes.
  Open(Mode::ARENA, true);
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  tick();
  EXPECT_EQ(Toast(), "ui_localize_arena_NoSave");
  EXPECT_TRUE(EditorOpen());
  ASSERT_TRUE(Tap(3));
  ASSERT_TRUE(Tap(1));
  // The answer is queued before the click that sends the request, so the server has it ready. The
  // other saves in this test keep the same order: Answer, click, Done, tick.
  Answer(Area::Arena, Action::UpdateDeck, "");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick();
  ASSERT_FALSE(game_.requests().empty());
  EXPECT_EQ(game_.requests().back().path, "/Arena/UpdateDeck");
  // The ids follow the order of the taps, 3 and then 1, and an empty place is sent as an empty
  // item. The deck kept in memory holds 0 for the same places.
  EXPECT_EQ(LastField(game_, "heroids"), "3;1;;;");
  EXPECT_EQ(ArenaManager::Instance()->liGeneralArenaDeck, (Slots{3, 1, 0, 0, 0}));
  EXPECT_FALSE(EditorOpen());
  Close();

  // The world-arena deck.
  bool reopened = false;
  TroopEditorServices::ReopenWorldArenaFight = [&reopened] { reopened = true; };
  Open(Mode::ARENA_HIGH, true);
  ASSERT_TRUE(Tap(5));
  Answer(Area::WorldArena, Action::UpdateDeck, "");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick();
  EXPECT_EQ(game_.requests().back().path, "/WorldArena/UpdateDeck");
  EXPECT_EQ(LastField(game_, "heroids"), "5;;;;");
  EXPECT_EQ(ArenaManager::Instance()->liWorldArenaDeck, (Slots{5, 0, 0, 0, 0}));
  EXPECT_TRUE(reopened);
  Close();

  // A new preset from an empty troop page row, then an existing preset overwritten.
  int changes = 0;
  HeroTroopPopup_New::OnChangeTroopEvent.add([&changes] { ++changes; });
  // With no stored presets, the check for the same heroes in another preset cannot refuse this
  // save.
  TroopManager::Instance()->m_liCurTroop->clear();
  editor = GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
  // Index 0 marks a preset the server does not know yet, so saving goes to Make. The answer gives
  // it index 60, and the next part, opened with 60, goes to UpdateHeroes.
  editor->InitializePopupForTroopMode(StoredPreset(0, "Team 1", ""), Mode::NONE);
  tick();
  ASSERT_TRUE(Tap(2));
  Answer(Area::Troop, Action::Make, R"("troop":{"index":60,"name":"Team 1","heroids":"2;;;;"})");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick();
  EXPECT_EQ(game_.requests().back().path, "/Troop/Make");
  EXPECT_EQ(LastField(game_, "name"), "Team 1");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(EditorOpen());
  Close();

  editor = GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
  editor->InitializePopupForTroopMode(StoredPreset(60, "Team 1", "2;;;;"), Mode::NONE);
  tick();
  // Destroying the last editor cleared the event.
  HeroTroopPopup_New::OnChangeTroopEvent.add([&changes] { ++changes; });
  // The preset's hero 2 is loaded on place 0, so the tap on 6 fills place 1 and gives "2;6;;;".
  EXPECT_EQ(Heroes(), (Slots{2, 0, 0, 0, 0}));
  ASSERT_TRUE(Tap(6));
  Answer(Area::Troop, Action::UpdateHeroes, R"("index":60,"heroids":"2;6;;;")");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick();
  EXPECT_EQ(game_.requests().back().path, "/Troop/UpdateHeroes");
  EXPECT_EQ(LastField(game_, "index"), "60");
  // The counter runs on from the first save: one change for the new preset and one for the
  // overwritten one.
  EXPECT_EQ(changes, 2);
  // The event is static and its handler refers to the local counter, so it has to be emptied
  // before the test returns.
  HeroTroopPopup_New::OnChangeTroopEvent.clear();
}

// Opening the panel requests the presets, and its rows appear in the order of the answer, A before
// B.
TEST_F(TroopStart, APresetLoadedFromThePanelReplacesTheLineUp) {
  TroopEditorServices::IsUnlockTroop = [] { return true; };
  Answer(
      Area::Troop, Action::Load,
      R"("troops":[{"index":11,"name":"A","heroids":"4;5"},{"index":12,"name":"B","heroids":"1;;;;"}])");
  Open(Mode::CAMPAIN);
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/TeamTroop"));
  Done();
  tick();
  EXPECT_EQ(game_.requests().back().path, "/Troop/Load");
  // The panel takes the place of the picking list, so exactly one of the two is visible.
  EXPECT_TRUE(Shown("TroopParent"));
  EXPECT_FALSE(Shown("SelectParent"));
  // The line-up (hero 1) is preset B: the save button glows.
  EXPECT_TRUE(Shown("SaveEffect"));
  engine::SceneObject* first = editor->m_HeroTroopContent->GetInstanceObject(0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(drv::click(first));
  tick();
  // Preset A replaces the whole line-up and is not merged into it: hero 1 is gone, and the three
  // places that "4;5" does not name are empty.
  EXPECT_EQ(Heroes(), (Slots{4, 5, 0, 0, 0}));
  EXPECT_EQ(editor->m_CurTroopInfo->index, 11);
}

}  // namespace
}  // namespace trooptest
