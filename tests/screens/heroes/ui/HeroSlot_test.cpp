// The hero slot and its variants on a code-built slot under the front canvas: what a hero's
// record shows (picture of the shown unit, frame, faction, epic mark, stars, level colour), the
// amounts, the inventory click, the hero-change refresh, the default long press worked through
// the UI driver, and the run-game, guild-war, labyrinth and selection variants.

#include "screens/heroes/ui/HeroSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/registry/Unit.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::SHero;

// Shorthand whose defaults give a level 1 hero without a skin or level sync, so a case spells out
// just what it is about.
Shared<SHero> Hero(int32_t heroid, int32_t tableid, int32_t grade, int32_t level = 1,
                   int32_t skinid = 0, int32_t levelsync = 0) {
  return herotest::MakeHero(heroid, tableid, grade, level, skinid, levelsync);
}

// Gives the slot tests four unit rows and an atlas with three sprites. The slots hang under the
// front canvas, where the UI driver can press them by path, and the popup a long press opens
// records the calls it gets in m_Requests.
class HeroSlotTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Drops what was loaded before, so that the atlas written below is the one the slots get.
    engine::Resources::unload_all();
    // Unit 100: a wind hero (faction 2) starting at grade 2; 200 a water epic (grade 4); 900 the
    // skin of 100; 300 a hero whose picture is not in the atlas.
    auto group = registrytest::MakeMinimalGroup();
    struct Unit {
      int32_t id;
      const char* type;
      int32_t faction, initGrade;
      const char* picture;
    };
    // Unit 900 has faction 3 where unit 100 has 2, so a skinned hero that took its faction from
    // the skin would show up as a wrong faction image. Hero_Gone is named here but left out of the
    // atlas, which makes it the missing sprite.
    for (const Unit& u :
         {Unit{100, "HERO", 2, 2, "Hero_Wind"}, Unit{200, "HERO", 4, 4, "Hero_Water"},
          Unit{900, "HERO", 3, 2, "Skin_Wind"}, Unit{300, "HERO", 1, 1, "Hero_Gone"}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = u.id;
      row->Enable = true;
      row->UnitType = u.type;
      row->FactionID = u.faction;
      row->INITGrade = u.initGrade;
      row->SkeletonDataName = u.picture;
    }
    // The result is kept so that a failure can print the registry's own message.
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    ASSERT_TRUE(
        engine::fs::write_all(temp.paths().resources / "Atlas" / "UIUNIT.spriteatlas",
                              R"({"sprites": [{"name": "Hero_Wind", "rect": [0, 0, 100, 100]},
                                                      {"name": "Hero_Water", "rect": [0, 0, 100, 100]},
                                                      {"name": "Skin_Wind", "rect": [0, 0, 100, 100]}]})")
            .ok());
    // The long-press tests need a popup that can open without its real layout; this one is built
    // in code and keeps a trace of its requests.
    engine::TemplateRegistry::add("UI/Popup/HeroManagePopup", BuildTraceWindow<HeroManagePopup>);
    HeroManagePopup::Register();
  }
  // These events and hooks are static, and some handlers capture a test's local variables by
  // reference, so they must go before another test can raise or call them.
  void TearDown() override {
    HeroSlot::OnChangeHeroEvent.clear();
    HeroManagePopup::OnChangeSingleHeroEvent.clear();
    HeroSlotCache::GetRantHeroID = nullptr;
    HeroSlotMaze::FindConditionHpPercent = nullptr;
    HeroSlotInventory_RunGame::ChosenUnitID = nullptr;
    engine::Resources::unload_all();
    UiWorld::TearDown();
  }

  // The default name is part of the path "Front/Slot/Cache/Button/LongPress" that the tests click,
  // so a second slot in the same test needs another name. The scene holds the slot; the caller
  // gets a plain pointer to it.
  template <class T = HeroSlotInventory>
  T* MakeSlot(const char* name = "Slot") {
    engine::SceneObject* o =
        engine::create_object(name, &GuiManager::Instance()->FrontCanvas()->object());
    return HeroSlotTemplates::Build<T>(*o);
  }
  // Reads the image's own active flag, so an image under a hidden parent can still count as shown.
  static bool Shown(engine::Ref<AtlasImage>& image) { return image->object().active_self(); }
  static int Stars(HeroSlotCache& c) {
    int n = 0;
    for (auto& s : c.m_arrGradeStar) n += s->object().active_self() ? 1 : 0;
    return n;
  }

  // A member rather than a local of SetUp, so it lives through the test body and is destroyed
  // after TearDown has unloaded the resources.
  testsupport::TempPaths temp;
};

