/*
 * Fills one package card of the cash shop from its data, tab and layout, and opens the matching
 * purchase popup on a click. InitializePackageItem copies the data and then runs the Set steps,
 * which read those copies; a card can be filled again, so the steps also undo what an earlier tab
 * left behind. The rewards are parsed into a list before the product slots and the hero mark,
 * which both read it. Product slots are borrowed from an object pool and handed back at the next
 * fill. The end countdown is a sequence that is stopped when the card is disabled or has no end to
 * show.
 */
#include "screens/shop/CashShopPackageItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/heroes/HeroManager.h"
#include "content/shop/CashShopManager.h"
#include "core/Localize.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/base/color.h"
#include "engine/base/strings.h"
#include "engine/ui/outline.h"
#include "model/DefineObjectPool.h"
#include "platform/StoreService.h"
#include "screens/housing/HousingSetPurchasePopup.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "tables/registry/Config.h"
#include "tables/registry/Shop.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using Tab = DefineCashShop::CashShopTabType;
using Draw = DefineCashShop::CashShopDrawType;
using ZKShare::Define::Wealth;

constexpr engine::Color kPackageTextColor = {1, 1, 1, 1};
constexpr engine::Color kPackageOutlineColor = {0.2509f, 0.1647f, 0.1098f, 0.5f};

// Text made only of spaces, tabs or line breaks counts as blank too, which a plain empty() test
// would miss.
bool PackageBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A card may be built without some of its parts, so a part that is not set is passed over.
void PackageShow(const engine::Ref<engine::SceneObject>& part, bool shown) {
  if (engine::SceneObject* o = part.get()) o->set_active(shown);
}

void PackageShow(const engine::Ref<LocalizeString>& label, bool shown) {
  if (LocalizeString* l = label.get()) l->object().set_active(shown);
}

// "{0}"-style parameters filled in order.
std::string PackageFormat(std::string text, const std::vector<std::string>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), params[i]);
      // The search goes on behind the inserted text. Without this step a parameter that contains
      // its own mark, such as "{0}" put in for "{0}", would be replaced forever. With "{0}%" and
      // "30" the result is "30%".
      at += params[i].size();
    }
  }
  return text;
}

// The colour "#" + text onto the label's face or outline, only when it reads as a colour.
void PackageColour(LocalizeString* label, const std::string& text, bool outline) {
  if (!label) return;
  const std::optional<engine::Color> colour = engine::parse_html_color("#" + text);
  if (!colour) return;
  if (outline) {
    label->SetOutlineColor(*colour);
  } else {
    label->SetColor(*colour);
  }
}

// The tabs' tables have different row types but share an Index column, so one search serves them
// all. It gives the first row with the index, or null, which callers take as a reason to leave the
// card's look unchanged.
template <class Row>
const Row* PackageRowOf(const std::vector<Shared<const Row>>& rows, int32_t index) {
  for (const auto& row : rows) {
    if (row && row->Index == index) return row.get();
  }
  return nullptr;
}

// The product slots' scale and spacing of a layout.
struct ProductLayout {
  float scale = 1.0f;
  float spacing = 0.0f;
};

// Cards with more products side by side get smaller slots set closer together. Layouts not named
// here use full size and no spacing.
ProductLayout ProductLayoutOf(Draw draw) {
  switch (draw) {
    case Draw::Draw1HN:
    case Draw::Draw1N:
      return {0.77f, 100.0f};
    case Draw::Draw2N:
    case Draw::Draw3N:
      return {0.45f, 62.0f};
    default:
      return {};
  }
}

}  // namespace

