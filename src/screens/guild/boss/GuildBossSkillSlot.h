#pragma once
// The skill icon of a boss: its icon framed from the skill's atlas, or the fixed image for a skill
// of the UI icon atlas, and the skill's tooltip with the highlight shown while it is open. The
// event boss screens use it too.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "tables/rows/SkillTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

class GuildBossSkillSlot : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_select;
  engine::Ref<AtlasImage> m_icon;
  engine::Ref<TooltipData_Skill> m_tooltipSkillData;
  engine::Ref<engine::SceneObject> m_strongIcon;
  engine::Ref<engine::SceneObject> m_freamParent;

  // `slotIndex` is not used.
  void InitSlot(int32_t slotIndex, const TableData::TableData_Skillbase* skillBase,
                const TableData::TableData_Skilllv* skillLevelData, int32_t skillLevel);
  // UIICON: only the fixed image; any other atlas: the frame and the icon (hidden again when the
  // sprite is missing). Nothing without the icon, the fixed image or the frame.
  void SetIcon(const std::string& type, const std::string& name);

  // The slot's template "UI/Slot/GuildBossSkillSlot" on the object.
  static GuildBossSkillSlot* Build(engine::SceneObject& root);
};
