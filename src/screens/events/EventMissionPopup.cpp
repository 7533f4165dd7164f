/*
 * Runs the event mission pages: step tabs, the missions of the shown step, point rewards and a
 * payback variant with its own rows. InitEventPopup loads the table rows and the player's record,
 * builds the tabs, picks one and hands over to UpdateTab, which redraws the page from
 * m_currTabIndex. Rows and tabs do not call the page; they raise OnChangeTab and OnRefreshTab, and
 * the page answers through UpdateTab. Progress is read through EventMissionRules, where a recorded
 * score of -1 means the reward was taken. Tabs are numbered from 1 and positions in the tab list
 * from 0, so tab 3 sits at position 2.
 */
#include "screens/events/EventMissionPopup.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/events/EventManager.h"
#include "content/quest/TriggerManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/base/format.h"
#include "engine/core/world.h"
#include "platform/DravManager.h"
#include "screens/events/EventEffects.h"
#include "screens/events/EventListPopup.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using DefineEvent::EVENT_MISSION_TYPE;
using DefineEvent::TAB_TYPE;

// ---- Rules ----

namespace {

// Looks the record up at each call instead of keeping it, so the rules judge by what EventManager
// holds at that moment.
Shared<D::SMission> EventMissionRecordOf(const EventMissionRules::Mission& mission) {
  return EventManager::Instance()->FindMissionPacket(mission.EventMissionID);
}

void EventMissionSetActive(engine::Component* c, bool active) {
  if (c) c->object().set_active(active);
}

// A blank reward text and one that ReturnRewards cannot turn into a list both end as an empty
// list, so callers only test for empty.
RewardList EventMissionRewards(const std::string& rewards) {
  if (rewards.empty()) return {};
  return Helper_Reward::ReturnRewards(rewards, 0, 0).value_or(RewardList{});
}

// A row's trigger: the mission's, typed "Mission" and bound to its event and index.
void EventMissionSetTrigger(DefineEvent::TriggerData& trigger,
                            const TableData::TableData_Eventmission* row) {
  // Cleared before the null check, so a recycled row given no mission does not keep the trigger of
  // its previous one.
  trigger.Clear();
  if (row) trigger.Init(row->Trigger, "Mission", row->EventMissionID, row->index, {});
}

// The buttons of a mission not cleared: no claim, the go-to when the trigger has one, usable once
// its content is open. False for a cleared or taken mission, whose buttons the row sets.
bool EventMissionShowGoTo(const TableData::TableData_Eventmission& row,
                          const DefineEvent::TriggerData& trigger, engine::ui::Button& reward,
                          engine::ui::Button& move) {
  // Both questions are needed: a taken mission carries the score -1 in place of its progress, so
  // the clear test alone cannot be relied on to recognise it.
  if (EventMissionRules::IsReceiveReward(row) || EventMissionRules::IsClear(row)) return false;
  reward.object().set_active(false);
  move.object().set_active(trigger.IsMoveDest());
  move.interactable = trigger.IsUnlockTrigger();
  return true;
}

// Mission/Take of a cleared mission not taken yet; `then` runs on the reply.
void EventMissionTake(const TableData::TableData_Eventmission* row, std::function<void()> then) {
  // The sound sits behind this guard, so a tap on a mission that cannot be claimed is silent as
  // well as sending nothing.
  if (!row || EventMissionRules::IsReceiveReward(*row) || !EventMissionRules::IsClear(*row)) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  EventManager::Instance()->Send_EventMissionTake(row->index, row->EventMissionID, std::move(then));
}

}  // namespace

// The score doubles as the state: -1 is taken, other values are progress. No record, no list and
// no entry for this index all give 0, so a caller that must tell "no record" from "no progress"
// has to ask HasRecord.
int32_t EventMissionRules::GetScore(const Mission& mission) {
  const Shared<D::SMission> record = EventMissionRecordOf(mission);
  if (!record || !record->list) return 0;
  for (const auto& row : *record->list) {
    if (row && row->index == mission.index) return row->score;
  }
  return 0;
}

// Answers for the whole EventMissionID, not for the single mission: it is true even when the
// record's list has no entry for this index.
bool EventMissionRules::HasRecord(const Mission& mission) {
  return EventMissionRecordOf(mission) != nullptr;
}

bool EventMissionRules::IsReceiveReward(const Mission& mission) { return GetScore(mission) == -1; }

// Judges the current score against MissonCount by the rule of the trigger type. With no record the
// score is 0, so the answer is then the one for a mission without progress.
bool EventMissionRules::IsClear(const Mission& mission) {
  return DefineEvent::IsClearTrigger(mission.Trigger, GetScore(mission), mission.MissonCount);
}

