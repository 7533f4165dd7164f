/*
 * Draws three special kinds of cash shop row on top of the base package widget: growth steps
 * claimed for a reached score, skins with a preview, and a subscription card with its reward
 * totals. Each builder adds the variant component, lets the base code build the shared parts onto
 * it, then adds the parts that only the variant has. On a bind, the overrides swap in their own
 * description, price, background or sold-out rule, and the growth and subscription rows add steps
 * around the base bind. The order of those steps matters, since later ones read fields that
 * earlier ones fill.
 */
#include "screens/shop/CashShopPackageItemVariants.h"

#include <string>

#include "content/heroes/HeroManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/ShowVip.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "tables/registry/Content.h"
#include "tables/registry/Shop.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/InfoPopups.h"

namespace {

using ZKShare::Define::Wealth;

// Fills the first "{0}" with a and then the first "{1}" with b; a text without a mark stays as it
// is. For example, "{0}/{1}" with "3" and "10" becomes "3/10". The 3 in the replace is the length
// of a mark.
std::string VariantFormat(std::string text, const std::string& a, const std::string& b) {
  for (auto [mark, value] : {std::pair{"{0}", &a}, std::pair{"{1}", &b}}) {
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, 3, *value);
  }
  return text;
}

// An item or currency reward's small icon onto the image and its amount onto the label; false
// for any other kind.
bool CardShowReward(const Rewards& r, AtlasImage* image, AtlasImage* total, LocalizeString* text,
                    int64_t& amount) {
  if (r.wealth == Wealth::ITEM) {
    const std::string icon = r.Item.tItem ? r.Item.tItem->UISmallIcon : std::string();
    // The slot and its total share one icon. An item without a table row gives an empty icon name.
    for (AtlasImage* i : {image, total}) {
      if (i) i->SetImage(AtlasType::UIICON, icon);
    }
    amount = r.Item.Amount;
  } else if (r.wealth == Wealth::CURRENCY) {
    for (AtlasImage* i : {image, total})
      Utils::SetCurrencySpritem(i, r.Currency.CurrencyType, false);
    amount = r.Currency.Amount;
  } else {
    // Images, label and amount are all untouched here, so a caller should not use amount after
    // false.
    return false;
  }
  if (text) text->SetCustomText(std::to_string(amount));
  return true;
}

// The image and text lists may differ in length, so an index past the end gives null, which stands
// for a part the template lacks.
template <class T>
T* CardAt(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// The package row's parts onto the variant.
template <class V>
V* BuildVariantRow(engine::SceneObject& root, engine::ui::Button** buy = nullptr) {
  // The component has to exist before BuildParts, which stores the parts on it. V must therefore
  // derive from CashShopPackageItem.
  auto* variant = root.add_component<V>();
  engine::ui::Button* button = CashShopPackageTemplates::BuildParts(root, variant);
  if (buy) *buy = button;
  return variant;
}

void BuildGrowthRow(engine::SceneObject& root) {
  auto* item = BuildVariantRow<CashShopPackageItemGrowth>(root);
  LocalizeString* label = nullptr;
  engine::ui::Button* claim = PopupTemplates::ButtonWithLabel(root, "Claim", {200, -200}, &label);
  claim->on_click.add(item, &CashShopPackageItemGrowth::OnClickPurchase);
  label->SetLocaleKey("ui_localize_Mail Receive");
  item->m_button = claim;
  item->m_scoreText = PopupTemplates::Label(root, "Score", {200, -150}, {200, 40});
}

void BuildSkinRow(engine::SceneObject& root) {
  engine::ui::Button* buy = nullptr;
  auto* item = BuildVariantRow<CashShopPackageItemSkin>(root, &buy);
  // Kept so that SetEnableBuyButton can switch the button later.
  item->m_buyButton = buy;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Preview", {-200, -200}, &label)
      ->on_click.add(item, &CashShopPackageItemSkin::OnClickLookSkin);
}

void BuildSubscriptionCard(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* item = BuildVariantRow<CashShopPackageItemSubScription>(root);
  // Builds one row of three slots at x = -150, 0 and 150, named for example "Direct0" to
  // "Direct2". Image and text are appended together, so the same index in both lists is the same
  // slot.
  auto line = [&](const char* name, float y, std::vector<engine::Ref<AtlasImage>>& images,
                  std::vector<engine::Ref<LocalizeString>>& texts) {
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::string(name) + std::to_string(i);
      engine::SceneObject* o = Child(root, n.c_str(), {-150.0f + 150.0f * i, y}, {60, 60});
      o->add_component<engine::ui::Image>();
      images.emplace_back(o->add_component<AtlasImage>());
      texts.emplace_back(PopupTemplates::Label(*o, "Text", {0, -40}, {140, 30}));
    }
  };
  line("Direct", 120, item->m_directRewardImages, item->m_directRewardTexts);
  line("Daily", 20, item->m_dailyRewardImages, item->m_dailyRewardTexts);
  line("Total", -80, item->m_accumulateRewardImages, item->m_accumulateRewardTexts);
  // Lies exactly on the third direct slot (x = -150 + 150 * 2 = 150, y = 120), the slot whose text
  // SetDirectReward uses for the VIP points.
  engine::SceneObject* vip = Child(root, "Vip", {150, 120}, {60, 60});
  vip->add_component<engine::ui::Image>();
  item->m_vipObject = vip;
  engine::SceneObject* open = Child(root, "Open", {0, 0}, {600, 400});
  item->m_soldOutDisableObject = open;
  item->m_subscriptLeftTimeText = PopupTemplates::Label(root, "DaysLeft", {0, -150}, {400, 40});
}

}  // namespace

