/*
 * Lets players trade event currencies and items for goods, on a page of rows and in a popup that
 * asks for the quantity. The page collects the event's exchange rows and its scroll list binds
 * each visible row through a callback; a row's button hands its good and the units left to the
 * popup. The popup caps the amount by holdings and units left, sends the request and, on success,
 * raises OnRefreshPopup for the bound page. The rules at the top work on pairs of owned amount and
 * price, so rows and popup judge a cost alike.
 */
#include "screens/events/EventExchangePopup.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "account/TimeEventManager.h"
#include "content/events/EventManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "localization/DefineLocalize.h"
#include "localization/Helper_Localize.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/events/EventRewardSlots.h"
#include "screens/events/EventTimeLabel.h"
#include "tables/registry/Event.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- Rules ----

std::string EventExchangeRules::CostText(EXCHANGE_EVENT_TYPE type, int64_t owned, int64_t needed) {
  // Holding exactly the price counts as enough. With 3 owned and 5 needed, a shop shows a red 5,
  // while the other type shows a red 3 followed by " / 5".
  const bool short_ = owned < needed;
  if (type == EXCHANGE_EVENT_TYPE::SHOP)
    return engine::format(short_ ? "<color=red>{0}</color>" : "<color=green>{0}</color>", needed);
  return engine::format(short_ ? "<color=red>{0}</color> / {1}" : "<color=green>{0}</color> / {1}",
                        owned, needed);
}

// The result is the units left, cut to what the holdings pay for and to kMaxUnits. Holdings of 25
// at price 10 and 9 at price 3 pay for 2 and 3 units, so with 5 left the answer is 2.
int32_t EventExchangeRules::MaxAmount(
    const std::vector<std::pair<int64_t, int64_t>>& ownedAndNeeded, int32_t left) {
  // The units every cost pays for: its holding divided by its price; a cost of 0 or less never
  // runs short.
  int64_t units = ExchangeUsePopup::kMaxUnits;
  for (const auto& [owned, needed] : ownedAndNeeded) {
    if (needed <= 0) continue;
    // A negative holding counts as 0. This keeps the upper bound from going below 0, which
    // std::clamp below needs because its lower bound is 0.
    units = std::min(units, std::max<int64_t>(owned, 0) / needed);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, units));
}

// Tests a single unit, so the price is compared and not divided. Without costs the answer depends
// on the units left alone.
bool EventExchangeRules::CanExchange(const std::vector<std::pair<int64_t, int64_t>>& ownedAndNeeded,
                                     int32_t left) {
  if (left <= 0) return false;
  return std::all_of(ownedAndNeeded.begin(), ownedAndNeeded.end(),
                     [](const auto& cost) { return cost.first >= cost.second; });
}

// First is the owned amount and second the price, in the order of the costs. Both rules rely on
// this, and swapped values would still compile.
std::vector<std::pair<int64_t, int64_t>> EventExchangeRules::Holdings(const RewardList& costs) {
  std::vector<std::pair<int64_t, int64_t>> out;
  out.reserve(costs.size());
  for (const Rewards& cost : costs) out.push_back(EventRewardSlots::OwnedAndNeeded(cost));
  return out;
}

