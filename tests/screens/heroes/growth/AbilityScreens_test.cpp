// The ability screen through the UI driver against the loopback game server: the tabs and costs by
// locks, free rolls and cube; a free roll, then a gold roll with lines 0 and 2 locked; the locks a
// grade does not allow; a gold shortfall; the SS warning; a cube result that waits through a
// restart and is confirmed or discarded, and another player's waiting result; the three
// pickers: the heroes' order, the cubes held with the two that need grade SS, and the chances;
// and the way to the resonance screen and back to it.

#include "screens/heroes/growth/AbilityScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/heroes/AbilityFixture.h"
#include "content/heroes/AbilityManager.h"
#include "content/items/ItemManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "engine/ui/canvas.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "screens/heroes/growth/AbilityPickers.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/SingleTab.h"
#include "ui/windows/GuiServices.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
namespace DA = DataStorage::DATA_ABILITY;
using namespace herotest;
using Tab = AbilityPopup::AbilityTabType;

// Child paths are appended straight to these prefixes, so the trailing slash matters. Checks on a
// window as a whole, such as "Front/AbilityConfirmPopup", spell out their own path.
constexpr const char* kScreen = "Front/AbilityPopup/Frame/";
constexpr const char* kConfirm = "Front/AbilityConfirmPopup/Frame/";
constexpr const char* kBox = "Front/ConfirmPopup/Frame/";

using abilitytest::Group;

// The tests share singletons and stored preferences: HeroManager holds the book, AbilityManager
// the ability groups and used free rolls, AccountManager the balances, ItemManager the cubes.
// Tests fill them through Groups, Wallet and Own, then call Open. Loops over several cases set
// them again for each case, because nothing is reset between cases by itself.
class AbilityScreensTest : public HeroScreenTest {
 protected:
  // Hero types 101 (fire, starting grade 3), 102 (wind, 4), 103 (fire, 3) owned once, 104 never.
  // Costs: grade A 100 gold / 10 stars, + 50 / 5 for one lock, + 150 / 15 for two; grade S has no
  // locks. Options: atk_up 2011 (A), 2031 (SS); hp_up_per 8021 (S, 0.05, a step of 10 levels).
  void AddRows(TableData::TableGroup& group) override {
    // Type 104 has the highest starting grade on purpose: if the hero picker did not leave out
    // types missing from the book, 104 would come before the others without an ability grade.
    for (auto [id, faction, grade] :
         {std::tuple{101, 1, 3}, {102, 2, 4}, {103, 1, 3}, {104, 1, 5}}) {
      auto unit = registrytest::AddRow(group.UnitBaseTable);
      unit->Index = unit->ID = id;
      unit->UnitType = "HERO";
      unit->FactionID = faction;
      unit->INITGrade = grade;
      unit->Enable = true;
      unit->Name = "name_" + std::to_string(id);
    }
    struct Reset {
      const char* grade;
      int32_t gold, star;
      bool lock;
    };
    // The base cost rises with the grade while the lock surcharges stay the same. The surcharge
    // for two locks replaces the one for a single lock: at grade A two locks cost 100 + 150 = 250
    // gold, not 100 + 50 + 150 = 300.
    for (const Reset& r : {Reset{"A", 100, 10, true}, Reset{"S", 200, 20, false},
                           Reset{"SS", 300, 30, true}, Reset{"SSS", 400, 40, true}}) {
      auto row = registrytest::AddRow(group.AbilityResetTable);
      row->AbilityGrade = r.grade;
      row->GoldCost = r.gold;
      row->StarCost = r.star;
      row->OptionLock = r.lock;
      row->OptionLock1CostGold = 50;
      row->OptionLock1CostStar = 5;
      row->OptionLock2CostGold = 150;
      row->OptionLock2CostStar = 15;
    }
    // A level step of 0 leaves the step out of the line's text, so 2011 reads "atk_up 10", while
    // 8021 reads "hp_up_per 10 5": the step of 10, then 0.05 times 100. The last column comes back
    // times 100 as well, as the 50 in the chance table's tooltip.
    abilitytest::AddOptionValues(group, {{2011, "atk_up", "A", 1, 0, 10, 0.5f},
                                         {2031, "atk_up", "SS", 1, 0, 30, 0.5f},
                                         {8021, "hp_up_per", "S", 1, 10, 0.05f, 0.5f}});
    struct Percent {
      const char* option;
      float a, s, ss, sss;
    };
    int32_t index = 1;
    // A chance of 0 keeps an option out of that grade's chance table. Here atk_up is missing at
    // grade S and hp_up_per at grades A and SSS, so SS is the one grade that lists two rows.
    for (const Percent& p :
         {Percent{"atk_up", 0.0125f, 0, 0.2f, 0.3f}, Percent{"hp_up_per", 0, 0.1f, 0.2f, 0}}) {
      auto row = registrytest::AddRow(group.AbilityPercentTable);
      row->index = index++;
      row->AbilityOptionID = p.option;
      row->AbilityName = std::string("name_") + p.option;
      row->AbilityAGrade = p.a;
      row->AbilitySGrade = p.s;
      row->AbilitySSGrade = p.ss;
      row->AbilitySSSGrade = p.sss;
    }
    // All four cubes exist in the item table, but none is held until a test calls Own; the picker
    // lists held ones alone.
    for (int32_t cube = 12; cube <= 15; ++cube) {
      auto item = registrytest::AddRow(group.ItemTable);
      item->Index = cube;
      item->Name = "cube_" + std::to_string(cube);
      item->Description = "cube_desc_" + std::to_string(cube);
      item->UISmallIcon = "cube_icon";
    }
    // The daily number of free rolls, kept as text in the table. The free counter subtracts the
    // used rolls from it, so one used roll reads "2 / 3".
    auto config = registrytest::AddRow(group.ConfigTable);
    config->Name = "Ability_Cost_Free_Count";
    config->Value = "3";
  }
  void SetUp() override {
    HeroScreenTest::SetUp();
    // Locks, the alarm switch, the chosen hero and a waiting cube result go through the
    // preferences, so values left by an earlier test would change which tab or window comes up
    // here.
    DataStorage::PrefsManager::DeleteAll();
    // The lambda reads the member at the time of each call, so a test can change the player
    // halfway by assigning to it. It captures this, which is why TearDown has to clear it.
    DataStorage::Environment::PlayerID = [this] { return player; };
    PopupTemplates::RegisterCommonPopups();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    CurrencyTopEntity::Register();
    AbilityPopup::Register();
    auto book = MakeSharedList<Shared<D::SBook>>();
    // The book decides which types count as owned, and 104 is left out of it. Only type 100 is
    // used with a hero instance, through kHero; the others are known from the book entry.
    for (int32_t id : {100, 101, 102, 103}) {
      auto entry = std::make_shared<D::SBook>();
      entry->tableid = id;
      book->push_back(entry);
    }
    HeroManager::Instance()->SetBookList(book);
    // Enough for one grade A roll with two locks, which costs 250 gold or 25 stars; tests that
    // need more or less call Wallet again.
    Wallet(300, 30);
  }
  // These hooks are static and outlive the test, and some hold references to the fixture or to a
  // test's local variables, such as the tutorial counter. They are cleared before the base fixture
  // goes down so that nothing can call into objects that are gone.
  void TearDown() override {
    AbilityHooks::ShowConfirmPopup = nullptr;
    AbilityPickers::BeginJoinAbilityTutorial = nullptr;
    RedDotSources::AbilityFreeRoll = nullptr;
    RewardEnvironment::SetUi(nullptr);
    InfoPopups::Reset();
    DataStorage::Environment::PlayerID = nullptr;
    DataStorage::PrefsManager::DeleteAll();
    HeroScreenTest::TearDown();
  }