// The picture follows the skin when there is one, while frame, faction, epic mark and stars follow
// the hero's own type and grade. With skin 900 on type 100 the slot shows Skin_Wind but still
// Wind1.
TEST_F(HeroSlotTest, ARecordShowsItsShownUnitsPictureAndItsOwnTypesFrameFactionAndStars) {
  struct Case {
    const char* what;
    Shared<SHero> hero;
    const char* picture;  // nullptr: hidden
    const char* frame;
    const char* background;
    const char* faction;
    bool epic;
    int stars;
  };
  // The star counts fit grade - 10, held between 0 and 5: grade 10 gives 0, 11 gives 1, 15 gives
  // 5, and 16 and 25 stay at 5. The order matters as well, since one slot takes all cases in turn:
  // a plain type follows the epic one, and a case without stars follows grade 25 with five.
  const Case cases[] = {
      {"grade 2", Hero(1, 100, 2), "Hero_Wind", "Character_Frame2", "Character_Slot2", "Wind1",
       false, 0},
      {"a skin shows the skin's picture, its own type's faction", Hero(1, 100, 2, 1, 900),
       "Skin_Wind", "Character_Frame2", "Character_Slot2", "Wind1", false, 0},
      {"an epic type", Hero(2, 200, 4), "Hero_Water", "Character_Frame3", "Character_Slot3",
       "Water1", true, 0},
      {"grade 10 (SSS) has no star", Hero(1, 100, 10), "Hero_Wind", "Character_Frame6",
       "Character_Slot6", "Wind1", false, 0},
      {"grade 11 one star, last frame", Hero(1, 100, 11), "Hero_Wind", "Character_Frame6",
       "Character_Slot6", "Wind1", false, 1},
      {"grade 15 five stars", Hero(1, 100, 15), "Hero_Wind", "Character_Frame6", "Character_Slot6",
       "Wind1", false, 5},
      {"grade 16 all five images", Hero(1, 100, 16), "Hero_Wind", "Character_Frame6",
       "Character_Slot6", "Wind1", false, 5},
      {"grade 25 all five images", Hero(1, 100, 25), "Hero_Wind", "Character_Frame6",
       "Character_Slot6", "Wind1", false, 5},
      {"a missing sprite hides the picture", Hero(3, 300, 1), nullptr, "Character_Frame1",
       "Character_Slot1", "Fire1", false, 0},
      {"no unit row: no picture, faction 0, no epic", Hero(4, 777, 4), nullptr, "Character_Frame3",
       "Character_Slot3", "Image_Font1", false, 0},
  };
  HeroSlotInventory* slot = MakeSlot();
  HeroSlotCache& c = *slot->Cache();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Every Init starts from an empty slot: the previous hero's epic mark and stars go.
    slot->Init(k.hero, nullptr);
    EXPECT_EQ(Shown(c.m_Character), k.picture != nullptr);
    // A hidden picture has no name worth checking, so cases with nullptr stop at the visibility
    // check.
    if (k.picture) {
      EXPECT_EQ(c.m_Character->GetImageName(), k.picture);
    }
    EXPECT_EQ(c.m_ImageFrame->GetImageName(), k.frame);
    EXPECT_EQ(c.m_ImageBackground->GetImageName(), k.background);
    EXPECT_EQ(c.m_ImageProperty->GetImageName(), k.faction);
    EXPECT_EQ(Shown(c.m_originalEpicIcon), k.epic);
    EXPECT_EQ(Stars(c), k.stars);
    EXPECT_TRUE(c.m_PropertyParent->active_self());
    EXPECT_TRUE(c.m_LevelParent->active_self());
    // Compares pointers: the slot must hold the very record it was given, not an equal one.
    EXPECT_EQ(c.m_sHero, k.hero);
    EXPECT_EQ(slot->TableID, k.hero->tableid);
    EXPECT_EQ(slot->HeroID, k.hero->heroid);
  }
}

