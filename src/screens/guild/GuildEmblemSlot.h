#pragma once
// A guild's emblem in its frame (GuildEmblemSlot) and its level badge (GuildLevelSlot), the
// widgets every screen shows a guild with.

#include <cstdint>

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
  engine::Ref<LocalizeString> m_Level;

  // The level number.
  void InitSlot(int32_t level);

  static GuildLevelSlot* Build(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
};
