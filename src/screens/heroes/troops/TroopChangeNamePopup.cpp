/*
 * Runs the renaming of a saved troop and the picking of representative heroes, and builds the
 * templates for both popups. The rename popup compares the typed text with the preset, sends a
 * request if needed and closes without waiting for the reply, which is announced through a static
 * signal. In the hero picker, clicks on roster rows and on representative slots both change
 * m_curtHerosTroop, after which the slots and the list are redrawn from it. Register has to run
 * before either popup is shown, since it adds the templates and window classes and sets the hook
 * that opens the rename popup.
 */
#include "screens/heroes/troops/TroopChangeNamePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/heroes/HeroManager.h"
#include "content/heroes/TroopManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- TroopChangeNamePopup ----

void TroopChangeNamePopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void TroopChangeNamePopup::InitializePopup(Shared<D::STroop> preset) {
  m_TroopInfo = std::move(preset);
  if (engine::ui::InputField* field = m_InputField.get())
    field->set_text(m_TroopInfo ? m_TroopInfo->name : std::string());
}

void TroopChangeNamePopup::OnConfirm() {
  engine::ui::InputField* field = m_InputField.get();
  if (!field || !m_TroopInfo) return;
  const std::string& text = field->text();
  // Comparing first means that an untouched name closes the popup even if it is empty or only
  // spaces, which the next check would otherwise hold open. The base OnExit is called directly so
  // that the back sound of this class's OnExit is not played.
  if (text == m_TroopInfo->name) {
    GuiBase::OnExit();
    return;
  }
  // all_of is true for an empty text as well, so clearing the field also keeps the popup open.
  // Spaces around other characters pass and are sent unchanged.
  if (std::ranges::all_of(text, [](char c) { return c == ' '; })) return;
  // The callback captures nothing, because the popup is already closing when the reply arrives;
  // listeners learn of it through the static signal.
  TroopManager::Instance()->Send_UpdateTroopName([] { OnChangeNameEvent.raise(); },
                                                 m_TroopInfo->index, text);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  GuiBase::OnExit();
}

void TroopChangeNamePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- HeroOptionTroopSlot ----

void HeroOptionTroopSlot::EnableTroopSlot() {
  SetActiveCharacter(true);
  SetActiveLevel(true);
  SetActiveProperty(true);
  SetSelect(false);
}

void HeroOptionTroopSlot::DisableTroopSlot() {
  Release();
  SetActiveCharacter(false);
  SetActiveLevel(false);
  SetActiveProperty(false);
  if (engine::SceneObject* frame = m_NameFrame.get()) frame->set_active(true);
  SetSelect(true);
}

HeroOptionTroopSlot* HeroOptionTroopSlot::Build(engine::SceneObject& root) {
  auto* slot = HeroSlotTemplates::Build<HeroOptionTroopSlot>(root, 150.0f);
  engine::SceneObject* frame = PopupTemplates::Child(root, "NameFrame", {0, -90}, {150, 30});
  // The frame lies on top of the slot, so it must not take the clicks meant for it.
  frame->add_component<engine::ui::Image>()->raycast_target = false;
  frame->set_active(false);
  slot->m_NameFrame = frame;
  return slot;
}

// ---- OptionEditTroopPopup ----

void OptionEditTroopPopup::OnStart() {
  if (ScrollContent_HeroOptionTroopSlot* list = m_cScrollEditorTroop.get()) {
    // The callback holds a Ref and checks it on every call, so a row update that comes after the
    // popup is gone does nothing.
    list->eventItemUpdate = [self = engine::Ref<OptionEditTroopPopup>(this)](
                                int32_t index, HeroOptionTroopSlot* row) {
      if (OptionEditTroopPopup* p = self.get()) p->HandlerTroop(index, row);
    };
  }
}

void OptionEditTroopPopup::InitTroop(const std::vector<Shared<D::SHero>>& heroes) {
  m_curtHerosTroop.clear();
  for (const auto& hero : heroes) {
    // Null entries must be dropped here, because the searches and the erase in this class read
    // heroid from each chosen hero without a check.
    if (hero && hero->heroid >= 1) m_curtHerosTroop.push_back(hero);
  }
  ViewCurrentRepresentative();
  // Cleared before the lookup, so a missing roster gives an empty list instead of the previous
  // one. The list is refreshed last, because HandlerTroop reads both the roster and the chosen
  // heroes.
  m_curMyHeros.clear();
  if (const auto roster = HeroManager::Instance()->FindHeroListbyProperty(PropertyType::None))
    m_curMyHeros.assign(roster->begin(), roster->end());
  RefreshList();
}

void OptionEditTroopPopup::ViewCurrentRepresentative() {
  // All slots are emptied before they are refilled, since a removal moves later heroes forward.
  // When A is released from A, B, C, the heroes B and C move to slots 0 and 1, and slot 2 would
  // otherwise go on showing C.
  for (const auto& slot : m_SlotTroop) {
    if (HeroOptionTroopSlot* s = slot.get()) s->DisableTroopSlot();
  }
  for (size_t i = 0; i < m_curtHerosTroop.size() && i < m_SlotTroop.size(); ++i) {
    HeroOptionTroopSlot* s = m_SlotTroop[i].get();
    if (!s) continue;
    s->Init(m_curtHerosTroop[i],
            [self = engine::Ref<OptionEditTroopPopup>(this)](Shared<D::SHero> hero) {
              if (OptionEditTroopPopup* p = self.get()) p->OnClickRepresentativeSlot(hero);
            });
    s->EnableTroopSlot();
  }
}

