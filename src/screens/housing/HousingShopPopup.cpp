/*
 * Runs the furniture shop: a tabbed list of goods, each row with its price, badge, sold-out mark
 * and sale countdown. InitPopup binds the events and fetches the sell list, and UpdatePopup
 * filters it for the chosen tab into m_showList, whose entries are shop indexes that the scroll
 * list hands to the rows. A tap on a row leads through the information popup and a yes/no question
 * to the purchase request, whose reply refreshes the row. The popup and its rows run separate
 * one-second timers, which are stopped before being started again.
 */
#include "screens/housing/HousingShopPopup.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "content/housing/HousingManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/type_registry.h"
#include "localization/LocalizeManager.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/LimitAtlasImage.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;
using PopupTemplates::Label;
using SORTTAB = DefineHousing::HOUSING_SORTTAB;
namespace D = ZKShare::Define;

// The count follows the name table, and a tab's position is later cast straight to SORTTAB, so the
// names must stay in the enum's order.
constexpr auto kShopTabCount = static_cast<int32_t>(std::size(HousingShopPopup::kSortTabNames));

HousingManager& ShopHousing() { return *HousingManager::Instance(); }

void BuildShopRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {280, 420};
  auto* row = root.add_component<HousingShopEntity>();
  SceneObject* info = Child(root, "Info", {0, 60}, {260, 260});
  // The row's tap buys: the slot keeps no action of its own.
  row->m_infoSlot = HousingInfoSlot::BuildOn(*info, {260, 260});
  // The button is used without a null check, so it has to be on Info by now; BuildOn therefore
  // runs first.
  info->get_component<engine::ui::Button>()->on_click.add(row, &HousingShopEntity::OnClickPurchase);
  row->m_soldOut = Child(root, "SoldOut", {0, 60}, {260, 80});
  // The mark lies over the information slot at the same position. Without this it would catch the
  // taps meant for the slot's button below it.
  row->m_soldOut->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_sellTimeParent = Child(root, "SellTime", {0, -110}, {260, 40});
  row->m_sellTime = Label(*row->m_sellTimeParent.get(), "Text", {0, 0}, {260, 40});
  row->m_limitParent = Child(root, "Limit", {0, -150}, {260, 40});
  row->m_limitCount = Label(*row->m_limitParent.get(), "Text", {0, 0}, {260, 40});
  row->m_badgeParent = Child(root, "Badge", {-90, 180}, {120, 50});
  row->m_badgeText = Label(*row->m_badgeParent.get(), "Text", {0, 0}, {120, 50});
  row->m_price = HousingWidgets::Amount(root, "Price", {0, -180});
  row->m_setParent = Child(root, "Set", {0, 0}, {280, 420});
  row->m_setName = Label(*row->m_setParent.get(), "Name", {0, 150}, {260, 40});
  row->m_setImage = LimitAtlasImage::Build(*row->m_setParent.get(), "Image", {0, 40}, {200, 160});
  row->m_setCount = Label(*row->m_setParent.get(), "Count", {0, -60}, {260, 40});
  // The set area covers the whole row, so it starts hidden and shows only through InitSetEntity.
  row->m_setParent->set_active(false);
}

void BuildShopPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingShopPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1300, 1500});
  Label(*frame, "Title", {0, 690}, {700, 80})->SetLocaleKey("ui_housing_shop");
  popup->m_goldAmount = HousingWidgets::Amount(*frame, "Gold", {-450, 600});
  popup->m_starAmount = HousingWidgets::Amount(*frame, "Star", {-180, 600});
  popup->m_sellTime = Label(*frame, "SellTime", {350, 600}, {500, 60});
  SceneObject* tabs = Child(*frame, "Tabs", {0, 500}, {1260, 90});
  auto* group = tabs->add_component<TabGroup>();
  for (int32_t i = 0; i < kShopTabCount; ++i) {
    SceneObject* tab =
        Child(*tabs, HousingShopPopup::kSortTabNames[i], {-540.0f + 180.0f * i, 0}, {170, 80});
    tab->add_component<engine::ui::Image>();
    auto* button = tab->add_component<TabButton>();
    button->m_tabIndex = i;
    button->m_tabGroup = group;
    button->m_enableObjects.emplace_back(Child(*tab, "On", {0, 0}, {170, 80}));
    group->m_tabButtons.emplace_back(button);
  }
  popup->m_tabGroup = group;
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingShopEntity>(
      *frame, "Goods", {0, -80}, {1260, 1060}, HousingShopPopup::kRow, 4);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {580, 690}, popup, &HousingShopPopup::OnExit);
}

