// The main hero list in a test window, worked through the UI driver: two list pages side by side
// under one faction filter row, over a roster of wind, water and fire heroes. The rows follow the
// roster's order, a filter tap rebuilds both pages, a fixed row ignores taps, a row tap asks for
// the hero popup, the amount label and the slot extension follow the slot counts, and only the
// first five rows check the better-equipment red dot.

#include "screens/heroes/ui/HeroInventoryPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/StatusEnvironment.h"
#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "screens/ShownRows.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/SystemTables.h"
#include "ui/UiWorld.h"
#include "ui/popups/PopupBase.h"

// Two hero list pages under one filter row.
class HeroListTestWindow : public PopupBase {
 public:
  // SetUp calls InitalizeEvent on this page only, so the tests of tab, purchase and roster events
  // work on it, while the right page serves to show that a filter change reaches a second page.
  engine::Ref<HeroInventoryPage_Inven> m_Left;
  engine::Ref<HeroInventoryPage_Inven> m_Right;
};

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::SHero;

// The row may be null, as it is for the right page; the tests still expect that page to follow the
// filter, so a page must not depend on holding the row itself.
HeroInventoryPage_Inven* BuildPage(engine::SceneObject& root, const char* name, float x,
                                   HeroPropertySlotWindow* row) {
  engine::SceneObject* o = PopupTemplates::Child(root, name, {x, 0}, {300, 1400});
  auto* page = o->add_component<HeroInventoryPage_Inven>();
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*o, "Scroll", {0, -100}, {200, 1200}, 1);
  page->m_cPropertyGroup = row;
  page->m_cHeroAmountText = PopupTemplates::Label(*o, "Amount", {0, 600}, {300, 40});
  page->m_NoHeroText = &PopupTemplates::Label(*o, "NoHero", {0, 0}, {300, 40})->object();
  return page;
}

// The row is built before the pages because the left one takes a pointer to it. Its 7 buttons are
// Property0 to Property6, the number being the PropertyType value: 0 for None, 2 for Wind, 4 for
// Water, 6 for Dark.
void BuildHeroListTestWindow(engine::SceneObject& root) {
  BuildTraceWindow<HeroListTestWindow>(root);
  auto* w = root.get_component<HeroListTestWindow>();
  HeroPropertySlotWindow* row =
      HeroInventoryTemplates::BuildPropertyRow(root, "Filter", {0, 800}, 7);
  w->m_Left = BuildPage(root, "Left", -300, row);
  w->m_Right = BuildPage(root, "Right", 300, nullptr);
}

// Each hero wears one default piece, so that the red dot check, which SetUp makes answer true, has
// a piece to ask about.
Shared<SHero> RosterHero(int32_t heroid, int32_t tableid, int32_t grade, int32_t level) {
  auto h = std::make_shared<SHero>();
  h->heroid = heroid;
  h->tableid = tableid;
  h->grade = grade;
  h->level = level;
  h->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>(
      std::vector<Shared<ZKShare::Define::SEquip>>{std::make_shared<ZKShare::Define::SEquip>()});
  return h;
}

class HeroListTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    group = registrytest::MakeMinimalGroup();
    struct Unit {
      int32_t id, faction;
    };
    // The units are wind (100, faction 2), water (200, faction 4) and fire (300, faction 1). No
    // unit is dark, which gives the filter test its empty list.
    for (const Unit& u : {Unit{100, 2}, Unit{200, 4}, Unit{300, 1}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = u.id;
      row->Enable = true;
      row->UnitType = "HERO";
      row->FactionID = u.faction;
      row->INITGrade = 2;
      row->SkeletonDataName = "Hero";
    }
    // The slot maximum goes into the group before Init loads it; the test that changes the maximum
    // later runs Init again for the same reason.
    SetSlotMax(20);
    ASSERT_TRUE(TableManager::Init(group).ok());
    // Eight heroes given out of order: wind 1, 3, 5, 7, 8; water 2, 6; fire 4.
    std::vector<Shared<SHero>> roster;
    const int32_t units[] = {100, 200, 100, 300, 100, 200, 100, 100};
    // Heroes 1 to 8 get grades 2, 5, 3, 6, 4, 2, 5, 3 and levels 10, 13, 12, 11, 10, 13, 12, 11.
    // Equal grades differ in level (heroes 1 and 6 are both grade 2, at levels 10 and 13), so no
    // two heroes tie on both.
    for (int32_t i = 0; i < 8; ++i)
      roster.push_back(RosterHero(i + 1, units[i], 2 + (i * 3) % 5, 10 + (i * 7) % 4));
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<SHero>>>(roster));
    // Every worn piece has a better one, so a checked row shows the red dot.
    StatusEnvironment::ReadySmartEquip = [](int32_t, int32_t, bool, int32_t) { return true; };
    // The hook reads vipSlots at each call, so a test can change the count by setting the field.
    // It captures the fixture, which is why TearDown must unset it before the fixture goes.
    AccountEnvironment::GetAddHeroSlotCount = [this] { return vipSlots; };
    AccountEnvironment::HousingHeroInvenEffect = [] { return 3; };
    HeroSlotTemplates::RegisterTemplates();
    engine::TemplateRegistry::add("UI/Popup/HeroManagePopup", BuildTraceWindow<HeroManagePopup>);
    engine::TemplateRegistry::add("UI/Popup/HeroListTestWindow", BuildHeroListTestWindow);
    HeroManagePopup::Register();
    BuyConfirmPopup_HeroIncreaseSlot::Register();
    GuiManager::RegisterWindow<HeroListTestWindow>();
    window = gui->Show<HeroListTestWindow>(GuiManager::ELayerType::Back, true);
    ASSERT_NE(window, nullptr);
    window->m_Left->InitalizeEvent();
    // One frame passes before a test reads the rows or taps them.
    world().tick();
  }
  void TearDown() override {
    // The signal and the hooks below are static and outlive the fixture, so anything left in them
    // would carry over into the next test.
    HeroPropertySlot::OnChangeCallBackProperty.clear();
    StatusEnvironment::ReadySmartEquip = nullptr;
    AccountEnvironment::GetAddHeroSlotCount = nullptr;
    AccountEnvironment::HousingHeroInvenEffect = nullptr;
    UiWorld::TearDown();
  }

  // The system row's slot maximum, in a changed copy of the row.
  void SetSlotMax(int32_t max) {
    // The list gets a new row object instead of an edit in place, so a holder of the former row
    // keeps the old maximum. Both callers run TableManager::Init(group) afterwards.
    auto row =
        std::make_shared<TableData::TableData_Systembasic>(*group->SystemBasicTable->List.front());
    row->UNIT_SLOT_MAX = max;
    group->SystemBasicTable->List.front() = row;
  }
  // The hero ids of a page's shown rows, top first; with the red dots as "*".
  static std::vector<std::string> Rows(HeroInventoryPage_Inven& page, bool dots = false) {
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& slot : page.m_cScrollContentHeroSlot->GetInstnaceList()) {
      // The list can hold instances that are hidden or carry no hero; counting them would break
      // the size checks after a filter narrows the list.
      if (!slot || !slot->object().active_self() || !slot->GetSHero()) continue;
      std::string s = std::to_string(slot->GetSHero()->heroid);
      if (dots && slot->m_redDot && slot->m_redDot->active_self()) s += "*";
      // World y grows upwards, so sorting by its negative puts the top row first, whatever the
      // order of the instances.
      rows.emplace_back(-drv::world_rect(&slot->object()).y, s);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  // The ids of the roster's list of a faction, in its order.
  static std::vector<std::string> Roster(PropertyType type) {
    std::vector<std::string> out;
    // The result is dereferenced unchecked, so a faction without heroes must give an empty list,
    // not null; the Dark tap relies on this.
    for (const auto& h : *HeroManager::Instance()->FindHeroListbyProperty(type))
      out.push_back(std::to_string(h->heroid));
    return out;
  }
  static bool NoHero(HeroInventoryPage_Inven& page) { return page.m_NoHeroText->active_self(); }

  // Kept after SetUp so that a test can change a row and load the tables again.
  Shared<TableData::TableGroup> group;
  HeroListTestWindow* window = nullptr;
  int32_t vipSlots = 2;
};

