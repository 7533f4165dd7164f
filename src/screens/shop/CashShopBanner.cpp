/*
 * Swaps the cash shop's banner when the tab changes, keeps its countdown text current, and runs
 * the growth pass's own banner with price, description and buy button. InitBanner stores the tab
 * and rebuilds the banner object; a sequence that lives from on_enable to on_disable then
 * refreshes the labels as the server second changes. The growth banner keeps no row: its steps
 * look it up again from the growth packet in CashShopManager. Register must have run before a
 * built-in banner can be found by name.
 */
#include "screens/shop/CashShopBanner.h"

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/events/EventManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "platform/StoreService.h"
#include "tables/registry/Shop.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using Tab = DefineCashShop::CashShopTabType;

constexpr const char* kGrowPassBanner = "UI/Banner/CashShopGrowBanner";

// The countdown labels of a banner, in the order of its objects.
std::vector<LocalizeString*> BannerResetLabels(engine::SceneObject& banner) {
  std::vector<LocalizeString*> out;
  for (LocalizeString* label : banner.components_in_children<LocalizeString>(true)) {
    // The object's name alone marks a countdown label, so a template from the bundle has to use
    // the same name for its text to be kept current.
    if (label->object().name() == DefineCashShop::BANNER_RESET_TIME_TEXT_OBJECT_NAME)
      out.push_back(label);
  }
  return out;
}

void BannerWrite(LocalizeString* label, const std::string& text) {
  if (label && label->GetText() != text) label->SetCustomText(text);
}

// A banner 1000 x 300: its picture and `labels` countdown labels.
void BuildTabBanner(engine::SceneObject& root, int labels) {
  engine::ui::rect_of(root).size_delta = {1000, 300};
  root.add_component<engine::ui::Image>();
  // Labels are stacked upwards in steps of 50: the first at y = -100, a second at -50. With 0
  // labels the banner is a picture only.
  for (int i = 0; i < labels; ++i) {
    PopupTemplates::Label(root,
                          std::string(DefineCashShop::BANNER_RESET_TIME_TEXT_OBJECT_NAME).c_str(),
                          {300, -100.0f + 50.0f * static_cast<float>(i)}, {360, 40});
  }
}

void BuildGrowPassBanner(engine::SceneObject& root) {
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {600, 200};
  auto* banner = root.add_component<CashShopGrowBanner>();
  // The text hangs under a parent of its own because SetDesc shows and hides the parent, not the
  // label.
  engine::SceneObject* desc = PopupTemplates::Child(root, "Desc", {0, 40}, {560, 60});
  banner->m_descParent = desc;
  banner->m_descText = Label(*desc, "Text", {0, 0}, {560, 60});
  LocalizeString* label = nullptr;
  engine::ui::Button* buy = PopupTemplates::ButtonWithLabel(root, "Buy", {0, -50}, &label);
  buy->on_click.add(banner, &CashShopGrowBanner::OnClickGrowPassPurchase);
  banner->m_button = buy;
  banner->m_priceText = label;
}

}  // namespace

// ---- CashShopBanner ----

void CashShopBanner::InitBanner(TabType tab) {
  // The banner itself is tested too, so a tab whose banner could not be made is tried again at the
  // next call.
  if (m_currBanner && tab == m_currTab) return;
  m_currTab = tab;
  UpdateBanner();
}

void CashShopBanner::UpdateBanner() {
  // The object stays but m_currTab has already moved on. Going from Daily to Special and back to
  // Daily therefore builds the daily banner anew.
  if (m_currTab == Tab::Special || m_currTab == Tab::Null) return;
  // The old banner goes before the new one is looked for, so each early return below leaves the
  // area empty instead of showing another tab's banner.
  if (engine::SceneObject* shown = m_currBanner.get()) engine::destroy(shown);
  m_currBanner = nullptr;
  const std::string name(DefineCashShop::BannerTemplate(m_currTab));
  if (name.empty()) return;
  // The bundle's template of that name, else the built-in one.
  std::string builderName = name;
  engine::Ref<engine::TemplateAsset> entry =
      ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(
          AssetBundleType::Prefab_CashShop, name, {"template"});
  // The asset only names a builder. Without an asset the tab's own template name is kept, under
  // which Register stored the built-in banner.
  if (const engine::TemplateAsset* asset = entry.get()) builderName = asset->builder();
  const engine::TemplateBuilder* builder = engine::TemplateRegistry::find(builderName);
  if (!builder) return;
  engine::SceneObject* banner = engine::instantiate(*builder, name, &object());
  if (!banner) return;
  Utils::ResetLocalTransform(banner->transform());
  m_currBanner = banner;
  // Forces the refresh on the next line. Without it, a banner built within the second last shown
  // would keep its template text until the second changed.
  m_shownSecond = INT64_MIN;
  UpdateBannerResetTime();
}

void CashShopBanner::UpdateBannerResetTime() {
  engine::SceneObject* banner = m_currBanner.get();
  if (!banner) return;
  TimeManager* time = TimeManager::Instance();
  // Integer division leaves whole seconds: frames at 41.3 and 41.9 seconds both give 41, and the
  // second of them returns early.
  const int64_t second = time->GetServerNow().ticks() / engine::TimeSpan::kTicksPerSecond;
  if (second == m_shownSecond) return;
  // Stored before the labels are sought, so a banner that has none is searched once a second and
  // not every frame.
  m_shownSecond = second;
  const std::vector<LocalizeString*> labels = BannerResetLabels(*banner);
  if (labels.empty()) return;
  switch (m_currTab) {
    case Tab::Beginner: {
      const std::string text = time->GetLeftStringByExpire(
          "ui_localize_event_end_time_full", "ui_localize_event_end_time_sec",
          CashShopManager::Instance()->GetBeginnerEndTime());
      // The end time is written to all labels here, while the reset tabs below write the first
      // label only.
      for (LocalizeString* label : labels) BannerWrite(label, text);
      break;
    }
    case Tab::Daily:
      BannerWrite(labels.front(),
                  time->GetLeftStringByNextDay("ui_localize_reset_time_not_day",
                                               "ui_localize_shop_reset_time_sec", false));
      break;
    case Tab::Weekly:
      BannerWrite(labels.front(), time->GetLeftStringByNextWeek("ui_localize_reset_time",
                                                                "ui_localize_shop_reset_time_sec"));
      break;
    case Tab::Monthly:
      BannerWrite(labels.front(), time->GetLeftStringByNextMonth(
                                      "ui_localize_reset_time", "ui_localize_shop_reset_time_sec"));
      break;
    default:
      break;
  }
}

