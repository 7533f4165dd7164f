/*
 * Runs a bubble through one of two timings that meet in the same ending. InitNotify resets the
 * state and picks the kind: a level-up counts on m_disableTime alone, while a sweep runs a
 * sequence that sets that time to zero when it is done. EndNotify closes both kinds, and m_isEnd
 * lets its body run once per InitNotify.
 */
#include "screens/housing/HousingEffectNotify.h"

#include <utility>

#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/housing/HousingManager.h"
#include "screens/housing/HousingObjectBase.h"

void HousingEffectNotify::InitNotify(HousingObjectBase* housingObject, EFFECT_TYPE effectType,
                                     Action completeCallBack) {
  m_housingObject = housingObject;
  m_isEnd = false;
  EnableEffects(false);
  m_effectType = effectType;
  m_followTarget = housingObject ? &housingObject->object() : nullptr;
  m_disableTime = kStartTime;
  m_completeCallBack = std::move(completeCallBack);
  // A sequence left from an earlier use would otherwise set the new bubble's m_disableTime to
  // zero.
  m_wasteClean.stop();
  if (effectType == EFFECT_TYPE::LEVEL_UP) {
    m_disableTime = kLevelUpTime;
    EnableEffects(true);
    PlayEffects();
  } else {
    // The 10 s start time is just a ceiling here, as the sequence finishes after 2 x 0.5 s.
    m_wasteClean.start(*this, CoWasteClean(), "HousingEffectNotify.WasteClean");
  }
  UpdateNotify();
}

void HousingEffectNotify::EnableEffects(bool enable) {
  for (const auto& ref : m_particles) {
    if (ParticleBase* particle = ref.get()) particle->object().set_active(enable);
  }
  for (const auto& ref : m_effects) {
    if (engine::anim::UiSkeleton* effect = ref.get()) effect->object().set_active(enable);
  }
}

void HousingEffectNotify::PlayEffects() {
  for (const auto& ref : m_particles) {
    if (ParticleBase* particle = ref.get()) particle->InitParticleForUI(nullptr, 1.0f);
  }
  for (const auto& ref : m_effects) {
    if (engine::anim::UiSkeleton* effect = ref.get()) effect->initialize(true);
  }
}

engine::Sequence HousingEffectNotify::CoWasteClean() {
  EnableEffects(true);
  PlayEffects();
  for (int beat = 0; beat < 2; ++beat) {
    AudioManager::Instance()->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, kSwingSound,
                                   false, false, 1.0f);
    co_await engine::seconds(kSwingBeat);
  }
  // The next frame's update ends the bubble.
  m_disableTime = 0.0f;
  EnableEffects(false);
}

void HousingEffectNotify::UpdateNotify() {
  if (m_effectType == EFFECT_TYPE::LEVEL_UP) StandOverPicture(m_housingObject.get());
}

void HousingEffectNotify::EndNotify() {
  if (m_isEnd) return;
  m_isEnd = true;
  HousingNotifyBase::EndNotify();
  m_wasteClean.stop();
  // The action is taken out of the member before the call, so nothing it captured stays held by
  // the bubble afterwards.
  const Action action = std::move(m_completeCallBack);
  m_completeCallBack = nullptr;
  if (action) action(m_housingObject.get());
  // This comes last because it hands over the bubble's own object.
  HousingManager::Instance()->RemoveNotify(&object());
}
