/*
 * Lets the player put together a package whose products come in groups, one product from each, and
 * buys it with those choices. BuildGroups turns the package's product rows into a list with one
 * chosen position per group, which the slots, the buy button and the text sent with the purchase
 * are all derived from. Clicking a slot opens the chooser window, whose callback writes the
 * position back and redraws. Both InitPopup forms lead to Fill, which has to run before the slots
 * or the button mean anything.
 */
#include "screens/shop/CashShopSelectPurchasePopup.h"

#include <algorithm>
#include <string>

#include "content/events/EventManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "engine/assets/templates.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "tables/ServerFunctions.h"
#include "tables/registry/Shop.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

// A product that yields no rewards gives an empty list, so callers test for emptiness and need no
// separate failure case.
RewardList SelectRewardsOf(const std::string& product) {
  return Helper_Reward::ReturnRewards(product, 0, 0).value_or(RewardList{});
}

// A slot 140 x 140: the touch area, the item slot and the empty marker over it.
void BuildRewardSelectSlot(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {140, 140};
  auto* slot = root.add_component<RewardSelectSlot>();
  root.add_component<engine::ui::Image>();
  // The root's button covers the empty state, where the item slot is hidden; a filled item slot
  // gets its own button event in InitSlot, and both end in OnClick.
  root.add_component<engine::ui::Button>()->on_click.add(slot, &RewardSelectSlot::OnClick);
  slot->m_itemInfoSlot = ItemSlotTemplate::Create<ItemInfoSlot>(root, "ItemSlot");
  engine::SceneObject* empty = PopupTemplates::Child(root, "Empty", {0, 0}, {120, 120});
  empty->add_component<engine::ui::Image>();
  slot->m_emptySlot = empty;
}

void BuildCashShopSelectPurchasePopup(engine::SceneObject& root) {
  using P = CashShopSelectPurchasePopup;
  auto* popup = root.add_component<P>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1000});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_RewardSelectSlot>(
      *frame, "Slots", {0, 150}, {820, 320}, P::kSlotRow, 5);
  LocalizeString* label = nullptr;
  engine::ui::Button* buy = PopupTemplates::ButtonWithLabel(*frame, "Buy", {0, -400}, &label);
  buy->on_click.add(popup, &P::OnClickPurchase);
  label->SetLocaleKey("ui_localize_purchase");
  popup->m_confirmButton = buy;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 440}, &label)
      ->on_click.add(popup, &P::OnExit);
  engine::SceneObject* chooser = PopupTemplates::Child(*frame, "Chooser", {0, -120}, {820, 200});
  chooser->add_component<engine::ui::Image>();
  auto* window = chooser->add_component<SelectRewardWindow>();
  window->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *chooser, "Rewards", {0, 0}, {800, 180}, P::kChooserRow, 5);
  popup->m_selectWindow = window;
  // The chooser stays hidden until HandleOnClick opens it for a group.
  chooser->set_active(false);
}

}  // namespace

// ---- RewardSelectSlot ----

void RewardSelectSlot::InitSlotVip(int32_t vipAmount) {
  // Clearing the callback makes the slot inert. A row used for a group before may still have its
  // item button wired to OnClick, which then finds no callback and does nothing.
  m_click = nullptr;
  m_isEmpty = false;
  if (engine::SceneObject* empty = m_emptySlot.get()) empty->set_active(false);
  if (ItemInfoSlot* slot = m_itemInfoSlot.get()) {
    slot->object().set_active(true);
    slot->QuickInitVipPoint(vipAmount);
  }
}

// The form for a group without a choice to show: the marker replaces the item slot, and a click
// reports the group's index.
void RewardSelectSlot::InitSlot(int32_t index, std::function<void(int32_t)> click) {
  m_index = index;
  m_click = std::move(click);
  m_isEmpty = true;
  if (engine::SceneObject* empty = m_emptySlot.get()) empty->set_active(true);
  if (ItemInfoSlot* slot = m_itemInfoSlot.get()) slot->object().set_active(false);
}

