// The battle tile's popup through the UI driver: enemies without HP left stay hidden in their
// slots, the start button goes to the battle of the dungeon and the labyrinth and only closes in
// another mode, closing declines the fight with the dungeon's toast in DUNGEON mode and the exit
// callback once per close, a reward record lists its rewards in the popup's order, and the
// dungeon's battle tiles open the popup through the tile windows.

#include "screens/dungeon/ConditionBattleInfomationPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonScreenFixture.h"
#include "battle/Helper_Hero.h"
#include "engine/base/enum.h"
#include "engine/ui/driver.h"
#include "screens/dungeon/DungeonFunction.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/ToastMessagePopup.h"

namespace dungeontest {
namespace {

namespace drv = engine::ui::driver;
using Mode = Battle::GameModeType;

// Only the table id and the HP vary. Grade and level are fixed, so two enemies with the same id
// have the same power, which the power test below relies on when it expects three times the power
// of one.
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
  // Shows the popup on the front layer and fills it with one gold reward, three enemies and a
  // callback that counts into exits. A failed Show is recorded with EXPECT, because ASSERT cannot
  // be used in a function that returns a value, and null is returned, so callers check the pointer
  // before using it.
  ConditionBattleInfomationPopup* Open(Mode mode) {
    auto* popup = GuiManager::Instance()->Show<ConditionBattleInfomationPopup>(
        GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    // The enemy with 0 HP stands in the middle on purpose: a popup that closed the gap would fill
    // the first two slots instead of the first and the third.
    auto enemies = std::make_shared<std::vector<Shared<D::SConditionHero>>>(
        std::vector<Shared<D::SConditionHero>>{Enemy(300, 50), Enemy(300, 0), Enemy(300, 20)});
    popup->InitPopup("battle_title", "battle_desc",
                     {Helper_Reward::MakeCurrency(D::Currency::GOLD, 5)}, enemies, mode,
                     [this] { exits++; });
    return popup;
  }
  // Counts the exit callbacks over all openings of a test, so a test that opens the popup in a
  // loop sets it back to 0 in each round.
  int32_t exits = 0;
};

TEST_F(ConditionBattlePopupTest, EnemiesWithoutHpStayHiddenInTheirSlots) {
  ConditionBattleInfomationPopup* popup = Open(Mode::DUNGEON);
  ASSERT_NE(popup, nullptr);
  std::vector<bool> shown;
  // A slot that is null counts as hidden, the same as an inactive one.
  for (const auto& slot : popup->m_heroMazes) shown.push_back(slot && slot->object().active_self());
  // Slots 0 and 2 hold the enemies with 50 and 20 HP, slot 1 the one with 0 HP, and slots 3 and 4
  // have no enemy in a line-up of three.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(popup->m_titleText->Key(), "battle_title");
  EXPECT_EQ(popup->m_rewardList.size(), 1u);
  // The description starts from its top at each opening.
  popup->m_DescriptionScroll->set_vertical_normalized_position(0.0f);
  // The result is not needed: the next check reads the first pointer and so also relies on the
  // second Show reusing the same popup object.
  Open(Mode::DUNGEON);
  EXPECT_FLOAT_EQ(popup->m_DescriptionScroll->vertical_normalized_position(), 1.0f);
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
    // The callback runs in both modes; only the toast depends on the mode.
    EXPECT_EQ(exits, 1);
    if (mode == Mode::DUNGEON) {
      EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "toast_dungeon_tile_battle");
    } else {
      EXPECT_NE(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "toast_dungeon_tile_battle");
    }
  }
}