  // Sets both balances directly on the client. No request is made, so a test can still expect an
  // empty request list afterwards.
  static void Wallet(int64_t gold, int64_t star) {
    auto c = std::make_shared<D::SCurrency>();
    c->gold = gold;
    c->star = star;
    AccountManager::Instance()->UpdateSAsset(c);
  }
  // Plays the login data. The call replaces the whole list: a type missing from the groups has no
  // ability grade afterwards, even if an earlier call gave it one. freeUsed counts the rolls
  // already spent today, not those left.
  static void Groups(std::vector<Shared<D::SAbilityGroup>> groups, int32_t freeUsed = 0) {
    auto list = MakeSharedList<Shared<D::SAbilityGroup>>();
    for (auto& g : groups) list->push_back(std::move(g));
    AbilityManager::Instance()->SetFirst(freeUsed, list);
  }
  static void Own(int32_t item, int32_t count) {
    auto stack = std::make_shared<D::SItem>();
    stack->tableid = item;
    stack->count = count;
    ItemManager::Instance()->ImportItem(stack);
  }
  // Shows the window first and then hands it the hero, where 0 asks for none. The hero actually
  // shown can differ from the one asked for: a waiting cube result puts its own hero on the
  // screen. The pointer is null if the window could not be shown.
  AbilityPopup* Open(int32_t hero) {
    auto* popup = GuiManager::Instance()->Show<AbilityPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitPopup(hero);
    RunSeconds(0.05);
    return popup;
  }
  static std::string Line(int32_t i) { return std::string(kScreen) + "Line" + std::to_string(i); }
  // Returns the driver's own result and then runs a few frames, so that windows and texts changed
  // by the click are up to date for the next check. A true result does not say that the handler
  // accepted the action.
  bool Click(const std::string& path) {
    const bool ok = drv::click(path);
    RunFrames();
    return ok;
  }
  void RunFrames() { world().run_frames(3); }
  static bool Shown(const std::string& path) { return drv::visible(path); }
  // The fields of the requests sent to the path, oldest first, as "key=value&...".
  std::vector<std::string> Sent(const char* path) const {
    std::vector<std::string> out;
    for (const auto& got : game_.requests()) {
      if (got.path != path) continue;
      std::string text;
      for (const auto& [k, v] : got.fields) {
        // The token is left out so that the expected texts hold just the fields that describe the
        // action.
        if (k != "token") text += k + "=" + v + "&";
      }
      out.push_back(text);
    }
    return out;
  }
  // The tab widget's index is compared with the AbilityTabType values, so the order of the tabs
  // has to match the order of the enum.
  static int TabOf(const AbilityPopup& popup) { return popup.m_buttonTabs->m_currentIndex; }
  // Gives the line as its key and parameters joined by spaces, such as
  // "ui_localize_ability_option_atk_up 10", so the checks do not depend on translated text. An
  // empty line has no key and gives its plain text, "---".
  static std::string Desc(const AbilityPopup& popup, int32_t i) {
    const LocalizeString& desc = *popup.m_abilityEntitys[static_cast<size_t>(i)]->m_desc;
    if (desc.key.empty()) return desc.GetText();
    std::string text = desc.key;
    for (const auto& p : desc.paramList.value_or(std::vector<std::string>{})) text += " " + p;
    return text;
  }

  // Handed out through Environment::PlayerID; changing it during a test acts like another player
  // signing in on the same device.
  int64_t player = 7;
};

TEST_F(AbilityScreensTest, WithoutAHeroTheCoverShowsAndNothingRolls) {
  for (int32_t asked : {0, 104}) {
    SCOPED_TRACE(asked);
    // A choice must be stored beforehand, otherwise reading 0 after opening would not show that
    // the screen clears it. It is stored again for each round because the first round has cleared
    // it.
    DA::SetSelectHeroTableId(101);
    AbilityPopup* popup = Open(asked);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetSelectHeroTableId(), 0);
    EXPECT_EQ(DA::GetSelecHeroTableId(), 0) << "no type owned: the stored choice is forgotten";
    EXPECT_EQ(TabOf(*popup), static_cast<int>(Tab::DISABLE));
    EXPECT_EQ(popup->m_disableText->key, "ui_localize_ability_char_selcect");
    EXPECT_TRUE(Shown(std::string(kScreen) + "Empty"));
    EXPECT_EQ(popup->m_characterText->GetText(), "---");
    EXPECT_FALSE(Shown(std::string(kScreen) + "GradeIcon"));
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Desc(*popup, i), "---") << i;
    // The handlers are called directly because the roll buttons cannot be reached under the
    // DISABLE tab. This checks that the handlers refuse by themselves when no hero is chosen.
    popup->OnClickFreeRoll();
    popup->OnClickGoldAmountRoll();
    popup->OnClickSelectItem();
    RunSeconds(0.05);
    EXPECT_EQ(Toast(), "ui_localize_gacha_high_desc_none_select");
    EXPECT_TRUE(game_.requests().empty());
    popup->OnExit();
  }
}