// The caller adds the item component and passes it in, so the parts can be built for whichever
// component it chose. The buy button is returned for a caller that wants to work on it further;
// Register below ignores it.
engine::ui::Button* CashShopPackageTemplates::BuildParts(engine::SceneObject& root,
                                                         CashShopPackageItem* item) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {600, 400};
  auto image = [&](const char* name, engine::ui::Vec2 at, engine::ui::Vec2 size) {
    engine::SceneObject* o = Child(root, name, at, size);
    o->add_component<engine::ui::Image>();
    return o->add_component<AtlasImage>();
  };
  item->m_backGroundImage = image("Background", {0, 0}, {600, 400});
  item->m_mainImage = image("Picture", {0, 40}, {400, 240});
  item->m_badgeImage = image("Badge", {-240, 160}, {120, 80});
  item->m_badgeText = Label(item->m_badgeImage->object(), "Text", {0, 0}, {120, 80});
  item->m_bonusImage = image("Bonus", {240, 160}, {120, 80});
  item->m_bonusAmountText = Label(item->m_bonusImage->object(), "Amount", {0, 0}, {120, 80});
  item->m_nameText = Label(root, "Name", {0, 170}, {400, 50});
  item->m_descText = Label(root, "Desc", {0, 120}, {500, 50});
  // Name and description carry the outline their colour step sets.
  item->m_nameText->object().add_component<engine::ui::Outline>();
  item->m_descText->object().add_component<engine::ui::Outline>();
  item->m_purchaseCountText = Label(root, "PurchaseCount", {0, -110}, {400, 40});
  engine::SceneObject* products = Child(root, "Products", {0, -40}, {560, 120});
  item->m_productListParent = products;
  engine::SceneObject* reset = Child(root, "ResetTime", {0, -150}, {400, 40});
  item->m_resetTimeObject = reset;
  item->m_restTimeText = Label(*reset, "Text", {0, 0}, {400, 40});
  engine::SceneObject* soldOut = Child(root, "SoldOut", {0, 0}, {600, 400});
  soldOut->add_component<engine::ui::Image>();
  item->m_soldOutObject = soldOut;
  engine::SceneObject* dontOwn = Child(root, "DontOwner", {-200, 100}, {100, 40});
  dontOwn->add_component<engine::ui::Image>();
  item->m_dontOwnerObject = dontOwn;
  LocalizeString* label = nullptr;
  engine::ui::Button* buy = PopupTemplates::ButtonWithLabel(root, "Buy", {0, -200}, &label);
  buy->on_click.add(item, &CashShopPackageItem::OnClickPurchase);
  item->m_priceText = label;
  // A child of the button, so the dot moves and hides together with it.
  engine::SceneObject* dot = Child(buy->object(), "Reddot", {110, 30}, {30, 30});
  dot->add_component<engine::ui::Image>();
  item->m_reddot = dot;
  return buy;
}

// ---- Helpers ----

engine::ui::Vec2 CashShopPackageItem::ParseLocation(const std::string& location) {
  // Reads "x,y" with optional spaces: "12.5, -30" gives {12.5, -30}. When the comma is missing or
  // either half is no number, both values become 0, so a half-read position is never used.
  if (PackageBlank(location)) return {0, 0};
  const size_t comma = location.find(',');
  if (comma == std::string::npos) return {0, 0};
  const std::optional<double> x = engine::parse_double(engine::trim(location.substr(0, comma)));
  const std::optional<double> y = engine::parse_double(engine::trim(location.substr(comma + 1)));
  if (!x || !y) return {0, 0};
  return {static_cast<float>(*x), static_cast<float>(*y)};
}

// Gives the amount of the first STAR reward; later STAR entries are not added to it. The result is
// -1 when there is none, and an unreadable text counts as an empty list.
int64_t CashShopPackageItem::BonusStars(const std::string& bonusProduct) {
  const RewardList rewards =
      Helper_Reward::ReturnRewards(bonusProduct, 0, 0).value_or(RewardList{});
  for (const Rewards& r : rewards) {
    if (r.wealth == Wealth::CURRENCY && r.Currency.CurrencyType == ZKShare::Define::Currency::STAR)
      return r.Currency.Amount;
  }
  return -1;
}

// A price of 0 is answered first, so the store is not asked about a free package. Otherwise the
// store's text is used, or the table's bare number when the store has none.
std::string CashShopPackageItem::PriceText(const DefineCashShop::CashShopPackageData& data) {
  if (data.PackagePrice == 0)
    return Localize::Text("ui_localize_free").value_or("ui_localize_free");
  std::string store = StoreService::PriceText(data.PackageId);
  return store.empty() ? std::to_string(data.PackagePrice) : store;
}

