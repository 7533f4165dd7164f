/*
 * Readies a unit's cut-in pose and particle, then keeps a countdown that UpdateObject lowers in
 * real delta time. InitCutScene has to come first, since it fills the countdown.
 */
#include "screens/battle/world/CutScenePrefab.h"

#include <vector>

#include "battle/InGameController.h"
#include "engine/core/scene_object.h"

namespace {

template <class T>
T* FirstUnder(const engine::SceneObject& root) {
  const std::vector<T*> found = root.components_in_children<T>(true);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void CutScenePrefab::InitCutScene(int32_t unitID) {
  CutScenePrefabBase::InitCutScene(unitID);
  BaseStartInit();
  // A reference that is already set is kept; when no child has the component it stays null and its
  // step below is skipped.
  if (m_CutSceneEntity.get() == nullptr) m_CutSceneEntity = FirstUnder<CutSceneEntity>(object());
  if (m_Particle.get() == nullptr) m_Particle = FirstUnder<ParticleBase>(object());
  m_bStartInit = true;
  if (CutSceneEntity* entity = m_CutSceneEntity.get()) {
    entity->cutData = CutSceneLoader::LoadCutSceneData(unitID);
    entity->Initialize(unitID);
  }
  ParticleBase* particle = m_Particle.get();
  if (particle != nullptr) particle->PlayParticle();
  m_fDeleteCooltime = particle != nullptr ? particle->Duration : 0.0f;
}

void CutScenePrefab::UpdateObject() {
  if (m_fDeleteCooltime > 0.0f) m_fDeleteCooltime -= InGameController::DeltaTimeReal();
}
