// The equipment information window, the change list and the faction-bonus reroll against the
// loopback game server, through the UI driver: the full form of a worn piece with its buttons by
// the row (no bonus, the highest reinforce level, no promotion, a missing row), the bonus text and
// its colour, the view-only forms, unequip, the change list (worn pieces first, the empty text)
// and its take-over, and the reroll's states with the proposal kept on the device across a
// restart of the windows.

#include "screens/equipment/EquipInfomationPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "content/items/EquipFactionReroll.h"
#include "content/items/EquipManager.h"
#include "core/Utils_Text.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "screens/equipment/EquipPromotePopup.h"
#include "screens/equipment/EquipResetPopup.h"
#include "screens/equipment/EquipScreenFixture.h"
#include "screens/equipment/EquipUpgradePopup.h"
#include "tables/registry/Equip.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

namespace equipment_screens {
namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
namespace DATA_RESET_EQUIP = DataStorage::DATA_RESET_EQUIP;

// These prefixes follow the driver's path form: layer, window, then the frame inside it. Tests
// append the button, as in "Top/Reset", so renaming a node in a window breaks the clicks and not
// the build.
constexpr const char* kInfo = "Front/EquipInfomationPopup/Frame/";
constexpr const char* kReset = "Front/EquipResetPopup/Frame/";
constexpr const char* kBox = "Front/ConfirmPopup/Frame/";
// The reroll tests also spell this id out as 51, in the canned server replies and the
// stored-proposal cases, so a new value must be carried there too.
constexpr int32_t kWorn = 51;

// Fixture for both the information window and the reroll tests. The hero and the tests share one
// worn piece, and a listener records each unequip, so a test can act through the UI and then read
// the outcome from plain members.
class EquipInfomationScreenTest : public EquipScreenTest {
 protected:
  // Helmets of the class INT, one per grade: 21 promotable with a gold reroll cost, 22 neither, 23
  // feed only (it gives experience). Reinforce curve 5 ends at level 3.
  void AddRows(TableData::TableGroup& group) override {
    struct Row {
      int32_t index, grade, advance;
      const char* change;
      int32_t exp;
    };
    for (Row r :
         {Row{21, 2, 70, "CURRENCY,GOLD,100", 0}, Row{22, 3, 0, "", 0}, Row{23, 1, 0, "", 5}}) {
      auto row = registrytest::AddRow(group.EquipmentTable);
      row->Index = r.index;
      row->Grade = r.grade;
      row->ClassType = "INT";
      row->Type = "SWORD";
      row->EquipSlot = "HELMET";
      row->Name = "equip_" + std::to_string(r.index);
      row->Description = "equip_desc_" + std::to_string(r.index);
      row->AdvanceEquip = r.advance;
      row->FactionBonusChange = r.change;
      // The rate is a factor, not a percentage: 1.25 is displayed as 25 and lifts the ATK of 10
      // below to 12.5 when the bonus counts.
      row->FactionBonusRate = 1.25f;
      // Refers to the curve row with index 5 added at the end of this method; its MaxGrade of 3
      // makes a piece at lv 3 the top level.
      row->EnhanceEquip = 5;
      row->EquipExp = r.exp;
      row->HP = 100;
      row->ATK = 10;
    }
    // A piece whose dodge row comes late in the stat window's list.
    auto dodge = registrytest::AddRow(group.EquipmentTable);
    // Only HP and DODG are set, so exactly two stat lines can appear. Giving this row another stat
    // breaks the count in the layout test.
    dodge->Index = 24;
    dodge->ClassType = "STR";
    dodge->EquipSlot = "HELMET";
    dodge->HP = 100;
    dodge->DODG = 5;
    auto curve = registrytest::AddRow(group.EnhanceEquipTable);
    curve->Index = 5;
    curve->MaxGrade = 3;
  }
  // The base set-up has to come first, since the later lines write through the hero.
  void SetUp() override {
    EquipScreenTest::SetUp();
    RegisterWindows();
    // A proposal lives in device preferences and not in a window, so one left by an earlier test
    // would otherwise open the reroll screen in its proposal state.
    DATA_RESET_EQUIP::Reset();
    // The hero's faction equals the bonus of the worn piece made next, so by default the bonus
    // counts. Tests get the opposite case by using bonus 4 or a confirmed 5.
    hero->factionid = 3;
    worn = Piece(kWorn, 21, 1, 3);
    hero->equips = MakeSharedList<Shared<D::SEquip>>({worn});
    unequips = EquipInfomationPopup::OnUnEquipEvent.add(
        [this](const D::SEquip& piece) { taken.push_back(piece.equipid); });
  }
  // The events are static and outlive the fixture, while the unequip listener captures this.
  // Clearing them here keeps a later raise from calling into a destroyed test. Dropping the owned
  // list lets the next test start with nothing owned.
  void TearDown() override {
    DATA_RESET_EQUIP::Reset();
    EquipInfomationPopup::OnUnEquipEvent.clear();
    EquipResetPopup::OnChangeFactionEvent.clear();
    EquipManager::Instance()->SetEquipList(nullptr);
    EquipScreenTest::TearDown();
  }
  // Kept apart from SetUp because the restart test clears the window manager and must register
  // everything again before it can open a window.
  static void RegisterWindows() {
    EquipInfomationPopup::Register();
    EquipChangePopup::Register();
    EquipResetPopup::Register();
    EquipUpgradePopup::Register();
    EquipPromotePopup::Register();
  }
  // The arguments are four plain integers, so order matters: Piece(51, 21, 1, 3) is equip id 51 of
  // table row 21 at level 1 with faction bonus 3.
  static Shared<D::SEquip> Piece(int32_t equipid, int32_t tableid, int32_t lv, int32_t bonus) {
    auto e = std::make_shared<D::SEquip>(tableid);
    e->equipid = equipid;
    e->lv = lv;
    e->bonusid = bonus;
    return e;
  }
  // Fills the window the way a worn piece does, then runs one frame. The row lookup may find
  // nothing, as for table id 99, and the window must cope with that. The check is an EXPECT
  // because ASSERT cannot be used in a function returning a value; callers test the pointer
  // themselves.
  EquipInfomationPopup* Open(const Shared<D::SEquip>& piece) {
    auto* popup =
        GuiManager::Instance()->Show<EquipInfomationPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup(hero, TableManager::Equip::Find(piece->tableid), piece, true);
    world().tick();
    return popup;
  }
  // A ref that is not set counts as hidden.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->active_self(); }
  template <class W>
  static bool IsShown() {
    return GuiManager::Instance()->IsShowExistGUI<W>();
  }

