#include "screens/housing/HousingInfoSlot.h"

#include <string>
#include <utility>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "engine/core/scene_object.h"
#include "tables/registry/Housing.h"
#include "ui/popups/PopupTemplates.h"

void HousingInfoSlot::InitSlot(int32_t tableId, std::function<void(int32_t)> onClick) {
  m_tableId = tableId;
  m_onClick = std::move(onClick);
  const auto* row = TableManager::Housing::Furniture::Find(tableId);
  if (AtlasImage* image = m_image.get()) {
    image->SetImage(AtlasType::UIHOUSING,
                    row ? HousingManager::GetFurnitureIcon(row->FurnitureImage, false) : "");
  }
  if (LocalizeString* name = m_name.get()) {
    if (row) {
      name->SetLocaleKey(row->FurnitureName);
    } else {
      name->SetCustomText("");
    }
  }
  if (LocalizeString* grade = m_grade.get()) grade->SetCustomText(row ? row->Furniture_Grade : "");
  if (engine::SceneObject* mark = m_effectNotice.get())
    mark->set_active(row && DefineHousing::IsEffectfurniture(*row));
  if (engine::SceneObject* mark = m_interactionNotice.get())
    mark->set_active(row && row->Furniture_Interaction);
}

void HousingInfoSlot::InitCP(int64_t amount) {
  m_tableId = 0;
  m_onClick = nullptr;
  if (AtlasImage* image = m_image.get()) image->SetImage(AtlasType::UIICON, "VipPoint_Big1");
  if (LocalizeString* name = m_name.get()) name->SetCustomText(std::to_string(amount));
  if (LocalizeString* grade = m_grade.get()) grade->SetCustomText("");
  if (engine::SceneObject* mark = m_effectNotice.get()) mark->set_active(false);
  if (engine::SceneObject* mark = m_interactionNotice.get()) mark->set_active(false);
}

void HousingInfoSlot::OnClick() {
  if (m_onClick) m_onClick(m_tableId);
}

namespace HousingWidgets {

using PopupTemplates::Child;
using PopupTemplates::Label;

AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

AmountSlot* Amount(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {240, 60});
  auto* slot = o->add_component<AmountSlot>();
  slot->m_icon = Picture(*o, "Icon", {-80, 0}, {50, 50});
  slot->m_amount = Label(*o, "Amount", {30, 0}, {160, 50});
  return slot;
}

HousingInfoSlot* BuildInfoSlot(engine::SceneObject& root, engine::ui::Vec2 size) {
  auto* slot = root.add_component<HousingInfoSlot>();
  engine::SceneObject* tap = Child(root, "Tap", {0, 0}, size);
  tap->add_component<engine::ui::Image>()->color = {1, 1, 1, 0.05f};
  slot->m_button = tap->add_component<engine::ui::Button>();
  slot->m_button->on_click.add(slot, &HousingInfoSlot::OnClick);
  slot->m_image = Picture(root, "Image", {0, size.y * 0.1f}, {size.x * 0.7f, size.y * 0.6f});
  slot->m_name = Label(root, "Name", {0, -size.y * 0.35f}, {size.x, 40});
  slot->m_grade = Label(root, "Grade", {-size.x * 0.35f, size.y * 0.4f}, {60, 40});
  slot->m_effectNotice = Child(root, "Effect", {size.x * 0.35f, size.y * 0.4f}, {40, 40});
  slot->m_interactionNotice =
      Child(root, "Interaction", {size.x * 0.35f, size.y * 0.25f}, {40, 40});
  return slot;
}

}  // namespace HousingWidgets
