/*
 * Lets the player pick heroes to give up and sends them off after a confirmation. The inventory
 * page owns the choice; the tab window keeps no copy and reads it through selectList whenever it
 * redraws its notice, buttons and strip. A tap or a lock change on the page raises the callback
 * the window gave it, while changes the window itself makes on the page raise nothing, so the
 * window refreshes on its own afterwards. The faction popup answers through a callback, and the
 * confirmation popup works on its own copy of the chosen heroes.
 */
#include "screens/heroes/ui/HeroDismissSubWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/Helper_Hero.h"
#include "content/gacha/GachaManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroWagonRules.h"
#include "engine/assets/templates.h"
#include "model/ContentType.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/gacha/GachaDismissSelectPopup.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace {

using HeroRef = Shared<ZKShare::Define::SHero>;

bool SameHero(const HeroRef& a, int32_t heroId) { return a && a->heroid == heroId; }

// The count label: the listed count against the roster's.
std::string CountText(size_t listed) {
  // With 3 heroes listed out of 40 the label reads 3, then /40 inside the grey colour tag.
  return std::to_string(listed) + "<color=#d1d1d1>/" +
         std::to_string(HeroManager::Instance()->HeroCount()) + "</color>";
}

}  // namespace

// ---- HeroInventoryPage_Dismiss ----

void HeroInventoryPage_Dismiss::InitInventory(std::function<void()> callback) {
  // The callback is only stored here, not raised, so the caller has to refresh whatever depends on
  // the now empty choice.
  OnSelectSlotEvent = std::move(callback);
  m_liSelectHero.clear();
  InitInventory();
}

void HeroInventoryPage_Dismiss::InitInventory() {
  HeroManager::HeroList list = HeroManager::Instance()->FindHeroListbyProperty(m_eCurPropertyType);
  // A null list from the manager is shown as an empty one. m_liSelectHero is left alone, so heroes
  // chosen under another faction remain chosen while they are not listed.
  m_liLevelHero = list ? HeroWagonRules::DismissList(*list) : std::vector<HeroRef>{};
  if (ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get())
    scroll->TryListUpdate(static_cast<int32_t>(m_liLevelHero.size()));
  if (m_EmptyText) m_EmptyText->set_active(m_liLevelHero.empty());
  if (m_HeroCountText) m_HeroCountText->SetCustomText(CountText(m_liLevelHero.size()));
}

void HeroInventoryPage_Dismiss::HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) {
  // The index comes from the scroll view, so it is checked against the list as it is now.
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_liLevelHero.size()) return;
  slot->Init(m_liLevelHero[static_cast<size_t>(index)],
             [this](HeroRef hero) { CallbackEntityEvent(std::move(hero)); });
  SetSelectSlot(*slot);
}

void HeroInventoryPage_Dismiss::SetSelectSlot(HeroSlot& slot) const {
  const HeroRef& hero = slot.GetSHero();
  const bool locked = hero && hero->locking;
  // The lock look is set first and the chosen look then overrides it: a chosen hero is shaded and
  // marked as selected, with the lock icon off. Each flag is written on every call because a slot
  // may still carry the look of the hero it showed before.
  slot.SetActiveSelected(false);
  slot.SetActiveShade(locked);
  slot.SetActiveLock(locked);
  if (hero && IsSelected(hero->heroid)) {
    slot.SetActiveSelected(true);
    slot.SetActiveShade(true);
    slot.SetActiveLock(false);
  }
}

bool HeroInventoryPage_Dismiss::IsSelected(int32_t heroId) const {
  // Heroes are compared by heroid, not by pointer, so a different record of the same hero still
  // counts as chosen.
  return std::ranges::any_of(m_liSelectHero,
                             [heroId](const HeroRef& h) { return SameHero(h, heroId); });
}

void HeroInventoryPage_Dismiss::CallbackEntityEvent(HeroRef hero) {
  if (!hero) return;
  if (hero->locking) {
    GuiManager::Instance()->ShowToastMessage("ui_localize_Dismiss_lock_hero", 1.0f);
    return;
  }
  const int32_t id = hero->heroid;
  if (IsSelected(id)) {
    std::erase_if(m_liSelectHero, [id](const HeroRef& h) { return SameHero(h, id); });
  } else {
    m_liSelectHero.push_back(std::move(hero));
  }
  // The choice is already updated at this point, so both the page's rows and the window's callback
  // see the new state.
  Redraw();
  Raise();
}