TEST_F(AbilityScreensTest, TabsAndCostsFollowTheLocksTheFreeRollsAndTheCube) {
  struct Case {
    const char* what;
    std::vector<int32_t> locks;
    int32_t freeUsed;
    int32_t cube;
    Tab tab;
    int64_t gold, star;
    std::string text;  // the free counter or the disabled text key
  };
  // The cases fix the order of precedence. Three locks disable rolling even with a cube chosen;
  // otherwise a cube wins over locks and free rolls; otherwise one lock is enough to leave the
  // free tab; then come free rolls, and paying is last. So one lock with no free roll used still
  // costs 100 + 50 = 150 gold.
  const Case cases[] = {
      {"free rolls left", {}, 1, 0, Tab::FREE, 0, 0, "2 / 3"},
      {"none left", {}, 3, 0, Tab::AMOUNT, 100, 10, ""},
      {"one lock", {1}, 0, 0, Tab::AMOUNT, 150, 15, ""},
      {"two locks", {0, 2}, 0, 0, Tab::AMOUNT, 250, 25, ""},
      {"a cube", {}, 0, 15, Tab::ITEM, 0, 0, ""},
      {"a cube and a lock", {2}, 3, 15, Tab::ITEM, 0, 0, ""},
      {"all locked", {0, 1, 2}, 0, 15, Tab::DISABLE, 0, 0, "toast_ability_option_open_min"},
  };
  Own(15, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the locks of the case before; without this the locks would add up from case to case
    // and end in the disabled tab. It has to come before the SetLock calls.
    DataStorage::PrefsManager::DeleteAll();
    for (int32_t line : c.locks) DA::SetLock(100, line, true);
    Groups({Group(100, 1, {2011, 8021, 2031})}, c.freeUsed);
    AbilityPopup* popup = Open(100);
    // Sets the cube without going through the picker. A plain assignment changes nothing on the
    // screen, so Refresh has to follow to pick the tab again.
    popup->m_selectItem = c.cube;
    popup->Refresh();
    EXPECT_EQ(popup->GetLockCount(), static_cast<int32_t>(c.locks.size()));
    EXPECT_EQ(TabOf(*popup), static_cast<int>(c.tab));
    if (c.tab == Tab::AMOUNT) {
      EXPECT_EQ(popup->m_goldAmount->m_amount->GetText(), std::to_string(c.gold));
      EXPECT_EQ(popup->m_starAmount->m_amount->GetText(), std::to_string(c.star));
      EXPECT_EQ(popup->m_goldText->key, "ui_localize_ability_cost_type_reset");
    }
    if (c.tab == Tab::FREE) {
      EXPECT_EQ(popup->m_freeText->GetText(), c.text);
    }
    if (c.tab == Tab::ITEM) {
      EXPECT_EQ(popup->m_itemAmount->m_amount->GetText(), "2");
    }
    if (c.tab == Tab::DISABLE) {
      EXPECT_EQ(popup->m_disableText->key, c.text);
    }
    popup->OnExit();
  }
}

