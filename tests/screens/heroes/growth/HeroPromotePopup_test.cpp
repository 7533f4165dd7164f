// The promotion popup against the loopback game server: a row tap's cases (not a material, a
// locked feed, the main again, a hero at its highest grade), the feed places filling in order and
// closing up when a feed leaves, the promote button's gates, the confirmation's values and its
// single promotion request, the warning before feeding a hero of another type that starts high,
// and the list rebuilt after the reply; the automatic list popup working on its own copies and
// sending the selected entries in one multiple promotion; the result popup's grade below and its
// signature announcement.

#include "screens/heroes/growth/HeroPromotePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/data/AnimationTool.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/SignatureItemManager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/media/particles.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/growth/HeroPromoteRecmdPopup.h"
#include "screens/heroes/ui/HeroCharcterWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/GameDataManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/UiWorld.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

// Click puts this in front of a path, so Click("Promote") drives
// Front/HeroPromotePopup/Frame/Promote. The other popups' buttons are clicked by their full paths.
constexpr const char* kFrame = "Front/HeroPromotePopup/Frame/";
constexpr int32_t kOtherType = 200;  // a second hero type of another faction, starting at grade 4

// SetUp leaves the popup open over a nine-hero roster, so a test starts with its first tap. The
// helpers find rows by hero id rather than by position, because choosing a main rebuilds the list
// and moves the rows.
class HeroPromotePopupTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    // Grade 3 asks for two grade-3 copies of the same type, grade 4 for one grade-4 hero of the
    // same faction.
    auto three =
        std::make_shared<TableData::TableData_Unitgradelv>(*group.UnitGradeLVTable->List.back());
    // The changed copy takes the place of the last row, so the row object held there before stays
    // as it was. Grade is not set here: the last existing row has to be the grade 3 row.
    group.UnitGradeLVTable->List.back() = three;
    three->Upgradable = true;
    three->CostType = "SameUnit";
    three->CostGrade = 3;
    three->CostQTY = 2;
    // MaxLV 30 is the level that the confirmation shows on its right side for a promotion from
    // grade 3 to grade 4, and SameFaction lets hero 14 of the other type feed hero 13.
    auto four = registrytest::AddRow(group.UnitGradeLVTable);
    four->Grade = 4;
    four->MaxLV = 30;
    four->Upgradable = true;
    four->CostType = "SameFaction";
    four->CostGrade = 4;
    four->CostQTY = 1;
    // The fixture's type has a signature item, unlocked at grade 4.
    for (auto& row : group.UnitBaseTable->List) {
      // Empty entries are skipped. The loop variable is a reference, so assigning to it below
      // replaces the entry in the table itself with the changed copy.
      if (!row || row->ID != 100) continue;
      auto signed_ = std::make_shared<TableData::TableData_Unitbase>(*row);
      signed_->SkeletonDataName = "knight";
      signed_->Signiture = true;
      signed_->SIGUnlockGrade = 4;
      row = signed_;
    }
    // Hero 14 is of this type. The grade 4 start makes the confirmation warn when such a hero is
    // fed to a main of another type.
    auto other = registrytest::AddRow(group.UnitBaseTable);
    other->ID = kOtherType;
    other->OriginUnitID = kOtherType;
    other->Enable = true;
    other->UnitType = "HERO";
    other->MaxGrade = 15;
    other->INITGrade = 4;
    // A second copy may not pass grade 8 (the highest-grade copy here is above it).
    auto overlap = registrytest::AddRow(group.ConfigTable);
    overlap->Name = "Hero.Grade.Overlap";
    overlap->Value = "SS";
  }

  // The order matters: the tables come from the base, the templates must be registered before
  // anything is shown, and the skeleton and roster must be in place before the popup opens and
  // reads them. A failed assertion here keeps the test body from running, while TearDown still
  // runs.
  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroPromotePopup::Register();
    HeroPromoteInfoPopup::Register();
    HeroPromoteRecmdPopup::Register();
    HeroPromoteResultPopup::Register();
    // The hero screen is built as a trace window: the long press test reads the calls recorded in
    // m_Requests and not any real content.
    engine::TemplateRegistry::add("UI/Popup/HeroManagePopup",
                                  uitest::BuildTraceWindow<HeroManagePopup>);
    HeroManagePopup::Register();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    // The fixture's type is drawn by a skeleton with an idle and a win clip.
    auto parsed = engine::anim::parse_skeleton(R"({"name": "knight",
      "bones": [{"name": "root"}],
      "skins": [{"name": "default"}],
      "animations": [{"name": "idle", "duration": 1}, {"name": "win", "duration": 1}]})");
    ASSERT_TRUE(parsed.ok());
    // The fixture owns the skeleton, and the table below gets a handle made from the raw pointer.
    // The asset must therefore outlive the table, which sets the order at the end of TearDown. The
    // key "knight" matches the SkeletonDataName given to type 100 in AddRows.
    knight = std::make_unique<engine::anim::SkeletonDataAsset>(
        "knight", std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value()));
    GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(
        "knight", SkeletonDataAsset(knight.get()));
    rewards = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewards);
    // 7 the fixture's hero; 8, 9, 15 and the locked 10 its copies; 11 another type; 12 a copy at
    // the highest grade; 13 and 14 grade-4 heroes of the fixture's type and of the other type.
    std::vector<Shared<SHero>> roster{hero,
                                      MakeHero(8, 100, 3),
                                      MakeHero(9, 100, 3),
                                      MakeHero(10, 100, 3),
                                      MakeHero(11, kOtherType, 3),
                                      MakeHero(12, 100, 15),
                                      MakeHero(13, 100, 4),
                                      MakeHero(14, kOtherType, 4),
                                      MakeHero(15, 100, 3)};
    // Index 3 is hero 10. It is locked but otherwise a valid grade 3 copy, so a refusal of it as a
    // feed can come only from the lock.
    roster[3]->locking = true;
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::move(roster)));
    popup = GuiManager::Instance()->Show<HeroPromotePopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunSeconds(0.1));
  }

  HeroPromoteInvenlView& view() { return *popup->m_cHeroPromoteInvenView; }
  // The bound row showing the hero, none when no row shows it.
  HeroPromoteMaterialSlot* Row(int32_t heroId) {
    // The position in the shown list is also the item index of the scroll content. With 7, 8, 9,
    // 10, 15 shown, hero 9 is item 2.
    const auto& shown = view().ShownList();
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].sHero->heroid == heroId) {
        return view().ScrollContent_HeroPromoteMaterial->GetInstance(static_cast<int32_t>(i));
      }
    }
    return nullptr;
  }
  // Taps the row showing the hero.
  bool Tap(int32_t heroId) {
    // A missing row is reported with its hero id here, so a failing ASSERT_TRUE(Tap(...)) says
    // which hero was not on screen.
    HeroPromoteMaterialSlot* row = Row(heroId);
    if (!row) {
      ADD_FAILURE() << "no row shows hero " << heroId;
      return false;
    }
    // The result says that the click landed, not that the popup accepted the hero: tapping the
    // locked hero 10 as a feed returns true as well, and the outcome must be read from the toast
    // or the view. The 0.05 s afterwards lets the popup react and stays far below the 1.1 s used
    // for a long press.
    const bool ok = drv::click(
        row->object().find_child("Cache")->find_child("Button")->find_child("LongPress"));
    RunSeconds(0.05);
    return ok;
  }
  bool Click(const std::string& path) {
    const bool ok = drv::click(std::string(kFrame) + path);
    RunSeconds(0.05);
    return ok;
  }
  std::vector<int32_t> Shown() {
    std::vector<int32_t> ids;
    for (const PromoteSHero& e : view().ShownList()) ids.push_back(e.sHero->heroid);
    return ids;
  }
  // Each active feed place as "hero id:kind".
  std::vector<std::string> Places() {
    // Kind 0 is a place holding a feed and kind 1 a place still waiting, which shows a hero as a
    // hint. "8:0" followed by "8:1" thus means that hero 8 is fed once and the second place is
    // open, not that 8 is fed twice. Inactive places are left out, so the size is the number of
    // feeds the main asks for.
    std::vector<std::string> out;
    for (const auto& place : view().m_cFeedSlotSubTarget) {
      if (!place->object().active_self()) continue;
      out.push_back(std::to_string(place->m_shero ? place->m_shero->heroid : 0) + ":" +
                    std::to_string(static_cast<int>(place->m_slotType)));
    }
    return out;
  }
  // Each request becomes one line of key=value pairs, each followed by a space, hence the trailing
  // space in the expected text. The path is compared whole, so a multiple promotion is not
  // counted, and the token is dropped to leave the call's own fields.
  std::vector<std::string> PromoteRequests() {
    std::vector<std::string> out;
    for (const auto& got : game_.requests()) {
      if (got.path != "/Hero/Promote") continue;
      std::string line;
      for (const auto& [k, v] : got.fields) {
        if (k != "token") line += k + "=" + v + " ";
      }
      out.push_back(line);
    }
    return out;
  }

  // The hooks and the animation link are static and would otherwise reach into the next test, so
  // they are cleared before the base takes its part down.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    InfoPopups::Reset();
    HeroHooks::OpenHeroRewardWindow = nullptr;
    AnimationTool::CutLink();
    HeroScreenTest::TearDown();
    // The table's handle points at knight, so the table goes first and the asset after it.
    GameDataManager::Instance()->SkeletalAnim = nullptr;
    knight.reset();
  }

  std::unique_ptr<engine::anim::SkeletonDataAsset> knight;
  // Not owned: the window belongs to GuiManager, which handed it out in SetUp.
  HeroPromotePopup* popup = nullptr;
  // Shared with RewardEnvironment, so a test can read what was shown after the popups have called
  // it.
  std::shared_ptr<RecordingRewardUi> rewards;
};