// The name put into the purchase question. An item price without its table row, or a price that is
// neither item nor currency, gives an empty name.
std::string ShopPriceName(const Rewards& price) {
  if (price.wealth == D::Wealth::ITEM)
    return price.Item.tItem ? Localize::TextOrKey(price.Item.tItem->Name) : "";
  if (price.wealth == D::Wealth::CURRENCY)
    return LocalizeManager::Instance()->GetCurrencyName(price.Currency.CurrencyType);
  return "";
}

// Reads the amount from the part of the reward that its kind fills in; other kinds count as 0.
int64_t ShopPriceAmount(const Rewards& price) {
  if (price.wealth == D::Wealth::ITEM) return price.Item.Amount;
  if (price.wealth == D::Wealth::CURRENCY) return price.Currency.Amount;
  return 0;
}

}  // namespace

// ---- HousingShopEntity ----

void HousingShopEntity::InitEntity(int32_t index) {
  // Rows are reused while scrolling. The countdown of the previous good must stop first, or it
  // would go on writing its time into the new good's text.
  m_timer.stop();
  if (engine::SceneObject* set = m_setParent.get()) set->set_active(false);
  m_index = index;
  m_shopData = TableManager::Housing::Furniture::FindShop(index);
  // With no shop row the old texts stay, but m_shopData is null, so a tap on this row does
  // nothing.
  if (!m_shopData) return;
  if (HousingInfoSlot* slot = m_infoSlot.get()) {
    slot->InitSlot(m_shopData->FurnitureID, nullptr);
  }
  UpdateShopUI();
}

void HousingShopEntity::UpdateShopUI() {
  if (!m_shopData) return;
  // Every state other than PURCHASE shows the mark, whatever the reason the good can't be bought.
  if (engine::SceneObject* soldOut = m_soldOut.get())
    soldOut->set_active(ShopHousing().CheckLimitPurchase(m_index) !=
                        DefineHousing::PURCHASE_STATE::PURCHASE);
  SetAmount();
  SetSellTime();
  SetLimitCount();
}

void HousingShopEntity::SetAmount() {
  // The amount comes from the manager's price, while whether a price shows at all is decided by
  // the table cell below. m_shopData is read unchecked here and in SetSellTime; UpdateShopUI has
  // checked it before calling them.
  const HousingManager::ShopPrice price = HousingManager::GetShopPrice(m_index);
  // A price cell that reads as no currency or item shows no price.
  const std::optional<RewardList> cell =
      Helper_Reward::ReturnRewards(m_shopData->Furniture_SalePrice, 0, 0);
  // Only the first reward of the cell counts; an unreadable or empty cell hides the price.
  const bool priced =
      cell && !cell->empty() &&
      (cell->front().wealth == D::Wealth::CURRENCY || cell->front().wealth == D::Wealth::ITEM);
  if (AmountSlot* slot = m_price.get()) {
    slot->object().set_active(priced);
    if (priced) slot->InitSlot(price.price);
  }
  const bool badge = !price.kind.empty();
  if (engine::SceneObject* parent = m_badgeParent.get()) parent->set_active(badge);
  // The badge joins kind and percentage: kind "A" with 30 reads "A 30%". An empty kind hides the
  // badge, and its old text is left alone.
  if (LocalizeString* text = m_badgeText.get(); text && badge)
    text->SetCustomText(price.kind + " " + std::to_string(price.percent) + "%");
}

