// The formation views' places on an editor opened from its template: what a place shows of a
// hero (stars by grade, level, tooltip, blind button and figure by mode and side), the pedestal
// flash of a fresh placement, the world arena's hidden heroes and their cap, and the picking
// list's faction lock in the faction tower.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "TroopFixture.h"
#include "content/arena/ArenaManager.h"
#include "content/tower/StagetowerManager.h"
#include "support/ClipFixtures.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "ui/popups/PopupTemplates.h"

namespace trooptest {
namespace {

class TroopViews : public TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    Roster({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}});
    PopupTemplates::RegisterCommonPopups();
  }
  // Dereferences the place's component at once, so the editor must be open. The reference is valid
  // only until that editor closes.
  TroopCharacterViewEntity& Entity(int32_t slot) {
    return *Place(slot)->get_component<TroopCharacterViewEntity>();
  }
  // The world arena lets tier 3 and above hide, at most `cap` heroes.
  void WorldArenaRules(int32_t cap) {
    // Both limits are read from the config table as text, so the cap is turned into a string. The
    // tier row always holds 3.
    auto group = BaseGroup();
    for (auto [name, value] :
         {std::pair{"WorldArenaUnitHideTier", "3"}, std::pair{"WorldArenaUnitHideCount", ""}}) {
      auto row = registrytest::AddRow(group->ArenaConfigTable);
      row->Name = name;
      row->Value = std::string(value).empty() ? std::to_string(cap) : value;
    }
    // Loads the tables anew, so tests call this before they open the editor or look up a unit row.
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
};

// Fills the place directly through the ally group with chosen grades and a level of 42, so the
// result does not depend on the roster's own values.
TEST_F(TroopViews, APlaceShowsStarsByGradeAndTheLevel) {
  struct Case {
    int32_t grade;
    int32_t stars;
  };
  // The number of stars is the grade minus 10, held between 0 and 5: grade 10 gives 0, 11 gives 1,
  // 13 gives 3, 15 gives 5, and 25 would give 15 but stays at 5.
  const Case cases[] = {{1, 0}, {10, 0}, {11, 1}, {13, 3}, {15, 5}, {25, 5}};
  Open(Mode::CAMPAIN);
  const auto* row = TableManager::Unit::Base::Find(101);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    editor->m_AllyGroup->SetPreviewCharacter(0, 42, row, SUnitPreview(101, 0, c.grade, 1.0f, false),
                                             false, true);
    TroopCharacterViewEntity& place = Entity(0);
    int32_t shown = 0;
    // Every star object exists all the time and is only switched on or off, so the active ones are
    // counted.
    for (const auto& star : place.m_arrStar) shown += star->object().active_self() ? 1 : 0;
    EXPECT_EQ(shown, c.stars);
    EXPECT_EQ(place.m_LevelText->text(), "Lv 42");
    EXPECT_TRUE(place.m_FactionLevelParent->active_self());
    EXPECT_EQ(place.m_UnitTooltipData->actorID, 101);
    EXPECT_EQ(place.m_UnitTooltipData->unitLevel, 42);
    EXPECT_TRUE(place.m_ClickableImage->raycast_target);
  }
  // Emptying must also take back what the last hero switched on: the level part is hidden and the
  // image no longer catches the pointer.
  editor->m_AllyGroup->SetPreivewCharacterEmpty(0);
  EXPECT_TRUE(Entity(0).IsEmpty);
  EXPECT_FALSE(Entity(0).m_ClickableImage->raycast_target);
  EXPECT_FALSE(Entity(0).m_FactionLevelParent->active_self());
}

TEST_F(TroopViews, OnlyAFreshPlacementFlashesThePedestal) {
  Open(Mode::CAMPAIN);
  // The last argument tells a load from a placement. With true the hero appears without the flash.
  editor->SetPreviewAllyCharacter(0, 1, 0, true);  // a stored line-up loading
  EXPECT_FALSE(Entity(0).m_FootholdEffect->active_self());
  ASSERT_TRUE(Tap(2));
  // Place 0 is taken by the loaded hero, so the tapped hero goes to place 1 and the flash is
  // expected there.
  EXPECT_TRUE(Entity(1).m_FootholdEffect->active_self());
}