// Checks the two texts of the slot that depend on numbers. The level goes to the localized label
// as a parameter, and sync state changes nothing but its colour.
TEST_F(HeroSlotTest, TheLevelLabelIsColouredByLevelSyncAndAmountsBelowOneAreEmpty) {
  HeroSlotInventory* slot = MakeSlot();
  HeroSlotCache& c = *slot->Cache();
  struct Sync {
    int32_t levelsync;
    engine::Color colour;
  };
  // White for 0, green for 1 and yellow for 2. The second 0 at the end shows that the colour goes
  // back to white on a slot that was yellow before.
  for (const Sync& s : {Sync{0, {1, 1, 1, 1}}, Sync{1, {0, 1, 0, 1}},
                        Sync{2, {1, 235.0f / 255, 4.0f / 255, 1}}, Sync{0, {1, 1, 1, 1}}}) {
    SCOPED_TRACE(s.levelsync);
    slot->Init(Hero(1, 100, 2, 37, 0, s.levelsync), nullptr);
    EXPECT_EQ(c.m_cLevel->Key(), "ui_localize_heroslot_level");
    EXPECT_EQ(c.m_cLevel->paramList, (std::vector<std::string>{"37"}));
    EXPECT_EQ(c.m_cLevel->localizeTarget->color(), s.colour);
  }
  struct Amount {
    int64_t amount;
    const char* text;
  };
  // 1 is the smallest amount shown. 3000000000 is above the 32-bit limit of 2147483647, so it
  // comes out right only if the amount stays 64 bits wide all the way to the text.
  for (const Amount& a : {Amount{0, ""}, Amount{-5, ""}, Amount{1, "1"}, Amount{12, "12"},
                          Amount{3000000000LL, "3000000000"}}) {
    slot->SetAmount(a.amount);
    EXPECT_EQ(c.m_amount->GetText(), a.text) << a.amount;
  }
}

// Uses the Init overload that takes a unit row instead of a hero record. Without a record there is
// no level to show, so the level and faction parts are hidden, and the grade comes from the row's
// INITGrade, 4 for unit 200.
TEST_F(HeroSlotTest, AHeroTypeShowsItsRowWithoutFactionAndLevelAndClearEmptiesTheSlot) {
  HeroSlotInventory* slot = MakeSlot();
  HeroSlotCache& c = *slot->Cache();
  std::vector<int32_t> clicked;
  // The click hands back the row itself; a null row would be noted as 0 and fail the comparison
  // below.
  slot->Init(TableManager::Unit::Base::Find(200), [&](const TableData::TableData_Unitbase* row) {
    clicked.push_back(row ? row->ID : 0);
  });
  EXPECT_EQ(c.m_Character->GetImageName(), "Hero_Water");
  EXPECT_EQ(c.m_ImageFrame->GetImageName(), "Character_Frame3");
  EXPECT_TRUE(Shown(c.m_originalEpicIcon));
  EXPECT_FALSE(c.m_PropertyParent->active_self());
  EXPECT_FALSE(c.m_LevelParent->active_self());
  EXPECT_EQ(slot->GetUnitGrade(), 4);
  ASSERT_TRUE(drv::click("Front/Slot/Cache/Button/LongPress"));
  EXPECT_EQ(clicked, std::vector<int32_t>{200});

  // The shade and frozen overlays take the epic look of an epic type.
  slot->SetActiveShade(true);
  slot->SetActiveFrozen(true);
  EXPECT_EQ(c.m_Shade->GetImageName(), "Character_Shadow1");
  EXPECT_EQ(c.m_frozen->GetImageName(), "Character_Ice1");
  // Type 100 starts at grade 2 and is not epic, so the shade must change from Character_Shadow1 to
  // Character_Shadow2 on the same slot.
  slot->Init(Hero(1, 100, 2), nullptr);
  slot->SetActiveShade(true);
  EXPECT_EQ(c.m_Shade->GetImageName(), "Character_Shadow2");

  // Turns on lock, selection and amount first, on top of the shade from above, so that Clear has
  // something to undo in the checks that follow.
  slot->SetActiveLock(true);
  slot->SetActiveSelected(true);
  slot->SetAmount(5);
  slot->Clear();
  EXPECT_EQ(slot->GetSHero(), nullptr);
  EXPECT_FALSE(Shown(c.m_Character));
  EXPECT_FALSE(Shown(c.m_Shade));
  EXPECT_FALSE(Shown(c.m_Lock));
  EXPECT_FALSE(c.m_Selected->active_self());
  // The frame is not hidden by Clear but falls back to the lowest one, Character_Frame1.
  EXPECT_EQ(c.m_ImageFrame->GetImageName(), "Character_Frame1");
  EXPECT_EQ(c.m_amount->GetText(), "");
  EXPECT_EQ(c.m_amount->localizeTarget->alignment, engine::ui::TextAnchor::MiddleRight);
}

