#pragma once
// The light around the party on the dungeon's map: its normal look, and the wider explore look
// while an explore tile is in effect. A change blends the light sprite's scale and the colours of
// its first two renderers to the look's values over kBlendTime.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/ui/graphic.h"

class DungeonMap;

class DungeonView : public engine::Component {
 public:
  static constexpr float kBlendTime = 0.4f;

  engine::Ref<engine::ui::SpriteRenderer> m_viewSprite;
  // Elements 0 and 1 are recoloured.
  std::vector<engine::Ref<engine::ui::SpriteRenderer>> m_viewAlphaTargetList;
  engine::Color m_viewColor;
  engine::Color m_secondViewColor;
  engine::Color m_exploreViewColor;
  engine::Color m_exploreSecondViewColor;
  DungeonMap* m_dungeonMap = nullptr;

  void InitView(DungeonMap* map) { m_dungeonMap = map; }
  // The explore look when true, the normal look otherwise (scales of the map's setting; (1, 1, 1)
  // without one). A change stops the blends of the previous one.
  void SetView(bool isExplore);

 private:
  // From the sprite's scale and the renderer's colour now to the targets, linearly.
  engine::Sequence CoBlend(engine::Vec3 scale, engine::Color color, size_t renderer);
  std::array<engine::SequenceSlot, 2> m_blends;
};
