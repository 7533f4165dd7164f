// The dismantle popup's reset and revert tabs against the loopback game server: the reset list,
// the revert list's spare-copy rule with its developer switch, one choice that a second tap or a
// lock in the hero screen clears, the star price asked in the buy box before the request, the
// not-enough notice instead of the box, a missing revert price leaving the button disabled, and
// the tab rebuilt with no choice after the reply.

#include "screens/heroes/ui/HeroResetSubWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/RecordingAccountUi.h"
#include "content/heroes/HeroWagonRules.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rows/ClientConfigTables.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

// Object path of the popup's button group. ClickReset appends the button name, so a renamed or
// moved group breaks the clicks and not the build.
constexpr const char* kGroup = "Front/HeroWagonPopup/Frame/Group0/";
constexpr int32_t kA = 600, kB = 700, kC = 800;  // units starting at grade 4
// Wide like the star balance and the box amount it is compared with; AddRows narrows it for the
// table column.
constexpr int64_t kResetPrice = 50;

// Shared fixture of the popup tests. SetUp fills the managers and shows the popup, but a tab has a
// known list only after a test calls Open, so each popup test starts with that.
class HeroResetTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    for (int32_t id : {kA, kB, kC}) AddHeroUnit(group, id, 2, 4, 15);
    // Copies the first system row, changes the copy and puts it back in the same place, so the
    // other columns keep their values and whoever else holds the old row sees no change.
    auto system =
        std::make_shared<TableData::TableData_Systembasic>(*group.SystemBasicTable->List.front());
    system->HeroResetCost = static_cast<int32_t>(kResetPrice);
    group.SystemBasicTable->List.front() = system;
    // The revert price is a named config row with a text value, unlike the reset price, which is a
    // column. Leaving the row out is how the no-price fixture gets a price of -1.
    if (withRevertPrice) {
      auto price = registrytest::AddRow(group.ConfigTable);
      price->Name = "Revert.Hero.Cost.Star";
      price->Value = "80";
    }
  }

  // The order matters: templates and popups are registered, the recorders installed and the roster
  // and stars stored before Show, since the popup works from all of them.
  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroSlotTemplates::RegisterTemplates();
    HeroWagonPopup::Register();
    HeroManagePopup::Register();
    accountUi = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi);
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    // 31 and 32 two copies of A at S and S1, 33 a single B, 34 and 35 copies of C of which only 34
    // is at S; 36 a copy of A with a level lent by resonance; 7 the fixture's hero at level 1.
    std::vector<Shared<SHero>> roster{hero,
                                      MakeHero(31, kA, 6, 10),
                                      MakeHero(32, kA, 11, 3),
                                      MakeHero(33, kB, 6, 4),
                                      MakeHero(34, kC, 6, 5),
                                      MakeHero(35, kC, 5, 6),
                                      MakeHero(36, kA, 6, 50, 0, 1)};
    // Index 5 is hero 35, because the fixture's own hero takes index 0. Inserting a record earlier
    // in the roster would lock a different one.
    roster[5]->locking = true;
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::move(roster)));
    // Covers either price, 50 or 80, so a test about too few stars has to lower the balance
    // itself.
    SetStars(100);
    popup = GuiManager::Instance()->Show<HeroWagonPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    AccountManager::SetUi(nullptr);
    RewardEnvironment::SetUi(nullptr);
    // The switch can only be flipped, not set, so it is read first. Flipping it blindly would turn
    // it on for the tests that follow.
    if (AccountManager::Instance()->GetStatusRevertFree())
      AccountManager::Instance()->ToggleRevertFree();
    HeroScreenTest::TearDown();
  }

  // Starts from a copy of the current currency record so that the other currencies survive the
  // update.
  static void SetStars(int64_t stars) {
    auto c =
        std::make_shared<ZKShare::Define::SCurrency>(*AccountManager::Instance()->GetCurrency());
    c->star = stars;
    AccountManager::Instance()->UpdateSAsset(c);
  }
  // A failed assertion here leaves this helper but not the calling test, which carries on to its
  // next line.
  void Open(HeroWagonType type) {
    popup->InitializePopup(type);
    ASSERT_TRUE(RunSeconds(0.1));
  }
  HeroResetSubWindow& tab() { return *popup->m_resetWindow; }
  HeroInventoryPage_Reset& page() { return *tab().m_HeroInvenPage; }
  // Ticks the world first so that pending row changes are applied, then skips rows without a hero.
  // Callers fetch the rows anew instead of keeping these pointers across a tap.
  std::vector<HeroSlot*> Rows() {
    world().tick();
    return screenstest::ShownRows(*page().m_cScrollContentHeroSlot,
                                  [](const HeroSlot& s) { return s.GetSHero() != nullptr; });
  }
  std::vector<int32_t> Listed() {
    std::vector<int32_t> ids;
    for (HeroSlot* row : Rows()) ids.push_back(row->GetSHero()->heroid);
    return ids;
  }
  // Returns straight after the click has been processed, without touching the row pointers again.
  // If no row shows the hero, it records a failure and returns false.
  bool Tap(int32_t heroId) {
    for (HeroSlot* row : Rows()) {
      if (row->GetSHero()->heroid != heroId) continue;
      const bool ok = drv::click(&row->object());
      RunSeconds(0.05);
      return ok;
    }
    ADD_FAILURE() << "no row shows hero " << heroId;
    return false;
  }
  bool ClickReset() {
    const bool ok = drv::click(std::string(kGroup) + "Reset");
    RunSeconds(0.05);
    return ok;
  }
  // Reads the page's record without a null check: no choice is a record with hero id 0, not a null
  // pointer.
  int32_t Chosen() { return page().GetSelectHero()->heroid; }
  // The material slot does hold null when empty; mapping that to 0 lets tests compare it the same
  // way as Chosen.
  int32_t MaterialSlot() {
    const auto& h = tab().m_HeroMaterialSlot->GetSHero();
    return h ? h->heroid : 0;
  }
  // Returns the buy boxes since SetUp, oldest first, including those already answered. A test that
  // opens a second box must therefore take the last entry.
  std::vector<RecordingAccountUi::Shown> BuyBoxes() const {
    std::vector<RecordingAccountUi::Shown> out;
    for (const auto& s : accountUi->shown) {
      if (s.kind == RecordingAccountUi::Kind::BuyBox) out.push_back(s);
    }
    return out;
  }

  // Read in AddRows, so a change after SetUp has no effect.
  bool withRevertPrice = true;
  HeroWagonPopup* popup = nullptr;
  std::shared_ptr<RecordingAccountUi> accountUi;
  std::shared_ptr<RecordingRewardUi> rewardUi;
};