namespace {

void ExchangeHideAll(const std::vector<engine::Ref<AtlasImage>>& icons) {
  for (const auto& icon : icons) {
    if (AtlasImage* i = icon.get()) i->object().set_active(false);
  }
}

void ExchangeHideAll(const std::vector<engine::Ref<LocalizeString>>& texts) {
  for (const auto& text : texts) {
    if (LocalizeString* t = text.get()) t->object().set_active(false);
  }
}

// The big icon of each cost on the icon of its place; a cost of another kind leaves it hidden.
void ExchangeSetIcons(const std::vector<engine::Ref<AtlasImage>>& icons, const RewardList& costs) {
  // Rows are bound again to other goods, so everything is hidden first. Otherwise a row that
  // showed two costs would keep the second icon for a good with one. Costs beyond the number of
  // icons are not drawn.
  ExchangeHideAll(icons);
  for (size_t i = 0; i < icons.size() && i < costs.size(); ++i) {
    AtlasImage* icon = icons[i].get();
    if (icon && EventRewardSlots::SetCostIcon(icon, costs[i], true))
      icon->object().set_active(true);
  }
}

// Turns the currency's number into an index of the name table. A value past the table's end gives
// an empty key instead of reading outside it.
std::string CurrencyNameKey(D::Currency currency) {
  const auto k = static_cast<size_t>(engine::to_underlying(currency));
  return k < DefineLocalize::CURRENCYNAME.size() ? std::string(DefineLocalize::CURRENCYNAME[k])
                                                 : std::string();
}

template <class Row, class Field>
std::string ExchangeRowName(const Shared<const Row>& row, Field field) {
  // A reward whose table row was not found carries a null pointer here and gets an empty name.
  return row ? (*row).*field : std::string();
}

}  // namespace

// ---- A good ----

void EventExchangeEntity::InitEntity(const TableData::TableData_Eventexchange* row,
                                     EXCHANGE_EVENT_TYPE exchangeType) {
  m_eventExchangeData = row;
  m_exchangeType = exchangeType;
  // The parsed lists come first, because the icons, texts, slot and button below all read them.
  SetEntityData();
  SetCurrencyIcon();
  UpdateUI();
}

// Both lists are replaced on every binding. Without a row they become empty, so nothing of the
// good shown before remains.
void EventExchangeEntity::SetEntityData() {
  m_currencyList = m_eventExchangeData ? EventRewardSlots::Parse(m_eventExchangeData->EventCurrency)
                                       : RewardList{};
  m_rewardList = m_eventExchangeData
                     ? EventRewardSlots::Parse(m_eventExchangeData->EventExchageReward)
                     : RewardList{};
}

void EventExchangeEntity::SetCurrencyIcon() {
  ExchangeSetIcons(m_eventCurrencyIcons, m_currencyList);
}

// UpdateExchangeCount has to run before UpdateSoldOut and UpdateButton, since both read the units
// left that it stores.
void EventExchangeEntity::UpdateUI() {
  UpdateAmountText();
  UpdateRewardSlot();
  UpdateExchangeCount();
  UpdateSoldOut();
  UpdateButton();
}

void EventExchangeEntity::UpdateAmountText() {
  ExchangeHideAll(m_exchangeAmountTexts);
  for (size_t i = 0; i < m_exchangeAmountTexts.size() && i < m_currencyList.size(); ++i) {
    LocalizeString* text = m_exchangeAmountTexts[i].get();
    if (!text) continue;
    const auto [owned, needed] = EventRewardSlots::OwnedAndNeeded(m_currencyList[i]);
    text->object().set_active(true);
    text->SetCustomText(EventExchangeRules::CostText(m_exchangeType, owned, needed));
  }
}

void EventExchangeEntity::UpdateRewardSlot() {
  ItemTableRewardSlot* slot = m_rewardSlot.get();
  if (!slot) return;
  // A row bound again to a good without reward shows none rather than the last one's.
  slot->object().set_active(!m_rewardList.empty());
  // The slot has room for one reward, so only the first of the list is shown.
  if (!m_rewardList.empty()) slot->InitializeBox(m_rewardList.front());
}

void EventExchangeEntity::UpdateExchangeCount() {
  if (!m_eventExchangeData) return;
  const int32_t limit = m_eventExchangeData->EventExchangeLimit;
  // The manager's answer is used as the units left, while the label shows the units already taken.
  // With a limit of 5 and 2 left it reads "3 / 5".
  m_exchangeLeftCount =
      EventManager::Instance()->FindEventExchangeCount(m_eventExchangeData->index, limit);
  if (LocalizeString* text = m_exchangeLimitText.get())
    text->SetCustomText(engine::format("{0} / {1}", limit - m_exchangeLeftCount, limit));
}