// The form for a chosen reward. The callback is stored before the item button is wired, and the
// button goes through OnClick, so it follows whatever callback the slot holds at the time of the
// click.
void RewardSelectSlot::InitSlot(int32_t index, const Rewards& reward,
                                std::function<void(int32_t)> click) {
  m_index = index;
  m_click = std::move(click);
  m_isEmpty = false;
  if (ItemInfoSlot* slot = m_itemInfoSlot.get()) {
    slot->QuickInitReward(reward);
    slot->SetButtonEvent([self = engine::Ref<RewardSelectSlot>(this)] {
      if (RewardSelectSlot* s = self.get()) s->OnClick();
    });
    slot->object().set_active(true);
  }
  if (engine::SceneObject* empty = m_emptySlot.get()) empty->set_active(false);
}

void RewardSelectSlot::OnClick() {
  if (m_click) m_click(m_index);
}

// ---- SelectRewardWindow ----

void SelectRewardWindow::InitWindow(int32_t index, RewardList rewardList,
                                    std::function<void(int32_t)> onCallBack) {
  // The rewards and the callback are stored before the rows are bound, because the binding reads
  // both from the window's fields, not from the arguments.
  m_index = index;
  m_rewards = std::move(rewardList);
  m_callBack = std::move(onCallBack);
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) {
    BindRewardRows<SelectRewardWindow>(*list, *this, &SelectRewardWindow::m_rewards,
                                       [](SelectRewardWindow& w, int32_t position) {
                                         if (w.m_callBack) w.m_callBack(position);
                                       });
  }
}

// Hiding the window drops its row handler, so each opening has to call InitWindow again.
void SelectRewardWindow::on_disable() {
  if (ScrollContent_ItemInfoSlot* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- CashShopSelectPurchasePopup ----

void CashShopSelectPurchasePopup::InitPopup(const ZKShare::Define::SInstant& sInstant,
                                            int32_t vipPoint) {
  // Kept for SuccessPurchase, which uses it to remove the matching special seller. The package id
  // comes from the table row of its index, and without a row nothing is filled.
  m_sInstant = sInstant;
  const TableData::TableData_Cashshopinstant* row =
      TableManager::CashShop::Instant::Find(sInstant.index);
  if (!row) return;
  m_packageId = row->PackageId;
  Fill(vipPoint);
}

void CashShopSelectPurchasePopup::InitPopup(const std::string& packageId, int32_t vipPoint) {
  // An opening by package id clears the special offer of an earlier opening; otherwise a success
  // would remove a seller that has nothing to do with this package.
  m_sInstant.reset();
  m_packageId = packageId;
  Fill(vipPoint);
}

// Sets the row handler, then the groups and VIP points the handler reads, and only then updates
// the list. The chooser is hidden in case it was left open for the previous package.
void CashShopSelectPurchasePopup::Fill(int32_t vipPoint) {
  if (ScrollContent_RewardSelectSlot* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<CashShopSelectPurchasePopup>(this)](
                                int32_t index, RewardSelectSlot* slot) {
      if (CashShopSelectPurchasePopup* p = self.get()) p->HandleSelectRow(index, slot);
    };
  }
  BuildGroups();
  m_vipPoint = vipPoint;
  if (SelectRewardWindow* w = m_selectWindow.get()) w->object().set_active(false);
  UpdatePopup();
}

void CashShopSelectPurchasePopup::BuildGroups() {
  // All three lists are emptied first, so a package without product rows ends up with no groups
  // rather than those of the last one.
  m_dataList.clear();
  m_confirmList.clear();
  m_fixList.clear();
  if (const auto* rows = TableManager::CashShop::PackageProductGroup::FindMany(m_packageId))
    m_dataList = *rows;
  // The groups in the order of their first row, with their number of products.
  std::vector<std::pair<int32_t, int32_t>> counts;
  // Counts the products of each group. Rows of groups 0, 1, 1, 2 give the pairs (0, 1), (1, 2),
  // (2, 1); null rows are skipped.
  for (const auto& row : m_dataList) {
    if (!row) continue;
    auto it = std::find_if(counts.begin(), counts.end(),
                           [&](const auto& c) { return c.first == row->Group; });
    if (it == counts.end()) {
      counts.emplace_back(row->Group, 1);
    } else {
      ++it->second;
    }
  }
  // An entry of -1 means no choice yet, any other value is a position among the group's rows. The
  // group number is the index into this list, so the table's groups are expected to run from 0
  // without gaps.
  m_confirmList.assign(counts.size(), -1);
  for (const auto& [group, products] : counts) {
    // A group number outside 0..n-1 has no entry: it stays unchosen rather than index past.
    if (group < 0 || group >= static_cast<int32_t>(m_confirmList.size())) continue;
    // A group with a single product leaves nothing to choose: it is set to position 0 and marked
    // as fixed. With one, two and one products in groups 0, 1 and 2, the choices start as 0, -1, 0
    // and groups 0 and 2 are fixed.
    if (products == 1) {
      m_confirmList[static_cast<size_t>(group)] = 0;
      m_fixList.push_back(group);
    }
  }
}

void CashShopSelectPurchasePopup::UpdatePopup() {
  // The extra row holds the VIP points: three groups make four rows, and row 3 is the VIP one.
  if (ScrollContent_RewardSelectSlot* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_confirmList.size()) + 1);
  // Buying is possible once no entry is -1. A package without groups has nothing to choose, so its
  // button is on at once.
  if (engine::ui::Button* buy = m_confirmButton.get())
    buy->interactable =
        std::find(m_confirmList.begin(), m_confirmList.end(), -1) == m_confirmList.end();
}