void CashShopPackageItem::SetImageShown(const engine::Ref<AtlasImage>& image, bool shown) {
  if (AtlasImage* i = image.get()) i->object().set_active(shown);
}

// ---- Binding ----

void CashShopPackageItem::InitializePackageItem(
    const DefineCashShop::CashShopPackageData& shopPackage, TabType tabType, DrawType drawType) {
  // The steps below take no data but these members, and OnClickPurchase reads them again much
  // later, so they are set before anything else.
  m_cashShopPackageData = shopPackage;
  m_tabType = tabType;
  m_drawType = drawType;
  const DefineCashShop::CashShopPackageData& d = m_cashShopPackageData;
  if (AtlasImage* picture = m_mainImage.get()) {
    // SetBackGroundWidth hides the picture on hero and skin cards. It is shown again here, before
    // SetBackGround runs, so that a card refilled for another tab gets its picture back.
    picture->object().set_active(true);
    picture->SetImage(AtlasType::UICASHSHOP, d.PackageImg);
    picture->SetNativeSize();
  }
  SetLocation();
  SetBackGround();
  SetBadge(d.PackageBadge, d.BadgePercent);
  SetBonus(d.BonusPackageProduct);
  SetName(d.PackageName);
  SetDesc(d.PackageDesc);
  SetColor();
  SetPrice();
  SetPrice2();
  SetPurchaseCount();
  SetSoldOut();
  SetResetTime();
  SetReddot();
  // Must come before the next two calls: both read the list it fills and would otherwise show the
  // previous package's rewards.
  ParserProduct();
  ShowProductItems();
  SetDontOwnerHero();
}

void CashShopPackageItem::SetLocation() {
  AtlasImage* picture = m_mainImage.get();
  if (!picture) return;
  engine::ui::rect_of(picture->object()).anchored_position =
      ParseLocation(m_cashShopPackageData.Location);
}

// The layout decides how the background is chosen: the single, double and triple N layouts by tab
// and package, the L layouts by subscription kind. Another layout keeps the image it already had.
void CashShopPackageItem::SetBackGround() {
  if (!m_backGroundImage) return;
  m_backGroundImage->object().set_active(true);
  switch (m_drawType) {
    case Draw::Draw1HN:
    case Draw::Draw1N:
    case Draw::Draw2N:
    case Draw::Draw3N:
    case Draw::DrawGrow1N:
      SetBackGroundWidth();
      break;
    case Draw::Draw2L:
    case Draw::Draw3L:
      SetBackGroundHeight();
      break;
    default:
      break;
  }
}

void CashShopPackageItem::SetBackGroundWidth() {
  AtlasImage* bg = m_backGroundImage.get();
  if (!bg) return;
  const DefineCashShop::CashShopPackageData& d = m_cashShopPackageData;
  // On these tabs the package image becomes the background itself, so the separate picture is
  // hidden and the image does not appear twice.
  if (m_tabType == Tab::Hero || m_tabType == Tab::Skin) {
    SetImageShown(m_mainImage, false);
    bg->SetImage(AtlasType::UICASHSHOP, d.PackageImg);
    return;
  }
  std::string key;
  // Only a count of exactly 0 takes the disabled background; a negative count is treated like a
  // positive one. In both cases the package's own key wins, and the tab's default is used when
  // that key is empty.
  if (d.PurchaseCount != 0) {
    key = d.BannerBGImageEnable.empty() ? std::string(DefineCashShop::EnableBGImageKeys(m_tabType))
                                        : d.BannerBGImageEnable;
  } else {
    key = d.BannerBGImageDisable.empty()
              ? std::string(DefineCashShop::DisableBGImageKeys(m_tabType))
              : d.BannerBGImageDisable;
  }
  bg->SetImage(AtlasType::UICASHSHOP, key);
}