void EventExchangeEntity::UpdateSoldOut() {
  // Both states are written each time because rows are reused: a good that still has units hides
  // the icon and passes a null material in place of the gray one.
  const bool soldOut = m_exchangeLeftCount == 0;
  if (engine::SceneObject* icon = m_soldOutIcon.get()) icon->set_active(soldOut);
  if (ItemTableRewardSlot* slot = m_rewardSlot.get())
    EventRewardSlots::SetImagesMaterial(&slot->object(), soldOut ? m_grayColorMat : nullptr);
}

void EventExchangeEntity::UpdateButton() {
  // Costs of kinds that are not counted are left out, so they never block the button. A good with
  // only such costs can be traded as long as units are left.
  RewardList counted;
  for (const Rewards& cost : m_currencyList) {
    if (EventRewardSlots::IsCountedCost(cost)) counted.push_back(cost);
  }
  if (engine::ui::Button* button = m_exchangeBtn.get())
    button->interactable =
        EventExchangeRules::CanExchange(EventExchangeRules::Holdings(counted), m_exchangeLeftCount);
  if (LocalizeString* label = m_exchangeBtnText.get())
    label->SetLocaleKey(m_exchangeType == EXCHANGE_EVENT_TYPE::SHOP ? "ui_localize_buy"
                                                                    : "ui_localize_Trade");
}

void EventExchangeEntity::OnClickExchange() {
  if (!m_eventExchangeData) return;
  auto* popup = GuiManager::Instance()->Show<ExchangeUsePopup>(GuiManager::ELayerType::Front, true);
  // The units left travel along as the popup's upper limit; the popup does not ask the manager for
  // them again.
  if (popup) popup->InitializePopup(m_eventExchangeData, m_exchangeLeftCount, m_exchangeType);
}

// ---- The page ----

void EventExchangePopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  EventPopupBase::InitEventPopup(eventData);
  // Binding comes before the first list update because the rows are filled through the callback
  // set here. The data list must also be ready by then, since that callback indexes into it.
  BindEvent();
  InitExchangeDataList();
  SetCurrencyIcon();
  UpdateExchangeScrollContent();
  UpdateAmountText();
  if (ScrollContent_EventExchangeEntity* list = m_scrollContent.get()) list->SelectedItemIndex(0);
}

void EventExchangePopup::InitExchangeDataList() {
  m_eventExchangeDataList.clear();
  m_currencyList.clear();
  if (!m_eventData) return;
  if (const auto* rows = TableManager::Event::EventExchange::FindMany(m_eventData->TypeEventID)) {
    for (const auto& row : *rows) {
      // Null rows are skipped, so a list index need not match the position in the table. The
      // pointers are not owned and stay valid only while the table keeps its rows.
      if (row) m_eventExchangeDataList.push_back(row.get());
    }
  }
  // The bar of holdings follows the first good alone. A currency that only later goods ask for
  // does not appear in it.
  if (!m_eventExchangeDataList.empty())
    m_currencyList = EventRewardSlots::Parse(m_eventExchangeDataList.front()->EventCurrency);
}

void EventExchangePopup::SetCurrencyIcon() {
  ExchangeSetIcons(m_currencyItemIcons, m_currencyList);
}

void EventExchangePopup::UpdateExchangeScrollContent() {
  if (ScrollContent_EventExchangeEntity* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_eventExchangeDataList.size()));
}

void EventExchangePopup::UpdateAmountText() {
  ExchangeHideAll(m_currencyItemAmounts);
  for (size_t i = 0; i < m_currencyItemAmounts.size() && i < m_currencyList.size(); ++i) {
    LocalizeString* text = m_currencyItemAmounts[i].get();
    // A cost that is not counted has no meaningful holding to print, so its text stays hidden from
    // the step above.
    if (!text || !EventRewardSlots::IsCountedCost(m_currencyList[i])) continue;
    text->object().set_active(true);
    text->SetCustomText(std::to_string(EventRewardSlots::OwnedAndNeeded(m_currencyList[i]).first));
  }
}

