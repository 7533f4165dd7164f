#pragma once
// The guild-war top bar: both guilds' emblems, levels and names, and the image between them
// (versus, attack or defense).

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/widgets/LocalizeString.h"

class BattleGuildWarTopUI : public engine::Component {
 public:
  enum class VSImageType : int32_t { VS = 0, ATTACK = 1, DEFENSE = 2 };

  engine::Ref<GuildEmblemSlot> m_GuildEmblemSlot_Ally, m_GuildEmblemSlot_Enemy;
  engine::Ref<GuildLevelSlot> m_GuildLevelSlot_Ally, m_GuildLevelSlot_Enemy;
  engine::Ref<LocalizeString> m_GuildName_Ally, m_GuildName_Enemy;
  engine::Ref<engine::SceneObject> m_goVSImage, m_goAttackImage, m_goDefenseImage;

  // That side's emblem in its frame, its level badge and the guild's name.
  void InitGuildEmblem(int32_t nEmblemID, int32_t nFrameID, int32_t nLevel,
                       const std::string& sGuildName, bool bAlly);
  // Shows exactly the image of the type; a value outside the three changes nothing.
  void SetVSImage(VSImageType eImageType);

  // The bar's layout under `parent`: emblems, levels and names at either end, the three images
  // in the middle (versus shown).
  static BattleGuildWarTopUI* Build(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos);
};
