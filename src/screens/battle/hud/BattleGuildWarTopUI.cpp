/*
 * Builds the bar between two guilds and fills it with their data. Build creates the mirrored sides
 * and the three middle images and stores them in the bar's fields, which the other two methods
 * then work on. InitGuildEmblem fills one side per call, so a full bar takes two calls, and
 * SetVSImage switches the middle image. Both skip a part whose reference is empty.
 */
#include "screens/battle/hud/BattleGuildWarTopUI.h"

#include "ui/popups/PopupTemplates.h"

void BattleGuildWarTopUI::InitGuildEmblem(int32_t nEmblemID, int32_t nFrameID, int32_t nLevel,
                                          const std::string& sGuildName, bool bAlly) {
  GuildEmblemSlot* emblem = (bAlly ? m_GuildEmblemSlot_Ally : m_GuildEmblemSlot_Enemy).get();
  GuildLevelSlot* level = (bAlly ? m_GuildLevelSlot_Ally : m_GuildLevelSlot_Enemy).get();
  LocalizeString* name = (bAlly ? m_GuildName_Ally : m_GuildName_Enemy).get();
  if (emblem != nullptr) emblem->InitEmblem(nEmblemID, nFrameID, nLevel);
  if (level != nullptr) level->InitSlot(nLevel);
  if (name != nullptr) name->SetCustomText(sGuildName);
}

void BattleGuildWarTopUI::SetVSImage(VSImageType eImageType) {
  const struct {
    VSImageType type;
    engine::Ref<engine::SceneObject>* image;
  } images[] = {{VSImageType::VS, &m_goVSImage},
                {VSImageType::ATTACK, &m_goAttackImage},
                {VSImageType::DEFENSE, &m_goDefenseImage}};
  // The type is checked before any image is touched. Without this pass a value such as 3 would
  // match no entry, and the loop below would hide all three images.
  bool known = false;
  for (const auto& i : images) known = known || i.type == eImageType;
  if (!known) return;
  for (const auto& i : images) {
    if (engine::SceneObject* o = i.image->get()) o->set_active(i.type == eImageType);
  }
}

BattleGuildWarTopUI* BattleGuildWarTopUI::Build(engine::SceneObject& parent, const char* name,
                                                engine::ui::Vec2 pos) {
  using PopupTemplates::Child;
  engine::SceneObject* root = Child(parent, name, pos, {1080, 200});
  auto* bar = root->add_component<BattleGuildWarTopUI>();
  bar->m_GuildEmblemSlot_Ally = GuildEmblemSlot::Build(*root, "EmblemAlly", {-460, 0}, 120);
  bar->m_GuildEmblemSlot_Enemy = GuildEmblemSlot::Build(*root, "EmblemEnemy", {460, 0}, 120);
  bar->m_GuildLevelSlot_Ally = GuildLevelSlot::Build(*root, "LevelAlly", {-380, -40});
  bar->m_GuildLevelSlot_Enemy = GuildLevelSlot::Build(*root, "LevelEnemy", {380, -40});
  bar->m_GuildName_Ally = PopupTemplates::Label(*root, "NameAlly", {-240, 40}, {260, 50});
  bar->m_GuildName_Enemy = PopupTemplates::Label(*root, "NameEnemy", {240, 40}, {260, 50});
  const struct {
    engine::Ref<engine::SceneObject>* field;
    const char* name;
  } images[] = {{&bar->m_goVSImage, "VS"},
                {&bar->m_goAttackImage, "Attack"},
                {&bar->m_goDefenseImage, "Defense"}};
  for (const auto& i : images) {
    engine::SceneObject* o = Child(*root, i.name, {0, 0}, {140, 140});
    o->add_component<engine::ui::Image>()->raycast_target = false;
    // All three images lie on the same spot, so just one starts active. The entry is recognised by
    // the address of its field, not by its name.
    o->set_active(i.field == &bar->m_goVSImage);
    *i.field = o;
  }
  return bar;
}
