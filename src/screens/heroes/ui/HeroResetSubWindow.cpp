/*
 * The page keeps the choice and raises a static event when a tap changes it; the window listens
 * while enabled and redraws its slot, materials and button from the page's choice. After the
 * player confirms the price, the request goes to HeroManager, and its reply clears the choice and
 * sets up the same tab again. No choice is an empty hero with id 0, not a null pointer, so code
 * asks VaildSelectHero before using the hero. Both classes hold the tab type, and it has to be set
 * before lists, prices or texts are worked out.
 */
#include "screens/heroes/ui/HeroResetSubWindow.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroWagonRules.h"
#include "core/Localize.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace {

using HeroRef = Shared<ZKShare::Define::SHero>;
using ZKShare::Define::Currency;

}  // namespace

// ---- HeroInventoryPage_Reset ----

void HeroInventoryPage_Reset::InitInventory(HeroWagonType type) {
  eWagonType = type;
  ChooseNone();
  InitInventory();
}

void HeroInventoryPage_Reset::InitInventory() {
  HeroManager::HeroList list = HeroManager::Instance()->FindHeroListbyProperty(m_eCurPropertyType);
  // A missing list counts as empty, so the rest still clears the rows and shows the empty text.
  const std::vector<HeroRef> heroes = list ? *list : std::vector<HeroRef>{};
  switch (eWagonType) {
    case HeroWagonType::Reset:
      m_liLevelHero = HeroWagonRules::ResetList(heroes);
      break;
    case HeroWagonType::Revert:
      m_liLevelHero =
          HeroWagonRules::RevertList(heroes, AccountManager::Instance()->GetStatusRevertFree());
      break;
    default:
      m_liLevelHero.clear();
      break;
  }
  // Runs after m_liLevelHero is filled, because HandleHeroSlotUpdate takes each row's hero from it
  // by index.
  if (ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get())
    scroll->TryListUpdate(static_cast<int32_t>(m_liLevelHero.size()));
  if (m_EmptyText) m_EmptyText->set_active(m_liLevelHero.empty());
  // The first number follows the tab and the faction, the second is asked for without either: 12
  // listed of 80 reads "12/80", with "/80" in grey.
  if (m_HeroCountText)
    m_HeroCountText->SetCustomText(std::to_string(m_liLevelHero.size()) + "<color=#d1d1d1>/" +
                                   std::to_string(HeroManager::Instance()->HeroCount()) +
                                   "</color>");
}

void HeroInventoryPage_Reset::HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_liLevelHero.size()) return;
  slot->Init(m_liLevelHero[static_cast<size_t>(index)],
             [this](HeroRef hero) { CallbackEntityEvent(std::move(hero)); });
  SetActiveSelect(*slot);
}

// Compares hero ids, not pointers, so the mark survives a list rebuilt with other objects. A
// chosen or a locked hero is shaded; only a locked one gets the lock.
void HeroInventoryPage_Reset::SetActiveSelect(HeroSlot& slot) const {
  const HeroRef& hero = slot.GetSHero();
  const bool chosen = hero && VaildSelectHero() && hero->heroid == selectHero->heroid;
  const bool locked = hero && hero->locking;
  slot.SetActiveSelected(chosen);
  slot.SetActiveShade(chosen || locked);
  slot.SetActiveLock(locked);
}

// Touches only active rows that hold the hero. A row scrolled into view later is marked by
// HandleHeroSlotUpdate. Id 0 means there was no choice and nothing to redraw.
void HeroInventoryPage_Reset::Remark(int32_t heroId) {
  ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get();
  if (!scroll || heroId == 0) return;
  for (const auto& row : scroll->GetInstnaceList()) {
    if (row && row->object().active_self() && row->GetSHero() && row->GetSHero()->heroid == heroId)
      SetActiveSelect(*row);
  }
}

void HeroInventoryPage_Reset::CallbackEntityEvent(HeroRef hero) {
  if (!hero) return;
  // Tested before anything else, so tapping a locked hero leaves the current choice as it was.
  if (hero->locking) {
    const std::string toast = HeroResetSubWindow::Texts(eWagonType).lockToast;
    if (!toast.empty()) GuiManager::Instance()->ShowToastMessage(toast, 1.0f);
    return;
  }
  const int32_t previous = selectHero ? selectHero->heroid : 0;
  if (previous < 1) {
    selectHero = hero;
    Remark(hero->heroid);
  } else if (previous == hero->heroid) {
    ChooseNone();
    Remark(previous);
    OnSelectSlotEvent.raise(false, selectHero);
    return;
  } else {
    // Set before the rows are marked again, as the marks are worked out from selectHero. With hero
    // 7 chosen and 9 tapped, row 9 gains the mark and row 7 loses it.
    selectHero = hero;
    Remark(hero->heroid);
    Remark(previous);
  }
  // Raised last, so a listener that asks the page already gets the new choice.
  OnSelectSlotEvent.raise(true, selectHero);
}

