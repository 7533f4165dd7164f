/*
 * Shows an enemy line-up with its power and rewards, and either starts the fight or declines it.
 * Register installs the hook through which dungeon code opens the popup; the hook gathers texts,
 * rewards and enemies from DungeonManager and hands them to InitPopup. InitPopup fills the labels,
 * the enemy slots and the reward list, whose rows are bound on demand by HandlerTableStageReward
 * from m_rewardList. The stored game mode decides where the start button leads and whether closing
 * shows a toast.
 */
#include "screens/dungeon/ConditionBattleInfomationPopup.h"

#include <string>
#include <utility>

#include "battle/Helper_Hero.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "screens/dungeon/BattleInfoTemplates.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

void ConditionBattleInfomationPopup::InitPopup(const std::string& titleKey,
                                               const std::string& infoKey, RewardList rewardList,
                                               const EnemyList& enemyList,
                                               Battle::GameModeType gameModeType,
                                               std::function<void()> exitCallBack) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Set before InitOtherTeams, which passes the mode on to the enemy slots.
  m_gameModeType = gameModeType;
  if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(titleKey);
  if (LocalizeString* desc = m_descText.get()) desc->SetLocaleKey(infoKey);
  SetCP(enemyList);
  // Has to be in place before TryListUpdate below, because the row binder reads m_rewardList and
  // not the parameter.
  m_rewardList = std::move(rewardList);
  InitOtherTeams(enemyList);
  if (engine::ui::ScrollRect* scroll = m_DescriptionScroll.get())
    scroll->set_vertical_normalized_position(1.0f);
  if (ScrollContent_StageReward* list = m_scrollContentStageReward.get()) {
    // The callback holds a Ref and looks the popup up at each call, so a row update that arrives
    // after the popup is gone does nothing.
    list->eventItemUpdate = [self = engine::Ref<ConditionBattleInfomationPopup>(this)](
                                int32_t index, ItemTableRewardSlot* slot) {
      if (ConditionBattleInfomationPopup* popup = self.get())
        popup->HandlerTableStageReward(index, slot);
    };
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
  }
  m_exitCallBack = std::move(exitCallBack);
}

void ConditionBattleInfomationPopup::InitPopup(const std::string& titleKey,
                                               const std::string& infoKey,
                                               const Shared<ZKShare::Define::SProperty>& rewards,
                                               const EnemyList& enemyList,
                                               Battle::GameModeType gameModeType,
                                               std::function<void()> exitCallBack) {
  // Fills m_rewardList, which is then moved into the other overload's by-value parameter and moved
  // back into the member there. The parameter is a separate object, so the list survives the round
  // trip.
  InitRewardSetting(rewards);
  InitPopup(titleKey, infoKey, std::move(m_rewardList), enemyList, gameModeType,
            std::move(exitCallBack));
}

void ConditionBattleInfomationPopup::InitRewardSetting(
    const Shared<ZKShare::Define::SProperty>& rewards) {
  using W = ZKShare::Define::Wealth;
  m_rewardList.clear();
  if (!rewards) return;
  // 13 covers the whole CurrencyOrder table; a smaller number would cut currencies off its end.
  // With gold 100, star 0 and crystal 5 the list gets gold, then crystal. The kinds in the braces
  // set the display order of what follows.
  BattleInfoTemplates::AppendRecordRewards(m_rewardList, *rewards, 13,
                                           {W::ITEM, W::EQUIP, W::ARTIFACT, W::SKIN, W::HERO});
}

void ConditionBattleInfomationPopup::SetCP(const EnemyList& enemyList) {
  LocalizeString* text = m_cpText.get();
  if (!text) return;
  const Shared<ZKShare::Define::SStatBonus> bonus =
      BattleStageManager::Instance()->GetCurrentStatBonus(false);
  // Without an enemy list the sum stays 0 and the label still gets a text, so no power of an
  // earlier fight remains on show.
  int64_t power = 0;
  if (enemyList)
    for (const auto& enemy : *enemyList) power += Helper_Hero::GetTotalPowerHero(enemy, bonus, 0);
  text->SetCustomText(Helper_Currency::ChangeMeasureToNumber(power));
}