// Covers the two ways a tap is reported. OnClickUnit returns an answer that becomes the new
// selected and shaded state; with it unset, OnClickUnit_New gets the ids and the slot's state is
// not asked for.
TEST_F(HeroSlotTest, AnInventoryTapTakesTheAnswerOfItsListOrPassesItsIdentity) {
  HeroSlotInventory* slot = MakeSlot();
  // Two different sounds, so the list at the end tells a selecting tap from an unselecting one.
  slot->m_selectSound = ButtonSound::Btn_Tap;
  slot->m_unSelectSound = ButtonSound::Effect_Back;
  slot->Init(Hero(7, 100, 2), nullptr);
  std::vector<std::string> asked;
  bool answer = true;
  // Notes the state as it is when the callback runs, before the answer is applied. `answer` is
  // captured by reference, so changing it between the taps changes what the second one returns.
  slot->OnClickUnit = [&](Shared<SHero> h, bool selected, bool shaded, int64_t player) {
    asked.push_back(std::to_string(h->heroid) + (selected ? " sel" : " -") +
                    (shaded ? " shade" : " -") + " " + std::to_string(player));
    return answer;
  };
  ClearSounds();
  ASSERT_TRUE(drv::click("Front/Slot/Cache/Button/LongPress"));
  EXPECT_TRUE(slot->IsSelected);
  EXPECT_TRUE(slot->IsShaded);
  EXPECT_TRUE(slot->Cache()->m_Selected->active_self());
  answer = false;
  ASSERT_TRUE(drv::click("Front/Slot/Cache/Button/LongPress"));
  EXPECT_FALSE(slot->IsSelected);
  EXPECT_FALSE(slot->IsShaded);
  // The first tap sees an unselected, unshaded slot; the second sees what the first answer, true,
  // left behind. Player 0 stands for a hero without a lender.
  EXPECT_EQ(asked, (std::vector<std::string>{"7 - - 0", "7 sel shade 0"}));
  EXPECT_EQ(SoundList(),
            (std::vector<ButtonSound>{ButtonSound::Btn_Tap, ButtonSound::Effect_Back}));

  // Without the answering callback the slot passes table id, hero id and lender.
  auto rent = std::make_shared<ZKShare::Define::SMercenaryRent>();
  rent->heroid = 8;
  rent->tableid = 200;
  rent->grade = 4;
  rent->playerid = 5005;
  // Must be unset for the tap to reach OnClickUnit_New.
  slot->OnClickUnit = nullptr;
  std::vector<std::string> passed;
  slot->OnClickUnit_New = [&](int32_t table, int32_t hero, int64_t player) {
    passed.push_back(std::to_string(table) + "/" + std::to_string(hero) + "/" +
                     std::to_string(player));
  };
  slot->Init(rent, nullptr);
  slot->SetMercenaryInfo(rent);
  slot->SetFriend();
  EXPECT_TRUE(slot->IsHiredUnit);
  EXPECT_TRUE(Shown(slot->Cache()->m_Flag));
  ASSERT_TRUE(drv::click("Front/Slot/Cache/Button/LongPress"));
  // Table id 200, hero id 8 and lender 5005, all taken from the rent record.
  EXPECT_EQ(passed, std::vector<std::string>{"200/8/5005"});
}