TEST_F(AbilityScreensTest, AFreeRollThenAGoldRollWithLinesZeroAndTwoLocked) {
  // Just two options are given, so the third line starts empty and the free roll can be seen to
  // fill it.
  Groups({Group(100, 1, {2011, 8021})});
  AbilityPopup* popup = Open(100);
  EXPECT_EQ(Desc(*popup, 0), "ui_localize_ability_option_atk_up 10");
  EXPECT_EQ(Desc(*popup, 1), "ui_localize_ability_option_hp_up_per 10 5") << "step, then x 100";
  EXPECT_EQ(Desc(*popup, 2), "---");
  ASSERT_EQ(TabOf(*popup), static_cast<int>(Tab::FREE));

  // The reply is prepared before the click that sends the request. Its "freeability" is the number
  // of rolls used, so 1 turns the counter into "2 / 3".
  Answer(
      gametest::Area::Ability, gametest::Action::FreeRoll,
      R"("freeability":1,"newability":{"tableid":100,"abilitygrade":1,"abilitys":[2011,2011,8021]})");
  ASSERT_TRUE(Click(std::string(kScreen) + "Tabs/Free/Roll"));
  Done();
  RunFrames();
  EXPECT_EQ(Sent("/Ability/FreeRoll"), (std::vector<std::string>{"tableid=100&"}));
  EXPECT_EQ(Desc(*popup, 2), "ui_localize_ability_option_hp_up_per 10 5");
  // The new options must also reach the hero's own data in HeroManager, not just the screen, as
  // other code reads them from there.
  EXPECT_EQ(*HeroManager::Instance()->FindHerobyHeroID(kHero)->abilitys,
            (std::vector<int32_t>{2011, 2011, 8021}));
  EXPECT_EQ(popup->m_freeText->GetText(), "2 / 3");

  ASSERT_TRUE(Click(Line(0) + "/Lock"));
  EXPECT_EQ(Toast(), "toast_ability_option_lock");
  ASSERT_TRUE(Click(Line(2) + "/Lock"));
  EXPECT_TRUE(DA::GetLock(100, 0));
  EXPECT_FALSE(DA::GetLock(100, 1));
  EXPECT_TRUE(DA::GetLock(100, 2));
  EXPECT_TRUE(Shown(Line(0) + "/LockMask"));
  EXPECT_FALSE(Shown(Line(1) + "/LockMask"));
  ASSERT_EQ(TabOf(*popup), static_cast<int>(Tab::AMOUNT)) << "no free roll with a lock";
  EXPECT_EQ(popup->m_goldAmount->m_amount->GetText(), "250");

  Answer(
      gametest::Area::Ability, gametest::Action::CurrencyRoll,
      R"("currency":{"gold":50,"star":30},"newability":{"tableid":100,"abilitygrade":2,"abilitys":[2011,8021,8021]})");
  ASSERT_TRUE(Click(std::string(kScreen) + "Tabs/Amount/Gold"));
  Done();
  RunFrames();
  EXPECT_EQ(Sent("/Ability/CurrencyRoll"),
            (std::vector<std::string>{"tableid=100&currency=0&lockability=10&"}));
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(popup->m_grade, "S");
  EXPECT_EQ(Desc(*popup, 1), "ui_localize_ability_option_hp_up_per 10 5");

  // At grade S no line may be locked: the stored locks are neither shown nor sent.
  EXPECT_EQ(popup->GetLockCount(), 0);
  EXPECT_FALSE(Shown(Line(0) + "/Lock/Icon"));
  EXPECT_FALSE(Shown(Line(0) + "/LockMask"));
  // Called on the line itself so that the handler is reached whatever the grade does to the lock
  // button. It must leave the stored locks alone, since they count again once the grade allows
  // locks.
  popup->m_abilityEntitys[1]->OnClickLock();
  EXPECT_FALSE(DA::GetLock(100, 1)) << "tapping does nothing";
  Answer(
      gametest::Area::Ability, gametest::Action::CurrencyRoll,
      R"("currency":{"gold":50,"star":10},"newability":{"tableid":100,"abilitygrade":1,"abilitys":[2011,2011,2011]})");
  // One of three free rolls is used, and with the locks ignored at grade S nothing keeps the
  // screen from offering the next free one.
  EXPECT_EQ(TabOf(*popup), static_cast<int>(Tab::FREE)) << "the stored locks do not count";
  // The free tab is showing, so the star handler is called directly. It still pays in stars: grade
  // S costs 20, so 30 goes down to the 10 in the reply. The reply also brings the hero back to
  // grade A.
  popup->OnClickStarAmountRoll();
  Done();
  RunFrames();
  EXPECT_EQ(Sent("/Ability/CurrencyRoll").back(), "tableid=100&currency=1&lockability=0&");

  // Back at grade A the stored locks count again; the third lock disables rolling.
  EXPECT_EQ(popup->GetLockCount(), 2);
  ASSERT_TRUE(Click(Line(1) + "/Lock"));
  EXPECT_EQ(TabOf(*popup), static_cast<int>(Tab::DISABLE));
  EXPECT_EQ(popup->m_disableText->key, "toast_ability_option_open_min");
  EXPECT_FALSE(Shown(std::string(kScreen) + "Tabs/Amount/Gold"));
  ASSERT_TRUE(Click(Line(1) + "/Lock"));
  EXPECT_EQ(Toast(), "toast_ability_option_open");
  EXPECT_EQ(TabOf(*popup), static_cast<int>(Tab::AMOUNT));
}

TEST_F(AbilityScreensTest, AGoldOrStarShortfallShowsTheNoticeAndSendsNothing) {
  // All three free rolls are spent, otherwise the screen would offer a free roll and hide the paid
  // buttons.
  Groups({Group(100, 1, {2011})}, 3);
  // One short of each cost at grade A, 100 gold and 10 stars, so the test sits right at the edge
  // of the comparison.
  Wallet(99, 9);
  AbilityPopup* popup = Open(100);
  ASSERT_EQ(TabOf(*popup), static_cast<int>(Tab::AMOUNT));
  for (const char* button : {"Tabs/Amount/Gold", "Tabs/Amount/Star"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Click(std::string(kScreen) + button));
    EXPECT_EQ(Toast(), "ui_localize_not_enought_any");
  }
  EXPECT_TRUE(game_.requests().empty());
}

TEST_F(AbilityScreensTest, TheSSWarningAsksBeforeRollingAnSSLineOfAnSSSHero) {
  struct Case {
    const char* what;
    std::vector<int32_t> lines;
    bool alarm;
    std::vector<int32_t> locks;
    bool asks;
  };
  const Case cases[] = {
      {"SS on line 0 only", {2031, 2011, 2011}, true, {}, false},
      {"SS on line 1", {2011, 2031, 2011}, true, {}, true},
      {"SS on line 2", {2011, 2011, 2031}, true, {}, true},
      {"SS on line 1, locked", {2011, 2031, 2011}, true, {1}, false},
      {"switched off", {2011, 2031, 2011}, false, {}, false},
  };
  // A roll at grade SSS costs 400 gold, or 450 with one lock, so the 300 from SetUp would end in
  // the shortfall notice instead of a roll.
  Wallet(10'000, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This clears the alarm switch along with the locks, so both are set after it.
    DataStorage::PrefsManager::DeleteAll();
    DA::SetAlarm(c.alarm);
    for (int32_t line : c.locks) DA::SetLock(100, line, true);
    Groups({Group(100, 4, c.lines)}, 3);
    AbilityPopup* popup = Open(100);
    EXPECT_EQ(popup->CheckAlarm(), c.asks);
    EXPECT_EQ(popup->m_toggle->is_on(), c.alarm);
    // The server's list of requests grows over all the cases, so each case compares with the count
    // taken before its own click.
    const size_t before = Sent("/Ability/CurrencyRoll").size();
    // Prepared before the click because the cases that do not ask send their request at once.
    Answer(gametest::Area::Ability, gametest::Action::CurrencyRoll,
           R"("newability":{"tableid":100,"abilitygrade":4,"abilitys":[2011,2011,2011]})");
    ASSERT_TRUE(Click(std::string(kScreen) + "Tabs/Amount/Gold"));
    if (c.asks) {
      EXPECT_EQ(drv::text_of(std::string(kBox) + "Title"), "ui_localize_alarm");
      EXPECT_EQ(Sent("/Ability/CurrencyRoll").size(), before) << "nothing sent before yes";
      ASSERT_TRUE(Click(std::string(kBox) + "Confirm"));
    }
    Done();
    EXPECT_EQ(Sent("/Ability/CurrencyRoll").size(), before + 1);
    popup->OnExit();
  }
  // A grade below SSS never asks.
  Groups({Group(100, 3, {2011, 2031, 2031})}, 3);
  DA::SetAlarm(true);
  EXPECT_FALSE(Open(100)->CheckAlarm());
}

