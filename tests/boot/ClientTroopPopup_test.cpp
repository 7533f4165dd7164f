// The battle scene's troop popup request opens the formation editor of the battle's mode, for
// the battle (not a defence deck): the ranked PvE, world-boss and guild-war variants for their
// modes, the base editor for the others. The guild-war editor registers where the tactic popup
// finds it. What the editor asks of the contents, as start-up installs it, against the loopback
// game server: the preset toggle once the troop content is unlocked, the tower title's floor, the
// faction tower's and the event boss's start refusals, the labyrinth's start on auto and the
// arena tutorial's save step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientBattleSceneServices.h"
#include "boot/ClientServerWorld.h"
#include "boot/ClientServicesWorld.h"
#include "content/arena/ArenaManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/tower/StagetowerManager.h"
#include "engine/ui/driver.h"
#include "localization/LocalizeManager.h"
#include "model/HeroClientRecords.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/TowerTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using Mode = Battle::GameModeType;
using gametest::Action;
using gametest::Area;

// Opens the formation editor in two ways: through the battle scene's service, to see which window
// each mode gets, and directly, to see how the open window behaves. The second fixture builds
// tables and a roster whose ids match, stores a line-up for the mode, shows the editor and lets
// one frame pass; its tests then click by window path and read back the toast, the editor's state
// or the raised tutorial steps. The editor keeps its mode in static members, so both fixtures
// reset them before their base tears down.
class ClientTroopPopupTest : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    ClientServicesWorld::SetUp();
    // The log is static, so lines from an earlier test would still be in it.
    ClientBattleSceneServices::OpenedLog.clear();
  }
  void TearDown() override {
    HeroTroopPopup_New::CurGameMode = Mode::NONE;
    ClientServicesWorld::TearDown();
  }
};

