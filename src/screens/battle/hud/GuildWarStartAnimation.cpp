/*
 * Plays the versus opening as a sequence of phases: In, Hold, Out, Done. InitAnimation stores both
 * sides and the callback and starts the first phase; after that on_update does all the advancing.
 * It moves on when the ally graphic's animation completes, and leaves Hold when the wait runs out
 * or the screen is touched. At the end the callback runs and the object switches itself off.
 */
#include "screens/battle/hud/GuildWarStartAnimation.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/ui/input.h"

namespace {

engine::ui::Vec2 LocalPosition(const engine::Ref<engine::ui::CanvasGroup>& group) {
  if (const engine::ui::CanvasGroup* g = group.get()) {
    const engine::Vec3 p = g->object().transform().local_position();
    return {p.x, p.y};
  }
  return {0, 0};
}

// A unit graphic that plays nothing (its skeleton has no data): its animation never completes.
bool PlaysNothing(const engine::Ref<engine::anim::UiSkeleton>& graphic) {
  const engine::anim::UiSkeleton* skeleton = graphic.get();
  return skeleton != nullptr && !skeleton->initialized();
}

}  // namespace

void GuildWarStartAnimation::on_start() {
  allyEmblemOriginPosition = LocalPosition(m_AllyEmblemCanvas);
  enemyEmblemOriginPosition = LocalPosition(m_EnemyEmblemCanvas);
}

void GuildWarStartAnimation::InitializeGuildEmblem(int32_t emblemIndex, int32_t level,
                                                   bool isAlly) {
  if (GuildEmblemSlot* emblem = (isAlly ? m_AllyEmblem : m_EnemyEmblem).get())
    emblem->InitEmblem(emblemIndex, 0, level);
  if (GuildLevelSlot* badge = (isAlly ? m_AllyGuildLevel : m_EnemyGuildLevel).get())
    badge->InitSlot(level);
}

void GuildWarStartAnimation::InitAnimation(GuildWarAnimInfo ally, GuildWarAnimInfo enemy,
                                           std::function<void()> finishCallback) {
  // The infos must be stored before StartAnimation, because PlayAll takes each graphic's skin from
  // them.
  onFinishCallback = std::move(finishCallback);
  allyInfo = std::move(ally);
  enemyInfo = std::move(enemy);
  if (LocalizeString* name = m_AllyGuildName.get()) name->SetCustomText(allyInfo.guildName);
  if (LocalizeString* name = m_EnemyGuildName.get()) name->SetCustomText(enemyInfo.guildName);
  StartAnimation();
}

// Puts everything back to the first frame with invisible emblems. The completed flag is cleared
// after PlayAll, so a completion reported during the restart is not counted.
void GuildWarStartAnimation::Release() {
  PlayAll("in", false);
  SetEmblemAlpha(0.0f);
  m_nFadeDirection = 0;
  m_bAllyCompleted = false;
}

void GuildWarStartAnimation::StartAnimation() {
  Release();
  // Checked after Release has initialized the skeletons. A graphic that cannot play would never
  // report completion, so a countdown stands in for it; -1 means no countdown.
  m_fUnplayedLeft = PlaysNothing(m_AllyUnitGraphic) ? kUnplayedSeconds : -1.0f;
  m_fFade = 0.0f;
  m_nFadeDirection = 1;
  m_ePhase = Phase::In;
}

void GuildWarStartAnimation::PlayAll(const char* animation, bool loop) {
  const struct {
    engine::Ref<engine::anim::UiSkeleton>* graphic;
    const GuildWarAnimInfo* unit;
  } graphics[] = {
      {&m_AllyUnitGraphic, &allyInfo}, {&m_EnemyUnitGraphic, &enemyInfo}, {&m_VSGraphic, nullptr}};
  for (const auto& g : graphics) {
    engine::anim::UiSkeleton* skeleton = g.graphic->get();
    if (skeleton == nullptr) continue;
    // The skin is named after the unit id, so unit 1024 uses skin "1024". Skin, animation and loop
    // are set before initialize so that it starts with them; the versus graphic has no unit and
    // keeps its skin.
    if (g.unit != nullptr) skeleton->initial_skin = std::to_string(g.unit->unitID);
    skeleton->starting_animation = animation;
    skeleton->starting_loop = loop;
    skeleton->initialize(true);
    if (g.graphic == &m_AllyUnitGraphic) {
      // PlayAll runs again for each phase, so the handler is removed first to keep a single
      // subscription. Only the ally graphic is listened to; the enemy and versus graphics do not
      // affect the timing.
      skeleton->on_complete.remove(this, &GuildWarStartAnimation::HandleAllyAnimationComplete);
      skeleton->on_complete.add(this, &GuildWarStartAnimation::HandleAllyAnimationComplete);
    }
  }
}

