/*
 * Lists party members with their HP and MP and opens a hero window from a row. InitPopup keeps a
 * pointer to the caller's vector and sizes the scroll list; the list then calls
 * HandleScrollContent for a row, which reads the member from that vector and installs the tap and
 * long press handlers. The binder is set on entering and again in InitPopup, and cleared on
 * leaving. The game mode chooses which hero window call is made.
 */
#include "screens/dungeon/ConditionHeroListPopup.h"

#include <string>
#include <utility>

#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using ConditionListMode = Battle::GameModeType;

// The hero window on the Front layer, or none while the window manager quits.
HeroManagePopup* ConditionListHeroWindow() {
  // Tested before Instance(), so the manager is not asked for a window while it quits; callers
  // treat null as nothing to open.
  if (GuiManager::IsQuitting()) return nullptr;
  return GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true);
}

void BuildConditionHeroListPopup(SceneObject& root) {
  ConditionHeroListPopup::BuildList(root, *root.add_component<ConditionHeroListPopup>());
}

}  // namespace

// The owner comes as a parameter instead of being added here, so a template whose root carries a
// derived popup can reuse the layout. The close button is bound to the base OnExit, which is
// virtual, so an override still runs.
void ConditionHeroListPopup::BuildList(SceneObject& root, ConditionHeroListPopup& owner) {
  ConditionHeroListPopup* popup = &owner;
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1100});
  PopupTemplates::Label(*frame, "Title", {0, 480}, {760, 90})
      ->SetLocaleKey("ui_localize_dungeon_party");
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroSlotMaze>(
      *frame, "List", {0, -20}, {800, 860}, TroopTemplates::kMazeSlot, 4);
  popup->m_emptyText = PopupTemplates::Label(*frame, "Empty", {0, -20}, {700, 80});
  popup->m_emptyText->SetLocaleKey("ui_localize_dungeon_party_empty");
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 480}, &label)
      ->on_click.add(popup, &ConditionHeroListPopup::OnExit);
}

void ConditionHeroListPopup::BindRows() {
  ScrollContent_HeroSlotMaze* list = m_scrollContent.get();
  // Assigning replaces the previous handler, so the calls from OnEnter and InitPopup leave one
  // binder and not two.
  if (!list) return;
  // Through the virtual binder, so a derived list's rows get its own marks.
  list->eventItemUpdate = [self = engine::Ref<ConditionHeroListPopup>(this)](int32_t index,
                                                                             HeroSlotMaze* slot) {
    if (ConditionHeroListPopup* popup = self.get()) popup->HandleScrollContent(index, slot);
  };
}

void ConditionHeroListPopup::OnEnter() {
  BindRows();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void ConditionHeroListPopup::OnLeave() {
  if (ScrollContent_HeroSlotMaze* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void ConditionHeroListPopup::InitPopup(const std::vector<ConditionHeroData>& conditionHeroList,
                                       Battle::GameModeType gameModeType,
                                       std::function<void()> exitCallBack) {
  m_gameModeType = gameModeType;
  m_exitCallBack = std::move(exitCallBack);
  BindRows();
  // Only the address is kept: the vector must outlive the popup's use of it, and a temporary must
  // not be passed. It is set before TryListUpdate because the binder returns early while the
  // pointer is null.
  m_heroDataList = &conditionHeroList;
  const auto count = static_cast<int32_t>(conditionHeroList.size());
  if (ScrollContent_HeroSlotMaze* list = m_scrollContent.get()) {
    list->Reset();
    list->TryListUpdate(count);
    list->SelectedItemIndex(0);
  }
  if (LocalizeString* empty = m_emptyText.get()) empty->object().set_active(count == 0);
}

void ConditionHeroListPopup::HandleScrollContent(int32_t index, HeroSlotMaze* slot) {
  // The index is checked against the vector's present size, since the caller may have shortened it
  // after the row count was set.
  if (!slot || !m_heroDataList || index < 0 || static_cast<size_t>(index) >= m_heroDataList->size())
    return;
  const ConditionHeroData& member = (*m_heroDataList)[static_cast<size_t>(index)];
  const engine::Ref<ConditionHeroListPopup> self(this);
  slot->Init(member.hero, m_gameModeType, [self](Shared<ZKShare::Define::SHero> hero) {
    if (ConditionHeroListPopup* popup = self.get()) popup->HandleCallBack(hero);
  });
  slot->SetHpPercent(member.GetHpPercent1());
  slot->SetMpPercent(member.GetMpPercent1());
  slot->SetMateIcon(member.isMate);
  // Hero id, mate mark and mode are copied by value, so the long press needs neither the popup nor
  // the vector entry, which may have changed by then. A member without a hero record gives id 0.
  const int64_t heroID = member.hero ? member.hero->heroid : 0;
  const bool isMate = member.isMate;
  const ConditionListMode mode = m_gameModeType;
  slot->SetLongPressEvent([mode, heroID, isMate] {
    if (mode == ConditionListMode::DUNGEON) {
      HeroManagePopup* window = ConditionListHeroWindow();
      if (!window) return;
      // A long press treats a mate and an own hero differently, while a tap goes through
      // InitalizeDungeon for both.
      if (isMate) {
        window->InitalizeDungeon(heroID, false);
      } else {
        window->InitalizeHero_Dungeon(heroID, 0, true, false);
      }
    } else if (mode == ConditionListMode::MAZE) {
      // Looked up before the window is shown, so a hero that HeroManager does not find opens no
      // empty window. The tap in HandleCallBack makes no such lookup.
      if (!HeroManager::Instance()->FindHerobyHeroID(static_cast<int32_t>(heroID))) return;
      if (HeroManagePopup* window = ConditionListHeroWindow()) window->InitalizeMaze(heroID, false);
    }
  });
}

void ConditionHeroListPopup::HandleCallBack(const Shared<ZKShare::Define::SHero>& sHero) {
  if (!sHero) return;
  if (m_gameModeType == ConditionListMode::DUNGEON) {
    if (HeroManagePopup* window = ConditionListHeroWindow())
      window->InitalizeDungeon(sHero->heroid, false);
  } else if (m_gameModeType == ConditionListMode::MAZE) {
    if (HeroManagePopup* window = ConditionListHeroWindow())
      window->InitalizeMaze(sHero->heroid, false);
  }
}

void ConditionHeroListPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // The callback comes after the close, so whatever it opens follows this popup's own exit.
  if (m_exitCallBack) m_exitCallBack();
}

void ConditionHeroListPopup::Register() {
  // The rows are built from TroopTemplates::kMazeSlot, so those templates are registered together
  // with the list.
  TroopTemplates::Register();
  engine::TemplateRegistry::add("UI/Popup/ConditionHeroListPopup", BuildConditionHeroListPopup);
  GuiManager::RegisterWindow<ConditionHeroListPopup>();
}
