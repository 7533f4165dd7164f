/*
 * Fills three hero lists in the same way: InitInventory gathers records into a vector and tells
 * the recycled list how many rows it has, and HandleHeroSlotUpdate binds a row by its index into
 * that vector. The vector must therefore be filled before the list is updated. A tap comes back
 * through CallbackEntityEvent. The run game and resonance pages keep the choice in selectHero and
 * re-mark the built rows when it changes, while the lending page keeps no choice and opens a
 * popup.
 */
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"

#include <optional>
#include <utility>

#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroPickerRules.h"
#include "content/heroes/ResonanceManager.h"
#include "content/heroes/ResonanceRules.h"
#include "engine/assets/templates.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/mercenary/MercenaryPopups.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// The row of the list showing that hero id, if built.
HeroSlot* BuiltRowOf(ScrollContent_HeroSlot* list, int32_t heroid) {
  if (!list) return nullptr;
  // The list recycles its rows, so an inactive one may still hold a hero from an earlier, longer
  // list; those are skipped.
  for (const engine::Ref<HeroSlot>& ref : list->GetInstnaceList()) {
    HeroSlot* row = ref.get();
    if (row && row->object().active_self() && row->GetSHero() &&
        row->GetSHero()->heroid == heroid) {
      return row;
    }
  }
  return nullptr;
}

// The seconds the hero's kind rests by the list (a row without a hero has no entry).
int32_t RestSecondsOf(const std::vector<RunGameManager::RunHeroSpanTime>& rests,
                      const Shared<D::SHero>& hero) {
  // -1 stands for a row without a hero. When no entry matches, the optional stays empty and the
  // rule decides what that means; otherwise the first matching entry wins.
  const int32_t tableid = hero ? hero->tableid : -1;
  std::optional<double> remaining;
  for (const auto& rest : rests) {
    if (rest.tableID == tableid) {
      remaining = rest.remainCooltime;
      break;
    }
  }
  return HeroPickerRules::RestSeconds(remaining);
}

}  // namespace

// ---- HeroInventoryPage_Rent ----

void HeroInventoryPage_Rent::InitializePage() {
  // The records are fetched here only. A later change of faction picks among them, so new offers
  // appear after the next InitializePage.
  m_curRepresentativeMercenary = MercenaryManager::Instance()->FindRepresentativeMercenaryToSHero();
  InitializeDictionary();
  InitInventory();
}

void HeroInventoryPage_Rent::InitializeDictionary() {
  m_dicPropertyRepresentative.clear();
  for (const MercenaryPlayerSet& set : m_curRepresentativeMercenary) {
    // A record without a hero joins no faction list, though it still counts in the unfiltered one.
    if (set.hero) CheckVaildDictionary(set.hero->factionid).push_back(set);
  }
}

const std::vector<MercenaryPlayerSet>& HeroInventoryPage_Rent::Shown() {
  if (_nCurType == static_cast<int32_t>(PropertyType::None)) return m_curRepresentativeMercenary;
  // Indexing the map creates an empty list for a faction nobody offers, so the reference is valid,
  // the count is 0 and the empty text shows.
  return CheckVaildDictionary(_nCurType);
}

void HeroInventoryPage_Rent::InitInventory() {
  // Taken from the filter before Shown is asked, because Shown and the row callback choose their
  // list by _nCurType.
  _nCurType = static_cast<int32_t>(m_eCurPropertyType);
  const int32_t count = static_cast<int32_t>(Shown().size());
  if (ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get()) scroll->TryListUpdate(count);
  if (m_EmptyText) m_EmptyText->set_active(count < 1);
}

void HeroInventoryPage_Rent::HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) {
  const std::vector<MercenaryPlayerSet>& shown = Shown();
  // With 3 records, indices 0 to 2 bind and index 3 leaves the row untouched.
  if (!slot || index < 0 || static_cast<size_t>(index) >= shown.size()) return;
  const MercenaryPlayerSet& set = shown[static_cast<size_t>(index)];
  slot->Init(set.hero, [this](Shared<D::SHero> h) { CallbackEntityEvent(std::move(h)); });
  const bool requested =
      set.hero && MercenaryManager::Instance()->IsVaildRequestMercenary(set.hero->tableid);
  // Set both ways, because a recycled row may carry the flag of the hero it showed before.
  slot->SetActiveFlag(requested);
  if (requested)
    slot->SetFlagSprite(AtlasType::UIICON, std::string(DefineSpriteAtlas::Flag_Support));
}