void CashShopPackageItem::SetBackGroundHeight() {
  AtlasImage* bg = m_backGroundImage.get();
  if (!bg) return;
  namespace D = DefineCashShop;
  // Outside the subscription tab the tall layouts share one background, whatever the purchase
  // count.
  if (m_tabType != Tab::Subscription) {
    bg->SetImage(AtlasType::UICASHSHOP, std::string(D::SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY));
    return;
  }
  const auto* row =
      PackageRowOf(TableManager::CashShop::Subscription::FindAll(), m_cashShopPackageData.Index);
  // Without its subscription row a card keeps the background it had.
  if (!row) return;
  const bool open = m_cashShopPackageData.PurchaseCount != 0;
  std::string_view key;
  // The kind is compared exactly, including case. A kind other than these two takes the second
  // premium pair, and within each pair a count of 0 picks the gray image.
  if (row->PackageKind == "premium") {
    key = open ? D::PREMIUM_SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY
               : D::PREMIUM_SUBSCRIPTION_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY;
  } else if (row->PackageKind == "normal") {
    key = open ? D::SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY
               : D::SUBSCRIPTION_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY;
  } else {
    key = open ? D::PREMIUM_SUBSCRIPTION_SHOP_PACKAGE_BG_IMAGE_KEY2
               : D::PREMIUM_SUBSCRIPTION_GRAY_SHOP_PACKAGE_BG_IMAGE_KEY2;
  }
  bg->SetImage(AtlasType::UICASHSHOP, std::string(key));
}

void CashShopPackageItem::SetBadge(const std::string& badge, int32_t percent) {
  LocalizeString* text = m_badgeText.get();
  const std::string type = engine::to_upper_ascii(badge);
  const bool shown = !badge.empty();
  SetImageShown(m_badgeImage, shown);
  PackageShow(m_badgeText, shown);
  if (shown && text) {
    // There are three forms of text. With percent 30, the ADD type reads "30%", while a badge
    // "sale" reads "30%" followed by the enter mark and the localized text for "SALE", or "SALE"
    // itself when there is none. With percent 0 only the localized type is shown.
    const std::string amount = std::to_string(percent);
    if (type == DefineCashShop::BADGE_TYPE_ADD && percent != 0) {
      text->SetCustomText(PackageFormat("<color=white>{0}%</color>", {amount}));
    } else if (percent != 0) {
      text->SetCustomText(PackageFormat("<color=white>{0}%</color><%enter%>{1}",
                                        {amount, Localize::Text(type).value_or(type)}));
    } else {
      text->SetLocaleKey(type);
    }
  }
  const DefineCashShop::CashShopPackageData& d = m_cashShopPackageData;
  // Overrules the badge shown above, so it has to come last. A package with a first reset, a first
  // product and a first bonus loses its badge once IsFirstPurchasePackage no longer holds for it;
  // if one of the three is blank, the badge stays.
  if (!PackageBlank(d.FirstReset) && !PackageBlank(d.FirstPackageProduct) &&
      !PackageBlank(d.FirstBonusPackageProduct) &&
      !CashShopManager::Instance()->IsFirstPurchasePackage(d.PackageId)) {
    SetImageShown(m_badgeImage, false);
    PackageShow(m_badgeText, false);
  }
}

void CashShopPackageItem::SetBonus(const std::string& bonus) {
  const bool shown = !bonus.empty();
  SetImageShown(m_bonusImage, shown);
  PackageShow(m_bonusAmountText, shown);
  if (shown && m_bonusAmountText)
    m_bonusAmountText->SetCustomText(std::to_string(BonusStars(bonus)));
}

void CashShopPackageItem::SetName(const std::string& name) {
  LocalizeString* label = m_nameText.get();
  if (!label) return;
  // Limited and Skein cards hide the name even when the package has one.
  const bool shown = m_tabType != Tab::Limited && m_tabType != Tab::Skein && !name.empty();
  label->object().set_active(shown);
  if (shown) label->SetLocaleKey(name);
}

void CashShopPackageItem::SetDesc(const std::string& desc) {
  LocalizeString* label = m_descText.get();
  if (!label) return;
  switch (m_tabType) {
    case Tab::Daily:
    case Tab::Weekly:
    case Tab::Monthly:
    case Tab::Limited:
    case Tab::Skein:
    case Tab::Skin:
      // Switched off explicitly, because a refilled card may still show the description of a
      // package from another tab.
      label->object().set_active(false);
      return;
    default:
      break;
  }
  label->object().set_active(!desc.empty());
  if (!desc.empty()) label->SetLocaleKey(desc);
}

