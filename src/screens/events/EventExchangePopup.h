#pragma once
// The exchange pages: a list of goods, each bought with event currencies or items up to a limit
// per good, under a bar of the player's holdings of the event's currencies. An exchange page
// (EventExchangePopup) writes its costs as owned / price with trade labels; a star shop
// (EventExchangePopup_Shop) writes the price alone with buy labels and counts its time to the
// next refresh. A good's button opens the quantity popup (ExchangeUsePopup), which sends
// Event/Exchange with the count chosen; its reply applies and shows the rewards, and the page
// re-reads the counts and holdings. A day change after the event's end closes both.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/media/material.h"
#include "engine/ui/controls.h"
#include "model/content/events/DefineEvent.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/ScrollContent.h"

using DefineEvent::EXCHANGE_EVENT_TYPE;

namespace EventExchangeRules {
// The text of one cost: the price alone for a shop, owned / price for an exchange, red while the
// owned amount is short of the price, else green.
std::string CostText(EXCHANGE_EVENT_TYPE type, int64_t owned, int64_t needed);
// The most units the holdings pay for, at most 9999, and at most `left`; costs other than items
// and currencies never limit it.
int32_t MaxAmount(const std::vector<std::pair<int64_t, int64_t>>& ownedAndNeeded, int32_t left);
// Whether one more unit can be exchanged: a count left and every item and currency cost paid.
bool CanExchange(const std::vector<std::pair<int64_t, int64_t>>& ownedAndNeeded, int32_t left);
// The owned and needed amount of each cost of the list, in order.
std::vector<std::pair<int64_t, int64_t>> Holdings(const RewardList& costs);
}  // namespace EventExchangeRules

// One good of the list: its costs, its reward, the units exchanged of its limit and the button.
class EventExchangeEntity : public engine::Component {
 public:
  std::vector<engine::Ref<AtlasImage>> m_eventCurrencyIcons;
  std::vector<engine::Ref<LocalizeString>> m_exchangeAmountTexts;
  engine::Ref<LocalizeString> m_exchangeLimitText;
  engine::Ref<ItemTableRewardSlot> m_rewardSlot;
  engine::Ref<engine::ui::Button> m_exchangeBtn;
  engine::Ref<engine::SceneObject> m_soldOutIcon;
  engine::MaterialPtr m_grayColorMat;
  engine::Ref<LocalizeString> m_exchangeBtnText;
  // The row belongs to the table registry.
  const TableData::TableData_Eventexchange* m_eventExchangeData = nullptr;
  int32_t m_exchangeLeftCount = 0;
  RewardList m_currencyList, m_rewardList;
  EXCHANGE_EVENT_TYPE m_exchangeType = EXCHANGE_EVENT_TYPE::NORMAL;

  void InitEntity(const TableData::TableData_Eventexchange* row, EXCHANGE_EVENT_TYPE exchangeType);
  void SetEntityData();
  void SetCurrencyIcon();
  void UpdateUI();
  void UpdateAmountText();
  void UpdateRewardSlot();
  void UpdateExchangeCount();
  void UpdateSoldOut();
  void UpdateButton();
  // The quantity popup of this good.
  void OnClickExchange();
};

class ScrollContent_EventExchangeEntity : public ScrollContent<EventExchangeEntity> {};

class EventExchangePopup : public EventPopupBase {
 public:
  // Raised after an exchange: the open page re-reads its list and holdings.
  static inline engine::Signal<> OnRefreshPopup;

  std::vector<engine::Ref<AtlasImage>> m_currencyItemIcons;
  std::vector<engine::Ref<LocalizeString>> m_currencyItemAmounts;
  engine::Ref<ScrollContent_EventExchangeEntity> m_scrollContent;
  // The costs of the event's first good: the currencies of the holdings bar.
  RewardList m_currencyList;
  std::vector<const TableData::TableData_Eventexchange*> m_eventExchangeDataList;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  void InitExchangeDataList();
  void SetCurrencyIcon();
  void UpdateExchangeScrollContent();
  void UpdateAmountText();
  void UpdateUI();
  void BindEvent();
  void RemoveEvent();
  void HandleScrollContent(int32_t index, EventExchangeEntity* row);
  void HandleRefreshPopup() { UpdateUI(); }
  // After the event's end: the quantity popup and the page close and the expiry toast shows.
  void HandleDailyChange();
  // The wipe, then the page's close, the quantity popup's close and the event list brought to the
  // front.
  void OnExit() override;
  virtual EXCHANGE_EVENT_TYPE GetExchnageEventType() const { return EXCHANGE_EVENT_TYPE::NORMAL; }

  static void Register();

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }
};

class EventExchangePopup_Shop : public EventExchangePopup {
 public:
  EXCHANGE_EVENT_TYPE GetExchnageEventType() const override { return EXCHANGE_EVENT_TYPE::SHOP; }
  // The remaining time with the star shop's refresh keys.
  void UpdateLeftTime() override;
};

// The quantity of one good: the reward, the cost of the units chosen, the amount between 1 and
// the most the holdings and the count left allow, and the exchange. With nothing to exchange
// (the most is 0) the amount is 0 and the exchange button is off.
class ExchangeUsePopup : public PopupBase {
 public:
  static constexpr int32_t kMaxUnits = 9999;

  engine::Ref<ItemTableRewardSlot> m_exchangeItemSlot;
  engine::Ref<LocalizeString> m_titleText, m_desc, m_subTitleText;
  engine::Ref<engine::ui::Slider> m_AmountSilder;
  engine::Ref<LocalizeString> m_SilderText, m_ExchangeCountText, m_exchangeBtnText;
  engine::Ref<engine::ui::Button> m_exchangeBtn;
  std::vector<engine::Ref<engine::SceneObject>> m_tokenObjects;
  std::vector<engine::Ref<AtlasImage>> m_tokenItemIcons;
  std::vector<engine::Ref<LocalizeString>> m_tokenItemAmounts;
  const TableData::TableData_Eventexchange* m_eventExchangeData = nullptr;
  RewardList m_currencyList;
  std::optional<Rewards> m_exchangeItemReward;
  EXCHANGE_EVENT_TYPE m_exchangeType = EXCHANGE_EVENT_TYPE::NORMAL;
  int32_t m_nMaxAmount = 0;
  int32_t m_nAmount = 1;
  // An Event/Exchange of this popup waits for its reply.
  bool m_isExchanging = false;

  void InitializePopup(const TableData::TableData_Eventexchange* eventExchange,
                       int32_t defaultMaxCount, EXCHANGE_EVENT_TYPE exchangeType);
  void SetData();
  void ComputeMaxAmount(int32_t defaultMaxCount);
  void SetLocalizeItem();
  void ChangeAmount(int32_t amount);
  // The amount moved by `count`, kept between 1 and the most (0 when the most is 0).
  void OnClickChangeAmount(int32_t count);
  // Event/Exchange of the amount, one at a time; its reply refreshes the open page and closes the
  // popup, a failure lets it send again.
  void OnClickExchange();
  // Hides the popup with the back sound.
  void OnExit() override;

  // The name key of a reward by its kind; empty for a kind without one.
  static std::string RewardNameKey(const Rewards& reward);

  static void Register();

 protected:
  void OnEnter() override;
};
