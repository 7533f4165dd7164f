// The housing hero popup against the loopback game server, opened from the housing drop-down
// menu: one row per hero type of an initial grade above 1 at its highest grade owned, highest
// first, with the floor badges; taps place and take off heroes locally, refused on a full floor
// or without a free worker; the floor drop-down sends the difference and shows the other floor;
// closing sends one Housing/UpdateDeck with the difference, nothing without a tap, and a refused
// request keeps the local placements. The difference itself is a table of cases.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingHeroSelectPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingViewTest.h"
#include "support/TableGroups.h"
#include "tables/rows/HousingTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/UIScreenEffect.h"

namespace housing_hero_select_test {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Popup = HousingHeroSelectPopup;
using P = ServerProtocol::HousingHeroPlacement;

constexpr const char* kPopupPath = "Front/HousingHeroSelectPopup/Frame/";

TEST(HousingHeroDeckDifference, SetsTheNewAndMovedAndUnsetsTheTakenOff) {
  struct Case {
    const char* name;
    std::vector<P> snapshot, current;
    const char* set;
    const char* unset;
  };
  const Case cases[] = {
      {"one taken off, one placed", {{101, 1}, {102, 1}}, {{101, 1}, {103, 1}}, "103,1", "102;"},
      {"unchanged", {{101, 1}, {102, 2}}, {{102, 2}, {101, 1}}, "", ""},
      {"moved to another floor", {{101, 1}}, {{101, 2}}, "101,2", ""},
      {"all taken off, in snapshot order", {{102, 2}, {101, 1}}, {}, "", "102;101;"},
      {"placed in an empty house", {}, {{101, 1}, {102, 3}}, "101,1;102,3", ""},
      {"placed, moved and taken off",
       {{101, 1}, {102, 1}, {104, 2}},
       {{104, 1}, {105, 2}, {101, 1}},
       "104,1;105,2",
       "102;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Popup::DeckChange change = Popup::DeckDifference(c.snapshot, c.current);
    EXPECT_EQ(change.set, c.set);
    EXPECT_EQ(change.unset, c.unset);
  }
}

// Hero types 7 (initial grade 3), 8 and 10 and 11 (2) and 9 (1); owned: 7 at grade 3, 8 at 5, 9
// at 4, 10 twice (2 and 4) and 11 at 1. Placed: 7 and 8 on floor 1 (at most 2), 11 on floor 2 (at
// most 3), where two waste piles are being cleaned.
class HousingHeroSelectTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override {
    return R"("housingobjs":[],"housingwastes":[)"
           R"({"wasteid":4,"floor":2,"time":"2024-03-01T11:30:00"},)"
           R"({"wasteid":5,"floor":2,"time":"2024-03-01T11:40:00"}],)"
           R"("housingheroes":[{"floor":1,"tableid":7},{"floor":1,"tableid":8},)"
           R"({"floor":2,"tableid":11}])";
  }
  void AddRows(TableData::TableGroup& g) const override {
    for (auto& unit : g.UnitBaseTable->List) {
      if (!unit || unit->ID < 7 || unit->ID > 10) continue;
      auto row = std::make_shared<TableData::TableData_Unitbase>(*unit);
      row->UnitType = "HERO";
      row->INITGrade = row->ID == 7 ? 3 : row->ID == 9 ? 1 : 2;
      row->Name = "hero_" + std::to_string(row->ID);
      unit = row;
    }
    auto eleven = registrytest::AddRow(g.UnitBaseTable);
    eleven->Index = eleven->ID = 11;
    eleven->Enable = true;
    eleven->UnitType = "HERO";
    eleven->INITGrade = 2;
    eleven->Name = "hero_11";
    eleven->SkeletonDataName = housingview::kWalkerSkeleton;
    for (auto& floor : g.HousingFloorTable->List) {
      if (!floor || floor->Floor < 1 || floor->Floor > 2) continue;
      auto row = std::make_shared<TableData::TableData_Housingfloor>(*floor);
      row->Floor_HeroCountMax = floor->Floor == 1 ? 2 : 3;
      floor = row;
    }
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    texts_["ui_housing_floor"] = "F<%1%>";
    auto heroes = MakeSharedList<Shared<ZKShare::Define::SHero>>();
    int32_t heroId = 100;
    const std::vector<std::pair<int32_t, int32_t>> owned = {{7, 3},  {8, 5},  {9, 4},
                                                            {10, 2}, {10, 4}, {11, 1}};
    for (auto [tableId, grade] : owned) {
      auto hero = std::make_shared<ZKShare::Define::SHero>();
      hero->heroid = ++heroId;
      hero->tableid = tableId;
      hero->grade = grade;
      hero->level = 1;
      heroes->push_back(hero);
    }
    HeroManager::Instance()->SetHeroList(heroes);
    ASSERT_NE(Open(), nullptr);
  }

  bool Tap(engine::SceneObject* obj) {
    const bool ok = drv::click(obj);
    RunSeconds(0.05);
    return ok;
  }
  // The drop-down menu's hero button: the popup, or none.
  Popup* OpenHeroes() {
    HousingEditWindow* window = popup->m_editWindow.get();
    if (!window || !Tap(window->m_mainWindow->find_child("SubMenu"))) return nullptr;
    HousingSubMenu* menu = window->m_subMenu.get();
    if (!menu || !Tap(menu->object().find_child("HeroSelect"))) return nullptr;
    return Shown() ? GuiManager::Instance()->Find<Popup>() : nullptr;
  }
  static bool Shown() { return GuiManager::Instance()->IsShowExistGUI<Popup>(); }
  bool Close() { return Tap(drv::find(std::string(kPopupPath) + "Close")); }
  // The shown row of a hero type.
  HeroSlotHousing* Row(Popup& p, int32_t tableId) {
    world().tick();
    for (const auto& row : p.m_scrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->GetSHero() &&
          row->GetSHero()->tableid == tableId)
        return row.get();
    }
    return nullptr;
  }
  bool TapHero(Popup& p, int32_t tableId) {
    HeroSlotHousing* row = Row(p, tableId);
    return row && Tap(&row->Cache()->m_Button->object());
  }
  std::vector<int32_t> ShownOrder(Popup& p) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < p.m_heroList.size(); ++i) out.push_back(p.m_heroList[i]->tableid);
    return out;
  }
  // The placed heroes "id@floor" in the manager's order.
  static std::vector<std::string> Placed() {
    std::vector<std::string> out;
    for (const auto& h : *Housing().m_housingHeroes)
      out.push_back(std::to_string(h->tableid) + "@" + std::to_string(h->floor));
    return out;
  }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
    return toast->m_ViewText->key;
  }
  size_t Decks() const { return SentDecks().size(); }
  // Each Housing/UpdateDeck sent, "setheroes|unsetunitids" (an empty text is left out of the
  // query).
  std::vector<std::string> SentDecks() const {
    std::vector<std::string> out;
    for (const auto& r : game_.requests()) {
      if (r.path != "/Housing/UpdateDeck") continue;
      std::string set, unset;
      for (const auto& [k, v] : r.fields) {
        if (k == "setheroes") set = v;
        if (k == "unsetunitids") unset = v;
      }
      out.push_back(set + "|" + unset);
    }
    return out;
  }
  void WaitWipe() {
    Wipe();
    world().run_until([] { return !UIScreenEffectManager::Instance()->IsPlayingEffect(); }, 5000);
  }
};