void OptionEditTroopPopup::HandlerTroop(int32_t index, HeroOptionTroopSlot* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_curMyHeros.size()) return;
  const Shared<D::SHero>& hero = m_curMyHeros[static_cast<size_t>(index)];
  row->Init(hero, [self = engine::Ref<OptionEditTroopPopup>(this)](Shared<D::SHero> h) {
    if (OptionEditTroopPopup* p = self.get()) p->OnClickEventInven(h);
  });
  // Heroes are matched by heroid and not by pointer, so a row is marked even if the chosen list
  // holds another object for the same hero.
  const bool chosen = hero && std::ranges::any_of(m_curtHerosTroop, [&](const auto& c) {
                        return c->heroid == hero->heroid;
                      });
  row->SetSelect(chosen);
}

void OptionEditTroopPopup::OnClickEventInven(const Shared<D::SHero>& hero) {
  if (!hero) return;
  const bool chosen = std::ranges::any_of(m_curtHerosTroop,
                                          [&](const auto& c) { return c->heroid == hero->heroid; });
  if (chosen) {
    ReleaseTroopSlot(hero);
  } else if (m_curtHerosTroop.size() < m_SlotTroop.size()) {
    RegisterTroopSlot(hero);
  } else {
    // With every slot taken, a click on an unchosen hero changes nothing, so the redraw is
    // skipped. Releasing is tested first and therefore still works when the slots are full.
    return;
  }
  RefreshList();
}

void OptionEditTroopPopup::OnClickRepresentativeSlot(const Shared<D::SHero>& hero) {
  if (!hero) return;
  ReleaseTroopSlot(hero);
  RefreshList();
}

void OptionEditTroopPopup::RegisterTroopSlot(const Shared<D::SHero>& hero) {
  RegisterHero = hero;
  m_curtHerosTroop.push_back(hero);
  ViewCurrentRepresentative();
}

void OptionEditTroopPopup::ReleaseTroopSlot(const Shared<D::SHero>& hero) {
  ReleaseHero = hero;
  // `hero` must not refer to an element of m_curtHerosTroop, because erase_if moves elements while
  // the predicate still reads it. The click callbacks take their hero by value, which meets this
  // rule.
  std::erase_if(m_curtHerosTroop, [&](const auto& c) { return c->heroid == hero->heroid; });
  ViewCurrentRepresentative();
}

void OptionEditTroopPopup::CallbackSaveMainforce() {
  OnChangeViewEntity.raise();
  GuiBase::OnExit();
}

void OptionEditTroopPopup::RefreshList() {
  if (ScrollContent_HeroOptionTroopSlot* list = m_cScrollEditorTroop.get())
    list->TryListUpdate(static_cast<int32_t>(m_curMyHeros.size()));
}

// ---- Templates ----

namespace {

using engine::SceneObject;
using engine::ui::Vec2;
using PopupTemplates::Child;

// The scroll list asks for its rows by this key, so Register must add the row template under the
// same one.
constexpr const char* kOptionSlot = "UI/Slot/HeroOptionTroopSlot";
constexpr int32_t kRepresentatives = 3;

void BuildChangeNamePopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<TroopChangeNamePopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {760, 480});
  frame->add_component<engine::ui::Image>();
  popup->m_InputField = PopupTemplates::InputBox(*frame, "Input", {0, 60}, {600, 100});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {150, -150}, &label)
      ->on_click.add(popup, &TroopChangeNamePopup::OnConfirm);
  label->SetLocaleKey("ui_localize_confirm");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-150, -150}, &label)
      ->on_click.add(popup, &TroopChangeNamePopup::OnExit);
  label->SetLocaleKey("ui_localize_cancel");
}

void BuildOptionEditTroopPopup(SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<OptionEditTroopPopup>(root);
  SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  for (int32_t i = 0; i < kRepresentatives; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    SceneObject* o =
        Child(*frame, name.c_str(), {-200.0f + 200.0f * static_cast<float>(i), 550}, {150, 150});
    popup->m_SlotTroop.push_back(HeroOptionTroopSlot::Build(*o));
  }
  popup->m_cScrollEditorTroop = PopupTemplates::ScrollList<ScrollContent_HeroOptionTroopSlot>(
      *frame, "Heroes", {0, -100}, {900, 1000}, kOptionSlot, 5);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Save", {0, -630}, &label)
      ->on_click.add(popup, &OptionEditTroopPopup::OnClick_Save);
}

}  // namespace

void TroopChangeNamePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/TroopChangeNamePopup", BuildChangeNamePopup);
  GuiManager::RegisterWindow<TroopChangeNamePopup>();
  engine::TemplateRegistry::add(kOptionSlot, [](SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {150, 150};
    HeroOptionTroopSlot::Build(root);
  });
  engine::TemplateRegistry::add("UI/Popup/OptionEditTroopPopup", BuildOptionEditTroopPopup);
  GuiManager::RegisterWindow<OptionEditTroopPopup>();
  // The troop row opens the popup through this hook. The preset is handed over after Show has
  // returned a popup, and nothing happens while the application is quitting.
  TroopTeamEntity::OpenRenamePopup = [](Shared<D::STroop> preset) {
    if (GuiManager::IsQuitting()) return;
    if (auto* popup =
            GuiManager::Instance()->Show<TroopChangeNamePopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup(std::move(preset));
  };
}
