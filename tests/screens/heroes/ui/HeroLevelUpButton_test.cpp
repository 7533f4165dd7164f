// The level-up row against the loopback game server, worked through the UI driver: a hold raises
// the level locally every 0.1 s after 0.5 s and sends one request with the count on release, a
// refused hold gives back what it took, a short press levels once, a hold into a tier step sends
// what it gathered and asks the skill-up popup, whose confirmation sends one more level, a tap at
// the grade's cap opens the promotion or the locked box, and the cost display's entries and
// notices.

#include "screens/heroes/ui/HeroLevelUpButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/heroes/ResonanceManager.h"
#include "content/items/ItemManager.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/ConfirmPopup.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

class HeroLevelUpTest : public HeroScreenTest {
 protected:
  void SetUp() override {
    HeroScreenTest::SetUp();
    engine::SceneObject* root =
        engine::create_object("Hero", &GuiManager::Instance()->FrontCanvas()->object());
    engine::ui::rect_of(*root).stretch();
    row = HeroManageTemplates::BuildButtonWindow(*root);
    // What the hero popup does with each local step: the row follows the raised hero.
    HeroLevelUpButton::OnPressCallbackEvent.add([this](const SHero& h) {
      stepTimes.push_back(world().time().time() - pressedAt);
      row->InitalizeButton(HeroManager::Instance()->FindHerobyHeroID(h.heroid));
    });
    row->InitalizeButton(hero);
    world().tick();
  }

  bool Hold(double seconds) {
    pressedAt = world().time().time();
    return drv::hold(&row->m_LevelupButton->object(), seconds);
  }

  HeroButtonWindow* row = nullptr;
  std::vector<float> stepTimes;
  float pressedAt = 0;
};

TEST_F(HeroLevelUpTest, AHoldLevelsEveryTenthAfterHalfASecondAndSendsOneRequest) {
  AnswerLevel(4);
  ASSERT_TRUE(Hold(1.0));
  // Three levels are affordable; the fourth step toasts and releases.
  ASSERT_EQ(stepTimes.size(), 3u);
  const float expected[] = {0.5f, 0.6f, 0.7f};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(stepTimes[i], expected[i], 0.01f) << i;
  EXPECT_EQ(Toast(), HeroLevelUpButton::kNotEnough);
  EXPECT_EQ(Level(), 4);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(HeroExp(), 0);
  Done();
  EXPECT_EQ(LevelUps(), std::vector<std::string>{"3"});
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(kHero)->level, 4);
}

TEST_F(HeroLevelUpTest, ARefusedHoldGivesBackTheLevelAndTheCurrencyItTook) {
  game_.answer_result(gametest::Area::Hero, gametest::Action::LevelUp, 5);
  ASSERT_TRUE(Hold(0.65));
  EXPECT_EQ(hero->level, 3);
  EXPECT_EQ(Gold(), 100);
  Done();
  EXPECT_EQ(LevelUps(), std::vector<std::string>{"2"});
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(kHero)->level, 1);
  EXPECT_EQ(Gold(), 300);
  EXPECT_EQ(HeroExp(), 30);
  EXPECT_EQ(row->m_LevelupButton->unitlvInfo->LV, 1) << "the row shows the stored level again";
}

