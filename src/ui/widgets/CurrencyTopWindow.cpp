/*
 * Builds a bar of currency and item entries from pooled objects and keeps their amounts current.
 * InitalizeInfo returns the old entries, takes one from the pool for each info and lets it draw
 * itself. Each entry keeps its info, so the user-info and item events only need to run SetEntity
 * again on the entries present. The bar listens to those events only while it is enabled.
 */
#include "ui/widgets/CurrencyTopWindow.h"

#include "account/AccountManager.h"
#include "content/items/ItemManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/ui/graphic.h"
#include "model/DefineObjectPool.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

namespace {

// Whole number with thousands separators, such as 1,234,567.
std::string Grouped(int64_t n) { return engine::format("{0:N0}", n); }

}  // namespace

// ---- One entry ----

void CurrencyTopEntity::InitializeEntity(TopCurrencyInfo info) {
  // The info is kept because SetEntity runs again on each change event, long after the caller's
  // list may be gone.
  m_currencyInfo = std::move(info);
  SetEntity();
}

void CurrencyTopEntity::SetEntity() {
  const TopCurrencyInfo& info = m_currencyInfo;
  // An atlas type other than NONE marks a custom entry: icon, text and tooltip come straight from
  // the info, and wealth, id and amount are ignored.
  if (info.atlasType != AtlasType::NONE) {
    if (AtlasImage* icon = m_Icon.get()) {
      icon->SetImage(info.atlasType, info.iconName);
      icon->SetNativeSize();
    }
    if (m_Amount) m_Amount->SetCustomText(info.customValue);
    SetTooltip(info.tooltip);
    return;
  }
  switch (info.wealth) {
    case Wealth::CURRENCY:
      SetCurrency();
      break;
    case Wealth::ITEM:
      SetItem(info.customValue);
      break;
    case Wealth::DUNGEONITEM:
      SetDungeonItem();
      break;
    default:
      break;
  }
}

void CurrencyTopEntity::SetCurrency() {
  const TopCurrencyInfo& info = m_currencyInfo;
  if (AtlasImage* icon = m_Icon.get()) {
    Utils::SetCurrencySpritem(icon, info.currency, false);
    icon->SetNativeSize();
  }
  // A negative amount asks for the player's current holding, looked up anew on each refresh; zero
  // or more is shown as given. So -1 follows the account, while 500 stays 500.
  const int64_t amount =
      info.amount < 0 ? Helper_Currency::GetCurrency(info.currency) : info.amount;
  // Gold and hero experience use the shortened number form; other currencies are written out in
  // full with separators.
  const bool shortened = info.currency == Currency::GOLD || info.currency == Currency::HERO_EXP;
  if (m_Amount) {
    m_Amount->SetCustomText(shortened ? Helper_Currency::ChangeMeasureToNumber(amount)
                                      : Grouped(amount));
  }
  SetTooltip(Helper_Currency::GetCurrencyTooltipDesc(info.currency));
}

// Three ids have fixed text keys; any other id takes the description of its table row, or an empty
// string when there is no such row.
std::string CurrencyTopEntity::ItemTooltip(int32_t id) {
  switch (id) {
    case 201:
      return "Tooltip_Item_FcationTicket";
    case 200:
      return "Tooltip_Item_GachaTicket";
    case 1:
      return "Tooltip_Item_Dust";
    default: {
      const TableData::TableData_Item* row = TableManager::Item::Find(id);
      return row ? ItemManager::GetItemDesc(row) : std::string();
    }
  }
}

void CurrencyTopEntity::SetItem(const std::string&) {
  const TopCurrencyInfo& info = m_currencyInfo;
  const TableData::TableData_Item* row = TableManager::Item::Find(info.id);
  if (AtlasImage* icon = m_Icon.get()) {
    // Without a table row the sprite name is empty, but the amount below is still shown.
    icon->SetImage(AtlasType::UIICON, row ? row->UISmallIcon : std::string());
    icon->SetNativeSize();
  }
  // Same rule as for currencies: a negative amount reads the current item count.
  const int64_t amount =
      info.amount < 0 ? ItemManager::Instance()->GetItemAmount(info.id) : info.amount;
  if (m_Amount) m_Amount->SetCustomText(Helper_Currency::ChangeMeasureToNumber(amount));
  SetTooltip(ItemTooltip(info.id));
}

