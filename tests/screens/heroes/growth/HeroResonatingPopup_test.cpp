// The resonance screen against the loopback game server, after Resonance/Enter: six open slots
// of fifteen with their looks and taps, a hero put in through the selection and the result popup,
// taken out through the removal popup into a cool-down that counts down to the plus, the quick
// clear, the counter and level texts, and the slot rules' tables.

#include "screens/heroes/growth/HeroResonatingPopup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/RecordingAccountUi.h"
#include "content/heroes/ResonanceManager.h"
#include "content/heroes/ResonanceRules.h"
#include "core/TimeManager.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/lobby/LobbySources.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/popups/PopupTemplates.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;
using gametest::Action;
using gametest::Area;
using Rules = ResonanceRules::SlotState;
namespace D = ZKShare::Define;

// Used both as the table's slot maximum and as the number of rows the screen must list, whether
// open or not.
constexpr int32_t kSlots = 15;

// SetUp enters resonance through the server's reply and opens the screen from the callback. If
// that fails, screen stays null, so the tests check it before they use it.
class ResonatingScreenTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    // The existing first row is edited in place, through a cast that removes its const, so
    // everything that holds this row sees the values. The table must have at least one row, as
    // at(0) throws otherwise.
    auto sync =
        std::const_pointer_cast<TableData::TableData_Herolvsync>(group.HeroLvSyncTable->List.at(0));
    sync->SyncSlotMax = kSlots;
    sync->AddMaxLevelGrade = 3;
    // One unit is one hour: a slot just emptied shows 01:00:00 or 00:59:59.
    sync->SlotCleanTime = 1;
    // The quick clear box later offers exactly this price, 30 of the STAR currency.
    sync->SlotCleanQuick = "CURRENCY,STAR,30";
    // Three crystals fill a level: with one the button offers a step, with three a level up.
    sync->LevelUpStepCount = 3;
    sync->MaxLevel = 300;
    // The top five at level 1 have reached the cap of grade 10: the unlimited mode can open.
    auto cap = registrytest::AddRow(group.UnitGradeLVTable);
    cap->Grade = 10;
    cap->MaxLV = 1;
  }
  void SetUp() override {
    HeroScreenTest::SetUp();
    // Heroes 7 (the fixture's), 8 to 11 of type 100 at level 1.
    auto list = std::make_shared<std::vector<Shared<SHero>>>();
    list->push_back(hero);
    // With the fixture's hero 7 this makes five heroes, exactly those named in top5ids below.
    // Nobody is left to put into a slot until a test adds a sixth.
    for (int32_t id = 8; id <= 11; ++id) list->push_back(MakeHero(id, 100, 3, 1));
    HeroManager::Instance()->SetHeroList(list);
    AccountManager::SetUi(ui);
    PopupTemplates::RegisterCommonPopups();
    HeroResonanceScreens::RegisterAll();
    // The hook is static and captures this fixture, so TearDown has to remove it before the
    // fixture goes away.
    LobbySources::BeginTutorial = [this](const std::string& type) { tutorials.push_back(type); };
    Answer(Area::Resonance, Action::Enter,
           R"("resonanceslot":6,"cleanings":[],"top5ids":[8,9,10,11,7],"herolist":[],"level":1)");
    // The reply is already set above. InitializeWindow runs after Show, inside the callback, when
    // the manager has the six open slots and the level of the reply.
    ResonanceManager::Instance()->Send_Enter([this] {
      screen =
          GuiManager::Instance()->Show<HeroResonatingPopup>(GuiManager::ELayerType::Front, true);
      if (screen) screen->InitializeWindow();
    });
    Done();
    world().tick();
  }
  void TearDown() override {
    LobbySources::BeginTutorial = nullptr;
    AccountManager::SetUi(nullptr);
    HeroScreenTest::TearDown();
  }
  HeroResonanceSlot* Row(int32_t index) {
    // The scroll content reuses its row objects, so their order is not the slot order and a hidden
    // one may still carry an old index. Rows are therefore matched by index among the active ones,
    // and a slot without a row gives null.
    for (const auto& row : screen->m_ScrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->nSlotIndex == index) return row.get();
    }
    return nullptr;
  }
  static bool Shown(const engine::Ref<AtlasImage>& image) {
    return image && image->object().active_self();
  }
  bool Tap(int32_t index) {
    // A slot without a bound row returns false and nothing is clicked.
    HeroResonanceSlot* row = Row(index);
    return row && drv::click(&row->m_HeroSlot->m_cHeroSlotCache->m_Button->object());
  }

  // Declared before accountUi, which is a reference to the same object and is initialised after
  // it. The shared pointer goes to AccountManager, the reference is for reading in the tests.
  std::shared_ptr<RecordingAccountUi> ui = std::make_shared<RecordingAccountUi>();
  RecordingAccountUi& accountUi = *ui;
  HeroResonatingPopup* screen = nullptr;
  std::vector<std::string> tutorials;
};

