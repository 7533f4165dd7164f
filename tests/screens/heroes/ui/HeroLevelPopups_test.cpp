// The level-up popups against the loopback game server: the skill-up preview of a tier step (a
// new skill on one card, a skill's level before and after on two, nothing without a skill row),
// the fast level-up's confirmation sending one fast request and opening the result, and the
// result popup, which cannot be closed during its entry, shows the grade's cap on both level
// labels and lowers only its own copy of the hero for the skill list.

#include "screens/heroes/ui/HeroLevelPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/lobby/RedDotKinds.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/AtlasImage.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

constexpr int32_t kSecondStepLevel = 12;  // tier step 2: the second skill reaches level 3
constexpr int32_t kEmptyStepLevel = 15;   // tier step 3: no skill changes

class HeroLevelPopupsTest : public HeroScreenTest {
 protected:
  int32_t TierRequireOf(int32_t lv) const override {
    switch (lv) {
      case kTierLevel:
        return 1;
      case kSecondStepLevel:
        return 2;
      case kEmptyStepLevel:
        return 3;
      default:
        return 0;
    }
  }
  void AddRows(TableData::TableGroup& group) override {
    auto second = registrytest::AddRow(group.SkillLVTable);
    second->Index = 2;
    second->MaxGrade = 15;
    second->SkillSlot = 2;
    second->SkillLV3 = 2;
    // The basic attack, then the skills of slots 1 and 2.
    int32_t id = 1000;
    for (int32_t slot : {0, 1, 2}) {
      auto skill = registrytest::AddRow(group.SkillBaseTable);
      skill->ID = ++id;
      skill->CasterID = 100;
      skill->SkillSlot = slot;
      skill->SkillType = slot == 0 ? "DEFAULT" : "ACTIVE";
      skill->SkillName = "skill_" + std::to_string(slot);
    }
  }

  HeroSkillupPopup* OpenSkillup(int32_t level) {
    hero->level = level;
    auto* popup =
        GuiManager::Instance()->Show<HeroSkillupPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitalizeHeroSkill(hero);
    return popup;
  }
  static bool Shown(const engine::SceneObject& o) { return o.active_self(); }
};

TEST_F(HeroLevelPopupsTest, TheSkillupPreviewShowsTheSkillChangeOfTheNextTierStep) {
  struct Case {
    const char* what;
    int32_t level;
    const char* title;
    bool first, second, arrow;
    std::string firstName, firstLevel, secondLevel;
    const char* firstTip;  // nullptr: the sub-tip hidden
    bool firstLock;
  };
  const Case cases[] = {
      {"a new skill", kTierLevel, HeroSkillupPopup::kUnlockTitle, true, false, false, "skill_1",
       "1", "", HeroSkillUpSlot::kNewKey, true},
      {"a skill's third level", kSecondStepLevel, HeroSkillupPopup::kLevelUpTitle, true, true, true,
       "skill_2", "2", "3", nullptr, false},
      {"no skill row", kEmptyStepLevel, HeroSkillupPopup::kUnlockTitle, false, false, false, "", "",
       "", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroSkillupPopup* popup = OpenSkillup(c.level);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Title->Key(), c.title);
    HeroSkillupWindow& window = *popup->m_SkillupWindow;
    EXPECT_EQ(Shown(window.m_FirstSlot->object()), c.first);
    EXPECT_EQ(Shown(window.m_SecondSlot->object()), c.second);
    EXPECT_EQ(Shown(window.m_Arrow->object()), c.arrow);
    if (c.first) {
      HeroSkillUpSlot& first = *window.m_FirstSlot;
      EXPECT_EQ(first.m_SkillName->Key(), c.firstName);
      EXPECT_EQ(first.m_SkillLevel->Key(), c.firstLevel);
      EXPECT_EQ(Shown(first.m_LockIcon->object()), c.firstLock);
      EXPECT_EQ(Shown(first.m_SubTip->object()), c.firstTip != nullptr);
      if (c.firstTip) {
        EXPECT_EQ(first.m_SubTip->Key(), c.firstTip);
      }
    }
    if (c.second) {
      HeroSkillUpSlot& second = *window.m_SecondSlot;
      EXPECT_EQ(second.m_SkillName->Key(), c.firstName);
      EXPECT_EQ(second.m_SkillLevel->Key(), c.secondLevel);
      EXPECT_EQ(second.m_SubTip->Key(), HeroSkillUpSlot::kUpKey);
      EXPECT_EQ(second.m_SkillLevel->localizeTarget->color(), HeroSkillUpSlot::kUpColor);
    }
    // The cost of the step: gold, hero experience and the step's feathers.
    EXPECT_TRUE(Shown(*popup->m_NeedItemGroup->m_EntityParent));
    GuiManager::Instance()->Hide<HeroSkillupPopup>();
  }
  // Closing without the confirmation raises nothing.
  int confirmed = 0;
  const engine::ScopedConnection counted =
      HeroSkillupPopup::OnConfirmEvent.add_scoped([&] { ++confirmed; });
  // The skill menu's badge lights on the confirmation only, and goes at its next re-check.
  engine::SceneObject* dot = world().create_object("SkillDot");
  dot->add_component<engine::ui::Image>();
  dot->add_component<AtlasImage>();
  const RedDotSkill* badge = dot->add_component<RedDotSkill>();
  OpenSkillup(kTierLevel);
  ASSERT_TRUE(drv::click("Front/HeroSkillupPopup/Frame/Close"));
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(badge->IsDotShown());
  OpenSkillup(kTierLevel);
  ASSERT_TRUE(drv::click("Front/HeroSkillupPopup/Frame/Confirm"));
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroSkillupPopup>());
  EXPECT_TRUE(badge->IsDotShown());
  RedDotManager::Refresh(RedDotType::HERO_SKILL);
  EXPECT_FALSE(badge->IsDotShown());
}