// The shown power adds up every enemy of the line-up, those without HP left too, and the toast of
// a declined dungeon fight stands raised above its usual place.
TEST_F(ConditionBattlePopupTest, ThePowerCountsEveryEnemyAndTheDeclineToastStandsRaised) {
  auto group = registrytest::MakeMinimalGroup();
  // Removes the rows the minimal group brings, so the coefficients set below are in the only row
  // of the table.
  group->BasicTable->List.clear();
  auto basic = registrytest::AddRow(group->BasicTable);
  basic->ATTC_HP_COEF = 1;
  basic->ATTC_ATK_COEF = 2;
  auto unit = registrytest::AddRow(group->UnitBaseTable);
  // 300 is the id that Open gives its three enemies, so this row supplies their stats.
  unit->Index = unit->ID = 300;
  unit->UnitType = "MONSTER";
  unit->Enable = true;
  unit->HP = 100;
  unit->ATK = 50;
  // The tables have to be in place before the power is computed and before the popup opens, since
  // both results are compared with each other.
  ASSERT_TRUE(TableManager::Init(group).ok());
  // The expected value comes from the game's own helper, so the test fixes how the popup adds up
  // the powers and not the formula for a single enemy.
  const int64_t one = Helper_Hero::GetTotalPowerHero(Enemy(300, 50), nullptr, 0);
  // With a power of 0 the sum would be 0 however many enemies were counted, and the comparison
  // below would prove nothing.
  ASSERT_GT(one, 0);
  ConditionBattleInfomationPopup* popup = Open(Mode::DUNGEON);
  ASSERT_NE(popup, nullptr);
  // Three equal enemies, the second without HP left.
  EXPECT_EQ(popup->m_cpText->GetText(), Helper_Currency::ChangeMeasureToNumber(3 * one));

  // The toast is given the key, which it shows in the player's language.
  texts_["toast_dungeon_tile_battle"] = "The fight waits.";
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Close")));
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "The fight waits.");
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->Key(), "toast_dungeon_tile_battle");
  // The raise is measured from the toast's own default position: x stays as it is and y differs by
  // exactly DUNGEON_TOAST_Y.
  const engine::Vec3 usual = toast->m_defaultAnchoredPosition;
  EXPECT_FLOAT_EQ(toast->m_ParentTransform->anchored_position.x, usual.x);
  EXPECT_FLOAT_EQ(toast->m_ParentTransform->anchored_position.y,
                  usual.y + DefineDungeon::DUNGEON_TOAST_Y);
}

TEST_F(ConditionBattlePopupTest, StartInAModeWithoutABattleEntryOnlyCloses) {
  ConditionBattleInfomationPopup* popup = Open(Mode::CAMPAIN);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(popup->object().find("Frame/BattleStart")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConditionBattleInfomationPopup>());
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(drv::visible("Front/ToastMessagePopup"));
}

TEST_F(ConditionBattlePopupTest, StartGoesToTheBattleOfTheDungeonAndTheLabyrinth) {
  std::vector<bool> loads;
  // Replaces the scene change with a recorder, so the start button can be pressed without loading
  // a battle. The recorder refers to the local vector and must not be called once the test has
  // ended.
  BattleSetupServices::GotoBattleScene = [&](bool noLoadingPage) {
    loads.push_back(noLoadingPage);
  };
  for (const Mode mode : {Mode::DUNGEON, Mode::MAZE}) {
    SCOPED_TRACE(std::string(engine::enum_name(mode)));
    loads.clear();
    exits = 0;
    // Set to a mode that neither round uses, so a match after the click shows that the start
    // button itself wrote the mode.
    BattleStageManager::Instance()->CurrentGameMode = Mode::CAMPAIN;
    ConditionBattleInfomationPopup* popup = Open(mode);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(drv::click(popup->object().find("Frame/BattleStart")));
    EXPECT_EQ(BattleStageManager::Instance()->CurrentGameMode, mode);
    // One element means exactly one scene change, and its value false means that the loading page
    // was not switched off.
    EXPECT_EQ(loads, std::vector<bool>{false});
    // Starting is not declining: no exit callback.
    EXPECT_EQ(exits, 0);
  }
  BattleSetupServices::GotoBattleScene = nullptr;
}

