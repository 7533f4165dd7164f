#pragma once
// A guild's emblem in its frame (GuildEmblemSlot) and its level badge (GuildLevelSlot), the
// widgets every screen shows a guild with.

#include <cstdint>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "model/define/PlayerRecords.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class GuildEmblemSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_iconImage, m_frameImage;
  // The values last drawn.
  int32_t m_emblemIndex = 0, m_frameIndex = 0, m_guildLevel = 0;

  virtual ~GuildEmblemSlot() = default;
  // Stores the three values and draws emblem and frame; the level is kept, not drawn.
  virtual void InitEmblem(int32_t emblemIndex, int32_t frameIndex, int32_t guildLevel);
  // The emblem sprite "GuildEmblem_Slot<index>" of the guild atlas.
  void SetIconImage(int32_t index);
  // The GUILD decoration of the index on the profile-frame atlas; a frame without a row or an
  // image (frame 0: none chosen) draws frame 1's.
  void SetFrameImage(int32_t index);

  static GuildEmblemSlot* Build(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                                float size);
};

class GuildLevelSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_frame;
  engine::Ref<LocalizeString> m_Level;
  engine::Ref<ParticleBase> m_particle;

  // The level number, the frame, then the level-up effect.
  void InitSlot(int32_t level);
  // The level as a plain number.
  void SetLevel(int32_t level);
  // The frame keeps its template look at every level.
  void SetFrame(int32_t level);
  // Hidden; while the local setting of a guild level-up is on, shown, played once as a UI effect
  // and the setting cleared, so only the first slot shown after a level-up plays it.
  void SetLevelUpParticle();

  static GuildLevelSlot* Build(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
};