TEST_F(HousingHeroSelectTest, OpensFromTheMenuWithOneRowPerTypeAndTheFloorBadges) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  // 9 is of initial grade 1; 10 is listed once, at grade 4.
  EXPECT_EQ(ShownOrder(*p), (std::vector<int32_t>{8, 10, 7, 11}));
  EXPECT_EQ(p->m_heroList[1]->grade, 4);
  EXPECT_EQ(p->m_heroCount->GetText(), "2/2");
  ASSERT_NE(p->m_dropDown.get(), nullptr);
  EXPECT_EQ(p->m_dropDown->options, (std::vector<std::string>{"F1", "F2", "F3"}));
  EXPECT_EQ(p->m_dropDown->value, 0);
  EXPECT_EQ(drv::text_of(std::string(kPopupPath) + "Floor/Label"), "F1");
  struct Want {
    int32_t tableId;
    bool badge;
    const char* floor;
    bool tinted;
  };
  for (const Want& w :
       {Want{8, true, "F1", true}, Want{11, true, "F2", false}, Want{10, false, "", false}}) {
    SCOPED_TRACE(w.tableId);
    HeroSlotHousing* row = Row(*p, w.tableId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_name->Key(), "hero_" + std::to_string(w.tableId));
    EXPECT_EQ(row->m_floorBg->object().active_self(), w.badge);
    EXPECT_EQ(row->Cache()->m_Selected->active_self(), w.badge);
    EXPECT_EQ(row->Cache()->m_Shade->object().active_self(), w.badge);
    EXPECT_FALSE(row->Cache()->m_LevelParent->active_self());
    if (!w.badge) continue;
    EXPECT_EQ(row->m_floor->GetText(), w.floor);
    const engine::Color tint = row->m_floorBg->color;
    EXPECT_EQ(tint.b, w.tinted ? 0.5f : 1.0f);
  }
}

