/*
 * Builds the furniture preview from the housing tables. Show empties the housing pool's live
 * items, filters the rows by id and type, then dresses one pooled piece per remaining row with its
 * footprint, an id label and a width for the row layout. BuildHousingDebugPopup creates the
 * controls and containers Show reads, and Register ties that builder to the template path.
 */
#include "screens/devtools/HousingDebugPopup.h"

#include <algorithm>
#include <limits>
#include <string>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingObjectSpace.h"
#include "screens/housing/HousingTileSpace.h"
#include "tables/registry/Housing.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

int32_t HousingDebugPopup::RangeStart(const std::string& text) {
  return engine::parse_int32(text).value_or(0);
}

// Leaving both fields empty therefore selects the whole table, as the start becomes 0 and the end
// the largest int32.
int32_t HousingDebugPopup::RangeEnd(const std::string& text) {
  const int32_t end = engine::parse_int32(text).value_or(0);
  return end == 0 ? std::numeric_limits<int32_t>::max() : end;
}

float HousingDebugPopup::FootprintWidth(int32_t minX, int32_t maxX) {
  // Zero is always drawn into the range: X from -1 to 2 spans 3 intervals, X from 2 to 5 spans 5,
  // and a lone cell at 0 is raised to 1. The subtraction is done in 64 bits so that extreme values
  // can't overflow.
  const int64_t span = static_cast<int64_t>(std::max(maxX, 0)) - std::min(minX, 0);
  return DefineHousing::SPACEINTERVAL.x * static_cast<float>(std::max<int64_t>(1, span));
}

void HousingDebugPopup::Show() {
  // Comes before any piece is requested, so the pieces of the previous preview are available for
  // reuse and don't remain in the row beside the new ones.
  ObjectPoolManager::Instance()->ReturnAllPoolItems(AssetBundleType::Prefab_UI_Housing);
  const int32_t start = RangeStart(m_startId ? m_startId->text() : std::string());
  const int32_t end = RangeEnd(m_endId ? m_endId->text() : std::string());
  engine::SceneObject* parent = m_parent.get();
  if (!parent) return;
  HousingManager* housing = HousingManager::Instance();
  for (const auto& row : TableManager::Housing::Furniture::FindAll()) {
    // Both ends of the range are inclusive.
    if (!row || row->FurnitureID < start || row->FurnitureID > end) continue;
    // The type is upper-cased before it is compared with the keys, so the casing used in the table
    // doesn't matter.
    const std::string type = engine::to_upper_ascii(row->FurnitureType);
    if (type == DefineHousing::TILE_KEY || type == DefineHousing::WALLPAPER_KEY) continue;
    HousingObjectBase* piece = housing->GetPoolObjectBase<HousingObjectBase>(row->FurniturePrefab);
    if (!piece) continue;  // no template of that name: the row is skipped
    engine::SceneObject& obj = piece->object();
    obj.set_parent(parent, false);
    // A pooled piece may still carry the position of its last use.
    obj.transform().set_local_position({0, 0, 0});
    piece->InitObject(row->FurnitureID);
    // The set-up takes the row's stored layer: the preview lays every piece on the carpet layer
    // after it.
    piece->m_layer = DefineHousing::LAYER::CARPET;
    piece->Debug_ShowSpace();

    engine::ui::Text* label = nullptr;
    // A piece that was labelled by an earlier Show keeps that label as a child when it is pooled.
    // Looking for a text first reuses it; copying the template every time would stack a new label
    // on the piece with each preview.
    const auto texts = obj.components_in_children<engine::ui::Text>(true);
    if (!texts.empty()) {
      label = texts.front();
    } else if (engine::ui::Text* instance = m_furnitureIdInstance.get()) {
      engine::SceneObject* copy = engine::copy_object(instance->object(), instance->object().name(),
                                                      &obj, engine::Placement::Local);
      label = copy ? copy->get_component<engine::ui::Text>() : nullptr;
    }
    if (label) {
      label->set_text(std::to_string(row->FurnitureID));
      label->transform().set_local_position({0, kLabelY, 0});
      label->transform().set_local_scale({1, 1, 1});
      // The template label is kept inactive, so a fresh copy has to be switched on here.
      label->object().set_active(true);
    }

    // Both bounds start at 0, so a piece without a footprint still gets the width of one interval.
    int32_t minX = 0, maxX = 0;
    if (const HousingObjectSpace* space = piece->Debug_GetSpace()) {
      for (const DefineHousing::Point& point : space->GetSpacePointList(false)) {
        maxX = std::max(maxX, point.x);
        minX = std::min(minX, point.x);
      }
    }
    // Only the width is changed; the horizontal layout places neighbours by it, and the height
    // stays that of the piece.
    engine::ui::rect_of(obj).size_delta.x = FootprintWidth(minX, maxX);
  }
}

namespace {

void BuildHousingDebugPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<HousingDebugPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1060, 1800});
  frame->add_component<engine::ui::Image>();
  popup->m_startId = PopupTemplates::InputBox(*frame, "StartId", {-300, 800}, {300, 80});
  popup->m_endId = PopupTemplates::InputBox(*frame, "EndId", {50, 800}, {300, 80});
  PopupTemplates::ButtonWithLabel(*frame, "Show", {380, 800}, popup, &HousingDebugPopup::Show);
  LocalizeString* closeLabel = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {480, 880}, &closeLabel)->on_click.add([popup] {
    popup->OnExit();
  });
  engine::SceneObject* row = Child(*frame, "Previews", {0, 0}, {1040, 1500});
  row->add_component<engine::ui::HorizontalLayout>();
  popup->m_parent = row;
  // The label template sits in the frame and not in the preview row, and is hidden, so it neither
  // takes a place in the layout nor shows by itself.
  engine::SceneObject* id = Child(*frame, "IdLabel", {0, 0}, {200, 60});
  popup->m_furnitureIdInstance = id->add_component<engine::ui::Text>();
  id->set_active(false);
}

}  // namespace

void HousingDebugPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingDebugPopup", BuildHousingDebugPopup);
  GuiManager::RegisterWindow<HousingDebugPopup>();
}