// A trade changes holdings and units left but not the goods, so the data list and the icons are
// not rebuilt.
void EventExchangePopup::UpdateUI() {
  UpdateExchangeScrollContent();
  UpdateAmountText();
}

void EventExchangePopup::BindEvent() {
  // Removing first keeps a page that is initialised again from being registered twice and handling
  // each event twice.
  RemoveEvent();
  TimeEventManager::OnDailyChange.add(this, &EventExchangePopup::HandleDailyChange);
  if (ScrollContent_EventExchangeEntity* list = m_scrollContent.get())
    list->eventItemUpdate = [this](int32_t i, EventExchangeEntity* row) {
      HandleScrollContent(i, row);
    };
  OnRefreshPopup.add(this, &EventExchangePopup::HandleRefreshPopup);
}

// Undoes each registration of BindEvent. The list callback captures a plain this pointer, so it
// must not remain set after the page is gone.
void EventExchangePopup::RemoveEvent() {
  TimeEventManager::OnDailyChange.remove(this, &EventExchangePopup::HandleDailyChange);
  if (ScrollContent_EventExchangeEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  OnRefreshPopup.remove(this, &EventExchangePopup::HandleRefreshPopup);
}

void EventExchangePopup::HandleScrollContent(int32_t index, EventExchangeEntity* row) {
  // The list may ask for an index outside the current goods, for instance after they were emptied;
  // such a row is left as it is.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_eventExchangeDataList.size()) return;
  row->InitEntity(m_eventExchangeDataList[static_cast<size_t>(index)], GetExchnageEventType());
}

namespace {

void CloseExchangeUsePopup() {
  GuiManager* gui = GuiManager::Instance();
  // Leaving the popup plays the back sound, so this goes no further unless the popup is reported
  // as shown.
  if (!gui->IsShowExistGUI<ExchangeUsePopup>()) return;
  if (ExchangeUsePopup* popup = gui->Find<ExchangeUsePopup>()) popup->OnExit();
}

}  // namespace

void EventExchangePopup::HandleDailyChange() {
  // A change of day matters only once the event is over. The quantity popup is closed before the
  // page starts its exit, so no trade can be started from it during the wipe.
  if (!IsExpire()) return;
  CloseExchangeUsePopup();
  OnExit();
  GuiManager::Instance()->ShowToastMessage("toast_event_time_expiration", 2.0f);
}

void EventExchangePopup::OnExit() {
  // The quantity popup is closed here as well, because an exit by other ways than the day change
  // has not closed it yet. The event list is shown after that.
  ExitThroughWipe([] {
    CloseExchangeUsePopup();
    GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true);
  });
}

void EventExchangePopup_Shop::UpdateLeftTime() {
  LocalizeString* text = m_leftTimeText.get();
  if (!text || !m_eventData) return;
  EventTimeLabel::SetEventTime(*text, "event_exchange_starshop_reflash",
                               "event_exchange_starshop_reflashsec", m_eventData->TypeEventID,
                               DefineEvent::EVENT_TYPE::EXCHANGE);
}

// ---- The quantity popup ----

std::string ExchangeUsePopup::RewardNameKey(const Rewards& reward) {
  // Gives a localization key, not a finished text; the caller translates it. Artifacts take their
  // name from an equipment row, as equipment does, and a kind without a case yields an empty key.
  switch (reward.wealth) {
    case D::Wealth::CURRENCY:
      return CurrencyNameKey(reward.Currency.CurrencyType);
    case D::Wealth::ITEM:
      return ExchangeRowName(reward.Item.tItem, &TableData::TableData_Item::Name);
    case D::Wealth::HERO:
      return ExchangeRowName(reward.Hero.tUnit, &TableData::TableData_Unitbase::Name);
    case D::Wealth::EQUIP:
      return ExchangeRowName(reward.Equip.tEquipment, &TableData::TableData_Equipment::Name);
    case D::Wealth::SKIN:
      return ExchangeRowName(reward.Skin.tSkin, &TableData::TableData_Skinbasic::Name);
    case D::Wealth::ARTIFACT:
      return ExchangeRowName(reward.Artifact.tEquipment, &TableData::TableData_Equipment::Name);
    case D::Wealth::FRAME:
      return ExchangeRowName(reward.Frame.tFrame,
                             &TableData::TableData_Profileskin::ProfileSkinName);
    case D::Wealth::USEREXP:
      return std::string(Helper_Localize::USEREXP_NAME);
    case D::Wealth::VIPPOINT:
      return std::string(Helper_Localize::VIPPOINT_NAME);
    default:
      return {};
  }
}