// Heroes 13 and 14 are both grade 4 of one faction, so each can feed the other. Hero 7 needs two
// grade 3 copies and has 8, 9, 10 and 15. Hero 11 has no grade 3 copy of its own type, as 14 is
// grade 4, so it ends the list below hero 12, whose grade is higher.
TEST_F(HeroPromotePopupTest, TheListIsSortedAndAMainNarrowsItToItsFeeds) {
  // Promotable first, then grade descending and type ascending; the highest grade and the
  // copy-less other type cannot be promoted.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{13, 14, 7, 8, 9, 10, 15, 12, 11}));
  // With 7 as the main, 13 and 12 drop out by grade and 14 and 11 by type. The locked 10 stays in
  // the list although it cannot be fed.
  ASSERT_TRUE(Tap(7));
  EXPECT_EQ(view().GetTargetSHero()->heroid, 7);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{7, 8, 9, 10, 15}));
  // Two places wait for copies of the main, half transparent.
  EXPECT_EQ(Places(), (std::vector<std::string>{"7:1", "7:1"}));
}

// An empty list has two texts, one without a main and one with a main chosen, so the same faction
// change is raised in both states.
TEST_F(HeroPromotePopupTest, AnotherFactionKeepsTheChoiceAndNamesTheEmptyListByState) {
  // Every hero here is of faction 0: another faction's list is empty.
  HeroPropertySlot::OnChangeCallBackProperty.raise(2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(view().m_noticeText->object().active_self());
  EXPECT_EQ(view().m_noticeText->Key(), HeroPromoteInvenlView::kEmptyFaction);
  HeroPropertySlot::OnChangeCallBackProperty.raise(0);
  // A main and one feed are chosen before the second change, to show that emptying the list does
  // not drop either of them.
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  HeroPropertySlot::OnChangeCallBackProperty.raise(2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(view().m_noticeText->Key(), HeroPromoteInvenlView::kEmptyWithMain);
  EXPECT_EQ(view().GetTargetSHero()->heroid, 7);
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8}));
  // Going back brings the five rows of main 7 and not the full nine, because the main survived the
  // change.
  HeroPropertySlot::OnChangeCallBackProperty.raise(0);
  EXPECT_FALSE(view().m_noticeText->object().active_self());
  EXPECT_EQ(Shown(), (std::vector<int32_t>{7, 8, 9, 10, 15}));
}

