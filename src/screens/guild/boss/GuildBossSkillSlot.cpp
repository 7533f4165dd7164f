/*
 * Shows one boss skill as an icon with a tooltip, in one of two looks chosen by the skill's atlas.
 * Build creates the widgets; InitSlot hands the skill rows to the tooltip and then lets SetIcon
 * choose between the framed sprite and the fixed image.
 */
#include "screens/guild/boss/GuildBossSkillSlot.h"

#include "engine/base/enum.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"

void GuildBossSkillSlot::InitSlot(int32_t /*slotIndex*/,
                                  const TableData::TableData_Skillbase* skillBase,
                                  const TableData::TableData_Skilllv* skillLevelData,
                                  int32_t skillLevel) {
  if (TooltipData_Skill* tooltip = m_tooltipSkillData.get()) {
    tooltip->SetData(skillBase, skillLevelData, skillLevel, [this](bool shown) {
      if (engine::SceneObject* select = m_select.get()) select->set_active(shown);
    });
  }
  if (skillBase) SetIcon(skillBase->AtlasType, skillBase->IconName);
}

void GuildBossSkillSlot::SetIcon(const std::string& type, const std::string& name) {
  AtlasImage* icon = m_icon.get();
  engine::SceneObject* fixed = m_strongIcon.get();
  engine::SceneObject* frame = m_freamParent.get();
  if (!icon || !fixed || !frame) return;
  // Everything is hidden first, because a slot can be filled again for another skill and may still
  // show the other look.
  icon->object().set_active(false);
  fixed->set_active(false);
  frame->set_active(false);
  const AtlasType* parsed = engine::enum_table<AtlasType>().find(type);
  // A name the enum does not know becomes NONE, which takes the framed path like other atlases
  // that are not UIICON.
  const AtlasType atlas = parsed ? *parsed : AtlasType::NONE;
  if (atlas == AtlasType::UIICON) {
    fixed->set_active(true);
    return;
  }
  frame->set_active(true);
  icon->object().set_active(true);
  icon->SetImage(atlas, name);
  // Has to follow SetImage, whose outcome it asks about. The frame stays visible without its icon.
  if (icon->IsLastedMissing()) icon->object().set_active(false);
}

GuildBossSkillSlot* GuildBossSkillSlot::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* slot = root.add_component<GuildBossSkillSlot>();
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {120, 120});
  frame->add_component<engine::ui::Image>();
  slot->m_freamParent = frame;
  // The icon is a child of the frame and hides with it, while the fixed image and the highlight
  // hang on the root.
  engine::SceneObject* icon = Child(*frame, "Icon", {0, 0}, {100, 100});
  icon->add_component<engine::ui::Image>();
  slot->m_icon = icon->add_component<AtlasImage>();
  engine::SceneObject* fixed = Child(root, "Strong", {0, 0}, {120, 120});
  fixed->add_component<engine::ui::Image>();
  slot->m_strongIcon = fixed;
  engine::SceneObject* select = Child(root, "Select", {0, 0}, {130, 130});
  select->add_component<engine::ui::Image>();
  select->set_active(false);
  slot->m_select = select;
  slot->m_tooltipSkillData = root.add_component<TooltipData_Skill>();
  return slot;
}