// Maps a point row to its slot. Fewer rows than slots are pushed to the end: with 3 rows and 5
// slots, row 0 goes to 5 - 3 + 0 = 2 and row 2 to slot 4, leaving slots 0 and 1 unused. Otherwise
// row and slot match, and rows beyond the last slot get none: with 7 rows and 5 slots, rows 5 and
// 6 are dropped.
std::optional<int32_t> EventMissionRules::PointSlotOf(int32_t row, int32_t rows, int32_t slots) {
  if (row < 0 || row >= rows || slots <= 0) return std::nullopt;
  if (rows < slots) return slots - rows + row;
  if (row < slots) return row;
  return std::nullopt;
}

// ---- A tab ----

void EventMissionTab::InitTab(const std::string& eventTabKey, int32_t tabIndex, TAB_TYPE tabType,
                              EVENT_MISSION_TYPE eventMissionType,
                              const TableData::TableData_Eventmission* /*eventData*/) {
  // Every call starts with the dot off. SetReddot(true) therefore has to come after InitTab, or
  // the dot is lost.
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(false);
  m_tabIndex = tabIndex;
  m_missionTabType = tabType;
  m_missionType = eventMissionType;
  for (const auto& text : m_dayTexts) {
    if (LocalizeString* label = text.get())
      label->SetLocaleKey(eventTabKey, {std::to_string(tabIndex)});
  }
  // The three looks exclude each other: exactly the one matching tabType is switched on, so a tab
  // can be re-initialized from any earlier look.
  if (engine::SceneObject* look = m_lockBtnObject.get())
    look->set_active(tabType == TAB_TYPE::LOCK);
  if (engine::SceneObject* look = m_activeBtnObject.get())
    look->set_active(tabType == TAB_TYPE::UNLOCK);
  if (engine::SceneObject* look = m_selectedBtnObject.get())
    look->set_active(tabType == TAB_TYPE::SELECTED);
}

void EventMissionTab::OnClickTab() {
  // A locked tab swallows the tap here; HandleOnChangeTab itself does not check whether the tab is
  // open.
  if (m_missionTabType == TAB_TYPE::LOCK) return;
  EventMissionPopup::OnChangeTab.raise(m_tabIndex);
}

void EventMissionTab::SetReddot(bool on) {
  if (m_missionTabType == TAB_TYPE::LOCK) return;
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(on);
}

// ---- A mission row ----

void EventMissionEntity::InitEntity(const TableData::TableData_Eventmission& eventMissionData) {
  m_eventMissionData = &eventMissionData;
  // The trigger has to be set first, since SetTitle, SetInfo and UpdateButton read m_triggerData.
  // Only a pointer to the table row is kept, so the row must outlive this entity's use of it.
  SetMissionData();
  SetMissionPoint();
  SetReward();
  SetTitle();
  SetInfo();
  UpdateButton();
}

void EventMissionEntity::SetMissionData() {
  EventMissionSetTrigger(m_triggerData, m_eventMissionData);
}

void EventMissionEntity::SetMissionPoint() {
  if (!m_eventMissionData) return;
  for (const auto& text : m_missionPoints) {
    if (LocalizeString* label = text.get())
      label->SetLocaleKey("event_7day_newbie_mission_point",
                          {std::to_string(m_eventMissionData->EventMissonPoint)});
  }
}

void EventMissionEntity::SetReward() {
  m_rewardList.clear();
  // Both displays go off before one is chosen, because a recycled row may still show the other
  // kind. A mission with a step reward shows the first reward in the slot; one without shows the
  // points parent instead.
  if (engine::SceneObject* parent = m_rewardPointParent.get()) parent->set_active(false);
  EventMissionSetActive(m_rewardSlot.get(), false);
  if (!m_eventMissionData) return;
  m_rewardList = EventMissionRewards(m_eventMissionData->EventMissionStepReward);
  if (!m_rewardList.empty()) {
    if (ItemTableRewardSlot* slot = m_rewardSlot.get()) {
      slot->object().set_active(true);
      slot->InitializeBox(m_rewardList.front());
    }
    return;
  }
  if (engine::SceneObject* parent = m_rewardPointParent.get()) parent->set_active(true);
}

void EventMissionEntity::SetTitle() {
  if (LocalizeString* name = m_missionName.get())
    name->SetCustomText(m_triggerData.GetTriggerTitleKey());
}

void EventMissionEntity::SetInfo() {
  LocalizeString* info = m_missionInfo.get();
  if (!info || !m_eventMissionData) return;
  int64_t count = m_eventMissionData->MissonCount;
  // The trigger's own count part, when its description names one, replaces the row's.
  std::string text = TriggerManager::Instance()->GetLocalizeDesc(m_triggerData, count);
  const int32_t score = EventMissionRules::GetScore(*m_eventMissionData);
  // The progress suffix is left out when there is no target count and when the score is -1, so a
  // taken mission does not read as "-1/5". For a SPEND trigger a score of 3 with a count of 5
  // appends " (3/5)"; other triggers pass both numbers through ChangeMeasureToNumber first.
  if (count != 0 && score >= 0) {
    if (m_triggerData.TriggerEnum == DefineEvent::TRIGGERS::SPEND) {
      text = engine::format("{0} ({1}/{2})", text, score, count);
    } else {
      text = engine::format("{0} ({1}/{2})", text, Helper_Currency::ChangeMeasureToNumber(score),
                            Helper_Currency::ChangeMeasureToNumber(count));
    }
  }
  info->SetCustomText(text);
}