void CashShopPackageItem::SetColor() {
  LocalizeString* name = m_nameText.get();
  LocalizeString* desc = m_descText.get();
  const int32_t index = m_cashShopPackageData.Index;
  // Only the name is coloured on skin cards, as SetDesc keeps their description hidden. A colour
  // that cannot be read leaves the label as it was.
  if (m_tabType == Tab::Skin) {
    const auto* row = PackageRowOf(TableManager::CashShop::Skin::FindAll(), index);
    if (!row) return;
    PackageColour(name, row->TitleInlineColor, false);
    PackageColour(name, row->TitleOutlineColor, true);
    return;
  }
  if (m_tabType == Tab::Hero) {
    const auto* row = PackageRowOf(TableManager::CashShop::Hero::FindAll(), index);
    if (!row) return;
    PackageColour(desc, row->DescInlineColor, false);
    PackageColour(desc, row->DescOutlineColor, true);
    PackageColour(name, row->TitleInlineColor, false);
    PackageColour(name, row->TitleOutlineColor, true);
    return;
  }
  // The other tabs get fixed colours on every fill; without this a card last used for a hero or a
  // skin would keep that row's colours.
  for (LocalizeString* label : {desc, name}) {
    if (!label) continue;
    label->SetColor(kPackageTextColor);
    label->SetOutlineColor(kPackageOutlineColor);
  }
}

void CashShopPackageItem::SetPrice() {
  if (LocalizeString* label = m_priceText.get())
    label->SetCustomText(PriceText(m_cashShopPackageData));
}

void CashShopPackageItem::SetPrice2() {
  if (engine::ui::Text* text = m_priceText2.get()) text->set_text(PriceText(m_cashShopPackageData));
}

void CashShopPackageItem::SetPurchaseCount() {
  LocalizeString* label = m_purchaseCountText.get();
  if (!label) return;
  const int32_t count = m_cashShopPackageData.PurchaseCount;
  // A negative count hides the label, while 0 is still shown as a count.
  const bool shown = m_tabType != Tab::Cash && count >= 0;
  label->object().set_active(shown);
  if (shown) label->SetLocaleKey("ui_localize_purchase_count", {std::to_string(count)});
}

void CashShopPackageItem::SetSoldOut() {
  const int32_t count = m_cashShopPackageData.PurchaseCount;
  // NONE_LIMIT is excluded by name before the comparison, so a package without a limit is never
  // covered. Of the other counts, 0 and below are sold out and 1 is not.
  PackageShow(m_soldOutObject, count != DefineCashShop::NONE_LIMIT && count < 1);
}

void CashShopPackageItem::SetResetTime() {
  engine::SceneObject* holder = m_resetTimeObject.get();
  if (!holder) return;
  holder->set_active(true);
  const DefineCashShop::CashShopPackageData& d = m_cashShopPackageData;
  std::optional<engine::DateTime> end;
  // The date is parsed alone or with the time appended after a space. A missing or unreadable
  // date, or a reset type that IsFadeResetType accepts, leaves no end, and the holder is hidden.
  if (!d.EndDate.empty() && !TableData::IsFadeResetType(d.ResetType))
    end = engine::DateTime::parse(d.EndTime.empty() ? d.EndDate : d.EndDate + " " + d.EndTime);
  if (!end) {
    // A countdown started by an earlier fill would otherwise go on writing the old package's time
    // into the label.
    m_resetTimeSequence.stop();
    holder->set_active(false);
    return;
  }
  m_resetTimeSequence.start(*this, CoResetTime(*end), "CoResetTime");
}

