// The run game's run: the frame loop and its fixed step, the tile tracking, the state machine,
// the pickups, lives and invincibility.

#include <algorithm>
#include <cmath>
#include <string>

#include "account/Helper_Skin.h"
#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/Define_RunGame.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameHud.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

namespace {

using Vec2 = engine::ui::Vec2;
using S = RunGameState;
using D = RunDirectionType;
using R = RunRewardType;

// Both the taking and the returning of pickup effects name this pool, so an effect goes back where
// it came from.
constexpr AssetBundleType kEffectPool = AssetBundleType::Prefab_Particle_UI;

// Both states count as being on the ground, so a change between them runs no leaving actions.
bool IsRunning(S s) { return s == S::RUN || s == S::RUN_CROSS; }

// Stands for "a position was recorded": a vector shorter than about 0.00001 counts as unset, which
// keeps the runner from being moved to the world's origin.
bool IsSet(const engine::Vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z >= 1e-10f; }

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A set's box is wider than its tiles' boxes by this much, far above the rounding of the tiles'
// positions, so the search never passes over a set that holds the point.
constexpr float kBoundMargin = 1.0f;
// Starting value for a box that has taken in no tile yet.
constexpr float kNoBound = 1e30f;

}  // namespace

// The raw pointer may outlive the popup; the reference to the popup's object tells whether it may
// still be used.
RunGameHud* RunGameManager::Popup() const {
  return m_RunGamePopupObject ? m_RunGamePopup : nullptr;
}

void RunGameManager::on_update() { UpdateFrame(object().world().time().delta()); }

// ---- The frame loop and its step ----