TEST_F(AbilityScreensTest, TheAlarmSwitchIsStored) {
  Groups({Group(100, 4, {2011})});
  AbilityPopup* popup = Open(100);
  // Nothing is stored at this point, since SetUp cleared the preferences, so this reads the
  // default.
  ASSERT_TRUE(popup->m_toggle->is_on()) << "on by default";
  popup->OnClickAlarm();
  EXPECT_FALSE(DA::IsOnAlarm());
  popup->OnClickAlarm();
  EXPECT_TRUE(DA::IsOnAlarm());
  RunFrames();
  EXPECT_EQ(Toast(), "ui_locailze_ability_option_ss_reset_alram");
}

TEST_F(AbilityScreensTest, ACubeResultWaitsThroughARestartUntilConfirmed) {
  Own(15, 1);
  Own(12, 3);
  Groups({Group(100, 1, {2011, 2011})});
  AbilityPopup* popup = Open(100);
  ASSERT_TRUE(Click(std::string(kScreen) + "SelectItem"));
  auto* picker = GuiManager::Instance()->Find<AbilityItemSelectPopup>();
  ASSERT_NE(picker, nullptr);
  // The picker lists cubes by falling id. A later test adds them as 12, 13, 14, 15 and still gets
  // 15 first.
  EXPECT_EQ(picker->m_itemList, (std::vector<int32_t>{15, 12}));
  picker->HandleSelectItem(15);
  picker->OnClickConfirm();
  RunFrames();
  ASSERT_EQ(popup->m_selectItem, 15);
  ASSERT_EQ(TabOf(*popup), static_cast<int>(Tab::ITEM));

  // The cube is used up with the reply, count 0, but the new options are just an offer until
  // confirmed. The grade moves to 3 at once, while the screen and the hero keep the old lines.
  Answer(
      gametest::Area::Ability, gametest::Action::ItemRoll,
      R"("items":[{"tableid":15,"count":0}],"newability":{"tableid":100,"abilitygrade":3,"abilitys":[2031,8021,2011]})");
  ASSERT_TRUE(Click(std::string(kScreen) + "Tabs/Item/Roll"));
  Done();
  RunFrames();
  EXPECT_EQ(Sent("/Ability/ItemRoll"), (std::vector<std::string>{"tableid=100&itemid=15&"}));
  auto* confirm = GuiManager::Instance()->Find<AbilityConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->object().active_self());
  EXPECT_TRUE(Shown(std::string(kConfirm) + "Before/Line1"));
  EXPECT_FALSE(Shown(std::string(kConfirm) + "Before/Line2"));
  EXPECT_TRUE(Shown(std::string(kConfirm) + "After/Line2"));
  EXPECT_FALSE(Shown(std::string(kConfirm) + "After/Line0/Lock/Icon"))
      << "no lock without a screen";
  EXPECT_EQ(popup->m_grade, "SS") << "the grade at once";
  EXPECT_EQ(Desc(*popup, 0), "ui_localize_ability_option_atk_up 10") << "the lines stay";

  // The back key does not close it.
  GuiManager::Instance()->OnEscape();
  RunFrames();
  EXPECT_TRUE(confirm->object().active_self());

  // A restart: the windows go, the login data come again; the screen asked for another hero
  // shows the waiting one with its result, and says so.
  GuiManager::Instance()->HideGuiBaseAll(true);
  RunFrames();
  // The login data carry the new grade 3 with the old lines. The offered options are not in them
  // and must come from the preferences, which are deliberately not cleared here.
  Groups({Group(100, 3, {2011, 2011})});
  popup = Open(101);
  EXPECT_EQ(popup->GetSelectHeroTableId(), 100);
  EXPECT_EQ(Toast(), "toast_ability_not_finish_select_ability");
  confirm = GuiManager::Instance()->Find<AbilityConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  // The screen was opened for 101, yet the window belongs to 100. The After lines come from the
  // stored result and the Before lines from the login data.
  EXPECT_EQ(confirm->m_heroTableId, 100);
  EXPECT_EQ(confirm->m_afterEntitys[0]->m_abilityIndex, 2031);
  EXPECT_EQ(confirm->m_afterEntitys[2]->m_abilityIndex, 2011);
  EXPECT_EQ(confirm->m_beforeEntitys[0]->m_abilityIndex, 2011);

  Answer(gametest::Area::Ability, gametest::Action::Confirm,
         R"("newability":{"tableid":100,"abilitygrade":3,"abilitys":[2031,8021,2011]})");
  // Accepting takes two steps: the window's button opens a question box, and yes in that box sends
  // the request.
  ASSERT_TRUE(Click(std::string(kConfirm) + "Confirm"));
  ASSERT_TRUE(Click(std::string(kBox) + "Confirm"));
  Done();
  RunFrames();
  EXPECT_EQ(Sent("/Ability/Confirm"), (std::vector<std::string>{"tableid=100&"}));
  EXPECT_FALSE(DA::IsWaitConfirm());
  EXPECT_FALSE(confirm->object().active_self());
  EXPECT_EQ(Desc(*popup, 0), "ui_localize_ability_option_atk_up 30") << "the screen refreshed";
  EXPECT_EQ(*HeroManager::Instance()->FindHerobyHeroID(kHero)->abilitys,
            (std::vector<int32_t>{2031, 8021, 2011}));
}