void EventMissionEntity::UpdateButton() {
  engine::ui::Button* reward = m_rewardBtn.get();
  engine::ui::Button* move = m_quickMoveBtn.get();
  if (!reward || !move || !m_eventMissionData) return;
  // True means the mission is still in progress and the buttons are already set. Past this line it
  // is cleared or taken: the claim button shows in both cases, but once taken it is disabled and
  // carries the completed label.
  if (EventMissionShowGoTo(*m_eventMissionData, m_triggerData, *reward, *move)) return;
  const bool taken = EventMissionRules::IsReceiveReward(*m_eventMissionData);
  move->object().set_active(false);
  reward->object().set_active(true);
  reward->interactable = !taken;
  if (LocalizeString* label = m_rewardBtnText.get())
    label->SetLocaleKey(taken ? "ui_localize_complete" : "ui_localize_Mail Receive");
}

void EventMissionEntity::OnClickReward() {
  // The reply may come after this row is gone, so the callback holds a Ref and tests it instead of
  // using the raw this pointer.
  const engine::Ref<EventMissionEntity> self(this);
  EventMissionTake(m_eventMissionData, [self] {
    // Raised whether or not the row still exists, since the page's tabs and points also depend on
    // the claim. The true marks a mission claim and lets HandleRefreshTab consider its log calls;
    // a point exchange passes false.
    EventMissionPopup::OnRefreshTab.raise(true);
    if (EventMissionEntity* entity = self.get()) entity->UpdateButton();
  });
}

void EventMissionEntity::OnClickMove() {
  // Checked again on the tap, although UpdateButton already made the button unusable for a locked
  // trigger when the row was bound.
  if (!m_triggerData.IsUnlockTrigger()) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  m_triggerData.MoveTrigger();
}

// ---- A payback row ----

void EventMissionPaybackEntity::InitEntity(
    const TableData::TableData_Eventmission& eventMissionData) {
  m_eventMissionData = &eventMissionData;
  // As in the mission row, the trigger comes first because UpdateButton reads it.
  SetMissionData();
  SetUI();
  SetRewards();
  UpdateButton();
}

void EventMissionPaybackEntity::SetMissionData() {
  EventMissionSetTrigger(m_triggerData, m_eventMissionData);
}

void EventMissionPaybackEntity::SetUI() {
  LocalizeString* value = m_value.get();
  engine::SceneObject* check = m_checkObject.get();
  engine::ui::Image* frame = m_rewardFrame.get();
  const auto* row = m_eventMissionData;
  if (!value || !check || !frame || !row) return;
  // A row bound again stops the blink of the mission it showed before.
  m_effectSequence.stop();
  // The frame starts hidden and only the cleared, not yet taken case turns it on again, so the two
  // early returns below leave it off.
  frame->object().set_active(false);
  value->SetLocaleKey("event_star_charge_mission_cp", {std::to_string(row->MissonCount)});
  const bool taken = EventMissionRules::IsReceiveReward(*row);
  check->set_active(taken);
  LocalizeString* progress = m_progress.get();
  if (taken) {
    if (progress) progress->object().set_active(false);
    return;
  }
  const bool cleared = EventMissionRules::IsClear(*row);
  if (progress) {
    progress->object().set_active(true);
    // The score is coloured by state: 30 of 100 appears in the red tone, 100 of 100 in the green
    // one.
    progress->SetCustomText(engine::format(
        cleared ? "{0} (<color=#70ec37>{1}</color>/{2})" : "{0} (<color=#e55936>{1}</color>/{2})",
        Localize::TextOrKey("event_star_charge_mission_progress"),
        EventMissionRules::GetScore(*row), row->MissonCount));
  }
  if (!cleared) return;
  frame->object().set_active(true);
  const engine::Ref<EventMissionPaybackEntity> self(this);
  // The condition reads the entity's present mission and its live score instead of a value
  // captured now, so it turns false once the claim is recorded, and also when the entity no longer
  // exists.
  auto waiting = [self] {
    const EventMissionPaybackEntity* entity = self.get();
    return entity && entity->m_eventMissionData &&
           !EventMissionRules::IsReceiveReward(*entity->m_eventMissionData);
  };
  m_effectSequence.start(*this, EventEffects::CoBlink(m_rewardFrame, waiting), "payback highlight");
}