void HousingShopEntity::SetSellTime() {
  // Stopped before the early return below, so a good without a countdown doesn't keep an earlier
  // one running.
  m_timer.stop();
  engine::SceneObject* area = m_sellTimeParent.get();
  const TableData::TableData_Furnitureshop* group =
      HousingShopPopup::GroupRow(m_shopData->FurnitureShopGroup);
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  const bool shown = TableData::IsFurnitureOfferCountdownShown(group, now);
  if (area) area->set_active(shown);
  if (!shown) return;
  const engine::DateTime end = ShopHousing().GetShopTime(m_shopData->FurnitureShopGroup).second;
  // Written once right away, because the timer's own first text comes only after a second.
  WriteSellTime(end);
  m_timer.start(*this, CoTimerUpdate(end), "HousingShopEntity.Timer");
}

void HousingShopEntity::WriteSellTime(engine::DateTime end) {
  if (LocalizeString* text = m_sellTime.get())
    text->SetCustomText(TimeManager::Instance()->GetLeftStringByExpire(
        HousingShopPopup::kTimeKey, HousingShopPopup::kTimeSecKey, end));
}

// Counts whole seconds but takes each text from the end time, so a late tick does not add up to a
// wrong display. With 3.7 seconds left the count is 3: texts are written after the first and
// second waits, and the third wait ends the loop without writing. An end already past gives a
// count of 0 or less and no wait at all.
engine::Sequence HousingShopEntity::CoTimerUpdate(engine::DateTime end) {
  const double left = (end - TimeManager::Instance()->GetServerNow()).total_seconds();
  auto count = static_cast<int64_t>(std::floor(left));
  while (count > 0) {
    co_await engine::seconds(1.0f);
    --count;
    if (count > 0) WriteSellTime(end);
  }
}

void HousingShopEntity::SetLimitCount() {
  // Limits show only through the sold-out mark.
  if (engine::SceneObject* limit = m_limitParent.get()) limit->set_active(false);
}

void HousingShopEntity::OnClickPurchase() {
  if (!m_shopData) return;
  // Index, furniture id and price are copied now, because the row can be reused for another good
  // or destroyed while the popups are open. The question then names the same price that the
  // information popup showed.
  const int32_t index = m_index;
  const int32_t furnitureId = m_shopData->FurnitureID;
  const HousingManager::ShopPrice price = HousingManager::GetShopPrice(index);
  HousingInfoPopup* info = HousingInfoPopup::Show();
  if (!info) return;
  const engine::Ref<HousingShopEntity> self(this);
  // This runs when the information popup's buy action is confirmed, and only a yes to the message
  // box sends the request.
  info->InitPopupBuy(furnitureId, price.price, [self, index, furnitureId, price] {
    const auto* furniture = TableManager::Housing::Furniture::Find(furnitureId);
    const std::string name = furniture ? Localize::TextOrKey(furniture->FurnitureName) : "";
    GuiManager::Instance()->ShowMessageBox(
        GuiManager::ELayerType::Front,
        [self, index](bool yes) {
          if (!yes) return;
          ShopHousing().Send_Purchase(index, [self, index](const HousingManager::HousingObjRef&) {
            // The reply can arrive after the row is gone, hence the check. InitEntity reads the
            // good afresh, so the sold-out mark and price follow the purchase.
            if (HousingShopEntity* row = self.get()) row->InitEntity(index);
          });
        },
        true, true,
        {Localize::TextOrKey("ui_localize_alarm"),
         Localize::TextOrKey(
             "ui_housing_shop_buy_popup",
             {ShopPriceName(price.price), std::to_string(ShopPriceAmount(price.price)), name})});
  });
}

