/*
 * Shows limited-time seller offers in two windows, a plain one with a fixed row of reward slots
 * and one whose rewards are listed by group. The cash shop side reaches them through two hooks:
 * one asks whether the screen is free, the other opens the window that fits the offer's kind. Both
 * InitPopup methods go through Open, which keeps the offer and its shop row and subscribes to
 * expiry; the fill steps after it rely on that row being found. The countdown and the subscription
 * last until OnLeave, and a matching expiry event closes the window.
 */
#include "screens/shop/SpecialSellerPopup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "content/events/EventManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "content/shop/ShowVip.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/graphic.h"
#include "localization/LocalizeManager.h"
#include "model/content/events/TriggerData.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "screens/shop/CashShopSelectPurchasePopup.h"
#include "tables/registry/Shop.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

using ZKShare::Define::Wealth;

// Slots of the common bundle, side by side.
constexpr float kSellerSlotStep = 140.0f;

// Puts the sign ahead of two padded digits: 7 gives "07" and -7 gives "-07", where a plain %02d
// would give "-7". Values of three digits or more keep their full length.
std::string SellerTwoDigits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, value < 0 ? "-%02d" : "%02d", std::abs(value));
  return text;
}

void SellerSetKey(const engine::Ref<LocalizeString>& label, const std::string& key,
                  std::vector<std::string> params = {}) {
  if (LocalizeString* l = label.get()) l->SetLocaleKey(key, std::move(params));
}

// The windows a special-seller popup waits behind.
constexpr const char* kSellerBlockingWindows[] = {
    "RewardPopup",   "LevelUpPopup",       "NewHeroPopup",
    "NickNamePopup", "SpecialSellerPopup", "SpecialSellerPopup_Select"};

bool SellerScreenIsFree() {
  const GuiManager* gui = GuiManager::Instance();
  if (!gui) return false;
  // Both seller windows are in the list themselves, so a further offer waits until the one on
  // screen has closed.
  for (const char* key : kSellerBlockingWindows) {
    if (gui->IsShowExistGUI(key)) return false;
  }
  const TutorialManager* tutorial = TutorialManager::ExistingInstance();
  return !(tutorial && tutorial->IsPlaying());
}

void SellerShowOffer(const ZKShare::Define::SInstant& offer,
                     DefineCashShop::SpecialSellerType kind) {
  // Tested before Instance() is called, so that the manager is not asked for during shutdown.
  if (GuiManager::IsQuitting()) return;
  GuiManager* gui = GuiManager::Instance();
  if (kind == DefineCashShop::SpecialSellerType::SELECT) {
    if (auto* popup = gui->Show<SpecialSellerPopup_Select>(GuiManager::ELayerType::Front, true))
      popup->InitPopup(offer);
    return;
  }
  if (auto* popup = gui->Show<SpecialSellerPopup>(GuiManager::ELayerType::Front, true))
    popup->InitPopup(offer);
}

// The shared parts: the bonus, price and countdown labels and the close button.
template <class P>
engine::SceneObject* BuildSellerFrame(engine::SceneObject& root, P* popup) {
  using PopupTemplates::Label;
  // P is a template parameter so that the buttons bind to each popup's own OnClickPurchase and
  // OnExit at compile time; P must also have the bonus, countdown and price label fields.
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1100});
  popup->m_bonusPercentText = Label(*frame, "Bonus", {-320, 460}, {200, 70});
  popup->m_expireTimeText = Label(*frame, "ExpireTime", {0, -300}, {600, 60});
  popup->m_priceText = Label(*frame, "Price", {0, -440}, {300, 60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Buy", {0, -440}, &label)
      ->on_click.add(popup, &P::OnClickPurchase);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 500}, &label)
      ->on_click.add(popup, &P::OnExit);
  return frame;
}

void BuildSpecialSellerPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<SpecialSellerPopup>();
  engine::SceneObject* frame = BuildSellerFrame(root, popup);
  popup->m_popupInfoText = PopupTemplates::Label(*frame, "Info", {0, 300}, {760, 120});
  engine::SceneObject* grid = PopupTemplates::Child(*frame, "Rewards", {0, 0}, {800, 160});
  popup->m_layoutGroup = grid;
  // The slots are all created here at the same place; FillRewards later decides which are visible
  // and sets their positions.
  for (int32_t i = 0; i < SpecialSellerPopup::kSlotCount; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    popup->m_itemRewardSlots.emplace_back(
        ItemSlotTemplate::Create<ItemTableRewardSlot>(*grid, name.c_str()));
  }
}

