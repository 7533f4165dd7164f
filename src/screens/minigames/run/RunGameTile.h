#pragma once
// A tile of the run game's track: its kind, obstacle and pickup as the template sets them, its
// row in its set, and its points, taken in world coordinates when the set is prepared and used
// moved by how far the tile has moved since (the track scrolls under the runner).

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "model/content/minigames/RunGameTypes.h"
#include "ui/maptool/TileBase.h"

namespace engine {
class SceneObject;
namespace anim {
class UiSkeleton;
}
}  // namespace engine

class RunGameTile : public TileBase {
 public:
  RunTileType runTileType = RunTileType::TRACK;
  RunObstacleType obstacleType = RunObstacleType::NONE;
  RunRewardType rewardType = RunRewardType::NONE;  // NONE once collected
  RunTileLineType LineType = RunTileLineType::NONE;
  // The pickup shown, if any: the tile's child of this name unless set otherwise.
  static constexpr const char* kRewardObjectName = "Reward";
  engine::Ref<engine::SceneObject> m_RewardObject;
  bool IsDestinationTile = false;
  engine::Ref<engine::anim::UiSkeleton> m_RewardSkeleton;
  engine::ui::Vec2 m_vCenterPosition, m_vBottomPosition, m_vLeftUpperPosition, m_vLeftLowerPosition,
      m_vRightUpperPosition, m_vRightLowerPosition;
  engine::ui::Vec2 m_vOriginPosition;

  using TileBase::Initialize;
  // TileBase's set-up, the points from the step g, and the pickup view set by rewardType.
  void Initialize(engine::ui::Vec2 g);
  void SetStartEndPosition(engine::ui::Vec2 g);
  // The point in current world coordinates; the zero vector for RIGHT.
  engine::ui::Vec2 GetPositionWithType(RunDirectionType type) const;
  // Whether p lies in the tile's box, every edge included.
  bool IsUnitInTile(engine::ui::Vec2 p) const;
  // Whether the tile holds a floating (up) or a ground pickup.
  bool isRewardTile(bool up) const;
  // Plays the pickup's collection and takes the pickup off the tile.
  void GetReward();

  // How far the tile has moved since its points were taken.
  engine::ui::Vec2 Displacement() const;

  // The skin of a pickup kind; "" for NONE.
  static const char* RewardSkin(RunRewardType type);
  static bool IsUpReward(RunRewardType type);
};