// Shows a furniture set over the row, using the first set row whose key matches.
void HousingShopEntity::InitSetEntity(const std::string& setKey) {
  engine::SceneObject* area = m_setParent.get();
  if (area) area->set_active(true);
  const TableData::TableData_Furnitureset* set = nullptr;
  for (const auto& row : TableManager::Housing::Furniture::FindSetAll()) {
    if (row && row->FurnitureSet == setKey) {
      set = row.get();
      break;
    }
  }
  // An unknown key hides the area again, so the name and picture of an earlier set don't stay
  // visible.
  if (!set) {
    if (area) area->set_active(false);
    return;
  }
  if (LocalizeString* name = m_setName.get()) name->SetLocaleKey(set->FurnitureSetName);
  if (LimitAtlasImage* image = m_setImage.get())
    image->SetImage(AtlasType::UIHOUSING, set->FurnitureSetImage);
}

// ---- HousingShopPopup ----

void HousingShopPopup::BindEvent() {
  // InitPopup can run again on an open popup, as it does at the daily change. Removing first keeps
  // each handler registered once.
  RemoveEvent();
  // InitPopup is overloaded, so the cast picks the version without arguments; RemoveEvent has to
  // name the same one to take it off.
  TimeEventManager::OnDailyChange.add(
      this, static_cast<void (HousingShopPopup::*)()>(&HousingShopPopup::InitPopup));
  if (ScrollContent_HousingShopEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<HousingShopPopup>(this)](int32_t i,
                                                                         HousingShopEntity* row) {
      if (HousingShopPopup* popup = self.get()) popup->HandleScrollContent(i, row);
    };
  }
  if (TabGroup* tabs = m_tabGroup.get()) tabs->AddEvent(this, &HousingShopPopup::HandleChangeTab);
  AccountManager::OnChangeUserInfo.add(this, &HousingShopPopup::HandleChangeInfo);
  ItemManager::OnChangeItemValue.add(this, &HousingShopPopup::HandleChangeInfo);
}

// Undoes BindEvent handler by handler, so a handler added there needs its removal here. The list
// and tabs may already be gone and are checked.
void HousingShopPopup::RemoveEvent() {
  TimeEventManager::OnDailyChange.remove(
      this, static_cast<void (HousingShopPopup::*)()>(&HousingShopPopup::InitPopup));
  if (ScrollContent_HousingShopEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  if (TabGroup* tabs = m_tabGroup.get())
    tabs->RemoveEvent(this, &HousingShopPopup::HandleChangeTab);
  AccountManager::OnChangeUserInfo.remove(this, &HousingShopPopup::HandleChangeInfo);
  ItemManager::OnChangeItemValue.remove(this, &HousingShopPopup::HandleChangeInfo);
}

void HousingShopPopup::InitPopup(SORTTAB subTab) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Binding comes before UpdatePopup because the list fills its rows through the handler set here.
  BindEvent();
  HandleChangeInfo();
  // Fetched once per opening or daily change; switching tabs only filters this list again.
  m_sellList = ShopHousing().GetSellList(false);
  UpdatePopup(subTab);
}

// Keeps the current tab, so the daily change reloads the goods without moving the player to
// another one.
void HousingShopPopup::InitPopup() { InitPopup(m_subTab); }

void HousingShopPopup::UpdatePopup(SORTTAB subTab) {
  m_subTab = subTab;
  if (TabGroup* tabs = m_tabGroup.get()) tabs->InitGroup(static_cast<int32_t>(subTab));
  // m_subTab must be set before this, as the filter reads it, and the list is counted after it, as
  // its size comes from m_showList.
  SetData();
  m_timer.stop();
  m_timer.start(*this, CoUpdateTimer(), "HousingShopPopup.Timer");
  if (ScrollContent_HousingShopEntity* list = m_scrollContent.get()) {
    // The reset drops the position of the previous tab's list before the new count is applied.
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_showList.size()));
  }
}

void HousingShopPopup::HandleChangeTab(int32_t tab) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  // The range check guards the cast below: an index outside the name table would give an enum
  // value without a tab.
  if (tab < 0 || tab >= kShopTabCount) return;
  UpdatePopup(static_cast<SORTTAB>(tab));
}