// The cases differ in whether a main exists: hero 10 is refused as a feed because it is locked,
// yet is accepted as the main. Hero 12 is turned down before it can become the main, so none is
// set after its tap.
TEST_F(HeroPromotePopupTest, ARowTapTakesTheFirstCaseThatApplies) {
  struct Case {
    const char* what;
    int32_t main;  // 0: no main chosen first
    int32_t tapped;
    const char* toast;  // "" for none
    int32_t mainAfter;  // 0: no main after the tap
  };
  const Case cases[] = {
      {"a locked copy as a feed", 7, 10, HeroPromoteInvenlView::kLocked, 7},
      {"the main again clears everything", 7, 7, "", 0},
      {"a copy feeds the main", 7, 8, "", 7},
      {"a locked hero may be the main", 0, 10, "", 10},
      {"a hero at its highest grade", 0, 12, HeroPromoteInvenlView::kMaxGrade, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The choice and the last toast are cleared for each case. Otherwise a main left from the case
    // before would turn a first tap into a feed, and an old toast would fail the cases that expect
    // none.
    view().ClearSlotInven(false);
    GuiManager::Instance()->Hide<ToastMessagePopup>();
    if (c.main) {
      ASSERT_TRUE(Tap(c.main));
    }
    ASSERT_TRUE(Tap(c.tapped));
    EXPECT_EQ(Toast(), c.toast);
    // This is an empty pointer when no main is chosen, which the next line turns into the 0 used
    // in the table.
    const auto& main = view().GetTargetSHero();
    EXPECT_EQ(main ? main->heroid : 0, c.mainAfter);
  }
}

TEST_F(HeroPromotePopupTest, AnUnusableRowNamesItselfNotAMaterial) {
  ASSERT_TRUE(Tap(7));
  // The list with a main holds only its possible feeds, so a row is made unusable by hand.
  HeroPromoteMaterialSlot* row = Row(8);
  ASSERT_NE(row, nullptr);
  // The row had to be looked up after the main was tapped: hero 8 is item 3 in the full list but
  // item 1 once the list is narrowed. Marking it changes no list, so Tap finds the same row again.
  row->SetUnAble(true);
  ASSERT_TRUE(Tap(8));
  EXPECT_EQ(Toast(), HeroPromoteInvenlView::kNotMaterial);
  EXPECT_TRUE(view().GetFeedsHero().empty());
}

TEST_F(HeroPromotePopupTest, FeedPlacesFillInOrderAndCloseUpWhenAFeedLeaves) {
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  // Every place is refilled showing the hero just added, then the feeds are written in order.
  EXPECT_EQ(Places(), (std::vector<std::string>{"8:0", "8:1"}));
  ASSERT_TRUE(Tap(9));
  EXPECT_EQ(Places(), (std::vector<std::string>{"8:0", "9:0"}));
  // The feeds are kept in the order of the taps, and place i shows feed i.
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8, 9}));
  ASSERT_TRUE(Tap(8));  // 8 leaves: 9 moves into the first place
  EXPECT_EQ(Places(), (std::vector<std::string>{"9:0", "8:1"}));
  // A feed that returns goes to the end: 8 was first before it left and is now second, behind 9.
  ASSERT_TRUE(Tap(8));
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{9, 8}));
  // Tapping a filled place removes its feed; an empty place tells what it needs.
  ASSERT_TRUE(Click("Places/Feed0/Cache/Button/LongPress"));
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8}));
  // Removing 9 from the first place moved 8 into it, so the second place is the empty one. Its
  // text follows from the SameUnit cost of grade 3.
  ASSERT_TRUE(Click("Places/Feed1/Cache/Button/LongPress"));
  EXPECT_EQ(Toast(), HeroPromoteInvenlView::kNeedSame);
}

