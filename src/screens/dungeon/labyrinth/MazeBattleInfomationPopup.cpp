/*
 * Fills the popup that comes before a labyrinth battle and sends the player into that battle.
 * InitMazeBattleByKey takes the reward and the enemies from MazeManager and passes them to
 * InitMazeBattle, which picks the battle row, stores it in BattleStageManager, and then fills the
 * texts, combat power, rewards and enemy slots. The reward scroll list holds no data: it asks for
 * rows by index through HandlerTableStageReward, which reads m_rewardList, so that list is
 * complete before the scroll list is updated.
 */
#include "screens/dungeon/labyrinth/MazeBattleInfomationPopup.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "screens/dungeon/BattleInfoTemplates.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

// Finds the row by the manager's enemy index, a different key from the chapter, floor and kind
// that InitMazeBattle uses. A miss is reported and null is passed on, so callers test the result.
const TableData::TableData_Mazebattle* MazeEnemyRow() {
  const TableData::TableData_Mazebattle* row =
      TableManager::Maze::Battle::Find(MazeManager::Instance()->m_enemyIndex);
  if (!row) MazeViews::DataFault("no battle row for the enemy index");
  return row;
}

}  // namespace

void MazeBattleInfomationPopup::InitMazeBattleByKey(const std::string& titleKey,
                                                    const std::string& infoKey) {
  MazeManager& maze = *MazeManager::Instance();
  InitMazeBattle(titleKey, infoKey, maze.GetBattleReward(), maze.GetEnemyBattleHeroList());
}

void MazeBattleInfomationPopup::InitMazeBattle(
    const std::string& titleKey, const std::string& infoKey, const Shared<D::SProperty>& reward,
    const SharedList<Shared<D::SConditionHero>>& enemyList) {
  MazeManager& maze = *MazeManager::Instance();
  // Every square type other than FINISH gives SEMI, so only the finish square can show the BOSS
  // row.
  const D::MazeEnemies kind =
      maze.GetCurrTileType() == TILE_TYPE::FINISH ? D::MazeEnemies::BOSS : D::MazeEnemies::SEMI;
  const TableData::TableData_Mazebattle* battle = TableManager::Maze::Battle::Find(
      AccountManager::Instance()->GetUserData().campaignchapter, maze.GetMazeStepNumber(), kind);
  if (!battle) MazeViews::DataFault("no battle row for the chapter and floor");
  // Stored even when the lookup failed, so a row left from an earlier battle does not remain as
  // the current one.
  BattleStageManager::Instance()->CurrentMazeBattleData = battle;
  if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(titleKey);
  if (LocalizeString* desc = m_descText.get()) desc->SetLocaleKey(infoKey);
  SetCP(enemyList);
  // InitRewardSetting returns early on a null reward, so without this clear a second opening could
  // show the rewards of the first.
  m_rewardList.clear();
  InitRewardSetting(reward);
  InitOtherTeams(enemyList);
  if (ScrollContent_StageReward* list = m_scrollContentStageReward.get()) {
    // The callback holds a Ref and tests it on each call, so a list that outlives the popup does
    // not reach a dead object.
    list->eventItemUpdate = [self = engine::Ref<MazeBattleInfomationPopup>(this)](
                                int32_t index, ItemTableRewardSlot* slot) {
      if (MazeBattleInfomationPopup* popup = self.get())
        popup->HandlerTableStageReward(index, slot);
    };
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
  }
}

// The row is looked up before the text is tested, so a missing row is reported even when the popup
// has no text to fill. Without a row the text is blanked rather than left with an old number.
void MazeBattleInfomationPopup::SetCP(const SharedList<Shared<D::SConditionHero>>& enemyList) {
  LocalizeString* text = m_cpText.get();
  const TableData::TableData_Mazebattle* row = MazeEnemyRow();
  if (!text) return;
  if (!row) {
    text->SetCustomText(std::string());
    return;
  }
  // Null enemies and table ids without a unit row are not counted. Of five entries with one null
  // and two of type MONSTER, the count is 2.
  int32_t monsters = 0;
  if (enemyList) {
    for (const auto& enemy : *enemyList) {
      const TableData::TableData_Unitbase* unit =
          enemy ? TableManager::Unit::Base::Find(enemy->tableid) : nullptr;
      if (unit && unit->UnitType == "MONSTER") ++monsters;
    }
  }
  text->SetCustomText(Helper_Currency::ChangeMeasureToNumber(
      Helper_Hero::GetFakeCp(row->CorrectionApply, row->View_Cp, monsters)));
}