class HeroResetNoPriceTest : public HeroResetTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, during which the tables are filled.
    withRevertPrice = false;
    HeroResetTest::SetUp();
  }
};

// Exercises the list rules directly on hand-made heroes; the popup is not involved. Results are
// compared as vectors, so order counts as well as content.
TEST_F(HeroResetTest, RevertOffersTheLowestSpareCopyAtGradeSOrAbove) {
  using HeroWagonRules::RevertList;
  struct Case {
    const char* name;
    std::vector<Shared<SHero>> heroes;
    std::vector<int32_t> offered;
    std::vector<int32_t> free;  // with the developer switch on
  };
  // Without the switch, each unit with at least two copies at grade 6 or above gives its lowest
  // one. With it, every passing copy is listed by table id, grade, level and hero id, all rising.
  // In the grouping case the first list is 5, 3, 1: grade 6 comes before 7, and unit 800 before
  // 700.
  const Case cases[] = {
      {"a single copy at S is not offered", {MakeHero(1, kA, 6)}, {}, {1}},
      {"copies at S and S1: the S copy", {MakeHero(1, kA, 11), MakeHero(2, kA, 6)}, {2}, {2, 1}},
      {"only one copy at S or above: none", {MakeHero(1, kA, 6), MakeHero(2, kA, 5)}, {}, {1}},
      {"same grade: the lower level, then the lower id",
       {MakeHero(3, kA, 6, 9), MakeHero(2, kA, 6, 9), MakeHero(1, kA, 6, 10)},
       {2},
       {2, 3, 1}},
      {"groups by grade and level up, then table id down",
       {MakeHero(1, kA, 7, 1), MakeHero(2, kA, 7, 1), MakeHero(3, kB, 6, 9), MakeHero(4, kB, 6, 9),
        MakeHero(5, kC, 6, 9), MakeHero(6, kC, 6, 9)},
       {5, 3, 1},
       {1, 2, 3, 4, 5, 6}},
      {"a unit starting at grade 3 or an unknown unit never passes",
       {MakeHero(1, 100, 6), MakeHero(2, 100, 7), MakeHero(3, 999, 6), MakeHero(4, 999, 7)},
       {},
       {}},
  };
  auto ids = [](const std::vector<Shared<SHero>>& heroes) {
    std::vector<int32_t> out;
    for (const auto& h : heroes) out.push_back(h->heroid);
    return out;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ids(RevertList(c.heroes, false)), c.offered) << c.name;
    EXPECT_EQ(ids(RevertList(c.heroes, true)), c.free) << c.name;
  }
  // Reset: above level 1 and holding its own level, in the given order.
  EXPECT_EQ(ids(HeroWagonRules::ResetList({MakeHero(1, kA, 6, 1), MakeHero(2, kA, 6, 3),
                                           MakeHero(3, kA, 6, 9, 0, 2), MakeHero(4, kA, 6, 2)})),
            (std::vector<int32_t>{2, 4}));
}