void ExchangeUsePopup::InitializePopup(const TableData::TableData_Eventexchange* eventExchange,
                                       int32_t defaultMaxCount, EXCHANGE_EVENT_TYPE exchangeType) {
  m_eventExchangeData = eventExchange;
  m_exchangeType = exchangeType;
  // A request sent before the popup was closed and opened again still waits: only its reply or
  // failure lets the popup send again.
  SetData();
  // The order matters: the maximum needs the costs parsed by SetData, and ChangeAmount needs the
  // maximum.
  ComputeMaxAmount(defaultMaxCount);
  SetLocalizeItem();
  // Starts at one unit, or at 0 when nothing can be traded. In that case the button is disabled
  // too.
  ChangeAmount(std::min(1, m_nMaxAmount));
  if (engine::ui::Button* button = m_exchangeBtn.get()) button->interactable = m_nMaxAmount > 0;
}

void ExchangeUsePopup::SetData() {
  m_currencyList = m_eventExchangeData ? EventRewardSlots::Parse(m_eventExchangeData->EventCurrency)
                                       : RewardList{};
  const RewardList rewards = m_eventExchangeData
                                 ? EventRewardSlots::Parse(m_eventExchangeData->EventExchageReward)
                                 : RewardList{};
  m_exchangeItemReward.reset();
  if (!rewards.empty()) m_exchangeItemReward = rewards.front();
  if (ItemTableRewardSlot* slot = m_exchangeItemSlot.get()) {
    // The popup is kept between goods: a good without reward shows none.
    slot->object().set_active(m_exchangeItemReward.has_value());
    if (m_exchangeItemReward) slot->InitializeBox(*m_exchangeItemReward);
  }
}

void ExchangeUsePopup::ComputeMaxAmount(int32_t defaultMaxCount) {
  RewardList counted;
  for (const Rewards& cost : m_currencyList) {
    if (EventRewardSlots::IsCountedCost(cost)) counted.push_back(cost);
  }
  // With 45 owned at price 10 and 3 units left, the holdings would pay for 4 but the limit makes
  // it 3. Costs that are not counted do not lower the result.
  m_nMaxAmount =
      EventExchangeRules::MaxAmount(EventExchangeRules::Holdings(counted), defaultMaxCount);
}

void ExchangeUsePopup::SetLocalizeItem() {
  const std::string nameKey = m_exchangeItemReward ? RewardNameKey(*m_exchangeItemReward) : "";
  std::string costKey;
  int64_t costAmount = 0;
  // The description names the first cost only. A cost that is neither an item nor a currency
  // leaves its name empty, though its amount is still filled in.
  if (!m_currencyList.empty()) {
    const Rewards& cost = m_currencyList.front();
    if (cost.wealth == D::Wealth::ITEM) costKey = RewardNameKey(cost);
    if (cost.wealth == D::Wealth::CURRENCY) costKey = CurrencyNameKey(cost.Currency.CurrencyType);
    costAmount = EventRewardSlots::OwnedAndNeeded(cost).second;
  }
  const bool shop = m_exchangeType == EXCHANGE_EVENT_TYPE::SHOP;
  if (LocalizeString* t = m_titleText.get())
    t->SetLocaleKey(shop ? "ui_localize_buy" : "event_popup_exchange_title");
  if (LocalizeString* t = m_subTitleText.get())
    t->SetLocaleKey(shop ? "event_exchange_starshop_buycount" : "event_popup_exchange_count");
  if (LocalizeString* t = m_exchangeBtnText.get())
    t->SetLocaleKey(shop ? "ui_localize_buy" : "event_popup_exchange_btn");
  if (LocalizeString* t = m_desc.get()) {
    // The arguments are, in order, the cost's name, the price of a single unit and the reward's
    // name. The price does not follow the chosen amount; the cost lines drawn by ChangeAmount show
    // the total.
    t->SetLocaleKey(
        shop ? "event_exchange_starshop_desc" : "event_popup_exchange_desc",
        {Localize::TextOrKey(costKey), std::to_string(costAmount), Localize::TextOrKey(nameKey)});
  }
}