void EventMissionPaybackEntity::SetRewards() {
  for (const auto& slot : m_rewardSlots) EventMissionSetActive(slot.get(), false);
  if (!m_eventMissionData) return;
  const RewardList rewards = EventMissionRewards(m_eventMissionData->EventMissionStepReward);
  // Bounded by both lists: with 3 slots and 5 rewards the first three are shown, with 2 rewards
  // the third slot stays hidden from the loop above.
  const size_t shown = std::min(m_rewardSlots.size(), rewards.size());
  for (size_t i = 0; i < shown; ++i) {
    if (ItemTableRewardSlot* slot = m_rewardSlots[i].get()) {
      slot->object().set_active(true);
      slot->InitializeBox(rewards[i]);
    }
  }
}

void EventMissionPaybackEntity::UpdateButton() {
  engine::ui::Button* reward = m_rewardBtn.get();
  engine::ui::Button* move = m_quickMoveBtn.get();
  const auto* row = m_eventMissionData;
  if (!reward || !move || !row) return;
  if (EventMissionShowGoTo(*row, m_triggerData, *reward, *move)) return;
  // Cleared: the claim; taken: neither button.
  const bool taken = EventMissionRules::IsReceiveReward(*row);
  move->object().set_active(false);
  reward->object().set_active(!taken);
  reward->interactable = true;
}

void EventMissionPaybackEntity::OnClickReward() {
  const engine::Ref<EventMissionPaybackEntity> self(this);
  EventMissionTake(m_eventMissionData, [self] {
    // Unlike the mission row, the reply raises no OnRefreshTab; the row changes its own look
    // through DoRewardEffect.
    if (EventMissionPaybackEntity* entity = self.get()) entity->DoRewardEffect();
  });
}

void EventMissionPaybackEntity::OnClickMove() {
  if (!m_triggerData.IsUnlockTrigger()) return;
  // Copied by value because the box stays open while the list may bind this row to another
  // mission. The player then goes where the tapped mission led, even if the row has changed or
  // gone.
  const DefineEvent::TriggerData trigger = m_triggerData;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [trigger](bool yes) {
        if (yes) trigger.MoveTrigger();
      },
      true, false, {"ui_localize_alarm", "event_star_charge_mission_popup_desc"});
}

void EventMissionPaybackEntity::DoRewardEffect() {
  engine::ui::Image* icon = m_checkIcon.get();
  if (!icon) return;
  // Sets by hand the look that SetUI and UpdateButton give a taken mission: check on; frame,
  // progress and both buttons off. A change to the taken look there has to be repeated here.
  if (engine::SceneObject* check = m_checkObject.get()) check->set_active(true);
  icon->object().set_active(true);
  EventEffects::PopMark(icon->object());
  if (engine::ui::Image* frame = m_rewardFrame.get()) frame->object().set_active(false);
  EventMissionSetActive(m_rewardBtn.get(), false);
  EventMissionSetActive(m_quickMoveBtn.get(), false);
  EventMissionSetActive(m_progress.get(), false);
}

// ---- A point reward ----

void EventMissionPointRewardEntity::Init_Entity(
    const TableData::TableData_Eventmissionpoint& missionPointData, bool isOpen, bool soldOut) {
  // These fields are stored before the blink starts because its condition reads them from the
  // entity, not from the parameters. That is how MarkTaken can end the highlight later by setting
  // m_isSoldOut.
  m_isOpen = isOpen;
  m_isSoldOut = soldOut;
  m_missionPointData = &missionPointData;
  const RewardList rewards = EventMissionRewards(missionPointData.PointReward);
  if (ItemTableRewardSlot* slot = m_pointRewardSlot.get(); slot && !rewards.empty())
    slot->InitializeBox(rewards.front());
  if (LocalizeString* text = m_pointRewardText.get())
    text->SetLocaleKey("event_7day_newbie_mission_point",
                       {std::to_string(missionPointData.EventMissionPointCount)});
  if (engine::ui::Image* highlight = m_rewardButtonImage.get())
    highlight->object().set_active(isOpen && !soldOut);
  if (engine::SceneObject* soldOutObject = m_soldOutObject.get())
    soldOutObject->set_active(soldOut);
  // A slot is initialized again at each page refresh, so the blink of the previous state is
  // stopped before a new one starts.
  m_effectSequence.stop();
  if (!m_rewardButtonImage.get()) return;
  const engine::Ref<EventMissionPointRewardEntity> self(this);
  auto blinking = [self] {
    const EventMissionPointRewardEntity* entity = self.get();
    const bool open = entity && entity->m_isOpen && !entity->m_isSoldOut;
    // Once taken or closed the highlight goes.
    if (entity && !open) {
      if (engine::ui::Image* highlight = entity->m_rewardButtonImage.get())
        highlight->object().set_active(false);
    }
    return open;
  };
  m_effectSequence.start(*this, EventEffects::CoBlink(m_rewardButtonImage, blinking),
                         "point reward highlight");
}

