#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"

#include <utility>

#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/heroes/ResonanceRules.h"

namespace D = ZKShare::Define;

namespace {

// The row of the list showing that hero id, if built.
HeroSlot* BuiltRowOf(ScrollContent_HeroSlot* list, int32_t heroid) {
  if (!list) return nullptr;
  for (const engine::Ref<HeroSlot>& ref : list->GetInstnaceList()) {
    HeroSlot* row = ref.get();
    if (row && row->object().active_self() && row->GetSHero() &&
        row->GetSHero()->heroid == heroid) {
      return row;
    }
  }
  return nullptr;
}

}  // namespace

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
  const bool chosen = slot->GetSHero() && selectHero && slot->GetSHero()->heroid == selectHero->heroid;
  slot->SetActiveSelected(chosen);
  slot->SetActiveShade(chosen);
}

void HeroInventoryPage_SelectResonance::SelectHero(const Shared<D::SHero>& hero) {
  if (!hero || (selectHero && selectHero->heroid == hero->heroid)) return;
  const int32_t previous = selectHero ? selectHero->heroid : 0;
  selectHero = hero;
  Remark(hero->heroid);
  if (previous != 0) Remark(previous);
}

void HeroInventoryPage_SelectResonance::ResetSelectHero() {
  const int32_t previous = selectHero ? selectHero->heroid : 0;
  selectHero = std::make_shared<D::SHero>();
  if (previous != 0) Remark(previous);
}

void HeroInventoryPage_SelectResonance::Remark(int32_t heroid) {
  if (HeroSlot* row = BuiltRowOf(m_cScrollContentHeroSlot.get(), heroid)) SetActiveSelect(0, row);
}