void HeroInventoryPage_Rent::CallbackEntityEvent(Shared<D::SHero> hero) {
  if (!hero) return;
  if (auto* popup =
          GuiManager::Instance()->Show<MercenaryRentPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(hero->tableid);
}

// ---- HeroInventoryPage_RunGame ----

void HeroInventoryPage_RunGame::InitalizeEvent() {
  // Removing first keeps each handler registered once when this is called twice in a row.
  DeleteEvent();
  HeroHooks::OnChangeAllHeroEvent.add(this, &HeroInventoryPage_RunGame::HandleChangeHeroEvent);
  ConsoleCheatManager::OnCheatRefreshEvent.add(this,
                                               &HeroInventoryPage_RunGame::HandleChangeHeroEvent);
}

void HeroInventoryPage_RunGame::DeleteEvent() {
  HeroHooks::OnChangeAllHeroEvent.remove(this, &HeroInventoryPage_RunGame::HandleChangeHeroEvent);
  ConsoleCheatManager::OnCheatRefreshEvent.remove(
      this, &HeroInventoryPage_RunGame::HandleChangeHeroEvent);
}

void HeroInventoryPage_RunGame::OnEnter() {
  // The timer handler lives from OnEnter to OnLeave, apart from the roster handlers of
  // InitalizeEvent. It too is removed first, so entering twice adds it once.
  RunGameManager::OnRenewTimers.remove(this, &HeroInventoryPage_RunGame::RenewTimers);
  RunGameManager::OnRenewTimers.add(this, &HeroInventoryPage_RunGame::RenewTimers);
  // Cleared before the rebuild, because InitInventory looks for a default runner only while
  // selectHero is null.
  selectHero = nullptr;
  m_eCurPropertyType = PropertyType::None;
  if (HeroPropertySlotWindow* group = m_cPropertyGroup.get())
    group->SelectClickProperty(PropertyType::None);
  InitInventory();
}

void HeroInventoryPage_RunGame::OnLeave() {
  RunGameManager::OnRenewTimers.remove(this, &HeroInventoryPage_RunGame::RenewTimers);
}

void HeroInventoryPage_RunGame::InitInventory() {
  HeroManager* heroes = HeroManager::Instance();
  HeroManager::HeroList list = heroes->FindHeroListbyProperty(m_eCurPropertyType);
  heroes->SortHeroList(list);
  liTopHeroes = HeroPickerRules::BestPerKind(list);
  const int32_t count = static_cast<int32_t>(liTopHeroes.size());
  ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get();
  if (scroll) scroll->TryListUpdate(count);
  RunGameManager* game = RunGameManager::Instance();
  // With a runner already chosen, a change of roster or faction keeps the choice and does not move
  // the scroll; only the rest times are renewed. The same short way is taken until the run game is
  // Initialized, so no default is chosen before then.
  if (selectHero || !game->Initialized) {
    game->RenewTimers();
    return;
  }
  if (scroll) {
    scroll->ProcessMoveScroll(0, 0, kTopMargin);
    scroll->TryListUpdate(count);
  }
  // Timers come before the default, because ChooseDefault reads IsTimerLocked from the rows.
  game->RenewTimers();
  ChooseDefault();
}

void HeroInventoryPage_RunGame::ChooseDefault() {
  std::vector<HeroPickerRules::RunnerRow> rows;
  // Only built rows are candidates, which is why InitInventory first moves the scroll back to the
  // start of the list.
  for (HeroSlotInventory_RunGame* row : BuiltRows())
    rows.push_back({row->GetSHero(), row->IsTimerLocked});
  if (Shared<D::SHero> chosen =
          HeroPickerRules::DefaultRunner(rows, RunGameManager::Instance()->PrevSelectHeroTableID)) {
    CallbackEntityEvent(chosen);
  }
}

void HeroInventoryPage_RunGame::HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= liTopHeroes.size()) return;
  const Shared<D::SHero>& hero = liTopHeroes[static_cast<size_t>(index)];
  slot->Init(hero, [this](Shared<D::SHero> h) { CallbackEntityEvent(std::move(h)); });
  // Marked by kind and not by object, so the mark stays when a rebuild lists another copy of the
  // same kind.
  slot->SetActiveSelected(selectHero && hero && selectHero->tableid == hero->tableid);
  // A row built after the last renewal shows the rest time of then.
  if (auto* row = dynamic_cast<HeroSlotInventory_RunGame*>(slot))
    row->SetLockTimer(RestSecondsOf(RunGameManager::Instance()->liRunHeroSpanTime, hero));
}

void HeroInventoryPage_RunGame::CallbackEntityEvent(Shared<D::SHero> hero) {
  // This compares pointers: another copy of the chosen kind still counts as a new choice and calls
  // back.
  if (!hero || hero == selectHero) return;
  selectHero = hero;
  RunGameManager::Instance()->PrevSelectHeroTableID = hero->tableid;
  for (HeroSlotInventory_RunGame* row : BuiltRows())
    row->SetActiveSelected(row->GetSHero() && row->GetSHero()->tableid == hero->tableid);
  // Called last, so GetHero already returns the new runner.
  if (OnSelectCallback) OnSelectCallback();
}

