// The hero popup against the loopback game server, opened as the slots open it (by class name
// through the window manager's deferred calls) and worked through the UI driver: the menus of
// each mode, a hold that levels the shown hero through the popup's own refresh, the arrows over
// the roster's faction list and over the book, the lock, the events of leaving, and another
// player's hero with its owner and the return of a rented one.

#include "screens/heroes/ui/HeroManagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/asset_bundle.h"
#include "engine/services/local_services.h"
#include "engine/services/services.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/equipment/EquipInfomationPopup.h"
#include "screens/equipment/EquipPromotePopup.h"
#include "screens/equipment/EquipResetPopup.h"
#include "screens/equipment/EquipUpgradePopup.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/heroes/ui/MobileCamPopup.h"
#include "support/TempPaths.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/StatusChangeUI.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;
using gametest::Action;
using gametest::Area;
using Menu = HeroManagePopup::HeroMenuType;
using Menus = std::vector<Menu>;

// Path prefix for the UI driver. It ends in a slash so a child path can be appended directly, and
// callers wrap it in std::string because two character pointers cannot be added.
constexpr const char* kFrame = "Front/HeroManagePopup/Frame/";

// Every test here works on the unit, voice and skill rows added below and opens the window through
// Open. The expected menus, names and walk orders in the tests follow from these rows, so adding
// or changing a unit can shift several expectations at once.
class HeroManagePopupTest : public HeroScreenTest {
 protected:
  // Types 101 (faction 2, with a skin 1101), 102 (faction 1) and 103 (starting grade 1, with a
  // skin 1103), all of the book's grade 3 but 103, which is of grade 4.
  void AddRows(TableData::TableGroup& group) override {
    struct Unit {
      int32_t id, origin, faction, initGrade, maxGrade;
    };
    // A skin is a unit row of its own whose origin names the type it dresses: 1101 points to 101
    // and 1103 to 103, while a plain type points to itself. Type 102 has no such row, which makes
    // it the case without a skin.
    for (const Unit& u :
         {Unit{101, 101, 2, 3, 3}, Unit{1101, 101, 2, 3, 3}, Unit{102, 102, 1, 3, 3},
          Unit{103, 103, 1, 1, 4}, Unit{1103, 103, 1, 1, 4}}) {
      auto row = registrytest::AddRow(group.UnitBaseTable);
      row->ID = u.id;
      row->OriginUnitID = u.origin;
      row->FactionID = u.faction;
      row->INITGrade = u.initGrade;
      row->MaxGrade = u.maxGrade;
      row->Enable = true;
      // The ids alone tell the two kinds apart here: 101 to 103 stay below 1000 and become heroes,
      // 1101 and 1103 become skins. A new plain type must therefore keep an id of at most 1000.
      row->UnitType = u.id > 1000 ? "SKIN" : "HERO";
    }
    // Type 104: fire, of starting grade 4, outside the book's grades.
    auto special = registrytest::AddRow(group.UnitBaseTable);
    // The book walk expects exactly 103, 101 and 102, so this type must stay out of that list. It
    // serves the look test, where its faction and grade give other images than type 101.
    special->ID = 104;
    special->OriginUnitID = 104;
    special->FactionID = 1;
    special->INITGrade = 4;
    special->MaxGrade = 15;
    special->Enable = true;
    special->UnitType = "HERO";
    // The entry voices of type 101 and of its skin.
    for (auto [unit, clip] : {std::pair{101, "v101_entry"}, std::pair{1101, "v1101_entry"}}) {
      // The skin has a clip of its own so that the look test can tell which row was used. Type 104
      // gets no row, and its expected voice is the empty string.
      auto voice = registrytest::AddRow(group.VoiceTable);
      voice->UnitID = unit;
      voice->Key = "ENTRY";
      voice->Valuse = clip;
    }
    // Type 101's basic attack and two skills of slots 1 and 2.
    int32_t id = 5000;
    // The id is raised before use, so the rows get 5001, 5002 and 5003. Slot 0 is the basic attack
    // and has no icon in the preview, which is why that test expects two icons from three rows.
    for (int32_t slot : {0, 1, 2}) {
      auto skill = registrytest::AddRow(group.SkillBaseTable);
      skill->ID = ++id;
      skill->CasterID = 101;
      skill->SkillSlot = slot;
      skill->SkillType = slot == 0 ? "DEFAULT" : "ACTIVE";
    }
  }
  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroManagePopup::Register();
    HeroManagePopup::RegisterTemplate();
  }
  // Both events are static and outlive a test, while the handlers added in the tests capture local
  // variables by reference. Without the clearing, a later test that closes the popup would call
  // handlers whose variables are gone.
  void TearDown() override {
    HeroManagePopup::OnChangeAllHeroEvent.clear();
    HeroManagePopup::OnChangeSingleHeroEvent.clear();
    HeroScreenTest::TearDown();
  }

  // The opening is queued by method name with boxed arguments, so the tick has to run before the
  // window can be looked up. The result may be null, and callers check it before use. Integers are
  // passed as int64_t in all calls.
  HeroManagePopup* Open(std::string method, std::vector<engine::Value> args) {
    HeroManagePopup::Open(std::move(method), std::move(args));
    world().tick();
    return GuiManager::Instance()->Find<HeroManagePopup>();
  }
  // Collects the menus in the fixed order of the loop, not in screen order. Expected lists are
  // compared as vectors and must keep that order: Skill, Hero, Story, Demo, Camera, Skin.
  static Menus Shown(const HeroManagePopup& popup) {
    Menus out;
    for (Menu m : {Menu::Skill, Menu::Hero, Menu::Story, Menu::Demo, Menu::Camera, Menu::Skin}) {
      if (popup.IsMenuShown(m)) out.push_back(m);
    }
    return out;
  }
  // Replaces the whole roster with new records instead of editing the old ones. Tests can then
  // compare pointers to see whether the popup took the new record or still holds the earlier one,
  // which its shared pointer keeps alive.
  void SetRoster(std::vector<Shared<SHero>> heroes) {
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::move(heroes)));
  }
};

