/*
 * Builds the region popup's four rows and binds each to a server region. The builder stores the
 * rows in order, and InitializePopup later finds a region's row from its enum value, so the two
 * must agree on that order.
 */
#include "screens/options/RegionSelectPopup.h"

#include <string>

#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiManager.h"

void RegionSelectPopup::InitializePopup() {
  for (ServerRegion region : {ServerRegion::ASIA1, ServerRegion::ASIA2, ServerRegion::NORTHAMERICA,
                              ServerRegion::EUROPE}) {
    // Region values count from 1 and rows from 0, so value 2 takes row 1. A region past the last
    // row is skipped.
    const size_t row = static_cast<size_t>(region) - 1;
    if (m_liSelectEntity.size() <= row) continue;
    if (RegionSelectEntity* entity = m_liSelectEntity[row].get()) {
      const std::string name = engine::to_lower_ascii(engine::enum_name(region));
      entity->InitializeEntity("ui_localize_server_local_" + name, region);
    }
  }
}

namespace {

void BuildRegionSelectPopup(engine::SceneObject& root) {
  // The dimming background closes nothing: the popup answers through its rows.
  auto* popup = PopupTemplates::DimmedWindow<RegionSelectPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {700, 600});
  frame->add_component<engine::ui::Image>();
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Region" + std::to_string(i + 1);
    // Centres fall at 180, 60, -60 and -180; rows 100 high then leave gaps of 20.
    engine::SceneObject* row =
        PopupTemplates::Child(*frame, name.c_str(), {0, 180.0f - 120.0f * i}, {560, 100});
    row->add_component<engine::ui::Image>();
    auto* back = row->add_component<AtlasImage>();
    back->SetType(AtlasType::UICOMMON);
    auto* entity = row->add_component<RegionSelectEntity>();
    entity->m_BackImage = back;
    entity->m_ServerName = PopupTemplates::Label(*row, "Name", {0, 0}, {520, 80});
    auto* button = row->add_component<engine::ui::Button>();
    button->on_click.add(entity, &RegionSelectEntity::OnClick_Button);
    // The position in this list is what ties a row to its region.
    popup->m_liSelectEntity.emplace_back(entity);
  }
}

}  // namespace

void RegionSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RegionSelectPopup", BuildRegionSelectPopup);
  GuiManager::RegisterWindow<RegionSelectPopup>();
}