// The slot listens to the popup's change event and swaps its record when the hero id matches its
// own. It then raises OnChangeHeroEvent for whoever watches the slots.
TEST_F(HeroSlotTest, AShownSlotFollowsTheChangeOfItsOwnHeroOnly) {
  HeroSlotInventory* slot = MakeSlot();
  slot->Init(Hero(7, 100, 2, 10), nullptr);
  world().tick();
  std::vector<int32_t> raised;
  // Reads the level through the slot inside the handler, so the 11 noted here proves that the slot
  // already holds the new record when it raises the event.
  HeroSlot::OnChangeHeroEvent.add([&](HeroSlot& s) { raised.push_back(s.GetSHero()->level); });

  // Hero 8 has the same type and grade as the shown hero 7, so the id alone must keep its level 50
  // out of the slot.
  HeroManagePopup::OnChangeSingleHeroEvent.raise(*Hero(8, 100, 2, 50));
  EXPECT_EQ(slot->GetSHero()->level, 10);
  // Level and skin change together, so both the label and the picture have to be drawn again from
  // the new record.
  HeroManagePopup::OnChangeSingleHeroEvent.raise(*Hero(7, 100, 2, 11, 900));
  EXPECT_EQ(slot->GetSHero()->level, 11);
  EXPECT_EQ(slot->Cache()->m_cLevel->paramList, (std::vector<std::string>{"11"}));
  EXPECT_EQ(slot->Cache()->m_Character->GetImageName(), "Skin_Wind");

  // Hidden, the slot no longer listens.
  slot->object().set_active(false);
  HeroManagePopup::OnChangeSingleHeroEvent.raise(*Hero(7, 100, 2, 12));
  EXPECT_EQ(slot->GetSHero()->level, 11);
  EXPECT_EQ(raised, std::vector<int32_t>{11});
  // Zero handlers means that the slot has unsubscribed on being hidden, not merely that it ignores
  // the event.
  EXPECT_EQ(HeroManagePopup::OnChangeSingleHeroEvent.count(), 0);
}

// The slot asks GetRantHeroID first. A lent record leads to the mercenary form with the lender's
// player id, and null leads to the form of the player's own hero.
TEST_F(HeroSlotTest, TheDefaultLongPressOpensTheLentHerosFormElseTheOwnedHeros) {
  auto lent = std::make_shared<ZKShare::Define::SMercenaryRented>();
  lent->heroid = 9;
  lent->playerid = 4242;
  HeroSlotCache::GetRantHeroID = [lent](int32_t heroID) {
    return heroID == 9 ? lent : Shared<ZKShare::Define::SMercenaryRented>();
  };
  // Only hero 7 is in the roster, and only hero 9 is lent, so the two presses cannot be mistaken
  // for one another.
  HeroManager::Instance()->SetHeroList(
      std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{Hero(7, 100, 2)}));
  HeroSlotInventory* slot = MakeSlot();
  slot->Init(Hero(9, 100, 2), nullptr);
  world().tick();
  ASSERT_TRUE(drv::hold("Front/Slot/Cache/Button/LongPress", 1.1));
  std::vector<std::string> requests;
  // Each opening is read and the popup closed again, so the next press reaches the slot.
  auto takePopup = [&] {
    // Null means that no popup was found, so nothing is added to the list.
    auto* popup = gui->Find<HeroManagePopup>();
    if (!popup) return;
    requests.insert(requests.end(), popup->m_Requests.begin(), popup->m_Requests.end());
    // Without this, a request could be counted again when a later call finds the same popup. That
    // matters for the short press, whose proof is that the list does not grow.
    popup->m_Requests.clear();
    gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, false);
  };
  takePopup();
  slot->Init(Hero(7, 100, 2), nullptr);
  ASSERT_TRUE(drv::hold("Front/Slot/Cache/Button/LongPress", 1.1));
  takePopup();
  // A short press opens nothing.
  ASSERT_TRUE(drv::hold("Front/Slot/Cache/Button/LongPress", 0.5));
  takePopup();
  // Two entries for three presses: the holds of 1.1 seconds each opened a form, and the one of 0.5
  // seconds did not.
  EXPECT_EQ(requests, (std::vector<std::string>{"InitializeMercenary(4242,9,true,true)",
                                                "InitalizeHero(7,0,false,false)"}));
}

