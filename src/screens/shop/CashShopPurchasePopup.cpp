/*
 * Builds and runs the confirmation popup for one package and holds the success steps that other
 * purchase paths call too. InitializePopup copies the tab, package and rewards into the popup, and
 * the row handler, the count line and the buy button later read those copies, so it has to run
 * before any of them is used. The buy button splits by price: a paid package goes through a check,
 * the closing of the popup and the payment, a free one straight to the purchase. The success steps
 * are free functions that touch managers only, while callbacks into the popup go through a
 * reference tested at each call.
 */
#include "screens/shop/CashShopPurchasePopup.h"

#include <array>
#include <string>

#include "account/AccountManager.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "content/shop/ShowVip.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"
#include "platform/DravManager.h"
#include "platform/StoreService.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using Tab = DefineCashShop::CashShopTabType;

// The refused check's toast: the code's name as its text key, for a second.
constexpr float kPurchaseRefusedToastSeconds = 1.0f;
// One row of rewards in the list's viewport.
constexpr engine::ui::Vec2 kPurchaseRowViewport = {820, 190};

// True for an empty text and for one made only of spaces, tabs and line breaks, so a table cell
// holding just blanks counts as unset.
bool PurchaseBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Builds the window in code and hands each created part to the popup's fields; InitializePopup
// later fills them and tests each for null first.
void BuildCashShopPurchasePopup(engine::SceneObject& root) {
  using PopupTemplates::Label;
  auto* popup = root.add_component<CashShopPurchasePopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1000});
  popup->m_popupNameText = Label(*frame, "Title", {0, 420}, {760, 90});
  popup->m_popupSubDesc = Label(*frame, "SubDesc", {0, 330}, {760, 70});
  // The height of one row, 190, is kept apart because InitializePopup overwrites the list's own
  // height and needs the single-row value again for the next package.
  popup->m_defaultSize = kPurchaseRowViewport;
  auto* list = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, 100}, kPurchaseRowViewport, CashShopPurchasePopup::kRewardRow,
      CashShopPurchasePopup::kRewardsPerRow);
  popup->m_scrollContent = list;
  // This is the rectangle of the list object itself, so resizing it in InitializePopup changes the
  // list directly.
  popup->m_scrollRect = &engine::ui::rect_of(list->object());
  popup->m_purchaseCountText = Label(*frame, "PurchaseCount", {0, -260}, {760, 60});
  // One variable receives the label of both buttons in turn, so the buy text has to be set before
  // the second call overwrites the pointer.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Buy", {0, -400}, &label)
      ->on_click.add(popup, &CashShopPurchasePopup::OnPurchaseRequest);
  label->SetLocaleKey("ui_localize_purchase");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 440}, &label)
      ->on_click.add(popup, &CashShopPurchasePopup::OnExit);
}

}  // namespace

// ---- Success steps ----

void CashShopPurchaseSteps::Announce(const std::string& packageId, int32_t vipPoint) {
  // Listeners of the purchase event run before the VIP points and the mail flag change, so a
  // handler that reads the account here still finds the old VIP points.
  CashShopManager::OnPurchaseEvent.raise(packageId);
  AccountManager::Instance()->UpdateVipPoint(vipPoint);
  HeroManager::Instance()->OnShowNewHero.raise(-1);
  AccountManager::Instance()->UpdateNewMail(true);
  // The red dots are refreshed after the new-mail flag is set, since a refresh before it would
  // work from the old flag.
  RedDotManager::Refresh(RedDotType::MAIL);
  if (GuiManager* gui = GuiManager::Instance())
    gui->ShowToastMessage(kMailToast, kMailToastSeconds);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Buy);
}

// The success steps need nothing of the popup, so a reply that comes after the popup was closed
// (or its window destroyed) still takes effect.
void CashShopPurchaseSteps::Succeeded(const std::string& packageId, int32_t vipPoint,
                                      int32_t premiumId) {
  Announce(packageId, vipPoint);
  // The log is written only if the manager already exists; without one the purchase still goes on
  // to the premium pass.
  if (DravManager* drav = DravManager::ExistingInstance()) drav->Log_BuyProduct(packageId);
  EventManager::Instance()->SetPassPremium(premiumId);
}

// ---- CashShopPurchasePopup ----