TEST_F(HeroLevelPopupsTest, AFastLevelUpSendsOneFastRequestAndShowsTheResult) {
  std::vector<int32_t> told;
  HeroFastLevelPopup::OnOutputCallbackEvent.add([&](const SHero& h) { told.push_back(h.level); });
  auto* popup =
      GuiManager::Instance()->Show<HeroFastLevelPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  RewardList cost(2);
  cost[0].Currency.CurrencyType = ZKShare::Define::Currency::GOLD;
  cost[0].Currency.Amount = 500;
  cost[1].wealth = ZKShare::Define::Wealth::ITEM;
  cost[1].Item.Amount = 2;
  popup->InitializePopup(hero, cost, 3);
  EXPECT_EQ(popup->m_BeforeLevel->GetText(), "Lv 1");
  EXPECT_EQ(popup->m_AfterLevel->GetText(), "Lv 4");
  std::vector<std::string> entries;
  for (const auto& e : popup->m_NeedMaterial->m_liMaterialEntity) {
    entries.push_back(e->object().active_self() ? e->m_Amount->GetText() : "-");
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"<b>500</b><color=#8C7E4E>/300</color>", "-",
                                               "<b>2</b><color=#8C7E4E>/0</color>"}));

  AnswerLevel(4);
  ASSERT_TRUE(drv::click("Front/HeroFastLevelPopup/Frame/LevelUp"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroFastLevelPopup>());
  Done();
  world().tick();
  EXPECT_EQ(LevelUps(), std::vector<std::string>{"3 fast"});
  EXPECT_EQ(told, std::vector<int32_t>{4});
  auto* result = GuiManager::Instance()->Find<HeroLevelResultPopup>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroLevelResultPopup>());
  // Both level labels show the grade's cap; the copy went one level down for the skill list.
  EXPECT_EQ(result->m_BefLevel->GetText(), std::to_string(kCap));
  EXPECT_EQ(result->m_AftLevel->GetText(), std::to_string(kCap));
  EXPECT_EQ(result->m_HeroInfo->level, 3);
  EXPECT_EQ(Level(), 4) << "the roster keeps the new level";

  // Uncloseable for 1.1 s of real time, by a tap anywhere too: the window group appears then.
  EXPECT_FALSE(result->m_WindowParent->active_self());
  result->OnExit();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroLevelResultPopup>());
  ASSERT_TRUE(drv::click("Front/HeroLevelResultPopup/Background"));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroLevelResultPopup>());
  ASSERT_TRUE(RunSeconds(1.0));
  result->OnExit();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroLevelResultPopup>());
  EXPECT_TRUE(result->m_LevelText->active_self());
  ASSERT_TRUE(RunSeconds(0.2));
  EXPECT_TRUE(result->m_WindowParent->active_self());
  EXPECT_FALSE(result->m_LevelText->active_self());
  // Played: a tap on its window closes it.
  ASSERT_TRUE(drv::click("Front/HeroLevelResultPopup/Window"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroLevelResultPopup>());
  HeroFastLevelPopup::OnOutputCallbackEvent.clear();
}

}  // namespace