// One slot with one click callback goes through all the timers, so the lock alone decides whether
// a tap gets through.
TEST_F(HeroSlotTest, TheRunGameSlotCountsDownItsLockAndIgnoresTapsWhileLocked) {
  auto* slot = MakeSlot<HeroSlotInventory_RunGame>();
  engine::SceneObject* timer = PopupTemplates::Child(slot->object(), "Timer", {0, 0}, {100, 30});
  slot->m_LockTimeText = timer->add_component<engine::ui::Text>();
  // Type 100 is also the type of the hero shown, which is why the slot is selected right after
  // Init.
  HeroSlotInventory_RunGame::ChosenUnitID = [] { return 100; };
  int taps = 0;
  slot->Init(Hero(1, 100, 2), [&](const Shared<SHero>&) { ++taps; });
  EXPECT_TRUE(slot->Cache()->m_Selected->active_self());
  struct Case {
    int32_t seconds;
    bool locked;
    const char* text;  // nullptr: hidden
  };
  // Minutes are not turned into hours, so 3600 seconds read 60:00, and 75 read 01:15. 1 is the
  // last locked second; 0 and a negative rest both unlock and hide the text.
  for (const Case& k :
       {Case{75, true, "01:15"}, Case{59, true, "00:59"}, Case{3600, true, "60:00"},
        Case{1, true, "00:01"}, Case{0, false, nullptr}, Case{-3, false, nullptr}}) {
    SCOPED_TRACE(k.seconds);
    slot->SetLockTimer(k.seconds);
    EXPECT_EQ(slot->IsTimerLocked, k.locked);
    EXPECT_EQ(slot->Cache()->m_Shade->object().active_self(), k.locked);
    EXPECT_EQ(timer->active_self(), k.text != nullptr);
    if (k.text) {
      EXPECT_EQ(slot->m_LockTimeText->text(), k.text);
    }
    // The count goes on through all cases, so each one is judged by the difference its own tap
    // makes.
    const int before = taps;
    ASSERT_TRUE(drv::click("Front/Slot/Cache/Button/LongPress"));
    EXPECT_EQ(taps - before, k.locked ? 0 : 1);
  }
}

// The long press looks for an ally guild-war hero by the table id of the shown hero, not by its
// hero id, and opens that ally's troop form.
TEST_F(HeroSlotTest, TheGuildWarSlotsLongPressOpensTheAllyGuildWarHeroOfItsKind) {
  // The template must be registered before it can be instantiated below.
  HeroSlotTemplates::RegisterGuildWarSlot();
  auto ally = [](int32_t heroid, int32_t tableid, int64_t playerid) {
    auto h = std::make_shared<ZKShare::Define::SGuildWarHero>();
    h->heroid = heroid;
    h->tableid = tableid;
    h->playerid = playerid;
    return h;
  };
  // Two allies share type 100, heroes 6 and 7 in that order, so a shown hero of type 100 must lead
  // to 6 and its player 88, not to 7 and 99.
  BattleStageManager::Instance()->CurrentSGuildWarHero_Ally =
      std::make_shared<std::vector<Shared<ZKShare::Define::SGuildWarHero>>>(
          std::vector<Shared<ZKShare::Define::SGuildWarHero>>{ally(5, 200, 77), ally(6, 100, 88),
                                                              ally(7, 100, 99)});
  engine::SceneObject* o = engine::instantiate(HeroSlotTemplates::kGuildWarSlot,
                                               &GuiManager::Instance()->FrontCanvas()->object());
  ASSERT_NE(o, nullptr);
  auto* slot = o->get_component<HeroSlotInventory_GuildWar>();
  ASSERT_NE(slot, nullptr);
  struct Case {
    Shared<SHero> shown;
    std::vector<std::string> requests;
  } cases[] = {
      // The first ally hero of the slot's kind, whoever shows in the slot.
      {Hero(1, 100, 2), {"InitializeGuildWarTroop(6,88)"}},
      {Hero(2, 200, 2), {"InitializeGuildWarTroop(5,77)"}},
      // No ally hero of that kind: nothing opens, not even the default hero popup.
      {Hero(3, 900, 2), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown->tableid);
    slot->Init(c.shown, nullptr);
    world().tick();
    // Presses the button object itself, because this slot comes from a template and does not have
    // the path the other tests use.
    ASSERT_TRUE(drv::hold(&slot->Cache()->m_buttonLongPress->object(), 1.1));
    auto* popup = gui->Find<HeroManagePopup>();
    // No popup at all and a popup without requests both count as nothing opened.
    EXPECT_EQ(popup ? popup->m_Requests : std::vector<std::string>{}, c.requests);
    if (popup) gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, false);
    // The last case expects no requests, so those of the cases before it must not stay in the
    // popup.
    if (popup) popup->m_Requests.clear();
  }
  // The list hangs on a shared manager and HeroSlotTest's TearDown does not reset it, so it is
  // dropped here.
  BattleStageManager::Instance()->CurrentSGuildWarHero_Ally = nullptr;
}