// Serves both the user and the item event, and simply rewrites both balances whichever of them
// fired.
void HousingShopPopup::HandleChangeInfo() {
  if (AmountSlot* slot = m_goldAmount.get()) slot->InitSlot(D::Currency::GOLD);
  if (AmountSlot* slot = m_starAmount.get()) slot->InitSlot(D::Currency::STAR);
}

void HousingShopPopup::HandleScrollContent(int32_t index, HousingShopEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_showList.size()) return;
  // The list's row number is turned into a shop index here: with m_showList {4, 9}, row 1 shows
  // good 9.
  row->InitEntity(m_showList[static_cast<size_t>(index)]);
}

// Keeps the sell list's order and returns the goods' shop indexes, not their positions in the
// list.
std::vector<int32_t> HousingShopPopup::Filter(
    const std::vector<const TableData::TableData_Furnitureshoplist*>& sellList, SORTTAB tab) {
  std::vector<int32_t> out;
  const std::string name = engine::enum_name(tab);
  for (const auto* good : sellList) {
    // A good naming no furniture row has nothing to show or sell: it is left out.
    const auto* furniture =
        good ? TableManager::Housing::Furniture::Find(good->FurnitureID) : nullptr;
    if (!furniture) continue;
    // The tab's enum name is compared with the furniture type in upper case, so the table may
    // write the type in any case. The enum names themselves must be upper case to match.
    if (tab != SORTTAB::ALL && engine::to_upper_ascii(furniture->FurnitureType) != name) continue;
    out.push_back(good->index);
  }
  return out;
}

void HousingShopPopup::SetData() { m_showList = Filter(m_sellList, m_subTab); }

// Gives the first shop row of the group, or null when there is none. The row stays owned by the
// table, so callers must not delete it.
const TableData::TableData_Furnitureshop* HousingShopPopup::GroupRow(int32_t group) {
  for (const auto& row : TableManager::Housing::Furniture::FindShopAll()) {
    if (row && row->FurnitureGroup == group) return row.get();
  }
  return nullptr;
}

void HousingShopPopup::SetTime() {
  for (int32_t group : ShopHousing().GetSellGroupList()) {
    const TableData::TableData_Furnitureshop* row = GroupRow(group);
    // The first group marked PeriodLocateMain decides the popup's time. With groups 1, 2 and 3 and
    // the mark on 2 and 3, group 2 is used and 3 is never looked at.
    if (!row || !row->PeriodLocateMain) continue;
    const std::optional<TableData::FurnitureSalePeriod> period =
        TableData::GetFurnitureSalePeriod(*row);
    // Without a period the text stays as it was.
    if (!period) return;
    if (LocalizeString* text = m_sellTime.get())
      text->SetCustomText(
          TimeManager::Instance()->GetLeftStringByExpire(kTimeKey, kTimeSecKey, period->end));
    return;
  }
}

// Writes before the first wait, so the time shows as soon as the popup is filled. The loop has no
// end of its own: UpdatePopup and OnExit stop it through m_timer.
engine::Sequence HousingShopPopup::CoUpdateTimer() {
  while (true) {
    SetTime();
    co_await engine::seconds(1.0f);
  }
}

void HousingShopPopup::OnExit() {
  GuiBase::OnExit();
  // Without this the daily change or a balance change would still call into the closed popup, and
  // the first would reload it and play its opening sound.
  RemoveEvent();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  m_timer.stop();
}

void HousingShopPopup::Register() {
  engine::TemplateRegistry::add(kRow, BuildShopRow);
  engine::TemplateRegistry::add("UI/Popup/HousingShopPopup", BuildShopPopup);
  // The cast picks the overload without arguments, so a call by name opens the shop on the tab
  // held in m_subTab.
  GuiManager::RegisterWindow<HousingShopPopup>().method(
      "InitPopup", static_cast<void (HousingShopPopup::*)()>(&HousingShopPopup::InitPopup));
}