// Stores the amount unchecked, so callers must bring it into range first. An inactive slider skips
// the counter texts and the slider itself, but the cost lines are redrawn in either case.
void ExchangeUsePopup::ChangeAmount(int32_t amount) {
  m_nAmount = amount;
  engine::ui::Slider* slider = m_AmountSilder.get();
  if (slider && slider->object().active_self()) {
    // The closing tag sits in the shared part, and each label adds its own opening colour. For 3
    // of 12 both read "3/12" with the 3 coloured, and the slider stands at 0.25.
    const std::string tail = std::to_string(m_nAmount) + "</color>/" + std::to_string(m_nMaxAmount);
    if (LocalizeString* t = m_SilderText.get()) t->SetCustomText("<color=#73EF37>" + tail);
    if (LocalizeString* t = m_ExchangeCountText.get()) t->SetCustomText("<color=#795A37>" + tail);
    // A maximum of 0 is handled apart, because 0 divided by 0 would put an invalid number into the
    // slider.
    slider->set_value(
        m_nMaxAmount > 0 ? static_cast<float>(m_nAmount) / static_cast<float>(m_nMaxAmount) : 0.0f);
  }
  // All lines are hidden before the loop turns on those the current good needs, since the popup is
  // reused for goods with fewer costs.
  for (const auto& line : m_tokenObjects) {
    if (engine::SceneObject* o = line.get()) o->set_active(false);
  }
  for (size_t i = 0; i < m_tokenObjects.size() && i < m_currencyList.size(); ++i) {
    const Rewards& cost = m_currencyList[i];
    AtlasImage* icon = i < m_tokenItemIcons.size() ? m_tokenItemIcons[i].get() : nullptr;
    EventRewardSlots::SetCostIcon(icon, cost, false);
    if (i < m_tokenItemAmounts.size()) {
      if (LocalizeString* text = m_tokenItemAmounts[i].get())
        text->SetCustomText(
            std::to_string(EventRewardSlots::OwnedAndNeeded(cost).second * m_nAmount));
    }
    if (engine::SceneObject* o = m_tokenObjects[i].get()) o->set_active(true);
    // Comes after SetCostIcon, because the native size is that of the sprite now on the icon.
    if (icon) icon->SetNativeSize();
  }
}

void ExchangeUsePopup::OnClickChangeAmount(int32_t count) {
  // The sum is made in 64 bits so that it cannot overflow before the clamp. With a maximum of 12,
  // going from 5 by +10 gives 12 and by -10 gives 1; with a maximum of 0 the amount stays 0.
  const int64_t moved = static_cast<int64_t>(m_nAmount) + count;
  ChangeAmount(static_cast<int32_t>(
      std::clamp<int64_t>(moved, std::min(1, m_nMaxAmount), std::max(m_nMaxAmount, 0))));
}