void CurrencyTopEntity::SetDungeonItem() {
  const TopCurrencyInfo& info = m_currencyInfo;
  Utils::SetDungeonItemIcon(m_Icon.get(), info.id, false);
  // The amount is shown as stored, with no lookup, so a refresh repeats the number given in the
  // info.
  if (m_Amount) m_Amount->SetCustomText(Grouped(info.amount));
  if (info.id == 2) SetTooltip("tooltip_dungeon_wall_key_desc");
  if (info.id == 1) SetTooltip("tooltip_dungeon_tile_jailkey_desc");
}

void CurrencyTopEntity::SetTooltip(const std::string& key) {
  // An empty key keeps the entry's last tooltip (TooltipData_Desc::SetData).
  if (m_TooltipDesc) m_TooltipDesc->SetData(key);
}

// Registers the builder under kTemplate, the name InitalizeInfo requests from the pool. The
// builder also wires the entity's references, which the drawing code relies on.
void CurrencyTopEntity::Register() {
  engine::TemplateRegistry::add(kTemplate, [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {220, 60};
    root.add_component<engine::ui::Image>();  // takes the press that opens the tooltip
    auto* data = root.add_component<TooltipData_Desc>();
    root.add_component<TooltipTargetUI>();
    engine::SceneObject* iconObj = PopupTemplates::Child(root, "Icon", {-80, 0}, {50, 50});
    // The icon must not take presses, so that they reach the root image that serves the tooltip.
    iconObj->add_component<engine::ui::Image>()->raycast_target = false;
    auto* icon = iconObj->add_component<AtlasImage>();
    LocalizeString* amount = PopupTemplates::Label(root, "Amount", {30, 0}, {150, 50});
    auto* entity = root.add_component<CurrencyTopEntity>();
    entity->m_Icon = icon;
    entity->m_Amount = amount;
    entity->m_TooltipDesc = data;
  });
}

// ---- The bar ----

void CurrencyTopWindow::ReturnEntities() {
  // While the application quits the pool is not touched; the references are only dropped.
  if (!ObjectPoolManager::IsQuitting()) {
    for (const auto& entity : m_liCurrencyEntity) {
      if (CurrencyTopEntity* e = entity.get()) {
        ObjectPoolManager::Instance()->ReturnItem(&e->object(), DefineObjectPool::GENERIC_UI_POOL,
                                                  false);
      }
    }
  }
  m_liCurrencyEntity.clear();
}

void CurrencyTopWindow::InitalizeInfo(const std::vector<TopCurrencyInfo>& viewInfos) {
  // Returning the old entries first empties the list, so a second call replaces the row instead of
  // adding to it.
  ReturnEntities();
  if (ObjectPoolManager::IsQuitting()) return;
  // Without a parent set, the entries go directly under the bar's own object.
  engine::SceneObject* parent = m_Parent ? m_Parent.get() : &object();
  for (const TopCurrencyInfo& info : viewInfos) {
    auto* entity = ObjectPoolManager::Instance()->GetItem<CurrencyTopEntity>(
        CurrencyTopEntity::kTemplate, DefineObjectPool::GENERIC_UI_POOL);
    // An entry the pool cannot supply is left out, so the row may be shorter than the list of
    // infos.
    if (!entity) continue;
    engine::SceneObject& o = entity->object();
    o.set_parent(parent, false);
    // A pooled object may still have the position and scale of its last use, so both are reset
    // under the new parent.
    o.transform().set_local_position({0, 0, 0});
    o.transform().set_local_scale({1, 1, 1});
    entity->InitializeEntity(info);
    m_liCurrencyEntity.emplace_back(entity);
  }
  nStartCount = 0;
  // Counts the entries really obtained, not the infos requested.
  nEndCount = static_cast<int32_t>(m_liCurrencyEntity.size());
}

// Redraws the entries in place; their number and order change only through InitalizeInfo.
void CurrencyTopWindow::HandlerChangeInfo() {
  for (const auto& entity : m_liCurrencyEntity) {
    if (CurrencyTopEntity* e = entity.get()) e->SetEntity();
  }
}

void CurrencyTopWindow::on_enable() {
  // The returned handles are kept because on_disable needs them to remove these same handlers.
  m_userInfo = AccountManager::OnChangeUserInfo.add([this] { HandlerChangeInfo(); });
  m_itemValue = ItemManager::OnChangeItemValue.add([this] { HandlerChangeInfo(); });
}

void CurrencyTopWindow::on_disable() {
  // The handlers capture this, so they must be removed before the bar goes away.
  AccountManager::OnChangeUserInfo.remove(m_userInfo);
  ItemManager::OnChangeItemValue.remove(m_itemValue);
}
