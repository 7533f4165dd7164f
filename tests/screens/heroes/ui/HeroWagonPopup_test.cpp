// The dismantle popup's dismissal tab against the loopback game server: which heroes the tab lists
// and in which order, the grade amounts and the preview they give, a choice made under two faction
// filters sent as one dismissal whose reply rebuilds the tab, the locked hero's toast, a hero
// locked while chosen leaving the choice, and the choice by faction with its flags stored at once.

#include "screens/heroes/ui/HeroWagonPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/heroes/HeroWagonRules.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/HeroDismissSubWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/lobby/LobbySources.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

constexpr const char* kGroup = "Front/HeroWagonPopup/Frame/Group2/";
constexpr int32_t kFire = 300;   // a fire unit starting at grade C
constexpr int32_t kWater = 400;  // a water unit starting at grade C
constexpr int32_t kHigh = 500;   // a fire unit starting above grade C

class HeroWagonPopupTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    struct Unit {
      int32_t id, faction, initGrade;
    };
    for (const Unit& u : {Unit{kFire, 1, 1}, Unit{kWater, 4, 1}, Unit{kHigh, 1, 2}})
      AddHeroUnit(group, u.id, u.faction, u.initGrade, 5);
    // Three grade-1 heroes make a grade 2, four grade 2s a grade 3.
    for (auto [grade, qty] : {std::pair{1, 2}, std::pair{2, 3}}) {
      auto row = registrytest::AddRow(group.UnitGradeLVTable);
      row->Grade = grade;
      row->MaxLV = 20;
      row->CostQTY = qty;
    }
    auto rewards = registrytest::AddRow(group.ConfigTable);
    rewards->Name = "Dismiss.Slime.Rewards";
    rewards->Value = "CURRENCY,GOLD,10";
  }

  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroSlotTemplates::RegisterTemplates();
    HeroWagonPopup::Register();
    HeroManagePopup::Register();
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    for (int32_t id : {kFire, kWater}) DataStorage::DATA_DISMISS::SetSelect(id, true);
    // 21 fire B level 5, 22 water B_Plus, 23 fire C locked, 26 fire C level 2; never listed: 24
    // (level lent by resonance), 25 (unit above C), 7 (the fixture's hero, unit above C).
    std::vector<Shared<SHero>> roster{hero,
                                      MakeHero(21, kFire, 2, 5),
                                      MakeHero(22, kWater, 3, 1),
                                      MakeHero(23, kFire, 1, 1),
                                      MakeHero(24, kWater, 1, 1, 0, 1),
                                      MakeHero(25, kHigh, 1, 1),
                                      MakeHero(26, kFire, 1, 2)};
    roster[3]->locking = true;
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::move(roster)));
    popup = GuiManager::Instance()->Show<HeroWagonPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup(HeroWagonType::Dismiss);
    ASSERT_TRUE(RunSeconds(0.1));
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    HeroScreenTest::TearDown();
  }

  HeroDismissSubWindow& tab() { return *popup->m_dismissWindow; }
  HeroInventoryPage_Dismiss& page() { return *tab().m_dismissPage; }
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
  std::vector<int32_t> Chosen() {
    std::vector<int32_t> ids;
    for (const auto& h : page().GetSelectHeroList()) ids.push_back(h->heroid);
    return ids;
  }
  // The strip's rows: hero ids, 0 for the placeholder.
  std::vector<int32_t> Strip() {
    world().tick();
    std::vector<int32_t> ids;
    for (HeroDismissSlot* row : screenstest::ShownRows(*tab().m_scrollContent)) {
      ids.push_back(row->m_defaultSlot->active_self() ? 0 : row->GetSHero()->heroid);
    }
    return ids;
  }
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
  bool Click(const std::string& path) {
    const bool ok = drv::click(std::string(kGroup) + path);
    RunSeconds(0.05);
    return ok;
  }
  bool Filter(int32_t faction) { return Click("Page/Filter/Property" + std::to_string(faction)); }

  HeroWagonPopup* popup = nullptr;
  std::shared_ptr<RecordingRewardUi> rewardUi;
};

