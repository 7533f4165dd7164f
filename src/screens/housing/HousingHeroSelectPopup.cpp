/*
 * Lets the player place owned heroes on the floors of the house and sends the result as one
 * difference. A tap changes the housing manager's placements at once and marks the popup dirty;
 * UpdateData later compares them with m_oldList, the base last agreed with the server. That
 * happens before a floor change and whenever the popup is left. InitPopup takes the current
 * placements as a new base, so HandleOnFloorChange has to put the old base back while a change is
 * unconfirmed.
 */
#include "screens/housing/HousingHeroSelectPopup.h"

#include <algorithm>
#include <utility>

#include "content/heroes/HeroManager.h"
#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

HousingManager& HeroHousing() { return *HousingManager::Instance(); }

// A floor without a row has a maximum of 0, so every placement on it is turned down as full.
int32_t FloorHeroMax(int32_t floor) {
  const auto* row = TableManager::Housing::Floor::Find(floor);
  return row ? row->Floor_HeroCountMax : 0;
}

void HeroSelectToast(const char* key, int32_t floor) {
  GuiManager::Instance()->ShowToastMessage(key, 1.0f, {std::to_string(floor)});
}

}  // namespace

// ---- The difference ----

HousingHeroSelectPopup::DeckChange HousingHeroSelectPopup::DeckDifference(
    std::vector<Placement> snapshot, const std::vector<Placement>& current) {
  // Matched entries are erased from the by-value snapshot, so what is left at the end was taken
  // off. Example as id,floor: from 101,1 102,1 103,2 to 101,2 103,2 104,1 the changed ones are
  // 101,2 and 104,1, the removed one is 102, and 103 is not sent.
  std::vector<Placement> changed;
  for (const Placement& now : current) {
    auto it = std::ranges::find_if(
        snapshot, [&](const Placement& was) { return was.tableid == now.tableid; });
    if (it == snapshot.end() || it->floor != now.floor) changed.push_back(now);
    if (it != snapshot.end()) snapshot.erase(it);
  }
  std::vector<int32_t> removed;
  for (const Placement& was : snapshot) removed.push_back(was.tableid);
  return {ServerProtocol::BuildHousingSetHeroes(changed),
          ServerProtocol::BuildHousingUnsetUnitIds(removed)};
}

std::vector<HousingHeroSelectPopup::Placement> HousingHeroSelectPopup::CurrentPlacements() {
  std::vector<Placement> out;
  for (const HousingHeroExpand& entry : HeroHousing().GetHousingHeroListExpand()) {
    // A visited house's entries carry no placement of the player's.
    if (entry.housingHero) out.push_back({entry.housingHero->tableid, entry.housingHero->floor});
  }
  return out;
}

// ---- Opening and the page ----

void HousingHeroSelectPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Runs on each InitPopup, also after a floor change; BindEvent removes the old handlers first,
  // so none is bound twice.
  BindEvent();
  // The placements shown become the base: nothing is left to send.
  m_dirty = false;
  m_heroList.clear();
  SetPacketData();
  const auto* units = TableManager::Unit::Base::FindMany();
  const auto& owned = HeroManager::Instance()->GetHeroList();
  if (units && owned) {
    for (const auto& unit : *units) {
      // Hero types with an initial grade of 1 or lower get no row, even when owned.
      if (!unit || unit->INITGrade <= 1) continue;
      Shared<SHero> best;
      for (const Shared<SHero>& hero : *owned) {
        // The strict comparison keeps the first of equals: with owned grades 3, 5 and 5 the first
        // 5 is shown.
        if (hero && hero->tableid == unit->ID && (!best || hero->grade > best->grade)) best = hero;
      }
      if (best) m_heroList.push_back(best);
    }
  }
  // Being stable, the sort leaves heroes of the same grade in the order of the unit table.
  std::ranges::stable_sort(m_heroList,
                           [](const auto& a, const auto& b) { return a->grade > b->grade; });
  UpdatePage();
}

void HousingHeroSelectPopup::SetPacketData() { m_oldList = CurrentPlacements(); }

void HousingHeroSelectPopup::UpdateUI() {
  HousingManager& housing = HeroHousing();
  if (LocalizeString* count = m_heroCount.get()) {
    count->SetCustomText(std::to_string(housing.GetFloorHeroCount()) + "/" +
                         std::to_string(FloorHeroMax(housing.GetFloor())));
  }
}