void ConditionBattleInfomationPopup::InitOtherTeams(const EnemyList& enemyList) {
  // Every slot is hidden first, so a popup filled a second time keeps no enemy of the previous
  // line-up, even when the new list is null.
  for (const auto& ref : m_heroMazes)
    if (HeroSlotMaze* slot = ref.get()) slot->object().set_active(false);
  if (!enemyList) return;
  // Surplus enemies get no slot but still count in SetCP. With seven enemies the warning is
  // logged, the first five are considered for slots and the power covers seven.
  if (enemyList->size() > m_heroMazes.size())
    engine::log::warning("data fault: dungeon battle has more enemies than enemy slots");
  for (size_t i = 0; i < enemyList->size() && i < m_heroMazes.size(); ++i) {
    const Shared<ZKShare::Define::SConditionHero>& enemy = (*enemyList)[i];
    HeroSlotMaze* slot = m_heroMazes[i].get();
    // Enemy i belongs to slot i, so a skipped enemy leaves a gap and the others do not move up.
    // With HP 50, 0 and 30, slots 0 and 2 show and slot 1 stays hidden.
    if (!enemy || !slot || enemy->hp == 0) continue;
    // The slot takes a hero record, so a fresh one is made from the enemy's identity, grade, level
    // and equipment. The carried HP and MP are not copied; ShowEnemy reads them from the enemy
    // itself.
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->tableid = enemy->tableid;
    hero->grade = enemy->grade;
    hero->level = enemy->level;
    hero->equips = enemy->equips;
    BattleInfoTemplates::ShowEnemy(*slot, *enemy, hero, m_gameModeType);
  }
}

void ConditionBattleInfomationPopup::OnClick_BattleStart() {
  BattleStageManager* battle = BattleStageManager::Instance();
  if (m_gameModeType == Battle::GameModeType::DUNGEON) {
    DungeonManager* dungeon = DungeonManager::Instance();
    battle->GoToBattleSceneForDungeon(dungeon->m_enemyBattleHeroList, dungeon->GetStageBattleID());
  } else if (m_gameModeType == Battle::GameModeType::MAZE) {
    battle->GoToBattleSceneForMaze(MazeManager::Instance()->m_enemyBattleHeroList);
  } else {
    // The base call skips this class's OnExit, so a mode without a battle here closes with neither
    // the back sound nor the exit callback.
    GuiBase::OnExit();
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

void ConditionBattleInfomationPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  if (m_gameModeType == Battle::GameModeType::DUNGEON)
    GuiManager::Instance()->ShowToastMessage("toast_dungeon_tile_battle", 1.0f,
                                             {0, DefineDungeon::DUNGEON_TOAST_Y, 0}, {});
  // Runs last, after the window has been told to close. The check is needed because calling an
  // empty std::function throws.
  if (m_exitCallBack) m_exitCallBack();
}

void ConditionBattleInfomationPopup::HandlerTableStageReward(int32_t index,
                                                             ItemTableRewardSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  slot->InitializeBox(m_rewardList[static_cast<size_t>(index)]);
}

void ConditionBattleInfomationPopup::Register() {
  DungeonFunction::Windows().battleInfo = [](DefineDungeon::TILETYPE kind,
                                             DungeonFunction::Continue onExit) {
    auto* popup = GuiManager::IsQuitting()
                      ? nullptr
                      : GuiManager::Instance()->Show<ConditionBattleInfomationPopup>(
                            GuiManager::ELayerType::Front, true);
    if (!popup) {
      // With no popup there is no close button to run the callback later, so it runs at once and
      // the caller can go on.
      if (onExit) onExit();
      return;
    }
    const DungeonManager* dungeon = DungeonManager::Instance();
    const TableData::TableData_Dungeon* row = TableManager::Dungeon::Find(dungeon->GetDungeonID());
    // A missing dungeon row gives empty text keys and the popup still opens. A boss tile takes the
    // boss rewards, any other kind the normal battle rewards.
    popup->InitPopup(row ? row->BattleTilePopupTitle : std::string(),
                     row ? row->BattleTilePopupDesc : std::string(),
                     kind == DefineDungeon::TILETYPE::BATTLEBOSS ? dungeon->GetBattleBossRewards()
                                                                 : dungeon->GetBattleRewards(),
                     dungeon->m_enemyBattleHeroList, Battle::GameModeType::DUNGEON,
                     std::move(onExit));
  };
  // Build instantiates TroopTemplates::kMazeSlot for the enemy slots, so the troop templates are
  // registered along with the popup.
  TroopTemplates::Register();
  engine::TemplateRegistry::add("UI/Popup/ConditionBattleInfomationPopup",
                                BattleInfoTemplates::Build<ConditionBattleInfomationPopup>);
  GuiManager::RegisterWindow<ConditionBattleInfomationPopup>();
}