// The sample art's crystals: they fill in 0.5 s and pulse in a loop of 1 s.
std::shared_ptr<const engine::anim::SkeletonData> CrystalData() {
  // The skeleton is read from the sample bundle on disk. If it cannot be parsed, a failure is
  // recorded and null returned, so the value is not taken from a failed result.
  std::ifstream in(std::string(ZK_SAMPLE_DIR) + "/Bundles/arts/ui_01/" +
                   HeroResonatingPopup::kCrystalSkeletonName + ".asset.skel");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::anim::parse_skeleton(text.str());
  EXPECT_TRUE(parsed.ok());
  return parsed.ok() ? std::make_shared<const engine::anim::SkeletonData>(std::move(*parsed))
                     : nullptr;
}

// The screen built with the crystals' skeleton its bundle gives.
class UnlimitedScreenTest : public ResonatingScreenTest {
 protected:
  void SetUp() override {
    // The source must be set before the base SetUp, because the screen is built there and asks for
    // its crystals' skeleton at that time.
    HeroResonatingPopup::CrystalSkeletonSource = [] { return CrystalData(); };
    ResonatingScreenTest::SetUp();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    HeroResonatingPopup::CrystalSkeletonSource = nullptr;
    ResonatingScreenTest::TearDown();
  }
  // Puts the manager straight into unlimited mode without a server call. The screen does not learn
  // of it by itself here, so it is initialised again to show the new state.
  void Unlimited(int32_t crystals) {
    ResonanceManager* r = ResonanceManager::Instance();
    r->SetUnlimited(true);
    r->SetCrystalCount(crystals);
    screen->InitializeWindow();
    world().tick();
  }
  std::string Anim(size_t i) const {
    // A crystal with no animation gives an empty name, so a comparison fails with readable text
    // instead of reading through null.
    const auto* current = screen->m_liCrystalEntity[i]->m_crystal->current();
    return current ? current->name : "";
  }
  float Time(size_t i) const { return screen->m_liCrystalEntity[i]->GetCurrentAnimTime(); }
};

TEST(ResonanceRules, SlotLooksAndTapsByIndexHeroAndCoolDown) {
  using ResonanceRules::SlotTap;
  struct Case {
    const char* what;
    Rules slot;
    ResonanceRules::SlotLook look;
    SlotTap tap;
  };
  // A state is the slot's index, the number of open slots, whether it holds a hero and whether it
  // is cooling; a look is the lock, the plus and the shade. With six open, indexes 0 to 5 are
  // free, index 6 is the one for sale, and those beyond are shaded and only give a message. A hero
  // or a cool-down removes the plus from an open slot.
  const Case cases[] = {
      {"open and free", {0, 6, false, false}, {false, true, false}, SlotTap::Select},
      {"the last open", {5, 6, false, false}, {false, true, false}, SlotTap::Select},
      {"the next to open", {6, 6, false, false}, {true, false, false}, SlotTap::BuySlot},
      {"locked further on", {8, 6, false, false}, {true, false, true}, SlotTap::PreStepToast},
      {"a hero", {2, 6, true, false}, {false, false, false}, SlotTap::Remove},
      {"cooling down", {3, 6, false, true}, {false, false, false}, SlotTap::QuickClean},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ResonanceRules::LookOf(c.slot), c.look);
    EXPECT_EQ(ResonanceRules::TapOf(c.slot), c.tap);
  }
}