TEST_F(HeroManagePopupTest, EachModeShowsItsMenusAndTheSkinAndCameraByTheType) {
  // Type 101 has a skin and is in the player's book; 102 neither; 103 a skin but grade 1.
  HeroManager::Instance()->SetBookList(MakeSharedList<Shared<ZKShare::Define::SBook>>(
      {std::make_shared<ZKShare::Define::SBook>(), std::make_shared<ZKShare::Define::SBook>()}));
  (*HeroManager::Instance()->GetBookList())[0]->tableid = 101;
  (*HeroManager::Instance()->GetBookList())[1]->tableid = 103;
  // Hero ids 1, 2 and 3 stand for types 101, 102 and 103, so the cases below pick a type through
  // the hero id.
  SetRoster({MakeHero(1, 101, 3), MakeHero(2, 102, 3), MakeHero(3, 103, 3)});
  struct Case {
    const char* what;
    const char* method;
    std::vector<engine::Value> args;
    Menus menus;
    bool arrows, lock, buttons;
  };
  // The last argument of the hero and book calls asks for the arrows, and the arrows column
  // repeats it. Type 103 is in the player's book and has a skin row, yet gets neither Camera nor
  // Skin, so its starting grade of 1 outweighs both. Type 102 lacks them because it is not in the
  // book and has no skin.
  const Case cases[] = {
      {"an owned hero with a skin",
       "InitalizeHero",
       {int64_t{1}, int64_t{0}, false, true},
       {Menu::Skill, Menu::Hero, Menu::Story, Menu::Skin},
       true,
       true,
       true},
      {"an owned hero without one",
       "InitalizeHero",
       {int64_t{2}, int64_t{0}, false, false},
       {Menu::Skill, Menu::Hero, Menu::Story},
       false,
       true,
       true},
      {"an owned hero of starting grade 1",
       "InitalizeHero",
       {int64_t{3}, int64_t{0}, false, true},
       {Menu::Skill, Menu::Hero, Menu::Story},
       true,
       true,
       true},
      {"a book type ever owned",
       "InitalizeBook",
       {int64_t{101}, true},
       {Menu::Story, Menu::Demo, Menu::Camera, Menu::Skin},
       true,
       false,
       false},
      {"a book type never owned",
       "InitalizeBook",
       {int64_t{102}, true},
       {Menu::Story, Menu::Demo},
       true,
       false,
       false},
      {"a book type of starting grade 1",
       "InitalizeBook",
       {int64_t{103}, false},
       {Menu::Story, Menu::Demo},
       false,
       false,
       false},
      {"a preview",
       "InitalizeInfo",
       {int64_t{101}, int64_t{0}},
       {Menu::Skill, Menu::Story},
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroManagePopup* popup = Open(c.method, c.args);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), c.menus);
    EXPECT_EQ(popup->m_ArrowParent->active_self(), c.arrows);
    EXPECT_EQ(popup->m_LockParent->active_self(), c.lock);
    EXPECT_EQ(popup->m_cButtonGroup->object().active_self(), c.buttons);
    // Each case has to start from a closed window, so that no menu or button left on by the case
    // before can satisfy the next one.
    GuiManager::Instance()->Hide<HeroManagePopup>();
  }
  // The preview shows the cap of the unit's highest grade; the book that of grade 3 at most.
  HeroManagePopup* popup = Open("InitalizeInfo", {int64_t{103}, int64_t{0}});
  // Type 103 goes up to grade 4, for which this fixture adds no level cap, so the lookup finds
  // nothing and the level stays 0 instead of failing.
  EXPECT_EQ(popup->GetHero()->level, 0) << "no grade row of grade 4";
  // Opened while the preview is still up: the second call has to replace the shown hero and its
  // mode without a hide in between.
  popup = Open("InitalizeBook", {int64_t{101}, true});
  EXPECT_EQ(popup->GetHero()->level, kCap);
  EXPECT_EQ(popup->GetHero()->grade, 3);
}

// The same hold as in the button's own test, but with the popup in between. Each local step must
// come back through the window's refresh, or the button would go on raising from an outdated
// level.
TEST_F(HeroManagePopupTest, AHoldLevelsTheShownHeroAndSendsOneRequest) {
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{kHero}, int64_t{0}, false, true});
  ASSERT_NE(popup, nullptr);
  // The reply is queued before the hold because the request goes out when the hold ends, inside
  // the next call.
  AnswerLevel(4);
  // Steps fall at 0.5, 0.6 and 0.7 s and take the hero from level 1 to 4, at 100 gold each out of
  // 300. The next step finds no gold, shows the toast and ends the hold before the full second is
  // over.
  ASSERT_TRUE(drv::hold(std::string(kFrame) + "ButtonGroup/LevelUp", 1.0));
  // These checks come before Done, so they see the levels raised locally, in the hero, the button
  // and the status text, and not the server's answer.
  EXPECT_EQ(popup->GetHero()->level, 4);
  EXPECT_EQ(popup->m_cButtonGroup->m_LevelupButton->unitlvInfo->LV, 4);
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "Status/Level"), "4");
  EXPECT_EQ(Toast(), HeroLevelUpButton::kNotEnough);
  Done();
  EXPECT_EQ(LevelUps(), std::vector<std::string>{"3"});
  // Checked again after the reply: its level 4 matches the local one, so the levels are not added
  // a second time.
  EXPECT_EQ(popup->GetHero()->level, 4);
}