void GuildWarStartAnimation::SetEmblemAlpha(float alpha) {
  for (const auto& group : {m_AllyEmblemCanvas, m_EnemyEmblemCanvas}) {
    if (engine::ui::CanvasGroup* g = group.get()) g->alpha = alpha;
  }
}

void GuildWarStartAnimation::EndAnimation() {
  // Ending is possible only from Hold, so a repeated call cannot restart the out animation.
  if (m_ePhase != Phase::Hold) return;
  PlayAll("out", false);
  // Drops a completion left over from the idle animation, which would otherwise end the Out phase
  // at once.
  m_bAllyCompleted = false;
  m_fUnplayedLeft = PlaysNothing(m_AllyUnitGraphic) ? kUnplayedSeconds : -1.0f;
  m_fFade = 1.0f;
  m_nFadeDirection = -1;
  m_ePhase = Phase::Out;
}

void GuildWarStartAnimation::Finish() {
  m_ePhase = Phase::Done;
  if (m_AllyUnitGraphic.get() != nullptr) {
    m_AllyUnitGraphic->on_complete.remove(this,
                                          &GuildWarStartAnimation::HandleAllyAnimationComplete);
  }
  // The member is emptied before the call, so one InitAnimation leads to at most one callback. The
  // explicit nullptr is needed because a moved-from std::function has no guaranteed state.
  std::function<void()> callback = std::move(onFinishCallback);
  onFinishCallback = nullptr;
  if (callback) callback();
  object().set_active(false);
}

void GuildWarStartAnimation::on_update() {
  const float dt = object().world().time().delta();
  // Fade-in while the value was at most 1 at the frame's start, fade-out while it was at least 0.
  if (m_nFadeDirection > 0 && m_fFade <= 1.0f) {
    // Alpha changes by 2 per second, so a fade lasts about half a second. With 0.2 s frames it
    // goes 0.4, 0.8, 1.2, and the following frame clears the direction.
    m_fFade += 2.0f * dt;
    SetEmblemAlpha(m_fFade);
  } else if (m_nFadeDirection < 0 && m_fFade >= 0.0f) {
    m_fFade -= 2.0f * dt;
    SetEmblemAlpha(m_fFade);
  } else {
    m_nFadeDirection = 0;
  }

  if (m_fUnplayedLeft >= 0.0f) {
    m_fUnplayedLeft -= dt;
    // Falling below zero also switches the countdown off, so it reports completion once.
    if (m_fUnplayedLeft < 0.0f) m_bAllyCompleted = true;
  }
  if (m_bAllyCompleted) {
    // Consumed whatever the phase, so a completion during Hold is dropped. The change to Hold
    // returns at once, and the wait starts counting on the next frame.
    m_bAllyCompleted = false;
    if (m_ePhase == Phase::In) {
      m_ePhase = Phase::Hold;
      m_fHoldLeft = m_fWaitTime;
      PlayAll("idle", true);
      return;
    }
    if (m_ePhase == Phase::Out) {
      Finish();
      return;
    }
  }
  if (m_ePhase != Phase::Hold) return;
  const bool touched = engine::ui::Input::pointer_down();
  // A touch counts only after kTouchLockSeconds of the hold have passed. With a wait of 3 s and a
  // lock of 1 s, for example, it works once less than 2 s remain.
  if (m_fHoldLeft <= 0.0f || (m_fHoldLeft < m_fWaitTime - kTouchLockSeconds && touched))
    EndAnimation();
  else
    m_fHoldLeft -= dt;
}