TEST(ResonanceRules, CoolTimeTextKeepsWholeHoursPastADay) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are cut, not rounded: 59.9 s stays at 59, and 3661.5 s is 1 h, 1 min and 1 s. Hours
  // do not roll over into days, so 25 h reads 25:00:00, and a time already past reads as zero.
  const Case cases[] = {{3661.5, "01:01:01"},
                        {59.9, "00:00:59"},
                        {25 * 3600.0, "25:00:00"},
                        {0, "00:00:00"},
                        {-5, "00:00:00"}};
  for (const Case& c : cases) {
    char text[ResonanceRules::kCoolTimeChars];
    ResonanceRules::CoolTimeText(engine::TimeSpan::from_seconds(c.seconds), text);
    EXPECT_STREQ(text, c.text) << c.seconds;
  }
}

TEST_F(ResonatingScreenTest, SixOpenSlotsOfFifteenLookAndAnswerTapsByTheirPlace) {
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->m_ResonanceCount->GetText(), "0<color=#d1d1d1>/6</color>");
  EXPECT_EQ(screen->m_ScrollContent->itemCount(), kSlots);
  // There is one entry for each slot, and -1 means that no hero is in it.
  EXPECT_EQ(screen->liResonanceSlotSort, std::vector<int32_t>(kSlots, -1));
  // The first nine rows cover all three looks: 0 to 5 have the plus, 6 has the lock alone, and 7
  // and 8 have the lock and the shade.
  for (int32_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    HeroResonanceSlot* row = Row(i);
    ASSERT_NE(row, nullptr);
    HeroSlotCache* cache = row->m_HeroSlot->m_cHeroSlotCache.get();
    EXPECT_EQ(row->m_PlusIcon->active_self(), i < 6);
    EXPECT_EQ(Shown(cache->m_Lock), i >= 6);
    EXPECT_EQ(Shown(cache->m_Shade), i >= 7);
  }

  ASSERT_TRUE(Tap(8));
  EXPECT_EQ(Toast(), HeroResonanceSlot::kPreStepToast);

  // The next slot offers the purchase; the first currency's answer sends Open with type 0.
  SetCurrency(0, 0);
  auto c = std::make_shared<D::SCurrency>();
  c->crystal = 100000;
  AccountManager::Instance()->UpdateSAsset(c);
  ASSERT_TRUE(Tap(6));
  ASSERT_FALSE(accountUi.shown.empty());
  ASSERT_EQ(accountUi.shown.back().kind, RecordingAccountUi::Kind::BuyBox);
  Answer(Area::Resonance, Action::Open, R"("resonanceslot":7)");
  // Answering true stands for choosing the first currency, which is sent as type 0. The server's
  // reply was set just before, because the answer sends the request at once.
  accountUi.shown.back().answer(true);
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/Open"), 1);
  EXPECT_EQ(LastField("/Resonance/Open", "type"), "0");
  EXPECT_EQ(screen->m_ResonanceCount->GetText(), "0<color=#d1d1d1>/7</color>");
  EXPECT_TRUE(Row(6)->m_PlusIcon->active_self()) << "the row refreshed through the slot event";
}