// The popup closing mid-hold hides the button: the hold ends as a release ends it, so the levels
// raised and the gold spent locally are sent, and given back when the server refuses them.
TEST_F(HeroLevelUpTest, AHoldEndedByTheButtonHidingSendsWhatItGathered) {
  struct Case {
    const char* name;
    int32_t result;  // of the level-up reply
    int32_t level;   // the roster's after the reply
    int64_t gold;
  };
  const Case cases[] = {
      {"accepted", 0, 3, 100},
      {"refused", 5, 1, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case from level 1 with 300 gold and the row shown.
    SetCurrency(300, 30);
    Shared<SHero> stored = HeroManager::Instance()->FindHerobyHeroID(kHero);
    stored->level = 1;
    row->object().parent()->set_active(true);
    row->InitalizeButton(stored);
    world().tick();
    const size_t sent = LevelUps().size();
    if (c.result == 0) {
      AnswerLevel(3);
    } else {
      game_.answer_result(gametest::Area::Hero, gametest::Action::LevelUp, c.result);
    }
    ASSERT_TRUE(drv::press(&row->m_LevelupButton->object()));
    ASSERT_TRUE(RunSeconds(0.65));  // two levels raised and paid for
    ASSERT_EQ(stored->level, 3);
    row->object().parent()->set_active(false);
    drv::release(&row->m_LevelupButton->object());
    Done();
    EXPECT_EQ(LevelUps(sent), std::vector<std::string>{"2"});
    EXPECT_EQ(Level(), c.level);
    EXPECT_EQ(Gold(), c.gold);
  }
}

TEST_F(HeroLevelUpTest, AShortPressLevelsOnceAfterItsChecks) {
  struct Case {
    const char* what;
    int64_t gold;
    std::vector<std::string> sent;
    const char* toast;
  };
  const Case cases[] = {
      {"affordable", 300, {"1"}, ""},
      {"too little gold", 50, {}, HeroLevelUpButton::kNotEnough},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t from = game_.requests().size();
    GuiManager::Instance()->HideGuiBaseAll(false);
    SetCurrency(c.gold, 30);
    AnswerLevel(2);
    ASSERT_TRUE(Hold(0.2));
    Done();
    EXPECT_TRUE(stepTimes.empty());
    EXPECT_EQ(LevelUps(from), c.sent);
    EXPECT_EQ(Toast(), c.toast);
    hero->level = 1;
    row->InitalizeButton(hero);
  }
}

TEST_F(HeroLevelUpTest, AHoldIntoATierStepSendsWhatItGatheredThenTheConfirmedLevel) {
  SetCurrency(10'000, 1'000);
  ItemManager::Instance()->SetItemList(MakeSharedList<Shared<ZKShare::Define::SItem>>(
      {std::make_shared<ZKShare::Define::SItem>(HeroScreens::kFeatherItem, 2)}));
  hero->level = kTierLevel - 2;
  row->InitalizeButton(hero);
  AnswerLevel(kTierLevel);
  ASSERT_TRUE(Hold(1.0));
  EXPECT_EQ(stepTimes.size(), 2u);
  Done();
  EXPECT_EQ(LevelUps(), std::vector<std::string>{"2"});
  auto* popup = GuiManager::Instance()->Find<HeroSkillupPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroSkillupPopup>());
  EXPECT_EQ(popup->m_Title->Key(), HeroSkillupPopup::kUnlockTitle);

  AnswerLevel(kTierLevel + 1);
  ASSERT_TRUE(drv::click("Front/HeroSkillupPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(LevelUps(), (std::vector<std::string>{"2", "1"}));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroSkillupPopup>());
  EXPECT_EQ(Level(), kTierLevel + 1);
  // The reply crossed into tier 1: the result popup follows.
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroLevelResultPopup>());
}

TEST_F(HeroLevelUpTest, ATapAtTheGradesCapOpensThePromotionOrTheLockedBox) {
  struct Case {
    const char* what;
    bool unlocked;
    bool mainScene;
    std::vector<std::string> opened;
    bool lobby;
    bool box;
  };
  const Case cases[] = {
      {"unlocked in the lobby", true, true, {"HeroPromotePopup.InitalizePopup(7)"}, true, false},
      {"unlocked elsewhere", true, false, {"HeroPromotePopup.InitalizePopup(7)"}, false, false},
      {"locked", false, true, {}, false, true},
  };
  hero->level = kCap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiManager::Instance()->HideGuiBaseAll(false);
    InfoPopups::OpenedLog.clear();
    RedDotSources::IsUnlockContent = [&c](ContentType t) {
      return c.unlocked && t == ContentType::GoddessTemple;
    };
    HeroScreens::InMainScene = [&c] { return c.mainScene; };
    row->InitalizeButton(hero);
    EXPECT_EQ(row->m_LevelupButton->buttonText->Key(), HeroLevelUpButton::kPromoteKey);
    ASSERT_TRUE(Hold(1.0));
    EXPECT_TRUE(stepTimes.empty()) << "no repetition at the cap";
    EXPECT_EQ(InfoPopups::OpenedLog, c.opened);
    EXPECT_EQ(GuiManager::Instance()->IsShowExistGUI<MainUserWindow>(), c.lobby);
    ASSERT_EQ(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>(), c.box);
    if (c.box) {
      auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
      EXPECT_EQ(box->m_TitleText->GetText(), "temple_title");
      EXPECT_EQ(box->m_ConfirmMessage->GetText(),
                "<size=18><color=#AB735E>QG_Temple quest</color></size>\n\ntemple_desc");
    }
  }
  EXPECT_TRUE(LevelUps().empty());
}

