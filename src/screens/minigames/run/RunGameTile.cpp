/*
 * Fixes a tile's reference points when its set is prepared and shows, then collects, its pickup.
 * Initialize(g) stores the points in world coordinates beside the position they were taken at; the
 * queries add Displacement, so a tile that scrolls needs no new points. The same rewardType picks
 * the skin, the idle clip and the collection clip, and GetReward clears it last.
 */
#include "screens/minigames/run/RunGameTile.h"

#include "engine/anim/skeleton.h"
#include "engine/core/scene_object.h"

namespace {
using Vec2 = engine::ui::Vec2;
using R = RunRewardType;
}  // namespace

void RunGameTile::Initialize(Vec2 g) {
  TileBase::Initialize();
  SetStartEndPosition(g);
  // A pooled copy of a template finds its pickup by name.
  if (!m_RewardObject) m_RewardObject = object().find_child(kRewardObjectName);
  if (m_RewardObject) {
    if (auto* view = m_RewardObject->get_component<engine::anim::UiSkeleton>())
      m_RewardSkeleton = view;
  }
  engine::anim::UiSkeleton* view = m_RewardSkeleton.get();
  if (!view) return;
  // Skin and clip are fields that initialize(true) below reads, so they are set first. With NONE
  // the view keeps the skin and clip it already has.
  if (rewardType != R::NONE) {
    view->initial_skin = RewardSkin(rewardType);
    view->starting_animation = IsUpReward(rewardType) ? "idle_up" : "idle";
  }
  view->starting_loop = true;
  view->initialize(true);
}

// With the tile at (0, 0) and g = (100, 50): centre (0, 50), right lower (50, 25), right upper
// (50, 75), left upper (-50, 75), left lower (-50, 25). Each line builds on the one before, so
// their order matters.
void RunGameTile::SetStartEndPosition(Vec2 g) {
  const Vec2 t = TransformPosition();
  m_vBottomPosition = t;
  m_vCenterPosition = {t.x, t.y + g.y};
  m_vRightLowerPosition = {t.x + g.x / 2, t.y + g.y / 2};
  m_vRightUpperPosition = m_vRightLowerPosition + Vec2{0, g.y};
  m_vLeftUpperPosition = m_vRightUpperPosition - Vec2{g.x, 0};
  m_vLeftLowerPosition = m_vLeftUpperPosition - Vec2{0, g.y};
  m_vOriginPosition = t;
}

Vec2 RunGameTile::Displacement() const { return TransformPosition() - m_vOriginPosition; }

Vec2 RunGameTile::GetPositionWithType(RunDirectionType type) const {
  using D = RunDirectionType;
  const Vec2 d = Displacement();
  switch (type) {
    case D::CENTER:
      return m_vCenterPosition + d;
    case D::LOWER:
      return m_vBottomPosition + d;
    case D::LEFT_UPPER:
      return m_vLeftUpperPosition + d;
    case D::LEFT_LOWER:
      return m_vLeftLowerPosition + d;
    case D::RIGHT_UPPER:
      return m_vRightUpperPosition + d;
    case D::RIGHT_LOWER:
      return m_vRightLowerPosition + d;
    default:
      return {};
  }
}

// The left upper and right lower corners bound the box. For a tile at (0, 0) with g = (100, 50)
// that is x from -50 to 50 and y from 25 to 75: the centre (0, 50) is inside, the tile's own
// position is not.
bool RunGameTile::IsUnitInTile(Vec2 p) const {
  const Vec2 d = Displacement();
  return m_vLeftUpperPosition.x + d.x <= p.x && p.x <= m_vRightLowerPosition.x + d.x &&
         m_vRightLowerPosition.y + d.y <= p.y && p.y <= m_vLeftUpperPosition.y + d.y;
}

// Of the values 1 to 10 the even ones float: 4 is up, 5 is on the ground, and 0 or 12 is neither.
bool RunGameTile::IsUpReward(RunRewardType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= 1 && v <= 10 && v % 2 == 0;
}

// The range is tested here too, since IsUpReward is also false for NONE and would make an empty
// tile count as a ground pickup.
bool RunGameTile::isRewardTile(bool up) const {
  const auto v = static_cast<int32_t>(rewardType);
  return v >= 1 && v <= 10 && IsUpReward(rewardType) == up;
}

const char* RunGameTile::RewardSkin(RunRewardType type) {
  switch (type) {
    case R::REWARD_01:
    case R::REWARD_01_UP:
      return "MazeCoin1_Big1";
    case R::REWARD_02:
    case R::REWARD_02_UP:
      return "GuildCoin_Big1";
    case R::REWARD_03:
    case R::REWARD_03_UP:
      return "Icon_ArenaCoin_Big1";
    case R::REWARD_04:
    case R::REWARD_04_UP:
      return "Icon_SlimeCoin_Big1";
    case R::REWARD_LIFE:
    case R::REWARD_LIFE_UP:
      return "Heart_Point_Big1";
    default:
      return "";
  }
}

void RunGameTile::GetReward() {
  engine::anim::UiSkeleton* view = m_RewardSkeleton.get();
  if (view) {
    view->starting_animation = IsUpReward(rewardType) ? "get_up" : "get";
    view->starting_loop = false;
    view->initialize(true);
    engine::Ref<engine::SceneObject> reward = m_RewardObject;
    // Listeners left from an earlier use of the tile are dropped, so that the object is hidden
    // once, at the end of this clip.
    view->on_complete.clear();
    view->on_complete.add([reward] {
      if (reward) reward->set_active(false);
    });
  } else if (m_RewardObject) {
    m_RewardObject->set_active(false);
  }
  // Cleared after the clip is chosen from it; from here on isRewardTile is false, even while the
  // clip still plays.
  rewardType = R::NONE;
}