void HousingHeroSelectPopup::UpdatePage() {
  UpdateUI();
  // The rows are filled by HandleScrollContent from m_heroList, so the list must be complete
  // before its size is passed on.
  if (ScrollContent_HeroSlotHousing* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_heroList.size()));
  if (DropDown* dropDown = m_dropDown.get()) {
    HousingManager& housing = HeroHousing();
    dropDown->ClearOptions();
    std::vector<std::string> floors;
    for (int32_t floor = 1; floor <= housing.GetOpenFloor(); ++floor)
      floors.push_back(Localize::TextOrKey("ui_housing_floor", {std::to_string(floor)}));
    dropDown->AddOptions(floors);
    // Options count from 0 and floors from 1, so floor 3 selects index 2. The call without notify
    // matters: this only mirrors the current floor and must not run HandleOnChangeFloor.
    dropDown->SetValueWithoutNotify(housing.GetFloor() - 1);
  }
}

void HousingHeroSelectPopup::HandleScrollContent(int32_t index, HeroSlotHousing* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_heroList.size()) return;
  const Shared<SHero>& hero = m_heroList[static_cast<size_t>(index)];
  const auto placed = HeroHousing().FindHousingHero(hero->tableid);
  const engine::Ref<HousingHeroSelectPopup> self(this);
  // Floor 0 stands for a hero that is not placed. The row keeps the callback, so it holds a Ref
  // and looks the popup up at the tap.
  slot->InitHousingSlot(hero, placed ? placed->floor : 0, [self](Shared<SHero> tapped) {
    if (HousingHeroSelectPopup* popup = self.get()) popup->HandleOnClickHero(std::move(tapped));
  });
  slot->SetActiveLevel(false);
  // Both marks mean placed on any floor, not just on the one shown.
  slot->SetActiveShade(placed != nullptr);
  slot->SetActiveSelected(placed != nullptr);
}

// ---- Taps ----