TEST_F(HeroPromotePopupTest, TheThirdFeedOfATwoFeedMainIsRefused) {
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  ASSERT_TRUE(Tap(9));
  // Hero 15 is an unlocked, matching copy, so nothing but the two filled places can cause the
  // refusal. The feeds chosen before must stay as they are.
  ASSERT_TRUE(Tap(15));
  EXPECT_EQ(Toast(), HeroPromoteInvenlView::kAllSelected);
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8, 9}));
}

TEST_F(HeroPromotePopupTest, ThePromoteButtonNeedsEveryFeedThenConfirmsAndSends) {
  ASSERT_TRUE(Click("Promote"));
  EXPECT_EQ(Toast(), HeroPromotePopup::kNoFeeds) << "no main";
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  ASSERT_TRUE(Click("Promote"));
  EXPECT_EQ(Toast(), HeroPromotePopup::kNoFeeds) << "one of two feeds";
  // The confirmation is registered but has not been shown in this test, so a null result proves
  // that the button stopped at its gate.
  EXPECT_EQ(GuiManager::Instance()->Find<HeroPromoteInfoPopup>(), nullptr);
  ASSERT_TRUE(Tap(9));
  ASSERT_TRUE(Click("Promote"));
  auto* info = GuiManager::Instance()->Find<HeroPromoteInfoPopup>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->object().active_self());
  // Heroes 8 and 9 are of the main's own type, so no warning stands between the confirm button and
  // the request.
  EXPECT_FALSE(info->m_bUseHighUnit);
  // Each side shows its grade's highest level.
  EXPECT_EQ(info->m_cHeroPromoteInfoView->m_sGradeView_Bef.cMaxLevel->GetText(), "20");
  EXPECT_EQ(info->m_cHeroPromoteInfoView->m_sGradeView_Aft.cMaxLevel->GetText(), "30");
  // Each side's title shows its own grade.
  const HeroPromoteInfoView& values = *info->m_cHeroPromoteInfoView;
  // The sprite tables start at grade 1: grade 3 reads index 2 and grade 4 index 3.
  EXPECT_EQ(values.m_cHeroSlotCache_Bef->m_gradeIcon->GetImageName(),
            DefineSpriteAtlas::UNITGRADETEXTIMAGE[2]);
  EXPECT_EQ(values.m_cHeroSlotCache_Aft->m_gradeIcon->GetImageName(),
            DefineSpriteAtlas::UNITGRADETEXTIMAGE[3]);
  EXPECT_EQ(values.m_cHeroSlotCache_Aft->m_gradeColor->GetImageName(),
            DefineSpriteAtlas::UNITGRADETITLEBACKGROUND[3]);
  // The reply has to be set before the click that sends the request. Its feedidlist names the
  // heroes that were used up, which is why 8 is gone from the list at the end.
  Answer(gametest::Area::Hero, gametest::Action::Promote,
         R"("heroid":7,"grade":4,"feedidlist":[8,9])");
  ASSERT_TRUE(drv::click("Front/HeroPromoteInfoPopup/Frame/Promote"));
  Done();
  world().tick();
  // Comparing the whole list proves that exactly one request went out. The feeds are joined by a
  // semicolon in the order they were tapped.
  EXPECT_EQ(PromoteRequests(), (std::vector<std::string>{"heroid=7 feedheroids=8;9 "}));
  EXPECT_FALSE(info->object().active_self());
  auto* result = GuiManager::Instance()->Find<HeroPromoteResultPopup>();
  ASSERT_NE(result, nullptr) << "the promoted hero's result opens";
  EXPECT_TRUE(result->object().active_self());
  EXPECT_EQ(result->m_sHeroResult->heroid, 7);
  // The result popup derives the earlier state as one grade below the promoted hero, here 4 - 1 =
  // 3.
  EXPECT_EQ(result->m_sHeroPrivous->grade, 3);
  EXPECT_EQ(Toast(), HeroPromoteResultPopup::kSignatureActivated)
      << "grade 4 unlocks the type's signature item";
  // The reply clears the choice and rebuilds the list from the new roster.
  EXPECT_EQ(view().GetTargetSHero(), nullptr);
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(7)->grade, 4);
  const auto shown = Shown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 8), 0);
}

