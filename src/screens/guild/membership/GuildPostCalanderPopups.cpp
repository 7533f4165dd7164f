/*
 * Runs two popups: a form that checks a title and a body before handing them to the guild manager,
 * and a calendar that switches between a list of reward days and a list of guild members. For the
 * calendar, InitPopup binds the row handlers, takes the member list and calls UpdatePopup, which
 * shows one list and gives it its row count. Rows are filled through eventItemUpdate, where a
 * day's state comes from ConditionOf. The handlers are set on entry and in InitPopup and dropped
 * on leaving.
 */
#include "screens/guild/membership/GuildPostCalanderPopups.h"

#include <utility>

#include "engine/assets/templates.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

void PostToast(const char* text) { GuiManager::Instance()->ShowToastMessage(text, 1.0f); }

void BuildGuildPostPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildPostPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_mailName = PopupTemplates::InputBox(*frame, "Title", {0, 300}, {800, 100});
  popup->m_mailDesc = PopupTemplates::InputBox(*frame, "Body", {0, 0}, {800, 400});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {180, -350}, &label)
      ->on_click.add(popup, &GuildPostPopup::OnClickConfirm);
  label->SetLocaleKey("ui_localize_Check");
  // The label pointer is written anew by each ButtonWithLabel call, so the locale key has to be
  // set before the next button is built.
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-180, -350}, &label)
      ->on_click.add(popup, &GuildPostPopup::OnClickCancel);
  label->SetLocaleKey("ui_localize_Cancel");
}

void BuildGuildCalanderEntity(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {160, 220};
  auto* day = root.add_component<GuildCalanderEntity>();
  engine::SceneObject* bg = PopupTemplates::Child(root, "Background", {0, 0}, {160, 220});
  bg->add_component<engine::ui::Image>();
  day->m_backGround = bg->add_component<AtlasImage>();
  root.add_component<engine::ui::Button>()->on_click.add(day,
                                                         &GuildCalanderEntity::OnClickCalander);
  day->m_itemRewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(root, "Reward");
  day->m_attendDayText = PopupTemplates::Label(root, "Day", {0, 85}, {150, 40});
  day->m_attendRewardText = PopupTemplates::Label(root, "RewardText", {0, -70}, {150, 40});
  day->m_attendConditionText = PopupTemplates::Label(root, "Condition", {0, -95}, {150, 40});
}

void BuildGuildCalanderPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<GuildCalanderPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_attendCountText = PopupTemplates::Label(*frame, "Count", {0, 640}, {500, 60});
  engine::SceneObject* rewards = Child(*frame, "Rewards", {0, -50}, {960, 1100});
  popup->m_attendRewardListObject = rewards;
  popup->m_scrollContentAttendEntity =
      PopupTemplates::ScrollList<ScrollContent_GuildCalanderEntity>(
          *rewards, "Days", {0, 0}, {960, 1100}, GuildCalanderEntity::kTemplate, 5);
  // Members takes the same place and size as Rewards; UpdatePopup keeps just one of the two
  // active.
  engine::SceneObject* members = Child(*frame, "Members", {0, -50}, {960, 1100});
  popup->m_attendMemberListObject = members;
  popup->m_scrollContentMemberEntity = PopupTemplates::ScrollList<ScrollContent_GuildMemberEntity>(
      *members, "List", {0, 0}, {960, 1100}, GuildMemberEntity::kTemplate, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "ViewChange", {0, -640}, &label)
      ->on_click.add(popup, &GuildCalanderPopup::OnClickCalanderViewChange);
  popup->m_changeButtonText = label;
}

}  // namespace

// ---- GuildPostPopup ----

void GuildPostPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildPostPopup", BuildGuildPostPopup);
  GuiManager::RegisterWindow<GuildPostPopup>().method("InitPopup", &GuildPostPopup::InitPopup);
}

void GuildPostPopup::OnClickConfirm() {
  // A missing input field counts as empty text and so ends in one of the refusals below.
  const std::string title = m_mailName ? m_mailName->text() : std::string();
  const std::string body = m_mailDesc ? m_mailDesc->text() : std::string();
  // The title is checked before the body, so with both empty only the title's message appears.
  if (title.empty()) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
    PostToast("메일 이름을 안적었다.*");
    return;
  }
  if (body.empty()) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
    PostToast("메일 내용을 안적었다.*");
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Select);
  // The toast waits for the manager's callback while the popup closes at once; the callback
  // captures nothing, so it can run after the popup is gone.
  GuildManager::Instance()->Send_GuildMail(title, body,
                                           [] { PostToast("성공적으로 메일을 보냈다.*"); });
  OnExit();
}

void GuildPostPopup::OnClickCancel() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  OnExit();
}

// ---- GuildCalanderEntity ----

void GuildCalanderEntity::InitEntity(int32_t attendDay, const Rewards& reward,
                                     CONDITION condition) {
  m_attendDay = attendDay;
  if (ItemTableRewardSlot* slot = m_itemRewardSlot.get()) slot->InitializeBox(reward);
  m_condition = condition;
  SetAttendDayText(attendDay);
  if (AtlasImage* bg = m_backGround.get()) bg->object().set_active(false);
  if (LocalizeString* text = m_attendRewardText.get()) text->object().set_active(false);
}

void GuildCalanderEntity::SetAttendDayText(int32_t day) {
  if (LocalizeString* text = m_attendDayText.get()) text->SetCustomText(std::to_string(day));
}

