// The battle tile's popup through the UI driver: enemies without HP left stay hidden in their
// slots, the start button of a mode without a battle entry only closes, and closing declines the
// fight with the dungeon's toast in DUNGEON mode and the exit callback once per close.

#include "screens/dungeon/ConditionBattleInfomationPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonScreenFixture.h"
#include "engine/base/enum.h"
#include "engine/ui/driver.h"
#include "tables/rewards/Helper_Reward.h"

namespace dungeontest {
namespace {

namespace drv = engine::ui::driver;
using Mode = Battle::GameModeType;

Shared<D::SConditionHero> Enemy(int32_t tableId, int32_t hp) {
  auto enemy = std::make_shared<D::SConditionHero>();
  enemy->tableid = tableId;
  enemy->grade = 1;
  enemy->level = 5;
  enemy->hp = hp;
  enemy->mp = 0;
  return enemy;
}

class ConditionBattlePopupTest : public DungeonScreenTest {
 protected:
  ConditionBattleInfomationPopup* Open(Mode mode) {
    auto* popup = GuiManager::Instance()->Show<ConditionBattleInfomationPopup>(
        GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    auto enemies = std::make_shared<std::vector<Shared<D::SConditionHero>>>(
        std::vector<Shared<D::SConditionHero>>{Enemy(300, 50), Enemy(300, 0), Enemy(300, 20)});
    popup->InitPopup("battle_title", "battle_desc",
                     {Helper_Reward::MakeCurrency(D::Currency::GOLD, 5)}, enemies, mode,
                     [this] { exits++; });
    return popup;
  }
  int32_t exits = 0;
};

TEST_F(ConditionBattlePopupTest, EnemiesWithoutHpStayHiddenInTheirSlots) {
  ConditionBattleInfomationPopup* popup = Open(Mode::DUNGEON);
  ASSERT_NE(popup, nullptr);
  std::vector<bool> shown;
  for (const auto& slot : popup->m_heroMazes) shown.push_back(slot && slot->object().active_self());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(popup->m_titleText->Key(), "battle_title");
  EXPECT_EQ(popup->m_rewardList.size(), 1u);
}

TEST_F(ConditionBattlePopupTest, ClosingDeclinesWithTheDungeonsToastOnlyInDungeonMode) {
  // The toast outlives the popups, so the mode without one comes first.
  for (const Mode mode : {Mode::MAZE, Mode::DUNGEON}) {
    SCOPED_TRACE(std::string(engine::enum_name(mode)));
    exits = 0;
    GuiManager::ClearAll();
    ConditionBattleInfomationPopup* popup = Open(mode);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(drv::click(popup->object().find("Frame/Close")));
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConditionBattleInfomationPopup>());
    EXPECT_EQ(exits, 1);
    if (mode == Mode::DUNGEON) {
      EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "toast_dungeon_tile_battle");
    } else {
      EXPECT_NE(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "toast_dungeon_tile_battle");
    }
  }
}

TEST_F(ConditionBattlePopupTest, StartInAModeWithoutABattleEntryOnlyCloses) {
  ConditionBattleInfomationPopup* popup = Open(Mode::CAMPAIN);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(popup->object().find("Frame/BattleStart")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConditionBattleInfomationPopup>());
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(drv::visible("Front/ToastMessagePopup"));
}

}  // namespace
}  // namespace dungeontest