// The warning needs a feed of another type that starts at a high grade: 14 has INITGrade 4 and
// differs in type from main 13, while 7 shares its type. Init is called directly, since it takes
// the feeds it is handed and hero 7 could not be chosen for a grade 4 main.
TEST_F(HeroPromotePopupTest, AHighStartingFeedOfAnotherTypeAsksFirst) {
  auto* info =
      GuiManager::Instance()->Show<HeroPromoteInfoPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(info, nullptr);
  const auto main = HeroManager::Instance()->FindHerobyHeroID(13);
  struct Case {
    int32_t feed;
    bool warns;
  };
  // The order also checks that Init resets the flag: the first case sets it and the second must
  // clear it on the same window.
  for (const Case& c : {Case{14, true}, Case{7, false}}) {
    SCOPED_TRACE(c.feed);
    info->Init(main, {HeroManager::Instance()->FindHerobyHeroID(c.feed)});
    EXPECT_EQ(info->m_bUseHighUnit, c.warns);
  }
  // The loop ended on hero 7, so the warning case is set up again before the button is pressed.
  info->Init(main, {HeroManager::Instance()->FindHerobyHeroID(14)});
  ASSERT_TRUE(drv::click("Front/HeroPromoteInfoPopup/Frame/Promote"));
  RunSeconds(0.1);
  EXPECT_TRUE(PromoteRequests().empty()) << "the warning box asks before any request";
}

// Two more grade-4 heroes make two automatic promotions of grade 4 on the fast list.
class HeroPromoteListTest : public HeroPromotePopupTest {
 protected:
  // The roster grows after the popup is open. Heroes 13, 14, 16 and 17 are then grade 4, and as
  // each promotion uses a main and one feed, they make two. The manager's lists have to be
  // computed before RefreshButtons, which decides from them which button shows.
  void SetUp() override {
    HeroPromotePopupTest::SetUp();
    auto roster = *HeroManager::Instance()->GetHeroList();
    roster.push_back(MakeHero(16, 100, 4));
    roster.push_back(MakeHero(17, kOtherType, 4));
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::move(roster)));
    HeroPromoteManager::Instance()->FastPromote();
    HeroPromoteManager::Instance()->RecommendPromote();
    popup->RefreshButtons();
  }
  HeroPromoteRecmdPopup* OpenFast() {
    if (!Click("Fast")) return nullptr;
    return GuiManager::Instance()->Find<HeroPromoteRecmdPopup>();
  }
  // Taps the toggle of the list's row of the entry.
  static bool Toggle(HeroPromoteRecmdPopup& list, int32_t entry) {
    // The entry number is the index in m_recPromotes and also the scroll item. An entry without a
    // bound row gives false rather than a crash.
    HeroRecommendSlot* row = list.scrollContentRecPromote->GetInstance(entry);
    return row && drv::click(row->object().find_child("Toggle"));
  }
  // Reads the popup's own entries; the manager's list is looked at separately where the two must
  // differ.
  std::vector<bool> Selected(const HeroPromoteRecmdPopup& list) {
    std::vector<bool> out;
    for (const auto& e : list.m_recPromotes) out.push_back(e->isSelect);
    return out;
  }
  int Multis() { return Requests("/Hero/PromoteMulti"); }
};

