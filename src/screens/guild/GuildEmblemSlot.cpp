/*
 * Draws two guild widgets, an emblem made of a frame and an icon, and a level badge with a
 * level-up effect. Build creates the objects and ties them to the slot's fields, and the Init
 * methods then fill them, skipping parts that are not there. The level-up effect depends on a flag
 * in DataStorage that is shared by all badges and used up by the first one to play it.
 */
#include "screens/guild/GuildEmblemSlot.h"

#include <string>

#include "engine/core/world.h"
#include "engine/media/particles.h"
#include "model/DataStorage/DataAreas.h"
#include "model/ProfileSkinType.h"
#include "tables/registry/Arena.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

void GuildEmblemSlot::InitEmblem(int32_t emblemIndex, int32_t frameIndex, int32_t guildLevel) {
  m_emblemIndex = emblemIndex;
  m_frameIndex = frameIndex;
  // The level is only stored here; neither picture depends on it.
  m_guildLevel = guildLevel;
  SetIconImage(emblemIndex);
  SetFrameImage(frameIndex);
}

void GuildEmblemSlot::SetIconImage(int32_t index) {
  if (AtlasImage* icon = m_iconImage.get()) Utils::SetGuildEmblemSprite(icon, index);
}

void GuildEmblemSlot::SetFrameImage(int32_t index) {
  AtlasImage* frame = m_frameImage.get();
  if (frame == nullptr) return;
  const TableData::TableData_Profileskin* row =
      TableManager::Profile::Find(ProfileSkinType::GUILD, index);
  // A missing row or an empty image name falls back to guild frame 1. If that row is missing as
  // well, the frame keeps the image it had.
  if (row == nullptr || row->ProfileSkinImage.empty())
    row = TableManager::Profile::Find(ProfileSkinType::GUILD, 1);
  if (row != nullptr) frame->SetImage(AtlasType::UIDECORATEPROFILEFRAME, row->ProfileSkinImage);
}

GuildEmblemSlot* GuildEmblemSlot::Build(engine::SceneObject& parent, const char* name,
                                        engine::ui::Vec2 pos, float size) {
  engine::SceneObject* root = PopupTemplates::Child(parent, name, pos, {size, size});
  auto* slot = root->add_component<GuildEmblemSlot>();
  for (auto [field, part] :
       {std::pair{&slot->m_frameImage, "Frame"}, {&slot->m_iconImage, "Icon"}}) {
    engine::SceneObject* o = PopupTemplates::Child(*root, part, {0, 0}, {size, size});
    // Neither picture takes raycasts, so a tap on the emblem is left to whatever lies around it.
    o->add_component<engine::ui::Image>()->raycast_target = false;
    *field = o->add_component<AtlasImage>();
  }
  return slot;
}

void GuildLevelSlot::InitSlot(int32_t level) {
  SetLevel(level);
  SetFrame(level);
  SetLevelUpParticle();
}

void GuildLevelSlot::SetLevel(int32_t level) {
  if (LocalizeString* label = m_Level.get()) label->SetCustomText(std::to_string(level));
}

void GuildLevelSlot::SetFrame(int32_t) {}

// Plays the effect once per level-up. Without a particle it returns before touching the flag, so
// another badge can still play it.
void GuildLevelSlot::SetLevelUpParticle() {
  ParticleBase* particle = m_particle.get();
  if (particle == nullptr) return;
  // Switched off first, so a reused badge does not keep showing an old effect when the flag is not
  // set.
  particle->object().set_active(false);
  if (!DataStorage::DATA_GUILD::IsShowGuildLevelupEffect()) return;
  particle->object().set_active(true);
  particle->InitParticleForUI(nullptr, 1.0f);
  // Clears the flag once the effect has started; otherwise each later InitSlot would play it
  // again.
  DataStorage::DATA_GUILD::EnableGuildLevelupEffect(false);
}

GuildLevelSlot* GuildLevelSlot::Build(engine::SceneObject& parent, const char* name,
                                      engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parent, name, pos, {80, 80});
  auto* slot = root->add_component<GuildLevelSlot>();
  engine::SceneObject* frame = PopupTemplates::Child(*root, "Frame", {0, 0}, {80, 80});
  frame->add_component<engine::ui::Image>()->raycast_target = false;
  slot->m_frame = frame->add_component<AtlasImage>();
  slot->m_Level = PopupTemplates::Label(*root, "Level", {0, 0}, {80, 60});
  engine::SceneObject* effect = PopupTemplates::Child(*root, "LevelUp", {0, 0}, {120, 120});
  slot->m_particle = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  // The effect starts hidden and is shown only by SetLevelUpParticle.
  effect->set_active(false);
  return slot;
}