void BuildSelectItemGroupEntity(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {800, 150};
  auto* entity = root.add_component<SelectItemGroupEntity>();
  entity->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      root, "Rewards", {0, 0}, {800, 140}, CashShopSelectPurchasePopup::kChooserRow, 5);
}

void BuildSpecialSellerPopupSelect(engine::SceneObject& root) {
  using PopupTemplates::Label;
  using P = SpecialSellerPopup_Select;
  auto* popup = root.add_component<P>();
  engine::SceneObject* frame = BuildSellerFrame(root, popup);
  engine::SceneObject* bg = PopupTemplates::Child(*frame, "Picture", {0, 200}, {860, 400});
  popup->m_bg = bg->add_component<engine::ui::Image>();
  popup->m_popupNameText = Label(*frame, "Name", {0, 500}, {600, 80});
  popup->m_popupInfoText = Label(*frame, "Info", {0, 420}, {760, 70});
  popup->m_popupSubInfoText = Label(*frame, "SubInfo", {0, 350}, {760, 60});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_SelectItemGroupEntity>(
      *frame, "Groups", {0, -60}, {820, 420}, P::kGroupRow, 1);
  // The three vectors grow together, so index i means the same column in all of them and the same
  // entry of m_rewardList, which is what the click handler receives.
  for (int32_t i = 0; i < P::kLabelCount; ++i) {
    const std::string n = std::to_string(i);
    // Columns are 140 apart and 130 wide, leaving a gap of 10: the first three centres are -350,
    // -210 and -70.
    const engine::ui::Vec2 at = {-350.0f + 140.0f * static_cast<float>(i), 160};
    engine::SceneObject* holder =
        PopupTemplates::Child(*frame, ("Reward" + n).c_str(), at, {130, 100});
    auto* button = holder->add_component<engine::ui::Button>();
    holder->add_component<engine::ui::Image>();
    button->on_click.add_for(holder, [popup, i] { popup->OnClickShowHeroBook(i); });
    popup->m_buttons.emplace_back(button);
    popup->m_propertyTexts.emplace_back(Label(*holder, "Property", {0, 25}, {130, 40}));
    popup->m_nameTexts.emplace_back(Label(*holder, "Name", {0, -25}, {130, 40}));
  }
}

}  // namespace

// ---- SpecialSellerPopupBase ----

std::vector<std::string> SpecialSellerPopupBase::TimeParams(engine::TimeSpan remain) {
  // The order is hours, minutes, seconds, as kTimeKey's parameters: 1 h 5 min 9 s gives "01",
  // "05", "09".
  return {SellerTwoDigits(remain.hours()), SellerTwoDigits(remain.minutes()),
          SellerTwoDigits(remain.seconds())};
}

std::vector<std::pair<int32_t, RewardList>> SpecialSellerPopupBase::ProductRewards(
    const std::string& packageId) {
  std::vector<std::pair<int32_t, RewardList>> out;
  const auto* rows = TableManager::CashShop::PackageProductGroup::FindMany(packageId);
  if (!rows) return out;
  for (const auto& row : *rows) {
    if (!row) continue;
    // One pair is added per table row, so a group with several rows appears several times and
    // callers merge if they need to. A product that yields no rewards still adds its group, with
    // an empty list.
    out.emplace_back(row->Group,
                     Helper_Reward::ReturnRewards(row->Product, 0, 0).value_or(RewardList{}));
  }
  return out;
}

const TableData::TableData_Cashshopinstant* SpecialSellerPopupBase::Open(
    const ZKShare::Define::SInstant& packetData) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Removing first keeps a single subscription when InitPopup runs again on a window that is
  // already open; otherwise one expiry would call the handler twice.
  CashShopManager::OnExpireInstant.remove(this, &SpecialSellerPopupBase::HandleExpireInstant);
  CashShopManager::OnExpireInstant.add<&SpecialSellerPopupBase::HandleExpireInstant>(this);
  m_packetData = packetData;
  // Null when the offer's index has no row. The offer and the subscription are kept even then,
  // while both InitPopup methods stop and the purchase handlers do nothing.
  m_shopData = TableManager::CashShop::Instant::Find(packetData.index);
  return m_shopData;
}

void SpecialSellerPopupBase::SetBonusAndPrice() {
  if (!m_shopData) return;
  // A BadgePercent of 300 is shown as "300%+".
  if (LocalizeString* bonus = m_bonusPercentText.get())
    bonus->SetCustomText(std::to_string(m_shopData->BadgePercent) + "%+");
  if (LocalizeString* price = m_priceText.get()) {
    if (m_shopData->PackagePrice == 0) {
      price->SetLocaleKey("ui_localize_free");
    } else {
      price->SetCustomText(std::to_string(m_shopData->PackagePrice));
    }
  }
}