const char* CashShopPurchasePopup::TitleKey(TabType tabType) {
  // The entries stand in the order of the tab values, so a new or moved tab needs its title at the
  // matching place. A null entry and a tab outside the table both give null, which callers take as
  // "leave the title alone".
  static constexpr std::array<const char*, 12> kTitles = {"ui_localize_cash_shop_sub_daily",
                                                          "ui_localize_cash_shop_sub_weekly",
                                                          "ui_localize_cash_shop_sub_monthly",
                                                          "ui_localize_cash_shop_sub_cash",
                                                          "ui_localize_cash_shop_sub_limit_detail",
                                                          "ui_localize_cash_shop_sub_subscription",
                                                          "ui_localize_cash_shop_sub_hero",
                                                          "ui_localize_cash_shop_sub_beginner",
                                                          nullptr,
                                                          nullptr,
                                                          "ui_localize_cash_shop_sub_piece",
                                                          "ui_localize_cash_shop_sub_skin"};
  return DefineCashShop::AtTab(kTitles, tabType, static_cast<const char*>(nullptr));
}

// Fills the popup for one package. The fields are stored first because SetPurchaseCount and the
// row handler read them instead of the arguments, and the list is filled last, once the number of
// rewards is final.
void CashShopPurchasePopup::InitializePopup(TabType tabType,
                                            const DefineCashShop::CashShopPackageData& data,
                                            const RewardList& rewardDataList) {
  m_currTab = tabType;
  m_cashShopPackageData = data;
  m_rewardDataList = rewardDataList;
  ScrollContent_StageReward* list = m_scrollContent.get();
  if (list) {
    // The handler looks the popup up through the reference at each call, so a row update that
    // comes after the popup is gone does nothing.
    list->eventItemUpdate = [self = engine::Ref<CashShopPurchasePopup>(this)](
                                int32_t index, ItemTableRewardSlot* slot) {
      if (CashShopPurchasePopup* p = self.get()) p->HandleRewardRow(index, slot);
    };
  }
  if (const char* title = TitleKey(tabType); title && m_popupNameText)
    m_popupNameText->SetLocaleKey(title);
  if (LocalizeString* sub = m_popupSubDesc.get()) {
    // A blank description hides its label, and the active flag is set both ways so that a label
    // hidden for one package comes back for the next.
    const bool shown = !PurchaseBlank(data.PackageSubDesc);
    sub->object().set_active(shown);
    if (shown) sub->SetLocaleKey(data.PackageSubDesc);
  }
  SetPurchaseCount();
  // The VIP points become one more entry of the popup's own reward list, leaving the caller's list
  // untouched. This has to come before the count is taken, or the entry would get neither a cell
  // nor its share of the height.
  if (data.VipPoint != 0 && DefineCashShop::SHOW_VIP())
    Helper_Reward::AddRewards(m_rewardDataList, ZKShare::Define::Wealth::VIPPOINT, data.VipPoint);
  const auto count = static_cast<int32_t>(m_rewardDataList.size());
  if (engine::ui::RectTransform* rect = m_scrollRect.get()) {
    // Rounds up to whole rows: 4 rewards give (4 + 3) / 4 = 1 row and a height of 190, 5 give 8 /
    // 4 = 2 rows and 380, and an empty list gives 0 rows and a height of 0.
    const int32_t rows = (count + kRewardsPerRow - 1) / kRewardsPerRow;
    rect->size_delta = {rect->size_delta.x, m_defaultSize.y * static_cast<float>(rows)};
  }
  if (list) {
    list->Reset();
    list->TryListUpdate(count);
    list->SelectedItemIndex(0);
  }
}

// Picks the line under the rewards by tab: a purchase count, a number of subscription days or the
// package's own description. It works from the stored tab and package, so both must be set before
// the call.
void CashShopPurchasePopup::SetPurchaseCount() {
  LocalizeString* line = m_purchaseCountText.get();
  if (!line) return;
  const DefineCashShop::CashShopPackageData& d = m_cashShopPackageData;
  // Shown again first, because the Skein and Cash cases may have hidden the line for an earlier
  // package.
  line->object().set_active(true);
  switch (m_currTab) {
    case Tab::Daily:
    case Tab::Weekly:
    case Tab::Monthly:
    case Tab::Limited:
    case Tab::Hero:
    case Tab::Beginner:
    case Tab::Skin:
      line->SetLocaleKey("ui_localize_purchase_count", {std::to_string(d.PurchaseCount)});
      break;
    case Tab::Subscription:
      line->SetLocaleKey("ui_localize_subcription day", {std::to_string(d.SubscriptionDay)});
      break;
    case Tab::Skein:
      // A negative count hides the line here, while 0 is still shown as a count.
      if (d.PurchaseCount < 0) {
        line->object().set_active(false);
      } else {
        line->SetLocaleKey("ui_localize_purchase_count", {std::to_string(d.PurchaseCount)});
      }
      break;
    case Tab::Cash: {
      // Either first-purchase product is enough to mark the package as having first-purchase
      // contents. The description then shows only while the manager still reports the package as a
      // first purchase; a package without such contents shows it regardless.
      const bool firstProduct =
          !PurchaseBlank(d.FirstPackageProduct) || !PurchaseBlank(d.FirstBonusPackageProduct);
      if (firstProduct && !CashShopManager::Instance()->IsFirstPurchasePackage(d.PackageId)) {
        line->object().set_active(false);
      } else {
        line->SetLocaleKey(d.PackageDesc);
      }
      break;
    }
    default:
      break;
  }
}