// Collects the group's rows in table order, the order that the stored positions count in. The
// pointers are borrowed from m_dataList and must not be kept past the next BuildGroups.
std::vector<const CashShopSelectPurchasePopup::Row*> CashShopSelectPurchasePopup::GroupRows(
    int32_t group) const {
  std::vector<const Row*> out;
  for (const auto& row : m_dataList) {
    if (row && row->Group == group) out.push_back(row.get());
  }
  return out;
}

bool CashShopSelectPurchasePopup::IsFixed(int32_t group) const {
  return std::find(m_fixList.begin(), m_fixList.end(), group) != m_fixList.end();
}

// Turns the stored position into a product row. A group out of range, an entry of -1 and a
// position past the group's rows all give null, which callers treat as no choice.
const CashShopSelectPurchasePopup::Row* CashShopSelectPurchasePopup::ChosenRow(
    int32_t group) const {
  if (group < 0 || group >= static_cast<int32_t>(m_confirmList.size())) return nullptr;
  const int32_t position = m_confirmList[static_cast<size_t>(group)];
  const std::vector<const Row*> rows = GroupRows(group);
  if (position < 0 || position >= static_cast<int32_t>(rows.size())) return nullptr;
  return rows[static_cast<size_t>(position)];
}

void CashShopSelectPurchasePopup::HandleSelectRow(int32_t index, RewardSelectSlot* slot) {
  if (!slot || index < 0) return;
  const auto groups = static_cast<int32_t>(m_confirmList.size());
  // This test has to come before the range check below, since the VIP row's index equals the
  // number of groups and belongs to no group.
  if (index == groups) {
    slot->InitSlotVip(m_vipPoint);
    return;
  }
  if (index > groups) return;
  const engine::Ref<CashShopSelectPurchasePopup> self(this);
  auto click = [self](int32_t group) {
    if (CashShopSelectPurchasePopup* p = self.get()) p->HandleOnClick(group);
  };
  const Row* chosen = ChosenRow(index);
  const RewardList rewards = chosen ? SelectRewardsOf(chosen->Product) : RewardList{};
  // An unchosen group and a chosen product without rewards both show as empty; otherwise the first
  // reward stands for the product in the slot.
  if (rewards.empty()) {
    slot->InitSlot(index, click);
  } else {
    slot->InitSlot(index, rewards.front(), click);
  }
}