void GuildCalanderEntity::UpdateCondition() {
  LocalizeString* text = m_attendConditionText.get();
  if (!text) return;
  // Switched on before the cases, because an earlier NONE may have hidden the label; NONE hides it
  // again.
  text->object().set_active(true);
  switch (m_condition) {
    case CONDITION::RECEIVE_WAIT:
      text->SetCustomText("출석 하기*");
      break;
    case CONDITION::RECEIVE:
      text->SetCustomText("출석 완료*");
      break;
    case CONDITION::NONE:
      text->object().set_active(false);
      break;
  }
}

void GuildCalanderEntity::OnClickCalander() {
  // Only RECEIVE_WAIT lets a tap through, so a second tap on the same day finds RECEIVE and gets
  // the lock sound.
  if (m_condition != CONDITION::RECEIVE_WAIT) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    return;
  }
  // UpdateCondition reads m_condition, so the new value has to be stored first.
  m_condition = CONDITION::RECEIVE;
  UpdateCondition();
}

// ---- GuildCalanderPopup ----

void GuildCalanderPopup::Register() {
  // The calendar's member list is built from this row's template, so it is registered along with
  // the popup.
  GuildMemberEntity::Register();
  engine::TemplateRegistry::add(GuildCalanderEntity::kTemplate, BuildGuildCalanderEntity);
  engine::TemplateRegistry::add("UI/Popup/GuildCalanderPopup", BuildGuildCalanderPopup);
  GuiManager::RegisterWindow<GuildCalanderPopup>().method("InitPopup",
                                                          &GuildCalanderPopup::InitPopup);
}

void GuildCalanderPopup::BindEvent() {
  // BindEvent runs on entry and again from InitPopup; dropping the old handlers first leaves one
  // set in place.
  RemoveEvent();
  if (ScrollContent_GuildMemberEntity* members = m_scrollContentMemberEntity.get()) {
    members->eventItemUpdate = [](int32_t index, GuildMemberEntity* row) {
      // Rows read the manager's current list, while the row count came from m_attendList; the
      // range check covers an index past the end of the current list.
      const GuildManager::MemberList& list = GuildManager::Instance()->GetMemberList();
      if (row && index >= 0 && static_cast<size_t>(index) < list->size())
        row->InitEntity((*list)[static_cast<size_t>(index)], false);
    };
  }
  if (ScrollContent_GuildCalanderEntity* days = m_scrollContentAttendEntity.get()) {
    // The handler keeps a Ref instead of a bare pointer, so a call after the popup is gone returns
    // early.
    days->eventItemUpdate = [self = engine::Ref<GuildCalanderPopup>(this)](
                                int32_t index, GuildCalanderEntity* row) {
      GuildCalanderPopup* p = self.get();
      if (!p || !row || index < 0 || static_cast<size_t>(index) >= p->m_attendRewardList.size())
        return;
      row->InitEntity(index, p->m_attendRewardList[static_cast<size_t>(index)],
                      p->ConditionOf(index));
    };
  }
}

void GuildCalanderPopup::RemoveEvent() {
  if (ScrollContent_GuildMemberEntity* members = m_scrollContentMemberEntity.get())
    members->eventItemUpdate = nullptr;
  if (ScrollContent_GuildCalanderEntity* days = m_scrollContentAttendEntity.get())
    days->eventItemUpdate = nullptr;
}

void GuildCalanderPopup::InitPopup() {
  // Bound before UpdatePopup, so the lists have their handlers when they are given row counts.
  BindEvent();
  m_isViewReward = true;
  m_attendList = GuildManager::Instance()->GetMemberList();
  UpdatePopup();
}

GuildCalanderEntity::CONDITION GuildCalanderPopup::ConditionOf(int32_t index) const {
  using C = GuildCalanderEntity::CONDITION;
  // With m_attendDay 3, row 2 gives RECEIVE and row 4 gives NONE. Row 3 gives RECEIVE_WAIT while
  // m_isNowReceiveReward is true and RECEIVE otherwise.
  if (index > m_attendDay) return C::NONE;
  if (index == m_attendDay) return m_isNowReceiveReward ? C::RECEIVE_WAIT : C::RECEIVE;
  return C::RECEIVE;
}

void GuildCalanderPopup::UpdatePopup() {
  if (engine::SceneObject* rewards = m_attendRewardListObject.get())
    rewards->set_active(m_isViewReward);
  if (engine::SceneObject* members = m_attendMemberListObject.get())
    members->set_active(!m_isViewReward);
  if (m_isViewReward) {
    UpdateAttendRewardList();
  } else {
    UpdateMemberList();
  }
  // The button names the view a tap leads to: in the reward view it offers the attendance state,
  // in the member view the rewards.
  if (LocalizeString* label = m_changeButtonText.get())
    label->SetCustomText(m_isViewReward ? "출석현황*" : "출석보상*");
}

void GuildCalanderPopup::UpdateAttendRewardList() {
  if (ScrollContent_GuildCalanderEntity* days = m_scrollContentAttendEntity.get()) {
    // The count comes from m_attendRewardList, the same vector the row handler checks its index
    // against, so a change of its size needs a new call.
    days->TryListUpdate(static_cast<int32_t>(m_attendRewardList.size()));
    days->SelectedItemIndex(0);
  }
}

void GuildCalanderPopup::UpdateMemberList() {
  if (ScrollContent_GuildMemberEntity* members = m_scrollContentMemberEntity.get()) {
    // A null list counts as no rows.
    members->TryListUpdate(static_cast<int32_t>(m_attendList ? m_attendList->size() : 0));
    members->SelectedItemIndex(0);
  }
}

void GuildCalanderPopup::OnClickCalanderViewChange() {
  m_isViewReward = !m_isViewReward;
  UpdatePopup();
}