void CashShopPurchasePopup::HandleRewardRow(int32_t index, ItemTableRewardSlot* slot) {
  // The index comes from the list, so it is checked against the rewards held now before it is
  // used.
  if (!slot || index < 0 || index >= static_cast<int32_t>(m_rewardDataList.size())) return;
  const Rewards& reward = m_rewardDataList[static_cast<size_t>(index)];
  slot->InitializeBox(reward);
  if (reward.wealth != ZKShare::Define::Wealth::HERO) return;
  // Only two or more of a hero get a number; a single one shows none.
  if (reward.Hero.Amount > 1)
    slot->SetAmount(reward.Hero.Amount, engine::ui::TextAnchor::LowerRight, 24, true);
  // A hero reward without its unit row falls back to id 0 instead of reading through a null
  // pointer.
  const int32_t heroId = reward.Hero.tUnit ? reward.Hero.tUnit->ID : 0;
  const Tab tab = m_currTab;
  // The tab and the hero id are captured as values, so the button needs nothing from the popup and
  // keeps the tab it was drawn for.
  slot->SetButtonEvent([tab, heroId] {
    Helper_GuiAction::OpenHeroInfo_Shop(
        static_cast<int32_t>(DefineCashShop::ConvertTabTypeToCategoryType(tab)), tab, heroId);
  });
}

void CashShopPurchasePopup::OnPurchaseRequest() {
  // The id is copied because the callbacks run later, when the popup may be gone or hold another
  // package.
  const std::string packageId = m_cashShopPackageData.PackageId;
  const engine::Ref<CashShopPurchasePopup> self(this);
  if (m_cashShopPackageData.PackagePrice > 0) {
    // A paid package the store does not sell cannot be paid for: an empty token would stand for
    // a payment that never happened, so nothing is sent and nothing bought.
    if (!StoreService::HasProduct(packageId)) return;
    DefineCashShop::Check(
        packageId,
        [self, packageId] {
          // The popup closes before the payment starts, and the payment starts even if the popup
          // no longer exists, since it needs only the captured id and the shared success steps.
          if (CashShopPurchasePopup* p = self.get()) p->OnExit();
          DefineCashShop::PayAndPurchase(packageId, CashShopPurchaseSteps::Succeeded);
        },
        [self](int32_t code) {
          if (GuiManager* gui = GuiManager::Instance()) {
            // The code is cast to the enum only to get its name; a refusal closes the popup as
            // well, so another try starts from the package list.
            gui->ShowToastMessage(engine::enum_name(static_cast<ZKShare::Define::ErrorCode>(code)),
                                  kPurchaseRefusedToastSeconds);
          }
          if (CashShopPurchasePopup* p = self.get()) p->OnExit();
        });
    return;
  }
  // A free purchase takes the player's VIP points as the reply finds them plus the package's.
  const int32_t packageVip = m_cashShopPackageData.VipPoint;
  // The reply's own VIP value is ignored: with 120 points on the account at the reply and 30 from
  // the package, the steps receive 150. The package's points are captured before sending, so a
  // popup filled anew meanwhile does not change the sum. Here the popup closes after the success
  // steps, not before the request.
  DefineCashShop::SendPurchase(packageId, engine::Secret(),
                               [self, packageVip](const std::string& id, int32_t, int32_t premium) {
                                 CashShopPurchaseSteps::Succeeded(
                                     id, AccountManager::Instance()->GetVipPoint() + packageVip,
                                     premium);
                                 if (CashShopPurchasePopup* p = self.get()) p->OnExit();
                               });
}

void CashShopPurchasePopup::SuccessPurchase(const std::string& packageid, int32_t vippoint,
                                            int32_t premiumid) {
  CashShopPurchaseSteps::Succeeded(packageid, vippoint, premiumid);
}

void CashShopPurchasePopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Dropping the handler stops row updates while the popup is away; InitializePopup sets it again on
// the next opening.
void CashShopPurchasePopup::OnLeave() {
  if (ScrollContent_StageReward* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void CashShopPurchasePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void CashShopPurchasePopup::Register() {
  // The row template is registered under the same constant the builder gives its list, so the two
  // must change together.
  engine::TemplateRegistry::add(kRewardRow, ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add("UI/Popup/CashShopPurchasePopup", BuildCashShopPurchasePopup);
  GuiManager::RegisterWindow<CashShopPurchasePopup>();
}