TEST_F(HeroManagePopupTest, TheArrowsWrapOverTheFactionListAndTheBook) {
  SetRoster({MakeHero(1, 101, 3), MakeHero(2, 102, 3), MakeHero(3, 101, 3)});
  // Faction 2 holds heroes 1 and 3 in roster order.
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{1}, int64_t{2}, false, true});
  ASSERT_NE(popup, nullptr);
  std::vector<int32_t> shown;
  // The faction list is heroes 1 and 3, starting on 1. Right goes to 3, Right again wraps to 1,
  // and Left wraps back to 3. Hero 2 is of faction 1 and must not turn up.
  for (const char* arrow : {"Right", "Right", "Left"}) {
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Arrows/" + arrow));
    shown.push_back(popup->GetHero()->heroid);
  }
  const std::vector<int32_t> faction = {3, 1, 3};
  EXPECT_EQ(shown, faction);
  GuiManager::Instance()->Hide<HeroManagePopup>();

  // The book: grade 3's types, faction then id descending: 101, 102; grade 4 first: 103.
  popup = Open("InitalizeBook", {int64_t{103}, true});
  const std::vector<int32_t> book = {103, 101, 102};
  std::vector<int32_t> ids;
  // The full list is checked before the walk, so a wrong order shows up here and not as a
  // confusing arrow result. The skin rows 1101 and 1103 must be missing from it as well.
  for (const auto* u : popup->m_liUnitBook) ids.push_back(u->ID);
  EXPECT_EQ(ids, book);
  shown.clear();
  // From 103 at the front, Left wraps to 102 at the end and Left again gives 101. Three times
  // Right then gives 102, wraps to 103 and ends on 101, so both ends are crossed.
  for (const char* arrow : {"Left", "Left", "Right", "Right", "Right"}) {
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Arrows/" + arrow));
    shown.push_back(popup->baseInfo()->ID);
  }
  const std::vector<int32_t> walked = {102, 101, 102, 103, 101};
  EXPECT_EQ(shown, walked);
}

TEST_F(HeroManagePopupTest, LeavingRaisesTheHeroEventsOnlyForAnOwnedHero) {
  std::vector<std::string> raised;
  HeroManagePopup::OnChangeAllHeroEvent.add([&] { raised.push_back("all"); });
  HeroManagePopup::OnChangeSingleHeroEvent.add(
      [&](const SHero& h) { raised.push_back("hero " + std::to_string(h.heroid)); });
  struct Case {
    const char* method;
    std::vector<engine::Value> args;
    std::vector<std::string> raised;
  };
  // The expected lists also fix the order: the event for all heroes comes first, then the one
  // carrying the hero. The book and the preview show a hero the player need not own, so leaving
  // them must raise neither.
  const Case cases[] = {
      {"InitalizeHero", {int64_t{kHero}, int64_t{0}, false, true}, {"all", "hero 7"}},
      {"InitalizeBook", {int64_t{100}, true}, {}},
      {"InitalizeInfo", {int64_t{100}, int64_t{3}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    raised.clear();
    ASSERT_NE(Open(c.method, c.args), nullptr);
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Close"));
    // Leaving is followed by a tick before the events are compared, so that anything the close
    // puts off to the next frame is counted too.
    world().tick();
    EXPECT_EQ(raised, c.raised);
  }
}

TEST_F(HeroManagePopupTest, APartysHeroShowsItsMenusAndTheArrowsWalkTheParty) {
  // Each party: own hero 1, mate 40 and own hero 3, in party order.
  const std::vector<ConditionHeroData> party = {
      ConditionHeroData(MakeHero(1, 101, 3, 5), 50000, 0, false),
      ConditionHeroData(MakeHero(40, 102, 3, 9), 100000, 0, true),
      ConditionHeroData(MakeHero(3, 101, 3, 2), 50000, 0, false)};
  // Both managers get the same party, because each of the two methods has its own source and the
  // loop below runs the same checks on both.
  DungeonManager::Instance()->m_dungeonHeroList = party;
  MazeManager::Instance()->m_mazeHeroDataList = party;
  struct Case {
    const char* method;
    HeroManageWindowType mode;
    bool arrow;
  };
  for (const Case& c : {Case{"InitalizeMaze", HeroManageWindowType::MAZE, true},
                        Case{"InitalizeDungeon", HeroManageWindowType::DUNGEON, false}}) {
    SCOPED_TRACE(c.method);
    HeroManagePopup* popup = Open(c.method, {int64_t{40}, c.arrow});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_eWindowType, c.mode);
    EXPECT_EQ(Shown(*popup), (Menus{Menu::Skill, Menu::Hero}));
    EXPECT_EQ(popup->m_ArrowParent->active_self(), c.arrow);
    EXPECT_FALSE(popup->m_LockParent->active_self());
    EXPECT_FALSE(popup->m_cButtonGroup->object().active_self());
    EXPECT_EQ(popup->GetHero()->heroid, 40);
    EXPECT_EQ(drv::text_of(std::string(kFrame) + "Status/Level"), "9");
    std::vector<int32_t> shown;
    for (bool left : {false, false, true, true, true}) {
      // The handler is called directly because the dungeon case hides its arrows, and the driver
      // could not click them. From 40 the walk goes right to 3, wraps to 1, then goes left to 3,
      // 40 and 1.
      popup->OnClickArrow(left);
      shown.push_back(popup->GetHero()->heroid);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 1, 3, 40, 1}));
    GuiManager::Instance()->Hide<HeroManagePopup>();
  }

  // An own hero in the dungeon is managed like any owned hero: lock, level row, the leave events.
  int raised = 0;
  // Added only after the loop, so the count covers just the one leaving below. The handler refers
  // to a local variable and is removed by TearDown.
  HeroManagePopup::OnChangeAllHeroEvent.add([&] { ++raised; });
  HeroManagePopup* popup = Open("InitalizeHero_Dungeon", {int64_t{kHero}, int64_t{0}, true, false});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_eWindowType, HeroManageWindowType::MANAGE);
  EXPECT_EQ(popup->GetHero()->heroid, kHero);
  EXPECT_FALSE(popup->m_ArrowParent->active_self());
  EXPECT_TRUE(popup->m_LockParent->active_self());
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Close"));
  world().tick();
  EXPECT_EQ(raised, 1);
}