TEST_F(HeroWagonPopupTest, DismissListKeepsLowOwnLevelHeroesInGradeLevelFactionOrder) {
  using HeroWagonRules::DismissList;
  struct Case {
    const char* name;
    std::vector<Shared<SHero>> heroes;
    std::vector<int32_t> listed;
  };
  auto faction = [](Shared<SHero> h, int32_t f) {
    h->factionid = f;
    return h;
  };
  const Case cases[] = {
      {"grade above B_Plus, lent level, unit above C or unknown are left out",
       {MakeHero(1, kFire, 4), MakeHero(2, kFire, 3, 1, 0, 2), MakeHero(3, kHigh, 1),
        MakeHero(4, 999, 1), MakeHero(5, kFire, 3)},
       {5}},
      {"grade first, then level, both descending",
       {MakeHero(1, kFire, 1, 9), MakeHero(2, kFire, 2, 1), MakeHero(3, kFire, 1, 10)},
       {2, 3, 1}},
      {"then faction ascending, then table id descending",
       {faction(MakeHero(1, kFire, 1), 4), faction(MakeHero(2, kWater, 1), 1),
        faction(MakeHero(3, kFire, 1), 1)},
       {2, 3, 1}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> ids;
    for (const auto& h : DismissList(c.heroes)) ids.push_back(h->heroid);
    EXPECT_EQ(ids, c.listed) << c.name;
  }
}

TEST_F(HeroWagonPopupTest, GradeAmountsMultiplyTheGradesBelow) {
  struct Case {
    int32_t grade;
    int64_t amount;
  };
  // Grade 3's row has no CostQTY and grade 4 has no row: both count 0.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 3}, Case{3, 12}, Case{4, 12}, Case{5, 12}})
    EXPECT_EQ(HeroWagonRules::GetDismissMinGradeAmount(c.grade), c.amount) << c.grade;
}

TEST_F(HeroWagonPopupTest, TabListsTheHeroesWithTheCountAgainstTheRoster) {
  EXPECT_EQ(Listed(), (std::vector<int32_t>{22, 21, 26, 23}));
  EXPECT_EQ(page().m_HeroCountText->GetText(), "4<color=#d1d1d1>/7</color>");
  EXPECT_FALSE(page().m_EmptyText->active_self());
  // Nothing chosen: the notice, no strip, the select-all label, dismissing disabled.
  EXPECT_TRUE(tab().m_notice->active_self());
  EXPECT_FALSE(tab().m_scrollParent->active_self());
  EXPECT_EQ(tab().m_selectBtnText->key, "ui_localize_dismantle_btn_all");
  EXPECT_FALSE(tab().m_dismissBtn->interactable);
  ASSERT_TRUE(Filter(4));
  EXPECT_EQ(Listed(), (std::vector<int32_t>{22}));
  EXPECT_EQ(page().m_HeroCountText->GetText(), "1<color=#d1d1d1>/7</color>");
}

TEST_F(HeroWagonPopupTest, AChoiceUnderTwoFiltersIsPreviewedDismissedAndTheTabRebuilt) {
  ASSERT_TRUE(Filter(1));
  EXPECT_EQ(Listed(), (std::vector<int32_t>{21, 26, 23}));
  ASSERT_TRUE(Tap(21));
  ASSERT_TRUE(Filter(4));
  ASSERT_TRUE(Tap(22));
  EXPECT_EQ(Chosen(), (std::vector<int32_t>{21, 22}));
  EXPECT_EQ(Strip(), (std::vector<int32_t>{21, 22, 0}));
  EXPECT_FALSE(tab().m_notice->active_self());
  EXPECT_EQ(tab().m_selectBtnText->key, "ui_localize_dismantle_btn_all_clear");
  EXPECT_TRUE(tab().m_dismissBtn->interactable);
  // The chosen row shows the chosen look.
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(Rows()[0]->m_cHeroSlotCache->m_Selected->active_self());

  ASSERT_TRUE(Click("Dismiss"));
  auto* confirm = GuiManager::Instance()->Find<HeroDismissConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->rewards);
  // 10 gold times 3 (grade 2) and 12 (grade 3), and hero 21's four levels of 100 gold and 10
  // hero experience.
  EXPECT_EQ(confirm->rewards->currency->gold, 10 * 3 + 10 * 12 + 400);
  EXPECT_EQ(confirm->rewards->currency->heroexp, 40);
  EXPECT_GT(confirm->m_rewardGroup->Count(), 0);

  Answer(gametest::Area::Hero, gametest::Action::Dismiss, R"("currency":{"gold":900})");
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Front/HeroDismissConfirmPopup/Main/Confirm"));
  Done();
  ASSERT_TRUE(RunSeconds(0.05));
  const auto sent = game_.requests();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().path, "/Hero/Dismiss");
  EXPECT_EQ(sent.back().method, "POST");
  // 21 and 22 as little-endian 32-bit integers.
  EXPECT_TRUE(std::ranges::count(sent.back().fields,
                                 std::pair<std::string, std::string>{"heroids", "FQAAABYAAAA="}));
  // The preview is what the reward popup shows; the roster lost both; the tab starts again.
  const auto bag = std::ranges::find(rewardUi->shown, RecordingRewardUi::Kind::RewardBag,
                                     &RecordingRewardUi::Shown::kind);
  ASSERT_NE(bag, rewardUi->shown.end());
  EXPECT_EQ(bag->property, confirm->rewards);
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(21), nullptr);
  EXPECT_FALSE(confirm->object().active_self());
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(Strip(), (std::vector<int32_t>{0}));
  // The rebuilt list keeps the water filter, under which no hero is left.
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(page().m_EmptyText->active_self());
  ASSERT_TRUE(Filter(0));
  EXPECT_EQ(Listed(), (std::vector<int32_t>{26, 23}));
}