  // The same object sits in the hero's equip list, so a change made through either is seen by
  // both.
  Shared<D::SEquip> worn;
  std::vector<int32_t> taken;
  engine::Connection unequips;
};

// ---- The information window ----

TEST_F(EquipInfomationScreenTest, TheFullFormShowsTheButtonsItsRowAllows) {
  struct Case {
    const char* name;
    int32_t tableid, lv, bonus;
    bool faction, reset, promote, upgrade;
  };
  // The last four columns are the expected visibility. For row 21 at level 1, the level is under
  // 3, the cost text is filled and AdvanceEquip is 70, so all show. Row 22 has neither a cost nor
  // a promotion, yet keeps upgrade because level 0 is under 3.
  const Case cases[] = {
      {"bonus, reroll cost, promotable, below the top", 21, 1, 3, true, true, true, true},
      {"no bonus: no faction group, no reset", 21, 1, 0, false, false, true, true},
      {"at the reinforce MaxGrade: no upgrade", 21, 3, 3, true, true, true, false},
      {"AdvanceEquip 0 and no reroll cost", 22, 0, 4, true, false, false, true},
      {"a missing row: the empty row, no buttons", 99, 0, 3, true, false, false, false},
  };
  // Nothing is hidden between cases, so the window is refilled while open and a button left on by
  // the previous case would be caught.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EquipInfomationPopup* popup = Open(Piece(kWorn, c.tableid, c.lv, c.bonus));
    ASSERT_NE(popup, nullptr);
    // The faction group depends on the piece's bonus id alone, which is why the missing row 99
    // with bonus 3 still shows it.
    EXPECT_EQ(Shown(popup->m_FactionGroup), c.faction);
    EXPECT_EQ(Shown(popup->m_ResetButton), c.reset);
    EXPECT_EQ(Shown(popup->m_PromoteButton), c.promote);
    EXPECT_EQ(Shown(popup->m_UpgradeButton), c.upgrade);
    EXPECT_TRUE(Shown(popup->m_TopButtons));
    EXPECT_TRUE(Shown(popup->m_BottomButtons));
    EXPECT_FALSE(Shown(popup->m_ConfirmButton));
  }
}

