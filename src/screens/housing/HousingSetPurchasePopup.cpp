/*
 * Shows one cash shop package as a list of reward rows and starts its purchase. InitPopup copies
 * the package and builds the reward list, then the scroll list asks for its rows through
 * HandleScrollContent, which picks the row's look by the reward's kind. The purchase needs only
 * the stored package id, and its success steps are static, so they use nothing of the popup.
 */
#include "screens/housing/HousingSetPurchasePopup.h"

#include <string>

#include "content/events/EventManager.h"
#include "content/shop/CashShopPurchase.h"
#include "content/shop/ShowVip.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "platform/DravManager.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Label;
namespace D = ZKShare::Define;

void BuildSetPurchasePopup(SceneObject& root) {
  auto* popup = root.add_component<HousingSetPurchasePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1100});
  popup->m_title = Label(*frame, "Title", {0, 480}, {760, 80});
  popup->m_desc = Label(*frame, "Desc", {0, 390}, {760, 80});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingInfoSlot>(
      *frame, "Rewards", {0, 50}, {860, 560}, HousingSetPurchasePopup::kRow, 4);
  popup->m_price = Label(*frame, "Price", {0, -300}, {300, 60});
  PopupTemplates::ButtonWithLabel(*frame, "Purchase", {0, -420}, popup,
                                  &HousingSetPurchasePopup::OnClickPurchase, "ui_localize_buy");
  // The cast makes the object match the base class's method; this popup declares no exit of its
  // own.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 480}, static_cast<GuiBase*>(popup),
                                  &GuiBase::OnExit);
}

}  // namespace

void HousingSetPurchasePopup::InitPopup(DefineCashShop::CashShopTabType tabType,
                                        const DefineCashShop::CashShopPackageData& packageData,
                                        const RewardList& rewardList) {
  ScrollContent_HousingInfoSlot* list = m_scrollContent.get();
  if (list) {
    // The handler is set before the list is filled below, because rows get their content through
    // it. It holds a reference that is checked on each call, so a popup that has gone is not
    // touched.
    list->eventItemUpdate = [self = engine::Ref<HousingSetPurchasePopup>(this)](
                                int32_t i, HousingInfoSlot* slot) {
      if (HousingSetPurchasePopup* popup = self.get()) popup->HandleScrollContent(i, slot);
    };
  }
  m_rewardList.clear();
  m_tabType = tabType;
  m_packageData = packageData;
  // The points are added while the list is still empty, which puts them in row 0. A package with
  // points and three products gives four rows, or three when VIP is not shown.
  if (packageData.VipPoint != 0 && DefineCashShop::SHOW_VIP())
    Helper_Reward::AddRewards(m_rewardList, D::Wealth::VIPPOINT, packageData.VipPoint);
  m_rewardList.insert(m_rewardList.end(), rewardList.begin(), rewardList.end());
  if (LocalizeString* price = m_price.get()) {
    if (packageData.PackagePrice == 0) {
      price->SetLocaleKey("ui_localize_free");
    } else {
      price->SetCustomText(std::to_string(packageData.PackagePrice));
    }
  }
  if (LocalizeString* title = m_title.get()) title->SetLocaleKey(packageData.PackageName);
  if (LocalizeString* desc = m_desc.get()) desc->SetLocaleKey(packageData.PackageDesc);
  if (list) {
    // The list is reset and counted last, once m_rewardList is complete, since row indexes point
    // into it.
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
  }
}

void HousingSetPurchasePopup::HandleScrollContent(int32_t index, HousingInfoSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  const Rewards& reward = m_rewardList[static_cast<size_t>(index)];
  // A furniture reward without its table row has no id to open, so it falls through to the plain
  // reward display.
  if (reward.wealth == D::Wealth::FURNITURE && reward.Furniture.tFurniture) {
    slot->InitSlot(reward.Furniture.tFurniture->FurnitureID, [](int32_t tableId) {
      // Show may give no popup, so the result is checked before it is filled; the piece is shown
      // at level 0 with no popup type.
      if (HousingInfoPopup* info = HousingInfoPopup::Show())
        info->InitPopup(tableId, 0, HousingInfoPopup::POPUP_TYPE::NONE);
    });
  } else if (reward.wealth == D::Wealth::VIPPOINT) {
    slot->InitCP(reward.VipPoint.Amount);
  } else {
    // A recycled row is always rewritten: it never shows an earlier package's piece.
    slot->InitReward(reward);
  }
}

void HousingSetPurchasePopup::OnClickPurchase() {
  // The package id comes from the copy made in InitPopup, so the caller's package data need not
  // live until the tap.
  DefineCashShop::Purchase(m_packageData.PackageId, &HousingSetPurchasePopup::SuccessPurchase);
}

void HousingSetPurchasePopup::SuccessPurchase(const std::string& packageId, int32_t vipPoint,
                                              int32_t premiumId) {
  CashShopPurchaseSteps::Announce(packageId, vipPoint);
  // Logging is skipped when no DravManager exists yet; the premium pass below is applied either
  // way.
  if (DravManager* drav = DravManager::ExistingInstance()) drav->Log_BuyProduct(packageId);
  EventManager::Instance()->SetPassPremium(premiumId);
}

void HousingSetPurchasePopup::Register() {
  // The row template must carry the kRow key, the same one the popup's scroll list is built with.
  engine::TemplateRegistry::add(kRow, [](SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {200, 240};
    HousingInfoSlot::BuildOn(root, {200, 240});
  });
  engine::TemplateRegistry::add("UI/Popup/HousingSetPurchasePopup", BuildSetPurchasePopup);
  GuiManager::RegisterWindow<HousingSetPurchasePopup>();
}
