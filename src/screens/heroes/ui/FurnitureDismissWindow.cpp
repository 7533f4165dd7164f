/*
 * Lists the furniture that may be dismantled and keeps the player's pick from it. UpdateData fills
 * m_furnitureList for the current tab and empties m_selectList, so the pick holds pieces of the
 * listed tab alone. Taps come back from the slots as housing object ids to HandleOnSelect, which
 * changes the pick and then runs RefreshPage for texts and buttons and UpdateScroll for the rows.
 * The row handlers from InitializeScroll must be in place before the first UpdateScroll.
 * Dismissing passes the pick to a confirmation popup.
 */
#include "screens/heroes/ui/FurnitureDismissWindow.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "content/housing/HousingManager.h"
#include "model/ContentType.h"
#include "screens/housing/FurnitureDismissConfirmPopup.h"
#include "tables/registry/Common.h"
#include "tables/registry/Housing.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

// ---- FurnitureDismissSlot ----

void FurnitureDismissSlot::InitSlot(Shared<ZKShare::Define::SHousingObj> data, bool selected,
                                    std::function<void(int32_t)> callBack) {
  // Slots are bound again with other pieces, so both outcomes are written for every object here. A
  // slot that turned from a piece into the placeholder would otherwise keep its old icon or mark.
  m_data = std::move(data);
  const bool shown = m_data != nullptr;
  if (m_default) m_default->set_active(!shown);
  if (ItemInfoSlot* slot = m_slot.get()) {
    slot->object().set_active(shown);
    if (shown) slot->QuickInitFurniture(*m_data);
  }
  if (m_select) m_select->set_active(shown && selected);
  // The placeholder drops the handler it was given, which makes OnClick do nothing on it.
  m_callBack = shown ? std::move(callBack) : nullptr;
}

void FurnitureDismissSlot::OnClick() {
  if (m_callBack && m_data) m_callBack(m_data->housingobjid);
}

// ---- FurnitureDismissWindow ----

std::string FurnitureDismissWindow::TabName(TAB_TYPE tab) {
  switch (tab) {
    case TAB_TYPE::ALL:
      return "ALL";
    case TAB_TYPE::A:
      return "A";
    case TAB_TYPE::S:
      return "S";
    case TAB_TYPE::SS:
      return "SS";
    case TAB_TYPE::SSS:
      return "SSS";
  }
  return {};
}