// ---- Growth ----

std::string CashShopPackageItemGrowth::MissionDesc(const DefineEvent::TriggerData& trigger) {
  // The trigger's first split is its kind, matched without regard to case, and the first matching
  // row wins. The text is filled with the target score; a key without a text is shown as the key
  // itself, and a kind without a row gives an empty description.
  if (trigger.TriggerSplits.empty()) return {};
  const std::string kind = engine::to_upper_ascii(trigger.TriggerSplits[0]);
  for (const auto& row : TableManager::TriggerData::FindAll()) {
    if (!row || engine::to_upper_ascii(row->Trigger) != kind) continue;
    const std::string& key = TableData::TriggerDescKey(*row, trigger.isGte);
    const std::string dest = std::to_string(trigger.GetTriggerDestPoint(0));
    return Localize::Text(key, {dest}).value_or(key);
  }
  return {};
}

void CashShopPackageItemGrowth::SetData(const DefineCashShop::CashShopPackageData& shopPackage) {
  // Both are cleared first, so a recycled row can't keep the previous package's mission or
  // progress when a lookup below finds nothing.
  m_triggerData.reset();
  m_growthRow = nullptr;
  // The package index doubles as the key of the quest reward row and of the player's step in the
  // growth packet.
  if (const auto* row = TableManager::CashShop::Quest::Reward::Find(shopPackage.Index))
    m_triggerData = DefineEvent::TriggerData(row->Trigger, "", 0, row->index, {});
  const Shared<ZKShare::Define::SGrowth> growth = CashShopManager::Instance()->GetGrowthPacket();
  if (!growth || !growth->achieves) return;
  for (const auto& step : *growth->achieves) {
    if (step && step->index == shopPackage.Index) {
      m_growthRow = step;
      return;
    }
  }
}

void CashShopPackageItemGrowth::InitializePackageItem(
    const DefineCashShop::CashShopPackageData& shopPackage, TabType tabType, DrawType drawType) {
  // Runs before the base bind because the overridden description, background and sold-out steps
  // depend on the trigger and the step set here. A package without a quest reward row stops at the
  // next line, before anything is drawn.
  SetData(shopPackage);
  if (!m_triggerData) return;
  CashShopPackageItem::InitializePackageItem(shopPackage, tabType, drawType);
  // SetScore must come before UpdateButton: it sets m_destScore, which IsClear compares against.
  SetScore();
  UpdateButton();
}

void CashShopPackageItemGrowth::SetScore() {
  // Set before the label check, so a template without a score label still gets the right target
  // for IsClear.
  m_destScore = m_triggerData ? m_triggerData->GetTriggerDestPoint(0) : 0;
  LocalizeString* label = m_scoreText.get();
  if (!label) return;
  // No step in the packet counts as score 0. With a target of 5, a score of 3 uses the
  // below-target format and a score of 5 the reached one.
  const int32_t score = m_growthRow ? m_growthRow->score : 0;
  label->SetCustomText(VariantFormat(score < m_destScore ? kBelowTarget : kReached,
                                     std::to_string(score), std::to_string(m_destScore)));
}

bool CashShopPackageItemGrowth::IsClear() const {
  if (!m_triggerData) return false;
  return m_triggerData->IsClearTrigger(m_growthRow ? m_growthRow->score : 0, m_destScore);
}