void RunGameManager::UpdateFrame(float frameTime) {
  // The remainder carries over to the next frame. With nothing carried, a frame of 0.04 s runs two
  // steps and leaves 0.0068 s; a frame of 0.01 s may run none.
  m_fCurrentDeltaTime += frameTime;
  while (m_fCurrentDeltaTime >= Define_RunGame::TARGET_DELTA_TIME) {
    m_fCurrentTargetDeltaTime = Define_RunGame::TARGET_DELTA_TIME;
    m_fCurrentDeltaTime -= Define_RunGame::TARGET_DELTA_TIME;
    UpdateRun();
  }
  // Going from last to first keeps the indexes still to be visited valid when an entry is erased.
  // An effect that no longer exists is just dropped from the list.
  for (size_t i = m_lisRewardParticle.size(); i-- > 0;) {
    ParticleBase* effect = m_lisRewardParticle[i].get();
    // An effect without a duration has no timer to run out: it goes back at once.
    if (effect && effect->Duration > 0 && !effect->UpdateTimer(frameTime)) continue;
    if (effect) ObjectPoolManager::Instance()->ReturnItem(&effect->object(), kEffectPool, false);
    m_lisRewardParticle.erase(m_lisRewardParticle.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void RunGameManager::UpdateRun() {
  RunGameUnit* unit = m_RunGameUnit.get();
  if (CurrentState == S::NONE || !unit) return;
  const float dt = m_fCurrentTargetDeltaTime;
  RunGameHud* hud = Popup();

  if (CurrentState != S::READY) {
    m_fCurPlayTime += dt;
    if (hud) {
      hud->SetTimer(static_cast<int32_t>(m_fCurPlayTime));
      if (m_StartTile && m_DestinationTile) {
        const Vec2 start = m_StartTile->TransformPosition();
        const Vec2 end = m_DestinationTile->TransformPosition();
        const engine::Vec3 w = unit->transform().position();
        const float length = Length(start - end);
        // Both tiles move with the track, so their distance stays the same while the start tile
        // moves away from the standing runner. With 200 of 1000 units covered the slider gets 0.2;
        // two tiles at one place give 0 instead of a division by zero.
        hud->SetProgressSlider(length > 0 ? Length(start - Vec2{w.x, w.y}) / length : 0.0f);
      }
    }
  }

  if (m_fJumpCoolTime > 0) m_fJumpCoolTime -= dt;

  // The next set is entered as soon as the current tile is its set's destination tile.
  const RunGameTileSet* before = m_CurrentTileset.get();
  // The current tile is still the one found in the previous step, because SetCurrentTile runs
  // further down. After the switch the runner stands on the old set's destination tile while
  // m_CurrentTileset is already the following set; RunningStep relies on this pairing to recognise
  // a fork.
  if (before && m_CurrentTile && m_CurrentTile.get() == before->DestinationTile.get()) {
    const auto count = static_cast<int32_t>(m_lisTrackTileset.size());
    if (m_nCurrentTilesetIndex < count - 1) {
      ++m_nCurrentTilesetIndex;
      m_CurrentTileset = m_lisTrackTileset[static_cast<size_t>(m_nCurrentTilesetIndex)];
    } else {
      // The index stays on the last set while the pointer becomes null. With five sets, index 4 is
      // kept, and the null set makes RunningStep look for the end of the run.
      m_CurrentTileset = nullptr;
    }
    m_NextTileset = m_nCurrentTilesetIndex < count - 1
                        ? m_lisTrackTileset[static_cast<size_t>(m_nCurrentTilesetIndex + 1)]
                        : nullptr;
    if (m_CurrentTileset && m_CurrentTileset.get() != before)
      ShowTilesetsAround(m_nCurrentTilesetIndex);
  }

  if (CurrentState == S::READY) {
    unit->UpdateAnimation(dt);
  } else {
    // Runs down in every state but READY, so the time spent in the fall or fear animation already
    // uses up part of the invincibility.
    if (m_fCurInvincibleTime > 0) {
      m_fCurInvincibleTime -= dt;
      if (m_fCurInvincibleTime <= 0) {
        m_fCurInvincibleTime = 0;
        unit->KillAlphaTween();
      }
    }
    // Comes before the state's own step, so that the step tests pickups, forks and obstacles
    // against the tile under the runner now.
    SetCurrentTile();
    switch (CurrentState) {
      case S::RUN:
        RunningStep(dt);
        break;
      case S::RUN_CROSS:
        CrossingStep(dt);
        break;
      case S::JUMP:
        unit->UpdateAnimation(dt * m_fAnimationSpeed_Jump);
        FloatingPickup();
        // A jump long enough to carry the runner over a fork or a turn lands there: the crossing
        // starts from the running step, and from nowhere else would it find its end.
        if (CurrentState == S::JUMP && CrossingReached()) {
          // Leaving JUMP here starts the cool-down and sets m_bPrevJump, since the centre is
          // passed. The track rests for this step and the next running step begins the crossing on
          // the same tile.
          SetState(S::RUN);
          break;
        }
        MoveTilesetParent(m_vCurrentDirection * m_fRunSpeed * dt);
        break;
      case S::FALL:
        unit->UpdateAnimation(dt);
        // The factor loses 0.0249 a step and reaches 0 after 41 steps, about 0.68 s. The clamp
        // keeps a negative factor from moving the track backwards while the animation is still
        // playing.
        if (m_fFallReduceSpeed > 0) {
          m_fFallReduceSpeed -= 1.5f * dt;
          if (m_fFallReduceSpeed < 0) m_fFallReduceSpeed = 0;
        }
        MoveTilesetParent(m_vCurrentDirection * Define_RunGame::Settings().FallStartSpeed *
                          m_fFallReduceSpeed * dt);
        break;
      // The track stands still in these states; the end of the animation leads out of them.
      case S::FEAR:
      case S::DEATH:
      case S::WIN:
        unit->UpdateAnimation(dt);
        break;
      default:
        break;
    }
  }

  if (RunGameUnit* runner = m_RunGameUnit.get(); runner && IsSet(m_vUnitOriginPosition))
    runner->transform().set_position(m_vUnitOriginPosition);
}

// The order matters: the end of the run, the pickup, the two kinds of crossing, then obstacles and
// the motion. The pickup comes before the crossings because both return early and would skip a
// reward on the fork's tile.
void RunGameManager::RunningStep(float dt) {
  if (RunGameUnit* unit = m_RunGameUnit.get()) unit->UpdateAnimation(dt * m_fAnimationSpeed_Run);
  RunGameTile* tile = m_CurrentTile.get();
  RunGameTileSet* set = m_CurrentTileset.get();
  if (!set || !tile) {
    // Past the last set: the centre of the last tile, without B, ends the run.
    if (tile && m_vUnitPosition.x >= tile->GetPositionWithType(D::CENTER).x) {
      SetState(S::WIN);
      return;
    }
    MoveTilesetParent(m_vCurrentDirection * m_fRunSpeed * dt);
    return;
  }
  // A tile whose centre was passed in the air gives no ground pickup after the landing. The centre
  // test stays true for the rest of the tile, so a repeated pickup is prevented only if GetReward
  // makes isRewardTile false.
  if (!m_bPrevJump && tile->isRewardTile(false) && PassedCentre(*tile)) {
    SetRewardCount(tile->rewardType);
    tile->GetReward();
    engine::SceneObject* reward = tile->m_RewardObject.get();
    SpawnRewardParticle(reward ? &reward->transform() : nullptr, false);
  }
  // The current set is already the one after the tile's own set when the tile is a destination
  // tile, so a branch entry happens on the last tile before a cross line and a turn inside it.
  if (!tile->IsDestinationTile && set->runPatternType == RunPatternType::CROSSLINE && !m_NextTile &&
      PassedCentre(*tile)) {
    // Remembers where the crossing began, so that CrossingStep does not end it on this very tile.
    m_TmpCrossTile = tile;
    // The turn takes the opposite branch direction: a runner that went RIGHT at the fork now goes
    // LOWER, and the other way round, which brings it back towards the line. It must be set before
    // SetState, which reads it on entry.
    m_eSelectDirection = m_eCurrentCrossDirection == D::RIGHT ? D::LOWER : D::RIGHT;
    SetState(S::RUN_CROSS);
    return;
  }
  if (tile->IsDestinationTile && set->runPatternType == RunPatternType::CROSSLINE &&
      PassedCentre(*tile)) {
    m_TmpCrossTile = tile;
    // The entry into RUN_CROSS turns m_eSelectDirection into m_eCurrentDirection, which the choice
    // of the row below needs.
    SetState(S::RUN_CROSS);
    RunGameTileSet* now = m_CurrentTileset.get();
    RunGameUnit* unit = m_RunGameUnit.get();
    if (now && unit) {
      // The current set is already the cross line, so the runner joins the rows of the set it is
      // entering: the top row for RIGHT, the bottom row for LOWER.
      engine::SceneObject* row = m_eCurrentDirection == D::RIGHT   ? now->TopLineTrans.get()
                                 : m_eCurrentDirection == D::LOWER ? now->BottomLineTrans.get()
                                                                   : nullptr;
      if (row) unit->object().set_parent(row, true);
    }
    return;
  }
  // An obstacle tile is remembered even when invincibility refuses the change: it acts once.
  if (tile != m_RecentObstacleTile.get()) {
    switch (tile->obstacleType) {
      case RunObstacleType::CAT:
      case RunObstacleType::RABBIT:
      case RunObstacleType::ICE:
        m_RecentObstacleTile = tile;
        SetState(S::FALL);
        // SetState may have refused the fall during invincibility; the hit is heard only when it
        // really happened.
        if (CurrentState == S::FALL) PlaySound(Define_RunGame::Settings().SFX_Hit);
        break;
      case RunObstacleType::FEAR:
        m_RecentObstacleTile = tile;
        SetState(S::FEAR);
        break;
      default:
        break;
    }
  }
  // Also reached right after an obstacle changed the state, so that step still moves the track by
  // the run speed.
  MoveTilesetParent(m_vCurrentDirection * m_fRunSpeed * dt);
}

void RunGameManager::CrossingStep(float dt) {
  if (RunGameUnit* unit = m_RunGameUnit.get()) unit->UpdateAnimation(dt * m_fAnimationSpeed_Run);
  RunGameTile* tile = m_CurrentTile.get();
  if (tile && tile != m_TmpCrossTile.get()) {
    // Going down, the runner must be below the tile's lower corner; going right, past its centre.
    // Each test uses the axis along which the branch moves.
    const bool ends =
        (m_eCurrentDirection == D::LOWER &&
         m_vUnitPosition.y < tile->GetPositionWithType(D::LOWER).y + m_vBottomToUnit.y) ||
        (m_eCurrentDirection == D::RIGHT && PassedCentre(*tile));
    if (ends) {
      // Back on the straight track: the direction is reset and jumping allowed again, until
      // SetCurrentTile meets the next tile that blocks it.
      m_eCurrentDirection = D::RIGHT_LOWER;
      m_vCurrentDirection = m_vStraightDirection;
      m_bIgnoreJump = false;
      SetState(S::RUN);
      return;
    }
  }
  MoveTilesetParent(m_vCurrentDirection * m_fRunSpeed * dt);
}

// The counterpart of the ground pickup: m_bPrevRun excludes a tile whose centre was already passed
// when the runner took off, so the jump has to begin before the centre.
void RunGameManager::FloatingPickup() {
  RunGameTile* tile = m_CurrentTile.get();
  if (!tile || m_bPrevRun || !tile->isRewardTile(true) || !PassedCentre(*tile)) return;
  SetRewardCount(tile->rewardType);
  tile->GetReward();
  engine::SceneObject* reward = tile->m_RewardObject.get();
  SpawnRewardParticle(reward ? &reward->transform() : nullptr, true);
}

// Moving the root carries every tile along, so the tiles' world positions change with each step
// while P stays fixed. The background follows sideways only.
void RunGameManager::MoveTilesetParent(Vec2 v) {
  if (engine::SceneObject* root = m_TilesetParent.get()) {
    const engine::Vec3 p = root->transform().position();
    root->transform().set_position({p.x + v.x, p.y + v.y, p.z});
  }
  if (RunGameHud* hud = Popup())
    hud->TranslateBackground(v.x * Define_RunGame::Settings().BackgroundSpeed, 0);
}

// Combines the two crossing tests of RunningStep, the fork's last tile and the turn, and has to
// agree with them. If it said yes where RunningStep starts nothing, the jump would be cut short
// without a crossing.
bool RunGameManager::CrossingReached() const {
  const RunGameTile* tile = m_CurrentTile.get();
  const RunGameTileSet* set = m_CurrentTileset.get();
  if (!tile || !set || set->runPatternType != RunPatternType::CROSSLINE || !PassedCentre(*tile))
    return false;
  return tile->IsDestinationTile || !m_NextTile;
}

bool RunGameManager::PassedCentre(const RunGameTile& tile) const {
  // Only x is compared. With P.x = 100 and a track root at 40 during set-up, B.x is 60, and a tile
  // counts as passed once its centre has moved left to 40.
  return m_vUnitPosition.x >= tile.GetPositionWithType(D::CENTER).x + m_vBottomToUnit.x;
}

void RunGameManager::ShowTilesetsAround(int32_t index) {
  for (size_t i = 0; i < m_lisTrackTileset.size(); ++i) {
    RunGameTileSet* set = m_lisTrackTileset[i].get();
    if (!set) continue;
    const auto at = static_cast<int32_t>(i);
    // With index 4, sets 3, 4 and 5 are active. The tile search does not look at this, so tiles of
    // inactive sets can still be found.
    set->object().set_active(at >= index - 1 && at <= index + 1);
  }
}

// ---- Tile tracking ----

void RunGameManager::CacheTrackSetBounds() {
  m_trackSetBounds.clear();
  for (const auto& setRef : m_lisTrackTileset) {
    RunGameTileSet* set = setRef.get();
    // A skipped set shifts the later entries against m_lisTrackTileset. The search compares the
    // set stored in the entry and tests all tiles when it differs, so a shift costs time but no
    // result.
    if (!set) continue;
    const engine::Vec3 origin = set->transform().position();
    // The box starts inside out. A set without tiles keeps it that way, so every point lies
    // outside and the set is passed over.
    TrackSetBounds bounds{set, {kNoBound, kNoBound}, {-kNoBound, -kNoBound}};
    for (const auto& tileRef : set->TrackTileList) {
      const RunGameTile* tile = tileRef.get();
      if (!tile) continue;
      const Vec2 upperLeft = tile->GetPositionWithType(D::LEFT_UPPER);
      const Vec2 lowerRight = tile->GetPositionWithType(D::RIGHT_LOWER);
      // Stored relative to the set's position, so the box stays valid while the track moves. Y
      // grows upwards: the upper left corner gives the smallest x and the largest y.
      bounds.min.x = std::min(bounds.min.x, upperLeft.x - origin.x);
      bounds.max.x = std::max(bounds.max.x, lowerRight.x - origin.x);
      bounds.min.y = std::min(bounds.min.y, lowerRight.y - origin.y);
      bounds.max.y = std::max(bounds.max.y, upperLeft.y - origin.y);
    }
    m_trackSetBounds.push_back(bounds);
  }
}

RunGameTile* RunGameManager::FindTrackTile(Vec2 p) const {
  for (size_t i = 0; i < m_lisTrackTileset.size(); ++i) {
    const RunGameTileSet* set = m_lisTrackTileset[i].get();
    if (!set) continue;
    // The box is used only if it was cached for this very set; otherwise the tiles are searched
    // one by one.
    if (i < m_trackSetBounds.size() && m_trackSetBounds[i].set.get() == set) {
      const TrackSetBounds& b = m_trackSetBounds[i];
      const engine::Vec3 o = set->transform().position();
      if (p.x < o.x + b.min.x - kBoundMargin || p.x > o.x + b.max.x + kBoundMargin ||
          p.y < o.y + b.min.y - kBoundMargin || p.y > o.y + b.max.y + kBoundMargin)
        continue;
    }
    for (const auto& tileRef : set->TrackTileList) {
      RunGameTile* tile = tileRef.get();
      if (tile && tile->IsUnitInTile(p)) return tile;
    }
  }
  return nullptr;
}

void RunGameManager::SetCurrentTile() {
  RunGameTile* found = FindTrackTile(m_vUnitPosition);
  // In a gap between tiles the last tile stays current. Everything below therefore runs once on
  // entering a tile, not in every step.
  if (!found || found == m_CurrentTile.get()) return;
  m_CurrentTile = found;

  // The runner is drawn among the rows of the set it runs on.
  if (IsSet(m_vUnitOriginPosition) && m_UnitParentTileset) {
    // The drawing parent changes later than m_CurrentTileset: on the old set's destination tile
    // the runner stays in the old rows, and it joins the new set's rows with the first tile after
    // it.
    if (found != m_UnitParentTileset->DestinationTile.get() &&
        m_CurrentTileset.get() != m_UnitParentTileset.get())
      m_UnitParentTileset = m_CurrentTileset;
    RunGameTileSet* parent = m_UnitParentTileset.get();
    RunGameUnit* unit = m_RunGameUnit.get();
    if (parent && unit) {
      engine::SceneObject* row = nullptr;
      switch (found->LineType) {
        case RunTileLineType::TOP:
          row = parent->TopLineTrans.get();
          break;
        case RunTileLineType::MIDDLE:
          row = parent->MiddleLineTrans.get();
          break;
        case RunTileLineType::BOTTOM:
          row = parent->BottomLineTrans.get();
          break;
        default:
          break;
      }
      if (row) unit->object().set_parent(row, true);
    }
  }

  // Both marks belong to a single tile and would suppress the pickups of the new one if they were
  // kept.
  m_bPrevJump = m_bPrevRun = false;
  RunGameTileSet* set = m_CurrentTileset.get();
  // The look-ahead follows the straight direction. Inside a cross line, finding no tile there
  // means that the branch ends and the runner must turn, which is how RunningStep and
  // CrossingReached read a null m_NextTile.
  m_NextTile = set ? FindTrackTile(m_vUnitPosition + set->RightLowerTileGap * 2.1f) : nullptr;

  // Once jumping is blocked, the tests below are skipped until a crossing ends, so an open branch
  // choice is not drawn again.
  if (m_bIgnoreJump || !set) return;
  const RunGameTileSet* next = m_NextTileset.get();
  if (next && next->runPatternType == RunPatternType::CROSSLINE &&
      found == set->CrossStartTile.get()) {
    // The branch choice opens with a branch drawn at random, kept unless a button changes it.
    m_eSelectDirection = object().world().random().range(0, 2) == 0 ? D::RIGHT : D::LOWER;
    // Jumping stays blocked from the opening of the choice until CrossingStep finds the end of the
    // branch.
    m_bIgnoreJump = true;
    SetActiveSelectButtons(true);
    return;
  }
  if (set->runPatternType == RunPatternType::DESTINATION && found == set->CrossStartTile.get()) {
    m_bIgnoreJump = true;
    return;
  }
  // The last tiles of either branch block jumping again, so that the runner is on the ground for
  // the turn.
  if (set->runPatternType == RunPatternType::CROSSLINE &&
      (found == set->CrossEndBottomTile.get() || found == set->CrossEndTopTile.get()))
    m_bIgnoreJump = true;
}

// ---- The state machine ----

bool RunGameManager::CheckChangeStateEnable(RunGameState state) const {
  switch (state) {
    case S::FALL:
    case S::FEAR:
      // Invincibility refuses both obstacle states, and with them the loss of a life, since
      // LoseLife is called on entering them.
      return m_fCurInvincibleTime <= 0;
    case S::JUMP:
      // Jumping from RUN_CROSS is refused because a jump moves along the straight direction and
      // would leave the branch.
      return CurrentState == S::RUN && !m_bIgnoreJump && m_fJumpCoolTime <= 0;
    default:
      return true;
  }
}

void RunGameManager::SetState(RunGameState state) {
  if (!CheckChangeStateEnable(state)) return;
  // The leaving actions need both states: NextState must be set before them and CurrentState
  // replaced after them. Entering the state that is already current is not filtered out and runs
  // its entry actions again.
  NextState = state;
  OnExitState();
  PrevState = CurrentState;
  CurrentState = state;
  EnterState(state);
}

void RunGameManager::OnExitState() {
  RunGameUnit* unit = m_RunGameUnit.get();
  const RunGameTile* tile = m_CurrentTile.get();
  if (IsRunning(CurrentState) && !IsRunning(NextState)) {
    if (unit) unit->SetActiveRaceParticle(false);
    // Records on which side of the centre the runner took off; FloatingPickup reads it until the
    // next tile is entered.
    if (tile && PassedCentre(*tile)) m_bPrevRun = true;
  } else if (CurrentState == S::JUMP) {
    // The cool-down starts at the landing, not at the take-off.
    m_fJumpCoolTime = Define_RunGame::Settings().JumpCooltime;
    if (tile && PassedCentre(*tile)) m_bPrevJump = true;
  }
}

void RunGameManager::EnterState(RunGameState state) {
  RunGameUnit* unit = m_RunGameUnit.get();
  const RunGameSettings& settings = Define_RunGame::Settings();
  switch (state) {
    case S::READY:
      SetAnimation(ANIMATION_CLIP::IDLE_UNARM, true);
      break;
    case S::RUN:
      m_vCurrentDirection = m_vStraightDirection;
      SetAnimation(ANIMATION_CLIP::MOVE_UNARM, true);
      if (unit) unit->SetActiveRaceParticle(true);
      break;
    case S::RUN_CROSS:
      SetActiveSelectButtons(false);
      // Kept beyond the end of the branch, because the turn later in the cross line picks the
      // opposite of it.
      m_eCurrentCrossDirection = m_eSelectDirection;
      if (m_eSelectDirection == D::LOWER) {
        m_eCurrentDirection = D::LOWER;
        m_vCurrentDirection = m_vBottomDirection;
      } else if (m_eSelectDirection == D::RIGHT) {
        m_eCurrentDirection = D::RIGHT;
        m_vCurrentDirection = m_vRightDirection;
      }
      SetAnimation(ANIMATION_CLIP::MOVE_UNARM, true);
      if (unit) unit->SetActiveRaceParticle(true);
      break;
    case S::JUMP:
      m_vCurrentDirection = m_vStraightDirection;
      // Played once: the end of the clip brings the runner back to RUN through OnExitAnimation, so
      // the length of the clip decides how long the jump lasts.
      SetAnimation(ANIMATION_CLIP::JUMP_UNARM, false);
      PlaySound(settings.SFX_Jump);
      break;
    case S::FALL:
      m_fFallReduceSpeed = 1;
      m_vCurrentDirection = m_vStraightDirection;
      // Even the last life plays the whole fall; the change to DEATH waits for the end of the
      // animation.
      LoseLife();
      SetAnimation(ANIMATION_CLIP::FALL_UNARM, false);
      break;
    case S::FEAR:
      m_vCurrentDirection = m_vStraightDirection;
      LoseLife();
      SetAnimation(ANIMATION_CLIP::HORROR_UNARM, false);
      break;
    case S::DEATH:
      SetAnimation(ANIMATION_CLIP::DEATH_01, false);
      PlayMusic(settings.BGM_Failed, false);
      PlayVoice(m_nUnitID, SkinKeyType::DEATH, AssetBundleType::Voice_UnitSkill);
      break;
    case S::WIN:
      // A won run is reported at the animation's end: leaving or restarting before the reply
      // would destroy the runner and lose the pickups.
      IsLockBackButton = true;
      SetAnimation(ANIMATION_CLIP::WIN, true);
      PlayMusic(settings.BGM_Clear, false);
      break;
    default:
      break;
  }
}

void RunGameManager::OnExitAnimation() {
  switch (CurrentState) {
    case S::JUMP:
      // Starts the cool-down through the leaving actions of JUMP.
      SetState(S::RUN);
      break;
    case S::FALL:
    case S::FEAR:
      // A life count of 0 leads to DEATH, 1 or more back to RUN.
      SetState(m_nCurrentLife < 1 ? S::DEATH : S::RUN);
      break;
    case S::DEATH:
    case S::WIN:
      // The report is made once: NONE ignores the later passes of the looping "win".
      SendReward(CurrentState == S::WIN);
      SetState(S::NONE);
      break;
    // The looping clips of READY, RUN and RUN_CROSS also report each pass; nothing follows from
    // it.
    default:
      break;
  }
}

void RunGameManager::SetAnimation(ANIMATION_CLIP clip, bool loop) {
  RunGameUnit* unit = m_RunGameUnit.get();
  if (!unit) return;
  // The callback holds a reference instead of this, so an animation that ends after the manager is
  // gone does nothing.
  engine::Ref<RunGameManager> self = this;
  unit->SetAnimation(clip, loop, [self] {
    if (RunGameManager* manager = self.get()) manager->OnExitAnimation();
  });
}

void RunGameManager::LoseLife() {
  m_nCurrentLife -= 1;
  if (RunGameHud* hud = Popup()) hud->SetLife(m_nCurrentLife);
  // With 2 lives a hit leaves 1 and starts invincibility and blinking. The next hit leaves 0:
  // neither is started, and leaving is locked until the result has been handled.
  if (m_nCurrentLife < 1) {
    IsLockBackButton = true;
    return;
  }
  m_fCurInvincibleTime = m_fInvincibleTime;
  if (RunGameUnit* unit = m_RunGameUnit.get()) unit->SetAlphaTween();
}

void RunGameManager::SetActiveRunGameUnit(bool b) {
  if (RunGameUnit* unit = m_RunGameUnit.get()) unit->object().set_active(b);
}

void RunGameManager::SetActiveSelectButtons(bool b) {
  if (RunGameHud* hud = Popup()) hud->SetActiveSelectButtons(b);
}

// ---- Pickups ----

void RunGameManager::SetRewardCount(RunRewardType kind) {
  const RunGameSettings& settings = Define_RunGame::Settings();
  // Floating kinds are counted under their ground kind, so the map holds no more than the four
  // keys that GetTotalRewardCounts reads. A kind not yet present starts at 0.
  const auto count = [this](R key) { ++m_dicRewardCount[key]; };
  switch (kind) {
    case R::REWARD_01:
    case R::REWARD_01_UP:
      count(R::REWARD_01);
      PlaySound(settings.SFX_Reward1);
      break;
    case R::REWARD_02:
    case R::REWARD_02_UP:
      count(R::REWARD_02);
      PlaySound(settings.SFX_Reward2);
      break;
    case R::REWARD_03:
    case R::REWARD_03_UP:
      count(R::REWARD_03);
      PlaySound(settings.SFX_Reward3);
      break;
    case R::REWARD_04:
    case R::REWARD_04_UP:
      count(R::REWARD_04);
      PlaySound(settings.SFX_Reward4);
      break;
    case R::REWARD_LIFE:
    case R::REWARD_LIFE_UP:
      // A life is added at once, without an upper limit here, and does not enter m_dicRewardCount.
      ++m_nCurrentLife;
      if (RunGameHud* hud = Popup()) hud->SetLife(m_nCurrentLife);
      PlaySound(settings.SFX_RewardLife);
      break;
    default:
      break;
  }
  ++CurrentRewardCount;
  // Comes after the counting, so the HUD can read the new numbers.
  if (RunGameHud* hud = Popup()) hud->UpdateReward();
}

void RunGameManager::SpawnRewardParticle(engine::Transform* t, bool up) {
  // Without a reward object the pickup still counts; just its effect is left out.
  if (!t) return;
  auto* effect = ObjectPoolManager::Instance()->GetItem<ParticleBase>(
      RunGameTemplates::kRewardEffectName, kEffectPool);
  if (!effect) return;
  effect->InitParticleForUI(t, 1.0f);
  engine::Transform& at = effect->transform();
  at.set_position(t->position());
  const RunGameSettings& settings = Define_RunGame::Settings();
  // The height offset is added in local space after the world position is set, which would
  // otherwise overwrite it.
  engine::Vec3 local = at.local_position();
  local.y += up ? settings.RewardUpEffectPositionY : settings.RewardDownEffectPositionY;
  at.set_local_position(local);
  at.set_local_scale({30, 30, 30});
  // From here on UpdateFrame advances the effect and returns it to the pool when its time is up.
  m_lisRewardParticle.emplace_back(effect);
}

void RunGameManager::GetTotalRewardCounts(std::vector<int32_t>& counts) const {
  counts.clear();
  for (R kind : {R::REWARD_01, R::REWARD_02, R::REWARD_03, R::REWARD_04}) {
    // Uses find because a const map offers no inserting access; a kind never picked up gives 0, so
    // the result has four entries in every case.
    const auto found = m_dicRewardCount.find(kind);
    counts.push_back(found == m_dicRewardCount.end() ? 0 : found->second);
  }
}

// ---- Sounds ----

void RunGameManager::PlaySound(const std::string& name) const {
  // The quitting test comes before Instance(), so the audio manager is not asked for while the
  // application is closing.
  if (name.empty() || AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_MiniContents, TrackPlayType::SFX, name, false,
                                 false, 1.0f);
}

void RunGameManager::PlayMusic(const std::string& name, bool loop) const {
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  // The running music stops even when no name is given, which leaves silence.
  audio->Stop(TrackPlayType::BGM);
  if (!name.empty()) audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, name, loop, false, 1.0f);
}

void RunGameManager::PlayVoice(int32_t unitId, SkinKeyType key, AssetBundleType bundle) const {
  const TableData::TableData_Voice* row =
      TableManager::Skin::FindVoice(unitId, Helper_Skin::GetSkinKey(key));
  // A unit without such a voice returns before the stop, so a voice already playing goes on.
  if (!row || AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::VOICE);
  audio->Play(bundle, TrackPlayType::VOICE, row->Valuse, false, false, 1.0f);
}