bool FurnitureDismissWindow::IsListed(const ZKShare::Define::SHousingObj& obj, TAB_TYPE tab) {
  // A nonzero loc or state keeps a piece off all tabs, ALL included, before any table is read.
  if (obj.loc || obj.state) return false;
  const auto* furniture = TableManager::Housing::Furniture::Find(obj.tableid);
  if (!furniture || !HousingManager::IsDismissTarget(furniture->Furniture_Grade)) return false;
  if (tab == TAB_TYPE::ALL) return true;
  // Works on a copy, so the shared table row keeps its spelling. The whole string is compared:
  // "ss" becomes "SS" and matches the SS tab, but not S or SSS. The lambda takes unsigned char
  // because std::toupper is undefined for negative values other than EOF.
  std::string grade = furniture->Furniture_Grade;
  std::ranges::transform(grade, grade.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return grade == TabName(tab);
}

void FurnitureDismissWindow::InitializeWindow() {
  if (TabGroup* tabs = m_tabGroup.get()) {
    // Removing first keeps a single subscription when the window is initialized again without
    // having been disabled in between.
    tabs->RemoveEvent(this, &FurnitureDismissWindow::HandleChangeTab);
    tabs->AddEvent(this, &FurnitureDismissWindow::HandleChangeTab);
    tabs->InitGroup(0);
  }
  m_currTab = TAB_TYPE::ALL;
  UpdateData();
  RefreshPage();
  // The handlers go in before UpdateScroll, which asks the lists to update their rows through
  // them.
  InitializeScroll();
  UpdateScroll();
}

void FurnitureDismissWindow::on_disable() {
  if (TabGroup* tabs = m_tabGroup.get())
    tabs->RemoveEvent(this, &FurnitureDismissWindow::HandleChangeTab);
}

void FurnitureDismissWindow::UpdateData() {
  // The pick is cleared together with the list it was taken from. A piece picked on one tab could
  // otherwise stay in the strip, and be dismissed, while the new tab does not list it.
  m_selectList.clear();
  m_furnitureList.clear();
  for (const HousingRef& obj : HousingManager::Instance()->GetOwnHousingObjectList()) {
    // Null entries are dropped here, which is why the lookups by id and HandleOwnContent read the
    // stored references without a check.
    if (obj && IsListed(*obj, m_currTab)) m_furnitureList.push_back(obj);
  }
}

namespace {

// The furniture the player owns, the waste pieces of the housing's shown floor left out.
size_t FurnitureDismissOwnCount() {
  return static_cast<size_t>(
      std::ranges::count_if(HousingManager::Instance()->GetOwnHousingObjectList(),
                            [](const auto& obj) { return obj && !DefineHousing::IsWaste(*obj); }));
}

}  // namespace

void FurnitureDismissWindow::RefreshPage() {
  const bool picked = !m_selectList.empty();
  if (m_notice) m_notice->set_active(!picked);
  if (m_notice2) m_notice2->set_active(m_furnitureList.empty());
  if (m_scrollParent) m_scrollParent->set_active(picked);
  if (m_selectBtnText)
    m_selectBtnText->SetLocaleKey(picked ? "ui_localize_dismantle_btn_all_clear"
                                         : "ui_localize_dismantle_btn_all");
  // The first number counts the pieces on the current tab, the second all owned furniture that is
  // not waste, whatever its tab or placement. With 12 listed of 40 owned the text reads 12/40, the
  // "/40" in grey.
  if (m_furnitureCountText)
    m_furnitureCountText->SetCustomText(std::to_string(m_furnitureList.size()) +
                                        "<color=#d1d1d1>/" +
                                        std::to_string(FurnitureDismissOwnCount()) + "</color>");
  if (m_dismissBtn) m_dismissBtn->interactable = picked;
}

void FurnitureDismissWindow::InitializeScroll() {
  if (ScrollContent_FurnitureDismissSlot* strip = m_selectScrollContent.get()) {
    strip->Reset();
    strip->eventItemUpdate = [this](int32_t i, FurnitureDismissSlot* s) {
      HandleSelectContent(i, s);
    };
  }
  if (ScrollContent_FurnitureDismissSlot* own = m_ownScrollContent.get())
    own->eventItemUpdate = [this](int32_t i, FurnitureDismissSlot* s) { HandleOwnContent(i, s); };
}

void FurnitureDismissWindow::UpdateScroll() {
  // Both lists change order and number with the pick: every row is bound again.
  if (ScrollContent_FurnitureDismissSlot* own = m_ownScrollContent.get()) {
    own->itemCount(static_cast<int32_t>(m_furnitureList.size()));
    own->TryListUpdate();
  }
  if (ScrollContent_FurnitureDismissSlot* strip = m_selectScrollContent.get()) {
    // One row more than the pick, for the closing placeholder. Three picks give four rows: indices
    // 0 to 2 bind pieces, and index 3 falls past the list in HandleSelectContent and gets a null
    // piece.
    strip->itemCount(static_cast<int32_t>(m_selectList.size()) + 1);
    strip->TryListUpdate();
  }
}

void FurnitureDismissWindow::HandleSelectContent(int32_t index, FurnitureDismissSlot* slot) {
  if (!slot || index < 0) return;
  if (static_cast<size_t>(index) >= m_selectList.size()) {
    slot->InitSlot(nullptr, false, nullptr);
    return;
  }
  slot->InitSlot(m_selectList[static_cast<size_t>(index)], false,
                 [this](int32_t id) { HandleOnSelect(id); });
}

void FurnitureDismissWindow::HandleOwnContent(int32_t index, FurnitureDismissSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_furnitureList.size()) return;
  const HousingRef& obj = m_furnitureList[static_cast<size_t>(index)];
  slot->InitSlot(obj, IsPicked(obj->housingobjid), [this](int32_t id) { HandleOnSelect(id); });
}

bool FurnitureDismissWindow::IsPicked(int32_t housingObjId) const {
  return std::ranges::any_of(m_selectList, [housingObjId](const HousingRef& o) {
    return o->housingobjid == housingObjId;
  });
}

// Toggles one piece, for taps in either list. The id is looked up in the current tab's list first,
// so an id that is no longer listed changes nothing. With 7, 9, 12 picked, tapping 9 leaves 7, 12;
// tapping it again gives 7, 12, 9.
void FurnitureDismissWindow::HandleOnSelect(int32_t housingObjId) {
  const auto found = std::ranges::find_if(m_furnitureList, [housingObjId](const HousingRef& o) {
    return o->housingobjid == housingObjId;
  });
  if (found == m_furnitureList.end()) return;
  if (IsPicked(housingObjId)) {
    std::erase_if(m_selectList,
                  [housingObjId](const HousingRef& o) { return o->housingobjid == housingObjId; });
  } else {
    m_selectList.push_back(*found);
  }
  RefreshPage();
  UpdateScroll();
}

void FurnitureDismissWindow::OnClickAll() {
  // A partial pick is cleared, not completed: it takes an empty pick to select the whole tab.
  // RefreshPage chooses the button's label by the same test.
  if (!m_selectList.empty())
    m_selectList.clear();
  else
    m_selectList = m_furnitureList;
  RefreshPage();
  UpdateScroll();
}

void FurnitureDismissWindow::OnClick_Dismiss() {
  if (m_selectList.empty()) return;
  if (auto* popup = GuiManager::Instance()->Show<FurnitureDismissConfirmPopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializePopup(m_selectList);
}

void FurnitureDismissWindow::OnClick_Help() {
  const auto* help = TableManager::FindContentHelp(ContentType::Housing_dismiss);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void FurnitureDismissWindow::HandleChangeTab(int32_t tab) {
  m_currTab = static_cast<TAB_TYPE>(tab);
  UpdateData();
  RefreshPage();
  UpdateScroll();
}
