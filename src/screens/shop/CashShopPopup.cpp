/*
 * Shows the cash shop popup and the refund popup, and builds their layouts from code. A category
 * or tab press ends in ApplyTab, which stores the tab and calls UpdatePage; that reads the tab's
 * packages, picks a layout from them and hands them to one scroll list or to the subscription
 * cards. CashShopManager holds the purchase history, so each rebuild takes a new package list and
 * applies that history to it. Purchases, shop refreshes and a timer set to the nearest sale end
 * bring the page up to date while it is open. InitializePopup has to run after the popup is shown,
 * and OnLeave undoes its event subscriptions.
 */
#include "screens/shop/CashShopPopup.h"

#include <algorithm>
#include <utility>

#include "content/shop/CashShopManager.h"
#include "content/shop/ShowVip.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/io/http.h"
#include "engine/services/services.h"
#include "net/GameServer.h"
#include "platform/StoreService.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "screens/shop/CashShopBanner.h"
#include "screens/shop/CashShopPackageItemVariants.h"
#include "screens/vip/CashShopVIPInfo.h"
#include "screens/vip/VipRewardPopup.h"
#include "tables/registry/Shop.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace D = ZKShare::Define;
using DefineCashShop::CashShopCategoryType;
using DefineCashShop::CashShopDrawType;
using DefineCashShop::CashShopTabType;

namespace {

constexpr int32_t CashShopIndexOf(CashShopTabType tab) { return static_cast<int32_t>(tab); }

// One package per row of the growth pass, in table order. The list is empty while the manager
// holds no growth packet or the table has no rows for its package id.
CashShopPopup::PackageList CashShopGrowthSteps() {
  CashShopPopup::PackageList out;
  const Shared<D::SGrowth> growth = CashShopManager::Instance()->GetGrowthPacket();
  if (!growth) return out;
  if (const auto* rows = TableManager::CashShop::Quest::Reward::FindMany(growth->packageid)) {
    for (const auto& row : *rows)
      if (row) out.push_back(DefineCashShop::ConvertShopPackage(*row));
  }
  return out;
}

// The purchase history and the first-purchase contents of one package of the tab.
void CashShopApplyHistory(CashShopTabType tab, DefineCashShop::CashShopPackageData& package) {
  const CashShopManager& manager = *CashShopManager::Instance();
  // A running subscription counts as used up: its purchase count drops to 0 and the days left come
  // from the record. The early return also keeps the first-purchase contents below away from
  // subscription packages.
  if (tab == CashShopTabType::Subscription) {
    if (const auto record = manager.FindSubscriptPurchaseDataList(package.PackageId)) {
      package.PurchaseCount = 0;
      package.SubScriptionLeftCount = record->subscriptioncount;
    }
    return;
  }
  if (const auto record = manager.FindPurchaseData(package.PackageId)) {
    // An unlimited package carries NONE_LIMIT instead of a count, and subtracting from that marker
    // would turn it into an ordinary limit. With a limit of 3 and 2 recorded purchases, 1 is left.
    if (package.PurchaseCount != DefineCashShop::NONE_LIMIT)
      package.PurchaseCount -= record->purchasecount;
    package.SubScriptionLeftCount = 0;
  }
  // Each list is replaced only when its first-purchase version has entries, so a package with just
  // a first bonus keeps its normal products.
  if (manager.IsFirstPurchasePackage(package.PackageId)) {
    if (!package.FirstPackageProduct.empty()) package.PackageProduct = package.FirstPackageProduct;
    if (!package.FirstBonusPackageProduct.empty())
      package.BonusPackageProduct = package.FirstBonusPackageProduct;
  }
}

// Expects the count already reduced by CashShopApplyHistory. A package limited to 1 and bought
// once has 0 left and is dropped if its reset type is a fading one; with another reset type it
// stays in the list with that 0. The NONE_LIMIT test comes first so that unlimited packages stay
// whatever value the marker has.
bool CashShopSoldOutForGood(const DefineCashShop::CashShopPackageData& package) {
  return package.PurchaseCount != DefineCashShop::NONE_LIMIT && package.PurchaseCount < 1 &&
         TableData::IsFadeResetType(package.ResetType);
}

}  // namespace

// ---- CashShopIcon ----

void CashShopIcon::Select() { Paint(m_imageSelectColor, m_textSelectColor, true); }