void ExchangeUsePopup::OnClickExchange() {
  // Refuses a tap while a request waits and an amount outside 1 to the maximum, so a disabled good
  // cannot be sent even if this is called directly.
  if (!m_eventExchangeData || m_isExchanging || m_nAmount < 1 || m_nAmount > m_nMaxAmount) return;
  // Set before sending, so a second tap cannot start another trade. Both the reply and the failure
  // handler must clear it, or the popup could never send again.
  m_isExchanging = true;
  // The reply may arrive after the popup was destroyed, so the handlers hold a reference they can
  // test instead of a plain pointer.
  const engine::Ref<ExchangeUsePopup> self(this);
  EventManager::Instance()->Send_EventExchange(
      m_eventExchangeData->index, m_nAmount, m_eventExchangeData->EventExchangeLimit,
      [self, sent = m_eventExchangeData] {
        // Raised outside the popup test, so the page learns of the trade even when the popup no
        // longer exists.
        EventExchangePopup::OnRefreshPopup.raise();
        if (ExchangeUsePopup* popup = self.get()) {
          popup->m_isExchanging = false;
          // Reopened on another good while the request waited: that one stays open.
          if (popup->m_eventExchangeData == sent) popup->OnExit();
        }
      },
      [self](int32_t) {
        // A failure leaves the popup open with its amount, so the player can try again.
        if (ExchangeUsePopup* popup = self.get()) popup->m_isExchanging = false;
      });
}

void ExchangeUsePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ExchangeUsePopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

// ---- The templates ----

namespace {

// The scroll list finds its row template by this name, so the list and the registration share the
// constant.
constexpr const char* kExchangeRow = "UI/Slot/EventExchangeEntity";
// Sets the cost places of both the row and the quantity popup. Further costs of a good would not
// be drawn, yet they still count towards the maximum and the button's state.
constexpr int32_t kExchangeCosts = 2;
constexpr int32_t kExchangeHoldings = 3;

void BuildExchangeRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {1000, 160};
  auto* row = root.add_component<EventExchangeEntity>();
  row->m_rewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(root, "Reward");
  engine::ui::rect_of(row->m_rewardSlot->object()).anchored_position = {-400, 0};
  for (int32_t i = 0; i < kExchangeCosts; ++i) {
    // The first cost stands at 30 and the second at -30, so the pair is centred on the row's
    // middle.
    const float y = 30.0f - 60.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    row->m_eventCurrencyIcons.emplace_back(
        EventRewardSlots::Picture(root, ("CostIcon" + n).c_str(), {-200, y}, {50, 50}));
    row->m_exchangeAmountTexts.emplace_back(
        PopupTemplates::Label(root, ("CostAmount" + n).c_str(), {-40, y}, {260, 50}));
  }
  row->m_exchangeLimitText = PopupTemplates::Label(root, "Limit", {170, 0}, {180, 50});
  row->m_soldOutIcon = PopupTemplates::Child(root, "SoldOut", {-400, 0}, {120, 120});
  // The picture lies over the reward slot at the same position. Not being a raycast target, it
  // lets taps through to what is beneath.
  row->m_soldOutIcon->add_component<engine::ui::Image>()->raycast_target = false;
  LocalizeString* label = nullptr;
  // The button helper hands the label back through the pointer, so it can be stored only after
  // this call.
  row->m_exchangeBtn = PopupTemplates::ButtonWithLabel(root, "Exchange", {380, 0}, &label);
  row->m_exchangeBtn->on_click.add(row, &EventExchangeEntity::OnClickExchange);
  row->m_exchangeBtnText = label;
  row->m_grayColorMat = EventRewardSlots::GrayMaterial();
}

template <class P>
void BuildExchangePage(engine::SceneObject& root) {
  // Both page classes share this layout and differ only in the type created. BuildFrame must have
  // made the child named "Frame", because the bar and the list are placed in it.
  auto* page = EventPageTemplates::BuildFrame<P>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  engine::SceneObject* bar = PopupTemplates::Child(*frame, "Holdings", {0, 230}, {900, 60});
  for (int32_t i = 0; i < kExchangeHoldings; ++i) {
    // The columns stand at -300, 0 and 300, with the icon 90 to the left and the amount 30 to the
    // right of each. Icon and amount are added in pairs, so the same index means the same
    // currency.
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    page->m_currencyItemIcons.emplace_back(
        EventRewardSlots::Picture(*bar, ("Icon" + n).c_str(), {x - 90, 0}, {50, 50}));
    page->m_currencyItemAmounts.emplace_back(
        PopupTemplates::Label(*bar, ("Amount" + n).c_str(), {x + 30, 0}, {180, 50}));
  }
  page->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_EventExchangeEntity>(
      *frame, "Goods", {0, -170}, {1000, 680}, kExchangeRow, 1);
}