void HeroInventoryPage_Dismiss::SelectAll() {
  // Clearing first also drops heroes chosen under another faction filter, since only the listed
  // ones are added back. The callback is not raised.
  m_liSelectHero.clear();
  for (const HeroRef& hero : m_liLevelHero) {
    if (!hero->locking) m_liSelectHero.push_back(hero);
  }
  Redraw();
}

void HeroInventoryPage_Dismiss::SelectPropertys(const std::vector<PropertyType>& types) {
  m_liSelectHero.clear();
  for (const HeroRef& hero : m_liLevelHero) {
    // The faction of the hero's unit, as the filter's lists use it.
    const auto* unit = TableManager::Unit::Base::Find(hero->tableid);
    // A hero whose unit row is missing counts as faction 0 and is taken only if the given list
    // contains that value.
    const auto faction = static_cast<PropertyType>(unit ? unit->FactionID : 0);
    // This is a plain membership test, so a faction that appears twice in the list does not add a
    // hero twice.
    const bool chosen = std::ranges::find(types, faction) != types.end();
    if (chosen && !hero->locking) m_liSelectHero.push_back(hero);
  }
  Redraw();
}

void HeroInventoryPage_Dismiss::UnSelectHero(const HeroRef& hero) {
  if (!hero) return;
  const int32_t id = hero->heroid;
  // Does nothing to the choice when the hero is not in it. The callback is not raised; the window
  // refreshes itself after calling this.
  std::erase_if(m_liSelectHero, [id](const HeroRef& h) { return SameHero(h, id); });
  Redraw();
}

void HeroInventoryPage_Dismiss::Redraw() {
  if (ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get()) scroll->TryListUpdate();
}

void HeroInventoryPage_Dismiss::OnEnter() {
  m_eCurPropertyType = PropertyType::None;
  // The filter goes back to None through the filter group if there is one, so that its buttons
  // match; without a group the change handler is called directly.
  if (HeroPropertySlotWindow* group = m_cPropertyGroup.get())
    group->SelectClickProperty(PropertyType::None);
  else
    HandleChangeProperty(static_cast<int32_t>(PropertyType::None));
  // Removed before it is added, so entering the page twice in a row does not subscribe the handler
  // twice.
  HeroSlot::OnChangeHeroEvent.remove(this, &HeroInventoryPage_Dismiss::HeroSlot_OnChangeHeroEvent);
  HeroSlot::OnChangeHeroEvent.add(this, &HeroInventoryPage_Dismiss::HeroSlot_OnChangeHeroEvent);
}

void HeroInventoryPage_Dismiss::OnLeave() {
  HeroSlot::OnChangeHeroEvent.remove(this, &HeroInventoryPage_Dismiss::HeroSlot_OnChangeHeroEvent);
}

void HeroInventoryPage_Dismiss::OnDelete() {
  // Unsubscribes here as well, in case the page is deleted without having been left. The callback
  // is then dropped because it holds a plain pointer to the window.
  OnLeave();
  OnSelectSlotEvent = nullptr;
}

void HeroInventoryPage_Dismiss::HeroSlot_OnChangeHeroEvent(HeroSlot& slot) {
  const HeroRef& hero = slot.GetSHero();
  if (!hero) return;
  slot.SetActiveShade(hero->locking);
  slot.SetActiveLock(hero->locking);
  if (hero->locking) {
    const int32_t id = hero->heroid;
    std::erase_if(m_liSelectHero, [id](const HeroRef& h) { return SameHero(h, id); });
  }
  // Raised after a locked hero has been taken out, so the window reads the reduced choice. An
  // unlock raises it too, though the choice is then unchanged.
  Raise();
  Redraw();
}

// ---- HeroDismissSlot ----

void HeroDismissSlot::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) {
  // Worked out before the next statement, which moves hero away and would leave it null for a
  // filled slot as well.
  const bool empty = !hero;
  HeroSlot::Init(empty ? std::make_shared<SHero>() : std::move(hero), std::move(onClick));
  if (m_defaultSlot) m_defaultSlot->set_active(empty);
  if (m_cacheSlot) m_cacheSlot->set_active(!empty);
}

// ---- HeroDismissSubWindow ----