void SpecialSellerPopupBase::StartCountdown() {
  // The server clock is read only here; from then on CoExpireTime counts down by itself.
  const engine::TimeSpan remain = m_packetData.expire - TimeManager::Instance()->GetServerNow();
  m_countdown.start(*this, CoExpireTime(remain), "CoExpireTime");
}

// Counts the label down once per real second. The loop has no end of its own: it runs until
// OnLeave stops m_countdown.
engine::Sequence SpecialSellerPopupBase::CoExpireTime(engine::TimeSpan remain) {
  const engine::TimeSpan second = engine::TimeSpan::from_seconds(1.0);
  for (;;) {
    // The second is taken off before the first display, so an offer with 10 seconds left starts at
    // 9.
    remain = remain - second;
    SellerSetKey(m_expireTimeText, kTimeKey, TimeParams(remain));
    co_await engine::real_seconds(1.0f);
  }
}

void SpecialSellerPopupBase::HandleExpireInstant(ZKShare::Define::SInstant sInstant) {
  // The event can concern another offer, so index, trigger and expiry must all match. The index
  // alone would not tell apart two offers made from the same shop row.
  if (sInstant.index != m_packetData.index || sInstant.trigger != m_packetData.trigger ||
      sInstant.expire != m_packetData.expire)
    return;
  OnExit();
}

void SpecialSellerPopupBase::OnLeave() {
  // Undoes what Open and StartCountdown set up, so neither the timer nor an expiry event acts on a
  // window that has left.
  m_countdown.stop();
  CashShopManager::OnExpireInstant.remove(this, &SpecialSellerPopupBase::HandleExpireInstant);
}

// ---- SpecialSellerPopup ----

void SpecialSellerPopup::InitPopup(const ZKShare::Define::SInstant& packetData) {
  // Everything below reads m_shopData without a check and depends on this return.
  if (!Open(packetData)) return;
  const DefineEvent::TriggerData trigger(packetData.trigger, {});
  // The description's parameter is the second part of the trigger with every 'F' removed, so "F12"
  // becomes "12". A trigger with fewer than two parts gives an empty parameter.
  std::string param = trigger.TriggerSplits.size() > 1 ? trigger.TriggerSplits[1] : std::string();
  std::erase(param, 'F');
  SellerSetKey(m_popupInfoText, m_shopData->PackageDesc, {param});
  SetBonusAndPrice();
  FillRewards();
  StartCountdown();
  TopMenuBase::OnOpenLeftMenu.raise();
}

void SpecialSellerPopup::FillRewards() {
  // All slots are hidden first, because an earlier offer with more rewards may have left some of
  // them visible.
  for (const auto& slot : m_itemRewardSlots) {
    if (ItemTableRewardSlot* s = slot.get()) s->object().set_active(false);
  }
  m_rewardList.clear();
  for (auto& [group, rewards] : ProductRewards(m_shopData->PackageId))
    m_rewardList.insert(m_rewardList.end(), rewards.begin(), rewards.end());
  // VIP points are shown as one more reward, and only when the row grants some and VIP display is
  // on. They go in after the product's rewards, so they come last in line for a slot.
  if (m_shopData->VipPoint != 0 && DefineCashShop::SHOW_VIP())
    Helper_Reward::AddRewards(m_rewardList, Wealth::VIPPOINT, m_shopData->VipPoint);
  // Rewards beyond the number of slots stay in m_rewardList but are not displayed.
  const size_t shown = std::min(m_rewardList.size(), m_itemRewardSlots.size());
  // The grid lays the shown slots out anew, centred side by side.
  for (size_t i = 0; i < shown; ++i) {
    ItemTableRewardSlot* s = m_itemRewardSlots[i].get();
    if (!s) continue;
    s->object().set_active(true);
    s->InitializeBox(m_rewardList[i]);
    // Centres the row on x = 0: two slots land at -70 and 70, three at -140, 0 and 140. The loop
    // does not run for shown == 0, so shown - 1 cannot wrap around.
    const float x = kSellerSlotStep * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2);
    engine::ui::rect_of(s->object()).anchored_position = {x, 0};
  }
}