TEST_F(HeroPromoteListTest, OnlyTheFastButtonShowsWhileTheFastListHasEntries) {
  ASSERT_EQ(HeroPromoteManager::Instance()->FastPromotes.size(), 2u);
  EXPECT_TRUE(popup->m_obFastPromoteBtn->active_self());
  EXPECT_FALSE(popup->m_obReccPromoteBtn->active_self());
  // Emptying the fast list by hand leaves the recommended list untouched. The button for that list
  // is then expected to show exactly when it has entries, whatever the roster produced.
  HeroPromoteManager::Instance()->FastPromotes.clear();
  popup->RefreshButtons();
  EXPECT_FALSE(popup->m_obFastPromoteBtn->active_self());
  EXPECT_EQ(popup->m_obReccPromoteBtn->active_self(),
            !HeroPromoteManager::Instance()->RecommendPromotes.empty());
}

TEST_F(HeroPromoteListTest, ADeselectedEntryStaysBehindAndTheManagersListIsUntouched) {
  HeroPromoteRecmdPopup* list = OpenFast();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_info->Key(), HeroPromoteRecmdPopup::kFastInfo);
  EXPECT_EQ(Selected(*list), (std::vector<bool>{true, true})) << "every entry starts selected";
  ASSERT_TRUE(Toggle(*list, 0));
  EXPECT_EQ(Selected(*list), (std::vector<bool>{false, true}));
  EXPECT_FALSE(list->scrollContentRecPromote->GetInstance(0)->m_obSelect->active_self());
  // The toggle changed entry 0 in the popup alone, so the manager's entries all remain selected.
  for (const auto& e : HeroPromoteManager::Instance()->FastPromotes) EXPECT_TRUE(e->isSelect);

  // The automatic pairing decides which heroes are main and feed, so the ids are read from the
  // entry that stays selected. They are needed before the click to build the reply, which raises
  // that main from grade 4 to 5.
  const int32_t sentMain = list->m_recPromotes[1]->MainHero->heroid;
  const int32_t sentFeed = list->m_recPromotes[1]->FeedHeros->front()->heroid;
  Answer(gametest::Area::Hero, gametest::Action::PromoteMulti,
         R"("heroids":[)" + std::to_string(sentMain) + R"(],"grades":[5],"feedids":[)" +
             std::to_string(sentFeed) + "]");
  ASSERT_TRUE(drv::click("Front/HeroPromoteRecmdPopup/Frame/Send"));
  Done();
  world().tick();
  EXPECT_EQ(Multis(), 1);
  EXPECT_FALSE(list->object().active_self());
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(sentMain)->grade, 5);
  // Only the hero presentation is counted, so other kinds of reward windows do not affect the
  // result.
  EXPECT_EQ(std::count_if(rewards->shown.begin(), rewards->shown.end(),
                          [](const RecordingRewardUi::Shown& s) {
                            return s.kind == RecordingRewardUi::Kind::ActorReward;
                          }),
            1)
      << "the promoted heroes are shown";
}

TEST_F(HeroPromoteListTest, SendingWithNothingSelectedDoesNothingAndReopeningSelectsAgain) {
  HeroPromoteRecmdPopup* list = OpenFast();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(Toggle(*list, 0));
  ASSERT_TRUE(Toggle(*list, 1));
  ASSERT_TRUE(drv::click("Front/HeroPromoteRecmdPopup/Frame/Send"));
  // No request is expected, so time is simply run on to give one the chance to appear.
  RunSeconds(0.1);
  EXPECT_EQ(Multis(), 0);
  EXPECT_TRUE(list->object().active_self());
  ASSERT_TRUE(drv::click("Front/HeroPromoteRecmdPopup/Frame/Close"));
  // Opening again makes new entries from the manager's list, so both are selected although they
  // were switched off before closing.
  list = OpenFast();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Selected(*list), (std::vector<bool>{true, true}));
  // The row's mark is checked as well as the data, since it was switched off for this entry
  // earlier and has to be drawn again.
  EXPECT_TRUE(list->scrollContentRecPromote->GetInstance(0)->m_obSelect->active_self());
}