TEST_F(HeroWagonPopupTest, LockedHeroesToastAndLeaveTheChoiceWhenLockedMeanwhile) {
  ASSERT_TRUE(Tap(23));
  EXPECT_EQ(Toast(), "ui_localize_Dismiss_lock_hero");
  EXPECT_TRUE(Chosen().empty());
  ASSERT_TRUE(Tap(21));
  ASSERT_TRUE(Tap(26));
  ASSERT_TRUE(Tap(26));  // a second tap gives the hero up again
  EXPECT_EQ(Chosen(), (std::vector<int32_t>{21}));
  // Hero 21 is locked in the hero screen while chosen.
  auto locked = std::make_shared<SHero>(*HeroManager::Instance()->FindHerobyHeroID(21));
  locked->locking = true;
  HeroManagePopup::OnChangeSingleHeroEvent.raise(*locked);
  RunSeconds(0.05);
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(Strip(), (std::vector<int32_t>{0}));
  EXPECT_TRUE(tab().m_notice->active_self());
}

TEST_F(HeroWagonPopupTest, SelectAllChoosesByTheStoredFactionFlagsOrClears) {
  ASSERT_TRUE(Click("SelectAll"));
  auto* choice = GuiManager::Instance()->Find<HeroDismissAllSelectPopup>();
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->object().active_self());
  ASSERT_EQ(choice->m_tableList.size(), 3u);
  EXPECT_EQ(choice->m_selectList, (std::vector<bool>{true, true, true}));
  auto slotOf = [&](int32_t id) -> engine::SceneObject* {
    for (size_t i = 0; i < choice->m_tableList.size(); ++i) {
      if (choice->m_tableList[i]->ID == id) return &choice->m_dismissSlots[i]->object();
    }
    return nullptr;
  };
  // The water kind is flipped off and stored at once.
  ASSERT_TRUE(drv::click(slotOf(kWater)));
  EXPECT_FALSE(DataStorage::DATA_DISMISS::IsSelect(kWater));
  ASSERT_TRUE(drv::click("Front/HeroDismissAllSelectPopup/Main/Select"));
  RunSeconds(0.05);
  // Every unlocked fire hero of the list, whatever its kind.
  EXPECT_EQ(Chosen(), (std::vector<int32_t>{21, 26}));
  EXPECT_EQ(Strip(), (std::vector<int32_t>{21, 26, 0}));
  // Reopened, the flag is remembered; closing without select keeps a change too.
  ASSERT_TRUE(Click("SelectAll"));  // clears the choice
  EXPECT_TRUE(Chosen().empty());
  ASSERT_TRUE(Click("SelectAll"));
  EXPECT_EQ(std::ranges::count(choice->m_selectList, false), 1);
  EXPECT_FALSE(DataStorage::DATA_DISMISS::IsSelect(kWater));
  ASSERT_TRUE(drv::click(slotOf(kFire)));
  ASSERT_TRUE(drv::click("Front/HeroDismissAllSelectPopup/Main/Close"));
  EXPECT_FALSE(DataStorage::DATA_DISMISS::IsSelect(kFire));
  EXPECT_TRUE(Chosen().empty());
}

// The wagon's frame: the tab toggles with their sound and the top bar's fourth entry, the silent
// rebuild of the current tab, and the shortcuts and the close behind the wipe.
class HeroWagonFrameTest : public HeroWagonPopupTest {
 protected:
  void SetUp() override {
    HeroWagonPopupTest::SetUp();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    // The shops' windows come with their own code: the window manager tells which it was asked
    // to open.
    listener = engine::log::add_listener([this](engine::log::Level, std::string_view text) {
      const std::string line(text);
      for (const char* shop : {"\"ContentShopPopup\"", "\"HousingShopPopup\""}) {
        if (line.find(shop) != std::string::npos) opened.push_back(shop);
      }
    });
  }
  void TearDown() override {
    engine::log::remove_listener(listener);
    LobbySources::ContentShopEnter = nullptr;
    HeroWagonPopupTest::TearDown();
  }
  static int Taps() {
    const auto heard = testsupport::HeardClips();
    return static_cast<int>(std::count(heard.begin(), heard.end(), "Btn_Tap"));
  }
  bool WagonShown() const { return popup->object().active_self(); }

  std::vector<std::string> opened;
  uint64_t listener = 0;
};