void SpecialSellerPopup::OnClickPurchase() {
  if (!m_shopData) return;
  // The purchase may answer after this window is gone, so the callback holds a Ref and does
  // nothing when it no longer resolves.
  DefineCashShop::Purchase(m_shopData->PackageId,
                           [self = engine::Ref<SpecialSellerPopup>(this)](
                               const std::string& id, int32_t vip, int32_t premium) {
                             if (SpecialSellerPopup* p = self.get())
                               p->SuccessPurchase(id, vip, premium);
                           });
}

void SpecialSellerPopup::SuccessPurchase(const std::string& packageid, int32_t vippoint,
                                         int32_t premiumid) {
  CashShopPurchaseSteps::Announce(packageid, vippoint);
  // The copy keeps the argument independent of m_packetData while the manager removes the offer.
  const ZKShare::Define::SInstant offer = m_packetData;
  CashShopManager::Instance()->RemoveSpecialSeller(offer);
  EventManager::Instance()->SetPassPremium(premiumid);
  OnExit();
}

// ---- SelectItemGroupEntity ----

void SelectItemGroupEntity::InitEntity(RewardList rewardList) {
  // Stored before binding, because BindRewardRows is given a pointer to this member and not the
  // list itself.
  m_rewardList = std::move(rewardList);
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get())
    BindRewardRows<SelectItemGroupEntity>(*list, *this, &SelectItemGroupEntity::m_rewardList);
}

void SelectItemGroupEntity::on_disable() {
  // Cuts the link from the list back to this entity; InitEntity has to run again before the rows
  // can be filled.
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- SpecialSellerPopup_Select ----

void SpecialSellerPopup_Select::InitPopup(const ZKShare::Define::SInstant& packetData) {
  // The callback is set on each opening because OnLeave clears it. It must be in place before
  // TryListUpdate below asks for rows.
  if (ScrollContent_SelectItemGroupEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<SpecialSellerPopup_Select>(this)](
                                int32_t index, SelectItemGroupEntity* entity) {
      if (SpecialSellerPopup_Select* p = self.get()) p->HandleGroupRow(index, entity);
    };
  }
  if (!Open(packetData)) return;
  SellerSetKey(m_popupNameText, m_shopData->PackageName);
  SellerSetKey(m_popupInfoText, m_shopData->PackageDesc);
  SellerSetKey(m_popupSubInfoText, m_shopData->PackageSubDesc);
  SetBonusAndPrice();
  BuildGroups();
  SetBackground();
  SetRewardLabels();
  if (m_expireTimeText) StartCountdown();
  TopMenuBase::OnOpenLeftMenu.raise();
  // Comes after BuildGroups, since the row count and HandleGroupRow both read what that method
  // fills.
  if (ScrollContent_SelectItemGroupEntity* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_groupIdList.size()));
}

void SpecialSellerPopup_Select::BuildGroups() {
  m_groupIdList.clear();
  m_rewardList.clear();
  m_rewardDic.clear();
  // Merges the rows by group while keeping the order of first appearance: rows of groups 2, 1, 2
  // give the ids {2, 1}, with both lots of rewards under 2. m_rewardList keeps plain row order
  // instead, and the reward labels and their buttons index that list.
  for (auto& [group, rewards] : ProductRewards(m_shopData->PackageId)) {
    auto [it, added] = m_rewardDic.try_emplace(group);
    if (added) m_groupIdList.push_back(group);
    it->second.insert(it->second.end(), rewards.begin(), rewards.end());
    m_rewardList.insert(m_rewardList.end(), rewards.begin(), rewards.end());
  }
}

void SpecialSellerPopup_Select::SetBackground() {
  engine::ui::Image* bg = m_bg.get();
  if (!bg) return;
  // The same name serves for the asset and for the sprite inside it. If either is not found, the
  // image keeps the sprite it had.
  const std::string& name = m_shopData->PackageImg;
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
          AssetBundleType::Texture_Event, name, {"png"});
  if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
    if (engine::ui::SpritePtr sprite = atlas->get_sprite(name)) bg->sprite = std::move(sprite);
  }
}

