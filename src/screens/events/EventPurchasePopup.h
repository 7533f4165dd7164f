#pragma once
// The pages of purchase-offer events: what a purchase in the cash shop gives during the event and
// a button that leads to the matching cash-shop offer. The page buys nothing itself: the offer's
// purchase trigger takes the player to the cash shop, where the purchase is made.

#include <vector>

#include "model/content/events/TriggerData.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rows/EventTables.h"
#include "ui/widgets/ItemSlotVariants.h"

// The base of the purchase-offer pages: the event's offer row.
class EventPurchasePopup : public EventPopupBase {
 public:
  // The row belongs to the table registry; none for an event without offer.
  const TableData::TableData_Eventbuyinapp* m_eventBuyInApp = nullptr;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  virtual void InitEventData();
  virtual void BindEvent() { RemoveEvent(); }
  virtual void RemoveEvent() {}
  // The wipe, then the page's close; the event list is not brought back.
  void OnExit() override;

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }
};

// The first-purchase offer: the rewards of the offer in slots and the button to its shop offer.
class FirstPurchasePopup : public EventPurchasePopup {
 public:
  std::vector<engine::Ref<ItemTableRewardSlot>> m_itemSlots;
  DefineEvent::TriggerData m_triggerData;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The offer row, then its purchase trigger (no type, required value 0, the row's index).
  void InitEventData() override;
  void SetItemSlots();
  // The go-to of the offer's trigger; a trigger that is no purchase does nothing.
  void OnClickButton();

  static void Register();
};