TEST_F(AbilityScreensTest, ADiscardedCubeResultSendsNothingAndKeepsTheLines) {
  Groups({Group(100, 3, {2011, 2011})});
  const int32_t lines[] = {2031, 8021};
  // Stores a waiting result directly, with no roll and no cube, for the same hero that is opened
  // next, so the screen has no reason to show the notice about another hero.
  DA::SetConfirmData(100, lines);
  AbilityPopup* popup = Open(100);
  EXPECT_EQ(Toast(), "") << "the hero asked for is the waiting one";
  ASSERT_TRUE(Click(std::string(kConfirm) + "Cancel"));
  // No in the box closes just the question. The result must still be waiting, or a mistaken tap
  // would lose it.
  ASSERT_TRUE(Click(std::string(kBox) + "Cancel"));
  EXPECT_TRUE(DA::IsWaitConfirm()) << "no keeps the question open";
  ASSERT_TRUE(Click(std::string(kConfirm) + "Cancel"));
  ASSERT_TRUE(Click(std::string(kBox) + "Confirm"));
  EXPECT_FALSE(DA::IsWaitConfirm());
  EXPECT_FALSE(Shown("Front/AbilityConfirmPopup"));
  // Discarding is settled on the client: the stored result is dropped, and the lines need no
  // change because they were never replaced.
  EXPECT_TRUE(game_.requests().empty());
  EXPECT_EQ(Desc(*popup, 0), "ui_localize_ability_option_atk_up 10");
  popup->OnExit();
  Open(100);
  EXPECT_FALSE(Shown("Front/AbilityConfirmPopup")) << "not offered again";
}

TEST_F(AbilityScreensTest, AnotherPlayersWaitingResultIsNotOffered) {
  Groups({Group(100, 1, {2011})});
  const int32_t lines[] = {2031};
  // Stored while the player is 7, then read as player 8. It names hero 101 while 100 is opened, so
  // if the result were offered, the screen would switch heroes and show the notice, and the checks
  // below would catch it.
  DA::SetConfirmData(101, lines);
  player = 8;
  AbilityPopup* popup = Open(100);
  EXPECT_EQ(popup->GetSelectHeroTableId(), 100);
  EXPECT_FALSE(Shown("Front/AbilityConfirmPopup"));
  EXPECT_EQ(Toast(), "");
}

TEST_F(AbilityScreensTest, ACubeWithALockedLineShowsABoxAndRollsNothing) {
  Own(12, 1);
  // One lock does not take away the cube tab, so the button can be clicked, and the roll has to be
  // refused after the click.
  DA::SetLock(100, 0, true);
  Groups({Group(100, 1, {2011, 2011})});
  AbilityPopup* popup = Open(100);
  popup->m_selectItem = 12;
  popup->Refresh();
  ASSERT_TRUE(Click(std::string(kScreen) + "Tabs/Item/Roll"));
  EXPECT_TRUE(Shown("Front/ConfirmPopup"));
  EXPECT_FALSE(Shown(std::string(kBox) + "Cancel")) << "a single button";
  EXPECT_TRUE(game_.requests().empty());
}

TEST_F(AbilityScreensTest, TheCubePickerNeedsLinesAndRefusesRubyAndCrystalBelowSS) {
  // A group with a grade but no options: the cube picker is refused because the hero has no lines
  // yet, with a message and without opening.
  Groups({Group(100, 2, {})});
  AbilityPopup* popup = Open(100);
  popup->OnClickSelectItem();
  RunFrames();
  EXPECT_EQ(Toast(), "toast_ability_not_use_item_first");
  EXPECT_FALSE(Shown("Front/AbilityItemSelectPopup"));

  struct Case {
    int32_t grade, cube;
    bool accepted;
  };
  for (int32_t cube : {12, 13, 14, 15}) Own(cube, 1);
  // Cubes 13 and 14 are refused at grade 2 and accepted from grade 3, while 12 and 15 work at both
  // sides of that limit. A refused cube leaves the picker open and the callback uncalled, so
  // chosen stays 0.
  for (const Case& c : {Case{2, 13, false}, Case{2, 14, false}, Case{2, 12, true},
                        Case{2, 15, true}, Case{3, 13, true}, Case{4, 14, true}}) {
    SCOPED_TRACE(std::to_string(c.grade) + " " + std::to_string(c.cube));
    int32_t chosen = 0;
    auto* picker =
        GuiManager::Instance()->Show<AbilityItemSelectPopup>(GuiManager::ELayerType::Front, true);
    picker->InitPopup(0, c.grade, [&](int32_t id) { chosen = id; });
    RunFrames();
    EXPECT_EQ(picker->m_itemList, (std::vector<int32_t>{15, 14, 13, 12}));
    picker->HandleSelectItem(c.cube);
    picker->OnClickConfirm();
    RunFrames();
    EXPECT_EQ(chosen, c.accepted ? c.cube : 0);
    EXPECT_EQ(picker->object().active_self(), !c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(Toast(), "ERROR_UNUSABLE_ITEM");
    }
    picker->OnExit();
  }

  // Rows: the check mark on the chosen cube; tapping it again clears the choice.
  auto* picker =
      GuiManager::Instance()->Show<AbilityItemSelectPopup>(GuiManager::ELayerType::Front, true);
  // Opens with cube 14 already chosen. No callback is needed, as this part never confirms.
  picker->InitPopup(14, 4, nullptr);
  RunFrames();
  EXPECT_EQ(picker->m_selectTableId, 14);
  // Index 1 because the list runs 15, 14, 13, 12.
  auto* row = picker->m_scollContent->GetInstanceObject(1)->get_component<AbilityItemSlot>();
  EXPECT_EQ(row->m_tableId, 14);
  EXPECT_TRUE(drv::visible(row->m_checkMark.get()));
  EXPECT_EQ(row->m_itemName->GetText(), "cube_14 x1");
  picker->HandleSelectItem(14);
  EXPECT_EQ(picker->m_selectTableId, 0);
  picker->OnExit();

  // Nothing held: the cover, and confirming closes without a choice.
  ItemManager::Instance()->SetItemList(MakeSharedList<Shared<D::SItem>>());
  // Starts at -1 rather than 0, so that a callback reporting "no cube" could be told apart from no
  // callback at all.
  int32_t chosen = -1;
  picker =
      GuiManager::Instance()->Show<AbilityItemSelectPopup>(GuiManager::ELayerType::Front, true);
  // Cube 15 is passed in as the choice although it is no longer held; confirming must not hand it
  // back.
  picker->InitPopup(15, 4, [&](int32_t id) { chosen = id; });
  EXPECT_TRUE(picker->m_itemList.empty());
  EXPECT_TRUE(drv::visible(picker->m_empty.get()));
  picker->OnClickConfirm();
  EXPECT_EQ(chosen, -1);
  EXPECT_FALSE(picker->object().active_self());
}