// Guild-war heroes share the window mode of rented ones but must leave out the owner part. The two
// halves of the test store the same hero at levels 12 and 30, so the level shown tells which of
// the two sources was read.
TEST_F(HeroManagePopupTest, AGuildWarHeroShowsWithoutItsOwnerWindowOrArrows) {
  auto ally = std::make_shared<ZKShare::Define::SGuildWarHero>();
  ally->heroid = 6;
  ally->tableid = 101;
  ally->grade = 3;
  ally->level = 12;
  ally->playerid = 88;
  BattleStageManager::Instance()->CurrentSGuildWarHero_Ally =
      MakeSharedList<Shared<ZKShare::Define::SGuildWarHero>>({ally});
  // The arguments are the hero id and then the player id, the reverse of the order used for a
  // rented hero.
  HeroManagePopup* popup = Open("InitializeGuildWarTroop", {int64_t{6}, int64_t{88}});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_eWindowType, HeroManageWindowType::MERCENARY);
  ASSERT_NE(popup->GetHero(), nullptr);
  EXPECT_EQ(popup->GetHero()->level, 12);
  EXPECT_EQ(Shown(*popup), (Menus{Menu::Skill, Menu::Hero}));
  EXPECT_FALSE(popup->m_ArrowParent->active_self());
  EXPECT_FALSE(popup->m_cMercenaryGroup->object().active_self());
  EXPECT_EQ(Requests("/Account/Detail"), 0) << "no owner is asked for";

  // Outside the battle set-up: the deck the guild-war captain edits.
  GuiManager::Instance()->Hide<HeroManagePopup>();
  // The battle's list has to be emptied first. With both lists filled, the test could not show
  // that the guild's deck is used when there is no battle list.
  BattleStageManager::Instance()->CurrentSGuildWarHero_Ally = nullptr;
  // A clone, so that raising the level to 30 leaves the first record at 12.
  auto decked = ally->CloneGuildWarHero();
  decked->level = 30;
  GuildManager::Instance()->CurrentDeckHeroes =
      MakeSharedList<Shared<ZKShare::Define::SGuildWarHero>>({decked});
  popup = Open("InitializeGuildWarTroop", {int64_t{6}, int64_t{88}});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetHero()->level, 30);
}

TEST_F(HeroManagePopupTest, TheEquipmentScreensEventsReachTheShownHero) {
  SetRoster({MakeHero(1, 101, 3, 5)});
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{1}, int64_t{0}, false, true});
  ASSERT_NE(popup, nullptr);
  auto piece = std::make_shared<ZKShare::Define::SEquip>();
  piece->equipid = 55;
  // The information popup's unequip: one take-off request.
  Answer(Area::Hero, Action::Unequip,
         R"("hero":{"heroid":1,"tableid":101,"grade":3,"level":5},"equipid":55)");
  // The event goes out the way the information popup raises it, which proves that the window is
  // subscribed. The test after this one calls the handler directly.
  EquipInfomationPopup::OnUnEquipEvent.raise(*piece);
  Done();
  EXPECT_EQ(Requests("/Hero/Unequip"), 1);
  // A reroll, an upgrade and a promotion: the roster's record shown again.
  int32_t level = 10;
  // The three events belong to different classes, so each is wrapped in a lambda without captures.
  // The unary plus turns them into plain function pointers of one type, which the braced list
  // needs in order to deduce its element type.
  for (auto* raise : {+[](Shared<SHero> h, Shared<ZKShare::Define::SEquip> p) {
                        EquipResetPopup::OnChangeFactionEvent.raise(h, p);
                      },
                      +[](Shared<SHero> h, Shared<ZKShare::Define::SEquip> p) {
                        EquipUpgradePopup::OnUpgradeEquipEvent.raise(h, p);
                      },
                      +[](Shared<SHero> h, Shared<ZKShare::Define::SEquip> p) {
                        EquipPromotePopup::OnPromoteEvent.raise(h, p);
                      }}) {
    SCOPED_TRACE(level);
    // Levels 11, 12 and 13 in turn, each in a new record. The pointer comparison below would fail
    // if the popup kept the record from the round before.
    auto renewed = MakeHero(1, 101, 3, ++level);
    SetRoster({renewed});
    raise(renewed, piece);
    EXPECT_EQ(popup->GetHero(), renewed);
  }
  // Closed, the window hears none of them.
  GuiManager::Instance()->Hide<HeroManagePopup>();
  world().tick();
  auto later = MakeHero(1, 101, 3, 20);
  SetRoster({later});
  EquipResetPopup::OnChangeFactionEvent.raise(later, piece);
  // The hidden window still exists and can be read through the old pointer. It must still hold an
  // earlier record, since closing ended its subscription.
  EXPECT_NE(popup->GetHero(), later);
}

