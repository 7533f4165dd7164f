/*
 * Shows one floor's rewards and the records of players who cleared it, and holds the slot code
 * shared by tower player rows. Register installs the hook through which the floor screen hands
 * over records, reward text and battle id; LoadStageInfo stores them and resizes two lists, whose
 * callbacks fill the rows from the stored data by index. Those callbacks are attached once in
 * OnCreate, so they must be in place before the first load.
 */
#include "screens/tower/TowerStageInformationPopup.h"

#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "screens/tower/StageTowerPopup.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

// ---- TowerUserSlotBase --------------------------------------------------------------------------

void TowerUserSlotBase::InitUserInfo(int64_t playerID, int32_t /*iconTableID*/,
                                     const std::string& nickname, int32_t level, int32_t floor,
                                     const std::string& profileIDs) {
  // The power block starts hidden on every fill, so SetCombatPower has to come after this call; in
  // the other order the power would vanish again.
  if (engine::SceneObject* block = m_obCombat.get()) block->set_active(false);
  // Escaping makes markup characters in a player's name appear as text instead of styling the
  // label.
  if (LocalizeString* label = m_cNickName.get()) label->SetCustomText(RichText::Escape(nickname));
  if (PlayerProfileSlot* slot = m_cHeroCustomProfileSlot.get()) {
    // The floor is captured when the slot is filled, but the faction is read from the manager only
    // at the tap, so it is the one selected at that moment.
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, playerID, profileIDs, level, 0),
        [floor](const PlayerProfileInfo& info) {
          Helper_Account::HandlerOpenProfile(
              info.playerid, StagetowerManager::Instance()->GetCurFactionToInt(), floor);
        },
        false);
  }
}

void TowerUserSlotBase::SetCombatPower(int64_t power) {
  if (engine::SceneObject* block = m_obCombat.get()) block->set_active(true);
  if (LocalizeString* label = m_cCombatPower.get())
    label->SetCustomText(Helper_Currency::ChangeMeasureToNumber(power));
}

// ---- TowerStageInformationPopup -----------------------------------------------------------------

void TowerStageInformationPopup::OnCreate() {
  if (auto* list = m_cScrollContentStageReward.get()) {
    list->eventItemUpdate = [this](int32_t index, ItemTableRewardSlot* slot) {
      HandlerStageReward(index, slot);
    };
  }
  if (auto* list = m_cScrollContentTowerUserinfo.get()) {
    list->eventItemUpdate = [this](int32_t index, TowerUserInfoEntity* row) {
      HandlerTowerUserInfo(index, row);
    };
  }
}

void TowerStageInformationPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void TowerStageInformationPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// The battle id and the records are stored before the list is resized, because
// HandlerTowerUserInfo reads both for each row.
void TowerStageInformationPopup::LoadStageInfo(StagetowerManager::Records records,
                                               const std::string& reward, int32_t battleID) {
  // The parameter is emptied by this move, so the rest of the method must use the member.
  m_tTowerRecords = std::move(records);
  m_nBattleID = battleID;
  // Reward text that yields no result becomes an empty list, which clears the rewards of the floor
  // shown before.
  LoadRewards(Helper_Reward::ReturnRewards(reward, 0, 0).value_or(RewardList{}));
  // A null records pointer counts as zero records and brings up the no-record label, just like an
  // empty list.
  const int32_t count = m_tTowerRecords ? static_cast<int32_t>(m_tTowerRecords->size()) : 0;
  if (auto* list = m_cScrollContentTowerUserinfo.get()) list->TryListUpdate(count);
  if (engine::SceneObject* label = m_NoRecordText.get()) label->set_active(count == 0);
  // Keeps the manager's replay data in step with the floor shown last, with the same records,
  // reward text and battle id.
  StagetowerManager::Instance()->SetLastReplayTowerData(m_tTowerRecords, reward, battleID);
}