void MazeBattleInfomationPopup::InitRewardSetting(const Shared<D::SProperty>& rewards) {
  if (!rewards) return;
  // The first ten currencies, then items, equipment and heroes, each kind in the bag's order.
  BattleInfoTemplates::AppendRecordRewards(m_rewardList, *rewards, 10,
                                           {D::Wealth::ITEM, D::Wealth::EQUIP, D::Wealth::HERO});
}

void MazeBattleInfomationPopup::InitOtherTeams(
    const SharedList<Shared<D::SConditionHero>>& enemyList) {
  // Hiding every slot first keeps enemies of a longer, earlier line-up from staying on screen.
  for (const auto& ref : m_heroMazes)
    if (HeroSlotMaze* slot = ref.get()) slot->object().set_active(false);
  if (!enemyList) return;
  const TableData::TableData_Mazebattle* row = MazeEnemyRow();
  // The surplus is reported and then cut off by the loop's second bound: seven enemies against
  // five slots fill slots 0 to 4.
  if (enemyList->size() > m_heroMazes.size()) MazeViews::DataFault("more enemies than enemy slots");
  for (size_t i = 0; i < enemyList->size() && i < m_heroMazes.size(); ++i) {
    const Shared<D::SConditionHero>& enemy = (*enemyList)[i];
    HeroSlotMaze* slot = m_heroMazes[i].get();
    // Slot i belongs to enemy i, so a skipped enemy leaves a gap and the later ones do not move
    // up. An enemy with no HP left is skipped in this way.
    if (!enemy || !slot || enemy->hp == 0) continue;
    // A temporary hero record for display, with only table id, grade and level set. With three
    // entries in ViewEnemyN_LV, enemies 0 to 2 take their level from the row and enemies 3 and 4
    // keep their own.
    auto hero = std::make_shared<D::SHero>();
    hero->tableid = enemy->tableid;
    hero->grade = enemy->grade;
    // A row shorter than the line-up shows the enemy's own level.
    hero->level = row && i < row->ViewEnemyN_LV.size() ? row->ViewEnemyN_LV[i] : enemy->level;
    BattleInfoTemplates::ShowEnemy(*slot, *enemy, hero, Battle::GameModeType::MAZE);
  }
}

// The line-up is read from the manager again at the press, not kept from InitMazeBattle.
void MazeBattleInfomationPopup::OnClick_BattleStart() {
  BattleStageManager::Instance()->GoToBattleSceneForMaze(
      MazeManager::Instance()->GetEnemyBattleHeroList());
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

void MazeBattleInfomationPopup::HandlerTableStageReward(int32_t index, ItemTableRewardSlot* slot) {
  // The sign is tested before the cast, because a negative index turned into size_t would become a
  // huge number.
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  slot->InitializeBox(m_rewardList[static_cast<size_t>(index)]);
}

void MazeBattleInfomationPopup::Register() {
  // The enemy slots' template.
  TroopTemplates::Register();
  engine::TemplateRegistry::add("UI/Popup/MazeBattleInfomationPopup",
                                BattleInfoTemplates::Build<MazeBattleInfomationPopup>);
  // The name InitMazeBattle is bound to the by-key version, so a call by name passes the two text
  // keys only.
  GuiManager::RegisterWindow<MazeBattleInfomationPopup>()
      .method("InitMazeBattle", &MazeBattleInfomationPopup::InitMazeBattleByKey)
      .method("OnClick_BattleStart", &MazeBattleInfomationPopup::OnClick_BattleStart);
}
