/*
 * Shows an event's purchase offer and leads the player to it. The base page stores the event row
 * first; its type id then finds the offer row, and that one row supplies both the go-to trigger of
 * the button and the contents of the reward slots. Without an offer row the banner and texts still
 * show, but there is no offer trigger and no reward to fill in.
 */
#include "screens/events/EventPurchasePopup.h"

#include "engine/assets/templates.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/events/EventRewardSlots.h"
#include "tables/registry/Event.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

using DefineEvent::TRIGGERS;

void EventPurchasePopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  BindEvent();
  InitEventData();
}

void EventPurchasePopup::InitEventData() {
  m_eventBuyInApp =
      m_eventData ? TableManager::Event::EventBuyInApp::Find(m_eventData->TypeEventID) : nullptr;
}

void EventPurchasePopup::OnExit() { ExitThroughWipe(nullptr); }

void FirstPurchasePopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  // Calls the root page directly, since EventPurchasePopup's version would already run the
  // overridden InitEventData and look the offer up twice.
  EventPopupBase::InitEventPopup(eventData);
  BindEvent();
  InitEventData();
  SetItemSlots();
}

void FirstPurchasePopup::InitEventData() {
  EventPurchasePopup::InitEventData();
  // Cleared first, so a page initialized again for an event without an offer does not keep the
  // earlier trigger.
  m_triggerData = DefineEvent::TriggerData();
  if (m_eventBuyInApp)
    m_triggerData =
        DefineEvent::TriggerData(m_eventBuyInApp->Trigger, "", 0, m_eventBuyInApp->index, {});
}

void FirstPurchasePopup::SetItemSlots() {
  if (!m_eventBuyInApp || m_itemSlots.empty()) return;
  EventRewardSlots::Fill(m_itemSlots, EventRewardSlots::Parse(m_eventBuyInApp->BuyInAppReward));
}

void FirstPurchasePopup::OnClickButton() {
  switch (m_triggerData.TriggerEnum) {
    case TRIGGERS::PURCHASE_STORE:
    case TRIGGERS::PURCHASE_GOODS:
    case TRIGGERS::FIRST_PURCHASE_STORE:
    case TRIGGERS::FIRST_PURCHASE_GOODS:
      m_triggerData.MoveTrigger();
      return;
    default:
      return;
  }
}

namespace {

constexpr int32_t kFirstPurchaseSlots = 6;

void BuildFirstPurchasePopup(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<FirstPurchasePopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  engine::SceneObject* rewards = PopupTemplates::Child(*frame, "Rewards", {0, 0}, {900, 160});
  for (int32_t i = 0; i < kFirstPurchaseSlots; ++i) {
    auto* slot = ItemSlotTemplate::Create<ItemTableRewardSlot>(
        *rewards, ("Slot" + std::to_string(i + 1)).c_str());
    // Slots stand 150 apart and centred: i = 0 gives -375, i = 5 gives 375, within the 900 wide
    // parent.
    engine::ui::rect_of(slot->object()).anchored_position = {
        -375.0f + 150.0f * static_cast<float>(i), 0};
    // Shown only once an offer fills them.
    slot->object().set_active(false);
    page->m_itemSlots.emplace_back(slot);
  }
  PopupTemplates::ButtonWithLabel(*frame, "Offer", {0, -380}, page,
                                  &FirstPurchasePopup::OnClickButton, "ui_localize_purchase");
}

}  // namespace

void FirstPurchasePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/FirstPurchasePopup", BuildFirstPurchasePopup);
}
