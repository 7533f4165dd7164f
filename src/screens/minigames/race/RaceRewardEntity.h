#pragma once
// The reward of one podium place of a race: the place's icon, the reward, and the mark of the
// reward the player earned (the reward's glow stands for the places not earned).

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"

class RaceRewardEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_RankIcon;
  engine::Ref<AtlasImage> m_CheckIcon;
  engine::Ref<ItemTableRewardSlot> m_RewardBox;

  // The icon of place nRank (0 = first) and the reward; not marked, no glow.
  void InitializeEntity(int32_t nRank, const Rewards& reward);
  // The earned mark shown, or the glow on.
  void SetActiveCheck(bool enable);

  // A reward row under `parent`.
  static RaceRewardEntity* Build(engine::SceneObject& parent, const char* name,
                                 engine::ui::Vec2 pos);
};