TEST_F(HeroManagePopupTest, TheEquipmentAndSkinEventsRefreshTheShownHero) {
  SetRoster({MakeHero(1, 101, 3, 5)});
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{1}, int64_t{0}, false, true});
  ASSERT_NE(popup, nullptr);
  // A piece taken off in its information popup: one take-off request, the reply shown.
  ZKShare::Define::SEquip piece;
  piece.equipid = 55;
  const Shared<SHero> before = popup->GetHero();
  // The reply carries a lock that the stored hero does not have, so the check on it further down
  // can pass only if the reply's data reached the popup.
  Answer(Area::Hero, Action::Unequip,
         R"("hero":{"heroid":1,"tableid":101,"grade":3,"level":5,"locking":true},"equipid":55)");
  popup->HandlerUnEquipEvent(piece);
  Done();
  EXPECT_EQ(Requests("/Hero/Unequip"), 1);
  EXPECT_NE(popup->GetHero(), before);
  // The popup must hold the very object in the roster and not a copy, or later changes to the
  // roster's record would not be seen on screen.
  EXPECT_EQ(popup->GetHero(), HeroManager::Instance()->FindHerobyHeroID(1));
  EXPECT_TRUE(popup->GetHero()->locking);

  // A piece upgraded or promoted in its popup: the roster's record shown again, once.
  auto changed = std::make_shared<ZKShare::Define::SEquip>(piece);
  for (bool promoted : {false, true}) {
    SCOPED_TRACE(promoted);
    auto renewed = MakeHero(1, 101, 3, promoted ? 8 : 7);
    SetRoster({renewed});
    // The event gets a clone while the roster holds the original. The pointer check below
    // therefore shows that the popup looks the hero up in the roster and does not keep the object
    // the event brought.
    promoted ? EquipPromotePopup::OnPromoteEvent.raise(renewed->Clone(), changed)
             : EquipUpgradePopup::OnUpgradeEquipEvent.raise(renewed->Clone(), changed);
    EXPECT_EQ(popup->GetHero(), renewed);
    EXPECT_EQ(drv::text_of(std::string(kFrame) + "Status/Level"), promoted ? "8" : "7");
  }

  // The skin room dressed the hero: the roster's new record and the skin's illustration.
  ASSERT_TRUE(popup->m_bIllustView);
  // The last argument puts skin 1101 on the hero. The illustration has to follow the skin while
  // the type stays 101.
  auto dressed = MakeHero(1, 101, 3, 6, 1101);
  SetRoster({dressed});
  HeroSkinManager::OnRefreshSkinEvent.raise();
  EXPECT_EQ(popup->GetHero(), dressed);
  EXPECT_EQ(popup->m_illustSkin, "1101");
  // Left, the popup no longer listens.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Close"));
  world().tick();
  SetRoster({MakeHero(1, 101, 3, 6)});
  HeroSkinManager::OnRefreshSkinEvent.raise();
  EquipUpgradePopup::OnUpgradeEquipEvent.raise(MakeHero(1, 101, 3, 6), changed);
  EquipPromotePopup::OnPromoteEvent.raise(MakeHero(1, 101, 3, 6), changed);
  // All three events were raised after the close, with a newer record in the roster. The popup
  // still holding the dressed hero shows that each of the subscriptions ended.
  EXPECT_EQ(popup->GetHero(), dressed);
}