TEST_F(HeroPromotePopupTest, TheResultShowsTheGradeBelowAndAnnouncesTheSignatureOnce) {
  // The fixture's type unlocks its signature item at grade 4.
  auto* result =
      GuiManager::Instance()->Show<HeroPromoteResultPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(result, nullptr);
  // The queue belongs to a singleton, so entries from earlier work must go before its size is
  // compared.
  SignatureItemManager::Instance()->m_openEffectList.clear();
  struct Case {
    int32_t hero;
    int32_t before;
    const char* toast;
    size_t queued;
  };
  // Hero 13 goes from 3 to 4 and reaches the unlock grade, which queues one entry. Hero 7 goes
  // from 2 to 3 and stays below it, so its expected 1 is the entry left by hero 13. The order of
  // the cases therefore matters.
  const Case cases[] = {{13, 3, HeroPromoteResultPopup::kSignatureActivated, 1}, {7, 2, "", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    GuiManager::Instance()->Hide<ToastMessagePopup>();
    result->SetInit(HeroManager::Instance()->FindHerobyHeroID(c.hero));
    EXPECT_EQ(result->m_sHeroPrivous->grade, c.before);
    EXPECT_EQ(result->m_sHeroResult->grade, c.before + 1);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(SignatureItemManager::Instance()->m_openEffectList.size(), c.queued);
  }
}

TEST_F(HeroPromotePopupTest, TheMainShowsItsPortraitAndEffectsUntilTheChoiceIsCleared) {
  // The view keeps one portrait and one pair of effects and switches them on and off, so the
  // pointers taken here remain valid through the taps.
  HeroCharcterWindow* portrait = view().m_cHeroCharacterWindow.get();
  ParticleBase* idle = view().m_PromoteEffectIdle.get();
  ParticleBase* light = view().m_PromoteEffectLight.get();
  EXPECT_FALSE(portrait->object().active_self());
  EXPECT_FALSE(idle->object().active_self());
  ASSERT_TRUE(Tap(7));
  EXPECT_TRUE(portrait->object().active_self());
  EXPECT_EQ(portrait->m_HeroInfo->heroid, 7);
  // The name comes from the type's SkeletonDataName, which leads to the skeleton registered in
  // SetUp.
  EXPECT_EQ(portrait->m_Character->data_name(), "knight");
  EXPECT_TRUE(idle->object().active_self());
  EXPECT_TRUE(light->object().active_self());
  // The idle effect loops, the light plays once.
  EXPECT_TRUE(idle->object().find_child("Main")->get_component<engine::ParticleSystem>()->looping);
  EXPECT_FALSE(
      light->object().find_child("Main")->get_component<engine::ParticleSystem>()->looping);
  ASSERT_TRUE(Tap(7));
  EXPECT_FALSE(portrait->object().active_self()) << "the main tapped again clears the choice";
}

TEST_F(HeroPromotePopupTest, ASelectableRowsEffectCyclesFromWhiteToItsGradeColour) {
  HeroPromoteMaterialSlot* row = Row(8);
  ASSERT_NE(row, nullptr);
  TweenImageColor* effect = row->m_curSelectEffect.get();
  EXPECT_FALSE(effect->object().active_self());
  EXPECT_EQ(row->m_cColor_Target.a, 255);
  // The state is set on the row directly, without a main, to look at the effect alone. The tween
  // takes its length from the row and runs from opaque white to the row's own target colour.
  row->SetSelectAble(true);
  EXPECT_TRUE(effect->object().active_self());
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_TRUE(effect->m_bLoop);
  EXPECT_FLOAT_EQ(effect->m_fTime, row->m_durationTime);
  EXPECT_EQ(effect->GetCurrentBegionColor(), TweenColor32::From({1, 1, 1, 1}));
  EXPECT_EQ(effect->GetCurrentTargetColor(), row->m_cColor_Target);
  RunSeconds(2.5);
  EXPECT_TRUE(effect->IsPlaying()) << "the cycle repeats";
  // Leaving the state must both hide the image and stop the tween.
  row->SetSelectAble(false);
  EXPECT_FALSE(effect->object().active_self());
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(HeroPromotePopupTest, ALongPressOnARowOpensTheHerosScreen) {
  HeroPromoteMaterialSlot* row = Row(8);
  ASSERT_NE(row, nullptr);
  // The hold uses the same object that Tap clicks; the duration alone separates the two gestures.
  // Letting go after 1.1 s must not count as a tap too, hence the check that no main was chosen.
  ASSERT_TRUE(drv::hold(
      row->object().find_child("Cache")->find_child("Button")->find_child("LongPress"), 1.1));
  auto* manage = GuiManager::Instance()->Find<HeroManagePopup>();
  ASSERT_NE(manage, nullptr);
  EXPECT_EQ(manage->m_Requests, (std::vector<std::string>{"InitalizeHero(8,0,false,false)"}));
  EXPECT_EQ(view().GetTargetSHero(), nullptr) << "a long press chooses nothing";
}

TEST_F(HeroPromotePopupTest, ClosingWipesThenHidesThePopupAndTheHeroScreen) {
  ASSERT_NE(GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true),
            nullptr);
  // The hero screen was shown later and lies above the popup, so the popup is moved to the front
  // for its close button to receive the click.
  popup->object().set_last_sibling();
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Click("Close"));
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_TRUE(popup->object().active_self()) << "until the wipe covers the screen";
  RunSeconds(0.4);
  EXPECT_FALSE(popup->object().active_self());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>());
  EXPECT_EQ(view().GetTargetSHero(), nullptr) << "the choice is let go";
  // A closed popup must have left this static event, or a later promotion result would still call
  // it.
  EXPECT_EQ(HeroPromoteManager::OnEventResultPromote.count(), 0);
}

