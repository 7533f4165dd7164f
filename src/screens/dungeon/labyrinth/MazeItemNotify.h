#pragma once
// The reward notice of the labyrinth: the icon and amount of what the last reward square paid,
// rising above the hero for a moment. It shows the first item stack, or over it the first
// non-zero of stars, gold, hero experience and labyrinth coins.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class MazeItemNotify : public engine::Component {
 public:
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kShownSeconds = 2.0f;

  engine::Vec3 m_itemAmountStartVector{0, 160, 0};
  engine::Vec3 m_itemAmountEndVector{0, 200, 0};
  engine::Ref<engine::SceneObject> m_itemParent;
  engine::Ref<engine::SceneObject> m_itemAmountParent;
  engine::Ref<AtlasImage> m_amountItemIcon;
  std::vector<engine::Ref<AtlasImage>> m_itemIcons;
  engine::Ref<LocalizeString> m_itemAmountText;

  // Shows the notice of the manager's last reward, scaled like the hero.
  void PlayItemReward(engine::Vec3 heroLocalScale);
  void HideItem();

 private:
  engine::Sequence CoPlayItemReward(engine::Vec3 heroLocalScale);
  engine::SequenceSlot m_notice;
};