TEST_F(ClientTroopPopupTest, TheBattleModeOpensItsEditor) {
  ClientBattleSceneServices services;
  struct Case {
    Mode mode;
    // Find takes the window's type as a template argument, so each case brings its own lookup,
    // returned as the common base pointer.
    GuiBase* (*find)(GuiManager&);
  };
  // CAMPAIN and TOWER stand for the modes without an editor of their own; both look for the base
  // type.
  const Case cases[] = {
      {Mode::CAMPAIN, [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_New>(); }},
      {Mode::TOWER, [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_New>(); }},
      {Mode::PVE_RANKING,
       [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_PVE_Ranking>(); }},
      {Mode::WORLDBOSS,
       [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_WorldBoss>(); }},
      {Mode::GUILD_WAR,
       [](GuiManager& g) -> GuiBase* { return g.Find<HeroTroopPopup_GuildWar>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    services.ShowTroopPopup(c.mode);
    // The newest line must name this case's mode, for example "ShowTroopPopup TOWER".
    EXPECT_EQ(ClientBattleSceneServices::OpenedLog.back(),
              "ShowTroopPopup " + engine::enum_name(c.mode));
    GuiBase* shown = c.find(*gui);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(HeroTroopPopup_New::CurGameMode, c.mode);
    EXPECT_FALSE(HeroTroopPopup_New::IsDefenseMode);
    // The registered pointer has to be the very window on show, not merely one of the same type.
    if (c.mode == Mode::GUILD_WAR) {
      EXPECT_EQ(BattleStageManager::Instance()->CurrentTroopPopup_GuildBattle.get(),
                gui->Find<HeroTroopPopup_GuildWar>());
    }
    // Each case starts from closed windows; otherwise the editor opened for CAMPAIN could pass for
    // the one TOWER asks for, as both have the same type.
    gui->HideGuiBaseAll(true);
  }
}

// Heroes 1 (type 101, fire) and 2 (type 102, wind). The troop content opens past chapter 3; the
// general tower has a floor 4; the fire tower allows three battles a day.
class ClientTroopEditorServices : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    // The unit ids 101 and 102 are what the roster's tableid refers to, and the factions here
    // agree with the heroes' own.
    for (auto [id, faction] : {std::pair{101, 1}, std::pair{102, 2}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = unit->OriginUnitID = id;
      unit->UnitType = "HERO";
      unit->FactionID = faction;
      unit->Enable = true;
    }
    // The quest id C3 ties this row to the unlock condition below, which names the quest and not
    // the chapter number.
    auto chapter = registrytest::AddRow(group->QuestChapterClearTable);
    chapter->Index = 1;
    chapter->QuestID = "C3";
    chapter->ChapterID = 3;
    registrytest::AddContentUnlock(*group, "Troop", 13, "ChapterClear", "C3");
    // A new table replaces the group's own, so the two towers below are its only rows.
    group->TowerTable = std::make_shared<TableData::TowerTable>();
    // The first element spells out std::tuple to fix the list's element type; the second is
    // converted to it. The last number is the daily limit, 3 for the fire tower.
    for (auto [name, faction, limit] : {std::tuple{"NORMALTOWER", 0, 0}, {"FIRETOWER", 1, 3}}) {
      auto tower = registrytest::AddRow(group->TowerTable);
      tower->TowerId = name;
      tower->EnterDay = "ALL";
      tower->UseFaction = faction;
      tower->DailyChallengeFloor = limit;
    }
    // Floor 4 is the one the title test sets as the account's current floor.
    auto floor = registrytest::AddRow(group->TowerNormalTable);
    floor->FloorID = 4;
    floor->BattleID = 1004;
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    auto roster = MakeSharedList<Shared<D::SHero>>();
    // The first number is the hero id, which line-ups and decks use; the second is the table id of
    // the unit row. Mixing them up would name heroes the roster lacks.
    for (auto [id, table, faction] : {std::tuple{1, 101, 1}, {2, 102, 2}}) {
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = id;
      hero->tableid = table;
      hero->factionid = faction;
      hero->level = 10;
      hero->grade = 1;
      roster->push_back(hero);
    }
    HeroManager::Instance()->SetHeroList(roster);
  }
  // A defence deck or a mode set by one test would otherwise still be in these statics when the
  // next one opens an editor.
  void TearDown() override {
    HeroTroopPopup_New::CurGameMode = Mode::NONE;
    HeroTroopPopup_New::IsDefenseMode = HeroTroopPopup_New::IsTroopMode = false;
    ClientServerWorld::TearDown();
  }
  // The editor opened for the mode, the mode's last line-up being these heroes.
  HeroTroopPopup_New* Open(Mode mode, bool defence, const std::vector<int32_t>& lastLineUp) {
    // Slots are optionals; each id given fills one, and an empty list leaves no slots at all.
    auto selection = MakeSharedList<std::optional<Battle::HeroSelectValue>>();
    for (int32_t id : lastLineUp) selection->push_back(Battle::HeroSelectValue(id, 0));
    // Stored before the editor is initialized, which takes its first heroes from here: {1, 2} puts
    // hero 1 in the first slot.
    BattleStageManager::Instance()->SetHeroSelectList(mode, selection);
    auto* editor = gui->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
    // A null editor is passed on, so that the caller's assertion reports it.
    if (editor) editor->InitializePopup(mode, defence);
    tick();
    return editor;
  }
  bool EditorOpen() const { return gui->IsShowExistGUI<HeroTroopPopup_New>(); }
  // Gives the text's key, not its translation, and an empty string when no toast is on show.
  std::string Toast() const {
    auto* toast = gui->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() ? toast->m_ViewText->key : "";
  }
};

TEST_F(ClientTroopEditorServices, ThePresetToggleShowsOnceTheTroopContentIsUnlocked) {
  struct Case {
    const char* what;
    int32_t chapter;
    Mode mode;
    bool toggle;
  };
  const Case cases[] = {
      {"in chapter 3 the content is locked", 3, Mode::CAMPAIN, false},
      {"past chapter 3 it is open", 4, Mode::CAMPAIN, true},
      {"open, but the faction tower has no presets", 4, Mode::TOWER_FACTION, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The chapter is set before the editor opens. Chapter 3 is the one to be cleared, so standing
    // in it keeps the content locked and 4 opens it.
    AccountManager::Instance()->UpdateChapter(0, c.chapter);
    ASSERT_NE(Open(c.mode, false, {1}), nullptr);
    EXPECT_EQ(drv::visible("Front/HeroTroopPopup_New/TeamTroop"), c.toggle);
    gui->HideGuiBaseAll(true);
  }
}

TEST_F(ClientTroopEditorServices, TheTowerTitleNamesTheCurrentFloor) {
  LocalizeManager* localize = LocalizeManager::Instance();
  localize->ChangeLocale(LocaleLanguageType::English, false, true, false);
  // The floor number replaces the whole marker, angle brackets included: floor 4 turns "Floor
  // <%1%>" into "Floor 4".
  ASSERT_TRUE(localize->InitLocalizeCmd("ui_localize_stagetower_floor", "Floor <%1%>").ok());
  AccountManager::Instance()->UpdateTowerFloor(0, 4);
  HeroTroopPopup_New* editor = Open(Mode::TOWER, false, {1});
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(drv::text_of("Front/HeroTroopPopup_New/StageName"), "Floor 4");
}

TEST_F(ClientTroopEditorServices, TheStartIsRefusedForAWrongFactionAUsedUpDayAndAnEndedBoss) {
  struct Case {
    Mode mode;
    std::vector<int32_t> lineUp;
    int32_t fireBattlesToday;
    bool bossBattle;
    std::string toast;
  };
  // The three keys differ, so a toast left over from the previous case cannot satisfy the next.
  const Case cases[] = {
      // A wind hero in the fire tower.
      {Mode::TOWER_FACTION, {1, 2}, 0, false, "ERROR_WRONG_FACTION"},
      // The fire tower's three battles of the day are fought.
      {Mode::TOWER_FACTION, {1}, 3, false, "ERROR_TOO_LONGTIME"},
      // An event boss battle without a running boss event.
      {Mode::GUILD_HUNT, {1}, 0, true, "toast_event_time_expiration"},
  };
  // Faction 1 is the fire tower's, so hero 2 with faction 2 does not belong there.
  StagetowerManager::Instance()->SetFactionType(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    // Both values are written for every case, so the 3 battles of the second case are back to 0 in
    // the third. The count's key is the faction type, and 3 reaches the table's daily limit.
    StagetowerManager::Instance()->m_challengeCountDic[1] = c.fireBattlesToday;
    EventManager::Instance()->m_eventBossBattle = c.bossBattle;
    HeroTroopPopup_New* editor = Open(c.mode, false, c.lineUp);
    ASSERT_NE(editor, nullptr);
    // The line-up must have arrived, so that the refusal is not about an empty team.
    ASSERT_EQ(editor->m_CurHeroIDList[0], 1);
    ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
    tick();
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_TRUE(EditorOpen());
    gui->HideGuiBaseAll(true);
  }
}

TEST_F(ClientTroopEditorServices, TheLabyrinthOnAutoStartsItsBattleAfterOneSecond) {
  // Hero 2 is carried with its full HP.
  MazeManager::Instance()->m_mazeHeroDataList = {
      ConditionHeroData(HeroManager::Instance()->FindHerobyHeroID(2), 100000, 0, false)};
  // By hand comes first, as the start on auto closes the editor by itself.
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "auto" : "by hand");
    MazeManager::Instance()->SetAuto(automatic);
    ASSERT_NE(Open(Mode::MAZE, false, {2}), nullptr);
    // 0.9 s is still short of the one-second wait; the further 0.2 s makes 1.1 s and passes it.
    RunSeconds(0.9);
    EXPECT_TRUE(EditorOpen());
    RunSeconds(0.2);
    EXPECT_EQ(EditorOpen(), !automatic);
    gui->HideGuiBaseAll(true);
  }
  // The battle set-up took the line-up the start handed over.
  const auto slots = BattleStageManager::Instance()->GetHeroSelectList(Mode::MAZE);
  ASSERT_FALSE(slots.empty());
  // A slot may hold no hero, so it is checked before its id is read.
  ASSERT_TRUE(slots[0]);
  EXPECT_EQ(slots[0]->HeroID, 2);
}

TEST_F(ClientTroopEditorServices, SavingTheArenaDefenceDeckIsTheArenaTutorialsSaveStep) {
  std::vector<TutorialProcessType> raised;
  // The listener writes into a local vector, so the connection is kept and removed at the end of
  // the test.
  const engine::Connection heard = TutorialManager::OnProcessEvent.add(
      [&raised](TutorialProcessType type) { raised.push_back(type); });
  // Hero 1 holds the first of the five places and 0 fills the others. The mode's last line-up is
  // left empty below.
  ArenaManager::Instance()->liGeneralArenaDeck = {1, 0, 0, 0, 0};
  ASSERT_NE(Open(Mode::ARENA, true, {}), nullptr);
  // The reply is prepared before the click sends the request, and is delivered only by Done().
  Answer(Area::Arena, Action::UpdateDeck, "");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  EXPECT_TRUE(raised.empty()) << "only the server's reply saves the deck";
  Done();
  tick();
  EXPECT_FALSE(EditorOpen());
  // Comparing the whole list also rules out a second raise of the step.
  EXPECT_EQ(raised, std::vector<TutorialProcessType>{TutorialProcessType::ArenaSave});
  TutorialManager::OnProcessEvent.remove(heard);
}

}  // namespace