engine::Sequence CashShopPackageItem::CoResetTime(engine::DateTime end) {
  // The server clock is read only once. After that a second is taken off for each second of real
  // time waited, so a later correction of the server time shows only after the next fill.
  engine::TimeSpan left = end - TimeManager::Instance()->GetServerNow();
  const engine::TimeSpan second = engine::TimeSpan::from_seconds(1.0);
  for (;;) {
    if (LocalizeString* label = m_restTimeText.get()) {
      // Days, hours and minutes are passed as separate parameters and the seconds are dropped: 1
      // day, 2 hours, 30 minutes and 50 seconds gives 1, 2 and 30. The label is written before the
      // first wait, so it never starts out empty.
      label->SetLocaleKey("ui_localize_end_time",
                          {std::to_string(left.days()), std::to_string(left.hours()),
                           std::to_string(left.minutes())});
    }
    co_await engine::real_seconds(1.0f);
    left = left - second;
  }
}

void CashShopPackageItem::SetReddot() {
  const DefineCashShop::CashShopPackageData& d = m_cashShopPackageData;
  // Marks a free package that can still be taken; a free one with a count of 0 gets no dot.
  PackageShow(m_reddot, d.PurchaseCount != 0 && d.PackagePrice == 0);
}

RewardList CashShopPackageItem::ProductsOf(const DefineCashShop::CashShopPackageData& data) {
  RewardList products =
      Helper_Reward::ReturnRewards(data.PackageProduct, 0, 0).value_or(RewardList{});
  const RewardList bonus =
      Helper_Reward::ReturnRewards(data.BonusPackageProduct, 0, 0).value_or(RewardList{});
  // The bonus goes behind the products, and ShowProductItems cuts the list at its end, so bonus
  // rewards are the first to drop out when there are too many.
  products.insert(products.end(), bonus.begin(), bonus.end());
  return products;
}

void CashShopPackageItem::ParserProduct() {
  m_productRewardDataList = ProductsOf(m_cashShopPackageData);
}

// Each slot is hidden before it goes back to the pool, and a slot that no longer exists is
// skipped. Clearing the list matters: a slot returned twice could be handed to two cards at once.
void CashShopPackageItem::ReturnProductItems() {
  for (const auto& slot : m_productItemObjectList) {
    if (ItemTableRewardSlot* s = slot.get()) {
      s->object().set_active(false);
      ObjectPoolManager::Instance()->ReturnItem(&s->object(), DefineObjectPool::CASHSHOP_UI_POOL,
                                                false);
    }
  }
  m_productItemObjectList.clear();
}

void CashShopPackageItem::ShowProductItems() {
  engine::SceneObject* parent = m_productListParent.get();
  if (!parent) return;
  // Done before the early return below, so a card refilled with a package that shows no products
  // does not keep the old slots.
  ReturnProductItems();
  if (m_tabType == Tab::Cash || m_productRewardDataList.empty()) return;
  const int32_t most = m_tabType == Tab::Limited ? kLimitedProductMax : PRODUCT_MAX_COUNT;
  // Takes the smaller of the tab's limit and the list's size: five rewards under a limit of four
  // give 4. The list is not empty at this point, so index 0 is valid even when the lower bound of
  // 1 applies.
  const int32_t n =
      std::max(1, std::min(most, static_cast<int32_t>(m_productRewardDataList.size())));
  const auto [scale, spacing] = ProductLayoutOf(m_drawType);
  const int32_t fullBelow = TableManager::Config::FindInt("CashShopCurrencyUseK");
  const Tab tab = m_tabType;
  for (int32_t i = 0; i < n; ++i) {
    auto* slot = ObjectPoolManager::Instance()->GetItem<ItemTableRewardSlot>(
        DefineCashShop::CASH_SHOP_PRODUCT_ITEM_TEMPLATE, DefineObjectPool::CASHSHOP_UI_POOL,
        &parent->transform());
    if (!slot) continue;
    slot->object().set_active(true);
    // A pooled slot still has the placement of its last use. The reset comes before the scale and
    // the position are set, as it would otherwise undo them.
    Utils::ResetLocalTransform(slot->transform());
    slot->transform().set_local_scale({scale, scale, scale});
    const Rewards& reward = m_productRewardDataList[static_cast<size_t>(i)];
    slot->InitializeBox(reward);
    // Currency amounts below the configured number have their text written again, so this has to
    // follow InitializeBox; larger amounts keep the text that InitializeBox gave them.
    if (reward.wealth == Wealth::CURRENCY && reward.Currency.Amount < fullBelow)
      slot->SetAmount(reward.Currency.Amount, engine::ui::TextAnchor::LowerRight, kProductFontSize,
                      false);
    slot->SetAmountFontSize(kProductFontSize);
    // Centres the row on the parent. Three slots with spacing 62 stand at -62, 0 and 62; two slots
    // with spacing 100 stand at -50 and 50.
    engine::ui::rect_of(slot->object()).anchored_position = {
        spacing * static_cast<float>(i) - spacing * static_cast<float>(n - 1) / 2, 0};
    if (reward.wealth == Wealth::HERO) {
      // A single hero gets no number; only an amount of 2 or more is written.
      if (reward.Hero.Amount > 1)
        slot->SetAmount(reward.Hero.Amount, engine::ui::TextAnchor::LowerRight, kProductFontSize,
                        true);
      const int32_t heroId = reward.Hero.tUnit ? reward.Hero.tUnit->ID : 0;
      // The handler holds copies of the tab and the hero's ID, not the card or the reward, because
      // the next fill replaces the list that the reward belongs to. The ID is 0 when the reward
      // has no unit row.
      slot->SetButtonEvent([tab, heroId] {
        Helper_GuiAction::OpenHeroInfo_Shop(
            static_cast<int32_t>(DefineCashShop::ConvertTabTypeToCategoryType(tab)), tab, heroId);
      });
    }
    m_productItemObjectList.emplace_back(slot);
  }
}