void CashShopIcon::UnSelect() { Paint(m_unSelectColor, m_unSelectColor, false); }

// Shared by both states, so selecting and unselecting touch the same parts and each fully undoes
// the other. Despite the name, the objects in m_unSelectDisabled are active only while the icon is
// selected. Empty references are skipped.
void CashShopIcon::Paint(engine::Color image, engine::Color text, bool marked) {
  for (const auto& i : m_atlasImages)
    if (engine::ui::Image* img = i.get()) img->color = image;
  for (const auto& t : m_texts)
    if (LocalizeString* label = t.get()) label->SetColor(text);
  for (const auto& mark : m_unSelectDisabled)
    if (engine::SceneObject* o = mark.get()) o->set_active(marked);
}

// ---- CashShopPopup: rules ----

std::optional<CashShopTabType> CashShopPopup::DefaultTab(CategoryType category) {
  switch (category) {
    case CategoryType::Pumpkin:
      return TabType::Limited;
    case CategoryType::Advenced:
      return TabType::Daily;
    case CategoryType::Owl:
      return TabType::Subscription;
    case CategoryType::Skin:
      return TabType::Skein;
    case CategoryType::Null:
      break;
  }
  return std::nullopt;
}

// Builds the tab's rows from scratch, so the history is subtracted once per call and never from an
// already reduced count. When asked, it also reports the seconds until the first sale end among
// the packages.
CashShopPopup::PackageList CashShopPopup::PackageData(TabType tab, engine::DateTime now,
                                                      std::optional<double>* refreshSeconds) {
  // Cleared before the early returns, so the Growth, Special and Null tabs report no sale end
  // instead of leaving the caller an old value.
  if (refreshSeconds) refreshSeconds->reset();
  if (tab == TabType::Growth) return CashShopGrowthSteps();
  if (tab == TabType::Special || tab == TabType::Null) return {};
  PackageList packages = CashShopManager::GetSellItemList(tab, now);
  // Measured before sold-out packages are removed, so their sale ends count too. With ends 90 and
  // 30 seconds away the result is 30; an end already past gives a negative number, which
  // UpdateCurrentPackageData raises to 0.
  if (refreshSeconds) {
    for (const auto& package : packages) {
      const std::optional<engine::DateTime> end = TableData::PackageSaleEnd(package.SaleWindow());
      if (!end) continue;
      const double seconds = (*end - now).total_seconds();
      if (!*refreshSeconds || seconds < **refreshSeconds) *refreshSeconds = seconds;
    }
  }
  for (auto& package : packages) CashShopApplyHistory(tab, package);
  std::erase_if(packages, CashShopSoldOutForGood);
  return packages;
}

// The first package's arrangement decides for the whole page. An empty list has nothing to decide
// by, so the current layout stays and the same list is shown with no rows.
CashShopDrawType CashShopPopup::DrawTypeOf(TabType tab, const PackageList& packages,
                                           DrawType current) {
  if (packages.empty()) return current;
  if (tab == TabType::Growth) return DrawType::DrawGrow1N;
  return TableData::PackageDrawType(packages.front().PackageArrangement);
}

// The result is an index into m_cashShopSubjects, so it must stay below kSubscriptionCards. A kind
// other than the two named here shares slot 2.
int32_t CashShopPopup::SubscriptionCard(std::string_view packageKind) {
  if (packageKind == "premium") return 1;
  if (packageKind == "normal") return 0;
  return 2;
}

// ---- CashShopPopup: opening and tabs ----