void CashShopSelectPurchasePopup::HandleOnClick(int32_t group) {
  // Fixed groups ignore the click, so their only product cannot be replaced.
  if (IsFixed(group)) return;
  // Remembered here because the chooser's callback passes only a position, and HandleSelect needs
  // the group to store it under.
  m_currGroup = group;
  RewardList rewards;
  // The rewards of the group's products are joined in row order into one list for the chooser.
  for (const Row* row : GroupRows(group)) {
    RewardList own = SelectRewardsOf(row->Product);
    rewards.insert(rewards.end(), own.begin(), own.end());
  }
  SelectRewardWindow* w = m_selectWindow.get();
  if (!w) return;
  w->object().set_active(true);
  w->InitWindow(group, std::move(rewards),
                [self = engine::Ref<CashShopSelectPurchasePopup>(this)](int32_t position) {
                  if (CashShopSelectPurchasePopup* p = self.get()) p->HandleSelect(position);
                });
}

// Closes the chooser, stores the position and redraws, so the slot shows the new choice and the
// buy button is judged again. A group can be chosen anew as often as the player likes until the
// purchase.
void CashShopSelectPurchasePopup::HandleSelect(int32_t position) {
  if (SelectRewardWindow* w = m_selectWindow.get()) w->object().set_active(false);
  if (m_currGroup >= 0 && m_currGroup < static_cast<int32_t>(m_confirmList.size()))
    m_confirmList[static_cast<size_t>(m_currGroup)] = position;
  UpdatePopup();
}

// Writes the choices as group and product hash pairs, all separated by semicolons. With group 0
// fixed and hashes 111 and 222 chosen in groups 1 and 2, the text is "1;111;2;222". Fixed groups
// are left out, so a package with only fixed groups gives an empty text.
std::string CashShopSelectPurchasePopup::SelectionText() const {
  std::string text;
  for (int32_t g = 0; g < static_cast<int32_t>(m_confirmList.size()); ++g) {
    if (IsFixed(g)) continue;
    const Row* chosen = ChosenRow(g);
    const int32_t hash =
        Assets::Scripts::Server::Functions::StringHash(chosen ? chosen->Product : std::string());
    if (!text.empty()) text += ';';
    text += std::to_string(g) + ';' + std::to_string(hash);
  }
  return text;
}

void CashShopSelectPurchasePopup::OnClickPurchase() {
  // The selection text is built at the moment of the click, so later changes in the popup do not
  // affect the request already made.
  DefineCashShop::Purchase(
      m_packageId,
      [self = engine::Ref<CashShopSelectPurchasePopup>(this)](const std::string& id, int32_t vip,
                                                              int32_t premium) {
        if (CashShopSelectPurchasePopup* p = self.get()) p->SuccessPurchase(id, vip, premium);
      },
      nullptr, SelectionText());
}

void CashShopSelectPurchasePopup::SuccessPurchase(const std::string& packageid, int32_t vippoint,
                                                  int32_t premiumid) {
  CashShopPurchaseSteps::Announce(packageid, vippoint);
  // Only an opening through a special offer has this value; a package opened by its id skips the
  // removal.
  if (m_sInstant) CashShopManager::Instance()->RemoveSpecialSeller(*m_sInstant);
  EventManager::Instance()->SetPassPremium(premiumid);
  GuiBase::OnExit();
}

void CashShopSelectPurchasePopup::OnLeave() {
  // Stops row updates once the popup has left; Fill sets the handler again on the next opening.
  if (ScrollContent_RewardSelectSlot* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void CashShopSelectPurchasePopup::Register() {
  // Both row names are the constants the popup's builder passes to its two lists, so a list and
  // its template stay matched through them.
  engine::TemplateRegistry::add(kSlotRow, BuildRewardSelectSlot);
  engine::TemplateRegistry::add(kChooserRow, ItemSlotTemplate::BuildRow<ItemInfoSlot>);
  engine::TemplateRegistry::add("UI/Popup/CashShopSelectPurchasePopup",
                                BuildCashShopSelectPurchasePopup);
  GuiManager::RegisterWindow<CashShopSelectPurchasePopup>();
}