TEST_F(HeroListTest, RowsFollowTheRosterAndAFilterTapRebuildsBothShownPages) {
  HeroInventoryPage_Inven& left = *window->m_Left;
  HeroInventoryPage_Inven& right = *window->m_Right;
  EXPECT_EQ(Rows(left), Roster(PropertyType::None));
  EXPECT_EQ(Rows(left).size(), 8u);
  EXPECT_EQ(Rows(right), Roster(PropertyType::None));

  struct Tap {
    const char* button;
    PropertyType faction;
    size_t rows;
  };
  // The counts come from SetUp's units: water has heroes 2 and 6, wind has 1, 3, 5, 7 and 8, dark
  // has none, and None lists all eight. Ending on None also shows that the list fills again after
  // being empty.
  for (const Tap& t :
       {Tap{"Property4", PropertyType::Water, 2}, Tap{"Property2", PropertyType::Wind, 5},
        Tap{"Property6", PropertyType::Dark, 0}, Tap{"Property0", PropertyType::None, 8}}) {
    SCOPED_TRACE(t.button);
    ASSERT_TRUE(drv::click(std::string("Back/HeroListTestWindow/Filter/") + t.button));
    EXPECT_EQ(left.m_eCurPropertyType, t.faction);
    EXPECT_EQ(right.m_eCurPropertyType, t.faction);
    EXPECT_EQ(Rows(left), Roster(t.faction));
    EXPECT_EQ(Rows(right), Roster(t.faction));
    // The fixed count guards against the page and the roster lookup being wrong in the same way,
    // which the comparisons above would not notice.
    EXPECT_EQ(Rows(left).size(), t.rows);
    EXPECT_EQ(NoHero(left), t.rows == 0);
    EXPECT_EQ(NoHero(right), t.rows == 0);
    EXPECT_EQ(left.m_cPropertyGroup->m_nCurProperty, static_cast<int32_t>(t.faction));
  }
}