TEST_F(ResonatingScreenTest, AHeroGoesInThroughSelectionAndOutIntoACoolDown) {
  ASSERT_NE(screen, nullptr);
  // All heroes are in the top five at this point, so the selection opens but has nothing to offer.
  ASSERT_TRUE(Tap(2));
  auto* select = GuiManager::Instance()->Find<HeroResonanceSelectPopup>();
  ASSERT_TRUE(select && select->object().active_self());
  // The five heroes are the top five, which normal mode leaves out.
  EXPECT_TRUE(select->m_ResonancePage->m_liResonanceHero.empty());
  ASSERT_TRUE(drv::click("Front/HeroResonanceSelectPopup/Frame/Close"));

  // With a sixth hero outside the top five, it is listed and chosen first.
  auto roster =
      std::make_shared<std::vector<Shared<SHero>>>(*HeroManager::Instance()->GetHeroList());
  // The hero is added to a copy of the list, which is then handed over as a new list. The
  // selection was closed before and is opened again below, so that it is filled from the new
  // roster.
  roster->push_back(MakeHero(12, 100, 3, 1));
  HeroManager::Instance()->SetHeroList(roster);
  ASSERT_TRUE(Tap(2));
  select = GuiManager::Instance()->Find<HeroResonanceSelectPopup>();
  ASSERT_EQ(select->m_ResonancePage->m_liResonanceHero.size(), 1u);
  EXPECT_EQ(select->m_ResonancePage->GetSelectHero()->heroid, 12);
  ASSERT_TRUE(drv::click("Front/HeroResonanceSelectPopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/Push"), 1);
  EXPECT_FALSE(select->object().active_self());
  auto* result = GuiManager::Instance()->Find<HeroResonanceLevelupPopup>();
  ASSERT_TRUE(result && result->object().active_self());
  EXPECT_EQ(result->m_level->GetText(), "Lv 1");
  EXPECT_EQ(screen->m_ResonanceCount->GetText(), "1<color=#d1d1d1>/6</color>");
  // The slot now holds an index into the resonating heroes instead of -1: hero 12 is the first of
  // them, so the value is 0.
  EXPECT_EQ(screen->liResonanceSlotSort[2], 0);
  // The hero's picture is scaled in when the result opens; after 0.7 s it must have come to rest
  // at full size.
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(result->m_heroSlot->object().transform().local_scale().x, 1.0f);
  // The result has to be closed first, as the next tap goes to a slot on the screen behind it.
  ASSERT_TRUE(drv::click("Front/HeroResonanceLevelupPopup/Frame/Close"));

  // The hero's slot opens the removal popup: synced level before, own level after.
  ASSERT_TRUE(Tap(2));
  auto* remove = GuiManager::Instance()->Find<HeroResonanceRemovePopup>();
  ASSERT_TRUE(remove && remove->object().active_self());
  EXPECT_EQ(remove->nHeroid, 12);
  EXPECT_EQ(remove->m_BeforeLevel->GetText(), "Lv 1");
  // The syncid in the reply is the index of the emptied slot, which puts slot 2 into its
  // cool-down.
  Answer(Area::Resonance, Action::Pop, R"("syncid":2)");
  ASSERT_TRUE(drv::click("Front/HeroResonanceRemovePopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/Pop"), 1);
  EXPECT_FALSE(remove->object().active_self());
  EXPECT_EQ(screen->m_ResonanceCount->GetText(), "0<color=#d1d1d1>/6</color>");

  // Slot 2 cools down for an hour: no plus, the timer counts, a tap offers the quick clear.
  HeroResonanceSlot* row = Row(2);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsCleaning());
  EXPECT_FALSE(row->m_PlusIcon->active_self());
  EXPECT_TRUE(row->m_TimerPatent->active_self());
  // Two texts are accepted, because the first second of the hour may or may not have begun to run
  // down when the row is read.
  const std::string first = row->m_Timer->GetText();
  EXPECT_TRUE(first == "00:59:59" || first == "01:00:00") << first;
  // Earlier boxes are dropped, so the quick clear box is the single entry at index 0.
  accountUi.shown.clear();
  ASSERT_TRUE(Tap(2));
  ASSERT_EQ(accountUi.shown.size(), 1u);
  EXPECT_EQ(accountUi.shown[0].key, HeroResonanceSlot::kCleanTitle);
  EXPECT_EQ(accountUi.shown[0].currency, D::Currency::STAR);
  EXPECT_EQ(accountUi.shown[0].amount, 30);
  Answer(Area::Resonance, Action::Clean, R"("currency":{"star":0})");
  accountUi.shown[0].answer(true);
  Done();
  world().tick();
  world().tick();
  ASSERT_EQ(Requests("/Resonance/Clean"), 1);
  EXPECT_EQ(LastField("/Resonance/Clean", "syncid"), "2");
  // The row is looked up again, as the refresh after the reply may show slot 2 through another row
  // object.
  row = Row(2);
  EXPECT_FALSE(row->IsCleaning());
  EXPECT_TRUE(row->m_PlusIcon->active_self()) << "cleared: the plus again";
}