void EventMissionPointRewardEntity::OnClickReward() {
  // One exchange at a time: a tap while one waits for its reply sends nothing.
  if (!m_isOpen || m_isSoldOut || m_isClaiming || !m_missionPointData) return;
  // The flag belongs to the slot, and Init_Entity leaves it alone, so a refresh during the wait
  // does not reopen the claim. Both reply paths have to clear it; a path that did not would leave
  // the slot refusing taps.
  m_isClaiming = true;
  const engine::Ref<EventMissionPointRewardEntity> self(this);
  // The row is remembered at the tap because Init_Entity can change m_missionPointData before the
  // reply arrives.
  const TableData::TableData_Eventmissionpoint* claimed = m_missionPointData;
  EventManager::Instance()->Send_EventMissionExchange(
      claimed->EventMissionID, claimed->index,
      [self, claimed] {
        if (EventMissionPointRewardEntity* entity = self.get()) entity->MarkTaken(*claimed);
        EventMissionPopup::OnRefreshTab.raise(false);
      },
      [self](int32_t) {
        if (EventMissionPointRewardEntity* entity = self.get()) entity->m_isClaiming = false;
      });
}

void EventMissionPointRewardEntity::MarkTaken(
    const TableData::TableData_Eventmissionpoint& claimed) {
  // Cleared ahead of the row check, so the slot accepts taps again even when it now shows a
  // different row.
  m_isClaiming = false;
  // The slot may show another row by the time the reply comes: only the claimed row is marked.
  if (m_missionPointData != &claimed) return;
  m_isSoldOut = true;
  if (engine::ui::Image* highlight = m_rewardButtonImage.get())
    highlight->object().set_active(false);
  DoRewardEffect();
}

void EventMissionPointRewardEntity::DoRewardEffect() {
  // The sold-out object comes before the icon check, so a slot without a check icon still shows as
  // taken and only misses the pop effect.
  if (engine::SceneObject* soldOutObject = m_soldOutObject.get()) soldOutObject->set_active(true);
  engine::ui::Image* icon = m_checkIcon.get();
  if (!icon) return;
  icon->object().set_active(true);
  EventEffects::PopMark(icon->object());
}

// ---- The page ----

void EventMissionPopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  // Order matters here: the list needs its row callback before UpdateTab fills it, SetEventTab
  // builds one tab for each step that SetEventMissionData collected, and UpdateTab needs both the
  // data and the tabs.
  BindEvent();
  SetEventMissionData();
  SetEventTab();
  int32_t tab = 1;
  const auto tabs = static_cast<int32_t>(m_eventMissionTabEntityList.size());
  // With type NONE the page opens on tab 1, although UnLockTab reports every tab open for that
  // type.
  if (m_eventMissionType != EVENT_MISSION_TYPE::NONE && tabs > 0) {
    // The latest step of the leading run of open tabs.
    int32_t position = 0;
    while (position + 1 < tabs && UnLockTab(position + 1)) ++position;
    tab = position + 1;
  }
  UpdateTab(tab, true);
}

void EventMissionPopup::SetEventMissionData() {
  // Emptied before the event check, so a page without event data shows nothing left over from an
  // earlier one.
  m_eventMissionDataDictionary.clear();
  m_eventMissionPointList.clear();
  m_sMission = nullptr;
  if (!m_eventData) return;
  m_eventMissionType = Utils::ParseEnum_Upper<EVENT_MISSION_TYPE>(
      m_eventData->EventMissionStepCondition, EVENT_MISSION_TYPE::NONE);
  const int32_t id = m_eventData->TypeEventID;
  EventManager& events = *EventManager::Instance();
  // Groups the event's missions by EventMissionStep, which becomes the key CurrentMissions looks
  // up. The lists hold bare pointers into the tables, so they are valid only while those tables
  // stay loaded.
  for (const auto& row : events.GetEventMissionData()) {
    if (!row || row->EventMissionID != id) continue;
    if (auto* missions = m_eventMissionDataDictionary.find(row->EventMissionStep)) {
      missions->push_back(row.get());
    } else {
      m_eventMissionDataDictionary.try_add(row->EventMissionStep, {row.get()});
    }
  }
  m_sMission = events.FindMissionPacket(id);
  if (const auto* points = TableManager::Event::EventMission::Point::Find(id)) {
    for (const auto& point : *points) {
      if (point) m_eventMissionPointList.push_back(point.get());
    }
  }
}