// The record is filled in a different order from the one expected: PVECOIN2 goes in before GOLD
// and the pass point last, yet GOLD precedes PVECOIN2 and the pass point leads. The order
// therefore comes from the popup and not from the order of adding.
TEST_F(ConditionBattlePopupTest, ARewardRecordListsPassPointsThirteenCurrenciesThenEachKind) {
  auto bag = std::make_shared<D::SProperty>();
  bag->AddHero(300, 2, 1);
  bag->AddSkin(4);
  bag->AddArtifact(9, 0);
  bag->AddEquip(5, 0);
  bag->AddItem(101, 2);
  ASSERT_TRUE(bag->AddCurrency(D::Currency::PVECOIN2, 7).ok());
  ASSERT_TRUE(bag->AddCurrency(D::Currency::DUNGEONCOIN, 4).ok());
  // A currency with amount 0 is left out of the list, so STAR does not appear among the expected
  // lines.
  ASSERT_TRUE(bag->AddCurrency(D::Currency::STAR, 0).ok());
  ASSERT_TRUE(bag->AddCurrency(D::Currency::GOLD, 3).ok());
  bag->AddPassPoint("dailyquestpoint", 6);
  auto* popup = GuiManager::Instance()->Show<ConditionBattleInfomationPopup>(
      GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitPopup("t", "d", bag, nullptr, Mode::DUNGEON, nullptr);
  std::vector<std::string> listed;
  for (const Rewards& r : popup->m_rewardList) {
    std::string line(engine::enum_name(r.wealth));
    // Only currencies carry their type and amount into the line; the other kinds are compared by
    // name alone.
    if (r.wealth == D::Wealth::CURRENCY)
      line += " " + std::string(engine::enum_name(r.Currency.CurrencyType)) + " " +
              std::to_string(r.Currency.Amount);
    listed.push_back(line);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"RESETPOINT", "CURRENCY GOLD 3",
                                              "CURRENCY DUNGEONCOIN 4", "CURRENCY PVECOIN2 7",
                                              "ITEM", "EQUIP", "ARTIFACT", "SKIN", "HERO"}));
  // One pass point, three currencies and five other kinds make nine, and the scroll list has to
  // agree with the reward list.
  EXPECT_EQ(popup->m_scrollContentStageReward->itemCount(), 9);
  // No record lists nothing.
  popup->InitPopup("t", "d", Shared<D::SProperty>(), nullptr, Mode::DUNGEON, nullptr);
  // The same popup held nine rewards a moment ago, so this also shows that a new InitPopup
  // replaces the old list instead of adding to it.
  EXPECT_TRUE(popup->m_rewardList.empty());
}

TEST_F(ConditionBattlePopupTest, TheDungeonsBattleTilesOpenThePopupWithTheirRewards) {
  Start();
  // The table hands out its rows as const; the cast lets the test write the title and description
  // that the tile's popup is expected to show.
  auto& row = const_cast<TableData::TableData_Dungeon&>(*TableManager::Dungeon::Find(1));
  row.BattleTilePopupTitle = "battle_tile_title";
  row.BattleTilePopupDesc = "battle_tile_desc";
  // The opener below receives only the tile kind and a callback, so the line-up has to be in the
  // dungeon manager before it is called.
  dungeon().m_enemyBattleHeroList = std::make_shared<std::vector<Shared<D::SConditionHero>>>(
      std::vector<Shared<D::SConditionHero>>{Enemy(300, 10)});
  struct Case {
    T kind;
    std::vector<D::Wealth> rewards;
  };
  const Case cases[] = {
      {T::BATTLE, {D::Wealth::CURRENCY, D::Wealth::CURRENCY}},
      {T::BATTLEBOSS, {D::Wealth::CURRENCY, D::Wealth::DUNGEONITEM}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::enum_name(c.kind)));
    GuiManager::ClearAll();
    int32_t declined = 0;
    const auto& open = DungeonFunction::Windows().battleInfo;
    ASSERT_TRUE(open);
    open(c.kind, [&declined] { declined++; });
    auto* popup = GuiManager::Instance()->Find<ConditionBattleInfomationPopup>();
    ASSERT_NE(popup, nullptr);
    // Finding the popup does not prove that it is on screen, so its visibility is checked
    // separately.
    ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ConditionBattleInfomationPopup>());
    EXPECT_EQ(popup->m_titleText->Key(), "battle_tile_title");
    EXPECT_EQ(popup->m_descText->Key(), "battle_tile_desc");
    EXPECT_EQ(popup->m_gameModeType, Mode::DUNGEON);
    std::vector<D::Wealth> kinds;
    for (const Rewards& r : popup->m_rewardList) kinds.push_back(r.wealth);
    // Compares kinds and their order only, not amounts: a BATTLE tile lists two currencies, a
    // BATTLEBOSS tile a currency and then a dungeon item.
    EXPECT_EQ(kinds, c.rewards);
    EXPECT_TRUE(popup->m_heroMazes[0]->object().active_self());
    ASSERT_TRUE(drv::click(popup->object().find("Frame/Close")));
    // The callback given to the opener reaches the popup as its exit callback, so one close counts
    // one decline.
    EXPECT_EQ(declined, 1);
  }
}

}  // namespace
}  // namespace dungeontest