TEST_F(TroopViews, TheTooltipAndTheBlindPartsFollowModeAndSide) {
  struct Case {
    Mode mode;
    bool defence, enemy, blind;
    bool tooltip, blindButton, blindFigure;
  };
  // The blind button belongs to the player's own side of the world-arena defence deck. The blind
  // figure needs the enemy side, the attack and the preview's blind flag together: the flag
  // changes nothing in defence, and without the flag the normal figure stays.
  const Case cases[] = {
      {Mode::CAMPAIN, false, true, false, true, false, false},
      {Mode::CAMPAIN, false, false, false, false, false, false},
      {Mode::ARENA, false, true, false, false, false, false},
      {Mode::ARENA_HIGH, true, false, false, false, true, false},
      {Mode::ARENA_HIGH, true, true, true, false, false, false},
      {Mode::ARENA_HIGH, false, true, true, false, false, true},
      {Mode::ARENA_HIGH, false, true, false, false, false, false},
  };
  WorldArenaRules(2);
  ArenaManager::Instance()->currentWorldArenaInfo =
      std::make_shared<ServerProtocol::ResWorldArenaEnter>();
  // Tier 3 is the lowest tier that may hide heroes under the rules above, so hiding is allowed in
  // every world-arena case.
  ArenaManager::Instance()->SetWorldArenaTier(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode) + (c.defence ? " defence" : "") +
                 (c.enemy ? " enemy" : " ally") + (c.blind ? " blind" : ""));
    // The current game mode is set together with the mode passed to Open, so both agree in every
    // case.
    BattleStageManager::Instance()->CurrentGameMode = c.mode;
    Open(c.mode, c.defence);
    TroopCharacterViewGroup_New& group = c.enemy ? *editor->m_EnemyGroup : *editor->m_AllyGroup;
    group.SetPreviewCharacter(0, 5, TableManager::Unit::Base::Find(102),
                              SUnitPreview(102, 0, 1, 1.0f, c.blind), c.enemy, true);
    auto* place = group.m_lisCurrentViewEntity[0].get();
    EXPECT_EQ(place->m_bTooltip, c.tooltip);
    EXPECT_EQ(place->m_BlindButton->active_self(), c.blindButton);
    EXPECT_EQ(place->m_BlindCharacter->object().active_self(), c.blindFigure);
    // The normal and the blind figure exclude each other, so one of them is visible in every case.
    EXPECT_EQ(place->m_Character->object().active_self(), !c.blindFigure);
    Close();
  }
}

TEST_F(TroopViews, AFreshPlacementAndADropPlayTheEntryVoiceOfTheHeroThere) {
  auto group = BaseGroup();
  // Ties each unit to its own clip under the ENTRY key, so the name of the clip that was heard
  // tells which hero spoke.
  for (auto [unit, clip] : {std::pair{101, "v101_entry"}, std::pair{102, "v102_entry"}}) {
    auto row = registrytest::AddRow(group->VoiceTable);
    row->UnitID = unit;
    row->Key = "ENTRY";
    row->Valuse = clip;
  }
  ASSERT_TRUE(TableManager::Init(group).ok());
  std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips;
  for (const char* clip : {"v101_entry", "v102_entry"})
    clips.emplace_back(TrackPlayType::VOICE, testsupport::MakeClip(clip, 0.5f));
  // The taps may play button sounds as well, so each sound except None gets a short clip.
  for (const auto& m : engine::enum_table<ButtonSound>().members()) {
    if (m.value != ButtonSound::None)
      clips.emplace_back(TrackPlayType::SFX, testsupport::MakeClip(std::string(m.name), 0.1f));
  }
  AudioManager::Instance()->PrepareClipGroups(clips);
  // Keeps only the two hero clips, by their common prefix, and drops button sounds. The list grows
  // through the whole test, so later checks contain the earlier voices too.
  auto voices = [] {
    std::vector<std::string> out;
    for (const std::string& clip : testsupport::HeardClips())
      if (clip.starts_with("v1")) out.push_back(clip);
    return out;
  };
  Open(Mode::CAMPAIN);
  editor->SetPreviewAllyCharacter(0, 1, 0, true);  // loading: silent
  EXPECT_TRUE(voices().empty());
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(voices(), (std::vector<std::string>{"v102_entry"}));
  // The drop speaks for the hero now on the target place.
  ASSERT_TRUE(drv::drag(Place(1), {-TroopTemplates::kPlacePitch, 0}, 4));
  // Dragging place 1 one pitch to the left drops hero 2 on hero 1, and the two swap. Hero 2 now
  // stands on the target, so its clip is heard a second time and hero 1 stays silent.
  EXPECT_EQ(Heroes(), (std::vector<int32_t>{2, 1, 0, 0, 0}));
  EXPECT_EQ(voices(), (std::vector<std::string>{"v102_entry", "v102_entry"}));
}