void CashShopPopup::InitializePopup(CategoryType select, TabType tabType) {
  // Resetting both values makes the comparisons below see a change even when the popup is opened
  // again on the tab it showed last, so the page is rebuilt.
  m_currCategoryType = CategoryType::Null;
  m_currTab = TabType::Null;
  const engine::Ref<CashShopPopup> self(this);
  // The callback works whether it runs inside Prepare or later. If it runs at once it opens the
  // tab itself and the check further down finds nothing to do; if it runs later, the tab is
  // normally open and only the rows are updated. The popup may be gone or hidden by then, hence
  // the test at the start.
  StoreService::Prepare([self, select, tabType] {
    CashShopPopup* popup = self.get();
    if (!popup || !popup->object().active_in_hierarchy()) return;
    if (popup->m_currCategoryType != select || popup->m_currTab != tabType) {
      popup->m_currCategoryType = select;
      popup->TabChange(tabType);
    } else if (ScrollContent_CashShopPackageItem* list = popup->m_currScrollContent.get()) {
      // The store's prices are known now: the rows shown take them.
      list->TryListUpdate();
    }
  });
  // Removing before adding keeps one subscription per event when the popup is initialized again
  // without leaving; a doubled purchase handler would count one purchase twice.
  CashShopManager::OnRefreshEndShop.remove(this, &CashShopPopup::HandleRefreshShop);
  CashShopManager::OnRefreshEndShop.add(this, &CashShopPopup::HandleRefreshShop);
  CashShopManager::OnPurchaseEvent.remove(this, &CashShopPopup::HandleItemPurchaseSuccess);
  CashShopManager::OnPurchaseEvent.add(this, &CashShopPopup::HandleItemPurchaseSuccess);
  if (m_currCategoryType != select || m_currTab != tabType) {
    m_currCategoryType = select;
    TabChange(tabType);
  }
  if (CurrencyTopWindow* bar = m_currencyTopWindow.get()) {
    bar->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GOLD),
                        TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR)});
  }
  if (engine::SceneObject* vip = m_vipObject.get()) vip->set_active(DefineCashShop::SHOW_VIP());
  if (ScrollContent_CashShopPackageItem* list = m_currScrollContent.get())
    list->SelectedItemIndex(0);
}

bool CashShopPopup::Open(CategoryType select, TabType tabType) {
  auto* shop = GuiManager::Instance()->Show<CashShopPopup>(GuiManager::ELayerType::Front, true);
  if (!shop) return false;
  shop->InitializePopup(select, tabType);
  return true;
}

void CashShopPopup::OnClickCategoryChange(int32_t categoryType) {
  CategoryChange(static_cast<CategoryType>(categoryType));
}

void CashShopPopup::OnClickTabChange(int32_t tabType) { TabChange(static_cast<TabType>(tabType)); }

// A category without a default tab changes only the stored category: the tab and the page stay as
// they are until the next rebuild.
void CashShopPopup::CategoryChange(CategoryType categoryType) {
  if (categoryType == m_currCategoryType) return;
  m_currCategoryType = categoryType;
  if (const std::optional<TabType> tab = DefaultTab(categoryType)) TabChange(*tab);
}

void CashShopPopup::CategoryChange(CategoryType categoryType, TabType tabType) {
  if (categoryType == m_currCategoryType && tabType == m_currTab) return;
  m_currCategoryType = categoryType;
  TabChange(tabType);
}

// Choosing the tab already shown does nothing, so code that needs the same tab redrawn must call
// UpdatePage instead.
void CashShopPopup::TabChange(TabType tabType) {
  if (tabType == m_currTab) return;
  if (tabType != TabType::Growth) {
    ApplyTab(tabType);
    return;
  }
  // The growth rows are read from the manager's growth packet, so the page is built in the
  // callback of the request. Until then m_currTab still names the previous tab and its page stays
  // up. The reference covers a popup destroyed while the request is running.
  const engine::Ref<CashShopPopup> self(this);
  CashShopManager::Instance()->Send_GrowthEnter([self, tabType] {
    if (CashShopPopup* popup = self.get()) popup->ApplyTab(tabType);
  });
}

// Listeners of OnJoinPage are told before m_currTab changes. The assignment has to come before
// UpdatePage, because its steps read the tab from that field.
void CashShopPopup::ApplyTab(TabType tabType) {
  if (!CashShopManager::OnJoinPage.empty()) CashShopManager::OnJoinPage.raise(tabType);
  m_currTab = tabType;
  UpdatePage();
}

// ---- CashShopPopup: the page ----

std::array<ScrollContent_CashShopPackageItem*, 4> CashShopPopup::Lists() const {
  return {m_scrollContentVertical1N.get(), m_scrollContentVertical1HN.get(),
          m_scrollContentVertical1N_Growth.get(), m_scrollContentVertical3N.get()};
}

// The row handlers capture this popup as a plain pointer, so they must be gone before it leaves.
// Clearing them at the start of a rebuild also keeps the lists from filling rows while the package
// data is being replaced.
void CashShopPopup::RemoveRowHandlers() {
  for (ScrollContent_CashShopPackageItem* list : Lists())
    if (list) list->eventItemUpdate = nullptr;
}