// The loop has no end of its own; on_disable stops it. It refreshes before it waits, so the text
// is right from the first step on.
engine::Sequence CashShopBanner::CoUpdate() {
  for (;;) {
    UpdateBannerResetTime();
    co_await engine::next_frame();
  }
}

void CashShopBanner::on_enable() { m_update.start(*this, CoUpdate(), "CoUpdate"); }

void CashShopBanner::on_disable() { m_update.stop(); }

// ---- CashShopGrowBanner ----

const TableData::TableData_Cashshopquest* CashShopGrowBanner::PassRow() {
  // Without a growth packet there is no row, which callers take as nothing to price or sell.
  const Shared<ZKShare::Define::SGrowth> growth = CashShopManager::Instance()->GetGrowthPacket();
  if (!growth) return nullptr;
  for (const auto& row : TableManager::CashShop::Quest::FindAll()) {
    if (row && row->PackageId == growth->packageid) return row.get();
  }
  return nullptr;
}

// Bought means that IsFirstPurchasePackage no longer holds for the pass's package. Without a row
// the answer is false, so the button and the description stay shown.
bool CashShopGrowBanner::PassBought() {
  const TableData::TableData_Cashshopquest* row = PassRow();
  return row && !CashShopManager::Instance()->IsFirstPurchasePackage(row->PackageId);
}

void CashShopGrowBanner::InitBanner() {
  SetPrice();
  SetDesc();
  UpdateButton();
}

// Only the button's visibility can change here; price and description stay as InitBanner or a
// purchase left them.
void CashShopGrowBanner::UpdateBanner() { UpdateButton(); }

void CashShopGrowBanner::SetPrice() {
  LocalizeString* label = m_priceText.get();
  if (!label) return;
  const TableData::TableData_Cashshopquest* row = PassRow();
  if (!row) {
    label->SetCustomText("");
    return;
  }
  const std::string store = StoreService::PriceText(row->PackageId);
  // The store's own text is preferred. When it has none, the table's bare number is shown: a
  // PackagePrice of 9900 reads "9900", with no currency sign.
  label->SetCustomText(store.empty() ? std::to_string(row->PackagePrice) : store);
}

void CashShopGrowBanner::SetDesc() {
  LocalizeString* label = m_descText.get();
  engine::SceneObject* parent = m_descParent.get();
  if (!label || !parent) return;
  const TableData::TableData_Cashshopquest* row = PassRow();
  if (row) label->SetLocaleKey(row->PackageDesc);
  parent->set_active(!PassBought());
}

void CashShopGrowBanner::UpdateButton() {
  if (engine::ui::Button* button = m_button.get()) button->object().set_active(!PassBought());
}

void CashShopGrowBanner::OnClickGrowPassPurchase() {
  const TableData::TableData_Cashshopquest* row = PassRow();
  if (!row) return;
  // The purchase answers later, so the banner is held through a reference that is checked again
  // before it is used.
  DefineCashShop::Purchase(
      row->PackageId, [self = engine::Ref<CashShopGrowBanner>(this)](const std::string& id,
                                                                     int32_t vip, int32_t premium) {
        if (CashShopGrowBanner* b = self.get()) b->SuccessPurchase(id, vip, premium);
      });
}

void CashShopGrowBanner::SuccessPurchase(const std::string& packageid, int32_t vippoint,
                                         int32_t premiumid) {
  CashShopManager::OnPurchaseEvent.raise(packageid);
  AccountManager::Instance()->UpdateVipPoint(vippoint);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Buy);
  EventManager::Instance()->SetPassPremium(premiumid);
  // These two come after the event and the account changes because both ask PassBought again, and
  // its answer decides whether the button and the description are hidden.
  UpdateButton();
  SetDesc();
}

void CashShopBannerTemplates::Register() {
  engine::TemplateRegistry::add(kGrowPassBanner, BuildGrowPassBanner);
  // The loop takes every number from 0 to Skin as a tab, so a tab valued above Skin would get no
  // built-in banner. Tabs without a template name are skipped.
  for (int32_t t = 0; t <= static_cast<int32_t>(Tab::Skin); ++t) {
    const auto tab = static_cast<Tab>(t);
    const std::string name(DefineCashShop::BannerTemplate(tab));
    if (name.empty()) continue;
    if (tab == Tab::Growth) {
      // The growth banner has no countdown labels. It creates the pass's banner by template name
      // each time it is built, which is why that template is registered as well.
      engine::TemplateRegistry::add(name, [](engine::SceneObject& root) {
        BuildTabBanner(root, 0);
        engine::instantiate(kGrowPassBanner, &root);
      });
      continue;
    }
    const int labels = tab == Tab::Beginner ? 2 : (tab == Tab::Daily ? 2 : 1);
    // The label count is captured by value, since the builder runs long after this loop has ended.
    engine::TemplateRegistry::add(
        name, [labels](engine::SceneObject& root) { BuildTabBanner(root, labels); });
  }
}
