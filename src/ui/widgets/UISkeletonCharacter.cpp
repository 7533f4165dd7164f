/*
 * Shows a unit's skeleton and switches its animations, with idling as the state it falls back to.
 * InitCharacter looks up the unit row, gets the skeleton data from the shared cache and starts the
 * idle animation through SetAnimation. The completion handler is connected only while a
 * non-looping animation plays; it runs the stored callback and returns to idle. m_curAnim holds
 * the current name and decides whether a request is a restart.
 */
#include "ui/widgets/UISkeletonCharacter.h"

#include "battle/Utils_Skeleton.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/registry/Unit.h"

void UISkeletonCharacter::InitCharacter(int32_t unitTableId) {
  engine::anim::UiSkeleton* graphic = m_baseCharacterSkel.get();
  if (!graphic) return;
  graphic->object().set_active(true);
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitTableId);
  if (!row) return;
  SkeletonDataAsset asset;
  if (SkeletalAnimData* cache = GameDataManager::Instance()->SkeletalAnim.get()) {
    asset = cache->GetAsset(row->SkeletonDataName);
    // Data not yet in the cache is loaded and then looked up a second time. The asset stays empty
    // if that fails too or if there is no cache.
    if (!asset) {
      cache->LoadAddSkelectonData(row->SkeletonDataName);
      asset = cache->GetAsset(row->SkeletonDataName);
    }
  }
  Utils::SetSkeletonGraphics(graphic, asset, false, "idle_unarmed", row->SkeletonSkinName, true,
                             false, true);
  graphic->time_scale = 1.0f;
  // Without this, SetAnimation would return early when the previous unit was idling under the same
  // name, and the new skeleton would not get its idle animation.
  m_curAnim.clear();
  SetAnimation(m_idleAnimName, true, 1.0f, nullptr);
}

void UISkeletonCharacter::SetAnimation(std::string_view name, bool loop, float timeScale,
                                       Callback onComplete) {
  engine::anim::UiSkeleton* graphic = m_baseCharacterSkel.get();
  if (!graphic) return;
  graphic->time_scale = timeScale;
  OnCompleteCallBack = std::move(onComplete);
  if (name == m_curAnim) return;
  // Dropping the handler first keeps it from being connected twice, or from firing for a looping
  // animation that replaces a one-shot.
  graphic->on_complete.remove(this, &UISkeletonCharacter::OnComplete);
  m_curAnim = std::string(name);
  const engine::anim::Skeleton* skeleton = graphic->skeleton();
  if (!skeleton || !skeleton->data().find_animation(name)) {
    PlayingIdle();
    return;
  }
  graphic->set_animation(name, loop);
  if (!loop) graphic->on_complete.add(this, &UISkeletonCharacter::OnComplete);
}

void UISkeletonCharacter::PlayingIdle() {
  engine::anim::UiSkeleton* graphic = m_baseCharacterSkel.get();
  // A unit without skeleton data has nothing to play (its figure is hidden).
  if (!graphic || !graphic->skeleton() || engine::trim(m_idleAnimName).empty()) return;
  m_curAnim = m_idleAnimName;
  graphic->set_animation(m_idleAnimName, true);
}

void UISkeletonCharacter::OnComplete() {
  if (engine::anim::UiSkeleton* graphic = m_baseCharacterSkel.get())
    graphic->on_complete.remove(this, &UISkeletonCharacter::OnComplete);
  Callback callback = std::move(OnCompleteCallBack);
  // The callback is moved out and the member cleared before the call, so it runs at most once per
  // completion.
  OnCompleteCallBack = nullptr;
  if (callback) callback();
  PlayingIdle();
}
