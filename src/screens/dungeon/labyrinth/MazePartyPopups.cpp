/*
 * Builds and fills two labyrinth popups: one lists the whole party, the other lists the members
 * that a recovery item can help and uses that item. Register adds their templates and offers
 * InitializeMazePopup by name, which binds the row callback and sizes the list. Rows are then
 * drawn on request, both popups sharing MazeBindPartySlot. The party belongs to MazeManager: the
 * first popup reads it again for each row, while the second keeps pointers into it. Leaving either
 * one raises MazeWindow::OnResetIcon.
 */
#include "screens/dungeon/labyrinth/MazePartyPopups.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;

// Fills a party row: the member in the labyrinth's mode, its HP and MP bars and the mate mark.
// With `tappable`, a tap opens the labyrinth's hero view over the party. A long press opens a
// mate in the labyrinth's hero view and an own hero in the ordinary one.
void MazeBindPartySlot(HeroSlotMaze& slot, const ConditionHeroData& member, bool tappable) {
  // The callbacks below capture this id by value and not the member, so a later tap does not
  // depend on the party record still being in place. A member without a hero gives id 0.
  const int64_t heroID = member.hero ? member.hero->heroid : 0;
  // Left empty when the row is not tappable, and Init then receives a function with no target.
  std::function<void(Shared<ZKShare::Define::SHero>)> tap;
  if (tappable)
    tap = [heroID](Shared<ZKShare::Define::SHero>) {
      HeroManagePopup::Open("InitalizeMaze", {heroID, true});
    };
  slot.Init(member.hero, Battle::GameModeType::MAZE, std::move(tap));
  slot.SetHpPercent(member.GetHpPercent1());
  slot.SetMpPercent(member.GetMpPercent1());
  slot.SetMateIcon(member.isMate);
  slot.SetLongPressEvent([heroID, mate = member.isMate] {
    if (mate)
      HeroManagePopup::Open("InitalizeMaze", {heroID, true});
    else
      HeroManagePopup::Open("InitalizeHero", {heroID, int64_t{0}, false, false});
  });
}

ScrollContent_HeroSlotMaze* MazePartyList(SceneObject& frame, engine::ui::Vec2 pos,
                                          engine::ui::Vec2 size) {
  return PopupTemplates::ScrollList<ScrollContent_HeroSlotMaze>(frame, "List", pos, size,
                                                                TroopTemplates::kMazeSlot, 4);
}

void BuildMazeHeroListPopup(SceneObject& root) {
  auto* popup = root.add_component<MazeHeroListPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1100});
  PopupTemplates::Label(*frame, "Title", {0, 480}, {760, 90})
      ->SetLocaleKey("ui_localize_maze_party");
  popup->m_scrollContent = MazePartyList(*frame, {0, -20}, {800, 860});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 480}, &label)
      ->on_click.add(popup, &MazeHeroListPopup::OnExit);
}

void BuildMazePerfumePopup(SceneObject& root) {
  auto* popup = root.add_component<MazePerfumePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1100});
  PopupTemplates::Label(*frame, "Title", {0, 480}, {760, 90})
      ->SetLocaleKey("ui_localize_maze_perfume");
  popup->m_scrollContent = MazePartyList(*frame, {0, 60}, {800, 600});
  // Lies at the same position as the list, and InitializePerfumeTargetList shows it only when
  // there is no one to list.
  popup->m_emptyText = PopupTemplates::Label(*frame, "Empty", {0, 60}, {700, 80});
  popup->m_emptyText->SetLocaleKey("ui_Popup_Maze_Item_Recovery_Empty");
  SceneObject* icon = PopupTemplates::Child(*frame, "Icon", {-300, -320}, {100, 100});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_perfumeIcon = icon->add_component<AtlasImage>();
  popup->m_perfumeAmountText = PopupTemplates::Label(*frame, "Amount", {-300, -400}, {160, 50});
  popup->m_perfumeDesc = PopupTemplates::Label(*frame, "Desc", {80, -330}, {560, 140});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Use", {0, -470}, &label)
      ->on_click.add(popup, &MazePerfumePopup::OnClickActive);
  // Has to come before the next button is made, because that call reuses the variable for its own
  // label.
  label->SetLocaleKey("ui_localize_use");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 480}, &label)
      ->on_click.add(popup, &MazePerfumePopup::OnExit);
}

