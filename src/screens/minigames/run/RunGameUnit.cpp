/*
 * Drives the runner's skeleton by hand. Initialize turns off its automatic advance, so it moves
 * only when UpdateAnimation is called, and hooks one relay to its completion event; SetAnimation
 * just swaps the callback that the relay runs. A missing clip takes the same path through a flag
 * that the next UpdateAnimation turns into a completion. The blink is a separate sequence that
 * touches the opacity alone.
 */
#include "screens/minigames/run/RunGameUnit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"

void RunGameUnit::Initialize(int32_t skinId) {
  if (!m_Anim) {
    const auto found = object().components_in_children<engine::anim::UiSkeleton>(true);
    if (!found.empty()) m_Anim = found.front();
  }
  if (!m_goRaceParticle) m_goRaceParticle = object().find_child(kRaceParticleName);
  engine::anim::UiSkeleton* view = m_Anim.get();
  if (view) view->set_auto_advance(false);
  // The scale found here counts as facing left; negating x mirrors it, so (1, 1, 1) gives (-1, 1,
  // 1) for facing right.
  const engine::Vec3 s = transform().local_scale();
  m_vOriginScale = s;
  m_vRightDirection = {-s.x, s.y, s.z};
  m_vLeftDirection = s;
  m_tUnitBase = TableManager::Unit::Base::Find(skinId);
  if (view) {
    if (m_tUnitBase) {
      const SkeletonDataAsset asset =
          GameDataManager::Instance()->GetSkeletalAnimAsset(m_tUnitBase->SkeletonDataName);
      if (asset) view->set_data_asset(asset.get());
      view->initial_skin = m_tUnitBase->SkeletonSkinName;
    }
    // Rebuilds the skeleton from the asset and skin assigned above, so it has to follow them.
    // Without a unit row the view's own asset and skin are used.
    view->initialize(true);
    // A pooled runner can be initialized again; a second relay would run the callback twice at the
    // end of each pass.
    if (!m_completeRegistered) {
      m_completeRegistered = true;
      view->on_complete.add_for(this, [this] {
        // The callback may set the next clip, and with it a new callback: it runs from a copy.
        if (std::function<void()> callback = m_OnCompleteAnimation) callback();
      });
    }
  }
  if (ParticleBase* effect = m_SelectParticle.get())
    effect->InitParticleForUI(nullptr, false, 1.0f);
}

void RunGameUnit::SetDirection(bool left) {
  transform().set_local_scale(left ? m_vLeftDirection : m_vRightDirection);
}

void RunGameUnit::SetAnimation(ANIMATION_CLIP clip, bool loop, std::function<void()> callback) {
  // Stored before the clip is looked up, because a missing clip still has to run it. An empty
  // callback is allowed and is skipped when a pass ends.
  m_OnCompleteAnimation = std::move(callback);
  const std::string name = AnimState::StateToString(clip);
  engine::anim::UiSkeleton* view = m_Anim.get();
  m_bClipMissing = !view || !view->data || !view->data->find_animation(name);
  if (!m_bClipMissing) {
    view->set_animation(name, loop);
    return;
  }
  // A clip that never plays never ends: the run would wait for it for good.
  engine::log::warning("run game: the runner has no \"" + name + "\" clip; it ends at once");
}

void RunGameUnit::UpdateAnimation(float dt) {
  if (m_bClipMissing) {
    // Cleared before the callback, which may call SetAnimation and raise the flag again for
    // another missing clip; clearing it afterwards would lose that completion and stall the run.
    m_bClipMissing = false;
    // The callback may set the next clip, and with it a new callback: it runs from a copy.
    if (std::function<void()> callback = m_OnCompleteAnimation) callback();
    return;
  }
  if (engine::anim::UiSkeleton* view = m_Anim.get()) view->advance(dt);
}

void RunGameUnit::SetAlphaTween() {
  // The running blink is stopped first, so that two sequences never write the opacity in turn.
  m_Sequence.stop();
  m_Sequence.start(*this, CoBlink(), "RunGameUnit blink");
}

void RunGameUnit::KillAlphaTween() {
  m_Sequence.stop();
  SetAlpha(1.0f);
}

void RunGameUnit::SetAlpha(float a) {
  if (engine::anim::UiSkeleton* view = m_Anim.get()) view->color.a = a;
}

void RunGameUnit::SetActiveRaceParticle(bool b) {
  if (engine::SceneObject* dust = m_goRaceParticle.get()) dust->set_active(b);
}

// Runs until KillAlphaTween stops it in practice: 9999 passes of at least 0.2 s last over half an
// hour.
engine::Sequence RunGameUnit::CoBlink() {
  engine::anim::UiSkeleton* view = m_Anim.get();
  if (!view) co_return;
  // The opacity at the start is the peak of each pass. From 1, a quarter of the way through (t =
  // 0.05) gives 0.75 when fading out and 0.25 when fading in.
  const float from = view->color.a;
  // Odd passes fade out, even ones back in.
  for (int32_t pass = 0; pass < kBlinkPasses; ++pass) {
    const bool out = pass % 2 == 0;
    float t = 0;
    while (t < kBlinkTime) {
      co_await engine::next_frame();
      t += object().world().time().delta();
      // The last frame of a pass usually overshoots: t = 0.22 gives 1.1, which is capped at 1 so
      // the opacity stays between 0 and the peak.
      const float k = std::min(t / kBlinkTime, 1.0f);
      SetAlpha(out ? from + (0.0f - from) * k : from * k);
    }
  }
}