void CashShopPopup::UpdatePage() {
  RemoveRowHandlers();
  UpdateTabButtons();
  // The nested TabChange runs a full UpdatePage for Limited, so this pass has to stop here or it
  // would do the work a second time. The nested pass cannot come back to this branch, since the
  // tab is no longer Beginner.
  if (m_currTab == TabType::Beginner &&
      TimeManager::Instance()->GetServerNow() > CashShopManager::Instance()->GetBeginnerEndTime()) {
    // The beginner period ended: the tab switch rebuilds the page on the Limited tab.
    TabChange(TabType::Limited);
    return;
  }
  // The order matters: the layout is read from the first package, and the scroll content needs
  // both the layout and the package count.
  UpdateCurrentPackageData();
  UpdateDrawType();
  if (CashShopBanner* banner = m_banner.get()) banner->InitBanner(m_currTab);
  UpdateButtons();
  UpdateScrollContent();
  if (m_currTab == TabType::Limited) CashShopManager::Instance()->UpdateLastLimitedTime();
}

void CashShopPopup::UpdateTabButtons() {
  // The exact opposite of the test in UpdatePage: at the very end time the button is still shown
  // and the tab still opens, and one moment later both stop.
  const bool beginner =
      TimeManager::Instance()->GetServerNow() <= CashShopManager::Instance()->GetBeginnerEndTime();
  const std::pair<TabType, bool> shown[] = {
      {TabType::Beginner, beginner}, {TabType::Growth, true}, {TabType::Special, false}};
  for (auto [tab, visible] : shown)
    if (CashShopIcon* icon = m_cashShopIcons[static_cast<size_t>(CashShopIndexOf(tab))].get())
      icon->object().set_active(visible);
}

void CashShopPopup::UpdateCurrentPackageData() {
  std::optional<double> refresh;
  m_currPackageData = PackageData(m_currTab, TimeManager::Instance()->GetServerNow(), &refresh);
  // The old timer is stopped even when no new one follows; otherwise it would rebuild the page at
  // a sale end that belongs to the previous tab.
  m_refresh.stop();
  // With no package left there is no sale end to wait for.
  if (refresh)
    m_refresh.start(*this, CoRefresh(static_cast<float>(std::max(0.0, *refresh))),
                    "CashShopPopup.Refresh");
}

engine::Sequence CashShopPopup::CoRefresh(float seconds) {
  co_await engine::seconds(seconds);
  UpdatePage();
}

void CashShopPopup::UpdateDrawType() {
  m_drawType = DrawTypeOf(m_currTab, m_currPackageData, m_drawType);
}

void CashShopPopup::UpdateButtons() {
  for (int32_t c = 0; c < kCategoryCount; ++c) {
    const bool current = c == static_cast<int32_t>(m_currCategoryType);
    if (CashShopIcon* icon = m_cashShopMainCategoryIcons[static_cast<size_t>(c)].get())
      current ? icon->Select() : icon->UnSelect();
    if (engine::SceneObject* row = m_cashShopSubCategorys[static_cast<size_t>(c)].get())
      row->set_active(current);
  }
  for (int32_t t = 0; t < kTabCount; ++t) {
    if (CashShopIcon* icon = m_cashShopIcons[static_cast<size_t>(t)].get())
      t == CashShopIndexOf(m_currTab) ? icon->Select() : icon->UnSelect();
  }
}

// Step indexes start at 1 and list positions at 0. With steps 1 and 2 received and 3 open, the
// result is 2, the row of step 3. Once all are received it is the last step's row. Without a
// growth packet or steps, or while the pass still counts as a first purchase, the list starts at
// the top.
int32_t CashShopPopup::GrowthScrollIndex() {
  const CashShopManager& manager = *CashShopManager::Instance();
  const Shared<D::SGrowth> growth = manager.GetGrowthPacket();
  if (!growth || manager.IsFirstPurchasePackage(growth->packageid) || !growth->achieves ||
      growth->achieves->empty())
    return 0;
  const auto& steps = *growth->achieves;
  for (const auto& step : steps)
    if (step && !step->recved) return step->index - 1;
  return steps.back() ? steps.back()->index - 1 : 0;
}