// With the common UI bundle's stat-change template, so that the popup's pop-ups are pooled.
class HeroManagePopupPoolTest : public HeroManagePopupTest {
 protected:
  // The order matters: the temporary paths must exist before the base set-up, and the bundle must
  // be packed and its type listed before the pool's Init runs, since Init works from that list.
  void SetUp() override {
    temp_.emplace();
    HeroManagePopupTest::SetUp();
    ASSERT_TRUE(
        engine::pack_bundle(
            temp_->paths().shipped / "AssetBundle" /
                AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Common, {"prefab"}),
            {{StatusChangeUI::kTemplate, "template", "prefab", StatusChangeUI::kTemplate}})
            .ok());
    ObjectPoolManager::Instance()->assetBundleTypeList = {AssetBundleType::Prefab_UI_Common};
    ObjectPoolManager::Instance()->Init();
  }
  // The base is torn down while the temporary paths still exist, and they go last. Holding them in
  // an optional is what allows this explicit order.
  void TearDown() override {
    HeroManagePopupTest::TearDown();
    temp_.reset();
  }
  // The stat-change pop-ups shown at the character's point.
  static std::vector<StatusChangeUI*> Marks(const HeroManagePopup& popup) {
    std::vector<StatusChangeUI*> out;
    for (engine::SceneObject* child : popup.m_CharacterPoint->children()) {
      auto* mark = child->get_component<StatusChangeUI>();
      // Inactive children are skipped, so a pop-up that was given back does not count even if it
      // still hangs under the point.
      if (mark && child->active_self()) out.push_back(mark);
    }
    return out;
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(HeroManagePopupPoolTest, EachLevelStepShowsAPooledStatChangeThatLeavingGivesBack) {
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{kHero}, int64_t{0}, false, true});
  ASSERT_NE(popup, nullptr);
  AnswerLevel(3);
  // The hold ends after the steps at 0.5 and 0.6 s and before the one at 0.7 s: two steps, from
  // level 1 to 3, hence two pop-ups.
  ASSERT_TRUE(drv::hold(std::string(kFrame) + "ButtonGroup/LevelUp", 0.65));
  EXPECT_EQ(popup->GetHero()->level, 3);
  // Two local steps, each with its own pop-up placed at the point.
  const std::vector<StatusChangeUI*> marks = Marks(*popup);
  ASSERT_EQ(marks.size(), 2u);
  for (StatusChangeUI* mark : marks) EXPECT_TRUE(mark->Animating());
  Done();
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Close"));
  world().tick();
  EXPECT_TRUE(Marks(*popup).empty());
}

TEST_F(HeroManagePopupTest, TheDemoStartsTheTypesBattleAndATapOnTheCharacterTellsItsDescription) {
  HeroManagePopup* popup = Open("InitalizeBook", {int64_t{101}, true});
  ASSERT_NE(popup, nullptr);
  // The character: the bubble with the type's description.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "CharacterTap"));
  EXPECT_TRUE(popup->m_Tooltip->m_ParentTransform->active_self());
  EXPECT_EQ(popup->m_Tooltip->m_Desc->Key(), popup->baseInfo()->UnitDESC);
  // The demo of the type, remembered for the book to reopen on it.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Menu/Demo"));
  EXPECT_EQ(BattleStageManager::Instance()->CurrentGameMode, Battle::GameModeType::DEMO);
  EXPECT_EQ(Helper_GuiAction::lastUnitID, 101);
}

TEST_F(HeroManagePopupTest, TheLockSendsItsRequestAndToasts) {
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{kHero}, int64_t{0}, false, true});
  ASSERT_NE(popup, nullptr);
  // The hero starts unlocked, so the first tap locks and the second unlocks. Each round has its
  // own queued reply, and the state is read after Done because it comes from that reply.
  for (bool locking : {true, false}) {
    SCOPED_TRACE(locking);
    // The hero id in the reply is written out and has to match kHero. The first literal is wrapped
    // in std::string so that the chosen word can be appended.
    Answer(Area::Hero, Action::Lock,
           std::string(R"("heroid":7,"locking":)") + (locking ? "true" : "false"));
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Lock/Button"));
    Done();
    EXPECT_EQ(popup->GetHero()->locking, locking);
    EXPECT_EQ(Toast(), locking ? HeroManagePopup::kLockKey : HeroManagePopup::kUnlockKey);
  }
  EXPECT_EQ(Requests("/Hero/Lock"), 2);
}

TEST_F(HeroManagePopupTest, ARentedHerosOwnerIsShownAndItsReturnClosesThePopup) {
  auto rented = std::make_shared<ZKShare::Define::SMercenaryRented>();
  rented->heroid = 9;
  rented->tableid = 100;
  rented->grade = 3;
  rented->level = 5;
  rented->playerid = 900;
  MercenaryManager::Instance()->SetRentedList(
      MakeSharedList<Shared<ZKShare::Define::SMercenaryRented>>({rented}));
  // Opening the window asks for the owner's details at once, so this reply must be queued first.
  // The nickname carries markup on purpose: it has to appear with its tags as typed.
  Answer(Area::Account, Action::Detail,
         R"("basic":{"playerid":900,"nickname":"<b>Pal</b>","level":33,"profileids":"5;1;1"})");
  // Here the player id comes before the hero id, and both must match the rented record set above
  // for the popup to find its hero.
  HeroManagePopup* popup = Open("InitializeMercenary", {int64_t{900}, int64_t{9}, true, false});
  ASSERT_NE(popup, nullptr);
  Done();
  world().tick();
  EXPECT_EQ(Shown(*popup), (Menus{Menu::Skill, Menu::Hero}));
  EXPECT_EQ(popup->GetHero()->heroid, 9);
  HeroMercenaryWindow& owner = *popup->m_cMercenaryGroup;
  EXPECT_EQ(owner.m_Nickname->GetText(), "<b>Pal</b>");
  EXPECT_FALSE(owner.m_Nickname->localizeTarget->rich_text) << "a player's name is plain text";
  ASSERT_TRUE(owner.m_ReturnButton->object().active_self());

  // An empty reply is enough for the return: the popup closes on success without needing any data
  // from the server.
  Answer(Area::Mercenary, Action::RentReturn, "");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Mercenary/Return"));
  Done();
  world().tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>());
}