TEST_F(HeroResetTest, TabsListTheirHeroesAndTexts) {
  Open(HeroWagonType::Reset);
  const auto& roster = *HeroManager::Instance()->GetHeroList();
  std::vector<int32_t> expected;
  for (const auto& h : roster) {
    // Drops hero 7 for its level and 36 for its lent level, leaving 31 to 35. The locked 35 stays
    // listed, hence 5 of 7 in the count.
    if (h->level >= 2 && h->levelsync == 0) expected.push_back(h->heroid);
  }
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(page().m_HeroCountText->GetText(), "5<color=#d1d1d1>/7</color>");
  EXPECT_EQ(tab().m_Title->key, "ui_localize_Reset_Hero");
  EXPECT_EQ(tab().m_ResetBtnText->key, "ui_localize_reset");
  EXPECT_EQ(tab().m_ResetNotice->key, "ui_localize_Select_Reset_Hero");
  EXPECT_EQ(tab().m_Price->GetText(), "50");
  EXPECT_TRUE(tab().m_ResetNotice->object().active_self());
  EXPECT_FALSE(tab().m_Parent->active_self());
  EXPECT_FALSE(tab().m_ResetButton->interactable);

  // Switches by clicking the tab, so the popup's own handling is covered and not just
  // InitializePopup.
  ASSERT_TRUE(drv::click("Front/HeroWagonPopup/Frame/Tab1"));
  RunSeconds(0.1);
  EXPECT_EQ(popup->m_curType, HeroWagonType::Revert);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{31}));
  EXPECT_EQ(tab().m_Title->key, "ui_localize_revert");
  EXPECT_EQ(tab().m_ResetBtnText->key, "ui_localize_revert_btn");
  EXPECT_EQ(tab().m_Price->GetText(), "80");
  // The developer switch lists every passing hero.
  AccountManager::Instance()->ToggleRevertFree();
  Open(HeroWagonType::Revert);
  // Unit 600 comes first with 31, 36, 32: grade is compared before level, so 32 at grade 11 and
  // level 3 follows 36 at grade 6 and level 50.
  EXPECT_EQ(Listed(), (std::vector<int32_t>{31, 36, 32, 33, 34}));
}

TEST_F(HeroResetTest, OneChoiceThatASecondTapOrALockClears) {
  Open(HeroWagonType::Reset);
  ASSERT_TRUE(Tap(35));  // locked
  EXPECT_EQ(Toast(), "ui_localize_Reset_lock_hero");
  EXPECT_EQ(Chosen(), 0);
  ASSERT_TRUE(Tap(31));
  // Tapping another row moves the choice, with no need to clear the first.
  ASSERT_TRUE(Tap(33));
  EXPECT_EQ(Chosen(), 33);
  EXPECT_EQ(MaterialSlot(), 33);
  EXPECT_TRUE(tab().m_Parent->active_self());
  EXPECT_FALSE(tab().m_ResetNotice->object().active_self());
  EXPECT_TRUE(tab().m_ResetButton->interactable);
  EXPECT_GT(tab().m_RewardGroup->Count(), 0);  // three levels' gold and hero experience back
  // Only the chosen row shows the chosen look.
  for (HeroSlot* row : Rows()) {
    EXPECT_EQ(row->m_cHeroSlotCache->m_Selected->active_self(), row->GetSHero()->heroid == 33)
        << row->GetSHero()->heroid;
  }
  ASSERT_TRUE(Tap(33));
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(MaterialSlot(), 0);
  EXPECT_FALSE(tab().m_Parent->active_self());
  EXPECT_FALSE(tab().m_ResetButton->interactable);

  // Locking the chosen hero in the hero screen clears the choice.
  ASSERT_TRUE(Tap(31));
  // The lock is set on a copy, so the manager's record is still unlocked when the event is raised;
  // the tab has to react to the hero the event carries.
  auto locked = std::make_shared<SHero>(*HeroManager::Instance()->FindHerobyHeroID(31));
  locked->locking = true;
  HeroManagePopup::OnChangeSingleHeroEvent.raise(*locked);
  RunSeconds(0.05);
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(MaterialSlot(), 0);
}