TEST_F(TroopViews, TheWorldArenaDeckHidesHeroesUpToItsCap) {
  WorldArenaRules(1);
  ArenaManager& arena = *ArenaManager::Instance();
  arena.currentWorldArenaInfo = std::make_shared<ServerProtocol::ResWorldArenaEnter>();
  arena.SetWorldArenaTier(3);
  // The flags belong to places and not to heroes: whoever is put on place 1 is hidden, here hero
  // 2.
  arena.liWorldArenaBlind = {0, 1, 0, 0, 0};
  Open(Mode::ARENA_HIGH, true);
  // The stored flags hide the hero of slot 1.
  for (int32_t hero : {1, 2}) ASSERT_TRUE(Tap(hero));
  EXPECT_FALSE(Entity(0).IsBlind());
  EXPECT_TRUE(Entity(1).IsBlind());
  EXPECT_TRUE(Entity(0).m_BlindOFF->active_self());
  EXPECT_TRUE(Entity(1).m_BlindON->active_self());
  // One hidden already: hiding a second is refused with the toast.
  Entity(0).OnClickBlindButton();
  EXPECT_FALSE(Entity(0).IsBlind());
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "ERROR_HIDE_HERO_MAX");
  // Showing the hidden one frees the cap; the pending flags follow.
  Entity(1).OnClickBlindButton();
  // The order matters. With a cap of 1, place 0 can be hidden only after place 1 has been shown
  // again.
  Entity(0).OnClickBlindButton();
  EXPECT_TRUE(Entity(0).IsBlind());
  EXPECT_FALSE(Entity(1).IsBlind());
  // The clicks are collected in a pending list of their own, one flag per place, with the 1 moved
  // from place 1 to place 0.
  EXPECT_EQ(arena.liTmpWorldArenaBlind, (std::vector<int32_t>{1, 0, 0, 0, 0}));
  EXPECT_EQ(editor->m_AllyGroup->GetBlindCount(), 1);
}

TEST_F(TroopViews, TheFactionTowerLocksTheFilterToItsFaction) {
  struct Case {
    int32_t faction;
    std::set<int32_t> listed;
  };
  // Faction 0 means no lock and lists all six heroes. It comes last, so the filter must also open
  // up again after two locked cases.
  const Case cases[] = {{2, {2}}, {1, {1, 3, 6}}, {0, {1, 2, 3, 4, 5, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    // Set before the editor opens, because the picking list takes its filter while opening.
    StagetowerManager::Instance()->m_factionType = c.faction;
    Open(Mode::TOWER_FACTION);
    tick();
    std::set<int32_t> listed;
    for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList())
      listed.insert(row->GetUnitHeroID());
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(editor->m_HeroInventoryPage->m_cPropertyGroup->m_fixedProperty, c.faction != 0);
    Close();
  }
}

TEST_F(TroopViews, TheGuildWarListShowsTheAlliesOrItsEmptyLabel) {
  engine::SceneObject* canvas = &GuiManager::Instance()->FrontCanvas()->object();
  engine::SceneObject* o = PopupTemplates::Child(*canvas, "GuildWarList", {0, 0}, {1000, 700});
  // The page stays inactive until its scroll list, row template and empty label are assigned, so
  // it does not wake up with those fields unset.
  o->set_active(false);
  auto* page = o->add_component<HeroInventoryPage_Composition_GuildWar>();
  page->m_cScrollContentHeroSlotInventory =
      PopupTemplates::ScrollList<ScrollContent_HeroSlotInventory>(
          *o, "Scroll", {0, 0}, {1000, 600}, HeroSlotTemplates::kInventorySlot, 5);
  page->m_baseHeroSlotInventoryTemplate = HeroSlotTemplates::kInventorySlot;
  page->m_emptyText = PopupTemplates::Child(*o, "Empty", {0, 0}, {600, 40});
  o->set_active(true);
  tick();
  BattleStageManager& setup = *BattleStageManager::Instance();
  // Without an ally list the page must show the label and no rows, and must not fail on the null.
  setup.CurrentSGuildWarHero_Ally = nullptr;
  page->Init(Mode::GUILD_WAR);
  EXPECT_TRUE(page->m_emptyText->active_self());
  EXPECT_TRUE(page->GetInventorySlotList().empty());
  auto allies = MakeSharedList<Shared<D::SGuildWarHero>>();
  // The three ids of each ally differ on purpose: the rows must report heroid, 11 and 12, and not
  // the table id or the player id.
  for (auto [heroid, tableid, player] : {std::tuple{11, 101, 70}, std::tuple{12, 102, 71}}) {
    auto hero = std::make_shared<D::SGuildWarHero>();
    hero->heroid = heroid;
    hero->tableid = tableid;
    hero->playerid = player;
    allies->push_back(hero);
  }
  setup.SetGuildWarHeroList(allies, true);
  // The same page is initialised a second time, so it has to hide the label it showed before and
  // fill the rows from the new list.
  page->Init(Mode::GUILD_WAR);
  EXPECT_FALSE(page->m_emptyText->active_self());
  std::set<int32_t> listed;
  for (HeroSlotInventory* row : page->GetInventorySlotList()) listed.insert(row->GetUnitHeroID());
  EXPECT_EQ(listed, (std::set<int32_t>{11, 12}));
}

}  // namespace
}  // namespace trooptest