// Checks the setters of the guild-war slots directly, on text and icon objects attached by hand.
TEST_F(HeroSlotTest, GuildWarCountsNicknamesAndPositions) {
  auto* slot = MakeSlot<HeroSlotInventory_GuildWar>();
  engine::SceneObject* count = PopupTemplates::Child(slot->object(), "Count", {0, 0}, {50, 30});
  slot->m_SupportCountText = count->add_component<engine::ui::Text>();
  engine::SceneObject* nick = PopupTemplates::Child(slot->object(), "Nick", {0, 0}, {100, 30});
  slot->m_NicknameText = nick->add_component<engine::ui::Text>();
  // Counts from 1 to 10 are shown; 0, 11 and -1 lie just outside that range and leave the text
  // empty.
  for (auto [n, text] : std::vector<std::pair<int32_t, const char*>>{
           {0, ""}, {1, "1"}, {10, "10"}, {11, ""}, {-1, ""}}) {
    slot->SetSupportIconCount(n);
    EXPECT_EQ(slot->m_SupportCountText->text(), text) << n;
  }
  // A nickname is the player's own text: never read as markup.
  slot->SetNickname("<color=red>Ann</color>");
  // With rich text off the tags stay part of the name and are drawn as typed.
  EXPECT_FALSE(slot->m_NicknameText->rich_text);
  EXPECT_EQ(slot->m_NicknameText->text(), "<color=red>Ann</color>");
  auto placed = std::make_shared<ZKShare::Define::SGuildWarHero>();
  placed->playerid = 77;
  slot->SetGuildWarInfo(placed);
  EXPECT_EQ(slot->PlayerID, 77);

  auto* select = MakeSlot<HeroSlotInventory_GuildWarPlayerSelectSlot>("Select");
  for (int i = 0; i < 2; ++i)
    select->m_PositionIcon[i] = PopupTemplates::Child(select->object(), "Pos", {0, 0}, {10, 10});
  using P = ZKShare::Define::GuildWarPosition;
  struct Pos {
    P position;
    bool attacker, defender;
  };
  // Icon 0 belongs to the attacker and icon 1 to the defender. General comes last, right after
  // Defender, so its case also shows that an icon left on is switched off.
  for (const Pos& p : {Pos{P::Attacker, true, false}, Pos{P::Defender, false, true},
                       Pos{P::General, false, false}}) {
    select->SetPosition(p.position);
    EXPECT_EQ(select->m_PositionIcon[0]->active_self(), p.attacker);
    EXPECT_EQ(select->m_PositionIcon[1]->active_self(), p.defender);
  }
}