TEST_F(AbilityScreensTest, TheHeroPickerListsOwnedTypesByAbilityGradeThenStartingGradeThenId) {
  // The book is filled in an order that matches none of the expected lists, so a picker that just
  // copied it would fail.
  HeroManager::Instance()->SetBookList([] {
    auto book = MakeSharedList<Shared<D::SBook>>();
    for (int32_t id : {101, 102, 103, 100}) {
      auto entry = std::make_shared<D::SBook>();
      entry->tableid = id;
      book->push_back(entry);
    }
    return book;
  }());
  struct Case {
    const char* what;
    std::vector<Shared<D::SAbilityGroup>> groups;
    int32_t faction;
    std::vector<int32_t> order;
  };
  // Both grades and the id sort from high to low. With no abilities, 102 leads with starting grade
  // 4, and 103 comes before 101 because both start at 3. With ability grades, 100 at grade 4 and
  // 101 at grade 2 move ahead of the types that have none. A faction of 0 means no filter.
  const Case cases[] = {
      {"no abilities: starting grade, then id", {}, 0, {102, 103, 101, 100}},
      {"ability grade first", {Group(101, 2, {}), Group(100, 4, {})}, 0, {100, 101, 102, 103}},
      {"fire only", {Group(101, 2, {})}, 1, {101, 103}},
      {"wind only", {}, 2, {102}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Groups(c.groups);
    EXPECT_EQ(AbilityHeroSelectPopup::BuildHeroList(c.faction), c.order);
  }

  // Through the popup: the faction filter, a tap, the confirmation.
  Groups({Group(101, 3, {2011})});
  int32_t chosen = 0;
  int tutorials = 0;
  // Counts the calls, as confirming a hero is expected to start the tutorial exactly once. The
  // lambda refers to a local variable and is cleared in TearDown.
  AbilityPickers::BeginJoinAbilityTutorial = [&] { ++tutorials; };
  auto* picker =
      GuiManager::Instance()->Show<AbilityHeroSelectPopup>(GuiManager::ELayerType::Front, true);
  picker->InitPopup(0, [&](int32_t id) { chosen = id; });
  RunFrames();
  EXPECT_FALSE(picker->m_button->interactable) << "nothing chosen yet";
  EXPECT_EQ(picker->m_heroList, (std::vector<int32_t>{101, 102, 103, 100}));
  auto* first = picker->m_scrollContent->GetInstanceObject(0)->get_component<AbilityHeroSlot>();
  EXPECT_EQ(first->m_tableId, 101);
  EXPECT_TRUE(drv::visible(&first->m_grade->object())) << "an ability grade icon";
  // Raises the event a faction slot would raise; the open picker listens to it and rebuilds its
  // list with the fire heroes.
  HeroPropertySlot::OnChangeCallBackProperty.raise(1);
  EXPECT_EQ(picker->m_heroList, (std::vector<int32_t>{101, 103}));
  // Row 1 of the filtered list is 103. In the full list the same row was 102, so this also shows
  // that the rows were rebound after the filter.
  ASSERT_TRUE(drv::click(picker->m_scrollContent->GetInstanceObject(1)->find("Button")));
  EXPECT_EQ(picker->m_selectTableId, 103);
  EXPECT_TRUE(picker->m_button->interactable);
  picker->OnConfirm();
  EXPECT_EQ(chosen, 103);
  EXPECT_EQ(DA::GetSelecHeroTableId(), 103);
  EXPECT_EQ(tutorials, 1);
  EXPECT_FALSE(picker->object().active_self());
  // A picker still listening would rebuild its list to 102 alone; the unchanged fire list shows
  // that closing removed the handler.
  HeroPropertySlot::OnChangeCallBackProperty.raise(2);
  EXPECT_EQ(picker->m_heroList, (std::vector<int32_t>{101, 103})) << "unbound when closed";
}

TEST_F(AbilityScreensTest, TheChanceTableStepsThroughTheGrades) {
  auto* table =
      GuiManager::Instance()->Show<AbilityPercentPopup>(GuiManager::ELayerType::Front, true);
  table->InitPopup(100, 1);
  RunFrames();
  struct Case {
    int32_t grade;
    std::vector<std::string> chances;
    bool prev, next;
    const char* title;
  };
  // Chances are shown times 100 with three decimals, so 0.0125 reads "1.250%". Options with a
  // chance of 0 are left out, which gives one row at A, S and SSS and two at SS. The buttons
  // disappear at the ends of the range, grades 1 and 4.
  const Case cases[] = {
      {1, {"1.250%"}, false, true, "ui_localize_ability_grade_a"},
      {2, {"10.000%"}, true, true, "ui_localize_ability_grade_s"},
      {3, {"20.000%", "20.000%"}, true, true, "ui_localize_ability_grade_ss"},
      {4, {"30.000%"}, true, false, "ui_localize_ability_grade_sss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(table->m_showGrade, c.grade);
    EXPECT_EQ(table->m_title->key, c.title);
    EXPECT_EQ(drv::visible(table->m_prevButton.get()), c.prev);
    EXPECT_EQ(drv::visible(table->m_nextButton.get()), c.next);
    std::vector<std::string> chances;
    for (int32_t i = 0; i < table->m_scollContent->itemCount(); ++i) {
      auto* row =
          table->m_scollContent->GetInstanceObject(i)->get_component<AbilityPercentEntity>();
      chances.push_back(row->m_percent->GetText());
    }
    EXPECT_EQ(chances, c.chances);
    // No step after grade 4, the last one; the loop depends on each case finding the table at its
    // own grade.
    if (c.grade < 4) table->OnClickNext();
    RunFrames();
  }
  // The option's name carries its level step; the tooltip the values of the shown grade.
  table->m_showGrade = 2;
  table->Refresh();
  RunFrames();
  auto* row = table->m_scollContent->GetInstanceObject(0)->get_component<AbilityPercentEntity>();
  EXPECT_EQ(row->m_desc->key, "name_hp_up_per");
  EXPECT_EQ(row->m_desc->paramList.value_or(std::vector<std::string>{}),
            (std::vector<std::string>{"10"}));
  // Option 8021 is the one value row for hp_up_per at grade S, so the tooltip has a single
  // percentage, 0.5 times 100.
  EXPECT_EQ(row->m_tableList.size(), 1u);
  EXPECT_EQ(row->m_abilityOptionId, "hp_up_per");
  EXPECT_EQ(row->m_tooltipPercent->percentList, (std::vector<float>{50.0f}));
}

TEST_F(AbilityScreensTest, TheDaysResetRefreshesTheOpenScreenAndTheDotReadsTheFreeRoll) {
  Groups({Group(100, 1, {2011})}, 3);
  AbilityPopup* popup = Open(100);
  ASSERT_EQ(TabOf(*popup), static_cast<int>(Tab::AMOUNT));
  EXPECT_FALSE(RedDotSources::AbilityFreeRoll());
  // Sets the used free rolls back to zero. The test does not call Refresh: the open screen has to
  // follow through its own OnRefreshUI handler and go from the paid tab to the free one.
  AbilityManager::Instance()->DailyChange();
  EXPECT_EQ(TabOf(*popup), static_cast<int>(Tab::FREE));
  EXPECT_EQ(popup->m_freeText->GetText(), "3 / 3");
  EXPECT_TRUE(RedDotSources::AbilityFreeRoll());
  popup->OnExit();
  EXPECT_TRUE(AbilityPopup::OnRefreshUI.empty()) << "the closed screen listens no more";
}

TEST_F(AbilityScreensTest, TheHeroPickersChoiceBecomesTheScreensHeroWithoutACube) {
  Own(15, 1);
  Groups({Group(100, 1, {2011}), Group(102, 3, {2031, 2031})});
  AbilityPopup* popup = Open(100);
  // Set without Refresh, as the test is just about the value being dropped when the hero changes.
  popup->m_selectItem = 15;
  // A tutorial window shows.
  TutorialManager::Instance()->m_currTutorialWindow = engine::create_object("TutorialWindow");
  ASSERT_TRUE(Click(std::string(kScreen) + "SelectHero"));
  auto* picker = GuiManager::Instance()->Find<AbilityHeroSelectPopup>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->m_selectTableId, 100) << "the screen's hero is the chosen one";
  EXPECT_TRUE(picker->m_button->interactable);
  EXPECT_FALSE(drv::visible(picker->m_backButton.get())) << "no way back during a tutorial";
  // Type 102 has grade 3 and two SS options, so the grade, the name and the lines all differ from
  // those of hero 100 and show that the whole screen was refreshed.
  picker->HandleOnSelect(102);
  picker->OnConfirm();
  RunFrames();
  EXPECT_EQ(popup->GetSelectHeroTableId(), 102);
  EXPECT_EQ(popup->m_selectItem, 0);
  EXPECT_EQ(popup->m_grade, "SS");
  EXPECT_EQ(popup->m_characterText->key, "name_102");
  EXPECT_EQ(Desc(*popup, 1), "ui_localize_ability_option_atk_up 30");
  EXPECT_EQ(DA::GetSelecHeroTableId(), 102);
  // TutorialManager outlives the test, so the window is destroyed and the pointer emptied;
  // otherwise later tests would run as if a tutorial were showing.
  engine::destroy(TutorialManager::Instance()->m_currTutorialWindow.get());
  TutorialManager::Instance()->m_currTutorialWindow.reset();
}

TEST_F(AbilityScreensTest, TheHeroPopupsRequestOpensTheScreenForItsHero) {
  // SetUp has registered the screen already, so this is a second registration, and the request
  // below must still open the window for its hero.
  AbilityPopup::Register();
  Groups({Group(100, 2, {2011})});
  // The window is asked for by name and the hero is passed as text, so the "100" has to arrive as
  // the number 100.
  InfoPopups::Request("AbilityPopup", "InitPopup", "100");
  RunFrames();
  auto* popup = GuiManager::Instance()->Find<AbilityPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->object().active_self());
  EXPECT_EQ(popup->GetSelectHeroTableId(), 100);
  EXPECT_EQ(popup->m_grade, "S");
}