void EventMissionPopup::SetEventTab() {
  engine::ui::GridLayout* grid = m_tabGridGroup.get();
  if (!grid || m_eventMissionTabTemplate.empty() || !m_eventData) return;
  // CoUpdateTab leaves the grid switched off after placing the tabs, so it has to be on again
  // before new ones are laid out.
  grid->set_enabled(true);
  for (const auto& tab : m_eventMissionTabEntityList) {
    if (EventMissionTab* old = tab.get()) {
      old->object().set_active(false);
      engine::destroy(&old->object());
    }
  }
  m_eventMissionTabEntityList.clear();
  for (const auto& [step, missions] : m_eventMissionDataDictionary) {
    engine::SceneObject* obj = engine::instantiate(m_eventMissionTabTemplate, &grid->object());
    EventMissionTab* tab = obj ? obj->get_component<EventMissionTab>() : nullptr;
    if (!tab) {
      if (obj) engine::destroy(obj);
      continue;
    }
    m_eventMissionTabEntityList.emplace_back(tab);
    obj->set_active(true);
    // LOCK is only a starting look; UpdateEventTab gives each tab its real state when UpdateTab
    // runs.
    tab->InitTab(m_eventData->TapBottonTitle, step, TAB_TYPE::LOCK, m_eventMissionType,
                 missions.empty() ? nullptr : missions.front());
  }
  // Also keeps the width calculation below from dividing by zero tabs.
  if (m_eventMissionTabEntityList.empty()) return;
  const float width = engine::ui::rect_of(grid->object()).rect().width;
  // The tabs share the grid's width equally: a width of 1000 with 4 tabs gives cells of 250 less
  // GRID_PADDING.
  grid->cell_size.x = width / static_cast<float>(m_eventMissionTabEntityList.size()) - GRID_PADDING;
}

// Takes a position counted from 0, and the first is open for every type. The daily types open as
// many tabs as the record's step: step 3 opens positions 0 to 2, and no record leaves just the
// first. DAILYEND opens nothing beyond the first, and STEPCLEAR asks about the step directly
// before the tab, not about all earlier ones.
bool EventMissionPopup::UnLockTab(int32_t position) const {
  if (position == 0) return true;
  switch (m_eventMissionType) {
    case EVENT_MISSION_TYPE::NONE:
      return true;
    case EVENT_MISSION_TYPE::DAILY:
    case EVENT_MISSION_TYPE::DAILYCLEAR:
      return position < (m_sMission ? m_sMission->step : 0);
    case EVENT_MISSION_TYPE::DAILYEND:
      return false;
    case EVENT_MISSION_TYPE::STEPCLEAR:
      return AllClearTabMission(position);
    default:
      return false;
  }
}

bool EventMissionPopup::AllClearTabMission(int32_t position) const {
  // The missions of the step before the tab (steps count from 1, positions from 0), each judged
  // by its own recorded score: judging the step keyed position - 1 with a score of 0 would test a
  // step that does not exist for the second tab and ignore the player's progress.
  if (position < 1) return false;
  const auto* missions = m_eventMissionDataDictionary.find(position);
  // An absent or empty step counts as not cleared. Without this check all_of would return true for
  // an empty list and open the tab.
  if (!missions || missions->empty()) return false;
  return std::all_of(missions->begin(), missions->end(), [](const auto* mission) {
    return EventMissionRules::IsReceiveReward(*mission) || EventMissionRules::IsClear(*mission);
  });
}

const std::vector<const TableData::TableData_Eventmission*>* EventMissionPopup::CurrentMissions()
    const {
  // Looks up by step key, using the tab number as the key. The result is null when no step has
  // that number, which callers have to handle.
  return m_eventMissionDataDictionary.find(m_currTabIndex);
}

void EventMissionPopup::UpdateTab(int32_t tab, bool resetscrollposition) {
  // The index is set first because the updates below read it. UpdateReddot has to follow
  // UpdateEventTab, whose InitTab calls switch the dots off. The layout sequence comes last,
  // working on tabs that already have their new look.
  m_currTabIndex = tab;
  UpdateEventTab();
  UpdateMissionScrollContent(resetscrollposition);
  UpdateEventRewards();
  UpdateReddot();
  m_tabSequence.start(*this, CoUpdateTab(), "event mission tab layout");
}

void EventMissionPopup::UpdateEventTab() {
  const auto* missions = CurrentMissions();
  // Without missions for the current tab, the tabs keep the look they had.
  if (!missions || missions->empty() || !m_eventData) return;
  size_t position = 0;
  for (const auto& [step, stepMissions] : m_eventMissionDataDictionary) {
    if (position >= m_eventMissionTabEntityList.size()) break;
    // The tab number is the place in the dictionary, while CurrentMissions searches by step key.
    // The two agree only when the steps run 1, 2, 3 and so on in the dictionary's order, so event
    // data with a gap in its steps would pair tabs with the wrong missions.
    const auto number = static_cast<int32_t>(position + 1);
    TAB_TYPE type = TAB_TYPE::SELECTED;
    if (number != m_currTabIndex)
      type = UnLockTab(static_cast<int32_t>(position)) ? TAB_TYPE::UNLOCK : TAB_TYPE::LOCK;
    if (EventMissionTab* tab = m_eventMissionTabEntityList[position].get()) {
      tab->InitTab(m_eventData->TapBottonTitle, number, type, m_eventMissionType,
                   stepMissions.empty() ? nullptr : stepMissions.front());
    }
    ++position;
  }
}