TEST_F(HeroWagonFrameTest, ATappedTabPlaysItsSoundShowsItsBodyAndMatchesTheBar) {
  using ZKShare::Define::Currency;
  using ZKShare::Define::Wealth;
  struct Case {
    const char* toggle;
    HeroWagonType tab;
    const char* body;
    Wealth fourth;
    Currency currency;
    int32_t item;
  };
  const Case cases[] = {
      {"Tab0", HeroWagonType::Reset, "Group0", Wealth::CURRENCY, Currency::STAR, 0},
      {"Tab3", HeroWagonType::FurnitrueDismiss, "Group3", Wealth::ITEM, Currency::GOLD, 11},
      {"Tab1", HeroWagonType::Revert, "Group0", Wealth::CURRENCY, Currency::STAR, 0},
      {"Tab2", HeroWagonType::Dismiss, "Group2", Wealth::CURRENCY, Currency::DISMISS, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    const int taps = Taps();
    ASSERT_TRUE(drv::click(std::string("Front/HeroWagonPopup/Frame/") + c.toggle));
    EXPECT_EQ(Taps(), taps + 1);
    EXPECT_EQ(popup->m_curType, c.tab);
    EXPECT_TRUE(drv::visible(std::string("Front/HeroWagonPopup/Frame/") + c.body));
    // The bar's entries (their pooled widgets come with the shipped UI bundle).
    const std::vector<TopCurrencyInfo> bar = HeroWagonPopup::TopBarOf(popup->m_curType);
    ASSERT_EQ(bar.size(), 4u);
    EXPECT_EQ(bar[0].currency, Currency::GOLD);
    EXPECT_EQ(bar[1].currency, Currency::HERO_EXP);
    EXPECT_EQ(bar[2].wealth, Wealth::ITEM);
    EXPECT_EQ(bar[2].id, 1);
    EXPECT_EQ(bar[3].wealth, c.fourth);
    if (c.fourth == Wealth::ITEM) {
      EXPECT_EQ(bar[3].id, c.item);
    } else {
      EXPECT_EQ(bar[3].currency, c.currency);
    }
    for (size_t i = 0; i < popup->m_liTapToggle.size(); ++i) {
      EXPECT_EQ(popup->m_liTapToggle[i]->is_on(), i == static_cast<size_t>(c.tab)) << i;
    }
  }
}

TEST_F(HeroWagonFrameTest, InitializingTheCurrentTabRebuildsItSilentlyWithOneListenerEach) {
  const int taps = Taps();
  for (int round = 0; round < 2; ++round) popup->InitializePopup(HeroWagonType::Dismiss);
  EXPECT_EQ(Taps(), taps);
  EXPECT_EQ(popup->m_curType, HeroWagonType::Dismiss);
  EXPECT_TRUE(drv::visible(std::string(kGroup)));
  for (const auto& toggle : popup->m_liTapToggle) EXPECT_EQ(toggle->on_value_changed.count(), 1);
}

TEST_F(HeroWagonFrameTest, TheSlimeStoreFetchesTheStockThenOpensTheDismissShopBehindTheWipe) {
  int entered = 0;
  bool succeed = false;
  LobbySources::ContentShopEnter = [&](std::function<void()> then) {
    ++entered;
    if (succeed) then();
  };
  // A failed fetch keeps the wagon.
  ASSERT_TRUE(drv::click("Front/HeroWagonPopup/Frame/SlimeStore"));
  RunSeconds(1.0);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(WagonShown());
  EXPECT_TRUE(opened.empty());

  succeed = true;
  ASSERT_TRUE(drv::click("Front/HeroWagonPopup/Frame/SlimeStore"));
  EXPECT_TRUE(WagonShown()) << "not before the wipe covers the screen";
  RunSeconds(1.0);
  EXPECT_FALSE(WagonShown());
  EXPECT_EQ(opened, std::vector<std::string>{"\"ContentShopPopup\""});
}

TEST_F(HeroWagonFrameTest, TheHousingShopAndTheCloseLeaveBehindTheWipe) {
  ASSERT_TRUE(drv::click("Front/HeroWagonPopup/Frame/HousingShop"));
  EXPECT_TRUE(WagonShown());
  RunSeconds(1.0);
  EXPECT_FALSE(WagonShown());
  EXPECT_EQ(opened, std::vector<std::string>{"\"HousingShopPopup\""});

  popup = GuiManager::Instance()->Show<HeroWagonPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup(HeroWagonType::Reset);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click("Front/HeroWagonPopup/Frame/Close"));
  EXPECT_TRUE(WagonShown());
  RunSeconds(1.0);
  EXPECT_FALSE(WagonShown());
  const auto heard = testsupport::HeardClips();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Effect_Back"), 0) << "the close is silent";
}

}  // namespace
