/*
 * Fills rows of hero slots from a preset's semicolon-separated hero ids and handles the touches on
 * those rows. Both kinds of row split the ids and pass them to the same slot-filling code, and
 * fall back to a numbered default name. On the troop page a short tap opens the editor with the
 * row's preset, while a long hold opens the row's edit menu; a per-frame sequence started by the
 * press tells the two apart and later closes the menu. The preset-panel row only reports its
 * preset to listeners when clicked.
 */
#include "screens/heroes/troops/TroopTeamEntity.h"

#include <utility>

#include "content/heroes/HeroManager.h"
#include "content/heroes/TroopManager.h"
#include "core/Localize.h"
#include "engine/base/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

// ---- The slot -----------------------------------------------------------------------------------

void HeroTroopSlot::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) {
  SetActivePlusIcon(false);
  HeroSlot::Init(std::move(hero), std::move(onClick));
}

void HeroTroopSlot::SetActivePlusIcon(bool enable) {
  if (AtlasImage* plus = m_PlusIcon.get()) plus->object().set_active(enable);
}

// The plus icon is the inverse of the hero parts: an empty slot shows the plus and loses its frame
// background.
void HeroTroopSlot::SetActiveObject(bool enable) {
  if (!enable) ClearFrameBackground();
  SetActiveCharacter(enable);
  SetActiveLevel(enable);
  SetActiveProperty(enable);
  SetActivePlusIcon(!enable);
}

// ---- Shared by the rows -------------------------------------------------------------------------

std::string TroopRows::DefaultName(int32_t number) {
  return Localize::TextOrKey("ui_localize_team") + std::to_string(number);
}

// Slots and ids are matched by position. With three slots and the ids "12;7", slot 0 shows hero
// 12, slot 1 hero 7 and slot 2 is empty; ids beyond the last slot are ignored.
void TroopRows::ShowHeroes(const std::vector<engine::Ref<HeroTroopSlot>>& slots,
                           const std::vector<std::string>& items) {
  const HeroManager& heroes = *HeroManager::Instance();
  for (size_t s = 0; s < slots.size(); ++s) {
    HeroTroopSlot* slot = slots[s].get();
    if (!slot) continue;
    // A missing id, text that isn't a number and a hero the manager can't find all end as an empty
    // slot.
    const std::optional<int32_t> id =
        s < items.size() ? engine::parse_int32(items[s]) : std::nullopt;
    Shared<D::SHero> hero = id ? heroes.FindHerobyHeroID(*id) : nullptr;
    if (hero) {
      slot->Init(hero, nullptr);
      slot->SetActiveObject(true);
    } else {
      slot->SetActiveObject(false);
    }
  }
}

namespace {

// The preset's name as plain text: the player's own words, never markup.
void ShowName(engine::ui::Text* label, const std::string& text) {
  if (!label) return;
  label->rich_text = false;
  label->set_text(text);
}

std::vector<std::string> Items(const Shared<D::STroop>& preset) {
  return preset ? engine::split(preset->heroids, ';') : std::vector<std::string>{};
}

}  // namespace

// ---- The troop page's row -----------------------------------------------------------------------

void TroopTeamEntity::InitializeEntity(int32_t index) {
  m_nIndex = index;
  SetActiveEdit(false);
  // Without stored data a hold starts no timer, so this row gets no edit menu. A tap still works
  // and hands the editor the blank preset made below.
  m_isUseTroopData = false;
  m_TroopInfo = std::make_shared<D::STroop>();
  m_TroopInfo->name = TroopRows::DefaultName(index + 1);
  m_arrHeroIds.clear();
  ShowName(m_TroopName.get(), m_TroopInfo->name);
  for (const auto& slot : m_liHeroSlot) {
    if (slot) slot->SetActiveObject(false);
  }
}

void TroopTeamEntity::InitializeEntity(int32_t index, Shared<D::STroop> preset) {
  m_nIndex = index;
  SetActiveEdit(false);
  // Must be read before the move below, which leaves preset null.
  m_isUseTroopData = preset != nullptr;
  m_TroopInfo = std::move(preset);
  m_arrHeroIds = Items(m_TroopInfo);
  SetTroopName(m_TroopInfo ? m_TroopInfo->name : std::string());
  TroopRows::ShowHeroes(m_liHeroSlot, m_arrHeroIds);
}

// An empty name falls back to the default built from m_nIndex, so the index has to be set first;
// index 0 gives number 1.
void TroopTeamEntity::SetTroopName(const std::string& name) {
  ShowName(m_TroopName.get(), name.empty() ? TroopRows::DefaultName(m_nIndex + 1) : name);
}

void TroopTeamEntity::SetActiveEdit(bool enable) {
  m_isOpenMenu = enable;
  if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = enable ? 0.5f : 1.0f;
  if (engine::SceneObject* menu = m_EditParent.get()) menu->set_active(enable);
}