TEST_F(HeroResetTest, ResetAsksTheStarPriceThenSendsAndRebuilds) {
  Open(HeroWagonType::Reset);
  // Too few stars: the notice and no box.
  SetStars(kResetPrice - 1);
  ASSERT_TRUE(Tap(31));
  ASSERT_TRUE(ClickReset());
  EXPECT_TRUE(BuyBoxes().empty());
  ASSERT_FALSE(rewardUi->shown.empty());
  EXPECT_EQ(rewardUi->shown.back().kind, RecordingRewardUi::Kind::Toast);
  EXPECT_EQ(Requests("/Hero/Wagon"), 0);

  // Exactly the price is enough. Hero 31 is still chosen after the refusal, so no new tap is
  // needed.
  SetStars(kResetPrice);
  ASSERT_TRUE(ClickReset());
  auto boxes = BuyBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].currency, ZKShare::Define::Currency::STAR);
  EXPECT_EQ(boxes[0].amount, kResetPrice);
  EXPECT_EQ(boxes[0].key, "ui_localize_Reset_Hero");
  boxes[0].answer(false);
  RunSeconds(0.1);
  EXPECT_EQ(Requests("/Hero/Wagon"), 0);

  // The reply is prepared before the click that leads to the request. It brings hero 31 back at
  // level 1, which also takes it off the reset list.
  Answer(gametest::Area::Hero, gametest::Action::Wagon,
         R"("heroid":31,"currency":{"star":0},"top5":[{"heroid":31,"level":1}])");
  ASSERT_TRUE(ClickReset());
  // The declined box is still recorded first, so the new one is at the back.
  BuyBoxes().back().answer(true);
  Done();
  ASSERT_TRUE(RunSeconds(0.05));
  ASSERT_EQ(Requests("/Hero/Wagon"), 1);
  EXPECT_EQ(game_.requests().back().fields.size(), 2u);
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(31)->level, 1);
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(MaterialSlot(), 0);
  const auto listed = Listed();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 31), 0);
}

TEST_F(HeroResetTest, RevertSendsTheChosenCopy) {
  Open(HeroWagonType::Revert);
  ASSERT_TRUE(Tap(31));
  Answer(gametest::Area::Hero, gametest::Action::Revert, R"("currency":{"star":20})");
  ASSERT_TRUE(ClickReset());
  auto boxes = BuyBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].amount, 80);
  EXPECT_EQ(boxes[0].key, "ui_localize_revert");
  boxes[0].answer(true);
  Done();
  ASSERT_TRUE(RunSeconds(0.05));
  ASSERT_EQ(Requests("/Hero/Revert"), 1);
  // The reply carries only currency, so the drop from grade 6 to 5 is made on the client.
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(31)->grade, 5);
  // 31 dropped below S: of A's copies 36 and 32 remain at S or above, 36 the lower.
  EXPECT_EQ(Listed(), (std::vector<int32_t>{36}));
  EXPECT_EQ(Chosen(), 0);
}

TEST_F(HeroResetNoPriceTest, AMissingRevertPriceLeavesRevertUnavailable) {
  Open(HeroWagonType::Revert);
  EXPECT_EQ(HeroResetSubWindow::Price(HeroWagonType::Revert), -1);
  ASSERT_TRUE(Tap(31));
  EXPECT_EQ(Chosen(), 31);
  EXPECT_FALSE(tab().m_ResetButton->interactable);
  // Calls the handler directly, past the disabled button, to show that it refuses too. A plain
  // balance check would not stop it, as 100 stars exceed a price of -1.
  tab().OnClick_Reset();
  RunSeconds(0.1);
  EXPECT_TRUE(BuyBoxes().empty());
  EXPECT_EQ(Requests("/Hero/Revert"), 0);
}

}  // namespace