TEST_F(HeroManagePopupTest, AnotherPlayersHeroListIsPagedWithoutItsEmptySlots) {
  // The player's main heroes: 101, an empty slot, 102 and 103; the popup opens on 102.
  const std::vector<Shared<SHero>> mainforce = {MakeHero(11, 101, 3, 20), MakeHero(0, 0, 0, 0),
                                                MakeHero(12, 102, 3, 21), MakeHero(13, 103, 3, 22)};
  // The training level of 4 marks this bonus, so the last check can tell it from the one the popup
  // would otherwise use.
  ZKShare::Define::SStatBonus bonus;
  bonus.traininglv = 4;
  Answer(Area::Account, Action::Detail,
         R"("basic":{"playerid":900,"nickname":"Pal","level":33,"profileids":"5;1;1"})");
  HeroManagePopup::OpenMercenaryList(900, *mainforce[2], mainforce, bonus, true);
  world().tick();
  auto* popup = GuiManager::Instance()->Find<HeroManagePopup>();
  ASSERT_NE(popup, nullptr);
  Done();
  world().tick();
  EXPECT_EQ(popup->m_eWindowType, HeroManageWindowType::MERCENARY);
  EXPECT_EQ(Shown(*popup), (Menus{Menu::Skill, Menu::Hero}));
  EXPECT_TRUE(popup->m_ArrowParent->active_self());
  ASSERT_NE(popup->GetHero(), nullptr);
  EXPECT_EQ(popup->GetHero()->heroid, 12);
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "Status/Level"), "21");
  EXPECT_EQ(Requests("/Account/Detail"), 1);
  EXPECT_EQ(popup->m_cMercenaryGroup->m_Nickname->GetText(), "Pal");
  EXPECT_FALSE(popup->m_cMercenaryGroup->m_ReturnButton->object().active_self())
      << "a shown player's heroes are never given back";
  std::vector<int32_t> shown;
  // Without the empty slot the list is 11, 12, 13, starting on 12. Right gives 13 and wraps to 11;
  // Left wraps to 13 and goes on to 12 and 11. A slot that was kept would show up as hero 0
  // between 11 and 12.
  for (const char* arrow : {"Right", "Right", "Left", "Left", "Left"}) {
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Arrows/" + arrow));
    shown.push_back(popup->GetHero()->heroid);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{13, 11, 13, 12, 11}));
  EXPECT_EQ(popup->m_statBonus->traininglv, 4) << "the given bonus, not the current one";
}

TEST_F(HeroManagePopupTest, TheLookFollowsTheTypeAndASkinKeepsItsOwnFactionsDissolve) {
  auto skinned = MakeHero(1, 101, 3, 1, 1101);
  SetRoster({skinned, MakeHero(2, 104, 4)});
  struct Case {
    int32_t heroid;
    const char *background, *slot, *frame, *illust, *voice;
  };
  // Hero 1 keeps the images of its type's faction, while illustration and voice come from the worn
  // skin 1101. Hero 2 wears none and falls back to its type id 104.
  const Case cases[] = {
      {1, "Hero_Wind1", "Hero_Slot_Wind1", "Hero_Frame_Normal1", "1101", "v1101_entry"},
      {2, "Hero_Fire1", "Hero_Slot_Fire1", "Hero_Frame_Special1", "104", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroid);
    HeroManagePopup* popup = Open("InitalizeHero", {int64_t{c.heroid}, int64_t{0}, false, true});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_BackgroundName, c.background);
    EXPECT_EQ(popup->m_SlotName, c.slot);
    EXPECT_EQ(popup->m_FrameName, c.frame);
    EXPECT_EQ(popup->m_illustSkin, c.illust);
    EXPECT_EQ(popup->m_lastVoice, c.voice);
    GuiManager::Instance()->Hide<HeroManagePopup>();
  }

  // The equipment tab shows the illustration dissolving in over 0.5 s; the skill tab and the
  // toggle switch to the animated character and back.
  HeroManagePopup* popup = Open("InitalizeHero", {int64_t{1}, int64_t{0}, false, true});
  // Names whichever view is on. If both were active the result would be both words joined, so each
  // comparison also proves that the other view is off.
  auto view = [&] {
    return std::string(popup->m_Illust->object().active_self() ? "illust" : "") +
           (popup->m_Character->object().active_self() ? "character" : "");
  };
  EXPECT_EQ(view(), "illust");
  EXPECT_EQ(popup->m_IllustViewIcon->GetImageName(), DefineSpriteAtlas::INFOILLUSTVIEWICON[1]);
  // Half of the 0.5 s gives a ratio near 0.5, and the tolerance leaves room for whole frames. The
  // next 0.3 s bring the total to 0.55 s, past the end, where the ratio must stop at exactly 1.
  ASSERT_TRUE(RunSeconds(0.25));
  EXPECT_NEAR(popup->m_dissolveRatio, 0.5f, 0.02f);
  ASSERT_TRUE(RunSeconds(0.3));
  EXPECT_FLOAT_EQ(popup->m_dissolveRatio, 1.0f);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Menu/Skill"));
  // The character takes the unit's skeleton, which these tests do not ship: it hides itself.
  EXPECT_EQ(view(), "");
  EXPECT_EQ(popup->m_IllustViewIcon->GetImageName(), DefineSpriteAtlas::INFOILLUSTVIEWICON[0]);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "IllustViewer"));
  EXPECT_EQ(view(), "illust");
  EXPECT_EQ(popup->m_dissolveRatio, 0.0f) << "each switch to the illustration dissolves anew";
}

