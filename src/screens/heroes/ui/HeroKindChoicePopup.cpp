/*
 * Lists the unit rows of one grade in a fixed set of slots and keeps their ticks. FillKinds builds
 * the lists and asks `ticked` for the starting state; a tap then flips the tick, redraws it and
 * reports it through OnTickChanged.
 */
#include "screens/heroes/ui/HeroKindChoicePopup.h"

#include "battle/presentation/ButtonSound.h"
#include "tables/registry/Unit.h"

void HeroKindChoicePopup::FillKinds(const std::function<bool(const Unitbase&)>& ticked) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_selectList.clear();
  m_tableList.clear();
  if (const auto* rows = TableManager::Unit::Base::FindMany(kKindGrade)) {
    for (const auto& row : *rows) {
      if (row) m_tableList.push_back(row.get());
    }
  }
  const engine::Ref<HeroKindChoicePopup> self(this);
  for (size_t i = 0; i < m_dismissSlots.size(); ++i) {
    HeroSlot* slot = m_dismissSlots[i].get();
    if (!slot) continue;
    const bool used = i < m_tableList.size();
    // With 9 rows and 12 slots, slots 0 to 8 show and 9 to 11 hide; without rows all hide.
    slot->object().set_active(used);
    if (!used) continue;
    m_selectList.push_back(ticked(*m_tableList[i]));
    // The tap goes through a Ref, so it does nothing once the popup is gone.
    slot->Init(m_tableList[i], [self](const Unitbase* tapped) {
      if (HeroKindChoicePopup* p = self.get()) p->HandleClickEvent(tapped);
    });
    ShowTick(i);
  }
}

void HeroKindChoicePopup::HandleClickEvent(const Unitbase* row) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  if (!row) return;
  for (size_t i = 0; i < m_tableList.size() && i < m_selectList.size(); ++i) {
    if (m_tableList[i]->Index != row->Index) continue;
    // Flipped first, because ShowTick reads the stored tick.
    m_selectList[i] = !m_selectList[i];
    ShowTick(i);
    OnTickChanged(*row, m_selectList[i]);
    return;
  }
}

void HeroKindChoicePopup::ShowTick(size_t index) {
  HeroSlot* slot = index < m_dismissSlots.size() ? m_dismissSlots[index].get() : nullptr;
  if (!slot || index >= m_selectList.size()) return;
  slot->SetActiveShade(m_selectList[index]);
  slot->SetActiveSelected(m_selectList[index]);
}

void HeroKindChoicePopup::OnExit() {
  ForgetCallback();
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
