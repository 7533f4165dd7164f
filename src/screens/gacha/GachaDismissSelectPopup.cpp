#include "screens/gacha/GachaDismissSelectPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/gacha/GachaManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void BuildGachaDismissSelectPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<GachaDismissSelectPopup>(root);
  engine::SceneObject* main = Child(root, "Main", {0, 0}, {1000, 1000});
  constexpr int32_t kColumns = 4;
  for (int32_t i = 0; i < GachaDismissSelectPopup::kSlotCount; ++i) {
    const float x = -330.0f + 220.0f * static_cast<float>(i % kColumns);
    const float y = 330.0f - 220.0f * static_cast<float>(i / kColumns);
    const std::string name = "Slot" + std::to_string(i);
    engine::SceneObject* slot = Child(*main, name.c_str(), {x, y}, {150, 150});
    popup->m_dismissSlots.emplace_back(HeroSlotTemplates::Build<HeroSlot>(*slot));
  }
  LocalizeString* label = nullptr;
  engine::ui::Button* select = PopupTemplates::ButtonWithLabel(*main, "Select", {0, -420}, &label);
  select->on_click.add(popup, &GachaDismissSelectPopup::OnClickSelect);
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*main, "Close", {440, 440}, &label);
  close->on_click.add(popup, &GachaDismissSelectPopup::OnExit);
}

}  // namespace

void GachaDismissSelectPopup::InitPopup(Callback callBack) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_selectList.clear();
  m_callBack = std::move(callBack);
  m_tableList.clear();
  if (const auto* rows = TableManager::Unit::Base::FindMany(kDismissGrade)) {
    for (const auto& row : *rows) {
      if (row) m_tableList.push_back(row.get());
    }
  }
  const std::vector<int32_t>& listed = GachaManager::Instance()->GetAutoDismissList();
  const engine::Ref<GachaDismissSelectPopup> self(this);
  for (size_t i = 0; i < m_dismissSlots.size(); ++i) {
    HeroSlot* slot = m_dismissSlots[i].get();
    if (!slot) continue;
    // Slots beyond the listed types hide.
    const bool used = i < m_tableList.size();
    slot->object().set_active(used);
    if (!used) continue;
    const Unitbase* row = m_tableList[i];
    m_selectList.push_back(std::ranges::find(listed, row->ID) != listed.end());
    slot->Init(row, [self](const Unitbase* tapped) {
      if (GachaDismissSelectPopup* p = self.get()) p->HandleClickEvent(tapped);
    });
    ShowChoice(i);
  }
}

void GachaDismissSelectPopup::HandleClickEvent(const Unitbase* row) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  if (!row) return;
  for (size_t i = 0; i < m_tableList.size() && i < m_selectList.size(); ++i) {
    if (m_tableList[i]->Index != row->Index) continue;
    m_selectList[i] = !m_selectList[i];
    ShowChoice(i);
    return;
  }
}

void GachaDismissSelectPopup::ShowChoice(size_t index) {
  HeroSlot* slot = index < m_dismissSlots.size() ? m_dismissSlots[index].get() : nullptr;
  if (!slot || index >= m_selectList.size()) return;
  slot->SetActiveShade(m_selectList[index]);
  slot->SetActiveSelected(m_selectList[index]);
}

void GachaDismissSelectPopup::OnClickSelect() {
  std::vector<int32_t> chosen;
  for (size_t i = 0; i < m_selectList.size(); ++i) {
    if (m_selectList[i]) chosen.push_back(m_tableList[i]->ID);
  }
  // A listed hero the slots do not show stays listed.
  for (int32_t id : GachaManager::Instance()->GetAutoDismissList()) {
    bool shown = false;
    for (size_t i = 0; i < m_selectList.size(); ++i) shown = shown || m_tableList[i]->ID == id;
    if (!shown && std::ranges::find(chosen, id) == chosen.end()) chosen.push_back(id);
  }
  Callback callBack = std::move(m_callBack);
  m_callBack = nullptr;
  if (callBack) callBack(std::move(chosen));
  OnExit();
}

void GachaDismissSelectPopup::OnExit() {
  m_callBack = nullptr;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void GachaDismissSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GachaDismissSelectPopup", BuildGachaDismissSelectPopup);
  GuiManager::RegisterWindow<GachaDismissSelectPopup>();
}