TEST_F(HeroLevelUpTest, TheButtonAndTheCostFollowTheHerosState) {
  struct Case {
    const char* what;
    int32_t level;
    int32_t levelsync;
    int32_t grade;
    bool interactable;
    const char* label;
    const char* notice;                // nullptr: the entries are shown
    std::vector<std::string> entries;  // shown entries' texts, gold to feathers
  };
  const std::string gold = "<b>100</b><color=#8C7E4E>/300</color>";
  const std::string exp = "<b>10</b><color=#8C7E4E>/30</color>";
  const Case cases[] = {
      {"an ordinary level", 1, 0, 3, true, HeroLevelUpButton::kLevelUpKey, nullptr, {gold, exp}},
      {"a tier step",
       kTierLevel,
       0,
       3,
       true,
       HeroLevelUpButton::kLevelUpKey,
       nullptr,
       {gold, exp, "<b>2</b><color=#8C7E4E>/0</color>"}},
      {"synchronized",
       5,
       1,
       3,
       false,
       HeroLevelUpButton::kLevelUpKey,
       HeroNeedItemWindow::kSyncNotice,
       {}},
      {"at the cap",
       kCap,
       0,
       3,
       true,
       HeroLevelUpButton::kPromoteKey,
       HeroNeedItemWindow::kMaxLevelNotice,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->level = c.level;
    hero->levelsync = c.levelsync;
    hero->grade = c.grade;
    row->InitalizeButton(hero);
    EXPECT_EQ(row->m_LevelupButton->interactable, c.interactable);
    EXPECT_EQ(row->m_LevelupButton->buttonText->Key(), c.label);
    HeroNeedItemWindow& cost = *row->m_cMaterialGroup;
    EXPECT_EQ(cost.m_NoticeText->object().active_self(), c.notice != nullptr);
    if (c.notice) {
      EXPECT_EQ(cost.m_NoticeText->Key(), c.notice);
    }
    std::vector<std::string> shown;
    if (cost.m_EntityParent->active_self()) {
      for (const auto& e : cost.m_liMaterialEntity) {
        if (e->object().active_self()) shown.push_back(e->m_Amount->GetText());
      }
    }
    EXPECT_EQ(shown, c.entries);
  }
  // A synchronized hero's press does nothing.
  hero->level = 5;
  hero->levelsync = 1;
  row->InitalizeButton(hero);
  ASSERT_TRUE(Hold(0.3));
  Done();
  EXPECT_TRUE(LevelUps().empty());
}

TEST_F(HeroLevelUpTest, EquipAllReturningTheWornPiecesOnlySaysSo) {
  std::vector<int32_t> raised;
  HeroButtonWindow::OnEquipmentButtonEvent.add([&](const SHero& h) { raised.push_back(h.heroid); });
  // Nothing worn: unequip-all only toasts.
  ASSERT_TRUE(drv::click("Front/Hero/ButtonGroup/Unequip"));
  EXPECT_EQ(Toast(), HeroButtonWindow::kDisarmed);
  EXPECT_EQ(Requests("/Hero/UnequipAll"), 0);

  auto piece = std::make_shared<ZKShare::Define::SEquip>();
  piece->equipid = 41;
  piece->tableid = 12;
  hero->equips = MakeSharedList<Shared<ZKShare::Define::SEquip>>({piece});
  row->InitalizeButton(hero);
  struct Case {
    const char* what;
    int32_t returned;
    const char* toast;
    std::vector<int32_t> raised;
  };
  const Case cases[] = {
      {"the same piece", 41, HeroButtonWindow::kBestAlready, {}},
      {"a better piece", 42, "", {kHero}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiManager::Instance()->HideGuiBaseAll(false);
    raised.clear();
    Answer(gametest::Area::Hero, gametest::Action::AutoEquip,
           R"("hero":{"heroid":7,"tableid":100,"grade":3,"level":1,"equips":[{"equipid":)" +
               std::to_string(c.returned) + R"(,"tableid":12,"lv":1}]})");
    ASSERT_TRUE(drv::click("Front/Hero/ButtonGroup/Equip"));
    Done();
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(raised, c.raised);
  }
  HeroButtonWindow::OnEquipmentButtonEvent.clear();
}

// Tier steps at levels 10, 30, 50 and 70 of a grade whose cap is 100; the resonance's lowest
// top-five level decides how far the offer may reach.
class HeroFastLevelTest : public HeroLevelUpTest {
 protected:
  int32_t LastLevelRow() const override { return 100; }
  int32_t TierRequireOf(int32_t lv) const override {
    return lv % 20 == 10 && lv <= 70 ? (lv + 10) / 20 : 0;
  }
  void AddRows(TableData::TableGroup& group) override {
    for (int32_t t = 2; t <= 4; ++t) {
      auto tier = registrytest::AddRow(group.UnitTierLVTable);
      tier->Tier = t;
      tier->TargetLV = t * 20 - 10;
    }
    auto grade = registrytest::AddRow(group.UnitGradeLVTable);
    grade->Grade = 4;
    grade->MaxLV = 100;
    // The feather, so that a cost naming it can be paid.
    auto feather = registrytest::AddRow(group.ItemTable);
    feather->Index = HeroScreens::kFeatherItem;
  }
  void SetUp() override {
    HeroLevelUpTest::SetUp();
    hero->grade = 4;
    hero->level = 12;
    row->InitalizeButton(hero);
  }
  // A top five (and one more) of the roster at that level, beside the hero.
  static void SetResonanceLevel(int32_t level) {
    auto roster = std::make_shared<std::vector<Shared<SHero>>>();
    roster->push_back(HeroManager::Instance()->FindHerobyHeroID(kHero));
    for (int32_t i = 0; i < 6; ++i) roster->push_back(MakeHero(100 + i, 100, 4, level));
    HeroManager::Instance()->SetHeroList(roster);
    auto most = std::make_shared<std::vector<Shared<SHero>>>(roster->begin() + 1, roster->end());
    ResonanceManager::Instance()->SetResonanceMost(most);
  }
};

TEST_F(HeroFastLevelTest, TheShortcutOffersTheHighestAffordableTierStepForTwoSeconds) {
  struct Case {
    const char* what;
    int32_t resonance;
    int64_t gold;
    const char* offer;  // nullptr: nothing offered
  };
  const Case cases[] = {
      // From level 13, tier 4 (to 71) costs 5,800 gold, tier 3 (to 51) 3,800.
      {"tier 3 affordable", 75, 4'000, "▲ 51 ui_localize_level"},
      {"tier 4 affordable", 75, 10'000, "▲ 71 ui_localize_level"},
      {"the resonance at 60", 60, 10'000, nullptr},
      {"nothing affordable", 75, 500, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiManager::Instance()->HideGuiBaseAll(false);
    row->SetActiveFastButton(false);
    SetResonanceLevel(c.resonance);
    hero = HeroManager::Instance()->FindHerobyHeroID(kHero);
    hero->level = 12;
    row->InitalizeButton(hero);
    SetCurrency(c.gold, c.gold / 10);
    AnswerLevel(13);
    ASSERT_TRUE(Hold(0.1));
    Done();
    world().tick();
    EXPECT_EQ(row->m_FastButton->active_self(), c.offer != nullptr);
    if (c.offer) {
      EXPECT_EQ(row->m_FastLevelString->GetText(), c.offer);
    }
  }
  // The shortcut stays two seconds, then hides.
  ASSERT_FALSE(row->m_FastButton->active_self());
  SetResonanceLevel(75);
  SetCurrency(4'000, 400);
  hero = HeroManager::Instance()->FindHerobyHeroID(kHero);
  hero->level = 12;
  row->InitalizeButton(hero);
  AnswerLevel(13);
  ASSERT_TRUE(Hold(0.1));
  Done();
  world().tick();
  ASSERT_TRUE(row->m_FastButton->active_self());
  ASSERT_TRUE(RunSeconds(1.5));
  EXPECT_TRUE(row->m_FastButton->active_self());
  ASSERT_TRUE(RunSeconds(0.6));
  EXPECT_FALSE(row->m_FastButton->active_self());

  // Its tap opens the fast level-up for the levels up to the offer.
  AnswerLevel(14);
  ASSERT_TRUE(Hold(0.1));
  Done();
  world().tick();
  ASSERT_TRUE(drv::click("Front/Hero/ButtonGroup/Fast"));
  auto* popup = GuiManager::Instance()->Find<HeroFastLevelPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->nLevelCount, 51 - 14);
}

}  // namespace
