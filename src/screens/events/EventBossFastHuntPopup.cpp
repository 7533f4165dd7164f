/*
 * Shows the damage last dealt to an event boss with the reward step it reached, and lets the
 * player sweep the boss for it. InitPopup looks up the boss record that both labels and the sweep
 * request read, so it has to run before them. The sweep sends two chained requests, then refreshes
 * the boss page and closes the popup.
 */
#include "screens/events/EventBossFastHuntPopup.h"

#include <string>

#include "content/events/EventManager.h"
#include "content/quest/QuestManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "screens/events/EventBossPopup.h"
#include "tables/registry/Event.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

// An index without a record leaves both labels as they were built, and the sweep button then does
// nothing.
void EventBossFastHuntPopup::InitPopup(int32_t bossIndex) {
  m_eventBoss = EventManager::Instance()->FindEventBoss(bossIndex);
  if (!m_eventBoss) return;
  SetPrevDamage();
  SetRewardCount();
}

void EventBossFastHuntPopup::SetPrevDamage() {
  if (LocalizeString* label = m_prevDamageText.get())
    label->SetCustomText(engine::format("{0:N0}", m_eventBoss ? m_eventBoss->lastdamage : 0));
}

void EventBossFastHuntPopup::SetRewardCount() {
  LocalizeString* label = m_rewardCountText.get();
  if (!label) return;
  // Written first so that "0" stays when the record, its row or the tier is missing.
  label->SetCustomText("0");
  if (!m_eventBoss) return;
  // The record names its boss by the row's index, not by the boss event's id.
  const auto* row = TableManager::Event::Boss::FindIndex(m_eventBoss->index);
  if (row == nullptr) return;
  const EventManager::BossTier next =
      EventManager::GetEventBossHuntingRewardData(row->EventBossRewardID, m_eventBoss->lastdamage);
  // The tier found is the one still ahead, so the step reached is one lower: a next step of 4
  // shows 3.
  if (next) label->SetCustomText(std::to_string(next->EventBossRewardStep - 1));
}

// The quest request goes out only from the sweep's callback, and the page refresh and red dot
// follow from the quest's. Both run even if the popup is gone by then; only the close needs it,
// hence the check on self.
void EventBossFastHuntPopup::OnClickFastHunt() {
  if (!m_eventBoss) return;
  const engine::Ref<EventBossFastHuntPopup> self(this);
  EventManager::Instance()->Send_BossMopUp(m_eventBoss->index, [self] {
    QuestManager::Instance()->Send_EnterQuest([self] {
      EventBossPopup::OnRefresh.raise();
      RedDotManager::Refresh(RedDotType::EVENTBOSS);
      if (EventBossFastHuntPopup* popup = self.get()) popup->OnExit();
    });
  });
}

namespace {

void BuildFastHuntPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<EventBossFastHuntPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 600});
  PopupTemplates::Label(*frame, "Title", {0, 240}, {600, 80})
      ->SetLocaleKey("ui_localize_guild_boss_sweep");
  popup->m_prevDamageText = PopupTemplates::Label(*frame, "PrevDamage", {0, 80}, {400, 60});
  popup->m_rewardCountText = PopupTemplates::Label(*frame, "RewardCount", {0, 0}, {400, 60});
  PopupTemplates::ButtonWithLabel(*frame, "FastHunt", {150, -200}, popup,
                                  &EventBossFastHuntPopup::OnClickFastHunt,
                                  "ui_localize_guild_boss_sweep");
  // The cast makes the target's type match the class that &GuiBase::OnExit names.
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {-150, -200}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit, "ui_localize_cancel");
}

}  // namespace

void EventBossFastHuntPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/EventBossFastHuntPopup", BuildFastHuntPopup);
  GuiManager::RegisterWindow<EventBossFastHuntPopup>();
}