void HeroInventoryPage_Reset::ResetSelectHero() {
  // Remembered before the choice is dropped, or the row to unmark could no longer be found.
  const int32_t previous = selectHero ? selectHero->heroid : 0;
  ChooseNone();
  Remark(previous);
}

void HeroInventoryPage_Reset::OnEnter() {
  ChooseNone();
  m_eCurPropertyType = PropertyType::None;
  // With a faction row, the tap by code goes out through the shared faction event; without one,
  // the page's handler is called directly.
  if (HeroPropertySlotWindow* group = m_cPropertyGroup.get())
    group->SelectClickProperty(PropertyType::None);
  else
    HandleChangeProperty(static_cast<int32_t>(PropertyType::None));
  HeroSlot::OnChangeHeroEvent.remove(this, &HeroInventoryPage_Reset::HandlerChangeHeroEvent);
  HeroSlot::OnChangeHeroEvent.add(this, &HeroInventoryPage_Reset::HandlerChangeHeroEvent);
}

void HeroInventoryPage_Reset::OnLeave() {
  HeroSlot::OnChangeHeroEvent.remove(this, &HeroInventoryPage_Reset::HandlerChangeHeroEvent);
}

void HeroInventoryPage_Reset::OnDelete() {
  OnLeave();
  // The event is static, so this drops every listener, not just those tied to this page. A window
  // listens again from its next on_enable.
  OnSelectSlotEvent.clear();
}

// Brings the row's shade and lock up to date. If the changed hero is the chosen one, the choice is
// dropped whether or not the hero is now locked, and the window is told.
void HeroInventoryPage_Reset::HandlerChangeHeroEvent(HeroSlot& slot) {
  const HeroRef& hero = slot.GetSHero();
  if (!hero) return;
  slot.SetActiveShade(hero->locking);
  slot.SetActiveLock(hero->locking);
  if (VaildSelectHero() && hero->heroid == selectHero->heroid) {
    ChooseNone();
    Remark(hero->heroid);
    OnSelectSlotEvent.raise(false, selectHero);
  }
}

// ---- HeroResetSubWindow ----

HeroResetSubWindow::TabTexts HeroResetSubWindow::Texts(HeroWagonType type) {
  // Another tab gets empty texts, and an empty lockToast is what keeps CallbackEntityEvent from
  // showing a toast.
  switch (type) {
    case HeroWagonType::Reset:
      return {"ui_localize_Reset_Hero",        "ui_localize_reset",
              "ui_localize_Select_Reset_Hero", "ui_localize_Question_Reset_Hero",
              "ui_localize_Reset_lock_hero",   ContentType::ResetHero};
    case HeroWagonType::Revert:
      return {"ui_localize_revert",           "ui_localize_revert_btn",
              "ui_localize_revert_desc",      "ui_localize_Question_Revert_Hero",
              "ui_localize_Revert_lock_hero", ContentType::Revert};
    default:
      return {};
  }
}

// Read from the tables on each call. HasPrice accepts 0 and rejects only negative prices.
int64_t HeroResetSubWindow::Price(HeroWagonType type) {
  switch (type) {
    case HeroWagonType::Reset: {
      const TableData::TableData_Systembasic* system = TableManager::SystemBasic();
      return system ? system->HeroResetCost : 0;
    }
    case HeroWagonType::Revert:
      return TableManager::Config::FindInt("Revert.Hero.Cost.Star");
    default:
      return 0;
  }
}

void HeroResetSubWindow::on_enable() {
  HeroInventoryPage_Reset::OnSelectSlotEvent.remove(
      this, &HeroResetSubWindow::HeroInventoryPage_Reset_OnSelectSlotEvent);
  HeroInventoryPage_Reset::OnSelectSlotEvent.add(
      this, &HeroResetSubWindow::HeroInventoryPage_Reset_OnSelectSlotEvent);
}

void HeroResetSubWindow::on_disable() {
  HeroInventoryPage_Reset::OnSelectSlotEvent.remove(
      this, &HeroResetSubWindow::HeroInventoryPage_Reset_OnSelectSlotEvent);
}