TEST_F(AbilityScreensTest, TheResonanceButtonSwapsInTheResonanceScreenWhichClosingShowsAgain) {
  // The change to the resonance screen runs behind a wipe effect, which needs its manager set up
  // first; the other tests do without it.
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  HeroResonanceScreens::RegisterAll();
  GuiManager& gui = *GuiManager::Instance();
  Groups({Group(100, 2, {2011})});
  ASSERT_NE(Open(100), nullptr);
  ASSERT_TRUE(Click(std::string(kScreen) + "Resonance"));
  EXPECT_TRUE(gui.IsShowExistGUI<AbilityPopup>()) << "the screen waits for the wipe";
  // Long enough for the wipe to reach the point where the windows are swapped. Before that the
  // ability screen must stay up, or the player would see it vanish early.
  RunSeconds(0.7);
  EXPECT_FALSE(gui.IsShowExistGUI<AbilityPopup>());
  auto* resonance = gui.Find<HeroResonatingPopup>();
  ASSERT_NE(resonance, nullptr);
  ASSERT_TRUE(gui.IsShowExistGUI<HeroResonatingPopup>());
  EXPECT_EQ(engine::ui::canvas_of(resonance->object()), gui.FrontCanvas());
  EXPECT_EQ(resonance->m_ResonanceCount->GetText(), "0<color=#d1d1d1>/0</color>") << "initialized";

  // The ability screen opened over it: closing it shows the resonance screen on top again.
  ASSERT_NE(Open(100), nullptr);
  EXPECT_EQ(gui.GetCurrentGUIName(), "AbilityPopup");
  ASSERT_TRUE(Click(std::string(kScreen) + "Exit"));
  EXPECT_FALSE(gui.IsShowExistGUI<AbilityPopup>());
  EXPECT_EQ(gui.GetCurrentGUIName(), "HeroResonatingPopup");
}

}  // namespace