// Everything is hidden first, then at most one list or the group of cards is shown again. A Null
// layout keeps the previous list as the current one, while Draw2L and Draw3L have no list at all
// and leave the page to the subscription cards.
void CashShopPopup::UpdateScrollContent() {
  if (engine::SceneObject* cards = m_cashShopSubjectParent.get()) cards->set_active(false);
  for (ScrollContent_CashShopPackageItem* list : Lists())
    if (list) list->object().set_active(false);

  ScrollContent_CashShopPackageItem* next = m_currScrollContent.get();
  const bool newRow =
      m_currTab == TabType::Daily || m_currTab == TabType::Weekly || m_currTab == TabType::Monthly;
  switch (m_drawType) {
    case DrawType::Draw1HN:
      next = m_scrollContentVertical1HN.get();
      // One list serves several tabs with different rows, so the template has to be chosen on
      // every pass, before the list is updated with its new count.
      if (next)
        next->ChangeItemTemplate(m_currTab == TabType::Hero || m_currTab == TabType::Skin
                                     ? m_cashShopPackageItemNew1HN
                                     : m_cashShopPackageItem1HN);
      break;
    case DrawType::Draw1N:
      next = m_currTab == TabType::Growth ? m_scrollContentVertical1N_Growth.get()
                                          : m_scrollContentVertical1N.get();
      break;
    case DrawType::DrawGrow1N:
      next = m_scrollContentVertical1N_Growth.get();
      break;
    case DrawType::Draw2N:
    case DrawType::Draw3N:
      next = m_scrollContentVertical3N.get();
      if (next)
        next->ChangeItemTemplate(newRow                           ? m_cashShopPackageItemNew3N
                                 : m_currTab == TabType::Beginner ? m_cashShopPackageItemBeginner3N
                                                                  : m_cashShopPackageItem3N);
      break;
    case DrawType::Draw2L:
    case DrawType::Draw3L:
      next = nullptr;
      break;
    case DrawType::Null:
      break;
  }
  // Compared before the field is overwritten. Only a change of list moves the scroll position, so
  // a rebuild after a purchase or a refresh leaves the player where they were.
  const bool changed = next != m_currScrollContent.get();
  m_currScrollContent = next;

  if (ScrollContent_CashShopPackageItem* list = m_currScrollContent.get()) {
    // Shown only under a layout that names it; a Null layout keeps the list hidden.
    if (m_drawType != DrawType::Null) list->object().set_active(true);
    // Set before TryListUpdate, so that rows requested by the update already have a handler to
    // fill them.
    list->eventItemUpdate = [this](int32_t index, CashShopPackageItem* row) {
      HandleScrollContent(index, row);
    };
    list->TryListUpdate(static_cast<int32_t>(m_currPackageData.size()));
    if (changed) list->SelectedItemIndex(m_currTab == TabType::Growth ? GrowthScrollIndex() : 0);
    return;
  }
  // Reached only when no list is current. A Subscription tab whose packages name a list layout is
  // drawn in that list, and the cards stay hidden.
  if (m_currTab == TabType::Subscription) UpdateSubscriptionCards();
}

void CashShopPopup::UpdateSubscriptionCards() {
  if (engine::SceneObject* cards = m_cashShopSubjectParent.get()) cards->set_active(true);
  // All cards go dark first, because a kind that is no longer on sale gets no package below and
  // would otherwise keep its old contents on screen.
  for (const auto& card : m_cashShopSubjects)
    if (CashShopPackageItem* c = card.get()) c->object().set_active(false);
  const auto& rows = TableManager::CashShop::Subscription::FindAll();
  const size_t n = std::min<size_t>(kSubscriptionCards, m_currPackageData.size());
  for (size_t i = 0; i < n; ++i) {
    const DefineCashShop::CashShopPackageData& package = m_currPackageData[i];
    // The package itself does not tell its card, so its table row is looked up by index and the
    // row's kind picks the slot: "premium" goes to slot 1 wherever it stands in the list. Two
    // packages of one kind land on the same card and the later one stays.
    const auto row = std::ranges::find_if(
        rows, [&package](const auto& r) { return r && r->Index == package.Index; });
    if (row == rows.end()) continue;
    CashShopPackageItem* card =
        m_cashShopSubjects[static_cast<size_t>(SubscriptionCard((*row)->PackageKind))].get();
    if (!card) continue;
    card->object().set_active(true);
    card->InitializePackageItem(package, m_currTab, m_drawType);
  }
}

