/*
 * Lists the missions of one boss and lets the player take their rewards. InitPopup keeps the boss
 * index, hooks up the row handler and the daily change, and loads the manager's mission list;
 * HandleRow then joins each mission with its table row. Taking a reward sends a request through
 * the manager, and OnTaken reloads the list and sets the red dot anew. Unbind undoes the hooks and
 * is called on every way out shown here, so it may run more than once.
 */
#include "screens/worldboss/WorldBossMissionPopup.h"

#include <utility>

#include "account/TimeEventManager.h"
#include "battle/presentation/ButtonSound.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- The popup ----

void WorldBossMissionPopup::InitPopup(int32_t index) {
  // A popup that is filled again first drops its old registration, so the daily change isn't
  // registered twice.
  Unbind();
  if (auto* list = m_scrollContent.get()) {
    // The handler holds this popup's pointer, which is why Unbind clears it when the popup leaves
    // or is deleted.
    list->eventItemUpdate = [this](int32_t i, TriggerMissionEntity* row) { HandleRow(i, row); };
  }
  TimeEventManager::OnDailyChange.add(this, &WorldBossMissionPopup::HandleDailyChange);
  m_bound = true;
  m_bossIndex = index;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_worldBossMissionList = WorldBossManager::Instance()->GetMissionList();
  if (auto* list = m_scrollContent.get()) {
    // A missing mission list gives 0 rows rather than an error.
    list->TryListUpdate(
        m_worldBossMissionList ? static_cast<int32_t>(m_worldBossMissionList->size()) : 0);
    if (list->scrollRect) list->scrollRect->set_vertical_normalized_position(1.0f);
  }
}

void WorldBossMissionPopup::HandleRow(int32_t index, TriggerMissionEntity* row) {
  // The row number comes from the scroll list, while OnTaken can replace the missions, so it is
  // checked against the present list.
  if (!row || !m_worldBossMissionList || index < 0 ||
      static_cast<size_t>(index) >= m_worldBossMissionList->size())
    return;
  const Shared<D::SMainQuest> mission = (*m_worldBossMissionList)[static_cast<size_t>(index)];
  if (!mission) return;
  const TableData::TableData_Worldbossmission* found = nullptr;
  for (const auto& candidate :
       WorldBossManager::Instance()->GetWorldBossMissionTableData(m_bossIndex)) {
    // Both numbers have to match, since one mission index can have several steps: mission 3 at
    // step 2 takes the row with Index 3 and MissionStep 2, not the one for step 1.
    if (candidate && candidate->Index == mission->index &&
        candidate->MissionStep == mission->step) {
      found = candidate.get();
      break;
    }
  }
  RewardList rewards;
  if (found)
    rewards = Helper_Reward::ReturnRewards(found->MissionReward, 0, 0).value_or(RewardList{});
  const int32_t missionIndex = mission->index;
  // The button's callback keeps copies of the row number and the mission index, so it doesn't
  // depend on the local mission record.
  row->InitEntity(true, found ? found->Trigger : std::string(), mission->score,
                  mission->status == engine::to_underlying(D::MainQuestStatus::NO_MORE),
                  std::move(rewards), [this, index, missionIndex] {
                    WorldBossManager::Instance()->Send_Take(index, m_bossIndex, missionIndex,
                                                            [this] { OnTaken(); });
                  });
}

void WorldBossMissionPopup::OnTaken() {
  WorldBossManager& boss = *WorldBossManager::Instance();
  // The list is fetched again instead of reusing the held one. Unlike InitPopup, this update
  // doesn't set the scroll position.
  m_worldBossMissionList = boss.GetMissionList();
  if (auto* list = m_scrollContent.get())
    list->TryListUpdate(
        m_worldBossMissionList ? static_cast<int32_t>(m_worldBossMissionList->size()) : 0);
  // The flag is cleared first and raised again if a completed mission is still waiting. With two
  // completed missions, taking one leaves the dot on; taking the second turns it off.
  boss.SetMissionReddot(m_bossIndex, false);
  if (m_worldBossMissionList) {
    for (const auto& mission : *m_worldBossMissionList) {
      if (mission && mission->status == engine::to_underlying(D::MainQuestStatus::COMPLETED))
        boss.SetMissionReddot(m_bossIndex, true);
    }
  }
  // The refresh comes last so that the dots are redrawn from the final flag.
  RedDotManager::Refresh(RedDotType::WORLDBOSS);
}

void WorldBossMissionPopup::OnExit() {
  Unbind();
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void WorldBossMissionPopup::Unbind() {
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  // Only a registration that was made is removed, so a call before InitPopup or a second one after
  // closing has no effect on the event.
  if (m_bound)
    TimeEventManager::OnDailyChange.remove(this, &WorldBossMissionPopup::HandleDailyChange);
  m_bound = false;
}

// ---- The template ----

namespace {

void BuildWorldBossMissionPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<WorldBossMissionPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  PopupTemplates::Label(*frame, "Title", {0, 620}, {600, 80})
      ->SetLocaleKey("ui_localize_worldboss_mission");
  // The list starts without a row handler; InitPopup has to install it before rows can be filled.
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_WorldBossMission>(
      *frame, "Missions", {0, -40}, {900, 1160}, TriggerMissionEntity::kRowTemplate, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 620}, &label)
      ->on_click.add(popup, &WorldBossMissionPopup::OnExit);
}

}  // namespace

void WorldBossMissionPopup::Register() {
  // The rows are the trigger mission rows, which the quest screens register.
  engine::TemplateRegistry::add("UI/Popup/WorldBossMissionPopup", BuildWorldBossMissionPopup);
  GuiManager::RegisterWindow<WorldBossMissionPopup>().method("InitPopup",
                                                             &WorldBossMissionPopup::InitPopup);
}