void HeroDismissSubWindow::InitializeWindow() {
  // The page is reset first because RefreshPage and InitializeScroll both read its choice.
  if (HeroInventoryPage_Dismiss* page = m_dismissPage.get())
    page->InitInventory([this] { OnSelectHeroSlotCallback(); });
  RefreshPage();
  InitializeScroll();
}

void HeroDismissSubWindow::RefreshPage() {
  const HeroInventoryPage_Dismiss* page = m_dismissPage.get();
  // Without a page nothing counts as chosen: the notice shows, the strip hides and the dismiss
  // button is disabled.
  const bool chosen = page && page->IsSelectMoreHero();
  if (m_notice) m_notice->set_active(!chosen);
  if (m_scrollParent) m_scrollParent->set_active(chosen);
  if (m_selectBtnText)
    m_selectBtnText->SetLocaleKey(chosen ? "ui_localize_dismantle_btn_all_clear"
                                         : "ui_localize_dismantle_btn_all");
  if (m_dismissBtn) m_dismissBtn->interactable = chosen;
}

void HeroDismissSubWindow::InitializeScroll() {
  ScrollContent_HeroDismissSlot* strip = m_scrollContent.get();
  if (!strip) return;
  strip->Reset();
  // Assigned before SetCountScroll, so that the rows updated there are filled by this handler.
  strip->eventItemUpdate = [this](int32_t index, HeroDismissSlot* slot) {
    HandlerScrollContent(index, slot);
  };
  SetCountScroll();
}

void HeroDismissSubWindow::SetCountScroll() {
  // The chosen heroes change order and number: every row is bound again.
  if (ScrollContent_HeroDismissSlot* strip = m_scrollContent.get()) {
    // One row more than there are chosen heroes: with 3 chosen there are 4 rows, and index 3 is
    // past the end of the list and becomes the placeholder. With none chosen the placeholder is
    // the only row.
    strip->itemCount(static_cast<int32_t>(selectList().size()) + 1);
    strip->TryListUpdate();
  }
}

void HeroDismissSubWindow::HandlerScrollContent(int32_t index, HeroDismissSlot* slot) {
  if (!slot || index < 0) return;
  const std::vector<HeroRef> chosen = selectList();
  if (static_cast<size_t>(index) >= chosen.size()) {
    // The placeholder gets no click callback, as there is no hero to release.
    slot->Init(HeroRef{}, nullptr);
    return;
  }
  slot->Init(chosen[static_cast<size_t>(index)],
             [this](HeroRef hero) { OnReleaseMaterialHeroSlotCallback(std::move(hero)); });
}

void HeroDismissSubWindow::OnReleaseMaterialHeroSlotCallback(HeroRef hero) {
  // UnSelectHero does not raise the page's callback, so the two refreshes below are needed here.
  if (HeroInventoryPage_Dismiss* page = m_dismissPage.get()) page->UnSelectHero(hero);
  RefreshPage();
  SetCountScroll();
}

void HeroDismissSubWindow::OnSelectHeroSlotCallback() {
  RefreshPage();
  SetCountScroll();
}

void HeroDismissSubWindow::OnClick_SelectAll() {
  HeroInventoryPage_Dismiss* page = m_dismissPage.get();
  if (!page) return;
  if (page->IsSelectMoreHero()) {
    // This overload clears the choice as well as rebuilding the list, which is what turns the
    // button into a clear-all.
    page->InitInventory([this] { OnSelectHeroSlotCallback(); });
  } else if (auto* popup = GuiManager::Instance()->Show<HeroDismissAllSelectPopup>(
                 GuiManager::ELayerType::Front, true)) {
    // The answer comes later, when this tab may be gone, so the callback goes through a Ref and
    // checks it instead of using this.
    const engine::Ref<HeroDismissSubWindow> self(this);
    popup->InitPopup([self](std::vector<PropertyType> types) {
      HeroDismissSubWindow* w = self.get();
      if (!w || !w->m_dismissPage) return;
      w->m_dismissPage->SelectPropertys(types);
      w->RefreshPage();
      w->InitializeScroll();
    });
  }
  // After a clear this shows the empty choice. After opening the popup nothing has changed yet,
  // and the popup's callback refreshes again once factions are picked.
  RefreshPage();
  InitializeScroll();
}