void HousingHeroSelectPopup::HandleOnClickHero(Shared<SHero> sHero) {
  // A tap toggles: a hero already placed is removed, any other is added to the current floor. Each
  // path marks the popup dirty before calling the manager, and the page is redrawn from the
  // manager's callback.
  HousingManager& housing = HeroHousing();
  // Only the own house's placements are the player's to change.
  if (!sHero || housing.IsVisit()) return;
  const int32_t floor = housing.GetFloor();
  const engine::Ref<HousingHeroSelectPopup> self(this);
  auto refresh = [self] {
    if (HousingHeroSelectPopup* popup = self.get()) popup->UpdatePage();
  };
  if (housing.FindHousingHero(sHero->tableid)) {
    if (!housing.IsWorkFloor()) {
      HeroSelectToast(kNoHeroToast, floor);
      return;
    }
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
    m_dirty = true;
    housing.Send_HousingHeroRemove(sHero->tableid, refresh);
    return;
  }
  // At 5 heroes of 5 the next one is refused. The check comes after the removal branch, so a full
  // floor still lets heroes be taken off.
  if (housing.GetFloorHeroCount() >= FloorHeroMax(floor)) {
    HeroSelectToast(kFloorFullToast, floor);
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
  m_dirty = true;
  housing.Send_HousingHeroAdd(sHero->tableid, refresh);
}

// ---- Sending ----

void HousingHeroSelectPopup::UpdateData(bool updateData) {
  if (!m_dirty) return;
  // Cleared before sending: a second call during the same close then sends nothing, and a tap made
  // while the request runs can set it again.
  m_dirty = false;
  DeckChange change = DeckDifference(m_oldList, CurrentPlacements());
  const engine::Ref<HousingHeroSelectPopup> self(this);
  // Set before the send, so a floor change that comes before the reply still counts the placements
  // as unconfirmed.
  m_awaitingReply = true;
  HeroHousing().Send_UpdateHero(
      std::move(change.set), std::move(change.unset),
      [self, updateData] {
        HousingHeroSelectPopup* popup = self.get();
        if (popup) popup->m_awaitingReply = false;
        // The base moves only on success. A send on leaving passes false, since InitPopup takes a
        // new base at the next opening.
        if (popup && updateData) popup->SetPacketData();
      },
      [self](int32_t) {
        // Refused: the agreed placements stay the base, and the change goes out again with the
        // next update.
        if (HousingHeroSelectPopup* popup = self.get()) {
          popup->m_awaitingReply = false;
          popup->m_dirty = true;
        }
      });
}

void HousingHeroSelectPopup::HandleOnChangeFloor(int index) {
  const int32_t floor = index + 1;
  // Choosing the floor already shown neither sends nor plays the wipe.
  if (floor == HeroHousing().GetFloor()) return;
  // The pending taps go out before the floor changes, because the change runs InitPopup, which
  // resets the dirty mark and the base.
  UpdateData(true);
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [floor] { HousingManager::Instance()->ChangeFloor(floor); },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void HousingHeroSelectPopup::HandleOnFloorChange() {
  // The placements the server agreed to stay the base of the next update: a change sent before
  // the floor change and refused (or not answered yet) is sent again.
  const std::vector<Placement> agreed = m_oldList;
  // Has to be read before InitPopup, which clears m_dirty.
  const bool unconfirmed = m_awaitingReply || m_dirty;
  InitPopup();
  if (!unconfirmed) return;
  // Say hero 102 was added and its request is still open. InitPopup has put 102 into the base, so
  // after a refusal no difference would show; with the old base back, 102 counts as changed again.
  m_oldList = agreed;
  m_dirty = true;
}

// ---- Life cycle ----

void HousingHeroSelectPopup::BindEvent() {
  // Makes binding repeatable, and RemoveEvent in turn does no harm when nothing is bound yet.
  RemoveEvent();
  if (ScrollContent_HeroSlotHousing* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<HousingHeroSelectPopup>(this)](
                                int32_t index, HeroSlotHousing* slot) {
      if (HousingHeroSelectPopup* popup = self.get()) popup->HandleScrollContent(index, slot);
    };
  }
  HousingManager::OnFloorChange.add(this, &HousingHeroSelectPopup::HandleOnFloorChange);
  if (DropDown* dropDown = m_dropDown.get())
    dropDown->onValueChanged.add(this, &HousingHeroSelectPopup::HandleOnChangeFloor);
}

void HousingHeroSelectPopup::RemoveEvent() {
  if (ScrollContent_HeroSlotHousing* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  HousingManager::OnFloorChange.remove(this, &HousingHeroSelectPopup::HandleOnFloorChange);
  if (DropDown* dropDown = m_dropDown.get())
    dropDown->onValueChanged.remove(this, &HousingHeroSelectPopup::HandleOnChangeFloor);
}

// Hidden by any way (its close, a scene change, another window's closing of all), the popup
// sends the changes not sent yet: a tap never stays on the manager alone.
void HousingHeroSelectPopup::OnLeave() {
  // Unbound first, so a floor change or drop-down event no longer reaches a hidden popup;
  // InitPopup binds again.
  RemoveEvent();
  UpdateData(false);
}

void HousingHeroSelectPopup::OnExit() {
  GuiBase::OnExit();
  // Sends nothing if OnLeave has already sent the change, since m_dirty is then false.
  UpdateData(false);
  // Raised on this path alone; a popup hidden in another way goes through OnLeave, which does not
  // raise it.
  HousingManager::OnCharacterRefresh.raise();
}

// ---- Templates ----

namespace {

// The popup 900 x 1300: the heroes on the floor over its maximum, the floor drop-down, the hero
// list of four rows side by side and the close button. The drop-down is built last, so that its
// open list lies over the hero list.
void BuildHousingHeroSelectPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<HousingHeroSelectPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1300});
  popup->m_heroCount = PopupTemplates::Label(*frame, "HeroCount", {-250, 540}, {300, 60});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroSlotHousing>(
      *frame, "Heroes", {0, -60}, {840, 1040}, HeroSlotHousing::kTemplate, 4);
  popup->m_scrollContent->itemMargin = {30, 10, 30, 60};
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 580}, popup,
                                  &HousingHeroSelectPopup::OnExit);
  popup->m_dropDown = DropDown::Build(*frame, "Floor", {80, 540}, {300, 70});
}

}  // namespace

void HousingHeroSelectPopup::Register() {
  // The hero list is built from HeroSlotHousing::kTemplate, so the row's registration belongs to
  // this popup's.
  HeroSlotHousing::Register();
  engine::TemplateRegistry::add("UI/Popup/HousingHeroSelectPopup", BuildHousingHeroSelectPopup);
  // The method is found by this text, so the name must stay the same as the one used by the menu
  // that opens the popup.
  GuiManager::RegisterWindow<HousingHeroSelectPopup>().method("InitPopup",
                                                              &HousingHeroSelectPopup::InitPopup);
}