TEST_F(HousingHeroSelectTest, TapsChangeTheFloorLocallyAndClosingSendsTheDifferenceOnce) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  // Floor 1 is full: 10 is refused.
  ASSERT_TRUE(TapHero(*p, 10));
  EXPECT_EQ(ToastKey(), Popup::kFloorFullToast);
  EXPECT_EQ(Placed(), (std::vector<std::string>{"7@1", "8@1", "11@2"}));
  // 8 goes off (both heroes of floor 1 are free), then 10 comes on.
  ASSERT_TRUE(TapHero(*p, 8));
  EXPECT_EQ(p->m_heroCount->GetText(), "1/2");
  EXPECT_FALSE(Row(*p, 8)->m_floorBg->object().active_self());
  ASSERT_TRUE(TapHero(*p, 10));
  EXPECT_EQ(Placed(), (std::vector<std::string>{"7@1", "11@2", "10@1"}));
  EXPECT_EQ(Row(*p, 10)->m_floor->GetText(), "F1");
  EXPECT_EQ(Decks(), 0u);
  Answer(Area::Housing, Action::UpdateDeck,
         R"("housingheroes":[{"floor":1,"tableid":7},{"floor":1,"tableid":10},)"
         R"({"floor":2,"tableid":11}])");
  ASSERT_TRUE(Close());
  Done();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(SentDecks(), std::vector<std::string>{"10,1|8;"});
  EXPECT_EQ(Placed(), (std::vector<std::string>{"7@1", "10@1", "11@2"}));
}

TEST_F(HousingHeroSelectTest, TheFloorDropDownSendsTheDifferenceAndShowsTheOtherFloor) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  engine::SceneObject* floors = drv::find(std::string(kPopupPath) + "Floor");
  // The floor shown again: nothing happens.
  ASSERT_TRUE(DropDownDriver::Pick(floors, 0));
  EXPECT_EQ(Housing().GetFloor(), 1);
  ASSERT_TRUE(TapHero(*p, 7));
  // A reply without the hero list leaves the local one.
  Answer(Area::Housing, Action::UpdateDeck, "");
  ASSERT_TRUE(DropDownDriver::Pick(floors, 1));
  Done();
  WaitWipe();
  RunSeconds(0.05);
  EXPECT_EQ(SentDecks(), std::vector<std::string>{"|7;"});
  EXPECT_EQ(Placed(), (std::vector<std::string>{"8@1", "11@2"}));
  EXPECT_EQ(Housing().GetFloor(), 2);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(p->m_heroCount->GetText(), "1/3");
  EXPECT_EQ(p->m_dropDown->value, 1);
  EXPECT_EQ(Row(*p, 11)->m_floorBg->color.b, 0.5f);
  EXPECT_EQ(Row(*p, 8)->m_floorBg->color.b, 1.0f);
  // Both piles of floor 2 keep its one hero busy: nobody can be taken off, even from floor 1.
  EXPECT_EQ(Housing().GetFloorWorkCount(), 2);
  for (int32_t busy : {11, 8}) {
    ASSERT_TRUE(TapHero(*p, busy));
    EXPECT_EQ(ToastKey(), Popup::kNoHeroToast);
    EXPECT_EQ(Placed(), (std::vector<std::string>{"8@1", "11@2"}));
  }
  ASSERT_TRUE(TapHero(*p, 10));
  Answer(Area::Housing, Action::UpdateDeck, "");
  ASSERT_TRUE(Close());
  Done();
  EXPECT_EQ(SentDecks(), (std::vector<std::string>{"|7;", "10,2|"}));
}