// A condition of 0 in the labyrinth fixes the shade: SetShade(false) cannot lift it. Healthy
// heroes, heroes without data and the other modes tested follow SetShade as usual.
TEST_F(HeroSlotTest, AFallenLabyrinthHeroStaysShaded) {
  // Hero 1 has a condition in the labyrinth only, at 0; hero 2 has half its health in any mode;
  // other heroes have none.
  HeroSlotMaze::FindConditionHpPercent = [](Battle::GameModeType mode,
                                            int32_t heroID) -> std::optional<float> {
    if (mode == Battle::GameModeType::MAZE && heroID == 1) return 0.0f;
    if (heroID == 2) return 0.5f;
    return std::nullopt;
  };
  auto* slot = MakeSlot<HeroSlotMaze>();
  struct Case {
    const char* what;
    int32_t heroid;
    Battle::GameModeType mode;
    bool fixed;
  };
  // The fallen hero comes first on the shared slot, so the healthy one after it also shows that
  // Init lifts the fixed shade.
  for (const Case& k :
       {Case{"fallen in the labyrinth", 1, Battle::GameModeType::MAZE, true},
        Case{"healthy", 2, Battle::GameModeType::MAZE, false},
        Case{"no condition data", 3, Battle::GameModeType::MAZE, false},
        Case{"the same hero in the dungeon", 1, Battle::GameModeType::DUNGEON, false},
        Case{"another mode has no condition", 1, Battle::GameModeType::ARENA, false}}) {
    SCOPED_TRACE(k.what);
    slot->Init(Hero(k.heroid, 100, 2), k.mode, nullptr);
    slot->SetShade(false);
    EXPECT_EQ(slot->IsShaded, k.fixed);
    EXPECT_EQ(slot->Cache()->m_Shade->object().active_self(), k.fixed);
    // The fixed shade works one way: turning the shade on succeeds in all cases.
    slot->SetShade(true);
    EXPECT_TRUE(slot->IsShaded);
  }
}

// A new record switches the unit tooltip off; asked for, it shows the record's unit and level.
TEST_F(HeroSlotTest, ALabyrinthSlotsUnitTooltipIsOffUntilAskedFor) {
  auto* slot = MakeSlot<HeroSlotMaze>();
  // The tooltip's data and its target are separate components: UseTooltip fills the first and
  // enables the second.
  slot->tooltipunit = slot->object().add_component<TooltipData_Unit>();
  slot->m_tooltipTargetUI = slot->object().add_component<TooltipTargetUI>();
  Shared<SHero> hero = Hero(1, 100, 2);
  hero->level = 37;
  slot->Init(hero, Battle::GameModeType::MAZE, nullptr);
  EXPECT_FALSE(slot->m_tooltipTargetUI->enabled());
  slot->UseTooltip();
  EXPECT_TRUE(slot->m_tooltipTargetUI->enabled());
  // The tooltip takes the table id 100, not the hero id 1, and the level of the record given to
  // Init.
  EXPECT_EQ(slot->tooltipunit->actorID, 100);
  EXPECT_EQ(slot->tooltipunit->unitLevel, 37);
  // Another record after UseTooltip must switch the tooltip off again, so it has to be asked for
  // after each Init.
  slot->Init(Hero(2, 100, 2), Battle::GameModeType::MAZE, nullptr);
  EXPECT_FALSE(slot->m_tooltipTargetUI->enabled());
}

// The position number is given to InitSlot along with the hero, and a tap hands that number back
// rather than the hero.
TEST_F(HeroSlotTest, ASelectionPositionIsEmptyOrCallsWithItsIndex) {
  auto* slot = MakeSlot<HeroSlotSelect>();
  slot->m_emptySlot = PopupTemplates::Child(slot->object(), "Empty", {0, 0}, {10, 10});
  std::vector<int32_t> clicked;
  auto click = [&](int32_t i) { clicked.push_back(i); };
  // A null hero makes the position empty: the placeholder shows and the whole slot picture, with
  // its button, is hidden.
  slot->InitSlot(3, nullptr, click);
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_TRUE(slot->m_emptySlot->active_self());
  EXPECT_FALSE(slot->Cache()->object().active_self());
  // Reuses the slot with another index, so the 4 noted by the tap shows that the latest InitSlot
  // counts, not the 3 from before.
  slot->InitSlot(4, Hero(1, 100, 2), click);
  EXPECT_FALSE(slot->IsEmpty());
  EXPECT_FALSE(slot->m_emptySlot->active_self());
  ASSERT_TRUE(drv::click("Front/Slot/Cache/Button/LongPress"));
  EXPECT_EQ(clicked, std::vector<int32_t>{4});
}

}  // namespace
}  // namespace uitest
