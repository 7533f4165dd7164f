/*
 * Builds the three effect popups in code and fills their lists row by row. Each InitPopup binds a
 * handler to its list, stores the data in members and then gives the list a row count; the list
 * calls back with an index and a row, and the handler draws that entry. The data has to be stored
 * before the count is given, because the handlers read the members at call time. The summary opens
 * the other two popups, and Register makes the templates and window classes known.
 */
#include "screens/housing/HousingEffectPopup.h"

#include <algorithm>
#include <tuple>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "screens/housing/HousingEffectEntity.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingFloorTemplates.h"
#include "tables/registry/Housing.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;
using PieceList = HousingEffectDetailPopup::PieceList;

HousingManager& EffectHousing() { return *HousingManager::Instance(); }

constexpr const char* kFloorButtonRow = "UI/Slot/HousingEffectFloorButton";

// Connects a list's row callback to a member function of the popup. The lambda holds a Ref and
// looks the popup up on each call, so a callback that comes after the popup is gone does nothing.
// Binding again assigns over the earlier callback, which lets InitPopup run repeatedly without
// drawing a row twice.
template <class L, class P, class Row>
void BindRows(L* list, P* popup, void (P::*handle)(int32_t, Row*)) {
  list->eventItemUpdate = [self = engine::Ref<P>(popup), handle](int32_t index, Row* row) {
    if (P* shown = self.get()) (shown->*handle)(index, row);
  };
}

// The frame, title and close button shared by the three popups. P must have an OnExit, which the
// close button calls.
template <class P>
SceneObject* EffectFrame(SceneObject& root, P* popup, const char* titleKey) {
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1300});
  Label(*frame, "Title", {0, 590}, {700, 80})->SetLocaleKey(titleKey);
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {430, 590}, popup, &P::OnExit,
                                  "ui_localize_Close");
  return frame;
}

void BuildSummaryPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingEffectPopup>();
  SceneObject* frame = EffectFrame(root, popup, "ui_housing_effect");
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingEffectEntity>(
      *frame, "Effects", {0, 40}, {940, 1000}, HousingEffectEntity::kTemplate, 1);
  PopupTemplates::ButtonWithLabel(*frame, "Limit", {-200, -560}, popup,
                                  &HousingEffectPopup::OnClickLimit, "ui_housing_effect_limit");
  PopupTemplates::ButtonWithLabel(*frame, "Detail", {200, -560}, popup,
                                  &HousingEffectPopup::OnClickDetail, "ui_housing_effect_detail");
}

void BuildLimitPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingLimitEffectPopup>();
  SceneObject* frame = EffectFrame(root, popup, "ui_housing_effect_limit");
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingEffectEntity>(
      *frame, "Limits", {0, -40}, {940, 1120}, HousingEffectEntity::kTemplate, 1);
}

void BuildDetailPopup(SceneObject& root) {
  auto* popup = root.add_component<HousingEffectDetailPopup>();
  SceneObject* frame = EffectFrame(root, popup, "ui_housing_effect_detail");
  auto* floors = PopupTemplates::ScrollList<ScrollContent_HousingFloorButton>(
      *frame, "Floors", {0, 470}, {940, 100}, kFloorButtonRow, 1);
  // The list helper is shared with the vertical lists, so the floor filter sets its sideways
  // direction afterwards.
  floors->scrollType = ScrollContent<>::ScrollType::Horizontal;
  popup->m_floorButtonScrollContent = floors;
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HousingEffectDetailEntity>(
      *frame, "Pieces", {0, -90}, {940, 1020}, HousingEffectDetailEntity::kTemplate, 1);
}

void BuildFloorButtonRow(SceneObject& root) { HousingFloorTemplates::BuildFloorButtonOn(root); }

}  // namespace

// ---- The summary -------------------------------------------------------------------------------

void HousingEffectPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  ScrollContent_HousingEffectEntity* list = m_scrollContent.get();
  if (list) BindRows(list, this, &HousingEffectPopup::HandleScrollContent);
  HousingManager& housing = EffectHousing();
  // The two lists are kept in members so that the count given below and the rows drawn later come
  // from the same data. With 3 content bonuses and 2 hero-stat bonuses the list gets 5 rows.
  m_effectList = housing.GetEffectList();
  m_ingameEffectList = housing.GetIngameEffectList();
  if (!list) return;
  // The content list may be empty as a pointer too; it then counts as 0 and the hero-stat bonuses
  // start at row 0.
  const size_t contents = m_effectList ? m_effectList->size() : 0;
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(contents + m_ingameEffectList.size()));
}

void HousingEffectPopup::HandleScrollContent(int32_t index, HousingEffectEntity* row) {
  if (!row || index < 0) return;
  const auto i = static_cast<size_t>(index);
  const size_t contents = m_effectList ? m_effectList->size() : 0;
  // With 3 content bonuses, row 2 is the last of them and row 3 becomes hero-stat bonus 3 - 3 = 0.
  // The subtraction cannot wrap below zero, because it is reached only when i is at least
  // contents.
  if (i < contents) {
    if (const auto& effect = (*m_effectList)[i]) row->InitEntity(*effect);
  } else if (i - contents < m_ingameEffectList.size()) {
    row->InitEntity(m_ingameEffectList[i - contents]);
  }
}

void HousingEffectPopup::OnClickLimit() {
  // Show can return null, so the popup is filled only when there is one.
  if (auto* limit = GuiManager::Instance()->Show<HousingLimitEffectPopup>(
          GuiManager::ELayerType::Front, true))
    limit->InitPopup();
}

void HousingEffectPopup::OnClickDetail() {
  if (auto* detail = GuiManager::Instance()->Show<HousingEffectDetailPopup>(
          GuiManager::ELayerType::Front, true))
    detail->InitPopup();
}

void HousingEffectPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- The cap list ------------------------------------------------------------------------------

void HousingLimitEffectPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  ScrollContent_HousingEffectEntity* list = m_scrollContent.get();
  if (list) BindRows(list, this, &HousingLimitEffectPopup::HandleScrollContent);
  // Fetched before the list is tested, so m_dataList is current even when the template has no
  // list.
  m_dataList = TableManager::Housing::Effect::FindEffectTypeAll();
  if (!list) return;
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(m_dataList.size()));
}

void HousingLimitEffectPopup::HandleScrollContent(int32_t index, HousingEffectEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_dataList.size()) return;
  if (const auto& type = m_dataList[static_cast<size_t>(index)]) row->InitEntity(*type);
}

void HousingLimitEffectPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- The piece list ----------------------------------------------------------------------------

PieceList HousingEffectDetailPopup::PlacedEffectPieces(const PieceList& pieces) {
  struct Keyed {
    Shared<ZKShare::Define::SHousingObj> piece;
    int32_t rank;
  };
  std::vector<Keyed> keyed;
  for (const auto& piece : pieces) {
    // Pieces without a location are not placed. The test also protects the sort below, which reads
    // loc without checking it.
    if (!piece || !piece->loc) continue;
    const auto* row = TableManager::Housing::Furniture::Find(piece->tableid);
    if (!row || !DefineHousing::IsEffectfurniture(*row)) continue;
    // The rank is worked out once per piece here, not in every comparison of the sort.
    keyed.push_back({piece, DefineHousing::GradeRank(row->Furniture_Grade)});
  }
  // Tuples compare from left to right, and negating a value turns its order round. On one floor,
  // ranks 5 and 3 become -5 and -3, so rank 5 comes first; level is looked at only when floor and
  // rank are equal. The housing object id at the end settles pieces that agree in everything else,
  // so their order does not change between refreshes.
  std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
    const auto& p = *a.piece;
    const auto& q = *b.piece;
    return std::tuple(p.loc->floor, -a.rank, -p.lv, p.tableid, p.housingobjid) <
           std::tuple(q.loc->floor, -b.rank, -q.lv, q.tableid, q.housingobjid);
  });
  PieceList sorted;
  sorted.reserve(keyed.size());
  for (Keyed& k : keyed) sorted.push_back(std::move(k.piece));
  return sorted;
}