TEST_F(HeroManagePopupTest, ThePreviewsEntranceShowsOneIconPerSkillSlotAndLeavingResetsIt) {
  HeroManagePopup* popup = Open("InitalizeInfo", {int64_t{101}, int64_t{0}});
  ASSERT_NE(popup, nullptr);
  // Counts each icon's own active flag and not its visibility on screen, so the count still means
  // something after the window is hidden.
  auto shownIcons = [&] {
    int n = 0;
    for (const auto& icon : popup->m_skillIcons) n += icon->active_self() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shownIcons(), 0);
  EXPECT_FALSE(popup->m_Character->object().active_self()) << "the character runs in later";
  ASSERT_TRUE(RunSeconds(0.6));
  EXPECT_TRUE(popup->m_Character->object().active_self());
  // At 0.6 s the character is shown but still left of its place. By 2.1 s it must stand at exactly
  // 0, so the run has to end on the target and not merely close to it.
  EXPECT_LT(popup->m_Character->object().transform().local_position().x, 0.0f);
  ASSERT_TRUE(RunSeconds(1.5));
  EXPECT_EQ(popup->m_Character->object().transform().local_position().x, 0.0f);
  EXPECT_EQ(shownIcons(), 2) << "two skill slots, three icons";
  ASSERT_TRUE(RunSeconds(0.5));
  EXPECT_FLOAT_EQ(popup->m_skillIcons[1]->transform().local_scale().x, 1.0f);

  GuiManager::Instance()->Hide<HeroManagePopup>();
  // Leaving turns all three icons back on, including the one this unit did not use. Otherwise a
  // unit with more skills opened next would start with an icon missing.
  EXPECT_EQ(shownIcons(), 3);
}

TEST_F(HeroManagePopupTest, TheCameraAsksThePermissionAndARefusalOffersTheSettingsTheSecondTime) {
  engine::services::LocalServices services;
  services.install();
  HeroManager::Instance()->SetBookList(
      MakeSharedList<Shared<ZKShare::Define::SBook>>({std::make_shared<ZKShare::Define::SBook>()}));
  (*HeroManager::Instance()->GetBookList())[0]->tableid = 101;
  HeroManagePopup* popup = Open("InitalizeBook", {int64_t{101}, true});
  ASSERT_NE(popup, nullptr);
  const std::string camera = std::string(kFrame) + "Menu/Camera";
  // A popup that was hidden can still be found, so being shown is checked as well. Without this,
  // the second round would take the first round's box for a new one.
  auto box = [] {
    auto* shown = GuiManager::Instance()->Find<ConfirmPopup>();
    return shown && GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>() ? shown : nullptr;
  };
  struct Case {
    const char* what;
    const char* message;
    bool yesNo;
  };
  // The order of the cases is part of the test: the second entry is a later refusal only because
  // the first one ran before it with the same services.
  const Case refusals[] = {
      {"the first refusal", HeroManagePopup::kRefusedKey, false},
      {"a later refusal", HeroManagePopup::kRefusedAgainKey, true},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(drv::click(camera));
    EXPECT_FALSE(engine::services::has_focus()) << "the system dialog is up";
    EXPECT_EQ(box(), nullptr);
    // The answer to the permission request arrives some time after the tap, so the box is looked
    // for only after 0.3 s and must be absent before.
    ASSERT_TRUE(RunSeconds(0.3));
    ConfirmPopup* shown = box();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_TitleText->GetText(), HeroManagePopup::kAlarmKey);
    EXPECT_EQ(shown->m_ConfirmMessage->GetText(), c.message);
    EXPECT_EQ(shown->m_ButtonCancel->object().active_self(), c.yesNo);
    EXPECT_FALSE(shown->m_IsExitBackground);
    // Both boxes are answered with Yes through their callback, which does not go through the
    // button. The box is therefore hidden by hand on the next line, before the camera is tapped
    // again.
    shown->m_OnClickButton(true);
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
  // Only the later box's Yes opened the application's settings page.
  std::vector<std::vector<std::string>> started;
  for (const auto& entry : services.log.entries()) {
    // The called method's name is the second logged argument and its own arguments follow it. The
    // size check keeps the start of the copied range, two past the beginning, within the list.
    if (entry.method == "call" && entry.args.size() > 1 && entry.args[1] == "startActivity") {
      started.emplace_back(entry.args.begin() + 2, entry.args.end());
    }
  }
  const std::vector<std::vector<std::string>> intent = {
      {"android.settings.APPLICATION_DETAILS_SETTINGS", "package:local.client",
       "android.intent.category.DEFAULT", "268435456"}};
  // Compared as a whole list: two boxes were answered with Yes, but exactly one start may be
  // logged.
  EXPECT_EQ(started, intent);
  EXPECT_TRUE(InfoPopups::OpenedLog.empty());

  // Granted: the camera opens at once, without the loading blocker.
  services.settings.permissions_granted = {HeroManagePopup::kCameraPermission};
  ASSERT_TRUE(drv::click(camera));
  EXPECT_EQ(InfoPopups::OpenedLog, std::vector<std::string>{"MobileCamPopup.InitializeCam(101)"});
  auto* cam = GuiManager::Instance()->Find<MobileCamPopup>();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<MobileCamPopup>());
  EXPECT_EQ(cam->nUnitTableID, 101);
  EXPECT_TRUE(services.log.contains("camera.open(local-rear, 1080, 1920)"));
  // Hidden before the test ends, while the local services that opened the camera still exist; they
  // are a local variable of this test.
  GuiManager::Instance()->Hide<MobileCamPopup>();
}

}  // namespace