void SpecialSellerPopup_Select::SetRewardLabels() {
  // Limited to the shortest of the four lists, so no index below can run past any of them.
  const size_t n =
      std::min({m_propertyTexts.size(), m_nameTexts.size(), m_buttons.size(), m_rewardList.size()});
  for (size_t i = 0; i < n; ++i) {
    LocalizeString* property = m_propertyTexts[i].get();
    LocalizeString* name = m_nameTexts[i].get();
    engine::ui::Button* button = m_buttons[i].get();
    // Each column starts with its property text hidden and its button off; only a hero whose unit
    // row exists turns them on again. This clears what an earlier offer left in the column.
    if (property) property->object().set_active(false);
    if (button) button->interactable = false;
    const Rewards& r = m_rewardList[i];
    switch (r.wealth) {
      case Wealth::EQUIP:
        if (name && r.Equip.tEquipment) name->SetLocaleKey(r.Equip.tEquipment->Name);
        break;
      case Wealth::HERO: {
        const TableData::TableData_Unitbase* unit = r.Hero.tUnit.get();
        if (!unit) break;
        if (property) {
          LocalizeManager* texts = LocalizeManager::Instance();
          property->SetCustomText(texts ? texts->GetPropertyName(unit->FactionID) : std::string());
          property->SetColor(Helper_Color::GetColors("HeroFactionColors", unit->FactionID));
          property->object().set_active(true);
        }
        if (name) name->SetLocaleKey(unit->Name);
        if (button) button->interactable = true;
        break;
      }
      case Wealth::ITEM:
        if (name && r.Item.tItem) name->SetLocaleKey(r.Item.tItem->Name);
        break;
      default:
        break;
    }
  }
}

void SpecialSellerPopup_Select::HandleGroupRow(int32_t index, SelectItemGroupEntity* entity) {
  if (!entity || index < 0 || index >= static_cast<int32_t>(m_groupIdList.size())) return;
  // The index is a row of the list, not a group id, so it is translated through m_groupIdList
  // first.
  auto it = m_rewardDic.find(m_groupIdList[static_cast<size_t>(index)]);
  entity->InitEntity(it == m_rewardDic.end() ? RewardList{} : it->second);
}

void SpecialSellerPopup_Select::OnClickPurchase() {
  if (!m_shopData) return;
  // Nothing is bought here: the chooser window gets the offer and its VIP points and takes over,
  // while this window stays open beneath it.
  auto* popup = GuiManager::Instance()->Show<CashShopSelectPurchasePopup>(
      GuiManager::ELayerType::Front, true);
  if (popup) popup->InitPopup(m_packetData, m_shopData->VipPoint);
}

void SpecialSellerPopup_Select::OnClickShowHeroBook(int32_t index) {
  // The buttons exist for a fixed number of columns, whatever the number of rewards, so the index
  // is checked against the list again.
  if (index < 0 || index >= static_cast<int32_t>(m_rewardList.size())) return;
  const Rewards& r = m_rewardList[static_cast<size_t>(index)];
  if (r.wealth != Wealth::HERO || !r.Hero.tUnit) return;
  auto* book = GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true);
  if (book) book->InitalizeBook(r.Hero.tUnit->ID, false);
}

void SpecialSellerPopup_Select::OnLeave() {
  // The base part stops the countdown and ends the expiry subscription, so an override that left
  // it out would keep both alive.
  SpecialSellerPopupBase::OnLeave();
  if (ScrollContent_SelectItemGroupEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

void SpecialSellerPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SpecialSellerPopup", BuildSpecialSellerPopup);
  GuiManager::RegisterWindow<SpecialSellerPopup>();
}

void SpecialSellerPopup_Select::Register() {
  // The group list in BuildSpecialSellerPopupSelect names this row template, so it is registered
  // along with the window.
  engine::TemplateRegistry::add(kGroupRow, BuildSelectItemGroupEntity);
  engine::TemplateRegistry::add("UI/Popup/SpecialSellerPopup_Select",
                                BuildSpecialSellerPopupSelect);
  GuiManager::RegisterWindow<SpecialSellerPopup_Select>();
}

void SpecialSellerScreens::Register() {
  CashShopSelectPurchasePopup::Register();
  SpecialSellerPopup::Register();
  SpecialSellerPopup_Select::Register();
  // These hooks let the cash shop side test the screen and open an offer without knowing the
  // window classes.
  CashShopHooks::ShowInstantPopup = SellerShowOffer;
  CashShopHooks::IsFreeForInstantPopup = SellerScreenIsFree;
}

bool SpecialSellerScreens::OfferPending() {
  // An offer counts as pending while it is in the manager's new list or while either window is
  // showing; the second test still holds once the list is empty. Each manager's quitting flag is
  // tested before its Instance() call.
  if (!CashShopManager::IsQuitting() &&
      !CashShopManager::Instance()->GetNewSpecialSellerList().empty())
    return true;
  if (GuiManager::IsQuitting()) return false;
  const GuiManager* gui = GuiManager::Instance();
  return gui->IsShowExistGUI<SpecialSellerPopup>() ||
         gui->IsShowExistGUI<SpecialSellerPopup_Select>();
}