// The member is replaced before the resize, since HandlerStageReward looks up each slot's reward
// in it.
void TowerStageInformationPopup::LoadRewards(RewardList rewards) {
  m_tRewards = std::move(rewards);
  if (auto* list = m_cScrollContentStageReward.get())
    list->TryListUpdate(static_cast<int32_t>(m_tRewards.size()));
}

void TowerStageInformationPopup::HandlerTowerUserInfo(int32_t index, TowerUserInfoEntity* row) {
  // The records pointer may be null here, so it is tested before its size is read.
  if (!row || !m_tTowerRecords || index < 0 ||
      static_cast<size_t>(index) >= m_tTowerRecords->size())
    return;
  row->InitTowerUserInfo(m_nBattleID, (*m_tTowerRecords)[static_cast<size_t>(index)]);
}

void TowerStageInformationPopup::HandlerStageReward(int32_t index, ItemTableRewardSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_tRewards.size()) return;
  slot->InitializeBox(m_tRewards[static_cast<size_t>(index)]);
}

// ---- The templates ------------------------------------------------------------------------------

namespace {

void BuildRecordRow(engine::SceneObject& root) {
  auto* row = root.add_component<TowerUserInfoEntity>();
  VictoryUserTemplates::BuildRow(root, *row);
  // The row type has its own widget fields beside those inherited from TowerUserSlotBase. Pointing
  // the inherited ones at the same widgets lets InitUserInfo and SetCombatPower work on this row,
  // and it must follow BuildRow, which supplies them.
  row->m_cNickName = row->m_Nickname;
  row->m_cCombatPower = row->m_CombatPower;
  // Here the power label's own object serves as the block, so hiding the block hides just that
  // label.
  row->m_obCombat = &row->m_CombatPower->object();
  row->m_cHeroCustomProfileSlot = row->m_PlayerSlot;
}

void BuildFloorRecordsPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<TowerStageInformationPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1400});
  PopupTemplates::Label(*frame, "Title", {0, 640}, {700, 80})
      ->SetLocaleKey("ui_localize_clear_record");
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, 460}, {880, 160}, TowerStageInformationPopup::kRewardSlot, 1);
  // Rewards scroll sideways in their 160 high strip; the records list below keeps its default
  // direction.
  rewards->scrollType = ScrollContent<>::ScrollType::Horizontal;
  popup->m_cScrollContentStageReward = rewards;
  popup->m_cScrollContentTowerUserinfo =
      PopupTemplates::ScrollList<ScrollContent_TowerUserInfoEntity>(
          *frame, "Records", {0, -120}, {880, 960}, TowerStageInformationPopup::kRecordRow, 1);
  LocalizeString* none = PopupTemplates::Label(*frame, "NoRecord", {0, -120}, {700, 80});
  none->SetLocaleKey("ui_localize_no_record");
  // The label's object is stored, not the label, because LoadStageInfo only switches it on and
  // off.
  popup->m_NoRecordText = &none->object();
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 640}, &label)
      ->on_click.add(popup, &TowerStageInformationPopup::OnExit);
}

}  // namespace

void TowerStageInformationPopup::Register() {
  // The lists ask for their rows by these two names, so the names here and in
  // BuildFloorRecordsPopup must stay the same.
  engine::TemplateRegistry::add(kRewardSlot, ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add(kRecordRow, BuildRecordRow);
  engine::TemplateRegistry::add("UI/Popup/TowerStageInformationPopup", BuildFloorRecordsPopup);
  GuiManager::RegisterWindow<TowerStageInformationPopup>();
  TowerFloorHooks::LoadStageInformation = [](GuiBase* shown, StagetowerManager::Records records,
                                             std::string reward, int32_t battle) {
    // The hook receives a plain GuiBase pointer; a null pointer or a window of another type fails
    // the cast, and the data is dropped.
    if (auto* popup = dynamic_cast<TowerStageInformationPopup*>(shown))
      popup->LoadStageInfo(std::move(records), reward, battle);
  };
}
