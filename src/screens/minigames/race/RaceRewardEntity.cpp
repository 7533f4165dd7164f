/*
 * Fills one podium reward row in two steps: InitializeEntity sets icon and reward and turns both
 * mark and glow off, then SetActiveCheck turns exactly one of them on. A caller that stops after
 * the first step, as the race selection does, gets a neutral row.
 */
#include "screens/minigames/race/RaceRewardEntity.h"

#include "engine/core/scene_object.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/minigames/race/RaceTemplates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

void RaceRewardEntity::InitializeEntity(int32_t nRank, const Rewards& reward) {
  const auto& marks = DefineSpriteAtlas::RANK;
  // A place outside the marks leaves the icon as it was.
  if (AtlasImage* icon = m_RankIcon.get();
      icon && nRank >= 0 && static_cast<size_t>(nRank) < marks.size())
    icon->SetImage(AtlasType::UIICON, marks[static_cast<size_t>(nRank)]);
  if (ItemTableRewardSlot* box = m_RewardBox.get()) {
    box->InitializeBox(reward);
    box->SetActiveGlow(false);
  }
  if (AtlasImage* check = m_CheckIcon.get()) check->object().set_active(false);
}

void RaceRewardEntity::SetActiveCheck(bool enable) {
  if (AtlasImage* check = m_CheckIcon.get()) check->object().set_active(enable);
  // The glow is the opposite of the mark, so calling this with false is not the same as leaving it
  // out: it lights the glow.
  if (ItemTableRewardSlot* box = m_RewardBox.get()) box->SetActiveGlow(!enable);
}

RaceRewardEntity* RaceRewardEntity::Build(engine::SceneObject& parent, const char* name,
                                          engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parent, name, pos, {160, 220});
  auto* row = root->add_component<RaceRewardEntity>();
  row->m_RankIcon = RaceTemplates::Picture(*root, "Rank", {0, 80}, {70, 70});
  row->m_RewardBox = ItemSlotTemplate::Create<ItemTableRewardSlot>(*root, "Reward");
  engine::ui::rect_of(row->m_RewardBox->object()).anchored_position = {0, -30};
  row->m_CheckIcon = RaceTemplates::Picture(*root, "Check", {0, -30}, {60, 60});
  row->m_CheckIcon->object().set_active(false);
  return row;
}