void CashShopPackageItem::SetDontOwnerHero() {
  engine::SceneObject* mark = m_dontOwnerObject.get();
  if (!mark) return;
  if (m_tabType != Tab::Skin) {
    mark->set_active(false);
    return;
  }
  // Stays without a value when no reward is a skin with a known unit, which keeps "nothing to say"
  // apart from "not owned"; the mark appears only for the latter. If the package has several
  // skins, the last one decides.
  std::optional<bool> owned;
  for (const Rewards& r : m_productRewardDataList) {
    if (r.wealth != Wealth::SKIN || !r.Skin.tSkin) continue;
    const auto* unit = TableManager::Unit::Base::Find(r.Skin.tSkin->UnitID);
    if (!unit) continue;
    // A skin has a unit row of its own, so ownership is asked for the unit it originates from and
    // not for the skin's unit.
    owned = HeroManager::Instance()->CheckUseHero(unit->OriginUnitID);
  }
  mark->set_active(owned.has_value() && !*owned);
}

// Nothing is bought here; the popup receives the tab, the package and the parsed rewards and takes
// over. Furniture packages get their own popup, and when Show gives none the click has no effect.
void CashShopPackageItem::OnClickPurchase() {
  GuiManager* gui = GuiManager::Instance();
  if (m_cashShopPackageData.GetProductType() == DefineCashShop::PRODUCT_TYPE::FURNITURE) {
    if (auto* popup = gui->Show<HousingSetPurchasePopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(m_tabType, m_cashShopPackageData, m_productRewardDataList);
    return;
  }
  if (auto* popup = gui->Show<CashShopPurchasePopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(m_tabType, m_cashShopPackageData, m_productRewardDataList);
}

// The countdown starts again only with the next SetResetTime. The product slots stay with the card
// and go back to the pool at its next fill.
void CashShopPackageItem::on_disable() { m_resetTimeSequence.stop(); }

void CashShopPackageTemplates::Register() {
  // ShowProductItems asks the pool for this template by name, so it has to be registered before
  // the first card is filled.
  engine::TemplateRegistry::add(std::string(DefineCashShop::CASH_SHOP_PRODUCT_ITEM_TEMPLATE),
                                ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add("UI/Slot/CashShopPackageItem", [](engine::SceneObject& root) {
    BuildParts(root, root.add_component<CashShopPackageItem>());
  });
  // Registered along with the card because OnClickPurchase opens this popup for furniture
  // packages.
  HousingSetPurchasePopup::Register();
}