// Fills one row on request of the current list. An index outside the current package data leaves
// the row untouched.
void CashShopPopup::HandleScrollContent(int32_t index, CashShopPackageItem* obj) {
  if (!obj || index < 0 || static_cast<size_t>(index) >= m_currPackageData.size()) return;
  obj->InitializePackageItem(m_currPackageData[static_cast<size_t>(index)], m_currTab, m_drawType);
}

// ---- CashShopPopup: purchases and leaving ----

void CashShopPopup::HandleItemPurchaseSuccess(const std::string& packageId) {
  CashShopManager& manager = *CashShopManager::Instance();
  if (m_currTab == TabType::Subscription) {
    if (!manager.FindSubscriptPurchaseDataList(packageId)) {
      auto record = std::make_shared<D::SSubscriptGoods>();
      record->packageid = packageId;
      const auto shown = std::ranges::find_if(
          m_currPackageData, [&packageId](const auto& p) { return p.PackageId == packageId; });
      // The day of purchase is already taken off, so a 30-day subscription starts with 29 left. A
      // package that is not on the current page has no known length and is recorded with -1.
      record->subscriptioncount =
          shown == m_currPackageData.end() ? -1 : shown->SubscriptionDay - 1;
      manager.AddPurchaseData(record);
    }
  } else if (const auto record = manager.FindPurchaseData(packageId)) {
    record->purchasecount += 1;
  } else {
    auto goods = std::make_shared<D::SGoods>();
    goods->packageid = packageId;
    goods->purchasecount = 1;
    manager.AddPurchaseData(goods);
  }
  GuiManager::Instance()->Show<PurchaseNotifyPopup>(GuiManager::ELayerType::Front, true);
  UpdatePage();
}

void CashShopPopup::OnClickShowVipInfo() {
  // The VipInfo button is built outside m_vipObject and so is not hidden along with it; this check
  // makes a press do nothing while the VIP display is off.
  if (!DefineCashShop::SHOW_VIP()) return;
  if (auto* vip = GuiManager::Instance()->Show<VipRewardPopup>(GuiManager::ELayerType::Front, true))
    vip->InitializeVip(false);
}

void CashShopPopup::OnClickShowRefund() {
  GuiManager::Instance()->Show<RefundPopup>(GuiManager::ELayerType::Front, true);
}

void CashShopPopup::OnExit() {
  GuiManager::ClearAll();
  // The popup closes from the effect's callback, by which time it may already be destroyed, so the
  // callback holds a checked reference.
  const engine::Ref<CashShopPopup> self(this);
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self] {
        // The qualified call runs the base class's closing step directly. A plain OnExit() would
        // select this class's version again and start another effect instead of closing.
        if (CashShopPopup* popup = self.get()) popup->GuiBase::OnExit();
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// The counterpart of InitializePopup. Stopping the refresh matters as much as the unsubscribing,
// since a waiting CoRefresh would otherwise rebuild a page that has been left.
void CashShopPopup::OnLeave() {
  RemoveRowHandlers();
  CashShopManager::OnRefreshEndShop.remove(this, &CashShopPopup::HandleRefreshShop);
  CashShopManager::OnPurchaseEvent.remove(this, &CashShopPopup::HandleItemPurchaseSuccess);
  if (!CashShopManager::OnExitPage.empty()) CashShopManager::OnExitPage.raise();
  m_refresh.stop();
}

// ---- RefundPopup ----

std::optional<std::string> RefundPopup::OpenableAddress(std::string_view address) {
  if (!engine::http::is_absolute_http_url(address)) return std::nullopt;
  return std::string(address);
}

void RefundPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void RefundPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

// Opens one of the gate's page addresses; a text that is no http or https address stays closed.
void RefundOpenGatePage(size_t entry) {
  // The sound answers the press even when the address is then refused. The entry is used as an
  // index without a range check, so callers have to pass a valid one.
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  std::optional<std::string> address = RefundPopup::OpenableAddress(GameServer::URL[entry]);
  if (!address) {
    engine::log::warning("a refund page address that is no http or https address was not opened");
    return;
  }
  if (engine::World* w = engine::World::current()) w->application().open_url(std::move(*address));
}

}  // namespace