void HeroDismissSubWindow::OnClick_Dismiss() {
  const std::vector<HeroRef> chosen = selectList();
  if (chosen.empty()) return;
  if (auto* popup = GuiManager::Instance()->Show<HeroDismissConfirmPopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializePopup(chosen);
}

void HeroDismissSubWindow::OnClick_AutoDismiss() {
  // Independent of the heroes chosen on the page: the ids picked in the popup go straight to the
  // gacha manager.
  if (auto* popup = GuiManager::Instance()->Show<GachaDismissSelectPopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitPopup(
        [](std::vector<int32_t> ids) { GachaManager::Instance()->Send_AutoDismiss(ids, nullptr); });
}

void HeroDismissSubWindow::OnClick_Help() {
  const auto* help = TableManager::FindContentHelp(ContentType::Dismiss);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

std::vector<HeroRef> HeroDismissSubWindow::selectList() const {
  // Returned by value, so a caller's list stays as it is when the page's choice changes
  // afterwards.
  const HeroInventoryPage_Dismiss* page = m_dismissPage.get();
  return page ? page->GetSelectHeroList() : std::vector<HeroRef>{};
}

// ---- HeroDismissAllSelectPopup ----

void HeroDismissAllSelectPopup::InitPopup(Callback callBack) {
  m_callBack = std::move(callBack);
  FillKinds([](const Unitbase& row) { return DataStorage::DATA_DISMISS::IsSelect(row.ID); });
}

void HeroDismissAllSelectPopup::OnTickChanged(const Unitbase& row, bool ticked) {
  DataStorage::DATA_DISMISS::SetSelect(row.ID, ticked);
}

void HeroDismissAllSelectPopup::OnClickSelect() {
  std::vector<PropertyType> factions;
  // m_selectList and m_tableList run in parallel, index for index. Flags on, off, on over factions
  // 2, 1, 2 give the list 2, 2.
  for (size_t i = 0; i < m_selectList.size(); ++i) {
    if (m_selectList[i]) factions.push_back(static_cast<PropertyType>(m_tableList[i]->FactionID));
  }
  // Taken out of the member before it is called, so a second click finds no callback and cannot
  // answer twice. The explicit null is needed because a moved-from std::function has no defined
  // content.
  Callback callBack = std::move(m_callBack);
  m_callBack = nullptr;
  if (callBack) callBack(std::move(factions));
  GuiBase::OnExit();
}

void HeroDismissAllSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroDismissAllSelectPopup",
                                HeroKindChoiceTemplates::Build<HeroDismissAllSelectPopup>);
  GuiManager::RegisterWindow<HeroDismissAllSelectPopup>();
}

// ---- HeroDismissConfirmPopup ----

Shared<ZKShare::Define::SProperty> HeroDismissConfirmPopup::Preview(
    const std::vector<HeroRef>& heroes) {
  // The configured rewards form the bag, and each hero's reset materials are merged into it. Null
  // heroes and heroes without such materials add nothing.
  Shared<ZKShare::Define::SProperty> bag = HeroWagonRules::DismissConfiguredRewards(heroes);
  for (const HeroRef& hero : heroes) {
    if (!hero) continue;
    if (auto materials = Helper_Hero::GetHeroResetMaterials(*hero)) bag->Merge(*materials);
  }
  return bag;
}

void HeroDismissConfirmPopup::InitializePopup(std::vector<HeroRef> heroes) {
  herolist = std::move(heroes);
  // The preview is kept, because the same bag is handed to the manager when the player confirms.
  rewards = Preview(herolist);
  if (ItemRewardGroup* group = m_rewardGroup.get()) group->InitRewardGroup(rewards);
}

void HeroDismissConfirmPopup::OnClick_Confirm() {
  const engine::Ref<HeroDismissConfirmPopup> self(this);
  HeroManager::Instance()->Send_DismissHero(
      std::make_shared<std::vector<HeroRef>>(herolist), rewards, [self] {
        // The reply may arrive after this popup is gone, hence the Ref. The dismantle popup is
        // looked up separately and is rebuilt on its dismissal tab only if it still exists.
        if (HeroDismissConfirmPopup* p = self.get()) p->GuiBase::OnExit();
        if (auto* wagon = GuiManager::Instance()->Find<HeroWagonPopup>())
          wagon->InitializePopup(HeroWagonType::Dismiss);
      });
}

void HeroDismissConfirmPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroDismissConfirmPopup",
                                HeroWagonTemplates::BuildRewardConfirm<HeroDismissConfirmPopup>);
  GuiManager::RegisterWindow<HeroDismissConfirmPopup>();
}