void BuildExchangeUsePopup(engine::SceneObject& root) {
  using PopupTemplates::Label;
  auto* popup = root.add_component<ExchangeUsePopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {860, 1000});
  popup->m_titleText = Label(*frame, "Title", {0, 430}, {700, 80});
  popup->m_exchangeItemSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*frame, "Reward");
  engine::ui::rect_of(popup->m_exchangeItemSlot->object()).anchored_position = {0, 280};
  popup->m_desc = Label(*frame, "Desc", {0, 140}, {760, 100});
  popup->m_subTitleText = Label(*frame, "SubTitle", {0, 50}, {700, 60});
  popup->m_AmountSilder = PopupTemplates::Child(*frame, "Amount", {0, -30}, {500, 30})
                              ->add_component<engine::ui::Slider>();
  popup->m_SilderText = Label(*frame, "AmountText", {0, -80}, {300, 50});
  popup->m_ExchangeCountText = Label(*frame, "CountText", {280, 50}, {200, 50});
  const engine::Ref<ExchangeUsePopup> self(popup);
  // Steps and positions are matched by index, so both arrays must keep the same order and length
  // as the loop's count of 4. The larger steps are on the outside, with minus to the left.
  const std::pair<const char*, int32_t> steps[] = {
      {"Minus10", -10}, {"Minus", -1}, {"Plus", 1}, {"Plus10", 10}};
  const float xs[] = {-390, -310, 310, 390};
  for (size_t i = 0; i < 4; ++i) {
    engine::SceneObject* o = PopupTemplates::Child(*frame, steps[i].first, {xs[i], -30}, {70, 70});
    o->add_component<engine::ui::Image>();
    const int32_t count = steps[i].second;
    o->add_component<engine::ui::Button>()->on_click.add([self, count] {
      if (ExchangeUsePopup* p = self.get()) p->OnClickChangeAmount(count);
    });
  }
  for (int32_t i = 0; i < kExchangeCosts; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::SceneObject* line = PopupTemplates::Child(
        *frame, ("Cost" + n).c_str(), {-150.0f + 300.0f * static_cast<float>(i), -170}, {280, 60});
    // The line, its icon and its amount go into three lists in the same pass; ChangeAmount relies
    // on one index naming the same cost in all of them.
    popup->m_tokenObjects.emplace_back(line);
    popup->m_tokenItemIcons.emplace_back(
        EventRewardSlots::Picture(*line, "Icon", {-100, 0}, {50, 50}));
    popup->m_tokenItemAmounts.emplace_back(Label(*line, "Amount", {40, 0}, {180, 50}));
  }
  LocalizeString* label = nullptr;
  popup->m_exchangeBtn = PopupTemplates::ButtonWithLabel(*frame, "Exchange", {0, -400}, &label);
  popup->m_exchangeBtn->on_click.add(popup, &ExchangeUsePopup::OnClickExchange);
  popup->m_exchangeBtnText = label;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {360, 440}, popup, &ExchangeUsePopup::OnExit);
}

}  // namespace

void EventExchangePopup::Register() {
  // These names must be registered before the page or the popup is first built. The two pages get
  // separate entries so that each name creates its own class from the shared builder.
  engine::TemplateRegistry::add(kExchangeRow, BuildExchangeRow);
  engine::TemplateRegistry::add("UI/Popup/EventExchangePopup",
                                BuildExchangePage<EventExchangePopup>);
  engine::TemplateRegistry::add("UI/Popup/EventExchangePopup_Shop",
                                BuildExchangePage<EventExchangePopup_Shop>);
  engine::TemplateRegistry::add("UI/Popup/ExchangeUsePopup", BuildExchangeUsePopup);
  GuiManager::RegisterWindow<ExchangeUsePopup>();
}