MazeManager& MazeParty() { return *MazeManager::Instance(); }

}  // namespace

// ---- MazeHeroListPopup ----

void MazeHeroListPopup::OnLeave() {
  // Without its callback the list can no longer ask this popup for rows after it has been left.
  if (ScrollContent_HeroSlotMaze* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  MazeWindow::OnResetIcon.raise();
}

void MazeHeroListPopup::InitializeMazePopup() {
  ScrollContent_HeroSlotMaze* list = m_scrollContent.get();
  if (!list) return;
  // Bound before the update below, so rows requested during it are already filled.
  list->eventItemUpdate = [self = engine::Ref<MazeHeroListPopup>(this)](int32_t index,
                                                                        HeroSlotMaze* slot) {
    if (MazeHeroListPopup* popup = self.get()) popup->HandleScrollContent(index, slot);
  };
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(MazeParty().GetMazeHeroDataList().size()));
}

void MazeHeroListPopup::HandleScrollContent(int32_t index, HeroSlotMaze* slot) {
  // The party is fetched anew for each row and the index checked against its present size, so a
  // row beyond a party that has shrunk is ignored.
  const auto& party = MazeParty().GetMazeHeroDataList();
  if (!slot || index < 0 || static_cast<size_t>(index) >= party.size()) return;
  MazeBindPartySlot(*slot, party[static_cast<size_t>(index)], true);
}

// ---- MazePerfumePopup ----

void MazePerfumePopup::OnLeave() {
  if (ScrollContent_HeroSlotMaze* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  MazeWindow::OnResetIcon.raise();
}

void MazePerfumePopup::InitializeMazePopup() {
  ScrollContent_HeroSlotMaze* list = m_scrollContent.get();
  if (list) {
    list->eventItemUpdate = [self = engine::Ref<MazePerfumePopup>(this)](int32_t index,
                                                                         HeroSlotMaze* slot) {
      if (MazePerfumePopup* popup = self.get()) popup->HandleScrollContent(index, slot);
    };
  }
  // Without the system row the description shows zeros, and the rest of the popup is still filled.
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  if (LocalizeString* desc = m_perfumeDesc.get())
    desc->SetLocaleKey("ui_Popup_Maze_Item_Recovery_Desc",
                       {std::to_string(basic ? basic->TiersReviverCount : 0),
                        std::to_string(basic ? basic->TiersHpRecover : 0)});
  // Must run before the list is updated, since the number of rows is the size of the target list
  // built here.
  InitializePerfumeTargetList();
  UpdatePerfume();
  if (list) {
    list->Reset();
    list->TryListUpdate(static_cast<int32_t>(m_mazeHeroDataList.size()));
  }
}

// Selects the members at or above the minimum level whose HP is not full. With a minimum of 50, a
// hero of level 49 is left out and one of level 50 is kept. Without the system row the minimum is
// 0.
void MazePerfumePopup::InitializePerfumeTargetList() {
  m_mazeHeroDataList.clear();
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  const int32_t minLevel = basic ? basic->MazeHealItemLv : 0;
  for (const ConditionHeroData& member : MazeParty().GetMazeHeroDataList()) {
    if (!member.hero || member.hero->level < minLevel) continue;
    // Only the exact full value is excluded, so a member at 0 stays in the list.
    if (member.hpPercent == ZKShare::Define::GameValue::MAX_HP_RATIO) continue;
    // Stores the address of the manager's own record, good only while the manager does not resize
    // or replace its party list. Code that changes the party while this popup is open has to build
    // the targets again.
    m_mazeHeroDataList.push_back(&member);
  }
  if (LocalizeString* empty = m_emptyText.get())
    empty->object().set_active(m_mazeHeroDataList.empty());
}

namespace {

// The icon, count and name all go through this id, so they describe the same item. It is 0 when
// the system row is missing.
int32_t MazePerfumeItemID() {
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  return basic ? basic->MazeHealItem : 0;
}

int64_t MazePerfumeCount() {
  const Shared<ZKShare::Define::SItem> owned =
      ItemManager::Instance()->GetItem(MazePerfumeItemID());
  // An item the player does not own has no stack and counts as 0.
  return owned ? owned->count : 0;
}

std::string MazePerfumeName() {
  // An id without a name gives an empty string, which the toasts then insert in place of the name.
  const std::string* name = TableManager::Item::FindName(MazePerfumeItemID());
  return name ? Localize::TextOrKey(*name) : std::string();
}

}  // namespace

// An unknown item clears the sprite name but still shows a count, so the two parts of the display
// do not depend on each other.
void MazePerfumePopup::UpdatePerfume() {
  const TableData::TableData_Item* row = TableManager::Item::Find(MazePerfumeItemID());
  if (AtlasImage* icon = m_perfumeIcon.get())
    icon->SetAtlas(AtlasType::UIICON, row ? row->UISmallIcon : std::string());
  if (LocalizeString* amount = m_perfumeAmountText.get())
    amount->SetCustomText(Helper_Currency::ChangeMeasureToNumber(MazePerfumeCount()));
}

// The index is checked against the filtered targets, not the party, so row 0 may be the party's
// third member. These rows are not tappable, but a long press still opens the hero.
void MazePerfumePopup::HandleScrollContent(int32_t index, HeroSlotMaze* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_mazeHeroDataList.size()) return;
  if (const ConditionHeroData* member = m_mazeHeroDataList[static_cast<size_t>(index)])
    MazeBindPartySlot(*slot, *member, false);
}