void TroopTeamEntity::OnPointerDown() {
  engine::ui::set_selected_object(&object());
  m_bHeld = true;
  // While the menu is open the earlier sequence is still running and watching for presses, so it
  // isn't restarted.
  if (m_isUseTroopData && !m_isOpenMenu) StartMouseTimer(false);
}

void TroopTeamEntity::OnPointerClick() {
  // Once a hold has opened the menu, the click that may follow on release must not open the editor
  // too.
  if (!m_isOpenMenu) ShowTroopPopup();
}

void TroopTeamEntity::ShowTroopPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (GuiManager::IsQuitting()) return;
  if (auto* editor =
          GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true))
    editor->InitializePopupForTroopMode(m_TroopInfo, Battle::GameModeType::NONE);
}

void TroopTeamEntity::OnChangeNameButton() {
  if (OpenRenamePopup) OpenRenamePopup(m_TroopInfo);
}

void TroopTeamEntity::OnSortButton() {
  if (!m_TroopInfo) return;
  // Sends the preset's own index, not the row's m_nIndex. The callback captures nothing from the
  // row, so it doesn't depend on the row still existing when it runs.
  TroopManager::Instance()->Send_UpdateTroopOrder([] { OnProtocolChangeEvent.raise(); },
                                                  m_TroopInfo->index);
}

void TroopTeamEntity::OnDeleteButton() {
  if (!m_TroopInfo) return;
  TroopManager::Instance()->Send_RemoveTroop([] { OnProtocolChangeEvent.raise(); },
                                             m_TroopInfo->index);
}

void TroopTeamEntity::StartMouseTimer(bool stop) {
  // Stopping first keeps at most one sequence per row; with stop set, nothing new is started.
  m_iMouseTimer.stop();
  if (!stop) m_iMouseTimer = start(CoMouseDownTimer(), "CoMouseDownTimer");
}

// Runs through two phases: it measures the hold until the menu opens, then stays alive to watch
// for a press outside the row. With a wait of 0.5 seconds, a release seen at 0.3 ends it, while a
// hold reaching 0.5 opens the menu.
engine::Sequence TroopTeamEntity::CoMouseDownTimer() {
  m_fMouseTime = 0.0f;
  // Later presses are noticed by comparing against this count, so one seen before the wait has
  // passed only updates it.
  int64_t presses = engine::ui::pointer_press_count();
  for (;;) {
    co_await engine::next_frame();
    m_fMouseTime += object().world().time().delta();
    if (engine::ui::pointer_press_count() != presses) {
      presses = engine::ui::pointer_press_count();
      if (m_fMouseTime >= m_MouseWaitTime) {
        // A press elsewhere closes the menu.
        engine::ui::Graphic* hit = engine::ui::raycast(engine::ui::last_press_point());
        // Climbs from the touched graphic towards the root. Reaching this row means the press was
        // inside and the menu stays; running out of parents, or hitting no graphic, counts as
        // outside.
        const engine::SceneObject* at = hit ? &hit->object() : nullptr;
        while (at && at != &object()) at = at->parent();
        if (!at) {
          SetActiveEdit(false);
          co_return;
        }
      }
    }
    if (m_bHeld) {
      // The menu check keeps a continued hold from opening it again each frame.
      if (m_fMouseTime >= m_MouseWaitTime && !m_isOpenMenu) {
        SetActiveEdit(true);
      }
    } else if (m_fMouseTime < m_MouseWaitTime) {
      co_return;  // released early: a tap
    }
  }
}

// The sequence uses the row's fields each frame, so it must not outlive the row.
void TroopTeamEntity::on_destroy() { m_iMouseTimer.stop(); }

// ---- The editor's preset-panel row --------------------------------------------------------------

void TroopTeamEntitySelector::InitializeEntity(int32_t index, Shared<D::STroop> preset,
                                               bool marked) {
  m_nIndex = index;
  m_TroopInfo = std::move(preset);
  if (AtlasImage* frame = m_Frame.get()) {
    // The marked row takes entry 1 of the frame table, the others entry 0.
    frame->SetAtlas(AtlasType::UISUMMON, DefineSpriteAtlas::SUMMONSMALLFRAME[marked ? 1u : 0u]);
  }
  m_arrHeroIds = Items(m_TroopInfo);
  TroopRows::ShowHeroes(m_liHeroSlot, m_arrHeroIds);
  const std::string name = m_TroopInfo ? m_TroopInfo->name : std::string();
  // The fallback uses index as given, so index 2 yields number 2.
  ShowName(m_TroopName.get(), name.empty() ? TroopRows::DefaultName(index) : name);
}

void TroopTeamEntitySelector::OnPointerClick() {
  // Listeners receive the row's own shared preset, which is null if the row was filled without
  // one.
  OnSelectEvent.raise(m_TroopInfo);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
}