TEST_F(HeroPromotePopupTest, TheHeroScreensRequestOpensThePopupWithTheHeroChosen) {
  GuiManager::Instance()->Hide<HeroPromotePopup>();
  struct Case {
    const char* args;
    int32_t main;  // 0: none chosen
  };
  // Hero 8 can be promoted, 12 is at its highest grade and 99 is not in the roster. The popup
  // opens in all three cases, but only the first chooses a main.
  for (const Case& c : {Case{"8", 8}, Case{"12", 0}, Case{"99", 0}}) {
    SCOPED_TRACE(c.args);
    // Hidden before each request, so that the request itself has to open the popup again.
    GuiManager::Instance()->Hide<HeroPromotePopup>();
    InfoPopups::Request("HeroPromotePopup", "InitalizePopup", c.args);
    auto* shown = GuiManager::Instance()->Find<HeroPromotePopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->object().active_self());
    const auto& main = shown->m_cHeroPromoteInvenView->GetTargetSHero();
    EXPECT_EQ(main ? main->heroid : 0, c.main);
  }
}

TEST_F(HeroPromotePopupTest, TheResultPlaysTheWinAnimationHalfASecondLater) {
  auto* result =
      GuiManager::Instance()->Show<HeroPromoteResultPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(result, nullptr);
  result->SetInit(HeroManager::Instance()->FindHerobyHeroID(7));
  EXPECT_TRUE(result->m_cHeroNameWindow->object().active_self());
  EXPECT_TRUE(result->m_LvupEffect->object().active_self());
  // The two steps of 0.3 s lie on either side of the half second: at 0.3 s the win clip must not
  // have started, at 0.6 s it must have.
  RunSeconds(0.3);
  EXPECT_NE(AnimationTool::m_eCurAnimation, AnimationTool::AnimationShowType::WIN);
  RunSeconds(0.3);
  EXPECT_EQ(AnimationTool::m_eCurAnimation, AnimationTool::AnimationShowType::WIN);
  EXPECT_EQ(AnimationTool::m_nAnimLoopCount, HeroPromoteResultPopup::kWinLoops);
}

TEST_F(HeroPromotePopupTest, AFilledPlaceTakesTheChangeOfItsOwnHeroOnly) {
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  HeroPromoteFeedSlot* filled = view().m_cFeedSlotSubTarget[0].get();
  ASSERT_TRUE(filled->m_isFeed);
  struct Case {
    const char* what;
    HeroPromoteFeedSlot* place;
    int32_t changed;
    int32_t levelAfter;  // the place's record's level
  };
  const Case cases[] = {
      {"its own hero", filled, 8, 9},
      {"another copy of the same type", filled, 9, 9},
      {"another type", filled, 11, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy is changed and passed in, so the hero manager's own record is not edited. The first
    // case raises the place's level to 9, and it stays 9 in the others, so there the hero id shows
    // that the place kept its record.
    SHero changed = *HeroManager::Instance()->FindHerobyHeroID(c.changed);
    changed.level = 9;
    c.place->HandlerChangeEvent(changed);
    EXPECT_EQ(c.place->m_shero->heroid, 8);
    EXPECT_EQ(c.place->m_shero->level, c.levelAfter);
  }
}

}  // namespace