TEST_F(HeroListTest, AFixedRowIgnoresTapsAndKeepsItsFactionUntilRelease) {
  HeroPropertySlotWindow& row = *window->m_Left->m_cPropertyGroup;
  // Fixing the faction must itself rebuild the pages: the right one is checked for water before
  // any tap.
  row.InitalizeFixedProperty(static_cast<int32_t>(PropertyType::Water));
  EXPECT_EQ(Rows(*window->m_Right), Roster(PropertyType::Water));
  // The click has to land for the test to mean anything; it is the row that must ignore it,
  // leaving both pages on water.
  ASSERT_TRUE(drv::click("Back/HeroListTestWindow/Filter/Property2"));
  EXPECT_EQ(window->m_Left->m_eCurPropertyType, PropertyType::Water);
  EXPECT_EQ(Rows(*window->m_Right), Roster(PropertyType::Water));
  auto* wind = drv::find("Back/HeroListTestWindow/Filter/Property2/Icon")
                   ->get_component<engine::ui::Image>();
  auto* water = drv::find("Back/HeroListTestWindow/Filter/Property4/Icon")
                    ->get_component<engine::ui::Image>();
  // In a fixed row the other factions' icons are dimmed to half brightness, while the fixed one
  // keeps full colour and its selection mark.
  EXPECT_EQ(wind->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(water->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(drv::find("Back/HeroListTestWindow/Filter/Property4/Selected")->active_self());

  // Hidden and shown again, the row keeps its faction; Release returns it to all factions.
  row.object().set_active(false);
  row.object().set_active(true);
  EXPECT_EQ(row.m_nCurProperty, 4);
  row.Release();
  row.InitalizeProperty();
  EXPECT_EQ(row.m_nCurProperty, 0);
  EXPECT_EQ(Rows(*window->m_Right), Roster(PropertyType::None));
  // A tap that works again proves that the lock is gone, not just that the faction was reset.
  ASSERT_TRUE(drv::click("Back/HeroListTestWindow/Filter/Property2"));
  EXPECT_EQ(Rows(*window->m_Right), Roster(PropertyType::Wind));
}

TEST_F(HeroListTest, ARowTapAsksForTheHeroPopupOnTheSameFaction) {
  ASSERT_TRUE(drv::click("Back/HeroListTestWindow/Filter/Property2"));
  const std::vector<std::string> wind = Roster(PropertyType::Wind);
  engine::SceneObject* first = nullptr;
  for (const auto& slot : window->m_Left->m_cScrollContentHeroSlot->GetInstnaceList()) {
    // The row is found by its hero, not by its place in the instance list, which need not match
    // the order on screen.
    if (slot->GetSHero() && std::to_string(slot->GetSHero()->heroid) == wind.front())
      first = &slot->object();
  }
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(drv::click(first));
  auto* popup = gui->Find<HeroManagePopup>();
  ASSERT_NE(popup, nullptr);
  // The popup is a trace window that records the requests made to it. The 2 is the Wind filter
  // being passed on, and comparing the whole list also proves that one tap makes exactly one
  // request.
  EXPECT_EQ(popup->m_Requests,
            std::vector<std::string>{"InitalizeHero(" + wind.front() + ",2,true,true)"});
}

TEST_F(HeroListTest, OnlyTheFirstFiveRowsCheckTheRedDot) {
  std::vector<std::string> expected = Roster(PropertyType::None);
  // With eight heroes, rows 0 to 4 get the mark and the last three stay plain. The hook answers
  // true for every piece, so a missing dot means that the row was not checked.
  for (size_t i = 0; i < 5; ++i) expected[i] += "*";
  EXPECT_EQ(Rows(*window->m_Left, true), expected);
}

TEST_F(HeroListTest, TheAmountAndTheSlotExtensionFollowTheSlotCounts) {
  HeroInventoryPage_Inven& page = *window->m_Left;
  HeroMainWindow::OnChagneCurrentMenu.raise(0);
  // 8 heroes; the account's slots are its base (0 here) with 2 VIP and 3 housing slots.
  EXPECT_EQ(page.m_cHeroAmountText->GetText(), "<b>8</b> / 5");
  // The table's maximum of 20 is raised by the same 2 VIP and 3 housing slots: 20 + 2 + 3 = 25.
  EXPECT_EQ(page.GetMaxSlotAmount(), 25);
  page.OnClickSlotButton();
  auto* popup = gui->Find<BuyConfirmPopup_HeroIncreaseSlot>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->object().active_self());
  EXPECT_EQ(popup->m_nUseAmount, AccountManager::Instance()->Cash()) << "the slot popup was filled";
  // The false closes the popup, so that the null result of Find further down can prove that the
  // button opened no new one.
  gui->Show<BuyConfirmPopup_HeroIncreaseSlot>(GuiManager::ELayerType::Front, false);

  // At the maximum the button does nothing.
  SetSlotMax(0);
  ASSERT_TRUE(TableManager::Init(group).ok());
  // With a table maximum of 0 only the 5 extra slots remain on both sides, so nothing is left to
  // buy.
  EXPECT_EQ(page.GetMaxSlotAmount(), page.GetSlotAmount());
  page.OnClickSlotButton();
  EXPECT_EQ(gui->Find<BuyConfirmPopup_HeroIncreaseSlot>(), nullptr);

  // A confirmed purchase refreshes the label with the new count.
  vipSlots = 12;
  // The label is rebuilt by the event, not by the changed field: 0 base + 12 VIP + 3 housing slots
  // make 15.
  BuyConfirmPopup_HeroIncreaseSlot::OnConfirmEvent.raise();
  EXPECT_EQ(page.m_cHeroAmountText->GetText(), "<b>8</b> / 15");

  // Another tab hides the page; the list tab shows it again.
  HeroMainWindow::OnChagneCurrentMenu.raise(1);
  EXPECT_FALSE(page.object().active_self());
  HeroMainWindow::OnChagneCurrentMenu.raise(0);
  EXPECT_TRUE(page.object().active_self());
  page.DeleteEvent();
  // Zero listeners after the left page's DeleteEvent also shows that the right page, which had no
  // InitalizeEvent call, was not listening.
  EXPECT_EQ(HeroMainWindow::OnChagneCurrentMenu.count(), 0);
}

TEST_F(HeroListTest, ARosterChangeByThePopupOrTheConsoleRebuildsTheListUntilItsEventsGo) {
  HeroInventoryPage_Inven& page = *window->m_Left;
  struct Event {
    const char* name;
    engine::Signal<>* signal;
  } events[] = {{"the hero popup's change of all heroes", &HeroManagePopup::OnChangeAllHeroEvent},
                {"a developer console command", &ConsoleCheatManager::OnCheatRefreshEvent}};
  for (const Event& e : events) {
    SCOPED_TRACE(e.name);
    // This copies the list, so the manager's own roster stays as it was until SetHeroList. The
    // second pass starts from the nine heroes that the first one left.
    auto roster = *HeroManager::Instance()->GetHeroList();
    // The id is 18 in the first pass (10 + 8) and 19 in the second, clear of the ids 1 to 8 in
    // use.
    roster.push_back(RosterHero(10 + static_cast<int32_t>(roster.size()), 300, 2, 10));
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<SHero>>>(roster));
    // Replacing the roster must not rebuild the page by itself; otherwise the check after the
    // event would prove nothing.
    EXPECT_NE(Rows(page).size(), roster.size());
    e.signal->raise();
    world().tick();
    EXPECT_EQ(Rows(page).size(), roster.size());
  }
  page.DeleteEvent();
  for (const Event& e : events) EXPECT_EQ(e.signal->count(), 0) << e.name;
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(HeroListTest,
       TheSelectWindowListsItsGivenHeroesOrDungeonEntriesAndCallsBackWithTheTappedOne) {
  // Built inactive, as a template is, so the list reads its view when it is created.
  engine::SceneObject* o = PopupTemplates::Child(window->object(), "Select", {0, -300}, {200, 600});
  o->set_active(false);
  auto* select = o->add_component<HeroSelectWindow>();
  select->m_scrollContent = HeroInventoryTemplates::BuildList(*o, "Scroll", {0, 0}, {200, 600}, 1);
  o->set_active(true);
  world().tick();
  const auto& roster = *HeroManager::Instance()->GetHeroList();
  std::vector<int32_t> tapped;
  // The heroes are given against roster order, so the rows show whether the window keeps the
  // caller's order.
  select->InitWindow(3, {roster[4], roster[1]},
                     [&](Shared<SHero> h) { tapped.push_back(h->heroid); });
  // The shown rows, top first.
  auto shownRows = [&] {
    // InitWindow's rows are read a frame later, so each reading ticks first. Both uses fetch the
    // rows anew, since a second InitWindow may reuse or replace the slots.
    world().tick();
    return screenstest::ShownRows(*select->m_scrollContent,
                                  [](const HeroSlot& slot) { return slot.GetSHero() != nullptr; });
  };
  auto rows = shownRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetSHero(), roster[4]);
  ASSERT_TRUE(drv::click(&rows[1]->object()));
  EXPECT_EQ(tapped, std::vector<int32_t>{roster[1]->heroid});
  EXPECT_EQ(select->m_index, 3);

  // The dungeon's entries list their heroes in order; an empty entry is left out.
  tapped.clear();
  // The null between two entries must neither leave a blank row nor end the list early. The two
  // real entries differ in their last flag, and both are listed.
  select->InitWindow(5,
                     std::vector<Shared<ConditionHeroData>>{
                         std::make_shared<ConditionHeroData>(roster[6], 50000, 10, false), nullptr,
                         std::make_shared<ConditionHeroData>(roster[2], 0, 0, true)},
                     [&](Shared<SHero> h) { tapped.push_back(h->heroid); });
  rows = shownRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetSHero(), roster[6]);
  EXPECT_EQ(rows[1]->GetSHero(), roster[2]);
  ASSERT_TRUE(drv::click(&rows[0]->object()));
  // A single id also shows that the callback of the first InitWindow was replaced: both add to the
  // same vector, so a leftover one would have added a second id.
  EXPECT_EQ(tapped, std::vector<int32_t>{roster[6]->heroid});
  EXPECT_EQ(select->m_index, 5);
}

}  // namespace
}  // namespace uitest