void CashShopPackageItemGrowth::UpdateButton() {
  engine::ui::Button* button = m_button.get();
  if (!button) return;
  // A received step hides the button altogether; otherwise it stays visible and is merely disabled
  // until it can be claimed.
  button->object().set_active(!IsReceived());
  const Shared<ZKShare::Define::SGrowth> growth = CashShopManager::Instance()->GetGrowthPacket();
  // The growth pass counts as bought once its package is no longer a first purchase. Without a
  // growth packet it counts as not bought.
  const bool passBought =
      growth && !CashShopManager::Instance()->IsFirstPurchasePackage(growth->packageid);
  button->interactable = passBought && IsClear();
}

// Chooses the background picture by claim state, gray once received, rather than working out a
// width.
void CashShopPackageItemGrowth::SetBackGroundWidth() {
  if (AtlasImage* bg = m_backGroundImage.get()) {
    bg->SetImage(AtlasType::UICASHSHOP,
                 std::string(IsReceived() ? DefineCashShop::GROW_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY
                                          : DefineCashShop::GROW_SHOP_PACKAGE_BG_IMAGE_KEY));
  }
}

// The sold-out mark here means that the step's reward has been received, whatever the purchase
// count.
void CashShopPackageItemGrowth::SetSoldOut() {
  if (engine::SceneObject* mark = m_soldOutObject.get()) mark->set_active(IsReceived());
}

// The package's own description is ignored; the label shows the mission text made from the
// trigger.
void CashShopPackageItemGrowth::SetDesc(const std::string&) {
  LocalizeString* label = m_descText.get();
  if (!label || !m_triggerData) return;
  label->object().set_active(true);
  label->SetCustomText(MissionDesc(*m_triggerData));
}

// Claims the step's reward instead of opening the purchase popup; without a step in the packet the
// click does nothing.
void CashShopPackageItemGrowth::OnClickPurchase() {
  if (!m_growthRow) return;
  CashShopManager::Instance()->Send_GrowthTake(
      m_growthRow->index, [self = engine::Ref<CashShopPackageItemGrowth>(this)] {
        // The row may be gone when the callback runs, so the reference is checked first. The
        // redraw reads the row's current fields, so a row bound to another package meanwhile shows
        // that package's state.
        CashShopPackageItemGrowth* item = self.get();
        if (!item) return;
        item->UpdateButton();
        item->SetSoldOut();
        item->SetBackGround();
      });
}

// ---- Skin ----

void CashShopPackageItemSkin::SetDesc(const std::string&) {
  LocalizeString* label = m_descText.get();
  if (!label) return;
  // Hidden by default, so the label appears just for a skin whose hero fails the check below.
  label->object().set_active(false);
  // The description comes before the product list is rebuilt: the products are read here.
  for (const Rewards& r : ProductsOf(m_cashShopPackageData)) {
    if (r.wealth != Wealth::SKIN || !r.Skin.tSkin) continue;
    const auto* unit = TableManager::Unit::Base::Find(r.Skin.tSkin->UnitID);
    // The skin's own hero, ever owned, as the Skin tab's not-owned mark asks.
    if (unit && !HeroManager::Instance()->CheckUseHero(unit->OriginUnitID)) {
      label->object().set_active(true);
      label->SetLocaleKey(kNotOwned);
    }
    // The first skin with a table row decides; later products are not looked at.
    return;
  }
}

void CashShopPackageItemSkin::SetEnableBuyButton(bool enable) {
  if (engine::ui::Button* buy = m_buyButton.get()) buy->interactable = enable;
}

void CashShopPackageItemSkin::OnClickLookSkin() {
  // Uses the product list kept from the bind and previews the first skin in it that has a table
  // row. A package without one opens nothing.
  for (const Rewards& r : m_productRewardDataList) {
    if (r.wealth != Wealth::SKIN || !r.Skin.tSkin) continue;
    InfoPopups::Request("HeroManagePopup", "InitalizeInfo",
                        "skin " + std::to_string(r.Skin.tSkin->Index));
    return;
  }
}

// ---- Subscription ----

void CashShopPackageItemSubScription::InitializePackageItem(
    const DefineCashShop::CashShopPackageData& shopPackage, TabType tabType, DrawType drawType) {
  // The base bind comes first, as the steps below read the bound package and its product list. The
  // sums are then cleared and built in order: direct amounts, daily amounts on top, then the
  // labels.
  CashShopPackageItem::InitializePackageItem(shopPackage, tabType, drawType);
  m_accCurrencys.clear();
  SetDirectReward();
  SetDailyReward();
  SetAccReward();
  SetLeftTimeText();
}