PieceList HousingEffectDetailPopup::OnFloor(const PieceList& pieces, int32_t floor) {
  // Floor 0 is the filter's row for the whole house, not a real floor, so it returns before any
  // floor is compared.
  if (floor == 0) return pieces;
  PieceList shown;
  for (const auto& piece : pieces) {
    if (piece && DefineHousing::EqualFloor(*piece, floor)) shown.push_back(piece);
  }
  return shown;
}

void HousingEffectDetailPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (auto* list = m_scrollContent.get())
    BindRows(list, this, &HousingEffectDetailPopup::HandleScrollContent);
  // Set before the floor buttons are drawn, because their handler compares each row with it to
  // find the checked one.
  m_checkFloor = 0;
  if (auto* floors = m_floorButtonScrollContent.get()) {
    BindRows(floors, this, &HousingEffectDetailPopup::HandleScrollContentFloorButton);
    // Row 0 for all floors, then one row per floor of the house.
    floors->Reset();
    // A row's index is the floor it stands for, so a house of 3 floors gets 4 rows, 0 to 3.
    floors->TryListUpdate(TableManager::Housing::Floor::MaxFloor() + 1);
  }
  // The player's own pieces, whose effects the hero stats show, in a visited house too.
  m_objList = PlacedEffectPieces(EffectHousing().GetOwnHousingObjectList());
  if (auto* list = m_scrollContent.get()) list->Reset();
  UpdatePage();
}

// Filters the stored list again without fetching or sorting, so a floor change works on the pieces
// taken when InitPopup last ran.
void HousingEffectDetailPopup::UpdatePage() {
  m_showList = OnFloor(m_objList, m_checkFloor);
  if (auto* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_showList.size()));
}

void HousingEffectDetailPopup::HandleScrollContent(int32_t index, HousingEffectDetailEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_showList.size()) return;
  row->InitEntity(m_showList[static_cast<size_t>(index)]);
}

void HousingEffectDetailPopup::HandleScrollContentFloorButton(int32_t index,
                                                              HousingFloorButton* button) {
  if (!button) return;
  const bool checked = index == m_checkFloor;
  // The index is passed as the floor and comes back through the tap action. The action holds a Ref
  // to the popup, so a tap that arrives after the popup is gone is dropped.
  button->InitButton(index, checked ? kCheckedFloorColor : engine::Color{}, checked,
                     [self = engine::Ref<HousingEffectDetailPopup>(this)](int32_t floor) {
                       if (HousingEffectDetailPopup* popup = self.get())
                         popup->OnClickChangeFloor(floor);
                     });
}

void HousingEffectDetailPopup::OnClickChangeFloor(int32_t floor) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  // The floor is stored first, since both the piece filter and the redraw of the buttons read it.
  m_checkFloor = floor;
  UpdatePage();
  // The highlight moves to the chosen row.
  if (auto* floors = m_floorButtonScrollContent.get()) floors->TryListUpdate();
}

void HousingEffectDetailPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HousingEffectPopup::Register() {
  // The rows' templates are registered together with the popups, whose lists name them by template
  // path.
  HousingEffectEntity::Register();
  HousingEffectDetailEntity::Register();
  engine::TemplateRegistry::add(kFloorButtonRow, BuildFloorButtonRow);
  engine::TemplateRegistry::add("UI/Popup/HousingEffectPopup", BuildSummaryPopup);
  engine::TemplateRegistry::add("UI/Popup/HousingLimitEffectPopup", BuildLimitPopup);
  engine::TemplateRegistry::add("UI/Popup/HousingEffectDetailPopup", BuildDetailPopup);
  GuiManager::RegisterWindow<HousingEffectPopup>().method("InitPopup",
                                                          &HousingEffectPopup::InitPopup);
  GuiManager::RegisterWindow<HousingLimitEffectPopup>().method("InitPopup",
                                                               &HousingLimitEffectPopup::InitPopup);
  GuiManager::RegisterWindow<HousingEffectDetailPopup>().method(
      "InitPopup", &HousingEffectDetailPopup::InitPopup);
}