// When the manager does not allow the use, the tap does nothing and the popup stays open.
// Otherwise the toast, the request, the sound and the closing follow at once, without waiting for
// an answer.
void MazePerfumePopup::OnClickActive() {
  if (!MazeParty().GetIsUsePerfume()) return;
  GuiManager* gui = GuiManager::Instance();
  // The count is read again at the tap, not taken from the number on display. With none left the
  // player gets a toast and the popup stays open.
  if (MazePerfumeCount() <= 0) {
    gui->ShowToastMessage("Toast_Maze_Item_Recovery_Not_Carry", 1.0f, {MazePerfumeName()});
    return;
  }
  gui->ShowToastMessage("Toast_Maze_Item_Recovery_Use", 1.0f, {MazePerfumeName()});
  MazeParty().Send_UsePerfume();
  // The sound is skipped during shutdown, so the audio manager is not asked for when it may be
  // gone.
  if (!AudioManager::IsQuitting())
    AudioManager::Instance()->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, "Hit_Heal", false,
                                   false, 1.0f);
  // Closing here means the targets, chosen by the HP before the use, do not stay on screen after
  // it.
  OnExit();
}

namespace MazePartyPopups {

// Has to run before either popup is opened by its key, because it supplies the row template, the
// popup templates and the named methods.
void Register() {
  // The party rows are the troop editor's labyrinth slots.
  TroopTemplates::Register();
  engine::TemplateRegistry::add("UI/Popup/MazeHeroListPopup", BuildMazeHeroListPopup);
  engine::TemplateRegistry::add("UI/Popup/MazePerfumePopup", BuildMazePerfumePopup);
  // Both windows use the same method name, so a caller can open either one in the same way and
  // change only the window.
  GuiManager::RegisterWindow<MazeHeroListPopup>().method("InitializeMazePopup",
                                                         &MazeHeroListPopup::InitializeMazePopup);
  GuiManager::RegisterWindow<MazePerfumePopup>().method("InitializeMazePopup",
                                                        &MazePerfumePopup::InitializeMazePopup);
}

}  // namespace MazePartyPopups