void HeroInventoryPage_RunGame::RenewTimers(
    const std::vector<RunGameManager::RunHeroSpanTime>& rests) {
  for (HeroSlotInventory_RunGame* row : BuiltRows())
    row->SetLockTimer(RestSecondsOf(rests, row->GetSHero()));
}

std::vector<HeroSlotInventory_RunGame*> HeroInventoryPage_RunGame::BuiltRows() const {
  std::vector<HeroSlotInventory_RunGame*> rows;
  if (const ScrollContent_HeroSlot* list = m_cScrollContentHeroSlot.get()) {
    for (const engine::Ref<HeroSlot>& ref : list->GetInstnaceList()) {
      // The cast drops rows of another slot class, which have no timer to set or read.
      auto* row = dynamic_cast<HeroSlotInventory_RunGame*>(ref.get());
      if (row && row->object().active_self()) rows.push_back(row);
    }
  }
  return rows;
}

void HeroInventoryPage_RunGame::RegisterTemplate() {
  engine::TemplateRegistry::add(kRowTemplate, [](engine::SceneObject& root) {
    auto* slot = HeroSlotTemplates::Build<HeroSlotInventory_RunGame>(root);
    engine::SceneObject* lock = PopupTemplates::Child(root, "LockTime", {0, 0}, {150, 40});
    slot->m_LockTimeText = lock->add_component<engine::ui::Text>();
    lock->set_active(false);
  });
}

// ---- HeroInventoryPage_SelectResonance ----

void HeroInventoryPage_SelectResonance::OnEnter() { selectHero = std::make_shared<D::SHero>(); }

void HeroInventoryPage_SelectResonance::InitInventory() {
  HeroManager* heroes = HeroManager::Instance();
  const ResonanceManager& resonance = *ResonanceManager::Instance();
  HeroManager::HeroList list = heroes->FindHeroListbyProperty(m_eCurPropertyType);
  heroes->SortHeroList(list);
  m_liResonanceHero =
      ResonanceRules::SelectableHeroes(list, resonance.IsUnlimited, resonance.liResonanceMostHero);
  const int32_t count = static_cast<int32_t>(m_liResonanceHero.size());
  if (ScrollContent_HeroSlot* scroll = m_cScrollContentHeroSlot.get()) scroll->TryListUpdate(count);
  if (m_EmptyText) m_EmptyText->set_active(count < 1);
  // Rows bound just before were compared with the old choice; SelectHero moves the mark to the
  // first hero. An empty list leaves the earlier choice in place.
  if (count > 0) SelectHero(m_liResonanceHero.front());
}

void HeroInventoryPage_SelectResonance::HandleHeroSlotUpdate(int32_t index, HeroSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_liResonanceHero.size()) return;
  slot->Init(m_liResonanceHero[static_cast<size_t>(index)],
             [this](Shared<D::SHero> h) { CallbackEntityEvent(std::move(h)); });
  SetActiveSelect(index, slot);
}

void HeroInventoryPage_SelectResonance::SetActiveSelect(int32_t, HeroSlot* slot) {
  if (!slot) return;
  // Compared by hero id and not by kind, since copies of one kind are not merged here.
  const bool chosen =
      slot->GetSHero() && selectHero && slot->GetSHero()->heroid == selectHero->heroid;
  slot->SetActiveSelected(chosen);
  slot->SetActiveShade(chosen);
}

void HeroInventoryPage_SelectResonance::SelectHero(const Shared<D::SHero>& hero) {
  if (!hero || (selectHero && selectHero->heroid == hero->heroid)) return;
  const int32_t previous = selectHero ? selectHero->heroid : 0;
  // Replaced before the marks are redrawn, since Remark compares a row with selectHero. Going from
  // hero 7 to hero 9, Remark(9) sets the mark, and Remark(7) finds that 7 differs from 9 and
  // clears it.
  selectHero = hero;
  Remark(hero->heroid);
  if (previous != 0) Remark(previous);
}

void HeroInventoryPage_SelectResonance::ResetSelectHero() {
  const int32_t previous = selectHero ? selectHero->heroid : 0;
  // A blank record, not null, stands for no choice, so GetSelectHero still hands out an object.
  selectHero = std::make_shared<D::SHero>();
  if (previous != 0) Remark(previous);
}

void HeroInventoryPage_SelectResonance::Remark(int32_t heroid) {
  // A hero without a built row needs nothing now: HandleHeroSlotUpdate marks it when its row is
  // bound.
  if (HeroSlot* row = BuiltRowOf(m_cScrollContentHeroSlot.get(), heroid)) SetActiveSelect(0, row);
}