TEST_F(HousingHeroSelectTest, AChangeRefusedBeforeAFloorChangeIsSentAgainNotTakenAsAgreed) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  engine::SceneObject* floors = drv::find(std::string(kPopupPath) + "Floor");
  ASSERT_TRUE(TapHero(*p, 7));
  game_.answer_result(Area::Housing, Action::UpdateDeck, 5);
  ASSERT_TRUE(DropDownDriver::Pick(floors, 1));
  Done();
  WaitWipe();
  RunSeconds(0.05);
  ASSERT_EQ(Housing().GetFloor(), 2);
  EXPECT_EQ(SentDecks(), std::vector<std::string>{"|7;"});
  // Closed without a tap on floor 2: the refused removal goes out again.
  Answer(Area::Housing, Action::UpdateDeck, "");
  ASSERT_TRUE(Close());
  Done();
  EXPECT_EQ(SentDecks(), (std::vector<std::string>{"|7;", "|7;"}));
}

// A change refused at the close is not waited for: opened again, the popup starts from what it
// shows, and a floor change without a tap has nothing to send.
TEST_F(HousingHeroSelectTest, AChangeRefusedAtTheCloseLeavesNothingWaitingForTheNextOpening) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(TapHero(*p, 7));
  game_.answer_result(Area::Housing, Action::UpdateDeck, 5);
  ASSERT_TRUE(Close());
  Done();
  EXPECT_FALSE(p->m_awaitingReply);
  p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(DropDownDriver::Pick(drv::find(std::string(kPopupPath) + "Floor"), 1));
  Done();
  WaitWipe();
  RunSeconds(0.05);
  ASSERT_EQ(Housing().GetFloor(), 2);
  ASSERT_TRUE(Close());
  Done();
  EXPECT_EQ(SentDecks(), std::vector<std::string>{"|7;"});
}

// Hidden otherwise than by its close (another window hiding every popup), the popup still sends
// what was tapped, once.
TEST_F(HousingHeroSelectTest, HiddenByAnotherWayItSendsTheTapsOnce) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(TapHero(*p, 8));
  Answer(Area::Housing, Action::UpdateDeck, "");
  GuiManager::Instance()->Hide<Popup>();
  Done();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(SentDecks(), std::vector<std::string>{"|8;"});
}

TEST_F(HousingHeroSelectTest, NoTapSendsNothingAPlaceAndRemoveSendsEmptyTextsARefusalKeepsTheList) {
  Popup* p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Close());
  EXPECT_EQ(Decks(), 0u);
  // Off and on again: the request goes out, with nothing in it.
  p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(TapHero(*p, 7));
  ASSERT_TRUE(TapHero(*p, 7));
  Answer(Area::Housing, Action::UpdateDeck, "");
  ASSERT_TRUE(Close());
  Done();
  EXPECT_EQ(SentDecks(), std::vector<std::string>{"|"});
  // Refused: the hero taken off stays off.
  p = OpenHeroes();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(TapHero(*p, 8));
  game_.answer_result(Area::Housing, Action::UpdateDeck, 5);
  ASSERT_TRUE(Close());
  Done();
  EXPECT_EQ(Decks(), 2u);
  EXPECT_EQ(Placed(), (std::vector<std::string>{"11@2", "7@1"}));
}

}  // namespace housing_hero_select_test