TEST_F(EquipInfomationScreenTest, TheBonusCountsOnlyForTheWearersFaction) {
  // The text is the rate less one, in percent and without a sign: 1.25 gives 25, and a rate of 1
  // gives 0.
  EXPECT_EQ(EquipInfomationPopup::BonusPercentText(1.25f), "25");
  EXPECT_EQ(EquipInfomationPopup::BonusPercentText(1.1f), "10");
  EXPECT_EQ(EquipInfomationPopup::BonusPercentText(1.0f), "0");

  struct Case {
    int32_t bonus;
    bool same;
    const char* color;
  };
  for (Case c : {Case{3, true, EquipInfomationPopup::kSameFactionColor},
                 Case{4, false, EquipInfomationPopup::kOtherFactionColor}}) {
    SCOPED_TRACE(c.bonus);
    EquipInfomationPopup* popup = Open(Piece(kWorn, 21, 1, c.bonus));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->IsSameFaction(), c.same);
    EXPECT_EQ(popup->m_FactionBonusText->key, "ui_localize_factionbonus");
    EXPECT_EQ(popup->m_FactionBonusText->localizeTarget->color(), Utils::GetHtmlColor(c.color));
    // The tooltip names the piece's own bonus faction, also when the hero belongs to another one.
    EXPECT_EQ(popup->m_FactionTooltip->factionID, c.bonus);
    // The held bonus scales the current stats by the row's rate.
    EXPECT_FLOAT_EQ(popup->EquipStat().GetStat(Battle::CharacterStat::StatType::ATK),
                    c.same ? 12.5f : 10.0f);
    // The power has to follow the same faction decision as the stats above; with bonus 4 on a
    // faction 3 hero it is the plain value.
    EXPECT_EQ(popup->m_TotalPower->GetText(), EquipInfomationPopup::GetEquipmentCP(21, 1, c.same));
  }
}