TEST_F(ResonatingScreenTest, AHeroOfATypeAlreadyResonatingAsksFirst) {
  ASSERT_NE(screen, nullptr);
  auto roster =
      std::make_shared<std::vector<Shared<SHero>>>(*HeroManager::Instance()->GetHeroList());
  roster->push_back(MakeHero(12, 100, 3, 1));
  roster->push_back(MakeHero(13, 100, 3, 1));
  HeroManager::Instance()->SetHeroList(roster);
  // Hero 12 goes in at once: no type of its own resonates yet.
  ASSERT_TRUE(Tap(0));
  ASSERT_TRUE(drv::click("Front/HeroResonanceSelectPopup/Frame/Confirm"));
  Done();
  world().tick();
  ASSERT_EQ(Requests("/Resonance/Push"), 1);
  ASSERT_TRUE(drv::click("Front/HeroResonanceLevelupPopup/Frame/Close"));

  // Hero 13 is of the same type: the overlap box; no sends nothing, yes sends the push.
  ASSERT_TRUE(Tap(1));
  auto* select = GuiManager::Instance()->Find<HeroResonanceSelectPopup>();
  // Hero 12 is in a slot and no longer offered, so 13 is the hero selected at opening.
  ASSERT_EQ(select->m_ResonancePage->GetSelectHero()->heroid, 13);
  ASSERT_TRUE(drv::click("Front/HeroResonanceSelectPopup/Frame/Confirm"));
  ASSERT_TRUE(drv::visible("Front/ConfirmPopup/Frame/Cancel"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  Done();
  // The count is still the one from hero 12. Saying no also leaves the selection open, so the same
  // choice can be confirmed again.
  EXPECT_EQ(Requests("/Resonance/Push"), 1);
  EXPECT_TRUE(select->object().active_self());
  ASSERT_TRUE(drv::click("Front/HeroResonanceSelectPopup/Frame/Confirm"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/Push"), 2);
  // The request carries the index of the slot that was tapped, here 1, together with the chosen
  // hero.
  EXPECT_EQ(LastField("/Resonance/Push", "syncid"), "1");
  EXPECT_EQ(LastField("/Resonance/Push", "heroid"), "13");
  EXPECT_EQ(screen->m_ResonanceCount->GetText(), "2<color=#d1d1d1>/6</color>");
}

TEST_F(ResonatingScreenTest, TheDropDownRaisesTheSwitchedOnSortAndCloses) {
  // The drop-down is put together by hand under the front canvas. Its background and toggles must
  // be in place before InitializeDropdown, which attaches the listeners to them.
  engine::SceneObject* root = PopupTemplates::Child(GuiManager::Instance()->FrontCanvas()->object(),
                                                    "Sort", {0, 0}, {300, 300});
  auto* dropdown = root->add_component<HeroResonanceDropdown>();
  dropdown->m_ToggleBackground = PopupTemplates::Child(*root, "Background", {0, 0}, {300, 300});
  for (auto [type, name] : {std::pair{ResonanceSortType::GRADE, "Grade"},
                            std::pair{ResonanceSortType::FACTION, "Faction"}}) {
    auto* toggle =
        PopupTemplates::Child(*root, name, {0, 0}, {100, 40})->add_component<engine::ui::Toggle>();
    dropdown->m_liToggle.push_back({type, name, toggle});
  }
  std::vector<ResonanceSortType> raised;
  dropdown->OnChangeDropdownEvent.add([&](ResonanceSortType t) { raised.push_back(t); });
  dropdown->InitializeDropdown(ResonanceSortType::NONE);
  EXPECT_FALSE(dropdown->m_ToggleBackground->active_self());
  dropdown->ToggleDropdown();
  EXPECT_TRUE(dropdown->m_bIsShow);
  EXPECT_TRUE(dropdown->m_liToggle[1].toggle->object().active_self());
  // Setting the toggle has the effect of a player's choice: the type is raised once and the list
  // closes itself.
  dropdown->m_liToggle[1].toggle->set_is_on(true);
  EXPECT_EQ(raised, std::vector<ResonanceSortType>{ResonanceSortType::FACTION});
  EXPECT_FALSE(dropdown->m_bIsShow) << "a choice closes the list";
  // Switching off raises nothing; a second initialization does not double the listeners.
  dropdown->m_liToggle[1].toggle->set_is_on(false);
  dropdown->InitializeDropdown(ResonanceSortType::NONE);
  dropdown->m_liToggle[0].toggle->set_is_on(true);
  // One GRADE after two initialisations shows that the toggle has a single listener; a doubled one
  // would have added GRADE twice.
  EXPECT_EQ(raised,
            (std::vector<ResonanceSortType>{ResonanceSortType::FACTION, ResonanceSortType::GRADE}));
}

TEST(HeroResonanceScreens, TheLevelColourIsYellowInUnlimitedModeElseGreen) {
  const engine::Color unlimited = HeroResonanceScreens::LevelColor(true);
  EXPECT_FLOAT_EQ(unlimited.r, 1.0f);
  EXPECT_FLOAT_EQ(unlimited.g, 235.0f / 255);
  EXPECT_FLOAT_EQ(unlimited.b, 4.0f / 255);
  EXPECT_FLOAT_EQ(unlimited.a, 1.0f);
  const engine::Color normal = HeroResonanceScreens::LevelColor(false);
  // The three parts are the digits of 85C705, the colour tag that also appears in the screen's
  // level text.
  EXPECT_FLOAT_EQ(normal.r, 0x85 / 255.0f);
  EXPECT_FLOAT_EQ(normal.g, 0xC7 / 255.0f);
  EXPECT_FLOAT_EQ(normal.b, 0x05 / 255.0f);
}

TEST_F(ResonatingScreenTest, ACoolDownEndingWhileShownTurnsIntoThePlus) {
  ASSERT_NE(screen, nullptr);
  auto cooling = std::make_shared<D::SResonanceSlot>();
  cooling->slot = 1;
  // The slot opens two seconds from now by the server's clock. The entry goes straight into the
  // manager, so the screen has to be told through its handler.
  cooling->open = TimeManager::Instance()->GetServerNow().add_seconds(2);
  ResonanceManager::Instance()->liResonanceSlot.push_back(cooling);
  screen->HandlerChangeSlotEvent();
  world().tick();
  HeroResonanceSlot* row = Row(1);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->m_PlusIcon->active_self());
  // A little less than two seconds remain once the frame has run, and the fraction is cut, so the
  // text reads 1 and not 2.
  EXPECT_EQ(row->m_Timer->GetText(), "00:00:01");
  // Running 2.2 s passes the end of the cool-down. No request is made: the row itself notices the
  // end and changes over.
  RunSeconds(2.2);
  EXPECT_TRUE(row->m_PlusIcon->active_self());
  EXPECT_FALSE(row->IsCleaning());
}

TEST_F(UnlimitedScreenTest, TheUnlockRunsItsSequenceWithBackIgnoredThenTheTutorial) {
  // The button shows because of the added table row: its cap for grade 10 is level 1, which all
  // five top heroes have.
  EXPECT_TRUE(screen->m_unlimitButton->object().active_self());
  EXPECT_TRUE(screen->m_characterListGroup->active_self());
  EXPECT_FALSE(screen->m_crystalListGroup->active_self());
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Unlimit"));
  Answer(Area::Resonance, Action::Unlock, R"("cleanings":[],"herolist":[])");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/Unlock"), 1);
  EXPECT_TRUE(screen->bIsPlayingAnimation);
  // Back is pressed at the start and again after a second. The clicks land, but the screen must
  // stay open while the sequence plays.
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Back"));
  RunSeconds(1.0);
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Back"));
  EXPECT_TRUE(screen->object().active_self()) << "back waits for the sequence";
  EXPECT_TRUE(tutorials.empty());
  // With the second before, this gives the sequence eight seconds to end. The tutorial may begin
  // only then, which is why the list was still empty above.
  RunSeconds(7.0);
  EXPECT_FALSE(screen->bIsPlayingAnimation);
  EXPECT_EQ(tutorials, std::vector<std::string>{"EndLimitBreak"});
  EXPECT_FALSE(screen->m_whiteEffect->object().active_self());
  // Now in unlimited mode: 5 more slots, the crystals and the level instead of the top five.
  EXPECT_EQ(screen->m_ResonanceCount->GetText(), "0<color=#d1d1d1>/11</color>");
  EXPECT_TRUE(screen->m_crystalListGroup->active_self());
  EXPECT_FALSE(screen->m_characterListGroup->active_self());
  EXPECT_FALSE(screen->m_unlimitButton->object().active_self());
  EXPECT_EQ(screen->m_lvText->GetText(),
            "ui_localize_lvsync_crystal_level\n<color=85C705>Lv 1</color>/20");
}

TEST_F(UnlimitedScreenTest, AReinforcedCrystalFillsThenPulsesInStepWithTheOthers) {
  Unlimited(1);
  EXPECT_EQ(screen->m_levelBtnText->key, HeroResonatingPopup::kStepUp);
  EXPECT_EQ((std::vector<std::string>{Anim(0), Anim(1), Anim(2)}),
            (std::vector<std::string>{"idle_crystal", "idle_no", "idle_no"}));
  // Time runs on so that crystal 0 is at a position other than the start; otherwise a restarted
  // animation could not be told from one that kept its time.
  RunSeconds(0.25);
  const float before = Time(0);
  // Asked for the animation it plays, a crystal keeps its time.
  screen->InitializeCrystalAnims();
  EXPECT_FLOAT_EQ(Time(0), before);

  // The count is the new total, so the second crystal, index 1, is the one that fills.
  Answer(Area::Resonance, Action::Reinforce, R"("items":[],"count":2)");
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Level"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/Reinforce"), 1);
  EXPECT_EQ(Anim(1), "in");
  // The fill takes 0.5 s, so after 0.6 s the crystal is in its pulse. Left to itself it would be
  // about 0.1 s into the loop; instead it takes over the time of crystal 0, and the two pulse
  // together.
  RunSeconds(0.6);
  EXPECT_EQ(Anim(1), "idle_crystal");
  EXPECT_NEAR(Time(1), Time(0), 0.05f) << "in step with crystal 0";
  EXPECT_EQ(Anim(2), "idle_no");
}

TEST_F(UnlimitedScreenTest, FullCrystalsConfirmALevelUpAndTheMaximumOnlyToasts) {
  // Three filled crystals equal LevelUpStepCount, so the button changes from a step to a level up
  // and opens a confirmation first.
  Unlimited(3);
  EXPECT_EQ(screen->m_levelBtnText->key, HeroResonatingPopup::kLevelUp);
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Level"));
  auto* confirm = GuiManager::Instance()->Find<ResonanceLevelupPopup>();
  ASSERT_TRUE(confirm && confirm->object().active_self());
  EXPECT_EQ(confirm->m_befLevel->GetText(), "Lv 1");
  EXPECT_EQ(confirm->m_aftLevel->GetText(), "Lv 2");
  Answer(Area::Resonance, Action::LevelUp, R"("level":2)");
  ASSERT_TRUE(drv::click("Front/ResonanceLevelupPopup/Frame/Confirm"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Resonance/LevelUp"), 1);
  EXPECT_FALSE(confirm->object().active_self());
  EXPECT_TRUE(screen->bIsPlayingAnimation);
  // The click itself succeeds while the sequence runs, but it must not open the confirmation.
  // Either a null window or a hidden one is accepted as proof.
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Level"));
  const auto* again = GuiManager::Instance()->Find<ResonanceLevelupPopup>();
  EXPECT_TRUE(!again || !again->object().active_self()) << "every button waits for the sequence";
  RunSeconds(2.5);
  EXPECT_FALSE(screen->bIsPlayingAnimation);
  EXPECT_EQ(screen->m_lvText->GetText(),
            "ui_localize_lvsync_crystal_level\n<color=85C705>Lv 2</color>/20");
  EXPECT_EQ(screen->m_levelBtnText->key, HeroResonatingPopup::kStepUp) << "the crystals start over";

  // At the maximum the level button only toasts.
  ResonanceManager::Instance()->nResonanceLevel = 20;
  // Level 20 is the limit shown in the level text, not the 300 of the table's MaxLevel. The
  // crystals have started over, so below the limit this click would have asked for a
  // reinforcement; the count of zero shows that none was sent.
  ASSERT_TRUE(drv::click("Front/HeroResonatingPopup/Level"));
  EXPECT_EQ(Toast(), HeroResonatingPopup::kMaxLevelToast);
  EXPECT_EQ(Requests("/Resonance/Reinforce"), 0);
}

}  // namespace