// The entries do not follow the order of the buttons: terms of service is entry 1 and the privacy
// policy is entry 0.
void RefundPopup::OnClickOpenTermsOfService() { RefundOpenGatePage(1); }

void RefundPopup::OnClickOpenPrivacyPolicy() { RefundOpenGatePage(0); }

// ---- Layout ----

namespace {

using PopupTemplates::Child;

constexpr float kCashShopRowWidth = 1000.0f;

void CashShopRegisterRows() {
  struct Row {
    const char* name;
    float height;
  };
  const Row rows[] = {{CashShopPopup::kRow3N, 420},
                      {CashShopPopup::kRow3NNew, 420},
                      {CashShopPopup::kRow3NBeginner, 420},
                      {CashShopPopup::kRow1HN, 260},
                      {CashShopPopup::kRow1HNNew, 260}};
  for (const Row& row : rows) {
    // The height is copied into the builder because the builder outlives this function, while the
    // rows array does not. Each row is a third of the list's width, about 333 units, including
    // those for one-line lists.
    const float height = row.height;
    engine::TemplateRegistry::add(row.name, [height](engine::SceneObject& root) {
      CashShopPackageTemplates::BuildParts(root, root.add_component<CashShopPackageItem>());
      engine::ui::rect_of(root).size_delta = {kCashShopRowWidth / 3, height};
    });
  }
}

// Wires the button's image, label and marker into the icon's lists, which is what lets Select and
// UnSelect recolour it. The label shows the given name as it is, without a locale key.
CashShopIcon* CashShopButton(engine::SceneObject& parent, const std::string& name,
                             engine::ui::Vec2 pos, std::function<void()> click) {
  engine::SceneObject* button = Child(parent, name.c_str(), pos, {180, 90});
  auto* icon = button->add_component<CashShopIcon>();
  icon->m_atlasImages.emplace_back(button->add_component<engine::ui::Image>());
  button->add_component<engine::ui::Button>()->on_click.add(std::move(click));
  LocalizeString* label = PopupTemplates::Label(*button, "Text", {0, 0}, {170, 80});
  label->SetCustomText(name);
  icon->m_texts.emplace_back(label);
  engine::SceneObject* mark = Child(*button, "Selected", {0, -40}, {180, 8});
  // The marker overlaps the lower edge of the button; without raycasts it does not catch presses
  // meant for the button.
  mark->add_component<engine::ui::Image>()->raycast_target = false;
  icon->m_unSelectDisabled.emplace_back(mark);
  return icon;
}

void BuildCashShopPopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* shop = root.add_component<CashShopPopup>();
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {600, 80});
  shop->m_currencyTopWindow = top->add_component<CurrencyTopWindow>();
  shop->m_currencyTopWindow->m_Parent = top;

  engine::SceneObject* categories = Child(root, "Category", {0, 780}, {1000, 100});
  engine::SceneObject* tabs = Child(root, "Tabs", {0, 670}, {1000, 100});
  // This loop must finish before the tab buttons are made, as each of them is placed inside its
  // category's row created here.
  for (int32_t c = 0; c < CashShopPopup::kCategoryCount; ++c) {
    const auto category = static_cast<CashShopCategoryType>(c);
    shop->m_cashShopMainCategoryIcons[static_cast<size_t>(c)] = CashShopButton(
        *categories, engine::enum_name(category), {-300.0f + 200.0f * static_cast<float>(c), 0},
        [shop, c] { shop->OnClickCategoryChange(c); });
    shop->m_cashShopSubCategorys[static_cast<size_t>(c)] =
        Child(*tabs, engine::enum_name(category).c_str(), {0, 0}, {1000, 100});
  }
  // Counts the tabs already placed in each category, so every row fills from the left by itself.
  // The third tab of a category has a count of 2 and lands at -400 + 200 * 2 = 0.
  std::array<int32_t, CashShopPopup::kCategoryCount> placed{};
  for (int32_t t = 0; t < CashShopPopup::kTabCount; ++t) {
    const auto tab = static_cast<CashShopTabType>(t);
    const auto category = static_cast<size_t>(DefineCashShop::ConvertTabTypeToCategoryType(tab));
    engine::SceneObject* row = shop->m_cashShopSubCategorys[category].get();
    shop->m_cashShopIcons[static_cast<size_t>(t)] =
        CashShopButton(*row, engine::enum_name(tab),
                       {-400.0f + 200.0f * static_cast<float>(placed[category]++), 0},
                       [shop, t] { shop->OnClickTabChange(t); });
  }

  engine::SceneObject* banner = Child(root, "Banner", {0, 480}, {1000, 260});
  shop->m_banner = banner->add_component<CashShopBanner>();
  shop->m_vipObject = &CashShopVIPInfo::Build(*Child(root, "Vip", {0, 300}, {600, 120}))->object();

  // Pairs each list with its starting row template and the number of rows side by side.
  // UpdateScrollContent may later swap the template of List1HN and List3N.
  const struct {
    const char* name;
    engine::Ref<ScrollContent_CashShopPackageItem>* list;
    const char* row;
    int32_t lines;
  } lists[] = {
      {"List1N", &shop->m_scrollContentVertical1N, CashShopPopup::kRow1N, 1},
      {"List1HN", &shop->m_scrollContentVertical1HN, CashShopPopup::kRow1HN, 1},
      {"ListGrowth", &shop->m_scrollContentVertical1N_Growth, CashShopPopup::kRowGrowth, 1},
      {"List3N", &shop->m_scrollContentVertical3N, CashShopPopup::kRow3N, 3}};
  for (const auto& l : lists) {
    auto* list = PopupTemplates::ScrollList<ScrollContent_CashShopPackageItem>(
        root, l.name, {0, -300}, {kCashShopRowWidth, 1000}, l.row, l.lines);
    list->object().set_active(false);
    *l.list = list;
  }
  engine::SceneObject* cards = Child(root, "Subscription", {0, -300}, {kCashShopRowWidth, 1000});
  cards->set_active(false);
  shop->m_cashShopSubjectParent = cards;
  // The slot numbers are those returned by SubscriptionCard; from left to right the cards stand at
  // -330, 0 and 330. A card that could not be created leaves its slot empty, which
  // UpdateSubscriptionCards skips.
  for (int32_t i = 0; i < CashShopPopup::kSubscriptionCards; ++i) {
    engine::SceneObject* card =
        engine::instantiate("UI/Slot/CashShopPackageItemSubScription", cards);
    if (!card) continue;
    card->set_name("Card" + std::to_string(i));
    engine::ui::rect_of(*card).anchored_position = {-330.0f + 330.0f * static_cast<float>(i), 0};
    shop->m_cashShopSubjects[static_cast<size_t>(i)] = card->get_component<CashShopPackageItem>();
  }

  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "VipInfo", {350, 300}, &label)
      ->on_click.add(shop, &CashShopPopup::OnClickShowVipInfo);
  PopupTemplates::ButtonWithLabel(root, "Refund", {450, 900}, &label)
      ->on_click.add(shop, &CashShopPopup::OnClickShowRefund);
  PopupTemplates::ButtonWithLabel(root, "Back", {-450, 900}, &label)->on_click.add([shop] {
    shop->OnExit();
  });
}

void BuildRefundPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<RefundPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 600});
  PopupTemplates::Label(*frame, "Desc", {0, 120}, {760, 300})
      ->SetLocaleKey("ui_localize_refund_desc");
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Terms", {-200, -200}, &label)
      ->on_click.add(popup, &RefundPopup::OnClickOpenTermsOfService);
  PopupTemplates::ButtonWithLabel(*frame, "Privacy", {200, -200}, &label)
      ->on_click.add(popup, &RefundPopup::OnClickOpenPrivacyPolicy);
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {350, 250}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

// The popup's builder creates the subscription cards and list rows by template name, so those
// templates have to be registered by the time the popup is first built.
void CashShopPopup::Register() {
  CurrencyTopEntity::Register();
  CashShopPackageTemplates::Register();
  CashShopPackageVariantTemplates::Register();
  CashShopBannerTemplates::Register();
  PurchaseNotifyPopup::Register();
  CashShopRegisterRows();
  engine::TemplateRegistry::add("UI/Popup/CashShopPopup", BuildCashShopPopup);
  GuiManager::RegisterWindow<CashShopPopup>().method("InitializePopup",
                                                     &CashShopPopup::InitializePopup);
  RefundPopup::Register();
}

void RefundPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RefundPopup", BuildRefundPopup);
  GuiManager::RegisterWindow<RefundPopup>();
}
