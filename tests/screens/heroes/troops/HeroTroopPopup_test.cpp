// The formation editor's line-up on an editor opened from its template, worked through the UI
// driver: taps on the picking list fill the slots in order under the placement rules (one hero
// per unit type, at most one other player's hero, the day's mercenary allowance), a tap on a
// placed hero or its place removes it, dragging a hero onto another place swaps or moves it, the
// ally power and the faction-buff widgets follow, and the buff group flashes only when the
// active buffs change.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "TroopFixture.h"
#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "screens/heroes/troops/TroopFactionBuffSet.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/UiWorld.h"

namespace trooptest {
namespace {

using Slots = std::vector<int32_t>;

// Heroes 1 and 7 share type 101, which gives the one-per-type rule a second copy to refuse. The
// tests open the editor themselves, after setting up rentals, counts or carried heroes where a
// case needs them.
class TroopEditor : public TroopScreenTest {
 protected:
  // The base set-up runs first because it loads the unit tables and logs the player in. The roster
  // then goes into the hero manager on top of that state.
  void SetUp() override {
    TroopScreenTest::SetUp();
    // Heroes 1 to 6 of types 101 to 106; hero 7 another 101.
    Roster({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}, {7, 101}});
  }
  // (dimmed, marked) of the hero's setting after the editor re-evaluated them all.
  std::pair<bool, bool> Marks(int32_t heroid, int64_t player = 0) {
    // Slots written straight through SetIndex are judged here, so the settings are recomputed
    // before one is read. A hero without a setting reads as (true, true), which fails a case that
    // expects a free hero or a dimmed, unmarked one.
    editor->SetAllTroopSettings();
    auto setting = editor->GetTroopSetting(heroid, player);
    return setting ? std::pair{setting->isShade, setting->isSelected} : std::pair{true, true};
  }
};

TEST_F(TroopEditor, SettingsDimOtherCopiesOtherPlayersAndSpentMercenaries) {
  struct Slot {
    int32_t tableid, heroid;
    int64_t player;
  };
  struct Hero {
    int32_t heroid;
    int64_t player;
    bool shade, selected;
  };
  // The line-up is written slot by slot instead of being tapped in, so a case can state a position
  // directly and check the marks apart from the tap handling.
  struct Case {
    const char* name;
    int32_t campaignUses;
    std::vector<Slot> slots;
    std::vector<Hero> heroes;
  };
  // In the second case slot 0 holds hero 1 of type 101: hero 7, also a 101, is dimmed but not
  // marked, while hero 2 of type 102 stays free. In the third, mercenary 30 of player 40 dims
  // mercenary 31 of player 41 although type 104 is still unused.
  const Case cases[] = {
      {"empty line-up: all free",
       3,
       {},
       {{1, 0, false, false}, {7, 0, false, false}, {30, 40, false, false}}},
      {"a placed unit type dims every copy and marks only the placed one",
       3,
       {{101, 1, 0}},
       {{1, 0, true, true}, {7, 0, true, false}, {2, 0, false, false}, {30, 40, false, false}}},
      {"one other player's hero dims the other mercenaries, not own heroes",
       3,
       {{103, 30, 40}},
       {{30, 40, true, true}, {31, 41, true, false}, {2, 0, false, false}}},
      {"a spent allowance dims every mercenary",
       0,
       {},
       {{30, 40, true, false}, {31, 41, true, false}, {1, 0, false, false}}},
      {"the same unit type dims a mercenary before the allowance does",
       0,
       {{104, 4, 0}},
       {{31, 41, true, false}, {4, 0, true, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rentals and the allowance are set before Open, so the editor is built on this case's state
    // and not on the previous one's.
    Rentals({MakeRent(30, 103, 40), MakeRent(31, 104, 41)});
    MercenaryManager::Instance()->UseMercenary.campaign = c.campaignUses;
    Open(Mode::CAMPAIN);
    editor->ResetSelectAll();
    for (size_t i = 0; i < c.slots.size(); ++i)
      editor->SetIndex(static_cast<int32_t>(i), c.slots[i].tableid, c.slots[i].heroid,
                       c.slots[i].player);
    for (const Hero& h : c.heroes) {
      SCOPED_TRACE(h.heroid);
      EXPECT_EQ(Marks(h.heroid, h.player), (std::pair{h.shade, h.selected}));
    }
    Close();
  }
}

TEST_F(TroopEditor, SetIndexWithAnEmptyTableClearsThePlayer) {
  // (A slot written with table 0 keeps its hero id; the text still names it.)
  Open(Mode::CAMPAIN);
  // The arguments are slot, table id, hero id and player id. Slot 2 is the third entry, so the
  // player list becomes 0, 0, 40, 0, 0.
  editor->SetIndex(2, 103, 30, 40);
  EXPECT_EQ(editor->m_CurPlayerIDList, (std::vector<int64_t>{0, 0, 40, 0, 0}));
  // Table id 0 marks the slot empty, so the player is stored as 0 even though 40 is passed. Hero
  // id 30 stays behind, as the checks below show.
  editor->SetIndex(2, 0, 30, 40);
  EXPECT_EQ(editor->m_CurPlayerIDList, (std::vector<int64_t>{0, 0, 0, 0, 0}));
  editor->SetIndex(5, 101, 1, 0);  // beyond the slots: nothing
  EXPECT_EQ(Heroes(), (Slots{0, 0, 30, 0, 0}));
  // The text joins the five hero ids with semicolons and writes a 0 as nothing, so 0, 0, 30, 0, 0
  // becomes four separators around one number.
  EXPECT_EQ(editor->ReturnAllayHeroIDListToString(), ";;30;;");
}

TEST_F(TroopEditor, TapsFillTheSlotsInOrderUnderTheRules) {
  Open(Mode::CAMPAIN);
  for (int32_t hero : {1, 2, 3}) ASSERT_TRUE(Tap(hero));
  EXPECT_EQ(Heroes(), (Slots{1, 2, 3, 0, 0}));
  EXPECT_EQ(editor->m_CurTableIDList, (Slots{101, 102, 103, 0, 0}));
  // Hero 7 is another 101: dimmed, and its tap does nothing.
  EXPECT_TRUE(Row(7)->IsShaded);
  EXPECT_FALSE(Row(7)->IsSelected);
  EXPECT_TRUE(Row(1)->IsSelected);
  // Tap returns true when the row exists and the driver's click succeeds. It says nothing about
  // the hero being accepted, so a refusal has to be read from the line-up.
  ASSERT_TRUE(Tap(7));
  EXPECT_EQ(Heroes(), (Slots{1, 2, 3, 0, 0}));
  // A tap on the placed hero 2 removes it; the next tap fills its slot.
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(Heroes(), (Slots{1, 0, 3, 0, 0}));
  EXPECT_FALSE(Row(2)->IsShaded);
  // The gap at slot 1 comes before the free slots 3 and 4, so hero 4 lands there. Heroes 1 and 3
  // keep their positions; removing a hero does not shift the others.
  ASSERT_TRUE(Tap(4));
  EXPECT_EQ(Heroes(), (Slots{1, 4, 3, 0, 0}));
  // Hero 2 can return because its removal released type 102. Slots 3 and 4 are the free ones left,
  // and they fill in tap order.
  for (int32_t hero : {2, 5}) ASSERT_TRUE(Tap(hero));
  EXPECT_EQ(Heroes(), (Slots{1, 4, 3, 2, 5}));
  EXPECT_TRUE(editor->CheckUnitFully());
  EXPECT_EQ(editor->GetEmptyIndex(), HeroTroopPopup_New::NO_EMPTY_INDEX);
  // A sixth hero of a free unit type: the line-up is full, nothing happens.
  ASSERT_TRUE(Tap(6));
  EXPECT_EQ(Heroes(), (Slots{1, 4, 3, 2, 5}));
  EXPECT_EQ(editor->ReturnAllayHeroIDListToString(), "1;4;3;2;5");
}

// Each case separates being listed from being accepted: with no uses left, a mercenary still has a
// row in the modes that list them, but a tap on it leaves slot 0 empty.
TEST_F(TroopEditor, MercenariesAreListedAndAllowedByMode) {
  struct Case {
    Mode mode;
    int32_t uses;  // of the mode's own count
    bool listed;
    bool placed;  // a tap on mercenary 30 places it
  };
  const Case cases[] = {
      {Mode::CAMPAIN, 2, true, true},        {Mode::CAMPAIN, 0, true, false},
      {Mode::TOWER, 1, true, true},          {Mode::TOWER, 0, true, false},
      {Mode::TOWER_FACTION, 0, true, false}, {Mode::GUILD_HUNT, 1, true, true},
      {Mode::GUILD_HUNT, 0, true, false},    {Mode::ARENA, 0, false, false},
      {Mode::MAZE, 0, false, false},         {Mode::WORLDBOSS, 0, false, false},
      {Mode::PVE_RANKING, 0, false, false},  {Mode::NONE, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode) + " uses " + std::to_string(c.uses));
    Rentals({MakeRent(30, 103, 40), MakeRent(31, 104, 41)});
    D::SModeCount& counts = MercenaryManager::Instance()->UseMercenary;
    // The counts start from a fresh SModeCount, then the three mercenary modes' counts get the
    // same value, so a case need not say which count its mode reads.
    counts = D::SModeCount{};
    counts.campaign = counts.tower = counts.guildboss = c.uses;
    Open(c.mode);
    EXPECT_EQ(Row(30, 40) != nullptr, c.listed);
    EXPECT_EQ(editor->m_HeroInventoryPage->IsUseMercenaryHero(), c.listed);
    if (c.listed) {
      ASSERT_TRUE(Tap(30, 40));
      EXPECT_EQ(Heroes()[0], c.placed ? 30 : 0);
      EXPECT_EQ(editor->m_CurPlayerIDList[0], c.placed ? 40 : 0);
      // With one mercenary placed, every other one is dimmed; own heroes still go in.
      ASSERT_TRUE(Tap(31, 41));
      // Mercenary 31 is refused in both outcomes, either because 30 already takes the place for
      // another player's hero or because no use is left. Hero 1 therefore goes to slot 1 behind
      // the mercenary, or to slot 0 when none was placed.
      ASSERT_TRUE(Tap(1));
      EXPECT_EQ(Heroes(), c.placed ? (Slots{30, 1, 0, 0, 0}) : (Slots{1, 0, 0, 0, 0}));
      EXPECT_TRUE(Row(31, 41)->IsShaded);
    }
    Close();
  }
}

TEST_F(TroopEditor, CarriedHeroesWithoutHpStayOutOfDungeonAndLabyrinth) {
  auto& dungeon = DungeonManager::Instance()->m_dungeonHeroList;
  // HP is counted in thousandths of a percent, so 50000 is half and 100000 is full. Hero 40 is not
  // in the roster, so its row can only come from this carried list.
  dungeon = {ConditionHeroData(MakeHero(1, 101), 50000, 0, false),
             ConditionHeroData(MakeHero(2, 102), 0, 0, false),
             ConditionHeroData(MakeHero(3, 103), 500, 0, false),  // 0.5 percent: refused
             ConditionHeroData(MakeHero(40, 104), 100000, 0, true)};
  auto& maze = MazeManager::Instance()->m_mazeHeroDataList;
  // The labyrinth draws its limit elsewhere: hero 3 with 500 is listed here, while the dungeon
  // refuses the same value. Hero 1 with 0 is left out.
  maze = {ConditionHeroData(MakeHero(1, 101), 0, 0, false),
          ConditionHeroData(MakeHero(3, 103), 500, 0, false)};
  struct Case {
    Mode mode;
    std::set<int32_t> listed;
    Slots afterTaps;  // tapping heroes 1, 2, 3, 40
  };
  const Case cases[] = {
      {Mode::DUNGEON, {1, 40}, {1, 40, 0, 0, 0}},
      {Mode::MAZE, {3}, {3, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    Open(c.mode);
    // A set makes the comparison independent of the order in which the list sorts its rows.
    std::set<int32_t> listed;
    for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList())
      listed.insert(row->GetUnitHeroID());
    EXPECT_EQ(listed, c.listed);
    // The carried heroes' rows show their HP and MP bars and the mate mark.
    for (int32_t hero : c.listed) {
      // The cast tells the carried-hero row type from the plain one. It must succeed here and fail
      // after the switch to another mode below.
      auto* row = dynamic_cast<HeroSlotMaze*>(Row(hero));
      ASSERT_NE(row, nullptr) << hero;
      const ConditionHeroData* state = c.mode == Mode::DUNGEON
                                           ? DungeonManager::Instance()->FindConditionHero(hero)
                                           : MazeManager::Instance()->FindMazeHeroData(hero);
      EXPECT_FLOAT_EQ(row->m_hpSlider->value(), state->GetHpPercent1()) << hero;
      EXPECT_EQ(row->m_mateMark->active_self(), state->isMate) << hero;
    }
    // The results are ignored on purpose: a hero left off the list has no row, so Tap returns
    // false for it.
    for (int32_t hero : {1, 2, 3, 40}) Tap(hero);
    EXPECT_EQ(Heroes(), c.afterTaps);
    // A stored line-up naming a hero without HP loads without it.
    editor->ResetSelectAll();
    // The line-up was emptied first, so a 0 in slot 0 cannot be confused with the hero tapped in
    // earlier. Hero 2 has zero HP in the dungeon list and is absent from the labyrinth list, and
    // both lead to the same empty slot.
    editor->SetPreviewAllyCharacter(0, 2, 0, true);
    EXPECT_EQ(Heroes()[0], 0);
    // Another mode lists the roster in plain rows again.
    editor->m_HeroInventoryPage->Init(Mode::CAMPAIN);
    // Hero 5 is in the roster but in neither carried list, so finding its row proves that Init
    // switched the source of the list.
    ASSERT_NE(Row(5), nullptr);
    EXPECT_EQ(dynamic_cast<HeroSlotMaze*>(Row(5)), nullptr);
    Close();
  }
}

TEST_F(TroopEditor, ALongPressOnACarriedHeroAsksForItsHeroPopup) {
  // The popup's template and registration must be in place before the press, since the popup is
  // expected to be showing right after it.
  engine::TemplateRegistry::add("UI/Popup/HeroManagePopup",
                                uitest::BuildTraceWindow<HeroManagePopup>);
  HeroManagePopup::Register();
  DungeonManager::Instance()->m_dungeonHeroList = {
      ConditionHeroData(MakeHero(1, 101), 50000, 0, false),
      ConditionHeroData(MakeHero(40, 104), 100000, 0, true)};
  MazeManager::Instance()->m_mazeHeroDataList = {
      ConditionHeroData(MakeHero(3, 103), 50000, 0, false),
      ConditionHeroData(MakeHero(41, 102), 50000, 0, true)};
  struct Case {
    Mode mode;
    int32_t hero;
    std::string request;
  };
  // The player's own heroes and the mates take different calls: in the dungeon, hero 1 goes
  // through InitalizeHero_Dungeon and mate 40 through InitalizeDungeon. The labyrinth splits
  // heroes 3 and 41 the same way.
  const Case cases[] = {
      {Mode::DUNGEON, 1, "InitalizeHero_Dungeon(1,0,true,false)"},
      {Mode::DUNGEON, 40, "InitalizeDungeon(40,true)"},
      {Mode::MAZE, 3, "InitalizeHero(3,0,false,false)"},
      {Mode::MAZE, 41, "InitalizeMaze(41,true)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    Open(c.mode);
    HeroSlotInventory* row = Row(c.hero);
    ASSERT_NE(row, nullptr);
    // The press goes to the row's LongPress child, not to the row object that Tap clicks.
    engine::SceneObject* hold = row->object().find("Cache/Button/LongPress");
    ASSERT_NE(hold, nullptr);
    ASSERT_TRUE(drv::hold(hold, 1.1));
    auto* popup = GuiManager::Instance()->Find<HeroManagePopup>();
    ASSERT_NE(popup, nullptr);
    // Comparing the whole list also catches a second request raised by the same press.
    EXPECT_EQ(popup->m_Requests, std::vector<std::string>{c.request});
    Close();
  }
}

TEST_F(TroopEditor, TheAllyPowerFollowsEveryChange) {
  Open(Mode::CAMPAIN);
  const auto bonus = BattleStageManager::Instance()->GetCurrentStatBonusForTroop(true);
  // The expected powers are computed with the troop stat bonus instead of being written as
  // numbers, so they follow the tables. The total must be their plain sum.
  const int64_t one =
      Helper_Hero::GetTotalPowerHero(HeroManager::Instance()->FindHerobyHeroID(1), bonus, 0);
  const int64_t two =
      Helper_Hero::GetTotalPowerHero(HeroManager::Instance()->FindHerobyHeroID(2), bonus, 0);
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(editor->m_nCurTotalPowerAlly, one + two);
  EXPECT_EQ(drv::text_of("Front/HeroTroopPopup_New/AllyPower"),
            Helper_Currency::ChangeMeasureToNumber(one + two));
  ASSERT_TRUE(drv::click(Place(0)));  // a tap on the place removes hero 1
  EXPECT_EQ(Heroes(), (Slots{0, 2, 0, 0, 0}));
  EXPECT_EQ(editor->m_nCurTotalPowerAlly, two);
}

TEST_F(TroopEditor, DragsSwapMoveOrLeaveTheHeroes) {
  struct Case {
    const char* name;
    int32_t from;
    engine::ui::Vec2 by;
    int steps;
    Slots after;
  };
  const float pitch = TroopTemplates::kPlacePitch;
  // Distances are multiples of the gap between places. Three gaps take hero 1 from place 0 to
  // place 3 and pass over hero 2 on the way; hero 2 must still end in slot 1, so a place merely
  // crossed is not swapped. Twelve steps keep each step at a quarter of a gap, as in the one-gap
  // drags.
  const Case cases[] = {
      {"onto a hero: they swap", 0, {pitch, 0}, 4, {2, 1, 0, 0, 0}},
      {"back onto the right neighbour from the other side", 1, {-pitch, 0}, 4, {2, 1, 0, 0, 0}},
      {"onto an empty place: it moves", 0, {3 * pitch, 0}, 12, {0, 2, 0, 1, 0}},
      {"away from every place: nothing", 0, {0, 3 * pitch}, 4, {1, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(Mode::CAMPAIN);
    // Each case starts from heroes 1 and 2 in slots 0 and 1, which is the line-up that a drag
    // without a target must leave unchanged.
    ASSERT_TRUE(Tap(1));
    ASSERT_TRUE(Tap(2));
    ASSERT_TRUE(drv::drag(Place(c.from), c.by, c.steps));
    EXPECT_EQ(Heroes(), c.after);
    // The views follow the line-up, each moving part back at its place.
    for (int32_t slot = 0; slot < 5; ++slot) {
      const auto* place = Place(slot)->get_component<TroopCharacterViewEntity>();
      EXPECT_EQ(place->IsEmpty, c.after[static_cast<size_t>(slot)] == 0) << slot;
      EXPECT_EQ(place->m_TransMove->anchored_position.x, 0.0f) << slot;
    }
    Close();
  }
}

// The group is driven directly, not through a driver drag, so the preview can be checked between
// two moves. The calls keep the order of a real touch: start, drag, end.
TEST_F(TroopEditor, DraggingBackHomeCancelsThePreviewedSwap) {
  Open(Mode::CAMPAIN);
  ASSERT_TRUE(Tap(1));
  ASSERT_TRUE(Tap(2));
  TroopCharacterViewGroup_New& group = *editor->m_AllyGroup;
  auto* home = Place(0)->get_component<TroopCharacterViewEntity>();
  auto* next = Place(1)->get_component<TroopCharacterViewEntity>();
  // The origin is a place's resting point, while GetPosition follows the preview. Keeping the
  // origin gives the drag its target and later shows that the neighbour has returned.
  const engine::Vec3 there = next->GetOriginPosition();
  group.TouchStart();
  group.DragUnit(0, {there.x, there.y});
  EXPECT_EQ(group.m_nChangedEntityIndex, 1);
  // The target previews the swap on the dragged hero's place.
  EXPECT_NEAR(next->GetPosition().x, home->GetOriginPosition().x, 1e-4);
  const engine::Vec3 back = home->GetOriginPosition();
  group.DragUnit(0, {back.x, back.y});
  // An index of -1 means that no swap is pending, so ending the touch from here leaves the line-up
  // as it was.
  EXPECT_EQ(group.m_nChangedEntityIndex, -1);
  EXPECT_NEAR(next->GetPosition().x, there.x, 1e-4);
  group.TouchEndWithDrag(false);
  EXPECT_EQ(Heroes(), (Slots{1, 2, 0, 0, 0}));
}

TEST_F(TroopEditor, APlacedHeroIgnoresTapsWhileATutorialPlays) {
  Open(Mode::CAMPAIN);
  ASSERT_TRUE(Tap(1));
  // A tutorial window shows.
  TutorialManager::Instance()->m_currTutorialWindow = engine::create_object("TutorialWindow");
  // The click itself succeeds; what the tutorial blocks is the removal. The same click removes the
  // hero once the window is gone.
  ASSERT_TRUE(drv::click(Place(0)));
  EXPECT_EQ(Heroes(), (Slots{1, 0, 0, 0, 0}));
  // The object is destroyed through the pointer before the pointer is reset, because afterwards
  // there would be nothing left to pass to destroy.
  engine::destroy(TutorialManager::Instance()->m_currTutorialWindow.get());
  TutorialManager::Instance()->m_currTutorialWindow.reset();
  ASSERT_TRUE(drv::click(Place(0)));
  EXPECT_EQ(Heroes(), (Slots{0, 0, 0, 0, 0}));
}

// The distance is a static function of the mode, so no fixture or editor is needed. The exact
// float comparison holds because plain constants are expected, not computed values.
TEST(TroopViewDistance, ByMode) {
  const std::pair<Mode, float> cases[] = {
      {Mode::GUILD_WAR, 0.17f}, {Mode::WORLDBOSS, 0.4f}, {Mode::PVE_RANKING, 0.35f},
      {Mode::GUILD_HUNT, 0.5f}, {Mode::DUNGEON, 0.5f},   {Mode::CAMPAIN, 0.5f},
      {Mode::NONE, 0.5f},
  };
  for (auto [mode, distance] : cases)
    EXPECT_EQ(TroopCharacterViewGroup_New::PositionChangeDistance(mode), distance)
        << engine::enum_name(mode);
}

TEST_F(TroopEditor, TheBuffGroupFlashesOnlyWhenTheActiveBuffsChange) {
  Open(Mode::CAMPAIN);
  engine::ui::CanvasGroup* group = editor->m_FactionBuffEffectGroup.get();
  // Collects the keys of the active widgets in list order, so the expected lists also fix the
  // order in which the buffs are shown.
  auto keys = [&] {
    std::vector<std::string> out;
    for (const auto& widget : editor->m_FactionBuffSetList) {
      if (widget->object().active_self()) out.push_back(widget->m_LocalizeString->Key());
    }
    return out;
  };
  struct Step {
    const char* name;
    int32_t tap;
    bool flash;
    std::vector<std::string> shown;
  };
  // The steps build on one another, and a second tap on a hero removes it. After the tap on 5 the
  // line-up holds 2, 1, 3 and 5: fire heroes 1 and 3 give the first buff and dark hero 5 the
  // second. Removing 2 changes neither, while removing 3 breaks the pair.
  const Step steps[] = {
      {"the first result flashes, even without buffs", 2, true, {}},
      {"one fire hero: still none", 1, false, {}},
      {"two fire heroes: the same-faction buff", 3, true, {"factionbuff_16"}},
      {"a dark hero adds its buff", 5, true, {"factionbuff_16", "factionbuff_5"}},
      {"the wind hero leaves: the same buffs", 2, false, {"factionbuff_16", "factionbuff_5"}},
      {"a fire hero leaves: the dark buff alone", 3, true, {"factionbuff_5"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // A flash starts by setting alpha to 0, so a value that is neither 0 nor 1 is planted before
    // the tap. Finding 0 right after it, before time advances, means that a flash began.
    group->alpha = 0.7f;
    ASSERT_TRUE(Tap(s.tap));
    EXPECT_EQ(group->alpha == 0.0f, s.flash);
    EXPECT_EQ(keys(), s.shown);
  }
  // The flash: up 3 and visible over 0.5 s, faded from 1 s on over 0.2 s.
  const float rest = editor->m_vecOriginFactionBuffGroupPOS.y;
  ASSERT_TRUE(Tap(3));  // the fire pair again: a change
  // 520 ms is just past the half-second rise. Upward is negative y here, hence rest minus 3. The
  // next 800 ms bring the total to 1320 ms, past the end of the fade at 1200 ms.
  tick(520);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(engine::ui::rect_of(group->object()).local_position().y, rest - 3.0f);
  tick(800);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // The next flash starts from the resting place again.
  ASSERT_TRUE(Tap(3));
  EXPECT_FLOAT_EQ(engine::ui::rect_of(group->object()).local_position().y, rest);
}

TEST_F(TroopEditor, TheBuffWidgetShowsOneIconCopyAndTheBuffsName) {
  Open(Mode::CAMPAIN);
  TroopFactionBuffSet* widget = editor->m_FactionBuffSetList[0].get();
  engine::SceneObject* icon = drv::find("Front/HeroTroopPopup_New/AllyBuffs/Icon");
  ASSERT_NE(icon, nullptr);
  const size_t children = widget->object().children().size();
  // Id 0 means no buff: the widget gains no icon child and its text key is empty.
  widget->Initialize(0, icon);
  EXPECT_EQ(widget->object().children().size(), children);
  EXPECT_EQ(widget->m_LocalizeString->Key(), "");
  // Repeated calls must not pile up icons, so three rounds still leave one child more than at the
  // start.
  for (int i = 0; i < 3; ++i) widget->Initialize(84, icon);
  EXPECT_EQ(widget->m_LocalizeString->Key(), "factionbuff_16");
  EXPECT_EQ(widget->object().children().size(), children + 1);
  engine::SceneObject* copy = widget->m_BuffIconObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sibling_index(), 0);
  EXPECT_TRUE(copy->active_self());
  // The copied icon's graphics take no raycasts, so the icon does not catch taps meant for what
  // lies beneath it.
  for (auto* image : copy->components_in_children<engine::ui::Graphic>(true))
    EXPECT_FALSE(image->raycast_target);
  widget->Initialize(200, icon);  // an id the enumeration does not name: its digits
  EXPECT_EQ(widget->m_LocalizeString->Key(), "200");
  EXPECT_EQ(widget->object().children().size(), children + 1);
}

}  // namespace
}  // namespace trooptest