void EventMissionPopup::UpdateMissionScrollContent(bool resetscrollposition) {
  ScrollContent_EventMissionEntity* list = m_scrollContent.get();
  if (!list) return;
  const auto* missions = CurrentMissions();
  list->TryListUpdate(missions ? static_cast<int32_t>(missions->size()) : 0);
  // Only a newly opened tab starts at the top; a refresh after a claim passes false so that the
  // player's place in the list is not reset.
  if (resetscrollposition) list->SelectedItemIndex(0);
}

void EventMissionPopup::UpdateEventRewards() {
  // Hidden first, since with fewer rows than slots the loop below does not reach the leading ones,
  // and without a record no slot is shown at all.
  for (const auto& slot : m_eventPointRewardEntitys) EventMissionSetActive(slot.get(), false);
  if (!m_sMission || m_eventPointRewardEntitys.empty()) return;
  const auto rows = static_cast<int32_t>(m_eventMissionPointList.size());
  const auto slots = static_cast<int32_t>(m_eventPointRewardEntitys.size());
  const SharedList<int32_t>& exchanges = m_sMission->exchanges;
  for (int32_t i = 0; i < rows; ++i) {
    const std::optional<int32_t> at = EventMissionRules::PointSlotOf(i, rows, slots);
    const auto* row = m_eventMissionPointList[static_cast<size_t>(i)];
    EventMissionPointRewardEntity* slot =
        at ? m_eventPointRewardEntitys[static_cast<size_t>(*at)].get() : nullptr;
    if (!slot || !row) continue;
    slot->object().set_active(true);
    const bool taken = exchanges && std::find(exchanges->begin(), exchanges->end(), row->index) !=
                                        exchanges->end();
    // A reward is open once the points reach its threshold: 40 points open a row that asks for 40,
    // not one that asks for 50. It counts as taken when its index is among the record's exchanges,
    // whatever the points say.
    slot->Init_Entity(*row, m_sMission->point >= row->EventMissionPointCount, taken);
  }
  if (LocalizeString* text = m_accPointText.get())
    text->SetLocaleKey("event_7day_newbie_point", {std::to_string(m_sMission->point)});
}

void EventMissionPopup::UpdateReddot() {
  size_t position = 0;
  for (const auto& [step, missions] : m_eventMissionDataDictionary) {
    if (position >= m_eventMissionTabEntityList.size()) break;
    // The position advances before the null test, so a tab that is gone does not shift the
    // following steps onto the wrong tabs.
    EventMissionTab* tab = m_eventMissionTabEntityList[position++].get();
    if (!tab) continue;
    for (const auto* mission : missions) {
      // One claimable mission is enough for the dot. This loop only switches dots on; clearing
      // them is left to InitTab.
      if (EventMissionRules::HasRecord(*mission) && !EventMissionRules::IsReceiveReward(*mission) &&
          EventMissionRules::IsClear(*mission)) {
        tab->SetReddot(true);
        break;
      }
    }
  }
}

void EventMissionPopup::HandleScrollContent(int32_t index, EventMissionEntity* row) {
  const auto* missions = CurrentMissions();
  // The list asks by index, so an index outside the current step is ignored and the row keeps what
  // it shows.
  if (!row || !missions || index < 0 || static_cast<size_t>(index) >= missions->size()) return;
  row->InitEntity(*(*missions)[static_cast<size_t>(index)]);
}

void EventMissionPopup::HandleOnChangeTab(int32_t tab) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  UpdateTab(tab, true);
}

void EventMissionPopup::HandleRefreshTab(bool isLog) {
  // The page is redrawn on each refresh; only the log calls below depend on isLog and on the event
  // with ID 7.
  UpdateTab(m_currTabIndex, false);
  if (!isLog || !m_eventData || m_eventData->EventID != 7) return;
  auto allTaken = [](const std::vector<const TableData::TableData_Eventmission*>& missions) {
    return std::all_of(missions.begin(), missions.end(), [](const auto* mission) {
      // Missions of an event without a record do not hold the result back, and an empty step
      // counts as all taken.
      return !EventMissionRules::HasRecord(*mission) ||
             EventMissionRules::IsReceiveReward(*mission);
    });
  };
  const auto* missions = CurrentMissions();
  if (!missions || !allTaken(*missions)) return;
  DravManager& drav = *DravManager::Instance();
  // Sent when the claim leaves the current step with nothing to take. If tab 3 is finished but tab
  // 5 is not, 3 is logged and the loop below returns; the call with 8 follows only when every step
  // is finished.
  drav.Log_Day7Event(m_currTabIndex);
  for (const auto& [step, stepMissions] : m_eventMissionDataDictionary) {
    if (!allTaken(stepMissions)) return;
  }
  drav.Log_Day7Event(8);
}