void HeroResetSubWindow::InitializeWindow(HeroWagonType type) {
  eWagonType = type;
  // The page drops its choice here, so the SetView below shows the tab with nothing chosen: notice
  // visible, button off.
  if (HeroInventoryPage_Reset* page = m_HeroInvenPage.get()) page->InitInventory(type);
  if (HeroSlotInventory* slot = m_HeroMaterialSlot.get()) slot->Clear();
  SetView();
  const TabTexts texts = Texts(type);
  if (m_ResetBtnText) m_ResetBtnText->SetLocaleKey(texts.button);
  if (m_ResetNotice) m_ResetNotice->SetLocaleKey(texts.notice);
  if (m_Price) m_Price->SetCustomText(std::to_string(Price(type)));
  if (m_Title) m_Title->SetLocaleKey(texts.title);
}

// Works everything out from the page's current choice, so it can be called after any change. It
// returns before the hero is read when there is none.
void HeroResetSubWindow::SetView() {
  const HeroInventoryPage_Reset* page = m_HeroInvenPage.get();
  const bool chosen = page && page->VaildSelectHero();
  // A price below 0 (the revert price missing) leaves the tab without a working button.
  if (m_ResetButton) m_ResetButton->interactable = chosen && HasPrice();
  if (m_Parent) m_Parent->set_active(chosen);
  if (m_ResetNotice) m_ResetNotice->object().set_active(!chosen);
  if (!chosen) return;
  const ZKShare::Define::SHero& hero = *page->GetSelectHero();
  if (ItemRewardGroup* group = m_RewardGroup.get())
    group->InitRewardGroup(eWagonType == HeroWagonType::Revert
                               ? Helper_Hero::GetHeroRevertMaterials(hero)
                               : Helper_Hero::GetHeroResetMaterials(hero));
}

void HeroResetSubWindow::HeroInventoryPage_Reset_OnSelectSlotEvent(bool chosen, HeroRef hero) {
  // The slot is filled from the event's hero, while SetView asks the window's own page.
  if (HeroSlotInventory* slot = m_HeroMaterialSlot.get()) {
    if (chosen) {
      slot->Init(hero, [this](HeroRef h) { CallbackHeroMaterialSlot(std::move(h)); });
    } else {
      slot->Clear();
    }
  }
  PopupTemplates::PlayUiSound(chosen ? ButtonSound::Effect_Placement_Hero
                                     : ButtonSound::Effect_Lock);
  SetView();
}

// Tapping the hero in the material slot takes it back. ResetSelectHero raises no event, so the
// slot and the view are refreshed here.
void HeroResetSubWindow::CallbackHeroMaterialSlot(HeroRef) {
  if (HeroInventoryPage_Reset* page = m_HeroInvenPage.get()) page->ResetSelectHero();
  if (HeroSlotInventory* slot = m_HeroMaterialSlot.get()) slot->Clear();
  SetView();
}

void HeroResetSubWindow::OnClick_Reset() {
  HeroInventoryPage_Reset* page = m_HeroInvenPage.get();
  if (!page || !page->VaildSelectHero() || !HasPrice()) return;
  const int64_t price = Price(eWagonType);
  const TabTexts texts = Texts(eWagonType);
  // Checked before the box opens, so a player short of stars sees the notice and not a purchase
  // question.
  if (!Helper_Currency::IsVaildCurrency(Currency::STAR, price)) {
    Helper_Currency::NotEnoughNotice(Currency::STAR);
    return;
  }
  AccountUi* ui = AccountManager::Ui();
  if (!ui) return;
  // The id and the tab are copied so that the request concerns what the player was asked about,
  // even if the choice or the tab changes while the box is open.
  const int32_t heroId = page->GetSelectHero()->heroid;
  const HeroWagonType type = eWagonType;
  // Lets a late reply find out whether the window still exists; the request itself does not depend
  // on it.
  const engine::Ref<HeroResetSubWindow> self(this);
  ui->ShowBuyMessageBox(Currency::STAR, price, texts.title, Localize::TextOrKey(texts.question, {}),
                        [self, type, heroId](bool confirmed) {
                          if (!confirmed) return;
                          auto done = [self](int32_t id) {
                            if (HeroResetSubWindow* w = self.get()) w->CallbackResetButton(id);
                          };
                          if (type == HeroWagonType::Revert)
                            HeroManager::Instance()->Send_RevertHero(done, heroId);
                          else
                            HeroManager::Instance()->Send_ResetHero(done, heroId);
                        });
}

// The id in the reply is not needed: the whole tab is set up again, so the list, the counts and
// the price are read afresh.
void HeroResetSubWindow::CallbackResetButton(int32_t) {
  if (HeroInventoryPage_Reset* page = m_HeroInvenPage.get()) page->ResetSelectHero();
  InitializeWindow(eWagonType);
}

void HeroResetSubWindow::OnClick_Help() {
  const auto* help = TableManager::FindContentHelp(Texts(eWagonType).help);
  // Asked before Instance(), so no popup is opened while the game shuts down; a tab without a help
  // row does nothing.
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}