void CashShopPackageItemSubScription::SetDirectReward() {
  for (size_t i = 0; i < m_directRewardImages.size(); ++i) {
    if (i >= m_productRewardDataList.size()) {
      // The first slot past the products ends the loop, and the last direct text takes the VIP
      // points. With two products, slots 0 and 1 show them and slot 2 shows the points.
      if (engine::SceneObject* vip = m_vipObject.get()) vip->set_active(DefineCashShop::SHOW_VIP());
      if (!m_directRewardTexts.empty() && m_directRewardTexts.back())
        m_directRewardTexts.back()->SetCustomText(std::to_string(m_cashShopPackageData.VipPoint));
      return;
    }
    int64_t amount = 0;
    // The icon also goes to the total slot of the same index, and the amount becomes the start of
    // that slot's sum.
    if (CardShowReward(m_productRewardDataList[i], m_directRewardImages[i].get(),
                       CardAt(m_accumulateRewardImages, i), CardAt(m_directRewardTexts, i), amount))
      m_accCurrencys.push_back(amount);
  }
}

void CashShopPackageItemSubScription::SetDailyReward() {
  // A reward text that can't be read counts as no daily rewards, which hides every daily image.
  const RewardList daily =
      Helper_Reward::ReturnRewards(m_cashShopPackageData.SubscriptionPoduct, 0, 0)
          .value_or(RewardList{});
  for (size_t i = 0; i < m_dailyRewardImages.size(); ++i) {
    AtlasImage* image = m_dailyRewardImages[i].get();
    if (i >= daily.size()) {
      if (image) image->object().set_active(false);
      continue;
    }
    if (image) image->object().set_active(true);
    int64_t amount = 0;
    if (!CardShowReward(daily[i], image, nullptr, CardAt(m_dailyRewardTexts, i), amount)) continue;
    m_accCurrencys.push_back(0);
    // The total is the direct amount plus the daily amount over the whole term. For example, 300
    // at once and 100 a day for 30 days gives 300 + 100 * 30 = 3300.
    m_accCurrencys[i] += amount * m_cashShopPackageData.SubscriptionDay;
  }
}

void CashShopPackageItemSubScription::SetAccReward() {
  // Stops at the shorter list, since there may be fewer sums than labels.
  for (size_t i = 0; i < m_accumulateRewardTexts.size() && i < m_accCurrencys.size(); ++i) {
    if (LocalizeString* text = m_accumulateRewardTexts[i].get())
      text->SetCustomText(std::to_string(m_accCurrencys[i]));
  }
}

void CashShopPackageItemSubScription::SetLeftTimeText() {
  if (LocalizeString* text = m_subscriptLeftTimeText.get()) {
    text->SetLocaleKey("ui_localize_subscription_remain_time",
                       {std::to_string(m_cashShopPackageData.SubScriptionLeftCount)});
  }
}

void CashShopPackageItemSubScription::SetSoldOut() {
  // No purchases left means the subscription is running. The mark and the open part are set to
  // opposite states, so one replaces the other.
  const bool subscribed = m_cashShopPackageData.PurchaseCount == 0;
  if (engine::SceneObject* mark = m_soldOutObject.get()) mark->set_active(subscribed);
  if (engine::SceneObject* open = m_soldOutDisableObject.get()) open->set_active(!subscribed);
}

// The one source for both price labels, so they can't disagree. A running subscription shows the
// purchased text in place of the price, or its key when the text is missing.
std::string CashShopPackageItemSubScription::CardPrice() const {
  if (m_cashShopPackageData.PurchaseCount == 0)
    return Localize::Text("ui_localize_purchased").value_or("ui_localize_purchased");
  return PriceText(m_cashShopPackageData);
}

void CashShopPackageItemSubScription::SetPrice() {
  if (LocalizeString* label = m_priceText.get()) label->SetCustomText(CardPrice());
}

void CashShopPackageItemSubScription::SetPrice2() {
  if (engine::ui::Text* text = m_priceText2.get()) text->set_text(CardPrice());
}

// Each name is the base row's "UI/Slot/CashShopPackageItem" plus a suffix, tied to the builder
// that adds the matching variant component.
void CashShopPackageVariantTemplates::Register() {
  engine::TemplateRegistry::add("UI/Slot/CashShopPackageItemGrowth", BuildGrowthRow);
  engine::TemplateRegistry::add("UI/Slot/CashShopPackageItemSkin", BuildSkinRow);
  engine::TemplateRegistry::add("UI/Slot/CashShopPackageItemSubScription", BuildSubscriptionCard);
}
