/*
 * Implements the amount counters of the item popups, the panel for typing an amount, and the
 * builders that lay both out. A step button calls ChangeAmount, which changes the stored amount
 * through the rules in ItemAmountRules and then raises the class's static event. The stack counter
 * also recomputes its price rows from rewards parsed once in InitializeWindow. That call must
 * therefore come before the first step, and subscribers must be attached before it to hear the
 * starting amount.
 */
#include "screens/items/ItemChangeAmount.h"

#include <algorithm>
#include <utility>

#include "content/items/ItemManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiBase.h"

namespace D = ZKShare::Define;

namespace {

// Text that yields no rewards becomes an empty list, so callers can loop over the result without a
// check.
RewardList ParseRewards(const std::string& text) {
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

void ShowObject(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (o) o->set_active(shown);
}

}  // namespace

// ---- ItemChangeAmountWindow ----

void ItemChangeAmountWindow::InitializeWindow(ItemType kind, const TableData::TableData_Item* row,
                                              bool isView) {
  m_eItemType = kind;
  m_ItemInfo = row;
  m_bIsView = isView;
  // Reset before the lookup, so an item the account does not hold leaves a default record and not
  // the stack of the row shown before.
  m_UserItemInfo = D::SItem{};
  if (row) {
    if (auto held = ItemManager::Instance()->GetItem(row->Index)) m_UserItemInfo = *held;
  }
  // A window can be initialised again for another item; clearing here keeps the earlier item's
  // rewards out of the branches below that fill nothing.
  m_liItemReward.clear();
  m_liIdleReward.clear();
  m_IdleInfo = nullptr;
  if (!row || row->Containments.empty() || !isView) {
    // The reward list is empty at this point, so this hides every price row.
    RefreshPriceGroup();
  } else {
    m_IdleInfo =
        RewardEnvironment::CurrentStageIdle ? RewardEnvironment::CurrentStageIdle() : nullptr;
    if (m_IdleInfo) {
      // The idle rewards are scaled to the item's reward time once, here, so TimerAmount only has
      // to multiply by the chosen amount. With a scale of 4, a basic reward of 30 is kept as 120.
      const int32_t scale = ItemAmountRules::TimerIdleScale(row->RewardTime);
      for (Rewards idle : ParseRewards(m_IdleInfo->BasicReward)) {
        idle.Currency.Amount = static_cast<int32_t>(idle.Currency.Amount) * scale;
        m_liIdleReward.push_back(std::move(idle));
      }
    }
    m_liItemReward = ParseRewards(row->Containments);
  }
  // Start takes the needed and held counts, which come from m_ItemInfo and m_UserItemInfo, so both
  // must be set before this line.
  Keep(ItemAmountRules::StackCounter::Start(kind, NeedItemCount(), UseItemCount()));
  ShowObject(m_TotalAmountGroup, m_bIsView);
  // A step of 0 runs the normal path once: the text is drawn, OnChangeValue is raised with the
  // starting amount, and in view mode the price rows are filled.
  ChangeAmount(0);
}

// The rules work on a value built afresh from the fields. A change made to it is lost unless it is
// handed to Keep, which writes back the amount and the maximum; kind and counts are inputs only.
ItemAmountRules::StackCounter ItemChangeAmountWindow::Counter() const {
  return {m_eItemType, NeedItemCount(), UseItemCount(), m_nAmount, m_nMaxAmount};
}

void ItemChangeAmountWindow::Keep(const ItemAmountRules::StackCounter& c) {
  m_nAmount = c.amount;
  m_nMaxAmount = c.maximum;
}

void ItemChangeAmountWindow::ChangeAmount(int32_t step) {
  SetAmount(step);
  Announce();
}

void ItemChangeAmountWindow::ChangeFixedAmount(int32_t amount) {
  SetFixedAmount(amount);
  Announce();
}

void ItemChangeAmountWindow::Announce() {
  // Subscribers run before the price rows are refreshed. The maximum they receive is computed by
  // the counter and need not equal m_nMaxAmount.
  OnChangeValue.raise(m_nAmount, Counter().AnnouncedMaximum());
  RefreshTotalAmount();
}

int32_t ItemChangeAmountWindow::SetAmount(int32_t step) {
  ItemAmountRules::StackCounter c = Counter();
  c.Step(step);
  // Keep must precede the text refresh, because RefreshAmountText builds a new counter from the
  // fields and would otherwise show the old amount.
  Keep(c);
  RefreshAmountText();
  return m_nAmount;
}

int32_t ItemChangeAmountWindow::SetFixedAmount(int32_t amount) {
  ItemAmountRules::StackCounter c = Counter();
  c.Fixed(amount);
  Keep(c);
  RefreshAmountText();
  return m_nAmount;
}

void ItemChangeAmountWindow::RefreshAmountText() {
  if (m_Amount) m_Amount->SetCustomText(Counter().Text());
}

void ItemChangeAmountWindow::RefreshTotalAmount() {
  if (!m_bIsView) return;
  RefreshPriceGroup();
  // Kinds not named here still have their rows shown or hidden by RefreshPriceGroup, but no icon
  // or amount is written into them.
  switch (m_eItemType) {
    case ItemType::Consumable:
    case ItemType::Fixed:
      FixedAmount();
      break;
    case ItemType::Timer:
      TimerAmount();
      break;
    default:
      break;
  }
}

void ItemChangeAmountWindow::RefreshPriceGroup() {
  // Rows and rewards are matched by position: with three rows and two rewards, rows 0 and 1 are
  // shown and row 2 is hidden.
  for (size_t i = 0; i < m_PriceGroup.size(); ++i)
    ShowObject(m_PriceGroup[i].Object, i < m_liItemReward.size());
}

void ItemChangeAmountWindow::SetPriceText(AmountPrice& row, D::Currency currency, int64_t amount,
                                          bool isCurrency) {
  if (!row.Amount) return;
  // Stars are shown digit for digit; other currencies and item counts go through
  // ChangeMeasureToNumber.
  row.Amount->SetCustomText(isCurrency && currency == D::Currency::STAR
                                ? std::to_string(amount)
                                : Helper_Currency::ChangeMeasureToNumber(amount));
}

void ItemChangeAmountWindow::FixedAmount() {
  // The smaller of both sizes bounds the loop, so rewards beyond the last row are left out and no
  // missing row is touched.
  const size_t n = std::min(m_liItemReward.size(), m_PriceGroup.size());
  for (size_t i = 0; i < n; ++i) {
    const Rewards& r = m_liItemReward[i];
    AmountPrice& row = m_PriceGroup[i];
    if (r.wealth == D::Wealth::ITEM) {
      if (row.Icon)
        row.Icon->SetImage(AtlasType::UIICON, r.Item.tItem ? r.Item.tItem->UISmallIcon : "");
      // GOLD merely fills the parameter, since isCurrency is false and the currency is then
      // ignored. Three items per box with 5 boxes chosen show 15.
      SetPriceText(row, D::Currency::GOLD, r.Item.Amount * m_nAmount, false);
    } else if (r.wealth == D::Wealth::CURRENCY) {
      Utils::SetCurrencySpritem(row.Icon.get(), r.Currency.CurrencyType, false);
      SetPriceText(row, r.Currency.CurrencyType, r.Currency.Amount * m_nAmount, true);
    }
  }
}

void ItemChangeAmountWindow::TimerAmount() {
  const size_t n = std::min(m_liItemReward.size(), m_PriceGroup.size());
  // Without an idle row, or with an empty ItemCDN list, the interval is 0 and TimerItemYield
  // receives that value.
  const int32_t interval =
      m_IdleInfo && !m_IdleInfo->ItemCDN.empty() ? m_IdleInfo->ItemCDN.front() : 0;
  for (size_t i = 0; i < n; ++i) {
    const Rewards& r = m_liItemReward[i];
    AmountPrice& row = m_PriceGroup[i];
    if (r.wealth == D::Wealth::ITEM) {
      if (row.Icon) {
        row.Icon->SetImage(AtlasType::UIICON, r.Item.tItem ? r.Item.tItem->UISmallIcon : "");
        row.Icon->SetNativeSize();
      }
      // The amount written in the item's contents is not used for a timer item; the yield follows
      // from its reward time and the interval. A yield of 6 with 5 items chosen shows 30.
      const int64_t yield =
          ItemAmountRules::TimerItemYield(m_ItemInfo ? m_ItemInfo->RewardTime : 0, interval);
      SetPriceText(row, D::Currency::GOLD, yield * m_nAmount, false);
    } else if (r.wealth == D::Wealth::CURRENCY) {
      if (row.Icon) {
        Utils::SetCurrencySpritem(row.Icon.get(), r.Currency.CurrencyType, false);
        row.Icon->SetNativeSize();
      }
      // The contents only name the currency; the amount comes from the first idle reward of the
      // same currency, already scaled. A kept 120 with 3 items chosen shows 360, and a currency
      // with no idle reward shows 0.
      int64_t idle = 0;
      for (const Rewards& own : m_liIdleReward) {
        if (own.wealth == D::Wealth::CURRENCY &&
            own.Currency.CurrencyType == r.Currency.CurrencyType) {
          idle = own.Currency.Amount;
          break;
        }
      }
      SetPriceText(row, r.Currency.CurrencyType, idle * m_nAmount, true);
    }
  }
}

void ItemChangeAmountWindow::RefreshNativeImage() {
  for (AmountPrice& row : m_PriceGroup) {
    if (row.Icon) row.Icon->SetNativeSize();
  }
}

// ---- SelectItemChangeAmountWindow ----

void SelectItemChangeAmountWindow::InitailizeAmount(int32_t index, int32_t itemIndex,
                                                    int32_t amount, int32_t maximum) {
  m_nIndex = index;
  m_nItemIndex = itemIndex;
  m_nMaxAmount = maximum;
  m_nAmount = amount;
  RefreshAmountText();
}

int32_t SelectItemChangeAmountWindow::SetAmount(int32_t step) {
  // Unlike the stack counter's SetAmount, this one leaves the text alone, so a direct caller has
  // to refresh it; ChangeAmount does so itself.
  m_nAmount = ItemAmountRules::ChoiceStep(m_nAmount, step, m_nMaxAmount);
  return m_nAmount;
}

void SelectItemChangeAmountWindow::ChangeAmount(int32_t step) {
  SetAmount(step);
  OnChangeValue.raise(m_nIndex, m_nItemIndex, m_nAmount);
  // Drawn after the event, so the text shows the amount as it stands once the subscribers have
  // run.
  RefreshAmountText();
}

void SelectItemChangeAmountWindow::RefreshAmountText() {
  if (m_Amount) m_Amount->SetCustomText(ItemAmountRules::ChoiceText(m_nAmount));
}

// ---- ItemDecomposeInputWindow ----

void ItemDecomposeInputWindow::Initialize(std::function<void(int32_t)> callback) {
  onSubmitCallback = std::move(callback);
  // The previous entry is cleared without a change notification, so reopening the panel does not
  // look like typing.
  if (m_inputField) m_inputField->set_text_without_notify("");
  object().set_active(true);
}

void ItemDecomposeInputWindow::OnClickConfirm() {
  const int32_t amount = ItemAmountRules::TypedAmount(m_inputField ? m_inputField->text() : "");
  // The text has been read and the panel hidden before the callback runs, so a callback that shows
  // the panel again is not undone afterwards.
  object().set_active(false);
  // Calling a copy keeps the running function alive even if it calls Initialize and thereby
  // replaces onSubmitCallback. An empty callback is skipped.
  if (auto callback = onSubmitCallback) callback(amount);
}

void ItemDecomposeInputWindow::OnClickCancel() { object().set_active(false); }

// ---- Templates ----

namespace ItemAmountTemplates {

using PopupTemplates::Child;

engine::SceneObject* PopupFrame(engine::SceneObject& root, GuiBase* popup, engine::ui::Vec2 size) {
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, size);
  // The position is half the frame size less 50 on both axes: a frame of 800 by 800 puts the
  // button at (350, 350).
  engine::SceneObject* close = Child(*frame, "Close", {size.x / 2 - 50, size.y / 2 - 50}, {90, 90});
  close->add_component<engine::ui::Image>();
  close->add_component<engine::ui::Button>()->on_click.add([popup] { popup->OnExit(); });
  return frame;
}

void StepButtons(engine::SceneObject& parent, const std::function<void(int32_t)>& onStep) {
  struct Step {
    const char* name;
    float x;
    int32_t step;
  };
  for (const Step& s : {Step{"Minus10", -300, -10}, Step{"Minus", -180, -1}, Step{"Plus", 180, 1},
                        Step{"Plus10", 300, 10}}) {
    engine::SceneObject* button = Child(parent, s.name, {s.x, 0}, {100, 100});
    button->add_component<engine::ui::Image>();
    // onStep is captured by copy, because the reference parameter ends with this call while the
    // buttons live on.
    button->add_component<engine::ui::Button>()->on_click.add(
        [onStep, step = s.step] { onStep(step); });
  }
}

ItemChangeAmountWindow* StackCounter(engine::SceneObject& parent, const char* name,
                                     engine::ui::Vec2 pos, int32_t priceRows) {
  engine::SceneObject* root = Child(parent, name, pos, {700, 120});
  auto* counter = root->add_component<ItemChangeAmountWindow>();
  counter->m_Amount = PopupTemplates::Label(*root, "Amount", {0, 0}, {240, 80});
  StepButtons(*root, [counter](int32_t step) { counter->ChangeAmount(step); });
  // With no price rows the group reference and m_PriceGroup stay empty, which the counter's
  // refresh methods accept.
  if (priceRows > 0) {
    engine::SceneObject* group = Child(*root, "TotalAmount", {0, -120}, {700, 100});
    counter->m_TotalAmountGroup = group;
    for (int32_t i = 0; i < priceRows; ++i) {
      const std::string rowName = "Price" + std::to_string(i);
      // Rows are 240 apart starting at -240, so three rows sit at -240, 0 and 240, centred under
      // the counter.
      engine::SceneObject* row =
          Child(*group, rowName.c_str(), {-240.0f + 240.0f * static_cast<float>(i), 0}, {220, 80});
      ItemChangeAmountWindow::AmountPrice price;
      price.Object = row;
      price.Icon = Child(*row, "Icon", {-70, 0}, {60, 60})->add_component<AtlasImage>();
      price.Amount = PopupTemplates::Label(*row, "Amount", {40, 0}, {140, 60});
      counter->m_PriceGroup.push_back(std::move(price));
    }
  }
  return counter;
}

ItemDecomposeInputWindow* InputPanel(engine::SceneObject& parent) {
  engine::SceneObject* root = Child(parent, "InputWindow", {0, 0}, {700, 400});
  root->add_component<engine::ui::Image>();
  auto* panel = root->add_component<ItemDecomposeInputWindow>();
  panel->m_inputField = PopupTemplates::InputBox(*root, "Input", {0, 60}, {500, 100});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*root, "Confirm", {150, -120}, &label)->on_click.add([panel] {
    panel->OnClickConfirm();
  });
  PopupTemplates::ButtonWithLabel(*root, "Cancel", {-150, -120}, &label)->on_click.add([panel] {
    panel->OnClickCancel();
  });
  // Hidden last, once its children exist; Initialize is what shows it.
  root->set_active(false);
  return panel;
}

}  // namespace ItemAmountTemplates