TEST_F(EquipInfomationScreenTest, TheClassIconCarriesTheClassTooltip) {
  struct Case {
    int32_t tableid;
    const char* desc;
  };
  // The tooltip key ends in the row's ClassType: INT for row 21, STR for row 24.
  for (Case c : {Case{21, "Tooltip_Equip_Type_INT"}, Case{24, "Tooltip_Equip_Type_STR"}}) {
    SCOPED_TRACE(c.tableid);
    EquipInfomationPopup* popup = Open(Piece(kWorn, c.tableid, 1, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ClassTooltip->desc, c.desc);
  }
}

TEST_F(EquipInfomationScreenTest, TheShownStatsCloseUpAtOnce) {
  // Shown directly and not through Open, because Open runs a frame and would hide a layout that
  // settles one frame late.
  auto* popup =
      GuiManager::Instance()->Show<EquipInfomationPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  // No frame passes between the filling and the reading.
  popup->InitializePopup(hero, TableManager::Equip::Find(24), Piece(kWorn, 24, 0, 0), true);
  std::vector<const engine::SceneObject*> shown;
  // The list holds a line for each stat the window knows; those the piece lacks are inactive and
  // are skipped here.
  for (const auto& row : popup->m_ShortStatus->m_liStatusEntity) {
    if (row->object().active_self()) shown.push_back(&row->object());
  }
  // Stops the test before the two elements are indexed below.
  ASSERT_EQ(shown.size(), 2u) << "health and dodge";
  const engine::ui::Rect first = drv::world_rect(shown[0]);
  const engine::ui::Rect second = drv::world_rect(shown[1]);
  // Equal heights and a larger x mean the dodge line sits right beside health, so the hidden lines
  // between them take no room.
  EXPECT_FLOAT_EQ(second.y, first.y) << "both in the first line";
  EXPECT_GT(second.x, first.x);
}

TEST_F(EquipInfomationScreenTest, TheDedicateWindowsOpenAndClose) {
  struct Case {
    const char* path;
    // Returning the base class lets two different window types share one table of cases.
    std::function<GuiBase*()> show;
  };
  const Case cases[] = {
      {"Front/EquipDedicateInfomationPopup/Frame/Close",
       [] {
         return GuiManager::Instance()->Show<EquipDedicateInfomationPopup>(
             GuiManager::ELayerType::Front, true);
       }},
      {"Front/EquipDedicateUpgradePopup/Frame/Close",
       [] {
         return GuiManager::Instance()->Show<EquipDedicateUpgradePopup>(
             GuiManager::ELayerType::Front, true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GuiBase* window = c.show();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->object().active_self());
    ASSERT_TRUE(drv::click(c.path));
    // The window object is still readable after closing, since closing only deactivates it. No
    // frame runs in between, so the click itself must close it.
    EXPECT_FALSE(window->object().active_self());
  }
}

TEST_F(EquipInfomationScreenTest, TheUpgradeRedDotNeedsFeed) {
  EquipInfomationPopup* popup = Open(worn);
  ASSERT_NE(popup, nullptr);
  // The worn piece is not in the owned list and does not count as feed for itself.
  EXPECT_FALSE(Shown(popup->m_UpgradeRedDot));  // nothing owned
  // An owned piece whose row gives no experience is no feed; one that does is.
  EquipManager::Instance()->SetEquipList(MakeSharedList<Shared<D::SEquip>>({Piece(60, 22, 0, 0)}));
  popup = Open(worn);
  EXPECT_FALSE(Shown(popup->m_UpgradeRedDot));
  // Row 23 gives 5 experience, where row 22 gives 0, so this single piece is what turns the dot
  // on.
  EquipManager::Instance()->SetEquipList(MakeSharedList<Shared<D::SEquip>>({Piece(61, 23, 0, 0)}));
  popup = Open(worn);
  EXPECT_TRUE(Shown(popup->m_UpgradeRedDot));
  // At the top level the dot goes with the button.
  popup = Open(Piece(kWorn, 21, 3, 3));
  // Piece 61 is still owned here, so only level 3 can have switched the dot off.
  EXPECT_FALSE(Shown(popup->m_UpgradeRedDot));
}

TEST_F(EquipInfomationScreenTest, TheViewOnlyFormsShowOnlyTheConfirmButton) {
  struct Case {
    const char* name;
    int32_t faction;
    bool same;
  };
  for (Case c : {Case{"no faction", 0, false}, Case{"the given faction", 3, true},
                 Case{"another faction", 2, false}}) {
    SCOPED_TRACE(c.name);
    auto* popup =
        GuiManager::Instance()->Show<EquipInfomationPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    // Faction 0 stands for the overload that takes no faction at all. In the other cases the
    // piece's bonus of 3 is compared with the given faction, so 3 matches and 2 does not.
    if (c.faction == 0) {
      popup->InitializePopup(TableManager::Equip::Find(21), *Piece(0, 21, 2, 3));
    } else {
      popup->InitializePopup(TableManager::Equip::Find(21), *Piece(0, 21, 2, 3), c.faction);
    }
    world().tick();
    EXPECT_TRUE(popup->IsViewOnly());
    EXPECT_EQ(popup->IsSameFaction(), c.same);
    EXPECT_FALSE(Shown(popup->m_TopButtons));
    EXPECT_FALSE(Shown(popup->m_BottomButtons));
    EXPECT_TRUE(Shown(popup->m_ConfirmButton));
  }
  // A table-only view (table id 0): the row's power at level 0 without bonus.
  auto* popup = GuiManager::Instance()->Find<EquipInfomationPopup>();
  // A default piece carries no bonus of its own, so passing faction 3 must not raise the power.
  popup->InitializePopup(TableManager::Equip::Find(21), D::SEquip(), 3);
  EXPECT_EQ(popup->m_TotalPower->GetText(), EquipInfomationPopup::GetEquipmentCP(21, 0, false));
  ASSERT_TRUE(drv::click(std::string(kInfo) + "Confirm"));
  world().tick();
  EXPECT_FALSE(IsShown<EquipInfomationPopup>());
}

TEST_F(EquipInfomationScreenTest, ASlotsEquipmentViewOpensTheViewOnlyForm) {
  // A row the tables lack, or none, opens nothing.
  for (const char* args : {"null,lv 0,faction 0", "999,lv 1,faction 0"}) {
    // The window and method are named by strings and the row, level and faction travel as text, so
    // renaming any of these is not caught by the compiler.
    InfoPopups::Request("EquipInfomationPopup", "InitializePopup", args);
    EXPECT_FALSE(IsShown<EquipInfomationPopup>()) << args;
  }
  InfoPopups::Request("EquipInfomationPopup", "InitializePopup", "21,lv 2,faction 3");
  auto* popup = GuiManager::Instance()->Find<EquipInfomationPopup>();
  ASSERT_NE(popup, nullptr);
  world().tick();
  EXPECT_TRUE(popup->IsViewOnly());
  EXPECT_TRUE(Shown(popup->m_ConfirmButton));
  // Level 2 comes through from the text, but the faction alone brings no bonus: the expected power
  // is the one without it.
  EXPECT_EQ(popup->m_TotalPower->GetText(), EquipInfomationPopup::GetEquipmentCP(21, 2, false));
}

TEST_F(EquipInfomationScreenTest, UnequipClosesTheWindowAndRaisesThePiece) {
  ASSERT_NE(Open(worn), nullptr);
  ASSERT_TRUE(drv::click(std::string(kInfo) + "Bottom/UnEquip"));
  world().tick();
  // Comparing the whole list also proves that the event was raised once and not twice.
  EXPECT_EQ(taken, (std::vector<int32_t>{kWorn}));
  EXPECT_FALSE(IsShown<EquipInfomationPopup>());
}

TEST_F(EquipInfomationScreenTest, UpgradeAndPromotionOpenTheirScreensForThePiece) {
  ASSERT_NE(Open(worn), nullptr);
  ASSERT_TRUE(drv::click(std::string(kInfo) + "Top/Upgrade"));
  world().tick();
  EXPECT_TRUE(IsShown<EquipUpgradePopup>());
  // The upgrade screen opened on top has to go before the promote button beneath it is pressed.
  GuiManager::Instance()->Hide<EquipUpgradePopup>();
  ASSERT_TRUE(drv::click(std::string(kInfo) + "Top/Promote"));
  world().tick();
  EXPECT_TRUE(IsShown<EquipPromotePopup>());
  // A promotion reply refills the window with the promoted piece.
  auto* popup = GuiManager::Instance()->Find<EquipInfomationPopup>();
  // Raised by hand in place of a server reply. The piece keeps its equip id and moves to row 22,
  // so the name must change without the window being reopened.
  EquipPromotePopup::OnPromoteEvent.raise(hero, Piece(kWorn, 22, 1, 3));
  EXPECT_EQ(popup->m_EquipName->key, "equip_22");
}

// ---- The change list ----

TEST_F(EquipInfomationScreenTest, TheChangeListPutsWornPiecesFirstAndTakesOneOver) {
  // Another hero wears a helmet of the class; two free helmets, one a stack of two.
  auto other = herotest::MakeHero(8, 100, 3, 1);
  other->equips = MakeSharedList<Shared<D::SEquip>>({Piece(70, 22, 1, 0)});
  HeroManager::Instance()->SetHeroList(
      std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{hero, other}));
  // Pieces 80 and 81 agree in row, level and bonus and merge into one entry, while 82 differs.
  // Three owned pieces therefore give a FreeCount of 2.
  EquipManager::Instance()->SetEquipList(MakeSharedList<Shared<D::SEquip>>(
      {Piece(80, 21, 0, 0), Piece(81, 21, 0, 0), Piece(82, 22, 2, 0)}));
  ASSERT_NE(Open(worn), nullptr);
  ASSERT_TRUE(drv::click(std::string(kInfo) + "Bottom/Change"));
  world().tick();
  auto* change = GuiManager::Instance()->Find<EquipChangePopup>();
  ASSERT_NE(change, nullptr);
  // Only piece 70 on the other hero counts; the piece this hero already wears is left out.
  EXPECT_EQ(change->WornCount(), 1);
  EXPECT_EQ(change->FreeCount(), 2);
  EXPECT_FALSE(change->m_EmptyText->object().active_self());
  EXPECT_TRUE(Shown(change->m_FilledPanel));
  // The filled panel describes the piece now in the slot, not the first candidate in the list.
  EXPECT_EQ(change->m_EquipName->key, "equip_21");

  // The first row is the other hero's piece; its change takes it over.
  auto* first = change->m_ScrollContent->GetInstanceObject(0);
  ASSERT_NE(first, nullptr);
  auto* row = first->get_component<EquipChangeEntity>();
  ASSERT_NE(row, nullptr);
  // A piece worn by someone else offers the change button in place of the equip button.
  EXPECT_TRUE(row->m_ChangeBtn->object().active_self());
  EXPECT_FALSE(row->m_EquipBtn->object().active_self());
  // The reply must be set before the click. It returns hero 7, now wearing piece 70.
  Answer(
      Area::Hero, Action::Equip,
      R"("hero":{"heroid":7,"tableid":100,"grade":3,"level":1,"equips":[{"equipid":70,"tableid":22,"lv":1}]})");
  row->OnClickChange();
  Done();
  EXPECT_EQ(Requests("/Hero/Equip"), 1);
  EXPECT_EQ(LastField("/Hero/Equip", "equipid"), "70");
  world().tick();
  // A successful change closes the list and also the information window below it, which still
  // described the old piece.
  EXPECT_FALSE(IsShown<EquipChangePopup>());
  EXPECT_FALSE(IsShown<EquipInfomationPopup>());
}

TEST_F(EquipInfomationScreenTest, AnEmptySlotWithNothingToWearShowsTheEmptyText) {
  auto* change =
      GuiManager::Instance()->Show<EquipChangePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(change, nullptr);
  // A default piece stands for an empty slot. All rows added by this fixture are helmets and
  // nothing is owned, so no candidate fits the boots.
  change->InitializePopup(hero, D::SEquip(), D::EquipParts::BOOTS);
  world().tick();
  EXPECT_EQ(change->WornCount() + change->FreeCount(), 0);
  EXPECT_TRUE(change->m_EmptyText->object().active_self());
  EXPECT_FALSE(Shown(change->m_FilledPanel));
  EXPECT_TRUE(Shown(change->m_EmptyPanel));
}

// ---- The reroll ----

TEST_F(EquipInfomationScreenTest, TheFactionButtonsSkipTheCurrentBonus) {
  // The result is factions 1 to 6 in rising order without the current one, so five buttons always
  // suffice.
  EXPECT_EQ(EquipFactionReroll::ShownFactions(3), (std::vector<int32_t>{1, 2, 4, 5, 6}));
  EXPECT_EQ(EquipFactionReroll::ShownFactions(1), (std::vector<int32_t>{2, 3, 4, 5, 6}));
  EXPECT_EQ(EquipFactionReroll::ShownFactions(6), (std::vector<int32_t>{1, 2, 3, 4, 5}));

  // The stored proposal is outside data: only this piece's, and only a faction a button shows.
  struct Case {
    int32_t storedPiece, storedFaction, piece, bonus, shown;
  };
  // Only the first case passes: piece 51 asks for its own proposal 5 while holding bonus 3. The
  // others fail on a different piece, on a faction equal to the current bonus, or on one outside 1
  // to 6. In the last, -1 is the cleared value, and a piece with id -1 must not match it.
  for (Case c : {Case{51, 5, 51, 3, 5}, Case{51, 5, 52, 3, 0}, Case{51, 3, 51, 3, 0},
                 Case{51, 0, 51, 3, 0}, Case{51, 7, 51, 3, 0}, Case{-1, -1, -1, 3, 0}}) {
    SCOPED_TRACE(std::to_string(c.storedPiece) + "/" + std::to_string(c.storedFaction));
    EquipFactionReroll::Store(c.storedPiece, c.storedFaction);
    EXPECT_EQ(EquipFactionReroll::StoredProposal(c.piece, c.bonus), c.shown);
  }
}

class EquipResetScreenTest : public EquipInfomationScreenTest {
 protected:
  // Looked up anew on each call, because the restart test destroys the windows and a kept pointer
  // would dangle.
  EquipResetPopup* Reset() { return GuiManager::Instance()->Find<EquipResetPopup>(); }
  std::vector<int32_t> Factions() {
    std::vector<int32_t> out;
    for (const auto& slot : Reset()->m_liPropertySlot)
      if (slot->object().active_self()) out.push_back(slot->m_nPropertyType);
    return out;
  }
  // Goes through the information window's reset button, so it works only while the worn piece has
  // a bonus and its row has a reroll cost.
  EquipResetPopup* OpenReset() {
    if (!Open(worn)) return nullptr;
    EXPECT_TRUE(drv::click(std::string(kInfo) + "Top/Reset"));
    world().tick();
    return Reset();
  }
  static engine::Color IconColor(HeroPropertySlot& slot) {
    return slot.object().get_component<engine::ui::Image>()->color;
  }
  // Cancel label / confirm label, "-" for a hidden button.
  std::string Buttons() {
    // Joins both buttons into one string, so a single comparison covers which are visible and what
    // they say. "- / ui_localize_reset" is the idle state.
    EquipResetPopup* popup = Reset();
    auto side = [](engine::ui::Button* b, LocalizeString* l) {
      return b->object().active_self() ? l->key : std::string("-");
    };
    return side(popup->m_CancelButton.get(), popup->m_CancelLabel.get()) + " / " +
           side(popup->m_ConfirmButton.get(), popup->m_ConfirmLabel.get());
  }
};

TEST_F(EquipResetScreenTest, AProposalSurvivesARestartForItsPieceOnly) {
  EquipResetPopup* popup = OpenReset();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsPlayReset());
  EXPECT_EQ(Factions(), (std::vector<int32_t>{1, 2, 4, 5, 6}));
  EXPECT_EQ(Buttons(), "- / ui_localize_reset");
  EXPECT_EQ(popup->m_MaterialAmount->GetText(), "300");  // the gold owned, not the cost

  // Too little gold: the toast, nothing sent.
  SetCurrency(50, 0);
  ASSERT_TRUE(drv::click(std::string(kReset) + "Confirm"));
  Done();
  EXPECT_EQ(Requests("/Equip/ResetFactionBonus"), 0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ui_localize_not_enought_any"}));

  SetCurrency(300, 0);
  Answer(Area::Equip, Action::ResetFactionBonus, R"("newbonusid":5)");
  ASSERT_TRUE(drv::click(std::string(kReset) + "Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Equip/ResetFactionBonus"), 1);
  // The reply is only a proposal; the piece keeps bonus 3 until it is saved.
  EXPECT_TRUE(popup->IsPlayReset());
  EXPECT_FALSE(popup->IsPlayingAnimation());
  EXPECT_EQ(Buttons(), "ui_localize_return / ui_localize_save");
  EXPECT_FALSE(popup->m_MaterialGroup->active_self());
  // With bonus 3 the buttons hold 1, 2, 4, 5 and 6, so index 3 is the proposed faction 5 at full
  // brightness and index 0 is faction 1, dimmed to half.
  EXPECT_EQ(IconColor(*popup->m_liPropertySlot[3]), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(IconColor(*popup->m_liPropertySlot[0]), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(DATA_RESET_EQUIP::IsDontSelectionEquip(kWorn));
  EXPECT_EQ(DATA_RESET_EQUIP::GetFaction(), 5);

  // A restart: the windows go, the device keys stay. The piece's screen shows the proposal.
  GuiManager::ClearAll();
  RegisterWindows();
  popup = OpenReset();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsPlayReset());
  EXPECT_EQ(Buttons(), "ui_localize_return / ui_localize_save");
  // Opening took the keys: another piece's screen forgets it.
  EXPECT_FALSE(DATA_RESET_EQUIP::IsDontSelectionEquip(kWorn));
  // Opening has just consumed the keys, so they are written again to give the next piece something
  // to reject.
  DATA_RESET_EQUIP::SetResetEquipData(kWorn, 5);
  popup->InitializePopup(Piece(90, 21, 1, 3));
  EXPECT_FALSE(popup->IsPlayReset());
  // The fallback passed is 0, so reading -1 shows that the key was really overwritten and is not
  // merely absent.
  EXPECT_EQ(DataStorage::PrefsManager::GetInt(DATA_RESET_EQUIP::KEY_EQUIP, 0), -1);
  EXPECT_EQ(DataStorage::PrefsManager::GetInt(DATA_RESET_EQUIP::KEY_FACTION, 0), -1);
}

TEST_F(EquipResetScreenTest, SavingConfirmsAndTheInformationWindowShowsTheNewBonus) {
  // Writing the keys directly reaches the proposal state without a reroll request.
  DATA_RESET_EQUIP::SetResetEquipData(kWorn, 5);
  EquipResetPopup* popup = OpenReset();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsPlayReset());
  Answer(Area::Equip, Action::ConfirmFactionBonus, R"("equipid":51,"newbonusid":5)");
  // The same button rerolls when idle and saves when a proposal is pending, so the state checked
  // above decides which request is sent.
  ASSERT_TRUE(drv::click(std::string(kReset) + "Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Equip/ConfirmFactionBonus"), 1);
  EXPECT_FALSE(IsShown<EquipResetPopup>());
  auto* info = GuiManager::Instance()->Find<EquipInfomationPopup>();
  ASSERT_NE(info, nullptr);
  // The window was opened while the bonus matched the hero, so these checks fail unless saving
  // refreshes it.
  EXPECT_FALSE(info->IsSameFaction());  // faction 5 on a faction 3 hero
  EXPECT_EQ(info->m_FactionTooltip->factionID, 5);
  EXPECT_EQ(info->m_FactionBonusText->localizeTarget->color(),
            Utils::GetHtmlColor(EquipInfomationPopup::kOtherFactionColor));
}

TEST_F(EquipResetScreenTest, CancelAndCloseAskBeforeDroppingAProposal) {
  struct Case {
    const char* name;
    const char* button;
    bool yes;
    bool proposal, open;  // after the answer
  };
  const Case cases[] = {
      {"return, no: the proposal stays", "Cancel", false, true, true},
      {"return, yes: back to idle", "Cancel", true, false, true},
      {"close, no: the proposal stays", "Close", false, true, true},
      {"close, yes: closed", "Close", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for each round, since opening the screen consumes the keys. Faction 2 is valid
    // because the worn bonus is 3.
    DATA_RESET_EQUIP::SetResetEquipData(kWorn, 2);
    EquipResetPopup* popup = OpenReset();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsPlayReset());
    ASSERT_TRUE(drv::click(std::string(kReset) + c.button));
    world().tick();
    ASSERT_TRUE(IsShown<ConfirmPopup>());
    ASSERT_TRUE(drv::click(std::string(kBox) + (c.yes ? "Confirm" : "Cancel")));
    world().tick();
    // The pointer stays usable after "close, yes", as the window is hidden and not destroyed; the
    // proposal must be gone there too.
    EXPECT_EQ(popup->IsPlayReset(), c.proposal);
    EXPECT_EQ(IsShown<EquipResetPopup>(), c.open);
    if (c.yes && c.open) {
      EXPECT_EQ(Buttons(), "- / ui_localize_reset");
    }
    // Asking, keeping and dropping are all local: no answer may reach the server.
    EXPECT_EQ(Requests("/Equip/ResetFactionBonus") + Requests("/Equip/ConfirmFactionBonus"), 0);
    GuiManager::Instance()->Hide<EquipResetPopup>();
    world().tick();
  }
  // Idle: the cancel button is hidden; its action closes without asking.
  EquipResetPopup* popup = OpenReset();
  ASSERT_NE(popup, nullptr);
  // The driver reports false for a button that is not shown, so the handler is called directly
  // next.
  EXPECT_FALSE(drv::click(std::string(kReset) + "Cancel"));
  popup->OnClickCancel();
  world().tick();
  EXPECT_FALSE(IsShown<EquipResetPopup>());
  EXPECT_FALSE(IsShown<ConfirmPopup>());
}

TEST_F(EquipResetScreenTest, AStoredFactionOutsideTheButtonsShowsNoProposal) {
  // 3 is the bonus the piece already has; 0, 7 and -1 lie outside the factions 1 to 6.
  for (int32_t stored : {0, 3, 7, -1}) {
    SCOPED_TRACE(stored);
    DATA_RESET_EQUIP::SetResetEquipData(kWorn, stored);
    EquipResetPopup* popup = OpenReset();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsPlayReset());
    // The keys are consumed even when their content is rejected, so a bad value cannot come back
    // at the next opening.
    EXPECT_FALSE(DATA_RESET_EQUIP::IsDontSelectionEquip(kWorn));
    GuiManager::Instance()->Hide<EquipResetPopup>();
    world().tick();
  }
}

}  // namespace
}  // namespace equipment_screens