void EventMissionPopup::BindEvent() {
  // Removing first keeps a second InitEventPopup from registering the handlers twice, which would
  // run each tab change twice.
  RemoveEvent();
  OnChangeTab.add(this, &EventMissionPopup::HandleOnChangeTab);
  OnRefreshTab.add(this, &EventMissionPopup::HandleRefreshTab);
  if (ScrollContent_EventMissionEntity* list = m_scrollContent.get())
    list->eventItemUpdate = [this](int32_t i, EventMissionEntity* row) {
      HandleScrollContent(i, row);
    };
}

void EventMissionPopup::RemoveEvent() {
  OnChangeTab.remove(this, &EventMissionPopup::HandleOnChangeTab);
  OnRefreshTab.remove(this, &EventMissionPopup::HandleRefreshTab);
  if (ScrollContent_EventMissionEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

void EventMissionPopup::UpdateLeftTime() {
  LocalizeString* text = m_leftTimeText.get();
  if (!text || !m_eventData) return;
  EventManager& events = *EventManager::Instance();
  const Shared<D::SMission> record = events.FindMissionPacket(m_eventData->TypeEventID);
  // Without a record there is no starting point to count from, so the text stays as it was.
  if (!record) return;
  const int64_t days = TableData::GetMissionEventDays(events.GetEventMissionData(), *m_eventData);
  TimeManager& time = *TimeManager::Instance();
  // The end is personal: it counts from the record's begin, not from the event's own dates. A
  // 7-day mission event begun 2 days ago has 5 days left, measured against server time and not the
  // device clock.
  const engine::DateTime end = record->begin + engine::TimeSpan::from_days(days);
  text->SetCustomText(time.GetLeftTime("ui_localize_event_end_time_full",
                                       "ui_localize_event_end_time_sec", end - time.GetServerNow(),
                                       true));
}

engine::Sequence EventMissionPopup::CoUpdateLeftTime() {
  // Has no end of its own; it refreshes the text once a frame until the sequence running it is
  // stopped.
  for (;;) {
    co_await engine::next_frame();
    UpdateLeftTime();
  }
}

engine::Sequence EventMissionPopup::CoUpdateTab() {
  if (!m_tabGridGroup.get()) co_return;
  int sibling = 0;
  for (const auto& tab : m_eventMissionTabEntityList) {
    // Puts the tabs back in number order, undoing the set_last_sibling of the previous run. With 4
    // tabs and tab 2 raised the order is 1, 3, 4, 2, and a layout pass on that would place tab 2
    // in the last cell.
    if (EventMissionTab* t = tab.get()) t->object().set_sibling_index(sibling++);
  }
  m_tabGridGroup->set_enabled(true);
  // Off again once a frame's layout pass has placed the tabs.
  co_await engine::end_of_frame();
  // Fetched again because the grid may be gone after the wait. It has to be off before the shown
  // tab becomes the last sibling, or the next layout pass would move that tab instead of only
  // drawing it on top.
  if (engine::ui::GridLayout* grid = m_tabGridGroup.get()) grid->set_enabled(false);
  co_await engine::next_frame();
  // The tab shown is drawn above its neighbours.
  const int32_t position = m_currTabIndex - 1;
  if (position >= 0 && static_cast<size_t>(position) < m_eventMissionTabEntityList.size()) {
    if (EventMissionTab* tab = m_eventMissionTabEntityList[static_cast<size_t>(position)].get())
      tab->object().set_last_sibling();
  }
}

void EventMissionPopup::OnExit() {
  ExitThroughWipe(
      [] { GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true); });
}

// ---- The payback page ----

void EventMissionPopup_Payback::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventMissionPopup::InitEventPopup(eventData);
}

// The reset flag is ignored: this list is not sent back to its first row, even when UpdateTab asks
// for it.
void EventMissionPopup_Payback::UpdateMissionScrollContent(bool /*resetscrollposition*/) {
  ScrollContent_EventMissionPaybackEntity* list = m_scrollContentPayback.get();
  if (!list) return;
  const auto* missions = CurrentMissions();
  list->TryListUpdate(missions ? static_cast<int32_t>(missions->size()) : 0);
}

void EventMissionPopup_Payback::HandleScrollContent(int32_t index, EventMissionPaybackEntity* row) {
  const auto* missions = CurrentMissions();
  if (!row || !missions || index < 0 || static_cast<size_t>(index) >= missions->size()) return;
  row->InitEntity(*(*missions)[static_cast<size_t>(index)]);
}

void EventMissionPopup_Payback::BindEvent() {
  // This body hooks up only the payback list's row callback and does not itself add a handler to
  // OnChangeTab or OnRefreshTab.
  RemoveEvent();
  if (ScrollContent_EventMissionPaybackEntity* list = m_scrollContentPayback.get()) {
    list->eventItemUpdate = [this](int32_t i, EventMissionPaybackEntity* row) {
      HandleScrollContent(i, row);
    };
  }
}

void EventMissionPopup_Payback::RemoveEvent() {
  if (ScrollContent_EventMissionPaybackEntity* list = m_scrollContentPayback.get())
    list->eventItemUpdate = nullptr;
}
